// Putting on and taking off armour and accessories, what each slot does as it comes on and
// off, the hero's armour class, and the routines through which worn things are damaged or lost.
#include "magic/do_wear.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// Slot bits still waiting to come off. select_off adds a bit for a piece that may be removed,
// take_off picks one bit at a time out of the mask and works on it across turns, and the slot's
// own _off routine clears the bit as the piece leaves. A value left over between commands means an
// unfinished job, which doddoremarm picks up again, so commands that change what is worn by
// another path reset it.
uint32_t takeoff_mask = 0;
// The single slot bit take_off is working on now, or 0 between jobs. It holds one bit and not a
// set, because donning and remove_taking_off compare it with ==.
uint32_t taking_off = 0;
// Turns left before the piece in taking_off comes off; take_off counts it down by one a call and
// removes the piece once it reaches 0.
int todelay = 0;
// Set by cancel_don when a delayed put-on was cut short, so the slot was filled but its _on
// routine did not run. The _off routines read it to avoid undoing a bonus or announcing the loss
// of an effect that had not begun.
bool cancelled_don = false;

// Order in which take_off works through takeoff_mask, ended by 0. The first entry whose bit is set
// wins, so with cloak and body armour both marked the cloak goes first. The weapon precedes the
// gloves, the gloves precede the rings, and the cloak and body armour precede the shirt, since the
// outer thing has to be out of the way of the inner one.
const uint32_t takeoff_order[] = {
    WORN_EYE_COVER,  WORN_WEAPON, WORN_SHIELD,           WORN_GLOVES, WORN_LEFT_RING,
    WORN_RIGHT_RING, WORN_CLOAK,  WORN_HELMET,           WORN_AMULET, WORN_BODY_ARMOR,
    WORN_SHIRT,      WORN_BOOTS,  WORN_ALTERNATE_WEAPON, WORN_QUIVER, 0};

const char clothes[] = {ARMOR_CLASS, 0};
// Zero-terminated class list for getobj. Tools are in it for the blindfold, towel and lenses, and
// food for the meat ring, which doputon treats as a ring.
const char accessories[] = {RING_CLASS, AMULET_CLASS, TOOL_CLASS, FOOD_CLASS, 0};

const char c_armor[] = "鎧";
const char c_suit[] = "服";
const char c_cloak[] = "クローク";
const char c_shirt[] = "シャツ";
const char c_helmet[] = "兜";
const char c_shield[] = "盾";
const char c_gloves[] = "小手";
const char c_boots[] = "靴";
const char c_weapon[] = "武器";
const char c_sword[] = "剣";
const char c_axe[] = "斧";
// already_wearing compares its word with this text to choose the closing mark, so pass this
// constant when the item in question is the very one already worn.
const char c_that_[] = "それ";

// An armour piece's kind keeps its category where a weapon's keeps its skill.
int armor_category(const object *obj) {
    return objects[obj->kind].skill;
}

// The class test has to come first, here and in the three tests below: for a non-armour kind the
// same field holds another meaning, and its number could happen to equal an armour category.
bool is_helmet(const object *o) {
    return o->class_code == ARMOR_CLASS && armor_category(o) == ARM_HELM;
}
bool is_cloak(const object *o) {
    return o->class_code == ARMOR_CLASS && armor_category(o) == ARM_CLOAK;
}
bool is_shirt(const object *o) {
    return o->class_code == ARMOR_CLASS && armor_category(o) == ARM_SHIRT;
}
bool is_suit(const object *o) {
    return o->class_code == ARMOR_CLASS && armor_category(o) == ARM_SUIT;
}

// The word for a held weapon in the refusals: a sword, the battle-axe, or any weapon.
const char *weapon_word(const object *obj, bool with_axe) {
    if (is_sword(obj)) {
        return c_sword;
    }
    if (with_axe && obj->kind == BATTLE_AXE) {
        return c_axe;
    }
    return c_weapon;
}

void mark_status() {
    flags.status_dirty = 1;
}

// Both bits have to be set. A form that lacks hands but has limbs, or the reverse, is not limbless
// and can still carry a ring on a finger.
bool limbless(const species *p) {
    return (p->flags1 & (BODY_NO_HANDS | BODY_NO_LIMBS)) == (BODY_NO_HANDS | BODY_NO_LIMBS);
}

// Goes straight in front of body_part(BODY_PART_FINGER) in a message, so that a humanoid form
// reads of its ring finger and another form just gets the plain word.
const char *ring_finger_prefix() {
    return (hero_form()->flags1 & BODY_HUMANOID) ? "薬" : "";
}

// The old value of the item's property, without this item's own bit. An item tells of its
// property as it comes or goes only when nothing else gives it: oldprop for the other items, and
// the property's own words for the rest, where the hero's tests would count the item itself.
long oldprop_of(const object *obj, uint32_t bit) {
    // A kind without a property, or with an index outside the table, yields 0, which callers read
    // as "nothing else gives it". The range test also keeps the lookup in u.props within bounds.
    int p = objects[obj->kind].property;
    if (p <= 0 || p >= NUM_PROPS) {
        return 0;
    }
    // For boots with extrinsic equal to WORN_BOOTS | WORN_CLOAK this leaves WORN_CLOAK, so the
    // boots stay quiet; with WORN_BOOTS alone it leaves 0 and they may speak. Masking the bit
    // makes the answer the same whether the slot is still filled or not.
    return static_cast<long>(u.props[p].extrinsic & ~bit);
}

long ring_oldprop(const object *obj) {
    int p = objects[obj->kind].property;
    if (p <= 0 || p >= NUM_PROPS) {
        return 0;
    }
    // puton_ring fills the slot before Ring_on asks, so the ring's own bit is already here, and
    // the side is not passed in. If one ring bit is set it must be this ring's and is removed:
    // left alone gives 0. If both are set, the other ring gives the property too, so the value is
    // kept whole and is non-zero.
    uint32_t e = u.props[p].extrinsic;
    uint32_t both = WORN_LEFT_RING | WORN_RIGHT_RING;
    return static_cast<long>((e & both) == both ? e : (e & ~both));
}

// Adds n to the timer part of an intrinsic and leaves the other bits as they were. The sum stops
// at PROP_TIMEOUT, which is both the mask and the largest timer; without that stop a carry would
// run into the flag bits above it. A timer of 10 with n = 20 becomes 30.
void incr_timeout(int p, long n) {
    uint32_t t = (u.props[p].intrinsic & PROP_TIMEOUT) + static_cast<uint32_t>(n);
    if (t > PROP_TIMEOUT) {
        t = PROP_TIMEOUT;
    }
    u.props[p].intrinsic = (u.props[p].intrinsic & ~PROP_TIMEOUT) | t;
}

// jonmsg picks the verb that suits the item and sets the particle that goes with it, so the same
// sentence serves for boots, helmets and rings; jconj then turns the verb into its "is wearing"
// form.
void already_wearing(const char *word, object *obj) {
    const char *particle = "";
    const char *verb = jonmsg(obj, &particle);
    You("もう%s%s%s%s", word, particle, jconj(verb, "ている"),
        std::strcmp(word, c_that_) == 0 ? "！" : "．");
}

// The arguments are in the opposite order to the sentence: word1 is the thing refused, word2 the
// thing already on that prevents it.
void already_wearing2(const char *word1, const char *word2) {
    You_cant("%sを身に付けているので%sを身につけられない．", word2, word1);
}

// An empty slot counts as no delay, which lets takeoff_delay ask about a slot without testing it
// first.
int armour_delay(const object *o) {
    return o ? objects[o->kind].delay : 0;
}

bool anything_to_remove() {
    return uwep || uswapwep || uquiver || uamul || uleft || uright || ublindf || wearing_armor();
}

// The kind is tested before the species, as the species matters here just for a corpse. Null gives
// false, so bare_hands_touch can be handed an empty weapon slot.
bool is_petrifying_corpse(const object *o) {
    return o && o->kind == CORPSE &&
           (o->species == PM_COCKATRICE || o->species == PM_CHICKATRICE ||
            o->species == PM_ASPHYNX || o->species == PM_BASILISK);
}

} // namespace

// ---- messages ----------------------------------------------------------------------------------

void on_msg(object *obj) {
    if (flags.verbose) {
        const char *particle = "";
        const char *verb = jonmsg(obj, &particle);
        You("%s%s%s．", xname(obj), particle, jpast(verb));
    }
}

void off_msg(object *obj) {
    if (flags.verbose) {
        const char *particle = "";
        const char *verb = joffmsg(obj, &particle);
        You("%s%s%s．", doname(obj), particle, jpast(verb));
    }
}

// ---- boots ---------------------------------------------------------------------------------

void Boots_on() {
    // dowear fills the slot first and this runs when the delay is over, so by now the boots
    // already count in the property's extrinsic bits. That is why the cases below ask oldprop and
    // the intrinsic directly and not whether the hero has the property.
    if (!uarmf) {
        return;
    }
    long oldprop = oldprop_of(uarmf, WORN_BOOTS);
    switch (uarmf->kind) {
    case LOW_BOOTS:
    case IRON_SHOES:
    case HIGH_BOOTS:
    case JUMPING_BOOTS:
    case KICKING_BOOTS:
        break;
    case WATER_WALKING_BOOTS:
        if (u_underwater()) {
            spoteffects(true);
        }
        break;
    case SPEED_BOOTS:
        // Timed speed or another item hides the change, so nothing is said or learnt. Lasting
        // speed of the hero's own does not hide it: the intrinsic is then non-zero with an empty
        // timer, and the message gains the word for "even more".
        if (!oldprop && !(u.props[prop::fast].intrinsic & PROP_TIMEOUT)) {
            discover_object(uarmf->kind, true, true);
            You("%s素早くなったような気がした．", u.props[prop::fast].intrinsic ? "さらに" : "");
        }
        break;
    case ELVEN_BOOTS:
        if (!oldprop && !u.props[prop::stealth].intrinsic && !u.props[prop::stealth].blocked) {
            discover_object(uarmf->kind, true, true);
            Your("足音は小さくなった．");
        }
        break;
    case FUMBLE_BOOTS:
        // The fumbling timer is started at 1 to 20 turns unless another item or a non-timer
        // intrinsic already gives fumbling, in which case a timer is taken to be running. A timer
        // on its own does not prevent this; rnd(20) is then added to it.
        if (!oldprop && !(u.props[prop::fumbling].intrinsic & ~PROP_TIMEOUT)) {
            incr_timeout(prop::fumbling, rnd(20));
        }
        break;
    case LEVITATION_BOOTS:
        if (!oldprop && !u.props[prop::levitation].intrinsic) {
            mark_status();
            discover_object(uarmf->kind, true, true);
            // The hero leaves the ground before the square is looked at, so spoteffects finds him
            // already afloat.
            float_up();
            spoteffects(false);
        }
        break;
    default:
        impossible("Unknown type of %s (%d)", c_boots, uarmf->kind);
    }
}

void Boots_off() {
    object *otmp = uarmf;
    if (!otmp) {
        return;
    }
    // The kind and oldprop are taken now because setworn below empties uarmf. The effects are then
    // judged with the boots gone, so hero_levitating and the like tell how things stand without
    // them.
    int kind = otmp->kind;
    long oldprop = oldprop_of(otmp, WORN_BOOTS);
    takeoff_mask &= ~WORN_BOOTS;
    setworn(nullptr, WORN_BOOTS);
    switch (kind) {
    case SPEED_BOOTS:
        // Lasting speed is masked out, so a hero who has it still notices that the boots' extra
        // speed is gone. Timed speed or another item that gives speed hides the loss.
        if (!(u.props[prop::fast].intrinsic & ~PROP_PERMANENT) && !u.props[prop::fast].extrinsic &&
            !cancelled_don) {
            discover_object(kind, true, true);
            You("%sのろくなったような気がした．", "");
        }
        break;
    case WATER_WALKING_BOOTS:
        // Losing these over water matters just when nothing else holds the hero up. With no
        // levitation, flight or clinging, the kind gives itself away and spoteffects deals with
        // him and the water.
        if (is_pool(u.x, u.y) && !hero_levitating() && !hero_flying() && !hero_clinging() &&
            !cancelled_don) {
            discover_object(kind, true, true);
            spoteffects(true);
        }
        break;
    case ELVEN_BOOTS:
        if (!oldprop && !u.props[prop::stealth].intrinsic && !u.props[prop::stealth].blocked &&
            !cancelled_don) {
            discover_object(kind, true, true);
            Your("足音は大きくなった．");
        }
        break;
    case FUMBLE_BOOTS:
        // With no other source left, both words are zeroed, which also stops the timer Boots_on
        // started. Leaving the timer would make the hero go on stumbling with the boots off.
        if (!oldprop && !(u.props[prop::fumbling].intrinsic & 0xFF000000u)) {
            u.props[prop::fumbling].extrinsic = 0;
            u.props[prop::fumbling].intrinsic = 0;
        }
        break;
    case LEVITATION_BOOTS:
        // Boots whose putting on was cancelled did not run float_up, so there is nothing to come
        // down from and nothing to learn. Otherwise float_down runs with the slot already empty,
        // so that the boots do not still hold the hero up.
        if (!oldprop && !u.props[prop::levitation].intrinsic && !cancelled_don) {
            mark_status();
            float_down(0, 0);
            discover_object(kind, true, true);
        }
        break;
    case LOW_BOOTS:
    case IRON_SHOES:
    case HIGH_BOOTS:
    case JUMPING_BOOTS:
    case KICKING_BOOTS:
        break;
    default:
        impossible("Unknown type of %s (%d)", c_boots, kind);
    }
    // The flag describes this one removal; left set, it would make the next piece to come off skip
    // undoing its own bonus.
    cancelled_don = false;
}

// ---- cloaks --------------------------------------------------------------------------------

void Cloak_on() {
    // dowear calls this straight after filling the slot when the cloak has no delay, and set_wear
    // calls it for a cloak already worn. The cloak's own bit is therefore set, and oldprop is what
    // remains of the property without it.
    if (!uarmc) {
        return;
    }
    long oldprop = oldprop_of(uarmc, WORN_CLOAK);
    switch (uarmc->kind) {
    case ELVEN_CLOAK:
    case CLOAK_OF_PROTECTION:
    case CLOAK_OF_DISPLACEMENT:
        discover_object(uarmc->kind, true, true);
        break;
    case CLOAK_OF_INVISIBILITY:
        if (!oldprop && !u.props[prop::invisible].intrinsic && !hero_blind()) {
            discover_object(uarmc->kind, true, true);
            newsym(u.x, u.y);
            pline("突然，%sなった．",
                  hero_sees_invisible() ? "あなたは透明に" : "自分自身が見えなく");
        }
        break;
    case OILSKIN_CLOAK:
        pline("%sはとてもぴっちり合う．", xname(uarmc));
        break;
    case MUMMY_WRAPPING:
        // The wrapping is already on and blocking, so the plain test for invisibility would fail
        // here. This one asks whether the hero would be invisible but for a block. Cloak_off asks
        // the plain question instead, since the slot is empty by then.
        if (hero_invisible_unless_blocked() && !hero_blind()) {
            newsym(u.x, u.y);
            pline("%s！", hero_sees_invisible() ? "あなたは透明でなくなった"
                                                : "自分自身が見えるようになった");
        }
        break;
    case LAB_COAT:
        // Acid resistance is switched on by hand under the cloak's slot bit, apart from whatever
        // property the kind itself names. Cloak_off clears the same bit, and the two lines have to
        // stay a pair or the resistance would outlast the coat. Setting it twice does no harm,
        // being an OR.
        u.props[prop::acid_resistance].extrinsic |= WORN_CLOAK;
        break;
    case POISONOUS_CLOAK:
        if (hero_resists_poison()) {
            pline("このクロークは少しかゆい．");
        } else {
            discover_object(uarmc->kind, true, true);
            poisoned("クローク", A_STR, "服毒のクローク", 3);
        }
        break;
    case ROBE:
    case ORCISH_CLOAK:
    case DWARVISH_CLOAK:
    case LEATHER_CLOAK:
    case CLOAK_OF_MAGIC_RESISTANCE:
        break;
    default:
        impossible("Unknown type of %s (%d)", c_cloak, uarmc->kind);
    }
}

// Unlike the boots, gloves and helmet, a cloak does not look at cancelled_don: dowear gives cloaks
// no delayed callback, and cancel_don sets the flag for the four callbacks it lists, none of them
// a cloak's.
void Cloak_off() {
    object *otmp = uarmc;
    if (!otmp) {
        return;
    }
    int kind = otmp->kind;
    long oldprop = oldprop_of(otmp, WORN_CLOAK);
    takeoff_mask &= ~WORN_CLOAK;
    setworn(nullptr, WORN_CLOAK);
    switch (kind) {
    case MUMMY_WRAPPING:
        if (hero_invisible() && !hero_blind()) {
            newsym(u.x, u.y);
            pline("%s．",
                  hero_sees_invisible() ? "あなたは透明になった" : "自分自身が見えなくなった");
        }
        break;
    case CLOAK_OF_INVISIBILITY:
        if (!oldprop && !u.props[prop::invisible].intrinsic && !hero_blind()) {
            discover_object(kind, true, true);
            newsym(u.x, u.y);
            pline("突然，%s．", hero_sees_invisible() ? "あなたは透明でなくなった"
                                                      : "自分自身が見えるようになった");
        }
        break;
    case LAB_COAT:
        u.props[prop::acid_resistance].extrinsic &= ~WORN_CLOAK;
        break;
    default:
        break;
    }
}

// ---- helmets -------------------------------------------------------------------------------

void Helmet_on() {
    // Some cases below add to attr_bonus instead of setting it, or flip the alignment, so a second
    // run for the same helmet would count twice. Each put-on should reach this once and be
    // answered by one Helmet_off.
    if (!uarmh) {
        return;
    }
    switch (uarmh->kind) {
    case FEDORA:
        set_moreluck();
        mark_status();
        break;
    case CORNUTHAUM:
        mark_status();
        // A Wizard gains one point of charisma and others lose one. Helmet_off makes the same role
        // test with the signs swapped, so a change to one line needs the same change in the other.
        u.attr_bonus[A_CHA] += urole.malenum == PM_WIZARD ? 1 : -1;
        discover_object(uarmh->kind, true, true);
        break;
    case HELM_OF_BRILLIANCE:
        adj_abon(uarmh, uarmh->enchantment);
        break;
    case HELM_OF_OPPOSITE_ALIGNMENT:
    case DUNCE_CAP: {
        bool opposite = uarmh->kind == HELM_OF_OPPOSITE_ALIGNMENT;
        if (opposite) {
            // A lawful or chaotic hero is turned to the other side by the sign: 1 becomes -1. Zero
            // has no opposite, so a neutral hero lands on either side with equal chance.
            // Helmet_off does not reverse this sum but goes back to the stored base alignment.
            if (u.align_type) {
                u.align_type = static_cast<int8_t>(-u.align_type);
            } else {
                u.align_type = rn2(2) ? -1 : 1;
            }
            u.divine_protection = 0;
        }
        // Both helmets curse themselves as they go on, which is what keeps them there. One that
        // was cursed already shows no flash or tremor.
        if (!uarmh->cursed) {
            if (!hero_blind()) {
                pline("%sは一瞬%s輝いた．", xname(uarmh), jconj_adj(hcolor("黒い")));
            } else {
                pline("%sは一瞬震えた．", xname(uarmh));
            }
            curse(uarmh);
        }
        mark_status();
        if (hero_hallucinating()) {
            // While hallucinating the hero gets this line in place of the telling one, and a helm
            // of opposite alignment is then not discovered.
            pline("のーみそバーン！");
        } else if (!opposite) {
            // Compares the effective intelligence with its parts added up, to see which way the
            // cap has moved it. Parts summing to 5 with an effective 6 give the first text; parts
            // summing to 16 with an effective 6 give the second.
            You("%sような気がした．",
                acurr(A_INT) > u.attr_base[A_INT] + u.attr_bonus[A_INT] + u.attr_temp[A_INT]
                    ? "バカになった"
                    : "廊下に立たされている");
        } else {
            You("少しも迷わず寝返った．");
            discover_object(uarmh->kind, true, true);
        }
        break;
    }
    case ELVEN_LEATHER_HELM:
    case ORCISH_HELM:
    case DWARVISH_IRON_HELM:
    case DENTED_POT:
    case HELMET:
    case HELM_OF_TELEPATHY:
        break;
    default:
        impossible("Unknown type of %s (%d)", c_helmet, uarmh->kind);
    }
}

void Helmet_off() {
    object *otmp = uarmh;
    // Cleared even for an empty slot, so that a stale bit cannot bring take_off back to a helmet
    // that is no longer there.
    takeoff_mask &= ~WORN_HELMET;
    if (!otmp) {
        return;
    }
    switch (otmp->kind) {
    case FEDORA:
        // The helmet has to leave the slot before set_moreluck runs, or the luck would be worked
        // out with the fedora still counted. The telepathy case below empties the slot early for
        // the same reason: see_monsters must redraw without the helmet's help.
        setworn(nullptr, WORN_HELMET);
        set_moreluck();
        mark_status();
        return;
    case CORNUTHAUM:
        // Helmet_on applied the charisma change, so it is undone just when that routine did run; a
        // cancelled put-on left attr_bonus alone.
        if (!cancelled_don) {
            u.attr_bonus[A_CHA] += urole.malenum == PM_WIZARD ? -1 : 1;
            mark_status();
        }
        break;
    case DUNCE_CAP:
        mark_status();
        break;
    case HELM_OF_BRILLIANCE:
        if (!cancelled_don) {
            // Has to come before the slot is emptied at the end, because adj_abon does nothing
            // unless the object is still the one in uarmh. A +3 helm passes -3, which takes three
            // points off both intelligence and wisdom.
            adj_abon(otmp, static_cast<int8_t>(-otmp->enchantment));
        }
        break;
    case HELM_OF_OPPOSITE_ALIGNMENT:
        u.divine_protection = 0;
        // Taken from the stored base and not by changing the sign, so a neutral hero whom
        // Helmet_on pushed to one side at random comes back to 0.
        u.align_type = u.align_base[0];
        mark_status();
        break;
    case HELM_OF_TELEPATHY:
        setworn(nullptr, WORN_HELMET);
        see_monsters();
        return;
    case ELVEN_LEATHER_HELM:
    case ORCISH_HELM:
    case DWARVISH_IRON_HELM:
    case DENTED_POT:
    case HELMET:
        break;
    default:
        impossible("Unknown type of %s (%d)", c_helmet, otmp->kind);
    }
    setworn(nullptr, WORN_HELMET);
    cancelled_don = false;
}

// ---- gloves --------------------------------------------------------------------------------

void Gloves_on() {
    // The delayed callback for gloves, also reached from set_wear. The gloves are in their slot by
    // now, which adj_abon below relies on.
    if (!uarmg) {
        return;
    }
    long oldprop = oldprop_of(uarmg, WORN_GLOVES);
    switch (uarmg->kind) {
    case LEATHER_GLOVES:
        break;
    case GAUNTLETS_OF_FUMBLING:
        // The same rule as for the fumbling boots: a fresh 1 to 20 turns unless another source
        // already keeps fumbling going. Wearing both boots and gloves of this sort therefore
        // starts the timer once.
        if (!oldprop && !(u.props[prop::fumbling].intrinsic & ~PROP_TIMEOUT)) {
            incr_timeout(prop::fumbling, rnd(20));
        }
        break;
    case GAUNTLETS_OF_POWER:
        discover_object(uarmg->kind, true, true);
        mark_status();
        break;
    case GAUNTLETS_OF_SWIMMING:
        if (u_underwater()) {
            pline("おや！あなたは泳げるようだ！");
            spoteffects(true);
        }
        break;
    case GAUNTLETS_OF_DEXTERITY:
        adj_abon(uarmg, uarmg->enchantment);
        break;
    default:
        impossible("Unknown type of %s (%d)", c_gloves, uarmg->kind);
    }
}

namespace {

// Bare hands close on what they held: a petrifying corpse turns the hero to stone unless he
// resists, and is let go of either way.
void bare_hands_touch(object *held, bool alternate) {
    if (!is_petrifying_corpse(held)) {
        return;
    }
    You("%sを素%sで持った．", corpse_xname(held, true), body_part(BODY_PART_HAND));
    char cause[OBJ_NAME_BUFSZ];
    std::snprintf(cause, sizeof cause, "%sの死体に触れて", killer_cxname(held, true));
    instapetrify(cause);
    // Reached if instapetrify returns, that is, if the hero survived the touch. The two slots have
    // separate routines for losing what they hold, and the flag has to match the slot the corpse
    // came from or the wrong hand would be emptied.
    if (alternate) {
        uswapwepgone();
    } else {
        uwepgone();
    }
}

} // namespace

void Gloves_off() {
    object *otmp = uarmg;
    takeoff_mask &= ~WORN_GLOVES;
    if (!otmp) {
        return;
    }
    switch (otmp->kind) {
    case LEATHER_GLOVES:
        break;
    case GAUNTLETS_OF_FUMBLING:
        // The gloves are still in their slot at this point, so their own bit is masked out of the
        // test by hand. If boots also give fumbling, their bit survives the mask and both the
        // property and its timer are left running.
        if (!(u.props[prop::fumbling].extrinsic & ~WORN_GLOVES) &&
            !(u.props[prop::fumbling].intrinsic & ~PROP_TIMEOUT)) {
            u.props[prop::fumbling].extrinsic = 0;
            u.props[prop::fumbling].intrinsic = 0;
        }
        break;
    case GAUNTLETS_OF_POWER:
        discover_object(otmp->kind, true, true);
        mark_status();
        break;
    case GAUNTLETS_OF_SWIMMING:
        if (u_underwater()) {
            You("のたうち始めた！");
            spoteffects(true);
        }
        break;
    case GAUNTLETS_OF_DEXTERITY:
        if (!cancelled_don) {
            // Undone while the gloves are still in uarmg, since adj_abon checks for that; the slot
            // is emptied after the switch. Gloves of +2 pass -2.
            adj_abon(otmp, static_cast<int8_t>(-otmp->enchantment));
        }
        break;
    default:
        impossible("Unknown type of %s (%d)", c_gloves, otmp->kind);
    }
    // What follows needs the slot to be empty: encumber_msg must weigh the load against the
    // strength left without gauntlets of power, and the touch of a corpse counts as bare-handed
    // just because the gloves are gone.
    setworn(nullptr, WORN_GLOVES);
    cancelled_don = false;
    encumber_msg();
    bare_hands_touch(uwep, false);
    // The alternate weapon is in the other hand just while two weapons are in use; otherwise it is
    // stowed and bare fingers do not meet it.
    if (u.two_weapon) {
        bare_hands_touch(uswapwep, true);
    }
}

// ---- shields, shirts and body armour --------------------------------------------------------

void Shield_on() {}

void Shield_off() {
    takeoff_mask &= ~WORN_SHIELD;
    setworn(nullptr, WORN_SHIELD);
}

void Shirt_on() {}

void Shirt_off() {
    takeoff_mask &= ~WORN_SHIRT;
    setworn(nullptr, WORN_SHIRT);
}

// Discovers the two robes named here as they go on; other body armour has nothing to do at this
// point. dowear makes this the callback for the whole suit category, so it is also what cancel_don
// and donning look for.
void Armor_on() {
    if (uarm && (uarm->kind == ROBE_OF_PROTECTION || uarm->kind == ROBE_OF_WEAKNESS)) {
        discover_object(uarm->kind, true, true);
    }
}

void Armor_off() {
    takeoff_mask &= ~WORN_BODY_ARMOR;
    setworn(nullptr, WORN_BODY_ARMOR);
    cancelled_don = false;
}

// The counterpart of Armor_off for a suit that is being destroyed: destroy_arm calls it and then
// uses the object up. It goes through setnotworn with the object itself, where Armor_off empties
// the slot.
void Armor_gone() {
    takeoff_mask &= ~WORN_BODY_ARMOR;
    setnotworn(uarm);
    cancelled_don = false;
}

// ---- amulets -------------------------------------------------------------------------------

void Amulet_on() {
    // doputon has already put the amulet in its slot. One case may destroy it, so on return the
    // caller cannot count on uamul, or on the object it passed, still being there.
    if (!uamul) {
        return;
    }
    switch (uamul->kind) {
    case AMULET_OF_CHANGE: {
        // The gender is read before change_sex so the two can be compared: the change may not show
        // in the hero's present form, and then the amulet is spent without giving its kind away. A
        // hero who cannot change leaves at once and keeps the amulet on, unbroken.
        int was = poly_gender();
        if (hero_unchanging()) {
            break;
        }
        change_sex();
        object *amulet = uamul;
        if (poly_gender() == was) {
            You("自分自身じゃなくなった気がした．");
        } else {
            discover_object(amulet->kind, true, true);
            You("突然%s！", poly_gender() ? "女っぽくなった" : "男っぽくなった");
            mark_status();
        }
        pline("魔除けはこなごなになった！");
        // When nothing visible happened the kind stays unknown, so the player is offered the
        // chance to name it, provided its look was seen and it has no name yet. This must precede
        // useup, which destroys the amulet.
        if (poly_gender() == was && amulet->look_known &&
            !objects_flag(amulet->kind, KF_KIND_KNOWN) && !objects[amulet->kind].called_name) {
            docall(amulet);
        }
        useup(amulet);
        break;
    }
    case AMULET_OF_FLYING:
        // its own bit is set by now: a hero another item or the form lets fly notices nothing
        if (!(u.props[prop::flying].extrinsic & ~WORN_AMULET) &&
            !(hero_form()->flags1 & BODY_FLIES)) {
            You("飛べるような気がする！");
            // A hero who already floats is off the ground, so the lift is not played a second
            // time.
            if (!hero_levitating()) {
                float_up();
            }
            discover_object(uamul->kind, true, true);
        }
        break;
    case AMULET_OF_RESTFUL_SLEEP:
        if (uamul->blessed) {
            discover_object(uamul->kind, true, true);
            char buf[256];
            int n = 0;
            for (;;) {
                buf[0] = 0;
                win_getlin("どのくらいの期間眠りますか？[1-500]", buf);
                // Neither an empty answer nor Escape gets out of this prompt. Text that does not
                // begin with a number becomes 0 through atoi, and it and other numbers outside 1
                // to 500 are asked again as well.
                if (!buf[0] || buf[0] == '\033') {
                    continue;
                }
                n = std::atoi(buf);
                if (n >= 1 && n <= 500) {
                    break;
                }
            }
            You("座って眠り込んだ．");
            // An answer of 50 on move 1000 holds the hero for 50 turns and records 1050 as the
            // turn he sleeps to.
            nomul(-n);
            u.asleep_turn = static_cast<int32_t>(moves + n);
            nomovemsg = "あなたは眠りから醒めた．";
        }
        // The timer part is replaced and not added to, so the first fit of sleep lies 1 to 100
        // turns ahead whatever was there. The bits above the timer are kept.
        u.props[prop::sleepy].intrinsic =
            (u.props[prop::sleepy].intrinsic & ~PROP_TIMEOUT) | static_cast<uint32_t>(rnd(100));
        break;
    case AMULET_OF_STRANGULATION:
        discover_object(uamul->kind, true, true);
        pline("魔除けはあなたの喉を絞めつけた！");
        // Starts the strangling countdown at 6, overwriting any count already running. Amulet_off
        // clears the whole word, which is what saves a hero who gets the amulet off in time.
        u.props[prop::strangled].intrinsic =
            (u.props[prop::strangled].intrinsic & ~PROP_TIMEOUT) | 6;
        break;
    case AMULET_OF_UNCHANGING:
        // Putting this on ends sliming that has already begun, as the amulet against stoning does
        // for stoning in the next case. The whole intrinsic is cleared, its countdown with it.
        if (u.props[prop::slimed].intrinsic) {
            u.props[prop::slimed].intrinsic = 0;
            mark_status();
        }
        break;
    case AMULET_VERSUS_STONE:
        if (u.props[prop::stoned].intrinsic) {
            u.props[prop::stoned].intrinsic = 0;
            mark_status();
        }
        break;
    default:
        break;
    }
}

// Cases whose after-effects have to be judged without the amulet empty the slot themselves and
// return. The others break and share the setworn at the end.
void Amulet_off() {
    takeoff_mask &= ~WORN_AMULET;
    if (!uamul) {
        return;
    }
    switch (uamul->kind) {
    case AMULET_OF_ESP:
        setworn(nullptr, WORN_AMULET);
        see_monsters();
        return;
    case AMULET_OF_FLYING:
        setworn(nullptr, WORN_AMULET);
        float_down(0, 0);
        return;
    case AMULET_OF_MAGICAL_BREATHING:
        // Under water the slot is emptied before the check, so that the amulet no longer counts. A
        // hero whose form needs air and who cannot swim then drowns. Out of water there is nothing
        // to test and the common path empties the slot.
        if (u_underwater()) {
            setworn(nullptr, WORN_AMULET);
            if (!(hero_form()->flags1 & (BODY_BREATHLESS | BODY_AMPHIBIOUS)) && !hero_swimming()) {
                You("突然，問題になるほどの大量の水を飲み込むハメになった！");
                drown();
            }
            return;
        }
        break;
    case AMULET_OF_RESTFUL_SLEEP:
        setworn(nullptr, WORN_AMULET);
        // The timer is stopped unless something else, such as a ring of sleeping, still gives the
        // property; then it goes on running for that item. The slot has to be empty first or the
        // amulet's own bit would keep it alive.
        if (!u.props[prop::sleepy].extrinsic) {
            u.props[prop::sleepy].intrinsic &= ~PROP_TIMEOUT;
        }
        return;
    case AMULET_OF_STRANGULATION:
        if (u.props[prop::strangled].intrinsic) {
            You("楽に呼吸できるようになった！");
            u.props[prop::strangled].intrinsic = 0;
        }
        break;
    default:
        break;
    }
    setworn(nullptr, WORN_AMULET);
}

// ---- rings ---------------------------------------------------------------------------------

namespace {

// Maps a ring kind to the attribute its enchantment changes, or -1 for rings that work in another
// way. ring_off_or_gone uses the -1 to tell the two groups apart; Ring_on uses the value as an
// index just in the cases that are sure to have one.
int ring_attribute(int kind) {
    switch (kind) {
    case RIN_ADORNMENT:
        return A_CHA;
    case RIN_GAIN_CONSTITUTION:
        return A_CON;
    case RIN_GAIN_STRENGTH:
        return A_STR;
    case RIN_GAIN_DEXTERITY:
        return A_DEX;
    case RIN_GAIN_INTELLIGENCE:
        return A_INT;
    case RIN_GAIN_WISDOM:
        return A_WIS;
    default:
        return -1;
    }
}

// Called when the ring's effect has shown itself, so both the kind and this ring's exact
// enchantment become known together, and the inventory is redrawn to say so.
void learn_ring(object *obj) {
    mark_status();
    discover_object(obj->kind, true, true);
    obj->detail_known = 1;
    update_inventory();
}

void ring_off_or_gone(object *obj, bool gone) {
    // Which hand the ring is on is read from the object before the slot is emptied, since that
    // clears what it is read from. Other bits in the mask are dropped so that takeoff_mask loses
    // just a ring's bit.
    uint32_t mask = static_cast<uint32_t>(obj->worn_mask) & (WORN_LEFT_RING | WORN_RIGHT_RING);
    takeoff_mask &= ~mask;
    int p = objects[obj->kind].property;
    // Checks that the ring's property really bears the bit of the hand it sits on. A mismatch is
    // reported and the removal goes on regardless.
    if (p > 0 && p < NUM_PROPS && !(u.props[p].extrinsic & mask)) {
        impossible("Strange... I didn't know you had that ring.");
    }
    if (gone) {
        setnotworn(obj);
    } else {
        setworn(nullptr, static_cast<uint32_t>(obj->worn_mask));
    }
    int attr = ring_attribute(obj->kind);
    if (attr >= 0) {
        int old = acurr(attr);
        // Takes back what Ring_on added: a +3 ring leaves 3 less, a -2 ring gives 2 back. The
        // effective value is read on both sides of this, and the ring is identified if it moved;
        // with enchantment 0, or a value held at its limit, nothing moves and nothing is learnt.
        u.attr_bonus[attr] = static_cast<int8_t>(u.attr_bonus[attr] - obj->enchantment);
        if (acurr(attr) != old) {
            learn_ring(obj);
        }
        return;
    }
    switch (obj->kind) {
    case RIN_PROTECTION:
        // A +0 ring changed nothing in the armour class, so taking it off teaches nothing.
        if (obj->enchantment) {
            learn_ring(obj);
        }
        break;
    case RIN_PROTECTION_FROM_SHAPE_CHANGERS:
        // The slot is already empty, so this is true just when no other source still protects the
        // hero. While one does, shape changers must stay as they are.
        if (!u_has(prop::protection_from_shape_changers)) {
            restartcham();
        }
        break;
    case RIN_SLEEPING:
        if (!u.props[prop::sleepy].extrinsic) {
            u.props[prop::sleepy].intrinsic &= ~PROP_TIMEOUT;
        }
        break;
    case RIN_WARNING:
        see_monsters();
        break;
    case RIN_INCREASE_ACCURACY:
        u.hit_bonus = static_cast<int8_t>(u.hit_bonus - obj->enchantment);
        break;
    case RIN_INCREASE_DAMAGE:
        u.damage_bonus = static_cast<int8_t>(u.damage_bonus - obj->enchantment);
        break;
    case RIN_INVISIBILITY:
        // With the ring gone, the hero is visible if no other source hides him. A block means he
        // was visible already and sees no change.
        if (!hero_invisible_unless_blocked() && !u.props[prop::invisible].blocked &&
            !hero_blind()) {
            newsym(u.x, u.y);
            bool sees = hero_sees_invisible();
            Your("体が%s現れ%sた．", sees ? "完全に" : "次第に", sees ? "" : "てき");
            discover_object(obj->kind, true, true);
        }
        break;
    case RIN_SEE_INVISIBLE:
        // If another source still lets the hero see the invisible, the map stays right as it is.
        // Otherwise mimics, monsters and objects are all looked at again under the weaker sight.
        if (!hero_sees_invisible()) {
            set_mimic_blocking();
            see_monsters();
            see_objects();
        }
        if (hero_invisible_to_self() && !hero_blind()) {
            newsym(u.x, u.y);
            pline("突然，自分自身が見えなくなった．");
            discover_object(obj->kind, true, true);
        }
        break;
    case RIN_LEVITATION:
        mark_status();
        float_down(0, 0);
        // Another source may still hold the hero up after float_down. The ring gives itself away
        // just when he does come down.
        if (!hero_levitating()) {
            discover_object(obj->kind, true, true);
        }
        break;
    default:
        break;
    }
}

} // namespace

void Ring_on(object *obj) {
    leave_weapon_slots(obj);
    // Taken once the ring is in its slot: ring_oldprop counts on the ring's bit being set.
    long oldprop = ring_oldprop(obj);
    bool known = objects_flag(obj->kind, KF_KIND_KNOWN);
    int attr = ring_attribute(obj->kind);
    switch (obj->kind) {
    case RIN_ADORNMENT:
    case RIN_GAIN_CONSTITUTION:
    case RIN_GAIN_STRENGTH: {
        int old = acurr(attr);
        u.attr_bonus[attr] = static_cast<int8_t>(u.attr_bonus[attr] + obj->enchantment);
        // A change shows the ring at work. If the kind is known already, the absence of a change
        // tells as much: strength that stays at 16 means the ring is +0. At 3 or 25 the value may
        // simply be held at its limit, so nothing can be concluded there and the enchantment stays
        // unknown.
        if (acurr(attr) != old || (known && old != 3 && old != 25)) {
            learn_ring(obj);
        }
        break;
    }
    case RIN_GAIN_DEXTERITY:
    case RIN_GAIN_INTELLIGENCE:
    case RIN_GAIN_WISDOM:
        u.attr_bonus[attr] = static_cast<int8_t>(u.attr_bonus[attr] + obj->enchantment);
        mark_status();
        // For these three a non-zero enchantment is enough to identify the ring, even where the
        // effective value did not move.
        if (obj->enchantment || known) {
            discover_object(obj->kind, true, true);
            obj->detail_known = 1;
        }
        break;
    case RIN_PROTECTION:
        if (obj->enchantment || known) {
            learn_ring(obj);
        }
        break;
    case RIN_PROTECTION_FROM_SHAPE_CHANGERS:
        rescham();
        break;
    case RIN_SLEEPING:
        u.props[prop::sleepy].intrinsic =
            (u.props[prop::sleepy].intrinsic & ~PROP_TIMEOUT) | static_cast<uint32_t>(rnd(100));
        break;
    case RIN_WARNING:
        see_monsters();
        break;
    case RIN_INCREASE_ACCURACY:
        // Adds the bonus without a word, so the player learns nothing from it. ring_off_or_gone
        // subtracts the same enchantment, which must therefore not change in between without
        // hit_bonus being adjusted too.
        u.hit_bonus = static_cast<int8_t>(u.hit_bonus + obj->enchantment);
        break;
    case RIN_INCREASE_DAMAGE:
        u.damage_bonus = static_cast<int8_t>(u.damage_bonus + obj->enchantment);
        break;
    case RIN_INVISIBILITY:
        if (!oldprop && !u.props[prop::invisible].intrinsic && !u.props[prop::invisible].blocked &&
            !hero_blind()) {
            discover_object(obj->kind, true, true);
            newsym(u.x, u.y);
            self_invis_message();
        }
        break;
    case RIN_SEE_INVISIBLE:
        set_mimic_blocking();
        see_monsters();
        see_objects();
        // The map is redrawn in any case, but the message is for a hero who is invisible and could
        // not see himself before: no other item, no intrinsic and no form that sees the invisible,
        // and not blind now.
        if (hero_invisible_unless_blocked() && !oldprop && !u.props[prop::invisible].blocked &&
            !u.props[prop::see_invisible].intrinsic &&
            !(hero_form()->flags1 & BODY_SEES_INVISIBLE) && !hero_blind()) {
            newsym(u.x, u.y);
            pline("突然，透明になっていた自分の存在を認識できるようになった！");
            discover_object(obj->kind, true, true);
        }
        break;
    case RIN_LEVITATION:
        if (!oldprop && !u.props[prop::levitation].intrinsic) {
            mark_status();
            // Lift first, then the square, as with the boots; an item or an intrinsic that already
            // keeps the hero afloat makes the ring pass unnoticed.
            float_up();
            discover_object(obj->kind, true, true);
            spoteffects(false);
        }
        break;
    default:
        break;
    }
}

void Ring_off(object *obj) {
    ring_off_or_gone(obj, false);
}

void Ring_gone(object *obj) {
    ring_off_or_gone(obj, true);
}

// ---- eyewear -------------------------------------------------------------------------------

namespace {

// What telepathy and infravision show depends on whether the hero can see, so the monsters are
// drawn again when he has either. The vision flag asks for a full rebuild of what is in sight.
void sight_changed() {
    if (hero_telepathic() || hero_infravision()) {
        see_monsters();
    }
    vision_full_recalc = 1;
    mark_status();
}

} // namespace

void Blindf_on(object *obj) {
    // Blindness is read before and after the slot changes, and the two are compared. This routine
    // fills the slot itself, where the amulet and ring routines expect the caller to have done so.
    // Lenses on a hero who can see change neither value, so it returns without redrawing.
    bool was_blind = hero_blind();
    leave_weapon_slots(obj);
    setworn(obj, WORN_EYE_COVER);
    on_msg(obj);
    bool blind = hero_blind();
    if (blind && !was_blind) {
        if (flags.verbose) {
            You("何も見えなくなった．");
        }
    } else if (was_blind && !blind) {
        You("目が見えるようになった！");
    } else {
        return;
    }
    sight_changed();
}

void Blindf_off(object *obj) {
    // Same comparison as in Blindf_on, with both directions possible: eyewear that gave sight to a
    // blind hero leaves him blind when it goes. If he was blind before and still is, some other
    // cause is at work; he is told so unless the eyewear was lenses.
    bool was_blind = hero_blind();
    takeoff_mask &= ~WORN_EYE_COVER;
    setworn(nullptr, static_cast<uint32_t>(obj->worn_mask));
    off_msg(obj);
    if (hero_blind()) {
        if (was_blind) {
            if (obj->kind != LENSES) {
                You("まだ目が見えない．");
            }
            return;
        }
        You("今は何も見ることができない！");
    } else if (was_blind) {
        You("ふたたび目が見えるようになった．");
    } else {
        return;
    }
    sight_changed();
}

void adj_abon(object *obj, int8_t delta) {
    // The object has to be the one in its slot right now, so the _on routines call this after the
    // slot is filled and the _off routines before it is emptied. Anything else passed in is
    // ignored without a word. A delta of 0 refreshes the status line but does not reveal the kind.
    if (obj == uarmg && obj && obj->kind == GAUNTLETS_OF_DEXTERITY) {
        if (delta) {
            discover_object(obj->kind, true, true);
            u.attr_bonus[A_DEX] = static_cast<int8_t>(u.attr_bonus[A_DEX] + delta);
        }
        mark_status();
    } else if (obj == uarmh && obj && obj->kind == HELM_OF_BRILLIANCE) {
        if (delta) {
            discover_object(obj->kind, true, true);
            u.attr_bonus[A_INT] = static_cast<int8_t>(u.attr_bonus[A_INT] + delta);
            u.attr_bonus[A_WIS] = static_cast<int8_t>(u.attr_bonus[A_WIS] + delta);
        }
        mark_status();
    }
}

// ---- dressing state ----------------------------------------------------------------------------

bool donning(object *obj) {
    bool on = false, off = false;
    if (obj == uarmf) {
        // A piece is in motion if the callback waiting for the end of the delay belongs to its
        // slot, or if the take-off job is at work on it. Cloak, shield and shirt have no such
        // callback in dowear, so for them just the job is looked at.
        on = afternmv == Boots_on;
        off = afternmv == Boots_off || taking_off == WORN_BOOTS;
    } else if (obj == uarmh) {
        on = afternmv == Helmet_on;
        off = afternmv == Helmet_off || taking_off == WORN_HELMET;
    } else if (obj == uarmg) {
        on = afternmv == Gloves_on;
        off = afternmv == Gloves_off || taking_off == WORN_GLOVES;
    } else if (obj == uarm) {
        on = afternmv == Armor_on;
        off = afternmv == Armor_off || taking_off == WORN_BODY_ARMOR;
    } else if (obj == uarmc) {
        off = taking_off == WORN_CLOAK;
    } else if (obj == uarms) {
        off = taking_off == WORN_SHIELD;
    } else if (obj == uarmu) {
        off = taking_off == WORN_SHIRT;
    }
    // The null test matters because a null obj equals the first empty slot and would otherwise be
    // reported as in motion along with it.
    return obj && (on || off);
}

void cancel_don() {
    // Read before afternmv is cleared, or the answer would be lost. Just the put-on callbacks
    // count: a removal that is cut short leaves the piece on with its bonus in force, and the
    // later _off must still take that bonus back.
    cancelled_don = afternmv == Boots_on || afternmv == Helmet_on || afternmv == Gloves_on ||
                    afternmv == Armor_on;
    afternmv = nullptr;
    nomovemsg = nullptr;
    multi = 0;
    todelay = 0;
    taking_off = 0;
}

// Forgets a take-off job altogether. dotakeoff and doremring call it before select_off so that a
// bit found set afterwards can have come from that call alone, and again after it so that no job
// is left behind.
void reset_remarm() {
    takeoff_mask = 0;
    taking_off = 0;
}

// Replays the effects of armour that is already in its slots, with no delay and no slot change.
// Shield and shirt are left out because their _on routines are empty.
void set_wear() {
    if (uarm) {
        Armor_on();
    }
    if (uarmc) {
        Cloak_on();
    }
    if (uarmf) {
        Boots_on();
    }
    if (uarmg) {
        Gloves_on();
    }
    if (uarmh) {
        Helmet_on();
    }
}

// Says whether the item is stuck, and tells the player so as a side effect, marking its curse as
// known. The wielded weapon is judged by welded and not by its curse alone, since a cursed thing
// in the hand need not cling to it. Null counts as free.
bool cursed(object *obj) {
    if (obj && (obj == uwep ? welded(obj) : obj->cursed)) {
        pline("無理だ．それは呪われている．");
        obj->bless_known = 1;
        return true;
    }
    return false;
}

// ---- can it go on --------------------------------------------------------------------------

namespace {

// A helmet: none worn yet, and no horns in the way of a hard one.
bool helmet_fits(object *obj, bool noisy) {
    const species *p = hero_form();
    if (uarmh) {
        if (noisy) {
            already_wearing(c_helmet, uarmh);
        }
        return false;
    }
    // Horns can go through soft stuff: a material number up to MAT_LEATHER counts as soft, so the
    // test leans on the order of the material constants. The rubber hose kind is let through by
    // name.
    if (upolyd() && num_horns(p) > 0 &&
        !(objects_material(obj->kind) <= MAT_LEATHER || obj->kind == RUBBER_HOSE)) {
        if (noisy) {
            pline("角がじゃまで%sを身につけられない．", c_helmet);
        }
        return false;
    }
    return true;
}

// A shield: none worn yet and a hand free for it.
bool shield_fits(object *obj, bool noisy) {
    if (uarms) {
        if (noisy) {
            already_wearing(c_shield, uarms);
        }
        return false;
    }
    // A two-handed weapon stops the shield whether or not it is cursed, as both hands are on it.
    if (uwep && bimanual(uwep)) {
        if (noisy) {
            const char *particle = "";
            const char *verb = jonmsg(obj, &particle);
            You("両手持ちの%s%s%sので盾で身を守れない．", weapon_word(uwep, true), particle,
                jconj(verb, "ている"));
        }
        return false;
    }
    if (u.two_weapon) {
        if (noisy) {
            if (uwep && uswapwep) {
                You("二刀流をしている間は盾で身を守れない．");
            } else {
                You("両%sで戦闘している間は盾で身を守れない．",
                    makeplural(body_part(BODY_PART_HAND)));
            }
        }
        return false;
    }
    return true;
}

// Boots: none worn yet, feet of the right number, and none caught.
bool boots_fit(bool noisy) {
    const species *p = hero_form();
    if (uarmf) {
        if (noisy) {
            already_wearing(c_boots, uarmf);
        }
        return false;
    }
    if (upolyd() && (p->flags1 & BODY_SLITHERS)) {
        if (noisy) {
            You("足がない．．．");
        }
        return false;
    }
    if (upolyd() && p->mlet == S_CENTAUR) {
        if (noisy) {
            pline("%sを履くには足が多すぎる．", c_boots);
        }
        return false;
    }
    // trap_kind tells something just while trap_time is non-zero, so the two are tested together.
    // select_off makes the same two tests, so a caught foot keeps boots from going either way.
    if (u.trap_time && u.trap_kind == UTRAP_BEAR_TRAP) {
        if (noisy) {
            Your("%sは罠にかかっている！", body_part(BODY_PART_FOOT));
        }
        return false;
    }
    if (u.trap_time && u.trap_kind == UTRAP_IN_FLOOR) {
        if (noisy) {
            Your("%sは%sにはまっている！", makeplural(body_part(BODY_PART_FOOT)),
                 surface(u.x, u.y));
        }
        return false;
    }
    return true;
}

// Gloves: none worn yet and no weapon welded to the hand.
bool gloves_fit(bool noisy) {
    if (uarmg) {
        if (noisy) {
            already_wearing(c_gloves, uarmg);
        }
        return false;
    }
    // A welded weapon cannot leave the hand, so no glove can be drawn over it. One that is merely
    // held is no obstacle.
    if (welded(uwep)) {
        if (noisy) {
            You("%sの上から小手を装備できない．", weapon_word(uwep, false));
        }
        return false;
    }
    return true;
}

// A shirt: none worn yet and nothing over where it goes.
bool shirt_fits(bool noisy) {
    if (uarmu) {
        if (noisy) {
            already_wearing(c_shirt, uarmu);
        }
        return false;
    }
    // Either layer lies over the shirt. If both are worn, the cloak is named, being the outer one
    // and the first to deal with.
    if (uarm || uarmc) {
        if (noisy) {
            You("%sの上から着ることはできない．", uarmc ? cloak_simple_name(uarmc) : c_armor);
        }
        return false;
    }
    return true;
}

// A cloak: none worn yet.
bool cloak_fits(bool noisy) {
    if (uarmc) {
        if (noisy) {
            already_wearing(cloak_simple_name(uarmc), uarmc);
        }
        return false;
    }
    return true;
}

// Body armour: no cloak over it and none worn yet.
bool suit_fits(bool noisy) {
    // The cloak is asked about before the suit, so a hero wearing both hears of the cloak he would
    // have to take off first.
    if (uarmc) {
        if (noisy) {
            You("%sの上から着ることはできない．", cloak_simple_name(uarmc));
        }
        return false;
    }
    if (uarm) {
        if (noisy) {
            already_wearing(c_armor, uarm);
        }
        return false;
    }
    return true;
}

} // namespace

// Decides whether obj could go on now and, if so, which slot it takes; nothing is put on here. The
// slot bit is written to *mask on success alone, so a caller must not read it after false. With
// noisy false the refusals are silent. The tests run from the body's shape through the hands to
// the slot itself, and the first that fails gives the message.
bool canwearobj(object *obj, uint32_t *mask, bool noisy) {
    const species *p = hero_form();
    bool suit_like = is_suit(obj) || is_cloak(obj) || is_shirt(obj);
    // Forms that would burst or slip out of clothing are refused suits, cloaks and shirts, with
    // two ways round: a cloak on a form of SIZE_SMALL, and a pairing racial_exception allows.
    // Helmets, boots, gloves and shields are not tested here.
    if (suit_like && (breakarm(p) || sliparm(p)) && !(is_cloak(obj) && p->msize == SIZE_SMALL) &&
        !racial_exception(&youmonst, obj)) {
        if (noisy) {
            pline("%sはあなたの体に合わない．", is_cloak(obj)   ? c_cloak
                                                : is_shirt(obj) ? c_shirt
                                                                : c_suit);
        }
        return false;
    }
    if (obj->worn_mask & static_cast<int32_t>(WORN_ANY_ARMOR)) {
        if (noisy) {
            already_wearing(c_that_, obj);
        }
        return false;
    }
    // With both hands stuck to one weapon the arms cannot go through sleeves, so suits and shirts
    // are refused. A cloak or helmet passes, and shield and gloves are turned down by their own
    // tests further on.
    if (welded(uwep) && bimanual(uwep) &&
        (obj->class_code != ARMOR_CLASS || is_suit(obj) || is_shirt(obj))) {
        if (noisy) {
            if (obj->class_code != ARMOR_CLASS) {
                silly_thing("身につける", obj);
            } else {
                pline("%sを持ったままではそれは出来ない．", weapon_word(uwep, false));
            }
        }
        return false;
    }
    // Must stand before the switch: for something that is not armour, the category field holds
    // another kind of number and could pick a slot by accident.
    if (obj->class_code != ARMOR_CLASS) {
        if (noisy) {
            silly_thing("身につける", obj);
        }
        return false;
    }
    uint32_t m = 0;
    switch (armor_category(obj)) {
    case ARM_HELM:
        if (!helmet_fits(obj, noisy)) {
            return false;
        }
        m = WORN_HELMET;
        break;
    case ARM_SHIELD:
        if (!shield_fits(obj, noisy)) {
            return false;
        }
        m = WORN_SHIELD;
        break;
    case ARM_BOOTS:
        if (!boots_fit(noisy)) {
            return false;
        }
        m = WORN_BOOTS;
        break;
    case ARM_GLOVES:
        if (!gloves_fit(noisy)) {
            return false;
        }
        m = WORN_GLOVES;
        break;
    case ARM_SHIRT:
        if (!shirt_fits(noisy)) {
            return false;
        }
        m = WORN_SHIRT;
        break;
    case ARM_CLOAK:
        if (!cloak_fits(noisy)) {
            return false;
        }
        m = WORN_CLOAK;
        break;
    case ARM_SUIT:
        if (!suit_fits(noisy)) {
            return false;
        }
        m = WORN_BODY_ARMOR;
        break;
    default:
        if (noisy) {
            silly_thing("身につける", obj);
        }
        return false;
    }
    *mask = m;
    return true;
}

// ---- W and P -------------------------------------------------------------------------------

int dowear() {
    const species *p = hero_form();
    if (p->msize == SIZE_TINY || (p->flags1 & BODY_NO_HANDS)) {
        pline("そんなつまらないことにこだわるな．");
        return 0;
    }
    object *obj = getobj(clothes, "wear");
    if (!obj) {
        return 0;
    }
    uint32_t mask = 0;
    if (!canwearobj(obj, &mask, true)) {
        return 0;
    }
    // An artifact that will not bear the hero's touch still costs the turn, hence 1, where the
    // refusals above return 0 for no time spent.
    if (obj->artifact && !touch_artifact(obj, &youmonst)) {
        return 1;
    }
    // In the quest the hero draws back at the last moment. The helm does not go on, but his divine
    // protection is lost, the kind becomes known and the turn is spent.
    if (obj->kind == HELM_OF_OPPOSITE_ALIGNMENT && In_quest(&u.level_now)) {
        if (u.align_type == u.align_base[1]) {
            You("目的を達成する可能性を失うことをなんとか回避した．");
        } else {
            You("突然恥ずかしくなって考えを変えた．");
        }
        u.divine_protection = 0;
        discover_object(obj->kind, true, true);
        mark_status();
        return 1;
    }
    obj->detail_known = 1;
    // Taken out of the weapon slots before the armour slot is filled, so that one object is not
    // both wielded and worn.
    leave_weapon_slots(obj);
    // The slot is filled at once, before the delay has passed, while the piece's special effects
    // wait for its _on routine. An interruption in between is the state that cancelled_don
    // records.
    setworn(obj, mask);
    int delay = armour_delay(obj);
    if (delay) {
        // A delay of 5 holds the hero for five turns, after which the callback in afternmv runs
        // and nomovemsg is shown. Categories not listed have no effects waiting, so they get the
        // message alone.
        nomul(-delay);
        switch (armor_category(obj)) {
        case ARM_BOOTS:
            afternmv = Boots_on;
            break;
        case ARM_HELM:
            afternmv = Helmet_on;
            break;
        case ARM_GLOVES:
            afternmv = Gloves_on;
            break;
        case ARM_SUIT:
            afternmv = Armor_on;
            break;
        default:
            break;
        }
        nomovemsg = "あなたは装備し終った．";
    } else {
        if (is_cloak(obj)) {
            Cloak_on();
        }
        if (is_helmet(obj)) {
            Helmet_on();
        }
        on_msg(obj);
    }
    // What is worn has changed, so an interrupted take-off job no longer fits and is dropped.
    taking_off = 0;
    takeoff_mask = 0;
    return 1;
}

namespace {

const char *eyewear_word(const object *o) {
    return o && o->kind == LENSES ? "レンズ" : "目隠し";
}

int puton_ring(object *ring) {
    const species *p = hero_form();
    // Returns 0 or 1 as the command's final answer when the ring does not go on, and -1 when it
    // did, which tells doputon to carry on to the inventory line.
    if ((p->flags1 & (BODY_NO_HANDS | BODY_NO_LIMBS)) != 0 &&
        (p->flags1 & (BODY_NO_HANDS | BODY_NO_LIMBS)) == (BODY_NO_HANDS | BODY_NO_LIMBS)) {
        You("指輪をはめられない体だ．");
        return 0;
    }
    if (uleft && uright) {
        pline("はめることのできる%s%sがない．", ring_finger_prefix(),
              makeplural(body_part(BODY_PART_FINGER)));
        return 0;
    }
    uint32_t mask = 0;
    if (uleft) {
        mask = WORN_RIGHT_RING;
    } else if (uright) {
        mask = WORN_LEFT_RING;
    } else {
        char qbuf[OBJ_NAME_BUFSZ];
        std::snprintf(qbuf, sizeof qbuf, "どちらの%s%s，右(r)それとも左(l)？", ring_finger_prefix(),
                      body_part(BODY_PART_FINGER));
        // An unrelated key asks again; Escape or a null answer backs out with no time spent. The
        // loop is skipped when one hand already has a ring, as the free hand is then the only
        // choice.
        while (!mask) {
            char answer = yn_function(qbuf, "rl", 0);
            if (answer == 0 || answer == '\033') {
                return 0;
            }
            if (answer == 'r' || answer == 'R') {
                mask = WORN_RIGHT_RING;
            } else if (answer == 'l' || answer == 'L') {
                mask = WORN_LEFT_RING;
            }
        }
    }
    // The ring has to go under the glove, so gloves that will not come off rule out both hands.
    // The failed try also reveals the curse.
    if (uarmg && uarmg->cursed) {
        uarmg->bless_known = 1;
        You("指輪をはめようとしたが小手が脱げない．");
        return 0;
    }
    // The right hand is the weapon hand. A welded one-handed weapon leaves the left free for a
    // ring, a welded two-handed one blocks both.
    if (welded(uwep) && (bimanual(uwep) || mask == WORN_RIGHT_RING)) {
        You("指輪をはめようとしたが利腕の自由がきかない．");
        return 0;
    }
    if (ring->artifact && !touch_artifact(ring, &youmonst)) {
        return 1;
    }
    // The slot comes first, because Ring_on and the tests it makes expect the ring's bit to be in
    // place.
    setworn(ring, mask);
    Ring_on(ring);
    return -1;
}

} // namespace

int doputon() {
    if (uleft && uright && uamul && ublindf) {
        Your("%s%sはふさがってるし，すでに魔除けと%sも身につけている．", ring_finger_prefix(),
             makeplural(body_part(BODY_PART_FINGER)), eyewear_word(ublindf));
        return 0;
    }
    object *obj = getobj(accessories, "put on");
    if (!obj) {
        return 0;
    }
    if (obj->worn_mask & static_cast<int32_t>(WORN_ACCESSORIES)) {
        already_wearing(c_that_, obj);
        return 0;
    }
    // A ring, amulet or tool stuck to the hand cannot be moved to another slot. This has to come
    // before leave_weapon_slots, which would otherwise take it out of the hand.
    if (welded(obj)) {
        weldmsg(obj);
        return 0;
    }
    leave_weapon_slots(obj);
    if (obj->class_code == RING_CLASS || obj->kind == MEAT_RING) {
        int r = puton_ring(obj);
        if (r >= 0) {
            return r;
        }
    } else if (obj->class_code == AMULET_CLASS) {
        if (uamul) {
            already_wearing("魔除け", uamul);
            return 0;
        }
        if (obj->artifact && !touch_artifact(obj, &youmonst)) {
            return 1;
        }
        // The kind is noted now because an amulet of change may be used up inside Amulet_on.
        // Afterwards obj is compared as a pointer but its fields must not be read, and the command
        // ends there.
        bool change = obj->kind == AMULET_OF_CHANGE;
        setworn(obj, WORN_AMULET);
        Amulet_on();
        if (change && uamul != obj) {
            return 1;
        }
    } else {
        if (ublindf) {
            if (ublindf->kind == TOWEL) {
                Your("%sは既にタオルで覆われている．", body_part(BODY_PART_FACE));
            } else if (ublindf->kind == BLINDFOLD) {
                if (obj->kind == LENSES) {
                    already_wearing2("レンズ", "目隠し");
                } else {
                    already_wearing("目隠し", ublindf);
                }
            } else if (ublindf->kind == LENSES) {
                if (obj->kind == BLINDFOLD) {
                    already_wearing2("目隠し", "レンズ");
                } else {
                    already_wearing("レンズ", ublindf);
                }
            } else {
                already_wearing("何か", ublindf);
            }
            return 0;
        }
        // Tools and food are offered as whole classes, so most of what can be picked there is not
        // eyewear and is turned down here.
        if (obj->kind != LENSES && obj->kind != BLINDFOLD && obj->kind != TOWEL) {
            You_cant("それを身につけることはできない！");
            return 0;
        }
        if (obj->artifact && !touch_artifact(obj, &youmonst)) {
            return 1;
        }
        Blindf_on(obj);
        return 1;
    }
    // Tells the player with an inventory line, for rings and amulets; Blindf_on has its own
    // message and returned above. The item may have come off again through its own effects, so it
    // is checked first.
    if (is_worn(obj)) {
        prinv(nullptr, obj, 0);
    }
    return 1;
}

// ---- T, R and the take-off occupation --------------------------------------------------------

namespace {

// The slot bits select_off marks, in the order it tests them.
const worn_slot *select_slots() {
    // Pairs each bit with the address of the hero's pointer, so the table can be static and still
    // show what is worn at the moment of asking. The row with mask 0 ends it.
    static const worn_slot order[] = {
        {WORN_BODY_ARMOR, &uarm},
        {WORN_CLOAK, &uarmc},
        {WORN_BOOTS, &uarmf},
        {WORN_GLOVES, &uarmg},
        {WORN_HELMET, &uarmh},
        {WORN_SHIELD, &uarms},
        {WORN_SHIRT, &uarmu},
        {WORN_LEFT_RING, &uleft},
        {WORN_RIGHT_RING, &uright},
        {WORN_AMULET, &uamul},
        {WORN_EYE_COVER, &ublindf},
        {WORN_WEAPON, &uwep},
        {WORN_ALTERNATE_WEAPON, &uswapwep},
        {WORN_QUIVER, &uquiver},
        {0, nullptr},
    };
    return order;
}

// Turns an item in the slot takes to come off in the take-off occupation.
int takeoff_delay(uint32_t mask, bool *known) {
    *known = true;
    switch (mask) {
    case WORN_WEAPON:
    case WORN_ALTERNATE_WEAPON:
    case WORN_QUIVER:
    case WORN_AMULET:
    case WORN_LEFT_RING:
    case WORN_RIGHT_RING:
        return 1;
    case WORN_EYE_COVER:
        return 2;
    case WORN_BODY_ARMOR: {
        int d = armour_delay(uarm);
        if (uarmc) {
            // The cloak has to come off and go back on, hence twice its delay, plus one. A suit of
            // delay 5 under a cloak of delay 1 takes 5 + 2 + 1 = 8 turns. The cloak stays on
            // throughout as far as the slots are concerned; just the time is charged.
            d += 2 * armour_delay(uarmc) + 1;
        }
        return d;
    }
    case WORN_SHIRT: {
        int d = armour_delay(uarmu);
        if (uarm) {
            // Both layers above are charged both ways: a shirt of delay 0 under a suit of 5 and a
            // cloak of 1 takes 0 + 10 + 3 = 13 turns.
            d += 2 * armour_delay(uarm);
        }
        if (uarmc) {
            d += 2 * armour_delay(uarmc) + 1;
        }
        return d;
    }
    case WORN_CLOAK:
        return armour_delay(uarmc);
    case WORN_BOOTS:
        return armour_delay(uarmf);
    case WORN_GLOVES:
        return armour_delay(uarmg);
    case WORN_HELMET:
        return armour_delay(uarmh);
    case WORN_SHIELD:
        return armour_delay(uarms);
    default:
        *known = false;
        return 0;
    }
}

// The removed item's message, and the slot leaves the take-off work.
void off_msg_and_clear(object *otmp) {
    // Null means the piece turned out to be stuck, or has had its own message. The bit is cleared
    // even so, or take_off would choose the same stuck piece again on its next call.
    if (otmp) {
        off_msg(otmp);
    }
    takeoff_mask &= ~taking_off;
    taking_off = 0;
}

// The armour slots and the amulet's, with what takes each off.
struct off_row {
    uint32_t mask;
    // Points at the hero's slot and not at an object, so the row gives whatever is worn when the
    // removal comes due, turns after the job was set up.
    object **slot;
    void (*off)();
};
const off_row slot_offs[] = {
    {WORN_BODY_ARMOR, &uarm, Armor_off}, {WORN_CLOAK, &uarmc, Cloak_off},
    {WORN_BOOTS, &uarmf, Boots_off},     {WORN_GLOVES, &uarmg, Gloves_off},
    {WORN_HELMET, &uarmh, Helmet_off},   {WORN_SHIELD, &uarms, Shield_off},
    {WORN_SHIRT, &uarmu, Shirt_off},     {WORN_AMULET, &uamul, Amulet_off},
};

void remove_taking_off() {
    object *otmp = nullptr;
    for (const off_row &r : slot_offs) {
        if (taking_off == r.mask) {
            // cursed is asked again here, as the piece may have been cursed since select_off
            // marked it. The object is kept in otmp before the _off routine empties the slot, as
            // the message needs it.
            if (!cursed(*r.slot)) {
                otmp = *r.slot;
                r.off();
            }
            off_msg_and_clear(otmp);
            return;
        }
    }
    switch (taking_off) {
    case WORN_WEAPON:
        if (!cursed(uwep)) {
            setuwep(nullptr);
            You("何も%sにしていない．", body_part(BODY_PART_HAND));
            untwoweapon();
        }
        break;
    case WORN_ALTERNATE_WEAPON:
        // Needs no check for a curse at this point; two-weapon fighting is ended afterwards, since
        // the second weapon is no longer there.
        setuswapwep(nullptr);
        You("予備の武器をおさめた．");
        untwoweapon();
        break;
    case WORN_QUIVER:
        // The message comes before the slot is emptied because it reads the name through uquiver.
        You("装填していた%sをおさめた．", doname(uquiver));
        setuqwep(nullptr);
        break;
    case WORN_LEFT_RING:
    case WORN_RIGHT_RING: {
        object *ring = taking_off == WORN_LEFT_RING ? uleft : uright;
        if (!cursed(ring)) {
            otmp = ring;
            Ring_off(ring);
        }
        break;
    }
    case WORN_EYE_COVER:
        if (!cursed(ublindf)) {
            // otmp stays null here as Blindf_off prints its own message; setting it would print a
            // second one.
            Blindf_off(ublindf);
        }
        break;
    default:
        impossible("do_takeoff: taking off %lx", static_cast<unsigned long>(taking_off));
    }
    off_msg_and_clear(otmp);
}

} // namespace

int take_off() {
    // Runs once a turn as an occupation, returning 1 to be called again and 0 when done. A piece
    // of delay 3 is set to 3 and counted to 2 in the call that picks it, then to 1 and 0 in the
    // next two. The fourth call removes it and picks the next piece in the same breath.
    if (taking_off) {
        if (todelay > 0) {
            todelay--;
            return 1;
        }
        remove_taking_off();
    }
    uint32_t next = 0;
    if (takeoff_mask & WORN_EYE_COVER) {
        next = WORN_EYE_COVER;
    } else {
        for (const uint32_t *m = takeoff_order; *m; m++) {
            if (takeoff_mask & *m) {
                next = *m;
                break;
            }
        }
    }
    // The mask is empty: the last piece came off, or was dropped as stuck, in this call or before
    // it.
    if (!next) {
        You("装備を解きおえた．");
        return 0;
    }
    taking_off = next;
    bool known = true;
    todelay = takeoff_delay(next, &known);
    if (!known) {
        impossible("take_off: taking off %lx", static_cast<unsigned long>(next));
        return 0;
    }
    if (todelay > 0) {
        todelay--;
    }
    // Set anew for each piece so the job goes on in later turns. If it is interrupted, taking_off
    // and todelay keep their values, and doddoremarm can resume in the middle of a piece.
    set_occupation(take_off, "装備を解く", 0);
    return 1;
}

// Tests whether one worn thing could come off and marks its slot in takeoff_mask if so; nothing is
// removed. It returns 0 in both cases, so a caller learns the outcome from the mask. The signature
// suits ggetobj, which calls it for the things the player picks.
int select_off(object *obj) {
    if (!obj) {
        return 0;
    }
    const species *p = hero_form();
    if (obj == uleft || obj == uright) {
        if (limbless(p)) {
            pline("指輪は体に埋まってしまっている．");
            return 0;
        }
        object *blocker = nullptr;
        const char *reason = "";
        char buf[OBJ_NAME_BUFSZ];
        // The mirror of puton_ring: a welded weapon holds the right ring, a two-handed one both,
        // and cursed gloves cover either.
        if (welded(uwep) && (obj == uright || bimanual(uwep))) {
            reason = "利腕の自由がきかない";
            blocker = uwep;
        } else if (uarmg && uarmg->cursed) {
            std::snprintf(buf, sizeof buf, "%sが脱げない", c_gloves);
            reason = buf;
            blocker = uarmg;
        }
        if (blocker) {
            You("指輪をはずそうとしたが%s．", reason);
            // The failed attempt shows the player what is stuck, so the curse on the blocking
            // item, not on the ring, becomes known.
            blocker->bless_known = 1;
            return 0;
        }
    } else if (obj == uarmg) {
        if (welded(uwep)) {
            You("%sを持ったまま%sを外すことはできない．", weapon_word(uwep, false), c_gloves);
            uwep->bless_known = 1;
            return 0;
        }
        // Slippery fingers cannot get a grip on the gloves, so they stay on until the slipperiness
        // has passed. No curse is involved and nothing is learnt.
        if (u.props[prop::glib].intrinsic) {
            You_cant("滑りやすい%sを滑りやすい%sではずせない．", c_gloves,
                     body_part(BODY_PART_FINGER));
            return 0;
        }
    } else if (obj == uarmf) {
        if (u.trap_time && u.trap_kind == UTRAP_BEAR_TRAP) {
            pline("%sが熊の罠につかまっているので脱ぐことができない．", body_part(BODY_PART_FOOT));
            return 0;
        }
        if (u.trap_time && u.trap_kind == UTRAP_IN_FLOOR) {
            You("%sが%sにはまっているので脱ぐことができない．",
                makeplural(body_part(BODY_PART_FOOT)), surface(u.x, u.y));
            return 0;
        }
    } else if (obj == uarm || obj == uarmu) {
        char buf[OBJ_NAME_BUFSZ];
        object *blocker = nullptr;
        // The layers are tried from the outside in: the cloak, then the suit when it is the shirt
        // that is wanted, then a weapon that both hands are stuck to. The first one found is
        // blamed, and buf is filled in the same branch that sets blocker.
        if (uarmc && uarmc->cursed) {
            std::snprintf(buf, sizeof buf, "%sが脱げない", cloak_simple_name(uarmc));
            blocker = uarmc;
        } else if (obj == uarmu && uarm && uarm->cursed) {
            std::snprintf(buf, sizeof buf, "%sが脱げない", c_suit);
            blocker = uarm;
        } else if (welded(uwep) && bimanual(uwep)) {
            std::snprintf(buf, sizeof buf, "%sが手放せない", weapon_word(uwep, true));
            blocker = uwep;
        }
        if (blocker) {
            You("%sをはずそうとしたが%s．", xname(obj), buf);
            blocker->bless_known = 1;
            return 0;
        }
    }
    // A quivered item, or an alternate weapon that is not in use, cannot stick to the hero, so a
    // curse on it does not matter. The order of the tests keeps cursed from being called for them,
    // with the message it would print. In two-weapon fighting the alternate weapon is in the hand
    // and is tested.
    if (obj == uquiver || (obj == uswapwep && !u.two_weapon) || !cursed(obj)) {
        const worn_slot *wp = select_slots();
        for (; wp->w_mask; wp++) {
            if (*wp->w_obj == obj) {
                takeoff_mask |= wp->w_mask;
                break;
            }
        }
        if (!wp->w_mask) {
            impossible("select_off: %s???", doname(obj));
        }
    }
    return 0;
}

int armoroff(object *obj) {
    // The refusal message is printed by cursed itself; 0 means nothing was started.
    if (cursed(obj)) {
        return 0;
    }
    int delay = armour_delay(obj);
    if (delay) {
        // The piece stays in its slot for the whole delay and the callback empties it at the end,
        // the reverse of dowear, which fills the slot first. Until then its protection and effects
        // remain.
        nomul(-delay);
        switch (armor_category(obj)) {
        case ARM_HELM:
            afternmv = Helmet_off;
            nomovemsg = "あなたは兜を脱ぎおえた．";
            break;
        case ARM_GLOVES:
            afternmv = Gloves_off;
            nomovemsg = "あなたは小手を脱ぎおえた．";
            break;
        case ARM_BOOTS:
            afternmv = Boots_off;
            nomovemsg = "あなたは靴を脱ぎおえた．";
            break;
        default:
            afternmv = Armor_off;
            nomovemsg = "あなたは着ている物を脱ぎおえた．";
            break;
        }
    } else {
        switch (armor_category(obj)) {
        case ARM_CLOAK:
            Cloak_off();
            break;
        case ARM_SHIELD:
            Shield_off();
            break;
        case ARM_HELM:
            Helmet_off();
            break;
        default:
            setworn(nullptr, static_cast<uint32_t>(obj->worn_mask) & WORN_ANY_ARMOR);
            break;
        }
        // Without a delay the message is printed here; with one, nomovemsg says it when the time
        // is up.
        off_msg(obj);
    }
    taking_off = 0;
    takeoff_mask = 0;
    return 1;
}

int dotakeoff() {
    int count = (uarmh ? 1 : 0) + (uarms ? 1 : 0) + (uarmg ? 1 : 0) + (uarmf ? 1 : 0);
    // Cloak, suit and shirt count as one choice, since just the outermost can be taken off. A hero
    // in all three and nothing else has a count of 1, and the cloak is chosen without asking; add
    // a helmet and the count is 2, so he is asked.
    object *outer = uarmc ? uarmc : uarm ? uarm : uarmu;
    if (outer) {
        count++;
    }
    object *piece = nullptr;
    if (count == 0) {
        if (uskin) {
            pline("ドラゴンの鱗%sはあなたの肌と融合してしまっている！",
                  uskin->kind >= GRAY_DRAGON_SCALE_MAIL && uskin->kind <= YELLOW_DRAGON_SCALE_MAIL
                      ? c_armor
                      : "");
        } else {
            pline("鎧の類を装備していない．%s",
                  iflags.cmdassist && (uleft || uright || uamul || ublindf)
                      ? "'R'コマンドで装飾品を外すことができる．"
                      : "");
        }
        return 0;
    }
    if (count == 1) {
        piece = outer ? outer : uarmh ? uarmh : uarms ? uarms : uarmg ? uarmg : uarmf;
    } else {
        piece = getobj(clothes, "take off");
        if (!piece) {
            return 0;
        }
    }
    // getobj chooses by class, so armour that is merely carried can come back from it.
    if (!(piece->worn_mask & static_cast<int32_t>(WORN_ANY_ARMOR))) {
        You("それは装備していない．");
        return 0;
    }
    // Refuses a layer that lies under another, and scales that have merged with the skin, which
    // are not a garment to be taken off at all.
    if (piece == uskin || (piece == uarm && uarmc) || (piece == uarmu && (uarmc || uarm))) {
        const char *particle = "";
        const char *verb = joffmsg(piece, &particle);
        You("それ%s%sことはできない．", particle, verb);
        return 0;
    }
    reset_remarm();
    // Used as a trial: a bit in the mask shows that nothing holds the piece. The mask is then
    // thrown away and armoroff takes the piece off directly, without the occupation.
    select_off(piece);
    if (!takeoff_mask) {
        return 0;
    }
    reset_remarm();
    armoroff(piece);
    return 1;
}

int doremring() {
    int count = (uleft ? 1 : 0) + (uright ? 1 : 0) + (uamul ? 1 : 0) + (ublindf ? 1 : 0);
    if (!count) {
        pline("装飾品は身につけていない．%s",
              iflags.cmdassist && wearing_armor() ? "'T'コマンドで鎧を外すことができる．" : "");
        return 0;
    }
    object *obj = nullptr;
    if (count == 1) {
        obj = uleft ? uleft : uright ? uright : uamul ? uamul : ublindf;
    } else {
        obj = getobj(accessories, "remove");
        if (!obj) {
            return 0;
        }
    }
    if (!(obj->worn_mask & static_cast<int32_t>(WORN_ACCESSORIES))) {
        You("それは身につけていない．");
        return 0;
    }
    reset_remarm();
    // The same trial as in dotakeoff. Afterwards the item's worn bits choose the routine, and each
    // path prints one message: rings and amulets through off_msg here, eyewear inside Blindf_off.
    select_off(obj);
    if (!takeoff_mask) {
        return 0;
    }
    reset_remarm();
    if (obj->worn_mask & static_cast<int32_t>(WORN_LEFT_RING | WORN_RIGHT_RING)) {
        off_msg(obj);
        Ring_off(obj);
    } else if (obj->worn_mask & static_cast<int32_t>(WORN_AMULET)) {
        Amulet_off();
        off_msg(obj);
    } else if (obj->worn_mask & static_cast<int32_t>(WORN_EYE_COVER)) {
        Blindf_off(obj);
    } else {
        impossible("removing strange accessory?");
    }
    return 1;
}

namespace {

// Things that turn out to be stuck are explained by select_off and just stay unmarked; the rest of
// the selection still goes through.
int select_off_picks(int n, menu_pick *picks) {
    for (int i = 0; i < n; i++) {
        select_off(static_cast<object *>(picks[i].item.a_void));
    }
    return n;
}

// The menu of worn items; by_type limits it to the classes chosen.
void takeoff_menu(bool by_type, bool quiet_when_empty) {
    menu_pick *picks = nullptr;
    int n =
        query_objlist("どの装備を解きますか？", invent, SIGNAL_NOMENU | USE_INVLET | INVORDER_SORT,
                      &picks, PICK_ANY, by_type ? is_worn_by_type : is_worn);
    // A positive n is the number of picks; 0, a menu closed without choosing, passes in silence,
    // and a negative n gets the message unless the caller asked for quiet. picks starts as null,
    // so freeing it is right on each of these paths.
    if (n > 0) {
        select_off_picks(n, picks);
    } else if (n < 0 && !quiet_when_empty) {
        pline("装備を解けるものは何もない．");
    }
    free(picks);
}

} // namespace

int doddoremarm() {
    // Either variable being set means an earlier job was interrupted. It goes on with what was
    // chosen then, and no new menu is shown.
    if (taking_off || takeoff_mask) {
        You("装備を解くのを再開した．");
        set_occupation(take_off, "装備を解く", 0);
        return 0;
    }
    if (!anything_to_remove()) {
        You("何も装備していない．");
        return 0;
    }
    add_valid_menu_class(0);
    switch (flags.menu_style) {
    case MENU_TRADITIONAL: {
        int r = ggetobj("take off", select_off, 0, false, nullptr);
        // A result of -2 or less asks for the menu instead; exactly -2 shows all that is worn, and
        // a lower value limits it to the chosen classes.
        if (r <= -2) {
            takeoff_menu(r != -2, false);
        }
        break;
    }
    case MENU_FULL: {
        menu_pick *picks = nullptr;
        int n = query_category("どのタイプの物の装備を解きますか？", invent, WORN_TYPES | ALL_TYPES,
                               &picks, PICK_ANY);
        if (n <= 0) {
            free(picks);
            return 0;
        }
        bool all = false;
        for (int i = 0; i < n; i++) {
            // Choosing "all types" lifts the class limit for the second menu, even if single types
            // were ticked beside it.
            if (picks[i].item.a_int == ALL_TYPES_SELECTED) {
                all = true;
            } else {
                add_valid_menu_class(picks[i].item.a_int);
            }
        }
        free(picks);
        takeoff_menu(!all, false);
        break;
    }
    case MENU_COMBINATION: {
        int r = ggetobj("take off", select_off, 0, true, nullptr);
        if (r <= -2) {
            takeoff_menu(r != -2, true);
        }
        break;
    }
    default:
        takeoff_menu(false, false);
        break;
    }
    if (takeoff_mask) {
        // Takes the first step at once and, through it, sets the occupation that carries on with
        // the rest.
        take_off();
    }
    return 0;
}

// ---- armour class --------------------------------------------------------------------------

void find_ac() {
    // Lower is better, so the sum starts from the form's own armour class and protection is
    // subtracted. It is rebuilt from scratch on each call, so no _on or _off routine has to keep a
    // running total.
    int ac = hero_form()->ac;
    for (object *o : {uarm, uarmc, uarmh, uarmf, uarms, uarmg, uarmu}) {
        if (o) {
            ac -= arm_bonus(o);
        }
    }
    for (object *o : {uleft, uright}) {
        if (o && o->kind == RIN_PROTECTION) {
            // A negative enchantment makes things worse: a -2 ring adds 2.
            ac -= o->enchantment;
        }
    }
    // divine_protection can hold a number while the hero has no lasting protection; it counts just
    // together with the permanent bit.
    if (u.props[prop::protection].intrinsic & PROP_PERMANENT) {
        ac -= u.divine_protection;
    }
    ac -= u.spell_protection;
    int dex = acurr(A_DEX);
    // Dexterity from 8 to 14 changes nothing, since 14 gives 14 - 14 = 0. A score of 16 gives -2
    // and 20 gives -6, the same as 21. From there it falls more slowly, to -8 for 24 and up, while
    // 3 or less costs 3.
    ac += dex <= 3    ? 3
          : dex <= 5  ? 2
          : dex <= 7  ? 1
          : dex <= 13 ? 0
          : dex <= 20 ? 14 - dex
          : dex == 21 ? -6
          : dex <= 23 ? -7
                      : -8;
    // A Monk with empty hand, no shield and no real armour gains with level: 7 at level 10 (5 +
    // 2), and 11 at level 18. From 19 on it stays at 11. The robes listed do not spoil the bonus
    // when worn in the suit slot.
    if (urole.malenum == PM_MONK && !uwep && !uarms &&
        (!uarm || uarm->kind == ROBE || uarm->kind == ROBE_OF_PROTECTION ||
         uarm->kind == ROBE_OF_POWER || uarm->kind == ROBE_OF_WEAKNESS)) {
        ac -= u.exp_level >= 19 ? 11 : u.exp_level / 2 + 2;
    }
    if ((urace.malenum == PM_DOPPELGANGER || urace.malenum == PM_WEREWOLF) && !uarm) {
        // Whole-number division gives 1 at levels 1 to 3 and one more at each fourth level: 12
        // gives 4.
        ac -= u.exp_level / 4 + 1;
    }
    // Held to the range of the signed byte it is stored in; without this a large total would wrap
    // round to the opposite sign.
    ac = ac < -128 ? -128 : ac > 127 ? 127 : ac;
    if (ac != u.ac) {
        u.ac = static_cast<int8_t>(ac);
        mark_status();
    }
}

// ---- losing and damaging worn things -----------------------------------------------------------

void glibr() {
    // Slippery fingers lose their rings, then the second weapon, then the main one. A ring stays
    // if it is cursed or if a welded weapon closes the hand it is on: a one-handed weld guards the
    // right ring, a two-handed one both. Gloves keep both rings on.
    bool two_handed_weld = welded(uwep) && bimanual(uwep);
    bool left = uleft && !uleft->cursed && !two_handed_weld;
    bool right = uright && !uright->cursed && !welded(uwep);
    bool fallen = false;
    if (!uarmg && (left || right) && !limbless(hero_form())) {
        Your("指輪は%sから滑り落ちた．", body_part(BODY_PART_FINGER));
        fallen = true;
        if (left) {
            // Kept in a local because Ring_off empties uleft, and dropx needs the object
            // afterwards.
            object *o = uleft;
            Ring_off(o);
            dropx(o);
        }
        if (right) {
            object *o = uright;
            Ring_off(o);
            dropx(o);
        }
    }
    auto word_of = [](const object *o) -> const char * {
        if (is_sword(o)) {
            return c_sword;
        }
        return jtrns_obj('S', oclass_names[static_cast<int>(o->class_code)]);
    };
    char alt_word[OBJ_NAME_BUFSZ] = "";
    object *otmp = uswapwep;
    if (u.two_weapon && otmp) {
        std::snprintf(alt_word, sizeof alt_word, "%s", word_of(otmp));
        You("%s%s%sから滑り落とした．", alt_word, fallen ? "もまた" : "を",
            body_part(BODY_PART_HAND));
        setuswapwep(nullptr);
        fallen = true;
        // A cursed loadstone leaves the hand but cannot leave the hero, so it stays in the pack.
        if (!(otmp->kind == LOADSTONE && otmp->cursed)) {
            dropx(otmp);
        }
    }
    otmp = uwep;
    if (otmp && !welded(otmp)) {
        const char *word = word_of(otmp);
        // If both hands held things described by the same word, the second is announced as "the
        // other one". alt_word is empty when no second weapon fell, and then this is false.
        bool same = alt_word[0] && std::strcmp(alt_word, word) == 0;
        You("%s%s%s%sから滑り落とした．", same ? "もうひとつの" : "", word,
            fallen ? "もまた" : "を", body_part(BODY_PART_HAND));
        setuwep(nullptr);
        if (!(otmp->kind == LOADSTONE && otmp->cursed)) {
            dropx(otmp);
        }
    }
}

object *some_armor(monster *victim) {
    object *slot[7];
    // Both branches fill the seven places in the same order, cloak, suit, shirt and then the rest,
    // as the choice below goes by position.
    if (victim == &youmonst) {
        object *s[] = {uarmc, uarm, uarmu, uarmh, uarmg, uarmf, uarms};
        std::memcpy(slot, s, sizeof slot);
    } else {
        const uint32_t masks[] = {WORN_CLOAK,  WORN_BODY_ARMOR, WORN_SHIRT, WORN_HELMET,
                                  WORN_GLOVES, WORN_BOOTS,      WORN_SHIELD};
        for (int i = 0; i < 7; i++) {
            slot[i] = which_armor(victim, masks[i]);
        }
    }
    object *taken = slot[0] ? slot[0] : slot[1] ? slot[1] : slot[2];
    for (int i = 3; i < 7; i++) {
        // The outermost body layer is the starting choice, and each other worn piece in turn
        // replaces it one time in four. With cloak, helmet and gloves, the gloves are hit 1/4 of
        // the time, the helmet 3/16 and the cloak 9/16. With no body layer the first other piece
        // is taken outright. The result is null if nothing is worn.
        if (slot[i] && (!taken || !rn2(4))) {
            taken = slot[i];
        }
    }
    return taken;
}

void erode_armor(monster *victim, bool acid) {
    object *piece = some_armor(victim);
    // When the hero's boots are drawn nothing is eroded and no second piece is drawn, so some
    // attempts do no harm.
    if (!piece || (victim == &youmonst && piece == uarmf)) {
        return;
    }
    erode_obj(piece, acid, false);
    if (piece->place == OBJ_INVENT) {
        update_inventory();
    }
}

int destroy_arm(object *atmp) {
    auto qualifies = [atmp](object *o) {
        // A null atmp means any piece will do. The resistance roll stands last, so it is made just
        // for a piece that matches. One that resists is passed over, and the search goes on to the
        // next, so a cloak that holds out leaves the suit under it exposed.
        return o && (!atmp || atmp == o) && !obj_resists(o, 0, 90);
    };
    object *otmp = nullptr;
    for (object *o : {uarmc, uarm, uarmu, uarmh, uarmg, uarmf, uarms}) {
        if (qualifies(o)) {
            otmp = o;
            break;
        }
    }
    if (!otmp) {
        return 0;
    }
    // Has to come before the _off routine: it drops the pending callback, which would otherwise
    // run for a slot whose piece is gone, and it sets cancelled_don so that bonuses not yet given
    // are not taken back.
    if (donning(otmp)) {
        cancel_don();
    }
    if (otmp == uarmc) {
        Your("%sは粉々になった！", cloak_simple_name(otmp));
        Cloak_off();
    } else if (otmp == uarm) {
        Your("鎧は塵となり%sに落ちた！", surface(u.x, u.y));
        // Each branch goes through the slot's own routine, so effects end as in an ordinary
        // removal. The object still exists at that point and is used up just after.
        Armor_gone();
    } else if (otmp == uarmu) {
        Your("シャツはズタズタに裂け，小さな糸屑となり落ちた！");
        Shirt_off();
    } else if (otmp == uarmh) {
        Your("兜は塵となり吹きとんだ！");
        Helmet_off();
    } else if (otmp == uarmg) {
        Your("小手は消えた！");
        Gloves_off();
    } else if (otmp == uarmf) {
        Your("靴は粉々に砕けた！");
        Boots_off();
    } else {
        Your("盾は砕け散った！");
        Shield_off();
    }
    // Noted before useup, since the object cannot be looked at afterwards. The check for touching
    // what the bare hands hold comes last, with the gloves really gone.
    bool gloves = otmp->class_code == ARMOR_CLASS && armor_category(otmp) == ARM_GLOVES;
    useup(otmp);
    if (gloves) {
        selftouch("そのときあなたは");
    }
    stop_occupation();
    return 1;
}

object *stuck_ring(object *ring, int kind) {
    // With an empty finger a null ring equals uleft or uright and passes this test, so the next
    // one has to check for null again.
    if (ring != uleft && ring != uright) {
        impossible("stuck_ring: neither left nor right?");
        return nullptr;
    }
    if (!ring || ring->kind != kind) {
        return nullptr;
    }
    // Names what keeps the ring on, or null if it is free or of another kind. A limbless form has
    // the ring sunk into its body, and a cursed amulet of unchanging keeps the hero in that form,
    // so the amulet is the real obstacle. After it come the welded weapon, the cursed gloves and
    // last the ring's own curse.
    if (limbless(hero_form()) && uamul && uamul->kind == AMULET_OF_UNCHANGING && uamul->cursed) {
        return uamul;
    }
    if (welded(uwep) && (ring == uright || bimanual(uwep))) {
        return uwep;
    }
    if (uarmg && uarmg->cursed) {
        return uarmg;
    }
    if (ring->cursed) {
        return ring;
    }
    return nullptr;
}

// Gives back the amulet itself and not just a yes or no, so that a caller can name it or act on
// it; null means nothing worn round the neck prevents a change.
object *unchanger() {
    return uamul && uamul->kind == AMULET_OF_UNCHANGING ? uamul : nullptr;
}

bool wearing_armor() {
    return uarm || uarmc || uarmf || uarmg || uarmh || uarms || uarmu;
}
