// Stand-ins the line-of-sight code needs until the map display and the object lists exist.
#include "display/standins_display.h"

bool sobj_at(int otyp, int x, int y) {
    return false;
}
bool hero_sees_invisible() {
    return false;
}
void newsym(int x, int y) {}
void do_light_sources(uint8_t **cs_rows) {}
