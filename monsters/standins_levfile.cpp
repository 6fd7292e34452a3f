// Stand-ins for monster work still to come that a level change calls.
#include "monsters/standins_levfile.h"

#include "core/decl.h"
#include "core/rnd.h"
#include "dungeon/level.h"
#include "hero/standins_move.h"
#include "monsters/makemon.h"

void keepdogs(bool pets_only) {
    (void)pets_only;
}

void losedogs() {}

void update_mlstmv() {}

void kill_genocided_monsters() {}

void resurrect() {}

void rloc(monster *mon, bool suppress_impossible) {
    (void)suppress_impossible;
    // a bounded number of draws, then a scan of the level
    for (int tries = 0; tries < 1000; tries++) {
        int x = 1 + rn2(COLNO - 1), y = rn2(ROWNO);
        if (ACCESSIBLE(level.cells[x][y].terrain) && !level.monster_grid[x][y] &&
            !(x == u.x && y == u.y)) {
            level.monster_grid[mon->x][mon->y] = nullptr;
            place_monster(mon, x, y);
            return;
        }
    }
}

void create_mplayers(int num, bool special) {
    (void)num;
    (void)special;
}

void mon_catchup_elapsed_time(monster *mon, long turns) {
    (void)mon;
    (void)turns;
}

void restore_cham(monster *mon) {
    (void)mon;
}
