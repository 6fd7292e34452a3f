// The string, character, geometry and calendar helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <unistd.h>

#include "core/kelmlib.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/seen.h"

namespace {

// Runs the text, character, arithmetic, geometry and clock helpers on small inputs, mostly as
// tables in which SCOPED_TRACE names the failing row. Helpers that edit text in place are given
// arrays, because a string literal must not be written to. The byte counts for Japanese text rest
// on two-byte EUC-JP characters in the compiled literals. Date tests go through the Calendar
// fixture, which fixes the time zone, and set the clock with at() before they ask for a date.
TEST(Kelmlib, CharacterClasses) {
    // '@' lies just below 'A' in ASCII and still counts as a letter, while '[' just above 'Z' and
    // '`' just below 'a' do not.
    EXPECT_TRUE(letter('@'));
    EXPECT_TRUE(letter('Z'));
    EXPECT_TRUE(letter('a'));
    EXPECT_FALSE(letter('['));
    EXPECT_FALSE(letter('`'));
    EXPECT_TRUE(digit('0'));
    EXPECT_FALSE(digit('a'));
    EXPECT_EQ(highc('q'), 'Q');
    EXPECT_EQ(highc('@'), '@');
    EXPECT_EQ(lowc('Q'), 'q');
    // '[' is 0x5B, so setting the case bit 0x20 without a range check would give '{'.
    EXPECT_EQ(lowc('['), '[');
}

TEST(Kelmlib, MungspacesAndFriends) {
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"  a\tb ", "a b"}, {"", ""}, {"   ", ""}, {"a  b   c", "a b c"}, {"\t\tx", "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        char buf[64];
        std::strcpy(buf, c.in);
        EXPECT_STREQ(mungspaces(buf), c.out);
    }
    EXPECT_TRUE(onlyspace(""));
    EXPECT_TRUE(onlyspace(" \t "));
    EXPECT_FALSE(onlyspace(" x"));
    char s[16] = "ab";
    EXPECT_STREQ(strkitten(s, 'c'), "abc");
    // The end has moved to s + 3, which shows that strkitten appended to s itself and wrote a new
    // terminator.
    EXPECT_EQ(eos(s), s + 3);
    EXPECT_EQ(upstart(nullptr), nullptr);
    char t[8] = "word";
    EXPECT_STREQ(upstart(t), "Word");
}

TEST(Kelmlib, LcaseStepsOverKanji) {
    // 「Ａ」 is A3 C1 in EUC-JP: its second byte must not be taken for a letter.
    char buf[32];
    std::strcpy(buf, "ABＡc");
    std::string before(buf);
    lcase(buf);
    EXPECT_EQ(std::string(buf, 2), "ab");
    // The second byte C1 is 'A' (0x41) with bit 7 set, so a byte-by-byte loop could alter it and
    // produce another character. The offsets hold only while the literal takes two bytes here; in
    // UTF-8 it would take three and 'c' would not be at buf[4].
    EXPECT_EQ(std::string(buf + 2, 2), before.substr(2, 2));
    EXPECT_EQ(buf[4], 'c');
    // A byte with bit 7 set ending the text is left alone.
    char lone[4] = {'A', static_cast<char>(0xA3), 0, 0};
    // 0xA3 looks like a first byte but the terminator follows it, so stepping two bytes blindly
    // would run past the end of the text.
    lcase(lone);
    EXPECT_EQ(lone[0], 'a');
    EXPECT_EQ(static_cast<unsigned char>(lone[1]), 0xA3);
}

TEST(Kelmlib, VisctrlOrdinSitoa) {
    EXPECT_STREQ(visctrl(1), "^A");
    // 129 is 0x81; without bit 7 it is 1, shown as '^' and 1 + 64 = 'A'. For 127 the flipped bit
    // 0x40 gives 63, which is '?'.
    EXPECT_STREQ(visctrl(static_cast<char>(129)), "^A");
    EXPECT_STREQ(visctrl(127), "^?");
    EXPECT_STREQ(visctrl('x'), "x");
    struct Case {
        int n;
        const char *suffix;
    } ords[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},
                {12, "th"}, {13, "th"}, {22, "nd"}, {101, "st"}, {111, "th"}};
    // The last digit alone does not decide: 11, 12, 13 and 111 take "th", while 101 and 22 follow
    // their last digit.
    for (const Case &c : ords) {
        SCOPED_TRACE(c.n);
        EXPECT_STREQ(ordin(c.n), c.suffix);
    }
    EXPECT_STREQ(sitoa(0), "+0");
    EXPECT_STREQ(sitoa(5), "+5");
    EXPECT_STREQ(sitoa(-5), "-5");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and it
    // has no positive counterpart to negate.
    EXPECT_STREQ(sitoa(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(sgn(-9), -1);
    EXPECT_EQ(sgn(0), 0);
    EXPECT_EQ(sgn(3), 1);
}

// Rounds to the nearest whole number with halves going away from zero: 7/2 is 3.5 and gives 4,
// -7/2 gives -4, while 1/3 gives 0 and 2/3 gives 1.
TEST(Kelmlib, Rounddiv) {
    struct Case {
        long x;
        int y;
        int q;
    } cases[] = {{7, 2, 4}, {-7, 2, -4}, {5, -2, -3}, {-5, -2, 3}, {6, 3, 2},
                 {1, 3, 0}, {2, 3, 1},   {0, 5, 0},   {-1, 3, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "/" + std::to_string(c.y));
        EXPECT_EQ(rounddiv(c.x, c.y), c.q);
    }
}

TEST(KelmlibDeath, RounddivByZeroPanics) {
    // The panic ends the program and leaves its line in the panic log of the game directory.
    EXPECT_DEATH(
        {
            choose_windows("tty");
            rounddiv(3, 0);
        },
        "");
    // The death statement runs in a child process and the empty pattern accepts whatever it
    // prints, so the log file is what ties the exit to the division.
    std::string log = test_support::read_text(test_support::game_dir() + "paniclog");
    EXPECT_NE(log.find("division by zero in rounddiv"), std::string::npos) << log;
}

// The result is exactly -1, 0 or 1, with case ignored. "abc" and "ABD" are equal over 2 characters
// and differ at the third; a text that ends first sorts lower, and a count of 0 compares equal.
TEST(Kelmlib, Strncmpi) {
    struct Case {
        const char *a;
        const char *b;
        int n;
        int r;
    } cases[] = {
        {"abc", "ABD", 2, 0}, {"abc", "ABD", 3, -1}, {"abd", "ABC", 3, 1}, {"abc", "ab", 5, 1},
        {"ab", "abc", 5, -1}, {"", "", 3, 0},        {"ab", "ab", 5, 0},   {"x", "y", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(strncmpi(c.a, c.b, c.n), c.r);
    }
}

TEST(Kelmlib, SearchAndMatch) {
    const char *s = "The Long Worm";
    EXPECT_EQ(strstri(s, "long"), s + 4);
    EXPECT_EQ(strstri(s, ""), s);
    EXPECT_EQ(strstri(s, "worms"), nullptr);
    // Characters of the third argument are skipped, so "mjoll nir" compares as "mjollnir"; the
    // last argument decides whether 'M' equals 'm'.
    EXPECT_TRUE(fuzzymatch("Mjollnir", "mjoll nir", " -", true));
    EXPECT_FALSE(fuzzymatch("Mjollnir", "mjoll nir", " -", false));
    EXPECT_FALSE(fuzzymatch("abc", "abcd", " ", true));
    // '*' takes any run, even an empty one, and '?' takes exactly one character. The pattern must
    // cover the whole text, so "a*c" fails on the 'd' left over in "abcd".
    struct Case {
        const char *pat;
        const char *s;
        bool m;
    } cases[] = {
        {"*", "", true},      {"a*c", "abbbc", true}, {"a*c", "abcd", false},
        {"?b", "ab", true},   {"?b", "b", false},     {"*x*y", "axbxcy", true},
        {"abc", "abc", true}, {"abc", "ABC", false},  {"a**", "a", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pat) + " ~ " + c.s);
        EXPECT_EQ(pmatch(c.pat, c.s), c.m);
    }
}

TEST(Kelmlib, FixedBuffersCutAtCharacters) {
    // 300 bytes of two-byte characters: the copy keeps 254 bytes (127 characters), never a
    // first byte alone.
    std::string kanji;
    while (kanji.size() < 300) {
        kanji += "漢";
    }
    const char *copy = s_suffix(kanji.c_str());
    EXPECT_EQ(std::strlen(copy), 254u);
    char buf[512];
    std::snprintf(buf, sizeof buf, "a\tb%s", kanji.c_str());
    tabexpand(buf);
    EXPECT_EQ(std::string(buf, 9), "a       b");
    EXPECT_LE(std::strlen(buf), 255u);
    // The tab fills up to column 8, so "a", seven spaces and "b" make 9 bytes. What follows must
    // be an even count, or the cut has split a character.
    EXPECT_EQ((std::strlen(buf) - 9) % 2, 0u);
    char tabs[64] = "ab\tc\td";
    EXPECT_STREQ(tabexpand(tabs), "ab      c       d");
}

TEST(Kelmlib, Geometry) {
    // distmin is the larger of the two axis distances, here 5, and dist2 is the squared distance,
    // 9 + 16 = 25, with no root taken.
    EXPECT_EQ(distmin(0, 0, 3, -5), 5);
    EXPECT_EQ(dist2(0, 0, 3, -4), 25);
    EXPECT_TRUE(online2(0, 0, 3, -3));
    EXPECT_TRUE(online2(2, 2, 2, 2));
    EXPECT_TRUE(online2(1, 5, 9, 5));
    EXPECT_FALSE(online2(0, 0, 1, 2));
}

class Calendar : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // The C library takes up a changed TZ here; the hours expected below are UTC hours.
        tzset();
    }
    void TearDown() override {
        unsetenv("MORVANE_CLOCK");
    }
    static void at(const char *epoch) {
        setenv("MORVANE_CLOCK", epoch, 1);
    }
};

// A clock far outside what the calendar can name reads as the first day of 1970.
TEST_F(Calendar, ClockOutsideTheCalendarReadsTheEpoch) {
    at("9223372036854775807");
    EXPECT_EQ(getyear(), 1970);
    EXPECT_EQ(yyyymmdd(0), 19700101);
    // The epoch falls at hour 0 on the first of a month, hence midnight but no Friday the 13th.
    EXPECT_TRUE(midnight());
    EXPECT_FALSE(friday_13th());
    EXPECT_GE(phase_of_the_moon(), 0);
    EXPECT_LE(phase_of_the_moon(), 7);
}

TEST_F(Calendar, Dates) {
    at("1381449600"); // 2013-10-11 00:00 UTC, a Friday
    EXPECT_EQ(getyear(), 2013);
    // Months count from 0, so October is 9, while yyyymmdd writes it as 10.
    EXPECT_EQ(getmonth(), 9);
    EXPECT_EQ(yyyymmdd(0), 20131011);
    EXPECT_TRUE(midnight());
    EXPECT_TRUE(night());
    EXPECT_FALSE(friday_13th());
    // A time other than 0 is used in place of the clock: 365 days after the epoch is 1971-01-01,
    // as 1970 was no leap year.
    EXPECT_EQ(yyyymmdd(static_cast<time_t>(86400) * 365), 19710101);
    at("1386936000"); // 2013-12-13 12:00, Friday the 13th at noon
    EXPECT_TRUE(friday_13th());
    EXPECT_FALSE(night());
    EXPECT_FALSE(midnight());
    at("1391342400"); // 2014-02-02 12:00
    EXPECT_TRUE(groundhog_day());
    at("1391299200"); // 2014-02-02 00:00
    EXPECT_TRUE(groundhog_day());
    at("1391385600"); // 2014-02-03
    EXPECT_FALSE(groundhog_day());
    at("1388530800"); // 2013-12-31 23:00
    EXPECT_TRUE(night());
    at("1388469600"); // 2013-12-31 06:00
    EXPECT_FALSE(night());
}

TEST_F(Calendar, MoonPhases) {
    // The rule follows the sky: 2024-01-25 was a full moon and 2024-01-11 a new moon.
    struct Case {
        const char *epoch;
        int phase;
    } cases[] = {
        {"1706140800", 4}, // 2024-01-25
        {"1704931200", 0}, // 2024-01-11
        {"1704067200", 5}, // 2024-01-01
        {"951868800", 7},  // 2000-03-01
        {"1797811200", 3}, // 2026-12-21
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.epoch);
        at(c.epoch);
        EXPECT_EQ(phase_of_the_moon(), c.phase);
    }
}

TEST_F(Calendar, SeedFollowsTheClock) {
    at("123456");
    setrandom();
    long a = ::random();
    at("123456");
    setrandom();
    // Equal values show that seeding again at the same clock time restarts the sequence from its
    // beginning.
    EXPECT_EQ(::random(), a);
}

} // namespace
