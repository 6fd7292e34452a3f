// Invoked powers lent for a while to the Orb of Fate: taming and object detection, which no
// artifact of the table carries today, each working as its scroll or potion would, and the
// portal whose menu is left without a pick.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/artifact.h"
#include "display/display.h"
#include "dungeon/objects.h"
#include "monsters/monster_fixture.h"

namespace {

using monster_test::was_told;

class InvokeTest : public monster_test::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 40, 15, 10, 10);
        saved_power = artilist[ART_ORB_OF_FATE].inv_prop;
        orb = mksobj(CRYSTAL_BALL, false, false);
        orb->artifact = ART_ORB_OF_FATE;
        orb->age = 0;
    }
    void TearDown() override {
        artilist[ART_ORB_OF_FATE].inv_prop = saved_power;
        dealloc_obj(orb);
        MonsterTest::TearDown();
    }

    object *orb = nullptr;
    int saved_power = 0;
};

TEST_F(InvokeTest, TamingBefriendsTheMonstersBesideTheHeroOnly) {
    artilist[ART_ORB_OF_FATE].inv_prop = INVOKE_TAMING;
    ASSERT_NE(put(PM_NEWT, 11, 10), nullptr);
    ASSERT_NE(put(PM_NEWT, 15, 10), nullptr);
    EXPECT_EQ(arti_invoke(orb), 1);
    ASSERT_NE(m_at(11, 10), nullptr);
    ASSERT_NE(m_at(15, 10), nullptr);
    EXPECT_NE(m_at(11, 10)->tameness, 0);
    EXPECT_EQ(m_at(15, 10)->tameness, 0) << "four squares off is beyond the scroll's reach";
    EXPECT_GT(orb->age, monstermoves) << "the orb rests after its power";
}

TEST_F(InvokeTest, ObjectDetectionShowsTheLevelsThingsAndSaysSo) {
    artilist[ART_ORB_OF_FATE].inv_prop = INVOKE_OBJECT_DETECTION;
    object *far = mksobj(DAGGER, false, false);
    place_object(far, 35, 14);
    EXPECT_EQ(arti_invoke(orb), 1);
    EXPECT_TRUE(was_told("物体を発見した"));
    EXPECT_EQ(memory_glyph(35, 14), objnum_to_glyph(DAGGER));
}

} // namespace

TEST_F(InvokeTest, APortalMenuLeftWithoutAPickIsThePowerGoingBy) {
    artilist[ART_ORB_OF_FATE].inv_prop = INVOKE_PORTAL;
    const int saved_count = n_dgns;
    const dungeon_record saved_first = dungeons[0], saved_second = dungeons[1];
    n_dgns = std::max(n_dgns, 2);
    dungeons[0].deepest_reached = dungeons[1].deepest_reached = 1;
    orb->place = OBJ_INVENT; // carried, the going-by is felt
    EXPECT_EQ(arti_invoke(orb), 1);
    orb->place = OBJ_FREE;
    n_dgns = saved_count;
    dungeons[0] = saved_first;
    dungeons[1] = saved_second;
    EXPECT_TRUE(was_told("力が渦巻いているような気がしたが，何も起きなかった．"));
    EXPECT_EQ(u.level_now.dlevel, 1);
}
