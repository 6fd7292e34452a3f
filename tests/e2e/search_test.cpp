// Searching through the real binary, next to a secret door laid by hand: at luck 0 one search in
// seven finds it, and a found door shows as a closed door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A small lit room, the hero's stairs one step west of a secret door in the east wall.
const char *const secret_door_room = "level 1 quiet\n"
                                     "\n"
                                     "   -----\n"
                                     "   |.<.S\n"
                                     "   |...|\n"
                                     "   -----\n";

TEST(Searching, OneSearchInSevenFindsTheSecretDoorAtLuckZero) {
    int found = 0;
    const int runs = 210;
    for (int i = 0; i < runs; i++) {
        temp_game_dir dir;
        game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                                {laid_levels(dir, secret_door_room),
                                 {"MORVANEOPTIONS", "time,pettype:none"},
                                 {"MORVANE_CLOCK", std::to_string(1704067200L + 7919L * i)}},
                                "sp\nsp\nsp\nsp\nl\ns\n");
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), 3u) << run.screen;
        // the hero next to the door: still wall, or found and shown as a closed door
        ASSERT_TRUE(rows[3] == "   |.<@|" || rows[3] == "   |.<@+") << run.screen;
        found += rows[3] == "   |.<@+";
    }
    // 30 expected; the bounds sit beyond three standard deviations
    EXPECT_GE(found, 14);
    EXPECT_LE(found, 46);
}

} // namespace
