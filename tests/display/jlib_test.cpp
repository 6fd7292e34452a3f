// Kanji codes: output conversion and its JIS escapes, boundaries, line breaking, conversions.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/jlib.h"
#include "dungeon/objects.h"
#include "machine/machine.h"
#include "support/seen.h"

namespace {

std::vector<int> puts2;
std::vector<int> puts1;
int resets = 0;
std::string escapes;

void rec_reset() {
    resets++;
}
void rec_put1(int c) {
    puts1.push_back(c);
}
void rec_put2(int c1, int c2) {
    puts2.push_back(c1);
    puts2.push_back(c2);
}
void rec_escape(const char *bytes, int n) {
    escapes.append(bytes, size_t(n));
}

class JlibTest : public ::testing::Test {
protected:
    void SetUp() override {
        mach_reset();
        jlib_reset_streams();
        puts1.clear();
        puts2.clear();
        resets = 0;
        escapes.clear();
        set_kanji_escape_sink(rec_escape);
        output_kcode = input_kcode = KCODE_SJIS;
    }
    void TearDown() override {
        set_kanji_escape_sink(nullptr);
        jlib_reset_streams();
        output_kcode = input_kcode = KCODE_SJIS;
    }
};

TEST_F(JlibTest, PairIsConvertedToTheOutputCode) {
    struct Case {
        int kcode;
        int b1, b2;
    } cases[] = {{KCODE_EUC, 0xA4, 0xA2}, {KCODE_SJIS, 0x82, 0xA0}, {KCODE_JIS, 0x24, 0x22}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kcode);
        puts2.clear();
        output_kcode = c.kcode;
        kanji_pending st = {0, 0};
        EXPECT_EQ(0, jbuffer(0xA4, &st, rec_reset, rec_put1, rec_put2));
        EXPECT_EQ(2, jbuffer(0xA2, &st, rec_reset, rec_put1, rec_put2));
        ASSERT_EQ(2u, puts2.size());
        EXPECT_EQ(c.b1, puts2[0]);
        EXPECT_EQ(c.b2, puts2[1]);
    }
}

TEST_F(JlibTest, CbufferWritesPairsUnchanged) {
    kanji_pending st = {0, 0};
    cbuffer(0x82, &st, rec_reset, rec_put1, rec_put2);
    EXPECT_EQ(2, cbuffer(0xA0, &st, rec_reset, rec_put1, rec_put2));
    EXPECT_EQ((std::vector<int>{0x82, 0xA0}), puts2);
}

TEST_F(JlibTest, JisEscapesAreWrittenOncePerModeChange) {
    output_kcode = KCODE_JIS;
    jputchar(0xA4);
    jputchar(0xA2);
    jputchar(0xA4);
    jputchar(0xA4);
    EXPECT_EQ("\033$B", escapes);
    jputchar('A');
    EXPECT_EQ("\033$B\033(B", escapes);
    jputchar('B');
    EXPECT_EQ("\033$B\033(B", escapes) << "no escape between one-byte characters";
}

TEST_F(JlibTest, ZeroByteResetsAndEndsTwoByteMode) {
    output_kcode = KCODE_JIS;
    kanji_pending st = {0, 0};
    EXPECT_EQ(-1, jbuffer(0, &st, rec_reset, rec_put1, rec_put2));
    EXPECT_EQ(1, resets);
    jputchar(0xA4);
    jputchar(0xA2);
    EXPECT_EQ(-1, jputchar(0));
    EXPECT_EQ("\033$B\033(B", escapes);
    EXPECT_EQ(0, kmode);
    EXPECT_EQ(-1, jputchar(0));
    EXPECT_EQ("\033$B\033(B", escapes) << "a second reset in one-byte mode writes nothing";
}

TEST_F(JlibTest, OtherCodesWriteNoEscapes) {
    for (int kcode : {KCODE_EUC, KCODE_SJIS}) {
        SCOPED_TRACE(kcode);
        output_kcode = kcode;
        jputchar(0xA4);
        jputchar(0xA2);
        jputchar('A');
        jputchar(0);
        EXPECT_EQ("", escapes);
    }
}

TEST_F(JlibTest, SecondByteIsTakenWhateverItsValue) {
    output_kcode = KCODE_EUC;
    kanji_pending st = {0, 0};
    jbuffer(0xA4, &st, rec_reset, rec_put1, rec_put2);
    EXPECT_EQ(2, jbuffer(0, &st, rec_reset, rec_put1, rec_put2));
    EXPECT_EQ(0, resets);
}

TEST_F(JlibTest, SetkcodeByLetter) {
    struct Case {
        int letter, code;
    } cases[] = {{'E', 0}, {'e', 0}, {'S', 1}, {'s', 1}, {'I', 1},
                 {'i', 1}, {'J', 2}, {'j', 2}, {'x', 0}, {'?', 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(char(c.letter));
        output_kcode = input_kcode = 7;
        EXPECT_EQ(c.code, setkcode(c.letter));
        EXPECT_EQ(c.code, output_kcode);
        EXPECT_EQ(c.code, input_kcode);
    }
}

TEST_F(JlibTest, BoundaryWalks) {
    const char *s = "Aあ";
    EXPECT_EQ(0, is_kanji1(s, 0));
    EXPECT_EQ(1, is_kanji1(s, 1));
    EXPECT_EQ(0, is_kanji2(s, 1));
    EXPECT_EQ(1, is_kanji2(s, 2));
    EXPECT_EQ(0, is_kanji1(s, 2));
    const char *t = "あいA";
    struct Case {
        int n, k1, k2;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 0}, {3, 0, 1}, {4, 0, 0}, {5, 0, 0}, {40, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(c.k1, is_kanji1(t, c.n));
        EXPECT_EQ(c.k2, is_kanji2(t, c.n));
    }
    // a first byte with nothing after it: the walk stops at the terminator
    const char lone[] = {'a', char(0xA4), 0};
    EXPECT_EQ(1, is_kanji1(lone, 1));
    EXPECT_EQ(0, is_kanji2(lone, 2));
    EXPECT_EQ(0, is_kanji1(lone, 3));
}

// A formatted text longer than its buffer is cut between characters: a two-byte character that
// does not fit whole is left out, never half of it; a text longer than any line is still cut.
TEST_F(JlibTest, FormattedTextIsCutBetweenCharacters) {
    const std::string long_name(3000, 'x');
    struct Case {
        size_t size;
        const char *name;
        const char *want;
    } cases[] = {
        {32, "袋", "袋から出す"},               // fits whole
        {7, "袋", "袋から"},                    // "出" would need bytes 7 and 8: dropped whole
        {6, "袋", "袋か"},                      // one byte short of "ら"
        {3, "A袋", "A"},                        // the second byte of 袋 would be the terminator's
        {1, "袋", ""},                          // room for the terminator alone
        {12, long_name.c_str(), "xxxxxxxxxxx"}, // past the formatter's own line
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        char buf[64];
        std::memset(buf, '#', sizeof buf);
        format_text(buf, c.size, "%sから出す", c.name);
        EXPECT_STREQ(buf, c.want);
        EXPECT_EQ(buf[c.size], '#'); // nothing written past the buffer
    }
}

// A copy is cut between characters as a formatted text is; a first byte with no second after it
// at the end of the text is half a character, and is left out.
TEST_F(JlibTest, CopiedTextIsCutBetweenCharactersAndLeavesAHalfCharacterOut) {
    struct Case {
        size_t size;
        const char *text;
        const char *want;
    } cases[] = {
        {32, "袋から", "袋から"}, // fits whole
        {6, "袋から", "袋か"},    // one byte short of "ら"
        {32, "袋\xb5", "袋"},     // a text cut short inside its last character
        {32, nullptr, ""},        // no text at all
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.want);
        char buf[64];
        std::memset(buf, '#', sizeof buf);
        copy_text(buf, c.size, c.text);
        EXPECT_STREQ(buf, c.want);
        EXPECT_EQ(buf[c.size], '#'); // nothing written past the buffer
    }
}

TEST_F(JlibTest, IsspaceIgnoresHighBytes) {
    EXPECT_TRUE(isspace_8(' '));
    EXPECT_TRUE(isspace_8('\t'));
    EXPECT_FALSE(isspace_8(0xA0));
    EXPECT_FALSE(isspace_8(0x85));
    EXPECT_FALSE(isspace_8('a'));
}

TEST_F(JlibTest, EucShiftJisRoundTripOverEveryRowAndCell) {
    for (int r = 0x21; r <= 0x7E; r++) {
        for (int c = 0x21; c <= 0x7E; c++) {
            unsigned char euc[2] = {static_cast<unsigned char>(r | 0x80),
                                    static_cast<unsigned char>(c | 0x80)};
            const unsigned char *sj = e2sj(euc);
            unsigned char copy[2] = {sj[0], sj[1]};
            ASSERT_TRUE((copy[0] >= 0x81 && copy[0] <= 0x9F) ||
                        (copy[0] >= 0xE0 && copy[0] <= 0xEF));
            ASSERT_TRUE(copy[1] >= 0x40 && copy[1] <= 0xFC && copy[1] != 0x7F);
            const unsigned char *back = sj2e(copy);
            ASSERT_EQ(euc[0], back[0]) << r << "," << c;
            ASSERT_EQ(euc[1], back[1]) << r << "," << c;
        }
    }
}

TEST_F(JlibTest, Str2icAndIc2strRoundTrip) {
    const char *texts[] = {"", "abc", "日本語のテキスト", "混ざったtext、ソ表。", "ー！"};
    for (int code : {KCODE_EUC, KCODE_SJIS}) {
        for (const char *t : texts) {
            SCOPED_TRACE(std::to_string(code) + " " + t);
            output_kcode = input_kcode = code;
            std::string console = ic2str(t);
            EXPECT_STREQ(t, str2ic(console.c_str()));
        }
    }
    EXPECT_EQ(nullptr, str2ic(nullptr));
    EXPECT_EQ(nullptr, ic2str(nullptr));
}

TEST_F(JlibTest, Ic2strGivesShiftJis) {
    output_kcode = KCODE_SJIS;
    EXPECT_STREQ("\x82\xA0"
                 "A",
                 ic2str("あA"));
    output_kcode = KCODE_JIS;
    EXPECT_TEXT_EQ("あA", ic2str("あA"));
}

TEST_F(JlibTest, ShiftJisHalfWidthKatakanaAreOneByteThereAndSingleShiftedInside) {
    // "ｱA" in Shift-JIS, and in the internal code with its single shift
    const char console[] = {char(0xB1), 'A', char(0x82), char(0xA0), 0};
    const char inside[] = {char(0x8E), char(0xB1), 'A', char(0xA4), char(0xA2), 0};
    input_kcode = output_kcode = KCODE_SJIS;
    EXPECT_STREQ(inside, str2ic(console));
    EXPECT_STREQ(console, ic2str(inside));
    // written out, it keeps the two cells the text gives it
    kanji_pending st = {0, 0};
    EXPECT_EQ(0, jbuffer(0x8E, &st, rec_reset, rec_put1, rec_put2));
    EXPECT_EQ(2, jbuffer(0xB1, &st, rec_reset, rec_put1, rec_put2));
    EXPECT_EQ((std::vector<int>{0xB1, ' '}), puts2);
    // text already in the console's code writes it as the one byte it is
    puts2.clear();
    kanji_pending cst = {0, 0};
    EXPECT_EQ(1, cbuffer(0xB1, &cst, rec_reset, rec_put1, rec_put2));
    EXPECT_EQ((std::vector<int>{0xB1}), puts1);
    EXPECT_TRUE(puts2.empty());
    // and in EUC-JP nothing changes: the pair is the character
    input_kcode = output_kcode = KCODE_EUC;
    EXPECT_STREQ(inside, str2ic(inside));
    EXPECT_STREQ(inside, ic2str(inside));
}

TEST_F(JlibTest, Str2icReadsJisEscapes) {
    input_kcode = KCODE_JIS;
    EXPECT_TEXT_EQ("Aあい B", str2ic("A\033$B$\"$$\033(B B"));
    EXPECT_TEXT_EQ("あ", str2ic("\033$@$\"\033(J"));
    // an ESC that begins no known sequence is copied
    EXPECT_STREQ("\033xA", str2ic("\033xA"));
}

TEST_F(JlibTest, ConversionsEndAtALoneFirstByte) {
    const char text[] = {'a', char(0x82), 0};
    input_kcode = KCODE_SJIS;
    EXPECT_STREQ("a", str2ic(text));
    output_kcode = KCODE_SJIS;
    const char euc[] = {'b', char(0xA4), 0};
    EXPECT_STREQ("b", ic2str(euc));
}

TEST_F(JlibTest, LongTextsStayInTheirBuffersAndWhole) {
    std::string big;
    for (int i = 0; i < 1200; i++) {
        big += "あ";
    }
    big = "x" + big; // pairs start at odd offsets, so the cut meets a pair
    for (int code : {KCODE_EUC, KCODE_SJIS}) {
        SCOPED_TRACE(code);
        output_kcode = input_kcode = code;
        const char *out = ic2str(big.c_str());
        size_t n = std::strlen(out);
        EXPECT_LE(n, 1023u);
        EXPECT_EQ(1, n % 2) << "x and whole pairs only";
        const char *in = str2ic(big.c_str());
        n = std::strlen(in);
        EXPECT_LE(n, 1023u);
        EXPECT_EQ(0, is_kanji1(in, int(n) - 1));
    }
}

// Every first part ends between characters, and first + rest is the text.
TEST_F(JlibTest, SplitJapaneseNeverSplitsAKanji) {
    const char *texts[] = {
        "あなたは暗い部屋の中にいる。ここには何もない。扉が北にある。遠くで音がする。",
        "A あいうえおかきくけこさしすせそたちつてと[なにぬねの]はひふへほまみむめも",
        "aaaaaaaaaa、bbbbbbbbb。ccccccccccccccccccc）ddddddddddd　eeeeeeeeee",
    };
    for (const char *t : texts) {
        for (int w = 1; w <= int(std::strlen(t)) + 2; w++) {
            SCOPED_TRACE(std::string(t) + " w=" + std::to_string(w));
            char first[256], rest[256];
            split_japanese(t, first, rest, w);
            EXPECT_EQ(std::string(t), std::string(first) + rest);
            size_t n = std::strlen(first);
            EXPECT_FALSE(n > 0 && is_kanji1(first, int(n) - 1)) << "a half character ends first";
        }
    }
}

TEST_F(JlibTest, SplitJapaneseRules) {
    char first[256], rest[256];
    split_japanese("short", first, rest, 20);
    EXPECT_STREQ("short", first);
    EXPECT_STREQ("", rest);
    split_japanese("hello world again", first, rest, 12);
    EXPECT_STREQ("hello world ", first);
    EXPECT_STREQ("again", rest);
    // a rest that would start with "。" moves the cut two bytes earlier
    split_japanese("あいうえお。かきくけこ", first, rest, 10);
    EXPECT_TEXT_EQ("あいうえ", first);
    EXPECT_TEXT_EQ("お。かきくけこ", rest);
}

TEST_F(JlibTest, SplitJapaneseFullWidthSpaceOnlyAtACharacterStart) {
    // "ぁ、" is A4 A1 A1 A2: bytes 1-2 look like the full-width space but are not one.
    char first[256], rest[256];
    split_japanese("ぁ、ぁ、ぁ、ぁ、", first, rest, 4);
    size_t n = std::strlen(first);
    EXPECT_EQ(0u, n % 2);
    EXPECT_TEXT_EQ(std::string("ぁ、ぁ、ぁ、ぁ、"), std::string(first) + rest);
}

TEST_F(JlibTest, JruboutCases) {
    char comma[] = "a、b";
    EXPECT_EQ(1, jrubout(comma, 1, 0, 0));
    EXPECT_STREQ("a  b", comma);
    char blank[] = "a b";
    EXPECT_EQ(1, jrubout(blank, 1, 0, 0));
    EXPECT_STREQ("a b", blank);
    char letter[] = "abc";
    EXPECT_EQ(0, jrubout(letter, 1, 0, 1));
    EXPECT_STREQ("abc", letter);
    struct Case {
        const char *text;
        int n, which;
        const char *expect;
    } cases[] = {
        {"あ", 0, 0, "め"},
        {"あ", 0, 1, "お"},
        {"あ", 1, 1, "お"},
        {"い", 0, 1, "ヽ"},
        {"き", 0, 0, "キ"},
        {"！", 0, 1, "ｌ"},
        {"ー", 0, 0, "−"},
        {"亜", 0, 1, "亞"},
        {"愛", 0, 0, "受"},
        {"旭", 0, 1, "日"},
        // a character outside the three tables (row 9, never assigned) is read as "？"
        // whichever alternative is asked
        {"\xA9\xA1", 0, 0, "？"},
        {"\xA9\xA1", 0, 1, "？"},
        // a derived row: the kanji keeps a recognisable part
        {"本", 0, 0, "木"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.which));
        char buf[8];
        std::strcpy(buf, c.text);
        EXPECT_EQ(1, jrubout(buf, c.n, 0, c.which));
        EXPECT_STREQ(c.expect, buf);
    }
}

TEST_F(JlibTest, RandomReplacementKeepsTheKind) {
    for (int i = 0; i < 200; i++) {
        char h[] = "あ";
        jrndm_replace(h);
        ASSERT_EQ(char(0xA4), h[0]);
        ASSERT_GE(static_cast<unsigned char>(h[1]), 0xA1);
        ASSERT_LE(static_cast<unsigned char>(h[1]), 0xA1 + 82);
        char d[] = "５";
        jrndm_replace(d);
        ASSERT_EQ(char(0xA3), d[0]);
        ASSERT_GE(static_cast<unsigned char>(d[1]), 0xB0);
        ASSERT_LE(static_cast<unsigned char>(d[1]), 0xB9);
    }
    char sym[] = "◆"; // row 0x22 stays as it is
    jrndm_replace(sym);
    EXPECT_TEXT_EQ("◆", sym);
}

TEST_F(JlibTest, CounterWords) {
    struct Case {
        int otyp, oclass;
        long quan;
        const char *want;
    } cases[] = {
        {DAGGER, WEAPON_CLASS, 12, "本"},
        {SHURIKEN, WEAPON_CLASS, 3, "枚"},
        {BULLET, WEAPON_CLASS, 30, "発"},
        {PISTOL, WEAPON_CLASS, 1, "丁"},
        {APPLE, FOOD_CLASS, 3, "個"},
        {CORPSE, FOOD_CLASS, 1, "体"},
        {PILL, FOOD_CLASS, 2, "錠"},
        {CANDY_BAR, FOOD_CLASS, 2, "本"},
        {LARGE_BOX, TOOL_CLASS, 1, "箱"},
        {RED_DOUBLE_LIGHTSABER, TOOL_CLASS, 1, "本"},
        {CAN_OF_GREASE, TOOL_CLASS, 1, "缶"},
        {MIRROR, TOOL_CLASS, 1, "面"},
        {STATUE, ROCK_CLASS, 1, "体"},
        {STATUE - 1, ROCK_CLASS, 1, "個"},
        {MAGIC_MARKER, CHAIN_CLASS, 2, "本"},
        {0, VENOM_CLASS, 5, "回分"},
        {0, ARMOR_CLASS, 1, "着"},
        {0, SPBOOK_CLASS, 1, "冊"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.otyp);
        EXPECT_STREQ(c.want, numeral_of(c.otyp, c.oclass, c.quan));
    }
    // The default counts small numbers only.
    int ring = bases[RING_CLASS] ? bases[RING_CLASS] : 0;
    EXPECT_STREQ("", numeral_of(ring, RING_CLASS, 12));
    EXPECT_TEXT_EQ("つ", numeral_of(ring, RING_CLASS, 3));
    EXPECT_TEXT_EQ("つ", numeral_of(EXPENSIVE_CAMERA + 100, FOOD_CLASS, 9));
}

TEST_F(JlibTest, PutOnAndTakeOffVerbs) {
    const char *particle = nullptr;
    EXPECT_TEXT_EQ("指にはめる", jonmsg_of(0, RING_CLASS, &particle));
    EXPECT_TEXT_EQ("を", particle);
    EXPECT_TEXT_EQ("指からはずす", joffmsg_of(0, RING_CLASS, &particle));
    EXPECT_TEXT_EQ("手にする", jonmsg_of(DAGGER, WEAPON_CLASS, &particle));
    EXPECT_TEXT_EQ("装備を解く", joffmsg_of(DAGGER, WEAPON_CLASS, &particle));
    EXPECT_TEXT_EQ("の", particle);
    EXPECT_TEXT_EQ("身につける", jonmsg_of(0, AMULET_CLASS, &particle));
    EXPECT_TEXT_EQ("はずす", joffmsg_of(0, AMULET_CLASS, &particle));
    // armour by slot: find one kind of each
    struct Case {
        int slot;
        const char *on, *on_particle, *off, *off_particle;
    } cases[] = {
        {ARM_SUIT, "着る", "を", "脱ぐ", "を"},
        {ARM_SHIELD, "身を守る", "で", "装備を解く", "の"},
        {ARM_HELM, "かぶる", "を", "取る", "を"},
        {ARM_GLOVES, "身につける", "を", "はずす", "を"},
        {ARM_BOOTS, "履く", "を", "はずす", "を"},
        {ARM_CLOAK, "身につける", "を", "はずす", "を"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        int kind = -1;
        for (int k = 0; k < NUM_OBJECTS; k++) {
            const object_kind &o = shipped_objects[k];
            if (o.class_code == ARMOR_CLASS && o.skill == c.slot) {
                kind = k;
                break;
            }
        }
        ASSERT_GE(kind, 0);
        EXPECT_STREQ(c.on, jonmsg_of(kind, ARMOR_CLASS, &particle));
        EXPECT_STREQ(c.on_particle, particle);
        EXPECT_STREQ(c.off, joffmsg_of(kind, ARMOR_CLASS, &particle));
        EXPECT_STREQ(c.off_particle, particle);
    }
}

} // namespace
