// Stand-ins for the long worm's tail and the lists of monsters off the level.
#pragma once

struct monster;

extern monster *migrating_mons; // monsters travelling between levels
extern monster *mydogs;         // monsters following the hero to the next level

// Redraws every tail segment of a long worm.
void see_wsegs(monster *worm);
