// The score of an ending, the lines of the score record and log, the listed entry, and the
// tombstone's name, gold and cause cut into its lines.
#include "persist_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/hero.h"
#include "persist/end.h"
#include "persist/rip.h"
#include "persist/topten.h"
#include "support/game_state.h"
#include "support/seen.h"

namespace {

TEST(EndScore, GoldAndDepthCountAsTheEndingSays) {
    struct score_case {
        const char *name;
        long gold_now, gold_at_start;
        int deepest, how;
        long gain;
    };
    const score_case cases[] = {
        {"a death keeps nine tenths of the gold gained", 1550, 1000, 1, DIED, 495},
        {"an escape keeps it all", 1550, 1000, 1, ESCAPED, 550},
        {"the last cause that pays the tenth", 1550, 1000, 1, PANICKED - 1, 495},
        {"a panic pays none", 1550, 1000, 1, PANICKED, 550},
        {"gold lost is no loss", 200, 1000, 1, DIED, 0},
        {"each level below the first is fifty", 0, 0, 5, DIED, 200},
        {"depth 25 adds a thousand a level past twenty", 0, 0, 25, DIED, 1200 + 5000},
        {"depth 30 is the last of that", 0, 0, 30, DIED, 1450 + 10000},
        {"depth 35 adds ten thousand", 0, 0, 35, DIED, 1700 + 10000},
    };
    for (const score_case &c : cases) {
        EXPECT_EQ(end_score_gain(c.gold_now, c.gold_at_start, c.deepest, c.how), c.gain) << c.name;
    }
}

class RecordLineTest : public PersistTest {
protected:
    std::string path() const {
        return dir + "/lines";
    }
    void put(const std::string &text) {
        FILE *f = std::fopen(path().c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    std::string written(const toptenentry &t) {
        FILE *f = std::fopen(path().c_str(), "w");
        writeentry(f, &t);
        std::fclose(f);
        std::ifstream in(path());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<toptenentry> read_all() {
        std::vector<toptenentry> out;
        FILE *f = std::fopen(path().c_str(), "r");
        for (;;) {
            toptenentry t{};
            readentry(f, &t);
            if (t.points == 0) {
                break;
            }
            out.push_back(t);
        }
        std::fclose(f);
        return out;
    }
};

// A listed entry as one line: each line break is taken out with the blanks that begin the line
// after it.
std::string unwrapped(const std::string &listed) {
    std::string out;
    for (size_t i = 0; i < listed.size(); i++) {
        if (listed[i] == '\n') {
            while (i + 1 < listed.size() && listed[i + 1] == ' ') {
                i++;
            }
        } else {
            out += listed[i];
        }
    }
    return out;
}

toptenentry sample_entry() {
    toptenentry t{};
    t.ver_major = 0;
    t.ver_minor = 0;
    t.patchlevel = 7;
    t.points = 1234;
    t.deathlev = 4;
    t.maxlvl = 6;
    t.hp = -2;
    t.maxhp = 30;
    t.deaths = 1;
    t.deathdate = 20240102;
    t.birthdate = 20240101;
    std::strcpy(t.plrole, "Val");
    std::strcpy(t.plrace, "Hum");
    std::strcpy(t.plgend, "Fem");
    std::strcpy(t.plalign, "Neu");
    std::strcpy(t.name, "Alice");
    std::strcpy(t.death, "ジャッカルに殺された");
    t.conduct = 5;
    return t;
}

TEST_F(RecordLineTest, AnEntryIsWrittenAsOneLineAndReadBackWhole) {
    const toptenentry t = sample_entry();
    const std::string line = written(t);
    EXPECT_EQ(line, "0.0.7 1234 0 4 6 -2 30 1 20240102 20240101 0 Val Hum Fem Neu "
                    "Alice,ジャッカルに殺された Conduct=5\n");
    const std::vector<toptenentry> back = read_all();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].points, 1234);
    EXPECT_EQ(back[0].hp, -2);
    EXPECT_STREQ(back[0].name, "Alice");
    EXPECT_STREQ(back[0].death, "ジャッカルに殺された");
    EXPECT_EQ(back[0].conduct, 5);
    EXPECT_EQ(written(back[0]), line);
}

TEST_F(RecordLineTest, ANameOfOnlySpacesIsWrittenAsAnUnderscore) {
    toptenentry t = sample_entry();
    std::strcpy(t.name, "   ");
    EXPECT_NE(written(t).find(" Neu _,ジャッカル"), std::string::npos);
}

TEST_F(RecordLineTest, ConductOlderLinesAndDatesAreReadAsStored) {
    put("0.0.7 50 0 1 1 0 12 1 20240102 20240101 0 Val Hum Fem Neu Bob,抜けた Conduct=1234\n"
        "0.0.7 40 0 1 1 0 12 1 20240102 20240101 0 Val Hum Fem Neu Cy,抜けた\n"
        "0.0.7 30 0 1 1 0 12 1 20240102 20240101 0 Val Hum Fem Neu Di,抜けた Conduct=99999\n"
        "0.0.3 20 0 1 1 0 12 1 240102 240101 0 Valkyrie F Eve,抜けた\n");
    const std::vector<toptenentry> got = read_all();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_STREQ(got[0].death, "抜けた");
    EXPECT_EQ(got[0].conduct, 1234);
    EXPECT_EQ(got[1].conduct, TT_CONDUCT_UNKNOWN); // not recorded
    EXPECT_EQ(got[2].conduct, TT_CONDUCT_UNKNOWN); // capped
    EXPECT_STREQ(got[3].plrole, "Val");
    EXPECT_STREQ(got[3].plrace, "?");
    EXPECT_STREQ(got[3].plgend, "Fem");
    EXPECT_STREQ(got[3].name, "Eve");
    EXPECT_EQ(got[3].deathdate, 19240102);
}

TEST_F(RecordLineTest, ADamagedLineEndsTheListThere) {
    const std::string good =
        "0.0.7 50 0 1 1 0 12 1 20240102 20240101 0 Val Hum Fem Neu Bob,抜けた Conduct=0\n";
    const std::string damaged[] = {
        "0.0.7 40 0 1 1 0 12\n",                               // numbers missing
        "0.0.7 40 x 1 1 0 12 1 20240102 20240101 0 Val Hum\n", // a number that is none
        "0.0.7 40 0 1 1 0 12 1 20240102 20240101 0 " + std::string(5000, 'A') + "\n", // too long
        "0.0.7 40 0 1 1 0 12 1 20240102 20240101 0 Val Hum Fem Neu no comma at all\n",
        // a code that is half a character: cut to nothing, it would not be written back
        "0.0.7 40 0 1 1 0 12 1 20240102 20240101 0 \xe9 Hum Fem Neu Bob,x\n",
    };
    for (const std::string &bad : damaged) {
        put(good + bad + good);
        EXPECT_EQ(read_all().size(), 1u) << bad.substr(0, 60);
    }
}

TEST_F(RecordLineTest, AListedLineGivesRankPointsNamePlaceAndHitPoints) {
    test_support::reset_game_state();
    std::snprintf(dungeons[0].name, sizeof dungeons[0].name, "%s", "The Dungeons of Doom");
    n_dgns = 2;
    // the planes and the fort are dungeons of their own
    dungeon_topology.astral_level = {1, 1};
    dungeon_topology.knox_level = {1, 2};
    char out[1024];
    toptenentry t = sample_entry();
    std::strcpy(t.death, "脱出した");
    t.hp = 12;
    format_entry(3, &t, out, sizeof out);
    std::string text = out;
    // past 69 bytes the line goes on under the name, where it cuts no word: the deepest level
    // reached stays whole
    EXPECT_EQ(text.rfind("  3       1234  Alice-Val-Hum-Fem-Neuは迷宮から脱出した\n"
                         "                [最大地下6階]．",
                         0),
              0u)
        << test_support::as_utf8(text);
    EXPECT_EQ(text.substr(text.size() - 8), "12  [30]") << test_support::as_utf8(text);
    t.hp = 0;
    t.maxhp = 120;
    std::strcpy(t.death, "抜けた");
    format_entry(0, &t, out, sizeof out);
    text = out;
    EXPECT_EQ(text.rfind("          1234  Alice-Val-Hum-Fem-Neuは", 0), 0u)
        << test_support::as_utf8(text);
    EXPECT_NE(text.find("運命の地下迷宮の地下4階にて\n                [最大地下6階]抜けた．"),
              std::string::npos)
        << test_support::as_utf8(text);
    // no hit points left are a dash, and a maximum of three figures follows one space after
    EXPECT_EQ(text.substr(text.size() - 7), "- [120]") << test_support::as_utf8(text);
}

// Every kind of listed line that runs past one line goes on without cutting a word the game put
// together as one: a god's name, a dungeon's, a monster's, the deepest level reached, a level's
// depth. A name of each length from 1 to 10 moves the 70-byte mark over every byte of them.
TEST_F(RecordLineTest, AListedLineGoesOnWithoutCuttingAName) {
    test_support::reset_game_state();
    n_dgns = 3;
    std::snprintf(dungeons[0].name, sizeof dungeons[0].name, "%s", "The Dungeons of Doom");
    std::snprintf(dungeons[1].name, sizeof dungeons[1].name, "%s", "The Gnomish Mines");
    dungeon_topology.astral_level = {2, 1};
    dungeon_topology.knox_level = {9, 1};
    const struct {
        const char *ending;
        const char *death;
        int dnum, deathlev, maxlvl, conduct;
        std::vector<std::string> words; // each stays on one line
    } cases[] = {
        {"killed by a priest",
         "クロムの尼僧に殺された",
         0,
         4,
         4,
         5,
         {"クロム", "運命の地下迷宮", "地下4階", "尼僧"}},
        {"killed deeper than where it died",
         "ねずみ男に殺された",
         0,
         4,
         12,
         5,
         {"ねずみ男", "運命の地下迷宮", "[最大地下12階]"}},
        {"quit in the mines", "抜けた", 1, 5, 7, 5, {"ノームの鉱山", "地下5階", "[最大地下7階]"}},
        {"killed on a plane",
         "トラールの貪欲なバグブラッター獣に殺された",
         2,
         -5,
         30,
         5,
         {"天上界", "トラールの貪欲なバグブラッター獣"}},
        {"escaped", "天上で恥辱を受け脱出した", 2, -5, 30, 5, {"天上", "恥辱", "[最大地下30階]"}},
        {"ascended", "昇天した", 2, -5, 30, 0x2ff, {"昇天", "女神"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending);
        for (int n = 1; n <= 10; n++) {
            SCOPED_TRACE(n);
            toptenentry t = sample_entry();
            std::snprintf(t.name, sizeof t.name, "%.*s", n, "Bartholome");
            std::strcpy(t.death, c.death);
            t.deathdnum = c.dnum;
            t.deathlev = c.deathlev;
            t.maxlvl = c.maxlvl;
            t.conduct = c.conduct;
            char out[1024];
            format_entry(1, &t, out, sizeof out);
            std::vector<std::string> lines;
            std::istringstream in(out);
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
            ASSERT_GE(lines.size(), 2u) << test_support::as_utf8(out);
            for (size_t i = 0; i + 1 < lines.size(); i++) {
                EXPECT_LE(lines[i].size(), 70u) << test_support::as_utf8(out);
            }
            for (const std::string &w : c.words) {
                EXPECT_TRUE(std::any_of(
                    lines.begin(), lines.end(),
                    [&](const std::string &l) { return l.find(w) != std::string::npos; }))
                    << test_support::as_utf8(w) << " cut in\n"
                    << test_support::as_utf8(out);
            }
        }
    }
}

// An ending on each plane, at the depth the game's own dungeon gives it, is listed under that
// plane's name; an entry of the versions that counted the planes one higher reads the same.
TEST_F(RecordLineTest, AnEndingOnEachPlaneIsListedUnderThatPlane) {
    test_support::reset_game_state();
    ASSERT_TRUE(dlb_init());
    init_dungeons();
    const struct {
        const level_id *lev;
        const char *place;
    } planes[] = {
        {&dungeon_topology.astral_level, "天上界にて"},
        {&dungeon_topology.water_level, "水の精霊界にて"},
        {&dungeon_topology.fire_level, "火の精霊界にて"},
        {&dungeon_topology.air_level, "風の精霊界にて"},
        {&dungeon_topology.earth_level, "地の精霊界にて"},
    };
    for (const auto &p : planes) {
        SCOPED_TRACE(p.place);
        toptenentry t = sample_entry();
        t.deathdnum = p.lev->dnum;
        t.deathlev = depth(p.lev);
        char out[1024];
        format_entry(1, &t, out, sizeof out);
        const std::string text = unwrapped(out);
        EXPECT_NE(text.find(std::string(p.place) + "ジャッカルに殺された．"), std::string::npos)
            << test_support::as_utf8(out);
        t.patchlevel = 6;
        t.deathlev++;
        format_entry(1, &t, out, sizeof out);
        EXPECT_NE(unwrapped(out).find(p.place), std::string::npos) << test_support::as_utf8(out);
    }
}

// A damaged record can hold a name of one long word that no cut after the first 16 columns
// shortens: the line is listed as it stands, and the listing ends.
TEST_F(RecordLineTest, ALongWordOfADamagedLineIsListedWhole) {
    test_support::reset_game_state();
    char out[1024];
    toptenentry t = sample_entry();
    std::memset(t.name, 'x', TT_NAME_LEN);
    t.name[TT_NAME_LEN] = '\0';
    std::memset(t.death, '{', TT_DEATH_LEN);
    t.death[TT_DEATH_LEN] = '\0';
    format_entry(1, &t, out, sizeof out);
    EXPECT_NE(std::string(out).find(std::string(TT_NAME_LEN, 'x')), std::string::npos) << out;
}

class TombstoneTest : public PersistTest {
protected:
    std::vector<std::string> stone(const char *name, long gold, const char *cause) {
        test_support::reset_game_state();
        std::snprintf(plname, sizeof plname, "%s", name);
        u.gold = gold;
        killer = cause;
        killer_format = NO_KILLER_PREFIX;
        char rip[RIP_LINES][RIP_WIDTH];
        draw_rip(rip, DIED);
        killer = nullptr;
        std::vector<std::string> lines;
        for (auto &line : rip) {
            lines.emplace_back(line);
        }
        return lines;
    }
    // The text of a line of the stone between its two sides, spaces trimmed.
    static std::string inner(const std::string &line) {
        const size_t l = line.find('|'), r = line.rfind('|');
        if (l == std::string::npos || r <= l) {
            return "";
        }
        std::string s = line.substr(l + 1, r - l - 1);
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
};

TEST_F(TombstoneTest, TheNameIsCutToSixteenBytesAndCentred) {
    std::vector<std::string> r = stone("Bartholomewsonius", 7, "x");
    EXPECT_EQ(inner(r[6]), "Bartholomewsoniu");
    r = stone("Bartholomewsoniu", 7, "x");
    EXPECT_EQ(r[6].find("Bartholomewsoniu"), 20u);
    EXPECT_EQ(inner(r[7]), "7 Au");
}

TEST_F(TombstoneTest, TheCauseIsSplitIntoLinesAsItsLengthSays) {
    struct cut_case {
        const char *cause;
        std::vector<std::string> lines; // lines 8 to 11
    };
    const cut_case cases[] = {
        {"abcdefghijklmnop", {"abcdefghijklmnop", "", "", ""}},
        {"abcdefghijklmnopqrst", {"abcdefghij", "klmnopqrst", "", ""}},
        {"abcdefgh jklmnopqrst", {"abcdefgh", "jklmnopqrst", "", ""}},
        {"コカトリスの死体に触れて", {"コカトリスの", "死体に触れて", "", ""}},
        {"大きなコカトリスの死体に触れて", {"大きなコカトリス", "の死体に触れて", "", ""}},
        {"あいうえおかきくけこさしすせそたちつてと",
         {"あいうえおかき", "くけこさしすせ", "そたちつてと", ""}},
    };
    for (const cut_case &c : cases) {
        const std::vector<std::string> r = stone("Alice", 0, c.cause);
        std::vector<std::string> got;
        for (int line = 8; line <= 11; line++) {
            got.push_back(inner(r[line]));
        }
        EXPECT_EQ(got, c.lines) << c.cause;
    }
}

} // namespace
