// Monster-against-monster fights and their damage.
#include "combat/mhitm.h"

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
