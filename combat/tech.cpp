// Techniques: the hero's list of learnt techniques, their clocks and their use.
#include "combat/tech.h"

tech_slot tech_list[MAXTECH];

bool tech_known(int tech) {
    for (const tech_slot &slot : tech_list) {
        if (slot.id == tech) {
            return true;
        }
    }
    return false;
}
