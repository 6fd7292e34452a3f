// Stand-ins for the dungeon work still to be built: level change, regions.
#include "dungeon/standins.h"

#include "core/decl.h"
#include "dungeon/level.h"

void run_regions() {}

void dgn_growths(int showmsg, int update) {
    (void)showmsg;
    (void)update;
}

void do_storms() {}

void movebubbles() {}


