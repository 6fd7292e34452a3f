// Pushing boulders: the effort message, a boulder behind a boulder, squeezing past.
#include "move_fixture.h"
#include "terrain/dig.h"

namespace move_test {
namespace {

// Drives single eastward steps against boulders and then, in a tunnelling form, against rock,
// trees and a wall, and reads back positions, terrain and the told lines. The boulder tests build
// a room with floor x 10..30 and y 5..10, put boulders in the hero's row and go through step() or
// test_move(). A hero with an empty pack may squeeze past a stuck boulder, so the tests of a
// refused push load the pack first. The chewing tests count attempts, which holds only if the
// global digging state is zeroed before each count.
class BoulderTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 30, 10);
    }

    // Told lines pile up until a test clears them, so this is a running total; a line counts once
    // however often it holds the phrase.
    int pushes_told() {
        int n = 0;
        for (const std::string &line : told()) {
            n += line.find("力をこめて") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BoulderTest, TheEffortIsToldOnTheFirstPushAndAgainAfterAPause) {
    object *b = boulder_at(13, 7);
    hero_at(12, 7);
    // pushes on turns t, t+1, t+2 and then t+5
    const int turns[] = {1000, 1001, 1002, 1005};
    // Running totals: the pushes on 1001 and 1002 each follow a push one turn earlier and add
    // nothing, while the gap of three turns before 1005 brings the message back.
    const int told_after[] = {1, 1, 1, 2};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(turns[i]);
        moves = turns[i];
        step(1, 0);
        EXPECT_EQ(u.x, 13 + i);
        EXPECT_EQ(b->x, 14 + i);
        EXPECT_EQ(pushes_told(), told_after[i]);
    }
    EXPECT_TRUE(was_told("力をこめて"));
    EXPECT_TRUE(was_told("を押した．"));
}

TEST_F(BoulderTest, ABoulderBehindABoulderStopsThePush) {
    object *first = boulder_at(13, 7);
    boulder_at(14, 7);
    carry(300); // too much to squeeze past
    hero_at(12, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 12);
    EXPECT_EQ(first->x, 13);
    EXPECT_TRUE(was_told("を動かそうとしたが，だめだった．"));
    EXPECT_FALSE(flags.turn_used);
}

TEST_F(BoulderTest, AnEmptyHandedHeroSqueezesPastAStuckBoulderOrthogonally) {
    boulder_at(13, 7);
    boulder_at(14, 7);
    hero_at(12, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 13);
    EXPECT_TRUE(was_told("しかし，あなたは小さい隙間にこじ入った．"));
}

TEST_F(BoulderTest, AWallBehindTheBoulderStopsThePush) {
    // The room's floor ends at x 30, so the square behind this boulder is the east wall at x 31.
    object *b = boulder_at(30, 7);
    carry(300);
    hero_at(29, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 29);
    EXPECT_EQ(b->x, 30);
    EXPECT_TRUE(was_told("を動かそうとしたが，だめだった．"));
}

TEST_F(BoulderTest, ALevitatingHeroCannotPushNorSqueeze) {
    boulder_at(13, 7);
    // The square behind the boulder is free and the pack is empty, so levitation alone stops both
    // the push and the squeeze.
    u.props[prop::levitation].intrinsic = 10;
    hero_at(12, 7);
    step(1, 0);
    EXPECT_EQ(u.x, 12);
    EXPECT_TRUE(was_told("体が浮いているので"));
}

TEST_F(BoulderTest, ARunStopsInFrontOfABoulder) {
    boulder_at(13, 7);
    hero_at(12, 7);
    flags.run_style = 2;
    EXPECT_FALSE(test_move(12, 7, 1, 0, DO_MOVE));
    EXPECT_TRUE(told().empty());
    flags.run_style = 0;
    EXPECT_TRUE(test_move(12, 7, 1, 0, TEST_MOVE));
}

TEST_F(BoulderTest, ThePlannerCannotPassTwoBouldersInARowWithoutADigger) {
    boulder_at(13, 7);
    boulder_at(14, 7);
    EXPECT_TRUE(test_move(12, 7, 1, 0, TEST_TRAV));
    // Here the origin holds a boulder too, which makes the target the second in a row; the
    // pick-axe added below lifts the refusal.
    EXPECT_FALSE(test_move(13, 7, 1, 0, TEST_TRAV));
    object *pick = mksobj(PICK_AXE, false, false);
    pick->next = invent;
    invent = pick;
    EXPECT_TRUE(test_move(13, 7, 1, 0, TEST_TRAV));
}

} // namespace
} // namespace move_test

namespace move_test {
namespace {

// A rock mole in a corridor chewing east into solid stone.
class ChewTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        ASSERT_TRUE(mons[PM_ROCK_MOLE].flags1 & BODY_TUNNELS);
        ASSERT_FALSE(mons[PM_ROCK_MOLE].flags1 & BODY_NEEDS_PICK);
        u.species_now = PM_ROCK_MOLE;
        youmonst.form = &mons[PM_ROCK_MOLE];
        u.poly_hp = u.poly_hp_max = 10;
        corridor_at(10, 10);
        hero_at(10, 10);
        // The base SetUp leaves digging alone, so progress from an earlier test could otherwise
        // lower the count.
        std::memset(&digging, 0, sizeof digging);
    }

    // The attempt (1, 2, ...) on which the hero got through, or 0.
    int attempts_to_get_through(int limit) {
        for (int i = 1; i <= limit; i++) {
            step(1, 0);
            if (u.x == 11) {
                return i;
            }
        }
        return 0;
    }
};

TEST_F(ChewTest, RockTakesFourAttemptsAndATreeThree) {
    struct row {
        const char *what;
        int terrain;
        int damage_bonus;
        int attempts;
        int becomes;
    };
    const row rows[] = {
        {"stone", TER_STONE, 0, 4, TER_CORRIDOR},
        {"a tree", TER_TREE, 0, 3, TER_ROOM},
        {"a tree with a bonus of 6", TER_TREE, 6, 2, TER_ROOM},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Each row chews the same square (11, 10), so progress from the row before must not carry
        // over.
        std::memset(&digging, 0, sizeof digging);
        hero_at(10, 10);
        level.cells[11][10].terrain = static_cast<int8_t>(r.terrain);
        u.damage_bonus = static_cast<int8_t>(r.damage_bonus);
        // The limit of 6 lies above the largest expected count, 4, so slower chewing shows up as
        // 5, 6 or 0.
        EXPECT_EQ(attempts_to_get_through(6), r.attempts);
        EXPECT_EQ(level.cells[11][10].terrain, r.becomes);
    }
}

TEST_F(ChewTest, ANonDiggableWallHurtsTheTeeth) {
    level.cells[11][10].terrain = TER_VERTICAL_WALL;
    level.cells[11][10].info = WALL_UNDIGGABLE;
    step(1, 0);
    EXPECT_EQ(u.x, 10);
    EXPECT_TRUE(was_told("あなたは固い岩で歯を痛めた．"));
}

} // namespace
} // namespace move_test
