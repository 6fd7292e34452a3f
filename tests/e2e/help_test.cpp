// The help commands through the real binary: the '?' menu and the texts its choices open, the
// '&' key help and the 'V' history, as the screen shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "run_game.h"
#include "support/wrapped_text.h"

namespace {

// Runs scripted keys through the game and searches the screen it leaves behind for the Japanese
// text expected there. The tests of the menus and key help go through play, which puts these two
// greeting keys in front of their own. Tests that need a laid level, a fixed role or an option
// call run_game themselves and begin with e2e::welcome_escapes instead. Keys are written one to a
// line, and a run whose keys stop with the game still going is expected to give status 3, which is
// asserted before the screen is looked at.
const std::string greet = "sp\nsp\n";

// Makes a new directory at each call, so nothing one run writes there can reach the next.
game_run play(const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-@", "-u", "Alice"}, dir.path(), {}, greet + keys);
}

// An exact byte search over the whole screen: a text that breaks across two rows is not found,
// which is why holds_wrapped is used for the long line further down.
bool has(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

TEST(HelpCommands, TheHelpMenuListsItsChoices) {
    game_run run = play("?\n");
    ASSERT_EQ(run.status, 3) << run.out;
    // The lines are looked for one by one, so a failure names the missing one; their order in the
    // menu is not checked.
    for (const char *line :
         {"選んでください：", "a - ゲームおよびコマンドの解説．(長文)", "b - コマンド一覧．",
          "c - Morvaneの簡単な歴史．", "d - 画面に表示される文字の説明．",
          "e - このキーが何を意味するかの説明．", "f - ゲームのオプション一覧．",
          "g - ゲームのオプション一覧．(長文)", "h - 拡張コマンド一覧．",
          "i - Zethrunのライセンス．", "j - Morvaneガイドブック",
          "k - PCに特有のヘルプおよびコマンド．"}) {
        EXPECT_TRUE(has(run, line)) << line << "\n" << run.screen;
    }
    EXPECT_FALSE(has(run, "ウィザードモードのコマンド一覧")) << "only in debug mode";
}

TEST(HelpCommands, EachChoiceOpensItsText) {
    struct Case {
        const char *keys;
        const char *text; // a line of what the choice shows
    } cases[] = {
        {"a\n", "Morvane ― 遊び方の手引き"},
        {"b\n", "コマンド一覧"},
        {"c\n", "Morvaneの簡単な歴史"},
        {"e\n", "どういうコマンド？"},
        {"e\nx\n", "x       持っている武器と予備の武器を持ちかえる"},
        {"f\n", "真偽値オプション (否定の値を指定する場合，'!'もしくは\"no\"を先頭に付加します):"},
        {"g\n", "Morvaneのオプション(詳しい説明)"},
        {"h\n", "拡張コマンド一覧"},
        {"i\n", "Zethrunのライセンス"},
        {"j\n", "Morvaneガイドブック"},
        {"k\n", "PCに特有のヘルプおよびコマンド"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        // A new game opens the menu for each case. The std::string is needed because two char
        // pointers cannot be added.
        game_run run = play(std::string("?\n") + c.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(has(run, c.text)) << run.screen;
        EXPECT_FALSE(has(run, "Cannot open")) << run.screen;
    }
}

// The same room is laid with and without the word lethe in its first line, so that word alone
// accounts for the change of name.
TEST(HelpCommands, WaterIsCalledBubblingWhereItIsTheRiverOfForgetting) {
    struct water_case {
        const char *depth_line;
        const char *told; // the quick look at the water beside the hero
    };
    const water_case cases[] = {
        {"level 1 quiet lethe\n", "}       泡立つ水"},
        {"level 1 quiet\n", "}       水"},
    };
    for (const water_case &c : cases) {
        SCOPED_TRACE(c.depth_line);
        // Eight empty rows put the top wall on row 8, counting from 0, so the staircase is at
        // column 22 of row 10 and the water at column 23.
        const std::string level = std::string(c.depth_line) + "\n\n\n\n\n\n\n\n"
                                                              "                    ------------\n"
                                                              "                    |..........|\n"
                                                              "                    |.<}.......|\n"
                                                              "                    |..........|\n"
                                                              "                    ------------\n";
        temp_game_dir dir;
        // The ; starts the quick look, l moves one square right from the staircase onto the water,
        // and . picks that square.
        game_run run =
            run_game({"-u", "Alice-val-hum-fem"}, dir.path(), {laid_levels(dir, level), no_pet()},
                     e2e::welcome_escapes + ";\nl\n.\n");
        ASSERT_EQ(run.status, 3) << run.out;
        const std::string top = e2e::top_line(run);
        // With a start of 0, rfind can match nowhere but at the front, so this is a prefix test.
        EXPECT_EQ(top.rfind(c.told, 0), 0u) << run.screen;
        // Both sides are true for the lethe level and both are false for the plain one.
        EXPECT_EQ(top.find("泡立つ水") != std::string::npos,
                  std::strstr(c.depth_line, "lethe") != nullptr)
            << run.screen;
    }
}

// The x is not a direction, so F followed by x draws the complaint: the full help by default, a
// one-line message with !cmdassist.
TEST(HelpCommands, APrefixWithoutADirectionShowsTheDirectionHelpUnlessTurnedOff) {
    temp_game_dir dir;
    game_run helped = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), {no_pet()},
                               e2e::welcome_escapes + "F\nx\n");
    ASSERT_EQ(helped.status, 3) << helped.out;
    for (const char *line :
         {"操作のヘルプ: 無効な方向指定です．", "有効な方向キー:", "          h- . -l"}) {
        EXPECT_TRUE(has(helped, line)) << line << "\n" << helped.screen;
    }
    // the last line is wider than the screen and breaks at its blank
    EXPECT_TRUE(test_support::holds_wrapped(
        helped.screen, "(このメッセージを表示したくない場合は設定ファイルに !cmdassist"
                       "を設定してください．)"))
        << helped.screen;
    temp_game_dir plain;
    // One variable carries all the options, so pettype:none is written out here beside !cmdassist.
    game_run told =
        run_game({"-u", "Alice-val-hum-fem"}, plain.path(),
                 {{"MORVANEOPTIONS", "pettype:none,!cmdassist"}}, e2e::welcome_escapes + "F\nx\n");
    ASSERT_EQ(told.status, 3) << told.out;
    EXPECT_EQ(e2e::top_line(told), "'Fx'コマンド？") << told.screen;
    EXPECT_FALSE(has(told, "cmdassist")) << told.screen;
}

// The screen examined is the one after the last key: the six spaces must have paged past the end
// of the text, leaving its heading gone and the status line back.
TEST(HelpCommands, ALongTextPagesAndReturnsToTheMap) {
    game_run run = play("?\na\nsp\nsp\nsp\nsp\nsp\nsp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(has(run, "遊び方の手引き")) << run.screen;
    EXPECT_TRUE(has(run, "地下:1")) << run.screen;
}

// The key after & is given as a plain character, as ^D or as a hex byte. 0xe1 is 'a' (0x61) with
// the high bit 0x80 set, so the help calls it M-a. Key names are padded to eight columns, and the
// expected texts include those blanks.
TEST(HelpCommands, TheKeyHelpAndTheHistory) {
    struct Case {
        const char *keys;
        const char *text;
    } cases[] = {
        {"&\ns\n", "s       まわりを捜す(隠し扉や罠を見つける)"},
        {"&\n^D\n", "^D      蹴る(扉，箱，怪物など)"},
        {"&\n0xe1\n", "M-a     持ち物の文字を並べかえる"},
        {"&\n0x1c\n", "そんなコマンドは知らない．"},
        {"&\n^A\n", "^A      直前のコマンドをもう一度行う"},
        {"V\n", "Morvaneの簡単な歴史"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        game_run run = play(c.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(has(run, c.text)) << run.screen;
    }
}

} // namespace
