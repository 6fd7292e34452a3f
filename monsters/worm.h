// Long worms: their tails of segments, moving, growing and being cut.
#pragma once

struct monster;

// Redraws every tail segment of a long worm.
void see_wsegs(monster *worm);
// True when segments of the long worm are known to be in view.
bool worm_known(monster *worm);
