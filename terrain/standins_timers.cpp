// Stand-ins for the terrain work the timers and countdowns call.
#include "terrain/standins_timers.h"

#include "core/decl.h"
#include "core/hero.h"

void rot_organic(void *arg, long timeout) {}

void rot_corpse(void *arg, long timeout) {}

void fig_transform(void *arg, long timeout) {}

bool float_down(long hmask, long emask) {
    hero_property &lev = u.props[prop::levitation];
    lev.intrinsic &= ~static_cast<uint32_t>(hmask);
    lev.extrinsic &= ~static_cast<uint32_t>(emask);
    return !u_has(prop::levitation);
}

bool unconscious() {
    return multi < 0 && u.asleep_turn != 0;
}
