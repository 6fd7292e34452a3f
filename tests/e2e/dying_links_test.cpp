// A monster dying while the hero is linked to it (his steed under him) is let go by a hang-up at
// any word of its death: the save holds the game with the monster gone and what it carried on
// the floor, and nothing is told as a program error.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run_game.h"
#include "save_bytes.h"

namespace {

using e2e::shows;

// A knight beside his saddled pony of one hit point, a hidden pit two squares east of the pony
// with a dagger in it.
const std::string pit_room = three_row_room_with("hero level 20\n"
                                                 "monster 23 10 tame hp 1/1 pony\n"
                                                 "object 23 10 worn ( saddle\n"
                                                 "trap 25 10 pit\n"
                                                 "object 25 10 ) dagger\n");

// The knight rides onto the pit: the pony falls in and dies under him, and the words of his fall
// follow. A hang-up at each --More-- on the way saves a game the restore gives back as saved,
// with no program error, the saddle on the floor, and no steed.
TEST(DyingLinks, AHangupAtEachWordOfTheSteedsDeathInAPitSavesTheHeroOnFoot) {
    const std::vector<std::string> args = {"-n", "-u", "Alice-kni-hum-fem"};
    auto env_of = [](const temp_game_dir &dir) {
        return std::map<std::string, std::string>{laid_levels(dir, pit_room), no_pet()};
    };
    const std::string ride = greeting_keys + named_keys("#ride~l") + "l\n" + "l\n";
    auto play = [&](const std::string &keys) {
        temp_game_dir whole;
        return run_game(args, whole.path(), env_of(whole), keys);
    };
    game_run run = play(ride);
    std::string keys = ride;
    int mores = 0;
    for (int i = 0; i < 12 && e2e::top_of(run).find("--More--") != std::string::npos; i++) {
        SCOPED_TRACE(testing::Message() << "a hang-up at " << e2e::top_of(run));
        mores++;
        temp_game_dir dir;
        const auto env = env_of(dir);
        run_game(args, dir.path(), env, keys + "hangup\n");
        ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty()) << "the hang-up saved the game";
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
        EXPECT_EQ(e2e::resave_fault(args, dir, env, "Alice.sav"), "");
        // restored, the knight stands on foot on the pit's square, the pony gone
        const game_run back = run_game(args, dir.path(), env, "sp\n");
        const std::vector<std::string> rows = rows_of(back.screen);
        ASSERT_GT(rows.size(), 11u) << back.screen;
        EXPECT_EQ(rows[11].substr(20, 12), "|.<..@.....|") << back.screen;
        keys += "sp\n";
        run = play(keys);
    }
    EXPECT_GT(mores, 0) << run.screen;
}

} // namespace
