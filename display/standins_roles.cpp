// Stand-ins for the object naming the artifact discoveries list needs.
#include "display/standins_roles.h"

#include "display/standins_objects.h"

// Until object naming exists, the discoveries list's own type name serves.
const char *simple_typename(int otyp) {
    return obj_typename(otyp);
}
