// The console code tables made at build time read and write every character exactly as the
// host's iconv does.
#include <string>

#include "machine/internal.h"
#include "machine/keys.h"
#include "tests/machine/machine_fixture.h"
#include "tools/iconv_calls.h"

namespace {

// iconv's answer when it is one character; a pair that decodes to two is no character.
std::string one_char(const std::string &s) {
    // The length announced by the first byte must equal the size of the whole string, so an empty
    // or a two-character answer becomes "".
    return !s.empty() && mach_utf8_length(static_cast<uint8_t>(s[0])) == s.size() ? s : "";
}

// The tables pack UTF-8 with the first byte lowest: 0x8281E3 unpacks to E3 81 82, which is あ. A
// code of 0 gives the empty string, the same value one_char uses for no character.
std::string unpacked(uint32_t code) {
    std::string s;
    for (; code != 0; code >>= 8) {
        s.push_back(static_cast<char>(code & 0xFF));
    }
    return s;
}

} // namespace

TEST(CodesTest, EveryConsoleCharacterDecodesAsIconvDecodesIt) {
    iconv_t euc = iconv_open("UTF-8", "EUC-JP");
    iconv_t sjis = iconv_open_either("UTF-8", "CP932", "UTF-8", "SHIFT_JIS");
    ASSERT_NE(euc, (iconv_t)-1);
    ASSERT_NE(sjis, (iconv_t)-1);
    int wrong = 0;
    for (int b1 = 0x80; b1 <= 0xFF; ++b1) {
        for (int b2 = 0x20; b2 <= 0xFF; ++b2) {
            std::string pair{static_cast<char>(b1), static_cast<char>(b2)};
            std::string want_euc = one_char(iconv_whole(euc, pair));
            // These are the first bytes of Shift_JIS pairs. For other values of b1 no pair is
            // expected, because the byte does not join with the next one.
            bool sjis_lead = (b1 >= 0x81 && b1 <= 0x9F) || (b1 >= 0xE0 && b1 <= 0xFC);
            std::string want_sjis = sjis_lead ? one_char(iconv_whole(sjis, pair)) : "";
            uint8_t x = static_cast<uint8_t>(b1), y = static_cast<uint8_t>(b2);
            if (unpacked(mach_pair_utf8(0, x, y)) != want_euc ||
                unpacked(mach_pair_utf8(1, x, y)) != want_sjis) {
                ADD_FAILURE() << std::hex << b1 << " " << b2;
                // The sixth mismatch ends the test, so a broken table does not flood the log.
                if (++wrong > 5) {
                    return;
                }
            }
            if (b1 >= 0xA1 && b1 <= 0xFE && b2 >= 0xA1 && b2 <= 0xFE) {
                // The same pair in JIS is the two 7-bit bytes.
                EXPECT_EQ(unpacked(mach_pair_utf8(2, x & 0x7F, y & 0x7F)), want_euc);
            }
        }
        std::string one(1, static_cast<char>(b1));
        // In code 1 the bytes A1 to DF are half-width katakana, whole characters by themselves.
        // The other high bytes must give nothing, and in code 0 no high byte stands alone.
        EXPECT_EQ(unpacked(mach_byte_utf8(1, static_cast<uint8_t>(b1))),
                  b1 >= 0xA1 && b1 <= 0xDF ? iconv_whole(sjis, one) : "");
        EXPECT_EQ(mach_byte_utf8(0, static_cast<uint8_t>(b1)), 0u);
    }
    iconv_close(euc);
    iconv_close(sjis);
}

TEST(CodesTest, EveryCodePointIsWrittenAsIconvWritesIt) {
    iconv_t euc = iconv_open("EUC-JP", "UTF-8");
    iconv_t sjis = iconv_open_either("CP932", "UTF-8", "SHIFT_JIS", "UTF-8");
    ASSERT_NE(euc, (iconv_t)-1);
    ASSERT_NE(sjis, (iconv_t)-1);
    int wrong = 0;
    for (uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
        // Surrogates are not characters and have no valid UTF-8 form to convert.
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        std::string ch = utf8_of_bmp(cp);
        struct {
            int kcode;
            iconv_t cd;
        } codes[] = {{0, euc}, {1, sjis}};
        for (const auto &k : codes) {
            std::string want = iconv_whole(k.cd, ch);
            // EUC-JP writes some characters in three bytes, which the console's one- and two-byte
            // codes cannot hold. They are expected as "?", like those iconv cannot convert.
            if (want.empty() || want.size() > 2) {
                want = "?";
            }
            if (mach_utf8_to_console(ch, k.kcode) != want) {
                ADD_FAILURE() << "U+" << std::hex << cp << " in code " << k.kcode;
                if (++wrong > 5) {
                    return;
                }
            }
        }
    }
    iconv_close(euc);
    iconv_close(sjis);
}
