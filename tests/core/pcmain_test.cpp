// Start-up run in-process: what it leaves behind for the turn loop.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/decl.h"
#include "core/pcmain.h"
#include "support/temp_root.h"

namespace {

class StartupInProcess : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::make_temp_dir("pcmain");
        // a game directory holds the data libraries the build made
        const char *data = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(data, nullptr);
        std::string cmd =
            std::string("cp '") + data + "/qzshare' '" + data + "/qzushare' '" + dir_ + "/'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)std::system(cmd.c_str());
    }
    std::string dir_;
};

// Runs start-up and exits with a bit set for every check that fails (0: all hold).
[[noreturn]] void start_up_and_report(const std::string &dir) {
    setenv("ZETHRUNDIR", dir.c_str(), 1);
    setenv("MORVANE_CLOCK", "1704067200", 1);
    // spaces for the --More-- prompts of the greeting
    std::string keys = dir + "/keys";
    FILE *f = std::fopen(keys.c_str(), "w");
    if (f) {
        std::fputs("sp\nsp\nsp\nsp\n", f);
        std::fclose(f);
    }
    setenv("MORVANE_KEYS", keys.c_str(), 1);
    char a0[] = "zethrun", a1[] = "-n", a2[] = "-@", a3[] = "-u", a4[] = "Alice";
    char *argv[] = {a0, a1, a2, a3, a4, nullptr};
    pcmain(5, argv);
    struct sigaction sa;
    sigaction(SIGINT, nullptr, &sa);
    int bad = 0;
    bad |= (sa.sa_handler != SIG_IGN) << 0;
    bad |= (flags.turn_used != 0) << 1;
    bad |= (kelmpid != 1) << 2;
    bad |= (std::string(plname) != "Alice") << 3;
    bad |= (x_maze_max != 78 || y_maze_max != 20) << 4;
    bad |= (flags.next_ident == 0) << 5;
    bad |= (u.hp <= 1) << 6; // the hero was built over start-up's placeholder of 1
    bad |= (!iflags.window_inited) << 7;
    for (int i = 0; i < PREFIX_COUNT; i++) {
        bad |= (fqn_prefix[i] != fqn_prefix[0] || !fqn_prefix[0]) << 8;
    }
    _exit(bad);
}

TEST_F(StartupInProcess, LeavesTheInterruptIgnoredAndTheFirstPassFree) {
    EXPECT_EXIT(start_up_and_report(dir_), testing::ExitedWithCode(0), "");
}

} // namespace
