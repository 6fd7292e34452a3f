// The attributes, the self-knowledge report and the conduct on a real terminal (tmux), and the
// debug commands a later check leans on: the level change and the level teleport.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

TEST(SelfReportTerminal, AttributesThenTheReportInExploreModeAndTheConduct) {
    temp_game_dir dir;
    tmux_pane s("morvane_selfreport");
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(start_laid_game(s, dir, room_level, "地下:1", "Alice -X -n -p Valkyrie -@"))
        << s.screen();
    take_the_greeting_away(s);
    s.key("C-x");
    ASSERT_TRUE(s.wait_for("基本属性")) << s.screen();
    EXPECT_NE(s.screen().find("(初，現)"), std::string::npos) << s.screen();
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("現在の属性：")) << s.screen();
    EXPECT_NE(s.screen().find("あなたは寒さへの耐性をもっている．"), std::string::npos)
        << s.screen();
    s.key("Enter");
    s.type("#conduct");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("自発的挑戦:")) << s.screen();
    EXPECT_NE(s.screen().find("あなたは願い事をしていない．"), std::string::npos) << s.screen();
    s.key("Enter");
    ASSERT_TRUE(quit_through_the_end(s, "EXIT=0")) << s.screen();
}

TEST(DebugTerminal, LevelChangeAndLevelTeleport) {
    temp_game_dir dir;
    tmux_pane s("morvane_debug");
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(start_laid_game(s, dir, room_level, "地下:1", "tolmen -D -n -p Valkyrie -@"))
        << s.screen();
    take_the_greeting_away(s);
    s.type("#levelchange");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("経験レベルをいくつに設定しますか？")) << s.screen();
    s.type("5");
    s.key("Enter");
    for (int i = 0; i < 10 && s.screen().find("経験:5") == std::string::npos; i++) {
        s.key("Enter"); // each level gained is told behind a --More--
        usleep(200 * 1000);
    }
    ASSERT_TRUE(s.wait_for("経験:5")) << s.screen();
    s.key("C-v");
    ASSERT_TRUE(s.wait_for("何階に移動しますか？")) << s.screen();
    s.type("3");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("地下:3")) << s.screen();
    ASSERT_TRUE(quit_through_the_end(s, "EXIT=0")) << s.screen();
}

} // namespace
