// Stand-ins for the hero-movement work the level maker needs.
#include "hero/standins_mklev.h"

#include "dungeon/mkroom.h"

namespace {

void add_if_inside(char *list, int &n, const room &r, int index, int x, int y, int kind) {
    if (n < MAXNROFROOMS && inside_room(&r, x, y) &&
        (kind == 0 || r.kind == kind || (kind == RM_SHOP_BASE && r.kind >= RM_SHOP_BASE))) {
        list[n++] = static_cast<char>(index + ROOMOFFSET);
    }
}

} // namespace

const char *in_rooms(int x, int y, int kind) {
    static char list[MAXNROFROOMS + 1];
    int n = 0;
    for (int i = 0; i < nroom && rooms[i].high_x >= 0; i++) {
        add_if_inside(list, n, rooms[i], i, x, y, kind);
    }
    list[n] = '\0';
    return list;
}

bool enexto(map_pos *out, int x, int y, const species *ptr) {
    (void)out;
    (void)x;
    (void)y;
    (void)ptr;
    return false;
}
