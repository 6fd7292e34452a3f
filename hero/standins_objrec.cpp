// Stand-ins for inventory work still to come that objects need. Nothing merges yet; the
// inventory is a plain list.
#include "hero/standins_objrec.h"

#include "core/rnd.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"

object *invent = nullptr;
object *migrating_objs = nullptr;

void obj_no_longer_held(object *obj) {
    (void)obj;
}

int merged(object **target, object **obj) {
    (void)target;
    (void)obj;
    return 0;
}

void freeinv(object *obj) {
    extract_nobj(obj, &invent);
}

object *g_at(int x, int y) {
    if (x < 0 || x >= COLNO || y < 0 || y >= ROWNO) {
        return nullptr;
    }
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->class_code == COIN_CLASS) {
            return o;
        }
    }
    return nullptr;
}

void rloco(object *obj) {
    for (int tries = 0; tries < 400; tries++) {
        int x = 1 + rn2(COLNO - 1);
        int y = rn2(ROWNO);
        if (ACCESSIBLE(level.cells[x][y].terrain)) {
            place_object(obj, x, y);
            return;
        }
    }
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (ACCESSIBLE(level.cells[x][y].terrain)) {
                place_object(obj, x, y);
                return;
            }
        }
    }
    // a level with no floor at all: the object still has to lie somewhere
    place_object(obj, 1, 0);
}
