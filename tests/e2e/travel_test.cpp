// Travel through the real binary: the cursor picks a square and the hero walks there, or as
// near as it can get.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\n";

struct spot {
    int x = -1, y = -1;
};

// The hero on the map rows of a screen dump (screen row 1 is map row 0).
spot hero_on(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    for (size_t r = 1; r < rows.size() && r <= 21; r++) {
        size_t at = rows[r].find('@');
        if (at != std::string::npos) {
            return {static_cast<int>(at), static_cast<int>(r) - 1};
        }
    }
    return {};
}

game_run play(const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-n", "-@", "-u", "Alice"}, dir.path(),
                    {laid_levels(dir, room_level), no_pet()}, greet + keys);
}

TEST(Travel, TheLaidRoomIsWhereTheseTestsExpectIt) {
    game_run run = play("");
    ASSERT_EQ(run.status, 3) << run.out;
    spot hero = hero_on(run.screen);
    EXPECT_EQ(hero.x, 22) << run.screen;
    EXPECT_EQ(hero.y, 11) << run.screen;
}

TEST(Travel, TheHeroWalksToTheChosenFloorSquare) {
    struct travel_case {
        const char *cursor_keys;
        int x, y;
    };
    const travel_case cases[] = {
        {"lllllj", 27, 12},
        {"llllljj", 27, 13},
        {"L", 30, 11},      // capital letters move the cursor 8
        {"jjjlll", 25, 14}, // the bottom row of the room
    };
    for (const travel_case &c : cases) {
        SCOPED_TRACE(c.cursor_keys);
        game_run run = play(one_key_a_line(std::string("_") + c.cursor_keys + "."));
        ASSERT_EQ(run.status, 3) << run.out;
        spot hero = hero_on(run.screen);
        EXPECT_EQ(hero.x, c.x) << run.screen;
        EXPECT_EQ(hero.y, c.y) << run.screen;
    }
}

TEST(Travel, AnUnreachableSquareBringsTheHeroNextToIt) {
    // (25, 8) is the room's top wall
    game_run run = play(one_key_a_line("_lllkkk."));
    ASSERT_EQ(run.status, 3) << run.out;
    spot hero = hero_on(run.screen);
    EXPECT_EQ(hero.y, 9) << run.screen;
    EXPECT_LE(std::abs(hero.x - 25), 1) << run.screen;
}

TEST(Travel, EscapeAtTheCursorLeavesTheHeroWhereItStood) {
    game_run run = play(one_key_a_line("_lll") + "^[\n");
    ASSERT_EQ(run.status, 3) << run.out;
    spot hero = hero_on(run.screen);
    EXPECT_EQ(hero.x, 22) << run.screen;
    EXPECT_EQ(hero.y, 11) << run.screen;
}

// A travel once seen running for ever (its target picked with the cursor past the stairs)
// comes to an end, under a bound the test itself keeps.
TEST(Travel, TravelPastTheStairsComesToAnEnd) {
    temp_game_dir dir;
    game_run run = run_game({"10", ZETHRUN_PATH, "-u", "Tester"}, dir.path(),
                            {{"MORVANE_CLOCK", "1700000647"}},
                            "^J\nsp\n^J\nY\nb\nH\ny\n_\n<\n.\ng\n^[\n_\n-\nB\n.\n", "", "timeout");
    EXPECT_EQ(run.status, 3) << "status 124 is the bound running out\n" << run.out;
}

} // namespace
