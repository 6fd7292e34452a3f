// Stand-ins for the regions and the dungeon's named levels that the map display asks about.
#include "dungeon/standins_display.h"

region *visible_region_at(int x, int y) {
    (void)x;
    (void)y;
    return nullptr;
}

void show_region(region *reg, int x, int y) {
    (void)reg;
    (void)x;
    (void)y;
}

