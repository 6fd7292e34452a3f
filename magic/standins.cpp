// Stand-ins for the magic work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <initializer_list>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "display/display.h"

// Stand-ins for the magic work still to be built: nothing is worn, eaten or cast yet.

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

// ---- commands of objects in use and magic not built yet ------------------------------------

int doddoremarm() {
    return cmd_not_built();
}

int doputon() {
    return cmd_not_built();
}

int dowieldquiver() {
    return cmd_not_built();
}

int doremring() {
    return cmd_not_built();
}

int dowield() {
    return cmd_not_built();
}

int dowear() {
    return cmd_not_built();
}

int dotakeoff() {
    return cmd_not_built();
}

int doswapweapon() {
    return cmd_not_built();
}

int dotwoweapon() {
    return cmd_not_built();
}

bool split_mon(monster *mon, monster *attacker) {
    (void)mon;
    (void)attacker;
    return false;
}

// Stand-ins for worn-item and spell work still to come that the new hero needs. Worn items
// confer their properties; nothing more happens when worn yet.

namespace {

struct slot_row {
    uint32_t mask;
    object **slot;
};

const slot_row slots[] = {
    {W_ARM, &uarm},       {W_ARMC, &uarmc},       {W_ARMH, &uarmh}, {W_ARMS, &uarms},
    {W_ARMG, &uarmg},     {W_ARMF, &uarmf},       {W_ARMU, &uarmu}, {W_WEP, &uwep},
    {W_QUIVER, &uquiver}, {W_SWAPWEP, &uswapwep}, {W_AMUL, &uamul}, {W_RINGL, &uleft},
    {W_RINGR, &uright},   {W_TOOL, &ublindf},       {W_BALL, &uball}, {W_CHAIN, &uchain},
};

void confer(object *obj, uint32_t mask, bool on) {
    int p = objects[obj->kind].property;
    if (p <= 0 || p >= NUM_PROPS) {
        return;
    }
    if (on) {
        u.props[p].extrinsic |= mask;
    } else {
        u.props[p].extrinsic &= ~mask;
    }
}

} // namespace

void setworn(object *obj, uint32_t mask) {
    for (const slot_row &s : slots) {
        if (!(s.mask & mask)) {
            continue;
        }
        if (object *old = *s.slot) {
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

// Nothing is worn by monsters yet, so the species' own armour class is the whole of it.
int find_mac(monster *mon) {
    return mon && mon->form ? mon->form->ac : 10;
}

// Stand-ins for the magic work the level maker needs.

// Stand-ins for worn-item and eating work still to come that objects need.

void reset_remarm() {}

void drop_uswapwep() {
    uswapwep = nullptr;
}

// Stand-ins for vomiting, hunger and hearing that the countdowns call.

// Stand-ins for the object-use work that renaming an object reaches.

void untwoweapon() {}

// Monsters wear nothing yet.
void m_dowear(monster *mon, bool creation) {
    (void)mon;
    (void)creation;
}

// ---- magic on monsters that their creation and turns reach

void mon_adjust_speed(monster *mon, int adjust, object *obj) {
    (void)obj;
    switch (adjust) {
    case 2:
        mon->perm_speed = 2;
        mon->speed = 2;
        break;
    case 1:
        if (mon->speed == 0) {
            mon->speed = 2;
        }
        break;
    case -1:
        if (mon->speed == 2) {
            mon->speed = 0;
        }
        break;
    case -2:
        mon->perm_speed = 1;
        mon->speed = 1;
        break;
    default:
        break;
    }
}

// Stand-ins for wielding, wearing, eating and charging, with the rules callers rely on until
// those Parts are built.

bool welded(object *obj) {
    if (!obj || obj != uwep || !obj->cursed) {
        return false;
    }
    bool weapon_like = obj->class_code == WEAPON_CLASS ||
                       (obj->class_code == TOOL_CLASS && objects[obj->kind].skill != 0) ||
                       obj->kind == HEAVY_IRON_BALL || obj->kind == IRON_CHAIN ||
                       obj->kind == TIN_OPENER;
    if (weapon_like) {
        obj->bless_known = 1;
    }
    return weapon_like;
}

void weldmsg(object *obj) {
    pline("%sを%sに構えた！", xname(obj), body_part(6));
}

bool canwearobj(object *obj, uint32_t *mask, bool noisy) {
    (void)noisy;
    if (obj->class_code != ARMOR_CLASS) {
        return false;
    }
    *mask = armor_slot_mask(objects[obj->kind].skill);
    return true;
}

// ---- what the fight asks of magic and equipment still to come ----------------------------------

// A potion only breaks on the monster: no potion acts on one yet.
void potionhit(monster *mon, object *obj, bool your_fault) {
    (void)your_fault;
    pline("瓶は%sに当たって割れた．", mon_nam(mon));
    obfree(obj, nullptr);
}

// No two weapons are held yet, so nothing stops two-weapon combat either.
bool can_twoweapon() {
    return true;
}

void uwepgone() {
    if (uwep) {
        setuwep(nullptr);
        unweapon = true;
    }
}

// Nothing erodes yet.
void erode_obj(object *target, bool acid_dmg, bool fade_scrolls) {
    (void)target;
    (void)acid_dmg;
    (void)fade_scrolls;
}

void erode_armor(monster *victim, bool acid_dmg) {
    (void)victim;
    (void)acid_dmg;
}

// No monster's worn goods grant anything yet.
void update_mon_intrinsics(monster *mon, object *obj, bool on, bool silently) {
    (void)mon;
    (void)obj;
    (void)on;
    (void)silently;
}

void bypass_obj(object *obj) {
    obj->bypass = 1;
    flags.bypasses_set = 1;
}

// A worn piece of the hero's armour: cloak, else body armour, else shirt, each of helmet,
// gloves, boots and shield taking its place one time in four. Monsters wear nothing yet.
object *some_armor(monster *victim) {
    if (victim != &youmonst) {
        return nullptr;
    }
    object *otmph = uarmc ? uarmc : uarm ? uarm : uarmu;
    if (uarmh && (!otmph || !rn2(4))) {
        otmph = uarmh;
    }
    if (uarmg && (!otmph || !rn2(4))) {
        otmph = uarmg;
    }
    if (uarmf && (!otmph || !rn2(4))) {
        otmph = uarmf;
    }
    if (uarms && (!otmph || !rn2(4))) {
        otmph = uarms;
    }
    return otmph;
}

// ---- what reading asks of equipment still to come ----------------------------------------

int chwepon(object *otmp, int amount) {
    (void)otmp;
    (void)amount;
    pline("武器を鍛える力はまだこの世界に届かない．");
    return 1;
}

// Nothing is destroyed yet: the reader is told so, and the scroll goes as one that did nothing.
int destroy_arm(object *atmp) {
    (void)atmp;
    pline("鎧を壊す力はまだこの世界に届かない．");
    return 0;
}

void Cloak_off() {
    setworn(nullptr, W_ARMC);
}
void Boots_off() {
    setworn(nullptr, W_ARMF);
}
void Helmet_off() {
    setworn(nullptr, W_ARMH);
}
void Gloves_off() {
    setworn(nullptr, W_ARMG);
}
void Shield_off() {
    setworn(nullptr, W_ARMS);
}
void Armor_gone() {
    setworn(nullptr, W_ARM);
}
void adj_abon(object *obj, int8_t delta) {
    (void)obj;
    (void)delta;
}
void Ring_off(object *obj) {
    setworn(nullptr, static_cast<uint32_t>(obj->worn_mask) & (W_RINGL | W_RINGR));
}

// ---- what magic on objects asks of wearing, potions and scrolls still to come -----------------

// Putting on does nothing beyond the properties the slot confers, until wearing is built.
void Armor_on() {}
void Cloak_on() {}
void Boots_on() {}
void Gloves_on() {}
void Helmet_on() {}
void Amulet_on() {}
void Ring_on(object *obj) {
    (void)obj;
}
// The ring leaves the hand it was on.
void Ring_gone(object *obj) {
    if (obj->worn_mask) {
        setworn(nullptr, static_cast<uint32_t>(obj->worn_mask));
    }
}
void Blindf_on(object *obj) {
    (void)obj;
}

// The monster's worn goods forbid nothing yet.
void mon_set_minvis(monster *mon) {
    mon->perm_invisible = 1;
    if (!mon->invisible_blocked) {
        mon->invisible = 1;
    }
    newsym(mon->x, mon->y);
}

// ---- what spells ask of drinking and thrones still to come --------------------------------

