// Verb and adjective forms as messages use them.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "display/jconj.h"
#include "support/seen.h"

namespace {

// Checks how Japanese verbs and adjectives are inflected for messages, comparing each result with
// the whole expected word. Most verb cases go through jconj, which takes a dictionary form and an
// ending; jpast, jcan, jcannot and jpolite ask for one fixed form each. Verbs are found through
// jconj_tab by their last characters, so compounds share a row with their final verb, while
// adjectives are handled by their ending alone.
struct Case {
    const char *verb;
    const char *ending;
    const char *want;
};

TEST(Jconj, FormsByClassAndEnding) {
    // An ending names a form and is not simply appended: "書く" with "れる" gives "書ける", and "する"
    // gives "すれば" for both "ば" and "れば". An ending that is not known, such as "ぞ", is dropped and
    // the dictionary form comes back.
    const Case cases[] = {
        {"はずす", "た", "はずした"},     {"脱ぐ", "た", "脱いだ"},
        {"着る", "た", "着た"},           {"死ぬ", "た", "死んだ"},
        {"書く", "た", "書いた"},         {"打つ", "た", "打った"},
        {"殺す", "た", "殺した"},         {"飲む", "て", "飲んで"},
        {"書く", "ない", "書かない"},     {"使う", "ない", "使わない"},
        {"書く", "ば", "書けば"},         {"書く", "れる", "書ける"},
        {"書く", "ます", "書きます"},     {"書く", "はじめた", "書きはじめた"},
        {"書く", "よう", "書こう"},       {"投げる", "よう", "投げよう"},
        {"書く", "と", "書くと"},         {"する", "と", "すると"},
        {"する", "ない", "しない"},       {"する", "た", "した"},
        {"する", "よう", "しよう"},       {"する", "ば", "すれば"},
        {"する", "れば", "すれば"},       {"食べる", "ば", "食べれば"},
        {"食べる", "れば", "食べれば"},   {"食べる", "れる", "食べられる"},
        {"着る", "れる", "着れる"},       {"来る", "れる", "来れる"},
        {"来る", "ます", "来ます"},       {"食べる", "ている", "食べている"},
        {"書き込む", "た", "書き込んだ"}, {"掘る", "ます", "掘ります"},
        {"書く", "ぞ", "書く"},           {"する", "ぞ", "する"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.verb) + "+" + c.ending);
        EXPECT_STREQ(jconj(c.verb, c.ending), c.want);
    }
}

TEST(Jconj, UnknownVerbComesBackAsPassed) {
    const char *verb = "歌う";
    // This compares addresses, not text: the caller gets its own pointer back, so the result lives
    // only as long as the argument.
    EXPECT_EQ(jpast(verb), verb);
    EXPECT_TEXT_EQ(jconj(verb, "ない"), verb);
}

TEST(Jconj, PotentialForms) {
    EXPECT_TEXT_EQ(jcan("食べる"), "食べられる");
    EXPECT_TEXT_EQ(jcannot("使う"), "使えない");
    EXPECT_TEXT_EQ(jcan("料理する"), "料理できる");
    EXPECT_TEXT_EQ(jcannot("料理する"), "料理できない");
    EXPECT_TEXT_EQ(jpolite("掘る"), "掘ります");
}

TEST(Jconj, SuffixMatchKeepsWholeCharacters) {
    // "込む" must not match inside a character; only a suffix on a character boundary counts.
    char odd[16];
    // The one-byte 'a' puts the kanji at an odd offset, so the lookup cannot assume that
    // characters start at even bytes.
    std::snprintf(odd, sizeof odd, "a%s", "込む");
    EXPECT_TEXT_EQ(jpast(odd), "a込んだ");
}

// A final "い" becomes "く", and "な", "の" or "だ" becomes "に". Anything else, the empty string
// included, is returned unchanged.
TEST(Jconj, Adjectives) {
    EXPECT_TEXT_EQ(jconj_adj("赤い"), "赤く");
    EXPECT_TEXT_EQ(jconj_adj("奇妙な"), "奇妙に");
    EXPECT_TEXT_EQ(jconj_adj("茶色の"), "茶色に");
    EXPECT_TEXT_EQ(jconj_adj("静かだ"), "静かに");
    EXPECT_TEXT_EQ(jconj_adj("緑"), "緑");
    EXPECT_STREQ(jconj_adj(""), "");
}

TEST(Jconj, TableHoldsSeventyVerbs) {
    int n = 0;
    // A null verb ends the table, and without that last row this loop would run past it. Adding a
    // verb means raising the 70 below.
    while (jconj_tab[n].verb) {
        n++;
    }
    EXPECT_EQ(n, 70);
}

} // namespace
