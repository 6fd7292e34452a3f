// Hunger and eating: the nutrition counter, the eat command and its occupation.
#include "magic/eat.h"

#include "core/hero.h"

void init_uhunger() {
    u.nutrition = 900;
    u.hunger_state = 1;
}
