// Stand-ins for the timer queue and burning lights that the map display needs.
#include "core/standins_display.h"

#include "display/light.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"
#include "persist/end.h"

// No burn timers run yet: putting a light out is dropping its light source.
void end_burn(object *obj, bool timer_attached) {
    (void)timer_attached;
    if (!obj->lit) {
        return;
    }
    del_light_source(LS_OBJECT, obj);
    obj->lit = 0;
}
