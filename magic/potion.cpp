// Potions: the hero's status timeouts and their setters, drinking, vapours, dipping and mixing.
#include "magic/potion.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/getpos.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"

namespace {

// What the eyes did for a moment, and how it ended; the eye word and what it did.
const char *const vismsg = "視界は一瞬%sが，%s．";
const char *const eyemsg = "%sは一瞬%s．";

const species *uform() {
    if (youmonst.form) {
        return youmonst.form;
    }
    return u.species_now >= 0 && u.species_now < NUMMONS ? &mons[u.species_now] : &mons[PM_HUMAN];
}

bool form_has_no_eyes() {
    return (uform()->flags1 & M1_NOEYES) != 0;
}

// Blindfolded: the eyewear is no lenses and not an invisible one.
bool blindfolded() {
    return ublindf && ublindf->kind != LENSES && !ublindf->invisible;
}

uint32_t &word(int p) {
    return u.props[p].intrinsic;
}

} // namespace

long itimeout(long val) {
    if (val >= static_cast<long>(PROP_TIMEOUT)) {
        return PROP_TIMEOUT;
    }
    if (val < 1) {
        return 0;
    }
    return val;
}

long itimeout_incr(long old, long incr) {
    return itimeout((old & static_cast<long>(PROP_TIMEOUT)) + incr);
}

void set_itimeout(uint32_t *which, long val) {
    *which = (*which & ~PROP_TIMEOUT) | static_cast<uint32_t>(itimeout(val));
}

void incr_itimeout(uint32_t *which, long incr) {
    set_itimeout(which, itimeout_incr(static_cast<long>(*which), incr));
}

void make_confused(long xtime, bool talk) {
    uint32_t old = word(prop::confusion);
    if (!xtime && old && talk) {
        You("%sがおさまった．", hero_hallucinating() ? "ヘロヘロ" : "混乱");
    }
    if ((xtime && !old) || (!xtime && old)) {
        flags.status_dirty = 1;
    }
    set_itimeout(&word(prop::confusion), xtime);
}

void make_stunned(long xtime, bool talk) {
    uint32_t old = word(prop::stunned);
    if (!xtime && old && talk) {
        You_feel("%s．",
                 hero_hallucinating() ? "へろりらがおさまった" : "だんだんしっかりしてきた");
    }
    if (xtime && !old && talk) {
        if (u.steed) {
            You("鞍の上でぐらぐらした．");
        } else {
            You("%s．．．", stagger(uform(), "くらくらした"));
        }
    }
    if ((xtime && !old) || (!xtime && old)) {
        flags.status_dirty = 1;
    }
    set_itimeout(&word(prop::stunned), xtime);
}

void make_sick(long xtime, const char *cause, bool talk, int type) {
    uint32_t &sick = word(prop::sick);
    const uint32_t old = sick;
    if (xtime > 0) {
        const species *form = uform();
        if (word(prop::sickness_resistance) || form->mlet == S_FUNGUS || form == &mons[PM_GHOUL] ||
            defends(AD_DISEASE, uwep)) {
            return;
        }
        if (!old) {
            // the hero is told whatever the caller asked
            You("病気で死にそうだ．");
        } else if (talk) {
            long left = static_cast<long>(old & PROP_TIMEOUT);
            Your("病状は%s悪化したようだ．", xtime <= left / 2 ? "致命的に" : "さらに");
        }
        set_itimeout(&sick, xtime);
        u.sick_kind = static_cast<uint8_t>(u.sick_kind | (type & SICK_ALL));
        flags.status_dirty = 1;
    } else if (old && (u.sick_kind & type & SICK_ALL)) {
        // only the two type bits of the byte belong to sickness
        u.sick_kind = static_cast<uint8_t>(u.sick_kind & ~(type & SICK_ALL));
        if (u.sick_kind & SICK_ALL) {
            if (talk) {
                You("ちょっとよくなった．");
            }
            set_itimeout(&sick, static_cast<long>(old & PROP_TIMEOUT) * 2);
        } else {
            if (talk) {
                pline("ああ助かった！");
            }
            sick = 0;
        }
        flags.status_dirty = 1;
    } else if (!old) {
        u.sick_cause[0] = '\0';
        return;
    }

    if (sick) {
        exercise(A_CON, false);
        if (cause) {
            // a cut falls between whole characters
            std::snprintf(u.sick_cause, sizeof u.sick_cause, "%s", cause);
            jcut(u.sick_cause, sizeof u.sick_cause - 1);
        } else {
            u.sick_cause[0] = '\0';
        }
    } else {
        u.sick_cause[0] = '\0';
    }
}

void make_vomiting(long xtime, bool talk) {
    if (word(prop::vomiting) && !xtime && talk) {
        You("吐き気がおさまった．");
    }
    set_itimeout(&word(prop::vomiting), xtime);
}

int make_hallucinated(long xtime, bool talk, long mask) {
    // both chosen before anything changes
    const char *message =
        xtime ? "ワーオ！何もかも全宇宙的視野で%sる！" : "何もかもが＊退屈＊に%sる．";
    const char *verb = hero_blind() ? "感じ" : "見え";
    uint32_t &resist = u.props[prop::hallucination_resistance].extrinsic;
    const uint32_t old = word(prop::hallucination);
    bool changed;
    if (mask) {
        changed = old != 0;
        if (!xtime) {
            resist |= static_cast<uint32_t>(mask);
        } else {
            resist &= ~static_cast<uint32_t>(mask);
        }
    } else {
        changed = resist == 0 && ((old != 0) != (xtime != 0));
        set_itimeout(&word(prop::hallucination), xtime);
        if (!changed && !word(prop::hallucination) && old && talk) {
            if (form_has_no_eyes()) {
                strange_feeling(nullptr, nullptr);
            } else if (hero_blind()) {
                Your(eyemsg, body_part(BP_EYE), "かゆくなった");
            } else {
                Your(vismsg, "平凡になった", "すぐに元に戻った");
            }
        }
    }
    if (changed) {
        if (u_swallowed()) {
            swallowed(0);
        } else {
            see_monsters();
            see_objects();
            see_traps();
        }
        if (windowprocs.win_update_inventory) {
            win_update_inventory();
        }
        flags.status_dirty = 1;
        if (talk) {
            pline(message, verb);
        }
    }
    return changed ? 1 : 0;
}

void make_blinded(long xtime, bool talk) {
    uint32_t &blind = word(prop::blinded);
    const uint32_t old = blind;
    const bool could_see = !hero_blind();
    blind = xtime ? 1 : 0;
    const bool can_see_now = !hero_blind();
    blind = old;
    if (u.asleep_turn) {
        talk = false;
    }

    if (can_see_now && !could_see) {
        if (talk) {
            if (hero_hallucinating()) {
                pline("素晴らしい！また何もかもが全宇宙的視野だ！");
            } else {
                You("また見えるようになった．");
            }
        }
    } else if (old && !xtime && talk) {
        // a timed blindness ends that did not change what the hero sees
        if (form_has_no_eyes()) {
            strange_feeling(nullptr, nullptr);
        } else if (blindfolded()) {
            Your(eyemsg, body_part(BP_EYE), "かゆくなった");
        } else {
            Your(vismsg, "まぶしく輝いた",
                 hero_hallucinating() ? "再び陰惨な状態に逆戻りした" : "すぐに元に戻った");
        }
    }

    if (could_see && !can_see_now) {
        if (talk) {
            if (hero_hallucinating()) {
                pline("暗いよー，狭いよー，恐いよー！");
            } else {
                pline("暗黒の雲があなたを覆った．");
            }
        }
        if (uball) {
            set_bc(0);
        }
    } else if (!old && xtime && talk) {
        // a timed blindness starts that does not change what the hero sees
        if (form_has_no_eyes()) {
            strange_feeling(nullptr, nullptr);
        } else if (blindfolded()) {
            Your(eyemsg, body_part(BP_EYE), "ピクピクした");
        } else {
            Your(vismsg, "薄暗くなった",
                 hero_hallucinating() ? "再び幸福な状態になった" : "すぐに元に戻った");
        }
    }

    set_itimeout(&blind, xtime);

    if (could_see != can_see_now) {
        flags.status_dirty = 1;
        vision_full_recalc = 1;
        const species *form = uform();
        if (u_has(prop::telepathy) || form == &mons[PM_FLOATING_EYE] ||
            form == &mons[PM_MIND_FLAYER] || form == &mons[PM_MASTER_MIND_FLAYER] ||
            u_has(prop::infravision) || (form->flags3 & M3_INFRAVISION)) {
            see_monsters();
        }
    }
}

void healup(int nhp, int nxtra, bool curesick, bool cureblind) {
    if (nhp) {
        // 64-bit sums: a huge heal never wraps the hit points
        int32_t &hp = upolyd() ? u.poly_hp : u.hp;
        int32_t &hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
        long sum = static_cast<long>(hp) + nhp;
        if (sum > hpmax) {
            long raised = static_cast<long>(hpmax) + nxtra;
            hpmax = static_cast<int32_t>(raised > INT32_MAX ? INT32_MAX : raised);
            sum = hpmax;
        }
        hp = static_cast<int32_t>(sum < INT32_MIN ? INT32_MIN : sum);
    }
    if (cureblind) {
        make_blinded(0, true);
    }
    if (curesick) {
        make_sick(0, nullptr, true, SICK_ALL);
    }
    flags.status_dirty = 1;
}

void strange_feeling(object *obj, const char *txt) {
    if (flags.novice || !txt) {
        You("%s気分におそわれたが，すぐに消え去った．",
            hero_hallucinating() ? "ありきたりな" : "奇妙な");
    } else {
        pline("%s", txt);
    }
    if (!obj) {
        return;
    }
    if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN) &&
        !objects[obj->kind].called_name) {
        docall(obj);
    }
    if (obj->place == OBJ_INVENT) {
        useup(obj);
    } else {
        useupf(obj, 1);
    }
}
