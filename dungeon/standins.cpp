// Stand-ins for the dungeon work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/region.h"
#include "dungeon/sp_lev.h"
#include "persist/end.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// ---- regions, growths and storms: none exist yet ------------------------------------------

void run_regions() {}

void dgn_growths(int showmsg, int update) {
    (void)showmsg;
    (void)update;
}

void do_storms() {}

// Stand-ins for the regions and the dungeon's named levels that the map display asks about.

region *visible_region_at(int x, int y) {
    (void)x;
    (void)y;
    return nullptr;
}

void show_region(region *reg, int x, int y) {
    (void)reg;
    (void)x;
    (void)y;
}

void catchup_dgn_growths(int rounds) {
    (void)rounds;
}

// Stand-ins for the dungeon work the level maker needs.

void clear_regions() {}

// Stand-in for regions: none exist yet, so nothing forbids a move.

bool in_out_region(int x, int y) {
    (void)x;
    (void)y;
    return true;
}

// ---- regions and the monsters in them

bool m_in_out_region(monster *mon, int x, int y) {
    (void)mon;
    (void)x;
    (void)y;
    return true;
}
void update_monster_region(monster *mon) {
    (void)mon;
}

// No regions are made yet: the dying Cthulhu leaves no cloud.
void create_cthulhu_death_cloud(int x, int y, int radius, int damage) {
    (void)x;
    (void)y;
    (void)radius;
    (void)damage;
}

// Stand-in until regions of gas and the like are built: the hero stands in none.
void update_player_regions() {}

// Stand-in until regions are built: no cloud forms yet, and the reader is told so.
void create_gas_cloud(int x, int y, int radius, int damage) {
    (void)x;
    (void)y;
    (void)radius;
    (void)damage;
    pline("しかし，悪臭雲はまだこの世界に広がらない．");
}
