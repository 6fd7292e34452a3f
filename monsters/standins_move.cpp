// Stand-ins for monster code: no traps or water act on monsters yet.
#include "monsters/standins_move.h"

#include "dungeon/mkobj.h"
#include "monsters/makemon.h"

// Hazard and scare checks report that nothing happened, while the leash, disguise and load
// functions work directly on the monster's own record.
bool minliquid(monster *mon) {
    (void)mon;
    return false;
}

int mintrap(monster *mon) {
    (void)mon;
    return 0;
}

void m_unleash(monster *mon, bool feedback) {
    (void)feedback;
    mon->leashed = 0;
}

// Only the record changes; the square is not redrawn here.
void seemimic(monster *mon) {
    mon->appearance_kind = 0;
    mon->appearance = 0;
}

int curr_mon_load(monster *mon) {
    int load = 0;
    // Gold adds nothing: mpickobj keeps coins in mon->gold, outside this list.
    for (object *o = mon->inventory; o; o = o->next) {
        load += static_cast<int>(o->total_weight);
    }
    return load;
}

void abuse_dog(monster *mon) {
    (void)mon;
}

bool onscary(int x, int y, monster *mon) {
    (void)x;
    (void)y;
    (void)mon;
    return false;
}
