// Stand-in for finding an object by its id. Only the current level's lists exist yet.
#include "society/standins_display.h"

#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"

namespace {

object *in_list(object *list, uint32_t id) {
    for (object *o = list; o; o = o->next) {
        if (o->id == id) {
            return o;
        }
        if (object *inner = in_list(o->contents, id)) {
            return inner;
        }
    }
    return nullptr;
}

} // namespace

object *find_oid(uint32_t id) {
    if (object *o = in_list(level.object_list, id)) {
        return o;
    }
    if (object *o = in_list(level.buried_object_list, id)) {
        return o;
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        if (object *o = in_list(m->inventory, id)) {
            return o;
        }
    }
    return nullptr;
}
