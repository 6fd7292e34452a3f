// The message line, line input and menus seen through the real game and a key script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/run_game.h"

namespace {

// The length check comes first because the unsigned subtraction would wrap for a row shorter than
// the tail, and compare would then throw out_of_range.
bool ends_with(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The keys that take a new game past the introduction and the greeting.
const std::string kPastGreeting = "sp\nsp\n";

// Each call starts a new game in its own temp_game_dir, so a test that wants a later state must
// send all the keys from the beginning again. Callers expect status 3, the exit of a game that
// read every key without ending.
game_run play(const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-@", "-u", "Alice"}, dir.path(), {}, keys);
}

// One "sp" is half of kPastGreeting, so the greeting is still waiting on its --More--.
TEST(MessageLine, TheLongGreetingTakesTwoRowsAndAsksMore) {
    game_run run = play("sp\n");
    ASSERT_EQ(3, run.status) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NE(std::string::npos, rows[0].find("Alice，Morvaneの世界へ！")) << run.screen;
    EXPECT_TRUE(ends_with(rows[1], "--More--")) << run.screen;
}

TEST(MessageLine, ControlPShowsTheLastMessageAgain) {
    game_run run = play(kPastGreeting + "^P\n");
    ASSERT_EQ(3, run.status) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NE(std::string::npos, rows[0].find("Alice，Morvaneの世界へ！")) << run.screen;
    EXPECT_TRUE(ends_with(rows[1], "--More--")) << run.screen;
}

// The whole row is compared, so extra text fails too: "en" is filled out to "enhance", while "enx"
// stays as typed. Only the "zzq" case sends ^J, to enter the line and get the error.
TEST(LineInput, ExtendedCommandsThroughTheGame) {
    struct Case {
        const char *keys;
        const char *row0;
    } cases[] = {
        {"#\nen\n", "# enhance"},
        {"#\nenx\n", "# enx"},
        {"#\nzzq\n^J\n", "zzq:拡張コマンドエラー"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        game_run run = play(kPastGreeting + c.keys);
        ASSERT_EQ(3, run.status) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(c.row0, rows[0]) << run.screen;
    }
}

TEST(Menus, TheMainMenuOpensInTheCornerAndPicksASubmenu) {
    game_run run = play(kPastGreeting + "~\n");
    ASSERT_EQ(3, run.status) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GE(rows.size(), 10u);
    size_t at = rows[0].find("メインメニュー");
    // This must stop the test, since npos would also pass the greater-than check below.
    ASSERT_NE(std::string::npos, at) << run.screen;
    EXPECT_GT(at, 10u) << "a narrow menu stands in the top-right corner";
    bool footer = false;
    for (const std::string &r : rows) {
        footer = footer || ends_with(r, "(end)");
    }
    EXPECT_TRUE(footer) << run.screen;

    // A second game opens the menu afresh, then picks with "i".
    game_run sub = play(kPastGreeting + "~\ni\n");
    ASSERT_EQ(3, sub.status) << sub.out;
    EXPECT_NE(std::string::npos, rows_of(sub.screen)[0].find("所持品")) << sub.screen;
}

} // namespace
