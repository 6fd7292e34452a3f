// #sit through the real binary: on a throne laid by hand, and on the bare floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A lit room with a throne north-east of the stairs.
const char *const throne_room = "level 1 quiet\n"
                                "\n\n\n\n\n\n\n\n"
                                "                    ------------\n"
                                "                    |..........|\n"
                                "                    |..\\.......|\n"
                                "                    |.<........|\n"
                                "                    |..........|\n"
                                "                    ------------\n";

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

game_run play(const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, throne_room), no_pet()}, "sp\nsp\nsp\nsp\n" + keys);
}

TEST(SitE2e, TheHeroSitsOnTheThroneAndOnTheFloor) {
    game_run run = play("u\n#\ns\ni\nt\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run).rfind("あなたは華やかな玉座に座った．", 0), 0u) << run.screen;
    run = play("l\n#\ns\ni\nt\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "床に座って楽しいかい？") << run.screen;
}

} // namespace
