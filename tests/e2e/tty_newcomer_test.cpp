// A newcomer's first game on a real terminal (tmux): the game started as the README says, and
// by every other path a player may take to the binary, reaches its name question and its map.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

// A copy of the project as the README's play command sees it: tools/play.sh and the list of what
// it needs, a project it can
// configure and build (nothing to build here), and build/ holding the game as a build leaves
// it. The real build directory is left alone.
struct checkout {
    temp_game_dir top;
    checkout() {
        const std::string root = top.path();
        mkdir((root + "/tools").c_str(), 0755);
        mkdir((root + "/build").c_str(), 0755);
        mkdir((root + "/links").c_str(), 0755);
        std::string cmd = "cp '" + std::string(MORVANE_SOURCE_DIR) + "/tools/play.sh' '" +
                          MORVANE_SOURCE_DIR + "/tools/needs.sh' '" + root + "/tools/' && cp '" +
                          ZETHRUN_PATH + "' '" + root + "/qzshare' '" + root + "/qzushare' '" +
                          root + "/build/'";
        ok = std::system(cmd.c_str()) == 0;
        write_file(root + "/CMakeLists.txt",
                   "cmake_minimum_required(VERSION 3.16)\nproject(checkout NONE)\n"
                   // the play command builds these two; the game is already in build/
                   "add_custom_target(zethrun)\nadd_custom_target(gamedata)\n");
        symlink((root + "/build/zethrun").c_str(), (root + "/links/morvane").c_str());
    }
    bool ok = false;
};

TEST(TtyNewcomer, EveryWayOfStartingReachesTheGame) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    struct start {
        const char *how;
        std::string command; // typed in the pane, from the checkout's top directory
    };
    const start starts[] = {
        {"the README's play command", "tools/play.sh"},
        {"from the build directory", "cd build && ./zethrun"},
        {"through a symbolic link", "links/morvane"},
        {"on the search path", "PATH=$PWD/build:$PATH zethrun"},
    };
    for (const start &st : starts) {
        SCOPED_TRACE(st.how);
        checkout c;
        ASSERT_TRUE(c.ok);
        tmux_pane s("morvane_newcomer");
        ASSERT_TRUE(s.started());
        // exported, so that they reach the game whatever the command does first
        s.type("cd " + c.top.path() + " && export " + sanitizer_env() +
               "MORVANE_CLOCK=1704067200 && " + st.command + "; echo EXIT=$?");
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("あなたは誰？", 600)) << s.screen();
        s.type("Alice");
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("[ynq]")) << s.screen();
        s.type("y");
        // the news and the story of the game may each wait for a key first; the story's
        // window lies over the map with the status lines in view, and the greeting waits after
        for (int i = 0; i < 6; i++) {
            usleep(300 * 1000);
            if (s.wait_for("地下:1", 20) &&
                s.screen().find("イェンダーの魔除け") == std::string::npos) {
                break;
            }
            s.key("Escape");
        }
        ASSERT_TRUE(s.wait_for("地下:1")) << s.screen();
        // and out again, the way a player leaves: the quit answer, then yes
        s.key("Escape");
        usleep(200 * 1000); // an escape with a key right behind it is read as Alt and that key
        s.type("#quit");
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("本当に？")) << s.screen();
        s.type("y");
        // the questions of the end answered no, the farewell read and dismissed
        std::string seen;
        ASSERT_TRUE(through_the_end(s, "EXIT=0", &seen)) << s.screen();
        EXPECT_NE(seen.find("のAlice．．．"), std::string::npos) << seen;
        EXPECT_NE(access((c.top.path() + "/build/record").c_str(), F_OK), -1);
        EXPECT_EQ(access((c.top.path() + "/build/Alice.0").c_str(), F_OK), -1);
        EXPECT_EQ(access((c.top.path() + "/build/QZPERM_lock").c_str(), F_OK), -1);
    }
}

} // namespace
