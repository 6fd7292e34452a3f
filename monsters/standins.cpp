// Stand-ins for the monster work still to be built: the level has no monsters yet.
#include "monsters/standins.h"

#include "core/decl.h"

int movemon() {
    return 0;
}

int mcalcmove(monster *mon) {
    (void)mon;
    return NORMAL_SPEED;
}

void mcalcdistress() {}

monster *makemon(species *ptr, int x, int y, int mmflags) {
    (void)ptr;
    (void)x;
    (void)y;
    (void)mmflags;
    return nullptr;
}

monster *makedog() {
    return nullptr;
}

void mnexto(monster *mon) { (void)mon; }

void amulet() {}
void intervene() {}
void you_were() {}
