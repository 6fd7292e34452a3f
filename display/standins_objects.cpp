// Stand-in for object naming, until the naming code is built.
#include "display/standins_objects.h"

#include <cstdio>

#include "display/jtrns.h"
#include "dungeon/objects.h"

// The text lies in one static buffer, so the next call overwrites what this one returned. A kind
// with no actual name shows its appearance, and anything past 255 characters is cut.
const char *obj_typename(int kind) {
    static char buf[256];
    const char *name = obj_actual_name(kind);
    const char *look = obj_appearance(kind);
    const char *shown = jtrns_obj(' ', name ? name : look);
    if (objects[kind].called_name != nullptr) {
        std::snprintf(buf, sizeof buf, "%s (%s)", shown ? shown : "", objects[kind].called_name);
    } else {
        std::snprintf(buf, sizeof buf, "%s", shown ? shown : "");
    }
    return buf;
}
