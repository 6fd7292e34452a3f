// Fire, water and erosion on objects and the hero; falling through the floor and floating above
// it; the hero in water and lava.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// Both tables are indexed by the erosion type given to rust_dmg. The first words a step as it
// happens, the second the state of an object already at the maximum, and they differ in entry 0
// alone.
const char *const erode_action[4] = {"くすぶった", "錆びた", "腐った", "腐食した"};
const char *const erode_msg[4] = {"焦げた", "錆びた", "腐った", "腐食した"};

const char lava_killer[] = "どろどろの溶岩で";

// Body parts.
enum { LEG = 9 };

bool is_you(const monster *victim) {
    return victim == &youmonst;
}

// Gates messages about other creatures: false for null and for the hero, who is addressed with
// Your() in a separate branch.
bool seen_victim(monster *victim) {
    return victim && !is_you(victim) && can_see_monster(victim);
}

bool is_iron(const object *o) {
    return objects_material(o->kind) == MAT_IRON;
}

bool is_copper(const object *o) {
    return objects_material(o->kind) == MAT_COPPER;
}

// Depends on the order of the material numbers, where everything up to MAT_WOOD counts as organic.
// Adding or moving a material changes what lava_effects burns.
bool is_organic(const object *o) {
    return objects_material(o->kind) <= MAT_WOOD;
}

// The next object of a chain: along the square's pile or along the list.
object *next_in(object *o, bool here) {
    // The flag must match how the chain is linked: a floor pile runs through link.next_here, while
    // the pack and container contents run through next.
    return here ? o->link.next_here : o->next;
}

// "完全に" when this step completes the erosion, "さらに" when it deepens it, else nothing.
const char *erosion_degree(int level) {
    // level is the erosion before the step is applied, so 2 means the object is about to reach the
    // maximum of 3. The callers therefore build the message from the old value.
    return level == 2 ? "完全に" : level == 1 ? "さらに" : "";
}

// True only for the cursed object in uwep. Anything of weapon class qualifies, but a tool needs a
// nonzero skill, apart from the kinds named one by one.
bool is_welded(const object *o) {
    if (!o || o != uwep || !o->cursed) {
        return false;
    }
    return o->class_code == WEAPON_CLASS ||
           (o->class_code == TOOL_CLASS && objects[o->kind].skill != 0) || o->kind == TIN_OPENER ||
           o->kind == HEAVY_IRON_BALL || o->kind == IRON_CHAIN;
}

} // namespace

// ---- erosion of one object -------------------------------------------------------------------

void grease_protect(object *otmp, const char *ostr, monster *victim) {
    static const char txt[] = "塗り込まれた脂によって守られた！";
    if (!ostr) {
        ostr = xname(otmp);
    }
    if (victim && is_you(victim)) {
        Your("%sは%s", ostr, txt);
    } else if (seen_victim(victim)) {
        pline("%sの%sは%s", Monnam(victim), ostr, txt);
    }
    // Half the time the grease is used up by the protection it just gave, whoever the victim is.
    // The loss is announced only for an object in the hero's pack.
    if (!rn2(2)) {
        otmp->greased = 0;
        if (otmp->place == OBJ_INVENT) {
            pline("脂は溶け落ちた．");
            win_update_inventory();
        }
    }
}

// The result tells whether the attempt was dealt with, not whether damage was done: an object
// saved by grease or a blessing also gives true. With print off, an object that cannot erode
// further gives false silently, which burnarmor takes as a sign to try another slot.
bool rust_dmg(object *otmp, const char *ostr, int type, bool print, monster *victim) {
    if (!otmp) {
        return false;
    }
    bool vulnerable;
    // Burning and rusting share the counter erosion, rotting and corroding share erosion2. An iron
    // object rusted to 3 can therefore still corrode, since its other counter is separate.
    bool secondary = type == ERODE_ROT || type == ERODE_CORRODE;
    switch (type) {
    case ERODE_BURN:
        vulnerable = is_flammable(otmp);
        break;
    case ERODE_RUST:
        vulnerable = is_iron(otmp);
        break;
    case ERODE_ROT:
        vulnerable = is_rottable(otmp);
        break;
    case ERODE_CORRODE:
        vulnerable = is_iron(otmp) || is_copper(otmp);
        break;
    // An unknown type is treated as harmless, so it leaves through one of the early returns and is
    // never used as an index into erode_action further down.
    default:
        vulnerable = false;
        secondary = false;
        break;
    }
    int erosion = secondary ? otmp->erosion2 : otmp->erosion;
    // Past this line, an object that is invulnerable, proofed or fully eroded is here only because
    // print is set, and the branches below choose its message.
    if (!print && (!vulnerable || otmp->proofed || erosion == 3)) {
        return false;
    }
    if (!ostr) {
        ostr = xname(otmp);
    }
    const bool you = victim && is_you(victim);
    const bool seen = seen_victim(victim);
    if (!vulnerable) {
        if (flags.verbose) {
            if (you) {
                Your("%sは影響を受けなかった．", ostr);
            } else if (seen) {
                pline("%sの%sは影響を受けなかった．", Monnam(victim), ostr);
            }
        }
        return true;
    }
    if (erosion == 3) {
        if (flags.verbose) {
            const int k = type >= 0 && type < 4 ? type : 0;
            const char *seems = hero_blind() ? "ようだ" : "";
            if (you) {
                Your("%sは完全に%s%s．", ostr, erode_msg[k], seems);
            } else if (seen) {
                pline("%sの%sは完全に%s%s．", Monnam(victim), ostr, erode_msg[k], seems);
            }
        }
        return true;
    }
    // Grease stops rust and corrosion but not fire or rot. It is tested before the proofed and
    // blessed checks, so a greased object spends its grease first.
    if ((type == ERODE_RUST || type == ERODE_CORRODE) && otmp->greased) {
        grease_protect(otmp, ostr, victim);
        return true;
    }
    // A blessed object escapes when rnl(4) gives 0. A proofed one gets this far only with print
    // set.
    if (otmp->proofed || (otmp->blessed && !rnl(4))) {
        if (flags.verbose) {
            if (you) {
                pline("なぜか，%sは影響を受けなかった．", ostr);
            } else if (seen) {
                pline("なぜか，%sの%sは影響を受けなかった．", mon_nam(victim), ostr);
            }
        }
        return true;
    }
    // The message comes before the increment because erosion_degree expects the old level: 0 adds
    // no adverb, 1 gives "さらに" and 2 gives "完全に".
    if (you) {
        Your("%sは%s%s！", ostr, erosion_degree(erosion), erode_action[type]);
    } else if (seen) {
        pline("%sの%sは%s%s！", Monnam(victim), ostr, erosion_degree(erosion), erode_action[type]);
    }
    // The counter raised is the one read at the top. It cannot pass 3, because a value of 3 has
    // already returned.
    if (secondary) {
        otmp->erosion2++;
    } else {
        otmp->erosion++;
    }
    win_update_inventory();
    return true;
}

// Picks one of five body areas at random and repeats until one settles the matter. True means the
// fire struck the torso, false that a helmet, shield, gloves or boots took it. dofiretrap uses the
// answer to decide whether the pack burns too.
bool burnarmor(monster *victim) {
    if (!victim) {
        return false;
    }
    const bool you = is_you(victim);
    // The hero's armour is read from the global slot pointers, a monster's through which_armor.
    // For the hero, any slot not listed yields the boots, so a new slot needs its own case.
    auto worn = [&](uint32_t slot) -> object * {
        if (!you) {
            return which_armor(victim, slot);
        }
        switch (slot) {
        case WORN_HELMET:
            return uarmh;
        case WORN_CLOAK:
            return uarmc;
        case WORN_BODY_ARMOR:
            return uarm;
        case WORN_SHIRT:
            return uarmu;
        case WORN_SHIELD:
            return uarms;
        case WORN_GLOVES:
            return uarmg;
        default:
            return uarmf;
        }
    };
    // An empty or unburnable slot makes rust_dmg return false, and the loop rolls again. It ends
    // even for a victim wearing nothing, as the torso case returns unconditionally and has one
    // chance in five per round.
    for (;;) {
        switch (rn2(5)) {
        case 0: {
            object *helm = worn(WORN_HELMET);
            char name[OBJ_NAME_BUFSZ];
            if (helm) {
                std::snprintf(name, sizeof name, "%sの兜",
                              materialnm[objects_material(helm->kind)]);
            } else {
                // With no helmet the name is just a filler, because rust_dmg returns on a null
                // object before using it.
                std::snprintf(name, sizeof name, "%s", "兜");
            }
            if (rust_dmg(helm, name, ERODE_BURN, false, victim)) {
                return false;
            }
            break;
        }
        // Only the outermost layer is exposed: a cloak shields the suit, and a suit shields the
        // shirt. The result of rust_dmg is ignored, since the torso counts as hit even when
        // nothing there burns.
        case 1:
            if (object *cloak = worn(WORN_CLOAK)) {
                (void)rust_dmg(cloak, cloak_simple_name(cloak), ERODE_BURN, false, victim);
            } else if (object *suit = worn(WORN_BODY_ARMOR)) {
                (void)rust_dmg(suit, xname(suit), ERODE_BURN, false, victim);
            } else if (object *shirt = worn(WORN_SHIRT)) {
                (void)rust_dmg(shirt, "シャツ", ERODE_BURN, false, victim);
            }
            return true;
        case 2:
            if (rust_dmg(worn(WORN_SHIELD), "木の盾", ERODE_BURN, false, victim)) {
                return false;
            }
            break;
        case 3:
            if (rust_dmg(worn(WORN_GLOVES), "小手", ERODE_BURN, false, victim)) {
                return false;
            }
            break;
        default:
            if (rust_dmg(worn(WORN_BOOTS), "靴", ERODE_BURN, false, victim)) {
                return false;
            }
            break;
        }
    }
}

// ---- fire and water on chains of objects -----------------------------------------------------

namespace {

// The chance in which a container in a fire may burn; 0 for one that never does.
int container_burn_chance(const object *o) {
    // The value is the bound of a roll in fire_damage that spares the container when it falls
    // below luck + 5, so a larger number burns more readily. At luck 0 a chest burns in 35 cases
    // of 40 and a sack in 15 of 20.
    switch (o->kind) {
    case LARGE_BOX:
        return 30;
    case CHEST:
        return 40;
    case SACK:
    case OILSKIN_SACK:
    case BAG_OF_HOLDING:
    case BAG_OF_TRICKS:
    case MEDICAL_KIT:
        return 20;
    default:
        return 0;
    }
}

// Destroys one object of a fire or of water where it is.
void destroy_here(object *o) {
    // The object must not be used after this call, so loops over a chain fetch the next pointer
    // beforehand.
    if (o->place == OBJ_INVENT) {
        useupall(o);
    } else {
        delobj(o);
    }
}

// The weight is recomputed after the kind is set, so that it matches the new kind. Enchantment,
// erosion and blessing are left as they were, and callers clear those that make no sense on the
// new object.
void change_kind(object *o, int kind) {
    o->kind = static_cast<int16_t>(kind);
    o->total_weight = static_cast<uint32_t>(weight(o));
}

} // namespace

// Burns a chain of objects at x, y and returns how many were destroyed; objects that only erode
// are not counted. force skips the luck rolls, though not the blessed save or the immunity of
// certain kinds.
int fire_damage(object *chain, bool force, bool here, int x, int y) {
    const bool seen = !hero_blind() && pos_in_sight(x, y);
    bool seen_any = false;
    int destroyed = 0;
    const int luck = hero_luck();
    for (object *obj = chain, *next; obj; obj = next) {
        // Taken before anything else, because obj may be destroyed in this round and its links
        // lost.
        next = next_in(obj, here);
        if (catch_lit(obj)) {
            continue;
        }
        if (is_container_kind(obj->kind)) {
            int chance = container_burn_chance(obj);
            // A chance of 0 is tested first, which keeps rn2 from being called with 0 and spares
            // such a container even when force is set.
            if (!chance || (!force && rn2(chance) < luck + 5)) {
                continue;
            }
            if (seen) {
                pline("%sに火がついて燃えた．", Yname2(obj));
                seen_any = true;
            }
            if (obj->contents) {
                if (seen) {
                    pline("中身が転げ落ちた．");
                }
                // The contents are moved out before the container is destroyed, so they outlive
                // it. Each pass unlinks the head of the list, which ends the loop, and an item is
                // placed on the floor only if flooreffects has not already dealt with it.
                while (object *inner = obj->contents) {
                    obj_extract_self(inner);
                    if (!flooreffects(inner, x, y, "")) {
                        place_object(inner, x, y);
                    }
                }
            }
            destroy_here(obj);
            destroyed++;
            continue;
        }
        // Luck spares objects: at luck 0 five rolls in 20 are saved, at luck 15 or more all of
        // them, and at -5 or less none.
        if (!force && rn2(20) < luck + 5) {
            continue;
        }
        if (obj->class_code == SCROLL_CLASS || obj->class_code == SPBOOK_CLASS) {
            // The fire scroll and the fireball book do not burn. The Book of the Dead merely
            // smokes, and is kept even when force is set.
            if (obj->kind == SCR_FIRE || obj->kind == SPE_FIREBALL) {
                continue;
            }
            if (obj->kind == SPE_BOOK_OF_THE_DEAD) {
                if (seen) {
                    pline("%sから煙があがった．", xname(obj));
                    seen_any = true;
                }
                continue;
            }
            if (seen) {
                pline("%sは%s．", Yname2(obj), "火がついて燃えた");
                seen_any = true;
            }
            destroy_here(obj);
            destroyed++;
        } else if (obj->class_code == POTION_CLASS) {
            if (seen) {
                pline("%sは%s．", Yname2(obj), "沸騰して爆発した");
                seen_any = true;
            }
            destroy_here(obj);
            destroyed++;
        } else if (is_flammable(obj) && obj->erosion < 3 && !obj->proofed &&
                   !(obj->blessed && !rnl(4))) {
            if (seen) {
                pline("%sは%s燃えた．", Yname2(obj), erosion_degree(obj->erosion));
                seen_any = true;
            }
            obj->erosion++;
        }
    }
    // The smell stands in for the messages when the square was not in view. Objects that were
    // merely scorched unseen produce no hint at all.
    if (!seen_any && destroyed > 0) {
        You("煙くささを感じた．");
    }
    return destroyed;
}

// Wets a chain of objects and returns the number destroyed in it, which only acid potions can be;
// losses inside containers are not added. On a level with the lethe flag, magic is washed out as
// well. force skips the luck roll and strips grease for certain.
int water_damage(object *chain, bool force, bool here) {
    const bool lethe = level.flags.lethe;
    const int luck = hero_luck();
    int destroyed = 0;
    for (object *obj = chain, *next; obj; obj = next) {
        next = next_in(obj, here);
        (void)snuff_lit(obj);
        if (obj->kind == CAN_OF_GREASE && obj->enchantment > 0) {
            continue;
        }
        // Grease takes the whole wetting for the object, even on the occasion when it is washed
        // off. Without force it lasts through half the soakings.
        if (obj->greased) {
            if (force || !rn2(2)) {
                obj->greased = 0;
            }
            continue;
        }
        // Water passes through these containers to what they hold, and the container itself takes
        // no harm. An oilskin sack leaks only if cursed, and then two times in three. Large boxes
        // and chests are not in the list, so their contents stay dry.
        if (obj->kind == ICE_BOX || obj->kind == SACK || obj->kind == BAG_OF_HOLDING ||
            obj->kind == BAG_OF_TRICKS || obj->kind == MEDICAL_KIT ||
            (obj->kind == OILSKIN_SACK && obj->cursed && !rn2(3))) {
            (void)water_damage(obj->contents, force, false);
            continue;
        }
        // Lethe lowers the saving threshold by 7. At luck 0 ordinary water spares 5 rolls in 20,
        // while Lethe needs a luck of 3 before even one roll in 20 helps.
        if (!force && rn2(20) < luck + 5 - (lethe ? 7 : 0)) {
            continue;
        }
        // An oilskin cloak keeps the body armour beneath it dry, a cursed one only two times in
        // three. Other worn pieces get no such cover.
        if (obj == uarm && uarmc && uarmc->kind == OILSKIN_CLOAK && (!uarmc->cursed || rn2(3))) {
            continue;
        }
        // Done before the class cases, so the blessing is gone by the time the rust check further
        // down asks for it.
        if (lethe) {
            uncurse(obj);
            unbless(obj);
        }
        // Set by the classes that go on to the shared rust check after the switch. Potions,
        // scrolls, books and gems leave it unset.
        bool iron_step = false;
        switch (obj->class_code) {
        case POTION_CLASS:
            // Acid explodes in either kind of water. The continue is required, since the object no
            // longer exists after destroy_here.
            if (obj->kind == POT_ACID) {
                pline("薬瓶が爆発した！");
                destroy_here(obj);
                destroyed++;
                continue;
            }
            // In ordinary water erosion serves as the diluted mark: the first soaking sets it and
            // the second turns the potion into water. Amnesia becomes water at once. The blessed
            // and cursed bits are cleared so the result is plain water, not holy or unholy.
            if (!lethe) {
                if (obj->erosion || obj->kind == POT_AMNESIA) {
                    change_kind(obj, POT_WATER);
                    obj->blessed = obj->cursed = 0;
                    obj->erosion = 0;
                } else if (obj->kind != POT_WATER) {
                    obj->erosion = 1;
                }
            } else if (obj->kind == POT_WATER) {
                change_kind(obj, POT_AMNESIA);
            } else if (obj->kind != POT_AMNESIA) {
                change_kind(obj, POT_WATER);
                obj->erosion = 0;
            }
            break;
        case SCROLL_CLASS:
            // Mail survives. Other scrolls go blank, except that Lethe turns one in ten into
            // amnesia.
            if (obj->kind != SCR_MAIL) {
                change_kind(obj, lethe && !rn2(10) ? SCR_AMNESIA : SCR_BLANK_PAPER);
                if (obj->kind == SCR_BLANK_PAPER) {
                    obj->enchantment = 0;
                }
            }
            break;
        case SPBOOK_CLASS:
            if (obj->kind == SPE_BOOK_OF_THE_DEAD) {
                pline("蒸気が%sから立ちのぼった．", xname(obj));
            } else {
                change_kind(obj, SPE_BLANK_PAPER);
            }
            break;
        case GEM_CLASS:
            // A range test over the kinds, so it depends on the stones from LUCKSTONE to
            // TOUCHSTONE being numbered consecutively.
            if (lethe && obj->kind >= LUCKSTONE && obj->kind <= TOUCHSTONE) {
                change_kind(obj, FLINT);
            }
            break;
        case TOOL_CLASS:
            if (lethe) {
                // Lethe swaps magical tools for their ordinary counterparts. Instruments also lose
                // their enchantment, which would otherwise be carried over, because change_kind
                // leaves it alone.
                switch (obj->kind) {
                case MAGIC_CANDLE:
                    change_kind(obj, rn2(2) ? WAX_CANDLE : TALLOW_CANDLE);
                    break;
                case MAGIC_LAMP:
                    change_kind(obj, OIL_LAMP);
                    break;
                case MAGIC_WHISTLE:
                    change_kind(obj, TIN_WHISTLE);
                    break;
                case MAGIC_FLUTE:
                    change_kind(obj, WOODEN_FLUTE);
                    obj->enchantment = 0;
                    break;
                case FROST_HORN:
                case FIRE_HORN:
                case HORN_OF_PLENTY:
                    change_kind(obj, TOOLED_HORN);
                    obj->enchantment = 0;
                    break;
                case MAGIC_HARP:
                    change_kind(obj, WOODEN_HARP);
                    obj->enchantment = 0;
                    break;
                case DRUM_OF_EARTHQUAKE:
                    change_kind(obj, LEATHER_DRUM);
                    obj->enchantment = 0;
                    break;
                default:
                    break;
                }
            }
            // Looks at the kind after any swap above, so a magic instrument that has just become
            // ordinary is judged as the ordinary one.
            if (objects_flag(obj->kind, KF_CHARGEABLE)) {
                if (lethe && obj->enchantment > 0) {
                    (void)drain_item(obj);
                }
                if (lethe && obj->kind == MAGIC_MARKER) {
                    // A marker loses a further 3 to 12. The sum is held in an int so that a
                    // negative result can be raised to 0 before narrowing: 5 left and a roll of 9
                    // gives 5 - 12 = -7, stored as 0.
                    int left = obj->enchantment - (rn2(10) + 3);
                    obj->enchantment = static_cast<int8_t>(left < 0 ? 0 : left);
                }
            }
            iron_step = true;
            break;
        case WEAPON_CLASS:
        case ARMOR_CLASS:
        case RING_CLASS:
        case WAND_CLASS:
            if (lethe && obj->enchantment > 0) {
                (void)drain_item(obj);
            }
            iron_step = true;
            break;
        default:
            iron_step = true;
            break;
        }
        if (iron_step) {
            if (is_iron(obj) && obj->erosion < 3 && !obj->proofed && !(obj->blessed && !rnl(4))) {
                obj->erosion++;
            }
            // Proofing is tested for loss after the rust check, so it still protects the object
            // during the soaking that removes it.
            if (lethe && obj->proofed && !rn2(5)) {
                obj->proofed = 0;
            }
        }
    }
    return destroyed;
}

// Plays the fire trap on the hero, for a trapped box if one is given and for the floor if box is
// null. Damage comes first, then armour, then the pack, then papers and ice on the square.
void dofiretrap(object *box) {
    const bool see_it = !hero_blind();
    bool in_water;
    // A box lying somewhere is judged by its own square; a carried box or a floor trap by whether
    // the hero is under water. The coordinates start from the box's own fields, as the result of
    // get_obj_location is not checked.
    if (box && box->place != OBJ_INVENT) {
        int bx = box->x, by = box->y;
        (void)get_obj_location(box, &bx, &by, 0);
        in_water = is_pool(bx, by);
    } else {
        in_water = u_underwater();
    }
    const char *from = box ? xname(box) : surface(u.x, u.y);
    // Under water the trap does at most 3 damage, and the early return keeps armour and pack from
    // burning.
    if (in_water) {
        pline("蒸気の泡が%sからしゅーっと発生した！", from);
        if (hero_resists_fire()) {
            You("傷つかない．");
        } else {
            losehp(rnd(3), "沸騰した水をかぶって", KILLED_BY);
        }
        return;
    }
    pline("火柱が%sから%s！", from, box ? "吹き出した" : "立ちのぼった");
    burn_away_slime();
    int num;
    if (hero_resists_fire()) {
        shieldeff(u.x, u.y);
        // Even a resistant hero takes 0 or 1 point.
        num = rn2(2);
    } else if (!upolyd()) {
        num = d(2, 4);
        if (u.hp_max > u.exp_level) {
            // Lowers the maximum by 0 to num, and the std::min keeps the loss below the maximum
            // itself. With num 5 and a maximum of 40 the loss is 0 to 5; with a maximum of 3 it is
            // 0 to 2, so at least 1 remains.
            u.hp_max -= rn2(std::min(u.hp_max, num + 1));
            if (u.hp > u.hp_max) {
                u.hp = u.hp_max;
            }
            flags.status_dirty = 1;
        }
    } else {
        num = d(2, 4);
        // Golems of burnable stuff lose a share of their maximum if that exceeds the rolled 2 to
        // 8. A straw golem with a maximum of 40 takes 20. The share is worked out before the
        // maximum is lowered below.
        int form = 0;
        switch (u.species_now) {
        case PM_PAPER_GOLEM:
            form = u.poly_hp_max;
            break;
        case PM_STRAW_GOLEM:
            form = u.poly_hp_max / 2;
            break;
        case PM_WOOD_GOLEM:
            form = u.poly_hp_max / 4;
            break;
        case PM_LEATHER_GOLEM:
            form = u.poly_hp_max / 8;
            break;
        default:
            break;
        }
        if (form > num) {
            num = form;
        }
        if (u.poly_hp_max > hero_form()->mlevel) {
            u.poly_hp_max -= rn2(std::min(u.poly_hp_max, num + 1));
            if (u.poly_hp > u.poly_hp_max) {
                u.poly_hp = u.poly_hp_max;
            }
            flags.status_dirty = 1;
        }
    }
    if (!num) {
        You("傷つかない．");
    } else {
        losehp(num, "火柱に巻き込まれて", KILLED_BY_AN);
    }
    burn_away_slime();
    // burnarmor stands first so that armour is tested every time. If the torso was struck the pack
    // burns for certain, otherwise two times in three.
    if (burnarmor(&youmonst) || rn2(3)) {
        destroy_item(SCROLL_CLASS, DAMAGE_FIRE);
        destroy_item(SPBOOK_CLASS, DAMAGE_FIRE);
        destroy_item(POTION_CLASS, DAMAGE_FIRE);
    }
    // A box trap leaves papers on the floor alone. burn_floor_paper has to run before see_it is
    // tested, because it does the burning and the smell is only for a blind hero.
    if (!box && burn_floor_paper(u.x, u.y, see_it, true) && !see_it) {
        pline("紙の焦げる匂いがした．");
    }
    if (is_ice(u.x, u.y)) {
        melt_ice(u.x, u.y);
    }
}

// ---- falling and floating --------------------------------------------------------------------

void fall_through(bool td) {
    const bool soko = In_sokoban(&u.level_now);
    // A blind, levitating hero could notice nothing, so nothing is reported. Sokoban is excepted
    // because levitation does not prevent the fall there.
    if (hero_blind() && hero_levitating() && !soko) {
        return;
    }
    const int bottom = dunlevs_in_dungeon(&u.level_now);
    int newlevel = dunlev(&u.level_now) + 1;
    // Each further level has one chance in four, up to the bottom. From level 5 the fall ends on 6
    // three times in four, if deeper levels exist.
    while (!rn2(4) && newlevel < bottom) {
        newlevel++;
    }
    // td means an opening already exists here and is revealed. Otherwise a temporary hole is
    // announced, and the later td checks report that it closed again.
    if (td) {
        if (trap *t = t_at(u.x, u.y)) {
            seetrap(t);
            if (!soko) {
                pline(t->kind == TRAPDOOR ? "落し扉があなたの足元に開いた！"
                                          : "あなたの足下にぽっかりと穴が開いている！");
            }
        }
    } else {
        pline("足元の%sに穴が開いた！", surface(u.x, u.y));
    }
    // In Sokoban, where the level can be fallen through, none of the reasons for staying up is
    // considered.
    if (!(soko && Can_fall_thru(&u.level_now))) {
        // Null means the hero falls; otherwise it holds the message to print. The first reason
        // found is kept, except that the archeologist's whip is tested regardless and replaces it.
        const char *dont_fall = nullptr;
        if (hero_levitating() || u.holder || !Can_fall_thru(&u.level_now) || hero_flying() ||
            hero_clinging()) {
            dont_fall = "落ちなかった．";
        }
        if (urole.malenum == PM_ARCHEOLOGIST && uwep && uwep->kind == BULLWHIP) {
            pline("だが，あなたの信頼できる鞭のおかげで．．．");
            dont_fall = "落ちなかった．";
        } else if (!dont_fall && In_hell(&u.level_now) &&
                   !(u.events & EVENT_PERFORMED_INVOCATION) && newlevel >= bottom) {
            dont_fall = "落ちなかった．";
        } else if (!dont_fall && hero_form()->msize >= SIZE_HUGE) {
            // next_to_u is asked last, when no other reason holds.
            dont_fall = "大きすぎて穴に引っかかった．";
        } else if (!dont_fall && !next_to_u()) {
            dont_fall = "ペットによって引っぱりもどされた！";
        }
        if (dont_fall) {
            You("%s", dont_fall);
            impact_drop(nullptr, u.x, u.y, 0);
            if (!td) {
                win_display_qzwindow(WIN_MESSAGE, 0);
                pline_The("足下に開いていた穴は閉じた．");
            }
            return;
        }
    }
    if (*u.shops) {
        shopdig(1);
    }
    level_id dest;
    // From the castle the destination comes from find_hell, and the level rolled above is not
    // used.
    if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
        find_hell(&dest);
    } else {
        dest.dnum = u.level_now.dnum;
        dest.dlevel = static_cast<int8_t>(newlevel);
    }
    char msg[OBJ_NAME_BUFSZ];
    const char *after = nullptr;
    if (!td) {
        std::snprintf(msg, sizeof msg, "%sに開いていた穴は閉じてしまった．", ceiling(u.x, u.y));
        after = msg;
    }
    // The move is scheduled rather than made here, so the hero is still on this level when the
    // function returns. float_down allows for that by checking u.goto_kind before picking things
    // up.
    schedule_goto(&dest, false, true, 0, nullptr, after);
}

// Handles the start of levitation: the first matching state in the chain picks the message and any
// side effect. Being trapped is tested first, because only a pit lets the hero go; the other traps
// keep their hold.
int float_up() {
    if (u.trap_time) {
        if (u.trap_kind == TT_PIT) {
            u.trap_time = 0;
            You("浮き上がって，落し穴から出た！");
            vision_full_recalc = 1;
            fill_pit(u.x, u.y);
        } else if (u.trap_kind == TT_INFLOOR) {
            Your("体は上に引っぱられたが，%sはまだはまっている．", makeplural(body_part(LEG)));
        } else {
            You("浮き上がったが，片%sがまだはまっている．", body_part(LEG));
        }
    } else if (Is_waterlevel(&u.level_now)) {
        pline("まるで体重が減ったように感じた．");
    } else if (u_underwater()) {
        spoteffects(true);
    } else if (u_swallowed()) {
        if (u.holder && is_animal(u.holder->form)) {
            You("%sから浮いた．", surface(u.x, u.y));
        } else {
            You("ぐるぐる回りながら%sの中を上昇した．", u.holder ? mon_nam(u.holder) : "何か");
        }
    } else if (hero_hallucinating()) {
        pline("上れ，上れ，上れぇぇぇぇ！あなたは空中を歩いている！");
    } else if (Is_airlevel(&u.level_now)) {
        You("うまく歩けるようになった．");
    } else {
        You("空中に浮きはじめた！");
    }
    // A steed that neither floats nor flies is lifted along if the hero can levitate at will;
    // otherwise the hero has to get off.
    if (u.steed && !is_floater(u.steed->form) && !is_flyer(u.steed->form)) {
        if (levitates_at_will()) {
            pline("%sは魔法の力で浮き上がった！", Monnam(u.steed));
        } else {
            You("%sの上に乗っていられない．", mon_nam(u.steed));
            dismount_steed(DISMOUNT_GENERIC);
        }
    }
    return 1;
}

// Removes the given bits from the intrinsic and extrinsic sources of levitation and brings the
// hero down. Returns 0 if another source still holds the hero up, 1 otherwise.
int float_down(long hmask, long emask) {
    hero_property &lev = u.props[prop::levitation];
    lev.intrinsic &= ~static_cast<uint32_t>(hmask);
    lev.extrinsic &= ~static_cast<uint32_t>(emask);
    if (hero_levitating()) {
        return 0;
    }
    if (u_swallowed()) {
        You("下降したが，いまだ%s込まれたままだ．",
            u.holder && is_animal(u.holder->form) ? "飲み" : "巻き");
        return 1;
    }
    trap *landing = nullptr;
    // A ball that is not carried and lies in water, a pit or a hole drags the hero to its square,
    // along with a chain on the floor. The trap there becomes the landing, which skips the
    // ordinary landing text.
    if (uball && uball->place != OBJ_INVENT) {
        int bx = uball->x, by = uball->y;
        trap *bt = t_at(bx, by);
        if (is_pool(bx, by) || (bt && (bt->kind == PIT || bt->kind == SPIKED_PIT ||
                                       bt->kind == HOLE || bt->kind == TRAPDOOR))) {
            u.prev_x = u.x;
            u.prev_y = u.y;
            u.x = static_cast<int8_t>(bx);
            u.y = static_cast<int8_t>(by);
            if (uchain && uchain->place == OBJ_FLOOR) {
                movobj(uchain, bx, by);
            }
            // Redraws the square just left, which is why the old position was saved before the
            // move.
            newsym(u.prev_x, u.prev_y);
            vision_full_recalc = 1;
            landing = bt;
        }
    }
    // Set when drown moved the hero or lava has already spoken, so that no ordinary landing is
    // described afterwards.
    bool no_msg = false;
    if (!hero_flying()) {
        if (u.holder && !u_swallowed()) {
            if (sticks(hero_form())) {
                You("%sをつかまえ続けていられなくなった．", mon_nam(u.holder));
            } else {
                pline("%sは驚いてあなたを放した！", Monnam(u.holder));
            }
            u.holder = nullptr;
        }
        // Water is handled before lava and before the trap lookup. drown may move the hero, and
        // the later tests read u.x and u.y afresh.
        if (is_pool(u.x, u.y) && !hero_water_walking() && !hero_swimming() && !u_underwater()) {
            no_msg = drown();
        }
        if (is_lava(u.x, u.y)) {
            (void)lava_effects();
            no_msg = true;
        }
    }
    if (!landing) {
        // Reached also after a drag into water without a trap, as landing is then still null.
        landing = t_at(u.x, u.y);
        const bool soko_trap = landing && In_sokoban(&u.level_now);
        if (Is_airlevel(&u.level_now)) {
            You("その場で宙返りしはじめた．");
        } else if (Is_waterlevel(&u.level_now)) {
            if (!no_msg) {
                You_feel("重くなったような気がした．");
            }
        } else if (!no_msg && !u_underwater() && !(emask & WORN_SADDLE)) {
            if (hero_hallucinating()) {
                pline("やめてぇ！あなたは%s．", is_pool(u.x, u.y) ? "ザブンと落ちた"
                                                : soko_trap       ? "墜落した"
                                                            : "地面にたたきつけられた");
            } else if (soko_trap) {
                You("つまづいた．");
                losehp(rnd(2), "危険な風で", KILLED_BY);
                if (u.steed) {
                    dismount_steed(DISMOUNT_FELL);
                }
                selftouch("落ちながら，あなたは");
            } else {
                You("静かに%sまで辿りついた．", surface(u.x, u.y));
            }
        }
    }
    // Kept for comparison after dotrap, which can take the hero to another level. Items are picked
    // up only if the hero is still here and no move is pending.
    const level_id here = u.level_now;
    if (landing) {
        switch (landing->kind) {
        // Landing does not set off a statue trap. Holes and trap doors work only if the level can
        // be fallen through and nobody holds the hero; they then share the default case, which
        // leaves a hero who is already stuck alone.
        case STATUE_TRAP:
            break;
        case HOLE:
        case TRAPDOOR:
            if (!Can_fall_thru(&u.level_now) || u.holder) {
                break;
            }
            [[fallthrough]];
        default:
            if (!u.trap_time) {
                dotrap(landing, 0);
            }
            break;
        }
    }
    if (!Is_airlevel(&u.level_now) && !Is_waterlevel(&u.level_now) && !u_swallowed() &&
        on_level(&here, &u.level_now) && !u.goto_kind) {
        (void)pickup(1);
    }
    return 1;
}

// ---- the hero in water and lava --------------------------------------------------------------

namespace {

// Whether an object of the pack can be thrown away to lighten the hero.
bool droppable(object *o) {
    // Refuses what cannot be shed at once: a cursed loadstone, a welded weapon, and worn amulet,
    // rings, eyewear, suit, cloak, gloves, boots and shirt. A worn helmet or shield may go unless
    // it is cursed.
    if (o->kind == LOADSTONE && o->cursed) {
        return false;
    }
    if (o == uamul || o == uleft || o == uright || o == ublindf || o == uarm || o == uarmc ||
        o == uarmg || o == uarmf || o == uarmu) {
        return false;
    }
    if ((o == uarmh || o == uarms) && o->cursed) {
        return false;
    }
    return !is_welded(o);
}

// Drops things until the hero can crawl; false when it cannot be done. lost: something went.
bool emergency_disrobe(bool *lost) {
    // A hero chained to a ball has to be entirely unencumbered, others may stay slightly burdened.
    const int most = uball ? UNENCUMBERED : SLT_ENCUMBER;
    while (near_capacity() > most) {
        int count = inv_cnt();
        // Rolls a position and keeps the last droppable item up to and including it. With i = 2
        // the first three items are examined, and if only the second qualifies, that one goes.
        // Gold is the next resort when none does.
        int i = count > 0 ? rn2(count) : 0;
        object *pick = nullptr;
        for (object *o = invent; o; o = o->next) {
            if (droppable(o)) {
                pick = o;
            }
            if (--i < 0) {
                break;
            }
        }
        if (!pick) {
            if (u.gold <= 0) {
                return false;
            }
            You("やけくそで財布を落した．");
            dropx(mkgoldobj(u.gold));
            *lost = true;
            continue;
        }
        // Taken off before it is dropped, so that no worn slot goes on pointing at an object that
        // has left the pack.
        if (pick->worn_mask) {
            remove_worn_item(pick, false);
        }
        dropx(pick);
        *lost = true;
    }
    return true;
}

// Estimates whether done() will return. lava_effects uses it only to decide whether to report worn
// items burning away.
bool life_saving_expected() {
    return u_has(prop::life_saving) || flags.debug_mode || flags.explore_mode;
}

} // namespace

// Returns true when the hero was moved or rescued, and false when the hero stays in the water
// unharmed by drowning. Belongings are soaked first; then teleporting, dismounting and crawling
// are tried in turn before death.
bool drown() {
    bool wading = false;
    // The square being left is the position minus the last step. A swimmer or water breather going
    // from water to water is spared four times in five, and otherwise only suffers the soaking.
    if (u_underwater() && is_pool(u.x - u.dx, u.y - u.dy) &&
        (hero_swimming() || hero_amphibious())) {
        if (rn2(5)) {
            return false;
        }
        wading = true;
    }
    if (!u_underwater()) {
        You("%s水の中に%s%s", level.flags.lethe ? "泡立つ" : "",
            Is_waterlevel(&u.level_now) ? "飛びこんだ" : "落ちた", hero_amphibious() ? "．" : "！");
        if (!hero_swimming() && !Is_waterlevel(&u.level_now)) {
            You("%sのように沈んだ．", hero_hallucinating() ? "タイタニック号" : "岩");
        }
    }
    if (level.flags.lethe) {
        pline("レーテ河の泡立つ水が記憶を洗い流してゆくような気がする！");
        forget(25);
    }
    water_damage(invent, false, false);
    if (u.species_now == PM_GREMLIN && rn2(3)) {
        (void)split_mon(&youmonst, nullptr);
    } else if (u.species_now == PM_IRON_GOLEM) {
        You("錆びた！");
        int dam = d(2, 6);
        // The maximum is reduced only if something remains, which keeps it above zero.
        if (dam < u.poly_hp_max) {
            u.poly_hp_max -= dam;
        }
        losehp(dam, "完全に錆びて", KILLED_BY);
    }
    if (wading) {
        return false;
    }
    if (number_leashed() > 0) {
        pline("紐がゆるんだ．");
        unleash_all();
    }
    // Those who can survive here settle under water and leave early. Ball and chain are lifted and
    // placed again, and the underwater bit is set before under_water(1) is called.
    if (hero_amphibious() || hero_swimming()) {
        if (hero_amphibious()) {
            if (flags.verbose) {
                pline("しかし，あなたは溺れなかった．");
            }
            if (!Is_waterlevel(&u.level_now)) {
                if (hero_hallucinating()) {
                    pline("船底が水底にぶつかった．");
                } else {
                    You("水底についた．");
                }
            }
        }
        if (uball) {
            unplacebc();
            placebc();
        }
        vision_recalc(2);
        u.status_bits |= hero_state::underwater;
        under_water(1);
        vision_full_recalc = 1;
        return false;
    }
    // Without teleport control the attempt depends on luck: at 0 it is made two times in three, at
    // 1 or more every time, at -2 or less not at all. The hero may land in water again, so the
    // square is checked afterwards.
    if (hero_teleportitis() && !u.asleep_turn &&
        (hero_teleport_control() || rn2(3) < hero_luck() + 2)) {
        You("瞬間移動の呪文を試みた．");
        if (!level.flags.no_teleport) {
            (void)dotele();
            if (!is_pool(u.x, u.y)) {
                return true;
            }
        } else {
            pline("瞬間移動の呪文は失敗した．");
        }
    }
    if (u.steed) {
        dismount_steed(DISMOUNT_GENERIC);
        if (!is_pool(u.x, u.y)) {
            return true;
        }
    }
    // Waking comes before the multi test below, which refuses a helpless hero the chance to crawl.
    if (u.asleep_turn) {
        unmul("突然あなたは目が覚めた！");
    }
    bool crawl_ok = false;
    int cx = 0, cy = 0;
    if (multi >= 0 && (!upolyd() || hero_form()->mmove)) {
        // A hundred random picks give the exit a random direction. The ordered scan after them
        // finds any usable neighbouring square the picks missed.
        for (int i = 0; i < 100 && !crawl_ok; i++) {
            cx = u.x + rn2(3) - 1;
            cy = u.y + rn2(3) - 1;
            crawl_ok = isok(cx, cy) && goodpos(cx, cy, &youmonst, 0);
        }
        for (int x = u.x - 1; x <= u.x + 1 && !crawl_ok; x++) {
            for (int y = u.y - 1; y <= u.y + 1 && !crawl_ok; y++) {
                if (isok(x, y) && goodpos(x, y, &youmonst, 0)) {
                    cx = x;
                    cy = y;
                    crawl_ok = true;
                }
            }
        }
    }
    if (crawl_ok) {
        bool lost = false;
        // On the water level the short circuit lets the hero escape without dropping anything.
        bool light_enough = Is_waterlevel(&u.level_now) || emergency_disrobe(&lost);
        You("水からはいあがろうとした．");
        if (lost) {
            You("体を軽くするためいくつか物を投げすてた．．．");
        }
        if (light_enough) {
            pline("ハァハァ！よかった．");
            teleds(cx, cy, true);
            return true;
        }
        pline("が，無駄だった．");
    }
    u.status_bits |= hero_state::underwater;
    You("溺れた．");
    // A vampire in another shape returns to its own form instead of dying. The underwater bit was
    // set just above and has to be cleared by hand here.
    if (upolyd() && (mons[urace.malenum].flags2 & NATURE_VAMPIRE) && !hero_unchanging()) {
        rehumanize();
        u.status_bits &= ~hero_state::underwater;
        You("水の外に飛んで上がった！");
        return true;
    }
    killer_format = KILLED_BY_AN;
    killer = level.cells[u.x][u.y].terrain == TER_POOL ||
                     on_level(&u.level_now, &dungeon_topology.medusa_level)
                 ? "水たまりで"
                 : "堀で";
    done(DROWNING);
    // Control gets here only if done() returned, the hero having survived. Each failure to find a
    // safe spot means drowning again, until a place is found or the game ends.
    while (!safe_teleds(true)) {
        You("まだ溺れている．");
        done(DROWNING);
    }
    if (u_underwater()) {
        u.status_bits &= ~hero_state::underwater;
        You("いつのまにか%sにいるのに気がついた．",
            Is_waterlevel(&u.level_now) ? "空気の泡の中" : "地面の上");
    }
    return true;
}

// Returns true only after a death by burning that the hero survived and was moved away from. Fire
// resistance alone still costs flammable belongings, and false is returned.
bool lava_effects() {
    burn_away_slime();
    if (u.species_now == PM_FIRE_ELEMENTAL || u.species_now == PM_SALAMANDER) {
        return false;
    }
    bool burn_things = false;
    if (!hero_resists_fire()) {
        bool dies = true;
        if (hero_water_walking()) {
            pline("溶岩があなたを焼きつくした！");
            int dmg = d(6, 6);
            // Compared with the hit points of the shape in use. Damage equal to them already
            // kills, so losehp is called only with a blow the hero survives.
            if (dmg < (upolyd() ? u.poly_hp : u.hp)) {
                losehp(dmg, lava_killer, KILLED_BY);
                dies = false;
                burn_things = true;
            }
        } else {
            You("溶岩の中に落ちた！");
        }
        if (dies) {
            const bool survive = life_saving_expected();
            // Organic belongings that are not proofed burn before done() is called, so a hero
            // whose life is saved has already lost them. next is fetched first because useupall
            // removes the object.
            for (object *obj = invent, *next; obj; obj = next) {
                next = obj->next;
                if (!is_organic(obj) || obj->proofed) {
                    continue;
                }
                if (obj->worn_mask) {
                    if (survive) {
                        pline("%sは燃え尽きた！", xname(obj));
                    }
                    remove_worn_item(obj, false);
                }
                useupall(obj);
            }
            u.hp = -1;
            killer_format = KILLED_BY;
            killer = lava_killer;
            You("燃えてカラカラになった．．．");
            done(BURNING);
            while (!safe_teleds(true)) {
                You("まだ燃えている．");
                done(BURNING);
            }
            You("いつのまにか固い%sの上に戻っていた．", surface(u.x, u.y));
            return true;
        }
    } else if (!hero_water_walking()) {
        u.trap_kind = TT_LAVA;
        // Packs two counters into one number: 4 to 7 in the low byte and 12 to 15 above it. Rolls
        // of 1 and 2 give 5 + (14 << 8) = 3589, so readers must split it again.
        u.trap_time = static_cast<uint32_t>((4 + rn2(4)) + ((12 + rn2(4)) << 8));
        You("溶岩の中へと沈んでいくが，ちょっと焦げるだけだ！");
        // The scorch is skipped at 1 hit point, so it cannot kill a resistant hero.
        if (u.hp > 1) {
            losehp(1, lava_killer, KILLED_BY);
        }
        burn_things = true;
    } else {
        burn_things = true;
    }
    // Reached by each hero who survives on or in the lava, including a resistant one who walks on
    // it.
    if (burn_things) {
        if (uarmf && is_organic(uarmf) && !uarmf->proofed) {
            // The pointer is kept in a local because taking the boots off may clear uarmf before
            // useupall needs it.
            object *boots = uarmf;
            pline("%sは燃え尽きた！", xname(boots));
            remove_worn_item(boots, false);
            useupall(boots);
        }
        destroy_item(SCROLL_CLASS, DAMAGE_FIRE);
        destroy_item(SPBOOK_CLASS, DAMAGE_FIRE);
        destroy_item(POTION_CLASS, DAMAGE_FIRE);
    }
    return false;
}
