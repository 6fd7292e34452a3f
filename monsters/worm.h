// Long worms: their tails of segments, moving, growing and being cut, and the level file's
// section that keeps them.
#pragma once

#include <cstdint>
#include <vector>

struct monster;
struct object;

constexpr int MAX_NUM_WORMS = 32; // worm numbers 1..31; 0 is never given out

// One segment of a tail; the last of a chain lies under the head itself.
struct worm_segment {
    worm_segment *nseg; // the next segment towards the head; null on the last
    int8_t wx, wy;      // 0, 0: not on the map yet
};

// The current level's chains: first (tail end) and last (head end) segment of each worm
// number, and the turn each worm next grows (0: not set yet).
extern worm_segment *wtails[MAX_NUM_WORMS];
extern worm_segment *wheads[MAX_NUM_WORMS];
extern int32_t wgrowtime[MAX_NUM_WORMS];

// Redraws every tail segment of a long worm.
void see_wsegs(monster *worm);
// Shows every tail segment with the tail glyph (the detected form when asked).
void detect_wsegs(monster *worm, bool use_detection_glyph);
// True when segments of the long worm are known to be in view.
bool worm_known(monster *worm);

// ---- tails
// A free worm number (1..31), or 0 when all are taken.
int get_wormno();
void initworm(monster *worm, int wseg_count);
// The tail segments behind the head.
int count_wsegs(monster *worm);
void place_worm_tail_randomly(monster *worm, int x, int y);
void remove_worm(monster *worm);
void place_wsegs(monster *worm);
void wormgone(monster *worm);
void worm_move(monster *worm);
void worm_nomove(monster *worm);
// The tail's hits on the hero.
void wormhitu(monster *worm);
// A hit at (x, y) may cut the worm; true when its tail was shortened or cut in two.
bool cutworm(monster *worm, int x, int y, object *weapon);

// ---- the level file's section
// Writes (and with the free bit releases) every chain of the level.
void save_worm(int fd, int mode);
// The section as read back, every count and square checked, before it replaces anything.
struct worm_section {
    std::vector<worm_segment> chain[MAX_NUM_WORMS]; // wx, wy of each segment, tail end first
    int32_t growtime[MAX_NUM_WORMS];
};
// Makes the chains of a section read whole the level's own.
void rest_worm(const worm_section &section);
// The reader's rules, one home for the reader and the writer: a chain of no more segments than
// a level has squares (each segment a square of the grid); each worm number a monster of the list
// carries is its own and has a tail (`has_tail`): the first monster that breaks the last rule, or
// null, with `owned` marking the numbers the monsters before it took.
bool worm_length_fits(int64_t n);
const monster *worm_without_own_tail(const monster *list, const bool has_tail[MAX_NUM_WORMS],
                                     bool owned[MAX_NUM_WORMS]);
// Holds the level's chains to those rules before the level writer writes them: a chain that
// does not end is cut, a segment off the grid dropped, a worm without its own tail loses its
// number (a worm with no tail), and a tail without its worm is let go, each told as a program
// error naming the worm number.
void hold_worms_to_reader();
