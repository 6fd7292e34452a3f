// Seduction: whether a monster can seduce another, and the succubus's and incubus's visit to
// the hero, the pieces of armour taken off, the rings and the bill.
#include "combat/mhitu.h"

#include <cstdint>
#include <cstdio>

#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "terrain/trap.h"

// ---- seduction -----------------------------------------------------------------------------

int could_seduce(monster *magr, monster *mdef, const attack_entry *mattk) {
    // Returns 0 for no, 1 when the sexes are opposite and 2 for a nymph whose target is not of the
    // opposite sex. The hero's side is read from the current form, so a polymorph changes the
    // answer.
    const species *pagr;
    bool agrinvis;
    int genagr;
    if (magr == &youmonst) {
        pagr = hero_form();
        agrinvis = hero_invisible();
        genagr = poly_gender();
    } else {
        pagr = magr->form;
        agrinvis = magr->invisible;
        genagr = gender(magr);
    }
    if (is_animal(pagr)) {
        return 0;
    }
    bool defperc;
    int gendef;
    if (mdef == &youmonst) {
        defperc = hero_sees_invisible();
        gendef = poly_gender();
    } else {
        defperc = perceives(mdef->form);
        gendef = gender(mdef);
    }
    // An unseen suitor fails only with an attack of another damage kind; a null mattk skips this
    // test.
    if (agrinvis && !defperc && mattk && mattk->damage != DAMAGE_SEDUCTION) {
        return 0;
    }
    // Nymphs pass with any attack, while the incubus and succubus need the seduction attack or a
    // null mattk. The species is matched by its address in mons, not by its contents.
    if (pagr->mlet != S_NYMPH && ((pagr != &mons[PM_INCUBUS] && pagr != &mons[PM_SUCCUBUS]) ||
                                  (mattk && mattk->damage != DAMAGE_SEDUCTION))) {
        return 0;
    }
    // Sexes are 0 and 1, so 1 - gendef is the opposite one: attacker 1 against defender 0 gives 1
    // == 1. A neuter hero (2) as target yields -1, which matches neither sex.
    if (genagr == 1 - gendef) {
        return 1;
    }
    return pagr->mlet == S_NYMPH ? 2 : 0;
}

// ---- the succubus and incubus ---------------------------------------------------------------

namespace {

// The ring's name as it fits the question.
const char *ring_name_for(const char *question, object *ring) {
    char full[LINE_SIZE];
    std::snprintf(full, sizeof full, "%s", xname(ring));
    // The result lives in a static buffer that the next call overwrites, so the caller must use it
    // at once, as says_no does.
    static char chosen[LINE_SIZE];
    std::snprintf(chosen, sizeof chosen, "%s",
                  safe_qbuf(question, 0, full, simple_typename(ring->kind), "指輪"));
    return chosen;
}

// Asks the hero a question the monster speaks; true when the answer is no.
bool says_no(const char *fmt, object *ring) {
    // fmt does double duty: it is the text whose length the ring's name must fit, and the format,
    // so it needs exactly one %s. Any answer other than 'n' counts as consent.
    char qbuf[QUESTION_SIZE];
    std::snprintf(qbuf, sizeof qbuf, fmt, ring_name_for(fmt, ring));
    return yn_function(qbuf, "yn", 'n') == 'n';
}

// The incubus puts the ring on a free hand, or in place of a ring not of adornment.
void incubus_puts_on(monster *mon, object *ring) {
    if (!uright) {
        pline("%sは%sをあなたの右%sにはめた．", Monnam(mon), xname(ring),
              body_part(BODY_PART_HAND));
        setworn(ring, WORN_RIGHT_RING);
    } else if (!uleft) {
        pline("%sは%sをあなたの左%sにはめた．", Monnam(mon), xname(ring),
              body_part(BODY_PART_HAND));
        setworn(ring, WORN_LEFT_RING);
    } else {
        // Looks at the right hand first. With adornment on the right and another ring on the left,
        // the left one is replaced. The caller stops when both hands wear adornment, so null is
        // not expected here.
        object *old = uright->kind != RIN_ADORNMENT  ? uright
                      : uleft->kind != RIN_ADORNMENT ? uleft
                                                     : nullptr;
        if (!old) {
            impossible("ring replacement");
            return;
        }
        // The hand is worked out while old is still in its slot, because Ring_gone then empties
        // that slot for setworn.
        const uint32_t hand = old == uright ? WORN_RIGHT_RING : WORN_LEFT_RING;
        char oldname[LINE_SIZE];
        std::snprintf(oldname, sizeof oldname, "%s", xname(old));
        pline("%sは%sを%sにとりかえた．", Monnam(mon), oldname, xname(ring));
        Ring_gone(old);
        setworn(ring, hand);
    }
    Ring_on(ring);
    prinv(nullptr, ring, 0);
}

// Walks the whole pack for rings of adornment. With fem set they move from the hero to mon;
// otherwise they go onto the hero's fingers. Each ring gets its own charisma roll and, if that
// succeeds, its own question.
void rings_of_adornment(monster *mon, bool fem) {
    object *next = nullptr;
    for (object *ring = invent; ring; ring = next) {
        // The successor is saved first because the body may unlink the ring from the pack and hand
        // it to the monster.
        next = ring->next;
        if (ring->kind != RIN_ADORNMENT) {
            continue;
        }
        if (fem) {
            // Charisma decides whether the hero is asked at all: at 15, rolls 0 to 14 of 20 ask
            // (75%), and the rest take the ring without consent.
            if (rn2(20) < acurr(A_CHA)) {
                const bool no = says_no("「なんて素敵な%sでしょう．わたしにくれません？」", ring);
                // The kind becomes known even when the hero refuses, since the question has
                // already given it away.
                discover_object(RIN_ADORNMENT, true, true);
                if (no) {
                    continue;
                }
            } else {
                pline("%sは%sがとても気にいって，それを取りあげた．",
                      hero_blind() ? "彼女" : Monnam(mon), xname(ring));
            }
            discover_object(RIN_ADORNMENT, true, true);
            // Every worn or wielded reference to the ring is dropped before freeinv, or the hero's
            // slots would still point at an object the monster owns.
            if (ring == uleft || ring == uright) {
                Ring_gone(ring);
            }
            if (ring == uwep) {
                setuwep(nullptr);
            }
            if (ring == uswapwep) {
                setuswapwep(nullptr);
            }
            if (ring == uquiver) {
                setuqwep(nullptr);
            }
            freeinv(ring);
            (void)mpickobj(mon, ring);
        } else {
            // Tested anew for each ring, because an earlier pass may have filled the last hand.
            if (uleft && uright && uleft->kind == RIN_ADORNMENT && uright->kind == RIN_ADORNMENT) {
                break;
            }
            if (ring == uleft || ring == uright) {
                continue;
            }
            if (rn2(20) < acurr(A_CHA)) {
                const bool no = says_no(
                    "「おやなんてすばらしい%sだ．私のために指にはめてくれないかい？」", ring);
                discover_object(RIN_ADORNMENT, true, true);
                if (no) {
                    continue;
                }
            } else {
                pline("%sは%sをつけたあなたがより魅力的だと考え，",
                      hero_blind() ? "彼" : Monnam(mon), xname(ring));
                pline("あなたの指にそれをはめた．");
            }
            discover_object(RIN_ADORNMENT, true, true);
            incubus_puts_on(mon, ring);
        }
    }
}

// What the embrace leaves: the monster enjoyed it more than the hero did.
void embrace_drains() {
    switch (rn2(5)) {
    case 0:
        You_feel("魔力を吸い取られたような気がした．");
        u.energy = 0;
        // The current energy is already 0; the maximum falls by 1 to 10, or 1 to 5 with half
        // damage, and is held at 0 or above.
        u.energy_max -= hero_half_physical_damage() ? rnd(5) : rnd(10);
        if (u.energy_max < 0) {
            u.energy_max = 0;
        }
        exercise(A_CON, false);
        flags.status_dirty = 1;
        break;
    case 1:
        You("意気消沈した．");
        (void)adjattrib(A_CON, -1, 0);
        exercise(A_CON, false);
        flags.status_dirty = 1;
        break;
    case 2:
        Your("五感は鈍った．");
        (void)adjattrib(A_WIS, -1, 0);
        exercise(A_WIS, false);
        flags.status_dirty = 1;
        break;
    case 3:
        if (hero_resists_drain()) {
            You_feel("変な感じがした．．．");
        } else {
            You_feel("くたびれた．");
            losexp("過労で", false);
        }
        break;
    default:
        You_feel("疲れを感じた．");
        exercise(A_STR, false);
        // Full damage is 6 to 15. The halved form rounds up, giving 3 to 8: a roll of 9 makes 15
        // in full, or 16 / 2 = 8.
        losehp(hero_half_physical_damage() ? (rn2(10) + 7) / 2 : rn2(10) + 6, "精力の使いすぎで",
               KILLED_BY);
        break;
    }
}

// The hero enjoyed it more.
void embrace_restores(monster *mon) {
    switch (rn2(5)) {
    case 0:
        You_feel("活力が最大限に引き出されるのを感じた．");
        u.energy_max += rnd(5);
        u.energy = u.energy_max;
        exercise(A_CON, true);
        flags.status_dirty = 1;
        break;
    case 1:
        You("もう一度できるほど充分に元気だ．");
        (void)adjattrib(A_CON, 1, 0);
        exercise(A_CON, true);
        flags.status_dirty = 1;
        break;
    case 2:
        You("いつまでも%sを覚えてるだろう．．．", mon_nam(mon));
        (void)adjattrib(A_WIS, 1, 0);
        exercise(A_WIS, true);
        flags.status_dirty = 1;
        break;
    case 3:
        pline("とても教育的な経験だった．");
        pluslvl(false);
        exercise(A_WIS, true);
        break;
    default:
        You_feel("とても健康になった！");
        // A polymorphed hero has two pools of hit points, and both are filled.
        u.hp = u.hp_max;
        if (upolyd()) {
            u.poly_hp = u.poly_hp_max;
        }
        exercise(A_STR, true);
        flags.status_dirty = 1;
        break;
    }
}

// The bill for the company.
void seducer_bill(monster *mon, bool fem) {
    if (rn2(20) < acurr(A_CHA)) {
        pline("%sはあなたに金を払うよう要求したが，あなたは拒んだ．．．", Monnam(mon));
        return;
    }
    if (hero_form_is(PM_LEPRECHAUN)) {
        pline("%sはお金を取ろうとしたが，失敗した．．．", Monnam(mon));
        return;
    }
    long cost;
    const long gold = u.gold;
    // The bound keeps gold + 10 within 32767, the largest range rolled here. The price before any
    // discount is thus 501 to 33267.
    if (gold > 32757) {
        cost = rnd(32767) + 500L;
    } else {
        cost = rnd(static_cast<int>(gold) + 10) + 500L;
    }
    if (mon->peaceful) {
        cost /= 5;
        if (!cost) {
            cost = 1;
        }
    }
    // The price never exceeds the purse. With 100 gold the roll is at least 501, so all 100 are
    // taken; with none the cost becomes 0 and the visit is free.
    if (cost > gold) {
        cost = gold;
    }
    if (!cost) {
        verbalize("これはおごり%s！", fem ? "よ" : "さ");
        return;
    }
    pline("%sはサービス料として%ld%s奪い取った！", Monnam(mon), cost, currency(cost));
    u.gold -= cost;
    mon->gold += cost;
    flags.status_dirty = 1;
}

} // namespace

// Takes off one worn piece, or does nothing for a null or unworn obj. A successful charisma roll
// lets the hero refuse; a failed one brings a remark and the piece comes off regardless. Callers
// must therefore check the slot afterwards to learn the outcome.
void mayberem(object *obj, const char *str) {
    if (!obj || !obj->worn_mask) {
        return;
    }
    const bool female = flags.female;
    if (rn2(20) < acurr(A_CHA)) {
        char qbuf[QUESTION_SIZE];
        std::snprintf(qbuf, sizeof qbuf, "「%sを取っていい，%s？」", str,
                      !rn2(2)  ? "あなた"
                      : female ? "ハニー"
                               : "ダーリン");
        if (yn_function(qbuf, "yn", 'n') == 'n') {
            return;
        }
    } else {
        // Declared outside the branches because remark may point into it until verbalize has run.
        char hairbuf[LINE_SIZE];
        const char *remark;
        if (obj == uarm) {
            remark = "もうちょっと寄りそって";
        } else if (obj == uarmc || obj == uarms) {
            remark = "そうそう";
        } else if (obj == uarmf) {
            remark = female ? "綺麗な足だね" : "うふっ，たくましい足ね";
        } else if (obj == uarmg) {
            remark = female ? "なんて素敵な手だ" : "たくましい腕ね";
        } else if (obj == uarmu) {
            remark = female ? "きれいな体だ" : "たくましいのね";
        } else if (female) {
            std::snprintf(hairbuf, sizeof hairbuf, "なんて綺麗な%sなんだ",
                          body_part(BODY_PART_HAIR));
            remark = hairbuf;
        } else {
            remark = "兜を取ったらなかなかイカスじゃない";
        }
        verbalize("%sを脱いで．．．%s．", str, remark);
    }
    remove_worn_item(obj, true);
}

// Returns 0 when the monster declines at the start, and 1 once the visit has run, even if it ends
// without an embrace. Rings come first, then clothes, then the embrace, the bill and the
// departure.
int doseduce(monster *mon) {
    const bool fem = mon->species_number == PM_SUCCUBUS;
    // special_timer is set below after an embrace the hero enjoyed more, so the monster declines
    // while it is still running.
    if (mon->cancelled || mon->special_timer) {
        pline("%sは%s頭が痛いふりをした．", Monnam(mon), mon->cancelled ? "ひどく" : "");
        return 0;
    }
    if (unconscious()) {
        pline("%sは返事がないので気が萎えたようだ．", Monnam(mon));
        return 0;
    }
    if (hero_blind()) {
        pline("何者かがあなたを抱きしめている．．．");
    } else {
        You_feel("%sに引きつけられてるような気がした．", mon_nam(mon));
    }

    rings_of_adornment(mon, fem);

    const char *who = hero_blind() ? (fem ? "彼女" : "彼") : Monnam(mon);
    if (!uarmc && !uarmf && !uarmg && !uarms && !uarmh && !uarmu) {
        pline("%sはあなたの耳もとで甘いささやきをつぶやいた．", who);
    } else {
        pline("%sはあなたの服を脱がせながら耳もとでささやいた．", who);
    }
    mayberem(uarmc, uarmc ? cloak_simple_name(uarmc) : "");
    // The slot is read again after the cloak's turn: a cloak the hero kept on also protects the
    // suit, and either one protects the shirt further down.
    if (!uarmc) {
        mayberem(uarm, "スーツ");
    }
    mayberem(uarmf, "ブーツ");
    // Gloves cannot come off under a weapon stuck to the hand.
    if (!uwep || !welded(uwep)) {
        mayberem(uarmg, "小手");
    }
    if (uarms) {
        mayberem(uarms, "盾");
    }
    mayberem(uarmh, "兜");
    if (!uarmc && !uarm) {
        mayberem(uarmu, "シャツ");
    }

    // A remaining cloak or suit ends the visit here, with no embrace or bill. Boots, gloves,
    // shield, helmet or shirt left on do not.
    if (uarm || uarmc) {
        verbalize("%sだ．．．といいのに．", flags.female ? "チャーミング" : "すてき");
        if (!tele_restrict(mon)) {
            (void)rloc(mon, false);
        }
        return 1;
    }
    if (u.align_type < 0) {
        adjalign(1);
    }

    pline("あなたと%sが抱き合うと，時が止まったように感じた．．．", mon_nam(mon));
    u.conduct.celibacy_broken++;

    // With charisma and intelligence of 10 each, rolls 21 to 34 drain the hero, 14 chances in 35.
    // A sum of 34 or more rules that outcome out.
    if (rn2(35) > acurr(A_CHA) + acurr(A_INT)) {
        pline("%sはあなたより楽しんだようだ．．．", Monnam(mon));
        embrace_drains();
    } else {
        mon->special_timer = rnd(100);
        You("%sよりも楽しめたようだ．．．", mon_nam(mon));
        embrace_restores(mon);
    }

    if (!mon->tameness) {
        seducer_bill(mon, fem);
    }
    if (!rn2(25)) {
        mon->cancelled = 1;
    }
    if (!tele_restrict(mon)) {
        (void)rloc(mon, false);
    }
    return 1;
}
