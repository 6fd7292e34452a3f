// The look command's language switch: what the player reads on the message line, and no turn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/hero.h"
#include "display/jtrns.h"
#include "platform/windows.h"
#include "support/seen.h"

namespace {

std::vector<std::string> message_lines;

void record_putstr(winid window, int attr, const char *text) {
    if (window == WIN_MESSAGE) {
        message_lines.push_back(text);
    }
}

// Routes the message window to a recorder, and puts every switch back afterwards.
class JtrnsToggle : public ::testing::Test {
protected:
    void SetUp() override {
        saved_procs = windowprocs;
        saved_inited = iflags.window_inited;
        saved_message = WIN_MESSAGE;
        saved_hero_x = u.x;
        u.x = 0; // no hero on the map: a message brings no map up to date
        windowprocs.win_putstr = record_putstr;
        iflags.window_inited = 1;
        WIN_MESSAGE = 1;
        message_lines.clear();
        lang_mode = 1;
        trns_flg = 1;
    }
    void TearDown() override {
        windowprocs = saved_procs;
        iflags.window_inited = saved_inited;
        WIN_MESSAGE = saved_message;
        u.x = saved_hero_x;
        lang_mode = 1;
        trns_flg = 1;
    }
    window_procs saved_procs{};
    boolean saved_inited{};
    winid saved_message{};
    decltype(u.x) saved_hero_x{};
};

TEST_F(JtrnsToggle, BackquoteTwiceGoesToOriginalModeAndBackWithoutATurn) {
    EXPECT_EQ(query_lang_mode(), 1);
    EXPECT_EQ(dotogglelang(), 0);
    EXPECT_EQ(query_lang_mode(), 0);
    EXPECT_EQ(dotogglelang(), 0);
    EXPECT_EQ(query_lang_mode(), 1);
    const std::vector<std::string> want = {"オリジナルモード", "日本語モード"};
    EXPECT_EQ(message_lines, want);
}

TEST_F(JtrnsToggle, OnlyTheLookModeChanges) {
    // The switch leaves the translation itself on: names still come out in Japanese.
    dotogglelang();
    EXPECT_EQ(lang_mode, 0);
    EXPECT_EQ(trns_flg, 1);
    EXPECT_TEXT_EQ(jtrns_mon("giant ant"), "巨大蟻");
    // Any value other than 0 counts as Japanese mode and goes to English-name mode.
    lang_mode = 5;
    message_lines.clear();
    dotogglelang();
    EXPECT_EQ(lang_mode, 0);
    ASSERT_EQ(message_lines.size(), 1u);
    EXPECT_TEXT_EQ(message_lines[0], "オリジナルモード");
}

} // namespace
