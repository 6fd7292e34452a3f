// The game on a real terminal (tmux): Japanese text in every console code, and the terminal
// given back after a fatal error and after an interrupt.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

// Starts the game in the session for a game directory, with the console code `kcode`; when
// it ends, the shell reports the exit status and the terminal's line discipline.
void start_game(tmux_pane &s, const temp_game_dir &dir, char kcode) {
    // The script itself outlives an interrupt meant for the game.
    std::string script = "trap : INT\n"
                         "cd " +
                         dir.path() + "\n" + "ZETHRUNDIR=" + dir.path() +
                         " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=kcode:" + kcode + " " +
                         sanitizer_env() + ZETHRUN_PATH + "\n" + "echo EXIT=$?\n" +
                         "stty -a | tr ' ;' '\\n\\n' | "
                         "grep -x -e icanon -e -icanon -e echo -e -echo | tr '\\n' ' '\n" +
                         "echo STTY\n";
    write_file(dir.file("run.sh"), script);
    s.type("sh " + dir.file("run.sh"));
    s.key("Enter");
}

void expect_terminal_restored(tmux_pane &s) {
    ASSERT_TRUE(s.wait_for("STTY")) << s.screen();
    std::string scr = s.screen();
    EXPECT_NE(std::string::npos, scr.find("icanon echo")) << scr;
    EXPECT_EQ(std::string::npos, scr.find("-icanon")) << scr;
    EXPECT_EQ(std::string::npos, scr.find("-echo")) << scr;
}

TEST(TtyTerminal, JapaneseTextInEveryConsoleCodeAndTheTerminalAfterAnError) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    for (char kcode : {'S', 'E', 'J'}) {
        SCOPED_TRACE(std::string("kcode ") + kcode);
        temp_game_dir dir;
        // A game in progress under the name (its checkpoint begun) makes start-up ask and then
        // stop on "n".
        write_file(dir.file("tester.0"),
                   std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8) + "tester.sav");
        tmux_pane s(std::string("morvane_tty_") + kcode);
        ASSERT_TRUE(s.started());
        start_game(s, dir, kcode);
        ASSERT_TRUE(s.wait_for("あなたは誰？")) << s.screen();
        s.type("tester");
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("Recover? [yn]")) << s.screen();
        s.type("n");
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("EXIT=1")) << s.screen();
        expect_terminal_restored(s);
        // the shell echoes what is typed again
        s.type("echo back-$((40+2))");
        s.key("Enter");
        EXPECT_TRUE(s.wait_for("back-42")) << s.screen();
    }
}

TEST(TtyTerminal, TerminalRestoredAfterAnInterrupt) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_tty_intr");
    ASSERT_TRUE(s.started());
    start_game(s, dir, 'S');
    ASSERT_TRUE(s.wait_for("あなたは誰？")) << s.screen();
    s.key("C-c");
    ASSERT_TRUE(s.wait_for("EXIT=")) << s.screen();
    expect_terminal_restored(s);
}

} // namespace

namespace {

// With number_pad off the cursor keys arrive as the movement letters; the name prompt echoes
// them, which shows what the game received.
TEST(TtyTerminal, CursorKeysArriveAsMovementLetters) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_tty_keys");
    ASSERT_TRUE(s.started());
    start_game(s, dir, 'E');
    ASSERT_TRUE(s.wait_for("あなたは誰？")) << s.screen();
    for (const char *k : {"Up", "Left", "Home", "End", "PPage", "NPage", "Down", "Right"}) {
        s.key(k);
    }
    EXPECT_TRUE(s.wait_for("あなたは誰？ khybunjl")) << s.screen();
    s.key("C-c");
    ASSERT_TRUE(s.wait_for("EXIT=")) << s.screen();
    expect_terminal_restored(s);
}

} // namespace

namespace {

// Ten empty names end the program normally.
TEST(TtyTerminal, TerminalRestoredAfterANormalExit) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_tty_exit");
    ASSERT_TRUE(s.started());
    start_game(s, dir, 'J');
    ASSERT_TRUE(s.wait_for("あなたは誰？")) << s.screen();
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("あなたのキャラクタの名前は？")) << s.screen();
    for (int i = 0; i < 9; i++) {
        s.key("Enter");
    }
    ASSERT_TRUE(s.wait_for("EXIT=0")) << s.screen();
    expect_terminal_restored(s);
}

} // namespace
