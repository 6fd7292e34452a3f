// Shopkeeper talk, price quotes and usage fees, and the owner word of an object's name.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/do_name.h"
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
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// Each entry is itself a pline format that takes the name as its one %s. The count of 9 is
// repeated in the rn2(9) of shk_chat, so both have to change together.
const char *const Bostel_speaks[9] = {
    "%s曰く『ショッピングモールってやつは僕にとっては頭痛のタネだったよ．』",
    "%s曰く『落ち着いてやろう．理路整然と考えるんだ．』",
    "%s曰く『物事は一度に一つずつ解決していくべきだ．』",
    "%s曰く『甘いコーヒは好きじゃない．．．コロンビアン・スプレモをたのむ．』",
    "%sは開発チームの統一見解を定めることは困難だ，と述べた．",
    "%sは自らの神に奉仕するものは成功することに気づいた，と述べた．",
    "%s曰く『私から盗もうなんて思わないことだ．天界に友達がいるからね！』",
    "%s曰く『君はおそらく，将来この店の何かを必要とすることになるだろう．』",
    "%sは死の谷は言わばゲートウェイだろうとコメントを述べた．",
};

bool hero_ball_or_chain(const object *o) {
    // Testing the globals first keeps a missing ball or chain from matching a null object.
    return (uball && o == uball) || (uchain && o == uchain);
}

// The quoted price of one object of the pile: nothing for what is free.
long quoted_price(object *o, monster *shk) {
    if (o->free_of_charge || hero_ball_or_chain(o)) {
        return 0;
    }
    long price = get_cost(o, nullptr);
    if (is_container_with_contents(o)) {
        price += contained_cost(o, shk, 0, false, false);
    }
    return price;
}

const char *praise(object *o, long price) {
    if (rn2(3)) {
        return o->artifact ? "これは世界にまたとない！" : "";
    }
    // A 0 is replaced by price: up to 99 gives 1, 100 to 499 gives 2, and 500 or more gives 3.
    // Only a 4 falls through to the remarks about the goods themselves.
    int k = rn2(5);
    if (k == 0) {
        k = price < 100 ? 1 : price < 500 ? 2 : 3;
    }
    switch (k) {
    case 1:
        return "本日の目玉商品！";
    case 2:
        return "さすがお客さん目が高い！";
    case 3:
        return "最高の品質を誇る";
    default:
        break;
    }
    if (price < 10) {
        return "";
    }
    if (o->class_code == FOOD_CLASS) {
        return "グルメが泣いて喜ぶ";
    }
    const bool known = objects_flag(o->kind, KF_KIND_KNOWN);
    const int c = o->class_code;
    // For an unknown kind the class alone decides, so the praise does not give away whether the
    // item is really magical.
    if ((known && objects_flag(o->kind, KF_MAGICAL)) ||
        (!known && (c == AMULET_CLASS || c == RING_CLASS || c == WAND_CLASS || c == POTION_CLASS ||
                    c == SCROLL_CLASS || c == SPBOOK_CLASS))) {
        return "一級の魔力を秘めた";
    }
    return "一流職人の作った";
}

} // namespace

// The tests run from the most pressing matter to small talk, and the first match ends the chat:
// anger, a chase, then bill, usage debt, credit, a robbery, and last the keeper's own gold.
void shk_chat(monster *shk) {
    shop_extension *e = eshk(shk);
    if (!shk->is_shopkeeper || !e) {
        pline("%sは最近どこかに放置された店はなかったかとたずねた．", Monnam(shk));
        return;
    }
    const char *name = shkname(shk);
    if (!shk->peaceful) {
        pline("%sは%s客は大嫌いだと言った．", name, e->robbed ? "金を支払わない" : "無礼な");
        return;
    }
    if (e->following) {
        if (same_customer(e)) {
            verbalize("%s！支払いを忘れていませんか？", Hello(true));
        } else {
            // Someone other than the wanted customer ends the chase by talking. The precision in
            // %.32s bounds how much of the stored name is printed.
            verbalize("%s！私は%.32sを探しています．", Hello(true), e->customer);
            e->following = 0;
        }
        return;
    }
    if (e->bill_count) {
        // Usage fees in `debit` are kept apart from the bill, so the two are added for the total.
        const long total = clamp32(static_cast<long long>(addupbill(shk)) + e->debit);
        pline("%sは勘定が%ld%sになると言った．", name, total, currency(total));
    } else if (e->debit) {
        pline("%sはあなたには%ld%sの貸しがあると念を押した．", name, static_cast<long>(e->debit),
              currency(e->debit));
    } else if (e->credit) {
        pline("%sは%ld%s分の預り金を使うよう勧めた．", name, static_cast<long>(e->credit),
              currency(e->credit));
    } else if (e->robbed) {
        pline("%sは最近強盗されたことについて愚痴をこぼした．", name);
    } else if (shk->gold < 50) {
        pline("%sは商売がうまくいってないと愚痴をこぼした．", name);
    } else if (shk->gold <= 4000) {
        if (!std::strcmp(name, "Bostel")) {
            pline(Bostel_speaks[rn2(9)], name);
        } else {
            pline("%sは万引の問題について話した．", name);
        }
    } else {
        pline("%sは商売がうまくいっていると言った．", name);
    }
}

// Returns the topmost object that is not a coin, or null unless the square is a costly spot whose
// keeper is in the shop, peaceful and able to act.
object *shop_object(int x, int y) {
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    if (!shk || !inhishop(shk)) {
        return nullptr;
    }
    object *o = level.object_grid[x][y];
    while (o && o->class_code == COIN_CLASS) {
        o = o->link.next_here;
    }
    if (!o || !costly_spot(x, y) || !shk->peaceful || !awake_and_able(shk)) {
        return nullptr;
    }
    return o;
}

// A pile of several objects is shown in the window; for a single one the window is destroyed
// unseen and a message with some praise replaces it. That message describes `first`, so callers
// must not pass a pile that starts with coins.
void price_quote(object *first) {
    monster *shk = shop_keeper(inside_shop(u.x, u.y));
    // a list of lines to read, so a text window (the menu kind would offer them as choices)
    winid win = win_create_qzwindow(WINDOW_TEXT);
    win_putstr(win, 0, "売りにでているすばらしい商品：");
    win_putstr(win, 0, "");
    int lines = 0;
    char line[MESSAGE_SIZE];
    for (object *o = first; o; o = o->link.next_here) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        const long price = quoted_price(o, shk);
        char price_text[64];
        if (price == 0) {
            std::snprintf(price_text, sizeof price_text, "無料");
        } else {
            std::snprintf(price_text, sizeof price_text, "%s%ld%s",
                          o->quantity > 1 ? "それぞれ" : "", price, currency(price));
        }
        std::snprintf(line, sizeof line, "%s，%s", doname(o), price_text);
        win_putstr(win, 0, line);
        lines++;
    }
    if (lines > 1) {
        win_display_qzwindow(win, true);
    } else if (lines == 1) {
        if (first->free_of_charge || hero_ball_or_chain(first)) {
            pline("%s！", line);
        } else {
            const long price = quoted_price(first, shk);
            pline("%s%sは%s%ld%sだ．", praise(first, price), doname(first),
                  first->quantity > 1 ? "それぞれ" : "", price, currency(price));
        }
    }
    win_destroy_qzwindow(win);
}

// Charges for using shop goods without buying them. The fee starts from the full cost and is cut
// by kind, then goes to the keeper's `debit` instead of the bill. `altusage` selects the second
// rate, which exists for magic lamps and spellbooks.
void check_unpaid_usage(object *obj, bool altusage) {
    const bool charged_kind = objects_flag(obj->kind, KF_CHARGEABLE);
    // A chargeable item costs nothing once its enchantment, which counts the charges, is down to
    // 0. Torches and kinds without charges are billed regardless.
    const bool used_unpaid =
        obj->unpaid && u.shops[0] && (obj->enchantment > 0 || !charged_kind || obj->kind == TORCH);
    const bool used_on_floor = obj->place != OBJ_INVENT && obj->place == OBJ_FLOOR &&
                               costly_spot(obj->x, obj->y) && !obj->free_of_charge;
    if (!used_unpaid && !used_on_floor) {
        return;
    }
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk)) {
        return;
    }
    long fee = get_cost(obj, shk);
    // While more than one charge is left a use costs a quarter, so an item worth 400 costs 100;
    // the last charge costs the full 400.
    const long quartered = obj->enchantment > 1 ? fee / 4 : fee;
    switch (obj->kind) {
    case MAGIC_LAMP:
        fee = altusage ? fee + fee / 3 : objects[OIL_LAMP].cost;
        break;
    case MAGIC_MARKER:
    case TORCH:
        fee /= 2;
        break;
    case BAG_OF_TRICKS:
    case MEDICAL_KIT:
    case HORN_OF_PLENTY:
    case POT_OIL:
        fee /= 5;
        break;
    case CRYSTAL_BALL:
    case OIL_LAMP:
    case BRASS_LANTERN:
        fee = quartered;
        break;
    case CAN_OF_GREASE:
    case TINNING_KIT:
    case EXPENSIVE_CAMERA:
        fee /= 10;
        break;
    default:
        if ((obj->kind >= MAGIC_FLUTE && obj->kind <= DRUM_OF_EARTHQUAKE) ||
            obj->class_code == WAND_CLASS) {
            fee = quartered;
        } else if (obj->class_code == SPBOOK_CLASS) {
            // For a book worth 500 this makes 50 with altusage and 400 without.
            fee = altusage ? fee / 10 : fee - fee / 5;
        }
        break;
    }
    if (fee == 0) {
        return;
    }
    // This condition governs the spoken demand alone; the debt below is booked even if the keeper
    // says nothing.
    if (awake_and_able(shk) || shk->can_move || !shk->asleep) {
        if (obj->class_code == SPBOOK_CLASS && !altusage) {
            verbalize("%s閲覧料金として%s%ld%sだ．", rn2(2) ? "ここは図書館じゃないぞ！おい！" : "",
                      e->debit > 0 ? "さらに" : "", fee, currency(fee));
        } else if (obj->kind == POT_OIL) {
            verbalize("%s%s値段は%ld%s(イェンダー燃料税)だ．", "", "", fee, currency(fee));
        } else {
            const char *hey = !rn2(3) ? "おい！" : "";
            const char *ahem = !rn2(3) ? "ゴホン．" : "";
            verbalize("%s%s使用料は，%ld%sだ．", hey, ahem, fee, currency(fee));
        }
    }
    e->debit = clamp32(static_cast<long long>(e->debit) + fee);
    exercise(A_WIS, true);
}

void check_unpaid(object *obj) {
    check_unpaid_usage(obj, false);
}

// Writes the owner's possessive into buf, which must hold OBJ_NAME_BUFSZ bytes. It is emptied
// first, so an object with no shop or monster behind it gives an empty string.
char *shk_your(char *buf, object *obj) {
    buf[0] = '\0';
    int x = 0, y = 0;
    const bool located = get_obj_location(obj, &x, &y, 0);
    if (located &&
        (obj->unpaid || (obj->place == OBJ_FLOOR && !obj->free_of_charge && costly_spot(x, y)))) {
        // When no keeper is found for the square, buf stays empty and the carrier is not tried.
        if (monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE))) {
            std::snprintf(buf, OBJ_NAME_BUFSZ, "%sの", shkname(shk));
        }
        return buf;
    }
    if (obj->place == OBJ_MINVENT && obj->link.carrier) {
        std::snprintf(buf, OBJ_NAME_BUFSZ, "%sの", mon_nam(obj->link.carrier));
    }
    return buf;
}

// The Japanese possessive has no capitalised form, so the result is the same.
char *Shk_Your(char *buf, object *obj) {
    return shk_your(buf, obj);
}
