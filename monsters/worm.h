// Long worms: their tails of segments, moving, growing and being cut.
#pragma once

struct monster;

// Redraws every tail segment of a long worm.
void see_wsegs(monster *worm);
// True when segments of the long worm are known to be in view.
bool worm_known(monster *worm);

// ---- tails
// A free worm number (1..31), or 0 when all are taken.
int get_wormno();
void initworm(monster *worm, int wseg_count);
int count_wsegs(monster *worm);
void place_worm_tail_randomly(monster *worm, int x, int y);
void remove_worm(monster *worm);
void place_wsegs(monster *worm);
void wormgone(monster *worm);
void worm_move(monster *worm);
void worm_nomove(monster *worm);
// The tail's hits on the hero.
void wormhitu(monster *worm);
struct object;
// A hit at (x, y) may cut the long worm; true when its tail was cut.
bool cutworm(monster *worm, int x, int y, object *weapon);
