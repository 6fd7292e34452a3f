// Glyph numbering, the map symbol table and the class symbol tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/drawing.h"
#include "support/seen.h"

namespace {

// Pins the numbers and tables that turn game things into screen symbols, so that an inserted,
// dropped or reordered entry shows up as a failed value. The first tests read constant data: glyph
// numbers are compared at the edges of their ranges, and tables are compared by row, by class
// index and by character. The SymbolSets tests work on the run-time copies instead, writing with
// assign_graphics and restoring with switch_graphics. Those copies are global state, so the
// fixture puts set 0 back after each of its tests.
TEST(GlyphRanges, TellingGlyphNumbers) {
    struct glyph_case {
        const char *what;
        int got;
        int want;
    };
    // The ranges lie end to end, so one more entry in an early range moves every later number. A
    // map glyph is 3598 plus its defsyms row: the floor is row 19, giving 3617. Explosions take
    // nine glyphs per type, so type 6, part 8 is 3682 + 6 * 9 + 8 = 3744.
    const glyph_case cases[] = {
        {"first pet", petnum_to_glyph(0), 612},
        {"remembered unseen monster", GLYPH_INVISIBLE, 1224},
        {"last detected monster", detected_monnum_to_glyph(611), 1836},
        {"first corpse", body_to_glyph(0), 1837},
        {"last ridden monster", ridden_monnum_to_glyph(611), 3060},
        {"first object", objnum_to_glyph(0), 3061},
        {"last object", objnum_to_glyph(536), 3597},
        {"empty cell", cmap_to_glyph(S_stone), 3598},
        {"room floor", cmap_to_glyph(S_room), 3617},
        {"last map symbol glyph", cmap_to_glyph(MAXCMAP_GLYPHS - 1), 3681},
        {"arrow trap", trap_to_glyph(1), 3640},
        {"polymorph trap", trap_to_glyph(22), 3661},
        {"first explosion", explosion_to_glyph(0, 0), 3682},
        {"last explosion", explosion_to_glyph(6, 8), 3744},
        {"first zap beam", GLYPH_ZAP_OFF, 3745},
        {"first swallow part", GLYPH_SWALLOW_OFF, 3777},
        {"first warning", warning_to_glyph(0), 8673},
        {"last warning", warning_to_glyph(5), 8678},
        {"glyph count", MAX_GLYPH, 8679},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
    // Both directions of the trap mapping are checked. Traps count from 1 and trap t sits on row
    // 41 + t, so the web on row 59 is trap 18.
    EXPECT_EQ(trap_to_defsym(22), S_polymorph_trap);
    EXPECT_EQ(defsym_to_trap(S_web), 18);
}

TEST(MapSymbols, TellingRowsOfDefsyms) {
    struct sym_case {
        int row;
        char sym;
        const char *explanation;
        int color;
    };
    // The first field is the index into defsyms. Map glyphs cover rows 0 to 83 (3681 - 3598 = 83),
    // so rows 84 and up are symbols that cmap_to_glyph does not number.
    const sym_case cases[] = {
        {0, ' ', "dark part of a room", 0},
        {1, '|', "wall", 7},
        {9, '-', "wall", 7},
        {11, '|', "wall", 7},
        {12, '.', "doorway", 7},
        {13, '-', "open door", 3},
        {14, '|', "open door", 3},
        {16, '+', "closed door", 3},
        {17, '#', "iron bars", 6},
        {18, '#', "tree", 2},
        {19, '.', "floor of a room", 7},
        {20, '#', "corridor", 8},
        {21, '#', "lit corridor", 7},
        {22, '<', "staircase up", 15},
        {25, '>', "ladder down", 3},
        {28, '\\', "opulent throne", 11},
        {30, '#', "toilet", 15},
        {31, '{', "fountain", 4},
        {32, '}', "water", 4},
        {34, '}', "molten lava", 1},
        {38, '#', "raised drawbridge", 3},
        {39, ' ', "air", 6},
        {41, '}', "water", 4},
        {47, '^', "land mine", 1},
        {58, '^', "magic portal", 13},
        {59, '"', "web", 7},
        {63, '^', "polymorph trap", 10},
        {66, '\\', "wall", 7},
        {68, '*', "", 15},
        {71, '(', "", 3},
        {72, '0', "", 12},
        {76, '/', "", 2},
        {83, '/', "", 2},
        {84, '/', "", 9},
        {88, ' ', "", 9},
        {92, '/', "", 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(defsyms[c.row].sym, static_cast<unsigned char>(c.sym));
        EXPECT_STREQ(defsyms[c.row].explanation, c.explanation);
        EXPECT_EQ(defsyms[c.row].color, c.color);
    }
}

TEST(MapSymbols, TrapRowsNameTheTwentyTwoTrapsInOrder) {
    const char *const traps[] = {
        "arrow trap",
        "dart trap",
        "falling rock trap",
        "squeaky board",
        "bear trap",
        "land mine",
        "rolling boulder trap",
        "sleeping gas trap",
        "rust trap",
        "fire trap",
        "pit",
        "spiked pit",
        "hole",
        "trap door",
        "teleportation trap",
        "level teleporter",
        "magic portal",
        "web",
        "statue trap",
        "magic trap",
        "anti-magic field",
        "polymorph trap",
    };
    // The loop below reads traps[0] to traps[21], so a list of another length must fail to compile
    // rather than be read out of bounds.
    static_assert(sizeof traps / sizeof traps[0] == 22);
    for (int t = 1; t <= 22; ++t) {
        SCOPED_TRACE(t);
        EXPECT_STREQ(defsyms[trap_to_defsym(t)].explanation, traps[t - 1]);
    }
}

// Classes count from 1. Monster slots 0 and 35 hold no symbol and no explanation, so code that
// walks these tables has to expect a zero character and a null pointer there.
TEST(ClassSymbols, MonsterAndObjectClassTables) {
    EXPECT_EQ(def_monsyms[0], 0);
    EXPECT_EQ(def_monsyms[35], 0);
    EXPECT_EQ(monexplain[0], nullptr);
    EXPECT_EQ(monexplain[35], nullptr);
    for (int c = 1; c <= 26; ++c) {
        EXPECT_EQ(def_monsyms[c], 'a' + c - 1) << c;
    }
    // The blank stands where 'I' would be, at index 8, which is class 27 + 8 = 35. It keeps the
    // later letters lined up with their classes, and the loop skips it because the table holds 0
    // there, not a blank.
    const std::string upper = "ABCDEFGH JKLMNOPQRSTUVWXYZ";
    for (int c = 27; c <= 52; ++c) {
        if (c != 35) {
            EXPECT_EQ(def_monsyms[c], upper[c - 27]) << c;
        }
    }
    // The length is given so that exactly classes 53 to 62 are compared: '@' is 53 and ']' is 62.
    EXPECT_EQ(std::string(def_monsyms + 53, 10), "@ '&;:%$~]");
    EXPECT_STREQ(monexplain[1], "ant or other insect");
    EXPECT_STREQ(monexplain[53], "human or elf");
    EXPECT_STREQ(monexplain[62], "mimic");
    EXPECT_EQ(std::string(def_oc_syms + 1, 17), "])[=\"(%!?+/$*`0_.");
    EXPECT_STREQ(oclass_names[10], "spell books");
    EXPECT_STREQ(objexplain[6], "useful item (pick-axe, key, lamp...)");
    EXPECT_STREQ(objexplain[17], "splash of venom");
    EXPECT_STREQ(invisexplain, "remembered, unseen, creature");
    EXPECT_TEXT_EQ(def_warnsyms[3].explanation, "あなたが気をもんでいる謎の怪物");
    EXPECT_EQ(def_warnsyms[5].color, 13);
    EXPECT_EQ(zapcolors[4], 8);
    EXPECT_EQ(explcolors[6], 15);
}

TEST(ClassSymbols, DefaultCharacterToClass) {
    struct char_case {
        char ch;
        int objclass;
        int monclass;
    };
    // MAXOCLASSES and MAXMCLASSES are the answers for a character that belongs to no class, so a
    // caller must test for them before using the result as an index. 'I' gets both, while ']' is a
    // class in each table, object class 1 and monster class 62.
    const char_case cases[] = {
        {')', 2, MAXMCLASSES},  {'`', 14, MAXMCLASSES},          {'.', 17, MAXMCLASSES},
        {'x', MAXOCLASSES, 24}, {'I', MAXOCLASSES, MAXMCLASSES}, {']', 1, 62},
        {'@', MAXOCLASSES, 53}, {'&', MAXOCLASSES, 56},          {'%', 7, 59},
        {'$', 12, 60},          {'a', MAXOCLASSES, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(def_char_to_objclass(c.ch), c.objclass);
        EXPECT_EQ(def_char_to_monclass(c.ch), c.monclass);
    }
}

// Tests that change showsyms belong in this fixture; otherwise their symbols would leak into
// whichever test runs next.
class SymbolSets : public ::testing::Test {
protected:
    void TearDown() override {
        switch_graphics(0);
    }
};

TEST_F(SymbolSets, RunTimeTablesStartAsTheDefaults) {
    for (int i = 0; i < MAXPCHARS; ++i) {
        EXPECT_EQ(showsyms[i], defsyms[i].sym) << i;
    }
    EXPECT_EQ(monsyms[1], 'a');
    EXPECT_EQ(oc_syms[14], '`');
    EXPECT_EQ(warnsyms[2], '2');
}

TEST_F(SymbolSets, AssignGraphicsStopsAtTheFirstMissingOrZeroByte) {
    const unsigned char ab[] = {'a', 'b', 0};
    // The length given is 5 but the array has only three bytes, so reading has to end at the zero.
    // Entries 12 to 14 keep their defaults.
    assign_graphics(ab, 5, 5, S_stone + 10);
    EXPECT_EQ(showsyms[10], 'a');
    EXPECT_EQ(showsyms[11], 'b');
    for (int i = 12; i < 15; ++i) {
        EXPECT_EQ(showsyms[i], defsyms[i].sym) << i;
    }
    const unsigned char gap[] = {'x', 0, 'z'};
    assign_graphics(gap, 3, 3, S_room);
    EXPECT_EQ(showsyms[S_room], 'x');
    EXPECT_EQ(showsyms[S_corr], defsyms[S_corr].sym);
    EXPECT_EQ(showsyms[S_litcorr], defsyms[S_litcorr].sym); // past the zero, not 'z'
    // A range running past the table is cut at its end.
    const unsigned char many[] = "0123456789";
    // Only '0' and '1' fit, in the last two entries; the other eight characters must not be
    // written past the table.
    assign_graphics(many, 10, 10, MAXPCHARS - 2);
    EXPECT_EQ(showsyms[MAXPCHARS - 1], '1');
}

TEST_F(SymbolSets, EverySymbolSetGivesThePlainSymbols) {
    for (int set = 0; set <= 2; ++set) {
        SCOPED_TRACE(set);
        const unsigned char junk[] = {'X', 'Y'};
        // Spoiling two wall entries before each switch proves that switch_graphics really rewrites
        // the table. Without it, a switch that did nothing would pass too.
        assign_graphics(junk, 2, 2, S_vwall);
        switch_graphics(set);
        for (int i = 0; i < MAXPCHARS; ++i) {
            EXPECT_EQ(showsyms[i], defsyms[i].sym) << i;
        }
    }
}

} // namespace
