// Stand-ins for core work still to come that objects need: eggs and figurines get their
// timers.
#include "core/standins_objrec.h"

#include <cstdlib>

#include "core/alloc.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "persist/end.h"

void attach_egg_hatch_timeout(object *egg) {
    stop_timer(TT_HATCH_EGG, egg);
    for (int i = 151; i <= 200; i++) {
        if (rnd(i) > 150) {
            start_timer(i, TIMER_OBJECT, TT_HATCH_EGG, egg);
            return;
        }
    }
}

void attach_fig_transform_timeout(object *figurine) {
    stop_timer(TT_FIG_TRANSFORM, figurine);
    start_timer(200 + rnd(9000), TIMER_OBJECT, TT_FIG_TRANSFORM, figurine);
}
