// A new game shows its first random level: the hero stands on the stairs of a lit room whose
// walls are drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_game.h"

namespace {

TEST(FirstLevel, NewGamesShowARoomAroundTheHero) {
    for (const char *clock : {"1704067200", "1704153600", "1717000000", "1730000000", "1750000000",
                              "1760000000", "1770000000", "1780000000"}) {
        SCOPED_TRACE(clock);
        temp_game_dir dir;
        game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {{"MORVANE_CLOCK", clock}},
                                repeat_key("^[", 1));
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GE(rows.size(), 22u) << run.screen;
        int heroes = 0, horizontal = 0, vertical = 0;
        for (int y = 1; y <= 21; y++) {
            for (char c : rows[y]) {
                heroes += c == '@';
                horizontal += c == '-';
                vertical += c == '|';
            }
        }
        EXPECT_EQ(heroes, 1) << run.screen;
        EXPECT_GE(horizontal, 4) << run.screen;
        EXPECT_GE(vertical, 2) << run.screen;
    }
}

} // namespace
