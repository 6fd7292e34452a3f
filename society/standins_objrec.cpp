// Stand-ins for shop work still to come that objects need: there are no bills yet, so
// freeing an object is only freeing it.
#include "society/standins_objrec.h"

#include "dungeon/mkobj.h"

object *billobjs = nullptr;

void obfree(object *obj, object *merge_into) {
    (void)merge_into;
    dealloc_obj(obj);
}

void splitbill(object *obj, object *copy) {
    (void)obj;
    (void)copy;
}

void addtobill(object *obj, bool in_inventory, bool dummy, bool silent) {
    (void)obj;
    (void)in_inventory;
    (void)dummy;
    (void)silent;
}

void subfrombill(object *obj, monster *shkp) {
    (void)obj;
    (void)shkp;
}

monster *shop_keeper(int room) {
    (void)room;
    return nullptr;
}
