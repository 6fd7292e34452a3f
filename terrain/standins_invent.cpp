// Stand-in for the leash work still to come: no leash can be tied yet.
#include "terrain/standins_invent.h"

bool leash_attached(object *leash) {
    (void)leash;
    return false;
}
