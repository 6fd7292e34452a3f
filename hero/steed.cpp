// Riding: saddling, mounting and dismounting, the steed's exercise, and the one way into the
// monster grid.
#include "hero/steed.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "combat/attack.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

bool in_steed_dismounting = false;

namespace {

// The classes whose members take a saddle.
constexpr int steeds[] = {S_QUADRUPED, S_UNICORN, S_ANGEL, S_CENTAUR, S_DRAGON, S_JABBERWOCK, 0};

bool is_steed_class(int mlet) {
    // The closing 0 ends the scan, so a new class has to go in before it.
    for (int i = 0; steeds[i]; i++) {
        if (steeds[i] == mlet) {
            return true;
        }
    }
    return false;
}

bool humanoid(const species *p) {
    return (p->flags1 & BODY_HUMANOID) != 0;
}

// The riding skill as the saddling chance reads it: 0 restricted .. 4 expert.
int riding_skill() {
    const int level = u.skills[skill::riding].level;
    // A negative level reads as 0 and so takes the default penalty in use_saddle.
    return level < 0 ? 0 : level;
}

bool description_begins_riding(const object *obj) {
    // Looks at the appearance text of the kind; an empty glove or boot slot arrives as null and
    // gives false.
    const char *d = obj ? obj_appearance(obj->kind) : nullptr;
    return d && std::strncmp(d, "riding ", 7) == 0;
}

bool clumsy_hands() {
    return hero_confused() || hero_fumbling() || u_has(prop::glib);
}

bool steed_floats_or_flies(const monster *mon) {
    return is_floater(mon->form) || is_flyer(mon->form);
}

// A dismounting hero's landing square next to him; pass 0 avoids known traps and boulders.
bool landing_spot(map_pos *spot, int reason) {
    bool found = false;
    int best = 0;
    // Only a clear-headed hero who chooses to dismount gets the careful pass 0. If that finds
    // nothing, pass 1 accepts known traps and boulders too; all other dismounts start there.
    int pass =
        reason == DISMOUNT_BYCHOICE && !hero_stunned() && !hero_confused() && !hero_fumbling() ? 0
                                                                                               : 1;
    for (; pass < 2 && !found; pass++) {
        for (int x = u.x - 1; x <= u.x + 1; x++) {
            for (int y = u.y - 1; y <= u.y + 1; y++) {
                if (!isok(x, y) || (x == u.x && y == u.y)) {
                    continue;
                }
                // Relies on the order of the terrain codes: everything numbered below TER_DOOR is
                // no place to land.
                if (level.cells[x][y].terrain < TER_DOOR) {
                    continue;
                }
                monster *m = level.monster_grid[x][y];
                if ((m && !m->buried) || closed_door(x, y)) {
                    continue;
                }
                const int distance = dist2(u.x, u.y, x, y);
                if (found && distance > best) {
                    continue;
                }
                // The nearest square wins, and a tie is settled by a coin toss as the scan goes
                // on. The square already held is kept half of the time.
                if (found && distance == best && !rn2(2)) {
                    continue;
                }
                if (pass == 0) {
                    trap *t = t_at(x, y);
                    // Only traps the hero has seen are avoided, and a form that throws rocks does
                    // not mind a boulder.
                    if ((t && t->seen) || (sobj_at(BOULDER, x, y) && !throws_rocks(hero_form()))) {
                        continue;
                    }
                }
                spot->x = static_cast<int8_t>(x);
                spot->y = static_cast<int8_t>(y);
                best = distance;
                found = true;
            }
        }
    }
    return found;
}

// The steed is set down beside the hero, or dies when there is no room for it.
void steed_beside_hero(monster *mon) {
    map_pos cc;
    if (enexto(&cc, u.x, u.y, mon->form)) {
        rloc_to(mon, cc.x, cc.y);
    } else {
        killed(mon);
        adjalign(-1);
    }
}

// The steed left on water or lava may be lost there; true when it still lives.
bool steed_survives_ground(monster *mon) {
    if (is_flyer(mon->form) || is_floater(mon->form) || is_clinger(mon->form)) {
        return true;
    }
    if (is_pool(u.x, u.y)) {
        // A hero already under water leaves the steed in the water it was moving through, so
        // nothing falls in.
        if (u_underwater()) {
            return true;
        }
        if (can_see_monster(mon)) {
            pline("%sは%sに落ちた！", Monnam(mon), surface(u.x, u.y));
        }
        // The splash is reported for swimmers too; only a steed that can neither swim nor do
        // without air is lost.
        if (!is_swimmer(mon->form) && !amphibious(mon->form) && !breathless(mon->form)) {
            killed(mon);
            adjalign(-1);
        }
    } else if (is_lava(u.x, u.y)) {
        pline("%sは溶岩に引きずり込まれた！", Monnam(mon));
        if (mon->species_number != PM_FIRE_ELEMENTAL && mon->species_number != PM_SALAMANDER) {
            killed(mon);
            adjalign(-1);
        }
    }
    // Read from the hit points after killed() and not from the branch taken, so a steed that comes
    // through alive counts as surviving.
    return mon->hp > 0;
}

bool petrifies_by_touch(const monster *mon) {
    return touch_petrifies(mon->form);
}

// The hero touches a monster whose touch turns to stone; the cause names it.
void touch_to_stone(monster *mon, const char *cause_format) {
    You("%sに触れた．", mon_nam(mon));
    // A form that turns into a stone golem instead of dying is spared, provided the change
    // succeeds.
    if (!(poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM))) {
        // Static, so the text stays valid after the return; the next call overwrites it.
        static char cause[MONNAM_BUFSZ + 64];
        // cause_format must contain exactly one %s, which receives the monster's name.
        std::snprintf(cause, sizeof cause, cause_format, a_monnam(mon));
        instapetrify(cause);
    }
}

bool is_polearm_or_lance(const object *obj) {
    return obj && is_pole(obj);
}

} // namespace

void steed_form_check(bool rider_changed) {
    monster *steed = u.steed;
    if (!steed) {
        return;
    }
    const int pm = monsndx(steed->form);
    // Without resistance the touch is fatal unless rnl(3) comes out as 0.
    if ((pm == PM_COCKATRICE || pm == PM_BASILISK || pm == PM_CHICKATRICE || pm == PM_ASPHYNX) &&
        !hero_resists_stoning() && rnl(3)) {
        if (rider_changed) {
            pline("石化への耐性がないのに%sに触れてしまった．", mon_nam(steed));
        } else {
            pline("あなたは%sに触れた．", mon_nam(steed));
        }
        static char cause[MONNAM_BUFSZ + 16];
        std::snprintf(cause, sizeof cause, "%sに乗って", a_monnam(steed));
        instapetrify(cause);
    }
    // Reads u.steed afresh, since petrification may already have ended the ride. DISMOUNT_POLY is
    // not held back by a cursed saddle or a missing landing square.
    if (u.steed && !can_ride(u.steed)) {
        dismount_steed(DISMOUNT_POLY);
    }
}

void place_monster(monster *mon, int x, int y) {
    if (mon == u.steed) {
        impossible("placing %s onto map?", "steed");
        return;
    }
    // Having no hit points is tolerated only for a guard put at (0, 0).
    if (mon->hp <= 0 && !(mon->is_guard && x == 0 && y == 0)) {
        impossible("placing %s onto map?", "defunct monster");
        return;
    }
    // The monster's coordinates and its grid cell must agree, so they change together. The cell it
    // came from is not cleared here; that is the caller's task.
    mon->x = static_cast<int8_t>(x);
    mon->y = static_cast<int8_t>(y);
    level.monster_grid[x][y] = mon;
}

void rider_cant_reach() {
    You("まだ十分に技量を積んでいないので，%sから届かない．", y_monnam(u.steed));
}

char *steed_name(const char *adjective) {
    // A steed with a name of its own goes without the article.
    return x_monnam(u.steed, mon_name(u.steed) ? ARTICLE_NONE : ARTICLE_THE, adjective,
                    SUPPRESS_SADDLE, false);
}

bool can_saddle(monster *mon) {
    const species *p = mon->form;
    // Centaurs are the one exception to the refusal of humanoid bodies.
    return is_steed_class(p->mlet) && p->msize >= SIZE_MEDIUM &&
           (!humanoid(p) || p->mlet == S_CENTAUR) && !amorphous(p) && p->mlet != S_GHOST &&
           p->mlet != S_VORTEX && mon->species_number != PM_AIR_ELEMENTAL && !unsolid(p);
}

bool can_ride(monster *mon) {
    const species *me = hero_form();
    // Tests tameness and the hero's form, not the saddle. As steed_form_check uses it too, a steed
    // that has lost its tameness also ends the ride there.
    return mon->tameness && humanoid(me) && me->msize >= SIZE_SMALL && me->msize <= SIZE_MEDIUM &&
           (!u_underwater() || is_swimmer(mon->form));
}

int use_saddle(object *saddle) {
    if (!hands_ready()) {
        return 0;
    }
    if (u_swallowed() || u_underwater() || !getdir(nullptr)) {
        pline("%s", c_common_strings[CS_NEVER_MIND]);
        return 0;
    }
    // Any direction without a horizontal part ends up here, not just the hero's own square.
    if (!u.dx && !u.dy) {
        pline("自分自身に鞍？そりゃ傑作だ．．．");
        return 0;
    }
    // From here on every outcome returns 1, refusals included; the earlier exits return 0.
    const int x = u.x + u.dx, y = u.y + u.dy;
    monster *mon = isok(x, y) ? m_at(x, y) : nullptr;
    if (!mon || !canspotmon(mon)) {
        pline("そこには誰もいないようだ．");
        return 1;
    }
    if ((mon->worn_mask & WORN_SADDLE) || which_armor(mon, WORN_SADDLE)) {
        pline("%sにはもう鞍が取りつけられている．", Monnam(mon));
        return 1;
    }
    // Gloves protect here. A hero who survives the touch carries on with the saddling.
    if (petrifies_by_touch(mon) && !uarmg && !hero_resists_stoning()) {
        touch_to_stone(mon, "%sに鞍を取りつけようとして");
    }
    if (mon->species_number == PM_INCUBUS || mon->species_number == PM_SUCCUBUS) {
        pline("恥を知れ！");
        exercise(A_WIS, false);
        return 1;
    }
    if (mon->is_shopkeeper || mon->is_minion || mon->is_guard || mon->is_priest ||
        mon->is_arch_enemy) {
        pline("%sは嫌がっているようだ．", mon_nam(mon));
        return 1;
    }
    if (!can_saddle(mon)) {
        pline("その生き物に鞍はとりつけられない．");
        return 1;
    }
    // Example: dexterity 14, charisma 10, tameness 10 and hero level 5 give 14 + 5 + 20 + 100 =
    // 139. An untamed level 3 monster gives 14 + 5 + 25 - 30 = 14 for the same hero.
    int chance = acurr(A_DEX) + acurr(A_CHA) / 2 + 2 * mon->tameness;
    chance += u.exp_level * (mon->tameness ? 20 : 5);
    if (!mon->tameness) {
        chance -= 10 * mon->experience_level;
    }
    if (role_is(PM_KNIGHT)) {
        chance += 20;
    }
    switch (riding_skill()) {
    case skill::basic:
        break;
    case skill::skilled:
        chance += 15;
        break;
    case skill::expert:
        chance += 30;
        break;
    default:
        chance -= 20;
        break;
    }
    // Clumsiness cancels the clothing bonus, and riding gloves and boots together still add only
    // 10.
    if (clumsy_hands()) {
        chance -= 20;
    } else if (description_begins_riding(uarmg)) {
        chance += 10;
    } else if (description_begins_riding(uarmf)) {
        chance += 10;
    }
    if (saddle->cursed) {
        chance -= 50;
    }
    // A chance of 100 or more cannot fail, and one of 0 or less cannot succeed.
    if (rn2(100) < chance) {
        You("鞍を%sに取りつけた．", mon_nam(mon));
        // The saddle leaves the hero step by step: first out of its worn slot, then out of the
        // pack, and only then over to the monster.
        if (saddle->worn_mask) {
            remove_worn_item(saddle, true);
        }
        freeinv(saddle);
        (void)mpickobj(mon, saddle);
        mon->worn_mask |= WORN_SADDLE;
        saddle->worn_mask = static_cast<int32_t>(WORN_SADDLE);
        // For a worn saddle the species field holds the id of the monster wearing it, not a
        // species number.
        saddle->species = static_cast<int32_t>(mon->id);
        update_mon_intrinsics(mon, saddle, true, false);
    } else {
        pline("%sは拒否した！", Monnam(mon));
    }
    return 1;
}

// Returns true only when the hero ends up riding. force skips the chance rolls and several
// obstacles, but not the need for a monster, a saddle, tameness or a fitting form. A refusal can
// still cost tameness or hit points.
bool mount_steed(monster *mon, bool force) {
    if (u.steed) {
        You("もう%sに乗っている．", mon_nam(u.steed));
        return false;
    }
    if (hero_hallucinating() && !hero_resists_hallucination() && !force) {
        pline("おそらくあなたには運転代行業者が必要だ．");
        return false;
    }
    if (hero_wounded_legs()) {
        Your("%sは騎乗できる状態ではない．", body_part(BODY_PART_LEG));
        if (force && flags.debug_mode && yn_function("Heal your legs?", "yn", 'n') == 'y') {
            heal_legs();
        } else {
            return false;
        }
    }
    const species *me = hero_form();
    if (upolyd() && (!humanoid(me) || verysmall(me) || me->msize > SIZE_MEDIUM ||
                     (me->flags1 & BODY_SLITHERS))) {
        You("鞍に合わない．");
        return false;
    }
    if (!force && near_capacity() > SLT_ENCUMBER) {
        You("物を持ちすぎており騎乗することができない．");
        return false;
    }
    // A hidden or disguised monster gets the same answer as an empty square, so the refusal does
    // not give it away.
    if (!mon || (!force && ((hero_blind() && !hero_telepathic()) || mon->hidden ||
                            mon->appearance_kind == APPEARANCE_FURNITURE ||
                            mon->appearance_kind == APPEARANCE_OBJECT))) {
        pline("そこには何もいないようだ．");
        return false;
    }
    const bool trapped = u.trap_time != 0;
    if (uball || u_swallowed() || u.holder || trapped ||
        !test_move(u.x, u.y, mon->x - u.x, mon->y - u.y, TEST_MOVE)) {
        // Being held, swallowed or trapped gets the general message; a chained hero or a blocked
        // step gets the one about the leg.
        if (uball || !(u_swallowed() || u.holder || trapped)) {
            You("鞍にまたがるために%sを上げることができない．", body_part(BODY_PART_LEG));
        } else {
            You("今のところこの場所から動けない．");
        }
        return false;
    }
    object *saddle = which_armor(mon, WORN_SADDLE);
    if (!saddle) {
        pline("%sには鞍が取りつけられていない．", Monnam(mon));
        return false;
    }
    // Gloves do not help here, unlike in use_saddle.
    if (petrifies_by_touch(mon) && !hero_resists_stoning()) {
        touch_to_stone(mon, "%sに乗ろうとして");
    }
    if (!mon->tameness || mon->is_minion) {
        pline("%sは嫌がっているようだ．", mon_nam(mon));
        return false;
    }
    if (mon->trapped) {
        trap *t = t_at(mon->x, mon->y);
        pline("%sは%sに捕まっているので乗れない．", mon_nam(mon), t ? trap_jname(t->kind) : "罠");
        return false;
    }
    // The order of the tests matters: tameness drops only for an unforced hero who is no knight.
    // Each such attempt costs a point, so a steed at 10 goes on with 9, while one at 1 reaches 0
    // and refuses.
    if (!force && !role_is(PM_KNIGHT) && !--mon->tameness) {
        newsym(mon->x, mon->y);
        const bool leashed = mon->leashed;
        pline("%sは拒否%s！", Monnam(mon), leashed ? "して，紐をはずした" : "した");
        if (leashed) {
            m_unleash(mon, false);
        }
        return false;
    }
    if (!force && u_underwater() && !is_swimmer(mon->form)) {
        You("水中でその怪物に乗ることはできない．");
        return false;
    }
    if (!can_saddle(mon) || !can_ride(mon)) {
        You("その怪物に乗ることはできない．");
        return false;
    }
    // A hero who cannot stop levitating reaches only a steed that floats or flies.
    if (!force && !steed_floats_or_flies(mon) && hero_levitating() && !levitates_at_will()) {
        You("%sに届かない．", mon_nam(mon));
        return false;
    }
    if (uarm && is_metallic_kind(uarm->kind) && (uarm->erosion || uarm->erosion2)) {
        Your("%s鎧はギシギシいっており%sに乗れない．", uarm->erosion ? "錆びた" : "腐食した",
             mon_nam(mon));
        return false;
    }
    // Tameness has already been lowered above. Level 5 with tameness 9 makes 14, so a roll of 15
    // to 20 slips, 30 times in 100; from a sum of 20 on the roll cannot fail.
    if (!force && (clumsy_hands() || hero_wounded_legs() || saddle->cursed ||
                   u.exp_level + mon->tameness < rnd(20))) {
        if (hero_levitating()) {
            pline("%sはあなたから逃れた．", Monnam(mon));
            return false;
        }
        You("%sに乗ろうとしてすべった．", mon_nam(mon));
        static char cause[MONNAM_BUFSZ + 64];
        std::snprintf(cause, sizeof cause, "%sに乗ろうとしてすべり落ちて", m_monnam(mon));
        losehp(10 + rn2(5), cause, KILLED_BY);
        return false;
    }
    if (!force && hero_levitating() && !steed_floats_or_flies(mon)) {
        pline("%sは魔法の力で浮いた！", Monnam(mon));
    }
    You("%sに乗った．", mon_nam(mon));
    // A polearm or lance counts as a proper weapon in the saddle; dismount_steed turns the flag
    // back.
    if (is_polearm_or_lance(uwep)) {
        unweapon = false;
    }
    // u.steed is set and the cell emptied before teleds, so the hero arrives as a rider on a
    // square no monster occupies.
    u.steed = mon;
    level.monster_grid[mon->x][mon->y] = nullptr;
    teleds(mon->x, mon->y, true);
    return true;
}

int doride() {
    if (u.steed) {
        // Counts as an action even when dismount_steed refuses.
        dismount_steed(DISMOUNT_BYCHOICE);
        return 1;
    }
    if (!getdir(nullptr)) {
        return 0;
    }
    const int x = u.x + u.dx, y = u.y + u.dy;
    if (!isok(x, y)) {
        return 0;
    }
    bool force = false;
    if (flags.debug_mode) {
        force = yn_function("無理矢理成功させますか？", "yn", 'n') == 'y';
    }
    monster *mon = level.monster_grid[x][y];
    // A buried monster is treated as absent; mount_steed takes the null and reports that nothing
    // is there.
    if (mon && mon->buried) {
        mon = nullptr;
    }
    return mount_steed(mon, force) ? 1 : 0;
}

void dismount_steed(int reason) {
    monster *mon = u.steed;
    if (!mon) {
        return;
    }
    // Noted before the hero is moved, because the steed stays on this square and has to face the
    // trap afterwards.
    const bool was_trapped = u.trap_time != 0;
    map_pos spot{};
    const bool have_spot = landing_spot(&spot, reason);
    object *saddle = which_armor(mon, WORN_SADDLE);
    switch (reason) {
    case DISMOUNT_FELL:
    case DISMOUNT_THROWN: {
        You("%sから%s！", mon_nam(mon), reason == DISMOUNT_FELL ? "落ちた" : "ふり落された");
        losehp(10 + rn2(10), "騎乗中の事故で", KILLED_BY_AN);
        // The new wound is added to the time still running: 10 turns left become 15 to 19.
        const long legs = timeout_of(prop::wounded_legs);
        set_wounded_legs(LEFT_SIDE | RIGHT_SIDE, static_cast<int>(legs + 5 + rn2(5)));
        break;
    }
    case DISMOUNT_POLY:
        You("%sに乗ってられない．", mon_nam(mon));
        break;
    case DISMOUNT_GENERIC:
    case DISMOUNT_ENGULFED:
    case DISMOUNT_BONES:
        break;
    default:
        // Only a dismount by choice can be refused, and both refusals leave before any riding
        // state is changed. Trying also reveals the curse.
        if (saddle && saddle->cursed) {
            You("降りられない．鞍が呪われている%s．", saddle->bless_known ? "" : "ようだ");
            saddle->bless_known = 1;
            return;
        }
        if (!have_spot) {
            You("降りることができない．あなたが降りる場所がない．");
            return;
        }
        if (!mon_name(mon)) {
            pline("あなたは名無しの%sと共に迷宮内にいる．", jtrns_mon(mon->form->mname));
            if (hero_hallucinating()) {
                pline("雨宿りにはちょうどよいと思った．");
            }
        } else {
            You("%sから降りた．", mon_nam(mon));
        }
        break;
    }
    // After a fall or a throw the wounds set above must last; every other way down clears wounded
    // legs.
    if (reason != DISMOUNT_FELL && reason != DISMOUNT_THROWN) {
        if (hero_wounded_legs()) {
            heal_legs();
        }
    }
    // Has to be cleared before place_monster or rloc_to, since place_monster rejects the current
    // steed.
    u.steed = nullptr;
    u.gallop_time = 0;
    if (reason == DISMOUNT_BONES) {
        map_pos cc;
        // The hero stays where he is here and only the steed moves: beside him if possible,
        // otherwise wherever rloc finds room.
        if (enexto(&cc, u.x, u.y, mon->form)) {
            rloc_to(mon, cc.x, cc.y);
        } else {
            (void)rloc(mon, false);
        }
        return;
    }
    if (mon->hp > 0) {
        // For a moment the steed shares the hero's square; then either the hero moves to the
        // landing spot or the steed is moved aside.
        place_monster(mon, u.x, u.y);
        if (!u_swallowed() && !u.holder && have_spot) {
            // Must run before teleds, because it tests the ground at the hero's position, where
            // the steed is left. If the steed is lost, the hero stays on that square.
            if (steed_survives_ground(mon)) {
                in_steed_dismounting = true;
                teleds(spot.x, spot.y, true);
                in_steed_dismounting = false;
                if (was_trapped) {
                    (void)mintrap(mon);
                }
            }
        } else {
            // With no landing square, or while swallowed or held, the hero keeps his place and the
            // steed has to give way.
            steed_beside_hero(mon);
        }
    }
    if (reason != DISMOUNT_ENGULFED) {
        in_steed_dismounting = true;
        (void)float_down(WORN_SADDLE, 0);
        in_steed_dismounting = false;
        flags.status_dirty = true;
        (void)encumber_msg();
        vision_full_recalc = 1;
    } else {
        flags.status_dirty = true;
    }
    if (is_polearm_or_lance(uwep)) {
        unweapon = true;
    }
}

void kick_steed() {
    monster *mon = u.steed;
    if (!mon) {
        return;
    }
    if (mon->can_move && !mon->asleep) {
        if (mon->tameness > 0) {
            mon->tameness--;
        }
        if (!mon->tameness && mon->leashed) {
            m_unleash(mon, true);
        }
        // Tameness has already dropped by one. Level 3 with 5 left makes 8, so a roll of 9 to 20
        // throws the hero, 60 times in 100.
        if (!mon->tameness || u.exp_level + mon->tameness < rnd(20)) {
            newsym(mon->x, mon->y);
            dismount_steed(DISMOUNT_THROWN);
            return;
        }
        pline("%sは駆け出した！", Monnam(mon));
        // Adds 30 to 49 to any gallop still running.
        u.gallop_time += 30 + rn2(20);
        return;
    }
    char he[16];
    // Copied so that the first letter can be raised without altering the shared table.
    std::snprintf(he, sizeof he, "%s", genders[pronoun_gender(mon)].he);
    he[0] = highc(he[0]);
    // A helpless steed reacts half of the time. Sleep ends at once, while a frozen timer falls by
    // 2: 5 becomes 3, and 2 or less frees the steed.
    if ((mon->can_move || mon->frozen_timer) && !rn2(2)) {
        if (mon->can_move) {
            mon->asleep = 0;
        } else if (mon->frozen_timer > 2) {
            mon->frozen_timer -= 2;
        } else {
            mon->frozen_timer = 0;
            mon->can_move = 1;
        }
        pline(!mon->asleep && mon->can_move ? "%sは奮起した！" : "%sは身じろぎした．", he);
    } else {
        pline("%sは反応しない．", he);
    }
}

void exercise_steed() {
    if (!u.steed) {
        return;
    }
    // The old value is compared, so starting from 0 the 101st call resets the count and trains
    // riding by one point.
    if (u.ride_turns++ >= 100) {
        u.ride_turns = 0;
        use_skill(skill::riding, 1);
    }
}
