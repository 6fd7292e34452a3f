// Monster-against-monster fights and their damage.
#include "combat/mhitm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/mhitu.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/potion.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/dogmove.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/were.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/trap.h"

// Looks through the whole mattk array, so an empty entry does not end the search: a species with
// nothing in its first entry and a kind in its second still counts as having attacks.
bool noattacks(const species *ptr) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind != 0) {
            return false;
        }
    }
    return true;
}

// Read by mdamagem_brain_eating, which does no harm while this is true. fightm sets it false
// before each of its two mattackm calls, so that a value left over from some earlier aim cannot
// decide a fight between monsters.
bool notonhead = false;

namespace {

// Whether the hero watches the fight of the current attack sequence.
bool vis;
// The roll of the current melee attack, and the attacker's weapon in it.
int dieroll;
// Set by wield_and_swing and put back to null by mattackm before each attack entry. A bite that
// follows a sword stroke therefore finds no weapon here, and the tests on otmp in mdamagem and
// melee_blow depend on that reset.
object *otmp;
// The last fight noise the hero heard: its turn and whether it was far.
int noisetime;
bool far_noise;

// Has one place for the feeling and is printed through You. It tells the hero of a pet's end, in
// most places only when vis is false, since a watching hero has already read the message of the
// death itself.
const char brief_feeling[] = "%s気持におそわれたが，すぐに過ぎさった．";

// The technique whose roar doubles a pet's blows while it lasts.
constexpr int TECH_PRIMAL_ROAR = 16;

// The hero can hear: nothing in this world deafens yet.
bool hero_can_hear() {
    // The lines for sounds ask this first, from fight noises to a cancelled breath or a curse's
    // laughter, so a deafness added here would silence them together.
    return true;
}

// "the monster", or "itself" when it is the other one.
char *mon_nam_too(char *buf, monster *mon, monster *other) {
    // buf must have room for LINE_SIZE bytes, because that limit is given to snprintf whatever the
    // caller passes; a longer name is cut. Returning buf lets the call stand directly among the
    // arguments of pline.
    std::snprintf(buf, LINE_SIZE, "%s", mon == other ? "自分自身" : mon_nam(mon));
    return buf;
}

// Keeps a long unseen fight from repeating its noise with each blow. A noise is told when it
// changes between near and far, or when more than 10 turns have passed since the last one told:
// after one on turn 100 the next of the same kind is told on turn 111 at the earliest, as 110 -
// 100 is not above 10.
void noises(monster *magr, const attack_entry *mattk) {
    bool farq = dist2(magr->x, magr->y, u.x, u.y) > 15;
    if (hero_can_hear() && (farq != far_noise || moves - noisetime > 10)) {
        far_noise = farq;
        noisetime = moves;
        You_hear("%s%sを聞いた．", farq ? "遠くで" : "",
                 mattk->kind == ATTACK_EXPLODE ? "爆発音" : "何かが戦う音");
    }
}

// Called by hitmm and missmm only when vis is true, before they print anything. A fighter the hero
// cannot spot gets the unseen-monster mark on its square, and a fighter posing as something else
// is revealed, since its part in the fight gives it away.
void mark_unseen(monster *magr, monster *mdef) {
    if (!canspotmon(magr)) {
        map_invisible(magr->x, magr->y);
    }
    if (!canspotmon(mdef)) {
        map_invisible(mdef->x, mdef->y);
    }
    if (mdef->appearance_kind) {
        seemimic(mdef);
    }
    if (magr->appearance_kind) {
        seemimic(magr);
    }
}

// Tells of a blow that has already been decided as a hit, then hands it to mdamagem and returns
// that result. The message must come first: after the damage the defender may be dead, changed or
// on another square, and its name and visibility would no longer fit.
int hitmm(monster *magr, monster *mdef, const attack_entry *mattk) {
    if (vis) {
        mark_unseen(magr, mdef);
        int compat = could_seduce(magr, mdef, mattk);
        if (compat && !magr->cancelled) {
            char fmt[LINE_SIZE];
            std::snprintf(fmt, sizeof fmt, "%sは%%sに%%s%s．", Monnam(magr),
                          mdef->can_see ? "微笑みかけた" : "語りかけた");
            pline(fmt, mon_nam(mdef), compat == 2 ? "魅力的に" : "誘惑的に");
        } else {
            char fmt[LINE_SIZE], who[LINE_SIZE];
            const char *pattern;
            bool shown = true;
            switch (mattk->kind) {
            case ATTACK_BITE:
                pattern = "%sは%%sに噛みついた．";
                break;
            case ATTACK_BUTT:
                pattern = "%sは%%sに頭突きをくらわした．";
                break;
            case ATTACK_TOUCH:
                pattern = "%sは%%sに触れた．";
                break;
            case ATTACK_STING:
                pattern = "%sは%%sを突きさした．";
                break;
            case ATTACK_TENTACLE:
                pattern = "%sの触手が%%sの体液を吸いとった．";
                break;
            case ATTACK_HUG:
                pattern = "%sは%%sを絞めた．";
                // A hug that involves the monster holding the hero, on either side, prints
                // nothing; the damage below is dealt all the same.
                shown = magr != u.holder && mdef != u.holder;
                break;
            default:
                pattern = "%sの%%sへの攻撃は命中した．";
                break;
            }
            if (shown) {
                std::snprintf(fmt, sizeof fmt, pattern,
                              mattk->kind == ATTACK_TENTACLE ? s_suffix(Monnam(magr))
                                                             : Monnam(magr));
                pline(fmt, mon_nam_too(who, mdef, magr));
            }
        }
    } else {
        noises(magr, mattk);
    }
    return mdamagem(magr, mdef, mattk);
}

// Tells why a blow failed; it changes no hit points. An attack hits when target is above roll, so
// a call from a failed roll has roll at or above target: equality is the near miss with its own
// message, and a larger roll may be credited to a piece of armour.
void missmm(monster *magr, monster *mdef, int target, int roll, const attack_entry *mattk) {
    object *blocker = nullptr;
    if (roll > target) {
        // Starts from the target number and adds the defence of each worn piece in inventory order
        // until the sum passes the roll; that piece is named as the one that stopped the blow.
        // With target 8, roll 11 and two pieces worth 2 each, the sums are 10 and 12, so the
        // second is named. If the sum never passes the roll, no piece is.
        int t = target;
        for (object *o = mdef->inventory; o; o = o->next) {
            if (o->class_code != ARMOR_CLASS ||
                !(o->worn_mask & mdef->worn_mask & WORN_ANY_ARMOR)) {
                continue;
            }
            int base = objects[o->kind].bonus1;
            // Erosion can take away at most the piece's base value, never its enchantment. Base 3,
            // enchantment 1 and erosion 2 give 2; base 1, enchantment 2 and erosion 3 give 2 as
            // well, because only 1 is taken off.
            t += base + o->enchantment - std::min<int>(std::max(o->erosion, o->erosion2), base);
            if (t > roll) {
                blocker = o;
                break;
            }
        }
    }
    if (!vis) {
        noises(magr, mattk);
        return;
    }
    mark_unseen(magr, mdef);
    char fmt[LINE_SIZE], who[LINE_SIZE];
    if (blocker && roll != target && flags.verbose) {
        std::snprintf(fmt, sizeof fmt, "%sは%%sの攻撃を%sによって防いだ．", s_suffix(Monnam(mdef)),
                      xname(blocker));
        pline(fmt, mon_nam_too(who, magr, mdef));
        return;
    }
    const char *pattern = could_seduce(magr, mdef, mattk) && !magr->cancelled
                              ? "%sは%%sに友好的なふりをした．"
                          : roll == target && flags.verbose ? "%sの%%sへの攻撃は空を切った．"
                                                            : "%sの%%sへの攻撃は外れた．";
    std::snprintf(fmt, sizeof fmt, pattern, Monnam(magr));
    pline(fmt, mon_nam_too(who, mdef, magr));
}

// The result of a ranged strike, read from what it did to both.
int ranged_result(monster *magr, monster *mdef, int hp_before) {
    // A ranged attack returns nothing useful about its effect, so hit points are compared with
    // those noted before the shot. Death takes the place of the hit bit, a defender with unchanged
    // or higher hit points counts as missed, and the attacker's death is added on top, as its own
    // ray may have killed it.
    int res = 0;
    if (mdef->hp <= 0) {
        res = FIGHT_DEFENDER_DIED;
    } else if (mdef->hp < hp_before) {
        res = FIGHT_HIT;
    }
    if (magr->hp <= 0) {
        res |= FIGHT_ATTACKER_DIED;
    }
    return res;
}

// Breath at another monster, tried by attack_once only at range. The tests run in a fixed order:
// lined up, not cancelled, not resting from an earlier breath, and then a two in three chance. The
// coughing of a cancelled breather is thus told only when it had a target in line.
int breamm(monster *magr, monster *mdef, const attack_entry *mattk) {
    int kind = breath_kind(mattk);
    if (!linedup(mdef->x, mdef->y, magr->x, magr->y)) {
        return FIGHT_MISSED;
    }
    if (magr->cancelled) {
        if (hero_can_hear()) {
            if (can_see_monster(magr)) {
                pline("%sはせきをした．", Monnam(magr));
            } else {
                You_hear("せきの音を聞いた．");
            }
        }
        return FIGHT_MISSED;
    }
    if (magr->special_timer || !rn2(3)) {
        return FIGHT_MISSED;
    }
    if (!breath_has_ray(kind)) {
        return FIGHT_MISSED; // held: nothing would come of it
    }
    int hp_before = mdef->hp;
    if (can_see_monster(magr)) {
        pline("%sは%sを吐いた！", Monnam(magr), breathwep[kind - 1]);
    }
    // The ray type is negative because a monster sends it: kind 1 gives -20 and kind 3 gives -22.
    // breathwep above is indexed from 0, so kind must be at least 1. The direction is cut down by
    // sgn to one step on each axis.
    buzz(-(20 + kind - 1), mattk->dice, magr->x, magr->y, sgn(tbx), sgn(tby));
    nomul(0);
    // One breath in three tires the breather: special_timer becomes 10 to 29, and the test above
    // refuses further breaths while it is not zero.
    if (!rn2(3)) {
        magr->special_timer = 10 + rn2(20);
    }
    return ranged_result(magr, mdef, hp_before);
}

int spitmm(monster *magr, monster *mdef, const attack_entry *mattk) {
    if (magr->cancelled) {
        if (hero_can_hear()) {
            if (can_see_monster(magr)) {
                pline("%sの喉が乾いたガラガラという音を鳴らした．", s_suffix(mon_nam(magr)));
            } else {
                You_hear("乾いたガラガラと鳴る音を聞いた．");
            }
        }
        return FIGHT_MISSED;
    }
    if (!linedup(mdef->x, mdef->y, magr->x, magr->y)) {
        return FIGHT_MISSED;
    }
    object *venom = m_venom(mattk, "spitmm");
    int range = distmin(magr->x, magr->y, mdef->x, mdef->y);
    if (rn2(6 - range)) {
        // The venom object was made before the roll, so it has to be given back here when it is
        // not spat. On the other path m_throw receives it, and this function does not touch it
        // again.
        dealloc_obj(venom);
        return FIGHT_MISSED;
    }
    // Noted before the throw, since ranged_result can tell a hit only by the hit points that are
    // missing afterwards.
    int hp_before = mdef->hp;
    // the venom lies on no list until it has flown: its word waits with the flight's
    message_hold told_when_it_lands;
    if (can_see_monster(magr)) {
        pline("%sは毒を吐いた！", Monnam(magr));
    }
    m_throw(magr, magr->x, magr->y, sgn(tbx), sgn(tby), range, venom);
    nomul(0);
    return ranged_result(magr, mdef, hp_before);
}

// The defender's passive defence against the attacker.
// The responses that act even when the defender died: acid, draining and magic missiles; true
// when the attacker takes the damage at once.
bool responses_even_in_death(monster *magr, monster *mdef, const attack_entry &pa, bool mhit,
                             bool seen, int &dmg) {
    switch (pa.damage) {
    case DAMAGE_ACID:
        // The acid splashes on half of the blows that hit. Otherwise dmg becomes 0, but true is
        // still returned, so passivemm goes on to subtract nothing and the roll for living
        // defenders is not made.
        if (mhit && rn2(2)) {
            if (seen) {
                pline("%sは%sの酸を浴びた！", Monnam(magr), s_suffix(mon_nam(mdef)));
            }
            if (magr->intrinsics & RESIST_ACID) {
                if (seen) {
                    pline("%sは影響を受けない．", Monnam(magr));
                }
                dmg = 0;
            }
        } else {
            dmg = 0;
        }
        return true;
    case DAMAGE_DISENCHANT:
        // The attacker's weapon is drained even if its blow killed the defender, but not by a
        // cancelled one. An attack without a weapon has a null otmp and loses nothing. False is
        // returned since the attacker takes no damage from this.
        if (mhit && !mdef->cancelled && otmp) {
            (void)drain_item(otmp);
        }
        return false;
    case DAMAGE_MAGIC_MISSILE:
        // A resisting attacker gets false rather than dmg 0. The rolled damage is then dropped
        // either by passivemm returning early or by the default case of living_responses.
        if (resists_magm(magr)) {
            if (seen) {
                shieldeff(magr->x, magr->y);
                pline("魔法の矢の雨はことごとく%sを外した！", mon_nam(magr));
            }
            return false;
        }
        if (seen) {
            if (monsndx(magr->form) == PM_WOODCHUCK) {
                pline("ＺＯＴ！");
            } else {
                pline("%sは突然現れた魔法の矢に撃たれた！", Monnam(magr));
            }
        }
        return true;
    default:
        return false;
    }
}

// A paralysing defender freezes the attacker: a floating eye by its gaze, if the attacker
// meets it and does not reflect it, anything else by touch. As passivemm.
int paralysing_response(monster *magr, monster *mdef, bool mhit, int mdead, bool seen, int turns) {
    // frozen_timer is a single byte, and 127 is the cap used for it throughout this code. A
    // floating eye raises the number of turns to that cap once in four, whatever was rolled.
    turns = std::min(turns, 127);
    if (monsndx(mdef->form) == PM_FLOATING_EYE) {
        if (!rn2(4)) {
            turns = 127;
        }
        // The gaze works only if it is met: the attacker can see and has eyes, the eye can see
        // too, and it is not invisible to the attacker. Reflection is tested last, so it is
        // neither rolled nor told for an attacker that never met the gaze.
        if (magr->can_see && !(magr->form->flags1 & BODY_NO_EYES) && mdef->can_see &&
            (perceives(magr->form) || !mdef->invisible)) {
            char fmt[LINE_SIZE];
            std::snprintf(fmt, sizeof fmt, "%sのにらみは%%sによって%%s．", s_suffix(mon_nam(mdef)));
            if (mon_reflects(magr, seen ? fmt : nullptr)) {
                return mdead | mhit;
            }
            if (seen) {
                pline("%sは%sのにらみで動けなくなった！", Monnam(magr), s_suffix(mon_nam(mdef)));
            }
            magr->can_move = 0;
            magr->frozen_timer = static_cast<uint8_t>(turns);
            return mdead | mhit;
        }
        return FIGHT_HIT;
    }
    if (seen) {
        pline("%sは%sによって動けなくなった．", Monnam(magr), mon_nam(mdef));
    }
    magr->can_move = 0;
    magr->frozen_timer = static_cast<uint8_t>(turns);
    return mdead | mhit;
}

// The defender's cold chills the attacker and heals the defender, which may split; the
// damage left.
int cold_response(monster *magr, monster *mdef, bool seen, int dmg) {
    if (magr->intrinsics & RESIST_COLD) {
        if (seen) {
            pline("%sはひんやりした．", Monnam(magr));
            golemeffects(magr, DAMAGE_COLD, dmg);
        }
        return 0;
    }
    if (seen) {
        pline("%sは突然凍りづけになった！", Monnam(magr));
    }
    // The defender gains half of what the attacker loses, and its maximum rises along if needed.
    // With 30 of 32 hit points and dmg 9 it gains 4 and stands at 34 of 34. At experience level 3
    // the limit is (3 + 1) * 8 = 32, so it then tries to split.
    mdef->hp += dmg / 2;
    if (mdef->hp_max < mdef->hp) {
        mdef->hp_max = mdef->hp;
    }
    if (mdef->hp_max > (mdef->experience_level + 1) * 8) {
        (void)split_mon(mdef, magr);
    }
    return dmg;
}

// The responses of a living defender, which answer two times in three: the damage left for
// the attacker goes on to be taken, or the response settled it with passivemm's result.
blow_part_end living_responses(monster *magr, monster *mdef, const attack_entry &pa, bool mhit,
                               int mdead, bool seen, int &dmg) {
    switch (pa.damage) {
    case DAMAGE_PARALYSIS:
        return blow_ends(paralysing_response(magr, mdef, mhit, mdead, seen, dmg));
    case DAMAGE_COLD:
        dmg = cold_response(magr, mdef, seen, dmg);
        break;
    case DAMAGE_STUN:
        if (!magr->stunned) {
            magr->stunned = 1;
            if (seen) {
                pline("%sは%s．．．", Monnam(magr), stagger(magr->form, "よろめいた"));
            }
        }
        dmg = 0;
        break;
    case DAMAGE_FIRE:
        if (magr->intrinsics & RESIST_FIRE) {
            if (seen) {
                pline("%sは暖かくなった．", Monnam(magr));
                golemeffects(magr, DAMAGE_FIRE, dmg);
            }
            dmg = 0;
            break;
        }
        if (seen) {
            pline("%sは突然とても熱くなった！", Monnam(magr));
        }
        break;
    case DAMAGE_SHOCK:
        if (magr->intrinsics & RESIST_SHOCK) {
            if (seen) {
                pline("%sはピリピリしている．", Monnam(magr));
                golemeffects(magr, DAMAGE_SHOCK, dmg);
            }
            dmg = 0;
            break;
        }
        if (seen) {
            pline("%sは電気ショックをうけた！", Monnam(magr));
        }
        break;
    default:
        // Reached by each kind without a response of its own, and also by a disenchanter whose
        // draining is already done and by magic missiles that were resisted. passivemm has rolled
        // dmg before knowing the kind, so it must be cleared here.
        dmg = 0;
        break;
    }
    return blow_goes_on;
}

// Answers one attack entry with the defender's passive defence and returns the new result of that
// entry: mdead as given, mhit or-ed in as bit 1, and the attacker's death if it came to that.
// mattackm replaces the entry's earlier result with this one, so only the defender's death is
// carried over from the blow.
int passivemm(monster *magr, monster *mdef, bool mhit, int mdead) {
    const species *mddat = mdef->form;
    int i;
    for (i = 0;; i++) {
        if (i >= ATTACKS_PER_SPECIES) {
            return mdead | mhit;
        }
        // The passive defence is the first entry of kind ATTACK_NONE, whose damage kind and dice
        // describe the response. A species whose entries are all in use has none, and the loop
        // then returns without any response.
        if (mddat->mattk[i].kind == ATTACK_NONE) {
            break;
        }
    }
    const attack_entry &pa = mddat->mattk[i];
    // Without a number of dice the species' own level supplies it: at mlevel 3 an entry of 0 dice
    // with 6 sides rolls 4d6. With neither dice nor sides the damage is 0.
    int dmg = pa.dice ? d(pa.dice, pa.sides) : pa.sides ? d(mddat->mlevel + 1, pa.sides) : 0;
    bool seen = can_see_monster(magr);
    if (!responses_even_in_death(magr, mdef, pa, mhit, seen, dmg)) {
        if (mdead || mdef->cancelled) {
            return mdead | mhit;
        }
        // the one-in-three skip is drawn only for a living, uncancelled defender
        if (!rn2(3)) {
            return mdead | mhit;
        }
        if (blow_part_end settled = living_responses(magr, mdef, pa, mhit, mdead, seen, dmg);
            settled.next == blow_next::stops) {
            return settled.result;
        }
    }
    magr->hp -= dmg;
    if (magr->hp > 0) {
        return mdead | mhit;
    }
    // A defender that carries hero_kill_credit passes the credit on: the death of its attacker is
    // then handled by mon_xkilled instead of monkilled. defender_killed makes the same choice for
    // the attacker's side.
    if (mdef->hero_kill_credit) {
        mon_xkilled(magr, "", pa.damage);
    } else {
        monkilled(magr, "", pa.damage);
    }
    return mdead | mhit | FIGHT_ATTACKER_DIED;
}

} // namespace

// Returns the slots that must be covered for an attack of this kind to touch nothing with bare
// skin. Three answers need to be kept apart: -1 means there is no contact, 0 means contact that
// nothing worn can prevent, and a mask means that each slot in it must be filled. mdamagem uses
// this against defenders whose touch petrifies.
long attk_protection(int aatyp) {
    switch (aatyp) {
    case ATTACK_NONE:
    case ATTACK_SPIT:
    case ATTACK_BREATH:
    case ATTACK_EXPLODE:
    case ATTACK_EXPLODE_DEATH:
    case ATTACK_GAZE:
    case ATTACK_SPELLCASTING:
        return -1; // no contact is made
    case ATTACK_CLAW:
    case ATTACK_TOUCH:
    case ATTACK_WEAPON:
        return WORN_GLOVES;
    case ATTACK_KICK:
        return WORN_BOOTS;
    case ATTACK_BUTT:
        return WORN_HELMET;
    case ATTACK_HUG:
        return WORN_CLOAK | WORN_GLOVES;
    default:
        return 0; // no protection is possible
    }
}

// Puts a monster to sleep and tells whether it worked. A how of 0 or more is an object class that
// allows a resistance roll; with a negative one only innate sleep resistance protects. A monster
// that already cannot move is left alone and false is returned, so its timer is not lengthened.
bool sleep_monst(monster *mon, int turns, int how) {
    if ((mon->intrinsics & RESIST_SLEEP) ||
        (how >= 0 && resist(mon, static_cast<char>(how), 0, 0))) {
        shieldeff(mon->x, mon->y);
        return false;
    }
    if (!mon->can_move) {
        return false;
    }
    // A positive sum sleeps on the timer, capped at 127: 100 turns on top of 40 give 127. A sum of
    // 0 or less sets asleep instead, a sleep without a timer. The difference matters because
    // mattackm clears asleep on a struck defender but leaves the timer alone.
    int amt = turns + mon->frozen_timer;
    if (amt > 0) {
        mon->can_move = 0;
        mon->frozen_timer = static_cast<uint8_t>(std::min(amt, 127));
    } else {
        mon->asleep = 1;
    }
    return true;
}

// Frees the hero from a holder that has just lost its strength, so it is to be called after the
// sleep has been set. Nothing happens when the hero's own form does the sticking, or when the hero
// is inside the monster.
void slept_monst(monster *mon) {
    if ((!mon->can_move || mon->asleep) && mon == u.holder && !sticks(youmonst.form) &&
        !u_swallowed()) {
        pline("%sの握る力が弱くなった．", Monnam(mon));
        unstuck(mon);
    }
}

namespace {

// Takes the waiting flag from the defender's strategy. The damage kinds call it when they do
// something a waiting monster cannot ignore, such as theft, blinding or a forced move.
void disturbed(monster *mdef) {
    mdef->strategy &= ~STRAT_WAITFORU;
}

// The defender dies of mdamagem's damage, and what it was may change its killer: the result bits.
int defender_killed(monster *magr, monster *mdef, int adtyp) {
    // The two calls may end with the defender alive, so its hit points are read again afterwards.
    // The record of a dead monster is still read below for its form, and therefore has to outlive
    // its death for as long as this function runs.
    if (magr->hero_kill_credit) {
        mon_xkilled(mdef, "", adtyp);
    } else {
        monkilled(mdef, "", adtyp);
    }
    if (mdef->hp > 0) {
        return FIGHT_MISSED; // saved from death
    }
    // Only a meal swallowed whole passes on such effects, and only to an eater that still lives.
    // The wraith's case returns at once, so the eater does not also grow from the kill in the
    // ordinary way; after the other cases the ordinary growth follows.
    if (adtyp == DAMAGE_DIGESTION && magr->hp > 0) {
        // what the engulfer swallowed whole works on it
        int n = monsndx(mdef->form);
        if (mdef->shapechanger) {
            (void)newcham(magr, nullptr, false, true);
        } else if (n == PM_GREEN_SLIME) {
            (void)newcham(magr, &mons[PM_GREEN_SLIME], false, true);
        } else if (n == PM_WRAITH) {
            (void)grow_up(magr, nullptr);
            return magr->hp > 0 ? FIGHT_DEFENDER_DIED : FIGHT_DEFENDER_DIED | FIGHT_ATTACKER_DIED;
        } else if (n == PM_NURSE) {
            magr->hp = magr->hp_max;
        }
    }
    if (magr->hp > 0 && grow_up(magr, mdef)) {
        return FIGHT_DEFENDER_DIED;
    }
    return FIGHT_DEFENDER_DIED | FIGHT_ATTACKER_DIED;
}

// A steal attack's thief takes the defender's first item (a pet leaves cursed ones).
int steal_from_monster(monster *magr, monster *mdef) {
    object *o = mdef->inventory;
    // A pet passes over cursed items and takes the first that is not. Any other thief takes the
    // first item as it stands. With nothing left to take, the theft fails and the defender is not
    // disturbed.
    if (magr->tameness) {
        while (o && o->cursed) {
            o = o->next;
        }
    }
    if (!o) {
        return FIGHT_MISSED;
    }
    char defname[LINE_SIZE];
    std::snprintf(defname, sizeof defname, "%s", x_monnam(mdef, ARTICLE_THE, nullptr, 0, false));
    // The rider comes off before the saddle is taken away, while the steed still has it.
    if (mdef == u.steed && o->kind == SADDLE) {
        dismount_steed(3);
    }
    obj_extract_self(o);
    // A worn item must be let go of on both sides. The victim's mask and wielded pointer would
    // otherwise go on naming an object that lies in the thief's pack, and the item would arrive
    // there marked as worn.
    if (o->worn_mask) {
        mdef->worn_mask &= ~o->worn_mask;
        if (o == mdef->wielded) {
            mdef->wielded = nullptr;
        }
        update_mon_intrinsics(mdef, o, false, false);
        o->worn_mask = 0;
    }
    // named before it joins the thief's pack, where it may merge into a stack and be freed
    char what[LINE_SIZE];
    std::snprintf(what, sizeof what, "%s", doname(o));
    (void)add_to_minv(magr, o);
    if (vis) {
        pline("%sは%sから%sを盗んだ！", Monnam(magr), defname, what);
    }
    disturbed(mdef);
    // Only nymphs flee with their prize, and only where teleporting is allowed. The second message
    // waits for the move and is told only if the thief can no longer be spotted.
    if (magr->form->mlet == S_NYMPH && !tele_restrict(magr)) {
        (void)rloc(magr, false);
        if (vis && !canspotmon(magr)) {
            pline("%sは突然消えた！", mon_nam(magr));
        }
    }
    return FIGHT_MISSED;
}

} // namespace

namespace {

// ---- the damage kinds of one monster's blow at another, one function a kind

// What the blow under way carries from its damage kind to what follows it.
struct mdamagem_blow {
    monster *magr;
    monster *mdef;
    const attack_entry *mattk;
    // The forms as they were when the blow began. mdamagem_polymorph sets pd anew after it has
    // changed the defender; a part that changes a form and goes on must do likewise.
    const species *pa;
    const species *pd;
    // Starts as the attack's dice. The part for the damage kind may raise, replace or clear it,
    // and mdamagem reads it back only after a part that goes on; a part that ends the blow has its
    // damage ignored.
    int dmg;
    int needs;
    int has;
    // True when the attack lacks the plus this defender requires. Many parts then return early and
    // let mdamagem print that no harm was done. Parts that do not test it can still act, but
    // mdamagem will not take hit points.
    bool cannot_harm;
    // Wider than the attacker's own cancelled flag, because it also covers a special effect
    // stopped by the defender's magic negation. Some parts look at magr->cancelled instead, and
    // the defender's negation does not hold those back.
    bool cancelled;
};

// The result of a blow that killed the defender: the attacker may grow up on it, or die of it.
int defender_died(mdamagem_blow &b) {
    // grow_up is reached only for an attacker that still lives. If it returns nothing, the growth
    // itself was fatal and both deaths are reported.
    return b.magr->hp > 0 && grow_up(b.magr, b.mdef) ? FIGHT_DEFENDER_DIED
                                                     : FIGHT_DEFENDER_DIED | FIGHT_ATTACKER_DIED;
}

// The monster turns to stone; true when it died of it (and was not saved).
bool turned_to_stone(monster *mon) {
    if (vis) {
        pline("%sは石になった！", Monnam(mon));
    }
    // The message stands before this call, while the monster is still there to be named.
    // Afterwards positive hit points mean that it was saved, and callers must not report a death
    // then.
    monstone(mon);
    if (mon->hp > 0) {
        return false;
    }
    if (mon->tameness && !vis) {
        You(brief_feeling, "とても悲しい");
    }
    return true;
}

// The attacker turned to stone by what it touched or by its own gaze thrown back.
int attacker_stoned(monster *magr) {
    return turned_to_stone(magr) ? FIGHT_ATTACKER_DIED : FIGHT_MISSED;
}

// The defender turns to stone, by a stoning blow or a petrifier's corpse swung at it.
blow_part_end defender_stoned(mdamagem_blow &b) {
    // The order of the tests matters: first a cure the defender has at hand, then a form that
    // turns into a stone golem, then plain resistance, and stoning last. The cure may itself be
    // fatal, so hit points are read after it.
    if (munstone(b.mdef, false)) {
        return blow_ends(b.mdef->hp > 0 ? FIGHT_MISSED : defender_died(b));
    }
    if (poly_when_stoned(b.pd)) {
        mon_to_stone(b.mdef);
        b.dmg = 0;
        return blow_ends(FIGHT_MISSED);
    }
    if (resists_stoning(b.mdef)) {
        // For a resisting defender a stoning attack does nothing, while a petrifier's corpse used
        // as a club still does 1 point. With 0 mdamagem then reports a miss, with 1 an ordinary
        // hit.
        b.dmg = b.mattk->damage == DAMAGE_PETRIFICATION ? 0 : 1;
        return blow_goes_on;
    }
    return blow_ends(turned_to_stone(b.mdef) ? defender_died(b) : FIGHT_MISSED);
}

// A lit torch swung at a defender that fire harms.
void torch_burns(mdamagem_blow &b) {
    const bool water = monsndx(b.pd) == PM_WATER_ELEMENTAL;
    if (!hero_blind()) {
        char owner[OBJ_NAME_BUFSZ];
        pline("%s%sは%s%sを%s．", Shk_Your(owner, otmp), xname(otmp), mon_nam(b.mdef),
              water ? "の一部" : "", water ? "蒸発させた" : "燃やした");
    }
    burn_faster(otmp, 1);
    // The fire adds 1 point, and 1 to 3 more against a defender that resists cold, so 2 to 4 in
    // that case. This comes on top of the weapon's damage already in dmg. Carried things are
    // reached only if burnarmor, tried half of the time, succeeds.
    b.dmg++;
    if (b.mdef->intrinsics & RESIST_COLD) {
        b.dmg += rnd(3);
    }
    if (!rn2(2) && burnarmor(b.mdef)) {
        fire_reaches_carried(b.mdef);
    }
}

// A weapon that struck a defender whose touch corrodes or rusts takes a step of erosion.
void weapon_eroded_by(mdamagem_blow &b) {
    if (b.mdef->cancelled) {
        return;
    }
    const int material = objects_material(otmp->kind);
    // Corrosion and rust are counted separately, in erosion2 and erosion, each up to 3. Corrosion
    // goes first and excludes rust, so one blow costs at most one step. An iron weapon fully
    // corroded can still rust against a defender that does both; copper can only corrode.
    const bool corrodes = dmgtype(b.pd, DAMAGE_CORROSION) &&
                          (material == MAT_COPPER || material == MAT_IRON) && otmp->erosion2 < 3;
    const bool rusts =
        !corrodes && dmgtype(b.pd, DAMAGE_RUST) && material == MAT_IRON && otmp->erosion < 3;
    if (!corrodes && !rusts) {
        return;
    }
    const bool seen = pos_in_sight(b.mdef->x, b.mdef->y);
    // Grease and proofing stop the erosion for certain, a blessing two times in three. The grease
    // that saved the weapon is itself used up half of the time.
    if (otmp->greased || otmp->proofed || (otmp->blessed && rn2(3))) {
        if (seen && flags.verbose) {
            pline("%sの武器は影響を受けない．", s_suffix(Monnam(b.magr)));
        }
        if (otmp->greased && !rn2(2)) {
            otmp->greased = 0;
        }
        return;
    }
    const int before = corrodes ? otmp->erosion2 : otmp->erosion;
    if (seen) {
        pline("%sの%sは%s%s！", Monnam(b.magr), xname(otmp), before ? "さらに" : "",
              corrodes ? "腐食した" : "錆びた");
    }
    if (corrodes) {
        otmp->erosion2++;
    } else {
        otmp->erosion++;
    }
}

// Also the part of DAMAGE_HEALING and DAMAGE_LYCANTHROPY.
blow_part_end mdamagem_physical(mdamagem_blow &b) {
    if (b.mattk->kind == ATTACK_WEAPON && otmp) {
        // A petrifier's corpse leaves the usual weapon sums aside: either it stones the defender,
        // or the defender's resistance settles the damage.
        if (petrifying_corpse(otmp)) {
            return defender_stoned(b);
        }
        int skill = objects[otmp->kind].skill;
        // Weapons used other than as intended: launchers, missiles held in the hand, ammunition,
        // an unlit lightsaber, and polearms or lances at close quarters. Missiles and ammunition
        // have negative skills, which is why those ranges run from the larger number to the
        // smaller. Such a blow does 1 or 2 points in place of the attack's dice: a roll of 6 with
        // a swung bow still becomes 1 or 2.
        bool wrong_way =
            (otmp->class_code == WEAPON_CLASS && skill >= skill::bow && skill <= skill::crossbow) ||
            ((otmp->class_code == WEAPON_CLASS || otmp->class_code == TOOL_CLASS) &&
             (skill >= -skill::boomerang && skill <= -skill::dart)) ||
            ((otmp->class_code == WEAPON_CLASS || otmp->class_code == GEM_CLASS) &&
             skill >= -skill::crossbow && skill <= -skill::bow) ||
            (skill == skill::lightsaber && !otmp->lit) ||
            ((otmp->class_code == WEAPON_CLASS || otmp->class_code == TOOL_CLASS) &&
             (skill == skill::polearms || skill == skill::lance));
        if (monsndx(b.pd) == PM_SHADE) {
            b.dmg = otmp->kind == SILVER_ARROW ? rnd(2) : 0;
        } else if (wrong_way) {
            b.dmg = rnd(2);
        } else {
            b.dmg += dmgval(otmp, b.mdef);
        }
        if (otmp->kind == TORCH && otmp->lit && !(b.mdef->intrinsics & RESIST_FIRE)) {
            torch_burns(b);
        }
        if (objects_material(otmp->kind) == MAT_SILVER && hates_silver(b.pd)) {
            b.dmg += 8;
            if (vis) {
                pline("銀が%sを焦がした！", mon_nam(b.mdef));
            }
        }
        if (otmp->kind == WOODEN_STAKE && is_vampire(b.pd)) {
            char attacker[MONNAM_BUFSZ];
            std::snprintf(attacker, sizeof attacker, "%s", Monnam(b.magr));
            if (otmp->artifact == ART_STAKE_OF_VAN_HELSING && !rn2(10)) {
                if (vis) {
                    pline("%sは%sの心臓を杭で突き刺した．", attacker, mon_nam(b.mdef));
                    pline("%sの身体は蒸発した！", Monnam(b.mdef));
                }
                mondead(b.mdef);
                if (b.mdef->hp > 0) {
                    return blow_ends(FIGHT_MISSED);
                }
                return blow_ends(defender_died(b));
            }
            if (vis) {
                pline("%sは%sに杭を打ち込んだ．", attacker, mon_nam(b.mdef));
            }
            b.dmg += rnd(6) + (otmp->artifact == ART_STAKE_OF_VAN_HELSING ? 2 : 0);
        }
        // The artifact receives a pointer to dmg and may change it, and it may end the defender
        // itself. That death has been dealt with when the call returns, so the blow must stop here
        // instead of going on to kill the defender a second time in mdamagem.
        if (otmp->artifact) {
            (void)artifact_hit(b.magr, b.mdef, otmp, &b.dmg, dieroll);
            if (b.mdef->hp <= 0) { // a bane's cancelling ended it
                return blow_ends(defender_died(b));
            }
        }
        // A weapon that did nothing counts as a miss and leaves before the erosion, so only a blow
        // that did damage can corrode or rust it.
        if (b.dmg == 0) {
            return blow_ends(FIGHT_MISSED);
        }
        weapon_eroded_by(b);
    } else {
        if (b.cannot_harm) {
            return blow_goes_on;
        }
        if (b.mattk->kind == ATTACK_KICK && (b.pd->flags1 & BODY_THICK_HIDE)) {
            b.dmg = 0;
        } else if (monsndx(b.pa) == PM_PURPLE_WORM && monsndx(b.pd) == PM_SHRIEKER) {
            // A purple worm's ordinary blow leaves a shrieker at least 1 hit point: with 5 left, a
            // blow of 9 is cut to 4.
            b.dmg = std::min(b.dmg, b.mdef->hp - 1);
        }
    }
    return blow_goes_on;
}

// Fire first ends a golem of straw, paper or wax outright, whatever the dice said. For other
// defenders it burns what they carry and adds that to the damage. A blow that cannot harm skips
// this, so the belongings are spared too.
blow_part_end mdamagem_fire(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    if (b.cancelled) {
        b.dmg = 0;
        return blow_ends(FIGHT_MISSED);
    }
    if (vis) {
        pline("%sは%s！", Monnam(b.mdef), on_fire(b.pd, b.mattk));
    }
    if (monsndx(b.pd) == PM_STRAW_GOLEM || monsndx(b.pd) == PM_PAPER_GOLEM ||
        monsndx(b.pd) == PM_WAX_GOLEM) {
        if (vis) {
            pline("%sは灰になった！", Monnam(b.mdef));
        }
        mondied(b.mdef);
        if (b.mdef->hp > 0) {
            return blow_ends(FIGHT_MISSED);
        }
        if (b.mdef->tameness && !vis) {
            pline("%sよ，安らかに燃えん事を．", mon_nam(b.mdef));
        }
        return blow_ends(defender_died(b));
    }
    // The order decides what resistance covers. Scrolls and spellbooks burn before the resistance
    // is tested, so their share is wiped out with the rest; potions come after it and hurt even a
    // resister. With 6 from the dice, 2 from scrolls and 3 from potions, a resister takes 3 and
    // another defender 11.
    b.dmg += destroy_mitem(b.mdef, SCROLL_CLASS, DAMAGE_FIRE);
    b.dmg += destroy_mitem(b.mdef, SPBOOK_CLASS, DAMAGE_FIRE);
    if (b.mdef->intrinsics & RESIST_FIRE) {
        if (vis) {
            pline("%sは炎で燃えないようだ！", Monnam(b.mdef));
        }
        shieldeff(b.mdef->x, b.mdef->y);
        golemeffects(b.mdef, DAMAGE_FIRE, b.dmg);
        b.dmg = 0;
    }
    b.dmg += destroy_mitem(b.mdef, POTION_CLASS, DAMAGE_FIRE);
    return blow_goes_on;
}

blow_part_end mdamagem_cold(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    if (b.cancelled) {
        return blow_ends(FIGHT_MISSED);
    }
    if (vis) {
        pline("%sは氷で覆われた！", Monnam(b.mdef));
    }
    if (b.mdef->intrinsics & RESIST_COLD) {
        if (vis) {
            pline("氷は%sを凍らせることができないようだ！", mon_nam(b.mdef));
        }
        shieldeff(b.mdef->x, b.mdef->y);
        golemeffects(b.mdef, DAMAGE_COLD, b.dmg);
        b.dmg = 0;
    }
    // Comes after the resistance has cleared the damage, so bursting potions can still hurt a
    // defender that the cold itself cannot.
    b.dmg += destroy_mitem(b.mdef, POTION_CLASS, DAMAGE_COLD);
    return blow_goes_on;
}

blow_part_end mdamagem_shock(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    if (b.cancelled) {
        return blow_ends(FIGHT_MISSED);
    }
    if (vis) {
        pline("%sは衝撃をくらった！", Monnam(b.mdef));
    }
    // Wands are destroyed before the resistance is tested and rings after it, so a resisting
    // defender is spared the damage from its wands but not that from its rings.
    b.dmg += destroy_mitem(b.mdef, WAND_CLASS, DAMAGE_SHOCK);
    if (b.mdef->intrinsics & RESIST_SHOCK) {
        if (vis) {
            pline("衝撃は%sに影響を与えない！", mon_nam(b.mdef));
        }
        shieldeff(b.mdef->x, b.mdef->y);
        golemeffects(b.mdef, DAMAGE_SHOCK, b.dmg);
        b.dmg = 0;
    }
    b.dmg += destroy_mitem(b.mdef, RING_CLASS, DAMAGE_SHOCK);
    return blow_goes_on;
}

blow_part_end mdamagem_sleep(mdamagem_blow &b) {
    if (b.cannot_harm || b.cancelled) {
        return blow_goes_on;
    }
    // A reflected gaze turns on the gazer, which may fall asleep for 1 to 10 turns by its own
    // power. The blow goes on with dmg 0, and mdamagem reports it as a miss.
    if (b.mattk->kind == ATTACK_GAZE &&
        mon_reflects(b.mdef, vis ? "しかしそれは%sの%sで反射した！" : nullptr)) {
        b.dmg = 0;
        if (sleep_monst(b.magr, rnd(10), -1) && vis) {
            pline("%sは眠り込んだ．", Monnam(b.magr));
        }
        return blow_goes_on;
    }
    if (!b.mdef->asleep && sleep_monst(b.mdef, rnd(10), -1)) {
        if (vis) {
            pline("%sは%sによって眠りにおちた．", Monnam(b.mdef), mon_nam(b.magr));
        }
        disturbed(b.mdef);
        // The defender may have been holding the hero, and a sleeping holder loses its grip.
        slept_monst(b.mdef);
    }
    return blow_goes_on;
}

blow_part_end mdamagem_death(mdamagem_blow &b) {
    // Fifteen times in sixteen this is just the attack's dice. The sixteenth time the death magic
    // is tried, and even then the undead and those who resist magic suffer no more than the dice.
    if (rn2(16)) {
        return blow_goes_on;
    }
    if (b.mattk->kind == ATTACK_GAZE) {
        if (vis) {
            pline("%sは集中して睨みつけた！", Monnam(b.magr));
        }
        // Reflection is asked for twice: the first call decides, and the second supplies the
        // message once the shield effect has been shown. The thrown-back gaze then kills the
        // attacker unless it resists magic, in which case the blow goes on with dmg 0.
        if (mon_reflects(b.mdef, nullptr)) {
            b.dmg = 0;
            if (vis) {
                shieldeff(b.mdef->x, b.mdef->y);
                (void)mon_reflects(b.mdef, "しかしそれは%sの%sで反射した！");
            }
            if (resists_magm(b.magr)) {
                if (vis) {
                    pline("%sは一瞬震えた．．．", Monnam(b.magr));
                }
                return blow_goes_on;
            }
            if (vis) {
                pline("%sは死んだ！", Monnam(b.magr));
            }
            mondied(b.magr);
            if (b.magr->hp > 0) {
                return blow_ends(FIGHT_MISSED);
            }
            if (b.magr->tameness && !vis) {
                You(brief_feeling, "とても悲しい");
            }
            return blow_ends(FIGHT_ATTACKER_DIED);
        }
    }
    if (is_undead(b.pd)) {
        if (vis) {
            pline("何かが動かなかった．．．");
        }
    } else if (resists_magm(b.mdef)) {
        if (vis) {
            pline("%sは一瞬震えた．．．", Monnam(b.mdef));
        }
    } else {
        // Death is dealt as damage equal to the hit points left, so mdamagem's common ending
        // handles the kill, the credit and a possible rescue. An attacker that cannot harm this
        // defender is therefore still held back there.
        b.dmg = b.mdef->hp;
    }
    return blow_goes_on;
}

// Also the part of DAMAGE_DEX_POISON and DAMAGE_CON_POISON.
blow_part_end mdamagem_str_poison(mdamagem_blow &b) {
    // The poison works in one blow out of eight; otherwise the dice stand alone. Without
    // resistance it then adds 6 to 15 points nine times in ten and is deadly the tenth time, which
    // makes one deadly blow in 80.
    if (b.cannot_harm || b.cancelled || rn2(8)) {
        return blow_goes_on;
    }
    if (vis) {
        pline("%sの%sは毒されている！", Monnam(b.magr),
              b.mattk->kind == ATTACK_BITE    ? "歯"
              : b.mattk->kind == ATTACK_STING ? "針"
                                              : "攻撃");
    }
    if (b.mdef->intrinsics & RESIST_POISON) {
        if (vis) {
            pline("%sは毒の影響を受けない．", Monnam(b.mdef));
        }
    } else if (rn2(10)) {
        b.dmg += rn2(10) + 6;
    } else {
        if (vis) {
            pline("毒は致死量だった．．．");
        }
        b.dmg = b.mdef->hp;
    }
    return blow_goes_on;
}

blow_part_end mdamagem_acid(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    // Only the attacker's own cancellation stops the acid; the defender's magic negation, which
    // b.cancelled would include, does not.
    if (b.magr->cancelled) {
        return blow_ends(FIGHT_MISSED);
    }
    if (b.mdef->intrinsics & RESIST_ACID) {
        if (vis) {
            pline("%sは酸につつまれた．しかしなんともないようだ．", Monnam(b.mdef));
        }
        b.dmg = 0;
    } else if (vis) {
        pline("%sは酸につつまれた！", Monnam(b.mdef));
        pline("%sは焼かれた！", Monnam(b.mdef));
    }
    // The two erosion rolls stand outside the resistance test, so a defender immune to acid can
    // still have its armour or weapon eaten.
    if (!rn2(30)) {
        erode_armor(b.mdef, true);
    }
    if (!rn2(6)) {
        erode_obj(b.mdef->wielded, true, true);
    }
    return blow_goes_on;
}

blow_part_end mdamagem_blinding(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    if (can_blnd(b.magr, b.mdef, b.mattk->kind, nullptr)) {
        if (vis && b.mdef->can_see) {
            pline("%sは目を潰された．", Monnam(b.mdef));
        }
        // New blindness is added to what is left of the old and capped at 127: 20 rolled on top of
        // 115 gives 127, not 135. The dice are rolled anew as a time, and the blow ends without
        // taking hit points.
        int t = std::min(d(b.mattk->dice, b.mattk->sides) + b.mdef->blind_timer, 127);
        b.mdef->blind_timer = static_cast<uint8_t>(t);
        b.mdef->can_see = 0;
        disturbed(b.mdef);
    }
    return blow_ends(FIGHT_MISSED);
}

// An attacker that is not cancelled stuns for certain, then deals its blow as a physical one, with
// the weapon's part if it is a weapon attack. A cancelled one is left with the dice alone.
blow_part_end mdamagem_stun(mdamagem_blow &b) {
    if (b.magr->cancelled) {
        return blow_goes_on;
    }
    if (can_see_monster(b.mdef)) {
        pline("%sはすこし%s．", Monnam(b.mdef), stagger(b.pd, "よろめいた"));
    }
    b.mdef->stunned = 1;
    return mdamagem_physical(b);
}

blow_part_end mdamagem_slow(mdamagem_blow &b) {
    if (b.cannot_harm || b.cancelled) {
        return blow_goes_on;
    }
    if (b.mdef->speed != 1) {
        // The speed is compared before and after, because the adjustment may change nothing; the
        // message appears only if it did. A defender already at the lowest setting tested here is
        // not slowed again.
        unsigned before = b.mdef->speed;
        mon_adjust_speed(b.mdef, -1, nullptr);
        disturbed(b.mdef);
        if (b.mdef->speed != before && vis) {
            pline("%sは動作がのろくなった．", Monnam(b.mdef));
        }
    }
    return blow_goes_on;
}

blow_part_end mdamagem_paralysis(mdamagem_blow &b) {
    if (b.cannot_harm || b.cancelled) {
        return blow_goes_on;
    }
    // Only a defender that can still move is frozen, so repeated blows do not renew the 1 to 10
    // turns. The dice damage is dealt either way.
    if (b.mdef->can_move) {
        if (vis) {
            pline("%sは%sによって動けなくなった．", Monnam(b.mdef), mon_nam(b.magr));
        }
        b.mdef->can_move = 0;
        b.mdef->frozen_timer = static_cast<uint8_t>(rnd(10));
        disturbed(b.mdef);
    }
    return blow_goes_on;
}

// Between monsters there is no wound to a leg as such: a blow that is not cancelled does physical
// damage, and a cancelled one does nothing.
blow_part_end mdamagem_leg_wounding(mdamagem_blow &b) {
    if (b.cancelled) {
        return blow_ends(FIGHT_MISSED);
    }
    return mdamagem_physical(b);
}

// Also the part of DAMAGE_WRAP.
blow_part_end mdamagem_sticking(mdamagem_blow &b) {
    if (b.cancelled) {
        return blow_ends(FIGHT_MISSED);
    }
    // Nothing gets stuck between two monsters, so what remains is the damage from the dice.
    return blow_goes_on;
}

// Takes the defender's whole gold and never any hit points. The thief then teleports away if the
// level allows it; a cancelled thief, or a victim without gold, leaves both where they are.
blow_part_end mdamagem_gold_theft(mdamagem_blow &b) {
    b.dmg = 0;
    if (!b.magr->cancelled && b.mdef->gold > 0) {
        b.magr->gold += b.mdef->gold;
        b.mdef->gold = 0;
        disturbed(b.mdef);
        if (vis) {
            pline("%sは%sから金貨を盗んだ．", Monnam(b.magr), mon_nam(b.mdef));
        }
        if (!tele_restrict(b.magr)) {
            (void)rloc(b.magr, false);
            if (vis && !canspotmon(b.magr)) {
                pline("%sは突然消えた！", mon_nam(b.magr));
            }
        }
    }
    return blow_ends(FIGHT_MISSED);
}

// Also the part of DAMAGE_CHARM_THEFT and DAMAGE_SEDUCTION.
blow_part_end mdamagem_item_theft(mdamagem_blow &b) {
    // A cancelled thief cannot steal and deals its dice as ordinary damage instead. Otherwise the
    // theft replaces the damage.
    if (b.magr->cancelled) {
        return blow_goes_on;
    }
    return blow_ends(steal_from_monster(b.magr, b.mdef));
}

blow_part_end mdamagem_teleport(mdamagem_blow &b) {
    if (b.cancelled) {
        return blow_goes_on;
    }
    // A defender that this blow would kill is not moved, so it dies where it stood. One that
    // survives is moved first and loses the hit points afterwards, on its new square.
    if (b.dmg < b.mdef->hp && !tele_restrict(b.mdef)) {
        disturbed(b.mdef);
        (void)rloc(b.mdef, false);
        if (vis && !canspotmon(b.mdef) && b.mdef != u.steed) {
            pline("%sは突然消えた！", mon_nam(b.mdef));
        }
    }
    return blow_goes_on;
}

blow_part_end mdamagem_confusion(mdamagem_blow &b) {
    if (b.cannot_harm || b.magr->cancelled) {
        return blow_goes_on;
    }
    // An attacker whose special_timer is running cannot confuse, though its dice damage is still
    // dealt.
    if (!b.mdef->confused && !b.magr->special_timer) {
        if (vis) {
            pline("%sは混乱しているように見える．", Monnam(b.mdef));
        }
        b.mdef->confused = 1;
        disturbed(b.mdef);
    }
    return blow_goes_on;
}

blow_part_end mdamagem_hallucination(mdamagem_blow &b) {
    // Works through sight: the attacker needs eyes and the defender must be able to see. Between
    // monsters the effect is confusion, and no hit points are lost.
    if (!b.magr->cancelled && !(b.pa->flags1 & BODY_NO_EYES) && b.mdef->can_see) {
        if (vis) {
            pline("%sは%s混乱しているように見える．", Monnam(b.mdef),
                  b.mdef->confused ? "ますます" : "");
        }
        b.mdef->confused = 1;
        disturbed(b.mdef);
    }
    return blow_ends(FIGHT_MISSED);
}

blow_part_end mdamagem_calming(mdamagem_blow &b) {
    int n = monsndx(b.pd);
    // Arch-enemies, Medusa, covetous and unique monsters cannot be calmed and take the dice damage
    // instead. For others the calming works only if one of the two is tame, and it leaves the
    // defender peaceful but no longer a pet.
    if (b.mdef->is_arch_enemy || n == PM_MEDUSA || is_covetous(b.pd) ||
        (b.pd->geno & BIRTH_UNIQUE)) {
        return blow_goes_on;
    }
    if (b.magr->tameness || b.mdef->tameness) {
        if (vis) {
            pline("%sは落ち着いたようだ．", Monnam(b.mdef));
        }
        // A calmed steed throws its rider before it stops being tame.
        if (b.mdef == u.steed) {
            dismount_steed(2);
        }
        b.mdef->peaceful = 1;
        b.mdef->tameness = 0;
    }
    return blow_ends(FIGHT_MISSED);
}

blow_part_end mdamagem_tickling(mdamagem_blow &b) {
    if (b.cancelled) {
        return blow_goes_on;
    }
    if (b.mdef->can_move) {
        if (vis) {
            pline("%sは容赦なく%sをくすぐった．", Monnam(b.magr), mon_nam(b.mdef));
        }
        b.mdef->can_move = 0;
        b.mdef->frozen_timer = static_cast<uint8_t>(rnd(10));
        disturbed(b.mdef);
    }
    return blow_goes_on;
}

blow_part_end mdamagem_disenchant(mdamagem_blow &b) {
    // The blow does only its dice damage here. Draining the enchantment of a weapon happens in the
    // passive response, when such a monster is the one being struck.
    return blow_goes_on;
}

blow_part_end mdamagem_level_drain(mdamagem_blow &b) {
    if (b.cannot_harm || b.cancelled) {
        return blow_goes_on;
    }
    // A tame vampire feeds on a bite into something with blood, even if no level is drained. A
    // victim of nutrition 400 puts its hunger off by 400 / 20 + 1 = 21.
    if (b.magr->tameness && !b.magr->is_minion && is_vampire(b.pa) &&
        b.mattk->kind == ATTACK_BITE && has_blood(b.pd) && (!is_undead(b.pd) || is_vampire(b.pd))) {
        dog_hungry_later(b.magr, b.pd->cnutrit / 20 + 1);
    }
    if (rn2(2) && !resists_drli(b.mdef)) {
        // When the drain works, 2d6 replaces the attack's own dice. The same number comes off the
        // maximum here and off the current hit points in mdamagem. A defender at level 0 has no
        // level to lose, so its remaining hit points become the damage.
        b.dmg = d(2, 6);
        if (vis) {
            pline("%sは突然弱くなったように見えた！", Monnam(b.mdef));
        }
        b.mdef->hp_max -= b.dmg;
        if (b.mdef->experience_level == 0) {
            b.dmg = b.mdef->hp;
        } else {
            b.mdef->experience_level--;
        }
    }
    return blow_goes_on;
}

blow_part_end mdamagem_energy_drain(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    if (resists_magm(b.mdef)) {
        if (vis) {
            shieldeff(b.mdef->x, b.mdef->y);
            pline("%sは影響を受けない．", Monnam(b.mdef));
        }
    } else {
        // The drain is 2 to 6 at level 5 and exactly 1 at level 0, where rnd is not called. Energy
        // stops at 0, and the maximum is lowered only if it covers the whole drain, so neither
        // goes below zero.
        int drain = (b.mdef->experience_level > 0 ? rnd(b.mdef->experience_level) : 0) + 1;
        b.mdef->energy = std::max(0, b.mdef->energy - drain);
        if (b.mdef->energy_max > 0 && b.mdef->energy_max >= drain) {
            b.mdef->energy_max -= drain;
        }
    }
    return blow_ends(FIGHT_MISSED);
}

// Also the part of DAMAGE_ROT.
blow_part_end mdamagem_rust(mdamagem_blow &b) {
    if (b.magr->cancelled) {
        return blow_goes_on;
    }
    int n = monsndx(b.pd);
    // Rust fells an iron golem, rot a wooden or leather one, at once and whatever the dice said.
    // Other defenders have only their armour damaged and lose no hit points.
    bool falls = b.mattk->damage == DAMAGE_RUST ? n == PM_IRON_GOLEM
                                                : (n == PM_WOOD_GOLEM || n == PM_LEATHER_GOLEM);
    if (falls) {
        if (vis) {
            pline("%sはバラバラに崩れた！", Monnam(b.mdef));
        }
        mondied(b.mdef);
        if (b.mdef->hp > 0) {
            return blow_ends(FIGHT_MISSED);
        }
        if (b.mdef->tameness && !vis) {
            pline(b.mattk->damage == DAMAGE_RUST ? "%sよ，安らかに錆びん事を．"
                                                 : "%sよ，安らかに腐らん事を．",
                  mon_nam(b.mdef));
        }
        return blow_ends(defender_died(b));
    }
    hurtmarmor(b.mdef, b.mattk->damage);
    disturbed(b.mdef);
    return blow_ends(FIGHT_MISSED);
}

blow_part_end mdamagem_corrosion(mdamagem_blow &b) {
    if (b.magr->cancelled) {
        return blow_goes_on;
    }
    // Corrosion works on the armour alone; the blow ends as a miss and the dice are not used. Only
    // a cancelled attacker falls back on them.
    hurtmarmor(b.mdef, DAMAGE_CORROSION);
    disturbed(b.mdef);
    return blow_ends(FIGHT_MISSED);
}

blow_part_end mdamagem_brain_eating(mdamagem_blow &b) {
    if (!notonhead && !(b.pd->flags1 & BODY_NO_HEAD)) {
        // A helmet stops seven attacks out of eight, with the dice damage as well. A mindless
        // defender that is reached takes the dice but not the extra 1 to 10, and the eater is not
        // fed by it.
        if ((b.mdef->worn_mask & WORN_HELMET) && rn2(8)) {
            if (vis) {
                pline("%sの兜は%sの頭への攻撃を防いだ．", s_suffix(Monnam(b.mdef)),
                      mon_nam(b.magr));
            }
            return blow_ends(FIGHT_MISSED);
        }
        if (vis) {
            pline("%sの脳は食べられた！", Monnam(b.mdef));
        }
        if (mindless(b.pd)) {
            if (vis) {
                pline("%sは気づいていない．", Monnam(b.mdef));
            }
            return blow_goes_on;
        }
        b.dmg += rnd(10);
        // A pet that eats a brain is fed for 1 to 60 turns and loses its confusion. Other
        // attackers have no pet extension looked up, so e is null for them.
        if (pet_extension *e = b.magr->tameness ? edog(b.magr) : nullptr) {
            e->hungry_time += rnd(60);
            b.magr->confused = 0;
        }
        if (b.dmg >= b.mdef->hp && vis) {
            pline("%sの最期の思考が薄れてゆき，消えた．．．", s_suffix(Monnam(b.mdef)));
        }
    } else {
        if (vis) {
            pline("%sは傷ついたようには見えない．", Monnam(b.mdef));
        }
        return blow_ends(FIGHT_MISSED);
    }
    return blow_goes_on;
}

blow_part_end mdamagem_digestion(mdamagem_blow &b) {
    int n = monsndx(b.pd);
    // Swallowing Death, Pestilence or Famine kills the eater instead of the meal. Only an eater
    // that is saved survives it, and then the blow counts as a miss.
    if (n == PM_DEATH || n == PM_PESTILENCE || n == PM_FAMINE) {
        if (vis) {
            pline("%s%s！", Monnam(b.magr),
                  n == PM_DEATH ? "は激しく嘔吐し死んだ"
                  : n == PM_PESTILENCE
                      ? "は痙攣したようにせきこみ倒れた"
                      : "は弱々しく吐きもどしたかと思うと，体がしぼみ死んでしまった");
        }
        mondied(b.magr);
        if (b.magr->hp > 0) {
            return blow_ends(FIGHT_MISSED);
        }
        if (b.magr->tameness && !vis) {
            You(brief_feeling, "不安な");
        }
        return blow_ends(FIGHT_ATTACKER_DIED);
    }
    if (flags.verbose && hero_can_hear()) {
        verbalize("げっぷ！");
    }
    // A swallowed defender is given damage equal to its remaining hit points. Its life-saving
    // amulet is used up beforehand, so it cannot bring the wearer back from the death that follows
    // in mdamagem.
    b.dmg = b.mdef->hp;
    if (object *amulet = mlifesaver(b.mdef)) {
        m_useup(b.mdef, amulet);
    }
    // a pet that swallows its prey whole is fed by it as by the corpse
    if (corpse_chance(b.mdef, b.magr, true) && b.magr->hp > 0 && b.magr->tameness &&
        !b.magr->is_minion && edog(b.magr) && !(b.pd->geno & BIRTH_NO_CORPSE)) {
        // A corpse is made just long enough to ask what it would be worth to this pet, and is
        // freed again at once. Its weight has to be worked out anew after the species is set,
        // because it was made without one.
        object *corpse = mksobj(CORPSE, false, false);
        corpse->species = n;
        corpse->total_weight = static_cast<uint32_t>(weight(corpse));
        int nutrit = dog_nutrition(b.magr, corpse);
        dealloc_obj(corpse);
        if (nutrit > 1) {
            // The meal is worth half its corpse, but never less than 1: 300 becomes 150, and 1
            // stays 1. The eating time below is cut to a quarter, rounded up, so 10 becomes 3 and
            // 2 becomes 1.
            nutrit /= 2;
        }
        edog(b.magr)->hungry_time += nutrit;
        if (b.magr->eating_timer > 1) {
            b.magr->eating_timer = (b.magr->eating_timer + 3) / 4;
        }
    }
    return blow_goes_on;
}

blow_part_end mdamagem_curse(mdamagem_blow &b) {
    if (b.cannot_harm) {
        return blow_goes_on;
    }
    // A gremlin's curse works only at night; by day its blow is just the dice. Other cursers are
    // not bound to the hour, but for each of them only one blow in ten takes effect.
    if (monsndx(b.pa) == PM_GREMLIN && !night()) {
        return blow_goes_on;
    }
    if (b.magr->cancelled || rn2(10)) {
        return blow_goes_on;
    }
    // The defender loses its powers for good measure before its form is looked at: a lycanthrope
    // in animal shape changes, and a clay golem is destroyed outright.
    b.mdef->cancelled = 1;
    disturbed(b.mdef);
    if ((b.pd->flags2 & NATURE_LYCANTHROPE) && b.pd->mlet != S_HUMAN) {
        were_change(b.mdef);
    }
    if (monsndx(b.pd) == PM_CLAY_GOLEM) {
        if (vis) {
            pline("何かの文字が%sの頭から消えた！", s_suffix(mon_nam(b.mdef)));
            pline("%sは破壊された！", Monnam(b.mdef));
        }
        mondied(b.mdef);
        if (b.mdef->hp > 0) {
            return blow_ends(FIGHT_MISSED);
        }
        if (b.mdef->tameness && !vis) {
            You(brief_feeling, "奇妙に悲しい");
        }
        return blow_ends(defender_died(b));
    }
    if (hero_can_hear()) {
        if (vis) {
            pline("%sはくすくす笑った．", Monnam(b.magr));
        } else {
            You_hear("笑い声を聞いた．");
        }
    }
    return blow_goes_on;
}

blow_part_end mdamagem_stoning(mdamagem_blow &b) {
    if (b.magr->cancelled) {
        return blow_goes_on;
    }
    if (b.mattk->kind == ATTACK_GAZE &&
        mon_reflects(b.mdef, vis ? "しかしそれは%sの%sで反射した！" : nullptr)) {
        b.dmg = 0;
        // The thrown-back gaze treats the attacker as defender_stoned would a victim: some forms
        // become stone golems, resisting ones are unharmed, and the rest turn to stone. None of
        // these paths harms the defender.
        if (poly_when_stoned(b.pa)) {
            mon_to_stone(b.magr);
            return blow_goes_on;
        }
        if (!resists_stoning(b.magr)) {
            return blow_ends(attacker_stoned(b.magr));
        }
        return blow_ends(FIGHT_MISSED);
    }
    return defender_stoned(b);
}

blow_part_end mdamagem_sliming(mdamagem_blow &b) {
    // One blow in four turns the defender to slime; the others, and blows at fiery creatures or
    // slimes, do their dice damage. Once the change is tried, no hit points are taken, whether or
    // not newcham succeeded.
    if (b.cancelled || rn2(4)) {
        return blow_goes_on;
    }
    const int n = monsndx(b.pd);
    if (n == PM_FIRE_VORTEX || n == PM_FLAMING_SPHERE || n == PM_FIRE_ELEMENTAL ||
        n == PM_SALAMANDER || n == PM_GREEN_SLIME) {
        return blow_goes_on;
    }
    if (newcham(b.mdef, &mons[PM_GREEN_SLIME], false, vis)) {
        // a slime stays a slime: there is no form to go back to
        b.mdef->birth_species = PM_GREEN_SLIME;
        (void)stop_timer(TT_UNPOLY_MON, b.mdef);
    }
    disturbed(b.mdef);
    b.dmg = 0;
    return blow_ends(FIGHT_MISSED);
}

blow_part_end mdamagem_polymorph(mdamagem_blow &b) {
    // A defender that the damage would kill anyway is not changed first. One that survives its
    // change takes the dice damage in its new form.
    if (b.magr->cancelled || b.dmg >= b.mdef->hp) {
        return blow_goes_on;
    }
    if (resists_magm(b.mdef)) {
        if (vis) {
            shieldeff(b.mdef->x, b.mdef->y);
        }
        return blow_goes_on;
    }
    if (mon_poly(b.mdef, false, "%sは奇形な変化をしはじめた！") < 0 || b.mdef->hp <= 0) {
        // the change was more than its body could bear: it is dead already
        return blow_ends(defender_died(b));
    }
    // The change has replaced the defender's form, so the copy held in the blow is brought up to
    // date.
    b.pd = b.mdef->form;
    return blow_goes_on;
}

// Magic missiles, disintegration, disease, pestilence, famine, spellcasting and the theft of
// the Amulet do nothing to another monster.
blow_part_end mdamagem_other(mdamagem_blow &b) {
    b.dmg = 0;
    return blow_ends(FIGHT_MISSED);
}

// Each damage kind's part of the blow, in the order of the kinds.
constexpr damage_part<mdamagem_blow> mdamagem_parts[] = {
    {DAMAGE_PHYSICAL, mdamagem_physical},
    {DAMAGE_HEALING, mdamagem_physical},
    {DAMAGE_LYCANTHROPY, mdamagem_physical},
    {DAMAGE_FIRE, mdamagem_fire},
    {DAMAGE_COLD, mdamagem_cold},
    {DAMAGE_SLEEP, mdamagem_sleep},
    {DAMAGE_SHOCK, mdamagem_shock},
    {DAMAGE_STR_POISON, mdamagem_str_poison},
    {DAMAGE_DEX_POISON, mdamagem_str_poison},
    {DAMAGE_CON_POISON, mdamagem_str_poison},
    {DAMAGE_ACID, mdamagem_acid},
    {DAMAGE_BLINDING, mdamagem_blinding},
    {DAMAGE_STUN, mdamagem_stun},
    {DAMAGE_SLOW, mdamagem_slow},
    {DAMAGE_PARALYSIS, mdamagem_paralysis},
    {DAMAGE_LEVEL_DRAIN, mdamagem_level_drain},
    {DAMAGE_ENERGY_DRAIN, mdamagem_energy_drain},
    {DAMAGE_LEG_WOUNDING, mdamagem_leg_wounding},
    {DAMAGE_PETRIFICATION, mdamagem_stoning},
    {DAMAGE_STICKING, mdamagem_sticking},
    {DAMAGE_GOLD_THEFT, mdamagem_gold_theft},
    {DAMAGE_ITEM_THEFT, mdamagem_item_theft},
    {DAMAGE_CHARM_THEFT, mdamagem_item_theft},
    {DAMAGE_SEDUCTION, mdamagem_item_theft},
    {DAMAGE_TELEPORT, mdamagem_teleport},
    {DAMAGE_RUST, mdamagem_rust},
    {DAMAGE_CONFUSION, mdamagem_confusion},
    {DAMAGE_DIGESTION, mdamagem_digestion},
    {DAMAGE_WRAP, mdamagem_sticking},
    {DAMAGE_BRAIN_EATING, mdamagem_brain_eating},
    {DAMAGE_ROT, mdamagem_rust},
    {DAMAGE_HALLUCINATION, mdamagem_hallucination},
    {DAMAGE_DEATH, mdamagem_death},
    {DAMAGE_SLIMING, mdamagem_sliming},
    {DAMAGE_CALMING, mdamagem_calming},
    {DAMAGE_DISENCHANT, mdamagem_disenchant},
    {DAMAGE_POLYMORPH, mdamagem_polymorph},
    {DAMAGE_CORROSION, mdamagem_corrosion},
    {DAMAGE_TICKLING, mdamagem_tickling},
    {DAMAGE_CURSE, mdamagem_curse},
    // kinds that do nothing of their own in this kind of blow
    {DAMAGE_MAGIC_MISSILE, mdamagem_other},
    {DAMAGE_DISINTEGRATION, mdamagem_other},
    {DAMAGE_DISEASE, mdamagem_other},
    {DAMAGE_PESTILENCE, mdamagem_other},
    {DAMAGE_FAMINE, mdamagem_other},
    {DAMAGE_CLERICAL, mdamagem_other},
    {DAMAGE_MAGE, mdamagem_other},
    {DAMAGE_RANDOM_BREATH, mdamagem_other},
    {DAMAGE_AMULET_THEFT, mdamagem_other},
};

} // namespace

bool monster_blow_on_monster_has_part(int kind) {
    // Asks the same table that mdamagem runs on. A kind not found in it is given mdamagem_other,
    // which does no damage, so this tells a handled kind from a forgotten one.
    return has_damage_part(mdamagem_parts, kind);
}

// Settles a blow that has landed: the danger of touching a petrifier, then whether the attacker
// can harm this defender, then the part for the damage kind, and last the common loss of hit
// points and death. A part that stops the blow skips that common ending and gives the result
// itself.
int mdamagem(monster *magr, monster *mdef, const attack_entry *mattk) {
    const species *pa = magr->form;
    const species *pd = mdef->form;
    int dmg = d(mattk->dice, mattk->sides);

    // touching a petrifier with a bare part of the body
    if (touch_petrifies(pd) && !resists_stoning(magr)) {
        long protector = attk_protection(mattk->kind);
        // A wielded weapon protects the hands as gloves do. The whole mask must be covered: a hug
        // asks for cloak and gloves, so an attacker with gloves alone is still touched and turns
        // to stone.
        long wornitems = magr->worn_mask | (magr->wielded ? WORN_GLOVES : 0);
        if (protector == 0 || (protector > 0 && (wornitems & protector) != protector)) {
            if (poly_when_stoned(pa)) {
                mon_to_stone(magr);
                return FIGHT_HIT;
            }
            return attacker_stoned(magr);
        }
    }

    // the plus an attack needs against the defender and the plus it has
    int needs = 0;
    // The highest set bit of a group of four decides, which is why the loop runs downwards. Bits
    // 24 to 27 hold the plus needed, so 0x4000000 is found at b = 2 and gives 3. The attacker's
    // own plus is read in the same way from bits 28 to 31, where 0x20000000 gives 2.
    for (int b = 3; b >= 0; b--) {
        if (mdef->intrinsics & (0x1000000u << b)) {
            needs = b + 1;
            break;
        }
    }
    int has = 0;
    if (mattk->kind == ATTACK_WEAPON && otmp) {
        has = objects[otmp->kind].skill == skill::lightsaber ? 4
              : otmp->artifact ? (otmp->enchantment < 2 ? otmp->enchantment + 1 : 2)
                               : std::max<int>(0, otmp->enchantment);
    }
    for (int b = 3; b >= 0; b--) {
        if (magr->intrinsics & (0x10000000u << b)) {
            has = b + 1;
            break;
        }
    }
    bool cannot_harm = needs > has;
    // The effect is negated when rn2(3) falls below the defender's magic negation, save for one
    // time in fifty. Negation 0 never stops it, 2 does so in about 65 cases out of 100, and 3 in
    // 98.
    bool cancelled = magr->cancelled || (rn2(3) < magic_negation(mdef) && rn2(50));

    mdamagem_blow b{magr, mdef, mattk, pa, pd, dmg, needs, has, cannot_harm, cancelled};
    const blow_part_end ended = run_damage_part(mdamagem_parts, mattk->damage, b, mdamagem_other);
    dmg = b.dmg;
    if (ended.next == blow_next::stops) {
        return ended.result;
    }

    // Stands before the test for cannot_harm, so a blow that would have done nothing is a miss and
    // prints no word about failing to harm.
    if (dmg == 0) {
        return FIGHT_MISSED;
    }
    if (cannot_harm) {
        if (vis) {
            pline("%sは%sにダメージを与えられなかったようだ．", Monnam(magr), mon_nam(mdef));
        }
        return FIGHT_HIT;
    }
    if (magr->tameness && tech_inuse(TECH_PRIMAL_ROAR)) {
        dmg *= 2;
    }
    mdef->hp -= dmg;
    if (mdef->hp > 0) {
        return FIGHT_HIT;
    }
    // While a defender is being swallowed, gulpmm has the engulfer on the defender's square of the
    // grid. The defender is put back there before it dies, so that its death clears its own entry
    // and not the engulfer's.
    if (level.monster_grid[mdef->x][mdef->y] == magr) {
        level.monster_grid[mdef->x][mdef->y] = mdef;
    }
    return defender_killed(magr, mdef, mattk->damage);
}

namespace {

// A gaze needs no roll to hit, but it must be met: the gazer is not cancelled, can see and is
// visible to the defender, and the defender is awake and can see. Otherwise the blow ends before
// any damage is rolled.
int gazemm(monster *magr, monster *mdef, const attack_entry *mattk) {
    if (vis) {
        char fmt[LINE_SIZE];
        std::snprintf(fmt, sizeof fmt, "%sは%%sを睨みつけた．．．", Monnam(magr));
        pline(fmt, mon_nam(mdef));
    }
    if (magr->cancelled || !magr->can_see || (magr->invisible && !perceives(mdef->form)) ||
        !mdef->can_see || mdef->asleep) {
        if (vis) {
            pline("しかし何もおこらなかった．");
        }
        return FIGHT_MISSED;
    }
    return mdamagem(magr, mdef, mattk);
}

int gulpmm(monster *magr, monster *mdef, const attack_entry *mattk) {
    // Defenders of huge size or more cannot be swallowed, and nothing is said about the attempt.
    if (mdef->form->msize >= SIZE_HUGE) {
        return FIGHT_MISSED;
    }
    if (vis) {
        char fmt[LINE_SIZE];
        std::snprintf(fmt, sizeof fmt, "%sは%%sをぐっと飲みこんだ．", Monnam(magr));
        pline(fmt, mon_nam(mdef));
    }
    for (object *o = mdef->inventory; o; o = o->next) {
        (void)snuff_lit(o);
    }
    // Both squares are noted now, because the engulfer's own coordinates are overwritten below if
    // it ends up on its meal's square.
    const int ax = magr->x, ay = magr->y, dx = mdef->x, dy = mdef->y;
    // The engulfer is shown on its meal's square, but its record keeps its own square while the
    // meal is inside it: every word of the meal's fate is a moment a hang-up saves, and the save
    // then holds each of the two on a square of its own, as they stand when the meal comes out.
    level.monster_grid[ax][ay] = nullptr;
    level.monster_grid[dx][dy] = magr;
    newsym(ax, ay);
    newsym(dx, dy);
    const int status = mdamagem(magr, mdef, mattk);
    // Hit points are read instead of the status, since a meal saved from death or merely stripped
    // of an item can come back as a miss. Three endings need different squares: the eater alone,
    // both alive, or the eater dead.
    const bool adied = magr->hp <= 0, ddied = mdef->hp <= 0;
    if (!adied && ddied) {
        // the meal's death left its square to its eater
        magr->x = static_cast<int8_t>(dx);
        magr->y = static_cast<int8_t>(dy);
        level.monster_grid[dx][dy] = magr;
    } else if (!adied) {
        if (pos_in_sight(dx, dy)) {
            pline("%sは吐き戻された！", Monnam(mdef));
        }
        // Both live, so each goes back to the square it came from; the records of their positions
        // were never changed.
        level.monster_grid[ax][ay] = magr;
        level.monster_grid[dx][dy] = mdef;
        newsym(ax, ay);
    } else if (level.monster_grid[dx][dy] == magr) {
        // the engulfer died round its meal: the meal stands on its square again, if it lives
        level.monster_grid[dx][dy] = ddied ? nullptr : mdef;
    }
    newsym(dx, dy);
    return status;
}

// The to-hit number against the defender, which wakes when it was easy to hit; a defender
// hidden under objects is found.
int to_hit_number(monster *magr, monster *mdef) {
    // The defender is hit when this number is above a roll of 1 to 20, or of a wider range for
    // later attacks. Armour class 6 and level 3 give 9, which hits on 1 to 8; a helpless or
    // confused defender makes it 13. Such a defender is woken here, before it is known whether any
    // blow lands.
    int to_hit = find_mac(mdef) + magr->experience_level;
    if (!mdef->can_move || mdef->asleep || mdef->confused) {
        to_hit += 4;
        mdef->asleep = 0;
    }
    if (mdef->hidden) {
        mdef->hidden = 0;
        newsym(mdef->x, mdef->y);
        if (can_see_monster(mdef) && !monster_sensed(mdef)) {
            if (multi < 0 && u.asleep_turn) {
                You("%sの夢を見た．", a_monnam(mdef));
            } else {
                pline("突然，あなたは%sに気がついた．", a_monnam(mdef));
            }
        }
    }
    if (is_elf(magr->form) && is_orc(mdef->form)) {
        to_hit++;
    }
    return to_hit;
}

// One attack of the round: its result, whether it struck, whether the defender's passive
// defence answers it, and whether the round ends at once with no attack.
struct one_blow {
    // These defaults describe an attack that did nothing and is not answered. attack_once returns
    // them unchanged for kinds it does not handle, and for breath or spit tried at close quarters.
    int result = FIGHT_MISSED;
    bool strike = false;
    bool passive_ok = false;
    bool round_over = false;
};

// The attacker takes up a hand-to-hand weapon if it needs one, and swings what it wields;
// false when the wielding took its turn.
bool wield_and_swing(monster *magr, monster *mdef, int &to_hit) {
    if (magr->weapon_check == 1 || !magr->wielded) {
        magr->weapon_check = 3;
        if (mon_wield_item(magr)) {
            return false;
        }
    }
    // Comes before otmp is read, since the attacker may be made to let go of its weapon here.
    possibly_unwield(magr, false);
    otmp = magr->wielded;
    if (otmp) {
        if (vis && flags.verbose && can_see_monster(magr)) {
            bool pierce = (objects_direction(otmp->kind) & PIERCE) != 0;
            if (pierce) {
                pline("%sは%sで%sを突いた．", Monnam(magr), xname(otmp), mon_nam(mdef));
            } else {
                pline("%sは%sを振りまわし%sを攻撃した．", Monnam(magr), xname(otmp), mon_nam(mdef));
            }
        }
        // The weapon's bonus goes into the running number that mattackm keeps for the whole round,
        // so melee_blow has to take it off again after the blow.
        to_hit += hitval(otmp, mdef);
    }
    return true;
}

// A melee blow, with or without a weapon: a petrifying defender is not touched by a sane
// armed attacker, and iron divides a pudding.
one_blow melee_blow(monster *magr, monster *mdef, const attack_entry *mattk, int i, int &to_hit) {
    one_blow blow;
    // The fighters may have been parted during the round, for example by a teleporting blow.
    // Contact is then impossible, and the remaining entries are dropped too.
    if (distmin(magr->x, magr->y, mdef->x, mdef->y) > 1) {
        blow.round_over = true;
        return blow;
    }
    blow.passive_ok = true;
    // An attacker with a weapon in hand and its wits about it holds back its claws and bites here.
    // Nothing was touched, so the passive defence is switched off as well. Confusion or conflict
    // removes this restraint.
    if (!magr->confused && !u_has(prop::conflict) && magr->wielded &&
        mattk->kind != ATTACK_WEAPON && touch_petrifies(mdef->form)) {
        blow.passive_ok = false;
        return blow;
    }
    // Each later entry rolls on a wider range and so hits less often. With a to-hit number of 11
    // the first attack hits on 10 results of 20, the third on 10 of 22.
    dieroll = rnd(20 + i);
    blow.strike = to_hit > dieroll;
    if (blow.strike) {
        blow.result = hitmm(magr, mdef, mattk);
        int dn = monsndx(mdef->form);
        // Tested after the damage, since only a pudding with more than 1 hit point left can be
        // divided. A cancelled one stays whole.
        if ((dn == PM_BROWN_PUDDING || dn == PM_BLACK_PUDDING) && otmp &&
            objects_material(otmp->kind) == MAT_IRON && mdef->hp > 1 && !mdef->cancelled) {
            if (clone_mon(mdef, 0, 0) && vis) {
                pline("%sの攻撃で%sが分裂した！", mon_nam(magr), Monnam(mdef));
            }
        }
    } else {
        missmm(magr, mdef, to_hit, dieroll, mattk);
    }
    // the weapon's bonus is for this attack only
    if (otmp) {
        to_hit -= hitval(otmp, mdef);
    }
    return blow;
}

// The attacker explodes at the defender and dies of it (unless its life is saved).
one_blow explode_at(monster *magr, monster *mdef, const attack_entry *mattk) {
    one_blow blow;
    if (pos_in_sight(magr->x, magr->y)) {
        pline("%sは爆発した！", Monnam(magr));
    } else {
        noises(magr, mattk);
    }
    blow.strike = true;
    blow.passive_ok = true;
    // The exploding attacker is off the grid while its damage is worked out and is put back before
    // mondead, which has to find it in place. Its square on the map is taken from its own
    // coordinates throughout.
    if (level.monster_grid[magr->x][magr->y] == magr) {
        level.monster_grid[magr->x][magr->y] = nullptr;
    }
    blow.result = mdamagem(magr, mdef, mattk);
    place_monster(magr, magr->x, magr->y);
    // The blow may already have killed the attacker. If not, the explosion does so now, and the
    // death is reported only if the attacker was not saved from it.
    if (!(blow.result & FIGHT_ATTACKER_DIED)) {
        mondead(magr);
        if (magr->hp <= 0) {
            blow.result |= FIGHT_ATTACKER_DIED;
        }
    }
    if (magr->summoned && mdef->hp > 0) {
        setmangry(mdef);
    } else if (magr->tameness && !magr->summoned) {
        You(brief_feeling, "憂うつな");
    }
    return blow;
}

// A spellcaster's curse at another monster is only words.
void curse_at(monster *magr, monster *mdef) {
    if (can_see_monster(magr) && pos_could_see(magr->x, magr->y)) {
        if (vis) {
            pline("%sは%sを指差し，呪いをかけた．", Monnam(magr), mon_nam(mdef));
        } else {
            pline("%sはどこかを指差し，呪いをかけた．", Monnam(magr));
        }
    } else if (hero_can_hear()) {
        Norep("呪いの言葉をつぶやく声を聞いた．");
    }
}

// One attack entry of the round against the defender, by its kind.
one_blow attack_once(monster *magr, monster *mdef, const attack_entry *mattk, int i,
                     const int res[ATTACKS_PER_SPECIES], bool range, int &to_hit) {
    one_blow blow;
    switch (mattk->kind) {
    case ATTACK_WEAPON:
        // At range the weapon entry becomes a throw or shot. It gets no passive answer, as no
        // contact is made, and strike is read from the result so that a hit wakes the defender.
        if (range) {
            blow.result = thrwmm(magr, mdef);
            blow.strike = (blow.result & FIGHT_HIT) != 0;
            break;
        }
        if (!wield_and_swing(magr, mdef, to_hit)) {
            blow.round_over = true;
            break;
        }
        blow = melee_blow(magr, mdef, mattk, i, to_hit);
        break;
    case ATTACK_CLAW:
    case ATTACK_BITE:
    case ATTACK_KICK:
    case ATTACK_BUTT:
    case ATTACK_TOUCH:
    case ATTACK_STING:
    case ATTACK_TENTACLE:
        blow = melee_blow(magr, mdef, mattk, i, to_hit);
        break;
    case ATTACK_HUG:
        blow.passive_ok = true;
        // A hug needs no roll of its own but follows from the two entries before it, and both must
        // be plain hits. That is why the results of the round are passed in and why the entry must
        // stand third or later.
        if (i >= 2 && res[i - 1] == FIGHT_HIT && res[i - 2] == FIGHT_HIT) {
            blow.strike = true;
            blow.result = hitmm(magr, mdef, mattk);
        }
        break;
    case ATTACK_EXPLODE:
        if (!magr->cancelled) {
            blow = explode_at(magr, mdef, mattk);
        }
        break;
    case ATTACK_BREATH:
        // range is never true for a pet, so a tame monster does not breathe or spit through this
        // function.
        if (range) {
            blow.result = breamm(magr, mdef, mattk);
        }
        break;
    case ATTACK_SPIT:
        if (range) {
            blow.result = spitmm(magr, mdef, mattk);
        }
        break;
    case ATTACK_SPELLCASTING:
        curse_at(magr, mdef);
        break;
    case ATTACK_GAZE:
        blow.passive_ok = true;
        // strike stays false even when the gaze worked, so a gaze does not count as a blow that
        // touched the defender or shook it awake.
        blow.result = gazemm(magr, mdef, mattk);
        break;
    case ATTACK_ENGULF:
        // the defender answers even an engulfing that could not be tried
        blow.passive_ok = true;
        // The hero's steed cannot be swallowed from under its rider, and a monster with the hero
        // inside has no room for another.
        if (mdef == u.steed || (u_swallowed() && magr == u.holder)) {
            break;
        }
        dieroll = rnd(20 + i);
        blow.strike = dieroll < to_hit;
        if (blow.strike) {
            blow.result = gulpmm(magr, mdef, mattk);
        } else {
            missmm(magr, mdef, to_hit, dieroll, mattk);
        }
        break;
    default:
        break;
    }
    return blow;
}

} // namespace

// Runs one round: each attack entry of magr in turn, each followed by the defender's passive
// answer where contact allows it. The round ends early when either dies or the attacker can no
// longer act. The return value is then that entry's result; otherwise it tells whether any entry
// hit.
int mattackm(monster *magr, monster *mdef) {
    if (!magr || !mdef || !magr->can_move || magr->asleep) {
        return FIGHT_MISSED;
    }
    const species *pa = magr->form;
    // A grid bug cannot attack diagonally: the two must share a column or a row.
    if (pa == &mons[PM_GRID_BUG] && magr->x != mdef->x && magr->y != mdef->y) {
        return FIGHT_MISSED;
    }
    bool range = !magr->tameness && !monnear(magr, mdef->x, mdef->y);
    int to_hit = to_hit_number(magr, mdef);
    // seen after the hidden defender was found
    vis = pos_in_sight(magr->x, magr->y) && pos_in_sight(mdef->x, mdef->y) &&
          (canspotmon(magr) || canspotmon(mdef));
    magr->last_move = monstermoves;

    int res[ATTACKS_PER_SPECIES] = {};
    bool attk_hit = false;
    for (int i = 0; i < ATTACKS_PER_SPECIES; i++) {
        res[i] = FIGHT_MISSED;
        // Made afresh for each entry and handed to getmattk to use for its answer. It lives until
        // the end of the pass, so mattk stays usable throughout the attack.
        attack_entry spare{};
        const attack_entry *mattk = getmattk(pa, i, res, &spare);
        otmp = nullptr;
        one_blow blow = attack_once(magr, mdef, mattk, i, res, range, to_hit);
        if (blow.round_over) {
            return FIGHT_MISSED;
        }
        res[i] = blow.result;
        // A dead attacker gets no answer, which also keeps its own result, with the death in it,
        // from being replaced. Of a living attacker's result only the defender's death is passed
        // on.
        if (blow.passive_ok && magr->hp > 0) {
            res[i] = passivemm(magr, mdef, blow.strike, res[i] & FIGHT_DEFENDER_DIED);
        }
        if (res[i] & FIGHT_DEFENDER_DIED) {
            return res[i];
        }
        // Wakes the defender from sleep without a timer only. A defender put to sleep by this very
        // blow has its sleep in frozen_timer and sleeps on.
        if (blow.strike) {
            mdef->asleep = 0;
        }
        if ((res[i] & FIGHT_ATTACKER_DIED) || !magr->can_move || magr->asleep) {
            return res[i];
        }
        if (res[i] & FIGHT_HIT) {
            attk_hit = true;
        }
    }
    return attk_hit ? FIGHT_HIT : FIGHT_MISSED;
}

// Makes a monster turn on a neighbour, unless it resists. Each path through the loop that finds a
// neighbour in reach returns, so one call leads to at most one round and one answer to it. The
// result is 0 when nobody was fought, when the round did not hit, and when the hero is inside the
// attacker and it survived.
int fightm(monster *mtmp) {
    if (resist(mtmp, RING_CLASS, 0, 0)) {
        return 0;
    }
    if (u.holder == mtmp && itsstuck(mtmp)) {
        return 0;
    }
    monster *next;
    for (monster *mon = level.monster_list; mon; mon = next) {
        // Taken before the fight, since the current monster may leave the list in it.
        next = mon->next;
        if (mon == mtmp || mon->hp <= 0 || !monnear(mtmp, mon->x, mon->y)) {
            continue;
        }
        if (u.holder == mtmp && !u_swallowed()) {
            // A monster holding the hero keeps its grip and does not fight three times in four.
            // Otherwise it must let go first, as it cannot hold the hero and fight another.
            if (rn2(4)) {
                return 0;
            }
            pline("%sはあなたを解放した！", Monnam(mtmp));
            flags.status_dirty = true;
            u.holder = nullptr;
        }
        // Noted before the fight, because the hero may no longer be inside once it is over.
        bool engulfing = u_swallowed() && u.holder == mtmp;
        bhitpos.x = mon->x;
        bhitpos.y = mon->y;
        notonhead = false;
        int result = mattackm(mtmp, mon);
        if (result & FIGHT_ATTACKER_DIED) {
            return 1;
        }
        if (engulfing) {
            return 0;
        }
        if (!(result & FIGHT_HIT)) {
            return 0;
        }
        if (result & FIGHT_DEFENDER_DIED) {
            return 1;
        }
        // A surviving neighbour that was hit strikes back three times in four, if it has a full
        // move to spend. The move is paid in advance, so striking back costs it its own action and
        // its movement does not fall below zero.
        if (rn2(4) && mon->movement >= NORMAL_SPEED) {
            mon->movement -= NORMAL_SPEED;
            notonhead = false;
            (void)mattackm(mon, mtmp);
        }
        return 1;
    }
    return 0;
}
