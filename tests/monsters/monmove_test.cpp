// A monster's turn and its movement on a level built by hand: approaching and fleeing, doors,
// what scares it, waking, and its regeneration.
#include <gtest/gtest.h>

#include "monsters/monster_fixture.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

class MonMoveTest : public MonsterTest {
protected:
    // A lit room with a closed door in its east wall at (21, 7) and a corridor beyond it.
    void room_door_corridor(int door_state) {
        room_with_hero(10, 5, 20, 10, 18, 7);
        door_at(21, 7, door_state);
        for (int x = 22; x <= 28; x++) {
            corridor_at(x, 7);
        }
        see_all();
    }
};

TEST_F(MonMoveTest, AMonsterThatSeesTheHeroComesAndAttacks) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *m = put(PM_JACKAL, 24, 11);
    int d = dist2(m->x, m->y, u.x, u.y);
    for (int i = 0; i < 20 && !monnear(m, u.x, u.y); i++) {
        ASSERT_EQ(dochug(m), 0);
        int now = dist2(m->x, m->y, u.x, u.y);
        EXPECT_LE(now, d) << "never away from the hero";
        d = now;
    }
    ASSERT_TRUE(monnear(m, u.x, u.y));
    told().clear();
    (void)dochug(m);
    // the bite is told, whether it lands or not
    EXPECT_TRUE(was_told("ジャッカルは噛みついた！") || was_told("ジャッカルの攻撃は"))
        << test_support::listing(told());
}

TEST_F(MonMoveTest, AFleeingMonsterMovesAway) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *m = put(PM_JACKAL, 18, 8); // far enough that the hero's nearness does not count
    monflee(m, 0, false, false);
    int d = dist2(m->x, m->y, u.x, u.y);
    for (int i = 0; i < 10; i++) {
        (void)m_move(m, 0);
        int now = dist2(m->x, m->y, u.x, u.y);
        EXPECT_GE(now, d);
        d = now;
    }
    EXPECT_GT(d, 200) << "off toward the far corner";
}

TEST_F(MonMoveTest, AGridBugNeverStepsDiagonally) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *bug = put(PM_GRID_BUG, 25, 11);
    for (int i = 0; i < 200; i++) {
        int ox = bug->x, oy = bug->y;
        bug->fleeing = (i / 20) % 2;
        (void)m_move(bug, 0);
        EXPECT_LE(std::abs(bug->x - ox) + std::abs(bug->y - oy), 1);
    }
}

TEST_F(MonMoveTest, DoorsByWhoMeetsThem) {
    struct {
        int mndx;
        int door;
        bool passes;
        int door_after; // -1: any state that no longer blocks
    } cases[] = {
        {PM_JACKAL, D_CLOSED, false, D_CLOSED},    // no hands: it stops at the door
        {PM_HILL_ORC, D_CLOSED, true, D_ISOPEN},   // hands: it opens the door
        {PM_HILL_ORC, D_LOCKED, false, D_LOCKED},  // without a key a lock holds it
        {PM_HILL_GIANT, D_CLOSED, true, D_ISOPEN}, // a giant has hands too
        {PM_HILL_GIANT, D_LOCKED, true, -1},       // but breaks a lock it cannot open
        {PM_OWLBEAR, D_LOCKED, false, D_LOCKED},   // a big beast is no door-breaker
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(mons[c.mndx].mname) + " door " + std::to_string(c.door));
        room_door_corridor(c.door);
        monster *m = put(c.mndx, 24, 7);
        ASSERT_NE(m, nullptr);
        bool reached_room = false;
        for (int i = 0; i < 20 && !reached_room; i++) {
            (void)m_move(m, 0);
            reached_room = m->x <= 20;
        }
        EXPECT_EQ(reached_room, c.passes);
        int after = level.cells[21][7].info;
        if (c.door_after >= 0) {
            EXPECT_EQ(after, c.door_after);
        } else {
            EXPECT_TRUE(after == D_NODOOR || after == D_BROKEN) << after;
        }
        mongone(m);
        dmonsfree();
    }
}

TEST_F(MonMoveTest, AnOpenedDoorIsSeenOrHeard) {
    room_door_corridor(D_CLOSED);
    monster *m = put(PM_HILL_ORC, 22, 7);
    told().clear();
    for (int i = 0; i < 5 && level.cells[21][7].info == D_CLOSED; i++) {
        (void)m_move(m, 0);
    }
    EXPECT_TRUE(was_told("扉が開くのを見た．") || was_told("扉が開く音を聞いた．"));
}

TEST_F(MonMoveTest, AScrollOfScareMonsterKeepsMonstersOff) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    object *scroll = mksobj(SCR_SCARE_MONSTER, false, false);
    place_object(scroll, 13, 7); // right between the hero and the corridor of the room
    monster *m = put(PM_JACKAL, 20, 7);
    u.hp = u.hp_max = 10000; // the bites it gets in from beside the scroll do not end the test
    for (int i = 0; i < 150; i++) {
        (void)dochug(m);
        ASSERT_FALSE(m->x == 13 && m->y == 7) << "on the scroll after " << i << " turns";
    }
    // a human is not frightened by it
    monster *h = put(PM_WATCHMAN, 14, 8);
    EXPECT_FALSE(onscary(13, 7, h));
    // a hostile monster next to a hero who stands on the scroll flees instead of striking
    rloc_to(m, 15, 9);
    hero_at(13, 7);
    see_all();
    rloc_to(m, 14, 7);
    told().clear();
    (void)dochug(m);
    EXPECT_TRUE(m->fleeing);
    EXPECT_FALSE(was_told("ジャッカルは噛みついた！") || was_told("ジャッカルの攻撃は"))
        << test_support::listing(told());
}

TEST_F(MonMoveTest, WhoIsNeverFrightened) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    object *scroll = mksobj(SCR_SCARE_MONSTER, false, false);
    place_object(scroll, 20, 8);
    struct {
        const char *what;
        int mndx;
        void (*setup)(monster *);
        bool scared;
    } cases[] = {
        {"a hostile jackal", PM_JACKAL, [](monster *) {}, true},
        {"a peaceful one", PM_JACKAL, [](monster *m) { m->peaceful = 1; }, false},
        {"a blind one", PM_JACKAL, [](monster *m) { m->can_see = 0; }, false},
        {"a shopkeeper", PM_JACKAL, [](monster *m) { m->is_shopkeeper = 1; }, false},
        {"a human", PM_WATCHMAN, [](monster *) {}, false},
        {"the minotaur", PM_MINOTAUR, [](monster *) {}, false},
        {"Death", PM_DEATH, [](monster *) {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = put(c.mndx, 25, 10);
        ASSERT_NE(m, nullptr);
        c.setup(m);
        EXPECT_EQ(onscary(20, 8, m), c.scared);
        mongone(m);
        dmonsfree();
    }
    // an altar frightens vampires only
    level.cells[22][9].terrain = TER_ALTAR;
    monster *vampire = put(PM_VAMPIRE, 25, 10);
    monster *jackal = put(PM_JACKAL, 26, 10);
    EXPECT_TRUE(onscary(22, 9, vampire));
    EXPECT_FALSE(onscary(22, 9, jackal));
}

TEST_F(MonMoveTest, FleeTimersAddUp) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *m = put(PM_JACKAL, 25, 10);
    monflee(m, 1, false, false);
    EXPECT_EQ(m->flee_timer, 2) << "a time of exactly 1 becomes 2";
    m->flee_timer = 100;
    monflee(m, 50, false, false);
    EXPECT_EQ(m->flee_timer, 127) << "100 + 50 is capped";
    m->flee_timer = 0; // fleeing without limit
    monflee(m, 20, false, false);
    EXPECT_EQ(m->flee_timer, 0);
    EXPECT_TRUE(m->fleeing);
    m->fleeing = 0;
    told().clear();
    monflee(m, 5, true, true);
    EXPECT_TRUE(was_told("は怯えて逃げ出した！"));
}

TEST_F(MonMoveTest, RegenerationOnTheTwentiethTurns) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *jackal = put(PM_JACKAL, 25, 10);
    monster *golem = put(PM_STRAW_GOLEM, 26, 10);
    jackal->hp = jackal->hp_max - 2;
    golem->hp = golem->hp_max - 2;
    moves = 39;
    mon_regen(jackal, false);
    mon_regen(golem, false);
    EXPECT_EQ(jackal->hp, jackal->hp_max - 2);
    moves = 40;
    mon_regen(jackal, false);
    mon_regen(golem, false);
    EXPECT_EQ(jackal->hp, jackal->hp_max - 1);
    EXPECT_EQ(golem->hp, golem->hp_max - 2) << "a golem never heals this way";
}

TEST_F(MonMoveTest, ASleeperOutOfSightNeverWakesByItself) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    room_at(23, 5, 30, 10); // beyond a wall, out of the hero's line of sight
    see_all();
    monster *m = put(PM_JACKAL, 23, 7);
    m->asleep = 1;
    u.props[prop::aggravate_monster].intrinsic = PROP_FROM_OUTSIDE;
    for (int i = 0; i < 200; i++) {
        (void)dochug(m);
    }
    EXPECT_TRUE(m->asleep);
    rloc_to(m, 16, 7); // in sight, and the hero aggravates monsters
    (void)dochug(m);
    EXPECT_FALSE(m->asleep);
}

TEST_F(MonMoveTest, AWaitingMonsterStaysUntilItSeesTheHero) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    room_at(23, 5, 30, 10);
    see_all();
    monster *m = put(PM_JACKAL, 26, 7);
    m->strategy = STRAT_WAITFORU;
    for (int i = 0; i < 20; i++) {
        EXPECT_EQ(dochug(m), 0);
    }
    EXPECT_EQ(m->x, 26);
    EXPECT_TRUE(m->strategy & STRAT_WAITFORU);
    m->hp = m->hp_max - 1; // a wound ends the wait
    (void)dochug(m);
    EXPECT_FALSE(m->strategy & STRAT_WAITFORU);
}

TEST_F(MonMoveTest, TheTurnLoopMovesMonstersBySpeed) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *fast = put(PM_JACKAL, 28, 11);
    fast->movement = 36;
    int moves_made = 0;
    int ox = fast->x, oy = fast->y;
    while (movemon()) {
        moves_made++;
    }
    EXPECT_EQ(moves_made, 2) << "three actions for 36 points: the pass reports two more";
    EXPECT_EQ(fast->movement, 0);
    EXPECT_TRUE(fast->x != ox || fast->y != oy);
}

} // namespace
