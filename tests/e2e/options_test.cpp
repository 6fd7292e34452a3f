// Options and the configuration file seen from outside: the option variable, defaults.qz in the
// game directory, a file named by the variable, and the messages start-up prints for them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "e2e/run_game.h"
#include "support/wrapped_text.h"

namespace {

bool present(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool has(const game_run &run, const std::string &text) {
    return run.out.find(text) != std::string::npos;
}

const std::string kLevel0 = std::string("\x01\x00\x00\x00", 4);

// An error at start-up waits for Enter; the run ends there, after its message.
TEST(OptionsE2e, SyntaxErrorInTheOptionVariable) {
    struct Case {
        const char *var;
        const char *value;
        const char *message;
    } cases[] = {
        {"MORVANEOPTIONS", "col", "MORVANEOPTIONS内で文法エラー: col．"},
        {"ZETHRUNOPTIONS", "time,zzz", "MORVANEOPTIONS内で文法エラー: zzz．"},
        {"MORVANEOPTIONS", "nosuch", "MORVANEOPTIONS内で文法エラー: such．"}, // "no" negates
        {"MORVANEOPTIONS", "pickup_types:$$", "MORVANEOPTIONS内で文法エラー: pickup_types:$$．"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        temp_game_dir dir;
        game_run run =
            run_game({"-@", "-u", "Alice"}, dir.path(), {{c.var, c.value}}, repeat_key(".", 2));
        EXPECT_TRUE(has(run, c.message)) << run.out;
        EXPECT_TRUE(has(run, "Hit <Enter> to continue.")) << run.out;
    }
}

TEST(OptionsE2e, GoodOptionsStartTheGame) {
    temp_game_dir dir;
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(),
                            {{"MORVANEOPTIONS", "noautopickup,!time,colou,fruit:12,kcode:s"}},
                            repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.out.find("エラー"), std::string::npos) << run.out;
    EXPECT_EQ(read_file(dir.file("Alice.0")), kLevel0);
}

TEST(OptionsE2e, BadLinesAreReportedAndTheRestIsRead) {
    temp_game_dir dir;
    mkdir(dir.file("lv").c_str(), 0755);
    write_file(dir.file("defaults.qz"), "# comment\n"
                                        "OPT=color\n"
                                        "NOSUCH:1\n"
                                        "OPTIONS=" +
                                            std::string(3000, 'x') +
                                            "\n"
                                            "LEVELDIR=lv;more\n"
                                            "LEVELDIR=" +
                                            std::string(600, 'y') + "\n");
    // the refused directory waits for Enter
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, "^M\n" + repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(has(run, "Bad option line:  \"OPT=color\"")) << run.out;
    EXPECT_TRUE(has(run, "Bad option line:  \"NOSUCH:1\"")) << run.out;
    EXPECT_TRUE(has(run, "Bad option line:  \"OPTIONS=" + std::string(42, 'x') + "\"")) << run.out;
    EXPECT_TRUE(has(run, "defaults.qz内のディレクトリ名が長すぎる: " + std::string(20, 'y') + "．"))
        << run.out;
    // the level files follow the prefix the last line that could be used set
    EXPECT_EQ(read_file(dir.file("lv/Alice.0")), kLevel0) << run.out;
    EXPECT_FALSE(present(dir.file("Alice.0")));
}

TEST(OptionsE2e, MessagesThatWait) {
    struct Case {
        const char *config;
        const char *message;
    } cases[] = {
        {"OPTIONS=autopickup\nOPTIONS=!autopickup\n",
         "警告 - 真偽オプションの重複設定: autopickup．"},
        {"OPTIONS=fruit:kiwi\nOPTIONS=fruit:pear\n", "警告 - 文字列オプションの重複設定: fruit．"},
        {"TILESETS=name:Mine\n",
         "defaults.qz内のTILESETに文法エラー: Incomplete tileset definition.．"},
        {"OPTIONS=menucolor:cursed red\n",
         "defaults.qz内のOPTIONSに文法エラー: menucolor:cursed red．"},
        {"GRAPHICS=32 33 \\\n", "Syntax error in GRAPHICS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        temp_game_dir dir;
        write_file(dir.file("defaults.qz"), c.config);
        game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 2));
        EXPECT_TRUE(has(run, c.message)) << run.out;
    }
}

TEST(OptionsE2e, OptionVariableNamesTheFile) {
    temp_game_dir dir;
    mkdir(dir.file("a").c_str(), 0755);
    mkdir(dir.file("b").c_str(), 0755);
    // (without the story at the start, which would take a key of the two)
    write_file(dir.file("defaults.qz"), "LEVELDIR=a\nOPTIONS=!legacy\n");
    write_file(dir.file("mine.cnf"), "LEVELDIR=b\nOPTIONS=!legacy\n");
    struct Case {
        std::string value;
        const char *level0;
        std::string told; // what the start says of the file before it waits for Enter
    } cases[] = {
        {"@mine.cnf", "b/Alice.0", ""},
        {dir.file("mine.cnf"), "b/Alice.0", ""},
        {"time", "a/Alice.0", ""}, // an option list: the default file is read too
        // a missing file is told by name, and the default file is read
        {"@nosuch.cnf", "a/Alice.0",
         "設定ファイルnosuch.cnfを読めません(No such file or directory)．"},
        {dir.file("nosuch.cnf"), "a/Alice.0",
         "設定ファイル" + dir.file("nosuch.cnf") + "を読めません(No such file or directory)．"},
        {"@" + dir.file("a"), "a/Alice.0",
         "設定ファイル" + dir.file("a") + "を読めません(Is a directory)．"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        (void)std::remove(dir.file("a/Alice.0").c_str());
        (void)std::remove(dir.file("b/Alice.0").c_str());
        game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {{"MORVANEOPTIONS", c.value}},
                                (c.told.empty() ? "" : "^J\n") + repeat_key(".", 2));
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(read_file(dir.file(c.level0)), kLevel0) << run.out;
        if (!c.told.empty()) {
            EXPECT_TRUE(test_support::holds_wrapped(run.out, c.told)) << run.out;
            EXPECT_TRUE(has(run, "Hit <Enter> to continue.")) << run.out;
        } else {
            EXPECT_EQ(run.out.find("設定ファイル"), std::string::npos) << run.out;
        }
    }
}

TEST(OptionsE2e, SecondFileNameAndDosLineEnds) {
    temp_game_dir dir;
    mkdir(dir.file("lv").c_str(), 0755);
    write_file(dir.file("zethrun.cnf"), "LEVELDIR=lv\r\n");
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(read_file(dir.file("lv/Alice.0")), kLevel0) << run.out;
}

TEST(OptionsE2e, UnreadableFileIsReported) {
    temp_game_dir dir;
    mkdir(dir.file("defaults.qz").c_str(), 0755);
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 2));
    EXPECT_TRUE(has(run, "設定ファイルdefaults.qzを読めません．")) << run.out;
}

// The name the configuration sets keeps debug mode; a wrong name turning into explore mode is
// start-up's own test.
TEST(OptionsE2e, DebugNameIsASetting) {
    struct Case {
        const char *config;
        const char *name;
    } cases[] = {
        {"", "tolmen"},
        {"DEBUGNAME=Alice\n", "Alice"},
        {"debugn: Alice  \n", "Alice"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.config) + c.name);
        temp_game_dir dir;
        write_file(dir.file("defaults.qz"), c.config);
        game_run run =
            run_game({"-n", "-D", "-@", "-u", c.name}, dir.path(), {}, repeat_key(".", 1));
        EXPECT_EQ(run.status, 3) << run.out;
        std::string top = run.screen.substr(0, run.screen.find('\n'));
        EXPECT_EQ(top.find("発見モードではスコアはのらないよ．"), std::string::npos) << run.screen;
    }
}

// The option variables are passed over beyond 128 characters; the game directory variable is
// not one of them: a directory that long is refused.
TEST(OptionsE2e, LongVariables) {
    temp_game_dir dir;
    game_run run =
        run_game({"-@", "-u", "Alice"}, dir.path(),
                 {{"MORVANEOPTIONS", "zzz," + std::string(130, 'x')}}, repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.out.find("エラー"), std::string::npos) << run.out;
    game_run far = run_game({"-u", "Alice"}, dir.path(),
                            {{"ZETHRUNDIR", dir.path() + "/" + std::string(150, 'd')}});
    EXPECT_EQ(far.status, 1) << far.out;
    EXPECT_NE(far.out.find("Game directory name too long"), std::string::npos) << far.out;
}

// A configuration file that never ends is read only so far, and the game starts.
TEST(OptionsE2e, EndlessConfigurationFileIsReadOnlySoFar) {
    temp_game_dir dir;
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(),
                            {{"MORVANEOPTIONS", "@/dev/zero"}}, "^J\n^J\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("設定ファイル/dev/zeroは大きすぎるので，先は読まない．"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.screen;
}

// A bad line of the configuration file is reported and reading goes on; an option error waits
// for Enter; then the game starts.
TEST(OptionsE2e, BadConfigurationLinesAreReportedAndTheGameGoesOn) {
    temp_game_dir dir;
    write_file(dir.file("defaults.qz"), "OPT=color\nOPTIONS=frobnicate\nOPTIONS=time\n");
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(), {}, "^J\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("Bad option line:  \"OPT=color\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("defaults.qz内のOPTIONSに文法エラー: frobnicate．"), std::string::npos)
        << run.out;
    EXPECT_NE(run.screen.find("歩:"), std::string::npos) << "the line after the bad ones counts\n"
                                                         << run.screen;
}

} // namespace
