// Terrain symbols and how walls join, as the hero has seen them.
#include <cstring>

#include <gtest/gtest.h>

#include "core/flag.h"
#include "display/display.h"
#include "display/drawing.h"
#include "dungeon/level.h"

namespace {

enum : uint8_t {
    NW = 0x01,
    N = 0x02,
    NE = 0x04,
    E = 0x08,
    SE = 0x10,
    S = 0x20,
    SW = 0x40,
    W = 0x80
};

class WallTest : public testing::Test {
protected:
    void SetUp() override {
        std::memset(&level, 0, sizeof level);
        flags.lit_corridor = 0;
    }
    map_cell &at(int x, int y) {
        return level.cells[x][y];
    }
    // A room of floor 12..14 x 5..7 with its ring of walls, in solid rock.
    void room() {
        for (int x = 11; x <= 15; x++) {
            for (int y = 4; y <= 8; y++) {
                at(x, y).terrain = TER_ROOM;
            }
        }
        for (int x = 11; x <= 15; x++) {
            at(x, 4).terrain = TER_HORIZONTAL_WALL;
            at(x, 8).terrain = TER_HORIZONTAL_WALL;
        }
        for (int y = 4; y <= 8; y++) {
            at(11, y).terrain = TER_VERTICAL_WALL;
            at(15, y).terrain = TER_VERTICAL_WALL;
        }
        at(11, 4).terrain = TER_TOP_LEFT_CORNER;
        at(15, 4).terrain = TER_TOP_RIGHT_CORNER;
        at(11, 8).terrain = TER_BOTTOM_LEFT_CORNER;
        at(15, 8).terrain = TER_BOTTOM_RIGHT_CORNER;
    }
};

struct Case {
    int8_t terrain;
    int mode;
    uint8_t seen;
    int want;
};

TEST_F(WallTest, WallSymbolsBySeenFromAndMode) {
    const Case cases[] = {
        {TER_VERTICAL_WALL, 0, 0, S_stone}, // never seen
        {TER_VERTICAL_WALL, 1, W, S_stone}, // outer wall seen from the rock side
        {TER_VERTICAL_WALL, 1, E, S_vwall},
        {TER_HORIZONTAL_WALL, 2, S, S_stone},
        {TER_HORIZONTAL_WALL, 2, N, S_hwall},
        {TER_T_DOWN_WALL, 0, NW | N | NE, S_hwall}, // only the bar's upper side
        {TER_T_DOWN_WALL, 0, NW | N | NE | SE, S_tdwall},
        {TER_T_DOWN_WALL, 0, SE, S_tlcorn},
        {TER_T_UP_WALL, 0, NW, S_brcorn}, // turned: NW becomes SE
        {TER_CROSS_WALL, 0, NW, S_brcorn},
        {TER_CROSS_WALL, 0, SE, S_tlcorn},
        {TER_CROSS_WALL, 0, N | NE, S_tuwall},
        {TER_CROSS_WALL, 0, N | S, S_crwall},
        {TER_CROSS_WALL, 5, NW, S_stone},
        {TER_CROSS_WALL, 6, NW | N, S_brcorn},
        {TER_TOP_LEFT_CORNER, 1, NW, S_stone}, // seen only from outside the room
        {TER_TOP_LEFT_CORNER, 1, SE, S_tlcorn},
        {TER_TOP_LEFT_CORNER, 2, SE, S_stone},
        {TER_TOP_LEFT_CORNER, 2, SE | S, S_tlcorn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.terrain) << " mode " << c.mode << " seen 0x"
                                        << std::hex << int(c.seen));
        at(5, 5).terrain = c.terrain;
        at(5, 5).info = uint8_t(c.mode);
        at(5, 5).seen_from = c.seen;
        EXPECT_EQ(back_to_cmap(5, 5), c.want);
    }
}

TEST_F(WallTest, OtherTerrain) {
    at(3, 3).terrain = TER_STONE;
    EXPECT_EQ(back_to_cmap(3, 3), S_stone);
    level.flags.arboreal = 1;
    EXPECT_EQ(back_to_cmap(3, 3), S_tree);
    at(3, 3).terrain = TER_CORRIDOR;
    EXPECT_EQ(back_to_cmap(3, 3), S_corr);
    flags.lit_corridor = 1;
    EXPECT_EQ(back_to_cmap(3, 3), S_litcorr);
    at(3, 3).terrain = TER_DOOR;
    at(3, 3).info = D_CLOSED;
    at(3, 3).horizontal = 1;
    EXPECT_EQ(back_to_cmap(3, 3), S_hcdoor);
    at(3, 3).info = D_BROKEN;
    EXPECT_EQ(back_to_cmap(3, 3), S_ndoor);
    at(3, 3).terrain = TER_STAIRS;
    at(3, 3).info = LA_DOWN;
    EXPECT_EQ(back_to_cmap(3, 3), S_dnstair);
    at(3, 3).terrain = TER_RAISED_DRAWBRIDGE;
    at(3, 3).info = DB_LAVA;
    EXPECT_EQ(back_to_cmap(3, 3), S_lava);
    at(3, 3).terrain = 37;
    EXPECT_EQ(back_to_cmap(3, 3), S_room);
    EXPECT_EQ(back_to_glyph(3, 3), cmap_to_glyph(S_room));
}

TEST_F(WallTest, RoomWallsFaceTheRock) {
    room();
    at(11, 5).info = WALL_UNDIGGABLE; // the mode is written beside the other bits
    set_wall_state();
    EXPECT_EQ(at(11, 5).info & WM_MASK, 1); // rock on the left
    EXPECT_EQ(at(11, 5).info & WALL_UNDIGGABLE, WALL_UNDIGGABLE);
    EXPECT_EQ(at(15, 6).info & WM_MASK, 2); // rock on the right
    EXPECT_EQ(at(13, 4).info & WM_MASK, 1); // rock above
    EXPECT_EQ(at(13, 8).info & WM_MASK, 2); // rock below
    EXPECT_EQ(at(11, 4).info & WM_MASK, 1); // outer corner
    // seen from inside the room the ring shows whole; from the rock side it stays dark
    at(11, 5).seen_from = E;
    EXPECT_EQ(back_to_cmap(11, 5), S_vwall);
    at(11, 5).seen_from = W;
    EXPECT_EQ(back_to_cmap(11, 5), S_stone);
}

} // namespace
