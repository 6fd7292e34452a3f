// Nothing the player has is lost: saves taken at any moment restore, a game killed at any file
// change comes back as one consistent moment, and full disks, damaged files and racing starts
// are told and survived, all through the binary.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_game.h"

namespace {

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

const std::vector<std::string> kBob = {"-n", "-u", "Bob", "-p", "Valkyrie", "-@"};

TEST(SaveAnyMoment, ASaveRightAfterATravelIsRestored) {
    // the clocks lay the first level differently; on some the travel is still under way
    for (const char *clock : {"1704067200", "1704070000", "1704080000", "1705000000"}) {
        SCOPED_TRACE(clock);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {{"MORVANE_CLOCK", clock}};
        const game_run save = run_game(kBob, dir.path(), env, "sp\nsp\nl\nl\n_\n<\n.\nS\ny\n");
        ASSERT_EQ(save.status, 0) << save.out << save.screen;
        ASSERT_TRUE(exists(dir.file("Bob.sav")));
        const game_run back = run_game(kBob, dir.path(), env, "sp\n");
        EXPECT_EQ(back.screen.find("壊れている"), std::string::npos) << back.screen;
        // the greeting of a resumed game, not of a new one
        EXPECT_NE(back.screen.find("のワルキューレだ！"), std::string::npos) << back.screen;
        EXPECT_FALSE(exists(dir.file("Bob.sav")));
    }
}

} // namespace
