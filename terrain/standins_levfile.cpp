// Stand-ins for the falling and travelling objects still to come.
#include "terrain/standins_levfile.h"

void impact_drop(object *missile, int x, int y, int dlev) {
    (void)missile;
    (void)x;
    (void)y;
    (void)dlev;
}

void obj_delivery() {}
