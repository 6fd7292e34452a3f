// Stand-ins for the worn eyewear and the object and monster locators until worn items exist.
#include "magic/standins_display.h"

#include "core/decl.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"

// Holds the eye-cover slot and finds map coordinates for objects and monsters. A carried object
// takes its carrier's position and a contained one its container's, and both locators leave 0,0
// behind when they return false.
object *ublindf = nullptr;

bool get_obj_location(const object *obj, int *x, int *y, int flags) {
    *x = 0;
    *y = 0;
    switch (obj->place) {
    case OBJ_FLOOR:
        *x = obj->x;
        *y = obj->y;
        return true;
    case OBJ_INVENT:
        *x = u.x;
        *y = u.y;
        return true;
    case OBJ_MINVENT:
        return obj->link.carrier && get_mon_location(obj->link.carrier, x, y, 0);
    case OBJ_BURIED:
        if (flags & 2) {
            *x = obj->x;
            *y = obj->y;
            return true;
        }
        return false;
    case OBJ_CONTAINED:
        // The flags go along with the recursion, so an item in a buried box needs flags 3: bit 1
        // to climb to the box, bit 2 to accept it.
        if ((flags & 1) && obj->link.container) {
            return get_obj_location(obj->link.container, x, y, flags);
        }
        return false;
    default:
        return false;
    }
}

bool get_mon_location(monster *mon, int *x, int *y, int flags) {
    (void)flags;
    if (mon == &youmonst) {
        *x = u.x;
        *y = u.y;
        return true;
    }
    if (mon->x > 0) {
        *x = mon->x;
        *y = mon->y;
        return true;
    }
    *x = 0;
    *y = 0;
    return false;
}
