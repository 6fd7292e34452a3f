// Kicking, and objects that leave the level or arrive on it.
#pragma once

struct object;

int dokick();
// An object thrown or kicked down a hole lands on the level below.
void impact_drop(object *missile, int x, int y, int dlev);
// The objects in transit to the level arrive.
void obj_delivery();
// An object landing at (x, y) on a hole, trap door, stairs or ladder may fall further; true when
// it has left the square.
bool ship_object(object *obj, int x, int y, bool shop_floor_obj);
