// Line input: editing, limits, stray keys, code conversion, extended-command completion.
#include "msgwin_fixture.h"

#include <csignal>

#include "core/cmd.h"
#include "machine/machine.h"
#include "platform/pcsys.h"
#include "support/seen.h"

namespace {

// Drives the line editor and the extended-command prompt by queueing keys with type and then
// calling the reader, which takes them as if they were typed. Results are seen in three places:
// the returned text or index, the top line kept in toplines, and the screen as it stands when the
// keys run out. The last part, in child processes, checks that waits for a key end after a
// hang-up.
class LineInput : public MsgWinTest {};

// The same kana in the two keyboard codes, so that a case can feed it as raw input bytes.
std::string kana_a_in(int kcode) {
    return kcode == KCODE_SJIS ? "\x82\xA0" : "\xA4\xA2";
}

// The limit is 80 bytes and a pair is taken whole or not at all: after 79 letters the pair is
// dropped, yet the 'c' behind it still fits as the 80th. ESC or a read of 0 replaces the text with
// "\033", while end of input keeps what was typed. Some literals are split because a hex escape
// would swallow a following 'b' or 'd' as another digit.
TEST_F(LineInput, TypedLines) {
    const std::string a79(79, 'a');
    struct Case {
        const char *what;
        int kcode;
        std::string keys;
        std::string out;
    } cases[] = {
        {"plain", KCODE_EUC, "abc\n", "abc"},
        {"erase", KCODE_EUC, "ab\bc\n", "ac"},
        {"erase on empty", KCODE_EUC, "\ba\n", "a"},
        {"erase a pair whole", KCODE_EUC, "x" + kana_a_in(KCODE_EUC) + "\by\n", "xy"},
        {"erase a Shift-JIS pair", KCODE_SJIS, kana_a_in(KCODE_SJIS) + "\b\n", ""},
        {"kill", KCODE_EUC,
         "abc\x15"
         "d\n",
         "d"},
        {"stray control keys", KCODE_EUC,
         "a\x02\x01\x10"
         "b\n",
         "ab"},
        {"ESC after text", KCODE_EUC, "abc\033", "\033"},
        {"a read of 0", KCODE_EUC, std::string("ab\0", 3), "\033"},
        {"end of input", KCODE_EUC, "ab\xff", "ab"},
        {"the 81st byte", KCODE_EUC, std::string(81, 'b') + "\n", std::string(80, 'b')},
        {"a pair at the limit", KCODE_EUC, a79 + kana_a_in(KCODE_EUC) + "c\n", a79 + "c"},
        {"a pair just fits", KCODE_EUC, a79.substr(1) + kana_a_in(KCODE_EUC) + "\n",
         a79.substr(1) + "あ"},
        {"Shift-JIS to the internal code", KCODE_SJIS, "x" + kana_a_in(KCODE_SJIS) + "\n", "xあ"},
        {"a first byte at the end (EUC)", KCODE_EUC, "a\xA4\n", "a"},
        {"a first byte at the end (Shift-JIS)", KCODE_SJIS, "a\x82\n", "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        input_kcode = c.kcode;
        type(c.keys);
        char out[256];
        // With the buffer full of 'Z', a result without its terminator would show up as extra
        // letters.
        std::memset(out, 'Z', sizeof out);
        tty_getlin("Name?", out);
        EXPECT_EQ(c.out, std::string(out));
        EXPECT_EQ(0, ttyDisplay->inread);
        EXPECT_EQ(TOPL_EMPTY, ttyDisplay->toplin) << "the line is cleared at the end";
    }
    // input_kcode is a global and the last cases leave it at Shift-JIS.
    input_kcode = KCODE_EUC;
}

// No newline is typed, so tty_getlin is still waiting when the screen is captured. A backspace
// that wiped one column would leave half of the pair behind the x.
TEST_F(LineInput, ErasingAPairClearsBothColumns) {
    std::vector<std::string> screen = screen_when_keys_run_out([] {
        type("x" + kana_a_in(KCODE_EUC) + "\b");
        char out[256];
        tty_getlin("Name?", out);
    });
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ("Name? x", screen[0]);
}

TEST_F(LineInput, HistoryKeepsTheLineAsTyped) {
    type("abc\n");
    char out[256];
    tty_getlin("Name?", out);
    EXPECT_EQ("Name? abc", std::string(toplines));
}

// Returns -1 for an unknown name, the value tty_get_ext_cmd also gives for no command; entries
// without a name are skipped.
int ext_index(const char *name) {
    for (int i = 0; i < EXTCMDLIST_SIZE; i++) {
        if (extcmdlist[i].name && std::strcmp(extcmdlist[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

TEST_F(LineInput, ExtendedCommands) {
    // Without this, a missing "enhance" would make the expected index -1, and a failed lookup
    // would pass for a match.
    ASSERT_GE(ext_index("enhance"), 0);
    struct Case {
        std::string keys;
        int index;
    } cases[] = {
        {"en\n", ext_index("enhance")},
        {"ENHANCE\n", ext_index("enhance")},
        {"  enhance  \n", ext_index("enhance")},
        {"\n", -1},
        {"en\033", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        iflags.extmenu = 0;
        type(c.keys);
        EXPECT_EQ(c.index, tty_get_ext_cmd());
    }
}

// The return value is the same as for a cancelled prompt; only the message in toplines tells the
// two apart.
TEST_F(LineInput, UnknownExtendedCommandIsNamed) {
    type("zzq\n");
    EXPECT_EQ(-1, tty_get_ext_cmd());
    EXPECT_TEXT_EQ("zzq:拡張コマンドエラー", std::string(toplines));
}

// The guess is drawn after the typed letters and follows every edit: "en" shows enhance, a further
// x withdraws it, and erasing back to "e" leaves more than one candidate and so no guess.
TEST_F(LineInput, CompletionShowsTheGuessAndTakesItBack) {
    struct Case {
        std::string keys;
        const char *line;
    } cases[] = {{"en", "# enhance"},
                 {"enx", "# enx"},
                 {"en\b", "# e"},
                 {"en\x15", "#"}}; // ^U takes the guess after the insertion point too
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        std::vector<std::string> screen = screen_when_keys_run_out([&] {
            type(c.keys);
            (void)tty_get_ext_cmd();
        });
        ASSERT_FALSE(screen.empty());
        EXPECT_EQ(c.line, screen[0]);
    }
}

// The hook completes the text in place, so the buffer must have room for the full name and not
// just for what was typed. "EN" is rewritten in the list's own spelling; with several matches or
// none the text is left untouched.
TEST_F(LineInput, CompletionHookNeedsExactlyOneMatch) {
    struct Case {
        const char *typed;
        bool completed;
        const char *text;
    } cases[] = {{"en", true, "enhance"},
                 {"EN", true, "enhance"},
                 {"e", false, "e"},
                 {"zz", false, "zz"},
                 {"enhance", true, "enhance"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        char text[256];
        std::snprintf(text, sizeof text, "%s", c.typed);
        EXPECT_EQ(c.completed, ext_cmd_getlin_hook(text));
        EXPECT_STREQ(c.text, text);
    }
}

} // namespace

namespace {
// What a hang-up's save may wait on, if something goes wrong in it (a panic's "Hit <Enter>", a
// --More-- that takes only Enter): each is over at the first key, which is Escape.
void wait_for_enter() {
    getreturn("to continue");
    // Status 9 means the wait came back; the test body exits with 1 if no wait ended the process.
    std::exit(9);
}
void wait_for_space_only() {
    iflags.cbreak_mode = false;
    xwaitforspace(" ");
    std::exit(9);
}
void wait_for_no_listed_key() {
    iflags.cbreak_mode = true;
    xwaitforspace(nullptr);
    std::exit(9);
}
} // namespace

TEST_F(LineInput, AfterAHangupAWaitForAKeyEscapeIsNotEndsAtOnce) {
    for (void (*wait)() : {wait_for_enter, wait_for_space_only, wait_for_no_listed_key}) {
        // EXPECT_EXIT runs the block in a child process, so neither the hang-up nor the exit
        // reaches the other tests.
        EXPECT_EXIT(
            {
                mach_on_hangup(wait);
                raise(SIGHUP);
                (void)bios_read_key();
                std::exit(1);
            },
            testing::ExitedWithCode(9), "");
    }
}
