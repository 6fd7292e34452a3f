// Stand-in for arrival areas until special-level placement is built: a free floor square in the
// area (the whole map when the area is empty).
#include "dungeon/standins_levfile.h"

#include "core/rnd.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"

namespace {

// The bounds test comes first because the later tests index the level's grids. Column 0 is
// refused, and both boxes include their edges, so an inner box of all zeros excludes nothing the
// bounds test would accept.
bool fits(int x, int y, int nlx, int nly, int nhx, int nhy) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return false;
    }
    if (x >= nlx && x <= nhx && y >= nly && y <= nhy) {
        return false;
    }
    int t = level.cells[x][y].terrain;
    return (t == TER_ROOM || t == TER_CORRIDOR) && !occupied(x, y) && !level.monster_grid[x][y];
}

} // namespace

void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   void *lev) {
    (void)kind;
    (void)lev;
    // An lx of 0 marks an empty area, as column 0 can never hold the hero; the other three bounds
    // are then replaced too.
    if (!lx) {
        lx = 1;
        ly = 0;
        hx = COLNO - 1;
        hy = ROWNO - 1;
    }
    for (int tries = 0; tries < 200; tries++) {
        int x = lx + rn2(hx - lx + 1), y = ly + rn2(hy - ly + 1);
        if (fits(x, y, nlx, nly, nhx, nhy)) {
            u_on_newpos(x, y);
            return;
        }
    }
    // After 200 failed draws the box is scanned column by column, so a lone free square is still
    // found. If none fits, the hero is not moved.
    for (int x = lx; x <= hx; x++) {
        for (int y = ly; y <= hy; y++) {
            if (fits(x, y, nlx, nly, nhx, nhy)) {
                u_on_newpos(x, y);
                return;
            }
        }
    }
}

void catchup_dgn_growths(int rounds) {
    (void)rounds;
}
