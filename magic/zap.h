// Wands and magic on objects and monsters: zapping, beams and rays, where things are.
#pragma once

struct monster;
struct object;

int dozap();
// Where an object is on the map: locflags 1 look inside containers, 2 count buried objects.
bool get_obj_location(const object *obj, int *x, int *y, int locflags);
bool get_mon_location(monster *mon, int *x, int *y, int locflags);
// Brings a corpse back to life; the creature, or null.
monster *revive(object *corpse);
// Turns a boulder or statue into rocks where it lies.
void fracture_rock(object *obj);
// Whether the monster resists a magic of the object class (damage and tell as zapping does).
bool resist(monster *mon, char oclass, int damage, int tell);
// True when the object withstands destruction (chances in percent, ordinary and artifact).
bool obj_resists(object *obj, int ochance, int achance);
