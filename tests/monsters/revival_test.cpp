// Corpses that come back: a troll rising where it lies or in the pack, and mold that grows on an
// old corpse, or does not and leaves it to rot.
#include <gtest/gtest.h>

#include "core/timeout.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "monster_fixture.h"

namespace monster_test {
namespace {

// Tests call revive_corpse and moldy_corpse directly, without waiting for a timer to fire, on
// corpses made with mkcorpstat. They then read the result from the level's monster and object
// grids, the pack and the global timer list. The hero stands at (10, 10) in each test, two squares
// from the corpses laid at (12, 10). The mold tests stop the corpse's own timers first, so that a
// rot timer seen afterwards comes from the call under test.
class RevivalTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 30, 15, 10, 10);
    }
    void TearDown() override {
        // timer_base is global and its elements point at this test's corpses, so it is emptied
        // here and not left for the next test to walk.
        clear_timers();
        free_monster_kits();
        MonsterTest::TearDown();
    }
    bool has_timer(object *o, int func) const {
        for (timer_element *t = timer_base; t; t = t->next) {
            // Both the function and the object must match, since one corpse can have timers of
            // several kinds and other objects share the list.
            if (t->func_index == func && t->arg == o) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(RevivalTest, ATrollRisesWhereItsCorpseLies) {
    object *corpse = mkcorpstat(CORPSE, nullptr, PM_TROLL, 12, 10, false);
    ASSERT_NE(corpse, nullptr);
    ASSERT_TRUE(revive_corpse(corpse, false));
    monster *m = level.monster_grid[12][10];
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->form, &mons[PM_TROLL]);
    EXPECT_TRUE(was_told("が蘇った！"));
}

TEST_F(RevivalTest, ATrollInThePackStrugglesThere) {
    object *corpse = mkcorpstat(CORPSE, nullptr, PM_TROLL, u.x, u.y, false);
    ASSERT_NE(corpse, nullptr);
    // The corpse was made on the floor, so it leaves that list before it joins the pack.
    obj_extract_self(corpse);
    corpse = addinv(corpse);
    ASSERT_TRUE(revive_corpse(corpse, false));
    EXPECT_TRUE(was_told("ナップザックで何かがもがいているような気がした！"));
    // The pack is searched by kind, because the corpse pointer may no longer be good after the
    // revival.
    for (object *o = invent; o; o = o->next) {
        EXPECT_NE(o->kind, CORPSE);
    }
}

TEST_F(RevivalTest, NoMoldGrowsInWaterAndTheCorpseRotsInstead) {
    level.cells[12][10].terrain = TER_POOL;
    object *corpse = mkcorpstat(CORPSE, nullptr, PM_JACKAL, 12, 10, false);
    ASSERT_NE(corpse, nullptr);
    (void)stop_timer(TT_ROT_CORPSE, corpse);
    (void)stop_timer(TT_MOLDY_CORPSE, corpse);
    (void)stop_timer(TT_REVIVE_MON, corpse);
    moldy_corpse(corpse, monstermoves);
    EXPECT_EQ(corpse->species, PM_JACKAL);
    EXPECT_TRUE(has_timer(corpse, TT_ROT_CORPSE));
}

TEST_F(RevivalTest, OfTwoCorpsesOneGrowsMoldAndTheOtherRots) {
    object *corpse = mkcorpstat(CORPSE, nullptr, PM_JACKAL, 12, 10, false);
    ASSERT_NE(corpse, nullptr);
    // One of the two is used up by the mold, so 2 - 1 = 1 must be left lying.
    corpse->quantity = 2;
    (void)stop_timer(TT_ROT_CORPSE, corpse);
    (void)stop_timer(TT_MOLDY_CORPSE, corpse);
    (void)stop_timer(TT_REVIVE_MON, corpse);
    moldy_corpse(corpse, monstermoves);
    monster *m = level.monster_grid[12][10];
    ASSERT_NE(m, nullptr);
    // Only the class is checked, so the test holds whichever fungus grows.
    EXPECT_EQ(m->form->mlet, S_FUNGUS);
    EXPECT_EQ(m->hp, m->hp_max);
    object *left = level.object_grid[12][10];
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->quantity, 1);
    EXPECT_EQ(left->species, PM_JACKAL);
    EXPECT_TRUE(has_timer(left, TT_ROT_CORPSE));
}

} // namespace
} // namespace monster_test
