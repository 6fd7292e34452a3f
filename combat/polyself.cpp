// The hero's own polymorph: changing form and back, a new body of the hero's own kind, the
// change of sex, the dragon scales that merge into the skin, the form's abilities, and the
// words for the parts of a body.
#include "combat/polyself.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/mhitu.h"
#include "combat/uhitm.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/were.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Moves the hero between his own body and the forms of monsters, and runs the commands those forms
// give. youmonst.form points at upermonst, a row built from role and race, while he is himself,
// and into mons while he is changed; set_uasmon must follow whatever changes u.species_now.
// polyself picks the outcome, polymon puts on a monster's form, newman makes a fresh body of his
// own kind, and rehumanize goes back; the last two end in polyman. Natural attributes and sex are
// kept aside at the first change and restored by polyman. Hold, sight and light are read before
// the form changes, since afterwards they would answer for the new one.
species upermonst;

namespace {

bool genocided(int pm) {
    return valid_species(pm) && (mvitals[pm].mvflags & VITALS_GENOCIDED);
}

// Species that fail this can still be typed when they are of the hero's own race; polyself then
// turns the request into newman rather than polymon.
bool polyok(const species *p) {
    return !(p->flags2 & NATURE_NO_POLYMORPH_TARGET);
}

bool own_race(const species *p) {
    return (p->flags2 & static_cast<uint32_t>(urace.selfmask)) != 0;
}

bool doppelganger_race() {
    return urace.malenum == PM_DOPPELGANGER;
}

// The rows that only stand for a whole kind in the tables, no creature of their own.
bool is_placeholder(const species *p) {
    int pm = monsndx(p);
    return pm == PM_ORC || pm == PM_GIANT || pm == PM_ELF || pm == PM_HUMAN;
}

bool is_were_form(const species *p) {
    return (p->flags2 & NATURE_LYCANTHROPE) != 0;
}

// The name takes the hero's current sex, so a caller that changes flags.female has to do it before
// asking for the name.
const char *mon_jname(int pm) {
    return jtrns_mon_gen(mons[pm].mname, flags.female);
}

// Such bodies slip out of the chain, the web and the bear trap in meet_surroundings.
bool shapeless(const species *p) {
    return (p->flags1 & (BODY_AMORPHOUS | BODY_UNSOLID)) || p->mlet == S_VORTEX ||
           monsndx(p) == PM_AIR_ELEMENTAL;
}

// 0 means the form gives no light. relight raises a radius of 1 to 2 when it makes the source, so
// the numbers here serve for comparison as well as for size.
int light_radius(const species *p) {
    int pm = monsndx(p);
    if (p->mlet == S_LIGHT || pm == PM_FIRE_VORTEX) {
        return 3;
    }
    if (pm == PM_FIRE_ELEMENTAL || pm == PM_FIRE_VAMPIRE) {
        return 2;
    }
    if (pm == PM_FLAMING_SPHERE || pm == PM_SHOCKING_SPHERE || pm == PM_WAX_GOLEM) {
        return 1;
    }
    return 0;
}

int current_light() {
    return upolyd() ? light_radius(youmonst.form) : 0;
}

// The hero's light is his form's, changed in the step that changes the form: a word told after
// the change can wait on a key, and a save made there (a hang-up) must hold the light the form
// gives, or changing back would look for a light that is not there.
void relight(int old_light) {
    // Equal radii return early, so going from one form of radius 3 to another keeps the same
    // source. Otherwise the old source is deleted before a new one is made, because both are keyed
    // by &youmonst.
    int now = current_light();
    if (now == old_light) {
        return;
    }
    if (old_light) {
        del_light_source(LS_MONSTER, &youmonst);
    }
    if (now) {
        new_light_source(u.x, u.y, now == 1 ? 2 : now, LS_MONSTER, &youmonst);
    }
}

// Takes the worn item of the slot off and lets it fall.
void drop_worn(object *obj) {
    if (!obj) {
        return;
    }
    // Only the armour bits of the mask are passed on, so setworn empties the armour slot and is
    // not asked about other uses of the item.
    setworn(nullptr, static_cast<uint32_t>(obj->worn_mask) & WORN_ANY_ARMOR);
    dropx(obj);
}

// A worn piece the new body cannot keep: whatever putting it on or taking it off was under way
// stops, its slot's own routine takes it off (what it gave goes with it), and it falls or is
// destroyed.
void shed(object *obj, void (*off)(), bool destroyed = false) {
    // The interrupted donning or doffing is cancelled before off runs, so that it cannot finish
    // later on a piece that is gone.
    if (donning(obj)) {
        cancel_don();
    }
    // off works on the slot and takes no object, which is why the caller hands over obj as well:
    // the slot pointer may no longer name the piece when it has to be dropped or used up.
    off();
    if (destroyed) {
        useup(obj);
    } else {
        dropx(obj);
    }
}

// Does nothing on a bare head, so break_or_shed_armor may call it for the horns and again for the
// missing hands without dropping anything twice.
void helmet_falls() {
    if (object *h = uarmh) {
        Your("兜は%sに落ちた！", surface(u.x, u.y));
        shed(h, Helmet_off);
    }
}

// What the new body cannot wear comes off, falls or tears.
void break_or_shed_armor(bool careful) {
    const species *p = youmonst.form;
    const bool wispy = p->mlet == S_VORTEX || monsndx(p) == PM_AIR_ELEMENTAL;
    // Suit, cloak and shirt each have their own fate. An artifact suit or cloak falls whole, a
    // careful hero takes off what is not cursed, and the rest is destroyed. The sliparm branch
    // below destroys nothing.
    if (breakarm(p)) {
        if (object *a = uarm) {
            if (a->artifact) {
                Your("鎧は脱げ落ちた！");
                shed(a, Armor_gone);
            } else if (careful && !a->cursed) {
                You("変化が始まる前に急いで鎧を外した．");
                shed(a, Armor_gone);
            } else {
                You("鎧を壊した！");
                exercise(A_STR, false);
                shed(a, Armor_gone, true);
            }
        }
        if (object *c = uarmc) {
            if (c->artifact) {
                Your("%sは脱げ落ちた！", cloak_simple_name(c));
                shed(c, Cloak_off);
            } else if (careful && !c->cursed) {
                You("変身する前に%sを外した．", cloak_simple_name(c));
                shed(c, Cloak_off);
            } else {
                Your("%sはずたずたに引き裂かれた！", cloak_simple_name(c));
                shed(c, Cloak_off, true);
            }
        }
        if (object *s = uarmu) {
            // While scales are merged as skin the shirt lies beneath them and cannot be taken off
            // in time, so it tears even for a careful hero.
            if (careful && !s->cursed && !uskin) {
                You("破れる前にシャツを脱いだ．");
                shed(s, Shirt_off);
            } else {
                Your("シャツは引き裂かれた！");
                shed(s, Shirt_off, true);
            }
        }
    } else if (sliparm(p)) {
        // Only the suit asks racial_exception; the cloak and shirt below come off regardless.
        if (uarm && !racial_exception(&youmonst, uarm)) {
            Your("鎧はあなたのまわりに落ちた！");
            shed(uarm, Armor_gone);
        }
        if (object *c = uarmc) {
            if (wispy) {
                Your("%sはすとんと落ちた！", cloak_simple_name(c));
            } else {
                You("%sから縮み出た！", cloak_simple_name(c));
            }
            shed(c, Cloak_off);
        }
        if (object *s = uarmu) {
            You(wispy ? "シャツからしみ出た！" : "シャツよりずっと小さくなった！");
            shed(s, Shirt_off);
        }
    }
    if (num_horns(p) > 0 && uarmh) {
        // Materials up to MAT_LEATHER in the material order are pierced and the helmet stays on;
        // harder ones cannot sit over horns and fall.
        if (objects_material(uarmh->kind) <= MAT_LEATHER) {
            char whose[OBJ_NAME_BUFSZ];
            Your("角が%s%sをつらぬいた．", shk_your(whose, uarmh), xname(uarmh));
        } else {
            helmet_falls();
        }
    }
    const bool tiny = p->msize == SIZE_TINY;
    if ((p->flags1 & BODY_NO_HANDS) || tiny) {
        if (object *g = uarmg) {
            You("小手%sを落した！", uwep ? "や武器" : "");
            // The weapon goes before the gloves, so that the hand is empty when they come off.
            // Passing false drops it even if the form could still wield. A hero without gloves is
            // dealt with by the later drop_weapon(true) in polymon.
            drop_weapon(false);
            shed(g, Gloves_off);
        }
        if (object *sh = uarms) {
            You("もう盾を持ってられない！");
            shed(sh, Shield_off);
        }
        helmet_falls();
    }
    if ((p->flags1 & (BODY_NO_HANDS | BODY_SLITHERS)) || tiny || p->mlet == S_CENTAUR) {
        if (object *b = uarmf) {
            if (wispy) {
                Your("靴は脱げ落ちた！");
            } else {
                Your("靴はあなたの足から%s！", tiny ? "滑り落ちた" : "脱げ落ちた");
            }
            shed(b, Boots_off);
        }
    }
}

// The abilities of the form, told as the commands that use them.
void tell_abilities() {
    const species *p = youmonst.form;
    int pm = u.species_now;
    auto tell = [](const char *cmd, const char *what) {
        pline("#%sコマンドで%sことができる．", cmd, what);
    };
    if (ray_breath(p)) {
        tell("monster", "ブレスを吐く");
    }
    if (attacktype(p, ATTACK_SPIT)) {
        tell("monster", "毒を吐く");
    }
    if (p->mlet == S_NYMPH) {
        tell("monster", "鉄球をはずす");
    }
    if (attacktype(p, ATTACK_GAZE)) {
        tell("monster", "怪物を睨む");
    }
    if (p->flags1 & BODY_HIDES) {
        tell("monster", "隠れる");
    }
    if (is_were_form(p)) {
        tell("monster", "仲間を召喚する");
    }
    if (webmaker(p)) {
        tell("monster", "くもの巣を張る");
    }
    if (pm == PM_GREMLIN) {
        tell("monster", "泉の中で分裂する");
    }
    if (p->mlet == S_UNICORN && (p->flags2 & NATURE_LIKES_GEMS)) {
        tell("monster", "角を使う");
    }
    if (pm == PM_MIND_FLAYER || pm == PM_MASTER_MIND_FLAYER) {
        tell("monster", "精神波を発生させる");
    }
    if (p->sound == SOUND_SHRIEK) {
        tell("monster", "金切り声をあげる");
    }
    // Laying eggs needs a female hero as well as the form's flag, and it is the one ability here
    // reached through #sit.
    if ((p->flags1 & BODY_LAYS_EGGS) && flags.female) {
        tell("sit", "卵を産む");
    }
}

// Asks for the species, up to five times; NON_PM when no answer would do.
int ask_species(const char *prompt) {
    for (int tries = 0; tries < 5; tries++) {
        char buf[LINE_SIZE] = {};
        win_getlin(prompt, buf);
        (void)mungspaces(buf);
        // Escape leaves the loop at once but still ends in the scolding below and NON_PM, the same
        // result as five bad answers.
        if (buf[0] == '\033') {
            break; // an escape gives up at once
        }
        const int pm = typed_species(buf);
        if (!valid_species(pm)) {
            // Both refusals use up one of the five tries.
            pline("そんな怪物は聞いたことがない．");
        } else if (!polyok(&mons[pm]) && !own_race(&mons[pm])) {
            You("その怪物には変身できない．");
        } else {
            return pm;
        }
    }
    pline("いい加減にしろ！");
    return NON_PM;
}

// done can come back when the hero is spared, so callers must leave him in a usable state
// afterwards: newman refreshes hunger and returns, and rehumanize carries on. The text must
// outlive the call, because killer keeps only the pointer.
void die_of(const char *why, int format) {
    killer_format = format;
    killer = why;
    done(DIED);
}

} // namespace

// Builds the hero's own row from the role's species. The flags common to all humans are taken out
// and the race's put in: a role bit that humans lack survives, while a human bit stays only if the
// race has it too. The attacks are the race's alone. Role and race must be settled before this
// runs, and it ends by pointing the form at the result.
void init_uasmon() {
    int base = u.species_natural >= 0 ? u.species_natural : PM_HUMAN;
    upermonst = mons[base];
    const species &human = mons[PM_HUMAN];
    const species &race = mons[valid_species(urace.malenum) ? urace.malenum : PM_HUMAN];
    upermonst.flags1 = (upermonst.flags1 & ~human.flags1) | race.flags1;
    upermonst.flags2 = (upermonst.flags2 & ~human.flags2) | race.flags2;
    upermonst.flags3 = static_cast<uint16_t>((upermonst.flags3 & ~human.flags3) | race.flags3);
    for (int i = 0; i < ATTACKS_PER_SPECIES; i++) {
        upermonst.mattk[i] = race.mattk[i];
    }
    set_uasmon();
}

void set_uasmon() {
    if (!upolyd()) {
        // A row without a name has not been built yet, so it is filled from the natural species,
        // or from a plain human when that is not valid.
        if (!upermonst.mname) {
            int base = valid_species(u.species_natural) ? u.species_natural : PM_HUMAN;
            upermonst = mons[base];
        }
        youmonst.form = &upermonst;
    } else {
        // A species number out of range falls back to the hero's own row, so the form pointer is
        // not left null or outside the table.
        youmonst.form = valid_species(u.species_now) ? &mons[u.species_now] : &upermonst;
    }
    bot_reconfig();
}

// Each run of eleven kinds must keep the same colour order as the dragons from PM_GRAY_DRAGON on.
// Scales at GRAY_DRAGON_SCALES + 3 give PM_GRAY_DRAGON + 3, and mail of the same offset gives the
// same dragon. Other kinds give NON_PM.
int armor_to_dragon(int kind) {
    if (kind >= GRAY_DRAGON_SCALE_MAIL && kind <= GRAY_DRAGON_SCALE_MAIL + 10) {
        return PM_GRAY_DRAGON + (kind - GRAY_DRAGON_SCALE_MAIL);
    }
    if (kind >= GRAY_DRAGON_SCALES && kind <= GRAY_DRAGON_SCALES + 10) {
        return PM_GRAY_DRAGON + (kind - GRAY_DRAGON_SCALES);
    }
    return NON_PM;
}

// Needs a worn suit, as uarm is used without a test. Call it before polymon: with the suit moved
// to uskin and uarm empty, break_or_shed_armor finds no suit to burst.
void merge_with_armor() {
    // The shirt comes off first, because once merged the scales cover it; a cursed suit or shirt
    // prevents this.
    if (doppelganger_race() && uarm && !uarm->cursed && uarmu && !uarmu->cursed) {
        You("変化が始まる前に急いでシャツを脱いだ．");
        drop_worn(uarmu);
    }
    You("鱗の鎧と一体化した．");
    uskin = uarm;
    uarm = nullptr;
    // The item stays the same object with its mask kept; the extra bit marks it as skin until
    // skinback clears it.
    uskin->worn_mask |= static_cast<int32_t>(WORN_AS_SKIN);
}

// Safe to call with nothing merged. Both polyman and polymon use it, the latter when the new form
// is not the dragon these scales belong to.
void skinback() {
    if (!uskin) {
        return;
    }
    Your("皮膚は本来の姿に戻った．");
    uarm = uskin;
    uskin = nullptr;
    uarm->worn_mask &= ~static_cast<int32_t>(WORN_AS_SKIN);
}

void drop_weapon(bool alone) {
    // alone says whether the weapon is dropped only because the form may not wield (true) or
    // because the gloves are coming off too (false). With true, a form that can wield keeps its
    // weapon and at most loses two-weapon fighting.
    const bool can_wield = !cantwield(youmonst.form);
    if (!uwep) {
        if (!can_wield) {
            untwoweapon();
        }
        return;
    }
    if (alone && can_wield) {
        if (!passes_two_weapon_gate()) {
            untwoweapon();
        }
        return;
    }
    if (!can_wield) {
        You("武器を落したことに気がついた！");
    }
    // a cursed loadstone leaves the hand but not the pack
    auto let_go = [](object *w, void (*gone)()) {
        gone();
        if (!(w->kind == LOADSTONE && w->cursed)) {
            dropx(w);
        }
    };
    const bool two_weapons = u.two_weapon; // the slot code ends it as the first hand empties
    // The first hand's routine runs before the second is looked at, and the object pointer was
    // copied into the lambda, so dropx still has it once the slot is empty.
    let_go(uwep, uwepgone);
    if (two_weapons && uswapwep) {
        let_go(uswapwep, uswapwepgone);
    }
    untwoweapon();
}

// Clears the hold with a message from the hero's side, so it is meant for the case where the hero
// was the one holding.
void uunstick() {
    if (!u.holder) {
        return;
    }
    pline("%sはあなたの手から逃れた．", Monnam(u.holder));
    u.holder = nullptr;
    flags.status_dirty = 1;
}

void change_sex() {
    if (!upolyd()) {
        flags.female = !flags.female;
    } else {
        // While polymorphed the natural sex is flipped in its own bit, for use on the return. The
        // visible sex follows only if the form does not fix one.
        u.status_bits ^= hero_state::natural_female;
        if (!(youmonst.form->flags2 & (NATURE_MALE | NATURE_FEMALE | NATURE_NEUTER))) {
            flags.female = !flags.female;
        }
    }
    max_rank_sz();
    bool female = upolyd() ? (u.status_bits & hero_state::natural_female) != 0 : flags.female;
    // The natural species follows the natural sex, not the form's, and roles with no female
    // species keep the male number for both.
    u.species_natural = (female && urole.femalenum != NON_PM) ? urole.femalenum : urole.malenum;
    if (!upolyd()) {
        u.species_now = u.species_natural;
    } else if (u.species_now == PM_SUCCUBUS || u.species_now == PM_INCUBUS) {
        flags.female = !flags.female;
        u.species_now = u.species_now == PM_SUCCUBUS ? PM_INCUBUS : PM_SUCCUBUS;
    }
    set_uasmon();
}

void polyman(const char *fmt, const char *arg) {
    // Being held and holding share u.holder; only the current form's stickiness tells them apart,
    // so it is asked while the old form is still there.
    bool sticky = u.holder && !u_swallowed() && sticks(youmonst.form);
    bool could_pass = hero_passes_walls();
    bool was_blind = hero_blind();
    const int old_light = current_light();
    if (upolyd()) {
        // Everything borrowed for the form goes back before set_uasmon and relight: species,
        // attributes and sex. A hero already in his own body, as newman may find him, skips this.
        u.species_now = u.species_natural;
        std::memcpy(u.attr_base, u.natural_attr, sizeof u.attr_base);
        std::memcpy(u.attr_max, u.natural_attr_max, sizeof u.attr_max);
        flags.female = (u.status_bits & hero_state::natural_female) != 0;
    }
    set_uasmon();
    relight(old_light);
    u.poly_hp = u.poly_hp_max = 0;
    u.poly_turns = 0;
    // Scales worn as skin return to the suit slot before find_ac, which has to count them as
    // armour again.
    skinback();
    u.status_bits &= ~hero_state::hidden;
    newsym(u.x, u.y);
    if (sticky) {
        uunstick();
    }
    find_ac();
    // A disguise as an object ends with the form; unmul ends the helpless time that went with it.
    if (youmonst.appearance_kind == APPEARANCE_OBJECT) {
        unmul("");
        youmonst.appearance_kind = APPEARANCE_NONE;
    }
    newsym(u.x, u.y);
    You(fmt, arg);
    // Once any of the hero's own role or race species is genocided, only the monster form kept him
    // alive, so returning kills him. A delayed killer that already speaks of genocide is kept as
    // the cause.
    if (genocided(urole.malenum) || genocided(urole.femalenum) || genocided(urace.malenum) ||
        genocided(urace.femalenum)) {
        killer_format = KILLED_BY;
        killer =
            delayed_killer && std::strstr(delayed_killer, "虐殺") ? delayed_killer : "自虐的虐殺で";
        done(GENOCIDED);
    }
    if (!passes_two_weapon_gate()) {
        untwoweapon();
    }
    // Someone who walked through walls was not held by the pit; now he is, for 2 to 7 turns.
    if (u.trap_time && u.trap_kind == UTRAP_PIT && could_pass) {
        u.trap_time = static_cast<uint32_t>(rn2(6) + 2);
    }
    if (was_blind && !hero_blind()) {
        // The blindness may have come from the form alone, with no timeout. Setting it to one turn
        // gives make_blinded something to end, so that sight returns with its usual message.
        u.props[prop::blinded].intrinsic = (u.props[prop::blinded].intrinsic & ~PROP_TIMEOUT) | 1;
        make_blinded(0, true);
    }
    // The old form may have flown or swum here; the square's effects are run for the body he has
    // now.
    if (!hero_levitating() && !u.holder && (is_pool(u.x, u.y) || is_lava(u.x, u.y))) {
        spoteffects(true);
    }
    see_monsters();
}

// The loss falls on the hero's own points, not the form's, and the level comes from hero_form() at
// the call, so it belongs before the form is given up. With a level 12 form, 10 of 30 becomes -2
// of 18. The maximum stops at 1 but the current points may go below; rehumanize treats that as
// death.
void lose_form_level() {
    const int lev = hero_form()->mlevel;
    u.hp -= lev;
    u.hp_max -= lev;
    if (u.hp_max < 1) {
        u.hp_max = 1;
    }
}

void rehumanize() {
    // Read before polyman, which sets poly_hp to 0 and would make a return by choice look forced.
    bool forced = u.poly_hp <= 0;
    if (forced && hero_unchanging()) {
        die_of("元の姿へ戻れずに", KILLED_BY);
    }
    polyman("%sに戻った！", urace.jnoun);
    if (u.hp <= 0) {
        // Static, because killer keeps a pointer to this text after the function has ended.
        static char kbuf[LINE_SIZE];
        std::snprintf(kbuf, sizeof kbuf, "不健康な%sの姿に戻って", urace.jnoun);
        die_of(kbuf, KILLED_BY);
    }
    // A form beaten down to nothing costs half the hero's own points: 20 becomes 11, and 1 stays
    // 1. By choice it depends on constitution: at 10, rn2(20) gives 11 to 19 in 9 cases of 20. A
    // doppelganger pays only when forced.
    if (forced || (!doppelganger_race() && rn2(20) > acurr(A_CON))) {
        u.hp = u.hp / 2 + 1;
    }
    // Bare hands may be holding something that petrifies and that the old form could touch
    // unharmed.
    if (!uarmg) {
        selftouch("石化への耐性がなくなって，あなたは");
    }
    nomul(0);
    flags.status_dirty = 1;
    vision_full_recalc = 1;
    (void)encumber_msg();
}

void newman() {
    int oldlvl = u.exp_level;
    // One doppelganger in ten keeps his level, hit points and energy and changes sex instead. The
    // rest, like the other races, take a new level from two below to two above the old.
    bool dopp_skip = doppelganger_race() && !rn2(10);
    if (dopp_skip) {
        change_sex();
    } else {
        int newlvl = oldlvl + rn2(5) - 2;
        // newlvl is still local here, so a hero who survives this death keeps his old level and
        // body.
        if (newlvl < 1 || newlvl > 127) {
            Your("新しい姿には生きていくだけの力がないようだ．");
            die_of("変身に失敗して", KILLED_BY_AN);
            newuhs(false);
            return;
        }
        if (newlvl > MAXULEV) {
            newlvl = MAXULEV;
        }
        // A drop lowers the best level by the same amount, but not below the new level: from level
        // 10 to 8 with a best of 12, the best becomes 10.
        if (newlvl < oldlvl) {
            u.exp_level_max -= oldlvl - newlvl;
            if (u.exp_level_max < newlvl) {
                u.exp_level_max = newlvl;
            }
        }
        if (u.exp_level_max < newlvl) {
            u.exp_level_max = newlvl;
        }
        u.exp_level = newlvl;
        if (!rn2(10)) {
            change_sex();
        }
        adjabil(oldlvl, newlvl);
        reset_rndmonst(NON_PM);
        u.experience = static_cast<int32_t>(rndexp(false));
        int32_t oldmax = u.hp_max;
        // Ten points are set aside, the rest scales with the level, and 1 to 19 are added. With 60
        // points going from level 10 to 12: 50 * 12 / 10 = 60, plus 1 to 19, gives 61 to 79. A
        // small maximum may end at 0 or below, which is tested further down.
        u.hp_max = (u.hp_max - 10) * newlvl / (oldlvl > 0 ? oldlvl : 1) + 19 - rn2(19);
        // Current points keep their share of the maximum, so the old maximum has to be saved
        // before it is overwritten; a maximum of 0 or less simply fills up.
        u.hp = oldmax > 0 ? u.hp * u.hp_max / oldmax : u.hp_max;
        int32_t oldemax = u.energy_max;
        // The random part runs from -9 to +9, so the energy can shrink even when the level rises,
        // and it is held at 0.
        u.energy_max = u.energy_max * newlvl / (oldlvl > 0 ? oldlvl : 1) + 9 - rn2(19);
        if (u.energy_max < 0) {
            u.energy_max = 0;
        }
        u.energy = oldemax > 0 ? u.energy * u.energy_max / oldemax : u.energy_max;
    }
    redist_attr();
    u.nutrition = 500 + rn2(500);
    if (u_has(prop::sick)) {
        make_sick(0, nullptr, false, SICK_ALL);
    }
    u.props[prop::stoned].intrinsic &= ~PROP_TIMEOUT;
    delayed_killer = nullptr;
    // This floor comes before the test for death, so a doppelganger does not die of a poor roll:
    // he has at least 10 hit points and as much energy as levels.
    if (doppelganger_race()) {
        u.hp = u.hp < 10 ? 10 : u.hp;
        u.hp_max = u.hp_max < 10 ? 10 : u.hp_max;
        u.energy = u.energy < u.exp_level ? u.exp_level : u.energy;
        u.energy_max = u.energy_max < u.exp_level ? u.exp_level : u.energy_max;
    }
    if (u.hp <= 0 || u.hp_max <= 0) {
        // Control over polymorph turns a deadly result into 1 hit point; without it the new body
        // fails.
        if (u_has(prop::polymorph_control)) {
            u.hp = u.hp <= 0 ? 1 : u.hp;
            u.hp_max = u.hp_max <= 0 ? 1 : u.hp_max;
        } else {
            Your("新しい姿には生きていくだけの力がないようだ．");
            die_of("変身に失敗して", KILLED_BY_AN);
            newuhs(false);
            return;
        }
    }
    newuhs(false);
    const role_name &ind = urace.individual;
    const char *name = (ind.m || ind.f) ? (flags.female && ind.f ? ind.f : ind.m) : urace.jnoun;
    // The name is chosen after the possible change of sex, and polyman does the actual return,
    // printing this text in its middle once the form is his own.
    polyman("%sとして生まれかわったような気がした！", name);
    // A new body does not remove slime, but its clock is set to 10 turns.
    if (u.props[prop::slimed].intrinsic & PROP_TIMEOUT) {
        Your("身体は変化したが，スライムがついたままだ．");
        u.props[prop::slimed].intrinsic = (u.props[prop::slimed].intrinsic & ~PROP_TIMEOUT) | 10;
    }
    flags.status_dirty = 1;
    vision_full_recalc = 1;
    (void)encumber_msg();
    see_monsters();
}

namespace {

// A genocided species, or an undead one for an Undead Slayer, is not taken; true when refused.
bool form_refused(int mntmp) {
    const species *ptr = &mons[mntmp];
    // Checked before anything of the hero is changed, so a refusal leaves his form and attributes
    // as they were.
    if (genocided(mntmp)) {
        You("%sっぽくなったような気がした．", jtrns_mon(ptr->mname));
        exercise(A_WIS, true);
        return true;
    }
    if (is_undead(ptr) && urole.malenum == PM_UNDEAD_SLAYER) {
        if (!u_has(prop::polymorph_control)) {
            You("%sに変化しはじめた．しかし声が響きわたった:", mon_jname(mntmp));
            pline("「そなたをそのような姿にさせはせぬ！」");
        } else {
            You("声が響きわたった: 「何故に滅ぼすべき者の姿をとろうとするのか！」");
            // Control makes the attempt his own choice, so it costs alignment and wisdom; without
            // it the change is only stopped.
            u.align_record -= 5;
            exercise(A_WIS, false);
        }
        return true;
    }
    return false;
}

// The hero's own attributes and sex are kept when the first change comes, and brought back
// before any later one.
void keep_or_restore_natural_attributes() {
    if (!upolyd()) {
        // Copied only from his own body. Copying while polymorphed would store a form's raised
        // strength as natural, and polyman would later hand it back for good.
        std::memcpy(u.natural_attr, u.attr_base, sizeof u.attr_base);
        std::memcpy(u.natural_attr_max, u.attr_max, sizeof u.attr_max);
        if (flags.female) {
            u.status_bits |= hero_state::natural_female;
        } else {
            u.status_bits &= ~hero_state::natural_female;
        }
    } else {
        // A second form starts from the natural values, so the strength given by a strong form
        // does not carry over into the next.
        std::memcpy(u.attr_base, u.natural_attr, sizeof u.attr_base);
        std::memcpy(u.attr_max, u.natural_attr_max, sizeof u.attr_max);
    }
}

// The sex the new form takes, and the text of the change.
void announce_new_form(int mntmp) {
    const species *ptr = &mons[mntmp];
    // u.species_now still holds the old form here; polymon sets it only after this text.
    bool same = mntmp == u.species_now;
    bool fixed = (ptr->flags2 & (NATURE_MALE | NATURE_FEMALE | NATURE_NEUTER)) != 0;
    // A form with a sex imposes it. One without changes the hero's one time in ten, though not for
    // his own were species; neuter forms count as fixed and leave flags.female alone. The draw is
    // made only when the earlier tests have not decided.
    bool change = ((ptr->flags2 & NATURE_MALE) && flags.female) ||
                  ((ptr->flags2 & NATURE_FEMALE) && !flags.female) ||
                  (!fixed && mntmp != u.were_species && !rn2(10));
    if (change) {
        flags.female = !flags.female;
        You("%s%s%sになった%s！", same ? "新たな" : "",
            fixed ? "" : (flags.female ? "女の" : "男の"), mon_jname(mntmp),
            same ? "ような気がした" : "");
    } else if (!same) {
        You("%sになった！", mon_jname(mntmp));
    } else {
        You("新たな%sになったような気がした！", mon_jname(mntmp));
    }
}

// What the new form mends: stoning it resists, sickness, slime burnt or become, slippery
// fingers on a form without hands.
void mend_by_new_form(int mntmp) {
    const species *ptr = &mons[mntmp];
    // The resistances asked here must be those of the new form, so polymon calls this after
    // set_uasmon.
    if ((u.props[prop::stoned].intrinsic & PROP_TIMEOUT) && hero_resists_stoning()) {
        u.props[prop::stoned].intrinsic &= ~PROP_TIMEOUT;
        delayed_killer = nullptr;
        You("石化から解放されたようだ．");
    }
    if (hero_resists_sickness() && u_has(prop::sick)) {
        make_sick(0, nullptr, false, SICK_ALL);
        You("病気から解放されたようだ．");
    }
    if (u.props[prop::slimed].intrinsic & PROP_TIMEOUT) {
        // Forms of fire burn the slime off; becoming a green slime ends it without a word.
        if (mntmp == PM_FIRE_VORTEX || mntmp == PM_FLAMING_SPHERE || mntmp == PM_FIRE_ELEMENTAL ||
            mntmp == PM_SALAMANDER) {
            pline("スライムは焼け落ちた！");
            u.props[prop::slimed].intrinsic &= ~PROP_TIMEOUT;
        } else if (mntmp == PM_GREEN_SLIME) {
            u.props[prop::slimed].intrinsic &= ~PROP_TIMEOUT;
        }
        flags.status_dirty = 1;
    }
    if (ptr->flags1 & BODY_NO_HANDS) {
        u.props[prop::glib].intrinsic &= ~PROP_TIMEOUT;
    }
}

// The form's hit points by its kind and level, and a shorter time in a form above the hero's
// level (longer for a doppelganger that has eaten its kind).
void form_hit_points(int mntmp) {
    const species *ptr = &mons[mntmp];
    // In his own were species the form has the hero's level, so the time is not shortened by the
    // test below.
    int mlvl = mntmp == u.were_species ? u.exp_level : ptr->mlevel;
    if (ptr->mlet == S_DRAGON && mntmp >= PM_GRAY_DRAGON) {
        // Four points a level plus d(mlvl, 4), so a level 15 dragon has 75 to 120; in the endgame
        // it is the full 8 a level, 120.
        u.poly_hp_max = In_endgame(&u.level_now) ? 8 * mlvl : 4 * mlvl + d(mlvl, 4);
    } else if (ptr->mlet == S_GOLEM) {
        u.poly_hp_max = golemhp(mntmp);
    } else {
        // Level 0 would roll no dice, so it gets 1 to 4.
        u.poly_hp_max = mlvl ? d(mlvl, 8) : rnd(4);
        if (is_home_elemental(ptr)) {
            u.poly_hp_max *= 3;
        }
    }
    u.poly_hp = u.poly_hp_max;
    if (mlvl > u.exp_level) {
        // Multiplied before dividing to keep the fraction: 700 turns for a level 7 hero in a level
        // 14 form become 350.
        u.poly_turns = u.poly_turns * u.exp_level / mlvl;
    }
    if (doppelganger_race() && mvitals[mntmp].eaten) {
        // The count eaten is added after doubling: 350 turns with 20 eaten give 720.
        u.poly_turns = 2 * u.poly_turns + mvitals[mntmp].eaten;
    }
}

// The new form on the hero's square: hidden or not, its pit, its sight, and the holds.
void settle_on_square(const species *ptr, bool sticky, bool was_blind, bool could_pass) {
    // A form that hides under objects is hidden only where something lies; an eel only in water.
    // The bit is cleared otherwise, so hiding does not carry over from an earlier form.
    const bool hides = (ptr->flags1 & BODY_HIDES_UNDER_OBJECTS)
                           ? level.object_grid[u.x][u.y] != nullptr
                           : ptr->mlet == S_EEL && is_pool(u.x, u.y);
    if (hides) {
        u.status_bits |= hero_state::hidden;
    } else {
        u.status_bits &= ~hero_state::hidden;
    }
    if (u.trap_time && u.trap_kind == UTRAP_PIT) {
        // Losing the walk through walls puts the hero firmly in the pit for 2 to 7 turns; gaining
        // it frees him at once.
        if (could_pass && !hero_passes_walls()) {
            u.trap_time = static_cast<uint32_t>(rn2(6) + 2);
        } else if (!could_pass && hero_passes_walls()) {
            u.trap_time = 0; // out through the pit's wall
        }
    }
    if (was_blind && !hero_blind()) {
        // As in polyman, one turn of blindness is set so that make_blinded has an end to announce.
        u.props[prop::blinded].intrinsic = (u.props[prop::blinded].intrinsic & ~PROP_TIMEOUT) | 1;
        make_blinded(0, true);
    }
    newsym(u.x, u.y);
    // A hero who was holding must let go when the new form cannot stick. One who was held breaks
    // free when the new form sticks, because the same u.holder would from then on read as his own
    // catch.
    if (sticky && !sticks(ptr)) {
        uunstick();
    } else if (!sticky && !u_swallowed() && u.holder && sticks(ptr)) {
        u.holder = nullptr;
        flags.status_dirty = 1;
    }
}

// The ground answers the new form: the square's effects, rock and lava, the chain, the web and
// the bear trap.
void meet_surroundings(int mntmp) {
    const species *ptr = &mons[mntmp];
    // A flier over water or lava is not touched by it; over other ground the square's effects are
    // still run for him.
    const bool flies_over_liquid = hero_flying() && (is_pool(u.x, u.y) || is_lava(u.x, u.y));
    if (!hero_levitating() && !u.holder && !flies_over_liquid) {
        // The square may move, trap or hurt the hero, so the tests below read his state again
        // instead of relying on copies.
        spoteffects(true);
    } else if (u_underwater() && !hero_swimming()) {
        spoteffects(true);
    }
    if (hero_passes_walls() && u.trap_time && u.trap_kind == UTRAP_IN_FLOOR) {
        u.trap_time = 0;
        pline("岩に閉じ込められることはないだろう．");
    } else if ((mntmp == PM_FIRE_ELEMENTAL || mntmp == PM_SALAMANDER) && u.trap_time &&
               u.trap_kind == UTRAP_LAVA) {
        u.trap_time = 0;
        pline("溶岩に安らぎを感じる．");
    }
    if (uball && shapeless(ptr)) {
        You("鉄の鎖からするりと抜けた．");
        unpunish();
    }
    // Shapeless bodies leave both kinds of trap. A small body slips only from the bear trap, and a
    // spinner is simply at home in the web.
    if (u.trap_time && (u.trap_kind == UTRAP_WEB || u.trap_kind == UTRAP_BEAR_TRAP) &&
        (shapeless(ptr) || (u.trap_kind == UTRAP_BEAR_TRAP && ptr->msize <= SIZE_SMALL))) {
        You("%sから脱出した．", u.trap_kind == UTRAP_WEB ? "くもの巣" : "熊の罠");
        u.trap_time = 0;
    } else if (u.trap_time && u.trap_kind == UTRAP_WEB && webmaker(&mons[mntmp])) {
        You("くもの巣に順応した．");
        u.trap_time = 0;
    }
}

} // namespace

// True only when the change took place; refusal and a bad number give false. The order matters:
// the old form is questioned first, then species_now, set_uasmon and relight move together, then
// come the cures and hit points of the new form, and only then the armour, weapon and square that
// must fit it.
bool polymon(int mntmp) {
    if (!valid_species(mntmp)) {
        return false;
    }
    const species *ptr = &mons[mntmp];
    // the old form's hold, sight and walls, asked before it goes
    bool sticky = u.holder && !u_swallowed() && sticks(youmonst.form);
    bool was_blind = hero_blind();
    bool could_pass = hero_passes_walls();
    if (form_refused(mntmp)) {
        return false;
    }
    // Counted after the refusals, so only a change that goes through breaks the conduct.
    u.conduct.self_polymorphs++;
    keep_or_restore_natural_attributes();
    if (youmonst.appearance_kind != APPEARANCE_NONE) {
        if (multi < 0) {
            unmul("");
        } else if (ptr->mlet != S_MIMIC) {
            youmonst.appearance_kind = APPEARANCE_NONE;
        }
    }
    announce_new_form(mntmp);
    // Stoning under way turns a form that poly_when_stoned accepts into a stone golem instead.
    // Both mntmp and ptr are replaced, so hit points, armour and ground below are the golem's.
    if ((u.props[prop::stoned].intrinsic & PROP_TIMEOUT) && poly_when_stoned(ptr)) {
        You("石になった！");
        mntmp = PM_STONE_GOLEM;
        ptr = &mons[mntmp];
        u.props[prop::stoned].intrinsic &= ~PROP_TIMEOUT;
        delayed_killer = nullptr;
    }
    u.poly_turns = 500 + rn2(500);
    const int old_light = current_light();
    u.species_now = mntmp;
    set_uasmon();
    relight(old_light);
    if (ptr->flags2 & NATURE_STRONG) {
        u.attr_base[A_STR] = u.attr_max[A_STR] = 118;
    }
    mend_by_new_form(mntmp);
    // the time in the form is drawn before the hit points, which may shorten it
    form_hit_points(mntmp);
    // Scales that were just merged match the dragon and stay as skin; with another form they go
    // back to the suit slot, where the armour step below can still break them.
    if (uskin && mntmp != armor_to_dragon(uskin->kind)) {
        skinback();
    }
    // Doppelgangers, and werewolves taking their animal shape, are used to changing and save
    // uncursed clothes in time.
    break_or_shed_armor(doppelganger_race() ||
                        (urace.malenum == PM_WEREWOLF && mntmp == PM_WEREWOLF_ANIMAL));
    drop_weapon(true);
    settle_on_square(ptr, sticky, was_blind, could_pass);
    steed_form_check(true);
    if (flags.verbose) {
        tell_abilities();
    }
    if (ptr->flags1 & BODY_LAYS_EGGS) {
        learn_egg_type(egg_type_from_parent(u.species_now, true));
    }
    // Armour class is worked out only after pieces have come off, and before the ground can harm
    // the hero.
    find_ac();
    meet_surroundings(mntmp);
    flags.status_dirty = 1;
    vision_full_recalc = 1;
    see_monsters();
    exercise(A_CON, false);
    exercise(A_WIS, true);
    (void)encumber_msg();
    return true;
}

// Chooses among four routes: system shock, a form asked for, the form that armour, lycanthropy or
// vampirism imposes, or a random species. forcecontrol gives control for this one call.
void polyself(int forcecontrol) {
    // One range covers mail and scales together, which relies on the scale kinds following the
    // mail kinds directly in the object list.
    bool draconian =
        uarm && uarm->kind >= GRAY_DRAGON_SCALE_MAIL && uarm->kind <= GRAY_DRAGON_SCALES + 10;
    bool were = u.were_species != NON_PM || is_were_form(youmonst.form);
    bool vampiric = (youmonst.form->flags2 & NATURE_VAMPIRE) != 0;
    // Taken before the change, since settle has to know whether the old form was held above the
    // water.
    const bool was_floating = hero_levitating() || hero_flying();
    // the water the new form may no longer float above
    auto settle = [&] {
        const species *f = youmonst.form;
        if (was_floating && is_pool(u.x, u.y) && !hero_levitating() && !hero_flying() &&
            !(f->flags1 & (BODY_BREATHLESS | BODY_AMPHIBIOUS | BODY_SWIMS))) {
            (void)drown();
        }
    };
    bool controlled = u_has(prop::polymorph_control) || forcecontrol;
    if (!controlled && !draconian && !were && !vampiric && !doppelganger_race()) {
        // The shock needs a roll of 0 to 11 above constitution: at 8 that is 3 cases of 12, and
        // from 11 up it cannot happen. It ends the attempt with damage and no new form.
        if (rn2(12) > acurr(A_CON)) {
            You("一瞬震えた．");
            losehp(rnd(30), "システムショックで", KILLED_BY_AN);
            exercise(A_CON, false);
            return;
        }
    }
    int mntmp = NON_PM;
    bool to_dragon = false;
    if (controlled || doppelganger_race()) {
        mntmp = ask_species(controlled ? "どの種の怪物になる？[怪物名を入れてね]"
                                       : "どの種の怪物になりたい？[怪物名を入れてね]");
        // Without control a doppelganger may fail at a species he has not eaten. At level 8
        // against a level 10 species, 8 + rn2(5) falls short on 0 and 1, 2 cases of 5. He then
        // gets the dragon of his armour or a random form.
        if (!controlled && valid_species(mntmp) && !mvitals[mntmp].eaten &&
            rn2(5) + u.exp_level < mons[mntmp].mlevel) {
            You("未知の怪物に変身しようとした．");
            mntmp = NON_PM;
        }
        if (draconian && (mntmp == NON_PM || mntmp == armor_to_dragon(uarm->kind))) {
            to_dragon = true;
        }
    } else if (draconian) {
        to_dragon = true;
    } else if (were) {
        // A second change while in a were form leads back to a body of his own kind.
        if (is_were_form(youmonst.form)) {
            newman();
        } else if (u.were_species == PM_HUMAN) {
            newman();
        } else {
            (void)polymon(u.were_species);
        }
        settle();
        return;
    } else if (vampiric) {
        if (u.species_now == PM_VAMPIRE_BAT) {
            newman();
        } else {
            (void)polymon(PM_VAMPIRE_BAT);
        }
        settle();
        return;
    }
    if (to_dragon) {
        int dragon = armor_to_dragon(uarm->kind);
        // A genocided dragon will be refused by polymon, so the scales stay worn as armour.
        if (!genocided(dragon)) {
            merge_with_armor();
        }
        if (dragon == PM_HUMAN) {
            newman();
        } else {
            (void)polymon(dragon);
        }
        settle();
        return;
    }
    if (mntmp == NON_PM) {
        // Draws until a species is allowed and not a placeholder. After 200 failures the last draw
        // stands, and one that polyok refuses ends in newman below.
        for (int tries = 0; tries < 200; tries++) {
            mntmp = rn2(NUM_SPECIES);
            const species *p = &mons[mntmp];
            if (polyok(p) && !is_placeholder(p)) {
                break;
            }
        }
    }
    const species *p = &mons[mntmp];
    if (!polyok(p) && !own_race(p)) {
        newman();
    } else if (!doppelganger_race()) {
        // One time in five the hero gets a new body of his own kind, even when he chose the
        // species under control.
        if (!rn2(5) || own_race(p)) {
            newman();
        } else if (!polymon(mntmp)) {
            return;
        }
    } else if (own_race(p) || (!rn2(20) && (p->mlevel > u.exp_level || !mvitals[mntmp].eaten))) {
        newman();
    } else if (!polymon(mntmp)) {
        // The form did not change, so there is no lost resistance and no lost flight to deal with.
        return;
    }
    if (!uarmg) {
        selftouch("石化への耐性がなくなって，あなたは");
    }
    settle();
}

// ================================================================ the form's abilities

namespace {

// The dragon a mage is turning into, over the turns of the ritual.
struct draconic_change {
    int species;
    int turns_left;
    bool merge;
};
// Set by polyatwill when the ritual begins and used up by mage_transform on the following turns.
draconic_change draconic{};

bool is_mage() {
    return urole.malenum == PM_FLAME_MAGE || urole.malenum == PM_ICE_MAGE;
}

// The occupation's step: 1 keeps it going, 0 ends it. Starting from turns_left 2, the first call
// leaves 1 and goes on; the second reaches 0 and changes the form.
int mage_transform() {
    if (--draconic.turns_left > 0) {
        return 1;
    }
    // The suit is tested again because it may have come off during the ritual. Merging has to
    // precede polymon, or the growing body would burst it.
    if (draconic.merge && uarm) {
        merge_with_armor();
    }
    (void)polymon(draconic.species);
    return 0;
}

// A running occupation is ended through its own routine; without one, nomul(0) clears any counted
// repetition.
void stop_or_clear_action() {
    if (occupation) {
        stop_occupation();
    } else {
        nomul(0);
    }
}

} // namespace

// As in the commands below, 0 is for a refusal that costs no move and 1 for a command that used
// one.
int doremove() {
    if (!uball) {
        You("何もつながれていない！");
        return 0;
    }
    unpunish();
    return 1;
}

int dohide() {
    bool hidden = (u.status_bits & hero_state::hidden) != 0;
    if (hidden || (youmonst.form->mlet == S_MIMIC && youmonst.appearance_kind != APPEARANCE_NONE)) {
        You("もう隠れている．");
        return 0;
    }
    // A mimic takes the look of an object, while other forms set the hidden bit; polyman undoes
    // both.
    if (youmonst.form->mlet == S_MIMIC) {
        youmonst.appearance_kind = APPEARANCE_OBJECT;
        youmonst.appearance = STRANGE_OBJECT;
    } else {
        u.status_bits |= hero_state::hidden;
    }
    newsym(u.x, u.y);
    return 1;
}

int dogaze() {
    if (hero_blind()) {
        You("なにも見ることができない！");
        return 0;
    }
    if (u.energy < 20) {
        You("魔眼を効かせるのに十分な魔力がない！");
        return 0;
    }
    pline("どこを睨みたい？");
    int x = u.x, y = u.y;
    // Nothing has been paid yet, so giving up on the square, finding no monster or answering no
    // below costs neither energy nor a move.
    if (getpos(&x, &y, true, "睨む場所") < 0) {
        return 0;
    }
    monster *mon = isok(x, y) ? level.monster_grid[x][y] : nullptr;
    if (!mon || !can_see_monster(mon)) {
        pline("そこにモンスターは見あたらない！");
        return 0;
    }
    // A confused or hallucinating hero is not asked, as he cannot tell whom he is staring at.
    if (((flags.safe_pet && mon->tameness) || (flags.confirm && mon->peaceful)) &&
        !hero_confused() && !hero_hallucinating()) {
        char question[LINE_SIZE];
        std::snprintf(question, sizeof question, "本当に%sを睨みつけますか？", mon_nam(mon));
        if (yn_function(question, "yn", 'n') != 'y') {
            return 0;
        }
    }
    if (mon->peaceful) {
        setmangry(mon);
    }
    u.energy -= 20;
    flags.status_dirty = 1;
    // The energy is gone and a peaceful target angered even when the gaze does not meet the
    // monster's eyes.
    if (!gaze_meets(mon)) {
        return 1;
    }
    if (const attack_entry *gaze = attacktype_fordmg(youmonst.form, ATTACK_GAZE, -1)) {
        (void)damageum(mon, gaze);
    }
    return 1;
}

int dobreathe() {
    if (u_has(prop::strangled)) {
        You_cant("ブレスを吐くことができない．残念．");
        return 0;
    }
    const int pm = u.species_now;
    // A doppelganger, or a mage in the dragon of his own element, breathes for 10 energy instead
    // of 15.
    const bool cheap = doppelganger_race() || (role_is(PM_FLAME_MAGE) && pm == PM_RED_DRAGON) ||
                       (role_is(PM_ICE_MAGE) && pm == PM_WHITE_DRAGON);
    const int cost = cheap ? 10 : 15;
    if (u.energy < cost) {
        You("ブレスを吐くのに十分な魔力がなかった！");
        return 0;
    }
    if (!getdir(nullptr)) {
        return 0;
    }
    u.energy -= cost;
    flags.status_dirty = 1;
    // Looked up after the energy is paid, so a form without a ray breath loses it along with the
    // move.
    const attack_entry *breath = ray_breath(youmonst.form);
    if (!breath) {
        impossible("bad breath attack?");
        return 1;
    }
    const int kind = breath_kind(breath);
    buzz(19 + kind, breath->dice, u.x, u.y, u.dx, u.dy);
    return 1;
}

int dospit() {
    if (!getdir(nullptr)) {
        return 0;
    }
    const attack_entry *spit = attacktype_fordmg(youmonst.form, ATTACK_SPIT, -1);
    if (!spit) {
        impossible("bad spit attack?");
        return 1;
    }
    // The default also serves an unexpected damage kind: it is reported, and acid venom is still
    // thrown.
    int venom = ACID_VENOM;
    switch (spit->damage) {
    case DAMAGE_ACID:
        break;
    case DAMAGE_BLINDING:
    case DAMAGE_STR_POISON:
        venom = BLINDING_VENOM;
        break;
    default:
        impossible("bad attack type in do_spit");
        break;
    }
    object *obj = mksobj(venom, true, false);
    obj->enchantment = 1; // the hero's own spit
    throwit(obj, 0, false, 0);
    return 1;
}

int dosummon() {
    if (u.energy < 10) {
        You("助けを召喚するだけの十分な魔力がない！");
        return 0;
    }
    u.energy -= 10;
    flags.status_dirty = 1;
    You("仲間を呼んだ！");
    exercise(A_WIS, true);
    int seen = 0;
    // The energy is spent before the call, whether or not anything answers it.
    if (!were_summon(youmonst.form, true, &seen, nullptr)) {
        pline("しかし，何も現れなかった．");
    }
    return 1;
}

int domindblast() {
    if (u.energy < 10) {
        You("集中した．しかし魔力が足りない．");
        return 0;
    }
    u.energy -= 10;
    flags.status_dirty = 1;
    pline("精神エネルギー波が放散した．");
    for (monster *m = level.monster_list, *next; m; m = next) {
        // Taken before the blast, because killed may take m off the list.
        next = m->next;
        // The distance is squared: 36 reaches six squares in a straight line, but only four on a
        // diagonal, where 4 * 4 + 4 * 4 = 32.
        if (m->hp <= 0 || m->peaceful || dist2(u.x, u.y, m->x, m->y) > 36) {
            continue;
        }
        const int pm = monsndx(m->form);
        const bool telepathic =
            pm == PM_FLOATING_EYE || pm == PM_MIND_FLAYER || pm == PM_MASTER_MIND_FLAYER;
        const char *word = nullptr;
        // A blind telepath is hit without a roll. A sighted one is hit when rn2(3) is not 0 or
        // else on an even chance: 2/3 + 1/3 * 1/2 = 5 in 6. Other minds are hit half the time.
        if (telepathic && !m->can_see) {
            // The words stop in mid-verb on purpose; the message below supplies the shared ending.
            word = "精神に入";
        } else if (telepathic && (rn2(3) || !rn2(2))) {
            word = "潜在的精神に入";
        } else if (!telepathic && !rn2(2)) {
            word = "深層意識に潜";
        }
        if (!word) {
            continue;
        }
        pline("%sの%sり込んだ．", mon_nam(m), word);
        // Damage is 4 to 7, with no resistance asked.
        m->hp -= 4 + rn2(4);
        if (m->hp <= 0) {
            killed(m);
        }
    }
    return 1;
}

int dospinweb() {
    if (hero_levitating() || Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now) ||
        u_underwater()) {
        You("くもの巣を張るには地面の上にいなくてはならない．");
        return 0;
    }
    if (u_swallowed() && u.holder) {
        monster *eng = u.holder;
        You("%sの内でくもの巣を吐き出した．", mon_nam(eng));
        // An animal spits the hero out. Its record may be gone after expels, so eng is not used
        // again on this path.
        if (is_animal(eng->form)) {
            expels(eng, eng->form, true);
            return 0;
        }
        // Only vortices and air elementals go on to the table of engulfing damage; in other
        // engulfers the web just dissolves.
        if (eng->form->mlet != S_VORTEX && eng->species_number != PM_AIR_ELEMENTAL) {
            pline("くもの巣は%sの中に解けて消えた．", mon_nam(eng));
            return 0;
        }
        const attack_entry *a = nullptr;
        for (const attack_entry &e : eng->form->mattk) {
            if (e.kind == ATTACK_ENGULF) {
                a = &e;
                break;
            }
        }
        if (!a) {
            impossible("Swallower has no engulfing attack?");
            return 0;
        }
        const char *what = a->damage == DAMAGE_FIRE    ? "燃え尽きた"
                           : a->damage == DAMAGE_SHOCK ? "パリパリになった"
                           : a->damage == DAMAGE_COLD  ? "凍りついて粉々になった"
                                                       : nullptr;
        // An engulfing damage kind outside the three gives no message, but the attempt still ends
        // here.
        if (what) {
            pline("くもの巣は%s！", what);
        }
        return 0;
    }
    if (u.trap_time) {
        You("罠にはまっている間はくもの巣を張れない．");
        return 0;
    }
    exercise(A_DEX, true);
    if (trap *t = t_at(u.x, u.y)) {
        // The web disables the trap it covers, and each such case ends without laying a WEB trap
        // of its own. Portals and teleporters swallow the web, and kinds not listed are set off.
        switch (t->kind) {
        case SQKY_BOARD:
            pline("きしむ板は覆われた．");
            deltrap(t);
            newsym(u.x, u.y);
            return 1;
        case ROLLING_BOULDER_TRAP:
            You("くもの巣を張って，スイッチを動かなくした．");
            deltrap(t);
            newsym(u.x, u.y);
            return 1;
        case PIT:
        case SPIKED_PIT:
            You("くもの巣を張り，落し穴を覆った．");
            deltrap(t);
            // The pit is removed first, then what lay in it is buried under the covering.
            bury_objs(u.x, u.y);
            newsym(u.x, u.y);
            return 1;
        case HOLE:
        case TRAPDOOR:
            // The kind is read for the message before deltrap takes the trap away.
            You("%sをくもの巣で覆った．", t->kind == TRAPDOOR ? "落し扉" : "穴");
            deltrap(t);
            newsym(u.x, u.y);
            return 1;
        case TELEP_TRAP:
        case LEVEL_TELEP:
        case MAGIC_PORTAL:
            Your("くもの巣は消えた！");
            return 0;
        case WEB:
            You("くもの巣をより厚くした．");
            return 1;
        case STATUE_TRAP:
        case 0:
            impossible("Webbing over trap type %d?", static_cast<int>(t->kind));
            return 0;
        default:
            You("罠を始動させてしまった！");
            dotrap(t, 0);
            return 1;
        }
    }
    int ter = level.cells[u.x][u.y].terrain;
    if (ter == TER_STAIRS || ter == TER_LADDER) {
        Your("くもの巣では%sを使用不能にはできなかった．", ter == TER_STAIRS ? "階段" : "はしご");
        return 1;
    }
    // maketrap may give no trap; only one that exists is marked as seen and as the hero's own.
    if (trap *web = maketrap(u.x, u.y, WEB)) {
        web->seen = 1;
        web->made_by_hero = 1;
    }
    newsym(u.x, u.y);
    return 1;
}

// Tries in turn the way back from a form, the mage's dragon, the doppelganger's change and the
// werewolf's change. An unchanging hero is stopped before all of them.
int polyatwill() {
    bool flame = urole.malenum == PM_FLAME_MAGE;
    bool ice = urole.malenum == PM_ICE_MAGE;
    int scales = flame ? RED_DRAGON_SCALES : WHITE_DRAGON_SCALES;
    int mail = flame ? RED_DRAGON_SCALE_MAIL : WHITE_DRAGON_SCALE_MAIL;
    bool has_scales = is_mage() && uarm && uarm->kind == scales;
    bool has_mail = is_mage() && uarm && uarm->kind == mail;
    if (hero_unchanging()) {
        You("変身することができない．");
        return 0;
    }
    if (upolyd()) {
        int pm = u.species_now;
        if (doppelganger_race() || (flame && (pm == PM_RED_DRAGON || pm == PM_BABY_RED_DRAGON)) ||
            (ice && (pm == PM_WHITE_DRAGON || pm == PM_BABY_WHITE_DRAGON))) {
            // Going back costs no energy here, and since the form still has hit points rehumanize
            // does not treat it as forced.
            rehumanize();
            return 1;
        }
    }
    // A mage needs level 7, or the mail of his own dragon, which works at any level.
    if (is_mage() && (u.exp_level > 6 || has_mail)) {
        if (yn_function("ドラゴンの姿に変身しますか？", "yn", 'n') == 'n') {
            return 0;
        }
        if (!has_scales && !has_mail && u.energy <= 10) {
            You("変身するだけの魔力がない．");
            return 0;
        }
        int adult = flame ? PM_RED_DRAGON : PM_WHITE_DRAGON;
        int baby = flame ? PM_BABY_RED_DRAGON : PM_BABY_WHITE_DRAGON;
        int pm, cost;
        // Mail gives the adult for nothing. Scales give it for 10 with more than 10 energy. Bare
        // power needs level 14 and more than 15 energy, and costs 15. Otherwise it is the baby,
        // free with scales and 10 without.
        if ((u.exp_level > 13 && u.energy > 15) || (has_scales && u.energy > 10) || has_mail) {
            pm = adult;
            cost = has_mail ? 0 : has_scales ? 10 : 15;
        } else {
            pm = baby;
            cost = has_scales ? 0 : 10;
        }
        u.energy -= cost;
        flags.status_dirty = 1;
        draconic = {pm, 2, has_mail || has_scales};
        // polymon will refuse a genocided dragon, so the suit must not be merged into the skin for
        // it.
        if (genocided(pm)) {
            draconic.merge = false;
        }
        set_occupation(mage_transform, "あなたに適したドラゴンの姿に変身する", 0);
        You("変身の儀式をはじめた．");
        return 1;
    }
    if (doppelganger_race()) {
        if (yn_function("変化しますか？", "yn", 'n') == 'n') {
            return 0;
        }
        if (u.energy < 20) {
            You("変化するだけの魔力がない！");
            return 0;
        }
        u.energy -= 20;
        stop_or_clear_action();
        polyself(0);
        // On top of the 20 paid in advance, the form costs 5 a level, known only after polyself
        // has chosen. With 30 energy left and a level 8 form, 40 are due: energy ends at 0 and the
        // missing 10 are taken as hunger.
        if (upolyd()) {
            u.energy -= 5 * youmonst.form->mlevel;
            if (u.energy < 0) {
                morehungry(-u.energy);
                u.energy = 0;
            }
        }
        flags.status_dirty = 1;
        return 1;
    }
    // Open to a werewolf in his own body or in his were form; in another form he falls to the
    // refusal at the end.
    if (urace.malenum == PM_WEREWOLF && (!upolyd() || u.species_now == u.were_species)) {
        if (yn_function("姿を変えますか？", "yn", 'n') == 'n') {
            return 0;
        }
        if (u.were_species == NON_PM) {
            You("もう獣人ではない！");
            flags.status_dirty = 1;
            return 1;
        }
        if (u.exp_level <= 2) {
            You("まだ姿を変える方法を知らない．");
            return 0;
        }
        if (u.energy < 10) {
            You("姿を変えるだけの魔力がない！");
            return 0;
        }
        u.energy -= 10;
        flags.status_dirty = 1;
        // The same 10 energy pays for either direction.
        if (upolyd()) {
            rehumanize();
        } else {
            stop_or_clear_action();
            you_were();
        }
        return 1;
    }
    pline("あなたは%s変化できない．", is_mage() ? "今の所は" : "");
    return 0;
}

// ---- body parts, gender and golem forms ----------------------------------------------------

namespace {

using part_words = const char *const[NUM_BODY_PARTS];

// By body-part number, five a line: arm, eye, face, finger, fingertip; foot, hand, handed,
// head, leg; light-headed, neck, spine, toe, hair; blood, lung, nose, stomach.
// clang-format off
part_words humanoid_parts = {
    "腕", "目", "顔", "指", "指先",
    "足", "手", "手にする", "頭", "足",
    "めまいがした", "首", "背骨", "爪先", "髪",
    "血", "肺", "鼻", "胃",
};
// Used for bodies that are neither humanoid nor claimed by an earlier test in mbodypart. Like the
// other tables it must list its words in body-part order, since they are picked by index; a word
// left out would shift those after it and leave a null at the end.
part_words animal_parts = {
    "前足", "目", "顔", "前爪", "爪先",
    "後爪", "前爪", "ひっかける", "頭", "後足",
    "めまいがした", "首", "背骨", "後爪先", "毛皮",
    "血", "肺", "鼻", "胃",
};
part_words horse_parts = {
    "前足", "目", "顔", "前蹄", "蹄",
    "後蹄", "前爪", "蹄にはさむ", "頭", "後足",
    "めまいがした", "首", "背骨", "後爪先", "たてがみ",
    "血", "肺", "鼻", "胃",
};
part_words bird_parts = {
    "翼", "目", "顔", "翼", "翼の先",
    "足", "翼", "翼にとる", "頭", "足",
    "めまいがした", "首", "背骨", "爪先", "羽毛",
    "血", "肺", "くちばし", "胃",
};
part_words snake_parts = {
    "退化した足", "目", "顔", "大きな鱗", "大きな鱗の先",
    "後部分", "鱗の隙間", "鱗の隙間につける", "頭", "後部分",
    "めまいがした", "首", "体", "後部分の鎧", "鱗",
    "血", "肺", "舌", "胃",
};
part_words fish_parts = {
    "ひれ", "目", "顔", "ひれの先", "ひれの先",
    "尾びれ", "胸ひれ", "ひれで持つ", "頭", "尾びれ",
    "めまいがした", "えら", "背びれ", "尾びれ", "鱗",
    "血", "えら", "鼻", "胃",
};
part_words jelly_parts = {
    "擬似触手", "黒い斑点", "前面", "擬似触手の先", "擬似触手",
    "擬似触手の幹", "触手", "握る", "脳の領域", "下方の擬似触手",
    "ねばねばしてきた", "中間領域", "表面", "擬似触手", "波紋",
    "体液", "表面", "感覚器", "胃",
};
part_words sphere_parts = {
    "突起", "視覚神経", "体", "触手", "触手の先",
    "下の突起", "触手", "触手に持つ", "体", "下の触手",
    "回転した", "中心線", "体", "下の触手の先", "繊毛",
    "生命力", "網膜", "嗅覚中枢", "内部",
};
part_words vortex_parts = {
    "領域", "目", "前", "小さい流れ", "小さい流れ",
    "下部の流れ", "渦巻", "渦に巻く", "渦の中心", "下部の流れ",
    "混乱した", "中心部", "流れ", "外周", "気流",
    "生命力", "中心", "前縁", "内部",
};
part_words fungus_parts = {
    "菌糸体", "視覚領域", "前", "菌糸", "菌糸",
    "根", "触手", "触手にからみつける", "傘", "根茎",
    "混乱する", "軸", "根", "根茎の先", "芽胞",
    "体液", "えら", "えら", "内部",
};
// clang-format on

bool gripping_part(int part) {
    // A humanoid uses the human words for these parts whatever its kind, and a light answers for
    // them with a single word.
    return part == BODY_PART_ARM || part == BODY_PART_FINGER || part == BODY_PART_FINGERTIP ||
           part == BODY_PART_HAND || part == BODY_PART_HANDED;
}

} // namespace

// The first matching test wins, so single species come before the classes that contain them. The
// jellyfish, for example, has its own words for limbs, is kept out of the fish table and takes the
// rest from jelly_parts.
const char *mbodypart(monster *mon, int part) {
    if (part < 0 || part >= NUM_BODY_PARTS) {
        impossible("mbodypart: bad part %d", part);
        // A bad number is reported and then read as the arm, so the tables are not indexed out of
        // range.
        part = BODY_PART_ARM;
    }
    const species *ptr = mon->form ? mon->form : &mons[PM_HUMAN];
    const bool humanoid = (ptr->flags1 & BODY_HUMANOID) != 0;
    if (ptr == &mons[PM_SHARK] && part == BODY_PART_HAIR) {
        return "頭";
    }
    if (ptr == &mons[PM_JELLYFISH] &&
        (part == BODY_PART_ARM || part == BODY_PART_FINGER || part == BODY_PART_FOOT ||
         part == BODY_PART_HAND || part == BODY_PART_TOE)) {
        return "触手";
    }
    if (ptr == &mons[PM_FLOATING_EYE] && part == BODY_PART_EYE) {
        return "角膜";
    }
    if (humanoid && gripping_part(part)) {
        return humanoid_parts[part];
    }
    if (ptr == &mons[PM_RAVEN]) {
        return bird_parts[part];
    }
    if (ptr->mlet == S_CENTAUR || ptr->mlet == S_UNICORN ||
        (ptr == &mons[PM_ROTHE] && part != BODY_PART_HAIR)) {
        return horse_parts[part];
    }
    // For parts that do not grip, a light drops through the later tests and takes the words of
    // whichever fits.
    if (ptr->mlet == S_LIGHT) {
        if (gripping_part(part)) {
            return "光";
        }
    } else if (ptr->mlet == S_EEL && ptr != &mons[PM_JELLYFISH]) {
        return fish_parts[part];
    }
    if ((ptr->flags1 & BODY_SLITHERS) || (ptr->mlet == S_DRAGON && part == BODY_PART_HAIR)) {
        return snake_parts[part];
    }
    if (ptr->mlet == S_EYE) {
        return sphere_parts[part];
    }
    if (ptr->mlet == S_JELLY || ptr->mlet == S_PUDDING || ptr->mlet == S_BLOB ||
        ptr == &mons[PM_JELLYFISH]) {
        return jelly_parts[part];
    }
    if (ptr->mlet == S_VORTEX || ptr->mlet == S_ELEMENTAL) {
        return vortex_parts[part];
    }
    if (ptr->mlet == S_FUNGUS) {
        return fungus_parts[part];
    }
    return humanoid ? humanoid_parts[part] : animal_parts[part];
}

const char *body_part(int part) {
    // before the hero's form is set up (a hero still being made) the body is a human one
    return mbodypart(&youmonst, part);
}

// 0 is male, 1 female and 2 neither. A form that is not humanoid counts as 2 even if the hero has
// a sex, so flags.female matters only for humanoid, non-neuter forms.
int poly_gender() {
    const species *form = youmonst.form ? youmonst.form : &mons[u.species_now];
    if ((form->flags2 & NATURE_NEUTER) || !(form->flags1 & BODY_HUMANOID)) {
        return 2;
    }
    return flags.female ? 1 : 0;
}

// Called where the hero has resisted the damage, with the amount he was spared. Only fire on an
// iron golem and shock on a flesh golem heal; cold, which passive.cpp also passes, does nothing.
void ugolemeffects(int damtype, int dam) {
    if (!upolyd()) {
        return;
    }
    int heal = 0;
    if (u.species_now == PM_IRON_GOLEM && damtype == DAMAGE_FIRE) {
        heal = dam;
    } else if (u.species_now == PM_FLESH_GOLEM && damtype == DAMAGE_SHOCK) {
        // Integer division: 17 points of shock heal 2, and fewer than 6 heal nothing and tell
        // nothing.
        heal = dam / 6;
    }
    if (heal > 0 && u.poly_hp < u.poly_hp_max) {
        long hp = static_cast<long>(u.poly_hp) + heal;
        // Healing stops at the form's maximum: with 38 of 40 points, a heal of 5 ends at 40.
        u.poly_hp = static_cast<int32_t>(hp > u.poly_hp_max ? u.poly_hp_max : hp);
        flags.status_dirty = 1;
        pline("奇妙なことに，前より気分がよくなった．");
        exercise(A_STR, true);
    }
}

const char *hands_word() {
    return makeplural(body_part(BODY_PART_HAND));
}
