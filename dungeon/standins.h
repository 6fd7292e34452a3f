// Stand-ins for the dungeon work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include "core/hero.h"
#include "dungeon/level.h"
#include "hero/do.h"

// Stand-ins for dungeon work still to come: structure, level change, regions.

void run_regions();
void dgn_growths(int showmsg, int update);
void do_storms();
void movebubbles();

// Stand-ins for the regions that the map display asks about.

struct region;

// No region exists until the regions are built.
region *visible_region_at(int x, int y);
void show_region(region *reg, int x, int y);

// Stand-ins for placing an arrival inside a level's arrival area, and for the level growths
// missed while the hero was away.

// Puts the hero (kind 5 or 6) on a free square of the box, outside the inner box.
void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   void *lev);
// Runs that many rounds of the level's growths (none grow until growths are built).
void catchup_dgn_growths(int rounds);

// Stand-ins for the dungeon work the level maker needs: mazes and special levels, wall
// shaping, the digging bounds, filling special rooms of level files, and regions.

// Special levels and mazes are not built yet: such a level is made of rooms and corridors.
void makemaz(const char *name);
// Every square stays diggable until the digging bounds are built.
void bound_digging();
// Subroom walls stay plain until wall shaping is built.
void wallification(int x1, int y1, int x2, int y2, bool special);
void mazexy(map_pos *pos);
void mkportal(int x, int y, int dnum, int dlevel);
void fill_room(room *croom, bool prefilled);
// There are no regions yet.
void clear_regions();

// Stand-in for the regions a step enters.

// False forbids the hero's move to (x, y).
bool in_out_region(int x, int y);
