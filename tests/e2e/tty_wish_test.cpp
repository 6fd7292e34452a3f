// A wish typed on a real terminal (tmux): the Japanese name arrives through the terminal's code
// and the debug wish command grants it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

TEST(WishTerminal, AJapaneseWishTypedOnTheTerminal) {
    temp_game_dir dir;
    tmux_pane s("morvane_wish");
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(start_laid_game(s, dir, room_level, "地下:1", "tolmen -D -n -p Valkyrie -@"))
        << s.screen();
    take_the_greeting_away(s);
    s.key("C-w");
    ASSERT_TRUE(s.wait_for("何をお望み？")) << s.screen();
    s.type("２本の矢");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("e - 2本の矢．")) << s.screen();
    s.key("C-w");
    ASSERT_TRUE(s.wait_for("何をお望み？")) << s.screen();
    s.type("10000枚の金貨");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("$:10000")) << s.screen();
    ASSERT_TRUE(quit_through_the_end(s, "EXIT=0")) << s.screen();
}

} // namespace
