// Objects in hand on a real terminal (tmux): a counted drop, the floor looked at, the stack
// picked up again, on a room laid by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

TEST(TtyObjects, DropLookAndPickUpOnTheTerminal) {
    temp_game_dir dir;
    std::pair<std::string, std::string> levels = laid_levels(dir, room_level);
    tmux_pane s("morvane_objects");
    ASSERT_TRUE(s.started());
    s.type("export " + sanitizer_env() + "MORVANE_CLOCK=1704067200 ZETHRUNDIR='" + dir.path() +
           "' " + levels.first + "='" + levels.second + "' && '" + ZETHRUN_PATH +
           "' -u Alice-ran-elf-mal; echo EXIT=$?");
    s.key("Enter");
    for (int i = 0; i < 4 && !s.wait_for("地下:1", 20); i++) {
        s.key("Space");
        usleep(100 * 1000);
    }
    ASSERT_TRUE(s.wait_for("地下:1")) << s.screen();
    // the greeting waits behind its --More--
    for (int i = 0; i < 6 && s.screen().find("--More--") != std::string::npos; i++) {
        s.key("Space");
        usleep(200 * 1000);
    }
    // how many arrows the clock gave the second stack
    s.type("i");
    ASSERT_TRUE(s.wait_for("(end)")) << s.screen();
    std::string shown = s.screen();
    size_t at = shown.find("d - ");
    ASSERT_NE(at, std::string::npos) << shown;
    const long arrows = std::atol(shown.c_str() + at + 4);
    s.key("Escape");
    usleep(200 * 1000);
    s.type("l");
    s.type("d");
    ASSERT_TRUE(s.wait_for("どれを置きますか？[a-f or ?*]")) << s.screen();
    s.type("3d");
    ASSERT_TRUE(s.wait_for("あなたは3本の+0 エルフの矢を置いた．")) << s.screen();
    s.type(":");
    ASSERT_TRUE(s.wait_for("3本の+0 エルフの矢をみつけた．")) << s.screen();
    s.type(",");
    ASSERT_TRUE(s.wait_for("d - 3本の+0 エルフの矢．")) << s.screen();
    s.type("i");
    ASSERT_TRUE(s.wait_for("d - " + std::to_string(arrows) + "本の+0 エルフの矢")) << s.screen();
    s.key("Escape");
    usleep(200 * 1000); // an escape with a key right behind it is read as Alt and that key
    ASSERT_TRUE(quit_through_the_end(s, "EXIT=0")) << s.screen();
}

} // namespace
