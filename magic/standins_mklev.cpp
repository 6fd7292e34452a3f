// Stand-ins for the magic work the level maker needs.
#include "magic/standins_mklev.h"

#include "dungeon/mkobj.h"
#include "dungeon/objects.h"

monster *revive(object *corpse) {
    (void)corpse;
    return nullptr;
}

void fracture_rock(object *obj) {
    obj->kind = ROCK;
    obj->class_code = ROCK_CLASS;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
}
