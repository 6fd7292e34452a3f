// Shop prices: what an object is worth, what a keeper asks for it and what it offers for it.
#include "society/shk.h"
#include "society/shk_parts.h"

#include "combat/artifact.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "society/shknam.h"
#include "terrain/apply.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// Also true when the hero knows the kind but has not yet seen this particular object, as either
// missing piece of knowledge is enough.
bool kind_unknown(const object *o) {
    return !o->look_known || !objects_flag(o->kind, KF_KIND_KNOWN);
}

// Two separate ways to qualify: the tourist role up to level 14, or for anyone a visible uarmu
// with no uarm and no visible uarmc over it. An invisible uarmc hides nothing, so it does not help
// the hero here.
bool tourist_like() {
    return (urole.malenum == PM_TOURIST && u.exp_level <= 14) ||
           (uarmu && !uarmu->invisible && !uarm && (!uarmc || uarmc->invisible));
}

bool wears_dunce_cap() {
    return uarmh && uarmh->kind == DUNCE_CAP && !uarmh->invisible;
}

// Pairs each worthless glass with two real gems of like colour; glass_price quotes the cost of one
// of them, so an unidentified piece is not given away by its price.
struct glass_row {
    int glass, pseudo, otherwise;
};
constexpr glass_row glass_rows[] = {
    {WORTHLESS_WHITE_GLASS, DIAMOND, OPAL},       {WORTHLESS_BLUE_GLASS, SAPPHIRE, AQUAMARINE},
    {WORTHLESS_RED_GLASS, RUBY, JASPER},          {WORTHLESS_YELLOWISH_BROWN_GLASS, AMBER, TOPAZ},
    {WORTHLESS_ORANGE_GLASS, JACINTH, AGATE},     {WORTHLESS_YELLOW_GLASS, CITRINE, CHRYSOBERYL},
    {WORTHLESS_BLACK_GLASS, BLACK_OPAL, JET},     {WORTHLESS_GREEN_GLASS, EMERALD, JADE},
    {WORTHLESS_VIOLET_GLASS, AMETHYST, FLUORITE},
};

long glass_price(int kind) {
    // The choice rests only on the birth time and the kind, with no random roll, so asking again
    // gives the same answer. With a kind of 440, remainders 220 to 439 pick the pseudo gem and 0
    // to 219 the other.
    const bool pseudo = static_cast<long>(u.birth_time % kind) >= kind / 2;
    for (const glass_row &g : glass_rows) {
        if (g.glass == kind) {
            return objects[pseudo ? g.pseudo : g.otherwise].cost;
        }
    }
    impossible("bad glass gem %d?", kind);
    return 0;
}

bool magic_priced(const object *obj) {
    switch (obj->class_code) {
    case RING_CLASS:
    case AMULET_CLASS:
    case POTION_CLASS:
    case SCROLL_CLASS:
    case SPBOOK_CLASS:
    case WAND_CLASS:
        return true;
    default:
        // These three stones count as magical whatever their flag says, which doubles their markup
        // on the black market.
        return obj->kind == LUCKSTONE || obj->kind == LOADSTONE || obj->kind == HEALTHSTONE ||
               objects_flag(obj->kind, KF_MAGICAL);
    }
}

} // namespace

// Base worth of a single piece, before charisma, role or quantity; get_cost and set_cost build on
// it. Zero is a valid result, and the two callers treat it differently: get_cost lifts it to 5,
// while set_cost offers nothing for it unless its gem rule applies.
long getprice(object *obj, bool shk_buying) {
    long long price = obj->artifact ? arti_cost(obj) : objects[obj->kind].cost;
    if (obj->artifact && shk_buying) {
        price /= 4;
    }
    switch (obj->class_code) {
    case WEAPON_CLASS:
    case ARMOR_CLASS:
        if (obj->enchantment > 0) {
            // Only positive enchantment moves the price, so a +3 item costs 30 more and a -3 item
            // costs the same as a +0 one.
            price += 10LL * obj->enchantment;
        }
        if (is_grenade(obj) && obj->locked) {
            price = 0; // armed: about to go off
        }
        break;
    case TOOL_CLASS:
        // A candle whose age is below 20 times its cost counts as used and is worth half; at a
        // cost of 10 the limit is 200. The selling code uses the same test to turn such candles
        // away.
        if (is_candle_kind(obj->kind) && obj->age < 20L * objects[obj->kind].cost) {
            price /= 2;
        } else if (obj->kind == TORCH) {
            price = obj->age <= 0   ? 0
                    : obj->age < 25 ? price / 4
                    : obj->age < 50 ? price / 2
                                    : price;
        }
        break;
    case FOOD_CLASS:
        // Hunger raises only what the hero is charged, never what is offered. The state itself is
        // the multiplier, and states beyond FAINTING are held at that factor.
        if (!shk_buying && u.hunger_state >= HUNGRY && u.hunger_state <= FAINTING) {
            price *= u.hunger_state;
        } else if (!shk_buying && u.hunger_state > FAINTING) {
            price *= FAINTING;
        }
        if (obj->eaten) {
            price = 0;
        }
        break;
    case POTION_CLASS:
        if (obj->kind == POT_WATER && !obj->blessed && !obj->cursed) {
            price = 0;
        }
        break;
    case WAND_CLASS:
        if (obj->enchantment == -1) {
            price = 0;
        }
        break;
    default:
        break;
    }
    return clamp32(price);
}

// Asking price for one piece; callers multiply by quantity. The steps run in order on integers,
// each on the result of the last, so moving one changes the rounding. For example 100 with an
// unknown kind and an id divisible by 4 becomes 133, and a dunce cap then makes it 177.
long get_cost(object *obj, monster *shkp) {
    long long price = getprice(obj, false);
    if (price == 0) {
        price = 5;
    }
    if (kind_unknown(obj)) {
        if (obj->class_code == GEM_CLASS && objects_material(obj->kind) == MAT_GLASS) {
            price = glass_price(obj->kind);
        } else if (obj->id % 4 == 0) {
            // Using the object's id instead of a roll keeps the extra third fixed for that object,
            // however often its price is asked.
            price += price / 3;
        }
    }
    if (tourist_like() || wears_dunce_cap()) {
        price += price / 3;
    }
    int cha = acurr(A_CHA);
    // The tests depend on their order, since each later one relies on the earlier ones having
    // failed. Charisma 11 to 15 matches none of them and leaves the price alone.
    if (cha > 18) {
        price /= 2;
    } else if (cha == 18) {
        price -= price / 3;
    } else if (cha >= 16) {
        price -= price / 4;
    } else if (cha <= 5) {
        price *= 2;
    } else if (cha <= 7) {
        price += price / 2;
    } else if (cha <= 10) {
        price += price / 3;
    }
    // Halving a price of 1 gives 0, so the floor of 1 is applied here, before the multipliers
    // below, which could not raise a zero.
    if (price <= 0) {
        price = 1;
    } else if (obj->artifact) {
        price *= 4;
    }
    if (urole.malenum == PM_BARBARIAN) {
        price *= 3;
    } else if (urole.malenum == PM_ROGUE || urole.malenum == PM_SAMURAI) {
        price *= 2;
    }
    if (shop_extension *e = eshk(shkp); e && e->surcharge) {
        // Adding 2 first rounds the extra third up, so 100 becomes 134 and even a price of 1 rises
        // to 2.
        price += (price + 2) / 3;
    }
    if (on_blackmarket()) {
        price *= magic_priced(obj) ? 50 : 25;
    }
    return clamp32(price);
}

// Offer for the whole stack, unlike get_cost, which prices one piece. The quantity is multiplied
// in before the division, so three pieces worth 5 bring 15 / 2 = 7 and not 3 times 2.
long set_cost(object *obj, monster *shkp) {
    long long total = static_cast<long long>(getprice(obj, true)) * obj->quantity;
    total = (tourist_like() || wears_dunce_cap()) ? total / 3 : total / 2;
    if (kind_unknown(obj)) {
        int mat = objects_material(obj->kind);
        if (obj->class_code == GEM_CLASS && (mat == MAT_GLASS || mat == MAT_GEMSTONE)) {
            // Unidentified glass and real gemstones share this formula, which ignores their true
            // worth, so the offer does not tell them apart. The keeper's id sets the divisor to 4,
            // 5 or 6, giving 3 to 8 for each stone.
            long each = obj->kind % (6 - static_cast<long>(shkp ? shkp->id % 3 : 0)) + 3;
            total = each * obj->quantity;
        } else if (total > 1 && !rn2(4)) {
            // One time in four the offer drops by a quarter, 100 to 75. Because this is rolled on
            // each call, a caller that needs one consistent offer must keep the result.
            total -= total / 4;
        }
    }
    return clamp32(total);
}

// Adds the worth of the contents at every depth to the given starting price. Coins are left out,
// and the outer container is counted only if the caller passes its price in.
long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only) {
    long long sum = price;
    for (object *o = obj->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        if (usell) {
            if (saleable(shkp, o) && !o->unpaid && o->kind != HEAVY_IRON_BALL && !o->prior_kind &&
                !partly_eaten(o) &&
                !(is_candle_kind(o->kind) && o->age < 20L * objects[o->kind].cost)) {
                sum += set_cost(o, shkp);
            }
        } else if (!o->free_of_charge && (!unpaid_only || o->unpaid)) {
            sum += static_cast<long long>(get_cost(o, shkp)) * o->quantity;
        }
        if (o->contents) {
            // The nested container was already priced above, so the recursion starts from 0 and
            // adds only what lies inside it.
            sum += contained_cost(o, shkp, 0, usell, unpaid_only);
        }
    }
    return clamp32(sum);
}
