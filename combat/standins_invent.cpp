// Stand-ins for artifact work still to come: no artifact gives powers yet.
#include "combat/standins_invent.h"

void set_artifact_intrinsic(object *obj, bool on, long mask) {
    (void)obj;
    (void)on;
    (void)mask;
}

bool touch_artifact(object *obj, monster *who) {
    (void)obj;
    (void)who;
    return true;
}
