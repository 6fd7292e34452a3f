// Water, lava, ice and drawbridges.
#include "terrain/dbridge.h"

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

bool is_db_wall(int x, int y) {
    return level.cells[x][y].terrain == TER_DRAWBRIDGE_WALL;
}
