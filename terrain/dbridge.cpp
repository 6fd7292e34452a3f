// Water, lava, ice and drawbridges.
#include "terrain/dbridge.h"

#include "display/pline.h"
#include "dungeon/level.h"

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

bool is_pool(int x, int y) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    if (c.terrain == TER_POOL || c.terrain == TER_MOAT || c.terrain == TER_WATER) {
        return true;
    }
    return c.terrain == TER_RAISED_DRAWBRIDGE && (c.info & DB_UNDER) == DB_MOAT;
}

bool is_lava(int x, int y) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    return c.terrain == TER_LAVA ||
           (c.terrain == TER_RAISED_DRAWBRIDGE && (c.info & DB_UNDER) == DB_LAVA);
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
