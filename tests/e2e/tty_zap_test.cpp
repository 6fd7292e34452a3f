// A wand on a real terminal (tmux): a ray of cold zapped at the near wall of a room laid by
// hand bounces with its message and comes back harmless to a Valkyrie.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

TEST(ZapTerminal, ARayOfColdBouncesOffTheWall) {
    temp_game_dir dir;
    const std::string narrow = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------\n"
                               "                    |....|\n"
                               "                    |.<..|\n"
                               "object 22 10 enchantment 4 / cold\n"
                               "                    |....|\n"
                               "                    ------\n";
    std::pair<std::string, std::string> levels = laid_levels(dir, narrow);
    tmux_pane s("morvane_zap");
    ASSERT_TRUE(s.started());
    s.type("export " + sanitizer_env() +
           "MORVANE_CLOCK=1704067200 MORVANEOPTIONS='pettype:none,!legacy' ZETHRUNDIR='" +
           dir.path() + "' " + levels.first + "='" + levels.second + "' && '" + ZETHRUN_PATH +
           "' -u Alice-val-hum-fem; echo EXIT=$?");
    s.key("Enter");
    for (int i = 0; i < 4 && !s.wait_for("地下:1", 20); i++) {
        s.key("Space");
        usleep(100 * 1000);
    }
    ASSERT_TRUE(s.wait_for("地下:1")) << s.screen();
    for (int i = 0; i < 6 && s.screen().find("--More--") != std::string::npos; i++) {
        s.key("Space");
        usleep(200 * 1000);
    }
    s.type(",");
    usleep(200 * 1000);
    s.type("z");
    ASSERT_TRUE(s.wait_for("どれを振りかざしますか？")) << s.screen();
    std::string prompt = s.screen();
    size_t at = prompt.find("[");
    ASSERT_NE(at, std::string::npos) << prompt;
    s.type(prompt.substr(at + 1, 1)); // the only wand is the only letter offered
    ASSERT_TRUE(s.wait_for("どの方向？")) << s.screen();
    s.type("l");
    ASSERT_TRUE(s.wait_for("氷の閃光は反射した！")) << s.screen();
    // on its way back it strikes the hero (the clock is fixed), who does not feel the cold
    bool felt = false;
    for (int i = 0; i < 40 && !felt; i++) {
        usleep(300 * 1000);
        const std::string shown = s.screen();
        felt = shown.find("冷たさを感じない．") != std::string::npos;
        if (!felt && shown.find("--More--") != std::string::npos) {
            s.key("Space");
        }
    }
    ASSERT_TRUE(felt) << s.screen();
    for (int i = 0, quiet = 0; i < 40 && quiet < 2; i++) {
        usleep(300 * 1000);
        if (s.screen().find("--More--") == std::string::npos) {
            quiet++;
        } else {
            quiet = 0;
            s.key("Space");
        }
    }
    s.type("#quit");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("本当に？")) << s.screen();
    s.type("y");
    ASSERT_TRUE(through_the_end(s, "EXIT=0")) << s.screen();
}

} // namespace
