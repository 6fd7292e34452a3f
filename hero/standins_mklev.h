// Stand-ins for the hero-movement work the level maker needs: which rooms hold a square, and
// free squares near a spot.
#pragma once

#include "dungeon/level.h"

struct species;

// The room numbers (index + 3) of the rooms of that kind (0 any) whose floor or walls hold
// (x, y), zero-terminated in a static buffer.
const char *in_rooms(int x, int y, int kind);
// No free square is searched for yet: false.
bool enexto(map_pos *out, int x, int y, const species *ptr);
