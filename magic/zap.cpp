// Zapping, beams and rays; magic on objects and creatures, the elements on carried goods, and
// wishes; the hit and miss messages of missiles and beams.
#include "magic/zap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    return pos_in_sight(bhitpos.x, bhitpos.y) || canspotmon(mon);
}

} // namespace

// ---- magic on objects, destruction by the elements, resistance, cancellation and wishes -------


namespace {

// The invocation items and the Riders' corpses withstand everything.
bool invocation_item(const object *obj) {
    return obj->kind == AMULET_OF_YENDOR || obj->kind == CANDELABRUM_OF_INVOCATION ||
           obj->kind == BELL_OF_OPENING || obj->kind == SPE_BOOK_OF_THE_DEAD ||
           (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUMMONS &&
            is_rider(&mons[obj->species]));
}

// The three Keys of the invocation.
bool is_key_artifact(const object *obj) {
    return obj->artifact == 46 || obj->artifact == 48 || obj->artifact == 50;
}

// Moves the bonus a worn item gives the hero by delta (its enchantment taken away or drained).
void adjust_worn_bonus(object *obj, int delta) {
    auto attr = [&](int a) {
        int v = u.attr_bonus[a] + delta;
        u.attr_bonus[a] = static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v);
        flags.status_dirty = 1;
    };
    auto clamp8 = [](int v) { return static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v); };
    switch (obj->kind) {
    case HELM_OF_BRILLIANCE:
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

// The shop the object lies in, with its keeper there; null when none.
monster *floor_shopkeeper(int x, int y, char *room_out) {
    const char *rooms = in_rooms(x, y, RM_SHOP_BASE);
    if (!*rooms) {
        return nullptr;
    }
    monster *shk = shop_keeper(*rooms - ROOMOFFSET);
    if (!shk || !inhishop(shk)) {
        return nullptr;
    }
    *room_out = *rooms;
    return shk;
}

} // namespace

bool obj_resists(object *obj, int ochance, int achance) {
    if (invocation_item(obj)) {
        return true;
    }
    if (is_key_artifact(obj)) {
        return ochance != 0 || achance != 0;
    }
    int chance = rn2(100);
    return chance < (obj->artifact ? achance : ochance);
}

bool obj_shudders(object *obj) {
    int zap_odds = obj->class_code == WAND_CLASS ? 3
                   : obj->cursed               ? 3
                   : obj->blessed              ? 12
                                               : 8;
    if (obj->quantity > 4) {
        zap_odds /= 2;
    }
    return !rn2(zap_odds);
}

void costly_cancel(object *obj) {
    if (obj->free_of_charge) {
        return;
    }
    if (obj->place == OBJ_FLOOR) {
        char room = 0;
        if (!floor_shopkeeper(obj->x, obj->y, &room)) {
            return;
        }
        if (costly_spot(u.x, u.y) && u.shops[0] == room) {
            Norep("あなたは無力化してしまった商品を賠償しなければならない！");
            bill_dummy_object(obj);
        } else {
            (void)stolen_value(obj, obj->x, obj->y, false, false);
        }
    } else if (obj->place == OBJ_INVENT && obj->unpaid) {
        monster *shk = u.shops[0] ? shop_keeper(u.shops[0] - ROOMOFFSET) : nullptr;
        if (!shk || !inhishop(shk)) {
            return;
        }
        Norep("あなたは無力化してしまった未払い品を賠償しなければならない！");
        bill_dummy_object(obj);
    }
}

void cancel_item(object *obj) {
    const bool holy = obj->kind == POT_WATER && obj->blessed;
    adjust_worn_bonus(obj, -obj->enchantment);
    const int kind = obj->kind;
    const int cls = obj->class_code;
    if (objects_flag(kind, KF_MAGICAL) ||
        (obj->enchantment && (cls == WEAPON_CLASS || cls == ARMOR_CLASS || is_weptool(obj))) ||
        kind == POT_ACID || kind == POT_SICKNESS) {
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
            if (kind != SPE_CANCELLATION && kind != SPE_BOOK_OF_THE_DEAD) {
                costly_cancel(obj);
                obj->kind = SPE_BLANK_PAPER;
            }
            break;
        case POTION_CLASS:
            if (kind != POT_AMNESIA) {
                costly_cancel(obj);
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

bool drain_item(object *obj) {
    if (!obj) {
        return false;
    }
    const int cls = obj->class_code;
    if (!objects_flag(obj->kind, KF_CHARGEABLE) && cls != WEAPON_CLASS && cls != ARMOR_CLASS &&
        !is_weptool(obj)) {
        return false;
    }
    if (obj->enchantment <= 0 || obj_resists(obj, 10, 90)) {
        return false;
    }
    costly_cancel(obj);
    obj->enchantment--;
    adjust_worn_bonus(obj, -1);
    if (obj->kind == RIN_PROTECTION && (obj == uleft || obj == uright)) {
        flags.status_dirty = 1;
    }
    if (obj->place == OBJ_INVENT) {
        win_update_inventory();
    }
    return true;
}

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
    case FOOD_CLASS:
        if (obj == uleft || obj == uright) {
            Ring_on(obj);
        }
        break;
    default:
        break;
    }
}

namespace {

// The worn mask less the bits the new object cannot fill: armour keeps only its own slot, the
// face slot only an eye cover.
uint32_t fillable_mask(const object *obj, uint32_t mask) {
    static const uint32_t by_slot[] = {W_ARM, W_ARMS, W_ARMH, W_ARMG, W_ARMF, W_ARMC, W_ARMU};
    for (int slot = ARM_SUIT; slot <= ARM_SHIRT; ++slot) {
        if ((mask & by_slot[slot]) &&
            (obj->class_code != ARMOR_CLASS || objects[obj->kind].skill != slot)) {
            mask &= ~by_slot[slot];
        }
    }
    if ((mask & W_TOOL) && obj->kind != LENSES && obj->kind != BLINDFOLD && obj->kind != TOWEL) {
        mask &= ~W_TOOL;
    }
    return mask;
}

// A weapon kind that can carry poison.
bool poisonable_weapon(int kind) {
    const object_kind &ok = objects[kind];
    if (ok.class_code != WEAPON_CLASS || ok.skill == -25 || kind == STICK_OF_DYNAMITE) {
        return false;
    }
    return ok.skill <= 10 || (ok.skill >= 18 && ok.skill <= 22);
}

} // namespace

object *poly_obj(object *obj, int id) {
    if (obj->kind == AMULET_OF_UNCHANGING) {
        return obj;
    }
    if (obj->kind == BOULDER && In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    object *otmp = nullptr;
    const bool random_kind = id == 0;
    if (random_kind && flags.debug_mode && u_has(prop::polymorph_control)) {
        char buf[256] = "";
        win_getlin("どの種の怪物に変身しますか？[名前を入れてね]", buf);
        object *want = readobjnam(buf, nullptr, true);
        if (want && want != &zeroobj) {
            if (want->class_code == obj->class_code) {
                otmp = mksobj(want->kind, true, false);
            }
            obfree(want, nullptr);
        }
    }
    if (!otmp) {
        if (random_kind) {
            const bool magic = objects_flag(obj->kind, KF_MAGICAL);
            for (int tries = 0; tries < 3; ++tries) {
                if (otmp) {
                    obfree(otmp, nullptr);
                }
                otmp = mkobj(obj->class_code, false);
                if (!otmp || objects_flag(otmp->kind, KF_MAGICAL) == magic) {
                    break;
                }
            }
        } else {
            otmp = mksobj(id, false, false);
            auto shaped = [](int k) { return k == CORPSE || k == STATUE || k == FIGURINE; };
            if (otmp && shaped(obj->kind) && shaped(otmp->kind)) {
                otmp->species = obj->species;
            }
        }
    }
    if (!otmp) {
        return obj;
    }
    otmp->quantity = obj->quantity;
    otmp->free_of_charge = obj->free_of_charge;
    if (obj->place == OBJ_INVENT) {
        otmp->letter = obj->letter;
    }
    bool can_merge = random_kind;
    if (obj->kind == SCR_MAIL) {
        otmp->kind = SCR_MAIL;
        otmp->class_code = SCROLL_CLASS;
        otmp->enchantment = 1;
        can_merge = false;
    }
    if (obj->kind == EGG && obj->enchantment) {
        // an egg the hero laid stays an egg of something that can hatch
        if (otmp->kind == EGG) {
            kill_egg(otmp);
        } else {
            otmp->kind = EGG;
            otmp->class_code = FOOD_CLASS;
            otmp->total_weight = static_cast<uint32_t>(weight(otmp));
        }
        otmp->species = -1;
        otmp->enchantment = 0;
        for (int tries = 0; tries < 100; ++tries) {
            int m = can_be_hatched(rn2(NUMMONS));
            if (m >= 0 && !dead_species(m, true)) {
                otmp->species = m;
                otmp->enchantment = 1;
                attach_egg_hatch_timeout(otmp);
                break;
            }
        }
        can_merge = false;
    }
    const int cls = otmp->class_code;
    if (cls == WAND_CLASS || cls == WEAPON_CLASS || cls == ARMOR_CLASS || cls == SPBOOK_CLASS) {
        otmp->enchantment = obj->enchantment;
    }
    otmp->recharge_count = obj->recharge_count;
    otmp->cursed = obj->cursed;
    otmp->blessed = obj->blessed;
    const int mat = objects_material(otmp->kind);
    const bool iron = mat == MAT_IRON, copper = mat == MAT_COPPER;
    otmp->erosion = is_flammable(otmp) || iron ? obj->erosion : 0;
    otmp->erosion2 = copper || iron || is_rottable(otmp) ? obj->erosion2 : 0;
    if (iron || copper || is_flammable(otmp) || is_rottable(otmp)) {
        otmp->proofed = obj->proofed;
    }
    if (otmp->kind == LARGE_BOX || otmp->kind == CHEST) {
        otmp->trapped = obj->trapped;
    } else if (poisonable_weapon(otmp->kind)) {
        otmp->trapped = obj->trapped;
    } else {
        otmp->trapped = 0;
    }
    if (random_kind && obj->kind == CORPSE && obj->species == PM_CROCODILE) {
        otmp->kind = LOW_BOOTS;
        otmp->class_code = ARMOR_CLASS;
        otmp->enchantment = 0;
        otmp->erosion = otmp->erosion2 = 0;
        otmp->proofed = 1;
        otmp->quantity = 1;
        otmp->cursed = otmp->blessed = 0;
        can_merge = false;
    }
    if (otmp->contents) {
        delete_contents(otmp);
    }
    if (otmp->quantity > 1 &&
        (!objects_flag(otmp->kind, KF_MERGEABLE) || (random_kind && otmp->quantity > rn2(1000)))) {
        otmp->quantity = 1;
    }
    switch (otmp->class_code) {
    case TOOL_CLASS:
        if (otmp->kind == MAGIC_LAMP) {
            otmp->kind = OIL_LAMP;
            otmp->age = 1500;
            can_merge = false;
        } else if (otmp->kind == MAGIC_MARKER) {
            otmp->recharge_count = 1;
        } else if (otmp->kind == LAND_MINE || otmp->kind == BEARTRAP) {
            can_merge = false;
        }
        break;
    case FOOD_CLASS:
        if (otmp->kind == SLIME_MOLD) {
            otmp->enchantment = static_cast<int8_t>(current_fruit);
        }
        if (obj->eaten && objects[obj->kind].nutrition && otmp->kind != TIN) {
            unsigned long full = objects[otmp->kind].nutrition;
            unsigned long e = static_cast<unsigned long>(obj->eaten) * full /
                              objects[obj->kind].nutrition;
            if (full <= 1) {
                e = 1;
            } else {
                e = e < 1 ? 1 : e > full - 1 ? full - 1 : e;
            }
            otmp->eaten = static_cast<uint32_t>(e);
        }
        break;
    case POTION_CLASS:
        while (otmp->kind == POT_POLYMORPH) {
            otmp->kind = static_cast<int16_t>(rnd_class(POT_GAIN_ABILITY, POT_WATER));
        }
        break;
    case SPBOOK_CLASS:
        while (otmp->kind == SPE_POLYMORPH) {
            otmp->kind = static_cast<int16_t>(rnd_class(SPE_DIG, SPE_BLANK_PAPER));
        }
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
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));

    bool on_floor = obj->place == OBJ_FLOOR;
    if (obj->worn_mask && (obj->place == OBJ_INVENT || obj->place == OBJ_MINVENT)) {
        if (obj->place == OBJ_INVENT && obj == uskin) {
            rehumanize();
        }
        const uint32_t old_mask = static_cast<uint32_t>(obj->worn_mask);
        uint32_t new_mask = fillable_mask(otmp, old_mask);
        if (obj->kind == LEASH && obj->species > 0) {
            o_unleash(obj);
        }
        if ((old_mask & W_SADDLE) && otmp->kind != SADDLE && obj->place == OBJ_MINVENT) {
            monster *steed = obj->link.carrier;
            if (steed == u.steed) {
                dismount_steed(2);
            }
            steed->worn_mask &= ~W_SADDLE;
            obj->worn_mask &= ~static_cast<int32_t>(W_SADDLE);
            new_mask &= ~W_SADDLE;
            update_mon_intrinsics(steed, obj, false, false);
            int sx = steed->x, sy = steed->y;
            obj_extract_self(obj);
            place_object(obj, sx, sy);
            stackobj(obj);
            newsym(sx, sy);
            on_floor = true;
        }
        if (obj->place == OBJ_INVENT) {
            remove_worn_item(obj, true);
            setworn(otmp, new_mask);
            puton_worn_item(otmp);
        } else {
            otmp->worn_mask = static_cast<int32_t>(new_mask);
        }
    }
    if (on_floor && obj->kind == BOULDER && otmp->kind != BOULDER) {
        unblock_point(obj->x, obj->y);
    }
    if (can_merge) {
        set_obj_poly(otmp, obj);
        if (otmp->kind != obj->kind && obj->place == OBJ_INVENT && !hero_blind()) {
            pline("%sは霞がかかったように見えた．", Yname2(otmp));
        }
    }
    monster *carrier = obj->place == OBJ_MINVENT ? obj->link.carrier : nullptr;
    const bool in_invent = obj->place == OBJ_INVENT;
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
    if ((!in_invent || obj->unpaid) && !obj->prior_kind) {
        int ox = 0, oy = 0;
        if (get_obj_location(otmp, &ox, &oy, 3) && costly_spot(ox, oy)) {
            char room = 0;
            monster *shk = floor_shopkeeper(ox, oy, &room);
            if (shk && (!obj->free_of_charge ||
                        (obj->contents && contained_cost(obj, shk, 0, false, false) > 0))) {
                if (shk->peaceful) {
                    if (*u.shops == room && !costly_spot(u.x, u.y)) {
                        make_angry_shk(shk, ox, oy);
                    } else {
                        pline("%sは怒った！", Monnam(shk));
                        hot_pursuit(shk);
                    }
                } else {
                    Norep("%sは激怒している！", Monnam(shk));
                }
                if (!in_invent) {
                    if (costly_spot(u.x, u.y) && *u.shops == room) {
                        bill_dummy_object(obj);
                    } else {
                        (void)stolen_value(obj, ox, oy, false, false);
                    }
                }
            }
        }
    }
    delobj(obj);
    return otmp;
}

void do_osshock(object *obj) {
    if (obj->kind == SCR_MAIL) {
        return;
    }
    obj_zapped = true;
    if (poly_zapped < 0) {
        const int sides = hero_luck() + 45;
        for (long i = 0; i < obj->quantity; ++i) {
            if (!rn2(sides > 0 ? sides : 1)) {
                poly_zapped = objects_material(obj->kind);
                break;
            }
        }
    }
    if (obj->quantity > 1) {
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
        if (!does_block(x, y, &level.cells[x][y])) {
            unblock_point(x, y);
        }
        if (pos_in_sight(x, y)) {
            newsym(x, y);
        }
    }
}

bool break_statue(object *statue) {
    const int x = statue->x, y = statue->y;
    if (trap *t = t_at(x, y); t && t->kind == STATUE_TRAP && activate_statue_trap(t, x, y, true)) {
        return false;
    }
    while (object *o = statue->contents) {
        obj_extract_self(o);
        place_object(o, x, y);
    }
    if (u.species_natural == PM_ARCHEOLOGIST && !flags.monsters_moving && (statue->enchantment & 1)) {
        You_feel("このような歴史的な彫像に傷をつけるのは罪深いことだと思った．");
        adjalign(-1);
    }
    statue->enchantment = 0;
    fracture_rock(statue);
    return true;
}

bool get_obj_location(const object *obj, int *x, int *y, int locflags) {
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

monster *montraits(object *obj, map_pos *cc) {
    if (!obj || obj->attachment != OATTACHED_MONST) {
        return nullptr;
    }
    monster *saved = get_mtraits(obj, true);
    if (!saved) {
        return nullptr;
    }
    if (saved->species_number < 0 || saved->species_number >= NUMMONS) {
        std::free(saved);
        return nullptr;
    }
    species *ptr = &mons[saved->species_number];
    saved->form = ptr;
    if (saved->hp_max <= 0 && !is_rider(ptr)) {
        std::free(saved);
        return nullptr;
    }
    monster *fresh = makemon(ptr, cc->x, cc->y, NO_MINVENT | NO_MM_WAIT | MM_NOCOUNTBIRTH);
    if (!fresh) {
        std::free(saved);
        return nullptr;
    }
    if (is_rider(ptr) && saved->hp_max < fresh->hp_max) {
        saved->hp_max = fresh->hp_max;
    }
    saved->hp = saved->hp_max;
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
    if (!dmgtype(ptr, AD_CHARM_THEFT) && !dmgtype(ptr, AD_SEDUCTION) &&
        saved->species_number != PM_GYPSY) {
        saved->cancelled = 0; // the charmers alone stay harmless
    }
    replmon(fresh, saved);
    newsym(saved->x, saved->y);
    return saved;
}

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
    if (mndx < 0 || mndx >= NUMMONS) {
        return nullptr;
    }
    monster *mtmp = nullptr;
    bool ghost_pulled = false;
    int ghost_tameness = 0;
    if (cant_create(&mndx, true)) {
        mtmp = makemon(&mons[mndx], x, y, NO_MINVENT | NO_MM_WAIT);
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
            mtmp = makemon(&mons[mndx], x, y, NO_MINVENT | NO_MM_WAIT | MM_NOCOUNTBIRTH);
        }
        if (!mtmp) {
            return nullptr;
        }
        if (corpse->attachment == OATTACHED_M_ID && corpse->extra_length >= 4) {
            uint32_t m_id = 0;
            std::memcpy(&m_id, obj_extra(corpse), sizeof m_id);
            monster *ghost = find_mid(m_id, 1);
            if (ghost && ghost->species_number == PM_GHOST) {
                if (can_see_monster(ghost)) {
                    pline("%sは突然もとの体に引き戻された！", Monnam(ghost));
                }
                const int gx = ghost->x, gy = ghost->y;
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
        if (mons[mndx].sound == MS_LEADER || (quest_status.leader_id && mtmp->id == quest_status.leader_id)) {
            quest_status.bits[2] &= static_cast<uint8_t>(~0x10u); // the leader lives again
        }
    }
    if (corpse->eaten) {
        mtmp->hp = eaten_stat(mtmp->hp, corpse);
    }
    mtmp->revived = 1;
    if (ghost_pulled) {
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
    if (obj->kind == EGG && obj->species >= 0 && obj->species < NUMMONS &&
        !dead_species(obj->species, true)) {
        attach_egg_hatch_timeout(obj);
    }
}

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
                std::snprintf(owner, sizeof owner, "%s",
                              mon == &youmonst ? "あなた" : Monnam(mon));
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

constexpr const char *destroy_strings[6][3] = {
    {"凍結して砕けた", "凍結して砕けた", "砕けた薬瓶で"},             // potions, cold
    {"沸騰して爆発した", "沸騰して爆発した", "沸騰した薬で"},         // potions, fire
    {"火がついて燃えた", "火がついて燃えた", "燃えた巻物で"},         // scrolls, fire
    {"火がついて燃えた", "火がついて燃えた", "燃えた魔法書で"},       // spellbooks, fire
    {"塵になって消えた", "塵になって消えた", ""},                     // rings, electricity
    {"ばらばらに壊れて爆発した", "ばらばらに壊れて爆発した", "杖の爆発で"}, // wands, electricity
};

// One walk of destroy_item, so that a nested walk can keep this one's next object valid.
struct destroy_walk {
    object *next;
    destroy_walk *below;
};
destroy_walk *destroy_item_stack = nullptr;

// The group of texts a stack falls into under the element, or -1 when it is spared.
int destroy_group(object *obj, int dmgtyp, bool monster_side, bool *spared_counted) {
    *spared_counted = false;
    const int cls = obj->class_code;
    switch (dmgtyp) {
    case AD_COLD:
        if (cls == POTION_CLASS && obj->kind != POT_OIL) {
            return 0;
        }
        return -1;
    case AD_FIRE:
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
    case AD_SHOCK:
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

void destroy_item(int osym, int dmgtyp) {
    destroy_walk walk{nullptr, destroy_item_stack};
    destroy_item_stack = &walk;
    for (object *obj = invent; obj; obj = walk.next) {
        walk.next = obj->next;
        if (obj->class_code != osym || obj->artifact) {
            continue;
        }
        long exposed = obj->quantity;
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
            resisted = hero_resists(AD_FIRE);
            break;
        case 5:
            dmg = rnd(10);
            resisted = hero_resists(AD_SHOCK);
            break;
        default:
            break;
        }
        long cnt = 0;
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
              cnt == exposed ? "" : cnt == 1 ? "のひとつ" : "のいくつか",
              destroy_strings[group][several ? 1 : 0]);
        if (osym == POTION_CLASS && dmgtyp != AD_COLD) {
            const species &form = mons[u.species_now];
            if (!breathless(&form) || !(form.flags1 & M1_NOEYES)) {
                potionbreathe(obj);
            }
        }
        if (obj->worn_mask) {
            if (obj->class_code == RING_CLASS) {
                Ring_gone(obj);
            } else {
                setworn(nullptr, static_cast<uint32_t>(obj->worn_mask));
            }
        }
        if (obj == current_wand) {
            current_wand = nullptr;
        }
        if (cnt == obj->quantity) {
            for (destroy_walk *w = destroy_item_stack; w; w = w->below) {
                if (w->next == obj) {
                    w->next = obj->next;
                }
            }
        }
        if (osym == WAND_CLASS && dmgtyp == AD_SHOCK) {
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
    const int range = 100 + alev - dlev;
    const bool resisted = rn2(range > 0 ? range : 1) < mon->form->mr;
    if (resisted) {
        if (tell) {
            shieldeff(mon->x, mon->y);
            pline("%sは抵抗した！", Monnam(mon));
        }
        damage = (damage + 1) / 2;
    }
    if (damage) {
        mon->hp -= damage;
        if (mon->hp <= 0) {
            if (m_using) {
                monkilled(mon, "", AD_RANDOM_BREATH);
            } else {
                killed(mon);
            }
        }
    }
    return resisted;
}

bool cancel_monst(monster *mdef, object *obj, bool youattack, bool allow_cancel_kill,
                  bool self_cancel) {
    const bool youdefend = mdef == &youmonst;
    if (youdefend) {
        const bool hallu_form = upolyd() && dmgtype(&mons[u.species_now], AD_HALLUCINATION);
        if ((u.props[prop::hallucination].intrinsic & PROP_TIMEOUT) &&
            !u_has(prop::hallucination_resistance) && !hallu_form) {
            You("サイケデリックな花火に包まれた！");
        } else {
            You("きらめく輝きに覆われた！");
        }
        if (!youattack && hero_resists_magic()) {
            return false;
        }
    } else if (resist(mdef, obj->class_code, 0, 0)) {
        return false;
    }
    const bool magic_res = youdefend ? hero_resists_magic() : resists_magm(mdef);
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
            if (u_has(prop::unchanging)) {
                Your("魔除けはしばらく熱くなり，やがて元に戻った．");
            } else {
                const int lev = mons[u.species_now].mlevel;
                u.hp -= lev;
                u.hp_max -= lev;
                if (u.hp_max < 1) {
                    u.hp_max = 1;
                }
                u.poly_hp = 0;
                rehumanize();
            }
        }
        return true;
    }
    mdef->cancelled = 1;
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
                monkilled(mdef, "", AD_MAGE);
            }
        }
    }
    return true;
}

void probe_monster(monster *mon) {
    mstatusline(mon);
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
    const int slevel = skill > 0 && skill < P_NUM_SKILLS ? u.skills[skill].level : P_ISRESTRICTED;
    if (slevel <= P_UNSKILLED) {
        tmp -= 1;
    } else if (slevel == P_SKILLED) {
        tmp += 1;
    } else if (slevel == P_EXPERT) {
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
    const char *fmt = u_swallowed() ? "おっと，届かないところに%s！"
                      : slippery    ? "おっと，手から%s！"
                                    : "おっと，床に%s！";
    (void)hold_another_object(otmp, fmt, drop_text, nullptr);
    u.prayer_timeout += 50 + rn2(100);
}

const char *exclam(int force) {
    return force < 0 ? "？" : force <= 4 ? "．" : "！";
}

void hit(const char *str, monster *mon, const char *force) {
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

const species *uform_now() {
    return &mons[u.species_now];
}

monster *mon_here(int x, int y) {
    monster *m = level.monster_grid[x][y];
    return m && !m->buried ? m : nullptr;
}

bool on_special_level(const char *proto) {
    special_level_node *sp = Is_special(&u.level_now);
    return sp && !std::strcmp(sp->proto, proto);
}

// The element's resistance of the hero: intrinsic, extrinsic or the form's.
bool hero_prop_or_form(int p, uint32_t bit) {
    return u_has(p) || (uform_now()->mresists & bit) || (youmonst.intrinsics & bit);
}

bool hero_magic_resistant() {
    return u.props[prop::antimagic].extrinsic || (upolyd() && resists_magm(&youmonst));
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
        if (!hero_blind()) {
            Your("%s", c_common_strings[CS_VISION_CLEARS]);
        }
    }
}

} // namespace

object *current_wand = nullptr;
int poly_zapped = -1;
bool obj_zapped = false;

bool hero_resists(int adtyp) {
    switch (adtyp) {
    case AD_MAGIC_MISSILE:
        return hero_magic_resistant();
    case AD_FIRE:
        return hero_prop_or_form(prop::fire_resistance, MR_FIRE);
    case AD_COLD:
        return hero_prop_or_form(prop::cold_resistance, MR_COLD);
    case AD_SLEEP:
        return hero_prop_or_form(prop::sleep_resistance, MR_SLEEP);
    case AD_DISINTEGRATION:
        return hero_prop_or_form(prop::disintegration_resistance, MR_DISINT);
    case AD_SHOCK:
        return hero_prop_or_form(prop::shock_resistance, MR_ELEC);
    case AD_STR_POISON:
        return hero_prop_or_form(prop::poison_resistance, MR_POISON);
    case AD_ACID:
        return u.props[prop::acid_resistance].extrinsic || (uform_now()->mresists & MR_ACID);
    default:
        return false;
    }
}

bool mon_resists_ad(monster *mon, int adtyp) {
    static constexpr uint32_t bits[9] = {0,      0,       MR_FIRE,   MR_COLD, MR_SLEEP,
                                         MR_DISINT, MR_ELEC, MR_POISON, MR_ACID};
    if (adtyp == AD_MAGIC_MISSILE) {
        return resists_magm(mon);
    }
    if (adtyp < 0 || adtyp > AD_ACID || !bits[adtyp]) {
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
        if (int damage = zapyourself(obj, true)) {
            losehp(damage, "自分自身の杖の力を浴びて", KILLED_BY);
        }
    } else {
        current_wand = obj;
        weffects(obj);
        obj = current_wand;
        current_wand = nullptr;
        if (!obj) {
            win_update_inventory();
            return 1;
        }
    }
    if (obj && obj->enchantment < 0) {
        pline("%sは塵となった．", xname(obj));
        useup(obj);
    }
    win_update_inventory();
    return 1;
}

bool zappable(object *wand) {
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
        return true;
    }
    case WAN_OPENING:
    case SPE_KNOCK: {
        int bx = x, by = y;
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
            disclose = true;
        } else if (striking && u.dz < 0 && rn2(3) && !on_special_level("air") &&
                   !on_special_level("water") && !on_special_level("x-strt") && !u_underwater()) {
            pline("%sから岩が落ちてあなたの%sに命中した．", ceiling(x, y), body_part(BP_HEAD));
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
            pline("血があなたの%sへしたたり落ちてきた．", body_part(BP_FACE));
        } else if (!level.object_grid[x][y] && !(e && e->engr_type == ENGRAVE)) {
            if (is_pool(x, y) || is_ice(x, y)) {
                pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
            } else {
                pline("%s%s%s．", body_part(BP_FOOT),
                      hero_levitating() || uform_now()->mlet == S_EYE ? "の下" : "元",
                      is_lava(x, y) ? "に落ちた血が蒸発した" : "に血だまりができた");
            }
        }
        break;
    default:
        break;
    }
    if (u.dz > 0) {
        (void)bhitpile(obj, bhito, x, y);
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
    const bool was_unknown = !objects_flag(kind, KF_KIND_KNOWN);
    const int bonus =
        kind >= SPE_MAGIC_MISSILE && kind <= SPE_ACID_STREAM ? spell_damage_bonus(kind) : 0;
    bool disclose = false;
    exercise(A_WIS, true);
    const int dir = objects_direction(kind);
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
            if (u_has(prop::teleport_control) || !pos_in_sight(ox, oy) ||
                dist2(ox, oy, u.x, u.y) >= 16) {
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
            buzz(kind - WAN_MAGIC_MISSILE, kind == WAN_MAGIC_MISSILE ? 2 : 6, u.x, u.y, u.dx,
                 u.dy);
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
        learnt = create_critters(rn2(23) ? 1 : rn2(7) + 2, nullptr);
        break;
    case WAN_CREATE_HORDE:
        learnt = create_critters(rn2(7) + 6, nullptr);
        break;
    case WAN_WISHING:
        learnt = true;
        if (hero_luck() + rn2(5) < 0) {
            pline("残念ながら，何も起きなかった．");
        } else {
            makewish();
        }
        break;
    case WAN_ENLIGHTENMENT:
        learnt = true;
        You("自分自身が判るような気がした．．．");
        win_display_qzwindow(WIN_MESSAGE, false);
        enlightenment(0);
        pline("その感じはなくなった．");
        exercise(A_WIS, true);
        break;
    default:
        break;
    }
    if (learnt) {
        learn_kind(obj->kind);
    }
}

void zap_strike_fx(int x, int y, int type) {
    if (!isok(x, y) || !pos_in_sight(x, y) || level.cells[x][y].terrain <= TER_DRAWBRIDGE_WALL) {
        return;
    }
    tmp_at(DISP_BEAM_ALWAYS, zapdir_to_glyph(0, -1, std::abs(type) % 10));
    for (int row = 0; row <= y; row++) {
        tmp_at(x, row);
        if (row % 2) {
            win_delay_output();
        }
    }
    win_delay_output();
    tmp_at(DISP_END, 0);
}

// ---- zapping oneself -----------------------------------------------------------------------------

namespace {

// A wand of the element at oneself: the damage unless resisted, a resisted element healing or
// slowing a golem form instead.
int self_element(int adtyp, const char *resisted, const char *hurt) {
    if (hero_resists(adtyp)) {
        shieldeff(u.x, u.y);
        pline("%s", resisted);
        ugolemeffects(adtyp, d(12, 6));
        return 0;
    }
    pline("%s", hurt);
    return d(12, 6);
}

} // namespace

int zapyourself(object *obj, bool ordinary) {
    int damage = 0;
    // these wands name themselves whatever they then do; the rest as each case says
    switch (obj->kind) {
    case WAN_STRIKING:
    case WAN_DRAINING:
    case WAN_MAGIC_MISSILE:
    case WAN_FIRE:
    case WAN_COLD:
    case WAN_LIGHTNING:
    case WAN_FIREBALL:
    case WAN_SLEEP:
    case WAN_UNDEAD_TURNING:
        make_known(obj->kind);
        break;
    default:
        break;
    }
    switch (obj->kind) {
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            pline("ボイン！");
        } else {
            if (ordinary) {
                You("自分自身を撃った！");
                damage = d(2, 12);
            } else {
                damage = d(obj->enchantment + 1, 6);
            }
            exercise(A_STR, false);
        }
        break;
    case WAN_DRAINING:
    case SPE_DRAIN_LIFE:
        if (!u_has(prop::drain_resistance) && !resists_drli(&youmonst)) {
            losexp("生命力を吸収されて", false);
        } else {
            shieldeff(u.x, u.y);
            pline("ボイン！");
        }
        break;
    case WAN_MAGIC_MISSILE:
    case SPE_MAGIC_MISSILE:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            pline("魔法の矢ははねかえった！");
        } else {
            pline("何やってんだ！あなたは自分自身を撃った！");
            damage = d(4, 6);
        }
        break;
    case WAN_FIRE:
    case FIRE_HORN:
        damage = self_element(AD_FIRE, "少々暑すぎるようだ．", "自分を火だるまにした！");
        if (u_has(prop::slimed)) {
            pline("スライムが焼け落ちた！");
        }
        burn_away_slime();
        (void)burnarmor(&youmonst);
        destroy_item(SCROLL_CLASS, AD_FIRE);
        destroy_item(POTION_CLASS, AD_FIRE);
        destroy_item(SPBOOK_CLASS, AD_FIRE);
        break;
    case WAN_COLD:
    case FROST_HORN:
    case SPE_CONE_OF_COLD:
        damage = self_element(AD_COLD, "ちょっと冷たく感じた．", "アイスキャンデーのようになった！");
        destroy_item(POTION_CLASS, AD_COLD);
        break;
    case WAN_LIGHTNING:
    case SPE_LIGHTNING:
        damage = self_element(AD_SHOCK, "自分自身に電撃を撃ったが，傷つかなかった．",
                              "自分自身に電撃をくらわせた！");
        if (damage) {
            exercise(A_CON, false);
        }
        destroy_item(WAND_CLASS, AD_SHOCK);
        destroy_item(RING_CLASS, AD_SHOCK);
        flash_blinds_hero(rnd(100));
        break;
    case WAN_FIREBALL:
    case SPE_FIREBALL:
        pline("自分の目の前でファイアボールを炸裂させた！");
        explode(u.x, u.y, 11, d(6, 6), WAND_CLASS, EXPL_FIERY);
        break;
    case WAN_SLEEP:
    case SPE_SLEEP:
        if (hero_resists(AD_SLEEP)) {
            shieldeff(u.x, u.y);
            You("眠くならない！");
        } else {
            pline("眠り光線があなたに命中した！");
            fall_asleep(-rnd(50), true);
        }
        break;
    case WAN_DEATH:
    case SPE_FINGER_OF_DEATH:
        if (hero_nonliving_or_demon()) {
            pline(obj->kind == WAN_DEATH ? "杖の光線はどうやらあなたに影響を与えないもののようだ．"
                                         : "あなたはこれ以上死ねないようだ．");
        } else if (u_invulnerable()) {
            pline("あなたは傷つかない！");
        } else {
            killer_format = KILLED_BY;
            killer = "自分が撃った死の光線によって";
            pline("純粋なエネルギーを自分自身に照射した．");
            You("死にました．");
            make_known(obj->kind);
            done(DIED);
        }
        break;
    case SPE_POISON_BLAST:
        poisoned("息", A_DEX, "自分自身への毒吹き", 15);
        break;
    case SPE_ACID_STREAM:
        if (hero_resists(AD_ACID)) {
            break;
        }
        pline_The("酸を浴びた！");
        damage = d(12, 6);
        exercise(A_STR, false);
        if (uwep && !rn2(u.two_weapon ? 3 : 6)) {
            erode_obj(uwep, true, true);
        }
        if (u.two_weapon && uswapwep && !rn2(3)) {
            erode_obj(uswapwep, true, true);
        }
        if (!rn2(6)) {
            erode_armor(&youmonst, true);
        }
        break;
    case WAN_POLYMORPH:
        if (!u_has(prop::unchanging)) {
            make_known(WAN_POLYMORPH);
            polyself(0);
        }
        break;
    case SPE_POLYMORPH:
        if (!u_has(prop::unchanging)) {
            polyself(0);
        }
        break;
    case WAN_CANCELLATION:
    case SPE_CANCELLATION:
        (void)cancel_monst(&youmonst, obj, true, false, true);
        break;
    case WAN_MAKE_INVISIBLE: {
        if (uarmc && uarmc->kind == MUMMY_WRAPPING) {
            pline("%sの下がムズムズした．", xname(uarmc));
            break;
        }
        const bool was_seen = !u_has(prop::invisible) && !hero_blind() &&
                              !u.props[prop::invisible].blocked;
        if (ordinary || !rn2(10)) {
            u.props[prop::invisible].intrinsic |= FROMOUTSIDE;
        } else {
            incr_itimeout(&u.props[prop::invisible].intrinsic, d(obj->enchantment, 250));
        }
        if (was_seen) {
            make_known(WAN_MAKE_INVISIBLE);
            newsym(u.x, u.y);
            self_invis_message();
        }
        break;
    }
    case WAN_SPEED_MONSTER:
        if (!(u.props[prop::fast].intrinsic & PROP_PERMANENT)) {
            You(u_has(prop::fast) ? "速さに慣れてきた．" : "動きが速くなった．");
            make_known(WAN_SPEED_MONSTER);
            exercise(A_DEX, true);
        }
        u.props[prop::fast].intrinsic |= FROMOUTSIDE;
        break;
    case WAN_SLOW_MONSTER:
    case SPE_SLOW_MONSTER:
        if (u.props[prop::fast].intrinsic & (PROP_TIMEOUT | PROP_PERMANENT)) {
            u_slow_down();
            make_known(obj->kind);
        }
        break;
    case WAN_TELEPORTATION:
    case SPE_TELEPORT_AWAY:
        tele();
        make_known(obj->kind);
        break;
    case WAN_UNDEAD_TURNING:
    case SPE_TURN_UNDEAD:
        (void)unturn_dead(&youmonst);
        if (is_undead(uform_now())) {
            pline("恐怖し%sくらくらした．",
                  hero_stunned() ? "さらに" : "");
            make_stunned((u.props[prop::stunned].intrinsic & PROP_TIMEOUT) + rnd(30), false);
        } else {
            You("恐怖で震えた．");
        }
        break;
    case SPE_HEALING:
    case SPE_EXTRA_HEALING:
        healup(obj->kind == SPE_HEALING ? rnd(10) + 4 : d(3, 8) + 6, 0, false, false);
        You_feel("%s気分がよくなった．", obj->kind == SPE_EXTRA_HEALING ? "とても" : "");
        break;
    case WAN_HEALING:
        You_feel("気分がよくなった．");
        healup(d(5, 6), 0, false, false);
        exercise(A_STR, true);
        make_known(WAN_HEALING);
        break;
    case WAN_EXTRA_HEALING:
        You_feel("気分がとてもよくなった．");
        healup(d(6, 8), 0, false, false);
        (void)make_hallucinated(0, true, 0);
        exercise(A_STR, true);
        exercise(A_CON, true);
        make_known(WAN_EXTRA_HEALING);
        break;
    case WAN_LIGHT:
    case EXPENSIVE_CAMERA: {
        long blindness =
            obj->kind == WAN_LIGHT ? d(obj->enchantment, 25) + rnd(25) : rnd(25);
        if (!resists_blnd(&youmonst)) {
            You("まばゆい光で目がくらんだ！");
            make_blinded(blindness, false);
            make_known(obj->kind);
            if (!hero_blind()) {
                Your("%s", c_common_strings[CS_VISION_CLEARS]);
            }
        }
        break;
    }
    case WAN_OPENING:
    case SPE_KNOCK:
        if (uball) {
            if (obj->kind == WAN_OPENING) {
                make_known(WAN_OPENING);
            }
            Your("鎖は一瞬震えた．");
        }
        break;
    case WAN_PROBING:
        for (object *o = invent; o; o = o->next) {
            o->detail_known = 1;
        }
        make_known(WAN_PROBING);
        ustatusline();
        break;
    case WAN_FEAR:
        pline("急にパニックに陥った！");
        if (!hero_confused()) {
            make_confused(rnd(10), false);
        }
        break;
    case SPE_STONE_TO_FLESH: {
        if (u.species_now == PM_STONE_GOLEM) {
            (void)polymon(PM_FLESH_GOLEM);
        }
        if (u_has(prop::stoned)) {
            fix_petrification();
        }
        for (object *o = invent; o;) {
            object *next = o->next;
            (void)bhito(o, obj);
            o = next;
        }
        bool again = true;
        while (again) {
            again = false;
            for (object *a = invent; a && !again; a = a->next) {
                for (object *b = a->next; b; b = b->next) {
                    object *keep = a;
                    if (merged(&keep, &b)) {
                        again = true;
                        break;
                    }
                }
            }
        }
        break;
    }
    case SPE_DETECT_UNSEEN:
    case SPE_WIZARD_LOCK:
    case SPE_DIG:
    case WAN_NOTHING:
    case WAN_LOCKING:
    case WAN_DIGGING:
        break;
    default:
        impossible("object %d used?", obj->kind);
        break;
    }
    return damage;
}

// ---- beams -------------------------------------------------------------------------------------

monster *bhit(int ddx, int ddy, int range, int weapon, bhitm_fn fhitm, bhito_fn fhito,
              object **obj_p) {
    object *obj = *obj_p;
    bool shopdoor = false;
    bool point_blank = true;
    int light_count = 0;
    static int light_owner_tag;
    const bool lit_flight =
        weapon == FLASHED_LIGHT || ((weapon == THROWN_WEAPON || weapon == KICKED_WEAPON) &&
                                    obj && obj->lit);
    if (weapon == KICKED_WEAPON) {
        bhitpos.x = static_cast<int8_t>(u.x + ddx);
        bhitpos.y = static_cast<int8_t>(u.y + ddy);
        range--;
    } else {
        bhitpos.x = u.x;
        bhitpos.y = u.y;
    }
    if (weapon == FLASHED_LIGHT) {
        tmp_at(DISP_BEAM, cmap_to_glyph(S_flashbeam));
    } else if (weapon == THROWN_WEAPON || weapon == KICKED_WEAPON) {
        int glyph;
        if (hero_hallucinating()) {
            int k = rn2(NUM_OBJECTS - 1) + 1;
            glyph = k == CORPSE ? GLYPH_BODY_OFF + rn2(NUMMONS) : objnum_to_glyph(k);
        } else {
            glyph = obj->kind == CORPSE && obj->species >= 0 ? GLYPH_BODY_OFF + obj->species
                                                             : objnum_to_glyph(obj->kind);
        }
        tmp_at(DISP_FLASH, glyph);
    }
    auto end_display = [&]() {
        if (weapon == FLASHED_LIGHT || weapon == THROWN_WEAPON || weapon == KICKED_WEAPON) {
            tmp_at(DISP_END, 0);
            if (light_count) {
                for (int i = 1; i <= light_count; i++) {
                    del_light_source(LS_TEMP, ls_number(static_cast<uint32_t>(i)));
                }
                light_count = 0;
                vision_recalc(0);
            }
        }
    };
    (void)light_owner_tag;
    while (range-- > 0) {
        bhitpos.x = static_cast<int8_t>(bhitpos.x + ddx);
        bhitpos.y = static_cast<int8_t>(bhitpos.y + ddy);
        const int x = bhitpos.x, y = bhitpos.y;
        if (!isok(x, y)) {
            bhitpos.x = static_cast<int8_t>(bhitpos.x - ddx);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ddy);
            break;
        }
        if (obj && (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
            objects[obj->kind].skill == P_PICK_AXE && inside_shop(x, y)) {
            if (monster *shk = shkcatch(obj, x, y)) {
                end_display();
                return shk;
            }
        }
        const int typ = level.cells[x][y].terrain;
        if (typ == TER_IRON_BARS && (weapon == THROWN_WEAPON || weapon == KICKED_WEAPON) &&
            hits_bars(obj_p, x - ddx, y - ddy, point_blank ? false : !rn2(5), 1)) {
            obj = *obj_p;
            bhitpos.x = static_cast<int8_t>(bhitpos.x - ddx);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ddy);
            break;
        }
        if (weapon == ZAPPED_WAND) {
            int bx = x, by = y;
            if (find_drawbridge(&bx, &by)) {
                const bool seen = pos_in_sight(bx, by) || pos_in_sight(x, y);
                switch (obj->kind) {
                case WAN_OPENING:
                case SPE_KNOCK:
                    if (is_db_wall(x, y)) {
                        if (seen) {
                            make_known(obj->kind);
                        }
                        open_drawbridge(bx, by);
                    }
                    break;
                case WAN_LOCKING:
                case SPE_WIZARD_LOCK:
                    if (seen && level.cells[bx][by].terrain == TER_LOWERED_DRAWBRIDGE) {
                        make_known(obj->kind);
                    }
                    close_drawbridge(bx, by);
                    break;
                case WAN_STRIKING:
                case SPE_FORCE_BOLT:
                    if (level.cells[bx][by].terrain != TER_RAISED_DRAWBRIDGE) {
                        destroy_drawbridge(bx, by);
                    }
                    make_known(obj->kind);
                    break;
                default:
                    break;
                }
            }
        }
        if (monster *mtmp = mon_here(x, y)) {
            notonhead = x != mtmp->x || y != mtmp->y;
            if (weapon == FLASHED_LIGHT) {
                if (mtmp->invisible) {
                    obj->x = u.x;
                    obj->y = u.y;
                    (void)flash_hits_mon(mtmp, obj);
                } else {
                    tmp_at(DISP_END, 0);
                    return mtmp;
                }
            } else if (weapon == ZAPPED_WAND) {
                if (fhitm) {
                    (void)fhitm(mtmp, obj);
                }
                range -= 3;
            } else {
                if (weapon != INVIS_BEAM) {
                    end_display();
                }
                if (!pos_in_sight(x, y) || canspotmon(mtmp)) {
                    return mtmp;
                }
                if (weapon != INVIS_BEAM) {
                    map_invisible(x, y);
                    return mtmp;
                }
            }
        } else if (weapon == ZAPPED_WAND && obj->kind == WAN_PROBING &&
                   (level.cells[x][y].memory & MEM_UNSEEN_MONSTER)) {
            unmap_object(x, y);
            newsym(x, y);
        }
        if (fhito) {
            if (bhitpile(obj, fhito, x, y)) {
                range--;
            }
        } else if (weapon == KICKED_WEAPON) {
            if ((obj->class_code == COIN_CLASS && level.object_grid[x][y]) ||
                ship_object(obj, x, y, costly_spot(x, y))) {
                tmp_at(DISP_END, 0);
                return nullptr;
            }
        }
        if (weapon == ZAPPED_WAND && (typ == TER_DOOR || typ == TER_SECRET_DOOR)) {
            switch (obj->kind) {
            case SPE_FORCE_BOLT:
            case SPE_KNOCK:
            case SPE_WIZARD_LOCK:
            case WAN_LOCKING:
            case WAN_OPENING:
            case WAN_STRIKING:
                if (doorlock(obj, x, y)) {
                    if (pos_in_sight(x, y) || obj->kind == WAN_STRIKING) {
                        make_known(obj->kind);
                    }
                    if (level.cells[x][y].info == D_BROKEN && *in_rooms(x, y, RM_SHOP_BASE)) {
                        shopdoor = true;
                        add_damage(x, y, 400);
                    }
                }
                break;
            default:
                break;
            }
        }
        if (level.cells[x][y].terrain < TER_POOL || closed_door(x, y)) {
            bhitpos.x = static_cast<int8_t>(bhitpos.x - ddx);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ddy);
            break;
        }
        if (weapon != ZAPPED_WAND && weapon != INVIS_BEAM) {
            if ((level.cells[x][y].memory & MEM_UNSEEN_MONSTER) && pos_in_sight(x, y)) {
                unmap_object(x, y);
                newsym(x, y);
            }
            if (lit_flight) {
                light_count++;
                new_light_source(x, y, 1, LS_TEMP, ls_number(static_cast<uint32_t>(light_count)));
                vision_recalc(0);
            }
            tmp_at(x, y);
            win_delay_output();
            if (weapon == KICKED_WEAPON && (is_pool(x, y) || is_lava(x, y))) {
                break;
            }
            if (weapon != FLASHED_LIGHT && typ == TER_SINK) {
                break;
            }
        }
        if (weapon == THROWN_WEAPON && obj->kind == HEAVY_IRON_BALL && range > 0) {
            if (object *boulder = sobj_at(BOULDER, x, y)) {
                if (pos_in_sight(x, y)) {
                    pline("%sは%sに命中した．", The(distant_name(obj, xname)),
                          an(xname(boulder)));
                }
                range = 0;
            } else if (obj == uball) {
                if (!test_move(x - ddx, y - ddy, ddx, ddy, TEST_MOVE)) {
                    if (pos_in_sight(x, y)) {
                        pline("%sは鎖によってガクンと止まった．", The(distant_name(obj, xname)));
                    }
                    range = 0;
                } else if (In_sokoban(&u.level_now)) {
                    trap *t = t_at(x, y);
                    if (t && t->kind >= PIT && t->kind <= TRAPDOOR) {
                        range = 0;
                    }
                }
            }
        }
        point_blank = false;
    }
    end_display();
    if (shopdoor) {
        pay_for_damage("破壊する", false);
    }
    return nullptr;
}

namespace {

struct golem_row {
    int species;
    const char *word;
};

golem_row golem_of_material(int material) {
    switch (material) {
    case 0:
    case MAT_FLESH:
        return {PM_FLESH_GOLEM, "有機物"};
    case MAT_WAX:
        return {PM_WAX_GOLEM, "蝋製のもの"};
    case MAT_PAPER:
        return {PM_PAPER_GOLEM, "紙製のもの"};
    case MAT_CLOTH:
        return {PM_ROPE_GOLEM, "布製のもの"};
    case MAT_LEATHER:
        return {PM_LEATHER_GOLEM, "革製のもの"};
    case MAT_WOOD:
        return {PM_WOOD_GOLEM, "木製のもの"};
    case MAT_BONE:
        return {PM_SKELETON, "骨製のもの"};
    case MAT_IRON:
    case MAT_METAL:
    case MAT_MITHRIL:
        return {PM_IRON_GOLEM, "金属製のもの"};
    case MAT_COPPER:
    case MAT_SILVER:
    case MAT_PLATINUM:
    case MAT_GEMSTONE:
    case MAT_MINERAL:
        return {rn2(2) ? PM_STONE_GOLEM : PM_CLAY_GOLEM, "鉱物質のもの"};
    case MAT_GOLD:
        return {PM_GOLD_GOLEM, "金製のもの"};
    case MAT_PLASTIC:
        return {PM_PLASTIC_GOLEM, "プラスチック製のもの"};
    case MAT_GLASS:
        return {PM_GLASS_GOLEM, "ガラス製のもの"};
    default:
        return {PM_STRAW_GOLEM, "物体"};
    }
}

bool golem_keeps(object *o) {
    return o == uball || o == uchain || obj_resists(o, 0, 0) || o->kind == AMULET_OF_YENDOR ||
           o->kind == CANDELABRUM_OF_INVOCATION || o->kind == BELL_OF_OPENING ||
           o->kind == SPE_BOOK_OF_THE_DEAD || o->kind == SCR_MAIL ||
           o->artifact == ART_KEY_OF_LAW || o->artifact == ART_KEY_OF_NEUTRALITY ||
           o->artifact == ART_KEY_OF_CHAOS;
}

} // namespace

int bhitpile(object *obj, bhito_fn fhito, int tx, int ty) {
    int hitanything = 0;
    if (obj->kind == SPE_FORCE_BOLT || obj->kind == WAN_STRIKING) {
        trap *t = t_at(tx, ty);
        if (t && t->kind == STATUE_TRAP && activate_statue_trap(t, tx, ty, true) &&
            obj->kind == WAN_STRIKING) {
            make_known(WAN_STRIKING);
        }
    }
    poly_zapped = -1;
    for (object *otmp = level.object_grid[tx][ty]; otmp;) {
        object *next = otmp->link.next_here;
        hitanything += fhito(otmp, obj);
        otmp = next;
    }
    object *first = level.object_grid[tx][ty];
    if (poly_zapped == -1 || !first || (!first->link.next_here && first->quantity == 1)) {
        return hitanything;
    }
    const int material = poly_zapped;
    golem_row g = golem_of_material(material);
    species *pm = (mvitals[g.species].mvflags & G_GENOD) ? nullptr : &mons[g.species];
    monster *golem = makemon(pm, first->x, first->y, 0);
    long needed = mons[g.species].cwt;
    for (object *o = level.object_grid[tx][ty]; o && needed > 0;) {
        object *next = o->link.next_here;
        if (!golem_keeps(o) && ((objects_material(o->kind) == material) == (rn2(needed + 1) != 0))) {
            if (costly_spot(o->x, o->y) && !o->free_of_charge) {
                if (*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
                    addtobill(o, false, false, false);
                } else {
                    (void)stolen_value(o, o->x, o->y, false, true);
                }
            }
            needed = o->quantity >= 32767 ? 0 : needed - o->quantity;
            delobj(o);
        }
        o = next;
    }
    if (golem && pos_in_sight(golem->x, golem->y)) {
        pline("いくつかの%sが溶け，アイテムの山から%sが現れた！", g.word, a_monnam(golem));
    }
    return hitanything;
}

monster *boomhit(int dx, int dy) {
    bhitpos.x = u.x;
    bhitpos.y = u.y;
    int i = 0;
    for (i = 0; i < 8; i++) {
        if (xdir[i] == dx && ydir[i] == dy) {
            break;
        }
    }
    tmp_at(DISP_FLASH, cmap_to_glyph(S_boomleft));
    for (int ct = 0; ct < 10; ct++) {
        if (i == 8) {
            i = 0;
        }
        tmp_at(DISP_CHANGE, cmap_to_glyph(ct % 2 ? S_boomleft : S_boomright));
        bhitpos.x = static_cast<int8_t>(bhitpos.x + xdir[i]);
        bhitpos.y = static_cast<int8_t>(bhitpos.y + ydir[i]);
        const int x = bhitpos.x, y = bhitpos.y;
        if (monster *m = isok(x, y) ? mon_here(x, y) : nullptr) {
            m_respond(m);
            tmp_at(DISP_END, 0);
            return m;
        }
        if (!isok(x, y) || level.cells[x][y].terrain < TER_POOL || closed_door(x, y)) {
            bhitpos.x = static_cast<int8_t>(bhitpos.x - xdir[i]);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ydir[i]);
            break;
        }
        if (x == u.x && y == u.y) {
            if (!u_has(prop::fumbling) && rn2(20) < acurr(A_DEX)) {
                tmp_at(DISP_END, 0);
                You("上手にブーメランを掴まえた．");
                return &youmonst;
            }
            tmp_at(DISP_END, 0);
            (void)thitu(10, rnd(10), nullptr, "ブーメラン");
            return nullptr;
        }
        tmp_at(x, y);
        win_delay_output();
        if (ct % 5 != 0) {
            i++;
        }
        if (level.cells[x][y].terrain == TER_SINK) {
            break;
        }
    }
    tmp_at(DISP_END, 0);
    return nullptr;
}

// ---- beam effects on monsters and objects ----------------------------------------------------

int bhitm(monster *mtmp, object *otmp) {
    bool wake = true, reveal_invis = false;
    const bool is_spell = otmp->class_code == SPBOOK_CLASS;
    const int bonus = is_spell ? spell_damage_bonus(otmp->kind) : 0;
    const char *zap_type_text = is_spell ? "魔法" : "杖";
    const char oclass = otmp->class_code;
    const bool knight_doubles = quest_artifact_knight();
    const bool disguised_mimic =
        mtmp->form->mlet == S_MIMIC && mtmp->appearance_kind != M_AP_NOTHING;
    switch (otmp->kind) {
    case WAN_STRIKING:
        zap_type_text = "杖";
        [[fallthrough]];
    case SPE_FORCE_BOLT:
        reveal_invis = true;
        if (resists_magm(mtmp)) {
            shieldeff(mtmp->x, mtmp->y);
            pline("ボイン！");
            break;
        }
        if (u_swallowed() || rnd(20) < 10 + find_mac(mtmp)) {
            int dmg = d(2, 12);
            if (knight_doubles) {
                dmg *= 2;
            }
            dmg += bonus;
            hit(zap_type_text, mtmp, exclam(dmg));
            (void)resist(mtmp, oclass, dmg, 1);
        } else {
            miss(zap_type_text, mtmp);
        }
        make_known(otmp->kind);
        break;
    case WAN_SLOW_MONSTER:
    case SPE_SLOW_MONSTER:
        if (!resist(mtmp, oclass, 0, 0)) {
            mon_adjust_speed(mtmp, -1, otmp);
            m_dowear(mtmp, false);
            if (u_swallowed() && mtmp == u.holder &&
                (mtmp->form->mlet == S_VORTEX || mtmp->species_number == PM_AIR_ELEMENTAL)) {
                You("%sの流れを崩壊させた！", mon_nam(mtmp));
                pline("風の壁に巨大な隙間が開いた．．．");
                expels(mtmp, mtmp->form, true);
            }
        }
        break;
    case WAN_SPEED_MONSTER:
        if (!resist(mtmp, oclass, 0, 0)) {
            mon_adjust_speed(mtmp, 1, otmp);
            m_dowear(mtmp, false);
        }
        break;
    case WAN_UNDEAD_TURNING:
    case SPE_TURN_UNDEAD: {
        wake = false;
        if (unturn_dead(mtmp)) {
            wake = true;
        }
        if (!is_undead(mtmp->form)) {
            if (!wake) {
                return 0;
            }
            break;
        }
        wake = true;
        reveal_invis = true;
        int dmg = rnd(8);
        if (knight_doubles) {
            dmg *= 2;
        }
        dmg += bonus;
        flags.bypasses_set = 1;
        if (!resist(mtmp, oclass, dmg, 0) && mtmp->hp > 0) {
            monflee(mtmp, 0, false, true);
        }
        break;
    }
    case WAN_POLYMORPH:
    case SPE_POLYMORPH:
    case POT_POLYMORPH:
        if (resists_magm(mtmp)) {
            shieldeff(mtmp->x, mtmp->y);
        } else if (!resist(mtmp, oclass, 0, 0)) {
            if (!mtmp->shapechanger && !rn2(25)) {
                if (canspotmon(mtmp)) {
                    pline("%sは身震いした！", Monnam(mtmp));
                    make_known(otmp->kind);
                }
                for (object *o = mtmp->inventory; o; o = o->next) {
                    bypass_obj(o);
                }
                xkilled(mtmp, 3);
            } else if (mon_spec_poly(mtmp, nullptr, 0, otmp->kind != POT_POLYMORPH,
                                     canspotmon(mtmp), 0, 1)) {
                if (!hero_hallucinating() && canspotmon(mtmp)) {
                    make_known(otmp->kind);
                }
            }
        }
        break;
    case WAN_CANCELLATION:
    case SPE_CANCELLATION:
        (void)cancel_monst(mtmp, otmp, true, true, false);
        break;
    case WAN_TELEPORTATION:
    case SPE_TELEPORT_AWAY:
        reveal_invis = !u_teleport_mon(mtmp, true);
        break;
    case WAN_MAKE_INVISIBLE: {
        const bool was_visible = !mtmp->invisible;
        char name[MONNAM_BUFSZ];
        std::snprintf(name, sizeof name, "%s", Monnam(mtmp));
        mon_set_minvis(mtmp);
        const bool knows =
            (pos_in_sight(mtmp->x, mtmp->y) &&
             (hero_sees_invisible() || u_has(prop::detect_monsters))) ||
            (!hero_blind() && u.props[prop::telepathy].extrinsic &&
             dist2(u.x, u.y, mtmp->x, mtmp->y) <= 36);
        if (was_visible && mtmp->invisible && knows) {
            pline("%sは透明になった！", name);
            make_known(WAN_MAKE_INVISIBLE);
        }
        break;
    }
    case WAN_NOTHING:
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK:
        wake = false;
        reveal_invis = true;
        break;
    case WAN_PROBING:
        wake = false;
        reveal_invis = true;
        probe_monster(mtmp);
        make_known(WAN_PROBING);
        break;
    case WAN_OPENING:
    case SPE_KNOCK:
        if (u_swallowed() && mtmp == u.holder) {
            if (is_animal(mtmp->form)) {
                if (hero_blind()) {
                    pline("急に突風が吹き込んできた！");
                } else {
                    pline("%sは口を開いた！", Monnam(mtmp));
                }
            }
            expels(mtmp, mtmp->form, true);
        } else if (object *saddle = which_armor(mtmp, W_SADDLE)) {
            mtmp->worn_mask &= ~saddle->worn_mask;
            update_mon_intrinsics(mtmp, saddle, false, false);
            saddle->worn_mask = 0;
            obj_extract_self(saddle);
            place_object(saddle, mtmp->x, mtmp->y);
            newsym(mtmp->x, mtmp->y);
        }
        return 0;
    case WAN_HEALING:
    case WAN_EXTRA_HEALING:
    case SPE_HEALING:
    case SPE_EXTRA_HEALING: {
        reveal_invis = true;
        const bool extra = otmp->kind == WAN_EXTRA_HEALING || otmp->kind == SPE_EXTRA_HEALING;
        if (mtmp->species_number == PM_PESTILENCE) {
            if (is_spell) {
                (void)resist(mtmp, oclass, d(3, extra ? 8 : 4), 1);
            }
            break;
        }
        wake = false;
        int heal;
        switch (otmp->kind) {
        case WAN_HEALING:
            heal = d(5, 2) + (otmp->blessed || otmp->cursed ? 5 : 0);
            break;
        case WAN_EXTRA_HEALING:
            heal = d(5, 4) + (otmp->blessed || otmp->cursed ? 10 : 0);
            break;
        case SPE_HEALING:
            heal = rnd(10) + 4;
            break;
        default:
            heal = d(3, 8) + 6;
            break;
        }
        mtmp->hp += heal;
        if (mtmp->hp > mtmp->hp_max) {
            if (otmp->class_code == WAND_CLASS) {
                mtmp->hp_max++;
            }
            mtmp->hp = mtmp->hp_max;
        }
        mtmp->blind_timer = 0;
        if (otmp->class_code == WAND_CLASS && !otmp->cursed) {
            mtmp->can_see = 1;
        }
        if (canspotmon(mtmp)) {
            if (disguised_mimic) {
                if (mtmp->appearance_kind == M_AP_OBJECT && mtmp->appearance == STRANGE_OBJECT) {
                    set_mimic_sym(mtmp);
                    newsym(mtmp->x, mtmp->y);
                } else {
                    mimic_hit_msg(mtmp, otmp->kind);
                }
            } else {
                pline("%sが%s元気に%sようだ．", Monnam(mtmp), extra ? "とても" : "",
                      is_spell ? "なった" : "なりつつある");
            }
            make_known(otmp->kind);
        }
        if (mtmp->tameness || mtmp->peaceful) {
            adjalign(urole.malenum == PM_HEALER ? 1 : sgn(u.align_type));
        }
        break;
    }
    case WAN_DRAINING:
    case SPE_DRAIN_LIFE: {
        int dmg = rnd(8);
        if (knight_doubles) {
            dmg *= 2;
        }
        dmg += bonus;
        if (resists_drli(mtmp)) {
            shieldeff(mtmp->x, mtmp->y);
            break;
        }
        if (!resist(mtmp, oclass, dmg, 0) && mtmp->hp > 0) {
            mtmp->hp -= dmg;
            mtmp->hp_max -= dmg;
            if (mtmp->hp <= 0 || mtmp->hp_max <= 0 || mtmp->experience_level == 0) {
                xkilled(mtmp, 1);
            } else {
                mtmp->experience_level--;
                if (canspotmon(mtmp)) {
                    pline("%sは突然弱々しくなった！", Monnam(mtmp));
                }
            }
        }
        make_known(otmp->kind);
        break;
    }
    case SPE_STONE_TO_FLESH: {
        int to;
        if (mtmp->species_number == PM_STONE_GOLEM) {
            to = PM_FLESH_GOLEM;
        } else if (mtmp->species_number == PM_STATUE_GARGOYLE) {
            to = PM_GARGOYLE;
        } else {
            return 0;
        }
        char name[MONNAM_BUFSZ];
        std::snprintf(name, sizeof name, "%s", Monnam(mtmp));
        const bool changed = newcham(mtmp, &mons[to], false, false) != 0;
        if (canspotmon(mtmp)) {
            pline(changed ? "%sの身体が肉に変わった！" : "%sの身体が一瞬非常に肉感的に見えた．",
                  name);
        }
        break;
    }
    case WAN_LIGHT:
        if (flash_hits_mon(mtmp, otmp)) {
            make_known(WAN_LIGHT);
            reveal_invis = true;
        }
        break;
    case WAN_SLEEP:
        reveal_invis = true;
        if (sleep_monst(mtmp, d(1 + otmp->enchantment, 12), WAND_CLASS)) {
            slept_monst(mtmp);
        }
        if (!hero_blind()) {
            make_known(WAN_SLEEP);
        }
        break;
    case WAN_FEAR:
        if (!is_undead(mtmp->form) && !resist(mtmp, oclass, 0, 0) &&
            !(mtmp->fleeing && !mtmp->flee_timer)) {
            if (canspotmon(mtmp)) {
                pline("%sはパニックに陥った！", Monnam(mtmp));
            }
            monflee(mtmp, 0, false, true);
        }
        break;
    default:
        impossible("What an interesting effect (%d)", otmp->kind);
        break;
    }
    if (wake) {
        if (mtmp->hp > 0) {
            wakeup(mtmp);
            m_respond(mtmp);
            if (mtmp->is_shopkeeper && !*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
                hot_pursuit(mtmp);
            }
        } else if (mtmp->appearance_kind != M_AP_NOTHING) {
            seemimic(mtmp);
        }
    }
    if (reveal_invis && mtmp->hp > 0 && pos_in_sight(bhitpos.x, bhitpos.y) &&
        !canspotmon(mtmp)) {
        map_invisible(bhitpos.x, bhitpos.y);
    }
    return 0;
}

namespace {

// The species has no flesh to give: its statue or figurine becomes a meatball.
bool fleshless(int pm) {
    return vegetarian(&mons[pm]);
}

// Stone to flesh on one object; 1 when it changed.
int stone_to_flesh_obj(object *obj) {
    const int mat = objects_material(obj->kind);
    if (mat != MAT_MINERAL && mat != MAT_GEMSTONE) {
        return 0;
    }
    int ox = 0, oy = 0;
    (void)get_obj_location(obj, &ox, &oy, 0);
    int into = 0;
    switch (obj->class_code) {
    case RING_CLASS:
        into = MEAT_RING;
        break;
    case WAND_CLASS:
        into = MEAT_STICK;
        break;
    case GEM_CLASS:
        into = MEATBALL;
        break;
    case ROCK_CLASS:
        if (obj->kind == BOULDER) {
            into = HUGE_CHUNK_OF_MEAT;
        } else if (obj->kind == STATUE || obj->kind == FIGURINE) {
            if (obj->species < 0 || obj->species >= NUMMONS) {
                return 0;
            }
            if (fleshless(obj->species)) {
                into = MEATBALL;
                break;
            }
            if (obj->kind == FIGURINE) {
                if (monster *m = makemon(&mons[obj->species], ox, oy, 0)) {
                    const int mx = m->x, my = m->y;
                    if (obj->place == OBJ_INVENT) {
                        useup(obj);
                    } else {
                        delobj(obj);
                    }
                    if (pos_in_sight(mx, my)) {
                        pline("人形は動きだした！");
                    }
                    return 1;
                }
            } else if (animate_statue(obj, ox, oy, 2, nullptr)) {
                return 1;
            }
            const species *sp = &mons[obj->species];
            if (sp->geno & G_UNIQ || sp->geno & G_NOCORPSE) {
                return 0;
            }
            for (object *c = obj->contents; c;) {
                object *next = c->next;
                obj_extract_self(c);
                place_object(c, ox, oy);
                c = next;
            }
            obj->kind = CORPSE;
            obj->class_code = FOOD_CLASS;
            obj->total_weight = static_cast<uint32_t>(weight(obj));
            newsym(ox, oy);
            return 1;
        } else {
            return 0;
        }
        break;
    default:
        if (obj->kind == FIGURINE) {
            // figurines are tools of mineral
            if (obj->species >= 0 && obj->species < NUMMONS && fleshless(obj->species)) {
                into = MEATBALL;
                break;
            }
            if (obj->species >= 0 && obj->species < NUMMONS) {
                if (monster *m = makemon(&mons[obj->species], ox, oy, 0)) {
                    const int mx = m->x, my = m->y;
                    if (obj->place == OBJ_INVENT) {
                        useup(obj);
                    } else {
                        delobj(obj);
                    }
                    if (pos_in_sight(mx, my)) {
                        pline("人形は動きだした！");
                    }
                    return 1;
                }
            }
        }
        return 0;
    }
    obj->kind = static_cast<int16_t>(into);
    obj->class_code = objects[into].class_code;
    obj->enchantment = 0;
    obj->species = -1;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    const species *f = uform_now();
    const bool herbivore = (f->flags1 & M1_HERBIVORE) &&
                           (!(f->flags1 & M1_CARNIVORE) || urole.malenum == PM_MONK ||
                            !u.conduct.non_vegan_meals);
    Norep(herbivore ? "肉の悪臭が漂った．" : "すばらしい香りだ！");
    newsym(ox, oy);
    return 1;
}

} // namespace

int bhito(object *obj, object *otmp) {
    if (obj->bypass) {
        if (flags.bypasses_set) {
            return 0;
        }
        obj->bypass = 0;
    }
    if (obj->place != OBJ_FLOOR && otmp->kind != SPE_STONE_TO_FLESH) {
        impossible("bhito: obj is not floor or Stone To Flesh spell");
    }
    if (obj == uball) {
        return 0;
    }
    if (obj == uchain) {
        if (otmp->kind == WAN_OPENING || otmp->kind == SPE_KNOCK) {
            unpunish();
            make_known(otmp->kind);
            return 1;
        }
        return 0;
    }
    int res = 1;
    switch (otmp->kind) {
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        if (obj->kind == BOULDER) {
            fracture_rock(obj);
        } else if (obj->kind == STATUE) {
            (void)break_statue(obj);
        } else {
            if (!flags.monsters_moving) {
                (void)hero_breaks(obj, obj->x, obj->y, false);
            } else {
                (void)breaks(obj, obj->x, obj->y);
            }
            res = 0;
        }
        make_known(otmp->kind);
        break;
    case WAN_DRAINING:
    case SPE_DRAIN_LIFE:
        (void)drain_item(obj);
        break;
    case SPE_HEALING:
    case WAN_HEALING:
    case SPE_EXTRA_HEALING:
    case WAN_EXTRA_HEALING:
    case SPE_SLOW_MONSTER:
    case WAN_SLOW_MONSTER:
    case WAN_SPEED_MONSTER:
    case WAN_NOTHING:
    case WAN_FEAR:
    case WAN_FIREBALL:
        res = 0;
        break;
    case WAN_UNDEAD_TURNING:
    case SPE_TURN_UNDEAD:
        if (obj->kind == EGG) {
            revive_egg(obj);
        } else {
            res = revive(obj) != nullptr;
        }
        break;
    case WAN_TELEPORTATION:
    case SPE_TELEPORT_AWAY:
        rloco(obj);
        break;
    case WAN_POLYMORPH:
    case SPE_POLYMORPH: {
        if (obj->kind == WAN_POLYMORPH || obj->kind == SPE_POLYMORPH ||
            obj->kind == POT_POLYMORPH || obj_resists(obj, 5, 95)) {
            res = 0;
            break;
        }
        u.conduct.objects_polymorphed++;
        if (obj->kind == LARGE_BOX || obj->kind == CHEST) {
            (void)boxlock(obj, otmp);
        }
        if (obj_shudders(obj)) {
            if (pos_in_sight(obj->x, obj->y)) {
                make_known(otmp->kind);
            }
            do_osshock(obj);
            break;
        }
        object *made = poly_obj(obj, STRANGE_OBJECT);
        if (made) {
            newsym(made->x, made->y);
        }
        break;
    }
    case WAN_OPENING:
    case SPE_KNOCK:
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK:
        if (obj->kind == LARGE_BOX || obj->kind == CHEST) {
            res = boxlock(obj, otmp);
            if (res) {
                make_known(otmp->kind);
            }
        } else {
            res = 0;
        }
        break;
    case WAN_CANCELLATION:
    case SPE_CANCELLATION:
        cancel_item(obj);
        newsym(obj->x, obj->y);
        break;
    case WAN_MAKE_INVISIBLE:
        if (obj->kind != MUMMY_WRAPPING && obj->class_code != COIN_CLASS) {
            obj->invisible = 1;
            newsym(obj->x, obj->y);
        }
        break;
    case WAN_PROBING:
        res = !obj->detail_known;
        obj->detail_known = 1;
        if ((obj->kind >= LARGE_BOX && obj->kind <= BAG_OF_TRICKS) ||
            obj->kind == MEDICAL_KIT || obj->kind == STATUE) {
            if (!obj->contents) {
                pline("%sは空っぽだ．", xname(obj));
            } else {
                for (object *c = obj->contents; c; c = c->next) {
                    c->detail_known = 1;
                }
                (void)display_cinventory(obj);
            }
            res = 1;
        }
        if (res) {
            make_known(WAN_PROBING);
        }
        break;
    case SPE_STONE_TO_FLESH:
        res = stone_to_flesh_obj(obj);
        break;
    default:
        impossible("What an interesting effect (%d)", otmp->kind);
        break;
    }
    return res;
}

// ---- rays --------------------------------------------------------------------------------------

const char *const flash_types[40] = {
    "魔法の矢", "火の閃光", "氷の閃光", "眠り光線", "死の光線", "稲妻の閃光", "", "", "", "",
    "魔法の矢", "火の玉", "冷気", "眠り光線", "死の指", "稲妻の閃光", "毒霧", "酸の旋風", "", "",
    "魔力のブレス", "炎のブレス", "冷気のブレス", "催眠ガスのブレス", "分解のブレス",
    "電撃のブレス", "毒ガスのブレス", "酸のブレス", "", "",
    "魔法の爆風", "火の玉", "氷の玉", "", "", "雷玉", "毒の雲", "酸のしぶき", "", ""};

bool zap_hit(int ac, int spell) {
    int chance = rn2(20);
    int bonus = 0;
    if (spell) {
        const int skill = spell_skilltype(spell);
        switch (skill >= 0 && skill < P_NUM_SKILLS ? u.skills[skill].level : P_ISRESTRICTED) {
        case P_ISRESTRICTED:
        case P_UNSKILLED:
            bonus = -4;
            break;
        case P_SKILLED:
            bonus = 2;
            break;
        case P_EXPERT:
            bonus = 3;
            break;
        default:
            break;
        }
        const int dex = acurr(A_DEX);
        bonus += dex <= 3 ? -3 : dex <= 5 ? -2 : dex <= 7 ? -1 : dex <= 13 ? 0 : dex - 14;
    }
    if (!chance) {
        return rnd(10) < ac + bonus;
    }
    if (ac < 0) {
        ac = -rnd(-ac);
    }
    return 3 - chance < ac + bonus;
}

int zhitm(monster *mon, int type, int nd, object **ootmp) {
    const int abstype = std::abs(type) % 10;
    int tmp = 0;
    bool sho_shieldeff = false;
    const bool spellcaster = (std::abs(type) >= 10 && std::abs(type) < 20) ||
                             (type >= 30 && type < 40);
    *ootmp = nullptr;
    switch (abstype) {
    case 0:
        if (resists_magm(mon)) {
            sho_shieldeff = true;
            break;
        }
        tmp = d(nd, 6);
        break;
    case 1:
        if (mon_resists_ad(mon, AD_FIRE)) {
            sho_shieldeff = true;
            break;
        }
        tmp = d(nd, 6);
        if (mon_resists_ad(mon, AD_COLD)) {
            tmp += 7;
        }
        if (burnarmor(mon)) {
            if (!rn2(3)) {
                (void)destroy_mitem(mon, POTION_CLASS, AD_FIRE);
            }
            if (!rn2(3)) {
                (void)destroy_mitem(mon, SCROLL_CLASS, AD_FIRE);
            }
            if (!rn2(5)) {
                (void)destroy_mitem(mon, SPBOOK_CLASS, AD_FIRE);
            }
        }
        break;
    case 2:
        if (mon_resists_ad(mon, AD_COLD)) {
            sho_shieldeff = true;
            break;
        }
        tmp = d(nd, 6);
        if (mon_resists_ad(mon, AD_FIRE)) {
            tmp += d(nd, 3);
        }
        if (!rn2(3)) {
            (void)destroy_mitem(mon, POTION_CLASS, AD_COLD);
        }
        break;
    case 3:
        (void)sleep_monst(mon, d(nd, 25), type == 3 ? WAND_CLASS : 0);
        break;
    case 4:
        if (std::abs(type) != 24) {
            if (mon->species_number == PM_DEATH) {
                mon->hp_max += mon->hp_max / 2;
                if (mon->hp_max > 999) {
                    mon->hp_max = 999;
                }
                mon->hp = mon->hp_max;
                tmp = 0;
                break;
            }
            if (nonliving(mon->form) || is_demon(mon->form) ||
                (mon->form->mresists & MR_DEATHRAY) || resists_magm(mon)) {
                sho_shieldeff = true;
                break;
            }
            tmp = mon->hp + 1;
            break;
        }
        if (mon_resists_ad(mon, AD_DISINTEGRATION)) {
            sho_shieldeff = true;
        } else if (object *shield = which_armor(mon, W_ARMS)) {
            *ootmp = shield;
        } else if (object *suit = which_armor(mon, W_ARM)) {
            *ootmp = suit;
            if (object *cloak = which_armor(mon, W_ARMC)) {
                m_useup(mon, cloak);
            }
        } else {
            if (object *cloak = which_armor(mon, W_ARMC)) {
                m_useup(mon, cloak);
            }
            if (object *shirt = which_armor(mon, W_ARMU)) {
                m_useup(mon, shirt);
            }
            tmp = 1000;
        }
        return tmp == 1000 ? 1000 : (sho_shieldeff ? (shieldeff(mon->x, mon->y), 0) : 0);
    case 5:
        if (mon_resists_ad(mon, AD_SHOCK)) {
            sho_shieldeff = true;
            tmp = 0;
        } else {
            tmp = d(nd, 6);
        }
        if (!resists_blnd(mon) && !(type > 0 && u_swallowed() && mon == u.holder)) {
            int rnd_tmp = rnd(50);
            mon->can_see = 0;
            int t = mon->blind_timer + rnd_tmp;
            mon->blind_timer = static_cast<uint8_t>(t > 127 ? 127 : t);
        }
        if (!rn2(3)) {
            (void)destroy_mitem(mon, WAND_CLASS, AD_SHOCK);
        }
        if (!rn2(3)) {
            (void)destroy_mitem(mon, RING_CLASS, AD_SHOCK);
        }
        break;
    case 6:
        if (mon_resists_ad(mon, AD_STR_POISON)) {
            sho_shieldeff = true;
            break;
        }
        tmp = d(nd, 6);
        break;
    case 7:
        if (mon_resists_ad(mon, AD_ACID)) {
            sho_shieldeff = true;
            break;
        }
        tmp = d(nd, 6);
        if (!rn2(6) && mon->wielded) {
            erode_obj(mon->wielded, true, true);
        }
        if (!rn2(6)) {
            erode_armor(mon, true);
        }
        break;
    default:
        break;
    }
    if (sho_shieldeff) {
        shieldeff(mon->x, mon->y);
    }
    if (spellcaster && type > 0) {
        if (quest_artifact_knight()) {
            tmp *= 2;
        }
        if (abstype == 0 || abstype == 1 || abstype == 2 || abstype == 5) {
            tmp += spell_damage_bonus(SPE_MAGIC_MISSILE + abstype);
        }
    }
    if (tmp > 0 && type >= 0 && abstype != 4 &&
        resist(mon, type < 10 ? WAND_CLASS : 0, 0, 0)) {
        tmp /= 2;
    }
    if (tmp < 0) {
        tmp = 0;
    }
    mon->hp -= tmp;
    if (mon->hp > 0) {
        showdmg(tmp);
    }
    return tmp;
}

namespace {

// The hero in the ray's path takes its element.
void zhitu(int type, int nd, const char *fltxt, int sx, int sy) {
    const int abstype = std::abs(type) % 10;
    int dam = 0;
    static char killer_buf[OBJ_NAME_BUFSZ];
    std::snprintf(killer_buf, sizeof killer_buf, "%sによって", fltxt);
    switch (abstype) {
    case 0:
        if (hero_resists(AD_MAGIC_MISSILE)) {
            shieldeff(sx, sy);
            pline("魔法の矢は反射した！");
        } else {
            dam = d(nd, 6);
            exercise(A_STR, false);
        }
        break;
    case 1:
        if (hero_resists(AD_FIRE)) {
            shieldeff(sx, sy);
            You("熱さを感じない！");
            ugolemeffects(AD_FIRE, d(nd, 6));
        } else {
            dam = d(nd, 6);
        }
        if (u_has(prop::slimed)) {
            pline("スライムが焼け落ちた！");
        }
        burn_away_slime();
        if (burnarmor(&youmonst)) {
            if (!rn2(3)) {
                destroy_item(POTION_CLASS, AD_FIRE);
            }
            if (!rn2(3)) {
                destroy_item(SCROLL_CLASS, AD_FIRE);
            }
            if (!rn2(5)) {
                destroy_item(SPBOOK_CLASS, AD_FIRE);
            }
        }
        break;
    case 2:
        if (hero_resists(AD_COLD)) {
            shieldeff(sx, sy);
            You("冷たさを感じない．");
            ugolemeffects(AD_COLD, d(nd, 6));
        } else {
            dam = d(nd, 6);
        }
        if (!rn2(3)) {
            destroy_item(POTION_CLASS, AD_COLD);
        }
        break;
    case 3:
        if (hero_resists(AD_SLEEP)) {
            shieldeff(u.x, u.y);
            You("眠くならない．");
        } else {
            fall_asleep(-d(nd, 25), true);
        }
        break;
    case 4:
        if (std::abs(type) == 24) {
            if (hero_resists(AD_DISINTEGRATION)) {
                You("分解されない．");
                break;
            }
            if (uarms) {
                (void)destroy_arm(uarms);
                break;
            }
            if (uarm) {
                if (uarmc) {
                    (void)destroy_arm(uarmc);
                }
                (void)destroy_arm(uarm);
                break;
            }
            if (uarmc) {
                (void)destroy_arm(uarmc);
            }
            if (uarmu) {
                (void)destroy_arm(uarmu);
            }
        } else if (hero_nonliving_or_demon()) {
            shieldeff(sx, sy);
            You("影響を受けないようだ．");
            break;
        } else if (hero_magic_resistant()) {
            shieldeff(sx, sy);
            You("影響を受けない．");
            break;
        }
        if (u_invulnerable()) {
            You("傷つかない！");
            break;
        }
        {
            static char death_cause[OBJ_NAME_BUFSZ];
            std::snprintf(death_cause, sizeof death_cause, "%s", killer_buf);
            killer_format = KILLED_BY_AN;
            killer = death_cause;
            u.rise_as = type == -24 ? -3 : -1;
            done(DIED);
        }
        return;
    case 5:
        if (hero_resists(AD_SHOCK)) {
            shieldeff(sx, sy);
            You("影響を受けない．");
            ugolemeffects(AD_SHOCK, d(nd, 6));
        } else {
            dam = d(nd, 6);
            exercise(A_CON, false);
        }
        if (!rn2(3)) {
            destroy_item(WAND_CLASS, AD_SHOCK);
        }
        if (!rn2(3)) {
            destroy_item(RING_CLASS, AD_SHOCK);
        }
        break;
    case 6:
        poisoned("息", A_DEX, type > -20 && type < 20 ? "毒吹き" : "毒の息", 15);
        break;
    case 7:
        if (hero_resists(AD_ACID)) {
            dam = 0;
        } else {
            pline("酸で灼けた！");
            dam = d(nd, 6);
            exercise(A_STR, false);
        }
        if (uwep && !rn2(u.two_weapon ? 3 : 6)) {
            erode_obj(uwep, true, true);
        }
        if (u.two_weapon && uswapwep && !rn2(3)) {
            erode_obj(uswapwep, true, true);
        }
        if (!rn2(6)) {
            erode_armor(&youmonst, true);
        }
        break;
    default:
        break;
    }
    if (type < 0 && !(type <= -20 && type > -30) && u_has(prop::half_spell_damage) && dam) {
        dam = (dam + 1) / 2;
    }
    u.rise_as = type == -24 ? -3 : -1;
    if (dam) {
        losehp(dam, killer_buf, KILLED_BY_AN);
    }
}

bool hero_form_reflects() {
    switch (u.species_now) {
    case PM_SILVER_DRAGON:
    case PM_DIAMOND_GOLEM:
    case PM_SAPPHIRE_GOLEM:
    case PM_CRYSTAL_GOLEM:
        return true;
    default:
        return false;
    }
}

// A monster on the ray's square takes it; false when the ray ends there.
bool ray_hits_monster(monster *mon, int type, int nd, const char *fltxt, int spell_type,
                      monster *caster, int sx, int sy, int &dx, int &dy, int &range) {
    const int abstype = std::abs(type) % 10;
    if (type >= 0) {
        mon->strategy &= ~STRAT_WAITFORU;
    }
    if (!zap_hit(find_mac(mon), spell_type)) {
        miss(fltxt, mon);
        return true;
    }
    if (mon_reflects(mon, nullptr)) {
        if (pos_in_sight(mon->x, mon->y)) {
            hit(fltxt, mon, exclam(0));
            shieldeff(sx, sy);
            (void)mon_reflects(mon, "しかしそれは%sの%sで反射した！");
        }
        dx = -dx;
        dy = -dy;
        // a blast draws no beam to turn round
        if (std::abs(type) < 30 || std::abs(type) >= 40) {
            tmp_at(DISP_CHANGE, zapdir_to_glyph(dx, dy, abstype));
        }
        win_delay_output();
        range -= 2;
        return true;
    }
    object *otmp = nullptr;
    const bool could_move = mon->can_move;
    int tmp = zhitm(mon, type, nd, &otmp);
    if (abstype == 4 && mon->species_number == PM_DEATH && tmp != 1000) {
        if (canspotmon(mon)) {
            hit(fltxt, mon, "．");
            pline("%sは死の%sを吸収した！", Monnam(mon), std::abs(type) == 24 ? "息" : "光線");
            pline("さらに強くなったような気さえする．");
        }
        mon->hp = mon->hp_max;
        range = 0;
        return false;
    }
    if (abstype == 4 && tmp == 1000 &&
        (mon->species_number == PM_DEATH || mon->species_number == PM_PESTILENCE ||
         mon->species_number == PM_FAMINE)) {
        if (canspotmon(mon)) {
            hit(fltxt, mon, "．");
            pline("%sはこなごなになった．", Monnam(mon));
            pline("%sの身体はあなたの%sの前で再結合されていく！", s_suffix(Monnam(mon)),
                  body_part(BP_EYE));
            pline("%sは蘇った！", Monnam(mon));
        }
        mon->hp = mon->hp_max;
        range = 0;
        return false;
    }
    if (tmp == 1000) {
        object *saver = mlifesaver(mon);
        if (canspotmon(mon)) {
            if (!saver) {
                pline("%sはこなごなになった！", Monnam(mon));
            } else {
                hit(fltxt, mon, "！");
            }
        }
        mon->gold = 0;
        for (object *o = mon->inventory; o;) {
            object *next = o->next;
            if (objects[o->kind].property != prop::disintegration_resistance &&
                !obj_resists(o, 5, 50) && !is_quest_artifact(o) && o != saver) {
                if (o->worn_mask) {
                    mon->worn_mask &= ~static_cast<uint32_t>(o->worn_mask);
                }
                if (mon->wielded == o) {
                    mon->wielded = nullptr;
                }
                delete_contents(o);
                obj_extract_self(o);
                obfree(o, nullptr);
            }
            o = next;
        }
        if (type < 0) {
            monkilled(mon, nullptr, -AD_RANDOM_BREATH);
        } else {
            xkilled(mon, 2);
        }
        range -= 2;
        return true;
    }
    if (mon->hp <= 0) {
        if (type < 0) {
            monkilled(mon, fltxt, AD_RANDOM_BREATH);
        } else {
            killed(mon);
        }
        range -= 2;
        return true;
    }
    if (!otmp) {
        hit(fltxt, mon, exclam(tmp));
        if (caster && caster != mon && caster->hp > 0 && mon->movement > 11 && rn2(4)) {
            mon->movement -= 12;
            (void)mattackm(mon, caster);
        }
    } else {
        if (canspotmon(mon)) {
            pline("%sの%sはこなごなになった！", s_suffix(Monnam(mon)),
                  distant_name(otmp, xname));
        }
        m_useup(mon, otmp);
    }
    if (could_move && !mon->can_move) {
        slept_monst(mon);
    }
    range -= 2;
    return true;
}

} // namespace

void buzz(int type, int nd, int sx, int sy, int dx, int dy) {
    monster *caster = isok(sx, sy) ? mon_here(sx, sy) : nullptr;
    if (type == 6) {
        type = 11; // the wand of fireball flies as the spell
    } else if (type == -36) {
        type = -11;
    }
    const int abstype = std::abs(type) % 10;
    const char *fltxt = flash_types[type <= -30 ? abstype : std::abs(type) % 40];
    const int spell_type =
        ((type >= 10 && type < 20) || (type >= 30 && type < 40)) ? SPE_MAGIC_MISSILE + abstype
                                                                  : 0;
    const bool fireball = type == 11;
    const bool blast = std::abs(type) >= 30 && std::abs(type) < 40;
    const bool lights = !blast && (abstype == 1 || abstype == 5);

    if (u_swallowed()) {
        if (type < 0) {
            return;
        }
        object *otmp = nullptr;
        monster *eng = u.holder;
        int tmp = zhitm(eng, type, nd, &otmp);
        if (!u_swallowed() || !u.holder) {
            u.status_bits &= ~US_SWALLOWED;
            return;
        }
        pline("%sは%sをひきさいた%s", The(fltxt), mon_nam(eng), exclam(tmp));
        if (tmp == 1000) {
            eng->hp = 0;
        }
        if (eng->hp <= 0) {
            killed(eng);
        }
        return;
    }
    if (type < 0) {
        newsym(u.x, u.y);
    }
    int range = rn2(7) + 7;
    if (dx == 0 && dy == 0) {
        range = 1;
    }
    const map_pos save_bhitpos = bhitpos;
    if (!blast) {
        tmp_at(DISP_BEAM, zapdir_to_glyph(dx, dy, abstype));
    }
    bool shopdamage = false;
    int light_count = 0;
    int lsx = sx, lsy = sy;
    int steps = 0;
    while (range-- > 0) {
        steps++;
        if (steps > 4 && !rn2(4) && tech_inuse(T_SIGIL_CONTROL) && type >= 0) {
            int8_t odx = u.dx, ody = u.dy, odz = u.dz;
            if (getdir(nullptr) && u.dx) {
                dx = u.dx;
                dy = u.dy;
                if (!blast) {
                    tmp_at(DISP_CHANGE, zapdir_to_glyph(dx, dy, abstype));
                }
            }
            u.dx = odx;
            u.dy = ody;
            u.dz = odz;
        }
        lsx = sx;
        lsy = sy;
        sx += dx;
        sy += dy;
        bool bounce_now = !isok(sx, sy) || level.cells[sx][sy].terrain < TER_POOL;
        if (!bounce_now) {
            if (lights) {
                light_count++;
                new_light_source(sx, sy, 1, LS_TEMP, ls_number(static_cast<uint32_t>(light_count)));
                vision_recalc(0);
            }
            if (blast && steps > 1) {
                explode(sx, sy, type, nd, 0,
                        abstype == 1 ? EXPL_FIERY : abstype == 2 ? EXPL_FROSTY : EXPL_MAGICAL);
                win_delay_output();
            }
            monster *mon = mon_here(sx, sy);
            if (!blast && pos_in_sight(sx, sy)) {
                if (mon && !canspotmon(mon)) {
                    map_invisible(sx, sy);
                } else if (!mon && (level.cells[sx][sy].memory & MEM_UNSEEN_MONSTER)) {
                    unmap_object(sx, sy);
                    newsym(sx, sy);
                }
                tmp_at(sx, sy);
                win_delay_output();
            }
            if (fireball && light_count) {
                del_light_source(LS_TEMP, ls_number(static_cast<uint32_t>(light_count)));
                light_count--;
                vision_recalc(0);
            }
            bhitpos.x = static_cast<int8_t>(sx);
            bhitpos.y = static_cast<int8_t>(sy);
            if (!fireball) {
                range += zap_over_floor(sx, sy, type, &shopdamage);
            }
            if (mon) {
                if (fireball) {
                    break;
                }
                if (!ray_hits_monster(mon, type, nd, fltxt, spell_type, caster, sx, sy, dx, dy,
                                      range)) {
                    break;
                }
            } else if (sx == u.x && sy == u.y && range >= 0) {
                nomul(0);
                if (u.steed && !rn2(3) && !mon_reflects(u.steed, nullptr)) {
                    if (!ray_hits_monster(u.steed, type, nd, fltxt, spell_type, caster, sx, sy,
                                          dx, dy, range)) {
                        break;
                    }
                } else if (zap_hit(u.ac, 0)) {
                    range -= 2;
                    pline("%sはあなたに命中した！", The(fltxt));
                    if (fireball) {
                        range = 0;
                    } else if (u.props[prop::reflection].extrinsic || hero_form_reflects()) {
                        if (!hero_blind()) {
                            (void)ureflects("しかし，%sはあなたの%sによって反射した．", "それ");
                        } else {
                            pline("なぜかあなたは影響を受けなかった．");
                        }
                        dx = -dx;
                        dy = -dy;
                        shieldeff(sx, sy);
                        if (!blast) {
                            tmp_at(DISP_CHANGE, zapdir_to_glyph(dx, dy, abstype));
                        }
                    } else {
                        zhitu(type, nd, fltxt, sx, sy);
                    }
                } else {
                    pline("%sはあなたのそばをかすめた！", The(fltxt));
                }
                if (abstype == 5) {
                    flash_blinds_hero(d(nd, 50));
                }
                stop_occupation();
                nomul(0);
            }
            if (level.cells[sx][sy].terrain >= TER_POOL && !(closed_door(sx, sy) && range >= 0)) {
                continue;
            }
        }
        // the ray meets a wall, a closed door or the edge of the map
        if (fireball) {
            sx = lsx;
            sy = lsy;
            break;
        }
        if (range && pos_in_sight(lsx, lsy)) {
            pline("%sは反射した！", The(fltxt));
        }
        if (!dx || !dy || !rn2(20)) {
            dx = -dx;
            dy = -dy;
        } else {
            auto open_at = [](int x, int y) {
                return isok(x, y) && level.cells[x][y].terrain >= TER_POOL && !closed_door(x, y);
            };
            auto qualifies = [&](int x, int y, int nx, int ny) {
                return open_at(x, y) && (level.cells[x][y].terrain >= TER_ROOM ||
                                         (isok(nx, ny) && level.cells[nx][ny].terrain >= TER_POOL));
            };
            // the ray stays on the wall's square: the next step leaves it in the new direction
            const bool side_a = qualifies(sx, lsy, sx + dx, lsy);
            const bool side_b = qualifies(lsx, sy, lsx, sy + dy);
            if (side_b && (!side_a || rn2(2))) {
                dx = -dx;
            } else if (side_a) {
                dy = -dy;
            } else {
                dx = -dx;
                dy = -dy;
            }
        }
        if (!blast) {
            tmp_at(DISP_CHANGE, zapdir_to_glyph(dx, dy, abstype));
        }
    }
    win_display_qzwindow(WIN_MESSAGE, true);
    if (lights) {
        for (int i = 1; i <= light_count; i++) {
            del_light_source(LS_TEMP, ls_number(static_cast<uint32_t>(i)));
        }
        vision_recalc(0);
    }
    if (!blast) {
        tmp_at(DISP_END, 0);
    }
    if (fireball) {
        explode(sx, sy, type, d(12, 6), 0, EXPL_FIERY);
    }
    if (shopdamage) {
        pay_for_damage(abstype == 1   ? "燃やす"
                       : abstype == 2 ? "粉々にする"
                       : abstype == 4 ? "粉砕する"
                                      : "破壊する",
                       false);
    }
    bhitpos = save_bhitpos;
}

// ---- rays over the floor ------------------------------------------------------------------------

int zap_over_floor(int x, int y, int type, bool *shopdamage) {
    const int abstype = std::abs(type) % 10;
    map_cell &lev = level.cells[x][y];
    int rangemod = 0;
    if (abstype == 1) {
        trap *t = t_at(x, y);
        if (t && t->kind == WEB) {
            if (pos_in_sight(x, y)) {
                Norep("くもの巣は炎に包まれた！");
            }
            (void)delfloortrap(t);
            if (pos_in_sight(x, y)) {
                newsym(x, y);
            }
        }
        if (is_ice(x, y)) {
            melt_ice(x, y);
        } else if (is_pool(x, y)) {
            const bool in_sight = pos_in_sight(x, y);
            if (lev.terrain == TER_POOL) {
                lev.terrain = TER_ROOM;
                if (trap *pit = maketrap(x, y, PIT)) {
                    pit->seen = 1;
                }
                if (in_sight) {
                    Norep("水が蒸発した．");
                } else {
                    Norep("しゅーっというガスの音を聞いた．");
                }
                newsym(x, y);
                rangemod -= 3;
            } else {
                Norep(in_sight ? "すこし水が蒸発した．" : "しゅーっというガスの音を聞いた．");
            }
        } else if (lev.terrain == TER_FOUNTAIN) {
            if (pos_in_sight(x, y)) {
                pline("蒸気が泉から立ちのぼった．");
            }
            dryup(x, y);
            rangemod -= 1;
        }
    } else if (abstype == 2 && (is_pool(x, y) || is_lava(x, y))) {
        const bool lava = is_lava(x, y);
        const bool moat = !lava && lev.terrain != TER_POOL && lev.terrain != TER_WATER &&
                          !on_special_level("medusa") && !on_special_level("water");
        if (lev.terrain == TER_WATER) {
            if (pos_in_sight(x, y)) {
                pline("水は一瞬凍った．");
            } else {
                You_hear("ピキ！という音を聞いた．");
            }
            rangemod -= 1000;
        } else {
            rangemod -= 3;
            if (lev.terrain == TER_RAISED_DRAWBRIDGE) {
                lev.info = static_cast<uint8_t>((lev.info & DB_DIR) | (lava ? DB_FLOOR : DB_ICE));
            } else if (lava) {
                lev.terrain = TER_ROOM;
            } else {
                // ice remembers whether it was a pool
                lev.info = lev.terrain == TER_POOL ? 1 : 0;
                lev.terrain = TER_ICE;
            }
            bury_objs(x, y);
            if (pos_in_sight(x, y)) {
                pline(moat ? "堀に氷の橋がかけられた！" : lava ? "溶岩は冷え固まった．" : "水は凍った．");
                newsym(x, y);
            } else if (!lava && flags.sound) {
                You_hear("ピキピキッという音を聞いた．");
            }
            if (x == u.x && y == u.y) {
                if (u_underwater()) {
                    u.status_bits &= ~(US_UNDERWATER | US_UNDETECTED);
                    docrt();
                    vision_full_recalc = 1;
                } else if (u.trap_time && u.trap_kind == TT_LAVA) {
                    if (hero_passes_walls()) {
                        You("いま固くなったばかりの石の中をすり抜けた．");
                    } else {
                        u.trap_time = static_cast<uint32_t>(rn2(50) + 20);
                        u.trap_kind = TT_INFLOOR;
                        You("冷えた岩のなかにしっかりと埋まってしまい動けない．");
                    }
                }
            } else if (monster *m = mon_here(x, y)) {
                if (is_swimmer(m->form) && m->hidden) {
                    m->hidden = 0;
                    newsym(x, y);
                }
            }
            obj_ice_effects(x, y, true);
        }
    }
    if (closed_door(x, y)) {
        const char *see_txt = nullptr, *sense_txt = nullptr, *hear_txt = nullptr;
        int new_doormask = -1;
        rangemod = -1000;
        const bool no_effect = artifact_door(x, y) || abstype == 0 || abstype == 3 ||
                               abstype == 6 || (abstype == 4 && std::abs(type) != 24);
        if (!no_effect) {
            switch (abstype) {
            case 1:
                new_doormask = D_NODOOR;
                see_txt = "扉は炎で焼きつくされた！";
                sense_txt = "あなたは煙くささを感じた．";
                break;
            case 2:
                new_doormask = D_NODOOR;
                see_txt = "扉は凍り，こなごなになった！";
                sense_txt = "あなたは冷気を感じた．";
                break;
            case 4:
                new_doormask = D_NODOOR;
                see_txt = "扉は粉砕された！";
                hear_txt = "木材の破砕する音を聞いた．";
                break;
            case 5:
                new_doormask = D_BROKEN;
                see_txt = "扉はずたずたになった！";
                hear_txt = "ピキピキという音を聞いた．";
                break;
            default:
                new_doormask = D_NODOOR;
                see_txt = "扉は溶けた！";
                hear_txt = "シューシューという音を聞いた．";
                break;
            }
        }
        if (new_doormask < 0) {
            if (pos_in_sight(x, y)) {
                const int at = std::abs(type);
                pline("扉は%s%sを吸収した！", type >= 0 ? "あなたが放った" : "",
                      at < 10 ? "光線" : at < 20 ? "魔法" : "息");
            } else {
                You("振動を感じた．");
            }
        } else {
            if (*in_rooms(x, y, RM_SHOP_BASE)) {
                if (type >= 0) {
                    add_damage(x, y, 400);
                    *shopdamage = true;
                } else {
                    add_damage(x, y, 0);
                }
            }
            lev.info = static_cast<uint8_t>(new_doormask);
            unblock_point(x, y);
            if (pos_in_sight(x, y)) {
                pline("%s", see_txt);
                newsym(x, y);
            } else if (sense_txt) {
                pline("%s", sense_txt);
            } else if (hear_txt && flags.sound) {
                You_hear("%s", hear_txt);
            }
            if (picking_at(x, y)) {
                stop_occupation();
                reset_pick();
            }
        }
    }
    if (abstype == 1 && level.object_grid[x][y]) {
        if (burn_floor_paper(x, y, false, type > 0) && pos_in_sight(x, y)) {
            newsym(x, y);
            pline("%s．", !hero_blind() ? "ぽわっと煙があがった" : "煙の匂いがプンとした");
        }
    }
    if (monster *m = mon_here(x, y)) {
        wakeup(m);
        if (m->appearance_kind != M_AP_NOTHING) {
            seemimic(m);
        }
        if (type >= 0) {
            setmangry(m);
            if (m->is_priest && *in_rooms(m->x, m->y, RM_TEMPLE)) {
                ghod_hitsu(m);
            }
            if (m->is_shopkeeper && !*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
                hot_pursuit(m);
            }
        }
    }
    return rangemod;
}

void melt_ice(int x, int y) {
    map_cell &lev = level.cells[x][y];
    if (lev.terrain == TER_RAISED_DRAWBRIDGE) {
        lev.info = static_cast<uint8_t>((lev.info & ~DB_UNDER) | DB_MOAT);
    } else {
        lev.terrain = lev.info ? TER_POOL : TER_MOAT;
        lev.info = 0;
    }
    obj_ice_effects(x, y, false);
    unearth_objs(x, y);
    if (u_underwater()) {
        vision_recalc(1);
    }
    newsym(x, y);
    if (pos_in_sight(x, y)) {
        Norep("氷はピキピキ鳴り，溶けた．");
    }
    object *boulder = sobj_at(BOULDER, x, y);
    if (boulder) {
        if (pos_in_sight(x, y)) {
            pline("%sははまった．．．", An(xname(boulder)));
        }
        while (boulder && is_pool(x, y)) {
            obj_extract_self(boulder);
            if (!boulder_hits_pool(boulder, x, y, false)) {
                impossible("melt_ice: no pool?");
            }
            boulder = sobj_at(BOULDER, x, y);
        }
        newsym(x, y);
    }
    if (x == u.x && y == u.y) {
        spoteffects(true);
    }
}

int burn_floor_paper(int x, int y, bool give_feedback, bool u_caused) {
    int cnt = 0;
    for (object *obj = level.object_grid[x][y]; obj;) {
        object *next = obj->link.next_here;
        if ((obj->class_code == SCROLL_CLASS || obj->class_code == SPBOOK_CLASS) &&
            obj->kind != SCR_FIRE && obj->kind != SPE_FIREBALL && !obj_resists(obj, 2, 100)) {
            int32_t scrquan = obj->quantity, delquan = 0;
            for (int32_t i = scrquan; i > 0; i--) {
                if (!rn2(3)) {
                    delquan++;
                }
            }
            if (delquan) {
                char buf1[OBJ_NAME_BUFSZ] = "", buf2[OBJ_NAME_BUFSZ] = "";
                if (give_feedback) {
                    const bool here = x == u.x && y == u.y;
                    obj->quantity = 1;
                    std::snprintf(buf1, sizeof buf1, "%s",
                                  here ? xname(obj) : distant_name(obj, xname));
                    obj->quantity = 2;
                    std::snprintf(buf2, sizeof buf2, "%s",
                                  here ? xname(obj) : distant_name(obj, xname));
                    obj->quantity = scrquan;
                }
                if (u_caused) {
                    useupf(obj, delquan);
                } else if (delquan < scrquan) {
                    obj->quantity -= delquan;
                    obj->total_weight = static_cast<uint32_t>(weight(obj));
                } else {
                    delobj(obj);
                }
                cnt += delquan;
                if (give_feedback) {
                    if (delquan > 1) {
                        pline("%ld%sの%sが燃えた．", static_cast<long>(delquan), numeral(obj),
                              buf2);
                    } else {
                        pline("%sは燃えた．", buf1);
                    }
                }
            }
        }
        obj = next;
    }
    return cnt;
}

bool throwspell() {
    pline("どこに向かって呪文を唱える？");
    int cx = u.x, cy = u.y;
    for (;;) {
        if (getpos(&cx, &cy, true, "望む場所") < 0 || cx == -10) {
            u.dx = u.x;
            u.dy = u.y;
            return true;
        }
        if (distmin(u.x, u.y, cx, cy) > 10) {
            pline("あなたの精神では遠すぎて届かない！");
            continue;
        }
        if (u_swallowed()) {
            pline("魔法はその場で炸裂した！");
            u.dx = u.x;
            u.dy = u.y;
            return true;
        }
        if (!isok(cx, cy) || !pos_in_sight(cx, cy) ||
            level.cells[cx][cy].terrain <= TER_DRAWBRIDGE_WALL) {
            Your("精神はその場所を補足できない！");
            continue;
        }
        u.dx = static_cast<int8_t>(cx);
        u.dy = static_cast<int8_t>(cy);
        return true;
    }
}
