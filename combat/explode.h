// Explosions: the blast over a three-by-three area, its damage to monsters, objects and the
// hero, and objects flung about by one.
#pragma once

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
// The object class given for an explosion that a monster's death sets off.
constexpr int MON_EXPLODE = 20;

// What scattered objects may do.
constexpr unsigned MAY_HITMON = 0x1; // hit monsters
constexpr unsigned MAY_HITYOU = 0x2; // hit the hero
constexpr unsigned MAY_HIT = MAY_HITMON | MAY_HITYOU;
constexpr unsigned MAY_DESTROY = 0x4;  // be destroyed by the force
constexpr unsigned MAY_FRACTURE = 0x8; // boulders and statues break into rocks
constexpr unsigned VIS_EFFECTS = 0x10; // show the flight

// An explosion at (x, y): type is the damage kind of the blast (-1 a monster's own burst), dam
// its damage, olet the class of what exploded.
void explode(int x, int y, int type, int dam, int olet, int expltype);
// Throws the objects of (x, y) (only obj, when given) about with the force.
void scatter(int x, int y, int force, unsigned flags, object *obj);
// Burning oil bursts at (x, y).
void splatter_burning_oil(int x, int y);
