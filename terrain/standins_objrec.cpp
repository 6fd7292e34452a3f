// Stand-ins for terrain work still to come that objects need.
#include "terrain/standins_objrec.h"

#include "dungeon/level.h"

object *thrownobj = nullptr;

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
