// What mapglyph reports for each kind of glyph, with the colour option on and off.
#include <gtest/gtest.h>

#include <vector>

#include "core/color.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/drawing.h"
#include "display/mapglyph.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "platform/video.h"

namespace {

// Asks mapglyph for the character, colour and special flags of a glyph and compares them with
// expected values. show collects the three results in one struct, and sample_glyphs supplies a
// table that is run with colour on and again with colour off. mapglyph also depends on global
// options, the symbol set and the hero's place and form, so the fixture sets these before each
// test.
struct shown {
    int ch, color, special;
};

// The default square (1, 1) is not the hero's (10, 5), so the hero's own colouring stays out
// unless a test passes that square.
shown show(int glyph, int x = 1, int y = 1) {
    // Starting at -1 makes a value that mapglyph fails to write show up as a mismatch.
    shown s{-1, -1, -1};
    mapglyph(glyph, &s.ch, &s.color, &s.special, x, y);
    return s;
}

class MapGlyph : public ::testing::Test {
protected:
    void SetUp() override {
        iflags.color = 1;
        iflags.showrace = 0;
        iflags.boulder = 0;
        monoflag = 0;
        switch_graphics(0);
        u.x = 10;
        u.y = 5;
        u.species_natural = PM_HUMAN;
        u.species_now = PM_HUMAN;
    }
    void TearDown() override {
        // The symbol set and these options are global, so changes made by a test are undone for
        // whatever runs next.
        switch_graphics(0);
        iflags.boulder = 0;
        monoflag = 0;
    }
};

struct glyph_case {
    const char *what;
    int glyph;
    int ch;
    int color; // with the colour option on
    int special;
};

// Colours are read from mons and objects at each call, not copied here as numbers. Offsets pick a
// shape within a group: zap beams have four per type, so 4 * 7 + 3 is the last shape of type 7;
// engulfers have eight per monster, where 0 is the top-left and 6 the bottom.
std::vector<glyph_case> sample_glyphs() {
    return {
        {"monster", monnum_to_glyph(PM_GIANT_ANT), 'a', mons[PM_GIANT_ANT].mcolor, 0},
        {"pet", petnum_to_glyph(PM_KITTEN), 'f', mons[PM_KITTEN].mcolor, MG_PET},
        {"unseen monster", GLYPH_INVISIBLE, 'I', CLR_NONE, MG_INVIS},
        {"detected", detected_monnum_to_glyph(PM_KITTEN), 'f', mons[PM_KITTEN].mcolor, MG_DETECT},
        {"corpse", body_to_glyph(PM_KITTEN), '%', mons[PM_KITTEN].mcolor, MG_CORPSE},
        {"ridden", ridden_monnum_to_glyph(PM_PONY), 'u', mons[PM_PONY].mcolor, MG_RIDDEN},
        {"human", monnum_to_glyph(PM_HUMAN), '@', mons[PM_HUMAN].mcolor, 0},
        {"object", objnum_to_glyph(ATHAME), ')', objects[ATHAME].colour, 0},
        {"boulder", objnum_to_glyph(BOULDER), '`', objects[BOULDER].colour, 0},
        {"room floor", cmap_to_glyph(S_room), '.', CLR_GRAY, 0},
        {"dark corridor", cmap_to_glyph(S_corr), '#', CLR_BLACK, 0},
        {"lit corridor, same character", cmap_to_glyph(S_litcorr), '#', CLR_WHITE, 0},
        {"fountain", cmap_to_glyph(S_fountain), '{', CLR_BLUE, 0},
        {"web", trap_to_glyph(18), '"', CLR_GRAY, 0},
        {"explosion centre", explosion_to_glyph(1, 4), ' ', CLR_GREEN, 0},
        {"explosion corner", explosion_to_glyph(5, 8), '/', CLR_ORANGE, 0},
        {"zap beam", GLYPH_ZAP_OFF + 4 * 2 + 1, '-', CLR_WHITE, 0},
        {"zap beam diagonal", GLYPH_ZAP_OFF + 4 * 7 + 3, '/', CLR_GREEN, 0},
        {"engulfer's top-left", GLYPH_SWALLOW_OFF + 8 * PM_OCHRE_JELLY, '/',
         mons[PM_OCHRE_JELLY].mcolor, 0},
        {"engulfer's bottom", GLYPH_SWALLOW_OFF + 8 * PM_OCHRE_JELLY + 6, '-',
         mons[PM_OCHRE_JELLY].mcolor, 0},
        {"warning 0", warning_to_glyph(0), '0', CLR_WHITE, 0},
        {"warning 4", warning_to_glyph(4), '4', CLR_MAGENTA, 0},
    };
}

TEST_F(MapGlyph, SampleGlyphsWithColourOn) {
    for (const auto &c : sample_glyphs()) {
        SCOPED_TRACE(c.what);
        shown s = show(c.glyph);
        EXPECT_EQ(s.ch, c.ch);
        EXPECT_EQ(s.color, c.color);
        EXPECT_EQ(s.special, c.special);
    }
}

TEST_F(MapGlyph, ColourOffGivesColourZeroAndKeepsTheRest) {
    iflags.color = 0;
    // With showrace on and the hero's own square passed below, the human row would turn white if
    // colour were on; it must still give CLR_NONE.
    iflags.showrace = 1;
    for (const auto &c : sample_glyphs()) {
        SCOPED_TRACE(c.what);
        shown s = show(c.glyph, u.x, u.y);
        EXPECT_EQ(s.ch, c.ch);
        EXPECT_EQ(s.color, CLR_NONE);
        EXPECT_EQ(s.special, c.special);
    }
}

TEST_F(MapGlyph, MonochromeScreenGivesColourZero) {
    // SetUp left the colour option on, so the screen flag alone has to suppress colour.
    monoflag = 1;
    EXPECT_EQ(show(cmap_to_glyph(S_fountain)).color, CLR_NONE);
    EXPECT_EQ(show(petnum_to_glyph(PM_KITTEN)).color, CLR_NONE);
}

TEST_F(MapGlyph, HeroInNaturalFormIsWhiteOnItsSquareWithShowrace) {
    const int hero = monnum_to_glyph(PM_HUMAN);
    const int natural = mons[PM_HUMAN].mcolor;
    struct hero_case {
        const char *what;
        bool showrace;
        int now;
        int x;
        int want;
    };
    // White needs all the conditions at once, and each later row breaks one: column 11 instead of
    // 10, the option off, or a changed form. The glyph is the human one throughout.
    const hero_case cases[] = {
        {"own square, showrace", true, PM_HUMAN, 10, CLR_WHITE},
        {"another square", true, PM_HUMAN, 11, natural},
        {"showrace off", false, PM_HUMAN, 10, natural},
        {"polymorphed", true, PM_GIANT_ANT, 10, natural},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        iflags.showrace = c.showrace;
        u.species_now = c.now;
        EXPECT_EQ(show(hero, c.x, 5).color, c.want);
    }
}

TEST_F(MapGlyph, LitCorridorWithItsOwnCharacterKeepsItsColour) {
    const unsigned char colon[] = {':'};
    // Replaces one symbol, starting at S_litcorr. While lit and dark corridors share '#', the lit
    // one is shown white to tell them apart; with ':' it keeps its gray.
    assign_graphics(colon, 1, 1, S_litcorr);
    shown s = show(cmap_to_glyph(S_litcorr));
    EXPECT_EQ(s.ch, ':');
    EXPECT_EQ(s.color, CLR_GRAY);
}

TEST_F(MapGlyph, BoulderOptionChangesOnlyTheBoulder) {
    iflags.boulder = '0';
    EXPECT_EQ(show(objnum_to_glyph(BOULDER)).ch, '0');
    // Statue and boulder share a class, so the option must not be written into the class symbol.
    EXPECT_EQ(show(objnum_to_glyph(STATUE)).ch, '`'); // same class, class symbol
    EXPECT_EQ(oc_syms[ROCK_CLASS], '`');
}

TEST_F(MapGlyph, NumbersOutsideTheRangesDrawAsTheEmptyCell) {
    // MAX_GLYPH itself is already outside the range, so both edges are covered.
    const int cases[] = {-1, MAX_GLYPH, MAX_GLYPH + 100};
    for (int g : cases) {
        SCOPED_TRACE(g);
        shown s = show(g);
        EXPECT_EQ(s.ch, ' ');
        EXPECT_EQ(s.color, CLR_NONE);
        EXPECT_EQ(s.special, 0);
    }
}

} // namespace
