// The hero's track: the last squares the hero stood on, for monsters that follow footsteps.
#pragma once

#include "dungeon/level.h"

constexpr int UTSZ = 50; // footsteps remembered

// Forgets every footstep (new or restored game, a new level, a teleport).
void initrack();
// Records the hero's square as the newest footstep.
void settrack();
// A footstep next to (x, y), or null when the monster stands on the newest one or none is near.
map_pos *gettrack(int x, int y);
