// Stand-ins for quest and minion work still to come that a level change calls.
#include "society/standins_levfile.h"

bool ok_to_quest() {
    return true;
}

void onquest() {}

bool quest_leader_alive() {
    return false;
}

void reset_hostility(monster *mon) {
    (void)mon;
}

monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful) {
    (void)ptr;
    (void)alignment;
    (void)x;
    (void)y;
    (void)peaceful;
    return nullptr;
}

void arm_angel(monster *mon) {
    (void)mon;
}
