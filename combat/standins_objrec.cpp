// Stand-ins for artifact work still to come that objects need: nothing becomes an artifact.
#include "combat/standins_objrec.h"

#include "combat/artifact.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"

object *mk_artifact(object *obj, int alignment) {
    (void)alignment;
    return obj;
}

bool confers_luck(object *obj) {
    if (obj->kind == LUCKSTONE) {
        return true;
    }
    return obj->artifact > 0 && obj->artifact <= NROFARTIFACTS &&
           (artilist[obj->artifact].spfx & SPFX_LUCK) != 0;
}
