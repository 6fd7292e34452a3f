// Stand-ins for the worn eyewear and the object and monster locators until worn items exist.
#pragma once

struct object;
struct monster;

extern object *ublindf; // the worn blindfold, towel or lenses

// Where an object is on the map: flags 1 look inside containers, 2 count buried objects.
bool get_obj_location(const object *obj, int *x, int *y, int flags);
bool get_mon_location(monster *mon, int *x, int *y, int flags);
