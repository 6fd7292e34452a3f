// The level's growths: where herbs may grow, how a stack drifts on the current by its weight,
// and trees that take root only out of the hero's sight.
#include <gtest/gtest.h>

#include "monsters/monster_fixture.h"

#include "core/cmd.h"
#include "core/hero.h"
#include "dungeon/growths.h"
#include "dungeon/objects.h"
#include "hero/invent.h"

namespace {

using monster_test::MonsterTest;

// Lays terrain and objects by hand in one lit room and checks how herbs, drifting stacks and trees
// respond to them. SetUp builds the room on top of the monster fixture's own setup, which must run
// first; the tests then change single squares of the global level and read the result from its
// object grid.
class GrowthTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 3, 30, 12, 6, 4);
    }
    object *lay(int kind, int x, int y, int count = 1) {
        object *o = mksobj(kind, false, false);
        o->quantity = count;
        // The weight depends on the quantity, so it is worked out again once the count is set and
        // before the object is placed.
        o->total_weight = uint32_t(weight(o));
        place_object(o, x, y);
        return o;
    }
    static int direction_of(int dx, int dy) {
        // Finds the direction number by trying all eight through dtoxy, so no numbering is assumed
        // here; -1 means that no direction has this step.
        for (int d = 0; d < 8; d++) {
            coord_xy step{};
            dtoxy(&step, d);
            if (step.x == dx && step.y == dy) {
                return d;
            }
        }
        return -1;
    }
};

TEST_F(GrowthTest, HerbsGrowOnlyOnLitOpenFloorWithFewerThanThreeThere) {
    struct square {
        const char *label;
        int terrain, info;
        bool lit;
        int herbs;
        bool grows;
    };
    const square cases[] = {
        {"lit floor", TER_ROOM, 0, true, 0, true},
        {"two herbs already", TER_ROOM, 0, true, 2, true},
        {"three herbs already", TER_ROOM, 0, true, 3, false},
        {"unlit floor", TER_ROOM, 0, false, 0, false},
        {"lit corridor", TER_CORRIDOR, 0, true, 0, true},
        {"open door", TER_DOOR, D_ISOPEN, true, 0, true},
        {"closed door", TER_DOOR, D_CLOSED, true, 0, false},
    };
    int x = 10;
    for (const square &c : cases) {
        SCOPED_TRACE(c.label);
        map_cell &cell = level.cells[x][8];
        cell.terrain = int8_t(c.terrain);
        cell.info = uint8_t(c.info);
        cell.lit = c.lit;
        if (c.herbs) {
            // The herbs are split over two kinds, so both stacks must be counted: 3 becomes two
            // garlic and one carrot. A case needs 0 herbs or at least 2, as 1 would lay an empty
            // stack.
            lay(CLOVE_OF_GARLIC, x, 8, c.herbs - 1);
            lay(CARROT, x, 8, 1);
        }
        EXPECT_EQ(herb_can_grow_at(x, 8, false), c.grows);
        // Each case gets a column of its own, so herbs laid for one are not on the next one's
        // square.
        x += 2;
    }
}

TEST_F(GrowthTest, AStackOnWaterDriftsAllButOneWhenTheCurrentCanCarryThem) {
    for (int x = 10; x <= 11; x++) {
        level.cells[x][8].terrain = TER_POOL;
    }
    const int east = direction_of(1, 0);
    lay(ROCK, 10, 8, 5);
    EXPECT_FALSE(water_current(10, 8, east, 25, false, false)); // four rocks outweigh it
    ASSERT_NE(level.object_grid[10][8], nullptr);
    EXPECT_EQ(level.object_grid[10][8]->quantity, 5);
    EXPECT_EQ(level.object_grid[11][8], nullptr);
    EXPECT_TRUE(water_current(10, 8, east, 200, false, false));
    ASSERT_NE(level.object_grid[11][8], nullptr);
    EXPECT_EQ(level.object_grid[11][8]->quantity, 4);
    ASSERT_NE(level.object_grid[10][8], nullptr);
    EXPECT_EQ(level.object_grid[10][8]->quantity, 1);
}

TEST_F(GrowthTest, ATreeTakesRootOnlyOutOfTheHerosSight) {
    level.cells[20][8].terrain = TER_TREE;
    int planted = 0;
    for (int i = 0; i < 2000; i++) {
        // One planting in 2000 tries is enough to fail, so even a rare success would show.
        planted += seed_tree(20, 8);
    }
    EXPECT_EQ(planted, 0); // the whole lit room is in view
}

TEST_F(GrowthTest, RandomPositionsAndClampedOnesLieOnTheMap) {
    for (int i = 0; i < 200; i++) {
        // Negative coordinates ask for a random position; column 0 is not part of the map.
        int x = -1, y = -1;
        rndmappos(&x, &y);
        EXPECT_TRUE(x >= 1 && x < COLNO && y >= 0 && y < ROWNO);
    }
    // One coordinate is too large and the other below zero, yet only the column is clamped to the
    // far edge; the row comes out as 0.
    int x = 500, y = -7;
    rndmappos(&x, &y);
    EXPECT_EQ(x, COLNO - 1);
    EXPECT_EQ(y, 0);
}

} // namespace
