// Stand-ins for the inventory services that object names need.
#include "hero/standins_names.h"

bool mrg_to_wielded = false;

const char *currency(long amount) {
    (void)amount;
    return "ゴールド";
}
