// Digging on a level built by hand: sideways through a wall over turns, broken off and taken
// up again; the refusals of digging down; what flows into a hole; pits on a hard floor; the
// shopkeeper's estimate; and burying, unearthing and graves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/timeout.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/worn.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

// Fixture with the hero at (14,6), on the east edge of the room, so that the square to the east,
// (15,6), is wall. A dig runs here without the main loop: dig_toward() starts it through
// use_pick_axe2(), which leaves the turn handler in occupation, and work() or the test itself then
// calls that handler turn by turn. Progress lives in the global digging record, so a test can read
// it, preset it or interrupt the dig between turns.
class DigTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 14, 8);
        hero_at(14, 6);
        see_all();
        occupation = nullptr;
        // Effort in this record carries over when the same square is dug again, so a record left
        // by an earlier test could make a fresh dig start part done.
        digging = dig_state{};
        digging.level = {0, -1};
        pick_ = mksobj(PICK_AXE, false, false);
        // Enchantment and erosion are pinned so that every test digs with the same plain pick.
        pick_->enchantment = 0;
        pick_->erosion = pick_->erosion2 = 0;
        // The pick is linked in by hand at the head of the pack, so its place field has to agree
        // with the list it is on. It must be wielded as well.
        pick_->place = OBJ_INVENT;
        pick_->next = invent;
        invent = pick_;
        uwep = pick_;
    }
    void TearDown() override {
        // Cleared before the base teardown, so that runs with no dig under way and no pick still
        // wielded.
        occupation = nullptr;
        uwep = nullptr;
        MoveTest::TearDown();
    }
    // Starts digging in the direction given.
    void dig_toward(int dx, int dy, int dz) {
        // Old messages are dropped first, so a later was_told() can match only what this dig and
        // its turns said.
        told().clear();
        u.dx = static_cast<int8_t>(dx);
        u.dy = static_cast<int8_t>(dy);
        // 1 digs down, -1 digs up and 0 digs sideways along dx and dy.
        u.dz = static_cast<int8_t>(dz);
        (void)use_pick_axe2(pick_);
    }
    // Runs the dig for at most n turns; the turns it went on.
    int work(int n) {
        int turns = 0;
        // The call that returns zero ends the dig and is not counted: a dig finished on its eighth
        // call yields 7, and one refused on its first turn yields 0. The refusal tests rely on
        // that 0.
        while (turns < n && occupation && (*occupation)()) {
            turns++;
        }
        return turns;
    }
    object *pick_ = nullptr;
};

TEST_F(DigTest, AWallDugSidewaysBecomesADoorwayAfterSomeTurns) {
    dig_toward(1, 0, 0);
    EXPECT_TRUE(was_told("掘りはじめた．"));
    ASSERT_EQ(occupation, &dig);
    // Seven turns of 14 reach only 98, so the wall needs at least eight calls, seven of them
    // counted. The bound of 3 is deliberately loose.
    EXPECT_GT(work(50), 3); // at most 14 a turn toward more than 100
    EXPECT_EQ(level.cells[15][6].terrain, TER_DOOR);
    EXPECT_EQ(level.cells[15][6].info, D_NODOOR);
    EXPECT_TRUE(was_told("壁に穴を空けた．"));
}

TEST_F(DigTest, ADigBrokenOffIsResumedWithItsEffort) {
    dig_toward(1, 0, 0);
    // Two turns add at most 28, far short of the 100 needed, so the dig is sure to be unfinished.
    work(2);
    const int effort = digging.effort;
    ASSERT_GT(effort, 0);
    // Only the handler is dropped. The digging record keeps its square and effort, and that is
    // what the second start picks up.
    occupation = nullptr; // something interrupted it
    dig_toward(1, 0, 0);
    EXPECT_TRUE(was_told("掘るのを再開した"));
    // Compared before any turn is worked, so this also shows that resuming adds no effort of its
    // own.
    EXPECT_EQ(digging.effort, effort);
    // another square starts from nothing
    occupation = nullptr;
    dig_toward(1, -1, 0);
    EXPECT_EQ(digging.x, 15);
    EXPECT_EQ(digging.y, 5);
    EXPECT_EQ(digging.effort, 0);
}

TEST_F(DigTest, AShopWallRefusesEveryTurnBelowTheThreshold) {
    rooms[0].kind = RM_SHOP_BASE;
    dig_toward(1, 0, 0);
    // Zero means that the very first turn gave up, not that the wall held out for 50 turns.
    EXPECT_EQ(work(50), 0);
    EXPECT_TRUE(was_told("この壁はとても固くて掘れない．"));
    EXPECT_EQ(level.cells[15][6].terrain, TER_VERTICAL_WALL);
}

TEST_F(DigTest, UndiggableRockIsTooHard) {
    // Or-ed in, so the other bits the wall keeps in info survive.
    level.cells[15][6].info |= WALL_UNDIGGABLE;
    dig_toward(1, 0, 0);
    EXPECT_EQ(work(50), 0);
    EXPECT_TRUE(was_told("この壁はとても固くて掘れない．"));
}

TEST_F(DigTest, DiggingUpIsOutOfReachOrUnsteadyWhenFloating) {
    dig_toward(0, 0, -1);
    EXPECT_TRUE(was_told("に届かない．"));
    u.props[prop::levitation].extrinsic = WORN_LEFT_RING;
    dig_toward(0, 0, -1);
    EXPECT_TRUE(was_told("浮いているのでふんばりがきかない．"));
    // Neither refusal may leave a handler behind, or the next turns would go on digging.
    EXPECT_EQ(occupation, nullptr);
}

TEST_F(DigTest, DiggingDownIsRefusedWhereTheFloorWillNotGive) {
    struct refusal {
        const char *what;
        int terrain;
        bool boulder;
        const char *told;
    } cases[] = {
        {"a throne", TER_THRONE, false, "玉座はとても固くて壊せない．"},
        {"an altar", TER_ALTAR, false, "祭壇はとても固くて壊せない．"},
        {"a boulder", TER_ROOM, true, "十分な場所がないので掘れない．"},
    };
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.what);
        told().clear();
        level.cells[13][6].terrain = static_cast<int8_t>(c.terrain);
        object *b = c.boulder ? boulder_at(13, 6) : nullptr;
        EXPECT_FALSE(dig_check(&youmonst, true, 13, 6));
        EXPECT_TRUE(was_told(c.told));
        if (b) {
            // The boulder has to come off the floor lists before it is freed, or they would keep a
            // pointer to it.
            obj_extract_self(b);
            dealloc_obj(b);
        }
        // Put back to plain floor, which the checks after the loop depend on.
        level.cells[13][6].terrain = TER_ROOM;
    }
    // an object's blast digs where the hero's pick could, but leaves a trap alone
    EXPECT_TRUE(dig_check(nullptr, false, 13, 6));
    (void)maketrap(13, 6, BEAR_TRAP);
    // The same trap on the same square gives opposite answers: refused when no digger is passed,
    // allowed for the hero.
    EXPECT_FALSE(dig_check(nullptr, false, 13, 6));
    EXPECT_TRUE(dig_check(&youmonst, false, 13, 6));
}

TEST_F(DigTest, TheStairsAreTooHardToDig) {
    // The staircase is a global, so it is saved and put back by hand. The checks between are
    // EXPECTs, which do not return early, so the last line is reached even when one fails.
    const stairway saved = upstair;
    upstair.x = 13;
    upstair.y = 6;
    told().clear();
    EXPECT_FALSE(dig_check(&youmonst, true, 13, 6));
    EXPECT_TRUE(was_told("階段はとても固くて掘れない．"));
    upstair = saved;
}

TEST_F(DigTest, AHardFloorEndsInAPitNeverAHole) {
    level.flags.hard_floor = 1;
    hero_at(12, 6);
    dig_toward(0, 0, 1);
    EXPECT_TRUE(was_told("下向きに掘りはじめた．"));
    // Enough turns to go well beyond the pit, so a hole would have shown itself if the floor
    // allowed one.
    work(100);
    trap *t = t_at(12, 6);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, PIT);
    EXPECT_TRUE(t->made_by_hero);
    EXPECT_TRUE(was_told("床に落し穴を掘った．"));
    // digging on in the pit still makes no hole
    dig_toward(0, 0, 1);
    work(100);
    EXPECT_EQ(t_at(12, 6)->kind, PIT);
}

TEST_F(DigTest, ThePitComesOnceEffortPassesFifty) {
    hero_at(12, 6);
    dig_toward(0, 0, 1);
    // Effort is tested before each turn, so no pit may exist while it is 50 or less. A turn taking
    // it from, say, 45 to 55 ends the loop, and that same turn must have made the pit.
    while (occupation && digging.effort <= 50) {
        EXPECT_EQ(t_at(12, 6), nullptr);
        if (!(*occupation)()) {
            break;
        }
    }
    ASSERT_NE(t_at(12, 6), nullptr);
    EXPECT_EQ(t_at(12, 6)->kind, PIT);
    // The hero who dug the pit is now held in it, with turns still to serve.
    EXPECT_EQ(u.trap_kind, static_cast<uint32_t>(TT_PIT));
    EXPECT_GT(u.trap_time, 0u);
}

TEST_F(DigTest, WaterNearbyFlowsIntoAHoleByItsCount) {
    // three pools count as one: water half the time; a moat m times in m + 1
    int water = 0;
    level.cells[11][5].terrain = level.cells[11][6].terrain = level.cells[11][7].terrain = TER_POOL;
    for (int i = 0; i < 2000; i++) {
        const int lq = fillholetyp(12, 6);
        ASSERT_TRUE(lq == TER_POOL || lq == TER_ROOM);
        water += lq == TER_POOL;
    }
    // Half of 2000 is 1000 with a standard deviation of about 22, so a margin of 120 leaves chance
    // failures out of the question.
    EXPECT_NEAR(water, 1000, 120);
    // The pools go first, so that the lava is the only liquid in the second count.
    level.cells[11][5].terrain = level.cells[11][6].terrain = level.cells[11][7].terrain = TER_ROOM;
    EXPECT_EQ(fillholetyp(12, 6), TER_ROOM);
    level.cells[13][6].terrain = TER_LAVA;
    level.cells[13][7].terrain = TER_LAVA;
    int lava = 0;
    for (int i = 0; i < 300; i++) {
        lava += fillholetyp(12, 6) == TER_LAVA;
    }
    // Two lava squares give 2 in 2 + 1, or 200 of 300. The deviation is about 8, well inside the
    // margin of 50.
    EXPECT_NEAR(lava, 200, 50); // two in three
}

TEST_F(DigTest, TheShopkeeperCountsTheTurnsLeftOnlyInAShop) {
    hero_at(12, 6);
    dig_toward(0, 0, 1);
    // Effort is set directly to give the estimate a fixed input: 60 leaves nine turns.
    digging.effort = 60;
    EXPECT_EQ(holetime(), -1);
    u.shops[0] = static_cast<char>(ROOMOFFSET);
    EXPECT_EQ(holetime(), 9);
    // With no dig under way the answer is -1 again, even though the hero still counts as in a
    // shop.
    occupation = nullptr;
    EXPECT_EQ(holetime(), -1);
    u.shops[0] = 0;
}

// ---- burial and graves

TEST_F(DigTest, BuryingAPileLosesTheRockAndSetsRotOnlyOnWhatRots) {
    object *rock = mksobj(ROCK, false, false);
    object *apple = mksobj(APPLE, false, false);
    object *gold = mksobj(GOLD_PIECE, false, false);
    for (object *o : {rock, apple, gold}) {
        place_object(o, 12, 7);
    }
    bury_objs(12, 7);
    EXPECT_EQ(level.object_grid[12][7], nullptr);
    int buried = 0;
    // Buried objects hang on one list for the level through next, while a floor pile is chained by
    // link.next_here, hence the different walks here and below.
    for (object *o = level.buried_object_list; o; o = o->next) {
        buried++;
        EXPECT_NE(o->kind, ROCK);
        if (o->kind == APPLE) {
            EXPECT_EQ(o->timer_count, 1);
        }
        if (o->kind == GOLD_PIECE) {
            EXPECT_EQ(o->timer_count, 0);
        }
    }
    EXPECT_EQ(buried, 2);
    // digging them up stops the rot and puts them back on the floor
    unearth_objs(12, 7);
    EXPECT_EQ(level.buried_object_list, nullptr);
    int back = 0;
    for (object *o = level.object_grid[12][7]; o; o = o->link.next_here) {
        back++;
        EXPECT_EQ(o->timer_count, 0);
    }
    EXPECT_EQ(back, 2);
}

TEST_F(DigTest, AGraveIsMadeOnlyOnBareRoomFloor) {
    corridor_at(16, 6);
    make_grave(16, 6, "x");
    EXPECT_EQ(level.cells[16][6].terrain, TER_CORRIDOR);
    (void)maketrap(11, 7, BEAR_TRAP);
    make_grave(11, 7, "x");
    EXPECT_EQ(level.cells[11][7].terrain, TER_ROOM);
    // A null text still makes a grave, with a headstone engraving on it.
    make_grave(12, 7, nullptr);
    EXPECT_EQ(level.cells[12][7].terrain, TER_GRAVE);
    engraving *e = engr_at(12, 7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->engr_type, HEADSTONE);
    del_engr_at(12, 7);
}

// The digging beam of a wand or spell zapped from the room's east side.
class DigBeamTest : public DigTest {
protected:
    void zap(int dx, int dy, int dz, unsigned seed) {
        told().clear();
        u.dx = static_cast<int8_t>(dx);
        u.dy = static_cast<int8_t>(dy);
        u.dz = static_cast<int8_t>(dz);
        // Seeded just before the beam, so each zap can be replayed from its seed.
        srandom(seed);
        zap_dig();
    }
    // Corridor squares dug east of the wall on the hero's row.
    int corridor_run() {
        int n = 0;
        // The column is checked first, which keeps the read inside the map when the corridor runs
        // to the edge.
        while (16 + n < COLNO && level.cells[16 + n][6].terrain == TER_CORRIDOR) {
            n++;
        }
        return n;
    }
};

TEST_F(DigBeamTest, TheBeamOpensTheWallAsADoorwayAndDigsACorridorOfItsReachBeyond) {
    std::set<int> runs;
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        // The previous seed's corridor and doorway are undone, otherwise its squares would be
        // counted in this run.
        for (int x = 16; x < COLNO; x++) {
            level.cells[x][6].terrain = TER_STONE;
        }
        level.cells[15][6].terrain = TER_VERTICAL_WALL;
        level.cells[15][6].info = 0;
        zap(1, 0, 0, seed);
        EXPECT_EQ(level.cells[15][6].terrain, TER_DOOR);
        EXPECT_EQ(level.cells[15][6].info, D_NODOOR);
        const int run = corridor_run();
        // a reach of 8 to 25 squares, the wall costing three and each stone one more
        EXPECT_GE(run, 2);
        // A reach of 25 less 3 for the wall leaves 22, which at two a stone is 11 squares. A reach
        // of 8 leaves 5, which pays in full for two.
        EXPECT_LE(run, 11);
        runs.insert(run);
    }
    // A fixed reach would pass both bounds, so the lengths must also vary with the seed.
    EXPECT_GE(runs.size(), 6u);
}

TEST_F(DigBeamTest, InAMazeTheBeamOpensOneWallAndStops) {
    level.flags.maze_level = 1;
    zap(1, 0, 0, 3);
    // The wall turns to plain floor here, not to the doorway made on an ordinary level.
    EXPECT_EQ(level.cells[15][6].terrain, TER_ROOM);
    EXPECT_EQ(level.cells[16][6].terrain, TER_STONE);
}

TEST_F(DigBeamTest, ABoulderInThePathSplitsAndAClosedDoorCrumbles) {
    boulder_at(12, 6);
    door_at(15, 6, D_CLOSED);
    zap(-1, 0, 0, 3); // west, away from the door
    EXPECT_TRUE(was_told("岩は真っぷたつになった！"));
    EXPECT_EQ(sobj_at(BOULDER, 12, 6), nullptr);
    zap(1, 0, 0, 3);
    EXPECT_TRUE(was_told("扉は崩れ落ちた！"));
    EXPECT_EQ(level.cells[15][6].info, D_NODOOR);
    // The door does not stop the beam, which goes on into the stone behind it.
    EXPECT_EQ(level.cells[16][6].terrain, TER_CORRIDOR);
}

TEST_F(DigBeamTest, ZappedUpTheBeamBringsARockDownOnTheHerosHead) {
    // Plenty of hit points, so the rock's damage shows as a loss and not as a death.
    u.hp = u.hp_max = 100;
    zap(0, 0, -1, 3);
    EXPECT_TRUE(was_told("の岩がガタガタしはじめた．"));
    EXPECT_TRUE(was_told("に落ちてきた！"));
    EXPECT_NE(sobj_at(ROCK, u.x, u.y), nullptr);
    EXPECT_LT(u.hp, 100);
}

} // namespace
