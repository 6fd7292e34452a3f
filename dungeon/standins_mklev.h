// Stand-ins for the dungeon work the level maker needs: mazes and special levels, wall
// shaping, the digging bounds, filling special rooms of level files, and regions.
#pragma once

#include "dungeon/level.h"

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
