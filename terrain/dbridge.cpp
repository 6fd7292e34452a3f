// Water, lava, ice and drawbridges.
#include "terrain/dbridge.h"

#include "display/pline.h"
#include "dungeon/level.h"

namespace {

bool on_map(int x, int y) {
    return x >= 1 && x < COLNO && y >= 0 && y < ROWNO;
}

// What a raised drawbridge spans (its underside bits), or -1 for any other square.
int underside(const map_cell &c) {
    return c.terrain == TER_RAISED_DRAWBRIDGE ? (c.info & DB_UNDER) : -1;
}

} // namespace

bool is_pool(int x, int y) {
    if (!on_map(x, y)) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    return c.terrain == TER_POOL || c.terrain == TER_MOAT || c.terrain == TER_WATER ||
           underside(c) == DB_MOAT;
}

bool is_lava(int x, int y) {
    if (!on_map(x, y)) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    return c.terrain == TER_LAVA || underside(c) == DB_LAVA;
}

bool is_ice(int x, int y) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    if (c.terrain == TER_ICE) {
        return true;
    }
    return c.terrain == TER_RAISED_DRAWBRIDGE && (c.info & DB_UNDER) == DB_ICE;
}

bool is_db_wall(int x, int y) {
    return level.cells[x][y].terrain == TER_DRAWBRIDGE_WALL;
}

bool create_drawbridge(int x, int y, int dir, bool open) {
    int wx = x, wy = y;
    switch (dir) {
    case 0:
        wy--;
        break;
    case 1:
        wy++;
        break;
    case 2:
        wx++;
        break;
    default:
        if (dir != 3) {
            impossible("bad direction in create_drawbridge");
            dir = 3;
        }
        wx--;
        break;
    }
    if (wx < 1 || wx >= COLNO || wy < 0 || wy >= ROWNO || x < 1 || x >= COLNO || y < 0 ||
        y >= ROWNO || !IS_WALL(level.cells[wx][wy].terrain)) {
        return false;
    }
    map_cell &span = level.cells[x][y];
    map_cell &wall = level.cells[wx][wy];
    const int under = span.terrain == TER_LAVA ? DB_LAVA : DB_MOAT;
    if (open) {
        span.terrain = TER_LOWERED_DRAWBRIDGE;
        wall.terrain = TER_DOOR;
        wall.info = D_NODOOR;
    } else {
        span.terrain = TER_RAISED_DRAWBRIDGE;
        wall.terrain = TER_DRAWBRIDGE_WALL;
        wall.info = W_NONDIGGABLE;
    }
    span.horizontal = dir == 2 || dir == 3;
    wall.horizontal = dir == 0 || dir == 1;
    span.info = static_cast<uint8_t>(dir | under);
    return true;
}

int is_drawbridge_wall(int x, int y) {
    if (!on_map(x, y)) {
        return -1;
    }
    int t = level.cells[x][y].terrain;
    if (t != TER_DOOR && t != TER_DRAWBRIDGE_WALL) {
        return -1;
    }
    // the span beside the wall square whose direction points back at it
    const struct { int dx, dy, dir; } tries[] = {{1, 0, 3}, {-1, 0, 2}, {0, -1, 1}, {0, 1, 0}};
    for (const auto &t2 : tries) {
        int sx = x + t2.dx, sy = y + t2.dy;
        if (!on_map(sx, sy)) {
            continue;
        }
        const map_cell &c = level.cells[sx][sy];
        bool span = c.terrain == TER_RAISED_DRAWBRIDGE || c.terrain == TER_LOWERED_DRAWBRIDGE;
        if (span && (c.info & DB_DIR) == t2.dir) {
            return t2.dir;
        }
    }
    return -1;
}
