// Stand-ins for the dungeon work still to be built: level change, regions.
#include "dungeon/standins.h"

#include "core/decl.h"
#include "dungeon/level.h"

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


// Level change is not built yet: the hero stays where it is.
void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal) {
    (void)newlevel;
    (void)at_stairs;
    (void)falling;
    (void)portal;
}
