// Saving on the real terminal (tmux): the save command's texts as the terminal shows them, and a
// hangup or a termination request in the middle of play, after which the terminal is the
// shell's again and the next start resumes the same turn.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

// Starts the game under Alice on the pane, in a quiet room and without the pet, so that nothing
// stops the turns being searched away; when it ends, the shell reports the exit status and the
// terminal's line discipline.
void start_alice(tmux_pane &s, const temp_game_dir &dir) {
    const std::string levels = laid_levels(dir, room_level).second;
    const std::string script =
        "cd " + dir.path() + "\n" + "ZETHRUNDIR=" + dir.path() + " MORVANE_LEVELS=" + levels +
        " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=time,pettype:none,!legacy " + sanitizer_env() +
        "sh -c 'echo $$ >game.pid; exec \"$0\" \"$@\"' " + ZETHRUN_PATH +
        " -n -p Valkyrie -@ -u Alice\n" + "echo EXIT=$?\n" +
        "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon -e echo -e -echo | "
        "tr '\\n' ' '\n" +
        "echo STTY\n";
    write_file(dir.file("run.sh"), script);
    s.type("clear; sh " + dir.file("run.sh"));
    s.key("Enter");
}

// The status line with the turn, as the pane shows it now.
std::string status_line(tmux_pane &s) {
    const std::string scr = s.screen();
    const size_t at = scr.find("地下:");
    return at == std::string::npos ? "" : scr.substr(at, scr.find('\n', at) - at);
}

// The game's process, as the shell that became it wrote it down.
pid_t game_pid(const temp_game_dir &dir) {
    return pid_t(std::atol(read_file(dir.file("game.pid")).c_str()));
}

TEST(SaveTerminal, HangupOrTerminationInPlaySavesAndTheNextStartResumesTheTurn) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    for (int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(sig);
        temp_game_dir dir;
        tmux_pane s("morvane_save_sig");
        ASSERT_TRUE(s.started());
        start_alice(s, dir);
        ASSERT_TRUE(s.wait_for("歩:1")) << s.screen();
        s.key("Enter"); // the greeting
        for (int i = 0; i < 5; i++) {
            s.type("s");
        }
        ASSERT_TRUE(s.wait_for("歩:6")) << s.screen();
        const std::string before = status_line(s);
        const pid_t pid = game_pid(dir);
        ASSERT_GT(pid, 1);
        ASSERT_EQ(kill(pid, sig), 0);
        ASSERT_TRUE(s.wait_for("STTY")) << s.screen();
        const std::string after = s.screen();
        EXPECT_NE(after.find("icanon echo"), std::string::npos) << after;
        EXPECT_EQ(after.find("-icanon"), std::string::npos) << after;
        EXPECT_TRUE(exists(dir.file("Alice.sav")));
        EXPECT_FALSE(exists(dir.file("Alice.0")));

        start_alice(s, dir);
        ASSERT_TRUE(s.wait_for("戻ってきた")) << s.screen();
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("歩:6")) << s.screen();
        EXPECT_EQ(status_line(s), before);
        kill(game_pid(dir), SIGTERM);
        ASSERT_TRUE(s.wait_for("STTY")) << s.screen();
    }
}

TEST(SaveTerminal, TheSaveCommandSaysItSavesAndTakesLeave) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_save_cmd");
    ASSERT_TRUE(s.started());
    start_alice(s, dir);
    ASSERT_TRUE(s.wait_for("歩:1")) << s.screen();
    s.key("Enter");
    // everything the terminal is sent from here on, kept beside the game
    const std::string sent = dir.file("sent");
    s.command("pipe-pane", "'cat >> " + sent + "'");
    usleep(300 * 1000); // the pipe's reader started
    s.type("S");
    ASSERT_TRUE(s.wait_for("本当に保存する？")) << s.screen();
    s.type("y");
    ASSERT_TRUE(s.wait_for("EXIT=0")) << s.screen();
    EXPECT_NE(s.screen().find("また会いましょう．．．"), std::string::npos) << s.screen();
    const std::string shown = read_file(sent);
    EXPECT_NE(shown.find("保存中．．．"), std::string::npos);
    EXPECT_TRUE(exists(dir.file("Alice.sav")));
}

} // namespace
