// The one-line key help, the '&' command, the history and the help menu with its choices.
#include "pager_fixture.h"

namespace pager_test {
namespace {

// Runs the key help, its command, the history and the help menu, and compares what the recording
// port noted. The key help reads this text from a library made for the test, with a key name, a
// tab and a description on most lines. Answers and menu picks are scripted in rec first, then
// questions, messages, file names and menu lines are read back. Loops that run a command reset rec
// on each pass, so one case's output can't count for the next.
const std::string keyhelp = "^\tidentify trap\n"
                            "M\tmove far, no pickup\n"
                            "x\tswap\n"
                            " \trest\n"
                            "^D\tkick\n"
                            "^X\tattributes\n"
                            "M-a\tadjust\n"
                            "M-?\textended list\r\n"
                            "Z no tab here\n";

class KeyHelpTest : public PagerTest {};

// Control keys are looked up by their caret name and keys with the high bit by an "M-" name: 0x04
// is "^D", and 'a' | 0x80 is "M-a". The name is padded to eight columns, so "^D" gets six spaces
// and "M-a" five.
TEST_F(KeyHelpTest, EachKeyFindsItsOwnLinePaddedToEightColumns) {
    libraries({{"jcmdhelp", keyhelp}});
    struct Case {
        char key;
        const char *text; // null when the key has no line
    } cases[] = {
        {'\x04', "^D      kick"},
        {'\x18', "^X      attributes"},
        {'x', "x       swap"},
        {' ', "        rest"},
        {'^', "^       identify trap"}, // the plain key, not the first control line
        {'M', "M       move far, no pickup"},
        {static_cast<char>('a' | 0x80), "M-a     adjust"},
        {static_cast<char>('?' | 0x80), "M-?     extended list"}, // the carriage return goes
        {'Z', "Z no tab here"},                                   // used as it stands
        {'q', nullptr},
        {'\x01', nullptr},
        {static_cast<char>('q' | 0x80), nullptr},
    };
    for (const auto &c : cases) {
        // Going through unsigned char shows a high-bit key as a positive number, 225 for 'a' |
        // 0x80.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.key)));
        char buf[256];
        // The filler leaves no stray zero byte, so a result without its own terminator fails the
        // comparison.
        std::memset(buf, 'z', sizeof buf);
        const char *got = dowhatdoes_core(c.key, buf);
        if (c.text) {
            // The answer must be built in the caller's buffer, not in storage of the function's
            // own.
            ASSERT_EQ(got, buf);
            EXPECT_STREQ(got, c.text);
        } else {
            EXPECT_EQ(got, nullptr);
        }
    }
    // The lookup stays silent even for unknown keys; telling the player is left to dowhatdoes.
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(KeyHelpTest, AnOverlongLineIsCutInsideTheBuffer) {
    std::string huge = "x\t" + std::string(600, 'w') + "\n";
    libraries({{"jcmdhelp", huge}});
    char buf[256];
    const char *got = dowhatdoes_core('x', buf);
    ASSERT_NE(got, nullptr);
    // The 600 letters can't fit in 256 bytes, so a length below 256 shows the text was cut and
    // terminated inside the buffer.
    EXPECT_LT(std::strlen(got), sizeof buf);
    EXPECT_EQ(std::string(got, 8), "x       ");
}

TEST_F(KeyHelpTest, TheWhatDoesCommandAnswersOnTheMessageLine) {
    struct Case {
        const char *answer;
        const char *message;
    } cases[] = {
        {"x", "x       swap"},
        {"q", "そんなコマンドは知らない．"},
        {"", "そんなコマンドは知らない．"}, // escape
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        // The reset comes before the answer is set, or it would wipe it. The empty answer makes
        // r_yn return escape.
        rec = recorder();
        rec.answers = c.answer;
        libraries({{"jcmdhelp", keyhelp}});
        EXPECT_EQ(dowhatdoes(), 0);
        ASSERT_EQ(rec.questions.size(), 1u);
        EXPECT_EQ(rec.questions[0], "どういうコマンド？");
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0], c.message);
        // Closes the libraries before the next pass writes the same files again and calls
        // dlb_init.
        dlb_cleanup();
    }
}

TEST_F(KeyHelpTest, WithoutTheKeyHelpFileTheCommandIsUnknown) {
    // The library itself opens; only the jcmdhelp member is absent. Both messages are expected,
    // the file error first.
    libraries({{"data", "x\n"}});
    rec.answers = "x";
    EXPECT_EQ(dowhatdoes(), 0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[0], "データファイルを開けない！");
    EXPECT_EQ(rec.messages[1], "そんなコマンドは知らない．");
}

class HelpMenuTest : public PagerTest {};

TEST_F(HelpMenuTest, TheMenuHasElevenChoicesOutsideDebugModeAndTwelveInIt) {
    struct Case {
        bool debug;
        int choices;
    } cases[] = {{true, 12}, {false, 11}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.debug);
        rec = recorder();
        flags.debug_mode = c.debug;
        EXPECT_EQ(dohelp(), 0);
        EXPECT_EQ(rec.menu_prompt, "選んでください：");
        // One line more than the choices, for the blank line that closes the menu: 13 in debug
        // mode, 12 outside it.
        ASSERT_EQ(rec.menu.size(), static_cast<size_t>(c.choices + 1));
        int pickable = 0;
        for (size_t i = 0; i < rec.menu.size(); i++) {
            pickable += rec.menu[i].identifier != 0;
        }
        EXPECT_EQ(pickable, c.choices);
        EXPECT_EQ(rec.menu.back().text, "");
        EXPECT_EQ(rec.menu.back().identifier, 0);
        EXPECT_EQ(rec.menu[0].text, "ゲームおよびコマンドの解説．(長文)");
        EXPECT_EQ(rec.menu[10].text, "PCに特有のヘルプおよびコマンド．");
        // Identifiers run one ahead of the position, because 0 is kept for lines that can't be
        // picked.
        EXPECT_EQ(rec.menu[10].identifier, 11);
        if (c.debug) {
            EXPECT_EQ(rec.menu[11].text, "ウィザードモードのコマンド一覧．");
            EXPECT_EQ(rec.menu[11].identifier, 12);
        }
    }
    // once seen outside debug mode the debug line stays away, as the game keeps it
    rec = recorder();
    flags.debug_mode = true;
    dohelp();
    EXPECT_EQ(rec.menu.size(), 12u);
}

TEST_F(HelpMenuTest, EachChoiceOpensItsFile) {
    libraries({{"jcmdhelp", keyhelp}});
    // Set before the first dohelp, so that choice 12 is still in the menu when its turn comes.
    flags.debug_mode = true;
    struct Case {
        int pick;
        const char *file; // the file shown, "" for a choice that shows none
    } cases[] = {
        {1, "jhelp"},         {2, "jhh"},       {3, "jhistory"},
        {7, "jopthelp"},      {9, "license"},   {10, "jguidebo.txt"},
        {11, "msdoshlp.txt"}, {12, "jwizhelp"}, {0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pick);
        rec = recorder();
        rec.pick = c.pick;
        EXPECT_EQ(dohelp(), 0);
        if (*c.file) {
            ASSERT_EQ(rec.files.size(), 1u);
            EXPECT_EQ(rec.files[0], c.file);
        } else {
            EXPECT_TRUE(rec.files.empty());
        }
    }
}

TEST_F(HelpMenuTest, TheKeyAndExtendedCommandChoicesRunTheirCommands) {
    libraries({{"jcmdhelp", keyhelp}});
    rec.pick = 5;
    rec.answers = "x";
    dohelp();
    ASSERT_EQ(rec.questions.size(), 1u);
    EXPECT_EQ(rec.questions[0], "どういうコマンド？");
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "x       swap");

    rec = recorder();
    // This choice draws its own window instead of naming a file, so the lines are searched for the
    // heading wherever it stands.
    rec.pick = 8;
    dohelp();
    std::vector<shown_window> w = shown();
    ASSERT_EQ(w.size(), 1u);
    bool heading = false;
    for (const auto &l : w[0].lines) {
        heading = heading || l.find("拡張コマンド一覧") != std::string::npos;
    }
    EXPECT_TRUE(heading);
}

TEST_F(HelpMenuTest, TheHistoryCommandShowsTheHistory) {
    // No library is needed, as the port only notes the file name and opens nothing.
    EXPECT_EQ(dohistory(), 0);
    ASSERT_EQ(rec.files.size(), 1u);
    EXPECT_EQ(rec.files[0], "jhistory");
}

} // namespace
} // namespace pager_test
