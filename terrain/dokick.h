// Kicking, and objects that leave the level or arrive on it.
#pragma once

#include "core/hero.h" // level_id

struct object;

int dokick();
// Marks the door the town watch has warned the hero off, listing it among the level's doors
// first; false when the door table has no room for it.
bool warn_door(int x, int y);

// ---- objects that leave the level
// How objects at (x, y) would fall to the level below: an arrival code, ARRIVE_NOWHERE (-1) when
// they cannot.
int down_gate(int x, int y);
// The level an arrival code sends to; dlevel 0 when nowhere.
void drop_to(level_id *cc, int code);
// An object landing at (x, y) on a hole, trap door, stairs or ladder may fall further; true when
// it has left the square (shipped or broken), so that the caller must not place it.
bool ship_object(object *obj, int x, int y, bool shop_floor_obj);
// Knocks the pile at (x, y) but the missile down (dlev: to that level of this dungeon, beside the
// hero).
void impact_drop(object *missile, int x, int y, int dlev);
// The objects in transit to the level arrive.
void obj_delivery();
