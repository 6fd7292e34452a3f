// Stand-ins for monster work still to come that objects need. No level-based choice of
// species exists yet, so callers fall back on their own draw.
#include "monsters/standins_objrec.h"

#include "monsters/mondata.h"
#include "monsters/monst.h"

species *rndmonst() {
    return nullptr;
}

int undead_to_corpse(int mndx) {
    return mndx;
}

int can_be_hatched(int mndx) {
    (void)mndx;
    return -1;
}

bool dead_species(int mndx, bool egg) {
    (void)egg;
    if (mndx < 0 || mndx >= NUMMONS) {
        return false;
    }
    return (mvitals[mndx].mvflags & G_EXTINCT) != 0;
}
