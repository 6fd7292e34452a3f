// Explosions: the blast over the nine squares, and objects flung about by one.
#pragma once

struct object;

// What scattered objects may do.
constexpr unsigned MAY_HITMON = 0x1; // hit monsters
constexpr unsigned MAY_HITYOU = 0x2; // hit the hero
constexpr unsigned MAY_HIT = MAY_HITMON | MAY_HITYOU;
constexpr unsigned MAY_DESTROY = 0x4;  // be destroyed by the force
constexpr unsigned MAY_FRACTURE = 0x8; // boulders and statues break into rocks
constexpr unsigned VIS_EFFECTS = 0x10; // show the flight

// An explosion of the type at (x, y) (type 11: fire, negative: not the hero's).
void explode(int x, int y, int type, int dam, int olet, int expltype);
// Throws the objects of (x, y) (only obj, when given) about with the force.
void scatter(int x, int y, int force, unsigned flags, object *obj);
// Burning oil bursts at (x, y).
void splatter_burning_oil(int x, int y);
