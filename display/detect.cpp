// Detection and clairvoyance: what the hero is shown of a level without seeing it.
#include "display/detect.h"

#include "display/display.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "dungeon/mkobj.h"
#include "terrain/trap.h"

void sokoban_detect() {
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            map_cell &c = level.cells[x][y];
            c.seen_from = 255;
            c.was_lit = 1;
            map_background(x, y, 1);
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                if (o->kind == BOULDER) {
                    map_object(o, 1);
                }
            }
        }
    }
    for (trap *t = ftrap; t; t = t->next) {
        t->seen = 1;
        map_trap(t, 1);
    }
}
