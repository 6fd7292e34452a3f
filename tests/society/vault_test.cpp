// The vault guard's corridor: a guard whose corridor is full gives up leading there rather than
// end the game, and what it dug still closes behind it; the vault's broken walls come back.
#include <gtest/gtest.h>

#include "monsters/monster_fixture.h"

#include "core/hero.h"
#include "dungeon/mkroom.h"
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

} // namespace
