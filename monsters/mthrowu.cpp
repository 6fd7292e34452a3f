// Monster missiles: volleys, flights, and what they hit.
#include "monsters/mthrowu.h"

#include "dungeon/mkobj.h"
#include "monsters/makemon.h"

volley_count m_shot = {0, 0, 0, false};

object *m_carrying(monster *mon, int kind) {
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->kind == kind) {
            return o;
        }
    }
    return nullptr;
}
