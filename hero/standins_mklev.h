// Stand-ins for the hero-movement work the level maker needs: which rooms hold a square, and
// free squares near a spot.
#pragma once

#include "dungeon/level.h"
#include "hero/kelm.h"

struct species;

// No free square is searched for yet: false.
bool enexto(map_pos *out, int x, int y, const species *ptr);
