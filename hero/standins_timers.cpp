// Stand-ins for the hero work the timers and countdowns call.
#include "hero/standins_timers.h"

#include "core/hero.h"

void moldy_corpse(void *arg, long timeout) {}

void revive_mon(void *arg, long timeout) {}

void heal_legs() {
    u.props[prop::wounded_legs].intrinsic = 0;
    u.props[prop::wounded_legs].extrinsic = 0;
}
