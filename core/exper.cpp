// Experience points and experience levels: what kills are worth, gaining and losing levels.
#include "core/exper.h"

#include <cstdint>
#include <cstring>

#include "combat/attack.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/pline.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"

namespace {

// Energy gained or lost with one level: a random part from wisdom and both tables, then the
// fixed parts, scaled by the role.
int energy_for_level() {
    int w = acurr(A_WIS) / 2;
    // Which table applies depends on u.exp_level at the time of the call. pluslvl() calls before
    // raising the level and losexp() after lowering it, so going from 5 to 6 and back from 6 to 5
    // both use 5.
    bool low = u.exp_level < urole.xlev;
    int rndpart =
        w + (low ? urole.enadv.lornd + urace.enadv.lornd : urole.enadv.hirnd + urace.enadv.hirnd);
    int fixpart =
        low ? urole.enadv.lofix + urace.enadv.lofix : urole.enadv.hifix + urace.enadv.hifix;
    int en = (rndpart > 0 ? rn2(rndpart) : 0) + fixpart;
    return enermod(en);
}

} // namespace

// Returns the experience at which level lev ends: 40 for level 1, 5120 for 8, 10000 for 9, 80000
// for 12, 150000 for 13, 250000 for 14. Level 13 has its own case because the last formula would
// give 200000.
long newuexp(int lev) {
    if (lev <= 8) {
        return 20L << (lev < 0 ? 0 : lev);
    }
    if (lev <= 12) {
        return 10000L << (lev - 9);
    }
    if (lev == 13) {
        return 150000L;
    }
    return 50000L * lev - 450000L;
}

// Multiplies before dividing, so integer division drops only the last fraction: 5 becomes 3, 7 or
// 10 in the three scaled groups.
int enermod(int en) {
    switch (urole.malenum) {
    case PM_BARBARIAN:
    case PM_VALKYRIE:
        return 3 * en / 4;
    case PM_HEALER:
    case PM_KNIGHT:
        return 3 * en / 2;
    case PM_FLAME_MAGE:
    case PM_ICE_MAGE:
    case PM_PRIEST:
    case PM_WIZARD:
        return 2 * en;
    default:
        return en;
    }
}

int experience(monster *mon) {
    if (mon->species_number == PM_MAIL_DAEMON) {
        return 1;
    }
    const species *ptr = mon->form ? mon->form : &mons[mon->species_number];
    int v = mon->experience_level;
    int tmp = 1 + v * v;

    int ac = find_mac(mon);
    if (ac < 3) {
        tmp += (7 - ac) * (ac < 0 ? 2 : 1);
    }
    if (ptr->mmove > 12) {
        tmp += ptr->mmove >= 19 ? 5 : 3;
    }
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind > ATTACK_BUTT) {
            tmp += a.kind == ATTACK_WEAPON ? 5 : a.kind == ATTACK_SPELLCASTING ? 10 : 3;
        }
    }
    // Every entry of mattk is counted, even one whose damage is 0: it falls to the last branch and
    // adds v.
    for (const attack_entry &a : ptr->mattk) {
        int d = a.damage;
        if (d >= 1 && d <= 10) {
            tmp += 2 * v;
        } else if (d == DAMAGE_LEVEL_DRAIN || d == DAMAGE_PETRIFICATION || d == DAMAGE_SLIMING) {
            tmp += 50;
        } else {
            tmp += v;
        }
        if (a.dice * a.sides > 23) {
            tmp += v;
        }
        if (d == DAMAGE_WRAP && ptr->mlet == S_EEL && !hero_amphibious()) {
            tmp += 1000;
        }
    }
    if (ptr->flags2 & NATURE_EXTRA_NASTY) {
        tmp += 7 * v;
    }
    if (v > 8) {
        tmp += 50;
    }
    return tmp;
}

void more_experienced(int exp, int rexp) {
    // Sums are made in 64 bits and then clamped, so a huge gain stops at the int32_t limit instead
    // of wrapping.
    auto bounded = [](long long v) {
        return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
    };
    u.experience = bounded(static_cast<long long>(u.experience) + exp);
    u.score_experience = bounded(static_cast<long long>(u.score_experience) + 4LL * exp + rexp);
    if (exp) {
        flags.status_dirty = 1;
    }
    if (u.score_experience >= (urole.malenum == PM_WIZARD ? 1000 : 2000)) {
        flags.novice = 0;
    }
}

// Raises one level at most per call. more_experienced() only adds points, so this has to be called
// after it.
void newexplevel() {
    if (u.exp_level < MAXULEV && u.experience >= newuexp(u.exp_level)) {
        pluslvl(true);
    }
}

void pluslvl(bool incr) {
    if (!incr) {
        You("より経験をつんだような気がした．");
    }
    // Hit points and energy rise even at MAXULEV, where the level itself stays put.
    int hp = newhp();
    u.hp_max += hp;
    u.hp += hp;
    if (upolyd()) {
        int more = rnd(8);
        u.poly_hp_max += more;
        u.poly_hp += more;
    }
    int en = energy_for_level();
    u.energy_max += en;
    u.energy += en;
    if (u.exp_level < MAXULEV) {
        if (incr) {
            long next = newuexp(u.exp_level + 1);
            if (u.experience >= next) {
                // Caps a large gain at one level: from level 1 with 500 points, the hero reaches
                // level 2 with 79, one short of the 80 that ends it.
                u.experience = static_cast<int32_t>(next - 1);
            }
        } else {
            u.experience = static_cast<int32_t>(newuexp(u.exp_level));
        }
        u.exp_level++;
        if (u.exp_level_max < u.exp_level) {
            u.exp_level_max = u.exp_level;
        }
        pline("レベル%dにようこそ．", u.exp_level);
        adjabil(u.exp_level - 1, u.exp_level);
        reset_rndmonst(-1);
    }
    flags.status_dirty = 1;
}

void losexp(const char *drainer, bool force) {
    // Dropping this name makes the loss non-fatal at level 1: with no drainer, the killer and
    // done() are skipped.
    if (drainer && !std::strcmp(drainer, "#levelchange")) {
        drainer = nullptr;
    }
    if (!force) {
        if (hero_resists_drain()) {
            return;
        }
    }
    if (u.exp_level > 1) {
        pline("さようならレベル%d．", u.exp_level);
        u.exp_level--;
        adjabil(u.exp_level + 1, u.exp_level);
        reset_rndmonst(-1);
    } else {
        if (drainer) {
            killer_format = KILLED_BY;
            killer = drainer;
            done(DIED);
        }
        u.experience = 0;
    }
    int hp = newhp();
    u.hp_max -= hp;
    if (u.hp_max < 1) {
        u.hp_max = 1;
    }
    u.hp -= hp;
    if (u.hp < 1) {
        u.hp = 1;
    } else if (u.hp > u.hp_max) {
        u.hp = u.hp_max;
    }
    int en = energy_for_level();
    u.energy_max -= en;
    if (u.energy_max < 0) {
        u.energy_max = 0;
    }
    u.energy -= en;
    if (u.energy < 0) {
        u.energy = 0;
    } else if (u.energy > u.energy_max) {
        u.energy = u.energy_max;
    }
    if (u.experience > 0) {
        // Leaves the hero one point short of regaining the level: from 5 down to 4 gives 319, as
        // newuexp(4) is 320.
        u.experience = static_cast<int32_t>(newuexp(u.exp_level) - 1);
    }
    flags.status_dirty = 1;
}

long rndexp(bool gaining) {
    long lo = u.exp_level == 1 ? 0 : newuexp(u.exp_level - 1);
    long diff = newuexp(u.exp_level) - lo;
    long factor = 1;
    // Halving keeps the bound for rn2() below 32767, and factor scales the roll back. At level 14
    // the span 100000 becomes 25000 with factor 4, so results come in steps of 4.
    while (diff >= 32767) {
        diff /= 2;
        factor *= 2;
    }
    long result = lo + factor * rn2(static_cast<int>(diff));
    if (u.exp_level == MAXULEV && gaining) {
        // At the top level the roll is added to the current experience rather than to the level's
        // start, and the check below keeps that amount as the minimum.
        result += u.experience - lo;
        if (result < u.experience) {
            result = u.experience;
        }
    }
    return result;
}
