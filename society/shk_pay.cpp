// Paying the shopkeeper: the pay command, the reports of what is owed, the bills at the end.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// Takes the hero's money for goods, fees and robberies, reports what is owed, and lets keepers
// claim the belongings of a dead hero. dopay finds a payee through choose_payee and then branches:
// another shop's keeper, a grievance with no bill, or the resident, whose debit is settled before
// the bill lines. Purchases and compensation go through pay, which spends credit before gold and
// lowers the robbery claim. At the end of the game paybill lets the keepers present settle their
// claims one by one, and finish_paybill then drops the pack where repo_location says. Sums are
// worked out in wider integers and cut to 32 bits when stored.
const char *he_word(const monster *m) {
    return m->female ? "彼女" : "彼";
}

struct spot {
    int x, y;
};
// paybill resets this, set_repo_loc fills it and finish_paybill reads it, so paybill has to run
// first.
spot repo_location; // where a dead hero's pack goes; (0, 0) none

// Makes a message about missing money sound unsure when the hero does have gold, only hidden away.
const char *stash_suffix(bool stashed) {
    return stashed ? "ようだ" : "";
}

void no_money(bool stashed) {
    pline("しかし，あなたにはお金がない%s．", stash_suffix(stashed));
}

void not_enough_money(monster *shk) {
    pline("しかも，あなたは%sが興味を持つほどのお金は持っていない！", he_word(shk));
}

// The hero's gold and credit together.
long long purse_and_credit(const shop_extension *e) {
    // Widened before adding: 2,000,000,000 gold and 500,000,000 credit would overflow a 32-bit
    // sum.
    return static_cast<long long>(u.gold) + e->credit;
}

// pay_bill_lines steers by these. PAY_CANT ends the command, PAY_BROKE jumps to the closing words
// and PAY_SKIP goes to the next line. PAY_SOME and PAY_BOUGHT stay at the same index, because the
// line there was shortened or replaced by the last one.
enum { PAY_CANT = -1, PAY_BROKE = -2, PAY_SKIP = 0, PAY_SOME = 1, PAY_BOUGHT = 2 };

// Offers one bill line; pass 0 (consumed) charges what was used up of it. A line bought goes
// off the bill here, before the purchase is told.
int pay_one(monster *shk, bill_entry *bp, object *obj, bool consumed, bool itemize, bool stashed) {
    shop_extension *e = eshk(shk);
    // A line whose object is already paid for is dropped without charge, and reported as bought so
    // that the caller looks at the same index again.
    if (!obj->unpaid && !bp->used_up) {
        drop_line(e, bp);
        impossible("Paid object on bill??");
        return PAY_BOUGHT;
    }
    if (itemize && u.gold == 0 && e->credit == 0) {
        You("もうお金も預け金もない%s．", stash_suffix(stashed));
        return PAY_BROKE;
    }
    const int32_t kept = obj->quantity;
    // With 5 on the bill and 3 left in the pack, the consumed pass charges for 2 and the other
    // pass for 3. A used-up line is charged for its whole billed quantity.
    int32_t q = consumed ? (bp->quantity > kept ? bp->quantity - kept : bp->quantity) : kept;
    if (consumed && bp->used_up) {
        q = bp->quantity;
    }
    const long amount = clamp32(static_cast<long long>(bp->price) * q);
    // The object is named as what is paid for (so many of it, no longer unpaid) only while the
    // name is made: a word can wait on a key, and a save made there (a hang-up) must find the
    // object as it is.
    char name[OBJ_NAME_BUFSZ];
    // The result points into the one buffer name, so another call overwrites it; use it at most
    // once in a message.
    auto named_as_paid = [&](int32_t n, auto make) -> const char * {
        const int32_t was_quantity = obj->quantity;
        const uint8_t was_unpaid = obj->unpaid;
        obj->quantity = n;
        obj->unpaid = 0;
        std::snprintf(name, sizeof name, "%s", make());
        obj->quantity = was_quantity;
        obj->unpaid = was_unpaid;
        return name;
    };
    if (itemize) {
        char question[MESSAGE_SIZE];
        std::snprintf(question, sizeof question, "%sは%ld%sです．買いますか？",
                      named_as_paid(q, [&] { return q == 1 ? an(xname(obj)) : doname(obj); }),
                      amount, currency(amount));
        if (yn_function(question, "yn", 'n') == 'n') {
            return PAY_SKIP;
        }
        // What remains of a stack cannot be bought while its used part is unpaid. If the hero
        // declined to pay for 2 used out of 5, the line still says 5, and the offer of the
        // remaining 3 ends here.
        if (!consumed && q < bp->quantity) {
            verbalize("それを買うまえに%sの使用料を%s",
                      named_as_paid(bp->quantity - q, [&] { return xname(obj); }),
                      shk->peaceful ? "払ってください．" : "払え！");
            return PAY_SKIP;
        }
    }
    if (purse_and_credit(e) < amount) {
        You("%sの代金を支払うだけの金貨%s持ってない%s．",
            named_as_paid(q, [&] { return doname(obj); }), e->credit ? "も預け金も" : "を",
            stash_suffix(stashed));
        // When going line by line a cheaper item may still be affordable, so only this one is
        // passed over; a bill paid as a whole stops here.
        return itemize ? PAY_SKIP : PAY_CANT;
    }
    // The purchase is told once it is settled, its gold paid and its line off the bill or
    // mended: a save at its word (a hang-up) keeps what was bought and what is still owed apart.
    message_hold told_when_settled;
    // pay uses up credit first, which is why the check above counted credit and gold together.
    pay(amount, shk);
    // The object really carries the bought quantity while shk_names_obj describes it; the true
    // count is put back right after.
    obj->quantity = q;
    obj->unpaid = 0;
    shk_names_obj(shk, obj,
                  consumed ? "%sの使用料として金貨%ld枚%sを支払った%s．"
                           : "%sを金貨%ld枚%sで買った%s．",
                  amount, "");
    obj->quantity = kept;
    if (consumed) {
        // Part of the stack is still held, so the line stays and now covers only that part: after
        // paying for 2 of 5 it reads 3, and the object is unpaid again for the second pass.
        if (q != bp->quantity) {
            bp->quantity = kept;
            obj->unpaid = 1;
            bp->used_up = 0;
            return PAY_SOME;
        }
        // A used-up object sits on the billobjs chain and has to be unlinked before it is freed,
        // or the chain would point at dead memory.
        if (obj->place == OBJ_ONBILL) {
            object **pp = &billobjs;
            while (*pp && *pp != obj) {
                pp = &(*pp)->next;
            }
            if (*pp) {
                *pp = obj->next;
            }
            obj->next = nullptr;
            obj->place = OBJ_FREE;
            dealloc_obj(obj);
        }
        // After this the slot may hold a different line, so bp must not be read again.
        drop_line(e, bp);
        return PAY_BOUGHT;
    }
    drop_line(e, bp);
    if (itemize) {
        win_update_inventory();
    }
    return PAY_BOUGHT;
}

// Paying an angry or robbed keeper who is owed nothing on the bill.
int pay_grievance(monster *shk, long gold, bool stashed) {
    shop_extension *e = eshk(shk);
    const long robbed = e->robbed;
    if (robbed > 0) {
        pline("%sはお金ではなく，あなたの流血を望んでいる！", shkname(shk));
        // Half the loss is enough from a hero with nothing hidden, but hidden gold raises the
        // demand to the full sum. For a loss of 1000, 500 is accepted normally, while 999 is
        // refused if more is stashed. A refusal takes no gold.
        if (gold < robbed / 2 || (stashed && gold < robbed)) {
            if (gold == 0) {
                no_money(stashed);
            } else {
                not_enough_money(shk);
            }
            return 1;
        }
        pline("しかし，%s店は最近盗みにあったので，", shk->female ? "彼女の" : "彼の");
        You("%sの損失%sを補填した．", shkname(shk), gold < robbed ? "の一部" : "");
        pay(gold < robbed ? gold : robbed, shk);
        make_happy_shk(shk, false);
        return 1;
    }
    if (shk->peaceful) {
        You("%sに借りはない．", shkname(shk));
        if (gold == 0) {
            no_money(stashed);
        }
        shk_other_services();
        return 1;
    }
    pline("%sはお金ではなく，あなたから皮を剥ぐことを望んでいる！", shkname(shk));
    // Only gold in the purse counts towards the 1000, not credit.
    if (gold < 1000) {
        if (gold == 0) {
            no_money(stashed);
        } else {
            not_enough_money(shk);
        }
        return 1;
    }
    You("金貨1000枚を怒った%sに手渡してなだめようとした．", shkname(shk));
    pay(1000, shk);
    // Anyone but the keeper's recorded customer is forgiven at once. The customer has two chances
    // in three, and the 1000 is gone either way.
    if (!same_customer(e) || rn2(3)) {
        make_happy_shk(shk, false);
    } else {
        pline("しかし%sの怒りに火を注いだだけだった．", shkname(shk));
    }
    return 1;
}

// A peaceful keeper of another shop, owed for a robbery only.
int pay_other_keeper(monster *shk, long gold, bool stashed) {
    shop_extension *e = eshk(shk);
    const long robbed = e->robbed;
    if (!robbed) {
        You("%sに借りはない．", shkname(shk));
        return 1;
    }
    if (gold == 0) {
        You("お金がない%s．", stash_suffix(stashed));
        if (stashed) {
            pline("しかし，あなたにはちょっとしたヘソクリがある．");
        }
        return 1;
    }
    if (gold > robbed) {
        You("%sに望み通り%ldの金貨を与えた．", shkname(shk), robbed);
        pay(robbed, shk);
    } else {
        You("%sに%s金貨全部を与えた．", shkname(shk), stashed ? "手持ちの" : "");
        pay(gold, shk);
        if (stashed) {
            pline("しかし，あなたにはヘソクリがある！");
        }
    }
    // gold is the purse as it was before paying. The keeper has kept the money in any case; this
    // only decides whether it was enough, by the same half-or-all rule as in pay_grievance.
    if (gold < robbed / 2 || (stashed && gold < robbed)) {
        pline("残念ながら，%sは満足してないようだ．", he_word(shk));
    } else {
        make_happy_shk(shk, false);
    }
    return 1;
}

// Settles the debit (usage fees, gold picked up); false when the purse cannot.
bool pay_debit(monster *shk, bool *paid) {
    shop_extension *e = eshk(shk);
    const long debit = e->debit, loan = e->loan;
    // loan is the share of debit that came from picking up shop gold. None means pure usage fees,
    // equal to debit means pure gold, and anything between is a mixture.
    const char *why = loan == 0       ? "使った商品の使用料として，"
                      : loan == debit ? "店の中で拾ったものに対して，"
                                      : "店内で拾った金貨や使った商品の使用料として，";
    You("%s%sに%ld%s分の借りがある．", why, shkname(shk), debit, currency(debit));
    // Nothing has been changed yet, so a failed attempt leaves the debt, credit and purse as they
    // were.
    if (purse_and_credit(e) < debit) {
        pline("しかし，金貨%s足りない%s．", e->credit ? "と預け金あわせても" : "が",
              stash_suffix(hidden_gold() > 0));
        return false;
    }
    if (e->credit >= debit) {
        e->credit -= static_cast<int32_t>(debit);
        Your("借金は預け金で補われた．");
    } else if (e->credit == 0) {
        u.gold -= static_cast<int32_t>(debit);
        shk->gold = clamp32(static_cast<long long>(shk->gold) + debit);
        flags.status_dirty = 1;
        You("借金を払った．");
    } else {
        // With a debit of 100 and a credit of 30, 70 comes out of the purse. Only those 70 are
        // added to the keeper's gold.
        long rest = debit - e->credit;
        u.gold -= static_cast<int32_t>(rest);
        shk->gold = clamp32(static_cast<long long>(shk->gold) + rest);
        e->credit = 0;
        flags.status_dirty = 1;
        pline("その借金は一部預け金で相殺された．");
        You("残りを払った．");
    }
    // Both are cleared together, since loan only describes a part of debit.
    e->debit = e->loan = 0;
    *paid = true;
    return true;
}

// Pays the bill lines; false when the command ends at once.
int pay_bill_lines(monster *shk, bool paid, bool stashed) {
    shop_extension *e = eshk(shk);
    // The number returned here becomes dopay's own result, so a debit already settled still counts
    // as an action even when the bill cannot be touched.
    if (u.gold == 0 && e->credit == 0) {
        You("%sお金も預け金も持ってない%s．", paid ? "もう" : "", stash_suffix(stashed));
        return paid ? 1 : 0;
    }
    // Finds the lowest line total, so that a hero who cannot afford even that is turned away
    // before being asked anything.
    long long cheapest = LLONG_MAX;
    for (int i = 0; i < e->bill_count; i++) {
        long long line = static_cast<long long>(e->bill[i].price) * e->bill[i].quantity;
        if (line < cheapest) {
            cheapest = line;
        }
    }
    if (purse_and_credit(e) < cheapest) {
        pline("拾った商品を買うにはお金が足りない．");
        if (stashed) {
            pline("どこかに金貨を隠しているのかも？");
        }
        return paid ? 1 : 0;
    }
    // A single line needs no such question, as it is offered by itself anyway.
    const bool itemize =
        e->bill_count > 1 ? yn_function("個別に勘定しますか？", "yn", 'n') == 'y' : true;
    // Pass 0 deals with goods used up wholly or partly, pass 1 with what the hero still holds.
    // Usage comes first because pay_one will not sell the rest of a stack before its used part is
    // paid.
    for (int pass = 0; pass <= 1; pass++) {
        int i = 0;
        // The count is read afresh each time because drop_line shortens the bill during the loop.
        while (i < e->bill_count) {
            bill_entry *bp = &e->bill[i];
            object *obj = bp_to_obj(bp);
            if (!obj) {
                impossible("Shopkeeper administration out of order.");
                setpaid(shk);
                return 1;
            }
            // Gives the used-up object its billed quantity again, so that pay_one counts and names
            // it correctly.
            if (bp->used_up) {
                obj->quantity = bp->quantity;
            }
            // Passes over untouched goods in pass 0 and wholly used ones in pass 1. A stack with 3
            // left of 5 matches neither case and gets its turn in both.
            if (pass == bp->used_up && obj->quantity == bp->quantity) {
                i++;
                continue;
            }
            switch (pay_one(shk, bp, obj, pass == 0, itemize, stashed)) {
            case PAY_CANT:
                return 1;
            case PAY_BROKE:
                // There was money when the loop began, so running out of it means something has
                // been bought.
                paid = true;
                goto done;
            case PAY_SKIP:
                i++;
                break;
            case PAY_SOME:
                paid = true;
                if (itemize) {
                    bot();
                }
                break;
            default:
                paid = true;
                if (itemize) {
                    bot();
                }
                break;
            }
        }
    }
done:
    if (!itemize) {
        // A bill paid as a whole refreshes the inventory once here; item by item, pay_one has
        // already done it.
        win_update_inventory();
    }
    if (shk->peaceful && paid) {
        verbalize("%sの%sへまたどうぞ！", shkname(shk), shop_kind_name(e));
    }
    return 1;
}

// Whom the hero pays: a near angry keeper, the resident, or one pointed at. Returns the
// keeper (null: done, *result says whether time passed) and whether it is the resident.
monster *choose_payee(bool *is_resident, int *result) {
    int count = 0, seen = 0;
    monster *angry_near = nullptr, *resident = nullptr, *gypsy = nullptr;
    for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
        count++;
        // Sight is not required: an angry keeper next to the hero takes precedence even when it
        // goes unseen.
        if (!m->peaceful && dist2(m->x, m->y, u.x, u.y) <= 2 && !angry_near) {
            angry_near = m;
        }
        if (canspotmon(m)) {
            seen++;
        }
        shop_extension *e = eshk(m);
        // The resident must both own the first shop room the hero is in and be standing in that
        // shop.
        if (u.shops[0] && e->shop_room == u.shops[0] && inhishop(m)) {
            resident = m;
        }
    }
    *is_resident = false;
    if (angry_near) {
        *is_resident = angry_near == resident;
        return angry_near;
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        // A gypsy counts as a payee only when alive, peaceful, adjacent and noticed, and is then
        // included in both totals.
        if (m->hp > 0 && m->is_gypsy && m->peaceful && dist2(m->x, m->y, u.x, u.y) <= 2 &&
            canspotmon(m)) {
            count++;
            seen++;
            gypsy = m;
        }
    }
    const bool telepathic = hero_telepathic();
    // Says nobody is there only when the hero could tell: a sighted hero sees no one, or a
    // telepathic one finds that no one exists. A blind hero without telepathy gets the vaguer
    // answer below.
    if ((!count && (!hero_blind() || telepathic)) || (!hero_blind() && !seen)) {
        pline("支払いを受けとる店主はここにはいないようだ．");
        *result = 0;
        return nullptr;
    }
    if (!seen) {
        You("見ることができない．．．");
        *result = 0;
        return nullptr;
    }
    // The resident can be paid without regard to distance, while others have to be adjacent.
    if (seen == 1 && resident) {
        *is_resident = true;
        return resident;
    }
    if (seen == 1) {
        // Talking to the gypsy replaces the payment; its result is passed on as the command's and
        // no payee is returned.
        if (gypsy) {
            *result = gypsy_chat(gypsy);
            return nullptr;
        }
        monster *first = nullptr;
        for (monster *m = next_shkp(level.monster_list, false); m && !first;
             m = next_shkp(m->next, false)) {
            if (canspotmon(m)) {
                first = m;
            }
        }
        if (first && first != resident && dist2(first->x, first->y, u.x, u.y) > 2) {
            pline("%sは遠くにいるので支払いを受け取れない．", shkname(first));
            *result = 0;
            return nullptr;
        }
        *is_resident = first == resident;
        return first;
    }
    pline("誰に払う？");
    // Only an invalid position asks again; every other choice ends the loop with a payee or a
    // refusal.
    for (;;) {
        int x = u.x, y = u.y;
        if (getpos(&x, &y, true, "支払いたい相手") < 0) {
            *result = 0;
            return nullptr;
        }
        if (!isok(x, y)) {
            pline("もう一度．．．");
            continue;
        }
        if (x == u.x && y == u.y) {
            pline("自分自身には気前がいい．");
            *result = 0;
            return nullptr;
        }
        monster *m = level.monster_grid[x][y];
        if (!m || m->buried) {
            pline("支払いを受けとれる相手は誰もいない．");
            *result = 0;
            return nullptr;
        }
        if (m->is_gypsy && m->peaceful && dist2(x, y, u.x, u.y) <= 2) {
            *result = gypsy_chat(m);
            return nullptr;
        }
        if (!m->is_shopkeeper || !eshk(m)) {
            pline("%sは支払いに興味を示さない．", Monnam(m));
            *result = 0;
            return nullptr;
        }
        if (m != resident && dist2(x, y, u.x, u.y) > 2) {
            pline("%sは遠くにいるので支払いを受け取れない．", shkname(m));
            *result = 0;
            return nullptr;
        }
        *is_resident = m == resident;
        return m;
    }
}

} // namespace

// Returns 0 when the command is given up without taking time and nonzero when it counted as an
// action. choose_payee supplies that number itself when it finds nobody to pay.
int dopay() {
    multi = 0;
    bool is_resident = false;
    int result = 0;
    monster *shk = choose_payee(&is_resident, &result);
    if (!shk) {
        return result;
    }
    shop_extension *e = eshk(shk);
    // A keeper who is owed something is woken for it; one who is owed nothing may sleep on, and
    // the command then ends below.
    if (e->robbed || e->bill_count || e->debit) {
        rouse_shk(shk, true);
    }
    if (!awake_and_able(shk)) {
        pline("%sは%s．", shkname(shk), rn2(2) ? "居眠りをしているようだ" : "返事をしない");
        return 0;
    }
    const bool stashed = hidden_gold() > 0;
    const long gold = u.gold;
    // This test must precede the grievance one: a peaceful keeper of another shop is owed for
    // robbery only, and gets no bill or service handling.
    if (shk->peaceful && !is_resident) {
        return pay_other_keeper(shk, gold, stashed);
    }
    if (!e->bill_count && !e->debit) {
        return pay_grievance(shk, gold, stashed);
    }
    if (!is_resident) {
        impossible("dopay: not to shopkeeper?");
        if (monster *res = current_keeper()) {
            setpaid(res);
        }
        return 0;
    }
    bool paid = false;
    // The debit comes first, and failing to cover it leaves the bill alone. paid carries a success
    // over, so the farewell is still spoken if no goods are bought.
    if (e->debit && !pay_debit(shk, &paid)) {
        return 1;
    }
    if (!e->bill_count) {
        if (shk->peaceful && paid) {
            verbalize("%sの%sへまたどうぞ！", shkname(shk), shop_kind_name(e));
        }
        return 1;
    }
    return pay_bill_lines(shk, paid, stashed);
}

// Returns what is left to pay in gold and lowers the credit itself. For 100 with a credit of 30 it
// returns 70 and the credit becomes 0; with a credit of 150 it returns 0 and leaves 50.
long check_credit(long amount, monster *shkp) {
    shop_extension *e = eshk(shkp);
    if (!e || e->credit == 0 || amount <= 0) {
        return amount;
    }
    if (e->credit >= amount) {
        pline("代金は預け金から差し引かれた．");
        e->credit -= static_cast<int32_t>(amount);
        return 0;
    }
    // what the credit did not cover is still to pay; the credit itself is spent
    long rest = amount - e->credit;
    pline("代金の一部はあなたの預け金で補われた．");
    e->credit = 0;
    return rest;
}

// Does not check the purse, so the caller must make sure the sum is covered. A negative amount
// skips the credit and moves gold from the keeper to the hero.
void pay(long amount, monster *shkp) {
    shop_extension *e = eshk(shkp);
    long rest = check_credit(amount, shkp);
    u.gold = clamp32(static_cast<long long>(u.gold) - rest);
    shkp->gold = clamp32(static_cast<long long>(shkp->gold) + rest);
    flags.status_dirty = 1;
    if (e && e->robbed && amount > 0) {
        // The whole amount counts against the robbery, including the part covered by credit, and
        // the claim stops at 0.
        e->robbed = clamp32(static_cast<long long>(e->robbed) - amount);
        if (e->robbed < 0) {
            e->robbed = 0;
        }
    }
}

void costly_gold(int x, int y, long amount) {
    if (!costly_spot(x, y)) {
        return;
    }
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    if (e->credit >= amount) {
        if (e->credit > amount) {
            Your("預け金は%ld%s減った．", amount, currency(amount));
        } else {
            Your("預け金は帳消しになった．");
        }
        e->credit -= static_cast<int32_t>(amount);
        return;
    }
    // Only what the credit did not absorb becomes debt: taking 100 with a credit of 30 adds 70.
    long delta = amount - e->credit;
    if (e->credit) {
        Your("預け金は帳消しになった．");
    }
    // The wording depends on whether there was a debit before this one, so it has to be chosen
    // before the sum is added.
    if (e->debit) {
        Your("借金は%ld%s分増えた．", delta, currency(delta));
    } else {
        You("%sに%ld%sの借りをつくった．", shkname(shk), delta, currency(delta));
    }
    e->debit = clamp32(static_cast<long long>(e->debit) + delta);
    // Recorded in loan as well as debit, so that pay_debit can later say how much of the debt was
    // picked-up gold.
    e->loan = clamp32(static_cast<long long>(e->loan) + delta);
    e->credit = 0;
}

void shopper_financial_report() {
    monster *here = shop_keeper(inside_shop(u.x, u.y));
    shop_extension *he = eshk(here);
    if (he && !he->credit && !shop_debt(he)) {
        You("あなたにはここに対しての貸し借りはない．");
        // With here cleared the report starts at pass 1. The local keeper is visited there too,
        // but has neither credit nor debt to print.
        here = nullptr;
    }
    for (int pass = here ? 0 : 1; pass <= 1; pass++) {
        for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
            // Pass 0 lets through only the keeper of this shop and pass 1 only the others, so the
            // local account is told first.
            if ((m == here) != (pass == 0)) {
                continue;
            }
            shop_extension *e = eshk(m);
            if (e->credit) {
                You("%sの%sには%ld%s分の預け金を持っている．", shkname(m), shop_kind_name(e),
                    static_cast<long>(e->credit), currency(e->credit));
            } else if (m == here) {
                You("ここの預け金を持っていない．");
            }
            long debt = shop_debt(e);
            if (debt > 0) {
                You("%sに%ld%s分の借りがある．", shkname(m), debt, currency(debt));
            } else if (m == here) {
                You("この店に借りはない．");
            }
        }
    }
}

// Mode 0 only counts the entries there would be, the debit being one of them; other modes show the
// list and return 0.
int doinvbill(int mode) {
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk)) {
        if (mode) {
            impossible("doinvbill: no shopkeeper?");
        }
        return 0;
    }
    if (mode == 0) {
        int n = e->debit ? 1 : 0;
        for (int i = 0; i < e->bill_count; i++) {
            object *o = bp_to_obj(&e->bill[i]);
            if (e->bill[i].used_up || (o && o->quantity < e->bill[i].quantity)) {
                n++;
            }
        }
        return n;
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_putstr(win, 0, "すでに使ってしまった未払の品目：");
    win_putstr(win, 0, "");
    long long total = 0;
    bool lines = false;
    for (int i = 0; i < e->bill_count; i++) {
        bill_entry *bp = &e->bill[i];
        object *o = bp_to_obj(bp);
        if (!o) {
            impossible("Bad shopkeeper administration.");
            win_destroy_qzwindow(win);
            return 0;
        }
        // A line of 5 with 3 still held shows 2 as used; an untouched line gives 0 and is left
        // out.
        int32_t used = bp->used_up                  ? bp->quantity
                       : o->quantity < bp->quantity ? bp->quantity - o->quantity
                                                    : 0;
        if (!used) {
            continue;
        }
        long cost = clamp32(static_cast<long long>(bp->price) * used);
        uint8_t was = o->unpaid;
        // Cleared just while the line is written, so that the name is not marked as unpaid, then
        // restored.
        o->unpaid = 0;
        win_putstr(win, 0, xprname(o, nullptr, 'x', false, cost, used));
        o->unpaid = was;
        total += cost;
        lines = true;
    }
    if (e->debit) {
        if (lines) {
            win_putstr(win, 0, "");
        }
        win_putstr(win, 0, xprname(nullptr, "使用料または他の手数料", '$', false, e->debit, 0));
        total += e->debit;
    }
    win_putstr(win, 0, "");
    win_putstr(win, 0, xprname(nullptr, "合計：", '*', false, clamp32(total), 0));
    win_display_qzwindow(win, 1);
    win_destroy_qzwindow(win);
    return 0;
}

// fmt must take its values in the order name, amount as a long, an empty string, extra; a format
// in any other order would misread the arguments.
void shk_names_obj(monster *shk, object *obj, const char *fmt, long amount, const char *extra) {
    bool was_unknown = !obj->look_known;
    obj->look_known = 1;
    const int oc = obj->class_code;
    if (!objects_flag(obj->kind, KF_MAGICAL) && saleable(shk, obj) &&
        (oc == WEAPON_CLASS || oc == ARMOR_CLASS || oc == SCROLL_CLASS || oc == SPBOOK_CLASS ||
         obj->kind == MIRROR)) {
        // Whether the kind was known has to be noted before discover_object makes it known, as
        // this decides how the message is opened below.
        was_unknown |= !objects_flag(obj->kind, KF_KIND_KNOWN);
        discover_object(obj->kind, true, true);
    }
    char msg[MESSAGE_SIZE];
    std::snprintf(msg, sizeof msg, fmt, doname(obj), amount, "", extra);
    if (was_unknown) {
        pline("%s", msg);
    } else {
        You("%s", msg);
    }
}

void rouse_shk(monster *shk, bool verbosely) {
    if (awake_and_able(shk)) {
        return;
    }
    // The message looks at asleep to pick its words, so it has to come before the fields are
    // reset.
    if (verbosely && canspotmon(shk)) {
        pline("%sは%s．", shkname(shk),
              shk->asleep ? "目を覚ました" : "ふたたび動けるようになった");
    }
    shk->asleep = 0;
    shk->frozen_timer = 0;
    shk->can_move = 1;
}

// ---- the end of the game --------------------------------------------------------------------

namespace {

void set_repo_loc(monster *shk) {
    shop_extension *e = eshk(shk);
    int x = u.x, y = u.y;
    // Outside the shop, in a doorway or on the keeper's post the pack cannot stay with the hero.
    // It goes one step further in from the post, away from the door: door (10,5) and post (11,5)
    // give (12,5).
    if (!hero_in_shop_of(e) || IS_DOOR(level.cells[u.x][u.y].terrain) ||
        (u.x == e->own_x && u.y == e->own_y)) {
        x = e->own_x + sgn(e->own_x - e->door_x);
        y = e->own_y + sgn(e->own_y - e->door_y);
    }
    repo_location = {x, y};
}

bool inherits(monster *shk, int n, int how) {
    shop_extension *e = eshk(shk);
    bool taken = false;
    const bool home = inhishop(shk);
    const bool hero_here = hero_in_shop_of(e);
    // An earlier keeper has had first claim, so this one only comments on the body and takes no
    // gold or goods.
    if (n > 1) {
        if (how && pos_in_sight(shk->x, shk->y)) {
            pline("%sは%sあなたの死体を見て%s%s．", shkname(shk),
                  awake_and_able(shk) ? "" : "目をさますと", rn2(2) ? "首を振り，" : "",
                  home ? "溜息をついた" : "姿を消した");
        }
        taken = u.shops[0] == e->shop_room;
    } else if (hero_here && home && !e->bill_count && !e->robbed && !e->debit && !e->following &&
               shk->peaceful) {
        if (invent) {
            pline("%sはあなたの持ち物をありがたく受けとった．", shkname(shk));
        }
        set_repo_loc(shk);
        setpaid(shk);
        return true;
    } else {
        long long loss = 0;
        bool takes = false;
        if (e->bill_count || e->debit || e->robbed) {
            if (hero_here && home) {
                // The bill and fees count only when hero and keeper are both in the shop. The
                // larger claim wins: a bill of 200 with fees of 50 against a robbery of 400 gives
                // a loss of 400.
                loss = static_cast<long long>(addupbill(shk)) + e->debit;
            }
            if (loss < e->robbed) {
                loss = e->robbed;
            }
            takes = true;
        }
        if ((e->following || !shk->peaceful || takes) && (invent || u.gold)) {
            char phrase[64] = "";
            const bool far = dist2(shk->x, shk->y, u.x, u.y) > 2;
            if (!awake_and_able(shk)) {
                std::strcat(phrase, "目がさめると");
            }
            if (far) {
                std::strcat(phrase, "近づき");
            }
            if (phrase[0]) {
                std::strcat(phrase, "，");
            }
            // A hero who died outside the shop with enough gold loses only the sum owed and keeps
            // the pack. In other cases the keeper takes everything.
            if (u.gold >= loss && loss > 0 && !hero_here) {
                shk->gold = clamp32(static_cast<long long>(shk->gold) + loss);
                u.gold -= static_cast<int32_t>(loss);
                pline("%sは%s%s借りている%lld%sを受けとった．", shkname(shk), phrase,
                      same_customer(e) ? "あなたが" : "", loss, currency(static_cast<long>(loss)));
                pacify_shk(shk);
                e->following = 0;
                e->robbed = 0;
            } else {
                // The claim and the keeper's purse both use u.gold, so it can be zeroed only after
                // them.
                e->robbed = clamp32(static_cast<long long>(e->robbed) - u.gold);
                if (e->robbed < 0) {
                    e->robbed = 0;
                }
                shk->gold = clamp32(static_cast<long long>(shk->gold) + u.gold);
                u.gold = 0;
                pline("%sは%sあなたの持ち物すべてをもらった．", shkname(shk), phrase);
                set_repo_loc(shk);
                taken = true;
            }
        } else if (!takes && !e->following && shk->peaceful) {
            setpaid(shk);
            return false;
        }
    }
    rouse_shk(shk, false);
    if (!inhishop(shk)) {
        home_shk(shk, false);
    }
    // Closes the account last, because the loss above was worked out from the bill.
    setpaid(shk);
    return taken;
}

} // namespace

bool paybill(int how) {
    if (how == -1) {
        return false;
    }
    repo_location = {0, 0};
    bool taken = false;
    int n = 0;
    monster *first = current_keeper();
    // The keeper of the shop the hero is in goes first, so it is the one that gets n of 1 and the
    // right to inherit.
    if (first && inhishop(first)) {
        n++;
        taken |= inherits(first, n, how);
    } else {
        first = nullptr;
    }
    for (monster *m = next_shkp(level.monster_list, false); m;) {
        // Fetched in advance because m may be removed from the level below.
        monster *next = next_shkp(m->next, false);
        if (m != first) {
            if (!shk_level_here(eshk(m))) {
                mongone(m);
            } else {
                n++;
                taken |= inherits(m, n, how);
            }
        }
        m = next;
    }
    return taken;
}

void finish_paybill() {
    if (!repo_location.x && !repo_location.y) {
        return;
    }
    unleash_all();
    // Takes the head of the inventory until none is left; obj_extract_self must unlink each object
    // for the loop to end.
    while (object *o = invent) {
        if (o->worn_mask) {
            setnotworn(o);
        }
        o->worn_mask = 0;
        // put out with its burn and light, which a bones file would otherwise keep for an
        // object no longer lit
        if (o->lit) {
            end_burn(o, true);
        }
        // Four objects in five are cursed on the way.
        if (rn2(5)) {
            curse(o);
        }
        obj_extract_self(o);
        place_object(o, repo_location.x, repo_location.y);
    }
}
