// Hunger and eating: the nutrition counter, the eat command and its occupation.
#include "magic/eat.h"

#include "core/attrib.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/pline.h"
#include "monsters/monst.h"

void init_uhunger() {
    u.nutrition = 900;
    u.hunger_state = 1;
}

// ---- the conduct of meals ----------------------------------------------------------------------

bool vegan(const species *ptr) {
    switch (ptr->mlet) {
    case S_BLOB:
    case S_JELLY:
    case S_FUNGUS:
    case S_VORTEX:
    case S_LIGHT:
    case S_GHOST:
        return true;
    case S_ELEMENTAL:
        return ptr != &mons[PM_STALKER];
    case S_GOLEM:
        return ptr != &mons[PM_FLESH_GOLEM] && ptr != &mons[PM_LEATHER_GOLEM] &&
               ptr != &mons[PM_FRANKENSTEINS_MONSTER];
    default:
        return false;
    }
}

bool vegetarian(const species *ptr) {
    return vegan(ptr) || (ptr->mlet == S_PUDDING && ptr != &mons[PM_BLACK_PUDDING]);
}

void violated_vegetarian() {
    u.conduct.non_vegetarian_meals++;
    if (urole.malenum == PM_MONK) {
        You("罪を感じた．");
        adjalign(-1);
    }
}
