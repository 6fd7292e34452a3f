// Lookups of the translation table both ways, the translation switch and the were-forms.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "display/jtrns.h"
#include "support/seen.h"

namespace {

// Drives the translation table through its lookups, forward from English with jtrns_mon, jtrns_obj
// and jtrns_mon_gen, and back with etrns_mon and etrns_obj. Hits are compared by text and misses
// by pointer, because a failed lookup hands back the very pointer it was given. The translation
// switch and the language mode are globals, so the fixture sets both to 1 before and after a test,
// and a test that turns translation off cannot affect the next. The hash test at the end depends
// on neither global and runs without the fixture.
class JtrnsLookup : public ::testing::Test {
protected:
    void SetUp() override {
        trns_flg = 1;
        lang_mode = 1;
    }
    void TearDown() override {
        trns_flg = 1;
        lang_mode = 1;
    }
};

// Kind '@' sends the case to the species lookup, which takes no kind; ' ' asks jtrns_obj for a row
// of any kind.
struct forward_case {
    int kind;
    const char *english;
    const char *japanese;
};

TEST_F(JtrnsLookup, ForwardFindsTheNamesThePlayerReads) {
    const forward_case cases[] = {
        {'@', "player", "あなた"},
        {'@', "giant ant", "巨大蟻"},
        {'@', "knight", "騎士"},
        {'@', "Knight", "騎士"},
        {'=', "pearl", "真珠の指輪"},
        {'!', "gain ability", "能力獲得の薬"},
        {'!', "emerald", "エメラルド色の"},
        {'!', "healing", "回復の薬"},
        {'!', "water", "水"},
        {'?', "KERNOD WEL", "『KERNOD WEL』と書かれた巻物"},
        {'^', "bear trap", "熊の罠"},
        {'^', "beartrap", "熊の罠"},
        {'S', "wall", "壁"},
        {'S', "water", "水のたまった場所"},
        // Any kind: the latest row wins, so the screen words shadow the object names.
        {' ', "water", "水のたまった場所"},
        {' ', "light", "光"},
        {'/', "light", "光の杖"},
        {'$', "gold piece", "金貨"},
        {'A', "The Mitre of Holiness", "聖なる冠"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.kind)) + " " + c.english);
        const char *got = c.kind == '@' ? jtrns_mon(c.english) : jtrns_obj(c.kind, c.english);
        EXPECT_STREQ(got, c.japanese);
    }
}

TEST_F(JtrnsLookup, UnknownNamesComeBackAsTheCallersOwnText) {
    // Case matters: a capitalised species name has no row.
    const char *cases[] = {"Giant ant", "giant  ant", "", "x", "no such thing"};
    for (const char *name : cases) {
        SCOPED_TRACE(name);
        // EXPECT_EQ on two char pointers compares addresses, so a copy holding the same letters
        // would fail here. Callers can therefore detect a miss by comparing pointers.
        EXPECT_EQ(jtrns_mon(name), name);
        EXPECT_EQ(jtrns_obj(' ', name), name);
        EXPECT_EQ(etrns_mon(name), name);
        EXPECT_EQ(etrns_obj(' ', name), name);
    }
    // A name under another kind than its own is not found.
    const char *healing = "healing";
    // The name sits in a variable so that both sides hold one address; two equal string literals
    // need not share storage.
    EXPECT_EQ(jtrns_obj('=', healing), healing);
    EXPECT_EQ(jtrns_mon(nullptr), nullptr);
    EXPECT_EQ(jtrns_mon_gen(nullptr, 1), nullptr);
    EXPECT_EQ(jtrns_obj('!', nullptr), nullptr);
    EXPECT_EQ(etrns_mon(nullptr), nullptr);
    EXPECT_EQ(etrns_obj(' ', nullptr), nullptr);
}

struct reverse_case {
    int kind;
    const char *japanese;
    const char *english;
};

// Several English rows may share one Japanese text, and the latest row decides. "bear trap" and
// "beartrap" both read 熊の罠, yet the way back gives "bear trap"; 騎士 likewise gives "knight" and not
// "Knight".
TEST_F(JtrnsLookup, ReverseMeetsTheLatestRowAndSkipsScreenWords) {
    const reverse_case cases[] = {
        {'@', "騎士", "knight"},
        {'@', "巨大蟻", "giant ant"},
        {' ', "熊の罠", "bear trap"},
        {' ', "矢", "arrow"},
        {' ', "金貨", "gold piece"},
        {' ', "回復の薬", "healing"},
        {' ', "聖なる冠", "The Mitre of Holiness"},
        {' ', "アエスキュラピスの杖", "The Staff of Aesculapius"},
        {' ', "脂の缶", "can of grease"},
        {'?', "『KERNOD WEL』と書かれた巻物", "KERNOD WEL"},
        {'+', "光の魔法書", "light"},
        {'A', "エクスカリバー", "Excalibur"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        const char *got = c.kind == '@' ? etrns_mon(c.japanese) : etrns_obj(c.kind, c.japanese);
        EXPECT_STREQ(got, c.english);
    }
    // Screen words, skills and techniques are never returned, even when asked for by kind.
    const reverse_case hidden[] = {
        {'S', "壁", nullptr},       {' ', "壁", nullptr},       {'S', "水のたまった場所", nullptr},
        {'K', "予知魔法", nullptr}, {'T', "狂戦士化", nullptr},
    };
    for (const auto &c : hidden) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.kind)));
        // A hidden row counts as a miss, so the Japanese pointer itself comes back. The english
        // member stays null in these cases and is not read.
        EXPECT_EQ(etrns_obj(c.kind, c.japanese), c.japanese);
    }
}

TEST_F(JtrnsLookup, SwitchOffStopsOnlyTheForwardLookups) {
    const char *healing = "healing";
    const char *ant = "giant ant";
    const char *rat = "wererat";
    // set_trns_mode returns the mode now in force, which here equals its argument.
    EXPECT_EQ(set_trns_mode(0), 0);
    EXPECT_EQ(trns_flg, 0);
    EXPECT_EQ(jtrns_obj('!', healing), healing);
    EXPECT_EQ(jtrns_mon(ant), ant);
    EXPECT_EQ(jtrns_mon_gen(rat, 1), rat);
    EXPECT_TEXT_EQ(etrns_obj('!', "回復の薬"), "healing");
    EXPECT_TEXT_EQ(etrns_mon("巨大蟻"), "giant ant");
    // Turning the switch on again makes the same pointer that just passed through untranslated
    // find its row, so the flag is consulted at lookup time.
    EXPECT_EQ(set_trns_mode(1), 1);
    EXPECT_TEXT_EQ(jtrns_obj('!', healing), "回復の薬");
}

struct were_case {
    const char *name;
    int female;
    const char *japanese;
};

// The were-names are the case where sex changes the text: "wererat" gives ねずみ男 with 0 and ねずみ女
// with 1.
TEST_F(JtrnsLookup, WereCreaturesAreNamedBySex) {
    const were_case cases[] = {
        {"werejackal", 0, "ジャッカル男"},
        {"Werejackal", 1, "ジャッカル女"},
        {"werewolf", 0, "狼男"},
        {"Werewolf", 1, "狼女"},
        {"wererat", 0, "ねずみ男"},
        {"wererat", 1, "ねずみ女"},
        {"werepanther", 0, "豹男"},
        {"Werepanther", 1, "豹女"},
        {"weretiger", 0, "虎男"},
        {"weretiger", 1, "虎女"},
        {"werespider", 0, "蜘蛛男"},
        {"Werespider", 1, "蜘蛛女"},
        {"weresnake", 0, "蛇男"},
        {"weresnake", 1, "蛇女"},
        // Any other name is an ordinary species lookup whatever the sex.
        {"giant ant", 1, "巨大蟻"},
        {"jackal", 1, "ジャッカル"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.female ? " female" : " male"));
        EXPECT_STREQ(jtrns_mon_gen(c.name, c.female), c.japanese);
    }
    // Only the first letter may be a capital; other spellings have no row and pass through.
    const char *shouted[] = {"WERERAT", "wereRat", "were rat", "wererats"};
    for (const char *name : shouted) {
        SCOPED_TRACE(name);
        EXPECT_EQ(jtrns_mon_gen(name, 1), name);
    }
}

// Several classes share a row kind, such as 1 and 3 with ']' or 14 and 17 with '\'', so a kind
// cannot be turned back into one class. Codes outside the known classes, like -1 and 1000, give '
// ', which searches rows of any kind.
TEST_F(JtrnsLookup, ObjectClassesGiveTheirRowKinds) {
    const struct {
        int oclass;
        int kind;
    } cases[] = {
        {0, ' '},   {1, ']'},  {2, ')'},  {3, ']'},   {4, '='},  {5, '"'},  {6, '('},
        {7, '%'},   {8, '!'},  {9, '?'},  {10, '+'},  {11, '/'}, {12, '$'}, {13, '*'},
        {14, '\''}, {15, '0'}, {16, '_'}, {17, '\''}, {18, ' '}, {-1, ' '}, {1000, ' '},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.oclass);
        EXPECT_EQ(objclass_to_sym(c.oclass), c.kind);
    }
    // The kinds found this way really reach the rows of those classes.
    EXPECT_TEXT_EQ(jtrns_obj(objclass_to_sym(14), "boulder"), "大岩");
    EXPECT_TEXT_EQ(jtrns_obj(objclass_to_sym(17), "acid venom"), "酸の毒液");
    EXPECT_TEXT_EQ(jtrns_obj(objclass_to_sym(3), "plate mail"), "板金鎧");
}

TEST(JtrnsHash, LeavesOutTheFirstByte) {
    EXPECT_EQ(jtrns_hash(""), 0);
    EXPECT_EQ(jtrns_hash(nullptr), 0);
    // Starts at 1 because a zero byte would end the string and repeat the empty case.
    for (int c = 1; c < 256; ++c) {
        char one[2] = {static_cast<char>(c), '\0'};
        SCOPED_TRACE(c);
        EXPECT_EQ(jtrns_hash(one), 0);
    }
    EXPECT_EQ(jtrns_hash("ab"), 'b');
    // The hash multiplies by 3 and adds the next byte: 'b' is 98 and 'c' is 99, so "abc" gives 3 *
    // 98 + 99 = 393, with 'a' ignored.
    EXPECT_EQ(jtrns_hash("abc"), 3 * 'b' + 'c');
    // Skipping the first byte puts both spellings on one chain, where the full text must then tell
    // them apart.
    EXPECT_EQ(jtrns_hash("Knight"), jtrns_hash("knight"));
    // High bytes count as unsigned values and the sum wraps at the bucket count.
    EXPECT_EQ(jtrns_hash("x\xff\xff"), (3 * 255 + 255) % JTRNS_BUCKETS);
    std::string long_text(400, 'z');
    int h = 0;
    for (size_t i = 1; i < long_text.size(); ++i) {
        // Reducing at each step gives the same remainder as reducing once at the end, but keeps
        // the int small; 399 unreduced multiplications by 3 would overflow it.
        h = (3 * h + 'z') % JTRNS_BUCKETS;
    }
    EXPECT_EQ(jtrns_hash(long_text.c_str()), h);
}

} // namespace
