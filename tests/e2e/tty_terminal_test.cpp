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
                         " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=!legacy,kcode:" + kcode + " " +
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

namespace {

// ESC and then q typed while the window is too small open the main menu once it grows: they
// are read with the time between them, not as one Alt key.
TEST(TtyTerminal, EscapeThenQWhileTheWindowIsTooSmallOpensTheMainMenu) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_tty_small");
    ASSERT_TRUE(s.started());
    write_file(dir.file("run.sh"), "cd " + dir.path() + "\nZETHRUNDIR=" + dir.path() +
                                       " MORVANE_CLOCK=1704067200 " + sanitizer_env() +
                                       ZETHRUN_PATH + " -n -u Alice-val-hum-fem\necho EXIT=$?\n");
    s.type("sh " + dir.file("run.sh"));
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("[ynq]")) << s.screen();
    s.type("y");
    ASSERT_TRUE(s.wait_for("Alice")) << s.screen();
    take_the_greeting_away(s);
    s.command("resize-window", "-x 60 -y 20");
    ASSERT_TRUE(s.wait_for("端末の大きさを 80x24 以上に")) << s.screen();
    s.key("Escape");
    usleep(300 * 1000);
    s.type("q");
    usleep(300 * 1000);
    s.command("resize-window", "-x 80 -y 25");
    EXPECT_TRUE(s.wait_for("メインメニュー")) << s.screen();
    EXPECT_EQ(s.screen().find("本当に？"), std::string::npos) << s.screen();
}

} // namespace

namespace {

std::vector<std::string> screen_rows(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    return rows;
}

// Every way out gives the shell its screen back as it was: what the shell showed before stays,
// and nothing of the game's last screen (its status line, an open inventory, the message line)
// follows it; only the farewell meant to stay does.
TEST(TtyTerminal, EveryWayOutLeavesTheShellsScreenAsItWas) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    struct way_out {
        const char *name;
        const char *signal;   // sent with the inventory open, when not null
        const char *keys;     // the key script, when not null
        const char *farewell; // the first line of what is meant to stay, when not null
    };
    const way_out ways[] = {
        {"quit", nullptr, nullptr, " No  Points     Name"},
        {"save", nullptr, nullptr, "また会いましょう．．．"},
        {"termination request", "TERM", nullptr, nullptr},
        {"hangup", "HUP", nullptr, nullptr},
        {"end of the key script", nullptr, "i", nullptr},
    };
    for (const way_out &w : ways) {
        SCOPED_TRACE(w.name);
        temp_game_dir dir;
        tmux_pane s("morvane_tty_out");
        ASSERT_TRUE(s.started());
        s.type("clear; echo shell-line-one; echo shell-line-two");
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("shell-line-two\n"));
        std::string keys;
        if (w.keys) {
            write_file(dir.file("keys"), std::string(w.keys) + "\n");
            keys = "MORVANE_KEYS=" + dir.file("keys") + " ";
        }
        write_file(dir.file("run.sh"),
                   "cd " + dir.path() + "\nsh -c 'echo $$ > " + dir.file("pid") + "; exec env " +
                       "ZETHRUNDIR=" + dir.path() + " MORVANE_CLOCK=1704067200 " + keys +
                       sanitizer_env() + ZETHRUN_PATH +
                       " -n -u Alice-val-hum-fem'\necho EXIT=$?\n");
        s.type("sh " + dir.file("run.sh"));
        ASSERT_TRUE(s.wait_for("run.sh"));
        const std::vector<std::string> before = screen_rows(s.screen());
        s.key("Enter");
        if (!w.keys) {
            ASSERT_TRUE(s.wait_for("[ynq]")) << s.screen();
            s.type("y");
            ASSERT_TRUE(s.wait_for("Alice")) << s.screen();
            take_the_greeting_away(s);
        }
        if (w.signal) {
            s.type("i");
            ASSERT_TRUE(s.wait_for(" - ")) << s.screen();
            std::string pid = read_file(dir.file("pid"));
            std::system(("kill -" + std::string(w.signal) + " " + pid).c_str());
        } else if (std::string(w.name) == "quit") {
            ASSERT_TRUE(quit_through_the_end(s, "EXIT=")) << s.screen();
        } else if (std::string(w.name) == "save") {
            s.type("S");
            ASSERT_TRUE(s.wait_for("本当に保存する？")) << s.screen();
            s.type("y");
        }
        ASSERT_TRUE(s.wait_for("EXIT=")) << s.screen();
        const std::vector<std::string> after = screen_rows(s.screen());
        ASSERT_GE(after.size(), before.size()) << s.screen();
        for (size_t r = 0; r < before.size(); r++) {
            EXPECT_EQ(after[r], before[r]) << s.screen();
        }
        bool in_farewell = false;
        for (size_t r = before.size(); r < after.size(); r++) {
            const std::string &line = after[r];
            in_farewell = in_farewell || (w.farewell && line.rfind(w.farewell, 0) == 0);
            // blank lines, and the shell's own lines after the game
            bool shells = line.empty() || line.rfind("EXIT=", 0) == 0 || line == "#";
            if (!in_farewell && !shells) {
                ADD_FAILURE() << "left on the shell's screen: " << line << "\n" << s.screen();
            }
        }
        if (w.farewell) {
            EXPECT_NE(s.screen().find(w.farewell), std::string::npos) << s.screen();
        }
    }
}

} // namespace
