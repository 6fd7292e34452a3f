// Objects in hand through the real binary, on a room laid by hand: looking at the floor,
// dropping and picking up by count, dropping part of the purse, and the look commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A lit room with a fountain north-east of the stairs the hero starts on.
const char *const fountain_room = "level 1\n"
                                  "\n\n\n\n\n\n\n\n"
                                  "                    ------------\n"
                                  "                    |..........|\n"
                                  "                    |...{......|\n"
                                  "                    |.<........|\n"
                                  "                    |..........|\n"
                                  "                    ------------\n";

const std::string greet = "sp\nsp\nsp\nsp\n";

game_run play(const std::string &name, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", name}, dir.path(), {laid_levels(dir, fountain_room)},
                    greet + one_key_a_line(keys));
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

long purse(const std::string &screen) {
    size_t at = screen.find("$:");
    return at == std::string::npos ? -1 : std::atol(screen.c_str() + at + 2);
}

TEST(ObjectsE2e, LookingAtTheFloorTellsWhatIsThere) {
    struct row {
        const char *keys;
        const char *top;
    };
    const row rows[] = {
        {"l:", "なにもみつけられなかった．"},
        {"ul:", "ここには泉がある．  \"q.\"を使って水を飲める．"},
        {":", "ここには上り階段がある．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        game_run run = play("Alice-ran-elf-mal", r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
    }
}

TEST(ObjectsE2e, ACountedDropLeavesThatManyAndPickingUpJoinsTheStack) {
    // the ranger's second stack of arrows is 'd'
    game_run run = play("Alice-ran-elf-mal", "ld5d:");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "5本の+0 エルフの矢をみつけた．") << run.screen;

    run = play("Alice-ran-elf-mal", "ld5d,");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "d - 5本の+0 エルフの矢．") << run.screen;

    run = play("Alice-ran-elf-mal", "ld5d,i");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.screen.find("d - 34本の+0 エルフの矢"), std::string::npos) << run.screen;
}

TEST(ObjectsE2e, DroppingPartOfThePurseLeavesNoGoldInThePack) {
    game_run before = play("Bob-hea-hum-mal", "l");
    ASSERT_EQ(before.status, 3) << before.out;
    long gold = purse(before.screen);
    ASSERT_GT(gold, 500) << before.screen;
    // 'D': the category of coins, then 500 of the purse under the letter it is given
    temp_game_dir dir;
    game_run run =
        run_game({"-u", "Bob-hea-hum-mal"}, dir.path(), {laid_levels(dir, fountain_room)},
                 greet + "l\nD\nb\n^J\n5\n0\n0\nn\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたは500枚の金貨を置いた．") << run.screen;
    EXPECT_EQ(purse(run.screen), gold - 500) << run.screen;

    temp_game_dir dir2;
    run = run_game({"-u", "Bob-hea-hum-mal"}, dir2.path(), {laid_levels(dir2, fountain_room)},
                   greet + "l\nD\nb\n^J\n5\n0\n0\nn\n^J\ni\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.screen.find("枚の金貨"), std::string::npos) << "no coins in the pack\n"
                                                              << run.screen;
}

TEST(ObjectsE2e, TheLookCommandsExplainWhatTheyAreShown) {
    struct row {
        const char *name;
        std::string keys;
        const char *top;
    };
    const row rows[] = {
        {"Alice-ran-elf-mal", ";\n.\n", "@       人間またはエルフ (Aliceという名のレンジャー)"},
        {"Alice-ran-dwa-mal", ";\n.\n",
         "@       人間またはエルフまたはあなた (Aliceという名のレンジャー)"},
        {"Alice-ran-elf-mal", "l\n;\nh\n.\n", "<       上り階段または上りはしご (上り階段)"},
        {"Alice-ran-elf-mal", "/\nn\n9\n^J\n", "そんな名前は聞いたことがない．"},
        {"Alice-ran-elf-mal", "/\nn\n)\n^J\n", ")       武器--More--"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        temp_game_dir dir;
        game_run run =
            run_game({"-u", r.name}, dir.path(), {laid_levels(dir, fountain_room)}, greet + r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
    }
}

} // namespace
