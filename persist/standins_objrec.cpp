// Stand-ins for the score list work still to come: no entry names an object yet.
#include "persist/standins_objrec.h"

object *tt_oname(object *obj) {
    (void)obj;
    return nullptr;
}
