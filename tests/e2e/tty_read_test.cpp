// Reading on a real terminal (tmux): a scroll of genocide answered in Japanese typed on the
// keyboard, and blank paper, on a room laid by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

// The pack letter the pickup message gives the object ("e - ..." on the top line).
char picked_letter(const std::string &screen) {
    size_t at = screen.find(" - ");
    return at != std::string::npos && at > 0 ? screen[at - 1] : '?';
}

TEST(ReadTerminal, GenocideAnsweredInJapaneseAndBlankPaper) {
    temp_game_dir dir;
    tmux_pane s("morvane_read");
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(start_laid_game(s, dir,
                                small_room_with("object 23 10 ? genocide\n"
                                                "object 24 10 ? blank paper\n"
                                                "monster 28 10 asleep jackal\n"),
                                "地下:1"))
        << s.screen();
    s.type("l");
    ASSERT_TRUE(s.wait_for("と書かれた巻物．")) << s.screen();
    const char genocide = picked_letter(s.screen());
    s.type("r");
    s.type(std::string(1, genocide));
    for (int i = 0; i < 4 && !s.wait_for("どの怪物を虐殺しますか？", 10); i++) {
        s.key("Space");
    }
    ASSERT_TRUE(s.wait_for("どの怪物を虐殺しますか？[名前を入れてね]")) << s.screen();
    s.type("ジャッカル");
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("ジャッカルを全て一掃した．")) << s.screen();
    s.type("l");
    ASSERT_TRUE(s.wait_for("ラベルのない巻物．")) << s.screen();
    const char blank = picked_letter(s.screen());
    s.type("r");
    s.type(std::string(1, blank));
    ASSERT_TRUE(s.wait_for("この巻物には何も書かれてないようだ．")) << s.screen();
    s.type("i");
    ASSERT_TRUE(s.wait_for(std::string(1, blank) + " - 白紙の巻物")) << s.screen();
    s.key("Escape");
    usleep(200 * 1000); // an escape with a key right behind it is read as Alt and that key
    ASSERT_TRUE(quit_through_the_end(s, "EXIT=0")) << s.screen();
}

} // namespace
