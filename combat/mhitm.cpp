// Monster-against-monster fights and their damage.
#include "combat/mhitm.h"

#include "magic/worn.h"
#include "monsters/monst.h"

bool noattacks(const species *ptr) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind != 0) {
            return false;
        }
    }
    return true;
}

bool notonhead = false;

long attk_protection(int aatyp) {
    switch (aatyp) {
    case AT_NONE:
    case AT_SPIT:
    case AT_BREATH:
    case AT_EXPLODE:
    case AT_EXPLODE_DEATH:
    case AT_GAZE:
    case AT_MAGIC:
        return -1; // no contact is made
    case AT_CLAW:
    case AT_TOUCH:
    case AT_WEAPON:
        return W_ARMG;
    case AT_KICK:
        return W_ARMF;
    case AT_BUTT:
        return W_ARMH;
    case AT_HUG:
        return W_ARMC | W_ARMG;
    default:
        return 0; // no protection is possible
    }
}
