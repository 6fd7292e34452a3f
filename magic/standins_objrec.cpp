// Stand-ins for worn-item and eating work still to come that objects need.
#include "magic/standins_objrec.h"

#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"

// Holds three worn-item slots, all empty at start, and scales the worth of a partly eaten object
// by what is left of it.
object *uwep = nullptr;
object *uswapwep = nullptr;
object *uarmh = nullptr;

void reset_remarm() {}

void drop_uswapwep() {
    uswapwep = nullptr;
}

int eaten_stat(int base, object *obj) {
    long full = obj->kind == CORPSE && obj->species >= 0 && obj->species < NUMMONS
                    ? mons[obj->species].cnutrit
                    : objects[obj->kind].nutrition;
    if (full <= 0) {
        return base;
    }
    if (static_cast<long>(obj->eaten) > full) {
        impossible("partly eaten food (%ld) more nutritious than untouched food (%ld)",
                   static_cast<long>(obj->eaten), full);
        return base;
    }
    // With base 10 and 30 of 40 nutrition left, this gives 7; the floor of 1 keeps a small
    // remainder from rounding to nothing.
    long v = static_cast<long>(base) * static_cast<long>(obj->eaten) / full;
    return v < 1 ? 1 : static_cast<int>(v);
}
