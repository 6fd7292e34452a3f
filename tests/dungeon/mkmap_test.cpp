// Cave maps: the noise the cave grows from, the pockets too small to keep, the joining of the
// others into rooms in the order they were found, and the Mines' filler levels made from their
// file as joined, walled caves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/mkroom.h"
#include "dungeon/splev_fixture.h"

namespace {

class CaveTest : public splev_test::SplevTest {
protected:
    // The squares of terrain fg reachable from (x, y) in eight directions, and how many there are.
    static int reach(int x0, int y0, int fg, std::vector<uint8_t> *seen) {
        seen->assign(COLNO * ROWNO, 0);
        std::vector<int> todo{y0 * COLNO + x0};
        (*seen)[size_t(todo[0])] = 1;
        int n = 0;
        while (!todo.empty()) {
            int s = todo.back();
            todo.pop_back();
            n++;
            for (int dx = -1; dx <= 1; dx++) {
                for (int dy = -1; dy <= 1; dy++) {
                    int x = s % COLNO + dx, y = s / COLNO + dy;
                    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO ||
                        (*seen)[size_t(y * COLNO + x)] || level.cells[x][y].terrain != fg) {
                        continue;
                    }
                    (*seen)[size_t(y * COLNO + x)] = 1;
                    todo.push_back(y * COLNO + x);
                }
            }
        }
        return n;
    }

    static int count_terrain(int t) {
        int n = 0;
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                n += level.cells[x][y].terrain == t;
            }
        }
        return n;
    }
};

TEST_F(CaveTest, TheNoiseTurnsExactly624SquaresInsideTheWorkArea) {
    for (unsigned seed : {1u, 2u, 77u, 4096u, 99991u}) {
        SCOPED_TRACE(seed);
        enter({0, 5}, seed);
        init_map(TER_STONE);
        EXPECT_EQ(count_terrain(TER_STONE), (COLNO - 1) * ROWNO);
        init_fill(TER_STONE, TER_ROOM);
        EXPECT_EQ(count_terrain(TER_ROOM), 624);
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                if (level.cells[x][y].terrain == TER_ROOM) {
                    EXPECT_TRUE(x >= 2 && x <= 78 && y >= 1 && y <= 19) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(CaveTest, PocketsOfThreeAreFilledInAndPocketsOfFourBecomeJoinedRooms) {
    enter({0, 5}, 3);
    init_map(TER_STONE);
    struct pocket {
        int x, y, w, h; // a box of floor
    };
    // found in this order by a scan down each column from the left: a 2x2 pocket (4 squares),
    // a bar of 3, a big hall, a bar of 4, and an L of 3 made of a bar of 2 and a square below
    const std::vector<pocket> floors = {{4, 3, 2, 2},   {10, 12, 1, 3}, {20, 4, 12, 6},
                                        {40, 15, 4, 1}, {60, 5, 2, 1},  {60, 6, 1, 1}};
    for (const pocket &p : floors) {
        for (int x = p.x; x < p.x + p.w; x++) {
            for (int y = p.y; y < p.y + p.h; y++) {
                level.cells[x][y].terrain = TER_ROOM;
            }
        }
    }
    join_map(TER_STONE, TER_ROOM);
    // the two pockets of three are rock again and belong to no room
    for (auto [x, y] : {std::pair{10, 12}, {10, 13}, {10, 14}, {60, 5}, {61, 5}, {60, 6}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(level.cells[x][y].terrain, TER_STONE);
        EXPECT_EQ(level.cells[x][y].room_number, NO_ROOM);
    }
    // the others are irregular rooms in the order the scan found them, never sorted
    ASSERT_EQ(nroom, 3);
    const int want[3][4] = {{4, 3, 5, 4}, {20, 4, 31, 9}, {40, 15, 43, 15}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rooms[i].low_x, want[i][0]);
        EXPECT_EQ(rooms[i].low_y, want[i][1]);
        EXPECT_EQ(rooms[i].high_x, want[i][2]);
        EXPECT_EQ(rooms[i].high_y, want[i][3]);
        EXPECT_TRUE(rooms[i].irregular);
    }
    // and corridors of floor join them all
    std::vector<uint8_t> seen;
    EXPECT_EQ(reach(4, 3, TER_ROOM, &seen), count_terrain(TER_ROOM));
    EXPECT_TRUE(seen[size_t(15 * COLNO + 43)]);
}

// A cave taken whole and joined loses its rooms under the part: none of its squares still names
// a room the level no longer has, which a monster arriving there would look up.
TEST_F(CaveTest, NoSquareOfAJoinedCaveNamesARoomItLost) {
    enter({0, 5}, 3);
    init_map(TER_STONE);
    for (int x = 20; x < 32; x++) {
        for (int y = 4; y < 10; y++) {
            level.cells[x][y].terrain = TER_ROOM;
        }
    }
    join_map(TER_STONE, TER_ROOM);
    ASSERT_EQ(nroom, 1);
    remove_rooms(1, 0, COLNO, ROWNO);
    EXPECT_EQ(nroom, 0);
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            ASSERT_EQ(level.cells[x][y].room_number, NO_ROOM) << x << "," << y;
        }
    }
}

TEST_F(CaveTest, MinesFillersAreJoinedWalledCavesNotMazes) {
    const level_id filler = {dungeon_topology.mines_dnum, 2};
    ASSERT_FALSE(Is_special(&filler));
    for (unsigned seed = 1; seed <= 30; seed++) {
        SCOPED_TRACE(seed);
        make_at(filler, seed);
        EXPECT_TRUE(no_fault());
        EXPECT_FALSE(level.flags.maze_level);
        EXPECT_TRUE(level.flags.cavernous);
        ASSERT_NE(upstair.x, 0);
        ASSERT_NE(dnstair.x, 0);
        // every open square lies in one cave: the walk from the up stairs over floor, corridor
        // and stairs reaches them all
        std::vector<uint8_t> seen(COLNO * ROWNO, 0);
        std::vector<int> todo{upstair.y * COLNO + upstair.x};
        seen[size_t(todo[0])] = 1;
        int open = 0, reached = 0;
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                open += ACCESSIBLE(level.cells[x][y].terrain);
            }
        }
        while (!todo.empty()) {
            int s = todo.back();
            todo.pop_back();
            reached++;
            for (int dx = -1; dx <= 1; dx++) {
                for (int dy = -1; dy <= 1; dy++) {
                    int x = s % COLNO + dx, y = s / COLNO + dy;
                    if (x >= 1 && x < COLNO && y >= 0 && y < ROWNO &&
                        !seen[size_t(y * COLNO + x)] && ACCESSIBLE(level.cells[x][y].terrain)) {
                        seen[size_t(y * COLNO + x)] = 1;
                        todo.push_back(y * COLNO + x);
                    }
                }
            }
        }
        EXPECT_EQ(reached, open) << "a part of the cave is cut off";
        // the rock next to the floor is walled
        for (int x = 2; x < COLNO - 1; x++) {
            for (int y = 1; y < ROWNO - 1; y++) {
                if (level.cells[x][y].terrain != TER_ROOM) {
                    continue;
                }
                for (int dx = -1; dx <= 1; dx++) {
                    for (int dy = -1; dy <= 1; dy++) {
                        EXPECT_NE(level.cells[x + dx][y + dy].terrain, TER_STONE)
                            << x + dx << "," << y + dy << " is bare rock beside the floor";
                    }
                }
            }
        }
    }
}

} // namespace
