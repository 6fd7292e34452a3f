// Stand-ins for the monster work the level maker needs: no species is chosen yet, so callers
// fall back to a random monster.
#include "monsters/standins_mklev.h"

species *mkclass(int mclass, int flags) {
    (void)mclass;
    (void)flags;
    return nullptr;
}

species *ndemon(int alignment) {
    (void)alignment;
    return nullptr;
}

void set_mimic_sym(monster *mon) {
    (void)mon;
}

void set_malign(monster *mon) {
    (void)mon;
}
