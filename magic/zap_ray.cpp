// Rays: fire, cold, lightning and the rest as they bounce across the level, what they do to the
// creatures they cross, and what they leave on the floor.
#include "magic/zap.h"
#include "magic/zap_parts.h"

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

using namespace zap_parts;

// ---- rays --------------------------------------------------------------------------------------

const char *const flash_types[40] = {"魔法の矢",
                                     "火の閃光",
                                     "氷の閃光",
                                     "眠り光線",
                                     "死の光線",
                                     "稲妻の閃光",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "魔法の矢",
                                     "火の玉",
                                     "冷気",
                                     "眠り光線",
                                     "死の指",
                                     "稲妻の閃光",
                                     "毒霧",
                                     "酸の旋風",
                                     "",
                                     "",
                                     "魔力のブレス",
                                     "炎のブレス",
                                     "冷気のブレス",
                                     "催眠ガスのブレス",
                                     "分解のブレス",
                                     "電撃のブレス",
                                     "毒ガスのブレス",
                                     "酸のブレス",
                                     "",
                                     "",
                                     "魔法の爆風",
                                     "火の玉",
                                     "氷の玉",
                                     "",
                                     "",
                                     "雷玉",
                                     "毒の雲",
                                     "酸のしぶき",
                                     "",
                                     ""};

// Returns whether a ray strikes a target of armour class ac, lower being harder to hit. A nonzero
// spell brings in the caster's skill and dexterity; zero, as for wands, breath and the hero as
// target, leaves the armour class alone to decide.
bool zap_hit(int ac, int spell) {
    int chance = rn2(20);
    int bonus = 0;
    if (spell) {
        const int skill = spell_skilltype(spell);
        // A skill number outside the table counts as restricted, so u.skills is not indexed out of
        // range. Levels without a case of their own get no bonus.
        switch (skill >= 0 && skill < skill::count ? u.skills[skill].level : skill::restricted) {
        case skill::restricted:
        case skill::unskilled:
            bonus = -4;
            break;
        case skill::skilled:
            bonus = 2;
            break;
        case skill::expert:
            bonus = 3;
            break;
        default:
            break;
        }
        const int dex = acurr(A_DEX);
        // Dexterity adds to the skill bonus: 3 or less costs 3, 8 to 14 changes nothing, and 18
        // gives 4.
        bonus += dex <= 3 ? -3 : dex <= 5 ? -2 : dex <= 7 ? -1 : dex <= 13 ? 0 : dex - 14;
    }
    // One roll in twenty takes its own test, with the armour class not randomised. Even armour
    // class 10 with no bonus can be missed here, when rnd(10) gives 10.
    if (!chance) {
        return rnd(10) < ac + bonus;
    }
    // Negative armour protects by a random part of its value: -5 counts as anything from -1 to -5
    // for this ray. The guard also keeps rnd() from getting an argument below 1.
    if (ac < 0) {
        ac = -rnd(-ac);
    }
    // With ac 0 and no bonus, chance values 4 to 19 hit and 1 to 3 miss; the zero draw above
    // misses too, so 16 of 20 rolls hit.
    return 3 - chance < ac + bonus;
}

namespace {

// Fire that burns armour may reach what the monster carries.
int burn_monster(monster *mon, int nd, bool &resisted) {
    // Resisting returns before burnarmor(), so neither armour nor belongings are touched. The flag
    // lets zhitm() show the shield effect.
    if (mon_resists_ad(mon, DAMAGE_FIRE)) {
        resisted = true;
        return 0;
    }
    int tmp = d(nd, 6);
    // Creatures of cold take a flat 7 more from fire, whatever the number of dice;
    // freeze_monster() rolls extra dice for the opposite case.
    if (mon_resists_ad(mon, DAMAGE_COLD)) {
        tmp += 7;
    }
    // burnarmor() is called for its work as well as its answer: what the monster carries is
    // exposed only when it reports true.
    if (burnarmor(mon)) {
        fire_reaches_carried(mon);
    }
    return tmp;
}

// Cold damage for one monster, with extra dice when it is a creature of fire. Resistance ends the
// matter before the potions are tried, unlike freeze_hero(), where they are at risk either way.
int freeze_monster(monster *mon, int nd, bool &resisted) {
    if (mon_resists_ad(mon, DAMAGE_COLD)) {
        resisted = true;
        return 0;
    }
    int tmp = d(nd, 6);
    if (mon_resists_ad(mon, DAMAGE_FIRE)) {
        tmp += d(nd, 3);
    }
    // One time in three the potions are tried. The result is dropped, so nothing from them is
    // added to the damage returned here.
    if (!rn2(3)) {
        (void)destroy_mitem(mon, POTION_CLASS, DAMAGE_COLD);
    }
    return tmp;
}

// Death grows on the ray that would kill anything else.
int death_ray_on_monster(monster *mon, bool &resisted) {
    if (mon->species_number == PM_DEATH) {
        // Maximum hit points grow by half and stop at 999, then the current ones are filled: 100
        // becomes 150, while 800 would reach 1200 and is cut to 999. Zero is returned without
        // setting resisted, so no shield effect is shown.
        mon->hp_max += mon->hp_max / 2;
        if (mon->hp_max > 999) {
            mon->hp_max = 999;
        }
        mon->hp = mon->hp_max;
        return 0;
    }
    if (nonliving(mon->form) || is_demon(mon->form) || (mon->form->mresists & RESIST_DEATH_RAY) ||
        resists_magm(mon)) {
        resisted = true;
        return 0;
    }
    // One more than the monster has, so that the subtraction in finish_ray_damage() leaves it at
    // -1. That method exempts element 4 from the saving throw, so halving cannot undo the kill.
    return mon->hp + 1;
}

// Disintegration takes the outermost armour that stops it, or the monster whole (1000); it
// allows no saving throw and takes no hit points itself.
int disintegrate_monster(monster *mon, object **ootmp) {
    // The shield effect is shown here because zhitm() returns this result directly and skips its
    // own display.
    if (mon_resists_ad(mon, DAMAGE_DISINTEGRATION)) {
        shieldeff(mon->x, mon->y);
        return 0;
    }
    // A shield stops the ray by itself. It is only handed back through ootmp; ray_hits_monster()
    // names it in a message and then uses it up.
    if (object *shield = which_armor(mon, WORN_SHIELD)) {
        *ootmp = shield;
        return 0;
    }
    if (object *suit = which_armor(mon, WORN_BODY_ARMOR)) {
        *ootmp = suit;
        // The cloak over the suit is used up at once, while the suit itself is left to the caller
        // through ootmp.
        if (object *cloak = which_armor(mon, WORN_CLOAK)) {
            m_useup(mon, cloak);
        }
        return 0;
    }
    // Without shield or suit nothing stops the ray. Cloak and shirt are lost on the way, and 1000
    // tells the callers that the monster itself is gone.
    if (object *cloak = which_armor(mon, WORN_CLOAK)) {
        m_useup(mon, cloak);
    }
    if (object *shirt = which_armor(mon, WORN_SHIRT)) {
        m_useup(mon, shirt);
    }
    return 1000;
}

// The flash blinds even a monster that the shock does not hurt.
int shock_monster(monster *mon, int type, int nd, bool &resisted) {
    int tmp;
    // Resistance does not return early here, since the blinding and the draws for wands and rings
    // below still apply.
    if (mon_resists_ad(mon, DAMAGE_SHOCK)) {
        resisted = true;
        tmp = 0;
    } else {
        tmp = d(nd, 6);
    }
    // The hero's own lightning does not blind the monster that has swallowed him; a monster that
    // resists blindness is spared as well.
    if (!resists_blnd(mon) && !(type > 0 && u_swallowed() && mon == u.holder)) {
        int rnd_tmp = rnd(50);
        mon->can_see = 0;
        // New blindness is added to what is left of the old, with a ceiling of 127: 100 turns left
        // and a roll of 40 give 127, not 140.
        int t = mon->blind_timer + rnd_tmp;
        mon->blind_timer = static_cast<uint8_t>(t > 127 ? 127 : t);
    }
    // Wands and rings are drawn for separately, so one shock may reach both, one or neither.
    if (!rn2(3)) {
        (void)destroy_mitem(mon, WAND_CLASS, DAMAGE_SHOCK);
    }
    if (!rn2(3)) {
        (void)destroy_mitem(mon, RING_CLASS, DAMAGE_SHOCK);
    }
    return tmp;
}

// Acid damage for one monster. A resisting monster keeps its gear too, because the return comes
// before both draws; corrode_hero() instead exposes the hero's gear even when he resists.
int corrode_monster(monster *mon, int nd, bool &resisted) {
    if (mon_resists_ad(mon, DAMAGE_ACID)) {
        resisted = true;
        return 0;
    }
    const int tmp = d(nd, 6);
    // Weapon and armour each have their own one in six chance, and the weapon draw counts only if
    // something is wielded.
    if (!rn2(6) && mon->wielded) {
        erode_obj(mon->wielded, true, true);
    }
    if (!rn2(6)) {
        erode_armor(mon, true);
    }
    return tmp;
}

// The element's own damage, before the caster's bonus and the monster's saving throw.
int element_on_monster(monster *mon, int type, int nd, bool &resisted) {
    // The last digit of the type is the element, the tens tell how it was delivered, and the sign
    // tells whose it is, negative being a monster's. So 11 and -21 are both fire.
    switch (std::abs(type) % 10) {
    case 0:
        if (resists_magm(mon)) {
            resisted = true;
            return 0;
        }
        return d(nd, 6);
    case 1:
        return burn_monster(mon, nd, resisted);
    case 2:
        return freeze_monster(mon, nd, resisted);
    // Sleep does no damage: the monster is put under for d(nd, 25) and zero is returned. Only type
    // 3 exactly passes the wand class on; other sleep rays pass 0.
    case 3:
        (void)sleep_monst(mon, d(nd, 25), type == 3 ? WAND_CLASS : 0);
        return 0;
    // Only the death ray gets here; zhitm() sends type 24, which shares the digit 4, to
    // disintegrate_monster() beforehand.
    case 4:
        return death_ray_on_monster(mon, resisted);
    case 5:
        return shock_monster(mon, type, nd, resisted);
    case 6:
        if (mon_resists_ad(mon, DAMAGE_STR_POISON)) {
            resisted = true;
            return 0;
        }
        return d(nd, 6);
    case 7:
        return corrode_monster(mon, nd, resisted);
    default:
        return 0;
    }
}

// The knight's doubling comes before the spell's bonus, and both before the saving throw
// halves what they made.
int finish_ray_damage(monster *mon, int type, int dmg) {
    const int abstype = std::abs(type) % 10;
    const bool spellcaster =
        (std::abs(type) >= 10 && std::abs(type) < 20) || (type >= 30 && type < 40);
    // Doubling and bonus are for the hero's spells alone: a negative type fails the test, and so
    // do his wands and breath.
    if (spellcaster && type > 0) {
        if (quest_artifact_knight()) {
            dmg *= 2;
        }
        // The spell is found by adding the element to SPE_MAGIC_MISSILE, so these spells must stay
        // numbered in the order of the elements. The other elements get no bonus.
        if (abstype == 0 || abstype == 1 || abstype == 2 || abstype == 5) {
            dmg += spell_damage_bonus(SPE_MAGIC_MISSILE + abstype);
        }
    }
    // Only the hero's rays allow a saving throw. Halving drops the remainder: a knight's 20
    // becomes 40, a bonus of 3 makes 43, and a successful save leaves 21.
    if (dmg > 0 && type >= 0 && abstype != 4 && resist(mon, type < 10 ? WAND_CLASS : 0, 0, 0)) {
        dmg /= 2;
    }
    // Without this floor a negative sum would heal the monster in the subtraction below.
    if (dmg < 0) {
        dmg = 0;
    }
    // Hit points are taken here but nobody is killed. The caller must look at mon->hp afterwards,
    // and the damage is displayed only for a survivor.
    mon->hp -= dmg;
    if (mon->hp > 0) {
        showdmg(dmg);
    }
    return dmg;
}

} // namespace

// Applies the ray to one monster and returns the damage. Ordinary damage has already been
// subtracted on return. A result of 1000 from disintegration has not, and the caller must carry
// out that death. ootmp must be a valid pointer; it is cleared first and set only to armour that
// stopped disintegration.
int zhitm(monster *mon, int type, int nd, object **ootmp) {
    *ootmp = nullptr;
    // Disintegration leaves before finish_ray_damage(), so it gets no bonus, no saving throw and
    // no subtraction.
    if (std::abs(type) == 24) {
        return disintegrate_monster(mon, ootmp);
    }
    bool resisted = false;
    const int tmp = element_on_monster(mon, type, nd, resisted);
    if (resisted) {
        shieldeff(mon->x, mon->y);
    }
    return finish_ray_damage(mon, type, tmp);
}

namespace {

// Fire that burns the hero's armour may reach what he carries.
int burn_hero(int nd, int sx, int sy) {
    int dam = 0;
    // Resistance spares the hero's hit points only. The slime, his armour and his belongings are
    // dealt with below in either case.
    if (hero_resists(DAMAGE_FIRE)) {
        shieldeff(sx, sy);
        You("熱さを感じない！");
        ugolemeffects(DAMAGE_FIRE, d(nd, 6));
    } else {
        dam = d(nd, 6);
    }
    // The message depends on the hero still being slimed, so it has to come before the slime is
    // burnt away.
    if (u_has(prop::slimed)) {
        pline("スライムが焼け落ちた！");
    }
    burn_away_slime();
    if (burnarmor(&youmonst)) {
        fire_reaches_carried(&youmonst);
    }
    return dam;
}

// Cold damage for the hero, returned for zhitu() to apply. If he resists, the dice are still
// rolled, but only for ugolemeffects().
int freeze_hero(int nd, int sx, int sy) {
    int dam = 0;
    if (hero_resists(DAMAGE_COLD)) {
        shieldeff(sx, sy);
        You("冷たさを感じない．");
        ugolemeffects(DAMAGE_COLD, d(nd, 6));
    } else {
        dam = d(nd, 6);
    }
    // The potions are tried one time in three even if the hero himself feels no cold.
    if (!rn2(3)) {
        destroy_item(POTION_CLASS, DAMAGE_COLD);
    }
    return dam;
}

// Disintegration takes the outermost armour that stops it; true when it reaches the hero.
bool disintegration_reaches_hero() {
    if (hero_resists(DAMAGE_DISINTEGRATION)) {
        You("分解されない．");
        return false;
    }
    // The shield is checked first and is the only piece lost when he carries one.
    if (uarms) {
        (void)destroy_arm(uarms);
        return false;
    }
    if (uarm) {
        // A cloak goes before the suit beneath it, and the suit then stops the ray. With a suit
        // on, the shirt is never reached.
        if (uarmc) {
            (void)destroy_arm(uarmc);
        }
        (void)destroy_arm(uarm);
        return false;
    }
    // Neither cloak nor shirt stops the ray: both are destroyed, and the answer is still that it
    // reached him.
    if (uarmc) {
        (void)destroy_arm(uarmc);
    }
    if (uarmu) {
        (void)destroy_arm(uarmu);
    }
    return true;
}

// The death ray or disintegration: the hero dies of it unless something stops it first. True
// when it was his death, whether or not something then saved him.
bool death_ray_on_hero(int type, const char *killer_text, int sx, int sy) {
    // Only armour or disintegration resistance is asked about for type 24. Being nonliving, a
    // demon or resistant to magic helps against the death ray alone.
    if (std::abs(type) == 24) {
        if (!disintegration_reaches_hero()) {
            return false;
        }
    } else if (hero_nonliving_or_demon()) {
        shieldeff(sx, sy);
        You("影響を受けないようだ．");
        return false;
    } else if (hero_magic_resistant()) {
        shieldeff(sx, sy);
        You("影響を受けない．");
        return false;
    }
    // Invulnerability is asked last, so by this point disintegration has already destroyed any
    // cloak and shirt.
    if (u_invulnerable()) {
        You("傷つかない！");
        return false;
    }
    // killer keeps pointing at this buffer after the method returns, so it has to be static.
    static char death_cause[OBJ_NAME_BUFSZ];
    std::snprintf(death_cause, sizeof death_cause, "%s", killer_text);
    // The cause of death and rise_as are filled in before done() is called. done() may return when
    // something saves the hero, and the true result then keeps zhitu() from adding more damage.
    killer_format = KILLED_BY_AN;
    killer = death_cause;
    u.rise_as = type == -24 ? -3 : -1;
    done(DIED);
    return true;
}

// Shock damage for the hero, with the same two separate draws for wands and rings whether he
// resists or not. Blindness is not handled here: ray_meets_hero() applies the flash, which dazzles
// even on a miss.
int shock_hero(int nd, int sx, int sy) {
    int dam = 0;
    if (hero_resists(DAMAGE_SHOCK)) {
        shieldeff(sx, sy);
        You("影響を受けない．");
        ugolemeffects(DAMAGE_SHOCK, d(nd, 6));
    } else {
        dam = d(nd, 6);
        exercise(A_CON, false);
    }
    if (!rn2(3)) {
        destroy_item(WAND_CLASS, DAMAGE_SHOCK);
    }
    if (!rn2(3)) {
        destroy_item(RING_CLASS, DAMAGE_SHOCK);
    }
    return dam;
}

// The weapons and the armour are tried whether or not the acid hurt the hero.
int corrode_hero(int nd) {
    int dam = 0;
    if (!hero_resists(DAMAGE_ACID)) {
        pline("酸で灼けた！");
        dam = d(nd, 6);
        exercise(A_STR, false);
    }
    // This stays outside the resistance test on purpose of the rule above: a hero who takes no
    // damage can still have his gear eaten.
    acid_reaches_hero_gear();
    return dam;
}

// The hero in the ray's path takes its element.
void zhitu(int type, int nd, const char *fltxt, int sx, int sy) {
    const int abstype = std::abs(type) % 10;
    int dam = 0;
    static char killer_buf[OBJ_NAME_BUFSZ];
    // The cause of death is the ray's name with a particle added, for example 火の玉によって. losehp()
    // and death_ray_on_hero() both get this text.
    std::snprintf(killer_buf, sizeof killer_buf, "%sによって", fltxt);
    switch (abstype) {
    case 0:
        if (hero_resists(DAMAGE_MAGIC_MISSILE)) {
            shieldeff(sx, sy);
            pline("魔法の矢は反射した！");
        } else {
            dam = d(nd, 6);
            exercise(A_STR, false);
        }
        break;
    case 1:
        dam = burn_hero(nd, sx, sy);
        break;
    case 2:
        dam = freeze_hero(nd, sx, sy);
        break;
    case 3:
        if (hero_resists(DAMAGE_SLEEP)) {
            shieldeff(u.x, u.y);
            You("眠くならない．");
        } else {
            // The length of the sleep is passed as a negative number. dam stays 0, so sleep costs
            // no hit points through losehp() below.
            fall_asleep(-d(nd, 25), true);
        }
        break;
    case 4:
        // death takes no hit points: it kills or does nothing
        if (death_ray_on_hero(type, killer_buf, sx, sy)) {
            // Leaving here skips the damage step, so a hero saved from this death is not struck
            // again by the same ray.
            return;
        }
        break;
    case 5:
        dam = shock_hero(nd, sx, sy);
        break;
    case 6:
        // poisoned() does the whole work and dam stays 0. The cause is worded by type: 16 gives
        // 毒吹き, while breath such as -26 gives 毒の息.
        poisoned("息", A_DEX, type > -20 && type < 20 ? "毒吹き" : "毒の息", 15);
        break;
    case 7:
        dam = corrode_hero(nd);
        break;
    default:
        break;
    }
    // Wands and spells of monsters pass through hero_spell_damage(), but their breath, -20 to -29,
    // does not: -11 is adjusted and -21 is taken as rolled.
    if (type < 0 && !(type <= -20 && type > -30)) {
        dam = hero_spell_damage(dam);
    }
    u.rise_as = type == -24 ? -3 : -1;
    // Nothing is left to take after a resisted ray, sleep, poison or a death ray that was stopped.
    if (dam) {
        losehp(dam, killer_buf, KILLED_BY_AN);
    }
}

// One ray in flight: what it is, where it is, and what it leaves behind it.
struct ray_flight {
    int type;
    // The number of dice; most elements roll this many six-sided ones.
    int nd;
    int abstype;
    const char *fltxt;
    // Zero unless the hero cast the ray as a spell; zap_hit() uses it to find his skill.
    int spell_type;
    // A fireball does nothing to floor or creatures in flight; all its harm comes from the burst
    // in end_ray().
    bool fireball;
    // Set for types 30 to 39 of either sign: these explode square by square and have no beam on
    // the display.
    bool blast;
    bool lights;
    // The monster on the starting square, or null if there was none. It is the one a struck
    // monster may turn on.
    monster *caster;
    int sx, sy;
    int dx, dy;
    // The square before the current one. bounce_ray() needs it to judge the wall, and a fireball
    // steps back to it to burst.
    int lsx = 0, lsy = 0;
    // Steps left. Hits and reflections take 2 each, and the floor may take more; zero or below
    // ends the flight.
    int range = 0;
    // The number of lights now lit and also the id of the newest, so the ids in use run from 1 to
    // this value.
    int light_count = 0;
    // Set when the hero's ray breaks a shop door; end_ray() then asks for payment.
    bool shopdamage = false;
};

// A monster on the ray's square takes it; it may turn the ray back or shorten it. False when the
// ray ends there.
bool ray_hits_monster(monster *mon, ray_flight &r) {
    const int type = r.type, nd = r.nd, spell_type = r.spell_type, sx = r.sx, sy = r.sy;
    const char *fltxt = r.fltxt;
    monster *caster = r.caster;
    // These three are references: changing them here turns or shortens the flight itself. The
    // names above them are plain copies.
    int &dx = r.dx, &dy = r.dy, &range = r.range;
    const int abstype = std::abs(type) % 10;
    // The hero's ray ends a monster's waiting even if the roll below misses.
    if (type >= 0) {
        mon->strategy &= ~STRAT_WAITFORU;
    }
    // A miss costs the ray no range, and it flies on past the monster.
    if (!zap_hit(find_mac(mon), spell_type)) {
        miss(fltxt, mon);
        return true;
    }
    // With no text this call only asks; the one below, with text, reports the reflection. The ray
    // turns straight back and loses 2 range, and zhitm() is not reached.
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
    // Remembered before the hit, so that a monster put to sleep by this very ray can be told from
    // one that could not move anyway.
    const bool could_move = mon->can_move;
    int tmp = zhitm(mon, type, nd, &otmp);
    // Death is not harmed by either form of element 4 while the result is not 1000. This covers
    // the death ray that strengthened it as well as disintegration that was resisted or stopped by
    // armour; the ray is swallowed up there.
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
    // These three come back together from disintegration with full hit points. Returning here
    // keeps them clear of the code below that destroys belongings and kills.
    if (abstype == 4 && tmp == 1000 &&
        (mon->species_number == PM_DEATH || mon->species_number == PM_PESTILENCE ||
         mon->species_number == PM_FAMINE)) {
        if (canspotmon(mon)) {
            hit(fltxt, mon, "．");
            pline("%sはこなごなになった．", Monnam(mon));
            pline("%sの身体はあなたの%sの前で再結合されていく！", s_suffix(Monnam(mon)),
                  body_part(BODY_PART_EYE));
            pline("%sは蘇った！", Monnam(mon));
        }
        mon->hp = mon->hp_max;
        range = 0;
        return false;
    }
    if (tmp == 1000) {
        // The life-saving item is found before the belongings are destroyed, so that the loop can
        // spare it for the death that follows.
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
            // The next link is read first, because the object may be freed before the loop moves
            // on.
            object *next = o->next;
            // What survives: items giving disintegration resistance, items that pass
            // obj_resists(), quest artifacts and the life saver.
            if (objects[o->kind].property != prop::disintegration_resistance &&
                !obj_resists(o, 5, 50) && !is_quest_artifact(o) && o != saver) {
                // The monster's worn mask and weapon pointer are cleared before the object is
                // freed; otherwise they would still refer to it during the death handling below.
                if (o->worn_mask) {
                    mon->worn_mask &= ~static_cast<uint32_t>(o->worn_mask);
                }
                if (mon->wielded == o) {
                    mon->wielded = nullptr;
                }
                // Contents go first, then the object leaves the inventory chain, and only then is
                // it freed.
                delete_contents(o);
                obj_extract_self(o);
                obfree(o, nullptr);
            }
            o = next;
        }
        // zhitm() took no hit points for a result of 1000, so these calls alone bring about the
        // death. A monster's ray goes through monkilled(), the hero's through xkilled().
        if (type < 0) {
            monkilled(mon, nullptr, -DAMAGE_RANDOM_BREATH);
        } else {
            xkilled(mon, 2);
        }
        range -= 2;
        return true;
    }
    // Ordinary deaths: zhitm() has lowered the hit points but left the killing to this method.
    if (mon->hp <= 0) {
        if (type < 0) {
            monkilled(mon, fltxt, DAMAGE_RANDOM_BREATH);
        } else {
            killed(mon);
        }
        range -= 2;
        return true;
    }
    if (!otmp) {
        hit(fltxt, mon, exclam(tmp));
        // A surviving victim may strike back at the monster that fired, three times in four. It
        // must have at least 12 movement and pays 12 for the attack, so 15 drops to 3.
        if (caster && caster != mon && caster->hp > 0 && mon->movement > 11 && rn2(4)) {
            mon->movement -= 12;
            (void)mattackm(mon, caster);
        }
    } else {
        if (canspotmon(mon)) {
            pline("%sの%sはこなごなになった！", s_suffix(Monnam(mon)), distant_name(otmp, xname));
        }
        // The armour that stopped disintegration is destroyed only now, after the message has used
        // its name.
        m_useup(mon, otmp);
    }
    // Only the change from able to unable to move counts, hence the value saved before the hit.
    if (could_move && !mon->can_move) {
        slept_monst(mon);
    }
    range -= 2;
    return true;
}

// Points the beam's symbol along the new direction. Blasts are left out because buzz() opens no
// beam display for them.
void turn_ray_display(const ray_flight &r) {
    if (!r.blast) {
        tmp_at(DISP_CHANGE, zapdir_to_glyph(r.dx, r.dy, r.abstype));
    }
}

// From inside, the hero's ray can only hit the engulfer; a monster's ray goes nowhere.
void ray_in_engulfer(const ray_flight &r) {
    // No hit roll, reflection or range applies inside an engulfer: the hero's ray strikes it once,
    // and buzz() returns right after.
    if (r.type < 0) {
        return;
    }
    object *otmp = nullptr;
    monster *eng = u.holder;
    int tmp = zhitm(eng, r.type, r.nd, &otmp);
    // The hit itself may have ended the engulfing, so u.holder is checked again before the
    // engulfer is named or killed.
    if (!u_swallowed() || !u.holder) {
        u.status_bits &= ~hero_state::engulfed;
        return;
    }
    pline("%sは%sをひきさいた%s", The(r.fltxt), mon_nam(eng), exclam(tmp));
    // Disintegration takes no hit points itself, so they are set to zero here to let the common
    // check below kill the engulfer.
    if (tmp == 1000) {
        eng->hp = 0;
    }
    if (eng->hp <= 0) {
        killed(eng);
    }
}

// The hero's direction fields are only borrowed for the question: they are put back after.
void steer_ray(ray_flight &r) {
    int8_t odx = u.dx, ody = u.dy, odz = u.dz;
    if (getdir(nullptr) && u.dx) {
        r.dx = u.dx;
        r.dy = u.dy;
        turn_ray_display(r);
    }
    u.dx = odx;
    u.dy = ody;
    u.dz = odz;
}

// The square is lit, blasted and drawn; the monster there is looked up only after the blast,
// which may have killed it.
monster *show_ray_square(ray_flight &r, int steps) {
    const int sx = r.sx, sy = r.sy;
    if (r.lights) {
        // Counting up before creating the light makes the first id 1, the numbering that end_ray()
        // goes through.
        r.light_count++;
        new_light_source(sx, sy, 1, LS_TEMP, id_as_pointer(static_cast<uint32_t>(r.light_count)));
        vision_recalc(0);
    }
    // A blast skips the first square, so it does not go off right beside its starting point. With
    // a range of 1 it therefore never explodes.
    if (r.blast && steps > 1) {
        explode(sx, sy, r.type, r.nd, 0,
                r.abstype == 1   ? EXPL_FIERY
                : r.abstype == 2 ? EXPL_FROSTY
                                 : EXPL_MAGICAL);
        win_delay_output();
    }
    monster *mon = m_at(sx, sy);
    if (!r.blast && pos_in_sight(sx, sy)) {
        // An unseen creature in the ray's path is marked on the map, and an old marker is wiped
        // where the ray shows that nobody stands there.
        if (mon && !canspotmon(mon)) {
            map_invisible(sx, sy);
        } else if (!mon && (level.cells[sx][sy].memory & MEM_UNSEEN_MONSTER)) {
            unmap_object(sx, sy);
            newsym(sx, sy);
        }
        tmp_at(sx, sy);
        win_delay_output();
    }
    // A fireball carries just one light along: each is removed as soon as its square has been
    // shown, and the count falls back to zero. Other lit rays leave a trail until end_ray().
    if (r.fireball && r.light_count) {
        del_light_source(LS_TEMP, id_as_pointer(static_cast<uint32_t>(r.light_count)));
        r.light_count--;
        vision_recalc(0);
    }
    return mon;
}

// The ray has struck the hero: it bursts, is reflected or does its harm through zhitu(). The 2
// range are lost in every case.
void ray_hits_hero(ray_flight &r) {
    r.range -= 2;
    pline("%sはあなたに命中した！", The(r.fltxt));
    if (r.fireball) {
        // No damage is done here. With the range at zero the loop in buzz() stops, and end_ray()
        // sets off the burst on this square.
        r.range = 0;
    } else if (hero_reflecting()) {
        if (!hero_blind()) {
            (void)ureflects("しかし，%sはあなたの%sによって反射した．", "それ");
        } else {
            pline("なぜかあなたは影響を受けなかった．");
        }
        // Reversing both directions sends the ray back along its path, where it can meet its
        // sender.
        r.dx = -r.dx;
        r.dy = -r.dy;
        shieldeff(r.sx, r.sy);
        turn_ray_display(r);
    } else {
        zhitu(r.type, r.nd, r.fltxt, r.sx, r.sy);
    }
}

// A riding hero's steed may take the ray in his place. False when the ray ends there.
bool ray_meets_hero(ray_flight &r) {
    nomul(0);
    // One time in three the steed is the target, unless it reflects. ray_hits_monster() then makes
    // its own hit roll, and the hero is not struck on this step.
    if (u.steed && !rn2(3) && !mon_reflects(u.steed, nullptr)) {
        if (!ray_hits_monster(u.steed, r)) {
            return false;
        }
    } else if (zap_hit(u.ac, 0)) {
        ray_hits_hero(r);
    } else {
        pline("%sはあなたのそばをかすめた！", The(r.fltxt));
    }
    // Lightning dazzles the hero whether it struck him, missed him or hit his steed.
    if (r.abstype == 5) {
        flash_blinds_hero(d(r.nd, 50));
    }
    stop_occupation();
    nomul(0);
    return true;
}

// The ray meets a wall, a closed door or the edge of the map and turns from it.
void bounce_ray(ray_flight &r) {
    // The message is left out when no steps remain, because the ray ends before it is seen going
    // the other way.
    if (r.range && pos_in_sight(r.lsx, r.lsy)) {
        pline("%sは反射した！", The(r.fltxt));
    }
    // A ray along a row or column can only come straight back. One diagonal bounce in twenty does
    // so as well, whatever the walls look like.
    if (!r.dx || !r.dy || !rn2(20)) {
        r.dx = -r.dx;
        r.dy = -r.dy;
    } else {
        auto open_at = [](int x, int y) {
            return isok(x, y) && level.cells[x][y].terrain >= TER_POOL && !closed_door(x, y);
        };
        // A neighbouring square counts as a way out if it is open and is either room-like itself
        // or followed by another open square.
        auto qualifies = [&](int x, int y, int nx, int ny) {
            return open_at(x, y) && (level.cells[x][y].terrain >= TER_ROOM ||
                                     (isok(nx, ny) && level.cells[nx][ny].terrain >= TER_POOL));
        };
        // the ray stays on the wall's square: the next step leaves it in the new direction
        const bool side_a = qualifies(r.sx, r.lsy, r.sx + r.dx, r.lsy);
        const bool side_b = qualifies(r.lsx, r.sy, r.lsx, r.sy + r.dy);
        // For a ray going from 4,4 into a wall at 5,5, side_a looks at 5,4 and side_b at 4,5. If
        // only 5,4 is open, dy flips and the next step is 6,4. If both are open a coin decides,
        // and if neither is, the ray goes straight back.
        if (side_b && (!side_a || rn2(2))) {
            r.dx = -r.dx;
        } else if (side_a) {
            r.dy = -r.dy;
        } else {
            r.dx = -r.dx;
            r.dy = -r.dy;
        }
    }
    turn_ray_display(r);
}

// The lights and the beam go before the fireball bursts, so its blast is drawn on a clean map.
void end_ray(const ray_flight &r) {
    win_display_qzwindow(WIN_MESSAGE, true);
    if (r.lights) {
        // A fireball has removed its lights on the way, so its count is zero and the loop does
        // nothing.
        for (int i = 1; i <= r.light_count; i++) {
            del_light_source(LS_TEMP, id_as_pointer(static_cast<uint32_t>(i)));
        }
        vision_recalc(0);
    }
    if (!r.blast) {
        // Closes the beam display that buzz() opened; blasts never opened one.
        tmp_at(DISP_END, 0);
    }
    if (r.fireball) {
        // The burst rolls its own 12 to 72 points; the ray's nd plays no part in it.
        explode(r.sx, r.sy, r.type, d(12, 6), 0, EXPL_FIERY);
    }
    // The shop is settled once for the whole flight, with a verb that fits the element.
    if (r.shopdamage) {
        pay_for_damage(r.abstype == 1   ? "燃やす"
                       : r.abstype == 2 ? "粉々にする"
                       : r.abstype == 4 ? "粉砕する"
                                        : "破壊する",
                       false);
    }
}

// How a step ended: go_on flies further, bounce means the way is blocked, so a ray turns and a
// fireball bursts, and end leaves the loop for end_ray() at once.
enum class ray_next { go_on, bounce, end };

// Each step the square is drawn before the floor takes the ray, and the floor before what
// stands on it: a frozen pool or a burnt door changes what the hero and monsters meet.
ray_next ray_step(ray_flight &r, int steps) {
    monster *mon = show_ray_square(r, steps);
    // The shared bhitpos follows the ray for the calls made on each square; buzz() puts the old
    // value back when the flight is over.
    bhitpos.x = static_cast<int8_t>(r.sx);
    bhitpos.y = static_cast<int8_t>(r.sy);
    // The floor may cost 1, 3 or 1000 range. The last is more than any ray has, so it ends the
    // flight after this square.
    if (!r.fireball) {
        r.range += zap_over_floor(r.sx, r.sy, r.type, &r.shopdamage);
    }
    if (mon) {
        // A fireball stops at the first monster it meets, without a hit roll.
        if (r.fireball || !ray_hits_monster(mon, r)) {
            return ray_next::end;
        }
    } else if (r.sx == u.x && r.sy == u.y && r.range >= 0) {
        if (!ray_meets_hero(r)) {
            return ray_next::end;
        }
    }
    const bool open =
        level.cells[r.sx][r.sy].terrain >= TER_POOL && !(closed_door(r.sx, r.sy) && r.range >= 0);
    return open ? ray_next::go_on : ray_next::bounce;
}

} // namespace

// Flies one ray from sx, sy in steps of dx, dy. The starting square itself is not struck, since
// the position moves before the first square is handled. A negative type belongs to a monster.
// Each pass moves, handles the square through ray_step(), and then continues, bounces or stops;
// end_ray() clears the display and does what is owed at the end.
void buzz(int type, int nd, int sx, int sy, int dx, int dy) {
    monster *caster = isok(sx, sy) ? m_at(sx, sy) : nullptr;
    if (type == 6) {
        type = 11; // the wand of fireball flies as the spell
    } else if (type == -36) {
        type = -11;
    }
    const int abstype = std::abs(type) % 10;
    const bool blast = std::abs(type) >= 30 && std::abs(type) < 40;
    ray_flight r{
        .type = type,
        .nd = nd,
        .abstype = abstype,
        .fltxt = flash_types[type <= -30 ? abstype : std::abs(type) % 40],
        .spell_type = ((type >= 10 && type < 20) || (type >= 30 && type < 40))
                          ? SPE_MAGIC_MISSILE + abstype
                          : 0,
        .fireball = type == 11,
        .blast = blast,
        .lights = !blast && (abstype == 1 || abstype == 5),
        .caster = caster,
        .sx = sx,
        .sy = sy,
        .dx = dx,
        .dy = dy,
    };
    // Inside an engulfer there is no flight, so this returns before any display is opened or
    // bhitpos is changed.
    if (u_swallowed()) {
        ray_in_engulfer(r);
        return;
    }
    if (type < 0) {
        newsym(u.x, u.y);
    }
    // Between 7 and 13 steps; a ray without direction gets just one, on its own square.
    r.range = rn2(7) + 7;
    if (dx == 0 && dy == 0) {
        r.range = 1;
    }
    const map_pos save_bhitpos = bhitpos;
    if (!blast) {
        tmp_at(DISP_BEAM, zapdir_to_glyph(dx, dy, abstype));
    }
    int steps = 0;
    // The test reads the range before lowering it, so the body sees the steps left after this one.
    // A range of 7 with one monster hit on the first step gives 5 steps in all, not 7.
    while (r.range-- > 0) {
        steps++;
        // From the fifth step on, the hero's ray may be steered one time in four while the
        // technique is active.
        if (steps > 4 && !rn2(4) && tech_inuse(T_SIGIL_CONTROL) && type >= 0) {
            steer_ray(r);
        }
        r.lsx = r.sx;
        r.lsy = r.sy;
        r.sx += r.dx;
        r.sy += r.dy;
        // isok() must come first, as it protects the index into level.cells. Squares off the map
        // and solid ones fall through to the bounce.
        if (isok(r.sx, r.sy) && level.cells[r.sx][r.sy].terrain >= TER_POOL) {
            const ray_next next = ray_step(r, steps);
            if (next == ray_next::go_on) {
                continue;
            }
            if (next == ray_next::end) {
                break;
            }
        }
        // a fireball bursts short of the wall instead of bouncing off it
        if (r.fireball) {
            // Stepping back puts the burst on the last square the fireball flew through.
            r.sx = r.lsx;
            r.sy = r.lsy;
            break;
        }
        bounce_ray(r);
    }
    end_ray(r);
    bhitpos = save_bhitpos;
}

// ---- rays over the floor ------------------------------------------------------------------------

namespace {

// Fire burns a web, melts ice, boils water away and dries a fountain; the range it costs.
int fire_over_floor(int x, int y) {
    map_cell &lev = level.cells[x][y];
    trap *t = t_at(x, y);
    // A burning web is removed without costing the ray any range.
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
        // Only a pool boils dry: it becomes floor with a pit already known to the hero, and the
        // ray loses 3 range. Larger water merely steams and costs nothing.
        if (lev.terrain == TER_POOL) {
            lev.terrain = TER_ROOM;
            if (trap *pit = maketrap(x, y, PIT)) {
                pit->seen = 1;
            }
            newsym(x, y);
            if (in_sight) {
                Norep("水が蒸発した．");
            } else {
                Norep("しゅーっというガスの音を聞いた．");
            }
            return -3;
        }
        Norep(in_sight ? "すこし水が蒸発した．" : "しゅーっというガスの音を聞いた．");
    } else if (lev.terrain == TER_FOUNTAIN) {
        if (pos_in_sight(x, y)) {
            pline("蒸気が泉から立ちのぼった．");
        }
        // A fountain costs the ray 1 range, whether or not anyone sees the steam.
        dryup(x, y);
        return -1;
    }
    return 0;
}

// Whoever was in the water or the lava is now in ice or rock.
void frozen_under_hero_or_monster(int x, int y) {
    if (x == u.x && y == u.y) {
        if (u_underwater()) {
            // The hero is no longer under water, so both states are cleared and the whole view is
            // drawn again.
            u.status_bits &= ~(hero_state::underwater | hero_state::hidden);
            docrt();
            vision_full_recalc = 1;
        } else if (u.trap_time && u.trap_kind == TT_LAVA) {
            if (hero_passes_walls()) {
                You("いま固くなったばかりの石の中をすり抜けた．");
            } else {
                // Being stuck in lava turns into being stuck in the floor, with a new count of 20
                // to 69.
                u.trap_time = static_cast<uint32_t>(rn2(50) + 20);
                u.trap_kind = TT_INFLOOR;
                You("冷えた岩のなかにしっかりと埋まってしまい動けない．");
            }
        }
    } else if (monster *m = m_at(x, y)) {
        // A swimmer hiding in the water has nothing left to hide in and is shown.
        if (is_swimmer(m->form) && m->hidden) {
            m->hidden = 0;
            newsym(x, y);
        }
    }
}

// Cold freezes water to ice and lava to rock; deep water only shivers and stops the ray.
int freeze_floor(int x, int y) {
    map_cell &lev = level.cells[x][y];
    // Both flags are taken from the old terrain, because the messages need them after it has been
    // overwritten.
    const bool lava = is_lava(x, y);
    const bool moat = !lava && lev.terrain != TER_POOL && lev.terrain != TER_WATER &&
                      !on_special_level("medusa") && !on_special_level("water");
    if (lev.terrain == TER_WATER) {
        if (pos_in_sight(x, y)) {
            pline("水は一瞬凍った．");
        } else {
            You_hear("ピキ！という音を聞いた．");
        }
        // A cost this large stops any ray, and the water is left as it was.
        return -1000;
    }
    if (lev.terrain == TER_RAISED_DRAWBRIDGE) {
        // A raised drawbridge keeps its terrain and direction bits; only what lies beneath it
        // changes to ice or floor.
        lev.info = static_cast<uint8_t>((lev.info & DB_DIR) | (lava ? DB_FLOOR : DB_ICE));
    } else if (lava) {
        lev.terrain = TER_ROOM;
    } else {
        // ice remembers whether it was a pool
        lev.info = lev.terrain == TER_POOL ? 1 : 0;
        // Replaced only after info has been set, since that test reads the old terrain. melt_ice()
        // uses info to choose between pool and moat.
        lev.terrain = TER_ICE;
    }
    // Objects on the square end up under the new surface; melt_ice() brings them up again.
    bury_objs(x, y);
    if (pos_in_sight(x, y)) {
        pline(moat ? "堀に氷の橋がかけられた！" : lava ? "溶岩は冷え固まった．" : "水は凍った．");
        newsym(x, y);
    } else if (!lava && flags.sound) {
        You_hear("ピキピキッという音を聞いた．");
    }
    frozen_under_hero_or_monster(x, y);
    obj_ice_effects(x, y, true);
    return -3;
}

// A closed door stops every ray: it absorbs what cannot harm it, and is burnt, shattered,
// broken or melted by the rest.
void ray_at_door(int x, int y, int type, bool *shopdamage) {
    const int abstype = std::abs(type) % 10;
    const char *see_txt = nullptr, *sense_txt = nullptr, *hear_txt = nullptr;
    // Stays at -1 if the door withstands the ray, which the test below relies on.
    int new_doormask = -1;
    // Special doors withstand everything. Ordinary ones withstand magic missiles, sleep, poison
    // and the death ray, but not disintegration, which shares element 4.
    const bool no_effect = artifact_door(x, y) || abstype == 0 || abstype == 3 || abstype == 6 ||
                           (abstype == 4 && std::abs(type) != 24);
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
                  at < 10   ? "光線"
                  : at < 20 ? "魔法"
                            : "息");
        } else {
            You("振動を感じた．");
        }
        return;
    }
    // In a shop the hero's ray records a cost of 400 and marks the flight for payment. A monster's
    // ray records the damage at no cost.
    if (*in_rooms(x, y, RM_SHOP_BASE)) {
        if (type >= 0) {
            add_damage(x, y, 400);
            *shopdamage = true;
        } else {
            add_damage(x, y, 0);
        }
    }
    level.cells[x][y].info = static_cast<uint8_t>(new_doormask);
    // With the door gone the square must no longer block sight; this is done before the check of
    // what the hero sees.
    unblock_point(x, y);
    if (pos_in_sight(x, y)) {
        pline("%s", see_txt);
        newsym(x, y);
    } else if (sense_txt) {
        pline("%s", sense_txt);
    } else if (hear_txt && flags.sound) {
        You_hear("%s", hear_txt);
    }
    // If the hero was working on this lock, that work is stopped and forgotten, as the door is no
    // longer closed.
    if (picking_at(x, y)) {
        stop_occupation();
        reset_pick();
    }
}

// A monster the ray passes wakes; one the hero's ray passes is angered.
void wake_monster_under_ray(int x, int y, int type) {
    monster *m = m_at(x, y);
    if (!m) {
        return;
    }
    wakeup(m);
    if (m->appearance_kind != APPEARANCE_NONE) {
        seemimic(m);
    }
    // Only the hero's rays give offence. A priest calls down his god only inside a temple, and a
    // shopkeeper gives chase only if the hero is outside any shop.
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

} // namespace

// The floor changes before the door is met and the paper burns, and the monster there wakes
// last: a frozen pool or a burnt door is what it wakes to.
int zap_over_floor(int x, int y, int type, bool *shopdamage) {
    // Returns the change to the ray's range: zero or a negative number. shopdamage must be a valid
    // pointer, as it is written when the hero's ray breaks a shop door.
    const int abstype = std::abs(type) % 10;
    int rangemod = 0;
    if (abstype == 1) {
        rangemod = fire_over_floor(x, y);
    } else if (abstype == 2 && (is_pool(x, y) || is_lava(x, y))) {
        rangemod = freeze_floor(x, y);
    }
    if (closed_door(x, y)) {
        // This replaces any smaller cost from the floor and is set before the door is handled, so
        // the ray stops here even if it destroys the door.
        rangemod = -1000;
        ray_at_door(x, y, type, shopdamage);
    }
    // burn_floor_paper() is told to keep quiet, and a single line about smoke stands for
    // everything that burnt.
    if (abstype == 1 && level.object_grid[x][y]) {
        if (burn_floor_paper(x, y, false, type > 0) && pos_in_sight(x, y)) {
            newsym(x, y);
            pline("%s．", !hero_blind() ? "ぽわっと煙があがった" : "煙の匂いがプンとした");
        }
    }
    wake_monster_under_ray(x, y, type);
    return rangemod;
}

// Undoes freeze_floor(): the water returns, buried objects come up, and boulders and the hero then
// meet it.
void melt_ice(int x, int y) {
    map_cell &lev = level.cells[x][y];
    if (lev.terrain == TER_RAISED_DRAWBRIDGE) {
        lev.info = static_cast<uint8_t>((lev.info & ~DB_UNDER) | DB_MOAT);
    } else {
        // info is 1 for ice that was a pool and 0 for the rest, which turns into moat. It has to
        // be read before it is cleared.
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
        // One boulder may fill the water, so is_pool() is asked again before the next. Each is
        // taken off the map first, and the square is searched anew because the old pointer may no
        // longer be valid.
        while (boulder && is_pool(x, y)) {
            obj_extract_self(boulder);
            if (!boulder_hits_pool(boulder, x, y, false)) {
                impossible("melt_ice: no pool?");
            }
            boulder = sobj_at(BOULDER, x, y);
        }
        newsym(x, y);
    }
    // The hero comes last, when the boulders have settled whether there is still water under him.
    if (x == u.x && y == u.y) {
        spoteffects(true);
    }
}

// Burns scrolls and spellbooks on one square and returns how many single items were lost, not how
// many stacks.
int burn_floor_paper(int x, int y, bool give_feedback, bool u_caused) {
    int cnt = 0;
    for (object *obj = level.object_grid[x][y]; obj;) {
        // Read in advance, because the object may be deleted below.
        object *next = obj->link.next_here;
        // The fire scroll and the fireball book do not burn, and obj_resists() may spare others.
        if ((obj->class_code == SCROLL_CLASS || obj->class_code == SPBOOK_CLASS) &&
            obj->kind != SCR_FIRE && obj->kind != SPE_FIREBALL && !obj_resists(obj, 2, 100)) {
            int32_t scrquan = obj->quantity, delquan = 0;
            // Each item in a stack has its own one in three chance, so a stack of 6 loses 2 on
            // average and may lose none or all.
            for (int32_t i = scrquan; i > 0; i--) {
                if (!rn2(3)) {
                    delquan++;
                }
            }
            if (delquan) {
                char buf1[OBJ_NAME_BUFSZ] = "", buf2[OBJ_NAME_BUFSZ] = "";
                if (give_feedback) {
                    const bool here = x == u.x && y == u.y;
                    // The quantity is briefly set to 1 and then 2 to get a singular and a plural
                    // name, and then restored. This must happen before the burning, as the object
                    // may not exist afterwards.
                    obj->quantity = 1;
                    std::snprintf(buf1, sizeof buf1, "%s",
                                  here ? xname(obj) : distant_name(obj, xname));
                    obj->quantity = 2;
                    std::snprintf(buf2, sizeof buf2, "%s",
                                  here ? xname(obj) : distant_name(obj, xname));
                    obj->quantity = scrquan;
                }
                // Paper burnt by the hero goes through useupf(). Otherwise a partly burnt stack is
                // reduced and weighed again, and a fully burnt one is deleted.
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

// Asks for a target square and leaves it in u.dx and u.dy as map coordinates, not as a direction.
// It returns true on every path, even when the player gives no target.
bool throwspell() {
    pline("どこに向かって呪文を唱える？");
    int cx = u.x, cy = u.y;
    for (;;) {
        // Breaking off the choice does not cancel the spell: the hero's own square becomes the
        // target.
        if (getpos(&cx, &cy, true, "望む場所") < 0 || cx == -10) {
            u.dx = u.x;
            u.dy = u.y;
            return true;
        }
        // A distance of exactly 10 is still allowed. Anything farther asks again, with the cursor
        // where the player left it.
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
        // The target must be on the map, in sight and not within a wall. isok() comes first
        // because the terrain test indexes the map.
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
