// What the hero sees and remembers of a small hand-built level, and what reaches the map window.
#include "display_fixture.h"

#include <algorithm>

using namespace display_test;

namespace {

// Checks which glyph each square gets in the screen buffer, what the cell's memory word keeps, and
// what is then sent to the map window. Most tests lay out a level, place the hero, run vision or
// redraw one square, and read the result with glyph_at and memory_glyph. Recorded prints appear
// after flush_screen or row_refresh, not when a glyph is stored. Perception is switched through
// u.props, and a test redraws the square afterwards to see the effect.
class MapTest : public DisplayTest {};

TEST_F(MapTest, LitRoomEnteredShowsWholeWithItsWalls) {
    room(10, 3, 25, 9, true);
    hero_at(15, 6);
    start_vision();
    // Covers the floor and its ring of walls, the same 18 columns and 9 rows that the print count
    // below expects.
    for (int x = 9; x <= 26; x++) {
        for (int y = 2; y <= 10; y++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            if (x == 15 && y == 6) {
                EXPECT_EQ(glyph_at(x, y), GLYPH_MON_OFF + PM_HUMAN);
                continue;
            }
            int expect = GLYPH_CMAP_OFF + back_to_cmap(x, y);
            // An expected blank would let an unseen square pass the next check.
            EXPECT_NE(expect, BLANK);
            EXPECT_EQ(glyph_at(x, y), expect);
            EXPECT_EQ(memory_glyph(x, y), expect);
        }
    }
    // One square beyond the east wall, where nothing may show through.
    EXPECT_EQ(glyph_at(27, 6), BLANK);
    flush_screen(1);
    // 18 * 9 = 162 squares, each sent once; the blank cells outside the room are not sent.
    EXPECT_EQ(rec.prints.size(), size_t(18 * 9));
    EXPECT_EQ(rec.curs_x, 15);
    EXPECT_EQ(rec.curs_y, 6);
}

TEST_F(MapTest, DarkRoomFloorGoesBlankOutOfSightWhileRememberedObjectsStay) {
    room(40, 5, 50, 12, false);
    put_obj(LENSES, 46, 8);
    hero_at(45, 8);
    start_vision();
    // In the dark room the hero at 45 sees the squares beside him, 44 and 46.
    EXPECT_EQ(glyph_at(44, 8), FLOOR);
    EXPECT_EQ(glyph_at(46, 8), GLYPH_OBJ_OFF + LENSES);

    hero_at(49, 8);
    look();
    // Square 44 is now five columns away in the dark; if it were still in sight, the checks below
    // would prove nothing.
    ASSERT_FALSE(pos_in_sight(44, 8));
    // Remembered dark floor is wiped from both the screen and the memory, while an object's memory
    // outlasts the loss of sight.
    EXPECT_EQ(glyph_at(44, 8), BLANK);
    EXPECT_EQ(memory_glyph(44, 8), BLANK);
    EXPECT_EQ(glyph_at(46, 8), GLYPH_OBJ_OFF + LENSES);
    EXPECT_EQ(memory_glyph(46, 8), GLYPH_OBJ_OFF + LENSES);
    // the far wall was never near enough to be seen
    EXPECT_EQ(glyph_at(39, 8), BLANK);
}

TEST_F(MapTest, LitRoomFloorKeepsItsSymbolOutOfSight) {
    room(10, 3, 25, 9, true);
    // The doorway on row 6 lets the hero walk out of the room into the corridor.
    level.cells[26][6].terrain = TER_DOOR;
    level.cells[26][6].info = D_NODOOR;
    corridor(27, 35, 6);
    hero_at(15, 6);
    start_vision();
    // From the corridor the hero looks in along row 6, which leaves the corner square (11,3) out
    // of sight.
    hero_at(34, 6);
    look();
    ASSERT_FALSE(pos_in_sight(11, 3));
    // Unlike in a dark room, the floor stays on the screen and in memory.
    EXPECT_EQ(glyph_at(11, 3), FLOOR);
    EXPECT_EQ(memory_glyph(11, 3), FLOOR);
}

TEST_F(MapTest, UnseenWallStaysBlank) {
    room(10, 3, 25, 9, true);
    room(40, 3, 50, 9, true); // never in sight
    hero_at(15, 6);
    start_vision();
    for (int x = 39; x <= 51; x++) {
        SCOPED_TRACE(x);
        EXPECT_EQ(glyph_at(x, 2), BLANK);
        // The whole word is compared, so neither a background nor any other layer may have been
        // stored.
        EXPECT_EQ(level.cells[x][2].memory, 0u);
    }
    EXPECT_EQ(glyph_at(39, 6), BLANK);
}

TEST_F(MapTest, NothingIsSeenThroughAClosedDoor) {
    room(10, 3, 25, 9, true);
    level.cells[26][6].terrain = TER_DOOR;
    level.cells[26][6].info = D_CLOSED;
    corridor(27, 35, 6);
    // The hero stands on the door's own row facing a lit room, so the closed door is what hides
    // the squares.
    hero_at(30, 6);
    start_vision();
    for (int x = 10; x <= 25; x++) {
        SCOPED_TRACE(x);
        EXPECT_EQ(glyph_at(x, 6), BLANK);
        EXPECT_EQ(memory_glyph(x, 6), BLANK);
    }
}

TEST_F(MapTest, NothingIsSeenThroughABoulder) {
    // a corridor one square wide: the boulder fills it
    corridor(20, 40, 10);
    for (int x = 20; x <= 40; x++) {
        // Lit, so that distance in the dark cannot be what hides the squares behind the boulder.
        level.cells[x][10].lit = 1;
    }
    put_obj(BOULDER, 30, 10);
    hero_at(25, 10);
    start_vision();
    EXPECT_EQ(glyph_at(30, 10), GLYPH_OBJ_OFF + BOULDER);
    for (int x = 31; x <= 40; x++) {
        SCOPED_TRACE(x);
        EXPECT_EQ(glyph_at(x, 10), BLANK);
    }
    // The near side, four squares from the hero, does show, which proves that the light works.
    EXPECT_EQ(glyph_at(29, 10), GLYPH_CMAP_OFF + S_litcorr);
}

// ---- the memory word ---------------------------------------------------------------------------

TEST_F(MapTest, MemoryGlyphPrecedence) {
    struct memory_case {
        const char *name;
        uint32_t memory;
        int glyph;
    };
    // The background symbol sits unshifted in the low bits of the word.
    const uint32_t bg = S_room;
    // The trap field holds the trap kind, with 0 for none. Kind 5 is drawn as S_arrow_trap + 4,
    // because kinds start at 1.
    const uint32_t trap5 = 5u << MEM_TRAP_SHIFT;
    // The object field holds the kind plus 1, so that 0 can mean no object.
    const uint32_t lenses = uint32_t(LENSES + 1) << MEM_OBJECT_SHIFT;
    // With MEM_CORPSE set, the object field holds a species plus 1: 34 reads back as body glyph
    // 33.
    const uint32_t corpse33 = (34u << MEM_OBJECT_SHIFT) | MEM_CORPSE;
    const memory_case cases[] = {
        {"background", bg, FLOOR},
        {"blank", 0, BLANK},
        {"trap over background", bg | trap5, GLYPH_CMAP_OFF + S_arrow_trap + 4},
        {"object over trap", bg | trap5 | lenses, GLYPH_OBJ_OFF + LENSES},
        {"corpse over trap", bg | trap5 | corpse33, GLYPH_BODY_OFF + 33},
        {"unseen monster over object", bg | trap5 | lenses | MEM_UNSEEN_MONSTER, GLYPH_INVISIBLE},
        {"unseen monster alone", MEM_UNSEEN_MONSTER, GLYPH_INVISIBLE},
    };
    for (const memory_case &c : cases) {
        SCOPED_TRACE(c.name);
        // memory_glyph works from this word alone, so neither terrain nor vision is set up.
        level.cells[5][5].memory = c.memory;
        EXPECT_EQ(memory_glyph(5, 5), c.glyph);
    }
}

TEST_F(MapTest, ForgettingAnObjectUncoversTheRememberedTrap) {
    room(10, 3, 25, 9, true);
    // Trap and object share the square; the object hides the trap on the screen, but both go into
    // memory.
    put_trap(11, 18, 6, true);
    put_obj(LENSES, 18, 6);
    hero_at(15, 6);
    start_vision();
    EXPECT_EQ(glyph_at(18, 6), GLYPH_OBJ_OFF + LENSES);
    // Takes the object layer out of the memory word and leaves the layers below.
    unmap_object(18, 6);
    // Trap kind 11 gives S_arrow_trap + 10.
    EXPECT_EQ(memory_glyph(18, 6), GLYPH_CMAP_OFF + S_arrow_trap + 10);
    // nothing below was erased when the object was remembered
    EXPECT_EQ(level.cells[18][6].memory & MEM_BACKGROUND_MASK, uint32_t(S_room));
}

TEST_F(MapTest, UnseenTrapIsNotRemembered) {
    room(10, 3, 25, 9, true);
    // The trap exists but its seen flag is off, so the square must look like plain floor.
    put_trap(11, 18, 6, false);
    hero_at(15, 6);
    start_vision();
    EXPECT_EQ(glyph_at(18, 6), FLOOR);
}

TEST_F(MapTest, UnseenMonsterMarkNeverOnTheHeroesOwnSquare) {
    hero_at(5, 5);
    // The hero's own square refuses the mark, while the next square, tried below, takes it.
    map_invisible(5, 5);
    EXPECT_EQ(level.cells[5][5].memory & MEM_UNSEEN_MONSTER, 0u);
    EXPECT_NE(glyph_at(5, 5), GLYPH_INVISIBLE);
    map_invisible(6, 5);
    EXPECT_NE(level.cells[6][5].memory & MEM_UNSEEN_MONSTER, 0u);
    EXPECT_EQ(glyph_at(6, 5), GLYPH_INVISIBLE);
}

TEST_F(MapTest, WithoutHeroMemoryNothingIsStoredButTheTopLayerShows) {
    level.flags.hero_memory = 0;
    room(10, 3, 25, 9, true);
    put_trap(11, 18, 6, true);
    put_obj(LENSES, 18, 6);
    hero_at(15, 6);
    start_vision();
    // With nothing stored, the object over the trap still goes straight to the screen buffer.
    EXPECT_EQ(glyph_at(18, 6), GLYPH_OBJ_OFF + LENSES);
    EXPECT_EQ(glyph_at(17, 6), FLOOR);
    // A memory of 0 shows that the glyph above did not come from the remembered layers.
    EXPECT_EQ(level.cells[18][6].memory, 0u);
    EXPECT_EQ(level.cells[17][6].memory, 0u);
    // forgetting writes regardless of the flag
    clear_memory_glyph(17, 6, S_room);
    EXPECT_EQ(level.cells[17][6].memory, uint32_t(S_room));
}

TEST_F(MapTest, HallucinatedObjectIsRememberedAsDrawn) {
    room(10, 3, 25, 9, true);
    object *o = put_obj(LENSES, 18, 6);
    u.props[prop::hallucination].intrinsic = 50;
    map_object(o, 1);
    int drawn = glyph_at(18, 6);
    // The kind is picked at random, so the test accepts a range: an object glyph other than the
    // first, or a corpse glyph.
    EXPECT_TRUE((drawn > GLYPH_OBJ_OFF && drawn < GLYPH_CMAP_OFF) ||
                (drawn >= GLYPH_BODY_OFF && drawn < GLYPH_RIDDEN_OFF));
    EXPECT_EQ(memory_glyph(18, 6), drawn);
    // The picked kind is stored once and not chosen again on reading, so the end of the
    // hallucination does not change it.
    u.props[prop::hallucination].intrinsic = 0;
    EXPECT_EQ(memory_glyph(18, 6), drawn);
}

TEST_F(MapTest, ObjectsOnLavaAreNeitherRememberedNorShown) {
    room(10, 3, 25, 9, true);
    level.cells[18][6].terrain = TER_LAVA;
    put_obj(LENSES, 18, 6);
    hero_at(15, 6);
    start_vision();
    // The object lies on a square in plain sight, yet the lava wins.
    EXPECT_EQ(glyph_at(18, 6), GLYPH_CMAP_OFF + S_lava);
    // An object layer in the memory word would take precedence here, so this shows that none was
    // stored.
    EXPECT_EQ(memory_glyph(18, 6), GLYPH_CMAP_OFF + S_lava);
}

TEST_F(MapTest, InvisibleObjectHidesUnderTheNextVisibleOne) {
    object *lower = put_obj(BOULDER, 18, 6);
    // Placed second and therefore on top of the boulder.
    object *top = put_obj(LENSES, 18, 6);
    top->invisible = 1;
    EXPECT_EQ(vobj_at(18, 6), lower);
    // Being able to see invisible things brings the top object back without any change to the
    // pile.
    u.props[prop::see_invisible].intrinsic = PROP_FROM_OUTSIDE;
    EXPECT_EQ(vobj_at(18, 6), top);
    u.props[prop::see_invisible].intrinsic = 0;
    lower->invisible = 1;
    // With every object on the square invisible to the hero there is none to return.
    EXPECT_EQ(vobj_at(18, 6), nullptr);
}

TEST_F(MapTest, DarkCorridorRememberedLitTurnsDarkOutOfSight) {
    corridor(30, 40, 10);
    level.cells[35][10].memory = S_litcorr;
    // The cell remembers a lit corridor while was_lit says that it is not lit; newsym settles this
    // for a square out of sight.
    level.cells[35][10].was_lit = 0;
    hero_at(5, 5);
    newsym(35, 10);
    // The memory itself is rewritten, not just the drawn glyph.
    EXPECT_EQ(level.cells[35][10].memory & MEM_BACKGROUND_MASK, uint32_t(S_corr));
    EXPECT_EQ(glyph_at(35, 10), GLYPH_CMAP_OFF + S_corr);
}

TEST_F(MapTest, BlindLevitatingHeroFeelsTheBoulderGone) {
    struct feel_case {
        int was_lit;
        int expect;
    };
    // With the boulder gone and the floor out of reach, was_lit decides what is remembered: 0
    // gives blank, 1 gives room floor.
    for (feel_case c : {feel_case{0, BLANK}, feel_case{1, FLOOR}}) {
        SCOPED_TRACE(c.was_lit);
        room(10, 3, 25, 9, false);
        // The hero remembers a boulder, but no object is put on the square.
        level.cells[16][6].memory = S_room | (uint32_t(BOULDER + 1) << MEM_OBJECT_SHIFT);
        level.cells[16][6].was_lit = uint8_t(c.was_lit);
        u.props[prop::blinded].intrinsic = 20;
        // Levitation keeps the hero from feeling the floor, so the result has to come from what
        // was known before.
        u.props[prop::levitation].intrinsic = 20;
        hero_at(15, 6);
        feel_location(16, 6);
        EXPECT_EQ(memory_glyph(16, 6), c.expect);
        EXPECT_EQ(glyph_at(16, 6), c.expect);
        EXPECT_NE(level.cells[16][6].seen_from, 0);
    }
}

TEST_F(MapTest, BlindHeroFeelsWhatLiesOnTheSquare) {
    room(10, 3, 25, 9, false);
    put_obj(LENSES, 16, 6);
    u.props[prop::blinded].intrinsic = 20;
    hero_at(15, 6);
    feel_location(16, 6);
    EXPECT_EQ(glyph_at(16, 6), GLYPH_OBJ_OFF + LENSES);
    // felt from the west of the square
    EXPECT_EQ(level.cells[16][6].seen_from, seenv_matrix[1][2]);
}

// ---- monsters ----------------------------------------------------------------------------------

TEST_F(MapTest, LongWormTailSegmentGlyphs) {
    room(10, 3, 25, 9, true);
    monster *worm = put_mon(PM_LONG_WORM, 20, 6);
    // The grid points to the same monster, whose own x stays 20; that difference is what makes
    // square 21 a tail.
    level.monster_grid[21][6] = worm; // a tail segment
    hero_at(15, 6);
    start_vision();
    EXPECT_EQ(glyph_at(20, 6), GLYPH_MON_OFF + PM_LONG_WORM);
    // 534 is the index of the tail's glyph within the monster range, separate from the head's.
    EXPECT_EQ(glyph_at(21, 6), GLYPH_MON_OFF + 534);
    // Tameness moves the tail from the monster range to the pet range, at the same index.
    worm->tameness = 10;
    newsym(21, 6);
    EXPECT_EQ(glyph_at(21, 6), GLYPH_PET_OFF + 534);
    // Detection wins over tameness here. 1759 = 1225 + 534, and 1225 comes right after the
    // unseen-monster glyph 1224.
    display_monster(21, 6, worm, SEEN_DETECTED, 1);
    EXPECT_EQ(glyph_at(21, 6), 1759);
}

TEST_F(MapTest, MimicShowsItsDisguiseUnlessSensed) {
    room(10, 3, 25, 9, true);
    monster *m = put_mon(PM_JACKAL, 18, 6);
    m->appearance_kind = 1; // furniture
    m->appearance = S_fountain;
    hero_at(15, 6);
    start_vision();
    EXPECT_EQ(glyph_at(18, 6), GLYPH_CMAP_OFF + S_fountain);
    // The disguise is also remembered, as if the fountain were real terrain.
    EXPECT_EQ(level.cells[18][6].memory & MEM_BACKGROUND_MASK, uint32_t(S_fountain));

    // With this protection the disguise no longer works, and a redraw shows the monster itself.
    u.props[prop::protection_from_shape_changers].extrinsic = 1;
    newsym(18, 6);
    EXPECT_EQ(glyph_at(18, 6), GLYPH_MON_OFF + PM_JACKAL);
}

TEST_F(MapTest, UnsensedMimicPerceivedWithoutLookingIsNotDrawn) {
    monster *m = put_mon(PM_JACKAL, 18, 6);
    // This time the disguise is an object, where the test above used furniture.
    m->appearance_kind = 2;
    m->appearance = LENSES;
    // A known glyph is put down first, so an untouched square can be told from one redrawn as
    // blank.
    show_glyph(18, 6, FLOOR);
    display_monster(18, 6, m, PHYSICALLY_SEEN, 0);
    EXPECT_EQ(glyph_at(18, 6), FLOOR);
}

TEST_F(MapTest, WarningGlyphFollowsTheMonstersLevel) {
    u.props[prop::warning].intrinsic = PROP_FROM_OUTSIDE;
    hero_at(15, 6);
    monster *m = put_mon(PM_JACKAL, 18, 6);
    struct warn_case {
        int level;
        int glyph;
    };
    // The expected offsets fit level / 4 with a ceiling of 5: 0 / 4 = 0, 13 / 4 = 3, and 30 / 4 =
    // 7 is cut to 5.
    for (warn_case c : {warn_case{0, GLYPH_WARNING_OFF}, warn_case{13, GLYPH_WARNING_OFF + 3},
                        warn_case{30, GLYPH_WARNING_OFF + 5}}) {
        SCOPED_TRACE(c.level);
        m->experience_level = uint8_t(c.level);
        display_warning(m);
        EXPECT_EQ(glyph_at(18, 6), c.glyph);
    }
    // A peaceful monster gives no warning, so asking to draw one is reported as an error through
    // the raw print.
    m->peaceful = 1;
    display_warning(m);
    ASSERT_FALSE(rec.raw.empty());
    EXPECT_EQ(rec.raw[0], "display_warning did not match warning type?");
}

TEST_F(MapTest, WarnedMonsterOutOfSightShowsAsWarning) {
    room(10, 3, 25, 9, false);
    u.props[prop::warning].intrinsic = PROP_FROM_OUTSIDE;
    monster *m = put_mon(PM_JACKAL, 22, 6);
    // Level 8 gives the warning 8 / 4 = 2.
    m->experience_level = 8;
    hero_at(13, 6); // squared distance 81, within warning range
    start_vision();
    EXPECT_EQ(glyph_at(22, 6), GLYPH_WARNING_OFF + 2);
    hero_at(12, 6); // squared distance 100: too far
    look();
    // The square is out of sight both before and after the step, so the test asks for the redraw
    // itself.
    newsym(22, 6);
    // The floor there was never seen, so nothing remembered takes the warning's place.
    EXPECT_EQ(glyph_at(22, 6), BLANK);
}

TEST_F(MapTest, TelepathyWhileBlindShowsMonstersThroughWalls) {
    room(10, 3, 25, 9, false);
    room(40, 3, 50, 9, false);
    monster *m = put_mon(PM_JACKAL, 45, 6);
    (void)m;
    // Intrinsic telepathy works while the hero is blind, so curing the blindness below must hide
    // the monster again.
    u.props[prop::telepathy].intrinsic = PROP_FROM_OUTSIDE;
    u.props[prop::blinded].intrinsic = 20;
    hero_at(15, 6);
    start_vision();
    newsym(45, 6);
    EXPECT_EQ(glyph_at(45, 6), GLYPH_MON_OFF + PM_JACKAL);
    u.props[prop::blinded].intrinsic = 0;
    newsym(45, 6);
    // The other room was never seen, so its square goes back to blank rather than to floor.
    EXPECT_EQ(glyph_at(45, 6), BLANK);
}

TEST_F(MapTest, MagicMappingDimsFloorNotKnownToBeLit) {
    room(10, 3, 25, 9, false);
    corridor(30, 40, 12);
    flags.lit_corridor = 1; // corridors are drawn lit
    // Far from all the mapped squares, so the results come from the mapping and not from sight.
    hero_at(60, 15);
    struct map_case {
        int x, y, was_lit, symbol;
    };
    // With was_lit 0 floor is mapped as S_stone and a corridor as S_corr; with 1 they become
    // S_room and S_litcorr.
    for (map_case c : {map_case{12, 5, 0, S_stone}, map_case{12, 6, 1, S_room},
                       map_case{35, 12, 0, S_corr}, map_case{36, 12, 1, S_litcorr}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        level.cells[c.x][c.y].was_lit = uint8_t(c.was_lit);
        magic_map_background(c.x, c.y, 1);
        EXPECT_EQ(glyph_at(c.x, c.y), GLYPH_CMAP_OFF + c.symbol);
        EXPECT_EQ(memory_glyph(c.x, c.y), GLYPH_CMAP_OFF + c.symbol);
    }
}

TEST_F(MapTest, DeferredSeeMonstersDrawsNothing) {
    room(10, 3, 25, 9, true);
    hero_at(15, 6);
    start_vision();
    // Added after vision ran, so the monster is not on the screen until see_monsters() draws it.
    put_mon(PM_JACKAL, 18, 6);
    defer_see_monsters = true;
    see_monsters();
    // While deferred, the call returns with the old floor glyph still in place.
    EXPECT_EQ(glyph_at(18, 6), FLOOR);
    defer_see_monsters = false;
    see_monsters();
    EXPECT_EQ(glyph_at(18, 6), GLYPH_MON_OFF + PM_JACKAL);
}

TEST_F(MapTest, SeeTrapsRedrawsSquaresShowingATrap) {
    room(10, 3, 25, 9, true);
    trap *t = put_trap(11, 18, 6, true);
    hero_at(15, 6);
    start_vision();
    // The trap must already be on the screen, because see_traps() picks squares by the glyph shown
    // there.
    ASSERT_EQ(glyph_at(18, 6), GLYPH_CMAP_OFF + S_arrow_trap + 10);
    // Changed behind the display's back; kind 12 should now be drawn as S_arrow_trap + 11.
    t->kind = 12;
    see_traps();
    EXPECT_EQ(glyph_at(18, 6), GLYPH_CMAP_OFF + S_arrow_trap + 11);
}

TEST_F(MapTest, InvisibleMimicOfADoorBlocksOnlyWhenSeen) {
    room(10, 3, 25, 9, true);
    hero_at(15, 6);
    start_vision();
    monster *m = put_mon(PM_JACKAL, 20, 6);
    m->invisible = 1;
    m->appearance_kind = 1;
    m->appearance = 15;
    // The mimic is invisible, so its disguise can block the view only if the hero sees invisible
    // things.
    u.props[prop::see_invisible].intrinsic = PROP_FROM_OUTSIDE;
    set_mimic_blocking();
    // viz_clear is indexed by row and then column, and 0 means that the square blocks sight.
    EXPECT_EQ(viz_clear[6][20], 0);
    u.props[prop::see_invisible].intrinsic = 0;
    // The blocking is not worked out anew when the property changes, so the function has to be
    // called again.
    set_mimic_blocking();
    EXPECT_NE(viz_clear[6][20], 0);
}

TEST_F(MapTest, HeroInvisibleToSelfShowsTheSquareBeneath) {
    room(10, 3, 25, 9, true);
    put_obj(LENSES, 15, 6);
    hero_at(15, 6);
    // Invisible and unable to see invisible, the hero is left out of the drawing and the object on
    // his square shows.
    u.props[prop::invisible].intrinsic = PROP_FROM_OUTSIDE;
    start_vision();
    EXPECT_EQ(glyph_at(15, 6), GLYPH_OBJ_OFF + LENSES);
    // Telepathy brings the hero's own glyph back although he is still invisible.
    u.props[prop::telepathy].extrinsic = 1;
    newsym(15, 6);
    EXPECT_EQ(glyph_at(15, 6), GLYPH_MON_OFF + PM_HUMAN);
}

TEST_F(MapTest, EngulfedHeroOnlyRedrawsItsOwnSquare) {
    room(10, 3, 25, 9, true);
    hero_at(15, 6);
    // Inside an engulfer, newsym ignores every square but the hero's, so (18,6) stays blank.
    u.status_bits |= hero_state::engulfed;
    newsym(18, 6);
    newsym(15, 6);
    EXPECT_EQ(glyph_at(18, 6), BLANK);
    EXPECT_EQ(glyph_at(15, 6), GLYPH_MON_OFF + PM_HUMAN);
}

TEST_F(MapTest, RiddenSteedIsDrawnUnderTheHero) {
    room(10, 3, 25, 9, true);
    hero_at(15, 6);
    monster *steed = put_mon(PM_JACKAL, 15, 6);
    // The hero occupies the square while riding, so the steed leaves the grid. It is still in
    // mons_made, and TearDown deletes it.
    level.monster_grid[15][6] = nullptr;
    u.steed = steed;
    start_vision();
    // The hero's square shows the steed's species in the ridden range, not the human glyph.
    EXPECT_EQ(glyph_at(15, 6), GLYPH_RIDDEN_OFF + PM_JACKAL);
}

// ---- the screen buffer -------------------------------------------------------------------------

TEST_F(MapTest, GlyphAtOutsideTheBufferIsRoomFloor) {
    // gbuf is indexed by row and then column, so this is x 0, y 5.
    gbuf[5][0].glyph = 1234;
    struct at_case {
        int x, y, glyph;
    };
    // Valid positions are x 0 to 79 and y 0 to 20, so 80 and 21 are the first values outside.
    // Column 0 can be read here although show_glyph does not draw in it.
    for (at_case c : {at_case{-1, 5, FLOOR}, at_case{80, 0, FLOOR}, at_case{3, -1, FLOOR},
                      at_case{3, 21, FLOOR}, at_case{0, 5, 1234}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(glyph_at(c.x, c.y), c.glyph);
    }
}

TEST_F(MapTest, ShowGlyphRefusesBadPositionsAndGlyphs) {
    // Column 0 is skipped without a report, unlike the positions in the table.
    show_glyph(0, 4, GLYPH_OBJ_OFF);
    EXPECT_TRUE(rec.raw.empty());
    EXPECT_EQ(gbuf[4][0].glyph, BLANK);

    struct bad_case {
        int x, y, glyph;
        const char *report;
    };
    // The report names the glyph's range and its index there: 3061 is object 0, and 8675 is
    // warning 2 because warnings start at 8673. Six warnings end at 8678, so 8679 is the first
    // invalid glyph.
    const bad_case cases[] = {
        {80, 3, GLYPH_OBJ_OFF, "show_glyph:  bad pos 80 3 with glyph 3061 [object 0]."},
        {5, 21, 1224, "show_glyph:  bad pos 5 21 with glyph 1224 [invisible mon 0]."},
        {-2, 0, 8675, "show_glyph:  bad pos -2 0 with glyph 8675 [warning 2]."},
        {5, 5, 8679, "show_glyph:  bad glyph 8679 [max 8679] at (5,5)."},
    };
    for (const bad_case &c : cases) {
        SCOPED_TRACE(c.report);
        // Each row is compared with raw[0], so reports from the row before must be gone.
        rec.raw.clear();
        show_glyph(c.x, c.y, c.glyph);
        ASSERT_FALSE(rec.raw.empty());
        EXPECT_EQ(rec.raw[0], c.report);
    }
    // The last row had a valid position but a bad glyph, and the cell was still left alone.
    EXPECT_EQ(gbuf[5][5].glyph, BLANK);
    flush_screen(0);
    EXPECT_TRUE(rec.prints.empty());
}

TEST_F(MapTest, FlushSendsOnlyChangedCells) {
    show_glyph(10, 4, FLOOR);
    show_glyph(60, 4, FLOOR);
    show_glyph(3, 20, GLYPH_OBJ_OFF + LENSES);
    flush_screen(0);
    // Cells are sent row by row and from left to right within a row, so the order of this list
    // matters.
    std::vector<printed> want = {{10, 4, FLOOR}, {60, 4, FLOOR}, {3, 20, GLYPH_OBJ_OFF + LENSES}};
    EXPECT_EQ(rec.prints, want);

    rec.prints.clear();
    flush_screen(0);
    EXPECT_TRUE(rec.prints.empty());

    // Storing the glyph that is already there does not mark the cell as changed, so (11,4) alone
    // is sent.
    show_glyph(10, 4, FLOOR); // unchanged
    show_glyph(11, 4, FLOOR);
    flush_screen(0);
    want = {{11, 4, FLOOR}};
    EXPECT_EQ(rec.prints, want);
}

TEST_F(MapTest, TransparentTilesMarkEveryShownCellNew) {
    show_glyph(10, 4, FLOOR);
    flush_screen(0);
    rec.prints.clear();
    // With transp set, even an unchanged glyph marks its cell, so the same square is sent a second
    // time.
    transp = 1;
    show_glyph(10, 4, FLOOR);
    flush_screen(0);
    std::vector<printed> want = {{10, 4, FLOOR}};
    EXPECT_EQ(rec.prints, want);
}

TEST_F(MapTest, DelayedFlushingToggles) {
    hero_at(7, 8);
    show_glyph(10, 4, FLOOR);
    // The first -1 turns delaying on and sends nothing.
    flush_screen(-1);
    EXPECT_TRUE(rec.prints.empty());
    flush_screen(0); // still delayed
    EXPECT_TRUE(rec.prints.empty());
    // The second -1 turns delaying off, sends what has piled up and puts the cursor on the hero.
    flush_screen(-1);
    std::vector<printed> want = {{10, 4, FLOOR}};
    EXPECT_EQ(rec.prints, want);
    EXPECT_EQ(rec.curs_x, 7);
    EXPECT_EQ(rec.curs_y, 8);
}

TEST_F(MapTest, RowRefreshSkipsBlankCells) {
    show_glyph(10, 4, FLOOR);
    show_glyph(12, 4, GLYPH_OBJ_OFF + LENSES);
    show_glyph(30, 4, FLOOR);
    // Sends columns 5 to 20 of row 4 at once, without a flush. Blank cells in between are left
    // out, and column 30 is beyond the range.
    row_refresh(5, 20, 4);
    std::vector<printed> want = {{10, 4, FLOOR}, {12, 4, GLYPH_OBJ_OFF + LENSES}};
    EXPECT_EQ(rec.prints, want);
}

TEST_F(MapTest, FullRedrawShowsMemoryAndWhatIsInSight) {
    room(10, 3, 25, 9, true);
    level.cells[60][15].terrain = TER_CORRIDOR;
    // Memory is written by hand for a corridor the hero cannot see, so showing it proves that the
    // redraw reads the memory.
    level.cells[60][15].memory = S_corr;
    hero_at(15, 6);
    // No recalculation follows here: docrt() brings sight up to date itself, as the floor and the
    // hero below show.
    vision_reset();
    docrt();
    EXPECT_EQ(rec.map_clears, 1);
    EXPECT_TRUE(flags.status_full_redraw);
    EXPECT_EQ(glyph_at(60, 15), GLYPH_CMAP_OFF + S_corr);
    EXPECT_EQ(glyph_at(20, 6), FLOOR);
    EXPECT_EQ(glyph_at(15, 6), GLYPH_MON_OFF + PM_HUMAN);
    flush_screen(0);
    EXPECT_TRUE(printed_at(60, 15));
    EXPECT_FALSE(printed_at(70, 15)); // blank cells are not sent
}

TEST_F(MapTest, FullRedrawBeforeTheHeroIsPlacedDoesNothing) {
    show_glyph(10, 4, FLOOR);
    // SetUp zeroed the hero's position, which counts as not yet placed, so docrt() returns before
    // it clears the map.
    docrt();
    EXPECT_EQ(rec.map_clears, 0);
    EXPECT_EQ(glyph_at(10, 4), FLOOR);
}

TEST_F(MapTest, NothingIsDrawnWhileALevelIsMade) {
    room(10, 3, 25, 9, true);
    hero_at(15, 6);
    in_mklev = true;
    newsym(20, 6);
    in_mklev = false;
    EXPECT_EQ(glyph_at(20, 6), BLANK);
}

// ---- glyph builders ----------------------------------------------------------------------------

TEST_F(MapTest, ZapDirections) {
    struct zap_case {
        int dx, dy, type, glyph;
    };
    // Each beam type has four glyphs from 3745 on: vertical, horizontal and the two diagonals.
    // Type 7 along (-1,1) is 3745 + 7 * 4 + 3 = 3776. No movement at all, (0,0), is drawn like the
    // diagonal where dx equals dy.
    const zap_case cases[] = {
        {0, 1, 0, 3745},   {0, -1, 0, 3745}, {1, 0, 0, 3746},  {-1, 0, 2, 3754}, {1, 1, 0, 3747},
        {-1, -1, 7, 3775}, {0, 0, 1, 3751},  {1, -1, 0, 3748}, {-1, 1, 7, 3776},
    };
    for (const zap_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " type " << c.type);
        EXPECT_EQ(zapdir_to_glyph(c.dx, c.dy, c.type), c.glyph);
    }
    EXPECT_TRUE(rec.raw.empty());
    // Types run from 0 to 7; 8 is reported and then drawn as type 0.
    EXPECT_EQ(zapdir_to_glyph(1, 0, 8), 3746);
    ASSERT_FALSE(rec.raw.empty());
    EXPECT_EQ(rec.raw[0], "zapdir_to_glyph:  illegal beam type");
}

TEST_F(MapTest, SwallowParts) {
    EXPECT_EQ(swallow_to_glyph(0, S_sw_tl), 3777);
    // Each engulfer has eight parts, so monster 10 starts at 10 * 8 = 80 and its last part adds 7.
    EXPECT_EQ(swallow_to_glyph(10, S_sw_br), 3777 + 80 + 7);
    EXPECT_TRUE(rec.raw.empty());
    // A location outside the eight parts is reported and drawn as S_sw_br.
    EXPECT_EQ(swallow_to_glyph(10, 75), 3777 + 80 + 7);
    ASSERT_FALSE(rec.raw.empty());
    EXPECT_EQ(rec.raw[0], "swallow_to_glyph: bad swallow location");
}

// ---- perception --------------------------------------------------------------------------------

TEST_F(MapTest, BlindnessFromEyewear) {
    // One object is reshaped for every row, so each row must set the kind, invisibility and
    // artifact number.
    object *fold = loose_obj(LENSES);
    struct blind_case {
        const char *name;
        int kind;
        int invisible;
        int artifact;
        bool blind;
    };
    // LENSES - 1 is the blindfold, which blinds the hero when it is visible but not when it is
    // invisible.
    const blind_case cases[] = {
        {"lenses", LENSES, 0, 0, false},
        {"blindfold", LENSES - 1, 0, 0, true},
        {"invisible blindfold", LENSES - 1, 1, 0, false},
        {"the Eyes of the Overworld", LENSES, 0, 58, false},
    };
    for (const blind_case &c : cases) {
        SCOPED_TRACE(c.name);
        fold->kind = int16_t(c.kind);
        fold->invisible = uint8_t(c.invisible);
        fold->artifact = int8_t(c.artifact);
        ublindf = fold;
        EXPECT_EQ(hero_blind(), c.blind);
    }
    ublindf = fold;
    // Worn, this artifact overrides blindness from another source as well; once it is off, the
    // same blindness takes effect.
    fold->artifact = 58;
    u.props[prop::blinded].intrinsic = 10;
    EXPECT_FALSE(hero_blind());
    ublindf = nullptr;
    EXPECT_TRUE(hero_blind());
}

TEST_F(MapTest, HallucinationResistanceAndImmuneForms) {
    u.props[prop::hallucination].intrinsic = 10;
    EXPECT_TRUE(hero_hallucinating());
    // Resistance suppresses the effect while the hallucination itself is still running.
    u.props[prop::hallucination_resistance].extrinsic = 1;
    EXPECT_FALSE(hero_hallucinating());
}

TEST_F(MapTest, TelepathyRangeWhileSighted) {
    u.props[prop::telepathy].extrinsic = 1;
    hero_at(20, 10);
    monster *m = put_mon(PM_JACKAL, 26, 10);
    EXPECT_TRUE(monster_sensed_by_telepathy(m)); // distance squared 36
    // The function measures from the monster's own coordinates, so moving m->x is enough. At 27
    // the distance squared is 7 * 7 = 49, which is out of range.
    m->x = 27;
    EXPECT_FALSE(monster_sensed_by_telepathy(m));
    u.props[prop::telepathy].extrinsic = 0;
    u.props[prop::telepathy].intrinsic = PROP_FROM_OUTSIDE;
    // Right next to the hero, so range cannot be the reason for the refusal.
    m->x = 21;
    EXPECT_FALSE(monster_sensed_by_telepathy(m)); // intrinsic telepathy needs blindness
}

} // namespace
