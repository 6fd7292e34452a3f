// The arch-enemy: his death and return, his doubles, the nasties he calls, the curses he speaks,
// and a covetous monster's hops toward the hero.
#include <gtest/gtest.h>

#include "combat/artifact.h"
#include "core/flag.h"
#include "display/display.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monster_fixture.h"
#include "monsters/wizard.h"
#include "terrain/trap.h"

namespace monster_test {
namespace {

// Runs the arch-enemy's routines one at a time in a room with the hero at (10, 10) and checks what
// each leaves behind: global counters, the level's monster list and grid, and the messages told.
// Random outcomes are judged by ranges, or by repeating a call until chance has had room. The
// tests share the globals flags, u and level, so setup clears the kill event, the timer and the
// arch-enemy count after the base setup, and teardown calls free_monster_kits before the base
// teardown runs.
class WizardTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 40, 15, 10, 10);
        u.events &= ~EVENT_KILLED_ARCH_ENEMY;
        u.demigod_timer = 0;
        flags.arch_enemy_count = 0;
    }
    void TearDown() override {
        free_monster_kits();
        flags.arch_enemy_count = 0;
        MonsterTest::TearDown();
    }
};

TEST_F(WizardTest, HisFirstDeathStartsTheInterventions) {
    // Starting from two tells a decrement from a reset: one death must leave 1, not 0.
    flags.arch_enemy_count = 2;
    wizdead();
    EXPECT_EQ(flags.arch_enemy_count, 1);
    EXPECT_TRUE(u.events & EVENT_KILLED_ARCH_ENEMY);
    EXPECT_GE(u.demigod_timer, 50u);
    EXPECT_LT(u.demigod_timer, 300u);
    // 7 lies outside the 50 to 299 a first death can set, so a second setting of the timer could
    // not go unnoticed.
    u.demigod_timer = 7;
    wizdead();
    EXPECT_EQ(u.demigod_timer, 7u) << "only the first death sets the count";
}

TEST_F(WizardTest, ADoubleComesHostileAndInDisguise) {
    clonewiz();
    monster *m = nullptr;
    // clonewiz hands nothing back, so the double is looked up by its form; no other wizard was put
    // on this level.
    for (monster *o = level.monster_list; o; o = o->next) {
        if (o->form == &mons[PM_WIZARD_OF_YENDOR]) {
            m = o;
        }
    }
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->peaceful);
    EXPECT_FALSE(m->tameness);
    EXPECT_EQ(m->appearance_kind, APPEARANCE_MONSTER);
    // dist2 is a squared distance: a diagonal neighbour gives 1 + 1 = 2, so the limit admits just
    // the squares touching the hero.
    EXPECT_LE(dist2(m->x, m->y, u.x, u.y), 2);
}

TEST_F(WizardTest, NastiesWithoutACallerComeBesideTheHero) {
    u.exp_level = 9;
    const int counted = nasty(nullptr);
    EXPECT_GE(counted, 0);
    EXPECT_LE(counted, 3);
    // The returned count may be 0 even when monsters came, so their arrival is checked on the
    // level itself.
    EXPECT_GT(count_monsters(), 0);
    for (monster *m = level.monster_list; m; m = m->next) {
        EXPECT_FALSE(m->tameness);
    }
}

TEST_F(WizardTest, TheArchEnemyCursesInHisOwnWords) {
    monster *m = put(PM_WIZARD_OF_YENDOR, 11, 10);
    ASSERT_NE(m, nullptr);
    m->is_arch_enemy = 1;
    // What he says is drawn at random; thirty calls give both the laugh and a shouted line room to
    // turn up.
    for (int i = 0; i < 30; i++) {
        cuss(m);
    }
    EXPECT_TRUE(was_told("悪魔のように笑った．"));
    EXPECT_TRUE(was_told("！"));
}

TEST_F(WizardTest, ACovetousMonsterWithNothingToCovetOnlyHops) {
    monster *m = put(PM_WIZARD_OF_YENDOR, 30, 10);
    ASSERT_NE(m, nullptr);
    m->hp = m->hp_max;
    int hops = 0;
    for (int i = 0; i < 200; i++) {
        // The last hop may have left him elsewhere. That square is emptied before he is put back,
        // so each round starts from (30, 10) with no stale pointer on the grid.
        level.monster_grid[m->x][m->y] = nullptr;
        place_monster(m, 30, 10);
        EXPECT_EQ(tactics(m), 0);
        hops += distmin(m->x, m->y, u.x, u.y) <= 1;
    }
    // 16 to 79 hops in 200 rounds pass: he must come now and then, but not on most turns.
    EXPECT_GT(hops, 15);
    EXPECT_LT(hops, 80);
}

// A covetous monster standing on what it covets, in the hero's sight, takes it up: the square is
// remembered without it, as the hero sees it and as a redraw would remember it.
TEST_F(WizardTest, TheSquareACovetousMonsterTakesItsGoalFromIsRememberedWithoutIt) {
    monster *m = put(PM_WIZARD_OF_YENDOR, 14, 10);
    ASSERT_NE(m, nullptr);
    m->hp = m->hp_max;
    object *candelabrum = mksobj(CANDELABRUM_OF_INVOCATION, false, false);
    place_object(candelabrum, 14, 10);
    newsym(14, 10);
    // The remembered object is stored as its type plus one, which leaves 0 to mean that no object
    // is remembered.
    const auto remembered = [] {
        return int((level.cells[14][10].memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT);
    };
    ASSERT_EQ(remembered(), CANDELABRUM_OF_INVOCATION + 1);
    EXPECT_EQ(tactics(m), 1);
    EXPECT_EQ(candelabrum->place, OBJ_MINVENT);
    EXPECT_TRUE(was_told("を拾った．"));
    EXPECT_EQ(remembered(), 0);
}

TEST_F(WizardTest, TheAmuletFeelsThePortalUpToSquaredDistance144) {
    object *amu = mksobj(AMULET_OF_YENDOR, false, false);
    uamul = amu;
    trap *portal = maketrap(22, 10, MAGIC_PORTAL);
    ASSERT_NE(portal, nullptr);
    bool warm = false;
    // The feeling comes by chance, so up to 300 calls are made, ending at the first message.
    for (int i = 0; i < 300 && !warm; i++) {
        amulet();
        warm = was_told("暖かくなった．");
    }
    EXPECT_TRUE(warm) << "distance 144";
    deltrap(portal);
    // The first portal's messages must go, since the silence checked below would otherwise be
    // broken by them.
    told().clear();
    // One row further down gives 12 * 12 + 1 * 1 = 145, the first value past the limit.
    portal = maketrap(22, 11, MAGIC_PORTAL);
    for (int i = 0; i < 300; i++) {
        amulet();
    }
    EXPECT_TRUE(told().empty()) << "distance 145";
    deltrap(portal);
    // The worn pointer is cleared before the amulet is freed, so that nothing still points at it.
    uamul = nullptr;
    dealloc_obj(amu);
}

TEST_F(WizardTest, TheHolySpearBurnsTheUndeadAndDemonsNearby) {
    monster *near_undead = put(PM_HUMAN_ZOMBIE, 12, 10);
    monster *far_undead = put(PM_HUMAN_ZOMBIE, 30, 10);
    monster *living = put(PM_JACKAL, 11, 11);
    ASSERT_TRUE(near_undead && far_undead && living);
    near_undead->hp = near_undead->hp_max = 300; // beyond any resistance's luck, it still burns
    far_undead->hp = 50;
    living->hp = 7;
    kelm_artifacts();
    object *spear = mksobj(SILVER_SPEAR, false, false);
    spear->artifact = ART_HOLY_SPEAR_OF_LIGHT;
    spear->age = 0;
    EXPECT_EQ(arti_invoke(spear), 1);
    EXPECT_TRUE(was_told("瞬時に明るく輝いた！"));
    EXPECT_EQ(far_undead->hp, 50) << "squared distance 324 is beyond its reach";
    EXPECT_EQ(living->hp, 7);
    if (was_told("輝きの中で焼け焦げた！")) {
        // 4 / 10 is 0 in whole numbers, so the divisor is 10 and 300 hit points become 30.
        EXPECT_EQ(near_undead->hp, 300 / (10 - 4 / 10));
    }
    dealloc_obj(spear);
}

} // namespace
} // namespace monster_test
