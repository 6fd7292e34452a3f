// Stand-in the line-of-sight code needs until the object lists exist.
#include "display/standins_display.h"

#include "dungeon/level.h"
#include "dungeon/mkobj.h"

// Whether an object of that kind lies in the square's pile.
bool sobj_at(int otyp, int x, int y) {
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->kind == otyp) {
            return true;
        }
    }
    return false;
}
