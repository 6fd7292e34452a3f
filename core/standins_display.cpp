// Stand-ins for the timer queue and burning lights that the map display needs.
#include "core/standins_display.h"

#include "display/light.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"
#include "persist/end.h"

bool obj_is_local(object *obj) {
    switch (obj->place) {
    case OBJ_FLOOR:
    case OBJ_BURIED:
        return true;
    case OBJ_INVENT:
    case OBJ_MIGRATING:
        return false;
    case OBJ_CONTAINED:
        return obj->link.container && obj_is_local(obj->link.container);
    case OBJ_MINVENT:
        return obj->link.carrier && obj->link.carrier->x > 0;
    default:
        panic("obj_is_local");
    }
}

// No burn timers run yet: putting a light out is dropping its light source.
void end_burn(object *obj, bool timer_attached) {
    (void)timer_attached;
    if (!obj->lit) {
        return;
    }
    del_light_source(LS_OBJECT, obj);
    obj->lit = 0;
}
