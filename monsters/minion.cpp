// The gods' servants: which species a god sends, the angry god's summons, and the gold a
// monster is handed.
#include "monsters/minion.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "platform/windows.h"
#include "society/pray.h"

namespace {

// A_NONE acts as a wildcard here. Otherwise only the signs are compared, so -3 agrees with -9, and
// a neutral 0 agrees with nothing but another 0.
bool signs_agree(int alignment, int mndx) {
    return alignment == A_NONE || sgn(mons[mndx].alignment) == sgn(alignment);
}

// Relies on four consecutive species starting at PM_AIR_ELEMENTAL; reordering the species table
// would change what is drawn.
int elemental() {
    return PM_AIR_ELEMENTAL + rn2(4);
}

// Turns ndemon's null into -1, so callers must test for a negative index before they touch mons[].
int demon_index(int alignment) {
    species *demon = ndemon(alignment);
    return demon ? monsndx(demon) : -1;
}

bool plain_demon(const species *ptr) {
    return is_demon(ptr) && !is_lord(ptr) && !is_prince(ptr);
}

// A minion's own alignment, kept in the first byte of its extension.
int extension_alignment(monster *mon) {
    // The extension stores raw bytes, so the value goes through int8_t to get its sign back: a
    // stored 255 reads as -1. A monster without an extension counts as neutral.
    return mon->extension_length ? static_cast<int8_t>(mon_extension(mon)[0]) : 0;
}

// A_NONE must survive unchanged: sgn would make it -1, and msummon would then look for chaotic
// demons only instead of demons of either sign.
int sign_or_none(int alignment) {
    return alignment == A_NONE ? A_NONE : sgn(alignment);
}

} // namespace

bool is_lawful_minion(monster *mon) {
    if (!is_minion_species(mon->form) || mon->form->alignment <= 0) {
        return false;
    }
    // The species table gives one alignment for the whole Angel species, but a single Angel may
    // serve another god, so its own extension byte decides.
    return mon->form != &mons[PM_ANGEL] || extension_alignment(mon) > 0;
}

int lawful_minion(int difficulty) {
    static const int by_third[] = {PM_TENGU,        PM_COUATL, PM_WHITE_UNICORN, PM_MOVANIC_DEVA,
                                   PM_MONADIC_DEVA, PM_KI_RIN, PM_ASTRAL_DEVA,   PM_ARCHON,
                                   PM_PLANETAR,     PM_SOLAR,  PM_SOLAR};
    // The difficulty is shifted by -2 to +2. Values 0 to 30 divided by 3 give 0 to 10, which fits
    // the eleven entries. Difficulty 10 yields 8 to 12, so entries 2 to 4.
    int v = difficulty + rn2(5) - 2;
    if (v < 0) {
        return PM_TENGU;
    }
    if (v > 30) {
        return PM_SOLAR;
    }
    return by_third[v / 3];
}

int neutral_minion(int difficulty) {
    // The shift is -4 to +4: difficulty 10 gives 6 to 14 and so an elemental each time, while a
    // djinni needs at least difficulty 11.
    int v = difficulty + rn2(9) - 4;
    if (v <= 5) {
        return PM_GRAY_UNICORN;
    }
    return v <= 14 ? elemental() : PM_DJINNI;
}

int chaotic_minion(int difficulty) {
    static const int by_index[] = {PM_GREMLIN,
                                   -1,
                                   -1,
                                   PM_BLACK_UNICORN,
                                   PM_BLOOD_IMP,
                                   PM_SPINED_DEVIL,
                                   PM_SHADOW_WOLF,
                                   PM_HELL_HOUND,
                                   PM_HORNED_DEVIL,
                                   PM_BEARDED_DEVIL,
                                   PM_BAR_LGURA,
                                   PM_CHASME,
                                   PM_BARBED_DEVIL,
                                   PM_VROCK,
                                   PM_BABAU,
                                   PM_NALFESHNEE,
                                   PM_MARILITH,
                                   PM_NABASSU,
                                   PM_BONE_DEVIL,
                                   PM_ICE_DEVIL,
                                   PM_PIT_FIEND};
    int v = difficulty + rn2(5) - 2;
    // The clamp keeps 2 * v / 3 within 0 to 20, the bounds of the table. The two -1 entries are
    // reached by v of 2, 3 and 4, and stand for a draw among five consecutive species from
    // PM_DRETCH.
    v = v < 0 ? 0 : v > 30 ? 30 : v;
    int index = 2 * v / 3;
    return by_index[index] >= 0 ? by_index[index] : PM_DRETCH + rn2(5);
}

int dlord(int alignment) {
    // Both lords may be gone or of the wrong sign, so the draws are limited to 20 before falling
    // back to a plain demon, and from there to -1.
    for (int tries = 0; tries < 20; tries++) {
        int mndx = PM_JUIBLEX + rn2(2);
        if (!species_gone(mndx) && signs_agree(alignment, mndx)) {
            return mndx;
        }
    }
    return demon_index(alignment);
}

int dprince(int alignment) {
    for (int tries = 0; tries < 20; tries++) {
        // Six consecutive species from PM_ORCUS are drawn from. When 20 draws fail, dlord takes
        // over with its own fallback.
        int mndx = PM_ORCUS + rn2(6);
        if (!species_gone(mndx) && signs_agree(alignment, mndx)) {
            return mndx;
        }
    }
    return dlord(alignment);
}

species *ndemon(int alignment) {
    for (int tries = 0; tries < 20; tries++) {
        // mkclass may hand back a lord, a prince or null; such draws are thrown away and count as
        // one of the 20 tries.
        species *ptr = mkclass(S_DEMON, 0);
        if (ptr && plain_demon(ptr) && signs_agree(alignment, monsndx(ptr))) {
            return ptr;
        }
    }
    return nullptr;
}

int llord() {
    return species_gone(PM_ARCHON) ? lminion() : PM_ARCHON;
}

int lminion() {
    for (int tries = 0; tries < 20; tries++) {
        species *ptr = mkclass(S_ANGEL, 0);
        if (ptr && !is_lord(ptr)) {
            return monsndx(ptr);
        }
    }
    return -1;
}

long bribe(monster *mon) {
    char answer[LINE_SIZE] = "";
    win_getlin("お金をいくら与える？", answer);
    // a number too long for the purse is as much as the purse could ever hold
    char *end = nullptr;
    long long asked = std::strtoll(answer, &end, 10);
    // When no digits were read, end still points at the start and the offer is 0, which counts as
    // a refusal. Trailing text is ignored, so "12x" offers 12.
    long offer = end == answer       ? 0
                 : asked > INT32_MAX ? INT32_MAX
                 : asked < INT32_MIN ? INT32_MIN
                                     : static_cast<long>(asked);
    if (offer < 0) {
        You("%sをだまそうとしたが，失敗した．", mon_nam(mon));
        return 0;
    }
    if (offer == 0) {
        You("拒んだ．");
        return 0;
    }
    // The offer is cut down to the purse, and the cut amount is returned, so demon_talk weighs
    // what was really paid and not what was typed.
    if (offer >= u.gold) {
        You("%sに金貨を全て与えた．", mon_nam(mon));
        offer = u.gold;
    } else {
        You("%sに%ld%s与えた．", mon_nam(mon), offer, currency(offer));
    }
    u.gold -= static_cast<int32_t>(offer);
    // The sum is capped at INT32_MAX before it is narrowed back into the monster's 32-bit field.
    long purse = static_cast<long>(mon->gold) + offer;
    mon->gold = static_cast<int32_t>(purse > INT32_MAX ? INT32_MAX : purse);
    flags.status_dirty = 1;
    return offer;
}

void summon_minion(int alignment, bool talk) {
    int mndx;
    switch (alignment) {
    case A_CHAOTIC:
    case A_NONE:
        mndx = demon_index(alignment);
        break;
    case A_NEUTRAL:
        mndx = elemental();
        break;
    case A_LAWFUL:
        mndx = lminion();
        break;
    default:
        impossible("unaligned player?");
        mndx = demon_index(A_NONE);
        break;
    }
    if (mndx < 0) {
        return;
    }
    species *ptr = &mons[mndx];
    monster *mon;
    // A species without an extension of its own is created with the minion extension, whose first
    // byte records the god's alignment. The Angel needs no flag for that byte. Species with
    // another extension are left alone, since the byte would overwrite their own data.
    if (ptr->extension_length == 0 || mndx == PM_ANGEL) {
        mon = makemon(ptr, u.x, u.y, mndx == PM_ANGEL ? 0 : creation_flag::with_minion_extension);
        if (mon) {
            mon->is_minion = 1;
            mon_extension(mon)[0] = static_cast<uint8_t>(static_cast<int8_t>(alignment));
        }
    } else {
        mon = makemon(ptr, u.x, u.y, 0);
    }
    if (!mon) {
        return;
    }
    if (talk) {
        pline("%sの声が響いた:", align_gname(alignment));
        verbalize("汝，無分別なる行いの罰を受けるべし！");
        if (!hero_blind()) {
            pline("%sがあなたの前に現れた．", Amonnam(mon));
        }
    }
    mon->peaceful = 0;
    set_malign(mon);
}

int demon_talk(monster *mon) {
    // Wielding Excalibur ends the talk before a toll is named: even a tame or peaceful demon turns
    // hostile, and 0 tells the caller it is still there.
    if (uwep && uwep->artifact == ART_EXCALIBUR) {
        pline("%sはとても怒っているように見える．", Amonnam(mon));
        mon->tameness = 0;
        mon->peaceful = 0;
        set_malign(mon);
        newsym(mon->x, mon->y);
        return 0;
    }
    if (is_prince(mon->form) && mon->invisible) {
        mon->invisible = 0;
        mon->perm_invisible = 0;
        if (!hero_blind()) {
            pline("%sが目の前に現れた．", Amonnam(mon));
        }
        newsym(mon->x, mon->y);
    }
    if (hero_form()->mlet == S_DEMON) {
        pline("%sは言った「楽しい狩りを！」", Amonnam(mon));
        if (!tele_restrict(mon)) {
            (void)rloc(mon, false);
        }
        return 1;
    }
    // the gold is counted in 64 bits so that a full purse times a hundred cannot wrap
    const long long factor = rnd(80) + (In_hell(&u.level_now) && !mon->shapechanger ? 20 : 0);
    // The factor runs from 1 to 100, and agreeing alignment signs halve the toll. With 1000 gold
    // and a factor of 50 the demand is 500, or 250 for a hero of like alignment. An empty purse
    // gives 0, and the demon attacks.
    const long long divisor = sgn(u.align_type) == sgn(mon->form->alignment) ? 200 : 100;
    long demand = static_cast<long>(static_cast<long long>(u.gold) * factor / divisor);
    if (demand == 0) {
        mon->peaceful = 0;
        set_malign(mon);
        return 0;
    }
    if (mon_has_amulet(mon)) {
        // The demand exceeds the purse by at least 40, so the bribe falls short by 40 or more and
        // rnd(40) cannot beat that: a demon holding the Amulet does not leave for gold.
        demand = static_cast<long>(u.gold) + 40 + rn2(1000);
    }
    pline("%sは通行料として%ld%s要求した．", Amonnam(mon), demand, currency(demand));
    const long offer = bribe(mon);
    // A short payment can still work. For a demand of 100 and an offer of 80 the shortfall is 20,
    // and rnd(40) exceeds it half of the time.
    if (offer >= demand) {
        pline("臆病な定命の者を笑いながら，%sは消えた．", Amonnam(mon));
    } else if (offer > 0 && rnd(40) > demand - offer) {
        pline("%sはあなたを威嚇し，消えた．", Amonnam(mon));
    } else {
        pline("%sは怒った．．．", Amonnam(mon));
        mon->peaceful = 0;
        set_malign(mon);
        return 0;
    }
    mongone(mon);
    return 1;
}

void msummon(monster *summoner) {
    const species *s = summoner ? summoner->form : &mons[PM_WIZARD_OF_YENDOR];
    int a = sign_or_none(s->alignment);
    if (summoner && (summoner->is_priest || summoner->form == &mons[PM_ALIGNED_PRIEST] ||
                     summoner->form == &mons[PM_ANGEL])) {
        // Priests and Angels call for the god they serve individually, which is kept in the
        // extension and not in the species table.
        a = extension_alignment(summoner);
    }
    const int self = monsndx(s);
    int t = -1, count = 1;
    // Princes and the arch-enemy have 1 chance in 20 of a prince, then 1 in 4 of a lord, else a
    // plain demon. Only plain demons may come in pairs.
    if ((is_demon(s) && is_prince(s)) || self == PM_WIZARD_OF_YENDOR) {
        t = !rn2(20) ? dprince(a) : !rn2(4) ? dlord(a) : demon_index(a);
        if (!rn2(4) && t >= 0 && plain_demon(&mons[t])) {
            count = 2;
        }
    } else if (is_demon(s) && is_lord(s)) {
        t = !rn2(50) ? dprince(a) : !rn2(20) ? dlord(a) : demon_index(a);
        if (!rn2(4) && t >= 0 && plain_demon(&mons[t])) {
            count = 2;
        }
    } else if (is_demon(s)) {
        t = !rn2(20) ? dlord(a) : !rn2(6) ? demon_index(a) : self;
    } else if (summoner && is_lawful_minion(summoner)) {
        if (is_lord(s)) {
            t = !rn2(20) ? llord() : lminion();
        } else {
            t = !rn2(6) ? lminion() : self;
        }
        if (!rn2(4) && t >= 0 && !is_lord(&mons[t])) {
            count = 2;
        }
    } else if (self == PM_ANGEL) {
        // Lawful Angels were handled by the branch above. The others call a fellow Angel five
        // times in six, otherwise a servant fitting their alignment.
        if (rn2(6)) {
            t = PM_ANGEL;
        } else if (a == 0) {
            t = elemental();
        } else if (a == -1 || a == A_NONE) {
            t = demon_index(a);
        }
        if (!rn2(4) && t >= 0 && !is_lord(&mons[t])) {
            count = 2;
        }
    }
    if (t < 0) {
        return;
    }
    if (mons[t].geno & BIRTH_UNIQUE) {
        count = 1;
    }
    // The substitute is drawn from plain demons, which ndemon may also fail to find.
    if (species_gone(t)) {
        t = demon_index(a);
        if (t < 0) {
            return;
        }
    }
    while (count-- > 0) {
        monster *m = makemon(&mons[t], u.x, u.y, 0);
        if (m && t == PM_ANGEL) {
            // The new Angel takes over the caller's alignment; is_lawful_minion and later summons
            // read it from this byte.
            mon_extension(m)[0] = static_cast<uint8_t>(static_cast<int8_t>(a));
        }
    }
}
