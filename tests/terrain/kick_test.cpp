// Kicking, hurtling and breaking on a level built by hand: doors under kicks and the town watch,
// gold too heavy to move, the line a hurtled hero walks, and which objects break.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/move_fixture.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monster_fixture.h"
#include "support/key_queue.h"
#include "support/level_support.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"

namespace {

using monster_test::MonsterTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

// The hero stands at (14, 6) with a locked door just east of him and a corridor square beyond it.
// Most tests swap what is on (15, 6) and kick it.
class KickTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        flags.sound = 1; // the watch is heard
        saved_ = windowprocs;
        // The chain is saved because make_town() points it at a member of this fixture, which is
        // gone once the test ends.
        saved_chain_ = sp_levchn;
        test_support::read_keys_from_queue();
        room_at(10, 5, 14, 8);
        hero_at(14, 6);
        door_at(15, 6, D_LOCKED);
        corridor_at(16, 6);
        see_all();
    }
    void TearDown() override {
        sp_levchn = saved_chain_;
        // The boots never enter the pack, so the fixture owns them and has to free them itself,
        // then clear `uarmf` so that it does not point at freed memory.
        if (boots_) {
            dealloc_obj(boots_);
        }
        uarmf = nullptr;
        windowprocs = saved_;
        MonsterTest::TearDown();
    }
    int door() const {
        return level.cells[15][6].info;
    }
    // The kick aimed east; its result.
    int kick_east() {
        // Forgetting earlier messages makes was_told() speak of this kick alone. The 'l' answers
        // the direction question with east.
        told().clear();
        queued_keys.push_back('l');
        return dokick();
    }
    // The level becomes a town, as the mines' town is.
    void make_town() {
        // The node takes the number of the level the hero is on and stands alone in the chain, so
        // the current level is the one special level and it is a town.
        town_.level = u.level_now;
        town_.flags.town = 1;
        town_.next = nullptr;
        sp_levchn = &town_;
    }
    monster *watchman_at(int x, int y) {
        monster *m = makemon(&mons[PM_WATCHMAN], x, y, creation_flag::no_inventory);
        m->peaceful = 1;
        return m;
    }
    void weak_hero() {
        // The maximum is lowered along with the base value, so both agree at 3.
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 3;
        }
    }
    void kicking_boots() {
        boots_ = mksobj(KICKING_BOOTS, false, false);
        // Worn by setting the slot directly, without the steps of putting boots on.
        uarmf = boots_;
    }
    window_procs saved_{};
    special_level_node *saved_chain_ = nullptr;
    special_level_node town_{};
    object *boots_ = nullptr;
};

TEST_F(KickTest, KicksAtAirAndRockTellTheirOwnStories) {
    struct row {
        int terrain;
        const char *told;
        int time;
    };
    const row rows[] = {
        {TER_ROOM, "何もない空間を蹴った．", 0},
        {TER_VERTICAL_WALL, "いてっ！怪我した！", 1},
        {TER_STONE, "いてっ！怪我した！", 1},
    };
    u.attr_base[A_DEX] = u.attr_max[A_DEX] = 18; // no strained muscle at the air
    for (const row &r : rows) {
        SCOPED_TRACE(r.told);
        level.cells[15][6].terrain = static_cast<int8_t>(r.terrain);
        // Drops the D_LOCKED that SetUp left in the cell, since the square is no longer a door.
        level.cells[15][6].info = 0;
        const int hp = u.hp;
        EXPECT_EQ(kick_east(), r.time);
        EXPECT_TRUE(was_told(r.told));
        if (r.time) {
            EXPECT_LT(u.hp, hp) << "the foot hurts";
        }
        // Each row starts from the same hit points, so the hurts do not add up over the table.
        u.hp = hp;
        u.props[prop::wounded_legs] = {}; // a hurt foot would refuse the next kick
    }
}

TEST_F(KickTest, ALockedDoorGivesWayToStrongKicks) {
    kicking_boots(); // the boots make every kick strong enough
    EXPECT_EQ(kick_east(), 1);
    EXPECT_TRUE(was_told("扉を蹴ると，壊れて開いた！"));
    EXPECT_EQ(door(), D_BROKEN);
    EXPECT_EQ(kick_east(), 0) << "a broken door is empty air";
}

TEST_F(KickTest, TheWatchWarnsOnceAndArrestsTheSecondTime) {
    make_town();
    watchman_at(12, 6);
    weak_hero(); // rnl(35) below 3: the door nearly always holds
    std::vector<std::string> answers;
    // Ends at the second answer, when the door gives way, or after 60 kicks, so an unlucky run
    // cannot loop forever.
    for (int i = 0; i < 60 && answers.size() < 2 && door() == D_LOCKED; i++) {
        kick_east();
        // Only a kick that the door withstood is counted. "silent" stands for a watchman who said
        // neither line, so that case fails the comparisons below instead of being passed over.
        if (was_told("ぐぁぁぁん！")) {
            answers.push_back(was_told("おい，扉を破壊するのをやめろ！")     ? "warned"
                              : was_told("止まれ野蛮人！おまえを逮捕する！") ? "arrest"
                                                                             : "silent");
            if (answers.size() == 1) {
                EXPECT_TRUE(level.cells[15][6].door_warned);
                EXPECT_FALSE(door() & D_TRAPPED) << "a warning lays no trap";
            }
        }
    }
    // Must be an ASSERT, because the two lines after it index the vector.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "warned");
    EXPECT_EQ(answers[1], "arrest");
}

TEST_F(KickTest, AWarnedDoorBreaksWithoutATrapAndTheWatchCriesThief) {
    make_town();
    watchman_at(12, 6);
    // Stands in for the earlier warning, so the test needs no kick that fails first.
    level.cells[15][6].door_warned = 1;
    kicking_boots();
    EXPECT_EQ(kick_east(), 1);
    EXPECT_TRUE(was_told("扉を蹴ると，壊れて開いた！"));
    EXPECT_FALSE(was_told("扉を蹴った．")) << "no booby trap went off";
    EXPECT_TRUE(was_told("止まれ泥棒！おまえを逮捕する！"));
}

TEST_F(KickTest, GoldAboveThreeHundredPiecesDoesNotMove) {
    level.cells[15][6].terrain = TER_ROOM;
    // The two amounts lie on either side of the limit: 301 stays put with a thud, while 300 still
    // moves.
    for (int amount : {301, 300}) {
        SCOPED_TRACE(amount);
        object *gold = mkgold(amount, 15, 6);
        kick_east();
        if (amount > 300) {
            EXPECT_TRUE(was_told("ゴツン！"));
            EXPECT_EQ(level.object_grid[15][6], gold);
            // The unmoved pile is taken away, or the 300 pieces would be put on a square that
            // already holds 301.
            obj_extract_self(gold);
            dealloc_obj(gold);
        } else {
            EXPECT_FALSE(was_told("ゴツン！"));
            EXPECT_EQ(level.object_grid[15][6], nullptr) << "the gold flew on";
        }
    }
}

// A tree among sleeping gnome lords, the hit position left from a flight long ago at the map's
// corner: the fruit kicked down that strikes a monster lies where it struck, and what is told
// caught in the branches is what stayed on the tree.
TEST_F(KickTest, FruitKickedDownAmongMonstersLandsOnTheMapAndTheRestStaysInTheTree) {
    const int tx = 13, ty = 6;
    int fell = 0, strikes = 0;
    for (unsigned seed = 1; seed <= 60; seed++) {
        SCOPED_TRACE(seed);
        // Each seed starts on an emptied level, so fruit and monsters of the previous round are
        // not counted again.
        test_support::free_level_contents();
        level.cells[tx][ty].terrain = TER_TREE;
        level.cells[tx][ty].info = 0;
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                // Leaves out the tree's own square and the hero's, so seven gnome lords surround
                // the tree.
                if ((dx || dy) && !(tx + dx == u.x && ty + dy == u.y)) {
                    monster *m = makemon(&mons[PM_GNOME_LORD], tx + dx, ty + dy,
                                         creation_flag::no_inventory | creation_flag::no_wait);
                    ASSERT_NE(m, nullptr);
                    m->asleep = 1;
                }
            }
        }
        // Hit points to spare and healed legs keep one round's injuries from spoiling the next
        // kick.
        u.hp = u.hp_max = 1000;
        u.props[prop::wounded_legs] = {};
        // A stale position that no fruit may be laid at; the isok() check below fails if any
        // object ends up off the map.
        bhitpos = {0, 0};
        srandom(seed);
        told().clear();
        queued_keys.push_back('h');
        (void)dokick();
        // A kick that brings nothing down has nothing to compare, so only the rounds where fruit
        // fell go on.
        if (!was_told("木から落ちてきた！")) {
            continue;
        }
        fell++;
        if (was_told("ノームの君主に命中した")) {
            strikes++;
        }
        // Sums quantities rather than objects, as one object can be a stack of several fruits.
        long in_tree = 0;
        for (object *o = level.object_list; o; o = o->next) {
            ASSERT_TRUE(isok(o->x, o->y)) << int(o->x) << "," << int(o->y);
            in_tree += o->x == tx && o->y == ty ? o->quantity : 0;
        }
        long told_caught = 0;
        for (const std::string &line : told()) {
            if (line.find("枝にひっかかった") != std::string::npos) {
                // atol() reads the number that opens the line. With no such line the count stays
                // 0, and then the tree must hold nothing.
                told_caught = std::atol(line.c_str());
            }
        }
        EXPECT_EQ(told_caught, in_tree);
    }
    // Guards against an empty success: without enough falls and strikes among the 60 seeds, the
    // checks in the loop would prove little.
    EXPECT_GT(fell, 5);
    EXPECT_GT(strikes, 1) << "the fruit meets the monsters";
    test_support::free_level_contents();
}

// Records every square a line visits.
bool note_square(void *arg, int x, int y) {
    static_cast<std::vector<std::pair<int, int>> *>(arg)->emplace_back(x, y);
    return true;
}

// For (3, 1) the error grows by 1 a step and reaches the major length 3 on the third, so y moves
// only there. (2, 2) reaches it on every step and runs diagonally. In (-1, -3) y is the major
// axis, and (0, 0) visits nothing yet still succeeds.
TEST(WalkPathTest, TheMinorStepComesWhenTheErrorReachesTheMajorLength) {
    struct row {
        int ex, ey;
        std::vector<std::pair<int, int>> visited;
    };
    const row rows[] = {
        {3, 1, {{1, 0}, {2, 0}, {3, 1}}},
        {2, 2, {{1, 1}, {2, 2}}},
        {-1, -3, {{0, -1}, {0, -2}, {-1, -3}}},
        {0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.ex << "," << r.ey);
        std::vector<std::pair<int, int>> visited;
        // Copies, because walk_path() takes the end by pointer and may write to it, as the stopped
        // line below shows.
        int ex = r.ex, ey = r.ey;
        EXPECT_TRUE(walk_path(0, 0, &ex, &ey, note_square, &visited));
        EXPECT_EQ(visited, r.visited);
    }
}

// Stops before the third square.
bool two_squares(void *arg, int, int) {
    // Counts its calls and refuses the third, so the counter ends at 3 while the line has reached
    // only 2.
    return ++*static_cast<int *>(arg) <= 2;
}

TEST(WalkPathTest, AStoppedLineEndsOnTheLastSquareReached) {
    int steps = 0, ex = 5, ey = 0;
    EXPECT_FALSE(walk_path(0, 0, &ex, &ey, two_squares, &steps));
    EXPECT_EQ(ex, 2);
    EXPECT_EQ(ey, 0);
}

// From x = 12 a range of 3 covers 11 and 10, then meets the wall at 9 with one square left. The
// damage is rnd(3), so 20 hit points become 17 to 19 under each seed.
TEST_F(KickTest, AHeroHurtledIntoAWallStopsBeforeItAndIsHurt) {
    hero_at(12, 6);
    for (unsigned seed = 1; seed < 30; seed++) {
        srandom(seed);
        hero_at(12, 6);
        u.hp = u.hp_max = 20;
        u.trap_time = 0;
        // Being hurtled leaves the hero helpless, so this is reset for each seed together with his
        // place and hit points.
        multi = 0;
        told().clear();
        hurtle(-1, 0, 3, true);
        EXPECT_EQ(u.x, 10) << "the last free square before the west wall";
        EXPECT_TRUE(was_told("逆方向に飛ばされた．"));
        EXPECT_TRUE(was_told("いてっ！"));
        EXPECT_GE(u.hp, 20 - 3) << "rnd(2 + the one square of range left)";
        EXPECT_LT(u.hp, 20);
    }
}

TEST_F(KickTest, AHeroStuckToAMonsterIsNotHurtled) {
    monster *m = makemon(&mons[PM_WATCHMAN], 13, 7, creation_flag::no_inventory);
    u.holder = m;
    hurtle(-1, 0, 3, true);
    EXPECT_EQ(u.x, 14);
    EXPECT_EQ(multi, 0) << "no helplessness";
    EXPECT_TRUE(told().empty());
    // The hold is released before the teardown, so that the hero does not keep a pointer to a
    // monster of this level.
    u.holder = nullptr;
}

TEST(BreakTest, WhatBreaksOnImpact) {
    // There is no fixture here, so the test resets the game and fills the object table before
    // making objects.
    test_support::reset_game_state();
    init_objects();
    struct row {
        int kind;
        bool breaks;
    };
    const row rows[] = {
        {POT_WATER, true}, {CRYSTAL_BALL, true}, {MIRROR, true},
        {EGG, true},       {CREAM_PIE, true},    {WORTHLESS_RED_GLASS, false},
        {RUBY, false},     {DAGGER, false},      {EXPENSIVE_CAMERA, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(obj_actual_name(r.kind));
        int broke = 0;
        for (unsigned seed = 1; seed <= 20; seed++) {
            srandom(seed);
            object *o = mksobj(r.kind, false, false);
            // breaktest() only gives the verdict and leaves the object whole, so it still has to
            // be freed here.
            broke += breaktest(o);
            dealloc_obj(o);
        }
        // an ordinary object resists one time in a hundred
        if (r.breaks) {
            // With one resistance in a hundred, 20 tries give 0.2 on average, so a floor of 18
            // leaves room for two. The kinds that do not break get no such margin.
            EXPECT_GE(broke, 18);
        } else {
            EXPECT_EQ(broke, 0);
        }
    }
}

} // namespace
