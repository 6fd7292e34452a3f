// The passive defences of what the hero struck: the defender's answer to each attack of the
// hero, the damage it does to the object that struck, and a bright flash on a monster.
#include "combat/uhitm.h"

#include <algorithm>
#include <cstdio>

#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/muse.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace {

// Answers an attack the hero makes on a monster with what the monster's species does to those who
// strike it. passive finds the species' ATTACK_NONE row, rolls its damage once and hands both to
// two stages: defences that work even when the defender has just died, then those that need it
// alive and uncancelled. Apart from boots rusted or corroded by a kick, harm to the striking
// object goes through passive_obj, which looks up the row itself when given none. The random draws
// come in a fixed order, so moving one changes every outcome after it. flash_hits_mon stands apart
// and shares no state with the rest.
const attack_entry *passive_entry(const species *ptr) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind == ATTACK_NONE) {
            return &a;
        }
    }
    return nullptr;
}

// A row with dice rolls them as they stand; a row with sides but no dice scales with the defender,
// rolling one die more than its level. A level 5 monster with 0 dice of 6 sides rolls d(6, 6), so
// 6 to 36. A row with neither gives 0.
int passive_damage(const monster *mon, const attack_entry *a) {
    if (a->dice) {
        return d(a->dice, a->sides);
    }
    if (a->sides) {
        return d(mon->experience_level + 1, a->sides);
    }
    return 0;
}

// HIT_UWEP wins when both weapon bits are set. Null means that no weapon bit is set or that the
// hand it names is empty; passive_obj takes null as nothing to harm.
object *striking_weapon(int hitbits) {
    return (hitbits & HIT_UWEP) ? uwep : (hitbits & HIT_USWAPWEP) ? uswapwep : nullptr;
}

bool hits_with_hands(int attack_kind) {
    return attack_kind == ATTACK_CLAW || attack_kind == ATTACK_TOUCH ||
           attack_kind == ATTACK_WEAPON || attack_kind == ATTACK_SPELLCASTING;
}

// Whether the hero's strike touched a petrifying defender, for passive's stoning.
bool exposed_to_touch(int hitbits, int attack_kind) {
    // Spellcasting is not looked up in attk_protection but treated as a touch of the hand, so
    // gloves are what guard against it.
    const uint32_t slot =
        attack_kind == ATTACK_SPELLCASTING ? WORN_GLOVES : attk_protection(attack_kind);
    // A blow is also bare when a weapon bit is set but the weapon it names is not there.
    const bool bare = (hitbits & HIT_BODY) || ((hitbits & HIT_UWEP) && !uwep) ||
                      ((hitbits & HIT_USWAPWEP) && !uswapwep);
    switch (slot) {
    case 0:
        return true;
    case WORN_GLOVES:
        return bare && !uarmg;
    case WORN_BOOTS:
        return !uarmf;
    case WORN_HELMET:
        return !uarmh;
    // Both pieces are needed here: lacking either the cloak or the gloves is enough for contact.
    case WORN_CLOAK | WORN_GLOVES:
        return !uarmc || !uarmg;
    default:
        return false;
    }
}

// The acid splashes on a hit and eats the striking object; every attack strains the arm.
void acid_defence(monster *mon, int hitbits, int attack_kind, int dmg, object *weapon,
                  const attack_entry *a) {
    if (hitbits) {
        if (rn2(2)) {
            if (!hero_blind() && flags.verbose) {
                You("%sの酸を浴びせられた！", mon_nam(mon));
            } else {
                You("何かを浴びせられた！");
            }
            // Resistance spares only the hit points. The one-in-thirty erosion of worn armour
            // below is rolled for a resistant hero too.
            if (!hero_resists_acid()) {
                mdamageu(mon, dmg);
            }
            if (!rn2(30)) {
                erode_armor(&youmonst, true);
            }
        }
        if (attack_kind == ATTACK_KICK) {
            // The kick rolls its own one in six because rust_dmg is called directly. The hand
            // branch rolls nothing here, since passive_obj makes the same roll for acid.
            if (uarmf && !rn2(6)) {
                (void)rust_dmg(uarmf, xname(uarmf), ERODE_CORRODE, true, &youmonst);
            }
        } else if (hits_with_hands(attack_kind)) {
            passive_obj(mon, weapon, a);
        }
    }
    exercise(A_STR, false);
}

// The defences that answer the attack itself, hit or miss, and even from a defender it killed;
// true when the hero turned to stone.
bool defences_even_in_death(monster *mon, int hitbits, int attack_kind, int dmg, object *weapon,
                            const attack_entry *a) {
    switch (a->damage) {
    case DAMAGE_MAGIC_MISSILE:
        // hitbits is not consulted for this kind, so a blow that missed is answered as well.
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            pline("魔法の矢の雨をなんとかかわした！");
        } else {
            pline("突如空中に現れた魔法の矢が命中した！");
            mdamageu(mon, dmg);
        }
        break;
    case DAMAGE_ACID:
        acid_defence(mon, hitbits, attack_kind, dmg, weapon, a);
        break;
    case DAMAGE_PETRIFICATION:
        if (hitbits && exposed_to_touch(hitbits, attack_kind) && !hero_resists_stoning()) {
            // polymon is tried only when poly_when_stoned agrees, and only its true result spares
            // the hero; a refused change falls through to the stoning.
            if (!(poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM))) {
                You("石になった．．．");
                done_in_by(mon);
                // Should done_in_by come back, true makes passive return 2 at once and skip the
                // living defences.
                return true;
            }
        }
        break;
    case DAMAGE_RUST:
    case DAMAGE_CORROSION:
        if (hitbits && !mon->cancelled) {
            if (attack_kind == ATTACK_KICK) {
                if (uarmf) {
                    (void)rust_dmg(uarmf, xname(uarmf),
                                   a->damage == DAMAGE_RUST ? ERODE_RUST : ERODE_CORRODE, true,
                                   &youmonst);
                }
            } else if (hits_with_hands(attack_kind)) {
                passive_obj(mon, weapon, a);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

// The defender's cold chills a hero next to it and feeds on the hero's warmth.
void cold_defence(monster *mon, int dmg) {
    if (hero_resists_cold()) {
        shieldeff(u.x, u.y);
        You("ひんやりした．");
        ugolemeffects(DAMAGE_COLD, dmg);
        return;
    }
    You("突然，猛烈に寒くなった！");
    mdamageu(mon, dmg);
    // The defender gains half the damage and its maximum rises to fit. With dmg 7 it gains 3; a
    // level 1 defender splits once its maximum passes 8 * 2 = 16.
    mon->hp += dmg / 2;
    if (mon->hp_max < mon->hp) {
        mon->hp_max = mon->hp;
    }
    if (mon->hp_max > 8 * (mon->experience_level + 1)) {
        (void)split_mon(mon, &youmonst);
    }
}

// A floating eye's gaze freezes the hero who sees it; anything else paralyses by touch.
void paralysis_defence(monster *mon, int dmg) {
    if (mon->form == &mons[PM_FLOATING_EYE]) {
        // A hero who cannot see the eye is not affected at all, and nothing is told.
        if (!can_see_monster(mon)) {
            return;
        }
        if (mon->can_see) {
            char owner[MONNAM_BUFSZ];
            std::snprintf(owner, sizeof owner, "%s", Monnam(mon));
            if (ureflects("%sのにらみは%sによって反射された．", owner)) {
                return;
            }
            if (hero_free_action()) {
                You("%sのにらみで一瞬硬直した！", mon_nam(mon));
            } else {
                You("%sのにらみで動けなくなった！", mon_nam(mon));
                // With wisdom of 12 or less there is one chance in four of 127 helpless turns in
                // place of the rolled damage. Higher wisdom skips the rn2 draw altogether.
                int turns = (acurr(A_WIS) <= 12 && !rn2(4)) ? 127 : dmg;
                nomul(-turns);
            }
        } else {
            pline("%sは防御できない．", Adjmonnam(mon, "目の見えない"));
            if (!rn2(500)) {
                change_luck(-1);
            }
        }
    } else if (hero_free_action()) {
        You("一瞬硬直した．");
    } else {
        You("%sによって動けなくなった！", mon_nam(mon));
        nomovemsg = nullptr;
        nomul(-dmg);
        exercise(A_DEX, false);
    }
}

// Disenchantment drains what touched the defender: the boots of a kick, the weapon or gloves.
void disenchant_defence(monster *mon, int hitbits, int attack_kind, object *weapon,
                        const attack_entry *a) {
    if (attack_kind == ATTACK_KICK) {
        if (uarmf) {
            passive_obj(mon, uarmf, a);
        }
    } else if (attack_kind == ATTACK_BITE || attack_kind == ATTACK_BUTT ||
               (attack_kind >= ATTACK_STING && attack_kind < ATTACK_WEAPON)) {
        // these blows touch no object
    } else if (weapon) {
        // A wielded weapon shields the gloves: they are drained only when the blow was a weapon
        // blow with an empty hand.
        passive_obj(mon, weapon, a);
    } else if ((hitbits & (HIT_UWEP | HIT_USWAPWEP)) && uarmg) {
        passive_obj(mon, uarmg, a);
    }
}

// The defences of a living, uncancelled defender, which strike two times in three.
void living_defences(monster *mon, int hitbits, int attack_kind, int dmg, object *weapon,
                     const attack_entry *a) {
    switch (a->damage) {
    case DAMAGE_FIRE:
        // Fire and cold reach only a hero the defender is near to; shock, spores, stunning and
        // paralysis below have no such test.
        if (monnear(mon, u.x, u.y)) {
            if (hero_resists_fire()) {
                shieldeff(u.x, u.y);
                You("暖かさを感じた．");
                ugolemeffects(DAMAGE_FIRE, dmg);
            } else {
                You("突然，猛烈に熱くなった！");
                mdamageu(mon, dmg);
            }
        }
        break;
    case DAMAGE_COLD:
        if (monnear(mon, u.x, u.y)) {
            cold_defence(mon, dmg);
        }
        break;
    case DAMAGE_SHOCK:
        if (hero_resists_shock()) {
            shieldeff(u.x, u.y);
            You("ピリピリと痺れを感じた．");
            ugolemeffects(DAMAGE_SHOCK, dmg);
        } else {
            You("電気ショックをうけた！");
            mdamageu(mon, dmg);
        }
        break;
    case DAMAGE_STR_POISON:
        if (u_has(prop::strangled) || hero_breathes_anywhere()) {
            pline("胞子の雲はあなたを取り巻いた！");
        } else {
            pline("あなたは胞子の雲を吸い込んでしまった！");
            poisoned("胞子", A_STR, "胞子の雲", 30);
        }
        break;
    case DAMAGE_STUN:
        // A hero already stunned is left alone, so repeated blows do not lengthen the stun.
        if (!hero_stunned()) {
            make_stunned(dmg, true);
        }
        break;
    case DAMAGE_PARALYSIS:
        paralysis_defence(mon, dmg);
        break;
    case DAMAGE_DISENCHANT:
        if (hitbits) {
            disenchant_defence(mon, hitbits, attack_kind, weapon, a);
        }
        break;
    default:
        break;
    }
}

} // namespace

int passive(monster *mon, int hitbits, int alive, int attack_kind) {
    // A vampire's bite is settled before the defender's own row is even looked up; when
    // bite_monster reports true, no defence is run.
    if (hitbits && attack_kind == ATTACK_BITE && is_vampire(hero_form())) {
        if (bite_monster(mon)) {
            return 2;
        }
    }
    const attack_entry *a = passive_entry(mon->form);
    if (!a) {
        return hitbits | alive;
    }
    int dmg = passive_damage(mon, a);
    object *weapon = striking_weapon(hitbits);
    if (defences_even_in_death(mon, hitbits, attack_kind, dmg, weapon, a)) {
        return 2;
    }
    // the living defences' one-in-three skip is drawn after every draw of those even in death
    if (mon->hp > 0 && alive && !mon->cancelled && rn2(3)) {
        living_defences(mon, hitbits, attack_kind, dmg, weapon, a);
    }
    return hitbits | alive;
}

// A null mattk makes it look up the defender's own row; a null obj, such as an empty hand, is a
// quiet no-op. Except for acid, the effects here need an uncancelled defender.
void passive_obj(monster *mon, object *obj, const attack_entry *mattk) {
    if (!mattk) {
        mattk = passive_entry(mon->form);
    }
    if (!mattk || !obj) {
        return;
    }
    switch (mattk->damage) {
    case DAMAGE_RUST:
        if (!mon->cancelled) {
            erode_obj(obj, false, false);
        }
        break;
    case DAMAGE_ACID:
        if (!rn2(6)) {
            erode_obj(obj, true, false);
        }
        break;
    case DAMAGE_CORROSION:
        if (!mon->cancelled) {
            erode_obj(obj, true, false);
        }
        break;
    case DAMAGE_DISENCHANT:
        // The draining happens inside the condition, right after the cancellation test. What
        // follows drain_item only decides whether the hero is told, so reordering these tests
        // would change which objects are drained.
        if (!mon->cancelled && drain_item(obj) && obj->place == OBJ_INVENT &&
            (obj->detail_known || obj->class_code == ARMOR_CLASS)) {
            Your("%sから魔力が消えた．", xname(obj));
        }
        break;
    default:
        break;
    }
    if (obj->place == OBJ_INVENT) {
        win_update_inventory();
    }
}

int flash_hits_mon(monster *mon, object *light) {
    const bool seen = can_see_monster(mon);
    int result = 0;
    // A sleeper is only woken: it is neither blinded nor scared by this flash. The result is 1
    // only when the hero saw something happen.
    if (mon->asleep) {
        mon->asleep = 0;
        if (seen) {
            pline("まばゆい光で%sが目を覚ました．", mon_nam(mon));
            result = 1;
        }
        return result;
    }
    if (mon->form->mlet == S_LIGHT || resists_blnd(mon)) {
        return 0;
    }
    int lx = u.x, ly = u.y;
    (void)get_obj_location(light, &lx, &ly, 0);
    // This is a squared distance: two squares off on both axes is 8 and passes the dist < 9 test
    // below, while three squares straight is 9 and does not.
    int dist = dist2(lx, ly, mon->x, mon->y);
    if (seen) {
        pline("%sはまばゆい光で目がくらんだ！", Monnam(mon));
        result = 1;
    }
    if (mon->form == &mons[PM_GREMLIN]) {
        // Without the wand the damage is below both 4 and the gremlin's hit points, so it cannot
        // kill: at 3 hit points it is 0 to 2. The wand's dice have no such cap.
        int amt =
            light->kind == WAN_LIGHT ? d(1 + light->enchantment, 4) : rn2(std::min(mon->hp, 4));
        pline("%sは%s！", Monnam(mon), amt > mon->hp / 2 ? "苦痛の声をあげた" : "激痛で叫んだ");
        mon->hp -= amt;
        if (mon->hp <= 0) {
            if (flags.monsters_moving) {
                monkilled(mon, "", DAMAGE_BLINDING);
            } else {
                killed(mon);
            }
        } else if (pos_in_sight(mon->x, mon->y) && !canspotmon(mon)) {
            map_invisible(mon->x, mon->y);
        }
    }
    // The gremlin branch may have killed the monster, so anger, flight and blindness are for
    // survivors only.
    if (mon->hp > 0) {
        if (!flags.monsters_moving) {
            setmangry(mon);
        }
        if (dist < 9 && !mon->is_shopkeeper && rn2(4)) {
            if (!rn2(4)) {
                monflee(mon, 0, false, true);
            } else {
                monflee(mon, rnd(100), false, true);
            }
        }
        mon->can_see = 0;
        // The dist < 3 test also keeps a distance of 0 out of the division. At dist 9 the timer is
        // rnd(1 + 5), so 1 to 6; integer division makes it shorter the farther the light is.
        mon->blind_timer = static_cast<uint8_t>(dist < 3 ? 0 : rnd(1 + 50 / dist));
    }
    return result;
}
