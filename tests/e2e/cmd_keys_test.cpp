// Commands through the real binary: bad keys, counts, extended commands, the command menus and
// the direction help, as the screen shows them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// The two keys that dismiss the greeting and its follow-up before the first command.
const std::string greet = "sp\nsp\n";

std::vector<std::string> rows(const std::string &screen) {
    std::vector<std::string> out;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(line);
    }
    return out;
}

std::string row(const game_run &run, size_t n) {
    std::vector<std::string> r = rows(run.screen);
    return n < r.size() ? r[n] : std::string();
}

// Runs a fresh game of Alice with the keys; options as MORVANEOPTIONS when given.
game_run play(const std::string &keys, const std::string &options = "") {
    temp_game_dir dir;
    std::map<std::string, std::string> env = {laid_levels(dir, room_level)};
    if (!options.empty()) {
        env["MORVANEOPTIONS"] = options;
    }
    return run_game({"-@", "-u", "Alice"}, dir.path(), env, greet + keys);
}

bool screen_has(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

TEST(CommandKeys, SpaceIsABadCommandShownOnce) {
    game_run run = play("sp\nsp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "' 'コマンド？") << run.screen;
}

// A key that is no command is named as the player types it, a control byte never written raw
// (the screen would take a carriage return or a bell as one): a meta control key is M-^X.
TEST(CommandKeys, AnUnknownKeyIsNamedAsTyped) {
    struct c {
        const char *keys;
        const char *told;
    } cases[] = {
        {"0x8d\n", "'M-^M'コマンド？"},
        {"0x81\n", "'M-^A'コマンド？"},
        {"0x01\n", "'^A'コマンド？"}, // nothing to repeat yet
        {"0xf8\n", "'M-x'コマンド？"},
        // M-a is a command: after the fight prefix, which takes no such key, it is named whole
        {"F\n0xe1\n", "'FM-a'コマンド？"},
        {"F\n0x8d\n", "'FM-^M'コマンド？"},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(k.keys);
        game_run run = play(k.keys, "!cmdassist");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(row(run, 0), k.told) << run.screen;
    }
}

TEST(CommandKeys, CountedSearchTakesItsTurns) {
    struct c {
        std::string options;
        std::string keys;
        std::string turns;
    } cases[] = {
        {"time", "2\n0\ns\n", "歩:21"},           {"time,number_pad", "n\n2\n0\ns\n", "歩:21"},
        {"time,number_pad", "2\n0\ns\n", "歩:2"}, // 2 is a step, 0 the inventory, s one search
        {"time", "1\n5\ns\n^A\n", "歩:31"},       // ^A repeats the count too
        {"time,!menu_on_esc", "0\ns\n", "歩:1"},  // a leading zero cancels
    };
    for (const c &k : cases) {
        SCOPED_TRACE(k.options + " " + k.keys);
        game_run run = play(k.keys, k.options);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(screen_has(run, k.turns + "\n")) << run.screen;
    }
}

TEST(CommandKeys, ExtendedCommandList) {
    game_run run = play("#\n?\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 1), "            拡張コマンド一覧") << run.screen;
    EXPECT_EQ(row(run, 3), "    '#'を押したあとタイプせよ:");
    EXPECT_EQ(row(run, 5), "    2weapon         - 両手持ちの切り替え.");

    // After the list the command word is asked for again.
    run = play("#\n?\n^J\nsp\nsp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0).substr(0, 1), "#") << run.screen;
}

TEST(CommandKeys, UnknownExtendedCommand) {
    game_run run = play("#\nxyz\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "xyz:拡張コマンドエラー") << run.screen;
}

TEST(CommandKeys, ExtendedCommandMenu) {
    game_run run = play("#\n", "extmenu");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(screen_has(run, "2 - 2weapon [両手持ちの切り替え]")) << run.screen;
    EXPECT_TRUE(screen_has(run, "t - technique または turn または twoweapon"));

    run = play("#\ne\n", "extmenu");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(screen_has(run, "拡張コマンド: e")) << run.screen;
    EXPECT_TRUE(screen_has(run, "x - explore [探索モードに入る]"));

    run = play("#\ne\nx\n", "extmenu");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "警告！発見モードに入ったら通常モードには戻れない．--More--")
        << run.screen;
}

TEST(CommandKeys, MenuSystemAndEscapeToTheParent) {
    game_run run = play("~\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(screen_has(run, "メインメニュー")) << run.screen;
    EXPECT_TRUE(screen_has(run, "i - 所持品"));
    EXPECT_FALSE(screen_has(run, "Wizard")) << "only in debug mode";

    run = play("~\ni\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(screen_has(run, "d - アイテムを漬ける [M-d]")) << run.screen;
    EXPECT_TRUE(screen_has(run, "o - アイテムを落す"));

    run = play("~\ni\n^[\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(screen_has(run, "メインメニュー")) << run.screen;
    EXPECT_FALSE(screen_has(run, "持ち物一覧"));
}

TEST(CommandKeys, EnterIsCtrlJ) {
    // With number_pad off Enter runs south: no message. With it on it is the debug command.
    game_run run = play("^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "") << run.screen;

    run = play("^J\n", "number_pad");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "'^J'コマンドは使えない．") << run.screen;
}

TEST(CommandKeys, PrefixWithoutDirectionShowsTheHelp) {
    game_run run = play("F\nx\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "操作のヘルプ: 無効な方向指定です．") << run.screen;
    EXPECT_EQ(row(run, 5), "          h- . -l");
}

} // namespace
