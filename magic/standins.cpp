// Stand-ins for the magic work still to be built: nothing is worn, eaten or cast yet.
#include "magic/standins.h"

#include <initializer_list>

#include "core/decl.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/standins_hero.h"
#include "magic/standins_objrec.h"
#include "monsters/monst.h"

void set_wear() {}
// Armour class from the form's own and what is worn: armour, protection rings and the
// spell's protection.
void find_ac() {
    int ac = youmonst.form ? youmonst.form->ac : 10;
    for (object *o : {uarm, uarmc, uarmh, uarms, uarmg, uarmf, uarmu}) {
        if (o) {
            ac -= objects[o->kind].bonus1 + o->enchantment;
        }
    }
    for (object *o : {uleft, uright}) {
        if (o && o->kind == RIN_PROTECTION) {
            ac -= o->enchantment;
        }
    }
    ac -= u.spell_protection;
    ac = ac < -128 ? -128 : ac > 127 ? 127 : ac;
    if (ac != u.ac) {
        u.ac = static_cast<int8_t>(ac);
        flags.status_dirty = 1;
    }
}
void clear_bypasses() {}
void glibr() {}
void gethungry() {}
void age_spells() {}
void reset_eat() {}

bool maybe_finished_meal(bool stopping) {
    (void)stopping;
    return false;
}
