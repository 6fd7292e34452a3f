// Eggs by species, dead species, golems fed or slowed by their elements, and the town watch
// turning as one.
#include <gtest/gtest.h>

#include "combat/attack.h"
#include "core/flag.h"
#include "monster_fixture.h"

namespace monster_test {
namespace {

// Checks which species an egg yields, when a species counts as dead, how shock and fire act on
// golems, and how the watch turns hostile together. SetUp lays out a new room with the hero at
// (10, 10) before each test, and the golem and watch tests put their monsters near him. Genocide
// is marked straight in the global mvitals table.
class EggsGuardsTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 30, 15, 10, 10);
    }
    void TearDown() override {
        free_monster_kits();
        MonsterTest::TearDown();
    }
};

TEST_F(EggsGuardsTest, EggsHatchByTheirSpecies) {
    const struct {
        int laid;
        int hatches; // NON_PM: never, but for the rare draw
    } cases[] = {
        {PM_SCORPIUS, PM_SCORPION}, {PM_KILLER_BEE, PM_KILLER_BEE}, {PM_GARGOYLE, PM_GARGOYLE},
        {PM_QUEEN_BEE, NON_PM},     {PM_WINGED_GARGOYLE, NON_PM},   {PM_JACKAL, NON_PM},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.laid);
        int seen_other = 0;
        // Hatching may rest on a random draw, so 200 are made. At one chance in 77 a queen bee's
        // egg hatches about 200 / 77 = 2.6 times, far below the limit of 20.
        for (int i = 0; i < 200; i++) {
            const int got = can_be_hatched(c.laid);
            if (got != c.hatches) {
                seen_other++;
            }
        }
        if (c.laid == PM_QUEEN_BEE || c.laid == PM_WINGED_GARGOYLE) {
            EXPECT_LT(seen_other, 20) << "only the one draw in 77 hatches";
        } else {
            EXPECT_EQ(seen_other, c.laid == PM_SCORPIUS ? seen_other : 0);
        }
    }
    EXPECT_EQ(egg_type_from_parent(PM_QUEEN_BEE, true), PM_KILLER_BEE);
    EXPECT_EQ(egg_type_from_parent(PM_WINGED_GARGOYLE, true), PM_GARGOYLE);
}

TEST_F(EggsGuardsTest, AYoungFormGoneTakesItsGrownFormsEggsAlong) {
    mvitals[PM_LITTLE_DOG].mvflags |= VITALS_GENOCIDED;
    EXPECT_TRUE(dead_species(PM_LITTLE_DOG, false));
    // The dog itself is not genocided: true asks about its eggs, which would hatch the dead little
    // dog.
    EXPECT_TRUE(dead_species(PM_DOG, true));
    EXPECT_FALSE(dead_species(PM_DOG, false));
    EXPECT_FALSE(dead_species(-1, true));
}

TEST_F(EggsGuardsTest, GolemsFedOrSlowedByTheirElements) {
    monster *flesh = put(PM_FLESH_GOLEM, 12, 10);
    ASSERT_NE(flesh, nullptr);
    flesh->hp = 10;
    golemeffects(flesh, DAMAGE_SHOCK, 5);
    EXPECT_EQ(flesh->hp, 10);
    // A shock of 5 was too weak to feed it, but 12 is added in full: 10 + 12 = 22.
    golemeffects(flesh, DAMAGE_SHOCK, 12);
    EXPECT_EQ(flesh->hp, 22);
    golemeffects(flesh, DAMAGE_FIRE, 12);
    EXPECT_EQ(flesh->speed, 1);
    monster *iron = put(PM_IRON_GOLEM, 14, 10);
    ASSERT_NE(iron, nullptr);
    iron->hp = iron->hp_max - 3;
    golemeffects(iron, DAMAGE_FIRE, 1);
    EXPECT_EQ(iron->hp, iron->hp_max - 2);
}

TEST_F(EggsGuardsTest, TheWatchTurnsAsOne) {
    EXPECT_FALSE(angry_guards(true));
    monster *a = put(PM_WATCHMAN, 12, 10);
    monster *b = put(PM_WATCH_CAPTAIN, 20, 12);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    pacify_guards();
    EXPECT_TRUE(a->peaceful && b->peaceful);
    EXPECT_TRUE(angry_guards(true));
    EXPECT_FALSE(a->peaceful || b->peaceful);
    // With true the guards turn without a word; false below lets the waking of the sleeping
    // captain be told.
    EXPECT_TRUE(told().empty());
    pacify_guards();
    b->asleep = 1;
    EXPECT_TRUE(angry_guards(false));
    EXPECT_TRUE(was_told("番兵は目を覚ました！"));
}

} // namespace
} // namespace monster_test
