// Stand-ins for amnesia still to come: no level is ever forgotten yet.
#include "magic/standins_levfile.h"

#include "display/pline.h"

void forget_map(int howmuch) {
    (void)howmuch;
}

void forget_traps() {}

void floating_above(const char *what) {
    You("%sの遥か上方に浮いている．", what);
}

int float_down(uint32_t intrinsic_mask, uint32_t extrinsic_mask) {
    (void)intrinsic_mask;
    (void)extrinsic_mask;
    return 0;
}
