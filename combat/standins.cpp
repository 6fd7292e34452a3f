// Stand-ins for the combat work still to be built.
#include "combat/standins.h"

#include "core/decl.h"
#include "monsters/monst.h"

int tech_inuse(int tech) {
    (void)tech;
    return 0;
}

void rehumanize() {
    u.species_now = u.species_natural;
    set_uasmon();
}

void polyself(int how) { (void)how; }

void set_uasmon() {
    youmonst.form = (u.species_now >= 0 && u.species_now < NUMMONS) ? &mons[u.species_now]
                                                                     : nullptr;
}
