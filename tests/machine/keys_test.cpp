// Keys: the buffer and its two readers, key-script lines, and terminal input translation.
#include <string>
#include <vector>

#include "machine/keys.h"
#include "tests/machine/machine_fixture.h"

using KeysTest = MachineTest;

namespace {

// Renders keys as scan:char:shift in upper-case hex with a space between keys, so a whole sequence
// compares as one string. Up with Shift held, for instance, is "48:00:2". No keys give "", which
// is how the tables below say that input produced nothing.
std::string describe(const std::vector<mach_key> &keys) {
    std::string s;
    char buf[32];
    for (const mach_key &k : keys) {
        std::snprintf(buf, sizeof buf, "%02X:%02X:%X ", k.scan, k.ch, k.shift);
        s += buf;
    }
    if (!s.empty()) {
        s.pop_back();
    }
    return s;
}

// Runs the translator on raw terminal bytes and returns the keys as describe() spells them. With
// final set, as by default, no more input is coming, so a cut-off tail must be resolved now. The
// optional used receives the number of bytes consumed, which can be less than the input length
// when final is false.
std::string translate(const std::string &bytes, bool final = true, int kcode = 1,
                      size_t *used = nullptr) {
    std::vector<mach_key> keys;
    size_t n = mach_translate_input(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(),
                                    final, kcode, keys);
    if (used != nullptr) {
        *used = n;
    }
    return describe(keys);
}

} // namespace

TEST_F(KeysTest, BiosReadGivesScanAndCharAndTheKeysShiftWord) {
    mach_push_key(0x48, 0, 0x02);
    mach_push_key(0x1E, 'a', 0);
    EXPECT_TRUE(bios_key_waiting());
    // The scan code is the high byte and the character the low byte.
    EXPECT_EQ(bios_read_key(), 0x4800);
    // The shift word follows the key read last, not the newest one pushed, so this check has to
    // stand between the two reads.
    EXPECT_EQ(bios_shift_state(), 0x02);
    EXPECT_EQ(bios_read_key(), 0x1E61);
    EXPECT_EQ(bios_shift_state(), 0);
    EXPECT_FALSE(bios_key_waiting());
}

// A character of 0, or of E0h with a scan code, takes two reads: first 0, then the scan code. E0h
// with scan code 0 is an ordinary character and comes back in one read. The scan code alone tells
// grey Up from a text byte E0h here.
TEST_F(KeysTest, DosReadGivesZeroThenTheScanCodeForExtendedKeys) {
    mach_push_key(0x3B, 0, 0);    // F1
    mach_push_key(0x48, 0xE0, 0); // grey Up
    mach_push_key(0x1C, 0x0D, 0); // Enter
    mach_push_key(0, 0xE0, 0);    // a Shift-JIS first byte typed as text, no scan code
    EXPECT_EQ(mach_dos_read_key(), 0);
    EXPECT_TRUE(bios_key_waiting());
    EXPECT_EQ(mach_dos_read_key(), 0x3B);
    EXPECT_EQ(mach_dos_read_key(), 0);
    EXPECT_EQ(mach_dos_read_key(), 0x48);
    EXPECT_EQ(mach_dos_read_key(), 0x0D);
    EXPECT_EQ(mach_dos_read_key(), 0xE0);
}

// Codes 0, 1 and 2 are EUC-JP, Shift-JIS and 7-bit JIS. A character outside ASCII becomes one key
// per encoded byte, with scan code 0 where no key types that byte. In JIS the bytes are all ASCII,
// so あ arrives as ESC $ B, then 24h 22h typed as $ and ", then ESC ( B. A line that only resembles
// a special form is typed literally, and blanks alone give no key, hence "sp".
TEST(KeyScript, EveryLineForm) {
    struct {
        const char *line;
        int kcode;
        const char *keys;
    } cases[] = {
        {"^X", 1, "2D:18:4"},
        {"^J", 1, "1C:0A:4"}, // Enter as LF
        {"^M", 1, "1C:0D:0"},
        {"^[", 1, "01:1B:0"},
        {"^c", 1, "2E:03:4"},
        {"0x41", 1, "1E:41:2"},
        {"0xe0", 1, "00:E0:0"},
        {"0x0d", 1, "1C:0D:0"},
        {"48:00:2", 1, "48:00:2"},
        {"3b:0:0", 1, "3B:00:0"},
        {"1e:61:8", 1, "1E:61:8"},
        {"sp", 1, "39:20:0"},
        {"hi", 1, "23:68:0 17:69:0"},
        {"A?", 1, "1E:41:2 35:3F:2"},
        {"^", 1, "07:5E:2"},          // a lone caret is typed
        {"0x", 1, "0B:30:0 2D:78:0"}, // no byte number: typed
        {"0x123", 1, "0B:30:0 2D:78:0 02:31:0 03:32:0 04:33:0"},
        {"^JX", 1, "07:5E:2 24:4A:2 2D:58:2"},
        {"a:b", 1, "1E:61:0 27:3A:2 30:62:0"},
        {"あ", 0, "00:A4:0 00:A2:0"},
        {"あ", 1, "00:82:0 00:A0:0"},
        {"あ", 2, "01:1B:0 05:24:2 30:42:2 05:24:2 28:22:2 01:1B:0 0A:28:2 30:42:2"},
        {"ソ", 1, "00:83:0 2B:5C:0"}, // the trail byte 5Ch is the \ key's byte
        {"", 1, ""},
        {"   ", 1, ""},
        {"x\r", 1, "2D:78:0"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.line);
        EXPECT_EQ(describe(mach_script_line_keys(k.line, k.kcode)), k.keys);
    }
}

// The modifier parameter is 1 plus Shift 1, Alt 2 and Ctrl 4, while the key's shift word uses
// Shift 2, Ctrl 4 and Alt 8. So 6 is 1+1+4 and gives shift word 6, and 3 gives 8. Modifiers can
// change the scan code too: Up is 48h, but 8Dh with Ctrl. The split literals keep a following hex
// digit out of the \x1b escape.
TEST(TerminalInput, EscapeSequencesBecomePcKeys) {
    struct {
        const char *bytes;
        const char *keys;
    } cases[] = {
        {"\x1b[A", "48:00:0"},
        {"\x1b[B", "50:00:0"},
        {"\x1b[C", "4D:00:0"},
        {"\x1b[D", "4B:00:0"},
        {"\x1bOA", "48:00:0"},
        {"\x1b[H", "47:00:0"},
        {"\x1b[F", "4F:00:0"},
        {"\x1b[1~", "47:00:0"},
        {"\x1b[4~", "4F:00:0"},
        {"\x1b[5~", "49:00:0"},
        {"\x1b[6~", "51:00:0"},
        {"\x1b[2~", "52:00:0"},
        {"\x1b[3~", "53:00:0"},
        {"\x1b[1;2A", "48:00:2"},
        {"\x1b[1;5A", "8D:00:4"},
        {"\x1b[1;5D", "73:00:4"},
        {"\x1b[1;5C", "74:00:4"},
        {"\x1b[1;3A", "98:00:8"},
        {"\x1b[5;5~", "84:00:4"},
        {"\x1b[1;6B", "91:00:6"},
        {"\x1bOP", "3B:00:0"},
        {"\x1bOS", "3E:00:0"},
        {"\x1b[15~", "3F:00:0"},
        {"\x1b[21~", "44:00:0"},
        {"\x1b[23~", "85:00:0"},
        {"\x1b[24~", "86:00:0"},
        {"\x1b[1;2P", "54:00:2"},
        {"\x1b[15;5~", "62:00:4"},
        {"\x1b[24;3~", "8C:00:8"},
        {"\x1b[[A", "3B:00:0"},
        {"\x1bOx", "48:00:0"},
        {"\x1bOu", "4C:00:0"},
        {"\x1bOE", "4C:00:0"},
        {"\x1bO5A", "8D:00:4"},
        {"\x1bOw", "47:00:0"},
        {"\x1bOp", "52:00:0"},
        {"\x1bOn", "53:00:0"},
        {"\x1bOM", "1C:0D:0"},
        {"\x1bOm", "4A:2D:0"},
        {"\x1b[Z", "0F:00:2"},
        {"\x1b"
         "a",
         "1E:00:8"},
        {"\x1b"
         "Q",
         "10:00:A"},
        {"\x1b"
         "1",
         "78:00:8"},
        {"\x1b"
         "0",
         "81:00:8"},
        {"\x1b\r", "1C:00:8"},
        {"\x1b", "01:1B:0"},
        {"\x1b\x1b", "01:1B:0 01:1B:0"},
        {"\x1b[", "1A:00:8"},
        {"\r", "1C:0D:0"},
        {"\x7f", "0E:08:0"},
        {"\t", "0F:09:0"},
        {"\x01", "1E:01:4"},
        {"k", "25:6B:0"},
        {"K", "25:4B:2"},
        {"\x1b[I", ""},
        {"\x1b[?1;2c", ""}, // focus and device reports
        {"\x1b[A\x1b[B", "48:00:0 50:00:0"},
    };
    for (const auto &k : cases) {
        // Prints control bytes in escaped form, so a failing row can be read.
        SCOPED_TRACE(testing::PrintToString(std::string(k.bytes)));
        EXPECT_EQ(translate(k.bytes), k.keys);
    }
}

TEST(TerminalInput, Utf8TextBecomesConsoleCodeBytesOneKeyEach) {
    EXPECT_EQ(translate("\xE3\x81\x82", true, 1), "00:82:0 00:A0:0");
    // 5Ch, the second byte of ソ, keeps the backslash key's scan code, while 83h has none and gets
    // 0.
    EXPECT_EQ(translate("k\xE3\x82\xBD", true, 1), "25:6B:0 00:83:0 2B:5C:0");
    EXPECT_EQ(translate("\xE3\x81\x82", true, 0), "00:A4:0 00:A2:0");
}

// Without final, an incomplete tail yields no key and is left out of the count, while complete
// input before it is still translated. "x" followed by ESC gives the x key and a count of 1.
TEST(TerminalInput, CutOffSequencesWaitForMoreUnlessFinal) {
    struct {
        const char *bytes;
        size_t used;
        const char *keys;
    } cases[] = {
        {"x\x1b", 1, "2D:78:0"},
        {"\x1b[1;5", 0, ""},
        {"\x1bO", 0, ""},
        {"a\xE3\x81", 1, "1E:61:0"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(k.bytes)));
        // 99 matches no row, so an expected 0 has to come from the translator.
        size_t used = 99;
        EXPECT_EQ(translate(k.bytes, false, 1, &used), k.keys);
        EXPECT_EQ(used, k.used);
    }
    // Once nothing more comes, the lone ESC is the Escape key and a broken character is '?'.
    EXPECT_EQ(translate("x\x1b", true), "2D:78:0 01:1B:0");
    // Both bytes of the cut-off character together give a single '?', not one each.
    EXPECT_EQ(translate("a\xE3\x81", true), "1E:61:0 35:3F:2");
}

// In JIS the shift sequences enclose a run of kanji, not each character: あい has one ESC $ B and
// one ESC ( B, and text after it is back in ASCII. A bad byte costs one '?' and decoding goes on
// with the next byte.
TEST(TextCodes, Utf8ToEveryConsoleCode) {
    struct {
        const char *utf8;
        int kcode;
        std::string bytes;
    } cases[] = {
        {"あ", 0, "\xA4\xA2"},
        {"あ", 1, "\x82\xA0"},
        {"あい", 2, "\x1b$B\x24\x22\x24\x24\x1b(B"},
        {"aあb", 2, "a\x1b$B\x24\x22\x1b(Bb"},
        {"ソ", 1, "\x83\x5C"},
        {"😀", 1, "?"},                          // outside the code
        {"ｱ", 2, "?"},                          // single-byte kana have no 7-bit JIS form
        {"\xE3\x81", 1, "?"},                   // cut-off UTF-8
        {"\x81x\xE3\x81\x82", 1, "?x\x82\xA0"}, // a stray continuation byte
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << k.utf8 << " code " << k.kcode);
        EXPECT_EQ(mach_utf8_to_console(k.utf8, k.kcode), k.bytes);
    }
}

// A valid character that the code lacks is spelt as <U+XXXX> in ASCII, where the plain conversion
// gives '?'. The spelling depends on the code: ｱ is spelt out in JIS but is the byte B1h in
// Shift-JIS.
TEST(TextCodes, TextToldBackSpellsWhatTheCodeCannotHold) {
    struct {
        const char *utf8;
        int kcode;
        std::string bytes;
    } cases[] = {
        {"ｱ-x", 2, "<U+FF71>-x"}, {"ｱあ", 2, "<U+FF71>\x1b$B\x24\x22\x1b(B"},
        {"ｱ", 1, "\xB1"},                               // Shift-JIS holds it in one byte
        {"😀a", 0, "<U+1F600>a"},  {"\xE3\x81", 1, "?"}, // bytes that are no UTF-8 stay a '?'
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << k.utf8 << " code " << k.kcode);
        EXPECT_EQ(mach_utf8_to_console_spelt(k.utf8, k.kcode), k.bytes);
    }
}
