// Throwing and firing, and the flight of a thrown object.
#include "terrain/dothrow.h"

#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/zap.h"

object *thrownobj = nullptr;

bool breaktest(object *obj) {
    if (obj_resists(obj, 1, 99)) {
        return false;
    }
    if (objects_material(obj->kind) == MAT_GLASS && !obj->artifact &&
        obj->class_code != GEM_CLASS) {
        return true;
    }
    switch (obj->kind) {
    case EXPENSIVE_CAMERA:
    case EGG:
    case MELON:
    case CREAM_PIE:
    case BLINDING_VENOM:
    case ACID_VENOM:
        return true;
    default:
        return obj->class_code == POTION_CLASS;
    }
}
