// Monster inventory and theft: picking up and dropping, and what nymphs and others steal.
#include "monsters/steal.h"

#include <cstdio>
#include <cstring>

#include "combat/attack.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/trap.h"

unsigned stealoid = 0, stealmid = 0;

namespace {

// The verb stems of a thief that gives up.
const char *const how[] = {"盗も", "ひったくろ", "掴も", "奪お"};

bool is_petrifier_corpse(const object *o) {
    return o->kind == CORPSE && (o->species == PM_COCKATRICE || o->species == PM_CHICKATRICE ||
                                 o->species == PM_BASILISK || o->species == PM_ASPHYNX);
}

} // namespace

int mpickobj(monster *mon, object *obj, object **held) {
    if (held) {
        *held = nullptr;
    }
    if (obj->class_code == COIN_CLASS) {
        mon->gold += obj->quantity;
        if (obj->place != OBJ_FREE) {
            obj_extract_self(obj);
        }
        dealloc_obj(obj);
        return 1;
    }
    bool snuff = obj->lit && obj_sheds_light(obj) && attacktype(mon->form, ATTACK_ENGULF);
    if (snuff && u_swallowed() && u.holder == mon && !hero_blind()) {
        pline("%sは消えた．", xname(obj));
    }
    carry_obj_effects(mon, obj);
    int merged = add_to_minv(mon, obj, held);
    if (snuff && !merged) {
        // the light goes out with its burn: a flame cleared and left burning would end again
        // inside the engulfer, and its light would stay where the engulfer carries it
        end_burn(obj, true);
    }
    return merged;
}

namespace {

// What falls where a monster stands, seen, is remembered at once, before the next message can
// wait on a key: the screen shows the monster either way, but the hero's memory of the square
// is what any redraw would make it.
void remember_fallen(int x, int y) {
    if (pos_in_sight(x, y)) {
        newsym(x, y);
    }
}

// The thief takes what it stole into its pack before the word of it (fmt: the thief's name,
// then the thing's) can wait on a key, so that a save there keeps it; the thing is named first,
// since the pick-up may merge it into a stack and free it.
void pocket_and_tell(monster *thief, object *obj, const char *thief_name, const char *fmt) {
    char what[OBJ_NAME_BUFSZ];
    std::snprintf(what, sizeof what, "%s", doname(obj));
    (void)mpickobj(thief, obj);
    pline(fmt, thief_name, what);
}

} // namespace

void mon_lets_go(monster *mon, object *obj) {
    if (obj->worn_mask) {
        if (mon->hp > 0) {
            mon->worn_mask &= ~static_cast<uint32_t>(obj->worn_mask);
            update_mon_intrinsics(mon, obj, false, true);
            if (obj == mon->wielded) {
                mon->wielded = nullptr;
            }
        }
        obj->worn_mask = 0;
    }
    if (obj == mon->wielded) {
        mon->wielded = nullptr;
    }
}

void mdrop_obj(monster *mon, object *obj, bool verbosely) {
    int omx = mon->x, omy = mon->y;
    mon_lets_go(mon, obj);
    // told while it is still in the pack: a save at the message keeps it there
    if (verbosely && pos_in_sight(omx, omy)) {
        pline("%sは%sを置いた．", Monnam(mon), distant_name(obj, doname));
    }
    if (obj->place != OBJ_FREE) {
        obj_extract_self(obj);
    }
    if (!flooreffects(obj, omx, omy, "落ちる")) {
        place_object(obj, omx, omy);
        stackobj(obj);
        remember_fallen(omx, omy);
    }
}

void mdrop_special_objs(monster *mon) {
    object *next;
    for (object *o = mon->inventory; o; o = next) {
        next = o->next;
        if (obj_resists(o, 0, 0)) {
            mdrop_obj(mon, o, false);
        }
    }
}

void relobj(monster *mon, int show, bool is_pet) {
    int omx = mon->x, omy = mon->y;
    bool on_map = isok(omx, omy) && omx;
    // what a pet of some wit keeps: one pick (when it digs with one) and one good horn
    bool pick_kept = !(is_pet && !mindless(mon->form) && !is_animal(mon->form));
    bool horn_kept = pick_kept;
    if (!(tunnels(mon->form) && needspick(mon->form))) {
        pick_kept = true;
    }
    // what a pet keeps stays in its pack the while: each word of what it drops can wait on a
    // key, and a save there keeps the pack it holds
    for (object *o = mon->inventory, *next; o; o = next) {
        next = o->next;
        bool kept = false;
        if (is_pet && (o->worn_mask || o == mon->wielded)) {
            kept = true;
        } else if (is_pet && !pick_kept && o->kind == PICK_AXE) {
            kept = pick_kept = true;
        } else if (is_pet && !horn_kept && o->kind == UNICORN_HORN && !o->cursed) {
            kept = horn_kept = true;
        }
        if (kept) {
            continue;
        }
        if (on_map) {
            // it leaves the pack only after the word of it, which can wait on a key
            mdrop_obj(mon, o, is_pet && flags.verbose);
        } else {
            obj_extract_self(o);
            // off the map (a guard parked outside its vault) it goes with its carrier, and
            // nothing the carrier keeps may still point at it
            mon_lets_go(mon, o);
            obfree(o, nullptr);
        }
    }
    if (mon->wielded && mon->wielded->link.carrier != mon) {
        mon->wielded = nullptr;
    }
    if (mon->gold > 0 && on_map) {
        long g = mon->gold;
        (void)mkgold(mon->gold, omx, omy);
        remember_fallen(omx, omy);
        if (is_pet && flags.verbose && can_see_monster(mon)) {
            pline("%sは%ld枚の金貨を置いた．", Monnam(mon), g);
        }
    }
    mon->gold = 0;
    if (show && on_map && pos_in_sight(omx, omy)) {
        newsym(omx, omy);
    }
}

long somegold() {
    long gold = u.gold;
    if (gold < 100) {
        return gold;
    }
    if (gold > 10000) {
        return rnd(10000);
    }
    return rnd(static_cast<int>(gold));
}

void stealgold(monster *mtmp) {
    object *ygold = nullptr;
    for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
        if (o->class_code == COIN_CLASS) {
            ygold = o;
            break;
        }
    }
    if (ygold && (!u.gold || ygold->quantity > u.gold || !rn2(5))) {
        mtmp->gold += ygold->quantity;
        obj_extract_self(ygold);
        dealloc_obj(ygold);
        newsym(u.x, u.y);
        pline("%sは素早くあなたの%s元から金貨をひったくった！", Monnam(mtmp),
              makeplural(body_part(BODY_PART_FOOT)));
        if (!u.gold || !rn2(5)) {
            if (!tele_restrict(mtmp)) {
                (void)rloc(mtmp, false);
            }
            monflee(mtmp, 0, false, false);
        }
    } else if (u.gold) {
        long tmp = somegold();
        u.gold -= static_cast<int32_t>(tmp);
        mtmp->gold += static_cast<int32_t>(tmp);
        Your("財布は軽くなった．");
        if (!tele_restrict(mtmp)) {
            (void)rloc(mtmp, false);
        }
        mtmp->avenge = 1;
        monflee(mtmp, 0, false, false);
        flags.status_dirty = true;
    }
}

const char *equipname(object *otmp) {
    if (otmp == uarmu) {
        return "シャツ";
    }
    if (otmp == uarmf) {
        return "靴";
    }
    if (otmp == uarms) {
        return "盾";
    }
    if (otmp == uarmg) {
        return "小手";
    }
    if (otmp == uarmc) {
        return cloak_simple_name(otmp);
    }
    if (otmp == uarmh) {
        return "兜";
    }
    return "鎧";
}

void remove_worn_item(object *obj, bool unchain_ball) {
    if (donning(obj)) {
        cancel_don();
    }
    if (!obj->worn_mask) {
        return;
    }
    // each slot's own routine takes the item off, so that what it gave goes with it
    if (obj->worn_mask & WORN_ANY_ARMOR) {
        if (obj == uskin) {
            impossible("Removing embedded scales?");
            skinback();
        }
        if (obj == uarm) {
            Armor_off();
        } else if (obj == uarmc) {
            Cloak_off();
        } else if (obj == uarmf) {
            Boots_off();
        } else if (obj == uarmg) {
            Gloves_off();
        } else if (obj == uarmh) {
            Helmet_off();
        } else if (obj == uarms) {
            Shield_off();
        } else if (obj == uarmu) {
            Shirt_off();
        } else {
            setworn(nullptr, obj->worn_mask & WORN_ANY_ARMOR);
        }
        find_ac();
    }
    if (obj->worn_mask & WORN_AMULET) {
        Amulet_off();
    }
    if (obj->worn_mask & (WORN_LEFT_RING | WORN_RIGHT_RING)) {
        Ring_gone(obj);
    }
    if (obj->worn_mask & WORN_EYE_COVER) {
        Blindf_off(obj);
    }
    if (obj == uwep) {
        uwepgone();
    }
    if (obj == uswapwep) {
        uswapwepgone();
    }
    if (obj == uquiver) {
        uqwepgone();
    }
    if ((obj->worn_mask & (WORN_BALL | WORN_CHAIN)) && unchain_ball) {
        unpunish();
    }
    // a ball that is thrown or let go of stays chained to the hero: its slot is the punishment
    // itself, which only unpunish ends
    const int32_t kept = obj->worn_mask & int32_t(WORN_BALL | WORN_CHAIN);
    if (obj->worn_mask & ~kept) {
        setnotworn(obj);
        setworn(obj, static_cast<uint32_t>(kept));
    }
}

namespace {

// The thief gives up on the object (an animal's paws cannot manage it).
int thief_gives_up(monster *mtmp, object *otmp, int invcount) {
    const char *what = otmp->class_code == ARMOR_CLASS ? equipname(otmp) : cxname(otmp);
    pline("%sは%sを%sうとしたが諦めた．", Monnam(mtmp), what, how[rn2(4)]);
    return !rn2(invcount / 5 + 2) ? 1 : 0;
}

} // namespace

void stealarm() {
    object *otmp = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o->id == stealoid) {
            otmp = o;
            break;
        }
    }
    monster *mtmp = nullptr;
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->id == stealmid) {
            mtmp = m;
            break;
        }
    }
    if (otmp && mtmp && dmgtype(mtmp->form, DAMAGE_ITEM_THEFT)) {
        if (mtmp->hp <= 0) {
            impossible("stealarm(): dead monster stealing");
        } else {
            freeinv(otmp);
            pocket_and_tell(mtmp, otmp, Monnam(mtmp), "%sは%sを盗んだ！");
            monflee(mtmp, 0, false, false);
            if (!tele_restrict(mtmp)) {
                (void)rloc(mtmp, false);
            }
        }
    }
    stealoid = 0;
}

namespace {

void nothing_to_steal(monster *mtmp) {
    if (hero_blind()) {
        pline("誰かがあなたから盗もうとしたが，何も盗むものがなかった．");
    } else {
        pline("%sはあなたから盗もうとしたが，何も盗むものがなかった！", Monnam(mtmp));
    }
}

// The odds of an object being the one stolen: worn things draw the eye five times as much; 0
// for a cloak over body armour, the hero's own skin, or what the thief cannot see.
int steal_weight(const object *o, const species *p) {
    if ((uarm && o == uarmc) || o == uskin || (o->invisible && !perceives(p))) {
        return 0;
    }
    return (o->worn_mask &
            (WORN_ANY_ARMOR | WORN_AMULET | WORN_LEFT_RING | WORN_RIGHT_RING | WORN_EYE_COVER))
               ? 5
               : 1;
}

// The object the thief goes for: a ring of adornment first (not for an animal), else one drawn
// by the odds, taken from under what covers it; null when there is nothing (the return is then
// steal's).
object *choose_stolen_item(monster *mtmp, bool animal, int *invcount, int *result) {
    const species *p = mtmp->form;
    if (!animal) {
        if (uleft && uleft->kind == RIN_ADORNMENT) {
            return uleft;
        }
        if (uright && uright->kind == RIN_ADORNMENT) {
            return uright;
        }
    }
    int tmp = 0;
    for (object *o = invent; o; o = o->next) {
        (*invcount)++;
        tmp += steal_weight(o, p);
    }
    if (!tmp) {
        nothing_to_steal(mtmp);
        *result = 1;
        return nullptr;
    }
    tmp = rn2(tmp);
    object *otmp = nullptr;
    for (object *o = invent; o; o = o->next) {
        tmp -= steal_weight(o, p);
        if (tmp < 0) {
            otmp = o;
            break;
        }
    }
    if (!otmp) {
        impossible("Steal fails!");
        *result = 0;
        return nullptr;
    }
    // the thief must first get at what covers it
    if (otmp == uarmg && uwep) {
        otmp = uwep;
    } else if (otmp == uarm && uarmc) {
        otmp = uarmc;
    } else if (otmp == uarmu && uarmc) {
        otmp = uarmc;
    } else if (otmp == uarmu && uarm) {
        otmp = uarm;
    }
    return otmp;
}

// Worn armour comes off, charmed or seduced from the hero; true when taking it off takes him
// turns, and the theft waits for them.
bool undress_for_thief(monster *mtmp, object *otmp, bool charms, bool animal, bool *named) {
    int armordelay = objects[otmp->kind].delay;
    if (animal) {
        remove_worn_item(otmp, true);
        return false;
    }
    // the curse is lifted only for the taking off, after the word of it: a word can wait on a
    // key, and a save made there (a hang-up) would keep the armour uncursed
    const bool curssv = otmp->cursed;
    if (multi < 0 && u.asleep_turn) {
        unmul("");
    }
    bool slowly = armordelay >= 1 || multi < 0;
    const char *thief = canspotmon(mtmp) ? nullptr : genders[pronoun_gender(mtmp)].he;
    if (charms) {
        pline("%sはあなたを魅了した．あなたは喜んで%sを%s．", thief ? thief : Monnam(mtmp),
              equipname(otmp),
              curssv   ? "持って行かせた"
              : slowly ? "外しはじめた"
                       : "外して渡した");
    } else {
        const char *name = thief ? thief : Adjmonnam(mtmp, mtmp->female ? "美しい" : "りりしい");
        if (curssv) {
            pline("%sはあなたを誘惑して，あなたが%sを外すのを手伝った．", name, equipname(otmp));
        } else {
            pline("あなたは%sに誘惑され，%sを%s．", name, equipname(otmp),
                  slowly ? "外しはじめた" : "外した");
        }
    }
    *named = true;
    nomul(-armordelay);
    nomovemsg = nullptr;
    otmp->cursed = 0;
    remove_worn_item(otmp, true);
    otmp->cursed = curssv;
    if (multi < 0) {
        stealoid = otmp->id;
        stealmid = mtmp->id;
        afternmv = stealarm;
        return true;
    }
    return false;
}

} // namespace

int steal(monster *mtmp, char *objnambuf) {
    const species *p = mtmp->form;
    bool charms = (p->flags2 & NATURE_NEUTER) || (flags.female != 0) == (mtmp->female != 0);
    bool animal = is_animal(p);
    if (objnambuf) {
        *objnambuf = '\0';
    }
    if (!monnear(mtmp, u.x, u.y)) {
        return 0;
    }
    if (!invent || (invent == uskin && !invent->next)) {
        nothing_to_steal(mtmp);
        return 1;
    }
    int invcount = 0, result = 0;
    object *otmp = choose_stolen_item(mtmp, animal, &invcount, &result);
    if (!otmp) {
        return result;
    }
    if (otmp->id == stealoid) {
        return 0;
    }
    if (otmp->kind == SADDLE && u.steed) {
        dismount_steed(1);
    }
    bool worn = otmp->worn_mask && !((otmp == uquiver) || (otmp == uswapwep && !u.two_weapon));
    if (animal && (otmp == uball || (otmp->cursed && worn) || !can_carry(mtmp, otmp))) {
        return thief_gives_up(mtmp, otmp, invcount);
    }
    if (otmp->kind == LEASH && otmp->enchantment) {
        if (animal && otmp->cursed) {
            return thief_gives_up(mtmp, otmp, invcount);
        }
        o_unleash(otmp);
    }
    stop_occupation();
    bool named = false;
    if (otmp->worn_mask &
        (WORN_ANY_ARMOR | WORN_AMULET | WORN_LEFT_RING | WORN_RIGHT_RING | WORN_EYE_COVER)) {
        switch (otmp->class_code) {
        case AMULET_CLASS:
        case RING_CLASS:
        case TOOL_CLASS:
        case FOOD_CLASS:
            remove_worn_item(otmp, true);
            break;
        case ARMOR_CLASS:
            if (undress_for_thief(mtmp, otmp, charms, animal, &named)) {
                return 0;
            }
            break;
        default:
            impossible("Tried to steal a strange worn thing. [%d]", otmp->class_code);
            break;
        }
    } else if (otmp->worn_mask) {
        remove_worn_item(otmp, true);
    }
    if (objnambuf) {
        std::snprintf(objnambuf, OBJ_NAME_BUFSZ, "%s", yname(otmp));
    }
    mtmp->avenge = 1;
    freeinv(otmp);
    // asked before the pick-up, which may merge the thing into a stack and free it
    const bool petrifies = is_petrifier_corpse(otmp);
    pocket_and_tell(mtmp, otmp, named ? "それ" : Monnam(mtmp), "%sは%sを盗んだ．");
    if (petrifies && !(mtmp->worn_mask & WORN_GLOVES) && !(mtmp->intrinsics & RESIST_STONING)) {
        minstapetrify(mtmp, true);
        return -1;
    }
    return multi < 0 ? 0 : 1;
}

void stealamulet(monster *mtmp) {
    int real = 0, fake = 0;
    object *otmp = nullptr;
    if (u.carried_specials & UC_AMULET) {
        real = AMULET_OF_YENDOR;
        fake = FAKE_AMULET_OF_YENDOR;
    } else if (u.carried_specials & UC_QUESTART) {
        for (object *o = invent; o; o = o->next) {
            if (is_quest_artifact(o)) {
                otmp = o;
                break;
            }
        }
    } else if (u.carried_specials & UC_BELL) {
        real = BELL_OF_OPENING;
        fake = BELL;
    } else if (u.carried_specials & UC_BOOK) {
        real = SPE_BOOK_OF_THE_DEAD;
    } else if (u.carried_specials & UC_MENORAH) {
        real = CANDELABRUM_OF_INVOCATION;
    }
    if (!otmp && real) {
        for (object *o = invent; o; o = o->next) {
            if (o->kind == real || (fake && o->kind == fake && !mtmp->is_arch_enemy)) {
                otmp = o;
                break;
            }
        }
    }
    if (!otmp) {
        return;
    }
    if (otmp->worn_mask) {
        remove_worn_item(otmp, true);
    }
    freeinv(otmp);
    pocket_and_tell(mtmp, otmp, Monnam(mtmp), "%sは%sを盗んだ！");
    if (can_teleport(mtmp->form) && !tele_restrict(mtmp)) {
        (void)rloc(mtmp, false);
    }
}
