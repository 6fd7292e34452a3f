// Stand-ins for worn-item, hunger and spell work still to come that the new hero needs. Slots
// hold their objects and the properties they confer; nothing more happens when worn yet.
#include "magic/standins_hero.h"

#include "core/decl.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/standins_display.h"
#include "magic/standins_objrec.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

// Holds the hero's worn and wielded slots, the spell list and the starting hunger. Slot changes go
// through setworn, which uses one table to keep three records in step: the slot pointer, the
// object's worn mask and the hero's extrinsic property bits. The spell list fills from the front,
// and its first zero id ends it.
object *uarm = nullptr;
object *uarmc = nullptr;
object *uarms = nullptr;
object *uarmg = nullptr;
object *uarmf = nullptr;
object *uarmu = nullptr;
object *uquiver = nullptr;
object *uamul = nullptr;
object *uleft = nullptr;
object *uright = nullptr;
spell_slot spl_book[MAXSPELL];

namespace {

struct slot_row {
    uint32_t mask;
    object **slot;
};

const slot_row slots[] = {
    {W_ARM, &uarm},       {W_ARMC, &uarmc},       {W_ARMH, &uarmh}, {W_ARMS, &uarms},
    {W_ARMG, &uarmg},     {W_ARMF, &uarmf},       {W_ARMU, &uarmu}, {W_WEP, &uwep},
    {W_QUIVER, &uquiver}, {W_SWAPWEP, &uswapwep}, {W_AMUL, &uamul}, {W_RINGL, &uleft},
    {W_RINGR, &uright},   {W_TOOL, &ublindf},
};

void confer(object *obj, uint32_t mask, bool on) {
    int p = objects[obj->kind].property;
    if (p <= 0 || p >= NUM_PROPS) {
        return;
    }
    if (on) {
        u.props[p].extrinsic |= mask;
    } else {
        // Only this slot's bit goes. With the same property from both rings, extrinsic is 0x60000,
        // and taking off the left one leaves 0x40000, so the property stays.
        u.props[p].extrinsic &= ~mask;
    }
}

} // namespace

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

// Only slots named in the mask change: an object moved from quiver to hand stays in the quiver as
// well until that slot is emptied by its own call.
void setworn(object *obj, uint32_t mask) {
    for (const slot_row &s : slots) {
        if (!(s.mask & mask)) {
            continue;
        }
        if (object *old = *s.slot) {
            // The old object is cleared before the new one is set, so putting the same object back
            // into its slot ends with its bits set, not lost.
            old->worn_mask &= ~static_cast<int32_t>(s.mask);
            // only armour and rings confer by being in their slot
            if (s.mask & (W_ARMOR | W_AMUL | W_RINGL | W_RINGR | W_TOOL)) {
                confer(old, s.mask, false);
            }
        }
        *s.slot = obj;
        if (obj) {
            obj->worn_mask |= static_cast<int32_t>(s.mask);
            if (s.mask & (W_ARMOR | W_AMUL | W_RINGL | W_RINGR | W_TOOL)) {
                confer(obj, s.mask, true);
            }
        }
    }
}

void setuwep(object *obj) {
    setworn(obj, W_WEP);
}

void setuqwep(object *obj) {
    setworn(obj, W_QUIVER);
}

void setuswapwep(object *obj) {
    setworn(obj, W_SWAPWEP);
}

void initialspell(object *obj) {
    int i = 0;
    // The scan stops at the first empty row, which is where the new spell goes: with ids in rows 0
    // to 2, i ends at 3. A duplicate returns early and keeps its retention unchanged.
    for (; i < MAXSPELL && spl_book[i].id; i++) {
        if (spl_book[i].id == obj->kind) {
            pline("Error: Spell %s already known.", obj_actual_name(obj->kind));
            return;
        }
    }
    if (i == MAXSPELL) {
        pline("Too many spells memorized!");
        return;
    }
    spl_book[i].id = obj->kind;
    spl_book[i].level = objects[obj->kind].bonus2;
    spl_book[i].retention = KEEN;
}

int spell_skilltype(int kind) {
    return objects[kind].skill;
}

void init_uhunger() {
    u.nutrition = 900;
    u.hunger_state = 1;
}

// Nothing is worn by monsters yet, so the species' own armour class is the whole of it.
int find_mac(monster *mon) {
    // A null monster or one without a form counts as 10.
    return mon && mon->form ? mon->form->ac : 10;
}
