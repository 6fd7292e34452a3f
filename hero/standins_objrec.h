// Stand-ins for inventory work still to come that objects need: holding, merging, the
// inventory list, gold on the floor and random object placement.
#pragma once

struct object;

void obj_no_longer_held(object *obj);
int merged(object **target, object **obj);
void freeinv(object *obj);
object *g_at(int x, int y);
void rloco(object *obj);

extern object *invent;         // the hero's inventory
extern object *migrating_objs; // objects in transit to another level
