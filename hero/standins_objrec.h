// Stand-ins for hero work still to come that objects need: letting go of a held object,
// random object placement and objects in transit.
#pragma once

#include "hero/invent.h" // the pack, merging, gold on the floor

struct object;

void obj_no_longer_held(object *obj);
void rloco(object *obj);

extern object *migrating_objs; // objects in transit to another level
