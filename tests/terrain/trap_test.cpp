// Traps, water and drawbridges on a level built by hand: how long a web holds by strength, the
// fumbling hero on a seen trap, levitation ending over a pool, a drawbridge over its moat, and
// objects that go down the stairs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "combat/polyself.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/do.h"
#include "hero/move_fixture.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/monster_fixture.h"
#include "support/level_support.h"
#include "terrain/dbridge.h"
#include "terrain/dokick.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

class TrapTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 20, 9);
        hero_at(14, 7);
        see_all();
        u.hp = u.hp_max = 1000;
    }

    // A trap of the kind under the hero, laid fresh.
    trap *under_hero(int kind, bool seen = false) {
        if (trap *old = t_at(u.x, u.y)) {
            deltrap(old);
        }
        trap *t = maketrap(u.x, u.y, kind);
        t->seen = seen;
        return t;
    }

    void free_hero() {
        u.trap_time = 0;
        u.trap_kind = 0;
        u.hp = u.hp_max;
        multi = 0;
        nomovemsg = nullptr;
        afternmv = nullptr;
    }
};

// Strength as the attribute scale writes it: 18/xx is 18 + xx.
TEST_F(TrapTest, AWebHoldsAsLongAsTheHerosStrengthSays) {
    struct strength_case {
        int strength;
        int low, high; // the hold counter's range
    };
    const strength_case cases[] = {
        {3, 6, 11}, {4, 4, 9},  {5, 4, 9},  {6, 4, 7},  {8, 4, 7},  {9, 2, 5},  {11, 2, 5},
        {12, 2, 3}, {14, 2, 3}, {15, 1, 2}, {17, 1, 2}, {18, 1, 1}, {68, 1, 1},
    };
    for (const strength_case &c : cases) {
        SCOPED_TRACE(c.strength);
        u.attr_base[A_STR] = u.attr_max[A_STR] = static_cast<int8_t>(c.strength);
        std::set<int> counters;
        for (unsigned seed = 1; seed <= 60; seed++) {
            free_hero();
            trap *web = under_hero(WEB);
            srandom(seed);
            told().clear();
            dotrap(web, 0);
            ASSERT_EQ(u.trap_kind, UTRAP_WEB);
            counters.insert(u.trap_time);
            EXPECT_TRUE(was_told("あなたはつまずいてくもの巣にひっかかった！"));
        }
        EXPECT_EQ(*counters.begin(), c.low);
        EXPECT_EQ(*counters.rbegin(), c.high);
        EXPECT_EQ(static_cast<int>(counters.size()), c.high - c.low + 1);
    }
    // from 18/51 on the hero tears through: no hold, and the web is gone
    u.attr_base[A_STR] = u.attr_max[A_STR] = 69;
    free_hero();
    trap *web = under_hero(WEB);
    told().clear();
    dotrap(web, 0);
    EXPECT_EQ(u.trap_time, 0);
    EXPECT_EQ(t_at(u.x, u.y), nullptr);
    EXPECT_TRUE(was_told("くもの巣を切り裂いた！"));
}

TEST_F(TrapTest, AFumblingHeroNeverEscapesASeenTrapAndASteadyOneSometimesDoes) {
    struct fumble_case {
        bool fumbling;
        bool some_escape;
    };
    for (const fumble_case c : {fumble_case{true, false}, fumble_case{false, true}}) {
        SCOPED_TRACE(c.fumbling ? "fumbling" : "steady");
        u.props[prop::fumbling].intrinsic = c.fumbling ? PROP_FROM_OUTSIDE : 0;
        int escapes = 0;
        for (unsigned seed = 1; seed <= 100; seed++) {
            free_hero();
            trap *t = under_hero(SQKY_BOARD, true);
            srandom(seed);
            told().clear();
            dotrap(t, 0);
            escapes += was_told("あなたはきしむ床板をするりと避けた．") ? 1 : 0;
        }
        EXPECT_EQ(escapes > 0, c.some_escape) << escapes;
        if (!c.fumbling) {
            EXPECT_GT(escapes, 8); // one in five: 20 expected
            EXPECT_LT(escapes, 35);
        }
    }
    u.props[prop::fumbling].intrinsic = 0;
}

// The pit the blast leaves is a seen trap: the hero falls in unless he slips past it, one time
// in five, as past any trap he knows of.
TEST_F(TrapTest, ALandMineWoundsBothLegsAndLeavesAPitTheHeroFallsInto) {
    int fell = 0;
    const int trials = 100;
    for (unsigned seed = 1; seed <= trials; seed++) {
        SCOPED_TRACE(seed);
        free_hero();
        u.props[prop::wounded_legs] = {};
        u.attr_temp[A_DEX] = 0;
        trap *mine = under_hero(LANDMINE);
        srandom(seed);
        told().clear();
        dotrap(mine, 0);
        ASSERT_TRUE(was_told("ちゅどーん！！地雷の起爆スイッチを踏んだ！"));
        const hero_property &legs = u.props[prop::wounded_legs];
        EXPECT_EQ(legs.extrinsic & (WORN_LEFT_RING | WORN_RIGHT_RING),
                  WORN_LEFT_RING | WORN_RIGHT_RING);
        uint32_t turns = legs.intrinsic & PROP_TIMEOUT;
        EXPECT_GE(turns, 41u);
        EXPECT_LE(turns, 75u);
        EXPECT_LT(u.hp, u.hp_max);
        trap *pit = t_at(u.x, u.y);
        ASSERT_NE(pit, nullptr);
        EXPECT_EQ(pit->kind, PIT);
        bool in_pit = u.trap_time > 0 && u.trap_kind == UTRAP_PIT;
        EXPECT_NE(in_pit, was_told("落とし穴をするりと避けた．"));
        EXPECT_EQ(in_pit, was_told("あなたは落し穴に落ちた！"));
        fell += in_pit;
    }
    EXPECT_GT(fell, 65); // 80 expected
    EXPECT_LT(fell, 95);
}

class PoolTest : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        level.cells[u.x][u.y].terrain = TER_POOL;
        u.props[prop::levitation].intrinsic = 5; // timed
    }
};

TEST_F(PoolTest, LevitationEndingOverAPoolDropsTheHeroInAndOutOnTheNearestLand) {
    told().clear();
    EXPECT_EQ(float_down(PROP_TIMEOUT, 0), 1);
    EXPECT_TRUE(was_told("あなたは水の中に落ちた！"));
    EXPECT_TRUE(was_told("あなたは岩のように沈んだ．"));
    EXPECT_TRUE(was_told("あなたは水からはいあがろうとした．"));
    EXPECT_TRUE(was_told("ハァハァ！よかった．"));
    EXPECT_FALSE(is_pool(u.x, u.y));
    EXPECT_LE(std::abs(u.x - 14) + std::abs(u.y - 7), 2);
    EXPECT_FALSE(u_underwater());
}

TEST_F(PoolTest, AnAmphibiousHeroSinksWithoutDrowning) {
    u.props[prop::magical_breathing].extrinsic = WORN_AMULET;
    told().clear();
    float_down(PROP_TIMEOUT, 0);
    EXPECT_TRUE(was_told("あなたは水の中に落ちた．"));
    EXPECT_TRUE(was_told("しかし，あなたは溺れなかった．"));
    EXPECT_EQ(u.x, 14);
    EXPECT_TRUE(u_underwater());
    u.props[prop::magical_breathing].extrinsic = 0;
    u.status_bits &= ~hero_state::underwater;
}

TEST_F(PoolTest, WithNoLandToCrawlToTheHeroDrowns) {
    for (int x = 13; x <= 15; x++) {
        for (int y = 6; y <= 8; y++) {
            level.cells[x][y].terrain = TER_POOL;
        }
    }
    EXPECT_EXIT(
        {
            float_down(PROP_TIMEOUT, 0);
            std::exit(7); // only a hero who lived on gets here
        },
        testing::ExitedWithCode(EXIT_SUCCESS), ""); // a finished game, as every death is
}

TEST_F(TrapTest, ARaisedDrawbridgeSpansAPoolAndClosingItKillsWhatStandsThere) {
    // the span lies on the room's top row of floor, its wall in the room's north wall
    level.cells[15][5].terrain = TER_MOAT;
    ASSERT_TRUE(create_drawbridge(15, 5, DB_NORTH, false));
    EXPECT_TRUE(is_pool(15, 5)) << "a raised bridge leaves its moat open";
    EXPECT_EQ(is_drawbridge_wall(15, 4), DB_NORTH);

    open_drawbridge(15, 5);
    EXPECT_FALSE(is_pool(15, 5));
    close_drawbridge(15, 5);
    EXPECT_TRUE(is_pool(15, 5)) << "raised again, the span is water once more";

    // an orc on the span dies every time: carried into the closing wall, or left to the moat
    int behind = 0, drowned = 0;
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        open_drawbridge(15, 5);
        monster *orc = makemon(&mons[PM_HILL_ORC], 15, 5, creation_flag::no_wait);
        ASSERT_NE(orc, nullptr);
        srandom(seed);
        told().clear();
        close_drawbridge(15, 5);
        bool caught = was_told("丘オークは跳ね橋の裏に移動した．");
        bool fell = was_told("丘オークは堀の中に落ちた．");
        bool standing = false;
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                standing = standing || level.monster_grid[x][y] == orc;
            }
        }
        EXPECT_FALSE(standing);
        EXPECT_NE(caught, fell);
        behind += caught;
        drowned += fell;
        if (standing) {
            mongone(orc);
        }
    }
    EXPECT_GT(behind, 0);
    EXPECT_GT(drowned, 0);

    // a ghost passes walls: the bridge goes through it, every time
    for (unsigned seed = 1; seed <= 10; seed++) {
        open_drawbridge(15, 5);
        monster *ghost = makemon(&mons[PM_GHOST], 15, 5, creation_flag::no_wait);
        ASSERT_NE(ghost, nullptr);
        srandom(seed);
        told().clear();
        close_drawbridge(15, 5);
        EXPECT_EQ(level.monster_grid[15][5], ghost) << "still where it was";
        EXPECT_GT(ghost->hp, 0);
        mongone(ghost);
    }
}

TEST_F(TrapTest, AnArrowOnTheDownStairsFallsOneTimeInThreeAndAPotionBreaks) {
    level.cells[16][7].terrain = TER_STAIRS;
    dnstair = {16, 7, {0, 2}, 0};
    u.level_now = {0, 1};
    int gone = 0;
    const int trials = 300;
    for (unsigned seed = 1; seed <= trials; seed++) {
        object *arrow = mksobj(ARROW, false, false);
        place_object(arrow, 16, 7);
        srandom(seed);
        if (ship_object(arrow, 16, 7, false)) {
            gone++;
        } else {
            obj_extract_self(arrow);
            dealloc_obj(arrow);
        }
    }
    EXPECT_GT(gone, 70); // 100 expected
    EXPECT_LT(gone, 130);

    // a potion that would go down breaks on the way, heard from above
    bool heard = false;
    for (unsigned seed = 1; seed <= 30 && !heard; seed++) {
        object *potion = mksobj(POT_WATER, false, false);
        place_object(potion, 16, 7);
        srandom(seed);
        told().clear();
        if (ship_object(potion, 16, 7, false)) {
            heard = was_told("こもったグシャッという音を聞いた．");
            EXPECT_TRUE(heard);
        } else {
            obj_extract_self(potion);
            dealloc_obj(potion);
        }
    }
    EXPECT_TRUE(heard);
}

} // namespace

namespace {

// A trap door falls within the dungeon, except from the castle, whose trap doors lead to the top
// of Gehennom.
TEST_F(TrapTest, ATrapDoorLeadsDownTheDungeonAndTheCastlesIntoGehennom) {
    move_test::data_from_game_dir();
    init_dungeons();
    const level_id castle = dungeon_topology.castle_level;
    ASSERT_GT(castle.dlevel, 0);
    level_id hell{};
    find_hell(&hell);
    ASSERT_NE(hell.dnum, castle.dnum);

    u.level_now = castle;
    trap *door = under_hero(TRAPDOOR);
    told().clear();
    dotrap(door, 0);
    EXPECT_TRUE(was_told("落し扉があなたの足元に開いた！"));
    EXPECT_TRUE(u.goto_kind & GOTO_PENDING);
    EXPECT_TRUE(u.goto_kind & GOTO_FALLING);
    EXPECT_EQ(u.level_goto.dnum, hell.dnum);
    EXPECT_EQ(u.level_goto.dlevel, hell.dlevel);

    // from the third level of the first dungeon: one level down three times in four
    int one_down = 0;
    for (unsigned seed = 1; seed <= 200; seed++) {
        u.goto_kind = 0;
        u.level_now = {0, 3};
        trap *t = under_hero(TRAPDOOR);
        srandom(seed);
        dotrap(t, 0);
        ASSERT_TRUE(u.goto_kind & GOTO_PENDING);
        EXPECT_EQ(u.level_goto.dnum, 0);
        EXPECT_GE(u.level_goto.dlevel, 4);
        one_down += u.level_goto.dlevel == 4;
    }
    EXPECT_GT(one_down, 130); // 150 expected
    EXPECT_LT(one_down, 170);
    u.goto_kind = 0;
}

// What a meal of a ring of levitation or a stalker does to the hero is the same as the thing
// itself would: the ring floats the hero up by the usual road (out of a pit he sits in), and
// the stalker makes him invisible with the one message of becoming invisible.
TEST_F(TrapTest, EatenLevitationAndStalkerTakeTheirOwnRoads) {
    trap *pit = under_hero(PIT, true);
    ASSERT_NE(pit, nullptr);
    u.trap_kind = UTRAP_PIT;
    u.trap_time = 5;
    object *ring = mksobj(RIN_LEVITATION, true, false);
    ring->cursed = 0;
    victual = meal_record{};
    victual.food = ring;
    told().clear();
    eatspecial();
    EXPECT_TRUE(was_told("浮き上がって，落し穴から出た！"));
    EXPECT_FALSE(was_told("空中に浮きはじめた"));
    EXPECT_EQ(u.trap_time, 0u);
    EXPECT_TRUE(hero_levitating());

    u.props[prop::levitation] = {};
    told().clear();
    cpostfx(PM_STALKER);
    EXPECT_TRUE(was_told("げ！突然あなたは自分自身が見えなくなった．"));
    EXPECT_FALSE(was_told("体が透き通った"));
    const uint32_t left = u.props[prop::invisible].intrinsic & PROP_TIMEOUT;
    EXPECT_GE(left, 50u);
    EXPECT_LT(left, 150u);
}

// A boulder launched along a clear row of the room, the way a rolling boulder trap sends it.
class RollingBoulderTest : public TrapTest {
protected:
    static constexpr int ROW = 6;
    static constexpr int FROM = 11;
    static constexpr int TO = 18;

    int boulders_on_row() {
        int n = 0;
        for (int x = FROM; x <= TO; x++) {
            for (object *o = level.object_grid[x][ROW]; o; o = o->link.next_here) {
                n += o->kind == BOULDER;
            }
        }
        return n;
    }
};

TEST_F(RollingBoulderTest, ABoulderRollsToTheFarEndOrBackFromItAndWithNoneNothingRolls) {
    struct roll_case {
        const char *name;
        int lies_at; // 0 for none
        int result;
        int rests_at;
    };
    const roll_case cases[] = {
        {"from the launch point", FROM, 1, TO},
        {"back from the far end", TO, 1, FROM},
        {"none at either end", 0, 0, 0},
    };
    for (const roll_case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lies_at) {
            mksobj_at(BOULDER, c.lies_at, ROW, false, false);
        }
        srandom(7);
        EXPECT_EQ(launch_obj(BOULDER, FROM, ROW, TO, ROW, ROLL), c.result);
        if (c.rests_at) {
            EXPECT_NE(sobj_at(BOULDER, c.rests_at, ROW), nullptr);
            EXPECT_EQ(boulders_on_row(), 1);
            EXPECT_FALSE(sobj_at(BOULDER, c.rests_at, ROW)->trapped);
            delobj(sobj_at(BOULDER, c.rests_at, ROW));
        }
        EXPECT_EQ(boulders_on_row(), 0);
    }
}

TEST_F(RollingBoulderTest, ABoulderStopsAgainstAnotherWhichRollsOnToTheEnd) {
    mksobj_at(BOULDER, FROM, ROW, false, false);
    mksobj_at(BOULDER, 15, ROW, false, false);
    told().clear();
    srandom(7);
    EXPECT_EQ(launch_obj(BOULDER, FROM, ROW, TO, ROW, ROLL), 1);
    EXPECT_TRUE(was_told("転がってきた岩が別の岩に激突して大きな音を立てた！"));
    EXPECT_NE(sobj_at(BOULDER, 15, ROW), nullptr);
    EXPECT_NE(sobj_at(BOULDER, TO, ROW), nullptr);
    EXPECT_EQ(boulders_on_row(), 2);
}

TEST_F(RollingBoulderTest, ABoulderRollingIntoAPitStopsThereAndFillsIt) {
    mksobj_at(BOULDER, FROM, ROW, false, false);
    maketrap(15, ROW, PIT);
    srandom(7);
    EXPECT_EQ(launch_obj(BOULDER, FROM, ROW, TO, ROW, ROLL), 2);
    EXPECT_EQ(t_at(15, ROW), nullptr);
    EXPECT_EQ(boulders_on_row(), 0);
}

TEST_F(RollingBoulderTest, ABoulderBreaksThroughAClosedDoorOnItsWay) {
    mksobj_at(BOULDER, FROM, ROW, false, false);
    level.cells[15][ROW].terrain = TER_DOOR;
    level.cells[15][ROW].info = D_CLOSED;
    told().clear();
    srandom(7);
    EXPECT_EQ(launch_obj(BOULDER, FROM, ROW, TO, ROW, ROLL), 1);
    EXPECT_TRUE(was_told("岩は扉を破壊して通り抜けた．"));
    EXPECT_EQ(level.cells[15][ROW].info, D_BROKEN);
    EXPECT_NE(sobj_at(BOULDER, TO, ROW), nullptr);
}

// A trapped large box on the hero's square, set off as opening it does.
class BoxTrapTest : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        u.props[prop::poison_resistance].extrinsic = WORN_AMULET; // no death by the needle
    }

    // Sets off one box trap; true when the box blew up.
    bool spring_box(unsigned seed) {
        free_hero();
        u.props[prop::stunned] = {};
        u.props[prop::hallucination] = {};
        object *box = mksobj_at(LARGE_BOX, u.x, u.y, false, false);
        box->trapped = 1;
        srandom(seed);
        told().clear();
        const bool exploded = chest_trap(box, BODY_PART_FINGER, false);
        EXPECT_TRUE(was_told("罠にひっかかった！"));
        if (!exploded) {
            EXPECT_FALSE(box->trapped); // it fires once
            delobj(box);
        }
        return exploded;
    }
};

TEST_F(BoxTrapTest, LuckDecidesHowOftenATrapComesToNothingAndWhatItDoesOtherwise) {
    struct luck_case {
        int luck;
        int saved_low, saved_high; // of 260 trials
        int gas_low;               // coloured gas among those not saved, at least
    };
    const luck_case cases[] = {
        {0, 70, 130, 0},    // 5 in 13 saved
        {13, 150, 210, 60}, // 18 in 26 saved; nearly all the rest is coloured gas
        {-13, 0, 0, 0},     // never saved
    };
    for (const luck_case &c : cases) {
        SCOPED_TRACE(c.luck);
        u.luck = static_cast<int8_t>(c.luck);
        u.luck_bonus = 0;
        int saved = 0, gas = 0;
        for (unsigned seed = 1; seed <= 260; seed++) {
            if (spring_box(seed)) {
                continue;
            }
            saved += was_told("が運のよいことに");
            gas += was_told("の底で渦まいた．");
        }
        EXPECT_GE(saved, c.saved_low);
        EXPECT_LE(saved, c.saved_high);
        EXPECT_GE(gas, c.gas_low);
        EXPECT_LE(gas, 260 - saved);
    }
}

TEST_F(BoxTrapTest, AnExplodingBoxTakesEverythingOnTheSquareWithIt) {
    u.luck = -13;
    u.luck_bonus = 0;
    int explosions = 0;
    for (unsigned seed = 1; seed <= 400 && explosions < 3; seed++) {
        object *rock = mksobj_at(ROCK, u.x, u.y, false, false);
        (void)rock;
        if (!spring_box(seed)) {
            while (level.object_grid[u.x][u.y]) {
                delobj(level.object_grid[u.x][u.y]);
            }
            continue;
        }
        explosions++;
        EXPECT_TRUE(was_told("爆発した！"));
        EXPECT_EQ(level.object_grid[u.x][u.y], nullptr);
        EXPECT_LT(u.hp, u.hp_max);
    }
    EXPECT_EQ(explosions, 3);
}

} // namespace

namespace {

// Flights that strike monsters on a level whose hit position is left from a flight long ago, at
// the map's corner: what strikes lies where it struck, and the level file written then is read
// back. The land mine lies under 300 gold pieces and 20 rocks, sleeping gnome lords on the
// squares around it but the one west of it.
class StrikeTest : public monster_test::MonsterTest {
protected:
    static constexpr int MX = 16, MY = 7;
    monster_test::scratch_level_file file;

    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 4, 22, 10, 12, 9);
        file.open("flung");
    }
    void TearDown() override {
        test_support::free_level_contents();
        MonsterTest::TearDown();
    }

    trap *lay_mine_among_monsters() {
        test_support::free_level_contents();
        u.hp = u.hp_max = 1000;
        trap *mine = maketrap(MX, MY, LANDMINE);
        mkgold(300, MX, MY);
        object *rocks = mksobj_at(ROCK, MX, MY, false, false);
        rocks->quantity = 20;
        rocks->total_weight = static_cast<uint32_t>(weight(rocks));
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                if ((dx || dy) && !(dx == -1 && dy == 0)) {
                    put(PM_GNOME_LORD, MX + dx, MY + dy)->asleep = 1;
                }
            }
        }
        bhitpos = {0, 0};
        return mine;
    }

    // Every floor object lies on the map, in the pile of its own square; the gold pieces are
    // counted into `gold`.
    testing::AssertionResult all_on_the_map(long &gold) {
        gold = 0;
        for (object *o = level.object_list; o; o = o->next) {
            if (!isok(o->x, o->y)) {
                return testing::AssertionFailure() << o->quantity << " of kind " << o->kind
                                                   << " at " << int(o->x) << "," << int(o->y);
            }
            bool in_pile = false;
            for (object *p = level.object_grid[o->x][o->y]; p; p = p->link.next_here) {
                in_pile = in_pile || p == o;
            }
            if (!in_pile) {
                return testing::AssertionFailure() << "kind " << o->kind << " not in its pile";
            }
            gold += o->kind == GOLD_PIECE ? o->quantity : 0;
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(StrikeTest, WhatAMinesBlastFlingsAtMonstersLiesWhereItStruck) {
    struct blast_case {
        const char *label;
        void (*set_off)(trap *mine);
    };
    const blast_case cases[] = {
        {"stepped on", [](trap *mine) { blow_up_landmine(mine); }},
        // the boulder rolls in from the west and, when it spares the mine, on into the monster
        // east of it
        {"a rolling boulder",
         [](trap *) {
             mksobj_at(BOULDER, 10, MY, false, false);
             (void)launch_obj(BOULDER, 10, MY, 22, MY, ROLL);
         }},
    };
    for (const blast_case &c : cases) {
        SCOPED_TRACE(c.label);
        int strikes = 0;
        for (unsigned seed = 1; seed <= 12; seed++) {
            SCOPED_TRACE(seed);
            trap *mine = lay_mine_among_monsters();
            srandom(seed);
            told().clear();
            c.set_off(mine);
            if (was_told("ノームの君主に命中した")) {
                strikes++;
            }
            long gold = 0;
            ASSERT_TRUE(all_on_the_map(gold));
            EXPECT_EQ(gold, 300) << "gold survives what it strikes";
            EXPECT_EQ(level.object_grid[0][0], nullptr);
            file.write();
            ASSERT_TRUE(file.read()) << getlev_error;
            ASSERT_TRUE(all_on_the_map(gold));
            EXPECT_EQ(gold, 300);
        }
        EXPECT_GT(strikes, 3) << "the pile meets the monsters";
    }
}

TEST_F(StrikeTest, AMinesBlastLeavesTheHitPositionOfTheFlightThatSetItOff) {
    // a grenade's or a boulder's flight reads where it struck after the blast it set off
    for (unsigned seed = 1; seed <= 6; seed++) {
        SCOPED_TRACE(seed);
        trap *mine = lay_mine_among_monsters();
        bhitpos = {14, 9};
        srandom(seed);
        blow_up_landmine(mine);
        EXPECT_EQ(bhitpos.x, 14);
        EXPECT_EQ(bhitpos.y, 9);
    }
}

TEST_F(StrikeTest, ABoulderThatStrikesAMonsterRollsOnFromWhereItStruck) {
    // the old hit position is a pool that a boulder landing there would fill
    int strikes = 0;
    for (unsigned seed = 1; seed <= 12; seed++) {
        SCOPED_TRACE(seed);
        test_support::free_level_contents();
        level.cells[12][5].terrain = TER_POOL;
        bhitpos = {12, 5};
        put(PM_GNOME_LORD, MX, MY);
        mksobj_at(BOULDER, 10, MY, false, false);
        srandom(seed);
        told().clear();
        EXPECT_EQ(launch_obj(BOULDER, 10, MY, 22, MY, ROLL), 1);
        if (was_told("ノームの君主に命中した")) {
            strikes++;
        }
        EXPECT_EQ(level.cells[12][5].terrain, TER_POOL);
        EXPECT_NE(sobj_at(BOULDER, 22, MY), nullptr) << "it rolls on to the far end";
    }
    EXPECT_GT(strikes, 3);
}

} // namespace
