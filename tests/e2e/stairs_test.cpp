// The stairs through the real binary: the refusals and the question of the top level, and three
// levels down and back up with every level left behind shown exactly as it was, on levels laid
// by hand.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_game.h"

namespace {

constexpr int MAP_TOP = 2;     // screen row of map row 1 (row 0 of the map is never used)
constexpr int MAP_BOTTOM = 21; // screen row of map row 20

std::vector<std::string> rows_of(const std::string &screen) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (start <= screen.size()) {
        size_t nl = screen.find('\n', start);
        if (nl == std::string::npos) {
            rows.push_back(screen.substr(start));
            break;
        }
        rows.push_back(screen.substr(start, nl - start));
        start = nl + 1;
    }
    while (rows.size() < 25) {
        rows.emplace_back();
    }
    return rows;
}

// The map part of a screen: the rows a level's memory fills.
std::string map_of(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    std::string out;
    for (int y = MAP_TOP; y <= MAP_BOTTOM; y++) {
        out += rows[size_t(y)] + "\n";
    }
    return out;
}

const std::string START = "^[\n^[\n"; // the welcome text and its --More--

// Four levels laid by hand: lit rooms, a corridor between two doorways, and a dark room.
const char *const four_levels = "level 1 quiet\n"
                                "\n"
                                "   --------\n"
                                "   |.<...>|\n"
                                "   |......|\n"
                                "   --------\n"
                                "level 2 quiet\n"
                                "\n"
                                "   -------          -------\n"
                                "   |.<...|          |.....|\n"
                                "   |.....,##########'..>..|\n"
                                "   |.....|          |.....|\n"
                                "   -------          -------\n"
                                "level 3 dark quiet\n"
                                "\n\n\n\n\n\n\n\n\n"
                                "                            -------\n"
                                "                            |.<..>|\n"
                                "                            |.....|\n"
                                "                            -------\n"
                                "level 4 quiet\n"
                                "\n"
                                "                                        -----\n"
                                "                                        |.<.|\n"
                                "                                        -----\n";

// The keys from each level's up staircase to its down staircase, and back.
const char *const way_down[] = {"", "llll", "jllllllllllllllllll", "lll"};
const char *const way_up[] = {"", "hhhh", "hhhhhhhhhhhhhhhhhhk", "hhh"};

game_run play(const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-@", "-u", "Alice"}, dir.path(), {laid_levels(dir, four_levels), no_pet()},
                    keys);
}

TEST(Stairs, RefusalsAndTheTopLevelQuestion) {
    struct stairs_case {
        const char *keys;
        const char *first_row;
    };
    const stairs_case cases[] = {
        {">\n", "ここでは降りることができない．"},
        {"<\n", "気をつけろ，多分戻れないぞ！それでも上る？"},
    };
    for (const stairs_case &c : cases) {
        SCOPED_TRACE(c.keys);
        game_run run = play(START + c.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(rows_of(run.screen)[0].rfind(c.first_row, 0), 0u) << run.screen;
    }
    // any answer but y keeps the hero on the level, and no time passes
    game_run stay = play(START + "<\nn\n");
    ASSERT_EQ(stay.status, 3) << stay.out;
    game_run before = play(START);
    EXPECT_EQ(map_of(stay.screen), map_of(before.screen));
}

TEST(Stairs, ThreeLevelsDownAndBackShowEachLevelAsItWasLeft) {
    std::string keys = START;
    std::vector<std::string> left; // each level's map as the hero stood on its '>'
    for (int level = 1; level <= 3; level++) {
        keys += one_key_a_line(way_down[level]);
        game_run run = play(keys);
        ASSERT_EQ(run.status, 3) << run.out;
        ASSERT_NE(rows_of(run.screen)[23].find("地下:" + std::to_string(level)), std::string::npos)
            << run.screen;
        left.push_back(map_of(run.screen));
        keys += ">\n";
    }
    // on level 4 the hero stands on its up staircase; back up level by level
    game_run four = play(keys);
    ASSERT_NE(rows_of(four.screen)[23].find("地下:4"), std::string::npos) << four.screen;
    keys += "<\n";
    for (int level = 3; level >= 1; level--) {
        game_run run = play(keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(map_of(run.screen), left[size_t(level - 1)]) << "level " << level;
        EXPECT_NE(rows_of(run.screen)[23].find("地下:" + std::to_string(level)), std::string::npos)
            << run.screen;
        keys += one_key_a_line(way_up[level]) + "<\n";
    }
}

} // namespace
