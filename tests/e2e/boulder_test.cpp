// Pushing boulders through the real binary, on a room laid by hand: a push moves the boulder
// and the hero, a boulder behind a boulder does not move and the try takes no turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const char *const boulder_room = "level 1 quiet\n"
                                 "\n"
                                 "   ---------\n"
                                 "   |.<`..``|\n"
                                 "   |.......|\n"
                                 "   ---------\n";

const std::string greet = "sp\nsp\nsp\nsp\n";

int turn_counter(const std::string &screen) {
    const std::string label = "歩:";
    size_t at = screen.find(label);
    return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + label.size());
}

TEST(Boulders, APushMovesTheBoulderUntilAnotherStopsIt) {
    struct push_case {
        std::string keys;
        const char *row; // screen row 3, the room's top row of floor, as the hero sees it
        int turn;
        const char *message; // the top line; null where luck decides it (the effort message)
    };
    const push_case cases[] = {
        {"l\n", "   |.<@`", 2, nullptr},
        {"l\nl\n", "   |.<.@`", 3, nullptr},
        {"l\nl\nl\n", "   |.<.@`", 3, "あなたは大岩を動かそうとしたが，だめだった．"},
    };
    for (const push_case &c : cases) {
        SCOPED_TRACE(c.keys);
        temp_game_dir dir;
        game_run run =
            run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                     {laid_levels(dir, boulder_room), {"MORVANEOPTIONS", "time,pettype:none"}},
                     greet + c.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), 3u) << run.screen;
        EXPECT_EQ(rows[3], c.row) << run.screen;
        EXPECT_EQ(turn_counter(run.screen), c.turn) << run.screen;
        if (c.message) {
            EXPECT_EQ(rows[0], c.message) << run.screen;
        }
    }
}

} // namespace
