// Carrying capacity, burden levels, hit points and the hero's track.
#include "move_fixture.h"

namespace move_test {
namespace {

// Checks the arithmetic of load against capacity, the hit point loss with its messages, and the
// trail of footsteps that monsters follow. The tests write the hero's fields directly and then
// call the function under test, which must work from the current values. inv_weight() gives the
// load minus the capacity, so it is negative while the hero has room to spare, and near_capacity()
// turns the excess into a level from 0 to 5. settrack() records the hero's present square and
// gettrack() looks for a recorded square beside a given one.
TEST_F(MoveTest, BurdenLevelsGrowByHalfTheCapacity) {
    ASSERT_EQ(weight_cap(), 850); // 25 * (16 + 16) + 50
    struct row {
        int load;
        int level;
    };
    // Past 850 the level is 1 plus the whole halves of capacity (425) in the excess: 1274 is 424
    // over and gives 1, 1275 is 425 over and gives 2, 2550 is 1700 over and gives 5.
    const row rows[] = {{0, 0},    {850, 0},  {851, 1},  {1274, 1},
                        {1275, 2}, {2125, 4}, {2549, 4}, {2550, 5}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.load);
        // Loads must not add up from row to row, so the pack is emptied first.
        while (invent) {
            object *o = invent;
            invent = o->next;
            o->place = OBJ_FREE;
            dealloc_obj(o);
        }
        if (r.load) {
            carry(r.load);
        }
        EXPECT_EQ(near_capacity(), r.level);
        EXPECT_EQ(inv_weight(), r.load - 850);
    }
}

TEST_F(MoveTest, CapacityFollowsStrengthLegsAndLevitation) {
    struct row {
        const char *what;
        int str, con;
        uint32_t legs;
        bool levitating;
        int cap;
    };
    // The formula gives 25 * 36 + 50 = 950 for the first row and 1300, cut to 1000, for the
    // second. Two wounded legs take off 200, so 850 becomes 650 and the 200 of Str 3 and Con 3
    // becomes 0. Levitation gives 1000 whatever the strength and legs.
    const row rows[] = {
        {"18 and 18", 18, 18, 0, false, 950},
        {"limited to 1000", 25, 25, 0, false, 1000},
        {"both legs wounded", 16, 16, WORN_LEFT_RING | WORN_RIGHT_RING, false, 650},
        {"never below 0", 3, 3, WORN_LEFT_RING | WORN_RIGHT_RING, false, 0},
        {"levitating", 3, 3, WORN_LEFT_RING | WORN_RIGHT_RING, true, 1000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        u.attr_base[A_STR] = static_cast<int8_t>(r.str);
        u.attr_base[A_CON] = static_cast<int8_t>(r.con);
        u.props[prop::wounded_legs].extrinsic = r.legs;
        u.props[prop::levitation].intrinsic = r.levitating ? 5 : 0;
        EXPECT_EQ(weight_cap(), r.cap);
    }
}

TEST_F(MoveTest, ACapacityOfZeroMakesAnyLoadOverloaded) {
    u.attr_base[A_STR] = u.attr_base[A_CON] = 3;
    u.props[prop::wounded_legs].extrinsic = WORN_LEFT_RING | WORN_RIGHT_RING;
    carry(1);
    EXPECT_EQ(near_capacity(), OVERLOADED);
    EXPECT_TRUE(check_capacity(nullptr));
    EXPECT_TRUE(was_told("あなたは物を持ちすぎており，そんなことはできない．"));
}

// The weight is rounded to the nearest hundred coins: 149 weighs 1 and 150 weighs 2.
TEST_F(MoveTest, GoldWeighsAHundredthOfItsCoins) {
    u.gold = 149;
    EXPECT_EQ(inv_weight(), 1 - 850);
    u.gold = 150;
    EXPECT_EQ(inv_weight(), 2 - 850);
}

TEST_F(MoveTest, NegativeDamageRaisesTheMaximumAndNeverWails) {
    losehp(-5, "test", 0);
    EXPECT_EQ(u.hp, 25);
    EXPECT_EQ(u.hp_max, 25);
    EXPECT_TRUE(told().empty());
}

TEST_F(MoveTest, TheLowHitPointWarningComesOnceIn50Turns) {
    u.hp_max = 100;
    u.hp = 10;
    moves = 200;
    losehp(9, "test", 0); // one hit point left
    ASSERT_EQ(told().size(), 1u);
    told().clear();
    // 50 turns after the warning at 200 is still too soon; 251 is the first turn that warns again.
    moves = 250;
    u.hp = 2;
    losehp(1, "test", 0);
    EXPECT_TRUE(told().empty());
    moves = 251;
    u.hp = 2;
    losehp(1, "test", 0);
    EXPECT_EQ(told().size(), 1u);
}

TEST_F(MoveTest, TheShowdmgOptionReportsEveryPositiveDamage) {
    flags.showdmg = 1;
    losehp(1, "test", 0);
    EXPECT_TRUE(was_told("[1 pts.]"));
    told().clear();
    u.exp_level = 30;
    showdmg(1);
    EXPECT_TRUE(told().empty()); // one point is never shown for the hero's blows
    showdmg(2);
    EXPECT_TRUE(was_told("(2 pts.)"));
}

TEST_F(MoveTest, TheTrackRemembersTheLast50Squares) {
    // Footsteps run from (5, 3) to (64, 5), and the first ten drop out of the 50 kept. That is why
    // (5, 2) finds nothing below, though it borders the first footstep.
    for (int i = 0; i < 60; i++) {
        hero_at(5 + i % 60, 3 + (i / 20));
        settrack();
    }
    // the newest footstep is (64, 5); a monster beside it finds it
    map_pos *near = gettrack(65, 5);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->x, 64);
    // standing on the newest footstep gives nothing, even with older ones adjacent
    EXPECT_EQ(gettrack(64, 5), nullptr);
    // a monster far from every footstep finds none
    EXPECT_EQ(gettrack(5, 2), nullptr);
    initrack();
    EXPECT_EQ(gettrack(65, 5), nullptr);
}

TEST_F(MoveTest, TheTrackFindsAnOlderFootstepNextToAFarMonster) {
    for (int x = 10; x <= 20; x++) {
        hero_at(x, 10);
        settrack();
    }
    // beside (12, 10), eight footsteps back
    map_pos *near = gettrack(12, 11);
    ASSERT_NE(near, nullptr);
    // The footsteps at x 11, 12 and 13 all border (12, 11), so any of them is accepted.
    EXPECT_LE(std::abs(near->x - 12), 1);
    EXPECT_EQ(gettrack(40, 18), nullptr);
}

} // namespace
} // namespace move_test
