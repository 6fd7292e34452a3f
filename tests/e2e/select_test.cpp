// A new hero through the real binary: the banner, the name prompt, the choice menus, giving up,
// the greeting, and the terminal given back around a shell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

// The match is a substring within one row, so text that the screen breaks over two rows is not
// found. Tests of long messages join the rows themselves.
bool has_row(const std::string &screen, const std::string &text) {
    for (const std::string &r : rows_of(screen)) {
        if (r.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Looks for one file only, the hero's name followed by ".0" in the game directory.
bool level_files_left(const temp_game_dir &dir, const std::string &name) {
    return access(dir.file(name + ".0").c_str(), F_OK) == 0;
}

TEST(SelectMenus, EachMenuOffersOnlyTheChoicesThatStillFit) {
    // The keys lead to the menu under test and stop there: "n" declines the random pick at the
    // first question, and each later letter answers one menu. With "n", "v", "h" the valkyrie
    // becomes human and the alignment menu comes next, no gender being asked. A knight goes
    // straight from role to gender.
    const struct {
        const char *what;
        std::string keys;
        std::string heading;
        std::vector<std::string> shown;
        std::vector<std::string> not_shown;
    } cases[] = {
        {"roles",
         "n\n",
         "職業選択",
         {"キャラクターの職業を選択してください．", "a - 考古学者", "r - 盗賊", "R - レンジャー",
          "v - ワルキューレ", "y - 衛士", "* - 適当", "q - 中断"},
         {}},
        {"races of a valkyrie",
         "n\nv\n",
         "種族選択",
         {"ワルキューレの種族を選択してください．", "d - ドッペルゲンガー", "D - ドワーフ",
          "h - 人間"},
         {"エルフ", "ホビット"}},
        {"genders of a knight",
         "n\nk\n",
         "性別選択",
         {"m - 男性", "f - 女性", "* - 適当", "q - 中断"},
         {"中性"}},
        {"alignments of a human valkyrie",
         "n\nv\nh\n",
         "属性選択",
         {"l - 秩序", "n - 中立", "* - 適当", "q - 中断"},
         {"混沌"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        game_run run = run_game({"-u", "Alice"}, dir.path(), {}, c.keys);
        // The keys run out with the menu still open, and such a run is expected to end with 3. A
        // hero given up ends with 0, as the next test checks.
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_FALSE(rows.empty());
        // Searching backwards from position 0 can match only at the start of the row, so this is a
        // prefix test.
        EXPECT_EQ(rows[0].rfind(c.heading, 0), 0u) << run.screen;
        for (const std::string &s : c.shown) {
            EXPECT_TRUE(has_row(run.screen, s)) << s << "\n" << run.screen;
        }
        // An absent choice means something only on the right menu, since it would be missing from
        // an unrelated screen too. The heading check above establishes which menu is up.
        for (const std::string &s : c.not_shown) {
            EXPECT_FALSE(has_row(run.screen, s)) << s << "\n" << run.screen;
        }
    }
}

TEST(SelectMenus, GivingUpEndsNormallyAndLeavesNoLevelFiles) {
    // Each case leaves at a different depth, from the first question to the last menu, and by
    // different means: the q answer, the quit line or the escape key.
    const struct {
        const char *what;
        std::string keys;
    } cases[] = {
        {"q at the question", "q\n"},
        {"the quit line of the role menu", "n\nq\n"},
        {"escape in the race menu", "n\nv\n^[\n"},
        {"the quit line of the alignment menu", "n\nv\nh\nq\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        game_run run = run_game({"-u", "Alice"}, dir.path(), {}, c.keys);
        EXPECT_EQ(run.status, 0) << run.out << run.screen;
        EXPECT_FALSE(level_files_left(dir, "Alice"));
    }
}

// The greeting of a dwarvish valkyrie, whether the name says it or the menus do.
TEST(SelectGreeting, FemaleDwarvishValkyrieIsGreetedAsSuch) {
    // Both routes must end in the same greeting. The suffixes in the name answer everything, so
    // one "sp" is enough; the menu route needs capital D, because small d is the doppelganger.
    const struct {
        const char *what;
        std::string name;
        std::string keys;
    } cases[] = {
        {"from the name", "Alice-val-dwa-fem", "sp\n"},
        {"from the menus", "Alice", "n\nv\nD\nsp\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        game_run run = run_game({"-u", c.name}, dir.path(), {}, c.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        // Row 22 is read below, so a shorter screen has to stop the test here.
        ASSERT_GE(rows.size(), 24u) << run.screen;
        // the message line breaks the greeting over the first two rows
        EXPECT_EQ(rows[0] + rows[1],
                  "魂の守護者Aliceよ，Morvaneの世界へ！このゲームではあなたはドワーフの"
                  "ワルキューレ(秩序)だ．--More--")
            << run.screen;
        EXPECT_TRUE(has_row(run.screen, "@")) << run.screen;
        // The space after the name matters: the role, race and gender suffixes must have been cut
        // off before the name is shown.
        EXPECT_EQ(rows[22].rfind("Alice ", 0), 0u) << rows[22];
        EXPECT_NE(rows[22].find("秩序"), std::string::npos) << rows[22];
    }
}

// Typing あい, erasing い and adding う gives the name あう, while the suffixes spare the menus. An
// erase that took only one byte would leave part of い in the name and the greeting would not
// match.
TEST(SelectName, PromptErasesWholeCharactersAndAsksAgainAfterAnEmptyName) {
    temp_game_dir dir;
    // the first name is empty; the second loses its last character to a backspace
    game_run run = run_game({}, dir.path(), {}, "^J\nあい\n^H\nう-val-dwa-fem\n^J\nsp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ((rows[0] + rows[1]).rfind("魂の守護者あうよ，Morvaneの世界へ！", 0), 0u)
        << run.screen;
}

// Bob carries no suffixes, so the game stops at the random-pick question, with the banner and the
// answered prompt still above it.
TEST(SelectName, BannerAndQuestionsStandAboveThePrompt) {
    temp_game_dir dir;
    game_run run = run_game({}, dir.path(), {}, "^J\nBob\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GE(rows.size(), 16u) << run.screen;
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1].rfind("Morvane", 0), 0u) << run.screen;
    EXPECT_EQ(rows[4], "");
    EXPECT_EQ(rows[5], "日本語版");
    EXPECT_EQ(rows[11], "");
    EXPECT_EQ(rows[12], "あなたのキャラクタの名前は？");
    EXPECT_EQ(rows[13], "あなたは誰？ Bob");
    EXPECT_EQ(rows[14], "");
    EXPECT_EQ(rows[15], "キャラクターの種族，職業，性別，属性を適当に選んでよろしいですか？[ynq]");
}

// ---- the real terminal -----------------------------------------------------------------------

// The line discipline the shell sees, as "MODE icanon echo" when it is cooked.
const char stty_report[] = "echo MODE $(stty -a | tr ' ;' '\\n\\n' | "
                           "grep -x -e icanon -e -icanon -e echo -e -echo | tr '\\n' ' ')";

void start_game(tmux_pane &p, const temp_game_dir &dir) {
    // The exit status has to be echoed directly after the game, before another command replaces
    // it. No space is added between sanitizer_env() and the program path, so that text must be
    // empty or end in a space.
    std::string script = "cd " + dir.path() + "\n" + "ZETHRUNDIR=" + dir.path() +
                         " COMSPEC=/bin/sh MORVANE_CLOCK=1704067200 " + sanitizer_env() +
                         ZETHRUN_PATH + " -u Alice\n" + "echo EXIT=$?\n" + stty_report + "\n";
    write_file(dir.file("run.sh"), script);
    // Only the script's path is typed, so EXIT= and MODE reach the pane when the script prints
    // them, not as an echo of the command line.
    p.type("sh " + dir.file("run.sh"));
    p.key("Enter");
}

TEST(SelectTerminal, GivingUpAtTheQuestionGivesTheTerminalBack) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    // The directory is declared before the pane, so the pane is destroyed first.
    temp_game_dir dir;
    tmux_pane p("morvane_select_quit");
    ASSERT_TRUE(p.started());
    start_game(p, dir);
    ASSERT_TRUE(p.wait_for("[ynq]")) << p.screen();
    p.type("q");
    ASSERT_TRUE(p.wait_for("EXIT=0")) << p.screen();
    ASSERT_TRUE(p.wait_for("MODE ")) << p.screen();
    // A terminal left in raw mode would report -icanon or -echo, and this text would not be found.
    EXPECT_NE(p.screen().find("MODE icanon echo"), std::string::npos) << p.screen();
    EXPECT_FALSE(level_files_left(dir, "Alice"));
}

TEST(SelectTerminal, ShellEscapeLendsTheTerminalAndTakesItBack) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane p("morvane_select_shell");
    ASSERT_TRUE(p.started());
    start_game(p, dir);
    ASSERT_TRUE(p.wait_for("[ynq]")) << p.screen();
    p.type("y");
    // past the introduction and the greeting, to the map
    for (int i = 0; i < 6 && !p.wait_for("地下:1", 10); i++) {
        // Space is sent only while the level text has not appeared, at most six times.
        p.key("Space");
    }
    ASSERT_TRUE(p.wait_for("地下:1")) << p.screen();
    // The bottom lines can be drawn while a --More-- still waits, as the greeting test shows.
    // These extra spaces dismiss what is left, so that "!" is read as a command.
    for (int i = 0; i < 3; i++) {
        p.key("Space");
    }
    p.type("!");
    ASSERT_TRUE(p.wait_for("exit")) << p.screen();
    // the interpreter has the terminal in its ordinary mode
    write_file(dir.file("mode.sh"), std::string(stty_report) + "\n");
    p.type("sh " + dir.file("mode.sh"));
    p.key("Enter");
    ASSERT_TRUE(p.wait_for("MODE icanon echo")) << p.screen();
    p.type("exit");
    p.key("Enter");
    // the game draws its screen again
    ASSERT_TRUE(p.wait_for("地下:1")) << p.screen();
    // The level text alone could be left over from before the shell; the mode line being gone
    // shows that the shell's output was replaced.
    EXPECT_EQ(p.screen().find("MODE icanon echo"), std::string::npos) << p.screen();
}

} // namespace
