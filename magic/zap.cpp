// Zapping: the command and the wand's effects where it is pointed; magic on objects and creatures,
// the elements on carried goods, and wishes; the hit and miss messages of missiles and beams.
// Zapping oneself, the beams and the rays are in the files beside this one.
#include "magic/zap.h"
#include "magic/zap_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

// The hero sees where the beam is, or sees or senses the monster there.
bool hit_noticed(monster *mon) {
    // The square tested is the global bhitpos, not the monster's own position, so whoever calls
    // hit or miss must have left bhitpos on the square being struck.
    return pos_in_sight(bhitpos.x, bhitpos.y) || canspotmon(mon);
}

} // namespace

// ---- magic on objects, destruction by the elements, resistance, cancellation and wishes -------

namespace {

// The invocation items and the Riders' corpses withstand everything.
bool invocation_item(const object *obj) {
    // The species range is checked before mons is indexed, because an object's species can be -1,
    // as keep_laid_egg sets it. A corpse without a valid species is simply not a Rider.
    return obj->kind == AMULET_OF_YENDOR || obj->kind == CANDELABRUM_OF_INVOCATION ||
           obj->kind == BELL_OF_OPENING || obj->kind == SPE_BOOK_OF_THE_DEAD ||
           (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUM_SPECIES &&
            is_rider(&mons[obj->species]));
}

// The three Keys of the invocation.
bool is_key_artifact(const object *obj) {
    return obj->artifact == 46 || obj->artifact == 48 || obj->artifact == 50;
}

// Moves the bonus a worn item gives the hero by delta (its enchantment taken away or drained).
void adjust_worn_bonus(object *obj, int delta) {
    // Bonuses are kept in eight bits, so the sum is worked out as an int and held to -128..127
    // before it is stored. A bonus of 100 moved by 50 becomes 127 instead of wrapping round to a
    // negative number. The dirty flag gets the status line redrawn.
    auto attr = [&](int a) {
        int v = u.attr_bonus[a] + delta;
        u.attr_bonus[a] = static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v);
        flags.status_dirty = 1;
    };
    auto clamp8 = [](int v) { return static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v); };
    switch (obj->kind) {
    case HELM_OF_BRILLIANCE:
        // The object itself is compared with the slot pointer, so a helm or a pair of gauntlets
        // lying in the pack changes nothing. Both kinds return here and never reach the ring test
        // below.
        if (obj == uarmh) {
            attr(A_INT);
            attr(A_WIS);
        }
        return;
    case GAUNTLETS_OF_DEXTERITY:
        if (obj == uarmg) {
            attr(A_DEX);
        }
        return;
    default:
        break;
    }
    // What remains are the ring kinds, which give their bonus only on a finger. The two pointers
    // are compared before the kind is looked at, so a loose ring leaves the hero's attributes
    // alone.
    if (obj != uleft && obj != uright) {
        return;
    }
    switch (obj->kind) {
    case RIN_ADORNMENT:
        attr(A_CHA);
        break;
    case RIN_GAIN_CONSTITUTION:
        attr(A_CON);
        break;
    case RIN_GAIN_DEXTERITY:
        attr(A_DEX);
        break;
    case RIN_GAIN_INTELLIGENCE:
        attr(A_INT);
        break;
    case RIN_GAIN_STRENGTH:
        attr(A_STR);
        break;
    case RIN_GAIN_WISDOM:
        attr(A_WIS);
        break;
    case RIN_INCREASE_ACCURACY:
        u.hit_bonus = clamp8(u.hit_bonus + delta);
        break;
    case RIN_INCREASE_DAMAGE:
        u.damage_bonus = clamp8(u.damage_bonus + delta);
        break;
    default:
        break;
    }
}

} // namespace

// The shop the object lies in, with its keeper there; null when none.
monster *floor_shopkeeper(int x, int y, char *room_out) {
    // Shops come back as a string of room characters and only the first is used. The index of the
    // keeper is that character less ROOMOFFSET. The room is written to room_out on success alone,
    // so callers set their variable to 0 first.
    const char *shops = in_rooms(x, y, RM_SHOP_BASE);
    if (!*shops) {
        return nullptr;
    }
    // A keeper who exists but is away from the shop counts as no keeper, so changes to goods there
    // are then neither billed nor punished.
    monster *shk = shop_keeper(*shops - ROOMOFFSET);
    if (!shk || !inhishop(shk)) {
        return nullptr;
    }
    *room_out = *shops;
    return shk;
}

// Two chances in a hundred are given, one for ordinary objects and one for artifacts. With
// drain_item's 10 and 90, a plain sword resists when the roll is 0 to 9 and an artifact when it is
// 0 to 89. With a chance of 0 an ordinary object cannot resist.
bool obj_resists(object *obj, int ochance, int achance) {
    if (invocation_item(obj)) {
        return true;
    }
    // The Keys resist without a roll as soon as either chance is above zero. Only a caller passing
    // 0 for both can affect them, while the invocation items above hold out even then.
    if (is_key_artifact(obj)) {
        return ochance != 0 || achance != 0;
    }
    int chance = rn2(100);
    return chance < (obj->artifact ? achance : ochance);
}

bool obj_shudders(object *obj) {
    // One chance in this number that the object shudders: 3 for wands and cursed things, 12 for
    // blessed ones, 8 for the rest. A stack of more than four halves it, so five cursed potions
    // give 3 / 2 = 1, and rn2(1) is 0 every time: such a stack is certain to shudder.
    int zap_odds = obj->class_code == WAND_CLASS ? 3 : obj->cursed ? 3 : obj->blessed ? 12 : 8;
    if (obj->quantity > 4) {
        zap_odds /= 2;
    }
    return !rn2(zap_odds);
}

// Makes the hero pay for goods about to be spoiled. Callers run it before they alter the kind,
// enchantment or blessing, so that the shop functions are handed the object as it was when it
// still had its value. Goods marked free of charge are left out at once.
void costly_cancel(object *obj) {
    if (obj->free_of_charge) {
        return;
    }
    if (obj->place == OBJ_FLOOR) {
        char room = 0;
        if (!floor_shopkeeper(obj->x, obj->y, &room)) {
            return;
        }
        // A hero standing in the same shop can be billed for the goods. From anywhere else the
        // loss is handled as stolen goods through stolen_value.
        if (costly_spot(u.x, u.y) && u.shops[0] == room) {
            Norep("あなたは無力化してしまった商品を賠償しなければならない！");
            bill_dummy_object(obj);
        } else {
            (void)stolen_value(obj, obj->x, obj->y, false, false);
        }
    } else if (obj->place == OBJ_INVENT && obj->unpaid) {
        // The first shop the hero is in supplies the keeper for an unpaid item in the pack. With
        // no shop, or with the keeper away from it, nothing is charged.
        monster *shk = u.shops[0] ? shop_keeper(u.shops[0] - ROOMOFFSET) : nullptr;
        if (!shk || !inhishop(shk)) {
            return;
        }
        Norep("あなたは無力化してしまった未払い品を賠償しなければならない！");
        bill_dummy_object(obj);
    }
}

void cancel_item(object *obj) {
    // Holy water is noted now because the branches below may rewrite the object, and its blessing
    // is taken away at the end. The flag makes sure the loss of the blessing is charged for as
    // well.
    const bool holy = obj->kind == POT_WATER && obj->blessed;
    // The worn bonus has to go while the enchantment still holds its old value. A +3 ring of gain
    // strength on a finger moves the strength bonus by -3 here; after the field is cleared there
    // would be nothing left to subtract.
    adjust_worn_bonus(obj, -obj->enchantment);
    const int kind = obj->kind;
    const int cls = obj->class_code;
    if (objects_flag(kind, KF_MAGICAL) ||
        (obj->enchantment && (cls == WEAPON_CLASS || cls == ARMOR_CLASS || is_weptool(obj))) ||
        kind == POT_ACID || kind == POT_SICKNESS) {
        // A cancelled wand is set to -1, not 0. In zappable a wand at 0 still has one chance in
        // 121 of a last zap, while one below 0 is refused outright.
        const int cancelled = cls == WAND_CLASS ? -1 : 0;
        if (obj->enchantment != cancelled && kind != WAN_CANCELLATION && kind != MAGIC_LAMP &&
            kind != MAGIC_CANDLE && kind != CANDELABRUM_OF_INVOCATION) {
            costly_cancel(obj);
            obj->enchantment = static_cast<int8_t>(cancelled);
        }
        switch (cls) {
        case SCROLL_CLASS:
            costly_cancel(obj);
            obj->kind = SCR_BLANK_PAPER;
            obj->enchantment = 0;
            break;
        case SPBOOK_CLASS:
            // The spellbook of cancellation and the Book of the Dead keep their kind. They still
            // lose any blessing or curse further down, as does everything that passes through
            // here.
            if (kind != SPE_CANCELLATION && kind != SPE_BOOK_OF_THE_DEAD) {
                costly_cancel(obj);
                obj->kind = SPE_BLANK_PAPER;
            }
            break;
        case POTION_CLASS:
            if (kind != POT_AMNESIA) {
                costly_cancel(obj);
                // These two potions turn into fruit juice and keep their erosion, which on a
                // potion records dilution. The others become water, for which the dilution is
                // cleared.
                if (kind == POT_SEE_INVISIBLE || kind == POT_SICKNESS) {
                    obj->kind = POT_FRUIT_JUICE;
                } else {
                    obj->kind = POT_WATER;
                    obj->erosion = 0; // no longer diluted
                }
            }
            break;
        default:
            break;
        }
    }
    if (holy) {
        costly_cancel(obj);
    }
    unbless(obj);
    uncurse(obj);
    obj->invisible = 0;
}

// Takes one point of enchantment from an object and returns true only when a point was really
// lost. Null, kinds that carry no charge or enchantment, and objects that resist all give false
// and stay as they were.
bool drain_item(object *obj) {
    if (!obj) {
        return false;
    }
    const int cls = obj->class_code;
    if (!objects_flag(obj->kind, KF_CHARGEABLE) && cls != WEAPON_CLASS && cls != ARMOR_CLASS &&
        !is_weptool(obj)) {
        return false;
    }
    // Objects at 0 or below are turned away before the resistance roll, so draining cannot push an
    // enchantment under zero and no random number is used up on them.
    if (obj->enchantment <= 0 || obj_resists(obj, 10, 90)) {
        return false;
    }
    costly_cancel(obj);
    obj->enchantment--;
    // A worn item gives up exactly the point that was drained: a +3 ring of increase damage
    // becomes +2 and the hero's damage bonus falls by one.
    adjust_worn_bonus(obj, -1);
    if (obj->kind == RIN_PROTECTION && (obj == uleft || obj == uright)) {
        flags.status_dirty = 1;
    }
    if (obj->place == OBJ_INVENT) {
        win_update_inventory();
    }
    return true;
}

// Runs the putting-on effects for whichever slot the object now fills. The slot pointers must
// already name it, which is why move_worn_state calls setworn first. An object that is worn
// nowhere is ignored, and a shirt or shield has no effect to start here.
void puton_worn_item(object *obj) {
    if (!obj->worn_mask) {
        return;
    }
    switch (obj->class_code) {
    case ARMOR_CLASS:
        if (obj == uarm) {
            Armor_on();
        } else if (obj == uarmc) {
            Cloak_on();
        } else if (obj == uarmf) {
            Boots_on();
        } else if (obj == uarmg) {
            Gloves_on();
        } else if (obj == uarmh) {
            Helmet_on();
        }
        break;
    case AMULET_CLASS:
        Amulet_on();
        break;
    case TOOL_CLASS:
        if (obj == ublindf) {
            Blindf_on(obj);
        }
        break;
    case RING_CLASS:
    // Food is handled together with rings because a food object may also sit on a finger. The
    // pointer test keeps all other food out.
    case FOOD_CLASS:
        if (obj == uleft || obj == uright) {
            Ring_on(obj);
        }
        break;
    default:
        break;
    }
}

uint32_t fillable_mask(int kind, uint32_t mask) {
    // The table is indexed by armour slot, so its order must follow the constants from ARM_SUIT to
    // ARM_SHIRT. Changing one without the other would clear the wrong bits.
    static const uint32_t by_slot[] = {WORN_BODY_ARMOR, WORN_SHIELD, WORN_HELMET, WORN_GLOVES,
                                       WORN_BOOTS,      WORN_CLOAK,  WORN_SHIRT};
    for (int slot = ARM_SUIT; slot <= ARM_SHIRT; ++slot) {
        // For armour the skill field of the kind holds its slot. If the old cloak became boots,
        // the cloak bit fails this test and is dropped, so the boots end up carried but not worn.
        // Bits outside the table and the eye cover, such as those for rings or wielding, pass
        // through untouched.
        if ((mask & by_slot[slot]) &&
            (objects[kind].class_code != ARMOR_CLASS || objects[kind].skill != slot)) {
            mask &= ~by_slot[slot];
        }
    }
    if ((mask & WORN_EYE_COVER) && kind != LENSES && kind != BLINDFOLD && kind != TOWEL) {
        mask &= ~WORN_EYE_COVER;
    }
    return mask;
}

namespace {

// A weapon kind that can carry poison.
bool poisonable_weapon(int kind) {
    const object_kind &ok = objects[kind];
    if (ok.class_code != WEAPON_CLASS || ok.skill == -25 || kind == STICK_OF_DYNAMITE) {
        return false;
    }
    return ok.skill <= 10 || (ok.skill >= 18 && ok.skill <= 22);
}

// The new object before anything is carried over: the debug-mode choice, a random kind of the
// same class as magical as the old one where three tries allow, or the kind asked for.
object *make_polymorphed(object *obj, int id) {
    object *otmp = nullptr;
    const bool random_kind = id == 0;
    if (random_kind && flags.debug_mode && u_has(prop::polymorph_control)) {
        char buf[256] = "";
        win_getlin("どの種の怪物に変身しますか？[名前を入れてね]", buf);
        object *want = readobjnam(buf, nullptr, true);
        // The typed name is used only to pick a kind. The object read from it is freed again and a
        // new one is made, and a kind of another class is ignored, which leads on to the random
        // draw below.
        if (want && want != &zeroobj) {
            if (want->class_code == obj->class_code) {
                otmp = mksobj(want->kind, true, false);
            }
            obfree(want, nullptr);
        }
    }
    if (otmp) {
        return otmp;
    }
    if (random_kind) {
        const bool magic = objects_flag(obj->kind, KF_MAGICAL);
        // Each rejected draw is freed at the start of the next pass. The third is kept even when
        // its magic does not match, so a magical object can turn into a plain one after three
        // misses.
        for (int tries = 0; tries < 3; ++tries) {
            if (otmp) {
                obfree(otmp, nullptr);
            }
            otmp = mkobj(obj->class_code, false);
            if (!otmp || objects_flag(otmp->kind, KF_MAGICAL) == magic) {
                break;
            }
        }
        return otmp;
    }
    otmp = mksobj(id, false, false);
    // When a kind was asked for, a corpse, statue or figurine turned into another of the three
    // still shows the same creature. Random changes do not pass through here.
    auto shaped = [](int k) { return k == CORPSE || k == STATUE || k == FIGURINE; };
    if (otmp && shaped(obj->kind) && shaped(otmp->kind)) {
        otmp->species = obj->species;
    }
    return otmp;
}

// An egg the hero laid stays an egg of something that can hatch, and never reverts.
void keep_laid_egg(object *otmp) {
    if (otmp->kind == EGG) {
        kill_egg(otmp);
    } else {
        otmp->kind = EGG;
        otmp->class_code = FOOD_CLASS;
        otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    }
    // The egg starts out as no creature and unfertilised. If a hundred draws find nothing that can
    // hatch and still exists, it stays that way and gets no hatching timer; otherwise the species,
    // the mark and the timer are set together.
    otmp->species = -1;
    otmp->enchantment = 0;
    for (int tries = 0; tries < 100; ++tries) {
        int m = can_be_hatched(rn2(NUM_SPECIES));
        if (m >= 0 && !dead_species(m, true)) {
            otmp->species = m;
            otmp->enchantment = 1;
            attach_egg_hatch_timeout(otmp);
            break;
        }
    }
}

// What the old object's state gives the new one, as far as the new kind can hold it.
void carry_over_state(const object *obj, object *otmp) {
    const int cls = otmp->class_code;
    // Only these classes inherit the enchantment. Others keep the value set before this call,
    // which matters for poly_obj: the 1 given to a mail scroll or a fertile egg must survive this
    // step.
    if (cls == WAND_CLASS || cls == WEAPON_CLASS || cls == ARMOR_CLASS || cls == SPBOOK_CLASS) {
        otmp->enchantment = obj->enchantment;
    }
    otmp->recharge_count = obj->recharge_count;
    otmp->cursed = obj->cursed;
    otmp->blessed = obj->blessed;
    const int mat = objects_material(otmp->kind);
    const bool iron = mat == MAT_IRON, copper = mat == MAT_COPPER;
    // Damage is kept only where the new material can suffer it: the first kind on flammable things
    // and iron, the second on copper, iron and things that rot. A burnt object that becomes one of
    // another material comes out unmarked.
    otmp->erosion = is_flammable(otmp) || iron ? obj->erosion : 0;
    otmp->erosion2 = copper || iron || is_rottable(otmp) ? obj->erosion2 : 0;
    if (iron || copper || is_flammable(otmp) || is_rottable(otmp)) {
        otmp->proofed = obj->proofed;
    }
    // One bit serves two purposes: on boxes and chests it means a trap, on the weapons accepted by
    // poisonable_weapon it means poison. It has to be cleared for every other kind, or a trapped
    // chest would hand on a meaningless mark.
    if (otmp->kind == LARGE_BOX || otmp->kind == CHEST) {
        otmp->trapped = obj->trapped;
    } else if (poisonable_weapon(otmp->kind)) {
        otmp->trapped = obj->trapped;
    } else {
        otmp->trapped = 0;
    }
}

// Turns the new object into a single pair of low boots. It runs after carry_over_state and
// overwrites what that step copied, so the boots are proofed, undamaged and neither blessed nor
// cursed whatever the corpse was.
void crocodile_to_boots(object *otmp) {
    otmp->kind = LOW_BOOTS;
    otmp->class_code = ARMOR_CLASS;
    otmp->enchantment = 0;
    otmp->erosion = otmp->erosion2 = 0;
    otmp->proofed = 1;
    otmp->quantity = 1;
    otmp->cursed = otmp->blessed = 0;
}

// Partly eaten food stays as much eaten, measured in the new kind's nutrition.
void carry_over_eaten(const object *obj, object *otmp) {
    unsigned long full = objects[otmp->kind].nutrition;
    // The value is scaled by the nutrition of both kinds: 200 on food worth 800 becomes 200 * 400
    // / 800 = 100 on food worth 400. The divisor is the old kind's nutrition, so the caller must
    // make sure it is not zero.
    unsigned long e = static_cast<unsigned long>(obj->eaten) * full / objects[obj->kind].nutrition;
    if (full <= 1) {
        e = 1;
    } else {
        // The result is held between 1 and one less than the full nutrition. Zero would mark the
        // food as untouched, and the full amount would make it look whole.
        e = e < 1 ? 1 : e > full - 1 ? full - 1 : e;
    }
    otmp->eaten = static_cast<uint32_t>(e);
}

// Kinds the class cannot give by polymorph are drawn again; may_revert is cleared for the
// kinds that never change back.
void adjust_by_class(const object *obj, object *otmp, bool &may_revert) {
    switch (otmp->class_code) {
    case TOOL_CLASS:
        if (otmp->kind == MAGIC_LAMP) {
            otmp->kind = OIL_LAMP;
            // A random change may not yield a working magic lamp, so an oil lamp is given in its
            // place, and it stays one for good.
            otmp->age = 1500;
            may_revert = false;
        } else if (otmp->kind == MAGIC_MARKER) {
            otmp->recharge_count = 1;
        } else if (otmp->kind == LAND_MINE || otmp->kind == BEARTRAP) {
            may_revert = false;
        }
        break;
    case FOOD_CLASS:
        if (otmp->kind == SLIME_MOLD) {
            otmp->enchantment = static_cast<int8_t>(current_fruit);
        }
        if (obj->eaten && objects[obj->kind].nutrition && otmp->kind != TIN) {
            carry_over_eaten(obj, otmp);
        }
        break;
    case POTION_CLASS:
        // A polymorphed potion may not be a potion of polymorph again, so the draw is repeated
        // until another kind comes up. Spellbooks and wands follow the same rule, and wands also
        // exclude wishing.
        while (otmp->kind == POT_POLYMORPH) {
            otmp->kind = static_cast<int16_t>(rnd_class(POT_GAIN_ABILITY, POT_WATER));
        }
        break;
    case SPBOOK_CLASS:
        while (otmp->kind == SPE_POLYMORPH) {
            otmp->kind = static_cast<int16_t>(rnd_class(SPE_DIG, SPE_BLANK_PAPER));
        }
        // Each change is likely to use up a recharge, and less so as they add up. A count of 0
        // goes up six times in seven, a count of 5 once in seven, and from 6 on it stays, because
        // rn2(7) gives 6 at most.
        if (otmp->recharge_count < rn2(7)) {
            otmp->recharge_count++;
        }
        otmp->species = obj->species + 1; // one more reading worn into the pages
        break;
    case WAND_CLASS:
        while (otmp->kind == WAN_POLYMORPH || otmp->kind == WAN_WISHING) {
            otmp->kind = static_cast<int16_t>(rnd_class(WAN_LIGHT, WAN_FIREBALL));
        }
        if (otmp->recharge_count < rn2(7)) {
            otmp->recharge_count++;
        }
        break;
    case GEM_CLASS:
        // Turning mineral stones into something better can yield plain rocks at half the number.
        // rnd(4) is at least 1, so only stacks of two or more get here and halving leaves at least
        // one.
        if (otmp->quantity > rnd(4) && objects_material(obj->kind) == MAT_MINERAL &&
            objects_material(otmp->kind) != MAT_MINERAL) {
            otmp->kind = ROCK;
            otmp->class_code = GEM_CLASS;
            otmp->quantity /= 2;
        }
        break;
    default:
        break;
    }
}

// A worn saddle that is no longer one throws the rider and falls under the steed.
void drop_lost_saddle(object *obj, uint32_t &new_mask) {
    // The carrier is read before the object is taken out of its inventory, since it is needed for
    // the intrinsics and for the square where the saddle lands.
    monster *steed = obj->link.carrier;
    if (steed == u.steed) {
        dismount_steed(2);
    }
    // The saddle bit is cleared in three places: the steed, the object and the mask meant for the
    // replacement. Missing the last would leave the new object marked as a worn saddle.
    steed->worn_mask &= ~WORN_SADDLE;
    obj->worn_mask &= ~static_cast<int32_t>(WORN_SADDLE);
    new_mask &= ~WORN_SADDLE;
    update_mon_intrinsics(steed, obj, false, false);
    int sx = steed->x, sy = steed->y;
    obj_extract_self(obj);
    place_object(obj, sx, sy);
    stackobj(obj);
    newsym(sx, sy);
}

// The new object is worn where the old one was, in the slots its kind can fill. True when the
// old object ended on the floor (a saddle thrown off).
bool move_worn_state(object *obj, object *otmp) {
    // The hero is turned back to normal form before the worn mask is read, so the mask used below
    // is the one that holds after that change.
    if (obj->place == OBJ_INVENT && obj == uskin) {
        rehumanize();
    }
    const uint32_t old_mask = static_cast<uint32_t>(obj->worn_mask);
    uint32_t new_mask = fillable_mask(otmp->kind, old_mask);
    if (obj->kind == LEASH && obj->species > 0) {
        o_unleash(obj);
    }
    bool dropped = false;
    if ((old_mask & WORN_SADDLE) && otmp->kind != SADDLE && obj->place == OBJ_MINVENT) {
        drop_lost_saddle(obj, new_mask);
        dropped = true;
    }
    if (obj->place == OBJ_INVENT) {
        // In the hero's pack the old item is taken off, then the new one is entered in its slots,
        // then its effects start. puton_worn_item looks at the slot pointers, so it would do
        // nothing if it ran before setworn. For monsters only the mask is copied here;
        // put_in_place deals with what wearing gives.
        remove_worn_item(obj, true);
        setworn(otmp, new_mask);
        puton_worn_item(otmp);
    } else {
        otmp->worn_mask = static_cast<int32_t>(new_mask);
    }
    return dropped;
}

// The new object takes the old one's place, in the hero's pack or a monster's with what its
// wearing gives.
void put_in_place(object *obj, object *otmp, bool in_invent, monster *carrier) {
    // The list is relinked first. Then the effects of the old object are withdrawn before those of
    // the new one are added, so a benefit that both give is not taken away again at the end.
    replace_object(obj, otmp);
    if (in_invent) {
        freeinv_core(obj);
        addinv_core1(otmp);
        addinv_core2(otmp);
    } else if (carrier) {
        update_mon_intrinsics(carrier, obj, false, false);
        if (otmp->worn_mask) {
            update_mon_intrinsics(carrier, otmp, true, false);
        }
    }
}

// A shopkeeper whose goods were changed is angered, and what was not the hero's is charged.
void charge_shop_for_change(object *obj, object *otmp, bool in_invent) {
    int ox = 0, oy = 0;
    if (!get_obj_location(otmp, &ox, &oy, 3) || !costly_spot(ox, oy)) {
        return;
    }
    char room = 0;
    // The keeper is angered in either case, but only goods outside the pack are charged here: on
    // the bill when the hero is in the same shop, as stolen goods otherwise. An unpaid item in the
    // pack causes anger alone.
    if (!keeper_angered_by_change(obj, ox, oy, &room, "%sは怒った！", "%sは激怒している！")) {
        return;
    }
    if (!in_invent) {
        if (costly_spot(u.x, u.y) && *u.shops == room) {
            bill_dummy_object(obj);
        } else {
            (void)stolen_value(obj, ox, oy, false, false);
        }
    }
}

} // namespace

// The steps follow the new object from its making: what it keeps of the old one is settled
// before its class adjusts it, its weight after, and only then is it worn and put in place, so
// that the shop sees the finished object where the old one lay.
object *poly_obj(object *obj, int id) {
    // Replaces the object by another and destroys the old one, so a caller must go on with the
    // returned pointer. The same pointer comes back when nothing changed: for an amulet of
    // unchanging, or when no new object could be made. An id of 0 asks for a random kind of the
    // same class.
    if (obj->kind == AMULET_OF_UNCHANGING) {
        return obj;
    }
    if (obj->kind == BOULDER && In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    const bool random_kind = id == 0;
    object *otmp = make_polymorphed(obj, id);
    if (!otmp) {
        return obj;
    }
    otmp->quantity = obj->quantity;
    otmp->free_of_charge = obj->free_of_charge;
    if (obj->place == OBJ_INVENT) {
        otmp->letter = obj->letter;
    }
    bool may_revert = random_kind;
    if (obj->kind == SCR_MAIL) {
        otmp->kind = SCR_MAIL;
        otmp->class_code = SCROLL_CLASS;
        otmp->enchantment = 1;
        may_revert = false;
    }
    if (obj->kind == EGG && obj->enchantment) {
        keep_laid_egg(otmp);
        may_revert = false;
    }
    carry_over_state(obj, otmp);
    if (random_kind && obj->kind == CORPSE && obj->species == PM_CROCODILE) {
        crocodile_to_boots(otmp);
        may_revert = false;
    }
    // A freshly made box may come with things inside. They are deleted so that polymorph does not
    // create goods out of nothing.
    if (otmp->contents) {
        delete_contents(otmp);
    }
    // Kinds that cannot be stacked are cut to one. Under a random change larger stacks also run a
    // risk: ten items collapse into one when rn2(1000) gives 0 to 9, one time in a hundred.
    if (otmp->quantity > 1 &&
        (!objects_flag(otmp->kind, KF_MERGEABLE) || (random_kind && otmp->quantity > rn2(1000)))) {
        otmp->quantity = 1;
    }
    adjust_by_class(obj, otmp, may_revert);
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));

    bool on_floor = obj->place == OBJ_FLOOR;
    if (obj->worn_mask && (obj->place == OBJ_INVENT || obj->place == OBJ_MINVENT) &&
        move_worn_state(obj, otmp)) {
        on_floor = true;
    }
    if (may_revert) {
        set_obj_poly(otmp, obj);
        if (otmp->kind != obj->kind && obj->place == OBJ_INVENT && !hero_blind()) {
            pline("%sは霞がかかったように見えた．", Yname2(otmp));
        }
    }
    // The carrier is looked up only after move_worn_state, which may have dropped a saddle to the
    // floor. In that case the object is no longer carried and the steed's intrinsics are not
    // adjusted a second time.
    monster *carrier = obj->place == OBJ_MINVENT ? obj->link.carrier : nullptr;
    const bool in_invent = obj->place == OBJ_INVENT;
    put_in_place(obj, otmp, in_invent, carrier);
    // a boulder gone from the floor or made there: only now does the pile the blocking
    // tables read hold the new object
    if (on_floor && otmp->place == OBJ_FLOOR && (obj->kind == BOULDER) != (otmp->kind == BOULDER)) {
        if (otmp->kind == BOULDER) {
            block_point(otmp->x, otmp->y);
        } else {
            unblock_point(otmp->x, otmp->y);
        }
    }
    // The hero's own goods in the pack concern no shopkeeper, and an object that already has a
    // prior kind recorded is not charged for again. This must come before delobj, because the
    // charge is worked out from the old object.
    if ((!in_invent || obj->unpaid) && !obj->prior_kind) {
        charge_shop_for_change(obj, otmp, in_invent);
    }
    delobj(obj);
    return otmp;
}

// Destroys an object that shuddered under polymorph, or part of a stack. It also leaves two global
// traces: obj_zapped, which makes weffects report the vibration, and poly_zapped, the material of
// one of the lost things. The object passed in must not be used afterwards.
void do_osshock(object *obj) {
    if (obj->kind == SCR_MAIL) {
        return;
    }
    obj_zapped = true;
    if (poly_zapped < 0) {
        // Every item in the stack gets one try at 1 in Luck + 45. At Luck 0 a stack of ten sets
        // the material about one time in five. Once a material is recorded, later objects do not
        // replace it, and very low Luck is held to rn2(1), which always succeeds.
        const int sides = hero_luck() + 45;
        for (long i = 0; i < obj->quantity; ++i) {
            if (!rn2(sides > 0 ? sides : 1)) {
                poly_zapped = objects_material(obj->kind);
                break;
            }
        }
    }
    if (obj->quantity > 1) {
        // Only a split-off part of a stack is lost, and at least one item stays: from five, one to
        // four go. Very large stacks use a fixed limit for the roll instead.
        const int32_t n = obj->quantity >= 32768 ? rnd(30000) : rnd(obj->quantity - 1);
        obj = splitobj(obj, n);
    }
    if (obj->place == OBJ_FLOOR && costly_spot(obj->x, obj->y)) {
        if (!*u.shops) {
            (void)stolen_value(obj, obj->x, obj->y, false, true);
        } else {
            addtobill(obj, false, false, false);
        }
    }
    if (!invocation_item(obj) && !is_key_artifact(obj)) {
        delobj(obj);
    }
}

// Turns a boulder or a statue into 7 to 66 rocks, reusing the same object. The weight is worked
// out after the kind and number are set and after attached data and name are dropped. Breaking a
// boulder in Sokoban costs Luck only during the hero's own turn.
void fracture_rock(object *obj) {
    if (obj->kind == BOULDER && In_sokoban(&u.level_now) && !flags.monsters_moving) {
        change_luck(-1);
    }
    obj->kind = ROCK;
    obj->class_code = GEM_CLASS;
    obj->quantity = rn2(60) + 7;
    obj->detail_known = 0;
    obj->attachment = OATTACHED_NOTHING;
    obj->extra_length = 0;
    obj->name_length = 0;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    if (obj->place == OBJ_FLOOR) {
        const int x = obj->x, y = obj->y;
        obj_extract_self(obj);
        place_object(obj, x, y); // rocks lie on top of what was under the boulder
        // The square is opened to sight only if nothing else there blocks it, since a second
        // boulder may still lie on the same spot.
        if (!does_block(x, y, &level.cells[x][y])) {
            unblock_point(x, y);
        }
        if (pos_in_sight(x, y)) {
            newsym(x, y);
        }
    }
}

// Breaks a statue into rocks and returns true. When a statue trap on the square is set off
// instead, the result is false and the statue must not be treated as broken by the caller.
bool break_statue(object *statue) {
    const int x = statue->x, y = statue->y;
    if (trap *t = t_at(x, y); t && t->kind == STATUE_TRAP && activate_statue_trap(t, x, y, true)) {
        return false;
    }
    // The contents are moved to the floor before the statue becomes rock, because rocks are not
    // containers. The loop ends because each extraction shortens the contents list.
    while (object *o = statue->contents) {
        obj_extract_self(o);
        place_object(o, x, y);
    }
    if (u.species_natural == PM_ARCHEOLOGIST && !flags.monsters_moving &&
        (statue->enchantment & 1)) {
        You_feel("このような歴史的な彫像に傷をつけるのは罪深いことだと思った．");
        adjalign(-1);
    }
    statue->enchantment = 0;
    fracture_rock(statue);
    return true;
}

bool get_obj_location(const object *obj, int *x, int *y, int locflags) {
    // The flags widen the search: bit 1 follows containers outwards to whatever finally holds the
    // object, bit 2 accepts buried objects, so 3 allows both. On failure the coordinates are set
    // to 0, 0 and false is returned. revive uses an x of 0 as its sign that there is no place.
    switch (obj->place) {
    case OBJ_INVENT:
        *x = u.x;
        *y = u.y;
        return true;
    case OBJ_FLOOR:
        *x = obj->x;
        *y = obj->y;
        return true;
    case OBJ_MINVENT:
        if (obj->link.carrier && obj->link.carrier->x) {
            *x = obj->link.carrier->x;
            *y = obj->link.carrier->y;
            return true;
        }
        break;
    case OBJ_BURIED:
        if (locflags & 2) {
            *x = obj->x;
            *y = obj->y;
            return true;
        }
        break;
    case OBJ_CONTAINED:
        if ((locflags & 1) && obj->link.container) {
            return get_obj_location(obj->link.container, x, y, locflags);
        }
        break;
    default:
        break;
    }
    *x = *y = 0;
    return false;
}

bool get_mon_location(monster *mon, int *x, int *y, int locflags) {
    if (mon == &youmonst) {
        *x = u.x;
        *y = u.y;
        return true;
    }
    if (mon->x > 0 && (!mon->buried || locflags)) {
        *x = mon->x;
        *y = mon->y;
        return true;
    }
    *x = *y = 0;
    return false;
}

monster *get_container_location(object *obj, int *loc, int *container_nesting) {
    if (!obj || !loc) {
        return nullptr;
    }
    if (container_nesting) {
        *container_nesting = 0;
    }
    while (obj && obj->place == OBJ_CONTAINED) {
        // Only containers that are themselves inside another one are counted. A corpse in a box on
        // the floor gives 0; a corpse in a sack in that box gives 1. At the end loc tells where
        // the outermost container is, and a monster is returned only if one carries it.
        if (container_nesting && obj->link.container &&
            obj->link.container->place == OBJ_CONTAINED) {
            ++*container_nesting;
        }
        obj = obj->link.container;
    }
    if (!obj) {
        *loc = OBJ_FREE;
        return nullptr;
    }
    *loc = obj->place;
    return obj->place == OBJ_MINVENT ? obj->link.carrier : nullptr;
}

// Rebuilds a monster from the record attached to a corpse. makemon first places a fresh one of the
// same species, which lends its square, inventory and current bookkeeping; then the saved monster
// takes its place. Each failure frees the saved copy and returns null.
monster *montraits(object *obj, map_pos *cc) {
    if (!obj || obj->attachment != OATTACHED_MONST) {
        return nullptr;
    }
    monster *saved = get_mtraits(obj, true);
    if (!saved) {
        return nullptr;
    }
    if (saved->species_number < 0 || saved->species_number >= NUM_SPECIES) {
        std::free(saved);
        return nullptr;
    }
    species *ptr = &mons[saved->species_number];
    saved->form = ptr;
    // A record with no maximum hit points cannot be brought back, since the monster would arrive
    // dead. Riders are excepted and below get at least the maximum of the fresh one.
    if (saved->hp_max <= 0 && !is_rider(ptr)) {
        std::free(saved);
        return nullptr;
    }
    monster *fresh =
        makemon(ptr, cc->x, cc->y,
                creation_flag::no_inventory | creation_flag::no_wait | creation_flag::no_tally);
    if (!fresh) {
        std::free(saved);
        return nullptr;
    }
    if (is_rider(ptr) && saved->hp_max < fresh->hp_max) {
        saved->hp_max = fresh->hp_max;
    }
    saved->hp = saved->hp_max;
    // The inventory changes hands: the fresh monster's list is emptied, so the things have one
    // owner, and each object is pointed at its new carrier. Otherwise the links would still lead
    // to the monster that is about to be replaced.
    saved->inventory = fresh->inventory;
    fresh->inventory = nullptr;
    for (object *o = saved->inventory; o; o = o->next) {
        o->link.carrier = saved;
    }
    if (!saved->id) {
        saved->id = fresh->id;
    }
    saved->x = fresh->x;
    saved->y = fresh->y;
    saved->believed_x = fresh->believed_x;
    saved->believed_y = fresh->believed_y;
    saved->wielded = fresh->wielded;
    saved->worn_mask = fresh->worn_mask;
    saved->weapon_check = fresh->weapon_check;
    saved->worm_number = fresh->worm_number;
    saved->fleeing = fresh->fleeing;
    saved->flee_timer = fresh->flee_timer;
    saved->buried = fresh->buried;
    saved->hidden = fresh->hidden;
    saved->traps_seen = fresh->traps_seen;
    saved->last_move = fresh->last_move;
    saved->appearance_kind = fresh->appearance_kind;
    saved->appearance = fresh->appearance;
    // From here on, states belonging to the moment of death are cleared, such as sleep, traps,
    // blindness and the leash. The monster rises awake and able to move and see.
    saved->avenge = 0;
    saved->eating_timer = 0;
    saved->leashed = 0;
    saved->trapped = 0;
    saved->asleep = 0;
    saved->can_move = 1;
    saved->frozen_timer = 0;
    saved->can_see = 1;
    saved->blind_timer = 0;
    saved->stunned = 0;
    saved->confused = 0;
    saved->invisible = obj->invisible;
    if (!dmgtype(ptr, DAMAGE_CHARM_THEFT) && !dmgtype(ptr, DAMAGE_SEDUCTION) &&
        saved->species_number != PM_GYPSY) {
        saved->cancelled = 0; // the charmers alone stay harmless
    }
    replmon(fresh, saved);
    newsym(saved->x, saved->y);
    return saved;
}

// Brings a corpse back to life and uses it up. Every refusal returns null before the corpse is
// removed, so it then still exists; after a success the caller must no longer touch it. The order
// is place, monster, ghost and name, and only then the corpse.
monster *revive(object *corpse) {
    if (corpse->kind != CORPSE) {
        return nullptr;
    }
    int x = 0, y = 0;
    int container_where = 0;
    monster *carrier = nullptr;
    if (corpse->place == OBJ_CONTAINED) {
        int depth = 0;
        carrier = get_container_location(corpse, &container_where, &depth);
        object *box = corpse->link.container;
        // A corpse stays dead in a locked box, in a statue, or when more than two of the
        // containers around it are themselves contained. In a bag of holding it has one chance in
        // 40.
        if (box->locked || depth > 2 || box->kind == STATUE ||
            (box->kind == BAG_OF_HOLDING && rn2(40))) {
            return nullptr;
        }
        switch (container_where) {
        case OBJ_MINVENT:
            x = carrier->x;
            y = carrier->y;
            break;
        case OBJ_INVENT:
            x = u.x;
            y = u.y;
            break;
        case OBJ_FLOOR:
            (void)get_obj_location(corpse, &x, &y, 1);
            break;
        default:
            return nullptr;
        }
    } else {
        (void)get_obj_location(corpse, &x, &y, 0);
    }
    if (x == 0) {
        return nullptr;
    }
    if (monster *there = level.monster_grid[x][y]; there && !there->buried) {
        map_pos cc;
        if (enexto(&cc, x, y, &mons[corpse->species])) {
            x = cc.x;
            y = cc.y;
        }
    }
    int mndx = corpse->species;
    if (mndx < 0 || mndx >= NUM_SPECIES) {
        return nullptr;
    }
    monster *mtmp = nullptr;
    bool ghost_pulled = false;
    int ghost_tameness = 0;
    // The species index is passed by address and read back afterwards, so the monster is made from
    // what cant_create left in it. In this branch it simply gets 100 hit points, and neither saved
    // traits nor the name on the corpse are applied.
    if (cant_create(&mndx, true)) {
        mtmp = makemon(&mons[mndx], x, y, creation_flag::no_inventory | creation_flag::no_wait);
        if (!mtmp) {
            return nullptr;
        }
        mtmp->hp = mtmp->hp_max = 100;
        mon_adjust_speed(mtmp, 2, nullptr);
    } else {
        if (corpse->attachment == OATTACHED_MONST) {
            map_pos cc{static_cast<int8_t>(x), static_cast<int8_t>(y)};
            mtmp = montraits(corpse, &cc);
            if (mtmp && mtmp->tameness && !mtmp->is_minion) {
                wary_dog(mtmp, true);
            }
        } else {
            mtmp = makemon(&mons[mndx], x, y,
                           creation_flag::no_inventory | creation_flag::no_wait |
                               creation_flag::no_tally);
        }
        if (!mtmp) {
            return nullptr;
        }
        if (corpse->attachment == OATTACHED_M_ID && corpse->extra_length >= 4) {
            uint32_t m_id = 0;
            // The monster number is copied out bytewise, because it is stored in the untyped extra
            // bytes behind the object. The length check before it makes sure all four bytes are
            // there.
            std::memcpy(&m_id, obj_extra(corpse), sizeof m_id);
            monster *ghost = find_mid(m_id, FIND_ON_LEVEL);
            if (ghost && ghost->species_number == PM_GHOST) {
                if (can_see_monster(ghost)) {
                    pline("%sは突然もとの体に引き戻された！", Monnam(ghost));
                }
                const int gx = ghost->x, gy = ghost->y;
                // The ghost's tameness is read before the ghost is removed, and is given to the
                // revived body further down.
                ghost_tameness = ghost->tameness;
                mondead(ghost);
                newsym(gx, gy);
                ghost_pulled = true;
            }
            corpse->attachment = OATTACHED_NOTHING;
        }
        if (const char *n = obj_name(corpse)) {
            mtmp = christen_monst(mtmp, n);
        }
        if (mons[mndx].sound == SOUND_LEADER || is_quest_leader(mtmp)) {
            quest_status.bits[2] &= static_cast<uint8_t>(~0x10u); // the leader lives again
        }
    }
    if (corpse->eaten) {
        mtmp->hp = eaten_stat(mtmp->hp, corpse);
    }
    mtmp->revived = 1;
    if (ghost_pulled) {
        // A body reunited with a tame ghost becomes tame at the ghost's level of tameness. tamedog
        // may return a different pointer, so mtmp is taken from its result before anything more is
        // set.
        if (ghost_tameness) {
            if (monster *tamed = tamedog(mtmp, nullptr)) {
                mtmp = tamed;
                mtmp->tameness = static_cast<int8_t>(ghost_tameness);
            }
        }
        mtmp->confused = 1;
    }
    switch (corpse->place) {
    case OBJ_CONTAINED:
        obj_extract_self(corpse);
        obfree(corpse, nullptr);
        break;
    case OBJ_FLOOR: {
        const int cx = corpse->x, cy = corpse->y;
        // Only one corpse of a pile rises, so it is split off first. The coordinates were read
        // earlier because the object is gone when the square is redrawn.
        if (corpse->quantity > 1) {
            corpse = splitobj(corpse, 1);
        }
        delobj(corpse);
        newsym(cx, cy);
        break;
    }
    case OBJ_INVENT:
        useup(corpse);
        break;
    case OBJ_MINVENT:
        m_useup(corpse->link.carrier, corpse);
        break;
    default:
        panic("revive");
    }
    return mtmp;
}

void revive_egg(object *obj) {
    if (obj->kind == EGG && obj->species >= 0 && obj->species < NUM_SPECIES &&
        !dead_species(obj->species, true)) {
        attach_egg_hatch_timeout(obj);
    }
}

// Revives every corpse the creature carries, restarts its eggs, and returns how many corpses rose.
// Both the next link and the name of the corpse are fetched before revive, which destroys the
// object when it succeeds.
int unturn_dead(monster *mon) {
    const bool youseeit = mon == &youmonst || can_see_monster(mon);
    char owner[256] = "";
    int res = 0;
    object *next = nullptr;
    for (object *otmp = mon == &youmonst ? invent : mon->inventory; otmp; otmp = next) {
        next = otmp->next;
        if (otmp->kind == EGG) {
            revive_egg(otmp);
        }
        if (otmp->kind != CORPSE) {
            continue;
        }
        char corpse_name[256] = "";
        if (youseeit) {
            std::snprintf(corpse_name, sizeof corpse_name, "%s", corpse_xname(otmp, true));
        }
        monster *mtmp = revive(otmp);
        if (!mtmp) {
            continue;
        }
        ++res;
        if (youseeit) {
            if (!owner[0]) {
                std::snprintf(owner, sizeof owner, "%s", mon == &youmonst ? "あなた" : Monnam(mon));
            }
            pline("%sの%sは突然生命を帯びた！", owner, corpse_name);
        } else if (can_see_monster(mtmp)) {
            pline("%sが突然現れた！", Amonnam(mtmp));
        }
    }
    return res;
}

// ---- fire, cold and electricity on carried items

namespace {

// The rows are indexed by the group number from destroy_group, 0 to 5. The first two columns are
// the message for one item and for several, the third is the cause of death; rings have none
// because they do no damage.
constexpr const char *destroy_strings[6][3] = {
    {"凍結して砕けた", "凍結して砕けた", "砕けた薬瓶で"},                   // potions, cold
    {"沸騰して爆発した", "沸騰して爆発した", "沸騰した薬で"},               // potions, fire
    {"火がついて燃えた", "火がついて燃えた", "燃えた巻物で"},               // scrolls, fire
    {"火がついて燃えた", "火がついて燃えた", "燃えた魔法書で"},             // spellbooks, fire
    {"塵になって消えた", "塵になって消えた", ""},                           // rings, electricity
    {"ばらばらに壊れて爆発した", "ばらばらに壊れて爆発した", "杖の爆発で"}, // wands, electricity
};

// One walk of destroy_item, so that a nested walk can keep this one's next object valid.
struct destroy_walk {
    // The object this walk will visit next. It is kept here and not in a local variable so that
    // other walks can move it on.
    object *next;
    destroy_walk *below;
};
destroy_walk *destroy_item_stack = nullptr;

// The group of texts a stack falls into under the element, or -1 when it is spared.
int destroy_group(object *obj, int dmgtyp, bool monster_side, bool *spared_counted) {
    *spared_counted = false;
    // Results 0 to 5 name a row of destroy_strings, -1 means unaffected, and -2 means the Book of
    // the Dead, which only glows. spared_counted is set for fire on a monster's burnable goods, so
    // that destroy_mitem counts even the stacks that withstand it.
    const int cls = obj->class_code;
    switch (dmgtyp) {
    case DAMAGE_COLD:
        if (cls == POTION_CLASS && obj->kind != POT_OIL) {
            return 0;
        }
        return -1;
    case DAMAGE_FIRE:
        if (cls != POTION_CLASS && cls != SCROLL_CLASS && cls != SPBOOK_CLASS) {
            return -1;
        }
        *spared_counted = monster_side;
        if (obj->kind == SCR_FIRE || obj->kind == SPE_FIREBALL) {
            return -1;
        }
        if (obj->kind == SPE_BOOK_OF_THE_DEAD) {
            return -2;
        }
        return cls == POTION_CLASS ? 1 : cls == SCROLL_CLASS ? 2 : 3;
    case DAMAGE_SHOCK:
        if (cls == RING_CLASS && obj->kind != RIN_SHOCK_RESISTANCE) {
            return 4;
        }
        if (cls == WAND_CLASS && obj->kind != WAN_LIGHTNING) {
            return 5;
        }
        return -1;
    default:
        return -1;
    }
}

void book_of_dead_glows(const char *name) {
    pline("%sは奇妙に%s輝いたが，それだけだった．", name, jconj_adj(hcolor("暗褐色の")));
}

} // namespace

void fire_engulfs_hero() {
    burn_away_slime();
    (void)burnarmor(&youmonst);
    destroy_item(SCROLL_CLASS, DAMAGE_FIRE);
    destroy_item(POTION_CLASS, DAMAGE_FIRE);
    destroy_item(SPBOOK_CLASS, DAMAGE_FIRE);
}

// Destroys part of the hero's goods of one class by an element, with the damage that follows.
// Artifacts are passed over. The walk registers itself on a stack on entry and takes itself off at
// the end, so any new way out of the function must do the same.
void destroy_item(int osym, int dmgtyp) {
    destroy_walk walk{nullptr, destroy_item_stack};
    destroy_item_stack = &walk;
    for (object *obj = invent; obj; obj = walk.next) {
        walk.next = obj->next;
        if (obj->class_code != osym || obj->artifact) {
            continue;
        }
        long exposed = obj->quantity;
        // An item in use is kept out of danger: a single one is skipped, and a stack risks one
        // fewer. backfire sets this mark on a wand before it explodes.
        if (obj->in_use) {
            if (obj->quantity == 1) {
                continue;
            }
            --exposed;
        }
        bool counted = false;
        const int group = destroy_group(obj, dmgtyp, false, &counted);
        if (group == -2) {
            if (!hero_blind()) {
                book_of_dead_glows(xname(obj));
            }
            continue;
        }
        if (group < 0) {
            continue;
        }
        int dmg = 0;
        bool resisted = false;
        switch (group) {
        case 0:
            dmg = rnd(4);
            break;
        case 1:
            dmg = rnd(6);
            break;
        case 2:
        case 3:
            dmg = 1;
            resisted = hero_resists(DAMAGE_FIRE);
            break;
        case 5:
            dmg = rnd(10);
            resisted = hero_resists(DAMAGE_SHOCK);
            break;
        default:
            break;
        }
        long cnt = 0;
        // Each exposed item is lost with a chance of one in three, rolled separately, so six
        // potions lose two on average. The damage was rolled once for the whole stack and does not
        // grow with the number lost.
        for (long i = 0; i < exposed; ++i) {
            if (!rn2(3)) {
                ++cnt;
            }
        }
        if (cnt == 0) {
            continue;
        }
        const bool several = cnt > 1;
        pline("あなたの%s%sは%s！", xname(obj),
              cnt == exposed ? ""
              : cnt == 1     ? "のひとつ"
                             : "のいくつか",
              destroy_strings[group][several ? 1 : 0]);
        if (osym == POTION_CLASS && dmgtyp != DAMAGE_COLD) {
            // Boiled potions give off vapours, which reach the hero if the present form breathes
            // or has eyes. Only a form with neither escapes them. This happens while the potion
            // still exists, since potionbreathe needs it.
            const species &form = mons[u.species_now];
            if (!breathless(&form) || !(form.flags1 & BODY_NO_EYES)) {
                potionbreathe(obj);
            }
        }
        // a ring on a finger takes what it gave with it; a hand, the alternate slot or the quiver
        // that holds what is destroyed only lets go of it
        if (obj->worn_mask & (WORN_LEFT_RING | WORN_RIGHT_RING)) {
            Ring_gone(obj);
        }
        if (obj->worn_mask) {
            setnotworn(obj);
        }
        // dozap keeps its wand in this global while the effects run. Clearing it tells dozap that
        // the wand is gone and must not be touched again.
        if (obj == current_wand) {
            current_wand = nullptr;
        }
        // If the whole stack goes, every running walk that was about to visit it is moved to the
        // object behind it. A nested walk could otherwise leave an outer one pointing at a freed
        // object.
        if (cnt == obj->quantity) {
            for (destroy_walk *w = destroy_item_stack; w; w = w->below) {
                if (w->next == obj) {
                    w->next = obj->next;
                }
            }
        }
        // An exploding wand is handed over to wand_explode completely, so the using up and the
        // damage below are skipped for it.
        if (osym == WAND_CLASS && dmgtyp == DAMAGE_SHOCK) {
            wand_explode(obj, false);
            continue;
        }
        for (long i = 0; i < cnt; ++i) {
            useup(obj);
        }
        if (dmg > 0) {
            if (resisted) {
                You("傷つかない！");
            } else {
                const char *killer_text = destroy_strings[group][2];
                losehp(dmg, several ? makeplural(killer_text) : killer_text,
                       several ? KILLED_BY : KILLED_BY_AN);
                exercise(A_STR, false);
            }
        }
    }
    destroy_item_stack = walk.below;
}

// Finds the keeper responsible for goods at x, y and makes him angry, or returns null when there
// is no one to offend. The keeper is returned even if he was angry before, so callers still charge
// for the goods. Both texts must contain one %s for his name.
monster *keeper_angered_by_change(object *obj, int x, int y, char *room_out, const char *angered,
                                  const char *already) {
    monster *shk = floor_shopkeeper(x, y, room_out);
    // Goods marked free of charge are no offence, unless they hold contents that cost something.
    if (!shk || (obj->free_of_charge &&
                 !(obj->contents && contained_cost(obj, shk, 0, false, false) > 0))) {
        return nullptr;
    }
    if (shk->peaceful) {
        // A hero inside the shop but off its costly floor meets make_angry_shk; in all other cases
        // the given text is shown and the keeper sets off in pursuit.
        if (*u.shops == *room_out && !costly_spot(u.x, u.y)) {
            make_angry_shk(shk, x, y);
        } else {
            pline(angered, Monnam(shk));
            hot_pursuit(shk);
        }
    } else {
        Norep(already, Monnam(shk));
    }
    return shk;
}

void fire_reaches_carried(monster *carrier) {
    // Each class is tested on its own: potions and scrolls are reached one time in three,
    // spellbooks one in five. One burst of fire can therefore reach several classes or none.
    for (const auto &[osym, chance] :
         {std::pair{POTION_CLASS, 3}, std::pair{SCROLL_CLASS, 3}, std::pair{SPBOOK_CLASS, 5}}) {
        if (rn2(chance)) {
            continue;
        }
        if (carrier == &youmonst) {
            destroy_item(osym, DAMAGE_FIRE);
        } else {
            (void)destroy_mitem(carrier, osym, DAMAGE_FIRE);
        }
    }
}

// The monster's side of destroy_item. The return value is the number of stacks exposed, not of
// items lost: a stack counts even when all its rolls fail, and so does a scroll of fire that
// cannot burn. Rings are destroyed without being counted. For the hero the result is 0.
int destroy_mitem(monster *mon, int osym, int dmgtyp) {
    if (mon == &youmonst) {
        destroy_item(osym, dmgtyp);
        return 0;
    }
    const bool vis = can_see_monster(mon);
    int counted_stacks = 0;
    object *next = nullptr;
    for (object *obj = mon->inventory; obj; obj = next) {
        next = obj->next;
        if (obj->class_code != osym) {
            continue;
        }
        bool counted = false;
        const int group = destroy_group(obj, dmgtyp, true, &counted);
        if (group == 0 || group == 1 || group == 2 || group == 3 || group == 5) {
            counted = true;
        }
        if (counted) {
            ++counted_stacks;
        }
        if (group == -2) {
            if (vis) {
                book_of_dead_glows(The(distant_name(obj, xname)));
            }
            continue;
        }
        if (group < 0) {
            continue;
        }
        long cnt = 0;
        for (long i = 0; i < obj->quantity; ++i) {
            if (!rn2(3)) {
                ++cnt;
            }
        }
        if (cnt == 0) {
            continue;
        }
        if (vis) {
            pline("%sの%sは%s！", s_suffix(Monnam(mon)), xname(obj),
                  destroy_strings[group][cnt > 1 ? 1 : 0]);
        }
        for (long i = 0; i < cnt; ++i) {
            m_useup(mon, obj);
        }
    }
    return counted_stacks;
}

// ---- magic against creatures

namespace {
const char writing_vanishes[] = "何かの文字が%sの頭から消えた！";
const char your[] = "あなた";
} // namespace

// Rolls a creature's resistance, halves the damage if it resists, and deals it. The monster may be
// dead on return, so callers passing damage must check before they use it further. Spells, which
// have no class of their own here, use the hero's level as attack level.
bool resist(monster *mon, char oclass, int damage, int tell) {
    int alev;
    switch (oclass) {
    case WAND_CLASS:
        alev = 12;
        break;
    case TOOL_CLASS:
    case WEAPON_CLASS:
        alev = 10;
        break;
    case SCROLL_CLASS:
        alev = 9;
        break;
    case POTION_CLASS:
        alev = 6;
        break;
    case RING_CLASS:
        alev = 5;
        break;
    default:
        alev = u.exp_level;
        break;
    }
    int dlev = mon->experience_level;
    if (dlev > 50) {
        dlev = 50;
    } else if (dlev < 1) {
        dlev = mon->species_number >= PM_ARCHEOLOGIST && mon->species_number <= PM_ARCHEOLOGIST + 19
                   ? u.exp_level
                   : 1;
    }
    // The range grows with the attack and shrinks with the defender's level. A wand against a
    // level 10 monster gives 100 + 12 - 10 = 102, so with a resistance of 50 it resists when the
    // roll is 0 to 49, a little under half the time.
    const int range = 100 + alev - dlev;
    const bool resisted = rn2(range > 0 ? range : 1) < mon->form->mr;
    if (resisted) {
        if (tell) {
            shieldeff(mon->x, mon->y);
            pline("%sは抵抗した！", Monnam(mon));
        }
        // Half is rounded up, so 7 becomes 4 and 1 stays 1. Zero stays zero, which lets
        // cancel_monst use the function for the roll alone.
        damage = (damage + 1) / 2;
    }
    if (damage) {
        mon->hp -= damage;
        if (mon->hp <= 0) {
            // The kill is credited to the hero unless a monster is using the item at the moment.
            if (m_using) {
                monkilled(mon, "", DAMAGE_RANDOM_BREATH);
            } else {
                killed(mon);
            }
        }
    }
    return resisted;
}

// Cancels a creature and perhaps its goods. False means the target resisted and nothing was
// changed. Killing a clay golem needs allow_cancel_kill; without it the golem is only marked as
// cancelled.
bool cancel_monst(monster *mdef, object *obj, bool youattack, bool allow_cancel_kill,
                  bool self_cancel) {
    const bool youdefend = mdef == &youmonst;
    if (youdefend) {
        if (hero_hallucinating()) {
            You("サイケデリックな花火に包まれた！");
        } else {
            You("きらめく輝きに覆われた！");
        }
        if (!youattack && hero_magic_resistant()) {
            return false;
        }
    } else if (resist(mdef, obj->class_code, 0, 0)) {
        return false;
    }
    const bool magic_res = youdefend ? hero_magic_resistant() : resists_magm(mdef);
    // Magic resistance protects the goods five times in six. When they are reached, each has one
    // chance in 24, except that a hero cancelling himself loses the magic of all of them.
    // cancel_item changes objects in place, so the list can be walked directly.
    if (!magic_res || !rn2(6)) {
        bool did = false;
        for (object *o = youdefend ? invent : mdef->inventory; o; o = o->next) {
            if (self_cancel || !rn2(24)) {
                cancel_item(o);
                did = true;
            }
        }
        if (youdefend && did) {
            flags.status_dirty = 1;
            find_ac();
            if (!self_cancel) {
                You_feel("何かを失ったような奇妙な気分になった．");
            }
        }
    }
    if (youdefend) {
        if (upolyd()) {
            if (u.species_now == PM_CLAY_GOLEM) {
                if (!hero_blind()) {
                    pline(writing_vanishes, your);
                }
            }
            // An unchanging hero keeps the form. Otherwise the polymorphed hit points are set to 0
            // and the hero returns to normal shape.
            if (hero_unchanging()) {
                Your("魔除けはしばらく熱くなり，やがて元に戻った．");
            } else {
                lose_form_level();
                u.poly_hp = 0;
                rehumanize();
            }
        }
        return true;
    }
    mdef->cancelled = 1;
    // A were creature in animal shape is changed back. The cancelled mark is already set by then,
    // so were_change sees the monster in its new state.
    if (is_were(mdef->form) && mdef->form->mlet != S_HUMAN) {
        were_change(mdef);
    }
    if (mdef->species_number == PM_CLAY_GOLEM) {
        if (can_see_monster(mdef)) {
            pline(writing_vanishes, s_suffix(mon_nam(mdef)));
        }
        if (allow_cancel_kill) {
            if (youattack) {
                killed(mdef);
            } else {
                monkilled(mdef, "", DAMAGE_MAGE);
            }
        }
    }
    return true;
}

void probe_monster(monster *mon) {
    mstatusline(mon);
    // Hitting a part of a long body other than the head shows the status line but not the
    // belongings.
    if (notonhead) {
        return;
    }
    if (!mon->inventory && !mon->gold) {
        pline("%sは何も持っていない．", Monnam(mon));
        return;
    }
    for (object *o = mon->inventory; o; o = o->next) {
        o->look_known = 1;
    }
    (void)display_minventory(mon, MINV_ALL, nullptr);
}

int spell_damage_bonus(int kind) {
    // Intelligence sets the base and skill adjusts it. Level 10 with intelligence 16 gives 2, and
    // an expert reaches 4; intelligence 9 or less gives -1, which an unskilled caster brings down
    // to -2. Up to level 4 a higher intelligence adds nothing.
    const int intell = acurr(A_INT);
    int tmp;
    if (intell <= 9) {
        tmp = -1;
    } else if (u.exp_level <= 4) {
        tmp = 0;
    } else if (intell <= 13) {
        tmp = 1;
    } else if (intell <= 18) {
        tmp = 2;
    } else {
        tmp = 3;
    }
    const int skill = spell_skilltype(kind);
    // A spell whose skill number lies outside the table is treated as restricted instead of
    // reading past the end of u.skills.
    const int slevel =
        skill > 0 && skill < skill::count ? u.skills[skill].level : skill::restricted;
    if (slevel <= skill::unskilled) {
        tmp -= 1;
    } else if (slevel == skill::skilled) {
        tmp += 1;
    } else if (slevel == skill::expert) {
        tmp += 2;
    }
    return tmp;
}

// ---- wishes

void makewish() {
    object nothing = zeroobj; // only its address matters: the answer "nothing"
    char buf[256];
    int tries = 0;
    if (flags.verbose) {
        You("望みのものを手に入れられる！");
    }
    object *otmp = nullptr;
    for (;;) {
        buf[0] = '\0';
        win_getlin("何をお望み？", buf);
        if (buf[0] == '\033') {
            buf[0] = '\0';
        }
        otmp = readobjnam(buf, &nothing, true);
        if (otmp) {
            break;
        }
        pline("うーん．そんなものは存在しないようだ．");
        // After the fifth name that matches nothing the choice is taken from the player, and
        // readobjnam is called without a text.
        if (++tries < 5) {
            continue;
        }
        pline("%s", c_common_strings[CS_ENOUGH_TRIES]);
        otmp = readobjnam(nullptr, nullptr, true);
        if (!otmp) {
            return;
        }
        break;
    }
    // Declining by asking for nothing ends here, before the wish is counted, so that conduct is
    // kept. An answer of zeroobj counts as a wish but yields no object to hand over and does not
    // touch the prayer timeout.
    if (otmp == &nothing) {
        return;
    }
    u.conduct.wishes++;
    if (otmp == &zeroobj) {
        return;
    }
    const bool slippery = Is_airlevel(&u.level_now) || u_underwater();
    char drop_text[256];
    std::snprintf(drop_text, sizeof drop_text, "%sが%s", xname(otmp),
                  slippery ? "滑り落ちた" : "落ちた");
    // The text is only used if the object cannot be held. It depends on where the hero is: inside
    // a monster it falls out of reach, in air or under water it slips away, elsewhere it drops to
    // the floor.
    const char *fmt = u_swallowed() ? "おっと，届かないところに%s！"
                      : slippery    ? "おっと，手から%s！"
                                    : "おっと，床に%s！";
    (void)hold_another_object(otmp, fmt, drop_text, nullptr);
    // A wish that produced an object puts off the next safe prayer by 50 to 149 turns.
    u.prayer_timeout += 50 + rn2(100);
}

const char *exclam(int force) {
    // The punctuation shows the strength of a blow: a question mark below 0, a full stop from 0 to
    // 4 and an exclamation mark from 5 on.
    return force < 0 ? "？" : force <= 4 ? "．" : "！";
}

void hit(const char *str, monster *mon, const char *force) {
    // Inside a monster the square test can fail, so the holder itself counts as noticed. With
    // verbose messages off the target is called something even when it is in plain sight.
    if ((hit_noticed(mon) || (u_swallowed() && mon == u.holder)) && flags.verbose) {
        pline("%sは%sに命中した%s", The(str), mon_nam(mon), force);
    } else {
        pline("%sは何かに命中した．", The(str));
    }
}

void miss(const char *str, monster *mon) {
    pline("%sは%sからはずれた．", The(str),
          hit_noticed(mon) && flags.verbose ? mon_nam(mon) : "何者か");
}

// ==== zapping, beams, rays and their effects ====================================================

namespace {

constexpr char zap_syms[] = {WAND_CLASS, 0};

// Battle cries of the discharge sigil, by attack spell.
const char *const yell_types[10] = {"マーリンの知識と共に！",
                                    "ウィツロポチトリの情熱よ！",
                                    "デメテルの悲しみよ！",
                                    "ヒュプノスの安らぎ",
                                    "カーリーの憤怒",
                                    "バルカンの炉より来たれ！",
                                    "ヨルムンガンドの牙より来たれ",
                                    "狂気の化学者の怒り！",
                                    "",
                                    ""};

} // namespace

namespace zap_parts {

const species *uform_now() {
    return &mons[u.species_now];
}

bool on_special_level(const char *proto) {
    special_level_node *sp = Is_special(&u.level_now);
    return sp && !std::strcmp(sp->proto, proto);
}

bool hero_nonliving_or_demon() {
    return nonliving(uform_now()) || is_demon(uform_now());
}

bool quest_artifact_knight() {
    if (urole.malenum != PM_KNIGHT) {
        return false;
    }
    for (object *o = invent; o; o = o->next) {
        if (is_quest_artifact(o)) {
            return true;
        }
    }
    return false;
}

// The kind is identified (as a beam or a zap at oneself reveals it).
void make_known(int kind) {
    discover_object(kind, true, true);
}

// The kind is identified by zapping it, and the hero learns from it.
void learn_kind(int kind) {
    // Experience is given only at the first identification. Callers may therefore use this freely,
    // while make_known identifies without any reward.
    if (!objects_flag(kind, KF_KIND_KNOWN)) {
        discover_object(kind, true, true);
        more_experienced(0, 10);
    }
}

// Lightning dazzles the hero.
void flash_blinds_hero(long duration) {
    if (!resists_blnd(&youmonst)) {
        You("まばゆい光で目がくらんだ！");
        make_blinded(duration, false);
        // If the hero can see in spite of the new blindness, the message about clearing vision
        // follows at once, so that the player is not left believing the hero is blind.
        if (!hero_blind()) {
            Your("%s", c_common_strings[CS_VISION_CLEARS]);
        }
    }
}

void acid_reaches_hero_gear() {
    // The wielded weapon corrodes one time in six, or one in three when fighting with two. The
    // second weapon has its own roll of one in three, and armour one in six, so a single splash
    // can damage all of them or none.
    if (uwep && !rn2(u.two_weapon ? 3 : 6)) {
        erode_obj(uwep, true, true);
    }
    if (u.two_weapon && uswapwep && !rn2(3)) {
        erode_obj(uswapwep, true, true);
    }
    if (!rn2(6)) {
        erode_armor(&youmonst, true);
    }
}

} // namespace zap_parts

using namespace zap_parts;

// The wand being zapped, set only while weffects runs for dozap. destroy_item clears it when that
// wand is destroyed.
object *current_wand = nullptr;
// Material of something lost to polymorph shock, or -1 while none has been chosen; do_osshock
// fills it once.
int poly_zapped = -1;
bool obj_zapped = false;

bool hero_resists(int adtyp) {
    switch (adtyp) {
    case DAMAGE_MAGIC_MISSILE:
        return hero_magic_resistant();
    case DAMAGE_FIRE:
        return hero_resists_fire();
    case DAMAGE_COLD:
        return hero_resists_cold();
    case DAMAGE_SLEEP:
        return hero_resists_sleep();
    case DAMAGE_DISINTEGRATION:
        return hero_resists_disintegration();
    case DAMAGE_SHOCK:
        return hero_resists_shock();
    case DAMAGE_STR_POISON:
        return hero_resists_poison();
    case DAMAGE_ACID:
        return hero_resists_acid();
    default:
        return false;
    }
}

bool mon_resists_ad(monster *mon, int adtyp) {
    static constexpr uint32_t bits[9] = {0,
                                         0,
                                         RESIST_FIRE,
                                         RESIST_COLD,
                                         RESIST_SLEEP,
                                         RESIST_DISINTEGRATION,
                                         RESIST_SHOCK,
                                         RESIST_POISON,
                                         RESIST_ACID};
    if (adtyp == DAMAGE_MAGIC_MISSILE) {
        return resists_magm(mon);
    }
    // The bounds are tested before the table is read. Entry 0 and the magic missile entry are
    // empty, because no bit stands for them; magic missile has its own test above. For the rest,
    // resistance from the species and resistance gained later count alike.
    if (adtyp < 0 || adtyp > DAMAGE_ACID || !bits[adtyp]) {
        return false;
    }
    return ((mon->form->mresists | mon->intrinsics) & bits[adtyp]) != 0;
}

// ---- the zap command ---------------------------------------------------------------------------

int dozap() {
    if (check_capacity(nullptr)) {
        return 0;
    }
    object *obj = getobj(zap_syms, "zap");
    if (!obj) {
        return 0;
    }
    check_unpaid(obj);
    const bool need_dir = objects_direction(obj->kind) != NODIR;
    // This call already spends the charge. Everything after it, including a cancelled direction
    // prompt, therefore costs a charge and a turn.
    if (!zappable(obj)) {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
    } else if ((obj->cursed && !rn2(5)) ||
               ((obj->kind == WAN_LIGHTNING || obj->kind == SPE_LIGHTNING) && !obj->blessed &&
                u_underwater())) {
        backfire(obj);
        exercise(A_STR, false);
        return 1;
    } else if (need_dir && !getdir(nullptr)) {
        if (!hero_blind()) {
            pline("%sは一瞬輝いた．", The(xname(obj)));
        }
    } else if (!u.dx && !u.dy && !u.dz && need_dir) {
        // A directional wand with no direction at all is aimed at the hero. zapyourself returns
        // the damage, which is dealt here with its own cause of death.
        if (int damage = zapyourself(obj, true)) {
            losehp(damage, "自分自身の杖の力を浴びて", KILLED_BY);
        }
    } else {
        // The wand may be destroyed by its own effect, for example by lightning coming back. The
        // global is read again afterwards: null means it no longer exists, and the function must
        // leave before it looks at the charges.
        current_wand = obj;
        weffects(obj);
        obj = current_wand;
        current_wand = nullptr;
        if (!obj) {
            win_update_inventory();
            return 1;
        }
    }
    // A wand below zero crumbles. This covers the one just wrung out by its last zap, from 0 to
    // -1, and also a cancelled one, which does nothing and then falls to dust on the first
    // attempt.
    if (obj && obj->enchantment < 0) {
        pline("%sは塵となった．", xname(obj));
        useup(obj);
    }
    win_update_inventory();
    return 1;
}

bool zappable(object *wand) {
    // With charges left the zap succeeds. At 0 there is one chance in 121, which takes the count
    // to -1; below 0 nothing can be drawn any more. A failed attempt leaves the count alone.
    if (wand->enchantment < 0 || (wand->enchantment == 0 && rn2(121))) {
        return false;
    }
    if (wand->enchantment == 0) {
        You("使い切られた杖から最後の魔力をしぼり出した．");
    }
    wand->enchantment--;
    return true;
}

void backfire(object *wand) {
    // The mark makes destroy_item pass over this wand if the explosion also reaches the hero's
    // goods, so that it is not destroyed twice.
    wand->in_use = 1;
    if (wand->class_code != SPBOOK_CLASS) {
        pline("%sは突然爆発した！", The(xname(wand)));
    }
    wand_explode(wand, false);
}

namespace {

// Zapping straight up or down with an immediate wand or spell; true when it gave the kind away.
bool zap_updown(object *obj) {
    const int x = u.x, y = u.y;
    trap *ttmp = t_at(x, y);
    bool disclose = false;
    bool striking = false;
    engraving *e = engr_at(x, y);
    switch (obj->kind) {
    case WAN_PROBING: {
        if (u.dz < 0) {
            You("%sの方向を探査した．", ceiling(x, y));
            pline("探査には何も引っかからなかった．");
        } else {
            int n = bhitpile(obj, bhito, x, y);
            You("%sの下を探査した．", surface(x, y));
            n += display_binventory(x, y, true);
            if (!n) {
                pline("探査には何も引っかからなかった．");
            }
        }
        // Probing returns here because it has already gone through the pile itself, and the common
        // step below would search it a second time.
        return true;
    }
    case WAN_OPENING:
    case SPE_KNOCK: {
        int bx = x, by = y;
        // The coordinates are passed by address and become those of the drawbridge, which may lie
        // beside the hero's square. That is why copies are used and x and y stay unchanged.
        if (is_db_wall(x, y) && find_drawbridge(&bx, &by)) {
            open_drawbridge(bx, by);
            disclose = true;
        } else if (u.dz < 0) {
            return false;
        } else if (on_special_level("x-strt") && level.cells[x][y].terrain == TER_STAIRS &&
                   (level.cells[x][y].info & LA_DOWN) && !ok_to_quest()) {
            pline("階段に一瞬波紋が現れたように見えた．");
            disclose = true;
        }
        break;
    }
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        striking = true;
        [[fallthrough]];
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK: {
        int bx = x, by = y;
        const int t = level.cells[x][y].terrain;
        if (((t == TER_LOWERED_DRAWBRIDGE && u.dz > 0) || (is_db_wall(x, y) && t == TER_DOOR)) &&
            find_drawbridge(&bx, &by)) {
            if (striking) {
                destroy_drawbridge(bx, by);
            } else {
                close_drawbridge(bx, by);
            }
            // Moving or breaking a bridge is plain to see and gives the kind away. The falling
            // rock, which comes two times in three when striking upwards, does not.
            disclose = true;
        } else if (striking && u.dz < 0 && rn2(3) && !on_special_level("air") &&
                   !on_special_level("water") && !on_special_level("x-strt") && !u_underwater()) {
            pline("%sから岩が落ちてあなたの%sに命中した．", ceiling(x, y),
                  body_part(BODY_PART_HEAD));
            rock_hits_hero();
        } else if (!striking && u.dz > 0 && ttmp && ttmp->kind == TRAPDOOR) {
            if (!hero_blind()) {
                if (ttmp->seen) {
                    pline("あなたの下にある落し扉が閉じて消えた．");
                    disclose = true;
                } else {
                    pline("あなたの下で%sが渦巻いた．", is_ice(x, y) ? "霜" : "ほこり");
                }
            } else {
                You_hear("ゴツン，ビーンという音を聞いた．");
            }
            // The trap door goes whether or not the hero notices. Only one that was already known
            // reveals the wand, and only to a hero who can see.
            deltrap(ttmp);
            newsym(x, y);
        }
        break;
    }
    case SPE_STONE_TO_FLESH:
        if (on_special_level("air") || on_special_level("water") || u_underwater() ||
            (on_special_level("x-strt") && u.dz < 0)) {
            pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        } else if (u.dz < 0) {
            pline("血があなたの%sへしたたり落ちてきた．", body_part(BODY_PART_FACE));
        } else if (!level.object_grid[x][y] && !(e && e->engr_type == ENGRAVE)) {
            if (is_pool(x, y) || is_ice(x, y)) {
                pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
            } else {
                pline("%s%s%s．", body_part(BODY_PART_FOOT), hero_levitating() ? "の下" : "元",
                      is_lava(x, y) ? "に落ちた血が蒸発した" : "に血だまりができた");
            }
        }
        break;
    default:
        break;
    }
    if (u.dz > 0) {
        (void)bhitpile(obj, bhito, x, y);
        // The engraving is looked up again because the objects just treated may have changed the
        // square. Headstones are left out of every effect that follows.
        e = engr_at(x, y);
        if (e && e->engr_type != HEADSTONE) {
            switch (obj->kind) {
            case WAN_POLYMORPH:
            case SPE_POLYMORPH: {
                del_engr(e);
                char buf[OBJ_NAME_BUFSZ];
                make_engr_at(x, y, random_engraving(buf), moves, 0);
                break;
            }
            case WAN_CANCELLATION:
            case SPE_CANCELLATION:
            case WAN_MAKE_INVISIBLE:
                del_engr(e);
                break;
            case WAN_TELEPORTATION:
            case SPE_TELEPORT_AWAY:
                rloc_engr(e);
                break;
            case SPE_STONE_TO_FLESH:
                if (e->engr_type == ENGRAVE) {
                    pline(hero_hallucinating() ? "床がバターのように溶けた！"
                                               : "床の縁がなめらかになった．");
                    wipe_engr_at(x, y, d(2, 4));
                }
                break;
            case WAN_STRIKING:
            case SPE_FORCE_BOLT:
                wipe_engr_at(x, y, d(2, 4));
                break;
            default:
                break;
            }
        }
    }
    return disclose;
}

// The storm, blast or ray of an attack spell as the sigil techniques shape it.
void sigil_spell(object *obj, int bonus) {
    const int kind = obj->kind;
    const int type = kind - 433;
    if (tech_inuse(T_SIGIL_TEMPEST)) {
        int count = rn2(3) + 2;
        int cx = u.x, cy = u.y;
        if (tech_inuse(T_SIGIL_CONTROL)) {
            (void)throwspell();
            cx = u.dx;
            cy = u.dy;
        }
        // Around the hero the bursts keep their distance: with a spread of 2 the offset is 2 or 3
        // squares along the drawn direction. Around any other centre it is 0 or 1, so the centre
        // itself can be hit.
        const int spread = cx == u.x && cy == u.y ? 2 : 0;
        if (tech_inuse(T_SIGIL_DISCHARGE)) {
            count *= 2;
        }
        if (u_underwater()) {
            pline("冗談言うなよ！こんなところでか？");
            return;
        }
        if (on_special_level("water")) {
            You("太陽が出てくるまで待ったほうが賢明だろう．");
            return;
        }
        static constexpr int expl_by_type[8] = {EXPL_MAGICAL, EXPL_FIERY,   EXPL_FROSTY,
                                                EXPL_NOXIOUS, EXPL_MAGICAL, EXPL_FIERY,
                                                EXPL_NOXIOUS, EXPL_NOXIOUS};
        const int expl = expl_by_type[type % 10 < 8 ? type % 10 : 0];
        bool any = false;
        int sx = cx, sy = cy;
        // Two to four bursts are tried, twice as many with the discharge sigil. For each one two
        // random squares are tested for being on the map, in sight and open; a burst that finds
        // neither is dropped.
        for (int n = 0; n < count; n++) {
            for (int tries = 0; tries < 3; tries++) {
                confdir();
                sx = cx + u.dx * (rn2(2) + spread);
                sy = cy + u.dy * (rn2(2) + spread);
                if (tries == 2) {
                    break; // the third draw is not tried
                }
                if (isok(sx, sy) && pos_in_sight(sx, sy) &&
                    level.cells[sx][sy].terrain > TER_DRAWBRIDGE_WALL) {
                    if (type % 10 == 5) {
                        zap_strike_fx(sx, sy, type);
                    }
                    explode(sx, sy, type, u.exp_level / 4 + 1 + bonus, 0, expl);
                    win_delay_output();
                    any = true;
                    break;
                }
            }
        }
        // If no burst found a place, one stronger explosion goes off at the last square drawn. For
        // level 12 with a bonus of 2 the strength is 12 / 2 + 1 + 2 = 9, against 12 / 4 + 1 + 2 =
        // 6 for a burst.
        if (!any && isok(sx, sy)) {
            explode(sx, sy, type, u.exp_level / 2 + 1 + bonus, 0, expl);
            win_delay_output();
        }
        u.dx = static_cast<int8_t>(sx);
        u.dy = static_cast<int8_t>(sy);
    } else if (tech_inuse(T_SIGIL_DISCHARGE)) {
        You("叫んだ．『%s』", yell_types[kind - SPE_MAGIC_MISSILE]);
        win_display_qzwindow(WIN_MESSAGE, true);
        buzz(kind - 413, u.exp_level / 2 + 1 + bonus, u.x, u.y, u.dx, u.dy);
    } else {
        buzz(type, u.exp_level / 2 + 1 + bonus, u.x, u.y, u.dx, u.dy);
    }
}

} // namespace

void weffects(object *obj) {
    const int kind = obj->kind;
    // Kind and knowledge are noted before anything happens. The object may be gone after the
    // effects, and experience is due only if the kind was unknown before the zap.
    const bool was_unknown = !objects_flag(kind, KF_KIND_KNOWN);
    const int bonus =
        kind >= SPE_MAGIC_MISSILE && kind <= SPE_ACID_STREAM ? spell_damage_bonus(kind) : 0;
    bool disclose = false;
    exercise(A_WIS, true);
    const int dir = objects_direction(kind);
    // A rider who points straight down hits the steed and not the floor. Kinds missing from this
    // list go on to the normal handling below.
    if (u.steed && dir != NODIR && !u.dx && !u.dy && u.dz > 0) {
        switch (kind) {
        case WAN_PROBING:
            probe_monster(u.steed);
            make_known(WAN_PROBING);
            return;
        case WAN_TELEPORTATION:
        case SPE_TELEPORT_AWAY: {
            const int ox = u.x, oy = u.y;
            tele();
            // The wand is recognised when the hero controls the jump, can no longer see the old
            // square, or has moved at least four squares. A shorter hop may pass unnoticed.
            if (hero_teleport_control() || !pos_in_sight(ox, oy) || dist2(ox, oy, u.x, u.y) >= 16) {
                make_known(kind);
            }
            return;
        }
        case SPE_FORCE_BOLT:
        case SPE_DRAIN_LIFE:
        case SPE_HEALING:
        case SPE_CURE_SICKNESS:
        case SPE_EXTRA_HEALING:
        case SPE_SLOW_MONSTER:
        case SPE_POLYMORPH:
        case SPE_KNOCK:
        case SPE_CANCELLATION:
        case WAN_HEALING:
        case WAN_MAKE_INVISIBLE:
        case WAN_OPENING:
        case WAN_SLOW_MONSTER:
        case WAN_SPEED_MONSTER:
        case WAN_STRIKING:
        case WAN_DRAINING:
        case WAN_CANCELLATION:
        case WAN_POLYMORPH:
        case WAN_EXTRA_HEALING:
            (void)bhitm(u.steed, obj);
            disclose = true;
            if (disclose && was_unknown) {
                learn_kind(kind);
            }
            return;
        default:
            break;
        }
    }
    if (dir == IMMEDIATE) {
        // Cleared before each immediate zap, so that the vibration is reported only if this zap
        // destroyed something through do_osshock.
        obj_zapped = false;
        if (u_swallowed()) {
            (void)bhitm(u.holder, obj);
        } else if (u.dz) {
            disclose = zap_updown(obj);
        } else {
            (void)bhit(u.dx, u.dy, rn2(8) + 6, ZAPPED_WAND, bhitm, bhito, &obj);
        }
        if (obj_zapped) {
            You("ぞっとする振動を感じた．");
        }
    } else if (dir == NODIR) {
        zapnodir(obj);
    } else {
        if (kind == WAN_DIGGING || kind == SPE_DIG) {
            zap_dig();
        } else if (kind == SPE_SLEEP || kind == SPE_FINGER_OF_DEATH) {
            buzz(kind - 433, u.exp_level / 2 + 1 + bonus, u.x, u.y, u.dx, u.dy);
        } else if (kind >= SPE_MAGIC_MISSILE && kind <= SPE_ACID_STREAM) {
            sigil_spell(obj, bonus);
        } else if (kind >= WAN_MAGIC_MISSILE && kind <= WAN_FIREBALL) {
            buzz(kind - WAN_MAGIC_MISSILE, kind == WAN_MAGIC_MISSILE ? 2 : 6, u.x, u.y, u.dx, u.dy);
        } else {
            impossible("weffects: unexpected spell or wand");
        }
        disclose = true;
    }
    if (disclose && was_unknown) {
        learn_kind(kind);
    }
}

void zapnodir(object *obj) {
    bool learnt = false; // the wand made its kind plain
    switch (obj->kind) {
    case WAN_LIGHT:
    case SPE_LIGHT:
        litroom(true, obj);
        learnt = !hero_blind();
        break;
    case WAN_SECRET_DOOR_DETECTION:
    case SPE_DETECT_UNSEEN:
        if (!findit()) {
            return;
        }
        learnt = !hero_blind();
        break;
    case WAN_CREATE_MONSTER:
        // Normally one monster appears; one time in 23 it is two to eight. The horde wand brings
        // six to twelve. The kind becomes known only if create_critters reports success.
        learnt = create_critters(rn2(23) ? 1 : rn2(7) + 2, nullptr);
        break;
    case WAN_CREATE_HORDE:
        learnt = create_critters(rn2(7) + 6, nullptr);
        break;
    case WAN_WISHING:
        learnt = true;
        // Bad Luck can spoil the wish: at Luck -1 it fails one time in five, at -4 four times in
        // five, and from -5 on always. The wand is identified in either case.
        if (hero_luck() + rn2(5) < 0) {
            pline("残念ながら，何も起きなかった．");
        } else {
            makewish();
        }
        break;
    case WAN_ENLIGHTENMENT:
        learnt = true;
        feel_self_knowledgeable();
        break;
    default:
        break;
    }
    if (learnt) {
        learn_kind(obj->kind);
    }
}

void zap_strike_fx(int x, int y, int type) {
    // The bolt is only drawn for a valid square in sight and open to beams; this function has no
    // effect on the game itself.
    if (!isok(x, y) || !pos_in_sight(x, y) || level.cells[x][y].terrain <= TER_DRAWBRIDGE_WALL) {
        return;
    }
    tmp_at(DISP_BEAM_ALWAYS, zapdir_to_glyph(0, -1, std::abs(type) % 10));
    // The column is drawn from the top row down to the target, with a pause after every odd row,
    // so a strike at row 5 pauses after 1, 3 and 5. The last call removes the drawing and has to
    // follow the first tmp_at.
    for (int row = 0; row <= y; row++) {
        tmp_at(x, row);
        if (row % 2) {
            win_delay_output();
        }
    }
    win_delay_output();
    tmp_at(DISP_END, 0);
}
