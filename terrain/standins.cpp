// Stand-ins for the terrain work still to be built: no engravings, water or lava yet.
#include "terrain/standins.h"

void sense_engr_at(int x, int y, bool read_it) {
    (void)x;
    (void)y;
    (void)read_it;
}

void u_wipe_engr(int cnt) { (void)cnt; }

bool is_lava(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

bool is_pool(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

void check_leash(int x, int y) {
    (void)x;
    (void)y;
}
