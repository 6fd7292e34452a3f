// Stand-ins for the dungeon work still to be built: one empty first level of dungeon 0.
#include "dungeon/standins.h"

#include <climits>

#include "core/decl.h"

void init_dungeons() {}

void mklev() {}

// With no stairs on the empty level the hero stands at its first playable square.
void u_on_upstairs() {
    u.x = 1;
    u.y = 1;
    u.prev_x = u.x;
    u.prev_y = u.y;
}

void save_currentstate() {}

void deferred_goto() {
    u.goto_kind = 0;
}

void run_regions() {}

void dgn_growths(int showmsg, int update) {
    (void)showmsg;
    (void)update;
}

void do_storms() {}

void movebubbles() {}

int depth(const level_id *lev) {
    return lev->dlevel;
}

int castle_depth() {
    return INT_MAX;
}

bool In_endgame(const level_id *lev) {
    (void)lev;
    return false;
}

bool Is_waterlevel(const level_id *lev) {
    (void)lev;
    return false;
}
