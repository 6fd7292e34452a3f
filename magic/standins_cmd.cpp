// Stand-ins for objects in use and magic: the neutral action,
// no time spent, until their own code is built.
#include "magic/standins_cmd.h"

int doddoremarm() {
    return 0;
}

int doeat() {
    return 0;
}

int doputon() {
    return 0;
}

int dodrink() {
    return 0;
}

int dowieldquiver() {
    return 0;
}

int doread() {
    return 0;
}

int doremring() {
    return 0;
}

int dowield() {
    return 0;
}

int dowear() {
    return 0;
}

int dotakeoff() {
    return 0;
}

int doswapweapon() {
    return 0;
}

int dozap() {
    return 0;
}

int docast() {
    return 0;
}

int dodip() {
    return 0;
}

int dosit() {
    return 0;
}

int dotwoweapon() {
    return 0;
}

int dovspell() {
    return 0;
}

bool split_mon(monster *mon, monster *attacker) {
    (void)mon;
    (void)attacker;
    return false;
}

void dryup(int x, int y) {
    (void)x;
    (void)y;
}
