// Riding on a level built by hand: which monsters take a saddle, getting off with nowhere to
// land, the cursed saddle, and kicking a paralysed steed.
#include <gtest/gtest.h>

#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/steed.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/steal.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

class SteedTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 3, 20, 10, 10, 5);
    }
    void TearDown() override {
        u.steed = nullptr;
        free_monster_kits();
        MonsterTest::TearDown();
    }
};

TEST_F(SteedTest, WhichMonstersTakeASaddle) {
    const struct {
        int species;
        bool saddles;
    } cases[] = {
        {PM_PONY, true},
        {PM_PLAINS_CENTAUR, true}, // humanoid, but a centaur
        {PM_LITTLE_DOG, false},    // not of a steed's class
        {PM_KITTEN, false},
    };
    int x = 6;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.species);
        monster *m = put(c.species, x++, 8);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(can_saddle(m), c.saddles);
    }
}

TEST_F(SteedTest, NoSquareToLandOnKeepsTheRiderUp) {
    monster *pony = ridden_pony();
    // every neighbour is taken by a monster
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if (dx || dy) {
                put(PM_NEWT, u.x + dx, u.y + dy);
            }
        }
    }
    dismount_steed(DISMOUNT_BYCHOICE);
    EXPECT_TRUE(was_told("降りることができない．あなたが降りる場所がない．"));
    EXPECT_EQ(u.steed, pony);
}

TEST_F(SteedTest, ACursedSaddleHoldsTheRiderAndSaysSoPlainlyTheSecondTime) {
    monster *pony = ridden_pony();
    object *saddle = which_armor(pony, WORN_SADDLE);
    saddle->cursed = 1;
    saddle->bless_known = 0;
    dismount_steed(DISMOUNT_BYCHOICE);
    EXPECT_TRUE(was_told("降りられない．鞍が呪われているようだ．"));
    told().clear();
    dismount_steed(DISMOUNT_BYCHOICE);
    EXPECT_TRUE(was_told("降りられない．鞍が呪われている．"));
    EXPECT_EQ(u.steed, pony);
}

TEST_F(SteedTest, GettingOffPutsTheSteedBackOnTheMap) {
    monster *pony = ridden_pony();
    const int x = u.x, y = u.y;
    dismount_steed(DISMOUNT_BYCHOICE);
    EXPECT_EQ(u.steed, nullptr);
    EXPECT_EQ(level.monster_grid[x][y], pony);
    EXPECT_EQ(dist2(u.x, u.y, x, y) <= 2 && (u.x != x || u.y != y), true);
}

TEST_F(SteedTest, KickingAParalysedSteedTakesTwoTurnsOffItsParalysis) {
    monster *pony = ridden_pony();
    pony->can_move = 0;
    pony->frozen_timer = 3;
    // the kick stirs it only one time in two: try until it does
    for (int i = 0; i < 50 && pony->frozen_timer == 3; i++) {
        kick_steed();
    }
    EXPECT_EQ(pony->frozen_timer, 1);
    EXPECT_EQ(pony->can_move, 0);
    EXPECT_TRUE(was_told("身じろぎした．"));
}

} // namespace
} // namespace monster_test
