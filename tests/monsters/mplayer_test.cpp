// Player-monsters: the kit of their role outside the endgame, and their retorts.
#include <gtest/gtest.h>

#include "core/role.h"
#include "dungeon/objects.h"
#include "monster_fixture.h"
#include "monsters/mplayer.h"

namespace monster_test {
namespace {

// Builds player-monsters with mk_mplayer and checks what they are given and what they say. One
// test makes each role in turn and bounds its level, hit points, gold and kit; the other makes one
// of the hero's own role talk, first hostile, then peaceful. Both use the room laid out in SetUp,
// and TearDown frees the kits before the base fixture's own teardown.
class MplayerTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 40, 15, 10, 10);
    }
    void TearDown() override {
        free_monster_kits();
        MonsterTest::TearDown();
    }
    static bool carries(monster *m, int kind) {
        for (object *o = m->inventory; o; o = o->next) {
            if (o->kind == kind) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MplayerTest, OutsideTheEndgameTheyAreOrdinary) {
    for (int pm = PM_ARCHEOLOGIST; pm <= PM_WIZARD; pm++) {
        SCOPED_TRACE(pm);
        // Even with the last argument true, neither a name nor a fake Amulet is expected here.
        monster *m = mk_mplayer(&mons[pm], 20, 10, true);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(mon_name(m), nullptr);
        EXPECT_FALSE(carries(m, FAKE_AMULET_OF_YENDOR));
        EXPECT_GE(m->experience_level, 1);
        EXPECT_LE(m->experience_level, 16);
        // The bounds are 1 to 10 points per level on top of 30: level 1 allows 31 to 40, level 16
        // allows 46 to 190.
        EXPECT_GE(m->hp_max, m->experience_level + 30);
        EXPECT_LE(m->hp_max, m->experience_level * 10 + 30);
        EXPECT_LT(m->gold, std::max(1, m->experience_level * 100));
        EXPECT_FALSE(m->peaceful);
        if (pm == PM_MONK) {
            for (object *o = m->inventory; o; o = o->next) {
                EXPECT_NE(o->class_code, WEAPON_CLASS);
            }
        }
        // The next role is put on the same square, so this one has to go first.
        mongone(m);
        dmonsfree();
    }
    EXPECT_EQ(mk_mplayer(&mons[PM_JACKAL], 20, 10, false), nullptr);
}

TEST_F(MplayerTest, AWomanOfTheHerosOwnRoleAnswersFromHerTable) {
    urole.malenum = PM_VALKYRIE;
    urole.femalenum = NON_PM;
    monster *m = mk_mplayer(&mons[PM_VALKYRIE], 20, 10, false);
    ASSERT_NE(m, nullptr);
    m->female = 1;
    m->peaceful = 0;
    mplayer_talk(m);
    EXPECT_TRUE(was_told("話す？ -- "));
    const bool hers = was_told("あなたに達成できて？") || was_told("ありえませんわ．") ||
                      was_told("とんでもない．");
    EXPECT_TRUE(hers);
    told().clear();
    // Peace silences her: the log was just cleared, so only this second call counts.
    m->peaceful = 1;
    mplayer_talk(m);
    EXPECT_TRUE(told().empty());
}

} // namespace
} // namespace monster_test
