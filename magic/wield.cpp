// Wielded, alternate and quivered weapons, and two-weapon combat.
#include "magic/wield.h"

bool unweapon = false;
