// Selling to a shopkeeper: what becomes of an object the hero puts down in a shop.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>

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

} // namespace

void sellobj_state(int mode) {
    sell_how = mode;
    auto_credit = false;
    sell_response = mode == 0 ? 'a' : 0;
}

void sellobj(object *obj, int x, int y) {
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || !costly_spot(x, y) || !*u.shops) {
        return;
    }
    const bool coins = obj->class_code == COIN_CLASS;
    if (obj->unpaid && !is_container_with_contents(obj) && !coins) {
        sub_one_frombill(obj, shk);
        return;
    }
    long contents_offer = 0, contents_gold = 0;
    if (is_container_with_contents(obj)) {
        contents_offer = contained_cost(obj, shk, 0, true, false);
        contents_gold = contained_gold(obj);
    }
    const bool cgold = contents_gold > 0;
    const bool saleitem = saleable(shk, obj);
    const long item_offer = !coins && !obj->unpaid && saleitem ? set_cost(obj, shk) : 0;
    long offer = clamp32(static_cast<long long>(item_offer) + contents_offer);

    if (!coins && (offer + contents_gold == 0 || sell_how == 2)) {
        const bool unpaid = obj->unpaid || (obj->contents && count_unpaid(obj->contents));
        if (obj->contents) {
            dropped_container(obj, shk, false);
            if (!obj->unpaid && !saleitem) {
                obj->free_of_charge = 1;
            }
            if (unpaid) {
                subfrombill(obj, shk);
            }
        } else {
            obj->free_of_charge = 1;
        }
        if (!unpaid && sell_how != 2) {
            pline("%sは興味がないようだ．", shkname(shk));
        }
        return;
    }
    rouse_shk(shk, true);
    if (!shk->peaceful) {
        verbalize("ありがとよ，このクソったれ！");
        subfrombill(obj, shk);
        return;
    }
    if (e->robbed) {
        offer = coins ? obj->quantity : offer + (cgold ? 1 : 0);
        e->robbed = 0;
        if (offer) {
            verbalize("寄贈をどうもありがとう．最近盗みにあって参ってたんだ．");
        }
        subfrombill(obj, shk);
        return;
    }
    if (coins || cgold) {
        const long gold = coins ? obj->quantity : contents_gold;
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
        if (!offer) {
            if (!coins) {
                dropped_container(obj, shk, false);
                if (!obj->unpaid && !saleitem) {
                    obj->free_of_charge = 1;
                }
                subfrombill(obj, shk);
            }
            return;
        }
    }
    if ((!saleitem && !(obj->contents && contents_offer > 0)) || e->bill_count >= BILLSZ ||
        obj->kind == HEAVY_IRON_BALL || obj->kind == IRON_CHAIN || offer == 0 || obj->prior_kind ||
        partly_eaten(obj) ||
        (is_candle_kind(obj->kind) && obj->age < 20L * objects[obj->kind].cost)) {
        unwanted(obj, shk, cgold);
        return;
    }
    if (shk->gold <= 0) {
        long credit = offer * 9 / 10 + (offer <= 1 ? 1 : 0);
        bool accept = false;
        if (sell_how == 0 || auto_credit) {
            accept = true;
            sell_response = 'y';
        } else if (sell_response != 'n') {
            pline("%sは今のところは支払えない．", shkname(shk));
            char question[MESSAGE_SIZE];
            std::snprintf(question, sizeof question, "%sについて%ld%sの預け金を受けいれますか？",
                          doname(obj), credit, currency(credit));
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
        }
        if (accept) {
            shk_names_obj(shk, obj,
                          sell_how ? "%sを%ldゴールド分の預け金で受けとった%s．"
                                   : "%sを渡し，%ldゴールド分の預け金を得た%s．",
                          credit, "");
            e->credit = clamp32(static_cast<long long>(e->credit) + credit);
            subfrombill(obj, shk);
        } else {
            refuse_sale(obj, shk);
        }
        return;
    }
    const bool short_funds = offer > shk->gold;
    if (short_funds) {
        offer = shk->gold;
    }
    char answer = sell_response;
    bool partly = false;
    if (!answer) {
        if (obj->contents) {
            partly =
                contained_cost(obj, shk, 0, true, false) != contained_cost(obj, shk, 0, true, true);
        }
        char question[MESSAGE_SIZE];
        std::snprintf(question, sizeof question, "%sはあなたの%s%sに金貨%ld枚の値%s．売りますか？",
                      shkname(shk), cxname(obj), item_offer == 0 && contents_offer ? "の中身" : "",
                      offer, short_funds ? "しかつけなかった" : "をつけた");
        answer = yn_function(question, "ynaq", 'y');
    }
    switch (answer) {
    case 'q':
        sell_response = 'n';
        [[fallthrough]];
    case 'n':
        refuse_sale(obj, shk);
        break;
    case 'a':
        sell_response = 'y';
        [[fallthrough]];
    case 'y':
        if (obj->contents) {
            dropped_container(obj, shk, true);
        }
        if (!obj->unpaid && !saleitem) {
            obj->free_of_charge = 1;
        }
        subfrombill(obj, shk);
        pay(-offer, shk);
        shk_names_obj(shk, obj,
                      sell_how == 0 ? "%sを渡し，金貨%ld枚%sの代償を受けとった%s．"
                      : item_offer == 0 && contents_offer && partly
                          ? "%sの中身を金貨%ld枚%sで売った%s．"
                          : "%sを金貨%ld枚%sで売った%s．",
                      offer, "");
        break;
    default:
        impossible("invalid sell response");
        break;
    }
}
