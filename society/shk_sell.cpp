// Selling to a shopkeeper: what becomes of an object the hero puts down in a shop.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "combat/artifact.h"
#include "core/cmd.h"
#include "core/timeout.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "monsters/makemon.h"
#include "society/gypsy.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

int sell_how = 0;         // 0 normal, 1 a drop command (the keeper asks), 2 do not sell
char sell_response = 'a'; // the answer kept for the rest of a multiple drop
bool auto_credit = false; // 'a' answered to a credit offer

// The hero keeps what he would not sell: it and what it holds are his, free to take back.
void refuse_sale(object *obj, monster *shk) {
    if (obj->contents) {
        dropped_container(obj, shk, false);
    }
    if (!obj->unpaid) {
        obj->free_of_charge = 1;
    }
    subfrombill(obj, shk);
}

void unwanted(object *obj, monster *shk, bool gold_inside) {
    pline("%sは%s興味がないようだ．", shkname(shk), gold_inside ? "残り物には" : "");
    if (obj->contents) {
        dropped_container(obj, shk, false);
    }
    obj->free_of_charge = 1;
}

// The free-of-charge marks of an object and of everything inside it, taken to be put back: the
// keeper's question is asked with the object on the floor, and a save made while it waits (a
// hang-up) must find it as a refusal leaves it, the hero's own, so that a sale agreed to marks it
// as that sale does only once the answer has come.
class charge_marks {
public:
    explicit charge_marks(object *obj) {
        take(obj);
    }
    void put_back() const {
        for (const auto &[obj, free] : marks_) {
            obj->free_of_charge = free;
        }
    }

private:
    void take(object *obj) {
        marks_.emplace_back(obj, uint8_t{obj->free_of_charge});
        for (object *o = obj->contents; o; o = o->next) {
            take(o);
        }
    }
    std::vector<std::pair<object *, uint8_t>> marks_;
};

// What the hero offers with one object put down: the object itself (when the keeper deals in it
// and it is the hero's) and the goods and gold inside it.
struct sale {
    object *obj;
    monster *shk;
    shop_extension *e;
    bool coins;
    bool saleitem;
    long item_offer;
    long contents_offer;
    long contents_gold;
    long offer;
};

sale weigh_offer(object *obj, monster *shk, shop_extension *e) {
    sale s{obj, shk, e, obj->class_code == COIN_CLASS, false, 0, 0, 0, 0};
    if (is_container_with_contents(obj)) {
        s.contents_offer = contained_cost(obj, shk, 0, true, false);
        s.contents_gold = contained_gold(obj);
    }
    s.saleitem = saleable(shk, obj);
    s.item_offer = !s.coins && !obj->unpaid && s.saleitem ? set_cost(obj, shk) : 0;
    s.offer = clamp32(static_cast<long long>(s.item_offer) + s.contents_offer);
    return s;
}

// Nothing of worth, or selling is off: the hero's goods stay his, free to pick up again.
void nothing_to_sell(const sale &s) {
    object *obj = s.obj;
    const bool unpaid = obj->unpaid || (obj->contents && count_unpaid(obj->contents));
    if (obj->contents) {
        dropped_container(obj, s.shk, false);
        if (!obj->unpaid && !s.saleitem) {
            obj->free_of_charge = 1;
        }
        if (unpaid) {
            subfrombill(obj, s.shk);
        }
    } else {
        obj->free_of_charge = 1;
    }
    if (!unpaid && sell_how != 2) {
        pline("%sは興味がないようだ．", shkname(s.shk));
    }
}

// An angry or robbed keeper takes what is put down as the shop's own; true when it did.
bool keeper_keeps_it(sale &s) {
    if (!s.shk->peaceful) {
        verbalize("ありがとよ，このクソったれ！");
        subfrombill(s.obj, s.shk);
        return true;
    }
    if (s.e->robbed) {
        s.offer = s.coins ? s.obj->quantity : s.offer + (s.contents_gold > 0 ? 1 : 0);
        s.e->robbed = 0;
        if (s.offer) {
            verbalize("寄贈をどうもありがとう．最近盗みにあって参ってたんだ．");
        }
        subfrombill(s.obj, s.shk);
        return true;
    }
    return false;
}

// Gold put down, loose or in a container, pays the debt and the rest becomes credit; true when
// nothing is left to sell.
bool gold_pays_debt(const sale &s) {
    if (!s.coins && s.contents_gold <= 0) {
        return false;
    }
    shop_extension *e = s.e;
    const long gold = s.coins ? s.obj->quantity : s.contents_gold;
    if (e->debit >= gold) {
        e->loan = e->loan > gold ? static_cast<int32_t>(e->loan - gold) : 0;
        e->debit -= static_cast<int32_t>(gold);
        Your("借金は%s支払われた．", e->debit ? "一部" : "");
    } else {
        long delta = gold - e->debit;
        e->credit = clamp32(static_cast<long long>(e->credit) + delta);
        if (e->debit) {
            e->debit = 0;
            e->loan = 0;
            Your("借金は支払われた．");
        }
        You("%ld%sを預けた．", delta, currency(delta));
    }
    if (s.offer) {
        return false;
    }
    if (!s.coins) {
        dropped_container(s.obj, s.shk, false);
        if (!s.obj->unpaid && !s.saleitem) {
            s.obj->free_of_charge = 1;
        }
        subfrombill(s.obj, s.shk);
    }
    return true;
}

// What the keeper will not buy, whatever it is worth.
bool not_wanted(const sale &s) {
    const object *obj = s.obj;
    return (!s.saleitem && !(obj->contents && s.contents_offer > 0)) || s.e->bill_count >= BILLSZ ||
           obj->kind == HEAVY_IRON_BALL || obj->kind == IRON_CHAIN || s.offer == 0 ||
           obj->prior_kind || partly_eaten(obj) ||
           (is_candle_kind(obj->kind) && obj->age < 20L * objects[obj->kind].cost);
}

// A keeper without gold offers credit in place of money.
void sell_for_credit(const sale &s) {
    object *obj = s.obj;
    long credit = s.offer * 9 / 10 + (s.offer <= 1 ? 1 : 0);
    bool accept = false;
    if (sell_how == 0 || auto_credit) {
        accept = true;
        sell_response = 'y';
    } else if (sell_response != 'n') {
        pline("%sは今のところは支払えない．", shkname(s.shk));
        char question[MESSAGE_SIZE];
        std::snprintf(question, sizeof question, "%sについて%ld%sの預け金を受けいれますか？",
                      doname(obj), credit, currency(credit));
        const charge_marks before(obj);
        refuse_sale(obj, s.shk); // as the hero keeps it while the keeper waits for his answer
        switch (yn_function(question, "ynaq", 'y')) {
        case 'a':
            auto_credit = true;
            accept = true;
            break;
        case 'y':
            accept = true;
            break;
        case 'q':
            sell_response = 'n';
            break;
        default:
            break;
        }
        if (!accept) {
            return; // refused as it lies
        }
        before.put_back();
    } else {
        refuse_sale(obj, s.shk);
        return;
    }
    shk_names_obj(s.shk, obj,
                  sell_how ? "%sを%ldゴールド分の預け金で受けとった%s．"
                           : "%sを渡し，%ldゴールド分の預け金を得た%s．",
                  credit, "");
    s.e->credit = clamp32(static_cast<long long>(s.e->credit) + credit);
    subfrombill(obj, s.shk);
}

// A keeper with gold pays for it, no more than it has.
void sell_for_gold(sale &s) {
    object *obj = s.obj;
    monster *shk = s.shk;
    const bool short_funds = s.offer > shk->gold;
    if (short_funds) {
        s.offer = shk->gold;
    }
    char answer = sell_response;
    bool partly = false;
    char question[MESSAGE_SIZE] = "";
    if (!answer) {
        if (obj->contents) {
            partly =
                contained_cost(obj, shk, 0, true, false) != contained_cost(obj, shk, 0, true, true);
        }
        std::snprintf(question, sizeof question, "%sはあなたの%s%sに金貨%ld枚の値%s．売りますか？",
                      shkname(shk), cxname(obj),
                      s.item_offer == 0 && s.contents_offer ? "の中身" : "", s.offer,
                      short_funds ? "しかつけなかった" : "をつけた");
    }
    // The marks a sale gives are weighed now, while the bill still says what is unpaid; until the
    // answer the object lies as a refusal leaves it, the hero's own and off the bill.
    const charge_marks before(obj);
    if (obj->contents) {
        dropped_container(obj, shk, true);
    }
    if (!obj->unpaid && !s.saleitem) {
        obj->free_of_charge = 1;
    }
    const charge_marks sold(obj);
    before.put_back();
    refuse_sale(obj, shk);
    if (!answer) {
        answer = yn_function(question, "ynaq", 'y');
    }
    switch (answer) {
    case 'q':
        sell_response = 'n';
        [[fallthrough]];
    case 'n':
        break;
    case 'a':
        sell_response = 'y';
        [[fallthrough]];
    case 'y':
        sold.put_back();
        pay(-s.offer, shk);
        shk_names_obj(shk, obj,
                      sell_how == 0 ? "%sを渡し，金貨%ld枚%sの代償を受けとった%s．"
                      : s.item_offer == 0 && s.contents_offer && partly
                          ? "%sの中身を金貨%ld枚%sで売った%s．"
                          : "%sを金貨%ld枚%sで売った%s．",
                      s.offer, "");
        break;
    default:
        impossible("invalid sell response");
        break;
    }
}

} // namespace

void sellobj_state(int mode) {
    sell_how = mode;
    auto_credit = false;
    sell_response = mode == 0 ? 'a' : 0;
}

// The order of the steps is the keeper's: it wakes only for something of worth, an angry or
// robbed keeper takes even gold, and gold settles the debt before the rest is weighed.
void sellobj(object *obj, int x, int y) {
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || !costly_spot(x, y) || !*u.shops) {
        return;
    }
    // the keeper's words are told once the object, the bill and the purse are as they leave them:
    // a word can wait on a key, and a save made there (a hang-up) keeps what it finds
    message_hold told_once_settled;
    if (obj->unpaid && !is_container_with_contents(obj) && obj->class_code != COIN_CLASS) {
        sub_one_frombill(obj, shk);
        return;
    }
    sale s = weigh_offer(obj, shk, e);
    if (!s.coins && (s.offer + s.contents_gold == 0 || sell_how == 2)) {
        nothing_to_sell(s);
        return;
    }
    rouse_shk(shk, true);
    if (keeper_keeps_it(s) || gold_pays_debt(s)) {
        return;
    }
    if (not_wanted(s)) {
        unwanted(obj, shk, s.contents_gold > 0);
        return;
    }
    if (shk->gold <= 0) {
        sell_for_credit(s);
    } else {
        sell_for_gold(s);
    }
}
