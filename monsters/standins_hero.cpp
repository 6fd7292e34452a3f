// Stand-ins for monster-generation work still to come: nothing is cached yet.
#include "monsters/standins_hero.h"

void reset_rndmonst(int mndx) {
    (void)mndx;
}
