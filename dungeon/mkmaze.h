// Mazes and the special-level dispatch: the maze carver, wall shaping, arrival areas, the
// digging bounds, portals and the water level.
#pragma once

#include <cstdint>
#include <vector>

#include "core/hero.h" // level_id

struct map_pos;
struct object;
struct monster;
struct trap;

// ---- the wall joint of a wall square by its wall neighbours (north 8, south 4, east 2, west 1)
extern const int8_t spine_array[16];

// ---- the water level
struct bubble_item {
    int kind; // 0 objects, 1 a monster, 2 the hero, 3 a trap
    int8_t x, y;
    object *objs; // the pile, linked through next, while the bubble carries it
    monster *mon;
    trap *trp;
};

// One air bubble of the water level; 20 bytes on file (x, y, dx, dy, the mask's number, and
// three links that mean nothing there).
struct bubble {
    int8_t x, y;   // top-left corner
    int8_t dx, dy; // drift, each -1, 0 or 1
    int8_t mask;   // row of bmask
    bubble *prev, *next;
    std::vector<bubble_item> items; // what the bubble carries during one move
};
constexpr int BUBBLE_RECORD_SIZE = 20;
constexpr int NUM_BUBBLE_MASKS = 7;
extern const uint8_t *const bmask[NUM_BUBBLE_MASKS];

extern bubble *bbubbles, *ebubbles;
extern int water_xmin, water_ymin, water_xmax, water_ymax;
extern bool was_waterlevel;
extern trap *wportal;

// ---- making levels
// Makes the level by its special-level name, or a maze.
void makemaz(const char *name);
// The adjustments a level needs once its file is loaded: regions, branch, the level's own
// fixes and its message.
void fixup_special();
// Carves a maze from (x, y) over the maze grid.
void walkfrom(int x, int y);
// A random floor square of the maze grid.
void mazexy(map_pos *pos);
void wallification(int x1, int y1, int x2, int y2, bool special);
void wallify_stone(int x1, int y1, int x2, int y2);
void wallify_special(int x1, int y1, int x2, int y2, int terrain);
bool iswall(int x, int y);
bool iswall_or_stone(int x, int y);
bool is_solid(int x, int y);
void bound_digging();
void mkportal(int x, int y, int dnum, int dlevel);
// Places a region of the kind (0 down stairs, 1 up stairs, 2 portal, 3 branch, 4..6 the hero)
// on a free square of the box, outside the excluded box. lx 0: no box.
void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   const level_id *dest);
bool put_lregion_here(int x, int y, int nlx, int nly, int nhx, int nhy, int kind, bool oneshot,
                      const level_id *dest);
bool bad_location(int x, int y, int nlx, int nly, int nhx, int nhy);

// ---- the water level
// The bubbles move once a turn.
void movebubbles();
// The current of the water level may turn the hero's step.
void water_friction();
void save_waterlevel(int fd, int mode);
// False when the stored bubbles are damaged (nothing of them is kept).
bool restore_waterlevel(int fd);
void set_wportal();
void unsetup_waterlevel();
// Makes the bubbles of a newly made water level.
void setup_waterlevel();
void mk_bubble(int x, int y, int n);
void mv_bubble(bubble *b, int dx, int dy, bool initial);
// The liquid at a square, as messages name it.
const char *waterbody_name(int x, int y);
// The water level's bubbles with the game state (mode as the level file's); only on that level.
void save_waterlevel(int fd, int mode);
// False when what was read does not hold together.
bool restore_waterlevel(int fd);
