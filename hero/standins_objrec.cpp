// Stand-ins for hero work still to come that objects need.
#include "hero/standins_objrec.h"

#include "core/rnd.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"

object *migrating_objs = nullptr;

void obj_no_longer_held(object *obj) {
    (void)obj;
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
