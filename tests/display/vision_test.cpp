// Line of sight over rooms, doors and corridors.
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/flag.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/level.h"

namespace {

class VisionTest : public testing::Test {
protected:
    void SetUp() override {
        std::memset(&level, 0, sizeof level);
        std::memset(&u, 0, sizeof u);
        u.xray_range = -1;
        u.night_vision = 1;
        in_mklev = false;
        vision_init();
    }
    // A rectangle of floor x1..x2, y1..y2 with its ring of walls.
    void room(int x1, int y1, int x2, int y2, bool lit) {
        for (int x = x1 - 1; x <= x2 + 1; x++) {
            for (int y = y1 - 1; y <= y2 + 1; y++) {
                map_cell &c = level.cells[x][y];
                bool vert = x == x1 - 1 || x == x2 + 1, horiz = y == y1 - 1 || y == y2 + 1;
                c.terrain = vert ? TER_VERTICAL_WALL : horiz ? TER_HORIZONTAL_WALL : TER_ROOM;
                c.lit = lit;
            }
        }
    }
    void at(int x, int y) {
        u.x = int8_t(x);
        u.y = int8_t(y);
    }
    bool sees(int x, int y) {
        return pos_in_sight(x, y);
    }
};

TEST_F(VisionTest, LitRoomIsSeenWholeWithItsWalls) {
    room(10, 3, 25, 9, true);
    at(15, 6);
    vision_reset();
    vision_recalc(0);
    for (int x = 9; x <= 26; x++) {
        for (int y = 2; y <= 10; y++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_TRUE(sees(x, y));
        }
    }
    EXPECT_FALSE(sees(27, 6));
    EXPECT_FALSE(pos_could_see(30, 6)); // rock beyond the wall
}

TEST_F(VisionTest, DarkRoomShowsOnlyWhatIsNear) {
    room(40, 5, 50, 12, false);
    at(45, 8);
    vision_reset();
    vision_recalc(0);
    EXPECT_TRUE(sees(44, 7));
    EXPECT_TRUE(sees(46, 9));
    EXPECT_FALSE(sees(48, 8));
    EXPECT_TRUE(pos_could_see(48, 8));
}

TEST_F(VisionTest, ClosedDoorBlocksAndOpeningItLetsSightThrough) {
    room(10, 3, 25, 9, true);
    level.cells[26][6].terrain = TER_DOOR;
    level.cells[26][6].info = D_CLOSED;
    for (int x = 27; x <= 35; x++) {
        level.cells[x][6].terrain = TER_CORRIDOR;
    }
    at(30, 6);
    vision_reset();
    vision_recalc(0);
    EXPECT_FALSE(pos_could_see(20, 6));
    level.cells[26][6].info = D_ISOPEN;
    unblock_point(26, 6);
    vision_recalc(0);
    EXPECT_TRUE(sees(20, 6));
}

TEST_F(VisionTest, RunTablesAfterBlockAndUnblockEqualAFreshReset) {
    room(10, 3, 25, 9, true);
    level.cells[26][6].terrain = TER_DOOR;
    level.cells[26][6].info = D_ISOPEN;
    at(15, 6);
    vision_reset();
    level.cells[26][6].info = D_CLOSED;
    block_point(26, 6);
    level.cells[26][6].info = D_ISOPEN;
    unblock_point(26, 6);
    int8_t lp[ROWNO][COLNO], rp[ROWNO][COLNO];
    uint8_t cl[ROWNO][COLNO];
    std::memcpy(lp, left_ptrs, sizeof lp);
    std::memcpy(rp, right_ptrs, sizeof rp);
    std::memcpy(cl, viz_clear, sizeof cl);
    vision_reset();
    EXPECT_EQ(std::memcmp(lp, left_ptrs, sizeof lp), 0);
    EXPECT_EQ(std::memcmp(rp, right_ptrs, sizeof rp), 0);
    EXPECT_EQ(std::memcmp(cl, viz_clear, sizeof cl), 0);
}

// A moat blocks sight only while the hero is under water: the tables follow him down and up,
// as a reset at that moment (a restore) builds them, whichever way he went first.
TEST_F(VisionTest, MoatsBlockSightOnlyWhileTheHeroIsUnderWater) {
    for (const bool starts_under : {false, true}) {
        SCOPED_TRACE(starts_under ? "reset under water, then up" : "reset above, then under");
        std::memset(&level, 0, sizeof level);
        room(10, 3, 40, 9, true);
        for (int y = 3; y <= 9; y++) {
            level.cells[20][y].terrain = TER_MOAT;
        }
        at(15, 6);
        u.status_bits = starts_under ? hero_state::underwater : 0;
        vision_reset();
        vision_recalc(0);
        u.status_bits = starts_under ? 0 : hero_state::underwater;
        vision_recalc(0);
        int8_t lp[ROWNO][COLNO], rp[ROWNO][COLNO];
        uint8_t cl[ROWNO][COLNO];
        std::memcpy(lp, left_ptrs, sizeof lp);
        std::memcpy(rp, right_ptrs, sizeof rp);
        std::memcpy(cl, viz_clear, sizeof cl);
        EXPECT_EQ(cl[6][20] != 0, starts_under); // the moat lets sight through once he is up
        if (starts_under) {
            EXPECT_TRUE(sees(30, 6)); // the floor beyond the moat
        }
        vision_reset();
        EXPECT_EQ(std::memcmp(lp, left_ptrs, sizeof lp), 0);
        EXPECT_EQ(std::memcmp(rp, right_ptrs, sizeof rp), 0);
        EXPECT_EQ(std::memcmp(cl, viz_clear, sizeof cl), 0);
    }
}

TEST_F(VisionTest, PitAndEngulfingNarrowTheView) {
    room(10, 3, 25, 9, true);
    at(15, 6);
    vision_reset();
    u.trap_time = 3;
    u.trap_kind = 1;
    vision_recalc(0);
    EXPECT_TRUE(sees(16, 7));
    EXPECT_FALSE(sees(18, 6));
    u.trap_time = 0;
    u.status_bits = 0x01;
    vision_recalc(0);
    EXPECT_FALSE(sees(16, 6));
}

TEST_F(VisionTest, ClearPathIgnoresItsEnds) {
    room(10, 3, 25, 9, true);
    vision_reset();
    EXPECT_EQ(clear_path(15, 6, 15, 6), 1);
    EXPECT_EQ(clear_path(8, 6, 9, 6), 1); // rock to the wall next to it
    EXPECT_EQ(clear_path(12, 5, 20, 8), 1);
    EXPECT_EQ(clear_path(5, 6, 15, 6), 0); // through the wall
}

TEST_F(VisionTest, RadiusOutOfRangeEndsTheGame) {
    room(10, 3, 25, 9, true);
    vision_reset();
    auto nothing = [](int, int, void *) {};
    // the panic text goes to the panic log and the screen; what counts here is that the game ends
    EXPECT_DEATH(do_clear_area(12, 4, 16, nothing, nullptr), "");
}

TEST_F(VisionTest, AreaScanStaysInItsCircle) {
    room(10, 3, 25, 9, true);
    vision_reset();
    // the scan may visit its own column twice; what it covers is the 3 by 3 block
    std::set<std::pair<int, int>> seen;
    auto collect = [](int x, int y, void *arg) {
        static_cast<std::set<std::pair<int, int>> *>(arg)->insert({x, y});
    };
    do_clear_area(20, 6, 1, collect, &seen);
    EXPECT_EQ(seen.size(), 9u);
    for (auto [x, y] : seen) {
        EXPECT_LE(std::abs(x - 20), 1);
        EXPECT_LE(std::abs(y - 6), 1);
    }
}

TEST_F(VisionTest, ScanThatRunsPastItsMarkStillEnds) {
    // Two rows from a real level: on the row above the hero the search for a clear path
    // carries past the mark of the row below; the scan must go on from there, not loop.
    const char *rows[2] = {
        "......................###..#####...###############......#..#####................",
        "........................#..#########.#...................##.#####...............",
    };
    for (int r = 0; r < 2; r++) {
        for (int x = 1; x < COLNO; x++) {
            level.cells[x][11 + r].terrain = rows[r][x] == '#' ? TER_ROOM : TER_STONE;
        }
    }
    at(29, 12);
    vision_reset();
    vision_recalc(0);
    EXPECT_TRUE(pos_could_see(30, 12));
    EXPECT_TRUE(pos_could_see(29, 11));
    EXPECT_FALSE(pos_could_see(45, 11)); // behind the rock at (36,12)
}

} // namespace
