// The vault and its guard.
#include "society/vault.h"

#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"

namespace {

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

int32_t hidden_gold() {
    int32_t sum = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}
