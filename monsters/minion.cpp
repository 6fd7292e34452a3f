// The gods' servants: which species a god sends, the angry god's summons, and the gold a
// monster is handed.
#include "monsters/minion.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/pray.h"

namespace {


bool signs_agree(int alignment, int mndx) {
    return alignment == A_NONE || sgn(mons[mndx].alignment) == sgn(alignment);
}

int elemental() {
    return PM_AIR_ELEMENTAL + rn2(4);
}

int demon_index(int alignment) {
    species *demon = ndemon(alignment);
    return demon ? monsndx(demon) : -1;
}

} // namespace

int lawful_minion(int difficulty) {
    static const int by_third[] = {PM_TENGU,        PM_COUATL, PM_WHITE_UNICORN, PM_MOVANIC_DEVA,
                                   PM_MONADIC_DEVA, PM_KI_RIN, PM_ASTRAL_DEVA,   PM_ARCHON,
                                   PM_PLANETAR,     PM_SOLAR,  PM_SOLAR};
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
    v = v < 0 ? 0 : v > 30 ? 30 : v;
    int index = 2 * v / 3;
    return by_index[index] >= 0 ? by_index[index] : PM_DRETCH + rn2(5);
}

int dlord(int alignment) {
    for (int tries = 0; tries < 20; tries++) {
        int mndx = PM_JUIBLEX + rn2(2);
        if (!species_gone(mndx) && signs_agree(alignment, mndx)) {
            return mndx;
        }
    }
    return demon_index(alignment);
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
    if (offer >= u.gold) {
        You("%sに金貨を全て与えた．", mon_nam(mon));
        offer = u.gold;
    } else {
        You("%sに%ld%s与えた．", mon_nam(mon), offer, "ゴールド");
    }
    u.gold -= static_cast<int32_t>(offer);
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
    if (ptr->extension_length == 0 || mndx == PM_ANGEL) {
        mon = makemon(ptr, u.x, u.y, mndx == PM_ANGEL ? 0 : MM_EMIN);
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
