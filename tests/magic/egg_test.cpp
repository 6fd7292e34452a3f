// Eggs: the window of turns an egg takes to hatch, a genocided species' egg that never does,
// and a laid egg that hatches beside the hero.
#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "dungeon/level.h"
#include "hero/invent.h"
#include "monsters/mondata.h"
#include "support/level_support.h"
#include "support/quiet_port.h"

namespace {

// Checks egg hatching without playing any turns: one test starts and stops the hatch timer over
// many seeds, and the others call hatch_egg directly and look at the level's monsters and objects.
// The hero stands at 10,10 on an open floor, and floor eggs lie next to him at 11,10. Timers,
// species records and the level's contents are global, so the fixture clears them around each
// test.
class EggTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        clear_timers();
        test_support::open_floor_level();
        u.x = u.y = 10;
        u.species_now = u.species_natural = PM_VALKYRIE;
        youmonst.form = &mons[PM_VALKYRIE];
        hero_lines().clear();
    }
    void TearDown() override {
        clear_timers();
        // A genocide mark left behind would keep the newt eggs of later tests from hatching.
        mvitals[PM_NEWT].mvflags = 0;
        test_support::free_level_contents();
        HeroTest::TearDown();
    }
};

TEST_F(EggTest, AnEggHatchesBetween151And200TurnsAfterItsTimerStarts) {
    object *egg = make(EGG);
    egg->species = PM_NEWT;
    // Both start outside the possible window, so the first timer drawn replaces them.
    int lo = 1000, hi = 0, never = 0;
    for (unsigned seed = 1; seed <= 400; seed++) {
        srandom(seed);
        attach_egg_hatch_timeout(egg);
        // Stopping the timer gives the turn it was due, or 0 if none was set, and leaves the egg
        // free for the next seed. A timer due at turn 152 and stopped at turn 1 counts as 151.
        long due = stop_timer(TT_HATCH_EGG, egg);
        if (!due) {
            never++; // no draw of the fifty came up: about one egg in two thousand
            continue;
        }
        int after = static_cast<int>(due - monstermoves);
        lo = after < lo ? after : lo;
        hi = after > hi ? after : hi;
    }
    EXPECT_GE(lo, 151);
    EXPECT_LE(hi, 200);
    EXPECT_LT(lo, 160) << "the window is used from its start";
    // At one in two thousand, 400 seeds should give about 0.2 such eggs, so three is a generous
    // limit.
    EXPECT_LE(never, 3);
}

TEST_F(EggTest, AGenocidedSpeciesEggNeverHatches) {
    mvitals[PM_NEWT].mvflags |= VITALS_GENOCIDED;
    object *egg = mksobj_at(EGG, 11, 10, false, false);
    egg->species = PM_NEWT;
    // A stack of three, so that losing even one egg would show.
    egg->quantity = 3;
    hatch_egg(egg, monstermoves);
    EXPECT_EQ(egg->quantity, 3);
    EXPECT_EQ(level.monster_list, nullptr);
}

TEST_F(EggTest, AnEggLaidOnTheFloorHatchesBesideIt) {
    object *egg = mksobj_at(EGG, 11, 10, false, false);
    egg->species = PM_NEWT;
    egg->quantity = 1;
    hatch_egg(egg, monstermoves);
    // Stops here if nothing hatched, since the lines below read through the pointer.
    ASSERT_NE(level.monster_list, nullptr);
    EXPECT_EQ(level.monster_list->species_number, PM_NEWT);
    EXPECT_LE(distmin(level.monster_list->x, level.monster_list->y, 11, 10), 1);
    EXPECT_EQ(level.object_grid[11][10], nullptr) << "the egg is gone";
}

TEST_F(EggTest, AnEggThatHatchesTameTellsOfTheHatchlingTamed) {
    // taming gives the hatchling a record of its own: the hero's laid egg on the floor, and a
    // dragon's egg carried
    struct tame_case {
        const char *label;
        int species;
        bool carried;
    };
    const tame_case cases[] = {{"laid by the hero", PM_NEWT, false},
                               {"a dragon's, carried", PM_BABY_RED_DRAGON, true}};
    for (const tame_case &c : cases) {
        SCOPED_TRACE(c.label);
        object *egg =
            c.carried ? addinv(mksobj(EGG, false, false)) : mksobj_at(EGG, 11, 10, false, false);
        egg->species = c.species;
        egg->quantity = 1;
        // On the floor egg 1 marks it as laid by the hero. The dragon's egg has 0, so its
        // hatchling must turn tame without that mark.
        egg->enchantment = c.carried ? 0 : 1;
        hero_lines().clear();
        hatch_egg(egg, monstermoves);
        ASSERT_NE(level.monster_list, nullptr);
        EXPECT_EQ(level.monster_list->next, nullptr) << "one hatchling, in one record";
        EXPECT_GT(level.monster_list->tameness, 0);
        // Removes the hatchling, so that the next case finds only its own in the list.
        test_support::free_level_contents();
    }
}

} // namespace
