// Stand-ins for the terrain work the level maker needs: the level's trap list, graves and
// engravings.
#pragma once

#include <cstdint>

#include "core/hero.h"

#include "terrain/trap.h"

// Engraving kinds.
enum { ENGR_DUST = 1, ENGRAVE = 2, BURN = 3, MARK = 4, ENGR_BLOOD = 5, HEADSTONE = 6 };

// Records a trap of the kind at the square (changing the one there) and returns it.
trap *maketrap(int x, int y, int kind);
void deltrap(trap *t);
// Turns floor or a grave without a trap into a grave; headstones are not kept yet.
void make_grave(int x, int y, const char *text);
// Engravings are not kept yet.
void make_engr_at(int x, int y, const char *text, long time, int kind);
void random_engraving(char *buf);
void wipe_engr_at(int x, int y, int count);
void del_engr_at(int x, int y);
