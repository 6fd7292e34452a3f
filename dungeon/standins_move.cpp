// Stand-in for regions: none exist yet, so nothing forbids a move.
#include "dungeon/standins_move.h"

bool in_out_region(int x, int y) {
    (void)x;
    (void)y;
    return true;
}
