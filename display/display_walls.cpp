// Which map symbol a square's terrain shows, and the wall modes that decide how walls join.
#include "display/display.h"

#include "core/flag.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "dungeon/level.h"

namespace {

// seen-from bits by compass direction
enum : unsigned {
    // The bits run clockwise from north-west, so rotating the 8-bit value left by two places is a
    // quarter turn clockwise: SV_N (0x02) becomes SV_E (0x08). The T and cross wall code depends
    // on this order. A bit names the side of the wall that the viewer stood on.
    SV_NW = 0x01,
    SV_N = 0x02,
    SV_NE = 0x04,
    SV_E = 0x08,
    SV_SE = 0x10,
    SV_S = 0x20,
    SV_SW = 0x40,
    SV_W = 0x80
};

// Columns are outcomes worked out in the turned frame: 0 rock, 1 and 2 the two corners, 3 the
// straight bar, 4 the whole T. The row turns that outcome back into a symbol of the real
// orientation, so the row order must match the row numbers set in t_wall_angle.
const int wall_matrix[4][5] = {
    {S_stone, S_tlcorn, S_trcorn, S_hwall, S_tdwall}, // T down
    {S_stone, S_trcorn, S_brcorn, S_vwall, S_tlwall}, // T left
    {S_stone, S_brcorn, S_blcorn, S_hwall, S_tuwall}, // T up
    {S_stone, S_blcorn, S_tlcorn, S_vwall, S_trwall}, // T right
};

// Row 0 serves cross mode 3, row 1 mode 1, row 2 mode 2 and row 3 mode 4. Columns 0 to 2 are
// corners, 3 and 4 are T walls and 5 is the full cross.
const int cross_matrix[4][6] = {
    {S_brcorn, S_blcorn, S_tlcorn, S_tuwall, S_trwall, S_crwall},
    {S_blcorn, S_tlcorn, S_trcorn, S_trwall, S_tdwall, S_crwall},
    {S_tlcorn, S_trcorn, S_brcorn, S_tdwall, S_tlwall, S_crwall},
    {S_trcorn, S_brcorn, S_blcorn, S_tlwall, S_tuwall, S_crwall},
};

// Outside, for wall modes: off the map, rock, or corridor.
int check_pos(int x, int y, int value) {
    // The bounds test must precede the cell read, because walls on the map edge ask about
    // neighbours beyond it.
    if (!isok(x, y)) {
        return value;
    }
    int t = level.cells[x][y].terrain;
    // The caller chooses the non-zero answer, which lets set_wall and set_twall use it directly as
    // a mode number.
    return (IS_ROCK(t) || t == TER_CORRIDOR) ? value : 0;
}

bool more_than_one(int a, int b, int c) {
    return (a && (b || c)) || (b && (a || c));
}

// Mode 1 means rock to the north of a horizontal wall or the west of a vertical one; mode 2 means
// rock to the south or east.
int set_wall(int x, int y, bool horiz) {
    int left = horiz ? check_pos(x, y - 1, 1) : check_pos(x - 1, y, 1);
    int right = horiz ? check_pos(x, y + 1, 2) : check_pos(x + 1, y, 2);
    // With rock on both sides neither side is favoured, so the wall gets mode 0 and shows from
    // everywhere. This also keeps 1 | 2 from producing 3, which wall_angle rejects for a straight
    // wall.
    if (left && right) {
        return 0;
    }
    return left | right;
}

// The first three squares lie around the outside of the corner and the fourth lies within its
// bend. Mode 1 needs all three outer squares to be rock; two of them are not enough.
int set_corn(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    int wmode = 0;
    if (check_pos(x1, y1, 1) && check_pos(x2, y2, 1) && check_pos(x3, y3, 1)) {
        wmode = 1;
    }
    // This test comes second and overrides the first, so a corner with rock in all four squares
    // ends with mode 2.
    if (check_pos(x4, y4, 1)) {
        wmode = 2;
    }
    return wmode;
}

// The first square faces the flat side of the T, the other two are the pockets beside its stem.
// Callers pass the pockets in turned order so that a mode means the same for every orientation:
// mode 2 is the south-west pocket of a T down and the north-east pocket of a T up, half a turn
// apart.
int set_twall(int x0, int y0, int x1, int y1, int x2, int y2) {
    int is_1 = check_pos(x0, y0, 1), is_2 = check_pos(x1, y1, 2), is_3 = check_pos(x2, y2, 3);
    if (more_than_one(is_1, is_2, is_3)) {
        return 0;
    }
    // At most one term is non-zero here, so the sum is that square's own number, or 0 when no
    // square is rock.
    return is_1 + is_2 + is_3;
}

// Looks only at the four diagonal squares. One rock quarter gives modes 1 to 4 for north-west,
// north-east, south-west and south-east.
int set_crosswall(int x, int y) {
    int is_1 = check_pos(x - 1, y - 1, 1), is_2 = check_pos(x + 1, y - 1, 1),
        is_3 = check_pos(x - 1, y + 1, 1), is_4 = check_pos(x + 1, y + 1, 1);
    int n = is_1 + is_2 + is_3 + is_4;
    // Two opposite quarters have modes of their own, 5 and 6. Two neighbouring quarters, or three
    // or four, fall back to mode 0.
    if (n > 1) {
        if (is_1 && is_4 && !is_2 && !is_3) {
            return 5;
        }
        if (is_2 && is_3 && !is_1 && !is_4) {
            return 6;
        }
        return 0;
    }
    if (is_1) {
        return 1;
    }
    if (is_2) {
        return 2;
    }
    if (is_3) {
        return 3;
    }
    if (is_4) {
        return 4;
    }
    return 0;
}

// True when s has at least one bit and none outside among. An empty s gives false, so a wall with
// no sightings never matches a "seen only from here" case.
bool only(unsigned s, unsigned among) {
    return s && !(s & ~among);
}

const char *twall_name(int terrain) {
    switch (terrain) {
    case TER_T_UP_WALL:
        return "tuwall";
    case TER_T_DOWN_WALL:
        return "tdwall";
    case TER_T_LEFT_WALL:
        return "tlwall";
    case TER_T_RIGHT_WALL:
        return "trwall";
    }
    return "unknown";
}

void t_warn(const map_cell &c) {
    // Reports the sightings as stored in the cell, before any turning, so the value can be
    // compared with the map directly.
    impossible("wall_angle: %s: case %d: seenv = 0x%x", twall_name(c.terrain),
               int(c.info & WM_MASK), unsigned(c.seen_from));
}

// A corner's symbol by the sides it was seen from: in modes 1 and 2 one side of it is solid
// rock, and seen only from there it shows as rock.
int corner_angle(int t, unsigned s, int mode) {
    // Indexed like the corner terrains. These are the sides facing into the bend, such as east,
    // south-east and south for a top left corner; in mode 1 the corner appears once it has been
    // seen from one of them.
    static const unsigned outer[4] = {SV_E | SV_SE | SV_S, SV_S | SV_SW | SV_W, SV_N | SV_NE | SV_E,
                                      SV_W | SV_NW | SV_N};
    // The single diagonal inside the bend, which is rock in mode 2. A top left corner seen only
    // from the south-east shows as rock, but any other sighting reveals it.
    static const unsigned inner[4] = {SV_SE, SV_SW, SV_NE, SV_NW};
    static const char *const names[4] = {"tlcorn", "trcorn", "blcorn", "brcorn"};
    // Needs the four corner terrains and the four corner symbols to be consecutive and in the same
    // order: top left, top right, bottom left, bottom right.
    int k = t - TER_TOP_LEFT_CORNER;
    int sym = S_tlcorn + k;
    switch (mode) {
    case 0:
        return sym;
    case 1:
        return (s & outer[k]) ? sym : S_stone;
    case 2:
        return (s & ~inner[k]) ? sym : S_stone;
    }
    impossible("wall_angle: unknown %s mode %d", names[k], mode);
    return S_stone;
}

// A T wall's symbol: its sightings turned so that every T reads as one pointing down, then looked
// up in its row of the wall matrix.
int t_wall_angle(const map_cell &c, int t, unsigned s, int mode) {
    unsigned r;
    int row;
    // The turn brings the flat side to the north. For example, a T left wall seen only from the
    // south-west has s = 0x40, so r = 0x10, which is SV_SE. In mode 0 that picks column 1 of row
    // 1, S_trcorn.
    switch (t) {
    case TER_T_UP_WALL:
        r = ((s >> 4) | (s << 4)) & 0xFF;
        row = 2;
        break;
    case TER_T_LEFT_WALL:
        r = ((s >> 2) | (s << 6)) & 0xFF;
        row = 1;
        break;
    case TER_T_RIGHT_WALL:
        r = ((s << 2) | (s >> 6)) & 0xFF;
        row = 3;
        break;
    default:
        r = s;
        row = 0;
        break;
    }
    int col;
    switch (mode) {
    case 0:
        // The exact matches come first: a single pocket shows just the corner around it. Sightings
        // from the flat side alone show a plain bar, but with a pocket added, as in SV_N | SV_SE,
        // the whole T is known.
        if (r == SV_SE) {
            col = 1;
        } else if (r == SV_SW) {
            col = 2;
        } else if ((r & (SV_E | SV_S | SV_W)) || ((r & SV_SE) && (r & SV_SW))) {
            col = 4;
        } else if (r & (SV_NW | SV_N | SV_NE)) {
            col = (r & (SV_SE | SV_SW)) ? 4 : 3;
        } else {
            t_warn(c);
            col = 0;
        }
        break;
    case 1:
        // The flat side is rock here, so the bar alone is never drawn. Sightings from one side
        // give that side's corner, and sightings from both sides or from straight below give the
        // T.
        if ((r & (SV_E | SV_SE)) && !(r & (SV_S | SV_SW | SV_W))) {
            col = 1;
        } else if ((r & (SV_SW | SV_W)) && !(r & (SV_E | SV_SE | SV_S))) {
            col = 2;
        } else if ((r & SV_S) || ((r & (SV_E | SV_SE)) && (r & (SV_SW | SV_W)))) {
            col = 4;
        } else {
            // Only an empty r can reach this warning, since any sighting from the other five
            // directions has matched one of the cases above.
            if (!only(r, SV_NW | SV_N | SV_NE)) {
                t_warn(c);
            }
            col = 0;
        }
        break;
    case 2:
        // The south-west pocket is rock, so a view from there alone shows rock, and the south-east
        // side alone shows a corner. Mode 3 is the mirror image.
        if (only(r, SV_SE | SV_S)) {
            col = 1;
        } else if ((r & (SV_NW | SV_N | SV_NE | SV_W)) && !(r & (SV_E | SV_SE | SV_S))) {
            col = 3;
        } else if (r == SV_SW) {
            col = 0;
        } else {
            col = 4;
        }
        break;
    case 3:
        if (only(r, SV_S | SV_SW)) {
            col = 2;
        } else if ((r & (SV_NW | SV_N | SV_NE | SV_E)) && !(r & (SV_S | SV_SW | SV_W))) {
            col = 3;
        } else if (r == SV_SE) {
            col = 0;
        } else {
            col = 4;
        }
        break;
    default:
        impossible("wall_angle: unknown T wall mode %d", mode);
        col = 0;
        break;
    }
    return wall_matrix[row][col];
}

// A cross wall's symbol: the modes name which of its four arms are solid rock, and a cross seen
// from one quarter only is the corner or T that quarter shows.
int cross_wall_angle(unsigned s, int mode) {
    switch (mode) {
    case 0:
        if (s == SV_NW) {
            return S_brcorn;
        }
        if (s == SV_NE) {
            return S_blcorn;
        }
        if (s == SV_SE) {
            return S_tlcorn;
        }
        if (s == SV_SW) {
            return S_trcorn;
        }
        // The single diagonals have already returned, so the second test adds only the pair of
        // both diagonals without the middle direction. The three cases after it follow the same
        // pattern for the other sides.
        if (only(s, SV_NW | SV_N | SV_NE) && ((s & SV_N) || s == (SV_NW | SV_NE))) {
            return S_tuwall;
        }
        if (only(s, SV_NE | SV_E | SV_SE) && ((s & SV_E) || s == (SV_NE | SV_SE))) {
            return S_trwall;
        }
        if (only(s, SV_SE | SV_S | SV_SW) && ((s & SV_S) || s == (SV_SE | SV_SW))) {
            return S_tdwall;
        }
        if (only(s, SV_SW | SV_W | SV_NW) && ((s & SV_W) || s == (SV_NW | SV_SW))) {
            return S_tlwall;
        }
        return S_crwall;
    case 1:
    case 2:
    case 3:
    case 4: {
        unsigned r;
        int row;
        // Each turn moves the rock quarter to the south-east, so one set of column tests serves
        // all four modes. Mode 2, for instance, has rock to the north-east: 0x04 << 2 = 0x10,
        // SV_SE.
        switch (mode) {
        case 1:
            r = ((s >> 4) | (s << 4)) & 0xFF;
            row = 1;
            break;
        case 2:
            r = ((s << 2) | (s >> 6)) & 0xFF;
            row = 2;
            break;
        case 3:
            r = ((s >> 2) | (s << 6)) & 0xFF;
            row = 0;
            break;
        default:
            r = s;
            row = 3;
            break;
        }
        // Seen only from the rock quarter, the wall looks like rock. Otherwise that sighting adds
        // nothing and its bit is dropped, so the tests below need not allow for it.
        if (r == SV_SE) {
            return S_stone;
        }
        r &= ~unsigned(SV_SE);
        int col;
        // For mode 1 seen only from the south, s = 0x20 becomes r = 0x02, SV_N. That falls through
        // to column 4 of row 1, S_tdwall.
        if (r == SV_NW) {
            col = 1;
        } else if (r & (SV_NE | SV_E)) {
            col = (r & (SV_S | SV_SW | SV_W)) ? 5 : (r & (SV_NW | SV_N)) ? 4 : 2;
        } else if (r & (SV_S | SV_SW)) {
            col = (r & (SV_N | SV_NE | SV_E)) ? 5 : (r & (SV_NW | SV_W)) ? 3 : 0;
        } else if (r & SV_N) {
            col = (r & SV_W) ? 5 : 4;
        } else if (r & SV_W) {
            col = 3;
        } else {
            impossible("wall_angle: bottom of crwall check");
            col = 5;
        }
        return cross_matrix[row][col];
    }
    case 5:
        // North-west and south-east are rock. The open quarter on either side shows its own
        // corner, and sightings from both open sides give the full cross. Mode 6 does the same for
        // the other diagonal.
        if (only(s, SV_N | SV_NE | SV_E)) {
            return S_blcorn;
        }
        if (only(s, SV_S | SV_SW | SV_W)) {
            return S_trcorn;
        }
        if (only(s, SV_NW | SV_SE)) {
            return S_stone;
        }
        return S_crwall;
    case 6:
        if (only(s, SV_NW | SV_N | SV_W)) {
            return S_brcorn;
        }
        if (only(s, SV_E | SV_SE | SV_S)) {
            return S_tlcorn;
        }
        if (only(s, SV_NE | SV_SW)) {
            return S_stone;
        }
        return S_crwall;
    }
    impossible("wall_angle: unknown crosswall mode");
    return S_stone;
}

// Expects the mode that set_wall_state stored in the cell and at least one sighting; back_to_cmap
// checks for the latter. A mode outside a wall's range is reported and shown as rock.
int wall_angle(const map_cell &c) {
    unsigned s = c.seen_from;
    int mode = c.info & WM_MASK;
    int t = c.terrain;
    // A secret door is drawn as the straight wall it sits in, by the same modes, so its symbol
    // does not give it away.
    if (t == TER_SECRET_DOOR) {
        t = c.horizontal ? TER_HORIZONTAL_WALL : TER_VERTICAL_WALL;
    }
    switch (t) {
    case TER_VERTICAL_WALL:
        switch (mode) {
        case 0:
            return S_vwall;
        case 1:
            // The west side is rock in mode 1, so a wall seen only from SV_W, SV_NW or SV_SW stays
            // rock. Views along the wall from north or south count for both modes.
            return (s & (SV_N | SV_NE | SV_E | SV_SE | SV_S)) ? S_vwall : S_stone;
        case 2:
            return (s & (SV_NW | SV_N | SV_S | SV_SW | SV_W)) ? S_vwall : S_stone;
        }
        impossible("wall_angle: unknown vwall mode %d", mode);
        return S_stone;
    case TER_HORIZONTAL_WALL:
        switch (mode) {
        case 0:
            return S_hwall;
        case 1:
            return (s & (SV_E | SV_SE | SV_S | SV_SW | SV_W)) ? S_hwall : S_stone;
        case 2:
            return (s & (SV_NW | SV_N | SV_NE | SV_E | SV_W)) ? S_hwall : S_stone;
        }
        impossible("wall_angle: unknown hwall mode %d", mode);
        return S_stone;
    case TER_TOP_LEFT_CORNER:
    case TER_TOP_RIGHT_CORNER:
    case TER_BOTTOM_LEFT_CORNER:
    case TER_BOTTOM_RIGHT_CORNER:
        return corner_angle(t, s, mode);
    case TER_T_UP_WALL:
    case TER_T_DOWN_WALL:
    case TER_T_LEFT_WALL:
    case TER_T_RIGHT_WALL:
        return t_wall_angle(c, t, s, mode);
    case TER_CROSS_WALL:
        return cross_wall_angle(s, mode);
    }
    impossible("wall_angle: unexpected wall type %d", t);
    return S_stone;
}

} // namespace

// Modes depend on neighbouring terrain alone, never on neighbouring modes, so the scan order does
// not matter. After wall, rock or corridor terrain changes, stored modes are stale until this runs
// again.
void set_wall_state() {
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            map_cell &c = level.cells[x][y];
            int wmode;
            switch (c.terrain) {
            case TER_SECRET_DOOR:
                wmode = set_wall(x, y, c.horizontal);
                break;
            case TER_VERTICAL_WALL:
                wmode = set_wall(x, y, false);
                break;
            case TER_HORIZONTAL_WALL:
                wmode = set_wall(x, y, true);
                break;
            case TER_T_UP_WALL:
                wmode = set_twall(x, y + 1, x + 1, y - 1, x - 1, y - 1);
                break;
            case TER_T_DOWN_WALL:
                wmode = set_twall(x, y - 1, x - 1, y + 1, x + 1, y + 1);
                break;
            case TER_T_LEFT_WALL:
                wmode = set_twall(x + 1, y, x - 1, y - 1, x - 1, y + 1);
                break;
            case TER_T_RIGHT_WALL:
                wmode = set_twall(x - 1, y, x + 1, y + 1, x + 1, y - 1);
                break;
            case TER_TOP_LEFT_CORNER:
                wmode = set_corn(x - 1, y - 1, x, y - 1, x - 1, y, x + 1, y + 1);
                break;
            case TER_TOP_RIGHT_CORNER:
                wmode = set_corn(x, y - 1, x + 1, y - 1, x + 1, y, x - 1, y + 1);
                break;
            case TER_BOTTOM_LEFT_CORNER:
                wmode = set_corn(x, y + 1, x - 1, y + 1, x - 1, y, x + 1, y - 1);
                break;
            case TER_BOTTOM_RIGHT_CORNER:
                wmode = set_corn(x + 1, y, x + 1, y + 1, x, y + 1, x - 1, y - 1);
                break;
            case TER_CROSS_WALL:
                wmode = set_crosswall(x, y);
                break;
            default:
                // Other terrain must be left alone, because info holds different data there, such
                // as door states, stair directions or what lies under a drawbridge.
                continue;
            }
            // Replaces only the mode bits and keeps whatever else info holds.
            c.info = uint8_t((c.info & ~WM_MASK) | (wmode & WM_MASK));
        }
    }
}

int back_to_cmap(int x, int y) {
    const map_cell &c = level.cells[x][y];
    switch (c.terrain) {
    case TER_STONE:
    // A secret corridor shares the symbol of plain rock, trees on an arboreal level, so it stays
    // hidden.
    case TER_SECRET_CORRIDOR:
        return level.flags.arboreal ? S_tree : S_stone;
    case TER_TREE:
        return S_tree;
    case TER_DRAWBRIDGE_WALL:
        return c.horizontal ? S_hcdbridge : S_vcdbridge;
    case TER_WATER:
        return S_water;
    case TER_RAISED_DRAWBRIDGE:
        // While the bridge is up, the square shows what lies beneath its span, kept in the
        // DB_UNDER bits.
        switch (c.info & DB_UNDER) {
        case DB_MOAT:
            return S_pool;
        case DB_LAVA:
            return S_lava;
        case DB_ICE:
            return S_ice;
        case DB_FLOOR:
            return S_room;
        }
        impossible("Strange db-under: %d", int(c.info & DB_UNDER));
        return S_room;
    case TER_POOL:
    case TER_MOAT:
        return S_pool;
    case TER_LAVA:
        return S_lava;
    case TER_IRON_BARS:
        return S_bars;
    case TER_DOOR:
        // Broken is tested before open, so a broken door shows as an empty doorway whatever its
        // other bits say.
        if (c.info == D_NODOOR || (c.info & D_BROKEN)) {
            return S_ndoor;
        }
        if (c.info & D_ISOPEN) {
            return c.horizontal ? S_hodoor : S_vodoor;
        }
        return c.horizontal ? S_hcdoor : S_vcdoor;
    case TER_CORRIDOR:
        return (c.was_lit || flags.lit_corridor) ? S_litcorr : S_corr;
    case TER_ROOM:
        return S_room;
    case TER_STAIRS:
        return (c.info & LA_DOWN) ? S_dnstair : S_upstair;
    case TER_LADDER:
        return (c.info & LA_DOWN) ? S_dnladder : S_upladder;
    case TER_FOUNTAIN:
        return S_fountain;
    case TER_THRONE:
        return S_throne;
    case TER_SINK:
        return S_sink;
    case TER_TOILET:
        return S_toilet;
    case TER_GRAVE:
        return S_grave;
    case TER_ALTAR:
        return S_altar;
    case TER_ICE:
        return S_ice;
    case TER_LOWERED_DRAWBRIDGE:
        return c.horizontal ? S_hodbridge : S_vodbridge;
    case TER_AIR:
        return S_air;
    case TER_CLOUD:
        return S_cloud;
    default:
        break;
    }
    // The range test relies on the wall terrains being numbered together from TER_VERTICAL_WALL to
    // TER_T_RIGHT_WALL.
    if ((c.terrain >= TER_VERTICAL_WALL && c.terrain <= TER_T_RIGHT_WALL) ||
        c.terrain == TER_SECRET_DOOR) {
        // An unseen wall shows as rock. The test also keeps empty sightings away from the T and
        // cross code, which would report them as impossible.
        return c.seen_from ? wall_angle(c) : S_stone;
    }
    impossible("back_to_glyph:  unknown level type [ = %d ]", int(c.terrain));
    return S_room;
}

// Map symbols occupy a block of glyph numbers starting at GLYPH_CMAP_OFF, so adding the offset is
// the whole conversion.
int back_to_glyph(int x, int y) {
    return GLYPH_CMAP_OFF + back_to_cmap(x, y);
}
