// Worn-item slots: the hero's slot globals, the worn masks of objects kept in step with them,
// and monster armour.
#include "magic/worn.h"

#include "core/decl.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/makemon.h"

object *uarm = nullptr;
object *uarmc = nullptr;
object *uarmh = nullptr;
object *uarms = nullptr;
object *uarmg = nullptr;
object *uarmf = nullptr;
object *uarmu = nullptr;
object *uwep = nullptr;
object *uswapwep = nullptr;
object *uquiver = nullptr;
object *uamul = nullptr;
object *uleft = nullptr;
object *uright = nullptr;
object *ublindf = nullptr;
object *uball = nullptr;
object *uchain = nullptr;
object *uskin = nullptr;

uint32_t armor_slot_mask(int slot) {
    switch (slot) {
    case ARM_SUIT:
        return W_ARM;
    case ARM_SHIELD:
        return W_ARMS;
    case ARM_HELM:
        return W_ARMH;
    case ARM_GLOVES:
        return W_ARMG;
    case ARM_BOOTS:
        return W_ARMF;
    case ARM_CLOAK:
        return W_ARMC;
    case ARM_SHIRT:
        return W_ARMU;
    default:
        return 0;
    }
}

object *which_armor(monster *mon, uint32_t slot) {
    if (mon == &youmonst) {
        switch (slot) {
        case W_ARM:
            return uarm;
        case W_ARMC:
            return uarmc;
        case W_ARMH:
            return uarmh;
        case W_ARMS:
            return uarms;
        case W_ARMG:
            return uarmg;
        case W_ARMF:
            return uarmf;
        case W_ARMU:
            return uarmu;
        case W_AMUL:
            return uamul;
        default:
            return nullptr;
        }
    }
    for (object *o = mon->inventory; o; o = o->next) {
        if (static_cast<uint32_t>(o->worn_mask) & slot) {
            return o;
        }
    }
    return nullptr;
}
