// Worn-item slots: the hero's slot globals, the worn masks of objects kept in step with them,
// and monster armour.
#include "magic/worn.h"

#include <cstdio>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/worm.h"
#include "platform/windows.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Keeps the hero's worn and wielded items in global pointers that must agree with the bits in each
// object's worn_mask, and dresses monsters, whose pieces are found by searching their inventory
// for those bits. setworn and setnotworn walk worn_slots and change pointer, mask, property words
// and artifact powers together. For monsters, m_dowear tries the slots in turn, m_dowear_type
// picks a piece, and update_mon_intrinsics applies or withdraws what it gives. After a change of
// form, mon_break_armor uses pieces up or drops them through m_lose_armor. An object's mask must
// change before update_mon_intrinsics runs, since the speed scan reads it.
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

// slot_category is the inverse for these seven slots. A number outside them gives 0, a mask that
// matches no slot.
uint32_t armor_slot_mask(int slot) {
    switch (slot) {
    case ARM_SUIT:
        return WORN_BODY_ARMOR;
    case ARM_SHIELD:
        return WORN_SHIELD;
    case ARM_HELM:
        return WORN_HELMET;
    case ARM_GLOVES:
        return WORN_GLOVES;
    case ARM_BOOTS:
        return WORN_BOOTS;
    case ARM_CLOAK:
        return WORN_CLOAK;
    case ARM_SHIRT:
        return WORN_SHIRT;
    default:
        return 0;
    }
}

// ---- the slot table ---------------------------------------------------------------------------

const worn_slot worn_slots[NUM_WORN_SLOTS + 1] = {
    {WORN_BODY_ARMOR, &uarm},           // body armour
    {WORN_CLOAK, &uarmc},               // cloak
    {WORN_HELMET, &uarmh},              // helmet
    {WORN_SHIELD, &uarms},              // shield
    {WORN_GLOVES, &uarmg},              // gloves
    {WORN_BOOTS, &uarmf},               // boots
    {WORN_SHIRT, &uarmu},               // shirt
    {WORN_LEFT_RING, &uleft},           // left ring
    {WORN_RIGHT_RING, &uright},         // right ring
    {WORN_WEAPON, &uwep},               // wielded weapon
    {WORN_ALTERNATE_WEAPON, &uswapwep}, // alternate weapon
    {WORN_QUIVER, &uquiver},            // readied missiles
    {WORN_AMULET, &uamul},              // amulet
    {WORN_EYE_COVER, &ublindf},         // eyewear
    {WORN_BALL, &uball},                // ball of punishment
    {WORN_CHAIN, &uchain},              // chain of punishment
    {WORN_SADDLE, &usaddle},            // saddle
    {0, nullptr},                       // end
};

// The table above needs only the address, so the definition can follow it; the extern declaration
// in the header makes the name known there.
object *usaddle = nullptr;

namespace {

// Values of a monster's speed and perm_speed; 0 stands for neither. mon_adjust_speed relies on
// their sum, 3, arising only from one of each.
constexpr unsigned MSLOW = 1;
constexpr unsigned MFAST = 2;

// The property an item in the slots of the mask blocks, or 0.
int blocked_property(const object *obj, uint32_t mask) {
    // Each test asks for the slot as well as the kind, so a wrapping or a cornuthaum that is
    // merely wielded blocks nothing.
    if (obj->kind == MUMMY_WRAPPING && (mask & WORN_CLOAK)) {
        return prop::invisible;
    }
    if (obj->kind == CORNUTHAUM && (mask & WORN_HELMET) && urole.malenum != PM_WIZARD) {
        return prop::clairvoyant;
    }
    if (obj->class_code == ARMOR_CLASS && objects[obj->kind].skill == ARM_BOOTS &&
        obj->kind != ELVEN_BOOTS && (mask & WORN_BOOTS) && urace.malenum == PM_HOBBIT) {
        return prop::stealth;
    }
    return 0;
}

// The slot bit names the source within the property's word. Two rings of one kind set 0x20000 and
// 0x40000, so taking off the left one leaves 0x40000 and the property stays. Kinds with property 0
// are passed over.
void conferred(const object *obj, uint32_t bit, bool on) {
    int p = objects[obj->kind].property;
    if (p > 0 && p < NUM_PROPS) {
        if (on) {
            u.props[p].extrinsic |= bit;
        } else {
            u.props[p].extrinsic &= ~bit;
        }
    }
}

// test_mask decides whether the item blocks at all, while bit is what gets recorded. setworn
// passes its whole mask for the first and the current row's bit for the second.
void blocking(const object *obj, uint32_t test_mask, uint32_t bit, bool on) {
    if (int p = blocked_property(obj, test_mask)) {
        if (on) {
            u.props[p].blocked |= bit;
        } else {
            u.props[p].blocked &= ~bit;
        }
    }
}

} // namespace

void setworn(object *obj, uint32_t mask) {
    // Both bits must be present. Only uskin changes here: uarm, the object's worn mask and the
    // properties are left as they are.
    if ((mask & (WORN_BODY_ARMOR | WORN_AS_SKIN)) == (WORN_BODY_ARMOR | WORN_AS_SKIN)) {
        uskin = obj;
        update_inventory();
        return;
    }
    // A mask with several bits fills or empties several slots, each row dealing with its own
    // former occupant.
    for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
        if (!(wp->w_mask & mask)) {
            continue;
        }
        // The alternate weapon and the quiver only hold an item ready, so for them the pointer and
        // mask change but no property or artifact power does.
        bool quiet_slot = wp->w_mask == WORN_ALTERNATE_WEAPON || wp->w_mask == WORN_QUIVER;
        if (object *old = *wp->w_obj) {
            // The slot points at an object whose mask denies it. That is reported, and the
            // replacement then goes on as usual.
            if (!(static_cast<uint32_t>(old->worn_mask) & wp->w_mask)) {
                impossible("Setworn: mask = %ld.", static_cast<long>(wp->w_mask));
            }
            // Fighting with two weapons needs both weapon slots as they were, so replacing the
            // occupant of either ends it.
            if (u.two_weapon && (old->worn_mask & (WORN_WEAPON | WORN_ALTERNATE_WEAPON))) {
                u.two_weapon = 0;
            }
            // Only this slot's bit goes, so an object that also sits in another slot keeps that
            // one. The old occupant is undone before the new one is entered; putting the same
            // object back into its slot therefore ends with its effects on.
            old->worn_mask &= ~static_cast<int32_t>(wp->w_mask);
            if (!quiet_slot) {
                // No weapon test is needed on the way out, because clearing a bit that was never
                // set changes nothing.
                conferred(old, wp->w_mask, false);
                blocking(old, mask, wp->w_mask, false);
                if (old->artifact) {
                    set_artifact_intrinsic(old, false, mask);
                }
            }
        }
        *wp->w_obj = obj;
        if (obj) {
            obj->worn_mask |= static_cast<int32_t>(wp->w_mask);
            if (!quiet_slot) {
                // a non-weapon that is merely wielded confers and blocks nothing
                if (obj->class_code == WEAPON_CLASS || is_weptool(obj) || mask != WORN_WEAPON) {
                    conferred(obj, wp->w_mask, true);
                    blocking(obj, mask, wp->w_mask, true);
                }
                // Artifact powers are granted outside the weapon test above, so a wielded artifact
                // gets them whatever its class.
                if (obj->artifact) {
                    set_artifact_intrinsic(obj, true, mask);
                }
            }
        }
    }
    update_inventory();
}

void setnotworn(object *obj) {
    if (!obj) {
        return;
    }
    // This has to be asked while the globals still point at the object; the walk below empties
    // them.
    if (obj == uwep || obj == uswapwep) {
        u.two_weapon = 0;
    }
    // The walk does not stop at the first match, so an object held by several slots leaves them
    // all, each with its own bit.
    for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
        if (*wp->w_obj != obj) {
            continue;
        }
        *wp->w_obj = nullptr;
        conferred(obj, wp->w_mask, false);
        obj->worn_mask &= ~static_cast<int32_t>(wp->w_mask);
        if (obj->artifact) {
            set_artifact_intrinsic(obj, false, wp->w_mask);
        }
        // The object is leaving a single known slot, so the same bit serves both as the test and
        // as the mark to clear.
        blocking(obj, wp->w_mask, wp->w_mask, false);
    }
    update_inventory();
}

// Punishment is dealt with before the general walk, since unpunish works on the ball and chain as
// a pair. Whatever slot still holds the object after that is emptied by setnotworn, and uskin,
// which has no row in the table, is checked separately.
void slots_let_go(object *obj) {
    if (obj == uchain) {
        // the chain is what goes: the punishment ends around it
        setworn(nullptr, WORN_CHAIN);
        unpunish();
    } else if (obj == uball) {
        unpunish();
    }
    for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
        if (*wp->w_obj == obj) {
            setnotworn(obj);
            // One call is enough, as setnotworn itself goes through the whole table.
            break;
        }
    }
    if (obj == uskin) {
        uskin = nullptr;
    }
}

void slots_forget(const object *obj) {
    // Only the pointers are cleared. There is no early exit because the same object may stand in
    // more than one slot.
    for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
        if (*wp->w_obj == obj) {
            *wp->w_obj = nullptr;
        }
    }
    if (obj == uskin) {
        uskin = nullptr;
    }
}

// ---- monster armour ---------------------------------------------------------------------------

object *which_armor(monster *mon, uint32_t slot) {
    // For the hero the slot must be exactly one bit: two bits together match no case and give
    // null. For a monster any mix of bits is accepted, and the first match in inventory order is
    // returned.
    if (mon == &youmonst) {
        switch (slot) {
        case WORN_BODY_ARMOR:
            return uarm;
        case WORN_CLOAK:
            return uarmc;
        case WORN_HELMET:
            return uarmh;
        case WORN_SHIELD:
            return uarms;
        case WORN_GLOVES:
            return uarmg;
        case WORN_BOOTS:
            return uarmf;
        case WORN_SHIRT:
            return uarmu;
        case WORN_AMULET:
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

// With base 3, enchantment +2 and erosions 1 and 3, the worse erosion 3 counts and the result is 3
// + 2 - 3 = 2. With base 1 and erosion 3 the loss is capped at 1, so erosion alone cannot take the
// result below the enchantment. A negative base suffers no loss.
int arm_bonus(const object *obj) {
    int base = objects[obj->kind].bonus1;
    int eroded = obj->erosion > obj->erosion2 ? obj->erosion : obj->erosion2;
    if (eroded > base) {
        eroded = base < 0 ? 0 : base;
    }
    return base + obj->enchantment - eroded;
}

int find_mac(monster *mon) {
    // Lower is better, so worn pieces are subtracted: a form of 10 with a piece worth 5 comes to
    // 5. A monster without a form starts from 10.
    int base = mon->form ? mon->form->ac : 10;
    uint32_t mwflags = mon->worn_mask;
    if (mwflags) {
        for (object *o = mon->inventory; o; o = o->next) {
            // A piece counts only if its bit is also in the monster's own mask, so the two masks
            // must be kept in step.
            if (static_cast<uint32_t>(o->worn_mask) & mwflags) {
                base -= arm_bonus(o);
            }
        }
    }
    return base;
}

bool racial_exception(monster *mon, object *obj) {
    const species *ptr = raceptr(mon);
    // The test uses the race that raceptr reports. m_dowear_type asks this only for the body
    // armour slot, though the list names other elven pieces too.
    if (ptr != &mons[PM_HOBBIT]) {
        return false;
    }
    switch (obj->kind) {
    case ELVEN_LEATHER_HELM:
    case ELVEN_MITHRIL_COAT:
    case ELVEN_CLOAK:
    case ELVEN_SHIELD:
    case ELVEN_BOOTS:
        return true;
    default:
        return false;
    }
}

namespace {

// Added to arm_bonus when pieces are compared. Speed boots with an armour bonus of 1 rate 21 and
// so beat plain boots worth up to 20, unless the monster is permanently fast already and would
// gain nothing.
int extra_pref(monster *mon, object *obj) {
    if (obj && obj->kind == SPEED_BOOTS && mon->perm_speed != MFAST) {
        return 20;
    }
    return 0;
}

} // namespace

bool flimsy(const object *obj) {
    // The comparison relies on the material numbers running from soft to hard up to leather.
    return objects_material(obj->kind) <= MAT_LEATHER || obj->kind == RUBBER_HOSE;
}

namespace {

// Turns a slot bit into the number kept in the skill field of an armour kind. The result is -1 for
// the amulet slot, where m_dowear_type chooses by kind and does not use it.
int slot_category(uint32_t flag) {
    switch (flag) {
    case WORN_SHIRT:
        return ARM_SHIRT;
    case WORN_CLOAK:
        return ARM_CLOAK;
    case WORN_HELMET:
        return ARM_HELM;
    case WORN_SHIELD:
        return ARM_SHIELD;
    case WORN_GLOVES:
        return ARM_GLOVES;
    case WORN_BOOTS:
        return ARM_BOOTS;
    case WORN_BODY_ARMOR:
        return ARM_SUIT;
    default:
        return -1;
    }
}

// m_dowear does not close the suit slot for such a form; it only narrows the choice to what
// racial_exception allows.
bool cannot_wear_suit(const species *p) {
    return breakarm(p) || sliparm(p);
}

// The monster's properties of one resistance kind, from anything else it wears.
bool other_worn_confers(monster *mon, object *except, int p) {
    // Any nonzero worn mask counts, whatever the slot. The excepted object is the one being taken
    // off, which must not vouch for itself.
    for (object *o = mon->inventory; o; o = o->next) {
        if (o != except && o->worn_mask && objects[o->kind].property == p) {
            return true;
        }
    }
    return false;
}

} // namespace

// Looks for a better piece than the one in the slot, changes the masks, sets the delay, tells the
// hero, and last applies the properties.
void m_dowear_type(monster *mon, uint32_t flag, bool creation, bool racialexception) {
    // This also paces m_dowear: once one slot has set the timer, the calls for the later slots
    // return here. At creation the timer is not set, so one pass can fill every slot.
    if (mon->frozen_timer) {
        return;
    }
    // Sight and name are taken now because the new piece may make the monster invisible before the
    // last message needs them.
    bool sawmon = can_see_monster(mon);
    char nambuf[OBJ_NAME_BUFSZ];
    snprintf(nambuf, sizeof nambuf, "%s", hero_sees_invisible() ? Monnam(mon) : mon_nam(mon));
    object *old = which_armor(mon, flag);
    // A cursed piece cannot come off, and an amulet is not exchanged for another.
    if (old && (old->cursed || flag == WORN_AMULET)) {
        return;
    }
    object *best = old;
    int category = slot_category(flag);
    for (object *obj = mon->inventory; obj; obj = obj->next) {
        if (flag == WORN_AMULET) {
            if (obj->class_code != AMULET_CLASS ||
                (obj->kind != AMULET_OF_LIFE_SAVING && obj->kind != AMULET_OF_REFLECTION)) {
                continue;
            }
            // The first amulet of either kind is taken; they are not ranked against each other.
            best = obj;
            break;
        }
        if (obj->class_code != ARMOR_CLASS || objects[obj->kind].skill != category) {
            continue;
        }
        // Horns leave room only for a helmet that gives way. mon_break_armor applies the same rule
        // after a change of form.
        if (flag == WORN_HELMET && num_horns(mon->form) > 0 && !flimsy(obj)) {
            continue;
        }
        if (flag == WORN_BODY_ARMOR && racialexception && !racial_exception(mon, obj)) {
            continue;
        }
        // Passes over the piece already in this slot, which best holds from the start, and
        // anything in use elsewhere.
        if (obj->worn_mask) {
            continue;
        }
        // A tie keeps the earlier choice. Since best starts as the worn piece, an equal one in the
        // pack is no reason to change, and the monster does not swap back and forth.
        if (best &&
            arm_bonus(best) + extra_pref(mon, best) >= arm_bonus(obj) + extra_pref(mon, obj)) {
            continue;
        }
        best = obj;
    }
    if (!best || best == old) {
        return;
    }
    int delay = 0;
    // Suit and shirt lie under the cloak, so having one on adds 2 to the delay.
    if ((flag == WORN_BODY_ARMOR || flag == WORN_SHIRT) && (mon->worn_mask & WORN_CLOAK)) {
        delay = 2;
    }
    if (old) {
        delay += objects[old->kind].delay;
        // Cleared before the properties are withdrawn, or the speed scan would still count the old
        // piece as worn. The monster's own bit for the slot can stay, as the new piece takes it
        // over.
        old->worn_mask = 0;
    }
    // The new piece is in its slot, and the monster busy putting it on, before the word of it:
    // a save at that word (a hang-up at its --More--) keeps the monster dressed as it is told.
    // What the pieces give follows the word, as the change of speed is told after it.
    mon->worn_mask |= flag;
    best->worn_mask |= static_cast<int32_t>(flag);
    if (!creation) {
        delay += objects[best->kind].delay;
        // With a cloak on, an old piece of delay 5 and a new one of delay 5, the total is 2 + 5 +
        // 5 = 12. The cap of 127 comes before the narrowing to eight bits. A total of 0 leaves the
        // monster free to move.
        mon->frozen_timer = static_cast<uint8_t>(delay > 127 ? 127 : delay);
        if (mon->frozen_timer) {
            mon->can_move = 0;
        }
        if (sawmon) {
            char buf[OBJ_NAME_BUFSZ];
            // Stays empty when nothing was worn before, so the message then lacks the part about
            // taking something off.
            buf[0] = '\0';
            if (old) {
                snprintf(buf, sizeof buf, "%sをはずして", distant_name(old, doname));
            }
            pline("%sは%s%sを身につけた．", Monnam(mon), buf, distant_name(best, doname));
        }
    }
    // The old piece must be withdrawn first. Taking off an item of invisibility resets the monster
    // to its permanent state, which would undo what the new piece had just given.
    if (old) {
        update_mon_intrinsics(mon, old, false, creation);
    }
    update_mon_intrinsics(mon, best, true, creation);
    // The hero saw the monster before and now cannot, with invisibility as the cause, so the piece
    // just put on gives its kind away.
    if (!creation && sawmon && mon->invisible && !can_see_monster(mon) && !hero_sees_invisible()) {
        pline("突然%sが見えなくなった．", nambuf);
        discover_object(best->kind, true, true);
    }
}

void m_dowear(monster *mon, bool creation) {
    const species *p = mon->form;
    if (!p || verysmall(p) || nohands(p) || is_animal(p)) {
        return;
    }
    // Mindless monsters do not dress themselves later on; mummies and skeletons may still be given
    // armour when they are made.
    if (mindless(p) && (!creation || (p->mlet != S_MUMMY && mon->form != &mons[PM_SKELETON]))) {
        return;
    }
    bool nosuit = cannot_wear_suit(p);
    // The order of the calls is the order of preference, because outside creation the first piece
    // with a delay ends the round.
    m_dowear_type(mon, WORN_AMULET, creation, false);
    if (!nosuit || (mon->worn_mask & WORN_BODY_ARMOR)) {
        m_dowear_type(mon, WORN_SHIRT, creation, false);
    }
    // A small form may wear a cloak even where a suit would not stay on.
    if (!nosuit || p->msize == SIZE_SMALL) {
        m_dowear_type(mon, WORN_CLOAK, creation, false);
    }
    m_dowear_type(mon, WORN_HELMET, creation, false);
    // A two-handed weapon leaves no hand for a shield.
    if (!bimanual(mon->wielded)) {
        m_dowear_type(mon, WORN_SHIELD, creation, false);
    }
    m_dowear_type(mon, WORN_GLOVES, creation, false);
    // The same two exclusions make boots come off in mon_break_armor; the tests have to agree, or
    // boots put on here would be lost at the next check.
    if (!(p->flags1 & BODY_SLITHERS) && p->mlet != S_CENTAUR) {
        m_dowear_type(mon, WORN_BOOTS, creation, false);
    }
    m_dowear_type(mon, WORN_BODY_ARMOR, creation, nosuit);
}

// Expects the worn masks to be up to date already, since mon_adjust_speed and other_worn_confers
// read them from the inventory.
void update_mon_intrinsics(monster *mon, object *obj, bool on, bool silently) {
    bool was_invis = mon->invisible;
    int which = objects[obj->kind].property;
    if (on) {
        switch (which) {
        case prop::invisible:
            mon->invisible = !mon->invisible_blocked;
            break;
        case prop::fast:
            mon_adjust_speed(mon, 0, obj, silently);
            break;
        case prop::drain_resistance:
            mon->intrinsics |= RESIST_LEVEL_DRAIN;
            break;
        default:
            // Resistances in this range map to consecutive bits, property n to bit n - 1, so
            // property 3 gives 0x4. Drain resistance does not follow that rule and has its own
            // constant.
            if (which >= prop::fire_resistance && which <= prop::stoning_resistance) {
                mon->intrinsics |= 1u << (which - 1);
            }
            break;
        }
    } else {
        switch (which) {
        case prop::invisible:
            mon->invisible = mon->perm_invisible;
            break;
        case prop::fast:
            mon_adjust_speed(mon, 0, obj, silently);
            break;
        default:
            if ((which >= prop::fire_resistance && which <= prop::stoning_resistance) ||
                which == prop::drain_resistance) {
                uint32_t bit =
                    which == prop::drain_resistance ? RESIST_LEVEL_DRAIN : 1u << (which - 1);
                // The bit stays if the form resists by nature or another worn item gives the same
                // property.
                if (!(mon->form->mresists & bit) && !other_worn_confers(mon, obj, which)) {
                    mon->intrinsics &= ~bit;
                }
            }
            break;
        }
    }
    // Comes after the property switch so that the wrapping has the last word: it hides
    // invisibility while worn, and the permanent state shows again once it is off.
    if (obj->kind == MUMMY_WRAPPING) {
        if (on) {
            mon->invisible_blocked = 1;
            mon->invisible = 0;
        } else {
            mon->invisible_blocked = 0;
            mon->invisible = mon->perm_invisible;
        }
    }
    // Losing the saddle of the ridden steed ends the ride at once.
    if (!on && mon == u.steed && obj->kind == SADDLE) {
        dismount_steed(DISMOUNT_FELL);
    }
    // The square is redrawn only when visibility really changed, which is why the earlier state
    // was saved on entry.
    if (!silently && static_cast<bool>(mon->invisible) != was_invis) {
        newsym(mon->x, mon->y);
    }
}

// perm_speed is the monster's own speed and speed the one in force. adjust changes only the first;
// the second is then worked out again from it and the worn items. An adjust of 0 does just that
// second step, as when such an item goes on or off.
void mon_adjust_speed(monster *mon, int adjust, object *obj, bool quiet) {
    bool give_msg = !quiet && !in_mklev;
    bool petrify = false;
    unsigned oldspeed = mon->speed;
    switch (adjust) {
    case 2:
        mon->perm_speed = MFAST;
        give_msg = false;
        break;
    case 1:
        // One step at a time: a slow monster becomes normal and needs a second call to become
        // fast. Case -1 mirrors this downwards.
        mon->perm_speed = mon->perm_speed == MSLOW ? 0 : MFAST;
        break;
    case 0:
        break;
    case -1:
        mon->perm_speed = mon->perm_speed == MFAST ? 0 : MSLOW;
        break;
    case -2:
        mon->perm_speed = MSLOW;
        give_msg = false;
        break;
    case -3:
        // Only permanent speed is lost; a slow monster stays slow. The message is due even if the
        // speed in force does not change.
        if (mon->perm_speed == MFAST) {
            mon->perm_speed = 0;
        }
        petrify = true;
        break;
    default:
        break;
    }
    bool fast_worn = false;
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->worn_mask && objects[o->kind].property == prop::fast) {
            fast_worn = true;
            break;
        }
    }
    // A worn item of speed outweighs even a permanently slow monster, so losing perm_speed may
    // have no effect while it is on.
    mon->speed = fast_worn ? MFAST : mon->perm_speed;
    if (give_msg && (mon->speed != oldspeed || petrify) && can_see_monster(mon)) {
        if (petrify) {
            if (flags.verbose) {
                pline("%sはのろくなった．", Monnam(mon));
            }
        } else {
            // The sum is 3 only for a jump between slow and fast, 1 + 2 or 2 + 1, and that earns
            // the stronger wording. From normal to fast it is 0 + 2.
            const char *howmuch = mon->speed + oldspeed == MFAST + MSLOW ? "すごく" : "";
            // Putting on an item of speed arrives with adjust 0, so the resulting speed has to be
            // looked at as well.
            if (adjust > 0 || mon->speed == MFAST) {
                pline("%sの動きは突然%sすばやくなった．", Monnam(mon), howmuch);
            } else {
                pline("%sの動きは%sのろくなったように見える．", Monnam(mon), howmuch);
            }
        }
        // Reached only when the hero saw the effect, and the object must have been seen too, for
        // its kind to become known.
        if (obj && obj->look_known && obj->class_code != SPBOOK_CLASS) {
            discover_object(obj->kind, true, true);
        }
    }
}

void mon_set_minvis(monster *mon) {
    // Recorded even under a mummy wrapping; update_mon_intrinsics copies it into invisible when
    // the wrapping comes off.
    mon->perm_invisible = 1;
    if (!mon->invisible_blocked) {
        mon->invisible = 1;
        newsym(mon->x, mon->y);
        if (mon->worm_number) {
            see_wsegs(mon);
        }
    }
}

void m_lose_armor(monster *mon, object *obj) {
    extract_nobj(obj, &mon->inventory);
    obj->place = OBJ_FREE;
    // Reads the object's mask, so it must precede the line that clears it.
    mon->worn_mask &= ~static_cast<uint32_t>(obj->worn_mask);
    obj->worn_mask = 0;
    // By now the object is out of the inventory and unmarked, so the speed scan cannot find it.
    update_mon_intrinsics(mon, obj, false, false);
    place_object(obj, mon->x, mon->y);
    newsym(mon->x, mon->y);
}

namespace {

void drop_armor(monster *mon, object *obj, bool polyspot) {
    // The mark is set before the object reaches the floor, where a walk under way could meet it.
    if (polyspot) {
        bypass_obj(obj);
    }
    m_lose_armor(mon, obj);
}

bool is_dragon_mail_of(const object *obj, int species_number) {
    // Relies on the mails, the scales and the dragon species being numbered in the same colour
    // order. The third mail, at offset 2, belongs to species PM_GRAY_DRAGON + 2.
    if (obj->kind >= GRAY_DRAGON_SCALE_MAIL && obj->kind <= YELLOW_DRAGON_SCALE_MAIL) {
        return obj->kind - GRAY_DRAGON_SCALE_MAIL + PM_GRAY_DRAGON == species_number;
    }
    if (obj->kind >= GRAY_DRAGON_SCALES && obj->kind <= YELLOW_DRAGON_SCALES) {
        return obj->kind - GRAY_DRAGON_SCALES + PM_GRAY_DRAGON == species_number;
    }
    return false;
}

bool touch_petrifies_species(int pm) {
    return pm == PM_COCKATRICE || pm == PM_CHICKATRICE || pm == PM_ASPHYNX || pm == PM_BASILISK;
}

} // namespace

void mon_break_armor(monster *mon, bool polyspot) {
    // The form must already be the new one, as each test below asks what that body can wear.
    const species *p = mon->form;
    // Sight is judged by the square. Where it is out of view, some of the losses are heard
    // instead.
    bool vis = pos_in_sight(mon->x, mon->y);
    bool handless_or_tiny = nohands(p) || verysmall(p);
    object *otmp;
    if (breakarm(p)) {
        if ((otmp = which_armor(mon, WORN_BODY_ARMOR)) != nullptr) {
            // A monster that became the very dragon its armour came from uses the armour up
            // without any message.
            if (is_dragon_mail_of(otmp, mon->species_number)) {
                m_useup(mon, otmp);
            } else {
                if (vis) {
                    pline("%sは鎧をやぶり出た！", Monnam(mon));
                } else {
                    You_hear("バリバリという音を聞いた．");
                }
                m_useup(mon, otmp);
            }
        }
        if ((otmp = which_armor(mon, WORN_CLOAK)) != nullptr) {
            // An artifact cloak falls off whole where another cloak would be torn up.
            if (otmp->artifact) {
                if (vis) {
                    pline("%sの%sは落ちた！", Monnam(mon), cloak_simple_name(otmp));
                }
                drop_armor(mon, otmp, polyspot);
            } else {
                if (vis) {
                    pline("%sの%sはずたずたになった！", Monnam(mon), cloak_simple_name(otmp));
                } else {
                    You_hear("ビリッという音を聞いた．");
                }
                m_useup(mon, otmp);
            }
        }
        if ((otmp = which_armor(mon, WORN_SHIRT)) != nullptr) {
            if (vis) {
                pline("%sのシャツはずたずたになった！", Monnam(mon));
            } else {
                You_hear("ビリッという音を聞いた．");
            }
            m_useup(mon, otmp);
        }
    } else if (sliparm(p)) {
        if ((otmp = which_armor(mon, WORN_BODY_ARMOR)) != nullptr) {
            if (vis) {
                pline("%sの鎧が回りに落ちた！", Monnam(mon));
            } else {
                You_hear("ドシンという音を聞いた．");
            }
            drop_armor(mon, otmp, polyspot);
        }
        if ((otmp = which_armor(mon, WORN_CLOAK)) != nullptr) {
            if (vis) {
                if (p->mlet == S_VORTEX || mon->form == &mons[PM_AIR_ELEMENTAL]) {
                    pline("%sの%sは支えきれずに落ちた！", Monnam(mon), cloak_simple_name(otmp));
                } else {
                    pline("%sは%sより縮んだ！", Monnam(mon), cloak_simple_name(otmp));
                }
            }
            drop_armor(mon, otmp, polyspot);
        }
        if ((otmp = which_armor(mon, WORN_SHIRT)) != nullptr) {
            if (vis) {
                if (sliparm(p)) {
                    pline("%sは自分のシャツにしみ込んだ！", Monnam(mon));
                } else {
                    pline("%sは自分のシャツよりずっと小さくなった！", Monnam(mon));
                }
            }
            drop_armor(mon, otmp, polyspot);
        }
    }
    // Tested apart from the body size cases above, so one change of form can cost the suit as well
    // as gloves and shield.
    if (handless_or_tiny) {
        if ((otmp = which_armor(mon, WORN_GLOVES)) != nullptr) {
            if (vis) {
                pline("%sは小手%sを落した！", Monnam(mon), mon->wielded ? "と武器" : "");
            }
            drop_armor(mon, otmp, polyspot);
        }
        if ((otmp = which_armor(mon, WORN_SHIELD)) != nullptr) {
            if (vis) {
                pline("%sはもはや盾を持つことができない！", Monnam(mon));
            } else {
                You_hear("ガチャンという音を聞いた．");
            }
            drop_armor(mon, otmp, polyspot);
        }
    }
    if ((otmp = which_armor(mon, WORN_HELMET)) != nullptr &&
        (handless_or_tiny || (num_horns(p) > 0 && !flimsy(otmp)))) {
        if (vis) {
            pline("%sの兜は%sへ落ちた！", Monnam(mon), surface(mon->x, mon->y));
        } else {
            You_hear("ガチャンという音を聞いた．");
        }
        drop_armor(mon, otmp, polyspot);
    }
    if ((otmp = which_armor(mon, WORN_BOOTS)) != nullptr &&
        (handless_or_tiny || (p->flags1 & BODY_SLITHERS) || p->mlet == S_CENTAUR)) {
        if (vis) {
            if (p->mlet == S_VORTEX || mon->form == &mons[PM_AIR_ELEMENTAL]) {
                pline("%sの靴はぬげ落ちた！", Monnam(mon));
            } else {
                pline("%sの靴は足から%s！", Monnam(mon),
                      verysmall(p) ? "滑り落ちた" : "引っぱられた");
            }
        }
        drop_armor(mon, otmp, polyspot);
    }
    // The hero is thrown only after the armour has been dealt with, because the steed is still
    // needed for the messages.
    bool throw_hero = false;
    if (!can_saddle(mon)) {
        if ((otmp = which_armor(mon, WORN_SADDLE)) != nullptr) {
            drop_armor(mon, otmp, polyspot);
            if (vis) {
                pline("%sから鞍が落ちた．", Monnam(mon));
            }
            if (mon == u.steed) {
                throw_hero = true;
            }
        }
    } else if (mon == u.steed && !can_ride(mon)) {
        throw_hero = true;
    }
    if (throw_hero) {
        You("もう%sに乗っていられない．", mon_nam(mon));
        // The touch comes before the fall, while the hero is still on the steed. A roll of 0
        // spares the hero, as does resistance.
        if (touch_petrifies_species(mon->species_number) && !hero_resists_stoning() && rnl(3)) {
            char buf[OBJ_NAME_BUFSZ];
            You("%sに触った．", mon_nam(mon));
            snprintf(buf, sizeof buf, "%sから落ちて", a_monnam(mon));
            instapetrify(buf);
        }
        dismount_steed(DISMOUNT_FELL);
    }
}

// ---- bypass marks -----------------------------------------------------------------------------

void bypass_obj(object *obj) {
    obj->bypass = 1;
    // Tells that marks are out; clear_bypasses resets it after its walks.
    flags.bypasses_set = 1;
}

namespace {

void clear_chain(object *chain) {
    for (object *o = chain; o; o = o->next) {
        o->bypass = 0;
    }
}

void clear_monsters(monster *list) {
    for (monster *m = list; m; m = m->next) {
        // Monsters with no hit points left are passed over, along with what they carry.
        if (m->hp > 0) {
            clear_chain(m->inventory);
        }
    }
}

} // namespace

void clear_bypasses() {
    clear_chain(level.object_list);
    clear_chain(migrating_objs);
    clear_monsters(level.monster_list);
    clear_monsters(migrating_mons);
    flags.bypasses_set = 0;
}
