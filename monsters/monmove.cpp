// A monster's turn: waking, its special behaviour, moving and attacking; where it goes, doors on
// its way, what frightens it, and how it recovers.
#include "monsters/monmove.h"
#include "combat/artifact.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "hero/track.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dogmove.h"
#include "monsters/makemon.h"
#include "monsters/mcastu.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/shk.h"
#include "society/vault.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Compared as a square against dist2: 8 * 8 is 64, so a monster 8 columns away on the hero's row
// is in range, and one 8 columns and 1 row away (65) is not.
constexpr int BOLT_LIM = 8;
// The half-width of the box searched for objects; general_step lowers it to 4 or to 1 before the
// search, and search_objects shrinks it further with each object it accepts.
constexpr int SQSRCHRADIUS = 5;

// Object classes a monster collects, as class-number lists.
const char practical[] = {WEAPON_CLASS, ARMOR_CLASS, GEM_CLASS, FOOD_CLASS, 0};
// The closing 0 ends the list for strchr; a list without it would be read past its end.
const char magical[] = {
    AMULET_CLASS, POTION_CLASS, SCROLL_CLASS, WAND_CLASS, RING_CLASS, SPBOOK_CLASS, 0};
// What a gelatinous cube does not go after, although it wants nearly everything else.
const char indigestion[] = {BALL_CLASS, ROCK_CLASS, 0};
// Used for picking up only. The search for a goal tests the BOULDER kind itself, while this list
// takes the whole class.
const char boulder_class[] = {ROCK_CLASS, 0};
const char gem_class[] = {GEM_CLASS, 0};

// strchr also finds the terminating zero, so without the first test class 0 would count as a
// member of every list.
bool class_in(const char *list, int cls) {
    return cls != 0 && std::strchr(list, cls) != nullptr;
}

} // namespace

// The monster sees the hero where he stands.
bool m_canseeu(monster *mon) {
    // The monster's own eyesight is not asked here; special_behaviour tests can_see beside this
    // call because a blind watchman must not notice anything.
    return (!hero_invisible() || perceives(mon->form)) && !u_underwater() && !u_buried() &&
           !mon->buried && pos_could_see(mon->x, mon->y);
}

namespace {

bool hero_conflict() {
    return u_has(prop::conflict);
}

bool hero_telepathic_blind() {
    return hero_blind() && hero_telepathic();
}

// The hero sees or senses the monster.
bool hero_notices(monster *mon) {
    return can_see_monster(mon) || monster_sensed(mon);
}

// A sleeping monster the hero disturbs wakes.
bool disturb(monster *mon) {
    const species *p = mon->form;
    // 100 is 10 squared: a sleeper more than ten squares away, or out of the line of sight, is
    // never woken here.
    if (!pos_could_see(mon->x, mon->y) || dist2(mon->x, mon->y, u.x, u.y) > 100) {
        return false;
    }
    // Stealth keeps a sleeper asleep, except that an ettin gets past this test nine times in ten.
    if (hero_stealthy() && !(p == &mons[PM_ETTIN] && rn2(10))) {
        return false;
    }
    bool shy = p->mlet == S_NYMPH || p == &mons[PM_JABBERWOCK] ||
               p == &mons[PM_VORPAL_JABBERWOCK] || p->mlet == S_LEPRECHAUN;
    // These sleepers go on to the next test only once in 50 tries, even when the hero aggravates
    // monsters.
    if (shy && rn2(50)) {
        return false;
    }
    // Aggravation, dogs and humans pass without a roll. Others wake one time in seven, and not
    // while they pose as furniture or an object.
    if (!(u_has(prop::aggravate_monster) || p->mlet == S_DOG || p->mlet == S_HUMAN ||
          (!rn2(7) && mon->appearance_kind != APPEARANCE_FURNITURE &&
           mon->appearance_kind != APPEARANCE_OBJECT))) {
        return false;
    }
    mon->asleep = 0;
    return true;
}

// The town watch notices the hero at a lock or digging.
void watch_on_duty(monster *mon) {
    int x, y;
    // x and y start unset, so they are read only after picking_lock has answered true; isok then
    // guards the index into the map.
    if (picking_lock(&x, &y) && isok(x, y) && IS_DOOR(level.cells[x][y].terrain) &&
        (level.cells[x][y].info & D_LOCKED)) {
        // Returning here also skips stop_occupation, so a hero out of sight goes on picking
        // undisturbed.
        if (!pos_could_see(mon->x, mon->y)) {
            return;
        }
        pline("%sは叫んだ：", Amonnam(mon));
        map_cell &door = level.cells[x][y];
        // The first offence at a door marks it through warn_door; a later one at the same door
        // finds the mark and turns the guards angry.
        if (door.door_warned) {
            verbalize("待て！ぬすっと！おまえを逮捕する！");
            angry_guards(!flags.sound);
        } else {
            verbalize("おい，鍵をこじ開けるのを止めろ！");
            (void)warn_door(x, y);
        }
        stop_occupation();
    } else if (is_digging()) {
        watch_dig(mon, digging.x, digging.y, false);
    }
}

// Mind flayers cast a wave of psychic energy now and then; true when the flayer died of it.
void mind_blast(monster *mon) {
    if (can_see_monster(mon)) {
        pline("%sは精神を集中している．", Monnam(mon));
    }
    // Beyond eight squares the hero only feels the wave. The return also skips the loop below, so
    // no other monster is harmed by a blast that far off.
    if (dist2(mon->x, mon->y, u.x, u.y) > BOLT_LIM * BOLT_LIM) {
        You("精神エネルギーの波動を感じた．");
        return;
    }
    pline("あなたは精神エネルギーの波動を浴びた！");
    // A peaceful flayer soothes the hero. Under conflict it does so only if it resists; the
    // resistance is rolled in that case alone.
    if (mon->peaceful && (!hero_conflict() || resist(mon, RING_CLASS, 0, 0))) {
        pline("心がなごんだ．");
    } else {
        bool senses = monster_sensed(mon);
        // A flayer the hero senses hits without fail. A blind telepath is hit by the first roll
        // half the time and otherwise still faces the one in ten, 55% in all; anyone else has just
        // the one in ten.
        if (senses || (hero_telepathic_blind() && rn2(2)) || !rn2(10)) {
            pline("それはあなたの%sを直撃した！", senses ? "テレパシー能力"
                                                  : hero_telepathic_blind()
                                                      ? "潜在的なテレパシー能力"
                                                      : "精神");
            // The base damage is 10 to 19 for Cthulhu and 4 to 7 for the others, before
            // hero_spell_damage adjusts it.
            const int dmg =
                hero_spell_damage(mon->form == &mons[PM_CTHULHU] ? 10 + rn2(10) : 4 + rn2(4));
            losehp(dmg, "精神攻撃で", KILLED_BY_AN);
        }
    }
    monster *next;
    for (monster *m2 = level.monster_list; m2; m2 = next) {
        // Taken before the blow, since a monster that dies below may no longer lead to the rest of
        // the list.
        next = m2->next;
        // Only the other side is struck: a hostile flayer hurts peaceful monsters and a peaceful
        // one hurts hostile ones. The mindless have nothing to hit.
        if (m2 == mon || m2->hp <= 0 || m2->peaceful == mon->peaceful || mindless(m2->form)) {
            continue;
        }
        const species *p = m2->form;
        bool telepathic = p == &mons[PM_FLOATING_EYE] || p == &mons[PM_MIND_FLAYER] ||
                          p == &mons[PM_MASTER_MIND_FLAYER];
        // A telepathic species is struck half the time, or with certainty while blinded; a miss on
        // that roll still leaves the general one in ten.
        if ((telepathic && (rn2(2) || m2->blind_timer)) || !rn2(10)) {
            if (pos_in_sight(m2->x, m2->y)) {
                pline("それは%sを直撃した．", mon_nam(m2));
            }
            m2->hp -= rnd(15);
            if (m2->hp <= 0) {
                // A flayer whose kills count for the hero passes the death to him; otherwise the
                // victim dies without his doing.
                if (mon->hero_kill_credit) {
                    mon_xkilled(m2, "", DAMAGE_BRAIN_EATING);
                } else {
                    monkilled(m2, "", DAMAGE_BRAIN_EATING);
                }
            } else {
                m2->asleep = 0;
            }
        }
    }
}

} // namespace

// ---- fear, scaring and regeneration ------------------------------------------------------------

void monflee(monster *mon, int fleetime, bool first, bool fleemsg) {
    // a monster just killed runs nowhere: its death lets go of the hero, who stays where it was
    if (mon->hp <= 0) {
        return;
    }
    // A holder must let go before it runs, or the hero would stay tied to a monster that is
    // leaving.
    if (u.holder == mon) {
        if (u_swallowed()) {
            // the hero let out may land on what tames it (a new record) or kills it
            if (expels(mon, mon->form, true) != mon) {
                return;
            }
        } else if (!(youmonst.form && sticks(youmonst.form))) {
            // Skipped when the hero's own form does the sticking: then the monster is the one
            // held, and its fear does not free it.
            unstuck(mon);
            You("解放された！");
        }
    }
    // With first set, a monster already running keeps the time it has, so repeated scares do not
    // add up.
    if (first && mon->fleeing) {
        return;
    }
    // A fleetime of 0 means fleeing with no set end: the timer is 0 while the fleeing flag is on.
    // The branch below leaves such a monster alone, so a timed scare cannot shorten it.
    if (!fleetime) {
        mon->flee_timer = 0;
    } else if (!mon->fleeing || mon->flee_timer) {
        fleetime += mon->flee_timer;
        if (fleetime == 1) {
            fleetime = 2;
        }
        // The remaining time is added and the sum held at 127: 100 left and 50 more would be 150
        // and is stored as 127.
        mon->flee_timer = static_cast<uint8_t>(std::min(fleetime, 127));
    }
    // Must come before the flag is set below, because the message is meant for the moment the
    // flight starts.
    if (!mon->fleeing && fleemsg && can_see_monster(mon) && !mon->frozen_timer) {
        pline("%sは怯えて逃げ出した！", Monnam(mon));
    }
    mon->fleeing = 1;
}

// Measures from where the monster believes the hero is, not from where he is. dochug calls it
// before the move and move_instead again after it, so the monster can take fright on either side
// of its step.
void distfleeck(monster *mon, int *inrange, int *nearby, int *scared) {
    int seescaryx, seescaryy;
    *inrange = dist2(mon->x, mon->y, mon->believed_x, mon->believed_y) <= BOLT_LIM * BOLT_LIM;
    *nearby = *inrange && monnear(mon, mon->believed_x, mon->believed_y);
    // A monster that sees the hero is frightened by what lies on his real square; one that does
    // not judges the square it believes he is on.
    if (mon->can_see && (!hero_invisible() || perceives(mon->form))) {
        seescaryx = u.x;
        seescaryy = u.y;
    } else {
        seescaryx = mon->believed_x;
        seescaryy = mon->believed_y;
    }
    // Only a monster next to the believed square is scared. The sanctuary is tested for hostile
    // ones alone, and onscary itself exempts the peaceful.
    if (*nearby &&
        (onscary(seescaryx, seescaryy, mon) || (!mon->peaceful && in_your_sanctuary(mon, 0, 0)))) {
        *scared = 1;
        // Six times in seven the fright lasts 1 to 10 turns, otherwise 1 to 100. As first is true,
        // a flight already under way is not lengthened.
        monflee(mon, rn2(7) ? rnd(10) : rnd(100), true, true);
    } else {
        *scared = 0;
    }
}

// Tells whether this monster shuns the square, whoever stands there. distfleeck asks it about the
// hero's square, search_objects about an object's, and dochugw to decide whether a monster is
// worth interrupting for.
bool onscary(int x, int y, monster *mon) {
    const species *p = mon->form;
    // The exempt come first, so nothing on the square matters to them. A monster that cannot see
    // is among them, since it cannot read or recognise what lies there.
    if (mon->is_shopkeeper || mon->is_guard || mon->is_arch_enemy || !mon->can_see ||
        mon->peaceful || p->mlet == S_HUMAN || (is_minion_species(p) && p->alignment > 0) ||
        p == &mons[PM_ANGEL] || p == &mons[PM_CTHULHU] || is_rider(p) || p == &mons[PM_MINOTAUR]) {
        return false;
    }
    // The altar works on vampires alone; the scroll and the engraving work on everyone not
    // exempted above.
    return sobj_at(SCR_SCARE_MONSTER, x, y) || sengr_at("Elbereth", x, y) ||
           ((p->flags2 & NATURE_VAMPIRE) && level.cells[x][y].terrain == TER_ALTAR);
}

void mon_regen(monster *mon, bool digest_meal) {
    // One point every twentieth move, or at each call for a regenerating species. Golems never
    // heal here, whatever their flags.
    if (mon->hp < mon->hp_max && mon->form->mlet != S_GOLEM &&
        (moves % 20 == 0 || regenerates(mon->form))) {
        mon->hp++;
    }
    // Between the twentieth moves a high level can still gain: rn2(level + 5) exceeds 15 only from
    // level 12 up, where it can reach 16.
    if (mon->energy < mon->energy_max && (moves % 20 == 0 || rn2(mon->experience_level + 5) > 15)) {
        // The gain depends on the last digit of the level: level 9 adds 1 to 10, level 10 adds
        // exactly 1. The next line keeps the total at its maximum.
        mon->energy += 1 + rn2(mon->experience_level % 10 + 1);
        mon->energy = std::min(mon->energy, mon->energy_max);
    }
    if (mon->special_timer) {
        mon->special_timer--;
    }
    // The caller decides whether the meal advances here; held_in_place also counts this timer down
    // when the monster tries to move.
    if (digest_meal && mon->eating_timer) {
        mon->eating_timer--;
    }
}

// ---- a monster's turn -------------------------------------------------------------------------

int dochugw(monster *mon) {
    // Where it stood and whether it was noticed are recorded before the turn, so that afterwards a
    // monster newly come into view can be told from one the hero already knew of.
    int x = mon->x, y = mon->y;
    bool already_noticed = occupation && hero_notices(mon);
    int rd = dochug(mon);
    // A nonzero result means the monster may be gone, so nothing below may read it.
    if (rd || !occupation || hero_confused()) {
        return rd;
    }
    if (mon->peaceful && !hero_hallucinating()) {
        return rd;
    }
    // 49 is 7 squared; a monster that ends its turn farther off does not interrupt.
    if (dist2(mon->x, mon->y, u.x, u.y) > 49) {
        return rd;
    }
    // It was already noticed and already within seven squares, so the hero chose to carry on with
    // it there.
    if (already_noticed && pos_could_see(x, y) && dist2(x, y, u.x, u.y) <= 49) {
        return rd;
    }
    // A monster merely sensed counts only with a clear line to it; one sensed through a wall does
    // not break off the work.
    bool noticed = can_see_monster(mon) || (monster_sensed(mon) && pos_could_see(mon->x, mon->y));
    if (noticed && mon->can_move && !noattacks(mon->form) && !onscary(u.x, u.y, mon)) {
        stop_occupation();
    }
    return rd;
}

namespace {

// How a phase of the turn ends: the turn goes on to the next phase, or it is over, with the
// monster still there (dochug's 0) or gone, dead or not to be touched again this move (its 1).
enum class turn_end { goes_on, over, monster_gone };

int turn_result(turn_end end) {
    return end == turn_end::monster_gone ? 1 : 0;
}

// The strategy bits that only clear here, and a monster that cannot or will not act; true when
// its turn ends there.
bool stays_inert(monster *mon) {
    // Cleared on the first turn taken after arriving and not tested otherwise in this turn.
    if (mon->strategy & STRAT_ARRIVE) {
        mon->strategy &= ~STRAT_ARRIVE;
    }
    // A waiting monster gives up its wait once the hero comes into its view or it has lost any hit
    // points.
    if ((mon->strategy & STRAT_WAITFORU) && (m_canseeu(mon) || mon->hp < mon->hp_max)) {
        mon->strategy &= ~STRAT_WAITFORU;
    }
    quest_stat_check(mon);
    // Read after the wait may have been lifted above, so a monster that has just seen the hero
    // acts in this same turn.
    if (!mon->can_move || (mon->strategy & (STRAT_WAITFORU | STRAT_CLOSE))) {
        if (hero_hallucinating()) {
            newsym(mon->x, mon->y);
        }
        // Such a monster does not move, but it still speaks when the hero stands next to it.
        if (mon->can_move && (mon->strategy & STRAT_CLOSE) && !mon->asleep &&
            monnear(mon, u.x, u.y)) {
            quest_talk(mon);
        }
        return true;
    }
    // disturb clears the sleep itself when it answers true, so the turn then goes on with the
    // monster awake.
    if (mon->asleep && !disturb(mon)) {
        if (hero_hallucinating()) {
            newsym(mon->x, mon->y);
        }
        return true;
    }
    return false;
}

// Shaking off confusion and stun, a fleeing teleporter's escape, shrieking and Medusa's gaze, and
// the end of a fleeing without cause.
turn_end recover(monster *mon, const species *mdat) {
    wipe_engr_at(mon->x, mon->y, 1);
    if (mon->confused && !rn2(50)) {
        mon->confused = 0;
    }
    if (mon->stunned && !rn2(10)) {
        mon->stunned = 0;
    }
    // One chance in 40 each turn. The jump uses up the turn, so the monster neither moves nor
    // attacks after it.
    if (mon->fleeing && !rn2(40) && can_teleport(mdat) && !mon->is_arch_enemy &&
        !level.flags.no_teleport) {
        (void)rloc(mon, false);
        return turn_end::over;
    }
    // A shrieker responds only with the hero within one square; Medusa, below, responds whenever
    // the line of sight is open.
    if (mdat->sound == SOUND_SHRIEK && !um_dist(mon->x, mon->y, 1)) {
        m_respond(mon);
    }
    if (mdat == &mons[PM_MEDUSA] && pos_could_see(mon->x, mon->y)) {
        m_respond(mon);
    }
    // Responding can cost the monster its life, so its hit points are looked at before anything
    // else touches it.
    if (mon->hp <= 0) {
        return turn_end::monster_gone;
    }
    // Only a flight without a timer ends here, at full health and one time in 25; the timed kind
    // is left to its timer.
    if (mon->fleeing && !mon->flee_timer && mon->hp == mon->hp_max && !rn2(25)) {
        mon->fleeing = 0;
    }
    return turn_end::goes_on;
}

// A bribable demon next to the hero talks, or whispers at where it believes the hero is; true
// when the talk sent it away.
bool bribing_demon_gone(monster *mon) {
    // The demon bargains only if its belief about the hero is right. Otherwise it addresses an
    // empty square and the bargain comes to nothing.
    if (mon->believed_x == u.x && mon->believed_y == u.y) {
        return demon_talk(mon) != 0;
    }
    pline("%sは何もない空間に向かってささやいた．",
          pos_in_sight(mon->believed_x, mon->believed_y) ? Monnam(mon) : "何か");
    // A hero in demon form is not held to blame: the demon just goes elsewhere if the level
    // permits it. Before any other hero it shows itself and turns hostile.
    if (youmonst.form && is_demon(youmonst.form)) {
        if (!tele_restrict(mon)) {
            (void)rloc(mon, false);
        }
    } else {
        mon->invisible = 0;
        mon->perm_invisible = 0;
        newsym(mon->x, mon->y);
        pline("%sは怒った！", Amonnam(mon));
        mon->peaceful = 0;
        // Follows the change of peaceful, because what killing the monster means to the hero has
        // to be worked out anew.
        set_malign(mon);
    }
    return false;
}

// The species that act by themselves before moving: bribable demons, the town watch and the
// mind flayers.
turn_end special_behaviour(monster *mon, const species *mdat, int nearby) {
    if (nearby && mdat->sound == SOUND_BRIBE && mon->peaceful && !mon->tameness && !u_swallowed()) {
        if (bribing_demon_gone(mon)) {
            return turn_end::monster_gone;
        }
    }
    // The square tested for being in town is the one the hero faces, and isok guards it at the
    // edge of the map. The roll comes last, so a watchman checks about one turn in three.
    if ((mdat == &mons[PM_WATCHMAN] || mdat == &mons[PM_WATCH_CAPTAIN]) && mon->peaceful &&
        isok(u.x + u.dx, u.y + u.dy) && in_town(u.x + u.dx, u.y + u.dy) && mon->can_see &&
        m_canseeu(mon) && !rn2(3)) {
        watch_on_duty(mon);
    }
    if ((mdat == &mons[PM_MIND_FLAYER] || mdat == &mons[PM_MASTER_MIND_FLAYER] ||
         mdat == &mons[PM_CTHULHU]) &&
        !rn2(20)) {
        mind_blast(mon);
        // mind_blast returns nothing, so the flayer's own hit points tell whether it survived.
        if (mon->hp <= 0) {
            return turn_end::monster_gone;
        }
    }
    return turn_end::goes_on;
}

// A hostile monster close to the hero takes a hand-to-hand weapon; true when that took its turn.
bool wields_for_melee(monster *mon, const species *mdat, int inrange, int nearby, int scared) {
    // A squared distance of 8 is two squares diagonally (4 + 4), so the monster arms itself just
    // before it comes into contact.
    if ((!mon->peaceful || hero_conflict()) && inrange &&
        dist2(mon->x, mon->y, mon->believed_x, mon->believed_y) <= 8 &&
        attacktype(mdat, ATTACK_WEAPON)) {
        // Three things stop the change: a scared monster keeps the pick it may need to dig away, a
        // weapon already settled is kept, and one stuck in a trap out of reach keeps to its
        // missiles.
        if (!(scared && is_pick(mon->wielded)) && mon->weapon_check == NEED_WEAPON &&
            !(mon->trapped && !nearby && select_rwep(mon))) {
            // Set before the call because mon_wield_item chooses by this field; a nonzero answer
            // means the change took the turn.
            mon->weapon_check = NEED_HTH_WEAPON;
            if (mon_wield_item(mon) != 0) {
                return true;
            }
        }
    }
    return false;
}

// True sends the turn through move_instead first, which may still hand it on to attack_hero. The
// rolls are made in order and stop at the first test that holds, so reordering them changes the
// sequence of random numbers.
bool moves_instead_of_attacking(monster *mon, const species *mdat, int nearby, int scared) {
    return !nearby || mon->fleeing || scared || mon->confused || mon->stunned ||
           (mon->invisible && !rn2(3)) ||
           (mdat->mlet == S_LEPRECHAUN && !u.gold && (mon->gold || rn2(2))) ||
           (is_wanderer(mdat) && !rn2(4)) ||
           (hero_conflict() && !mon->is_arch_enemy && !on_blackmarket()) ||
           (!mon->can_see && !rn2(4)) || mon->peaceful;
}

// What moving instead of attacking came to: where the turn goes, and the move's result.
struct moved_instead {
    turn_end end;
    int moved;
};

// Undirected spells, then the move; the distances to the hero are taken again from where the
// monster now stands.
moved_instead move_instead(monster *mon, const species *mdat, int &inrange, int &nearby,
                           int &scared) {
    // Measured from the hero's real square, unlike inrange. A running special_timer keeps the
    // monster from casting.
    if (!mon->special_timer && dist2(mon->x, mon->y, u.x, u.y) <= BOLT_LIM * BOLT_LIM) {
        for (const attack_entry &a : mdat->mattk) {
            if (a.kind == ATTACK_SPELLCASTING &&
                (a.damage == DAMAGE_MAGE || a.damage == DAMAGE_CLERICAL)) {
                // The first spell that comes off ends the loop, so no more than one is cast in a
                // turn; a failed one lets the next spell attack try.
                if (castmu(mon, &a, false, false)) {
                    break;
                }
            }
        }
    }
    const int moved = m_move(mon, 0);
    distfleeck(mon, &inrange, &nearby, &scared);
    switch (moved) {
    case MOVE_STAYED:
    case MOVE_BUSY:
        // A guard reports staying or being busy even when it has left the map, which shows as hit
        // points below 1 or the position 0, 0.
        if (mon->is_guard && (mon->hp < 1 || (mon->x == 0 && mon->y == 0))) {
            return {turn_end::monster_gone, moved};
        }
        if (hero_hallucinating()) {
            newsym(mon->x, mon->y);
        }
        break;
    case MOVE_MOVED:
        // The step itself may have put it to sleep or held it fast, by a trap for instance, so it
        // cannot go on to attack.
        if (mon->asleep || !mon->can_move) {
            return {turn_end::over, moved};
        }
        // Still away from the hero but able to hurt him at a distance: the turn goes on to
        // attack_hero. Other monsters have spent it on the step.
        if (!nearby && (ranged_attk(mdat) || find_offensive(mon))) {
            break;
        }
        // An engulfer carries the hero along, so it both moves and attacks in the same turn.
        if (u_swallowed() && mon == u.holder) {
            return {mattacku(mon) ? turn_end::monster_gone : turn_end::over, moved};
        }
        return {turn_end::over, moved};
    case MOVE_DIED:
        return {turn_end::monster_gone, moved};
    default:
        break;
    }
    return {turn_end::goes_on, moved};
}

// The attack on the hero, a long worm's tail, quest talk and curses.
turn_end attack_hero(monster *mon, const species *mdat, int moved, int inrange, int nearby,
                     int scared) {
    // Under conflict a peaceful monster attacks too, unless it resists or this is the black
    // market; the resistance is rolled only then.
    if (!mon->peaceful ||
        (hero_conflict() && !resist(mon, RING_CLASS, 0, 0) && !on_blackmarket())) {
        // MOVE_BUSY means the turn was spent on a fight, a meal or picking something up, so no
        // attack on the hero follows.
        if (inrange && !noattacks(mdat) && hero_hp() > 0 && !scared && moved != MOVE_BUSY) {
            if (mattacku(mon)) {
                return turn_end::monster_gone;
            }
        }
        // The tail strikes on its own account, even when the head is out of range, scared or busy.
        if (mon->worm_number) {
            wormhitu(mon);
        }
    }
    if (mon->can_move && !mon->asleep && nearby) {
        quest_talk(mon);
    }
    if (inrange && mdat->sound == SOUND_CURSES && !mon->peaceful && pos_could_see(mon->x, mon->y) &&
        !mon->invisible && !rn2(5)) {
        cuss(mon);
    }
    return moved == MOVE_DIED ? turn_end::monster_gone : turn_end::over;
}

} // namespace

// The phases run in this order, each seeing what the earlier ones left.
int dochug(monster *mon) {
    // every phase knows the monster by the form it had when its turn began
    const species *mdat = mon->form;
    int inrange = 0, nearby = 0, scared = 0;
    int moved = MOVE_STAYED;
    if (stays_inert(mon)) {
        return turn_result(turn_end::over);
    }
    if (turn_end end = recover(mon, mdat); end != turn_end::goes_on) {
        return turn_result(end);
    }
    // Has to precede distfleeck, which measures everything from the believed position set here.
    set_apparxy(mon);
    if (is_covetous(mdat)) {
        (void)tactics(mon);
    }
    distfleeck(mon, &inrange, &nearby, &scared);
    // A nonzero answer from an item ends the turn with result 1, which stands for a monster not to
    // be touched again as well as for a dead one. Other items are looked for only when there is
    // nothing defensive to use.
    if (find_defensive(mon)) {
        if (use_defensive(mon) != 0) {
            return turn_result(turn_end::monster_gone);
        }
    } else if (find_misc(mon)) {
        if (use_misc(mon) != 0) {
            return turn_result(turn_end::monster_gone);
        }
    }
    if (turn_end end = special_behaviour(mon, mdat, nearby); end != turn_end::goes_on) {
        return turn_result(end);
    }
    if (wields_for_melee(mon, mdat, inrange, nearby, scared)) {
        return turn_result(turn_end::over);
    }
    // A monster that is not sent to move first keeps moved at MOVE_STAYED and goes straight to the
    // attack.
    if (moves_instead_of_attacking(mon, mdat, nearby, scared)) {
        const moved_instead m = move_instead(mon, mdat, inrange, nearby, scared);
        if (m.end != turn_end::goes_on) {
            return turn_result(m.end);
        }
        moved = m.moved;
    }
    return turn_result(attack_hero(mon, mdat, moved, inrange, nearby, scared));
}

// ---- small tests of movement ------------------------------------------------------------------

bool can_ooze(monster *mon) {
    // The hero's own record keeps form, gold and belongings elsewhere, so each of the three is
    // chosen separately. A hero without a form cannot ooze.
    const species *p = mon == &youmonst ? youmonst.form : mon->form;
    if (!p || !amorphous(p)) {
        return false;
    }
    int gold = mon == &youmonst ? u.gold : mon->gold;
    // Exactly 100 pieces still pass; 101 do not.
    if (gold > 100) {
        return false;
    }
    for (object *o = mon == &youmonst ? invent : mon->inventory; o; o = o->next) {
        int k = o->kind, c = o->class_code;
        // Any contents stop it, whatever they are. An empty bag still has to appear in the list
        // below, and an empty large box does not, so it stops the monster as well.
        if ((k >= LARGE_BOX && k <= BAG_OF_TRICKS) || k == MEDICAL_KIT) {
            if (o->contents) {
                return false;
            }
        }
        // The whole inventory must pass: one object outside this list makes the answer false. The
        // ranges lean on the order of the object kinds, so a kind inserted inside one of them
        // joins it.
        bool fits =
            c == GEM_CLASS || c == AMULET_CLASS || c == RING_CLASS || c == VENOM_CLASS ||
            (k >= ARROW && k <= BOOMERANG) || (k >= DAGGER && k <= CRYSKNIFE) || k == SLING ||
            (c == ARMOR_CLASS && (objects[k].skill == ARM_CLOAK || objects[k].skill == ARM_GLOVES ||
                                  objects[k].skill == ARM_SHIRT)) ||
            k == FEDORA || k == LEATHER_JACKET || k == CREDIT_CARD ||
            (k == CORPSE && o->species >= 0 && o->species < NUM_SPECIES &&
             verysmall(&mons[o->species])) ||
            k == FORTUNE_COOKIE || k == CANDY_BAR || k == PANCAKE || k == LEMBAS_WAFER ||
            k == LUMP_OF_ROYAL_JELLY || k == SACK || k == OILSKIN_SACK || k == BAG_OF_HOLDING ||
            k == BAG_OF_TRICKS || k == TALLOW_CANDLE || k == WAX_CANDLE || k == LEASH ||
            k == STETHOSCOPE || k == BLINDFOLD || k == TOWEL || k == TIN_WHISTLE ||
            k == MAGIC_WHISTLE || k == MAGIC_MARKER || k == TIN_OPENER || k == SKELETON_KEY ||
            k == LOCK_PICK;
        if (!fits) {
            return false;
        }
    }
    return true;
}

// Prints its message whenever the answer is true, so it is for a real attempt to leave, as in
// take_step, and not for a mere question.
bool itsstuck(monster *mon) {
    // the holder first: it is the rare case, and none of these tests changes anything
    if (mon == u.holder && youmonst.form && sticks(youmonst.form) && !u_swallowed()) {
        pline("%sはあなたから逃げられない！", Monnam(mon));
        return true;
    }
    return false;
}

// Answers with the index of the breath attack so that pass_door can fire that very entry. Index 0
// is a valid answer, so callers test for 0 or more; -1 means it has none or cannot use it now.
int bust_door_breath(monster *mon) {
    if (mon->cancelled || mon->special_timer) {
        return -1;
    }
    for (int i = 0; i < ATTACKS_PER_SPECIES; i++) {
        const attack_entry &a = mon->form->mattk[i];
        if (a.kind == ATTACK_BREATH &&
            (a.damage == DAMAGE_ACID || a.damage == DAMAGE_MAGIC_MISSILE ||
             a.damage == DAMAGE_FIRE || a.damage == DAMAGE_COLD ||
             a.damage == DAMAGE_DISINTEGRATION || a.damage == DAMAGE_SHOCK)) {
            return i;
        }
    }
    return -1;
}

// The caller has already removed the door. The blast stuns the monster, costs it 1 to 15 hit
// points and wakes others within seven squares (7 * 7 as a squared distance).
bool mb_trapped(monster *mon) {
    if (flags.verbose) {
        if (pos_in_sight(mon->x, mon->y)) {
            pline("ちゅどーん！扉が爆発するのを見た．");
        } else if (flags.sound) {
            You_hear("遠方で爆発する音を聞いた．");
        }
    }
    wake_nearto(mon->x, mon->y, 7 * 7);
    mon->stunned = 1;
    mon->hp -= rnd(15);
    if (mon->hp <= 0) {
        mondied(mon);
        // Looked at again because mondied need not be final: a monster with hit points once more
        // has survived, and its move goes on.
        if (mon->hp <= 0) {
            return true;
        }
    }
    return false;
}

void set_apparxy(monster *mon) {
    int mx = mon->believed_x, my = mon->believed_y;
    // Pets and the hero's holder always know his square. A belief that is already right is kept
    // without a new roll, so the monster loses him only after he moves.
    if (mon->tameness || mon == u.holder || (mx == u.x && my == u.y)) {
        mon->believed_x = u.x;
        mon->believed_y = u.y;
        return;
    }
    bool notseen = !mon->can_see || (hero_invisible() && !perceives(mon->form));
    bool displaced = u_has(prop::displaced);
    int disp;
    if (notseen || u_underwater()) {
        // A xorn knows where an unseen hero with gold is, unless he is under water; any other
        // monster may be one square out.
        disp = (mon->form == &mons[PM_XORN] && u.gold && !u_underwater()) ? 0 : 1;
    } else if (displaced) {
        // A displaced image stands up to two squares off when the hero has a line to the spot the
        // monster believed in, and one square off otherwise.
        disp = pos_could_see(mx, my) ? 2 : 1;
    } else {
        disp = 0;
    }
    // A spread of 0 is always right. Otherwise an unseen hero is located one time in three and a
    // displaced one one time in four; failing that, a square is drawn below.
    bool gotu = disp == 0 || (notseen ? !rn2(3) : displaced ? !rn2(4) : false);
    if (!gotu) {
        bool found = false;
        for (int tries = 0; tries < 200; tries++) {
            // With a spread of 1 this gives u.x - 1 to u.x + 1, with 2 a five by five block. The
            // hero's own square is among them, so a guess can still be right.
            mx = u.x - disp + rn2(2 * disp + 1);
            my = u.y - disp + rn2(2 * disp + 1);
            if (!isok(mx, my)) {
                continue;
            }
            if (disp != 2 && mx == mon->x && my == mon->y) {
                continue;
            }
            // The guess must be a place the hero could plausibly stand: open ground, and no closed
            // door unless the monster could ooze under it. Monsters that pass walls skip this
            // test.
            if ((mx != u.x || my != u.y) && !passes_walls(mon->form) &&
                (!ACCESSIBLE(level.cells[mx][my].terrain) ||
                 (closed_door(mx, my) && !can_ooze(mon)))) {
                continue;
            }
            if (!pos_could_see(mx, my)) {
                continue;
            }
            found = true;
            break;
        }
        // When 200 draws find no fitting square, the true position is used, so the belief is never
        // left on a rejected one.
        gotu = !found;
    }
    if (gotu) {
        mx = u.x;
        my = u.y;
    }
    mon->believed_x = static_cast<int8_t>(mx);
    mon->believed_y = static_cast<int8_t>(my);
}

// ---- moving -----------------------------------------------------------------------------------

namespace {

// Which kinds of things the monster goes after just now. set does not name an appetite: it tells
// eat_and_pick_up to work the others out again at the square where the move ends.
struct appetites {
    bool gold = false, gems = false, objs = false, magic = false, rock = false, conceals = false,
         items = false, set = false;
    // Decides whether a search starts at all. items alone does not start one, though it counts
    // once another appetite has.
    bool any_but_items() const {
        return gold || gems || objs || magic || rock || conceals;
    }
};

void compute_appetites(monster *mon, appetites &a) {
    const species *p = mon->form;
    int cap = max_mon_load(mon);
    // A monster with no capacity counts as fully loaded, which also avoids dividing by zero. At 80
    // of 100 the load is 80%: gold, gems and magic still attract it, while practical things, items
    // and boulders no longer do.
    int pctload = cap > 0 ? curr_mon_load(mon) * 100 / cap : 100;
    a.gold = likes_gold(p) && pctload < 95;
    a.gems = likes_gems(p) && pctload < 85;
    a.items = !mindless(p) && !is_animal(p) && pctload < 75;
    a.objs = (likes_objs(p) || attacktype(p, ATTACK_WEAPON)) && pctload < 75;
    a.magic = likes_magic(p) && pctload < 85;
    a.rock = throws_rocks(p) && pctload < 50 && !In_sokoban(&u.level_now);
    // Independent of the load, since the object is wanted as cover and not to be carried.
    a.conceals = hides_under(p);
    a.set = true;
}

} // namespace

bool is_unicorn(const species *p) {
    // The letter alone is not enough: the liking for gems sets unicorns apart from others that
    // share it.
    return p->mlet == S_UNICORN && likes_gems(p);
}

namespace {

// Whether the monster wants the floor object, by its appetites.
bool wants(monster *mon, const appetites &a, object *o) {
    const species *p = mon->form;
    int c = o->class_code;
    // The bounds are checked before the species is used as an index, because a corpse may carry a
    // number that names no row.
    bool rider_corpse = o->kind == CORPSE && o->species >= 0 && o->species < NUM_SPECIES &&
                        is_rider(&mons[o->species]);
    // One matching appetite is enough. Corpses count as food only for nymphs, and never a Rider's;
    // gems of mineral material are passed over; a hider wants only objects out of the hero's
    // sight.
    return (a.gold && c == COIN_CLASS) ||
           (a.objs && class_in(practical, c) &&
            (o->kind != CORPSE || (p->mlet == S_NYMPH && !rider_corpse))) ||
           (a.magic && class_in(magical, c)) || (a.items && searches_for_item(mon, o)) ||
           (a.rock && o->kind == BOULDER) ||
           (a.gems && c == GEM_CLASS && objects_material(o->kind) != MAT_MINERAL) ||
           (a.conceals && !pos_in_sight(o->x, o->y)) ||
           (p == &mons[PM_GELATINOUS_CUBE] && !class_in(indigestion, c) && !petrifying_corpse(o));
}

// Messages of a monster passing a door it opens, unlocks or breaks.
void door_message(bool seen, const char *see, const char *hear) {
    if (!flags.verbose) {
        return;
    }
    if (seen) {
        You("%s", see);
    } else if (flags.sound) {
        You_hear("%s", hear);
    }
}

// The door the monster stands on after its step; false when it died of a trapped door.
bool pass_door(monster *mon, bool can_open, bool can_unlock, int omx, int omy, bool seen) {
    const species *p = mon->form;
    map_cell &here = level.cells[mon->x][mon->y];
    // Read before the door is changed, because writing D_NODOOR into the same field wipes the trap
    // bit.
    bool btrapped = (here.info & D_TRAPPED) != 0;
    int mx = mon->x, my = mon->y;
    // The door stays as it is: the monster flows under it and sets off no trap on it.
    if ((here.info & (D_LOCKED | D_CLOSED)) && amorphous(p)) {
        if (flags.verbose && can_see_monster(mon)) {
            pline("%sが扉の下から%s出てきた．", Monnam(mon),
                  (p == &mons[PM_FOG_CLOUD] || p == &mons[PM_YELLOW_LIGHT]) ? "流れ" : "にじみ");
        }
        return true;
    }
    if ((here.info & D_LOCKED) && can_unlock) {
        if (btrapped) {
            // The door is gone, redrawn and open to sight before the blast, so the map is right
            // even if the monster dies of it.
            here.info = D_NODOOR;
            newsym(mx, my);
            unblock_point(mx, my);
            return !mb_trapped(mon);
        }
        door_message(seen, "扉の錠がはずれ，開くのを見た．", "扉の錠がはずれ，開く音を聞いた．");
        here.info = D_ISOPEN;
        unblock_point(mx, my);
        return true;
    }
    if (here.info == D_CLOSED && can_open) {
        if (btrapped) {
            here.info = D_NODOOR;
            newsym(mx, my);
            unblock_point(mx, my);
            return !mb_trapped(mon);
        }
        door_message(seen, "扉が開くのを見た．", "扉が開く音を聞いた．");
        here.info = D_ISOPEN;
        unblock_point(mx, my);
        return true;
    }
    // Neither unlocked nor opened above, so the door is broken: by breath where the monster has
    // one, else by force.
    if (here.info & (D_LOCKED | D_CLOSED)) {
        int breath = bust_door_breath(mon);
        if (breath >= 0) {
            // The breath travels in the direction of the step just taken: from (4, 7) to (5, 7) it
            // goes (1, 0).
            breamspot(mon, &p->mattk[breath], sgn(mx - omx), sgn(my - omy));
        } else if (btrapped) {
            here.info = D_NODOOR;
            newsym(mx, my);
            unblock_point(mx, my);
            if (mb_trapped(mon)) {
                return false;
            }
        } else {
            door_message(seen, "扉が破壊されるのを見た．", "扉が破壊される音を聞いた．");
            // A locked door vanishes entirely half the time; otherwise the remains stay as
            // D_BROKEN.
            here.info = ((here.info & D_LOCKED) && !rn2(2)) ? D_NODOOR : D_BROKEN;
            unblock_point(mx, my);
        }
        // in_rooms returns a list ended by zero, so a first entry that is not zero means the door
        // belongs to a shop, and the damage is recorded there.
        if (*in_rooms(mx, my, RM_SHOP_BASE)) {
            add_damage(mx, my, 0L);
        }
    }
    return true;
}

} // namespace

namespace {

// Where the move goes after a phase: it is over, or goes on to the general step, or to the steps
// after the move.
enum class move_next { over, general_step, after_the_move };

// The shopkeeper's, guard's and priest's own movers answer this when their monster is gone; their
// -1 hands it on to the next movers, and 0 or more is a move result.
constexpr int SPECIAL_MOVER_GONE = -2;

// What a phase of the move answers: where the move goes next, and the move's result so far (the
// result when it is over).
struct move_phase {
    move_next next;
    int result = MOVE_STAYED;
};

// One call's record of the move: who moves, from where, toward what, and what it can do there.
struct move_record {
    monster *mon;
    // The form at the start of the move. arrive replaces it after the trap on the new square, so
    // the later steps see the form the monster has by then.
    const species *ptr;
    int omx, omy;
    // The goal starts at the believed position of the hero; the track and the object search may
    // re-aim it, and general_step can set it back.
    int gx, gy;
    appetites like;
    bool can_tunnel, can_open, can_unlock, doorbuster;
};

// A trapped, eating or hiding monster may not move at all.
move_phase held_in_place(monster *mon) {
    const species *ptr = mon->form;
    int omx = mon->x, omy = mon->y;
    if (mon->trapped) {
        // A monster already caught tries its trap again; any result other than dying or being held
        // means it is free and moves on this turn.
        int i = mintrap(mon);
        if (i >= TRAP_DIED) {
            newsym(omx, omy);
            return {move_next::over, MOVE_DIED};
        }
        if (i == TRAP_HELD) {
            return {move_next::over, MOVE_STAYED};
        }
    }
    if (mon->eating_timer) {
        mon->eating_timer--;
        return {move_next::over, MOVE_BUSY};
    }
    // Nine times in ten a hider with something to hide under stays put.
    if (hides_under(ptr) && level.object_grid[omx][omy] && rn2(10)) {
        return {move_next::over, MOVE_STAYED};
    }
    return {move_next::general_step};
}

// Pets, shopkeepers, guards, covetous monsters, priests, the mail daemon and the tengu move by
// their own rules.
move_phase special_movers(const move_record &st, int after) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    int omx = st.omx, omy = st.omy;
    if (mon->tameness) {
        return {move_next::after_the_move, dog_move(mon, after)};
    }
    if (mon->is_shopkeeper) {
        // The answer has three meanings: -2 gone, -1 no move of its own so the movers below get
        // their turn, and 0 or more a finished move result.
        int moved = shk_move(mon);
        if (moved == SPECIAL_MOVER_GONE) {
            return {move_next::over, MOVE_DIED};
        }
        if (moved >= 0) {
            return {move_next::after_the_move, moved};
        }
    }
    if (mon->is_guard) {
        int moved = gd_move(mon);
        if (moved == SPECIAL_MOVER_GONE) {
            return {move_next::over, MOVE_DIED};
        }
        if (moved >= 0) {
            return {move_next::after_the_move, moved};
        }
    }
    if (is_covetous(ptr)) {
        // The target square is packed into the strategy word, x in bits 16 to 23 and y in bits 8
        // to 15: 0x0A0500 gives x 10 and y 5.
        int tx = (mon->strategy >> 16) & 0xff, ty = (mon->strategy >> 8) & 0xff;
        monster *intruder = isok(tx, ty) ? m_at(tx, ty) : nullptr;
        // A squared distance of 1 leaves out diagonals, so only an occupant straight beside it is
        // attacked.
        if (intruder && intruder != mon && dist2(omx, omy, tx, ty) <= 1) {
            // m_at can answer with a long worm whose tail is on the square; its own coordinates
            // are those of the head, and the difference shows which part is hit.
            notonhead = intruder->x != tx || intruder->y != ty;
            if (mattackm(mon, intruder) == FIGHT_DEFENDER_DIED) {
                return {move_next::over, MOVE_DIED};
            }
            return {move_next::after_the_move, MOVE_MOVED};
        }
        // A covetous monster never takes the general step from here; without an intruder to fight
        // it stays where it is.
        return {move_next::after_the_move, MOVE_STAYED};
    }
    if (mon->is_priest) {
        int moved = pri_move(mon);
        if (moved == SPECIAL_MOVER_GONE) {
            return {move_next::over, MOVE_DIED};
        }
        if (moved >= 0) {
            return {move_next::after_the_move, moved};
        }
    }
    if (ptr == &mons[PM_MAIL_DAEMON]) {
        if (flags.sound && can_see_monster(mon)) {
            verbalize("遅くなってすまない！");
        }
        mongone(mon);
        return {move_next::over, MOVE_DIED};
    }
    if (ptr == &mons[PM_TENGU] && !rn2(5) && !mon->cancelled && !tele_restrict(mon)) {
        // A tengu with fewer than 7 hit points, or a peaceful one, jumps at random; a healthy
        // hostile one lands beside the hero half the time.
        if (mon->hp < 7 || mon->peaceful || rn2(2)) {
            (void)rloc(mon, false);
        } else {
            mnexto(mon);
        }
        return {move_next::after_the_move, MOVE_MOVED};
    }
    return {move_next::general_step};
}

// Toward the goal (1), away (-1) or at random (0); a tracker that cannot see the hero from where
// it stands follows the hero's track instead.
int approach_mode(move_record &st) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    int omx = st.omx, omy = st.omy;
    int &gx = st.gx, &gy = st.gy;
    int appr = mon->fleeing ? -1 : 1;
    // Confusion, or having the hero inside it, makes the path random; fleeing and every test below
    // are then ignored.
    if (mon->confused || (u_swallowed() && mon == u.holder)) {
        appr = 0;
    } else {
        // Sight of the goal needs an open line, a distance of at most six squares (36), and a lit
        // goal unless the monster itself stands in the dark.
        bool should_see = pos_could_see(omx, omy) &&
                          (level.cells[gx][gy].lit || !level.cells[omx][omy].lit) &&
                          dist2(omx, omy, gx, gy) <= 36;
        bool hero_mimics_strange =
            youmonst.appearance_kind == APPEARANCE_OBJECT && youmonst.appearance == STRANGE_OBJECT;
        bool hero_mimics_gold =
            youmonst.appearance_kind == APPEARANCE_OBJECT && youmonst.appearance == GOLD_PIECE;
        // Any of these makes it wander. An invisible hero it should see is lost ten times in
        // eleven, and stalkers, bats and lights stray one time in three even with him in plain
        // view.
        if (!mon->can_see || (should_see && hero_invisible() && !perceives(ptr) && rn2(11)) ||
            hero_mimics_strange || (u.status_bits & hero_state::hidden) ||
            (hero_mimics_gold && !likes_gold(ptr)) || (mon->peaceful && !mon->is_shopkeeper) ||
            ((ptr == &mons[PM_STALKER] || ptr->mlet == S_BAT || ptr->mlet == S_LIGHT) && !rn2(3))) {
            appr = 0;
        }
        // A leprechaun carrying more gold than the hero has something to lose, so it turns from
        // chasing to running.
        if (ptr == &mons[PM_LEPRECHAUN] && appr == 1 && mon->gold > u.gold) {
            appr = -1;
        }
        // Only a goal it should not see is replaced by the trail; without a track nearby gettrack
        // gives null and the goal stays.
        if (!should_see && can_track(ptr)) {
            if (map_pos *cp = gettrack(omx, omy)) {
                gx = cp->x;
                gy = cp->y;
            }
        }
    }
    return appr;
}

// The objects within the search radius that the monster wants, the nearest becoming its goal;
// true when the nearest lies on its own square.
bool search_objects(move_record &st, int &minr) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    int omx = st.omx, omy = st.omy;
    int &gx = st.gx, &gy = st.gy;
    appetites &like = st.like;
    // the shop is looked up only for a monster with an appetite: it draws no number
    bool search = like.any_but_items() &&
                  (!*in_rooms(omx, omy, RM_SHOP_BASE) || (!rn2(25) && !mon->is_shopkeeper));
    // In a shop nearly every search is refused, but a gold lover still searches; the other
    // appetites are cleared so that it goes for gold alone.
    if (!search && like.gold) {
        like.items = like.gems = like.objs = like.magic = like.rock = like.conceals = false;
        search = true;
    }
    if (search) {
        // The box is clipped to the map: columns start at 1, rows at 0.
        int hx = std::min(COLNO - 1, omx + minr), hy = std::min(ROWNO - 1, omy + minr);
        int lx = std::max(1, omx - minr), ly = std::max(0, omy - minr);
        for (object *o = level.object_list; o; o = o->next) {
            if (o->kind == ROCK) {
                continue;
            }
            int xx = o->x, yy = o->y;
            if (xx < lx || xx > hx || yy < ly || yy > hy) {
                continue;
            }
            // The goal would be out of reach under a monster that will not clear the square: one
            // asleep, hidden, disguised or of speed 0.
            if (monster *mtoo = m_at(xx, yy);
                mtoo && (mtoo->asleep || mtoo->hidden ||
                         (mtoo->appearance && !mtoo->is_arch_enemy) || !mtoo->form->mmove)) {
                continue;
            }
            if (!wants(mon, like, o) || !touch_artifact(o, mon)) {
                continue;
            }
            // Wanting is not enough: it must be able to carry the object, get past a boulder on
            // top and bear the square. A unicorn narrows its gems to real gemstones.
            if (!can_carry(mon, o) || (!throws_rocks(ptr) && sobj_at(BOULDER, xx, yy)) ||
                (is_unicorn(ptr) && objects_material(o->kind) != MAT_GEMSTONE) ||
                onscary(xx, yy, mon)) {
                continue;
            }
            // The box shrinks to the distance of this find, so only objects as near or nearer pass
            // from now on. Its edge is included: of two objects three squares away, the later one
            // in the list wins.
            minr = distmin(omx, omy, xx, yy);
            hx = std::min(COLNO - 1, omx + minr);
            hy = std::min(ROWNO - 1, omy + minr);
            lx = std::max(1, omx - minr);
            ly = std::max(0, omy - minr);
            gx = xx;
            gy = yy;
            // Nothing can be nearer, so the search ends; general_step then spends the move here
            // and the object is picked up.
            if (gx == omx && gy == omy) {
                return true;
            }
        }
    }
    return false;
}

// The permissions the monster is willing to use, as the candidate squares' flag word.
long candidate_flags(const move_record &st) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    long flag = 0;
    // A peaceful monster must not be offered the hero's square, or it would attack him. Conflict
    // it fails to resist makes it count as hostile.
    if (mon->peaceful && (!hero_conflict() || resist(mon, RING_CLASS, 0, 0))) {
        flag |= ALLOW_SANCT | ALLOW_SSM;
    } else {
        flag |= ALLOW_U;
    }
    if (is_minion_species(ptr) || is_rider(ptr)) {
        flag |= ALLOW_SANCT;
    }
    // Asks for squares in line with the hero to be marked only where a unicorn may teleport away;
    // on other levels general_step does the avoiding itself.
    if (is_unicorn(ptr) && !level.flags.no_teleport) {
        flag |= NOTONL;
    }
    if (passes_walls(ptr)) {
        flag |= ALLOW_WALL | ALLOW_ROCK;
    }
    if (passes_bars(ptr) && !In_sokoban(&u.level_now)) {
        flag |= ALLOW_BARS;
    }
    // general_step may have withdrawn this permission just before, so the flags have to be built
    // after that.
    if (st.can_tunnel) {
        flag |= ALLOW_DIG;
    }
    if (is_human(ptr) || ptr == &mons[PM_MINOTAUR]) {
        flag |= ALLOW_SSM;
    }
    if (is_undead(ptr) && ptr->mlet != S_GHOST) {
        flag |= NOGARLIC;
    }
    if (throws_rocks(ptr)) {
        flag |= ALLOW_ROCK;
    }
    if (st.can_open) {
        flag |= OPENDOOR;
    }
    if (st.can_unlock) {
        flag |= UNLOCKDOOR;
    }
    if (st.doorbuster) {
        flag |= BUSTDOOR;
    }
    return flag;
}

// The step onto the chosen square: an attack on the hero or on a monster there, or the move itself.
move_phase take_step(const move_record &st, int nix, int niy, long chosen) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    int omx = st.omx, omy = st.omy;
    bool can_tunnel = st.can_tunnel;
    // Only leaving is refused; a step onto the hero's own square, which is an attack, stays open
    // to a monster he holds.
    if ((u.x != nix || u.y != niy) && itsstuck(mon)) {
        return {move_next::over, MOVE_BUSY};
    }
    // A digger that needs a tool must have the right one in hand first: a pick or axe for a door,
    // an axe for a tree, a pick for other rock.
    if (can_tunnel && needspick(ptr) &&
        ((IS_ROCK(level.cells[nix][niy].terrain) && may_dig(nix, niy)) || closed_door(nix, niy))) {
        if (closed_door(nix, niy)) {
            mon->weapon_check = NEED_PICK_OR_AXE;
        } else if (IS_TREE(level.cells[nix][niy].terrain) ||
                   (level.cells[nix][niy].terrain == TER_STONE && level.flags.arboreal)) {
            if (!is_axe(mon->wielded)) {
                mon->weapon_check = NEED_AXE;
            }
        } else if (!is_pick(mon->wielded)) {
            mon->weapon_check = NEED_PICK_AXE;
        }
        // Relies on the tool requests coming last among the weapon_check values. Taking up the
        // tool costs the move, and the digging waits for the next.
        if (mon->weapon_check >= NEED_PICK_AXE && mon_wield_item(mon)) {
            return {move_next::over, MOVE_BUSY};
        }
    }
    // The blow goes to the square the monster believes in, which may be empty when the hero is
    // unseen or displaced.
    if (chosen & ALLOW_U) {
        nix = mon->believed_x;
        niy = mon->believed_y;
    }
    // It found him, so the belief is made exact. MOVE_STAYED leaves the turn unspent, and
    // attack_hero then makes the actual attack.
    if (nix == u.x && niy == u.y) {
        mon->believed_x = u.x;
        mon->believed_y = u.y;
        return {move_next::over, MOVE_STAYED};
    }
    if ((chosen & ALLOW_M) || (nix == mon->believed_x && niy == mon->believed_y)) {
        monster *mtmp2 = m_at(nix, niy);
        // Nobody stands where it believed the hero was: the blow falls on empty air and the move
        // is used up.
        if (!mtmp2) {
            return {move_next::over, MOVE_BUSY};
        }
        notonhead = nix != mtmp2->x || niy != mtmp2->y;
        int mstatus = mattackm(mon, mtmp2);
        if (mstatus & FIGHT_ATTACKER_DIED) {
            return {move_next::over, MOVE_DIED};
        }
        // The defender strikes back three times in four, if it was hit, lived and has a whole move
        // saved up; that move is paid for before the blow.
        if ((mstatus & FIGHT_HIT) && !(mstatus & FIGHT_DEFENDER_DIED) && rn2(4) &&
            mtmp2->movement >= NORMAL_SPEED) {
            mtmp2->movement -= NORMAL_SPEED;
            notonhead = false;
            mstatus = mattackm(mtmp2, mon);
            // The roles are swapped in this second fight: its defender is the monster whose move
            // this is.
            if (mstatus & FIGHT_DEFENDER_DIED) {
                return {move_next::over, MOVE_DIED};
            }
        }
        return {move_next::over, MOVE_BUSY};
    }
    if (!m_in_out_region(mon, nix, niy)) {
        return {move_next::over, MOVE_BUSY};
    }
    // Cleared only if the square still records this monster, so that another one there is not
    // wiped off the map.
    if (level.monster_grid[omx][omy] == mon) {
        level.monster_grid[omx][omy] = nullptr;
    }
    place_monster(mon, nix, niy);
    // Shifted from the oldest down, so that no entry is overwritten before it is copied; slot 0
    // then takes the square just left. general_step uses these to avoid walking back and forth.
    for (int j = 3; j > 0; j--) {
        mon->track[j][0] = mon->track[j - 1][0];
        mon->track[j][1] = mon->track[j - 1][1];
    }
    mon->track[0][0] = static_cast<int8_t>(omx);
    mon->track[0][1] = static_cast<int8_t>(omy);
    if (mon->worm_number) {
        worm_move(mon);
    }
    return {move_next::after_the_move, MOVE_MOVED};
}

// The general step: the approach, the goal among the objects it wants, and the best of the
// candidate squares.
move_phase general_step(move_record &st) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    int omx = st.omx, omy = st.omy;
    int &gx = st.gx, &gy = st.gy;
    appetites &like = st.like;
    // While the hero is inside another monster, the rest have nobody to approach and let the move
    // pass.
    if (u_swallowed() && !mon->fleeing && u.holder != mon) {
        return {move_next::over, MOVE_MOVED};
    }
    int appr = approach_mode(st);
    if (!mon->peaceful || !rn2(10)) {
        // A hostile monster closing in on a hero within throwing range does not turn aside for
        // objects. With a strength value of 18 the range is 18 / 2 + 1, that is 10 squares.
        bool lined = lined_up(mon) &&
                     distmin(omx, omy, mon->believed_x, mon->believed_y) <=
                         (youmonst.form && throws_rocks(youmonst.form) ? 20 : acurrstr() / 2 + 1);
        if (appr != 1 || !lined) {
            // on a level with nothing lying about, the appetites count only in a shop, where they
            // decide whether the search draws a number; elsewhere they wait for a square with
            // something on it, where they are worked out afresh anyway
            if (level.object_list || *in_rooms(omx, omy, RM_SHOP_BASE)) {
                compute_appetites(mon, like);
            } else {
                like.set = true;
            }
        }
    }

    // The radius falls to 4 when a hostile monster is close to the believed hero, and to 1 for a
    // hostile mercenary, who thus hardly leaves his target for loot.
    int minr = SQSRCHRADIUS;
    if (distmin(mon->believed_x, mon->believed_y, omx, omy) < SQSRCHRADIUS && !mon->peaceful) {
        minr--;
    }
    if (!mon->peaceful && is_mercenary(ptr)) {
        minr = 1;
    }
    if (search_objects(st, minr)) {
        return {move_next::after_the_move, MOVE_BUSY};
    }
    // A fleeing monster within three squares of the believed hero drops any object goal and runs
    // from him; farther off it heads for its goal instead.
    if (minr < SQSRCHRADIUS && appr == -1) {
        if (distmin(omx, omy, mon->believed_x, mon->believed_y) <= 3) {
            gx = mon->believed_x;
            gy = mon->believed_y;
        } else {
            appr = 1;
        }
    }

    // So close to the hero, a hostile digger gives up tunnelling for this move; otherwise
    // take_step could make it swap its weapon for a tool.
    if (st.can_tunnel && needspick(ptr) && (!mon->peaceful || hero_conflict()) &&
        dist2(omx, omy, mon->believed_x, mon->believed_y) <= 8) {
        st.can_tunnel = false;
    }
    long flag = candidate_flags(st);
    map_pos poss[9];
    long info[9] = {};
    int cnt = mfndpos(mon, poss, info, flag);
    bool chosen = false;
    int chcnt = 0;
    // Stopping at cnt - 1 keeps the argument of the roll below at 8 or more: with three candidates
    // only entries 0 and 1 count, and 4 * (3 - 1) is 8. With no candidates it is -1 and the loop
    // does not run.
    int jcnt = std::min(4, cnt - 1);
    int chi = -1;
    int nix = omx, niy = omy;
    int nidist = dist2(nix, niy, gx, gy);
    // On such a level a hostile monster loses its aim beyond 12 squares (144) with an open line,
    // or beyond 6 (36) without one.
    if (!mon->peaceful && level.flags.short_sighted &&
        nidist > (pos_could_see(nix, niy) ? 144 : 36) && appr == 1) {
        appr = 0;
    }
    bool avoid = false;
    if (is_unicorn(ptr) && level.flags.no_teleport) {
        // Squares in line with the hero are ruled out only if at least one candidate is out of
        // line; otherwise the unicorn would have nowhere to go.
        for (int i = 0; i < cnt; i++) {
            if (!(info[i] & NOTONL)) {
                avoid = true;
            }
        }
    }
    // the entries of its track next to it, oldest last: no other entry can be a candidate
    int near_track[4][3];
    int near_count = 0;
    for (int j = 0; j < jcnt; j++) {
        int tx = mon->track[j][0], ty = mon->track[j][1];
        if (std::abs(tx - omx) <= 1 && std::abs(ty - omy) <= 1) {
            near_track[near_count][0] = tx;
            near_track[near_count][1] = ty;
            near_track[near_count][2] = j;
            near_count++;
        }
    }
    for (int i = 0; i < cnt; i++) {
        if (avoid && (info[i] & NOTONL)) {
            continue;
        }
        int nx = poss[i].x, ny = poss[i].y;
        bool skip = false;
        if (appr != 0) {
            for (int k = 0; k < near_count && !skip; k++) {
                // A square it recently left is nearly always skipped: among eight candidates the
                // latest is passed over 31 times in 32. A wandering monster does not look at its
                // track.
                if (nx == near_track[k][0] && ny == near_track[k][1] &&
                    rn2(4 * (cnt - near_track[k][2]))) {
                    skip = true;
                }
            }
        }
        if (skip) {
            continue;
        }
        int ndist = dist2(nx, ny, gx, gy);
        bool nearer = ndist < nidist;
        // Approaching takes the nearest square, fleeing the farthest. With no aim, the n-th
        // candidate replaces the choice with chance 1 in n, which makes all equally likely. The
        // first is always accepted, so a monster that can step somewhere does.
        if ((appr == 1 && nearer) || (appr == -1 && !nearer) || (!appr && !rn2(++chcnt)) ||
            !chosen) {
            nix = nx;
            niy = ny;
            nidist = ndist;
            chi = i;
            chosen = true;
        }
    }

    if (chosen) {
        return take_step(st, nix, niy, info[chi]);
    }
    // A cornered unicorn teleports half the time, where the level allows it.
    if (is_unicorn(ptr) && rn2(2) && !tele_restrict(mon)) {
        (void)rloc(mon, false);
        return {move_next::over, MOVE_MOVED};
    }
    if (mon->worm_number) {
        worm_nomove(mon);
    }
    return {move_next::after_the_move, MOVE_STAYED};
}

// After a step: the trap, the door or bars, digging and the engulfed hero carried along; true
// when the monster died there.
bool arrive(move_record &st) {
    monster *mon = st.mon;
    const species *&ptr = st.ptr;
    int omx = st.omx, omy = st.omy;
    bool can_tunnel = st.can_tunnel;
    // whether the hero sees it is taken where it stepped, before its trap and door
    bool seen = pos_in_sight(mon->x, mon->y);
    newsym(omx, omy);
    if (mintrap(mon) >= TRAP_DIED) {
        // An x of 0 means it is no longer on the map, so there is no square to redraw.
        if (mon->x) {
            newsym(mon->x, mon->y);
        }
        return true;
    }
    // The trap may have changed its shape, and the door and pick-up rules must follow the new one.
    // ptr is a reference, so the record changes with it.
    ptr = mon->form;
    int t = level.cells[mon->x][mon->y].terrain;
    // Wall-passers do not disturb the door, and a tunneller is left to mdig_tunnel below.
    if (IS_DOOR(t) && !passes_walls(ptr) && !can_tunnel) {
        if (!pass_door(mon, st.can_open, st.can_unlock, omx, omy, seen)) {
            return true;
        }
    } else if (t == TER_IRON_BARS) {
        if (flags.verbose && can_see_monster(mon)) {
            Norep("%sは鉄の棒%sを%sすり抜けた．", Monnam(mon), passes_walls(ptr) ? "" : "の間",
                  locomotion(ptr, ""));
        }
    }
    if (can_tunnel && mdig_tunnel(mon)) {
        return true;
    }
    // The hero inside travels with the engulfer: his old square is saved first, then his position
    // is made equal to the monster's.
    if (u_swallowed() && mon == u.holder && (mon->x != omx || mon->y != omy)) {
        u.prev_x = u.x;
        u.prev_y = u.y;
        u.x = mon->x;
        u.y = mon->y;
        swallowed(0);
    } else {
        newsym(mon->x, mon->y);
    }
    return false;
}

// What the monster did with what lies on the square it ends on: nothing to tell, picked
// something up (which makes the move busy), or died of what it ate.
enum class meal_end { nothing, picked_up, died };

// Eating and picking up what lies on the square it ends on.
meal_end eat_and_pick_up(move_record &st) {
    monster *mon = st.mon;
    const species *ptr = st.ptr;
    appetites &like = st.like;
    // Worked out again because the load or the form may have changed since the move was planned; a
    // monster that never weighed its appetites picks nothing up by them.
    if (like.set) {
        compute_appetites(mon, like);
    }
    // Eating comes before picking up, so metal swallowed here is no longer there to be taken.
    if (metallivorous(ptr) && meatmetal(mon) == MOVE_DIED) {
        return meal_end::died;
    }
    // Gold does not count as picked up, so taking it leaves the move result alone and the monster
    // may still attack.
    if (g_at(mon->x, mon->y) && like.gold) {
        mpickgold(mon);
    }
    if ((ptr == &mons[PM_GELATINOUS_CUBE] || ptr == &mons[PM_TASMANIAN_DEVIL]) &&
        meatobj(mon) == MOVE_DIED) {
        return meal_end::died;
    }
    if ((ptr == &mons[PM_GHOUL] || ptr == &mons[PM_GHAST]) && meatcorpse(mon) == MOVE_DIED) {
        return meal_end::died;
    }
    bool picked = false;
    // Goods in a shop are left alone 24 times in 25; when the roll allows it, each appetite takes
    // its own classes in turn.
    if (!*in_rooms(mon->x, mon->y, RM_SHOP_BASE) || !rn2(25)) {
        if (like.objs) {
            picked |= mpickstuff(mon, practical);
        }
        if (like.magic) {
            picked |= mpickstuff(mon, magical);
        }
        if (like.rock) {
            picked |= mpickstuff(mon, boulder_class);
        }
        if (like.gems) {
            picked |= mpickstuff(mon, gem_class);
        }
        if (like.items) {
            // No class list is passed for this appetite, unlike the ones above.
            picked |= mpickstuff(mon, nullptr);
        }
    }
    if (mon->invisible) {
        newsym(mon->x, mon->y);
        if (mon->worm_number) {
            see_wsegs(mon);
        }
    }
    return picked ? meal_end::picked_up : meal_end::nothing;
}

// A hider under objects or an eel in water takes cover again.
void take_cover(monster *mon, const species *ptr) {
    if (hides_under(ptr) || ptr->mlet == S_EEL) {
        // One already hidden is tested again each time, so it comes out when its cover is gone;
        // another that is awake and able to move hides four times in five.
        if (mon->hidden || (mon->can_move && !mon->asleep && rn2(5))) {
            mon->hidden = ptr->mlet != S_EEL
                              ? level.object_grid[mon->x][mon->y] != nullptr
                              : is_pool(mon->x, mon->y) &&
                                    !on_level(&u.level_now, &dungeon_topology.water_level);
        }
        newsym(mon->x, mon->y);
    }
}

// The steps after a move that moved or kept the monster busy; the move's result.
int after_the_move(move_record &st, int mmoved) {
    monster *mon = st.mon;
    // Staying put and dying pass straight through. A busy monster did not step, so it skips arrive
    // but may still take what lies under it.
    if (mmoved == MOVE_MOVED || mmoved == MOVE_BUSY) {
        if (mmoved == MOVE_MOVED && arrive(st)) {
            return MOVE_DIED;
        }
        if (level.object_grid[mon->x][mon->y] && mon->can_move) {
            const meal_end meal = eat_and_pick_up(st);
            if (meal == meal_end::died) {
                return MOVE_DIED;
            }
            if (meal == meal_end::picked_up) {
                // Turns the step into a busy move, which keeps attack_hero from adding an attack
                // in the same turn.
                mmoved = MOVE_BUSY;
            }
        }
        take_cover(mon, st.ptr);
        if (mon->is_shopkeeper) {
            after_shk_move(mon);
        }
    }
    return mmoved;
}

} // namespace

// The result is one of the MOVE_ values, and dochug decides from it whether an attack may follow.
// after is passed on to dog_move alone.
int m_move(monster *mon, int after) {
    if (move_phase held = held_in_place(mon); held.next == move_next::over) {
        return held.result;
    }
    // The belief is renewed here as well, since the move aims at it and the earlier phases of the
    // turn may have changed where either of them stands.
    set_apparxy(mon);
    move_record st{};
    st.mon = mon;
    st.ptr = mon->form;
    st.omx = mon->x;
    st.omy = mon->y;
    st.can_tunnel = tunnels(st.ptr);
    st.can_open = can_open_doors(st.ptr);
    // A key helps only a monster that can work a door at all; the arch-enemy and the Riders need
    // neither hands nor key.
    st.can_unlock =
        (st.can_open && m_carrying(mon, SKELETON_KEY)) || mon->is_arch_enemy || is_rider(st.ptr);
    st.doorbuster = is_giant(st.ptr) || bust_door_breath(mon) >= 0;
    st.gx = mon->believed_x;
    st.gy = mon->believed_y;
    // a long worm with a tail takes the general step whatever it is
    move_phase phase =
        mon->worm_number ? move_phase{move_next::general_step} : special_movers(st, after);
    if (phase.next == move_next::general_step) {
        // a special mover may have put the monster elsewhere first (a guard sent out of the
        // doorway it warned from): the step leaves the square it stands on now, which must not
        // keep it
        st.omx = mon->x;
        st.omy = mon->y;
        phase = general_step(st);
    }
    return phase.next == move_next::after_the_move ? after_the_move(st, phase.result)
                                                   : phase.result;
}
