// Object records and their lists, and the making of new objects.
#include "dungeon/mkobj.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/topten.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/dothrow.h"

// Makes objects and keeps them on the lists that say where they are. A random draw goes from
// mkobj, which picks a class and then a kind, to mksobj, which fills the record, hands it to the
// initialiser of its class and weighs it last. The place field says which list holds an object and
// which member of the link union is valid, so an object is taken off its list (place OBJ_FREE)
// before it is added to another or deallocated. Some calls may hand back a different record than
// they were given, such as a merge, a regrown record or an artifact, so callers go on with the
// returned pointer.
const object zeroobj = {};
object *migrating_objs = nullptr;

constexpr class_prob mkobjprobs[10] = {
    {10, WEAPON_CLASS}, // weapons
    {10, ARMOR_CLASS},  // armour
    {20, FOOD_CLASS},   // food
    {10, TOOL_CLASS},   // tools
    {8, GEM_CLASS},     // gems
    {15, POTION_CLASS}, // potions
    {15, SCROLL_CLASS}, // scrolls
    {4, SPBOOK_CLASS},  // spellbooks
    {4, WAND_CLASS},    // wands
    {4, RING_CLASS},    // rings
};

constexpr class_prob hellprobs[10] = {
    {15, WEAPON_CLASS}, // weapons
    {15, ARMOR_CLASS},  // armour
    {16, FOOD_CLASS},   // food
    {14, TOOL_CLASS},   // tools
    {12, GEM_CLASS},    // gems
    {2, POTION_CLASS},  // potions
    {2, SCROLL_CLASS},  // scrolls
    {10, WAND_CLASS},   // wands
    {10, RING_CLASS},   // rings
    {4, AMULET_CLASS},  // amulets
};

// This table has no tool row, and mkbox_cnts is reached through init_tool alone, so filling a box
// from it does not start filling another box.
constexpr class_prob boxiprobs[9] = {
    {15, GEM_CLASS},    // gems
    {10, FOOD_CLASS},   // food
    {20, POTION_CLASS}, // potions
    {20, SCROLL_CLASS}, // scrolls
    {12, SPBOOK_CLASS}, // spellbooks
    {7, COIN_CLASS},    // coins
    {7, WAND_CLASS},    // wands
    {6, RING_CLASS},    // rings
    {3, AMULET_CLASS},  // amulets
};

// rnd_treefruit_at indexes this with rn2(5), so the size here and the bound there change together.
const int32_t treefruits[5] = {APPLE, ORANGE, PEAR, BANANA, EUCALYPTUS_LEAF};

namespace {

constexpr int sum_probs(const class_prob *t, int n) {
    int s = 0;
    for (int i = 0; i < n; i++) {
        s += t[i].probability;
    }
    return s;
}
// pick_class rolls 1 to 100 against these tables. With a smaller sum the last row would silently
// take the surplus, and with a larger one the last rows would come up too rarely or not at all.
static_assert(sum_probs(mkobjprobs, 10) == 100);
static_assert(sum_probs(hellprobs, 10) == 100);
static_assert(sum_probs(boxiprobs, 9) == 100);

// Classes whose objects must be looked at before their appearance is known.
constexpr int dknowns[] = {WAND_CLASS, RING_CLASS,   POTION_CLASS, SCROLL_CLASS,
                           GEM_CLASS,  SPBOOK_CLASS, WEAPON_CLASS, TOOL_CLASS};

// Indexed by the place value, so the names stand in the order of the OBJ_ constants, and a new
// state needs its name in the same position.
constexpr const char *where_names[NOBJ_STATES] = {"free",    "floor",     "contained", "invent",
                                                  "minvent", "migrating", "buried",    "onbill"};

// Corpse timing: rot age, and the per-turn chances of reviving and of mould.
constexpr int ROT_AGE = 250;
// One chance in this many on each of turns 2 to 50, tried in start_corpse_timeout. With 37 about
// 74 in 100 troll corpses get a revive timer, with 23 about 89 in 100 fungus corpses.
constexpr int TROLL_REVIVE_CHANCE = 37;
constexpr int FUNGUS_REVIVE_CHANCE = 23;
// One chance in this many on each of turns 51 to 250, which comes to about half of the corpses
// that reach that test.
constexpr int MOLD_CHANCE = 290;
// Works the other way round from the chances above: each turn the wait ends with one chance in
// three and otherwise grows by a turn.
constexpr int RIDER_REVIVE_CHANCE = 3;

// Corpses whose timers differ from plain rotting.
bool special_corpse(int mndx) {
    // Comes first because the species indexes mons below, and an object may carry -1 for no
    // species.
    if (!valid_species(mndx)) {
        return false;
    }
    return mndx == PM_LIZARD || mndx == PM_LICHEN || is_rider(&mons[mndx]) ||
           mons[mndx].mlet == S_TROLL || mons[mndx].mlet == S_FUNGUS;
}

// Level difficulty as a die size: at least 1 whatever the level says.
int difficulty_plus(int n) {
    int v = level_difficulty() + n;
    return v < 1 ? 1 : v;
}

// Objects made while the hero's kit is put together.
bool for_starting_inventory() {
    // The first level is built on the opening turn as well, so the turn count alone would not tell
    // the hero's kit from objects lying in the dungeon; in_mklev does.
    return moves <= 1 && !in_mklev;
}

// Copies the extra data and the name that follow the fixed part.
void copy_tail(object *dest, object *src) {
    // The extra data and the name lie in one run after the record, so a single copy from the start
    // of the extra data takes both. The destination must have been allocated with room for them.
    int n = src->extra_length + src->name_length;
    if (n > 0) {
        std::memcpy(obj_extra(dest), obj_extra(src), static_cast<size_t>(n));
    }
}

// Stops the first running rot, mould or revive timer; its callback, or -1 with none.
int stop_corpse_timer(object *obj, long *due) {
    // A corpse gets one of these three from start_corpse_timeout, so the first one found is the
    // one to stop and restart.
    static constexpr short kinds[] = {TT_ROT_CORPSE, TT_MOLDY_CORPSE, TT_REVIVE_MON};
    for (short k : kinds) {
        long when = stop_timer(k, obj);
        if (when) {
            *due = when;
            return k;
        }
    }
    return -1;
}

// A corpse on ice ages at half speed; this moves it onto or off that slower clock.
void obj_timer_checks(object *obj, int x, int y, int force) {
    bool on_floor = obj->place == OBJ_FLOOR;
    bool buried = obj->place == OBJ_BURIED;
    long due = 0;

    // Going onto ice. The recharge_count of a corpse is the mark that it runs on the slow clock,
    // and both branches rely on it to change the clock once per move.
    if (obj->kind == CORPSE && (on_floor || buried) && is_ice(x, y)) {
        // an already slowed corpse is not slowed twice
        if (obj->recharge_count) {
            return;
        }
        int action = stop_corpse_timer(obj, &due);
        if (action < 0) {
            return;
        }
        // The stopped timer gives the turn it was due, while start_timer takes the turns still to
        // go. A corpse due in 100 turns is restarted with 200 on ice.
        long tleft = due - monstermoves;
        obj->recharge_count = 1;
        start_timer(tleft * 2, TIMER_OBJECT, static_cast<short>(action), obj);
        // Moves the birth turn back so that halving the apparent age gives the true one. At turn
        // 1000 a corpse from turn 900 gets 2 * 900 - 1000 = 800: it looks 200 old, and half of
        // that is the real 100.
        obj->age = static_cast<int32_t>(2L * obj->age - monstermoves);
    } else if (force < 0 || (obj->kind == CORPSE && obj->recharge_count &&
                             ((!on_floor && !buried) || !is_ice(x, y)))) {
        int action = stop_corpse_timer(obj, &due);
        if (action < 0) {
            return;
        }
        long tleft = due - monstermoves;
        obj->recharge_count = 0;
        // Leaving the ice undoes the doubling: 200 turns left on the slow clock become 100.
        start_timer(tleft / 2, TIMER_OBJECT, static_cast<short>(action), obj);
        // The inverse of the step above, counting time on ice at half rate. At turn 1000 an age of
        // 800 becomes 800 + 200 / 2 = 900, and at turn 1100 it becomes 950, so the 100 turns on
        // ice added 50. peek_at_iced_corpse_age uses the same formula.
        obj->age =
            static_cast<int32_t>(obj->age + (monstermoves - static_cast<long>(obj->age)) / 2);
    }
}

// The luck, health and bag weight that follow an object's curse state.
void bc_updates(object *obj) {
    // The cases exclude one another: a luck item that is not in the hero's inventory falls through
    // to the tests below.
    if (obj->place == OBJ_INVENT && confers_luck(obj)) {
        set_moreluck();
    } else if (obj->kind == HEALTHSTONE) {
        int32_t bonus = 0;
        // The bonus is summed afresh over the whole inventory instead of adjusted, so the old
        // curse state need not be known. Two blessed stones and a cursed one give 4 - 2 = 2.
        for (object *o = invent; o; o = o->next) {
            if (o->kind == HEALTHSTONE) {
                bonus += o->quantity * (o->blessed ? 2 : o->cursed ? -2 : 1);
            }
        }
        u.health_bonus = bonus;
    } else if (obj->kind == BAG_OF_HOLDING) {
        // The curse state sets the factor on the contents in weight, so the stored weight is out
        // of date as soon as it changes. Containers around the bag are not reweighed here.
        obj->total_weight = static_cast<uint32_t>(weight(obj));
    }
}

// A random row of a class table.
int pick_class(const class_prob *table, int n) {
    int p = rnd(100);
    int i = 0;
    // Subtracts row after row until the roll is used up. In mkobjprobs a roll of 25 leaves 15
    // after weapons and 5 after armour, and food's 20 takes it below zero, so food is chosen. The
    // bound on i keeps the walk inside the table.
    while (i < n - 1 && (p -= table[i].probability) > 0) {
        i++;
    }
    return table[i].class_code;
}

// Fills a new box with a random number of objects. The number set in the switch is the most it can
// hold at the start: a chest gets 0 to 5, an ice box 0 to 20, and a kind not named gets none. The
// box is not weighed here; mksobj does that after its initialiser returns.
void mkbox_cnts(object *box) {
    int n = 0;
    switch (box->kind) {
    case ICE_BOX:
        n = 20;
        break;
    case CHEST:
        n = 5;
        break;
    case LARGE_BOX:
        n = 3;
        break;
    case SACK:
    case OILSKIN_SACK:
        n = for_starting_inventory() ? 0 : 1;
        break;
    case BAG_OF_HOLDING:
        n = 1;
        break;
    case MEDICAL_KIT:
        n = 60;
        break;
    default:
        break;
    }
    if (box->kind == MEDICAL_KIT) {
        // A kit in the hero's starting inventory holds at least one item, 1 to 60; one found later
        // holds 0 to 60 and may be empty.
        n = for_starting_inventory() ? 1 + rn2(60) : rn2(61);
    } else {
        n = rn2(n + 1);
    }

    static constexpr int medical[3] = {PHIAL, BANDAGE, PILL};
    for (; n > 0; n--) {
        object *otmp;
        if (box->kind == MEDICAL_KIT) {
            otmp = mksobj(medical[rn2(3)], true, true);
            if (!otmp) {
                continue;
            }
            otmp->invisible = 0;
        } else if (box->kind == ICE_BOX) {
            otmp = mksobj(CORPSE, true, true);
            if (!otmp) {
                continue;
            }
            // corpses in an ice box keep
            otmp->age = 0;
            // mksobj has already started a timer for the new corpse. Left running, it would rot,
            // mould or revive the corpse inside the box in spite of the zero age.
            if (otmp->timer_count) {
                stop_timer(TT_ROT_CORPSE, otmp);
                stop_timer(TT_MOLDY_CORPSE, otmp);
                stop_timer(TT_REVIVE_MON, otmp);
            }
        } else {
            otmp = mkobj(pick_class(boxiprobs, 9), true);
            if (!otmp) {
                continue;
            }
            if (otmp->class_code == COIN_CLASS) {
                // The object was made and weighed as a single coin, so the weight is worked out
                // again after the amount is set. At a difficulty of 3 the amount is at most 8 *
                // 100 = 800.
                otmp->quantity = rnd(difficulty_plus(5)) * rnd(100);
                otmp->total_weight = static_cast<uint32_t>(weight(otmp));
            } else {
                // Plain rocks are turned into another kind from the gem range, and drawn again for
                // as long as the result is a rock. init_gem made the rock as a stack of 6 to 11,
                // so the count drops to one with the change of kind.
                while (otmp->kind == ROCK) {
                    otmp->kind = static_cast<int16_t>(rnd_class(DILITHIUM_CRYSTAL, LOADSTONE));
                    if (otmp->quantity > 2) {
                        otmp->quantity = 1;
                    }
                    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
                }
                if (box->kind == BAG_OF_HOLDING) {
                    // These kinds, and the artifact wallet, do not go into a bag of holding but
                    // become an ordinary sack. The enchantment is cleared because its old meaning
                    // does not carry over to the new kind.
                    if (otmp->kind == BAG_OF_HOLDING || otmp->artifact == ART_WALLET_OF_PERSEUS ||
                        otmp->kind == BAG_OF_TRICKS) {
                        otmp->kind = SACK;
                        otmp->enchantment = 0;
                        otmp->total_weight = static_cast<uint32_t>(weight(otmp));
                    } else {
                        // Cancellation is drawn again within the wand range until another kind
                        // comes up, so this bag does not start with such a wand inside.
                        while (otmp->kind == WAN_CANCELLATION) {
                            otmp->kind = static_cast<int16_t>(rnd_class(WAN_LIGHT, WAN_FIREBALL));
                        }
                    }
                }
            }
        }
        // The object may be merged into a stack already in the box, so otmp is not used after this
        // call.
        add_to_container(box, otmp);
    }
}

void init_weapon(object *obj) {
    int skill = objects[obj->kind].skill;
    // Kinds with a skill from -28 to -23 come in stacks of 6 to 11, the others singly.
    obj->quantity = (skill >= -28 && skill <= -23) ? 6 + rn2(6) : 1;
    // One weapon in eleven gets a plus and an even chance of a blessing; one in ten of the rest,
    // again one in eleven overall, is cursed with a minus. The remaining nine in eleven keep
    // enchantment 0 and are left to blessorcurse.
    if (!rn2(11)) {
        obj->enchantment = static_cast<int8_t>(rne(3));
        obj->blessed = rn2(2);
    } else if (!rn2(10)) {
        curse(obj);
        obj->enchantment = static_cast<int8_t>(-rne(3));
    } else {
        blessorcurse(obj, 10);
    }
    // For a kind that passes the skill test, one in a hundred is poisoned. On a weapon the trapped
    // bit carries that, while on a box it means a trap.
    if ((skill <= 10 || (skill >= 18 && skill <= 22)) && skill != -25 &&
        obj->kind != STICK_OF_DYNAMITE && !rn2(100)) {
        obj->trapped = 1; // poisoned
    }
}

void init_armor(object *obj) {
    // A roll of 0, one time in ten, skips the cursed branch altogether, so even the kinds listed
    // below come out uncursed or blessed now and then.
    int r = rn2(10);
    int k = obj->kind;
    bool always_cursed = k == FUMBLE_BOOTS || k == LEVITATION_BOOTS ||
                         k == HELM_OF_OPPOSITE_ALIGNMENT || k == GAUNTLETS_OF_FUMBLING ||
                         k == ROBE_OF_WEAKNESS;
    if (r && (always_cursed || !rn2(11))) {
        curse(obj);
        obj->enchantment = static_cast<int8_t>(-rne(3));
    } else if (rn2(10)) {
        blessorcurse(obj, 10);
    } else {
        obj->blessed = rn2(2);
        obj->enchantment = static_cast<int8_t>(rne(3));
    }
}

void init_ring(object *obj) {
    int k = obj->kind;
    if (objects_flag(k, KF_CHARGEABLE)) {
        blessorcurse(obj, 3);
        // One ring in ten skips this draw and keeps 0, which the fallback below then replaces with
        // a plus or minus value.
        if (rn2(10)) {
            if (rn2(10) && bcsign(obj)) {
                // bcsign is 1 or -1 here, so a blessed ring gets a plus and a cursed one a minus.
                // The blessing therefore has to be rolled before the enchantment.
                obj->enchantment = static_cast<int8_t>(bcsign(obj) * rne(3));
            } else {
                obj->enchantment = static_cast<int8_t>(rn2(2) ? rne(3) : -rne(3));
            }
        }
        // a chargeable ring is never +0
        if (obj->enchantment == 0) {
            obj->enchantment = static_cast<int8_t>(rn2(2) ? rne(8) + 1 : -rne(8) - 1);
        }
        // Four in five of the rings with a minus are cursed, whatever the earlier roll left them.
        if (obj->enchantment < 0 && rn2(5)) {
            curse(obj);
        }
    } else if (rn2(10) &&
               (k == RIN_TELEPORTATION || k == RIN_POLYMORPH || k == RIN_AGGRAVATE_MONSTER ||
                k == RIN_SLEEPING || k == RIN_HUNGER || !rn2(9))) {
        curse(obj);
    }
}

void init_amulet(object *obj) {
    int k = obj->kind;
    if (k == AMULET_OF_YENDOR) {
        flags.tactics_flag = 1;
    }
    if (rn2(10) &&
        (k == AMULET_OF_STRANGULATION || k == AMULET_OF_CHANGE || k == AMULET_OF_RESTFUL_SLEEP)) {
        curse(obj);
    } else {
        blessorcurse(obj, 10);
    }
}

void init_tool(object *obj) {
    switch (obj->kind) {
    case LARGE_BOX:
    case CHEST:
        // The lock, on four boxes in five, and the trap, on one in ten, are rolled independently,
        // so a box may have both.
        obj->locked = rn2(5) ? 1 : 0;
        obj->trapped = !rn2(10) ? 1 : 0;
        mkbox_cnts(obj);
        break;
    case ICE_BOX:
    case SACK:
    case OILSKIN_SACK:
    case BAG_OF_HOLDING:
    case MEDICAL_KIT:
        mkbox_cnts(obj);
        break;
    case TALLOW_CANDLE:
    case WAX_CANDLE:
        obj->enchantment = 1;
        obj->lit = 0;
        // The burning time follows from the price: a candle costing 10 burns for 200 turns.
        obj->age = 20 * objects[obj->kind].cost;
        // Half the time a single candle, otherwise 1 to 7, so a single one comes up in four draws
        // out of seven.
        obj->quantity = rn2(2) ? 1 + rn2(7) : 1;
        blessorcurse(obj, 5);
        break;
    case MAGIC_CANDLE:
    case MAGIC_LAMP:
        obj->enchantment = 1;
        obj->lit = 0;
        blessorcurse(obj, 2);
        break;
    case OIL_LAMP:
    case BRASS_LANTERN:
        obj->enchantment = 1;
        obj->age = 1000 + rn2(500);
        obj->lit = 0;
        blessorcurse(obj, 5);
        break;
    case TORCH:
        obj->enchantment = 0;
        obj->age = 600 + rn2(300);
        obj->lit = 0;
        obj->quantity = rnd(3);
        blessorcurse(obj, 5);
        break;
    case GREEN_LIGHTSABER:
    case BLUE_LIGHTSABER:
    case RED_LIGHTSABER:
        obj->lit = 0;
        obj->age = 1000 + rn2(500);
        blessorcurse(obj, 2);
        break;
    case RED_DOUBLE_LIGHTSABER:
        obj->alt_mode = 0;
        obj->lit = 0;
        obj->age = 1000 + rn2(500);
        blessorcurse(obj, 2);
        break;
    case BAG_OF_TRICKS:
    case HORN_OF_PLENTY:
        obj->enchantment = static_cast<int8_t>(10 + rn2(20));
        break;
    case MAGIC_FLUTE:
    case FROST_HORN:
    case FIRE_HORN:
    case MAGIC_HARP:
    case DRUM_OF_EARTHQUAKE:
        obj->enchantment = static_cast<int8_t>(10 + rn2(5));
        break;
    case EXPENSIVE_CAMERA:
    case TINNING_KIT:
    case MAGIC_MARKER:
        obj->enchantment = static_cast<int8_t>(30 + rn2(70));
        break;
    case CRYSTAL_BALL:
        obj->enchantment = static_cast<int8_t>(3 + rn2(10));
        blessorcurse(obj, 2);
        break;
    case CAN_OF_GREASE:
        obj->enchantment = static_cast<int8_t>(10 + rn2(25));
        blessorcurse(obj, 10);
        break;
    case FIGURINE: {
        int tryct = 0;
        do {
            obj->species = rndmonnum();
        } while ((mons[obj->species].flags2 & NATURE_HUMAN) && ++tryct < 31);
        blessorcurse(obj, 4);
        break;
    }
    case BELL_OF_OPENING:
        obj->enchantment = 3;
        break;
    default:
        break;
    }
}

bool forbids_corpse(int mndx) {
    // The species indexes mvitals directly, so callers rule out -1 first.
    return (mvitals[mndx].mvflags & MV_NOCORPSE) != 0;
}

// A species that leaves a corpse, from a random draw; -1 when the draw gives none.
int random_corpse_species() {
    int m = undead_to_corpse(rndmonnum());
    return valid_species(m) ? m : -1;
}

void init_food(object *obj) {
    obj->eaten = 0;
    obj->locked = 0; // not rotten
    switch (obj->kind) {
    case CORPSE: {
        int tryct = 50;
        int m;
        do {
            // Up to 50 draws for a species that may leave a corpse. The counter falls only after a
            // bad draw, so it is 0 just when all 50 failed; a good fiftieth draw still leaves it
            // at 1.
            m = random_corpse_species();
        } while ((m < 0 || forbids_corpse(m)) && --tryct > 0);
        obj->species = tryct == 0 ? PM_HUMAN : m;
        break;
    }
    case EGG:
        // An egg without a species has no hatching timer. One in three tries for a species, and
        // stays without one if none of 200 draws can hatch.
        obj->species = -1;
        if (!rn2(3)) {
            for (int tryct = 200; tryct > 0; --tryct) {
                int m = can_be_hatched(rndmonnum());
                if (valid_species(m) && !dead_species(m, true)) {
                    obj->species = m;
                    attach_egg_hatch_timeout(obj);
                    break;
                }
            }
        }
        break;
    case KELP_FROND:
        obj->quantity = rnd(2);
        break;
    case SLIME_MOLD:
        // The enchantment of a slime mold holds the number of its fruit, not a bonus.
        obj->enchantment = static_cast<int8_t>(current_fruit);
        break;
    case TIN:
        // The species and the enchantment together say what is in a tin: enchantment 1 is spinach,
        // a species is its meat, and -1 with enchantment 0 is neither. The last also remains when
        // 200 draws find no fitting species.
        obj->species = -1;
        if (!rn2(6)) {
            obj->enchantment = 1; // spinach
        } else {
            for (int tryct = 200; tryct > 0; --tryct) {
                int m = random_corpse_species();
                if (m >= 0 && mons[m].cnutrit && !forbids_corpse(m)) {
                    obj->species = m;
                    break;
                }
            }
        }
        blessorcurse(obj, 10);
        break;
    default:
        break;
    }
    // Runs after the switch and overwrites the quantity, so a kind that sets its own, as kelp
    // does, has to be excluded here. Corpses and meat rings stay single; for other food one in six
    // comes as a pair.
    if (obj->kind != CORPSE && obj->kind != MEAT_RING && obj->kind != KELP_FROND) {
        obj->quantity = rn2(6) ? 1 : 2;
    }
}

void init_wand(object *obj) {
    if (obj->kind == WAN_WISHING) {
        obj->enchantment = static_cast<int8_t>(rnd(3));
        if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
            obj->invisible = 1;
        }
        if (!rn2(2)) {
            obj->recharge_count = 1;
        }
    } else {
        // Wands without a direction start with 15 to 19 charges, the others with 8 to 12.
        obj->enchantment =
            static_cast<int8_t>(objects_direction(obj->kind) == NODIR ? rn2(5) + 15 : rn2(5) + 8);
    }
    blessorcurse(obj, 17);
    if (obj->kind != WAN_WISHING) {
        obj->recharge_count = 0;
    }
}

void init_gem(object *obj) {
    switch (obj->kind) {
    case HEALTHSTONE:
    case LOADSTONE:
        curse(obj);
        break;
    case ROCK:
        // A stack of 6 to 11, which mkbox_cnts cuts to one when it turns the rock into a gem.
        obj->quantity = 6 + rn2(6);
        break;
    case LUCKSTONE:
        obj->quantity = 1;
        break;
    default:
        obj->quantity = rn2(6) ? 1 : 2;
        break;
    }
}

void init_rock(object *obj) {
    if (obj->kind != STATUE) {
        return;
    }
    obj->species = rndmonnum();
    // The roll must exceed 10, so a book needs odds of at least 12, that is a difficulty of 4.
    // There the chance is 1 in 12; at difficulty 20 the odds are 20 and the rolls 11 to 19 give 9
    // in 20. Tiny statues get none.
    int odds = level_difficulty() / 2 + 10;
    if (mons[obj->species].msize != SIZE_TINY && rn2(odds > 0 ? odds : 1) > 10) {
        if (object *book = mkobj(SPBOOK_CLASS, false)) {
            add_to_container(obj, book);
        }
    }
}

} // namespace

// ---- list operations -------------------------------------------------------------------------

void extract_nobj(object *obj, object **list_head) {
    // Walks the links themselves instead of the nodes, so taking off the head needs no case of its
    // own. The object keeps its old next pointer, which replace_object depends on, and becomes
    // OBJ_FREE. An object missing from the list means the place field and the lists disagree,
    // which ends the game.
    for (object **p = list_head; *p; p = &(*p)->next) {
        if (*p == obj) {
            *p = obj->next;
            obj->place = OBJ_FREE;
            return;
        }
    }
    panic("extract_nobj: object lost");
}

void extract_nexthere(object *obj, object **square_head) {
    // Takes the object off the pile of its square but leaves its place alone. A floor object is on
    // two lists, and extract_nobj on the level's list is the step that marks it free.
    for (object **p = square_head; *p; p = &(*p)->link.next_here) {
        if (*p == obj) {
            *p = obj->link.next_here;
            return;
        }
    }
    panic("extract_nexthere: object lost");
}

// Puts a free object on the level's list and on the pile of its square, two lists that must agree.
// The link union then holds the next object of the pile.
void place_object(object *obj, int x, int y) {
    if (obj->place != OBJ_FREE) {
        panic("place_object: obj not free");
    }
    // the grid is indexed by these; a position off the map would write past it
    if (x < 0 || x >= COLNO || y < 0 || y >= ROWNO) {
        panic("place_object: bad position (%d,%d)", x, y);
    }
    obj_no_longer_held(obj);
    object *&head = level.object_grid[x][y];
    // boulders stay on top of their pile
    if (head && head->kind == BOULDER) {
        obj->link.next_here = head->link.next_here;
        head->link.next_here = obj;
    } else {
        obj->link.next_here = head;
        head = obj;
    }
    obj->x = static_cast<int8_t>(x);
    obj->y = static_cast<int8_t>(y);
    obj->place = OBJ_FLOOR;
    obj->next = level.object_list;
    level.object_list = obj;
    // sight is told once the boulder lies in the pile, where the vision tables look for it
    if (obj->kind == BOULDER) {
        block_point(x, y);
    }
    // Runs after the place is set to OBJ_FLOOR, since the ice test looks at the place; earlier, a
    // corpse put on ice would keep its normal clock.
    if (obj->timer_count) {
        obj_timer_checks(obj, x, y, 0);
    }
}

void remove_object(object *obj) {
    if (obj->place != OBJ_FLOOR) {
        panic("remove_object: obj not on floor");
    }
    int x = obj->x;
    int y = obj->y;
    // Both lists have to give the object up. Taking it off the level's list also marks it free, so
    // the timer check below sees an object off the floor and ends any slowing by ice.
    extract_nexthere(obj, &level.object_grid[x][y]);
    extract_nobj(obj, &level.object_list);
    // only now is the square without this boulder; another may still be there
    if (obj->kind == BOULDER) {
        unblock_point(x, y);
    }
    if (obj->timer_count) {
        obj_timer_checks(obj, x, y, 0);
    }
}

// Takes an object off whichever list its place names and leaves a free object as it is, so callers
// need not know where it was. The hero's inventory goes through freeinv and the floor through
// remove_object, which do more than unlink.
void obj_extract_self(object *obj) {
    switch (obj->place) {
    case OBJ_FREE:
        break;
    case OBJ_FLOOR:
        remove_object(obj);
        break;
    case OBJ_CONTAINED: {
        // The container is read before the unlinking and reweighed after it, together with every
        // container around it.
        object *container = obj->link.container;
        extract_nobj(obj, &container->contents);
        container_weight(container);
        break;
    }
    case OBJ_INVENT:
        freeinv(obj);
        break;
    case OBJ_MINVENT:
        extract_nobj(obj, &obj->link.carrier->inventory);
        break;
    case OBJ_MIGRATING:
        extract_nobj(obj, &migrating_objs);
        break;
    case OBJ_BURIED:
        extract_nobj(obj, &level.buried_object_list);
        break;
    case OBJ_ONBILL:
        extract_nobj(obj, &billobjs);
        break;
    default:
        panic("obj_extract_self");
    }
}

// Puts a free object into the container, merging it with a like stack when it can. The returned
// pointer is the object that is now inside; after a merge the one passed in must not be used. The
// container's weight is not updated, so callers do that once their additions are done.
object *add_to_container(object *container, object *obj) {
    if (obj->place != OBJ_FREE) {
        panic("add_to_container: obj not free");
    }
    if (container->place != OBJ_INVENT && container->place != OBJ_MINVENT) {
        obj_no_longer_held(obj);
    }
    for (object *otmp = container->contents; otmp; otmp = otmp->next) {
        if (merged(&otmp, &obj)) {
            return otmp;
        }
    }
    obj->place = OBJ_CONTAINED;
    obj->link.container = container;
    obj->next = container->contents;
    container->contents = obj;
    return obj;
}

// Returns 1 when the object was merged into a stack the monster already carries, and 0 when it was
// added at the head of its inventory. Where held is given, it receives the record to go on with,
// since a merged one must not be used.
int add_to_minv(monster *mon, object *obj, object **held) {
    if (obj->place != OBJ_FREE) {
        panic("add_to_minv: obj not free");
    }
    for (object *otmp = mon->inventory; otmp; otmp = otmp->next) {
        if (merged(&otmp, &obj)) {
            if (held) {
                *held = otmp;
            }
            return 1;
        }
    }
    if (held) {
        *held = obj;
    }
    obj->place = OBJ_MINVENT;
    obj->link.carrier = mon;
    obj->next = mon->inventory;
    mon->inventory = obj;
    return 0;
}

void add_to_migration(object *obj) {
    if (obj->place != OBJ_FREE) {
        panic("add_to_migration: obj not free");
    }
    obj->place = OBJ_MIGRATING;
    obj->next = migrating_objs;
    migrating_objs = obj;
}

// Leaves x and y as they are. obj_ice_effects finds a buried object by them, so they must already
// hold the square it lies under.
void add_to_buried(object *obj) {
    if (obj->place != OBJ_FREE) {
        panic("add_to_buried: obj not free");
    }
    obj->place = OBJ_BURIED;
    obj->next = level.buried_object_list;
    level.buried_object_list = obj;
}

// Puts the new object exactly where the old one stood and leaves the old one free. The new one
// takes over the links, the old one is pointed at it, and the usual extraction then joins the
// neighbours. With A, old, B: new points to B, old to new, and taking out old leaves A, new, B.
void replace_object(object *old_obj, object *new_obj) {
    new_obj->place = old_obj->place;
    switch (old_obj->place) {
    case OBJ_FREE:
        break;
    case OBJ_FLOOR:
        new_obj->next = old_obj->next;
        // The link has to be copied before the old object's next_here is overwritten below, or the
        // new object would point at itself and the rest of the pile would be lost.
        new_obj->link = old_obj->link;
        new_obj->x = old_obj->x;
        new_obj->y = old_obj->y;
        old_obj->next = new_obj;
        old_obj->link.next_here = new_obj;
        extract_nobj(old_obj, &level.object_list);
        extract_nexthere(old_obj, &level.object_grid[old_obj->x][old_obj->y]);
        break;
    case OBJ_CONTAINED:
        new_obj->next = old_obj->next;
        new_obj->link = old_obj->link;
        old_obj->next = new_obj;
        extract_nobj(old_obj, &old_obj->link.container->contents);
        break;
    case OBJ_INVENT:
        new_obj->next = old_obj->next;
        old_obj->next = new_obj;
        extract_nobj(old_obj, &invent);
        break;
    case OBJ_MINVENT:
        new_obj->next = old_obj->next;
        new_obj->link = old_obj->link;
        old_obj->next = new_obj;
        extract_nobj(old_obj, &old_obj->link.carrier->inventory);
        break;
    case OBJ_MIGRATING:
        new_obj->next = old_obj->next;
        old_obj->next = new_obj;
        extract_nobj(old_obj, &migrating_objs);
        break;
    case OBJ_BURIED:
        new_obj->next = old_obj->next;
        old_obj->next = new_obj;
        extract_nobj(old_obj, &level.buried_object_list);
        break;
    case OBJ_ONBILL:
        new_obj->next = old_obj->next;
        old_obj->next = new_obj;
        extract_nobj(old_obj, &billobjs);
        break;
    default:
        panic("replace_object: obj position");
    }
}

// Weighs the container and then each one around it, from the inside out, because weight reads
// containers' contents and an outer stored weight depends on the inner ones. It stops at the first
// container that is not itself contained.
void container_weight(object *container) {
    for (;;) {
        container->total_weight = static_cast<uint32_t>(weight(container));
        if (container->place != OBJ_CONTAINED) {
            break;
        }
        container = container->link.container;
    }
}

// Takes out the first object that resists destruction, looking into nested containers first, and
// returns it free; null means none was found. It returns right after one extraction because the
// list has changed, so a caller wanting all of them calls again until null. A container with
// contents is searched but not tested itself.
object *container_extract_indestructable(object *container) {
    for (object *obj = container->contents; obj; obj = obj->next) {
        if (obj->contents) {
            if (object *found = container_extract_indestructable(obj)) {
                return found;
            }
        } else if (obj_resists_destruction(obj)) {
            obj_extract_self(obj);
            return obj;
        }
    }
    return nullptr;
}

// Empties a monster's inventory, freeing each object or, if it resists destruction, leaving it on
// the monster's square.
void discard_minvent(monster *mon) {
    object *otmp;
    while ((otmp = mon->inventory) != nullptr) {
        // contents first, so that nothing is freed along with its container
        while (otmp->contents) {
            object *inner = otmp->contents;
            obj_extract_self(inner);
            add_to_minv(mon, inner);
            // The piece just taken out goes to the head of the inventory unless it merged, so the
            // head is read again and its own contents come out next. Nested containers are emptied
            // this way without recursion.
            otmp = mon->inventory;
        }
        obj_extract_self(otmp);
        if (otmp == mon->wielded) {
            mon->wielded = nullptr; // nothing may hold on to a weapon that is freed or left here
        }
        if (obj_resists_destruction(otmp)) {
            impossible("%s discarded from %s inventory", obj_typename(otmp->kind),
                       s_suffix(mon_nam(mon)));
            place_object(otmp, mon->x, mon->y);
        } else {
            obfree(otmp, nullptr);
        }
    }
}

// Clears the pointers kept elsewhere that may still name this object, before its memory goes. A
// new global that holds on to an object needs its reset here.
void let_go_of(object *obj) {
    slots_let_go(obj);
    if (obj == thrownobj) {
        thrownobj = nullptr;
    }
    if (obj == current_wand) {
        current_wand = nullptr; // the zap under way learns that its wand went
    }
    // a meal, a tin being opened or a book being studied may not follow a record that is gone
    food_disappears(obj);
    book_disappears(obj);
}

// Frees the record of an object that is on no list. The slots, timers and light source refer to it
// by pointer and are released first, while the record can still be read. Contents are not handled,
// so they have to be dealt with beforehand.
void dealloc_obj(object *obj) {
    if (obj->place != OBJ_FREE) {
        panic("dealloc_obj: obj not free");
    }
    let_go_of(obj);
    if (obj->timer_count) {
        obj_stop_timers(obj);
    }
    if (obj_sheds_light(obj)) {
        del_light_source(0, obj);
    }
    std::free(obj);
}

// ---- record operations -----------------------------------------------------------------------

namespace {

// A copy of the object's record, with its extra data and name, under an identity of its own.
// What belongs to the original alone stays with it: the slots it is worn in, its light and its
// timers (a piece split off gets a light and timers of its own afterwards, a bill's copy none).
object *copy_of_record(object *obj) {
    // The size covers the record and the data after it, but the assignment copies just the fixed
    // part, hence copy_tail. The list links and the contents pointer are copied as they stand, and
    // each caller has to set right what must not be shared.
    auto *copy = static_cast<object *>(alloc(static_cast<size_t>(obj_alloc_size(obj))));
    *copy = *obj;
    copy_tail(copy, obj);
    copy->id = next_ident();
    copy->lit = 0;
    copy->timer_count = 0;
    copy->worn_mask = 0;
    return copy;
}

} // namespace

// Splits n pieces off a stack and returns them: a stack of 10 split by 3 stays at 7, and the new
// one holds 3. At least one piece must remain, and an object with contents is refused because both
// halves would point at the same contents.
object *splitobj(object *obj, int32_t n) {
    if (obj->contents || n < 1 || n >= obj->quantity) {
        panic("splitobj");
    }
    object *otmp = copy_of_record(obj);
    obj->quantity -= n;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    otmp->quantity = n;
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    // The copy already carries the old next and next_here pointers, so pointing the original at it
    // puts it right behind on both lists. Its place and holder were copied too.
    obj->next = otmp;
    if (obj->place == OBJ_FLOOR) {
        obj->link.next_here = otmp;
    }
    if (obj->unpaid) {
        splitbill(obj, otmp);
    }
    // The copy was made with neither timers nor light, so those of the original are duplicated
    // here, after both halves exist with their own quantities.
    if (obj->timer_count) {
        obj_split_timers(obj, otmp);
    }
    if (obj_sheds_light(obj)) {
        obj_split_light_source(obj, otmp);
    }
    return otmp;
}

// Charges the hero for the object by putting a stand-alone copy on the bill, while the object
// itself stops being unpaid. An entry already on the bill is taken off first, so it is not charged
// twice.
void bill_dummy_object(object *obj) {
    if (obj->unpaid) {
        subfrombill(obj, shop_keeper(u.shops[0]));
    }
    // the bill's copy is worn by nobody and burns nowhere: a wielded candle lit in a shop, a
    // lamp or a torch billed as it burns, leave their slot and their light to the object itself
    object *dummy = copy_of_record(obj);
    // Contents are billed one by one through recursion. The copy then drops its contents pointer,
    // since those objects still belong to the original; obj_sanity_check reports a billed object
    // that has contents.
    for (object *inner = obj->contents; inner; inner = inner->next) {
        bill_dummy_object(inner);
    }
    dummy->contents = nullptr;
    dummy->next = nullptr;
    dummy->link.next_here = nullptr;
    dummy->place = OBJ_FREE;
    dummy->in_use = 0;
    addtobill(dummy, false, true, true);
    // addtobill returns nothing that is used here, so the place tells whether the copy was taken.
    // One that was not is still free and would otherwise be lost.
    if (dummy->place != OBJ_ONBILL) {
        // no bill took it (no keeper in his shop, or a full bill)
        dealloc_obj(dummy);
    }
    if (obj->place != OBJ_INVENT) {
        obj->free_of_charge = 1;
    }
    obj->unpaid = 0;
}

// Works out the weight of the whole stack from its kind, quantity and contents without storing it,
// so total_weight has to be set again after a change to any of these. An invalid kind weighs 0.
int weight(object *obj) {
    int kind = obj->kind;
    if (!valid_kind(kind)) {
        return 0;
    }
    int wt = objects[kind].weight;
    bool has_species = valid_species(obj->species);

    if (kind == LARGE_BOX && obj->enchantment == 1) {
        wt += mons[PM_HOUSECAT].cwt; // it holds the cat
    }
    if (is_container_kind(kind) || kind == STATUE) {
        if (kind == STATUE && has_species) {
            // A statue weighs one and a half times the creature and replaces the weight from the
            // table: a creature of 1450 gives 3 * 1450 / 2 = 2175. Its contents are added on top.
            wt = obj->quantity * (3 * mons[obj->species].cwt / 2);
        }
        // Summed in a wider type, so that the total can be capped at INT_MAX instead of
        // overflowing.
        long long s = 0;
        for (object *c = obj->contents; c; c = c->next) {
            s += weight(c);
        }
        if (kind == BAG_OF_HOLDING) {
            if (obj->cursed) {
                // A cursed bag multiplies the weight of its contents by 2, or by 4 when it is an
                // artifact.
                s *= obj->artifact ? 4 : 2;
            } else {
                int div = (obj->artifact ? 3 : 2) * (obj->blessed ? 2 : 1);
                // Rounds up, so contents that weigh something do not shrink to nothing. Contents
                // of 101 count 51 in an uncursed bag and 26 in a blessed one; in an artifact bag
                // they count 34, or 17 when blessed.
                s = (s + div - 1) / div;
            }
        }
        long long total = wt + s;
        return total > INT_MAX ? INT_MAX : static_cast<int>(total);
    }
    if (kind == CORPSE && has_species) {
        long long cw = static_cast<long long>(obj->quantity) * mons[obj->species].cwt;
        int w = cw > 32767 ? 32767 : static_cast<int>(cw);
        return obj->eaten ? eaten_stat(w, obj) : w;
    }
    if (obj->class_code == FOOD_CLASS && obj->eaten) {
        return eaten_stat(wt * obj->quantity, obj);
    }
    if (obj->class_code == COIN_CLASS) {
        // Coins weigh one per hundred, rounded to the nearest: 49 weigh 0, 50 weigh 1 and 150
        // weigh 2.
        return static_cast<int>((static_cast<long long>(obj->quantity) + 50) / 100);
    }
    // A ball keeps the weight it has stored, which need not be the one from the table. A new ball
    // has none yet and takes the table's weight below.
    if (kind == HEAVY_IRON_BALL && obj->total_weight) {
        return static_cast<int>(obj->total_weight);
    }
    if (wt) {
        long long w = static_cast<long long>(wt) * obj->quantity;
        return w > INT_MAX ? INT_MAX : static_cast<int>(w);
    }
    // Kinds with a table weight of 0 weigh half a unit each, rounded up, so one weighs 1 and three
    // weigh 2.
    return static_cast<int>((static_cast<long long>(obj->quantity) + 1) / 2);
}

int bcsign(const object *obj) {
    // Gives 1 for blessed, -1 for cursed and 0 for neither. The casts keep the subtraction signed.
    return static_cast<int>(obj->blessed) - static_cast<int>(obj->cursed);
}

// Sets the curse first and then brings up to date what follows from it: the weapon slots, luck,
// health or bag weight, and the timer of a figurine someone carries. Writing the cursed field
// directly would skip all of these.
void curse(object *obj) {
    obj->blessed = 0;
    obj->cursed = 1;
    if (obj == uwep && (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
        objects_flag(obj->kind, KF_BULKY)) {
        reset_remarm();
    }
    if (obj == uswapwep && u.two_weapon) {
        drop_uswapwep();
    }
    bc_updates(obj);
    if (obj->kind == FIGURINE && valid_species(obj->species) && !dead_species(obj->species, true) &&
        (obj->place == OBJ_INVENT || obj->place == OBJ_MINVENT)) {
        attach_fig_transform_timeout(obj);
    }
}

void uncurse(object *obj) {
    obj->cursed = 0;
    bc_updates(obj);
}

void bless(object *obj) {
    obj->cursed = 0;
    obj->blessed = 1;
    bc_updates(obj);
    // Blessing ends the transformation timer that curse may have attached.
    if (obj->kind == FIGURINE && obj->timer_count) {
        stop_timer(TT_FIG_TRANSFORM, obj);
    }
}

void unbless(object *obj) {
    obj->blessed = 0;
    bc_updates(obj);
    if (obj->kind == FIGURINE && obj->timer_count) {
        stop_timer(TT_FIG_TRANSFORM, obj);
    }
}

// Gives one object in chance a curse or a blessing, with equal odds: a chance of 10 makes 5 in 100
// cursed and 5 in 100 blessed. An object that is already either one is left alone, so initialisers
// may set the state before calling this.
void blessorcurse(object *obj, int chance) {
    if (obj->blessed || obj->cursed) {
        return;
    }
    if (!rn2(chance)) {
        if (!rn2(2)) {
            curse(obj);
        } else {
            bless(obj);
        }
    }
}

bool is_metallic(const object *obj) {
    return is_metallic_kind(obj->kind);
}

bool is_box(const object *obj) {
    return obj->kind == LARGE_BOX || obj->kind == CHEST;
}

bool petrifying_corpse(const object *obj) {
    return obj && obj->kind == CORPSE && touch_petrifies(obj->species);
}

object *boulder_at(int x, int y) {
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->kind == BOULDER) {
            return o;
        }
    }
    return nullptr;
}

bool is_flammable(const object *obj) {
    if (!valid_kind(obj->kind)) {
        return false;
    }
    if (objects[obj->kind].property == prop::fire_resistance || obj->kind == WAN_FIRE) {
        return false;
    }
    int mat = objects_material(obj->kind);
    // The comparison relies on the order of the material numbers, here and in is_rottable: a
    // material placed at or below MAT_WOOD counts as both flammable and rottable.
    return (mat <= MAT_WOOD && mat != MAT_LIQUID) || mat == MAT_PLASTIC;
}

bool is_rottable(const object *obj) {
    if (!valid_kind(obj->kind)) {
        return false;
    }
    int mat = objects_material(obj->kind);
    return mat <= MAT_WOOD && mat != MAT_LIQUID;
}

bool obj_resists_destruction(const object *obj) {
    int k = obj->kind;
    return k == AMULET_OF_YENDOR || k == CANDELABRUM_OF_INVOCATION || k == BELL_OF_OPENING ||
           k == SPE_BOOK_OF_THE_DEAD || obj->artifact == ART_KEY_OF_LAW ||
           obj->artifact == ART_KEY_OF_NEUTRALITY || obj->artifact == ART_KEY_OF_CHAOS;
}

// Stores a monster's id in the object's extra data and returns the object, which may be a new
// record, so the caller must replace its pointer. Null comes back for a missing object or an id of
// 0.
object *obj_attach_mid(object *obj, uint32_t monster_id) {
    if (!obj || !monster_id) {
        return nullptr;
    }
    // the id needs four bytes of extra data; a record without them grows first
    if (obj->name_length || obj->extra_length < 4) {
        obj = realloc_obj(obj, 4, &monster_id, obj->name_length, obj_name(obj));
    } else {
        std::memcpy(obj_extra(obj), &monster_id, sizeof monster_id);
        obj->extra_length = 4;
    }
    if (obj->extra_length) {
        obj->attachment = OATTACHED_M_ID;
    }
    return obj;
}

// Gives the monster stored in an object, or null when there is none or its sizes do not fit.
// Without make_copy the pointer leads into the object's own record and is good for as long as that
// record is. With it the caller gets a separate block and has to free it.
monster *get_mtraits(object *obj, bool make_copy) {
    if (!obj->extra_length || obj->attachment != OATTACHED_MONST ||
        obj->extra_length < static_cast<int>(sizeof(monster))) {
        return nullptr;
    }
    auto *saved = reinterpret_cast<monster *>(obj_extra(obj));
    // The stored monster may be followed by its own extension and name. The first test made sure
    // that the fixed part is there, so these lengths can be read and compared with what the object
    // holds.
    int size = static_cast<int>(sizeof(monster)) + saved->extension_length + saved->name_length;
    if (saved->extension_length < 0 || size > obj->extra_length) {
        return nullptr; // a damaged record claims more than it holds
    }
    if (!make_copy) {
        return saved;
    }
    auto *copy = static_cast<monster *>(alloc(static_cast<size_t>(size)));
    std::memcpy(copy, saved, static_cast<size_t>(size));
    return copy;
}

int32_t peek_at_iced_corpse_age(const object *obj) {
    // The stored age of a corpse on ice is shifted back, so reading it directly would make the
    // corpse look too old. This gives the true value without touching the timer.
    if (obj->kind == CORPSE && obj->recharge_count) {
        return static_cast<int32_t>(obj->age + (monstermoves - static_cast<long>(obj->age)) / 2);
    }
    return obj->age;
}

// Checks the clocks of the corpses on a square against its present terrain, for use when ice has
// formed or gone. A position off the map is ignored.
void obj_ice_effects(int x, int y, bool do_buried) {
    if (x < 0 || x >= COLNO || y < 0 || y >= ROWNO) {
        return;
    }
    for (object *otmp = level.object_grid[x][y]; otmp; otmp = otmp->link.next_here) {
        if (otmp->timer_count) {
            obj_timer_checks(otmp, x, y, 0);
        }
    }
    if (do_buried) {
        // Buried objects have no pile per square, so the level's whole buried list is searched by
        // position.
        for (object *otmp = level.buried_object_list; otmp; otmp = otmp->next) {
            if (otmp->x == x && otmp->y == y && otmp->timer_count) {
                obj_timer_checks(otmp, x, y, 0);
            }
        }
    }
}

const char *where_name(int place) {
    return (place >= 0 && place < NOBJ_STATES) ? where_names[place] : "unknown";
}

namespace {

void sanity_contents(object *container, const char *mesg) {
    char buf1[20];
    char buf2[20];
    for (object *obj = container->contents; obj; obj = obj->next) {
        if (obj->place != OBJ_CONTAINED) {
            pline("%scontained %s obj %s: %s\n", "", mesg, fmt_ptr(obj, buf1),
                  where_name(obj->place));
        } else if (obj->link.container != container) {
            pline("%s%s obj %s not in container %s\n", "", mesg, fmt_ptr(obj, buf1),
                  fmt_ptr(container, buf2));
        }
    }
}

// Reports each object whose place does not match the list it was found on. Nothing is repaired.
void sanity_list(object *list, int want, const char *mesg) {
    char buf[20];
    for (object *obj = list; obj; obj = obj->next) {
        if (obj->place != want) {
            pline("%s%s obj %s %s: %s\n", "", mesg, fmt_ptr(obj, buf), where_name(obj->place),
                  doname(obj));
        }
        sanity_contents(obj, mesg);
    }
}

} // namespace

void obj_sanity_check() {
    char buf[20];
    for (object *obj = level.object_list; obj; obj = obj->next) {
        if (obj->place != OBJ_FLOOR) {
            pline("%s%s obj %s %s@(%d,%d): %s\n", "", "fobj sanity", fmt_ptr(obj, buf),
                  where_name(obj->place), obj->x, obj->y, doname(obj));
        }
        sanity_contents(obj, "fobj sanity");
    }
    // Floor objects are on two lists, so the piles are walked as well as the level's list; an
    // object may be wrong on one of them alone.
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            for (object *obj = level.object_grid[x][y]; obj; obj = obj->link.next_here) {
                if (obj->place != OBJ_FLOOR) {
                    pline("%s%s obj %s %s@(%d,%d): %s\n", "", "location sanity", fmt_ptr(obj, buf),
                          where_name(obj->place), obj->x, obj->y, doname(obj));
                }
            }
        }
    }
    sanity_list(invent, OBJ_INVENT, "invent sanity");
    sanity_list(migrating_objs, OBJ_MIGRATING, "migrating sanity");
    sanity_list(level.buried_object_list, OBJ_BURIED, "buried sanity");

    for (object *obj = billobjs; obj; obj = obj->next) {
        if (obj->place != OBJ_ONBILL) {
            pline("%s%s obj %s %s: %s\n", "", "bill sanity", fmt_ptr(obj, buf),
                  where_name(obj->place), doname(obj));
        }
        if (obj->contents) {
            pline("%s%s obj %s contains %s! %s\n", "", "bill sanity", fmt_ptr(obj, buf), "何か",
                  doname(obj));
        }
    }

    for (monster *mon = level.monster_list; mon; mon = mon->next) {
        for (object *obj = mon->inventory; obj; obj = obj->next) {
            if (obj->place != OBJ_MINVENT) {
                pline("%s%s obj %s %s: %s\n", "", "minvent sanity", fmt_ptr(obj, buf),
                      where_name(obj->place), doname(obj));
            } else if (obj->link.carrier != mon) {
                char buf2[20];
                // the object's name is copied: the monster's name reuses the naming buffers
                char objname[256];
                std::snprintf(objname, sizeof objname, "%s", doname(obj));
                pline("%s%s obj %s (%s) not held by mon %s (%s)\n", "", "minvent sanity",
                      fmt_ptr(obj, buf), objname, fmt_ptr(mon, buf2), mon_nam(mon));
            }
            sanity_contents(obj, "minvent sanity");
        }
    }
}

// ---- creation --------------------------------------------------------------------------------

uint32_t next_ident() {
    uint32_t id = flags.next_ident++;
    // An id of 0 is passed over when the counter comes round to it, so no object gets 0.
    if (id == 0) {
        id = flags.next_ident++;
    }
    return id;
}

// Makes one object of the given kind, or returns null for an invalid one. With init the class
// initialiser rolls its charges, curse state, species or contents; without it these stay zero for
// the caller to set. The result is free and on no list.
object *mksobj(int kind, bool init, bool artif) {
    int oclass = valid_kind(kind) ? objects[kind].class_code : static_cast<int>(ILLOBJ_CLASS);
    if (!valid_kind(kind) || (init && (oclass < WEAPON_CLASS || oclass > VENOM_CLASS))) {
        impossible("impossible mkobj %d, sym '%c'.", kind, oclass);
        return nullptr;
    }

    auto *obj = static_cast<object *>(alloc(sizeof(object)));
    *obj = zeroobj;
    obj->age = monstermoves;
    obj->id = next_ident();
    obj->class_code = static_cast<int8_t>(oclass);
    obj->quantity = 1;
    obj->kind = static_cast<int16_t>(kind);

    bool hidden_look = false;
    for (int c : dknowns) {
        hidden_look |= c == oclass;
    }
    // Wands, rings, potions and the other classes in dknowns start with their look unknown, and so
    // do the four shields below in spite of their class.
    obj->look_known = !hidden_look;
    if (kind == ELVEN_SHIELD || kind == URUK_HAI_SHIELD || kind == ORCISH_SHIELD ||
        kind == SHIELD_OF_REFLECTION) {
        obj->look_known = 0;
    }
    obj->detail_known = !objects_flag(kind, KF_HAS_DETAIL);

    bool sokoban_boulder = kind == BOULDER && u.level_now.dnum == dungeon_topology.sokoban_dnum;
    // Chance makes one object in 1250 invisible, but not coins, mummy wrappings or the boulders of
    // Sokoban.
    if (kind != MUMMY_WRAPPING && oclass != COIN_CLASS && !sokoban_boulder) {
        obj->invisible = !rn2(1250);
    }

    if (init) {
        switch (oclass) {
        case WEAPON_CLASS:
            init_weapon(obj);
            if (artif && !rn2(20)) {
                // mk_artifact's result replaces obj, so what follows works on whichever record it
                // returned.
                obj = mk_artifact(obj, A_NONE);
            }
            // For dynamite the age is a fuse that depends on the curse state, so it is set after
            // init_weapon: 2 to 16 when cursed, exactly 15 when blessed and 10 to 19 otherwise.
            if (obj->kind == STICK_OF_DYNAMITE) {
                obj->age = obj->cursed ? 2 + rn2(15) : obj->blessed ? 15 : 10 + rn2(10);
            }
            break;
        case ARMOR_CLASS:
            init_armor(obj);
            if (artif && !rn2(40)) {
                obj = mk_artifact(obj, A_NONE);
            }
            if (urole.malenum == PM_SAMURAI && obj->kind == SPLINT_MAIL &&
                (moves <= 1 || In_quest(&u.level_now))) {
                obj->proofed = 1;
                obj->proof_known = 1;
            }
            break;
        case RING_CLASS:
            init_ring(obj);
            break;
        case AMULET_CLASS:
            init_amulet(obj);
            break;
        case TOOL_CLASS:
            init_tool(obj);
            break;
        case FOOD_CLASS:
            init_food(obj);
            break;
        case POTION_CLASS:
            if (obj->kind == POT_OIL) {
                obj->age = 400;
            }
            blessorcurse(obj, 4);
            break;
        case SCROLL_CLASS:
            if (obj->kind != SCR_MAIL) {
                blessorcurse(obj, 4);
            }
            break;
        case SPBOOK_CLASS:
            if (obj->kind != SPE_BOOK_OF_THE_DEAD) {
                obj->enchantment = static_cast<int8_t>(2 + rn2(3));
            }
            blessorcurse(obj, 17);
            break;
        case WAND_CLASS:
            init_wand(obj);
            break;
        case GEM_CLASS:
            init_gem(obj);
            break;
        case ROCK_CLASS:
            init_rock(obj);
            break;
        default: // coins, iron balls, chains, venoms
            break;
        }
    }

    // Has to come after init_food, because the species decides which timer the corpse gets.
    if (obj->kind == CORPSE) {
        start_corpse_timeout(obj);
    }
    // One-of-a-kind objects go through mk_artifact whatever init and artif say, unless they were
    // made artifacts above.
    if (objects_flag(obj->kind, KF_ONE_OF_A_KIND) && !obj->artifact) {
        obj = mk_artifact(obj, A_NONE);
    }
    // Weighed last, when the quantity, species, curse state and contents are settled.
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    return obj;
}

// Makes a random object of a class; class 0 draws the class too, from a table of its own in
// Gehennom. A class number out of range is reported and then treated as 0.
object *mkobj(int oclass, bool artif) {
    if (oclass < 0 || oclass >= MAXOCLASSES) {
        impossible("mkobj: bad class %d", oclass);
        oclass = 0;
    }
    int r = rnd(1000);
    if (oclass == 0) {
        oclass = In_hell(&u.level_now) ? pick_class(hellprobs, 10) : pick_class(mkobjprobs, 10);
    }
    int i = bases[oclass];
    // Kinds of a class stand together, beginning at bases. With probabilities of 100 and 50, a
    // roll of 120 leaves 20 after the first kind and stops at the second. The class must add up to
    // 1000, or a high roll runs past its end and panics below.
    while (i < NUM_OBJECTS && objects[i].class_code == oclass &&
           (r -= objects[i].probability) > 0) {
        i++;
    }
    if (i >= NUM_OBJECTS || objects[i].class_code != oclass || !obj_actual_name(i)) {
        panic("probtype error, oclass=%d i=%d", oclass, i);
    }
    return mksobj(i, true, artif);
}

object *mksobj_at(int kind, int x, int y, bool init, bool artif) {
    object *obj = mksobj(kind, init, artif);
    if (obj) {
        place_object(obj, x, y);
    }
    return obj;
}

object *mkobj_at(int oclass, int x, int y, bool artif) {
    object *obj = mkobj(oclass, artif);
    if (obj) {
        place_object(obj, x, y);
    }
    return obj;
}

// Draws a kind from first to last, both included, weighted by probability. If first is not below
// last it returns first, and if the range has no probability at all each kind is equally likely.
int rnd_class(int first, int last) {
    // kind numbers from outside stay inside the table
    auto clamp_kind = [](int k) { return k < 0 ? 0 : k >= NUM_OBJECTS ? NUM_OBJECTS - 1 : k; };
    first = clamp_kind(first);
    last = clamp_kind(last);
    if (first >= last) {
        return first;
    }
    long s = 0;
    for (int i = first; i <= last; i++) {
        s += objects[i].probability;
    }
    if (s > 0) {
        long x = rnd(static_cast<int>(s));
        for (int i = first; i <= last; i++) {
            if (objects[i].probability && (x -= objects[i].probability) <= 0) {
                return i;
            }
        }
    }
    return first + rn2(last - first + 1);
}

// Prefers the species rndmonst picks for the present game. When it gives none, any species is
// drawn evenly until one may appear at random here, so the result is a usable index and not -1.
int rndmonnum() {
    if (species *ptr = rndmonst()) {
        return monsndx(ptr);
    }
    bool hell = In_hell(&u.level_now);
    int i;
    do {
        i = rn2(NUM_RANDOM_SPECIES);
    } while ((mons[i].geno & BIRTH_NEVER_RANDOM) ||
             (!hell && (mons[i].geno & BIRTH_ONLY_IN_GEHENNOM)));
    return i;
}

// Starts the single timer of a corpse: reviving, moulding or rotting, tried in that order. Lizards
// and lichens get none and so keep for good.
void start_corpse_timeout(object *corpse) {
    int mndx = corpse->species;
    if (mndx == PM_LIZARD || mndx == PM_LICHEN) {
        return;
    }
    bool known = valid_species(mndx);
    int adj = in_mklev ? 25 : 10;
    long age = monstermoves - static_cast<long>(corpse->age);
    // A fresh corpse has 250 turns to go and one of age 100 has 150. One already past 250 gets a
    // short remainder of 25 turns during level making, or 10 in play.
    long when = age <= ROT_AGE ? ROT_AGE - age : adj;
    long z = rnz(adj);
    short action = TT_ROT_CORPSE;
    bool chosen = false;

    if (is_rider(&mons[mndx])) {
        action = TT_REVIVE_MON;
        when = 12;
        // Starts at 12 turns and grows with two chances in three each time, so most waits are
        // short; 500 is the limit.
        while (when < 500 && rn2(RIDER_REVIVE_CHANCE)) {
            when++;
        }
        chosen = true;
    }
    // A corpse with erosion2 set skips the reviving test. The mark is cleared at the end, so it
    // counts for this one timer.
    if (!chosen && known && !corpse->erosion2 &&
        (mons[mndx].mlet == S_TROLL || mons[mndx].mlet == S_FUNGUS)) {
        int chance = mons[mndx].mlet == S_TROLL ? TROLL_REVIVE_CHANCE : FUNGUS_REVIVE_CHANCE;
        for (int t = 2; t <= 50; t++) {
            if (!rn2(chance)) {
                action = TT_REVIVE_MON;
                when = t;
                chosen = true;
                break;
            }
        }
    }
    // Acidic species do not mould and go straight on to rotting.
    if (!chosen && !(known && (mons[mndx].flags1 & BODY_ACIDIC))) {
        for (int t = 51; t <= ROT_AGE; t++) {
            if (!rn2(MOLD_CHANCE)) {
                action = TT_MOLDY_CORPSE;
                when = t;
                chosen = true;
                break;
            }
        }
    }
    if (!chosen) {
        action = TT_ROT_CORPSE;
        // Scatters the rotting time around its base: with adj at 10, a draw of 4 makes it 6 turns
        // sooner and a draw of 30 makes it 20 turns later.
        when += z - adj;
    }
    corpse->erosion2 = 0;
    start_timer(when, TIMER_OBJECT, action, corpse);
}

// Makes a corpse or statue of a species, with a monster's record stored in it if one is given.
// Position (0, 0) means a random place on the level. A valid mndx wins over the monster's own
// species.
object *mkcorpstat(int kind, monster *mon, int mndx, int x, int y, bool init) {
    if (kind != CORPSE && kind != STATUE) {
        impossible("making corpstat type %d", kind);
    }
    object *obj;
    if (x == 0 && y == 0) {
        obj = mksobj(kind, init, false);
        if (!obj) {
            return nullptr;
        }
        rloco(obj);
    } else {
        obj = mksobj_at(kind, x, y, init, false);
        if (!obj) {
            return nullptr;
        }
    }
    if (mon) {
        if (!valid_species(mndx)) {
            mndx = mon->species_number;
        }
        int size = static_cast<int>(sizeof(monster)) + mon->extension_length + mon->name_length;
        // Grows the record to hold the monster with its extension and name and keeps the object's
        // own name. The object may move, so obj takes the result.
        obj = realloc_obj(obj, size, mon, obj->name_length, obj_name(obj));
        auto *saved = reinterpret_cast<monster *>(obj_extra(obj));
        saved->species_number = static_cast<int16_t>(mon->species_number);
        // The stored copy outlives the monster's place in the level, so its list link, form and
        // inventory pointers are cleared to keep them from being followed later.
        saved->next = nullptr;
        saved->form = nullptr;
        saved->inventory = nullptr;
        obj->attachment = OATTACHED_MONST;
    }
    if (valid_species(mndx)) {
        int old = obj->species;
        obj->species = mndx;
        obj->total_weight = static_cast<uint32_t>(weight(obj));
        // The timer was started for the species mksobj chose. It has to be made anew if either
        // that species or the new one has special timing, or a troll could merely rot and a lizard
        // could decay. Between two plain species the running timer still fits.
        if (obj->kind == CORPSE && (special_corpse(old) || special_corpse(mndx))) {
            obj_stop_timers(obj);
            start_corpse_timeout(obj);
        }
    }
    return obj;
}

object *mk_named_object(int kind, int mndx, int x, int y, const char *name) {
    // Statues are made without init, so these do not get the spellbook that init_rock may put
    // inside.
    object *obj = mkcorpstat(kind, nullptr, mndx, x, y, kind != STATUE);
    if (obj && name && *name) {
        obj = oname(obj, name);
    }
    return obj;
}

// Makes the object and lets tt_oname give it a name. If that returns nothing, the unnamed object
// is kept.
object *mk_tt_object(int kind, int x, int y) {
    object *obj = mksobj_at(kind, x, y, kind != STATUE, false);
    if (obj) {
        if (object *named = tt_oname(obj)) {
            obj = named;
        }
    }
    return obj;
}

object *mkgold(int32_t amount, int x, int y) {
    object *gold = g_at(x, y);
    // An amount of 0 or less asks for a random sum that grows with depth: at difficulty 3 it is at
    // most 1 + 5 * 30 = 151.
    if (amount <= 0) {
        amount = 1 + rnd(difficulty_plus(2)) * rnd(30);
    }
    if (gold) {
        // Gold on the square grows in place, so the square keeps one pile. The sum is formed in a
        // wider type and capped at INT32_MAX rather than wrapping to a negative amount.
        long long q = static_cast<long long>(gold->quantity) + amount;
        gold->quantity = q > INT32_MAX ? INT32_MAX : static_cast<int32_t>(q);
    } else {
        gold = mksobj_at(GOLD_PIECE, x, y, true, false);
        gold->quantity = amount;
    }
    gold->total_weight = static_cast<uint32_t>(weight(gold));
    return gold;
}

object *rnd_treefruit_at(int x, int y) {
    return mksobj_at(treefruits[rn2(5)], x, y, true, false);
}
