// The vault guard's corridor: a guard whose corridor is full gives up leading there rather than
// end the game, and what it dug still closes behind it; the vault's broken walls come back.
#include <gtest/gtest.h>

#include "monsters/monster_fixture.h"

#include "core/hero.h"
#include "dungeon/mkroom.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "society/vault.h"

namespace {

using monster_test::MonsterTest;
using monster_test::was_told;

class VaultTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        vault = room_at(10, 5, 11, 6, RM_VAULT);
        hero_at(20, 10);
        see_all();
    }
    // A peaceful guard at (x, y) leading the hero, its corridor holding n squares (the first
    // west of it, a long one laid along the rows below), everything it dug now corridor.
    monster *guard_at(int x, int y, int n) {
        monster *guard = put(PM_GUARD, x, y);
        guard->is_guard = 1;
        guard->peaceful = 1;
        guard_extension *e = egd(guard);
        e->vroom = vault;
        e->gdx = 40;
        e->gdy = 10;
        e->ogx = int8_t(x);
        e->ogy = int8_t(y);
        e->gdlevel = u.level_now;
        e->warncnt = 1;
        e->fcbeg = 0;
        e->fcend = n;
        for (int i = 0; i < n; i++) {
            const int cx = n == 1 ? x - 1 : 1 + i % 70, cy = n == 1 ? y : 15 + i / 70;
            e->fakecorr[i] = {int8_t(cx), int8_t(cy), TER_STONE};
            level.cells[cx][cy].terrain = TER_CORRIDOR;
        }
        return guard;
    }
    int vault = 0;
};

TEST_F(VaultTest, AGuardWhoseCorridorIsFullGivesUpLeadingAndDigsNoMore) {
    for (int x = 1; x < COLNO; x++) {
        for (int y = 8; y <= 12; y++) {
            level.cells[x][y].terrain = TER_STONE;
        }
    }
    hero_at(62, 10);
    monster *guard = guard_at(63, 10, FCSIZ);
    EXPECT_NO_FATAL_FAILURE((void)gd_move(guard));
    EXPECT_EQ(egd(guard)->fcend, FCSIZ);
    EXPECT_EQ(guard->x, 0);                            // parked, waiting for its corridor to close
    EXPECT_EQ(level.cells[62][10].terrain, TER_STONE); // the square it would have dug
}

TEST_F(VaultTest, TheVaultsBrokenWallIsRebuiltAndItsGoldCarriedBack) {
    monster *guard = guard_at(30, 10, 1);
    level.cells[9][5].terrain = TER_ROOM; // dug through the west wall
    object *gold = mksobj(GOLD_PIECE, false, false);
    gold->quantity = 7;
    place_object(gold, 9, 5);
    wallify_vault(guard);
    EXPECT_EQ(level.cells[9][5].terrain, TER_VERTICAL_WALL);
    EXPECT_EQ(g_at(9, 5), nullptr);
    EXPECT_TRUE(was_told("壊された倉庫の壁は魔法で復元された！"));
    EXPECT_TRUE(was_told("奇妙な力が金貨を倉庫へ運んだ．"));
    int in_vault = 0;
    for (int x = 10; x <= 11; x++) {
        for (int y = 5; y <= 6; y++) {
            in_vault += g_at(x, y) != nullptr;
        }
    }
    EXPECT_EQ(in_vault, 1);
}

TEST_F(VaultTest, TheGuardsRoomsAndTheVaultOccupied) {
    const int8_t none[] = {0};
    const int8_t in_vault[] = {int8_t(vault + ROOMOFFSET), 0};
    EXPECT_EQ(vault_occupied(none), 0);
    EXPECT_EQ(vault_occupied(in_vault), vault + ROOMOFFSET);
    EXPECT_TRUE(gd_sound());
    guard_at(30, 10, 1);
    EXPECT_NE(findgd(), nullptr);
    EXPECT_FALSE(gd_sound());
}

// A guard warned off often enough is sent out of its doorway and then takes a step of its own:
// the step leaves the square it was sent to, so no square of the map keeps it but the one it
// stands on (one that did was read after the guard died and was freed).
TEST_F(VaultTest, AGuardSentOutOfItsDoorwayStepsFromWhereItWasSent) {
    hero_at(10, 5);
    u.rooms[0] = int8_t(vault + ROOMOFFSET);
    u.rooms[1] = 0;
    u.gold = 100;
    // the guard in the doorway of the vault's east wall, its corridor of one square behind it
    level.cells[12][5].terrain = TER_DOOR;
    for (int x = 13; x <= 30; x++) {
        level.cells[x][5].terrain = TER_CORRIDOR;
    }
    monster *guard = guard_at(12, 5, 1);
    egd(guard)->fakecorr[0] = {13, 5, TER_STONE};
    egd(guard)->warncnt = 7;
    const int sent_from_x = guard->x, sent_from_y = guard->y;
    guard->movement = NORMAL_SPEED;
    guard->fleeing = 1; // (it steps away from the hero it is sent next to)
    (void)m_move(guard, 0);
    EXPECT_TRUE(was_told("警告はしたぞ，悪党め！"));
    EXPECT_FALSE(guard->x == sent_from_x && guard->y == sent_from_y);
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (level.monster_grid[x][y] == guard) {
                EXPECT_TRUE(x == guard->x && y == guard->y)
                    << "kept at " << x << "," << y << ", standing at " << int(guard->x) << ","
                    << int(guard->y);
            }
        }
    }
}

// A monster standing in the passage the guard leads the hero through is sent out of its way: the
// guard never shares a square with it.
TEST_F(VaultTest, AMonsterInTheGuardsWayIsSentOffTheSquareTheGuardTakes) {
    hero_at(11, 5);
    u.rooms[0] = int8_t(vault + ROOMOFFSET);
    u.rooms[1] = 0;
    // the guard in the doorway it opened in the east wall, a corridor beyond it toward its goal
    level.cells[12][5].terrain = TER_DOOR;
    level.cells[12][5].info = D_NODOOR;
    for (int x = 13; x <= 40; x++) {
        level.cells[x][5].terrain = TER_CORRIDOR;
    }
    monster *guard = guard_at(12, 5, 1);
    egd(guard)->fakecorr[0] = {12, 5, TER_VERTICAL_WALL};
    monster *newt = put(PM_NEWT, 13, 5);
    ASSERT_NE(newt, nullptr);
    newt->asleep = 1;
    EXPECT_EQ(gd_move(guard), 1);
    EXPECT_EQ(guard->x, 13);
    EXPECT_EQ(level.monster_grid[13][5], guard);
    EXPECT_FALSE(newt->x == 13 && newt->y == 5);
    EXPECT_EQ(level.monster_grid[newt->x][newt->y], newt);
    EXPECT_TRUE(was_told("「目の前から消えろ，クソったれ！」"));
}

} // namespace
