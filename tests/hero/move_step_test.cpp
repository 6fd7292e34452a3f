// One step of the hero: walls, doors, doorways, burden and the tests behind them.
#include "move_fixture.h"

namespace move_test {
namespace {

// Takes the hero one step at a time from a room with floor x 10..20 and y 5..10, whose east wall
// at x 21 holds the doors. step() goes through domove() and shows the full result: position,
// messages and whether the turn was used. test_move() answers only whether a step is allowed, from
// the origin passed to it, and its mode decides how a closed door counts. Load and hit points are
// set before the step, because they can refuse it as well.
class StepTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 20, 10);
    }
};

TEST_F(StepTest, AWallRefusesTheStepWithoutUsingTime) {
    hero_at(10, 5);
    step(-1, 0);
    EXPECT_EQ(u.x, 10);
    EXPECT_EQ(u.y, 5);
    EXPECT_FALSE(flags.turn_used);
}

TEST_F(StepTest, AnOpenFloorStepMovesTheHero) {
    hero_at(12, 7);
    step(1, 1);
    EXPECT_EQ(u.x, 13);
    EXPECT_EQ(u.y, 8);
    EXPECT_TRUE(u.moved);
    EXPECT_EQ(u.prev_x, 12);
}

TEST_F(StepTest, AClosedDoorIsNotOpenedByWalkingIntoIt) {
    door_at(21, 7, D_CLOSED);
    hero_at(20, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 20);
    EXPECT_TRUE(was_told("扉は閉まっている．"));
    // The door's state is unchanged: bumping into it did not open it.
    EXPECT_EQ(level.cells[21][7].info, D_CLOSED);
    EXPECT_FALSE(flags.turn_used);
}

TEST_F(StepTest, AClumsyHeroBumpsTheHeadOnAClosedDoor) {
    door_at(21, 7, D_LOCKED);
    // Lowered from the fixture's 16, which changes the plain notice about a closed door into a
    // bump.
    u.attr_base[A_DEX] = 8;
    hero_at(20, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 20);
    EXPECT_TRUE(was_told("いてっ！頭を扉にぶつけた．"));
}

TEST_F(StepTest, DoorwaysRefuseDiagonalStepsInAndOut) {
    struct row {
        const char *what;
        int state;
        bool from_inside; // step out of the doorway instead of into it
        bool allowed;
    };
    // Inward steps go from (20, 6) to (21, 7) and outward ones from (21, 7) to (22, 8). Only the
    // open door forbids the diagonal; a broken or absent one does not.
    const row rows[] = {
        {"into an open door", D_ISOPEN, false, false},
        {"out of an open door", D_ISOPEN, true, false},
        {"into a broken door", D_BROKEN, false, true},
        {"into an empty doorway", D_NODOOR, false, true},
        {"out of an empty doorway", D_NODOOR, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        door_at(21, 7, r.state);
        level.cells[22][6].terrain = TER_CORRIDOR;
        level.cells[22][8].terrain = TER_CORRIDOR;
        if (r.from_inside) {
            hero_at(21, 7);
            EXPECT_EQ(test_move(21, 7, 1, 1, DO_MOVE), r.allowed);
        } else {
            hero_at(20, 6);
            EXPECT_EQ(test_move(20, 6, 1, 1, DO_MOVE), r.allowed);
        }
        EXPECT_TRUE(told().empty()); // refused silently
    }
}

TEST_F(StepTest, TheThreeModesTreatAClosedDoorAsThePlannerNeeds) {
    door_at(21, 7, D_CLOSED);
    level.cells[22][6].terrain = TER_CORRIDOR;
    hero_at(20, 7);
    EXPECT_FALSE(test_move(20, 7, 1, 0, TEST_MOVE));
    // The planner may route straight through a closed door, but the diagonal entry from (20, 6)
    // stays forbidden even for it.
    EXPECT_TRUE(test_move(20, 7, 1, 0, TEST_TRAV));
    EXPECT_FALSE(test_move(20, 6, 1, 1, TEST_TRAV));
    EXPECT_TRUE(told().empty());
}

TEST_F(StepTest, ABigFormCannotSqueezeBetweenTwoRocks) {
    // floor squares meeting only at a corner
    level.cells[30][3].terrain = TER_CORRIDOR;
    level.cells[31][4].terrain = TER_CORRIDOR;
    hero_at(30, 3);
    EXPECT_TRUE(test_move(30, 3, 1, 1, TEST_MOVE));
    // The hero is still human and 601 is below the capacity of 850, so the load is no burden here;
    // it only closes the gap between the two stone corners.
    carry(601);
    EXPECT_FALSE(test_move(30, 3, 1, 1, DO_MOVE));
    EXPECT_TRUE(was_told("物を持ちすぎており通り抜けることができない．"));
}

TEST_F(StepTest, AStressedHeroWithLowHitPointsCannotMove) {
    carry(1275); // one and a half times the capacity of 850
    ASSERT_EQ(near_capacity(), MOD_ENCUMBER);
    u.hp = 5;
    hero_at(12, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 12);
    EXPECT_TRUE(was_told("あなたはへとへとで動けない．"));
    told().clear();
    u.hp = 20; // hit points that are not low let the stressed hero walk
    step(1, 0);
    EXPECT_EQ(u.x, 13);
    EXPECT_TRUE(told().empty());
}

TEST_F(StepTest, AnOverloadedHeroFallsOver) {
    // Three times the capacity of 850. Hit points are full, so the weight alone brings the hero
    // down.
    carry(2550);
    ASSERT_EQ(near_capacity(), OVERLOADED);
    hero_at(12, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 12);
    EXPECT_TRUE(was_told("物を持ちすぎて倒れた．"));
}

TEST_F(StepTest, RunningStopsOnADoorwayButTravelDoesNot) {
    door_at(21, 7, D_NODOOR);
    for (int style : {1, 2, 3, RUN_TRAVEL}) {
        SCOPED_TRACE(style);
        hero_at(20, 7);
        multi = 80;
        flags.run_style = style;
        step(1, 0);
        // The doorway itself is reached in every mode; a run ends on it, not in front of it.
        EXPECT_EQ(u.x, 21);
        EXPECT_EQ(flags.run_style, style == RUN_TRAVEL ? RUN_TRAVEL : 0);
    }
}

TEST_F(StepTest, ASeenTrapStopsARunBeforeItButNotASingleStep) {
    // Allocated with new because TearDown deletes whatever is linked from ftrap.
    trap *t = new trap{};
    t->tx = 13;
    t->ty = 7;
    t->kind = SQKY_BOARD;
    t->seen = 1;
    ftrap = t;
    hero_at(12, 7);
    flags.run_style = 2;
    multi = 80;
    step(1, 0);
    EXPECT_EQ(u.x, 12);
    EXPECT_FALSE(flags.turn_used);
    // The same step onto the same seen trap goes ahead once the hero is no longer running.
    flags.run_style = 0;
    step(1, 0);
    EXPECT_EQ(u.x, 13);
}

} // namespace
} // namespace move_test
