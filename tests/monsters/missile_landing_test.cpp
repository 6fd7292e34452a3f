// What monsters' missiles do when they come down: a rocket bursts where it lands, and a hero in
// a unicorn's form catches the gems thrown at him.
#include <gtest/gtest.h>

#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "hero/move_fixture.h"
#include "monsters/makemon.h"
#include "monsters/monster_fixture.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"

namespace {

using monster_test::MonsterTest;
using move_test::told;
using move_test::was_told;

// Sends missiles straight through drop_throw and m_throw in a small room with the hero at (12, 6),
// then looks at the messages, the floor squares and the head of the hero's inventory. The rocket
// is dropped without a thrower, while each gem is first given to an orc in the hero's row and
// thrown from there.
class MonsterMissileTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 18, 8, 12, 6);
    }
};

TEST_F(MonsterMissileTest, ARocketBurstsWhereItLands) {
    object *rocket = mksobj(ROCKET, false, false);
    // The landing square is set in bhitpos as well as passed to drop_throw, and the two have to
    // agree.
    bhitpos = {16, 6};
    EXPECT_EQ(drop_throw(nullptr, rocket, false, 16, 6), 1) << "nothing of it lands";
    EXPECT_TRUE(was_told("火の玉を上げて爆発した！"));
    EXPECT_EQ(level.object_grid[16][6], nullptr);
}

TEST_F(MonsterMissileTest, AHeroInAUnicornsFormCatchesGems) {
    u.species_now = PM_WHITE_UNICORN;
    youmonst.form = &mons[PM_WHITE_UNICORN];
    monster *thrower = put(PM_HILL_ORC, 16, 6);
    struct row {
        int kind;
        const char *told;
        bool kept;
    };
    const row rows[] = {
        {RUBY, "思惑があるのではないかと想像しながら", true},
        {WORTHLESS_RED_GLASS, "ガラクタに興味はない．", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(obj_actual_name(r.kind));
        told().clear();
        object *gem = mksobj(r.kind, false, false);
        (void)mpickobj(thrower, gem);
        // Thrown west from x = 16 with a range of 5, so the gem reaches the hero at x = 12 after
        // four steps.
        m_throw(thrower, 16, 6, -1, 0, 5, gem);
        EXPECT_TRUE(was_told(r.told));
        object *held = invent;
        // The ruby from the first row is still in the pack during the second, so the test compares
        // kinds and not merely whether something is held.
        EXPECT_EQ(held && held->kind == r.kind, r.kept) << "a real gem is kept";
        if (!r.kept) {
            object *there = level.object_grid[12][6];
            ASSERT_NE(there, nullptr) << "glass falls at the hero's feet";
            EXPECT_EQ(there->kind, r.kind);
            EXPECT_TRUE(objects_flag(r.kind, KF_KIND_KNOWN)) << "and is known for glass";
        }
    }
}

} // namespace
