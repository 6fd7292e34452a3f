// Lycanthropes: were-creatures changing between their two forms, calling their kin, and the
// hero's own lycanthropy.
#include "monsters/were.h"

#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/attrib.h"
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
#include "display/jtrns.h"
#include "display/pline.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"

namespace {

// Changes lycanthropes between their two shapes and settles the hero's own lycanthropy.
// were_change rolls the dice for a monster and hands over to new_were, which finds the other shape
// through counter_were and the pair table below. were_summon takes its species from kin_of and
// makes the animals beside the hero, tame when the hero is the caller. The hero's side rests on
// u.were_species, which is negative while there is no lycanthropy: you_were turns the hero into
// that species, and you_unwere undoes the shape and, when purifying, the affliction too.
struct were_pair {
    int human;
    int animal;
};
constexpr were_pair were_pairs[] = {
    {PM_WERERAT, PM_WERERAT_ANIMAL},         // wererat
    {PM_WEREJACKAL, PM_WEREJACKAL_ANIMAL},   // werejackal
    {PM_WEREWOLF, PM_WEREWOLF_ANIMAL},       // werewolf
    {PM_WEREPANTHER, PM_WEREPANTHER_ANIMAL}, // werepanther
    {PM_WERETIGER, PM_WERETIGER_ANIMAL},     // weretiger
    {PM_WERESNAKE, PM_WERESNAKE_ANIMAL},     // weresnake
    {PM_WERESPIDER, PM_WERESPIDER_ANIMAL},   // werespider
};

// The kin a lycanthrope of either form calls, and the word for them; NON_PM for none.
int kin_of(int pm, const char **word) {
    switch (pm) {
    case PM_WERERAT:
    case PM_WERERAT_ANIMAL:
        *word = "rat";
        // Two nested rolls: 2 in 3 for a sewer rat, then 2 in 9 for a giant rat and 1 in 9 for a
        // rabid one.
        return rn2(3) ? PM_SEWER_RAT : rn2(3) ? PM_GIANT_RAT : PM_RABID_RAT;
    case PM_WEREJACKAL:
    case PM_WEREJACKAL_ANIMAL:
        *word = "jackal";
        return PM_JACKAL;
    case PM_WEREWOLF:
    case PM_WEREWOLF_ANIMAL:
        *word = "wolf";
        return rn2(5) ? PM_WOLF : PM_WINTER_WOLF;
    case PM_WEREPANTHER:
    case PM_WEREPANTHER_ANIMAL:
        *word = "large cat";
        return rn2(5) ? PM_JAGUAR : PM_PANTHER;
    case PM_WERETIGER:
    case PM_WERETIGER_ANIMAL:
        *word = "large cat";
        return rn2(5) ? PM_JAGUAR : PM_TIGER;
    case PM_WERESNAKE:
    case PM_WERESNAKE_ANIMAL:
        *word = "snake";
        return rn2(5) ? PM_SNAKE : PM_PIT_VIPER;
    case PM_WERESPIDER:
    case PM_WERESPIDER_ANIMAL:
        *word = "spider";
        return rn2(5) ? PM_CAVE_SPIDER : PM_RECLUSE_SPIDER;
    default:
        *word = nullptr;
        return NON_PM;
    }
}

// The beast's own name: the lycanthrope's name without its "were".
const char *beast_name(const species *ptr) {
    const char *name = ptr->mname;
    // Skips the four letters of "were", so "wererat" is looked up as "rat"; a name of four letters
    // or fewer is passed whole.
    return jtrns_mon(std::strlen(name) > 4 ? name + 4 : name);
}

// The howl heard when a lycanthrope out of sight turns beast; null for the silent ones.
const char *howler(int pm) {
    // Only human forms are listed, so the caller must pass the species from before the change.
    switch (pm) {
    case PM_WEREJACKAL:
        return "ジャッカル";
    case PM_WEREWOLF:
        return "狼";
    case PM_WEREPANTHER:
        return "ヒョウ";
    case PM_WERETIGER:
        return "虎";
    default:
        return nullptr;
    }
}

} // namespace

int counter_were(int pm) {
    // One table serves both directions: a match in either column gives the other, so a pair is
    // entered once.
    for (const were_pair &w : were_pairs) {
        if (w.human == pm) {
            return w.animal;
        }
        if (w.animal == pm) {
            return w.human;
        }
    }
    return 0;
}

// Works in either direction. The old TT_UNPOLY_MON timer is stopped before a new one of 1000 to
// 1999 turns starts, so that two never run for the same monster.
void new_were(monster *mon) {
    const int pm = counter_were(monsndx(mon->form));
    if (!pm) {
        impossible("unknown lycanthrope %s.", mon->form->mname);
        return;
    }
    species *ptr = &mons[pm];
    // Told before set_mon_data, while Monnam still names the old form.
    if (can_see_monster(mon) && !hero_hallucinating()) {
        pline("%sは%sの姿になった．", Monnam(mon), is_human(ptr) ? "人間" : beast_name(ptr));
    }
    set_mon_data(mon, ptr, 0);
    // The change also wakes a sleeper and frees a held monster; the timer is cleared together with
    // can_move so the two agree.
    if (mon->asleep || !mon->can_move) {
        mon->asleep = 0;
        mon->can_move = 1;
        mon->frozen_timer = 0;
    }
    // Gives back a quarter of the missing hit points, rounded down: 10 of 30 becomes 15, and a
    // lack of 3 or less heals nothing.
    mon->hp += (mon->hp_max - mon->hp) / 4;
    newsym(mon->x, mon->y);
    mon_break_armor(mon, false);
    possibly_unwield(mon, false);
    (void)stop_timer(TT_UNPOLY_MON, mon);
    (void)start_timer(1000 + rn2(1000), TIMER_MONSTER, TT_UNPOLY_MON, mon);
}

void were_change(monster *mon) {
    if (!is_were(mon->form)) {
        return;
    }
    // Kept from before the change, because new_were replaces mon->form and howler needs the human
    // species.
    const int pm = monsndx(mon->form);
    if (is_human(mon->form)) {
        if (u_has(prop::protection_from_shape_changers)) {
            return;
        }
        const bool full = flags.moon_phase == 4;
        // The chance of turning beast is 1 in 30 by night and 1 in 50 by day; a full moon makes it
        // 1 in 3 and 1 in 10.
        const int odds = night() ? (full ? 3 : 30) : (full ? 10 : 50);
        if (rn2(odds)) {
            return;
        }
        new_were(mon);
        const char *howl = howler(pm);
        if (howl && flags.sound && !can_see_monster(mon)) {
            You_hear("月夜に%sが吠えるのを聞いた．", howl);
        }
    } else if (!rn2(30) || u_has(prop::protection_from_shape_changers)) {
        // A beast turns back with a chance of 1 in 30, or at once when the hero is protected from
        // shape changers.
        new_were(mon);
    }
}

int were_summon(species *ptr, bool yours, int *visible, char *genbuf) {
    *visible = 0;
    // The protection stops hostile calls only; the hero's own call goes through.
    if (!yours && u_has(prop::protection_from_shape_changers)) {
        return 0;
    }
    // Without a species, the hero's race decides which kin come.
    const int pm = ptr ? monsndx(ptr) : urace.malenum;
    int total = 0;
    for (int i = rnd(2); i > 0; i--) {
        const char *word = nullptr;
        const int kin = kin_of(pm, &word);
        if (kin == NON_PM) {
            continue;
        }
        // The word is written before the animal is made, so it can be set even when the count is
        // 0. The buffer must hold "large cat" and its terminator; without kin it stays untouched.
        if (genbuf) {
            std::strcpy(genbuf, word);
        }
        monster *m = makemon(&mons[kin], u.x, u.y, 0);
        if (!m) {
            continue;
        }
        total++;
        if (can_see_monster(m)) {
            (*visible)++;
        }
        if (yours) {
            (void)tamedog(m, nullptr);
        }
    }
    return total;
}

void you_were() {
    if (hero_unchanging() || u.were_species < 0 || u.species_now == u.were_species) {
        return;
    }
    // Only a hero with polymorph control is asked, and the default answer is no; others change
    // without a choice.
    if (u_has(prop::polymorph_control)) {
        char question[LINE_SIZE];
        std::snprintf(question, sizeof question, "%sに変化しますか？",
                      beast_name(&mons[u.were_species]));
        if (yn_function(question, "yn", 'n') == 'n') {
            return;
        }
    }
    (void)polymon(u.were_species);
}

void you_unwere(bool purify) {
    if (purify) {
        // For a hero who is a werewolf by race, purification harms instead of curing: were_species
        // stays as it is and the function returns early.
        if (urace.malenum == PM_WEREWOLF) {
            const bool beast = upolyd() && is_were(youmonst.form);
            // Such a hero in beast shape who cannot change back dies of it.
            if (beast && hero_unchanging()) {
                killer_format = NO_KILLER_PREFIX;
                killer = "怪物の姿から戻れないまま浄化されて";
                pline_The("浄化の力は致命的だった．．．");
                done(DIED);
                return;
            }
            // The beast shape is left first, then strength and constitution each drop by 3 to 5.
            // The hit point loss is 1 to 5 above 10 points and just 1 otherwise.
            You("とても気分が悪い！");
            if (beast) {
                rehumanize();
            }
            (void)adjattrib(A_STR, -(3 + rn2(3)), 2);
            (void)adjattrib(A_CON, -(3 + rn2(3)), 1);
            losehp(u.hp > 10 ? rnd(5) : 1, "浄化されて", KILLED_BY);
            return;
        }
        You("浄められたような気がした．");
        u.were_species = NON_PM;
        upermonst.flags2 &= ~NATURE_LYCANTHROPE;
    }
    // Reached after a cure and by a plain return alike. A hero polymorphed into something other
    // than a were-creature keeps that shape.
    if (!hero_unchanging() && upolyd() && is_were(youmonst.form)) {
        if (u_has(prop::polymorph_control) &&
            yn_function("獣形態のままでいる？", "yn", 'n') != 'n') {
            return;
        }
        rehumanize();
    }
}
