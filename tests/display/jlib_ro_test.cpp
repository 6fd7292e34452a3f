// The look-alike tables of worn engravings: every entry is something an engraving can hold.
#include <string>

#include <gtest/gtest.h>

#include "display/jlib.h"

namespace {

// A replacement is a two-byte character, two ASCII characters, or two blanks.
bool valid_pair(const unsigned char *p) {
    bool both_high = (p[0] & 0x80) && (p[1] & 0x80) && p[0] >= 0xA1 && p[1] >= 0xA1 &&
                     p[0] <= 0xFE && p[1] <= 0xFE;
    bool both_ascii = p[0] >= 0x20 && p[0] < 0x7F && p[1] >= 0x20 && p[1] < 0x7F;
    return both_high || both_ascii;
}

template <size_t N> void check_table(const unsigned char (&tab)[N][4], int first) {
    for (size_t i = 0; i < N; i++) {
        SCOPED_TRACE(first + int(i));
        EXPECT_TRUE(valid_pair(tab[i]));
        EXPECT_TRUE(valid_pair(tab[i] + 2));
        // a single replacement is followed by blanks, never the other way round
        if (tab[i][0] == ' ' && tab[i][1] == ' ') {
            EXPECT_EQ(tab[i][2], ' ');
            EXPECT_EQ(tab[i][3], ' ');
        }
    }
}

TEST(LookAlike, EveryEntryIsACharacterTwoAsciiOrBlanks) {
    check_table(ro0, RO0_FIRST);
    check_table(ro1, RO1_FIRST);
    check_table(ro2, RO2_FIRST);
}

TEST(LookAlike, QuotedExamplesArePinned) {
    struct Case {
        const char *ch, *first, *second;
    } cases[] = {
        {"あ", "め", "お"}, {"い", "し", "ヽ"}, {"き", "キ", "さ"},
        {"！", "．", "ｌ"}, {"ー", "−", "‐"},   {"亜", "西", "亞"},
        {"愛", "受", "心"}, {"旭", "九", "日"}, {"、", "  ", "  "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ch);
        const unsigned char *k = reinterpret_cast<const unsigned char *>(c.ch);
        int linear = (k[0] & 0x7F) * 94 + (k[1] & 0x7F);
        const unsigned char *e = linear <= RO0_LAST   ? ro0[linear - RO0_FIRST]
                                 : linear <= RO1_LAST ? ro1[linear - RO1_FIRST]
                                                      : ro2[linear - RO2_FIRST];
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(e), 2), c.first);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(e) + 2, 2), c.second);
    }
}

} // namespace
