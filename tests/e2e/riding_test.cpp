// Riding through the real binary, on rooms laid by hand: a knight mounts his saddled pony and
// gets off again, a dog refuses the saddle, a saddled dog cannot be ridden, and the steed goes
// down the stairs with its rider and is still ridden after saving and restoring.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "run_game.h"

namespace {

using e2e::shows;

// The hero on the up staircase at (22, 10), a saddled pony east of him, the down stairs two
// rows below the pony, and the lines given.
std::string pony_room(const std::string &lines = "") {
    return "level 1 quiet\n"
           "hero level 20\n"
           "monster 23 10 tame pony\n"
           "object 23 10 worn ( saddle\n" +
           lines +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    |..>.......|\n"
           "                    ------------\n";
}

const char *const KNIGHT = "Alice-kni-hum-fem";

// The character the screen shows at a map square (the screen's row is the map's + 1).
char shown_at(const std::string &screen, int x, int y) {
    std::vector<std::string> rows = rows_of(screen);
    if (y + 1 >= int(rows.size()) || x >= int(rows[y + 1].size())) {
        return 0;
    }
    return rows[y + 1][x];
}

const std::string RIDE_EAST = "#ride~l";

TEST(Riding, AKnightMountsHisPonyAndGetsOffAgain) {
    game_run run = play_timed(KNIGHT, pony_room(), RIDE_EAST);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "子馬に乗った．"));
    // the rider stands where the pony stood, and the square shows the steed
    EXPECT_EQ(shown_at(run.screen, 23, 10), 'u') << run.screen;
    EXPECT_EQ(shown_at(run.screen, 22, 10), '<') << run.screen;

    run = play_timed(KNIGHT, pony_room(), RIDE_EAST + "#ride~");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは名無しの子馬と共に迷宮内にいる．"));
    EXPECT_EQ(shown_at(run.screen, 23, 10) == '@' || shown_at(run.screen, 23, 10) == 'u', true);
}

TEST(Riding, ADogTakesNoSaddleAndASaddledDogCarriesNoRider) {
    // a valkyrie steps onto a saddle south of her, which she picks up, and puts it to the dog west
    const std::string dog = "monster 21 11 tame asleep little dog\nobject 22 11 ( saddle\n";
    game_run run = play_timed("Alice-val-hum-fem", pony_room(dog), "j");
    ASSERT_EQ(run.status, 3) << run.out;
    const char saddle = letter_of(run.screen, "鞍");
    ASSERT_NE(saddle, 0) << run.screen;
    run = play_timed("Alice-val-hum-fem", pony_room(dog), std::string("ja") + saddle + "h");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "その生き物に鞍はとりつけられない．"));

    run = play_timed(KNIGHT,
                     pony_room("monster 21 10 tame little dog\n"
                               "object 21 10 worn ( saddle\n"),
                     "#ride~h");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "その怪物に乗ることはできない．"));
}

TEST(Riding, TheSteedGoesDownTheStairsAndIsStillRiddenAfterARestore) {
    game_run run = play_timed(KNIGHT, pony_room(), RIDE_EAST + "jj>");
    ASSERT_EQ(run.status, 3) << run.out;
    // on the new level the rider's square shows the pony, and no pony was left behind
    EXPECT_NE(run.screen.find('u'), std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find('@'), std::string::npos) << run.screen;

    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, pony_room()),
                                                    {"MORVANEOPTIONS", "time,pettype:none"}};
    run =
        run_game({"-u", KNIGHT}, dir.path(), env, greeting_keys + named_keys(RIDE_EAST + "jj>Sy"));
    ASSERT_EQ(run.status, 0) << run.out;
    run = run_game({"-u", KNIGHT}, dir.path(), env, greeting_keys + named_keys("#ride~"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは名無しの子馬と共に迷宮内にいる．"));
}

} // namespace
