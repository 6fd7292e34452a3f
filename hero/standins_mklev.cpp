// Stand-ins for the hero-movement work the level maker needs.
#include "hero/standins_mklev.h"

bool enexto(map_pos *out, int x, int y, const species *ptr) {
    (void)out;
    (void)x;
    (void)y;
    (void)ptr;
    return false;
}
