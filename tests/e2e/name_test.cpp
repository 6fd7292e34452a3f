// The player's name as typed at the prompt, in every console code, and texts printed while the
// option list changes the code.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "support/wrapped_text.h"

namespace {

TEST(PlayerName, TypedJapaneseNameIsWholeOnTheStatusLineAndInTheFileName) {
    for (const char *kcode : {"J", "S", "E"}) {
        SCOPED_TRACE(kcode);
        temp_game_dir dir;
        game_run run =
            run_game({"-n", "-@"}, dir.path(), {{"MORVANEOPTIONS", std::string("kcode:") + kcode}},
                     "花子\n^J\n.\n");
        EXPECT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GE(rows.size(), 24u) << run.screen;
        EXPECT_EQ(rows[22].rfind("花子 ", 0), 0u) << run.screen;
        EXPECT_EQ(access(dir.file("花子.0").c_str(), F_OK), 0) << run.out;
    }
}

// The shell gives arguments as UTF-8 whatever the console code: the name is the same text as
// when typed, on the status line, in the lock file and for the score list.
TEST(PlayerName, JapaneseNameSwitchIsWholeInEveryCode) {
    for (const char *kcode : {"J", "S", "E"}) {
        SCOPED_TRACE(kcode);
        temp_game_dir dir;
        const std::string opts = std::string("kcode:") + kcode;
        // an empty key script: the first screen, greeting and all
        write_file(dir.file("no-keys"), "");
        game_run run = run_game({"-n", "-@", "-u", "花子"}, dir.path(),
                                {{"MORVANEOPTIONS", opts},
                                 {"MORVANE_KEYS", dir.file("no-keys")},
                                 {"MORVANE_DUMP", dir.file(".dump")}});
        EXPECT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GE(rows.size(), 24u) << run.screen;
        EXPECT_EQ(rows[22].rfind("花子 ", 0), 0u) << run.screen;
        EXPECT_EQ(rows[0].rfind("ようこそ花子，Morvaneの世界へ！", 0), 0u) << run.screen;
        EXPECT_EQ(access(dir.file("花子.0").c_str(), F_OK), 0) << run.out;

        // the record holds names in the game's own code (EUC-JP)
        write_file(dir.file("record"), "0.0.7 90 0 1 1 0 14 1 20240101 20240101 0 Val Hum Fem "
                                       "Neu \xB2\xD6\xBB\xD2,quit Conduct=0\n");
        game_run scores = run_game({"-s", "花子"}, dir.path(), {{"MORVANEOPTIONS", opts}});
        EXPECT_EQ(scores.status, 0) << scores.out;
        EXPECT_NE(scores.out.find("  1         90  花子-Val-"), std::string::npos) << scores.out;
    }
}

// What the console code cannot hold is told, and the name is asked for instead of taken garbled.
TEST(PlayerName, NameSwitchWithoutAFormInTheCodeIsToldAndAsked) {
    temp_game_dir dir;
    game_run run =
        run_game({"-n", "-@", "-u", "花子\xF0\x9F\x98\x80"}, dir.path(), {}, "Bob\n^J\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("端末の漢字コードにない文字があります"), std::string::npos) << run.out;
    EXPECT_EQ(access(dir.file("Bob.0").c_str(), F_OK), 0) << run.out;
}

// Shift-JIS has the half-width katakana, one byte each: a name of them is whole in that code
// (each shown in the two cells the game gives a character) and in EUC-JP; JIS has none, and
// its refusal spells out what was given.
TEST(PlayerName, HalfWidthKatakanaNameIsWholeWhereTheCodeHasThem) {
    struct kana_case {
        const char *kcode;
        const char *status; // the start of the first status row
    };
    const kana_case cases[] = {{"S", "ﾀ ﾛ ｳ  "}, {"E", "ﾀﾛｳ "}};
    for (const kana_case &c : cases) {
        SCOPED_TRACE(c.kcode);
        temp_game_dir dir;
        write_file(dir.file("no-keys"), "");
        game_run run = run_game({"-n", "-@", "-u", "ﾀﾛｳ"}, dir.path(),
                                {{"MORVANEOPTIONS", std::string("kcode:") + c.kcode},
                                 {"MORVANE_KEYS", dir.file("no-keys")},
                                 {"MORVANE_DUMP", dir.file(".dump")}});
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(run.out.find("端末の漢字コードにない"), std::string::npos) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GE(rows.size(), 24u) << run.screen;
        EXPECT_EQ(rows[22].rfind(c.status, 0), 0u) << run.screen;
        EXPECT_EQ(access(dir.file("ﾀﾛｳ.0").c_str(), F_OK), 0) << run.out;
    }
    temp_game_dir dir;
    game_run refused = run_game({"-n", "-@", "-u", "ﾀﾛｳ-val"}, dir.path(),
                                {{"MORVANEOPTIONS", "kcode:J"}}, "Bob\n^J\n.\n");
    EXPECT_EQ(refused.status, 3) << refused.out;
    // the line may break anywhere
    EXPECT_TRUE(test_support::holds_wrapped(
        refused.out,
        "引数「<U+FF80><U+FF9B><U+FF73>-val」には端末の漢字コードにない文字があります．"))
        << refused.out;
    EXPECT_EQ(access(dir.file("Bob.0").c_str(), F_OK), 0) << refused.out;
}

// Typed at a prompt in Shift-JIS, half-width katakana stay whole, and a rubout takes one.
TEST(PlayerName, HalfWidthKatakanaTypedAtAPromptAreWholeCharacters) {
    const std::string level = small_room_with("");
    struct typed_case {
        const char *typed;
        const char *read; // what reading the dust gives back
    };
    const typed_case cases[] = {
        {"ﾀﾛｳ\n", "あなたは読んだ：「ﾀ ﾛ ｳ 」"},
        {"ﾀﾛｳ\n^H\n", "あなたは読んだ：「ﾀ ﾛ 」"},
        {"漢ｳ\n^H\n^H\n字\n", "あなたは読んだ：「字」"},
    };
    for (const typed_case &c : cases) {
        SCOPED_TRACE(c.typed);
        temp_game_dir dir;
        game_run run =
            run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                     {laid_levels(dir, level), {"MORVANEOPTIONS", "kcode:S,pettype:none"}},
                     e2e::welcome_escapes + "E\n-\nsp\n" + c.typed + "^J\nsp\nr\n.\n");
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(e2e::top_line(run).find(c.read), std::string::npos) << run.screen;
    }
}

TEST(PlayerName, NameOfBlanksIsAskedAgain) {
    temp_game_dir dir;
    game_run run = run_game({"-n", "-@"}, dir.path(), {}, "sp\nsp\n^J\nBob\n^J\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.screen.find("ようこそBob，"), std::string::npos) << run.screen;
    EXPECT_EQ(access(dir.file("Bob.0").c_str(), F_OK), 0) << run.out;
    EXPECT_NE(access(dir.file("___.0").c_str(), F_OK), 0);
}

TEST(PlayerName, BlankNameSwitchLeavesTheQuestion) {
    temp_game_dir dir;
    game_run run = run_game({"-n", "-@", "-u", "  "}, dir.path(), {}, "Bob\n^J\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(access(dir.file("Bob.0").c_str(), F_OK), 0) << run.out;
}

// An option error is printed in the code in force when it is printed, and a later kcode in
// the same list (parsed first) is in force by then.
TEST(PlayerName, ErrorBeforeALaterKcodeStaysReadable) {
    for (const char *opts : {"frobnicate,kcode:J", "kcode:J,frobnicate", "frobnicate,kcode:E"}) {
        SCOPED_TRACE(opts);
        temp_game_dir dir;
        game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(), {{"MORVANEOPTIONS", opts}},
                                "^J\n.\n");
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.out.find("MORVANEOPTIONS内で文法エラー: frobnicate．"), std::string::npos)
            << run.out;
    }
}

} // namespace
