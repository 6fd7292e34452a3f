// The level living on its own, through the real binary on laid levels: stinking clouds that
// linger, thin and go (and keep their time across levels and saves).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";
const char *const BARBARIAN = "Alice-bar-hum-fem"; // resists poison: coughs and lives
const char *const VALKYRIE = "Alice-val-hum-fem";

// A lit room of four rows, the hero on the up staircase at screen (22, 11), the down staircase
// below it, a scroll of stinking cloud on the down staircase, and a small level below.
const std::string cloud_levels = "level 1 quiet\n"
                                 "\n\n\n\n\n\n\n\n"
                                 "                    --------------------\n"
                                 "                    |..................|\n"
                                 "                    |.<................|\n"
                                 "                    |.>................|\n"
                                 "                    |..................|\n"
                                 "                    --------------------\n"
                                 "object 22 11 ? stinking cloud\n"
                                 "level 2 quiet\n"
                                 "\n\n\n\n\n\n\n\n"
                                 "                    ------------\n"
                                 "                    |..........|\n"
                                 "                    |.<........|\n"
                                 "                    |..........|\n"
                                 "                    ------------\n";

// Aims the cloud four squares east of the hero.
// Picks up the scroll on the stairs below and reads it.
const std::string READ = greet + "j\n,\nr\ne\nsp\n";
const std::string FOUR_EAST = "l\nl\nl\nl\n.\n";

game_run play(const std::string &keys, const char *who = BARBARIAN) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, cloud_levels),
                     {"MORVANEOPTIONS", "msg_window:r,pettype:none,!autopickup,time"}},
                    keys);
}

testing::AssertionResult shows(const std::string &text, const std::string &part) {
    if (text.find(part) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\"" << part << "\" is not in:\n" << text;
}

// The cloud squares (#) on the room's floor, screen rows 10 to 13 (the cloud of radius 3 four
// squares east of the hero covers 12 of them; its lowest square is wall).
int cloud_squares(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    int n = 0;
    for (size_t y = 10; y <= 13 && y < rows.size(); y++) {
        for (size_t x = 21; x <= 38 && x < rows[y].size(); x++) {
            n += rows[y][x] == '#';
        }
    }
    return n;
}

std::string waits(int n) {
    std::string keys;
    for (int i = 0; i < n; i++) {
        keys += "s\n";
    }
    return keys;
}

TEST(StinkingCloud, TheHeroInsideCoughsOrBurnsEachTurn) {
    // autopickup off: the scroll is picked up by hand
    auto keys = [](const char *after) { return greet + "j\n,\nr\ne\nsp\n" + after; };
    game_run coughed = play(keys(".\n"));
    EXPECT_TRUE(shows(coughed.screen, "あなたは咳きこんだ！"));
    game_run burned = play(keys(".\n"), VALKYRIE);
    EXPECT_TRUE(shows(burned.screen, "何かがあなたの肺を灼いた！"));
    game_run history = play(keys(".\ns\ns\n^P\n"));
    EXPECT_TRUE(shows(history.screen, "あなたは咳きこんだ！\n"));
}

TEST(StinkingCloud, ACloudAwayFromTheHeroIsDrawnThinsAndIsGone) {
    const std::string read = READ + FOUR_EAST;
    game_run made = play(read);
    EXPECT_EQ(cloud_squares(made), 12) << made.screen;
    game_run gone = play(read + waits(14));
    EXPECT_EQ(cloud_squares(gone), 0) << gone.screen;
}

TEST(StinkingCloud, ALevelLeftAndRevisitedKeepsItsCloudWithTheTimeLeft) {
    const std::string read = READ + FOUR_EAST;
    game_run back = play(read + ">\n<\n");
    EXPECT_EQ(cloud_squares(back), 12) << back.screen;
    // away longer than the cloud lives: it is gone on return
    game_run later = play(read + ">\n" + waits(8) + "<\n");
    EXPECT_TRUE(shows(later.screen, "地下:1"));
    EXPECT_EQ(cloud_squares(later), 0) << later.screen;
}

TEST(StinkingCloud, ASaveKeepsTheCloud) {
    temp_game_dir dir;
    const auto levels = laid_levels(dir, cloud_levels);
    const std::pair<std::string, std::string> options = {"MORVANEOPTIONS",
                                                         "msg_window:r,pettype:none,!autopickup"};
    const std::string read = READ + FOUR_EAST;
    game_run saved = run_game({"-u", BARBARIAN}, dir.path(), {levels, options}, read + "S\ny\n");
    ASSERT_TRUE(shows(saved.out + saved.screen, "また会いましょう")) << saved.out;
    game_run restored = run_game({"-u", BARBARIAN}, dir.path(), {levels, options}, "sp\nsp\n");
    EXPECT_EQ(cloud_squares(restored), 12) << restored.screen;
}

} // namespace
