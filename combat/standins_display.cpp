// Stand-ins for the artifact powers the light sources ask about.
#include "combat/standins_display.h"

// No artifact powers are built yet: none gives light.
bool artifact_light(const object *obj) {
    (void)obj;
    return false;
}
