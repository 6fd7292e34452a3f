// Stand-in for the long worm question that monster names need.
#pragma once

struct monster;

// True when segments of the long worm are known to be in view.
bool worm_known(monster *worm);
