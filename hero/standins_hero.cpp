// Stand-ins for inventory and burden work still to come that the new hero needs. The
// inventory is a plain list with letters a-z then A-Z; capacity is the bare strength and
// constitution rule, without the adjustments of form and state.
#include "hero/standins_hero.h"

#include <initializer_list>

#include "core/attrib.h"
#include "core/decl.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/standins_objrec.h"

namespace {

char next_letter() {
    for (char c : {'a', 'A'}) {
        for (int i = 0; i < 26; i++) {
            char l = static_cast<char>(c + i);
            bool used = false;
            for (object *o = invent; o; o = o->next) {
                used |= o->letter == l;
            }
            if (!used) {
                return l;
            }
        }
    }
    return '#';
}

int32_t gold_in(object *list) {
    int32_t sum = 0;
    for (object *o = list; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            sum += o->quantity;
        } else if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}

} // namespace

object *addinv(object *obj) {
    obj->letter = next_letter();
    obj->place = OBJ_INVENT;
    obj->next = nullptr;
    object **tail = &invent;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = obj;
    return obj;
}

int weight_cap() {
    return 25 * (acurrstr() + acurr(A_CON)) + 50;
}

int inv_weight() {
    // the purse weighs a hundredth of its coins, rounded
    int wt = static_cast<int>((static_cast<long long>(u.gold) + 50) / 100);
    for (object *o = invent; o; o = o->next) {
        wt += o->class_code == COIN_CLASS ? static_cast<int>((o->quantity + 50L) / 100)
                                          : static_cast<int>(o->total_weight);
    }
    return wt - weight_cap();
}

// Until the burden levels exist any load above the capacity counts as burdened.
int near_capacity() {
    return inv_weight() > 0 ? 1 : 0;
}

int32_t hidden_gold() {
    int32_t sum = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}
