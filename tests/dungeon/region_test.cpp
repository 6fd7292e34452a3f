// Gas clouds as regions: their shape, how they thin and go, who is inside them and what the gas
// does to the hero and to monsters.
#include <gtest/gtest.h>

#include "monsters/monster_fixture.h"

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "monsters/monst.h"

namespace {

using monster_test::MonsterTest;
using monster_test::was_told;

// Follows gas clouds from creation through thinning to removal, and checks what they do to the
// hero, monsters and remembered squares. Tests create a cloud, often set its ttl by hand to reach
// a turning point, call run_regions to pass a turn, then read the regions table, n_regions and the
// told messages. The table is shared, so the fixture clears it after each test, before the base
// fixture takes down the level. The hero starts with 200 hit points so that a turn in the gas can
// be measured.
class RegionTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 3, 40, 15, 10, 8);
        // A cloud made while this is set is marked as not the hero's, so tests start with it off.
        flags.monsters_moving = 0;
        u.hp = u.hp_max = 200;
    }
    void TearDown() override {
        clear_regions();
        MonsterTest::TearDown();
    }
    // Counts covered squares by asking about every square of the map, so a stray square far from
    // the centre shows up too.
    static int squares(const region *reg) {
        int n = 0;
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                n += inside_region(reg, x, y);
            }
        }
        return n;
    }
};

TEST_F(RegionTest, ACloudIsADiamondOfItsRadius) {
    region *one = create_gas_cloud(30, 8, 1, 10);
    EXPECT_EQ(squares(one), 1);
    EXPECT_TRUE(inside_region(one, 30, 8));
    region *three = create_gas_cloud(20, 8, 3, 10);
    // Radius 3 reaches two squares from the centre, counted as dx + dy: columns of 1, 3, 5, 3 and
    // 1 make 13. The square (18, 7) is 2 + 1 = 3 away and so outside.
    EXPECT_EQ(squares(three), 13);
    for (auto [x, y] : {std::pair{20, 6}, {20, 10}, {18, 8}, {22, 8}, {19, 7}, {21, 9}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_TRUE(inside_region(three, x, y));
    }
    EXPECT_FALSE(inside_region(three, 18, 7));
    EXPECT_FALSE(inside_region(three, 22, 9));
    EXPECT_EQ(n_regions, 2);
}

TEST_F(RegionTest, ACloudThinsByHalvesAndGoesBelowFive) {
    region *cloud = create_gas_cloud(30, 8, 2, 20);
    EXPECT_GE(cloud->ttl, 4);
    EXPECT_LE(cloud->ttl, 6);
    std::vector<int> strengths;
    for (int turn = 0; turn < 40 && n_regions > 0; turn++) {
        // The strength is noted when time has run out but before the run that halves or removes
        // the cloud, giving one entry per stage. At 20, 10 and 5 it is halved and gets new time;
        // at 2 it is below five and goes. The turn limit keeps a cloud that never ends from
        // hanging the test.
        if (regions[0]->ttl == 0) {
            strengths.push_back(regions[0]->arg);
        }
        run_regions();
    }
    EXPECT_EQ(n_regions, 0);
    EXPECT_EQ(strengths, (std::vector<int>{20, 10, 5, 2}));
}

TEST_F(RegionTest, TheHeroMadeTheCloudUnlessMonstersWereMoving) {
    region *read = create_gas_cloud(30, 8, 1, 10);
    EXPECT_FALSE(read->player_flags & REG_NOT_HEROS);
    flags.monsters_moving = 1;
    region *breathed = create_gas_cloud(32, 8, 1, 10);
    EXPECT_TRUE(breathed->player_flags & REG_NOT_HEROS);
}

TEST_F(RegionTest, TheHeroInsideCoughsOrBurnsByPoisonResistance) {
    struct gas_case {
        const char *label;
        bool resistant;
        const char *told;
        bool hurt;
    };
    for (const gas_case &c : {gas_case{"resistant", true, "咳きこんだ！", false},
                              gas_case{"not resistant", false, "血を吐いた！", true}}) {
        SCOPED_TRACE(c.label);
        // The first case's cloud and message would otherwise still be there to affect the second.
        clear_regions();
        monster_test::told().clear();
        u.props[prop::poison_resistance].intrinsic = c.resistant ? 1 : 0;
        u.hp = 200;
        region *cloud = create_gas_cloud(u.x, u.y, 2, 10);
        // Creation itself marks a hero already standing in the cloud; no step is needed.
        EXPECT_TRUE(cloud->player_flags & REG_HERO_INSIDE);
        run_regions();
        EXPECT_TRUE(was_told(c.told));
        EXPECT_EQ(u.hp < 200, c.hurt);
    }
}

TEST_F(RegionTest, LeavingAndEnteringFollowTheHerosSteps) {
    region *cloud = create_gas_cloud(20, 8, 2, 10);
    EXPECT_FALSE(cloud->player_flags & REG_HERO_INSIDE);
    // The square passed in decides the result: the hero's own position is not changed here, yet
    // the flag follows the call.
    EXPECT_TRUE(in_out_region(20, 8));
    EXPECT_TRUE(cloud->player_flags & REG_HERO_INSIDE);
    EXPECT_TRUE(in_out_region(30, 8));
    EXPECT_FALSE(cloud->player_flags & REG_HERO_INSIDE);
}

TEST_F(RegionTest, MonstersAreListedOnceAndDroppedWhenDeadOrGone) {
    monster *inside = put(PM_JACKAL, 20, 8);
    ASSERT_NE(inside, nullptr);
    inside->hp = inside->hp_max = 1000;
    region *cloud = create_gas_cloud(20, 8, 3, 10);
    EXPECT_TRUE(mon_in_region(cloud, inside));
    // A step from one covered square to another must not list the monster a second time.
    EXPECT_TRUE(m_in_out_region(inside, 21, 8));
    EXPECT_EQ(cloud->monsters.size(), 1u);
    monster *walker = put(PM_JACKAL, 24, 8);
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(m_in_out_region(walker, 22, 8));
    EXPECT_EQ(cloud->monsters.size(), 2u);
    EXPECT_TRUE(m_in_out_region(walker, 25, 8));
    EXPECT_FALSE(mon_in_region(cloud, walker));
    // Only the hit points are zeroed, so it is run_regions that has to notice the death and drop
    // the entry. The walker has already left, so the list ends empty.
    inside->hp = 0;
    run_regions();
    EXPECT_TRUE(cloud->monsters.empty());
}

TEST_F(RegionTest, GasSparesTheBreathlessAndBlindsAndHurtsTheRest) {
    monster *jackal = put(PM_JACKAL, 20, 8);
    monster *golem = put(PM_GLASS_GOLEM, 21, 8);
    ASSERT_NE(jackal, nullptr);
    ASSERT_NE(golem, nullptr);
    // Enough hit points to outlive the gas, so the loss can be read from a living monster.
    jackal->hp = jackal->hp_max = 1000;
    const int golem_hp = golem->hp;
    create_gas_cloud(20, 8, 3, 10);
    run_regions();
    EXPECT_TRUE(was_told("咳きこんだ！"));
    EXPECT_LT(jackal->hp, 1000);
    EXPECT_FALSE(jackal->can_see);
    EXPECT_EQ(golem->hp, golem_hp);
}

TEST_F(RegionTest, CthulhuRisesOnlyWhenHisCloudFinallyGoes) {
    region *cloud = create_cthulhu_death_cloud(20, 8, 2, 8);
    auto cthulhus = [] {
        int n = 0;
        for (monster *m = level.monster_list; m; m = m->next) {
            n += m->species_number == PM_CTHULHU && m->hp > 0;
        }
        return n;
    };
    // Setting the time to zero brings on the next thinning at once. Strength 8 is not below five,
    // so the cloud stays at 4; the second time 4 is below five, the cloud goes and Cthulhu
    // appears.
    cloud->ttl = 0;
    run_regions(); // 8 thins to 4
    EXPECT_EQ(n_regions, 1);
    EXPECT_EQ(cthulhus(), 0);
    regions[0]->ttl = 0;
    run_regions();
    EXPECT_EQ(n_regions, 0);
    EXPECT_EQ(cthulhus(), 1);
}

TEST_F(RegionTest, AVisibleCloudIsSeenWhileItHasTimeLeft) {
    region *cloud = create_gas_cloud(20, 8, 2, 10);
    EXPECT_EQ(visible_region_at(20, 8), cloud);
    EXPECT_EQ(visible_region_at(25, 8), nullptr);
    // A cloud out of time is still in the table until the next run, but no longer counts as
    // visible.
    cloud->ttl = 0;
    EXPECT_EQ(visible_region_at(20, 8), nullptr);
}

TEST_F(RegionTest, WhatACloudCoversIsRememberedTheTurnItsTimeRunsOutAndCoveredAgainAsItThins) {
    level.flags.hero_memory = 1;
    region *cloud = create_gas_cloud(20, 8, 2, 10);
    object *dagger = mksobj(DAGGER, false, false);
    place_object(dagger, 20, 8);
    newsym(20, 8); // under the cloud: drawn as the cloud, and not remembered
    ASSERT_EQ(level.cells[20][8].memory & MEM_OBJECT_MASK, 0u);
    // One turn left: this run takes the time to 0 without thinning the cloud, which uncovers the
    // square for a turn.
    cloud->ttl = 1;
    run_regions();
    ASSERT_EQ(cloud->ttl, 0);
    EXPECT_EQ(visible_region_at(20, 8), nullptr);
    // The object field holds the object's number plus one, which leaves zero to mean that nothing
    // is remembered, as checked above.
    EXPECT_EQ((level.cells[20][8].memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT,
              uint32_t(DAGGER + 1))
        << "its last turn shows the dagger: the hero remembers it as a restore's redraw would";
    run_regions(); // 10 thins to 5: covered again
    ASSERT_EQ(n_regions, 1);
    EXPECT_EQ(visible_region_at(20, 8), regions[0]);
    // The dagger is taken off the floor before it is freed, or the level's lists would still point
    // to it.
    obj_extract_self(dagger);
    dealloc_obj(dagger);
}

} // namespace
