// Explosions: the blast over a region of squares, its damage to monsters, objects and the
// hero; objects flung about by a force; burning oil, grenades and dynamite.
#pragma once

#include <cstdint>

struct object;

// Kinds of explosion (their colours).
enum {
    EXPL_DARK = 0,
    EXPL_NOXIOUS = 1,
    EXPL_MUDDY = 2,
    EXPL_WET = 3,
    EXPL_MAGICAL = 4,
    EXPL_FIERY = 5,
    EXPL_FROSTY = 6
};
// The object classes given for burning oil and for an explosion a monster's death sets off.
constexpr int BURNING_OIL = 19;
constexpr int MON_EXPLODE = 20;

// What scattered objects may do.
constexpr unsigned VIS_EFFECTS = 0x01; // show the flight (no effect here)
constexpr unsigned MAY_HITMON = 0x02;  // hit monsters
constexpr unsigned MAY_HITYOU = 0x04;  // hit the hero
constexpr unsigned MAY_HIT = MAY_HITMON | MAY_HITYOU;
constexpr unsigned MAY_DESTROY = 0x08;  // be destroyed by the force
constexpr unsigned MAY_FRACTURE = 0x10; // boulders and statues break into rocks

// ---- regions of squares an explosion covers
struct explode_location {
    int8_t x, y;
    uint8_t blast;    // the neighbour mask, then the border piece 0-8
    uint8_t shielded; // nonzero when what stands there resists this explosion
};
static_assert(sizeof(explode_location) == 4);

struct explode_region {
    explode_location *locations;
    int16_t count;
    int16_t capacity;
};

explode_region *create_explode_region();
void add_location_to_explode_region(explode_region *reg, int x, int y);
// Orders by row, then by column.
int compare_explode_location(const void *a, const void *b);
void free_explode_region(explode_region *reg);

// ---- the blast
// An explosion over the open squares around (x, y): type is the ray kind (negative for a
// monster's), dam its damage, olet the class of what exploded (or BURNING_OIL, MON_EXPLODE),
// expltype its colour.
void explode(int x, int y, int type, int dam, int olet, int expltype);
// The blast over a region; dest 0 normal, 1 silent about monsters, 2 silent and remote (not
// shown, the hero unhurt). yours makes the kills the hero's.
void do_explode(int x, int y, explode_region *reg, int type, int dam, int olet, int expltype,
                int dest, bool yours);

// ---- scattering, oil and bombs
// Throws the objects of (x, y) (only obj, when given) about with the force; how many objects
// ended on another square.
long scatter(int x, int y, int force, unsigned flags, object *obj);
// Burning oil bursts at (x, y).
void splatter_burning_oil(int x, int y);
// How many of n rolls of rn2(sides) came out 0.
int dp(int n, int sides);
// Lights the fuse of a grenade.
void arm_bomb(object *obj, bool yours);
// An explosive goes off at (x, y); obj may be gone already.
void grenade_explode(object *obj, int x, int y, bool yours, int dest);
