// Shops and shopkeepers: the bill, prices, entering and leaving, paying, damage and theft.
#include "society/shk.h"

#include <initializer_list>

#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"

object *billobjs = nullptr;

namespace {

object *find_in_list(object *list, uint32_t id) {
    for (object *o = list; o; o = o->next) {
        if (o->id == id) {
            return o;
        }
        if (object *inner = find_in_list(o->contents, id)) {
            return inner;
        }
    }
    return nullptr;
}

object *in_monsters(monster *list, uint32_t id) {
    for (monster *m = list; m; m = m->next) {
        if (object *o = find_in_list(m->inventory, id)) {
            return o;
        }
    }
    return nullptr;
}

} // namespace

object *find_oid(uint32_t id) {
    for (object *list : {invent, level.object_list, level.buried_object_list, migrating_objs}) {
        if (object *o = find_in_list(list, id)) {
            return o;
        }
    }
    for (monster *list : {level.monster_list, migrating_mons, mydogs}) {
        if (object *o = in_monsters(list, id)) {
            return o;
        }
    }
    return nullptr;
}
