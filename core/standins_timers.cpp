// Stand-ins for the timer callbacks of burning lights, eggs, fuses and temporary polymorphs.
#include "core/standins_timers.h"

#include "core/decl.h"
#include "display/light.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"

void burn_object(void *arg, long timeout) {}

void cleanup_burn(void *arg, long timeout) {
    auto *obj = static_cast<object *>(arg);
    // An object already out is reported and left as it is, so its light is not deleted twice and
    // no turns are credited again.
    if (!obj->lit) {
        impossible("cleanup_burn: obj not lit");
        return;
    }
    del_light_source(LS_OBJECT, obj);
    // The unused turns go back to the fuel: a timer due on turn 1200 and stopped on turn 1150 adds
    // 50 to age.
    obj->age += static_cast<int32_t>(timeout - monstermoves);
    obj->lit = 0;
}

void hatch_egg(void *arg, long timeout) {}

void unpoly_mon(void *arg, long timeout) {}

void bomb_blow(void *arg, long timeout) {
    auto *obj = static_cast<object *>(arg);
    if (obj->lit) {
        del_light_source(LS_OBJECT, obj);
        obj->lit = 0;
    }
}

void unpoly_obj(void *arg, long timeout) {}

void cleanup_unpoly(void *arg, long timeout) {}
