// The shopkeepers' other services: identifying, uncursing, appraising, works and charging.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/do_wear.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// Bits of a keeper's `services` mask. The repair and enchant bits mean different work by shop:
// weapon and armor shops mend and enchant with them, while shk_charge reads the same two as its
// basic and premium grade for wands.
enum : uint32_t {
    SERVICE_BASIC_ID = 0x1,
    SERVICE_PREMIUM_ID = 0x2,
    SERVICE_UNCURSE = 0x8,
    SERVICE_APPRAISE = 0x40,
    SERVICE_REPAIR = 0x200,
    SERVICE_ENCHANT = 0x400,
    SERVICE_POISON = 0x800
};

// Class lists for getobj, each closed by a 0 that has to stay last. This widest one serves both
// identifying and uncursing.
const char identify_types[] = {
    ILLOBJ_CLASS, WEAPON_CLASS, ARMOR_CLASS,  RING_CLASS,   AMULET_CLASS, TOOL_CLASS,
    FOOD_CLASS,   POTION_CLASS, SCROLL_CLASS, SPBOOK_CLASS, WAND_CLASS,   COIN_CLASS,
    GEM_CLASS,    ROCK_CLASS,   BALL_CLASS,   CHAIN_CLASS,  VENOM_CLASS,  0};
const char weapon_types[] = {WEAPON_CLASS, TOOL_CLASS, 0};
const char armor_types[] = {ARMOR_CLASS, 0};
const char wand_types[] = {WAND_CLASS, 0};
const char tool_types[] = {TOOL_CLASS, 0};
const char ring_types[] = {RING_CLASS, 0};
const char spbook_types[] = {SPBOOK_CLASS, 0};

// A keeper who knows the hero's state plays a joke: charisma less a lucky roll is low.
bool charisma_test_fails() {
    // The roll is subtracted, so a higher one hurts: at charisma 9 a roll of 2 leaves 7 and the
    // test fails, while a roll of 1 leaves 8 and it does not.
    return acurr(A_CHA) - rnl(3) <= 7;
}

// A row outside shtypes yields 0 instead of a read past the table, and shk_other_services accepts
// 0 like a weapon shop when it decides whether to offer appraisal.
int shop_class(const shop_extension *e) {
    int row = e->shop_kind - RM_SHOP_BASE;
    return row >= 0 && row < NUM_SHOP_TYPES ? shtypes[row].oclass : 0;
}

// One choice from a menu of (key, text) lines, 0 for none.
char menu_choice(const char *title, std::initializer_list<std::pair<char, const char *>> lines) {
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    for (const auto &[key, text] : lines) {
        // A zero key marks a service not on offer, so callers can list each line and blank out
        // those that do not apply.
        if (!key) {
            continue;
        }
        menu_ident id{};
        id.a_int = key;
        win_add_menu(win, MAX_GLYPH, &id, key, 0, ATR_NONE, text, false); // no picture
    }
    win_end_menu(win, title);
    menu_pick *picks = nullptr;
    const int n = win_select_menu(win, PICK_ONE, &picks);
    win_destroy_qzwindow(win);
    // picks is read only when something was chosen, and before the free below; on a cancelled menu
    // it may still be null, which free accepts.
    const char chosen = n > 0 ? static_cast<char>(picks[0].item.a_int) : 0;
    std::free(picks);
    return chosen;
}

// The grade of a work offered in both a basic and a premium form: 'b', 'p' or 0 for none.
char service_grade(bool basic, bool premium) {
    if (basic && premium) {
        char c = yn_function("通常サービス[b] 又は特殊サービス [p]", "bp", '\0');
        return c == 'b' || c == 'p' ? c : 0;
    }
    if (basic) {
        verbalize("当店で提供できるのは通常サービスのみです．");
        return 'b';
    }
    // Reached when basic is false, whatever premium holds, so callers must have at least one grade
    // on offer. The menu in shk_other_services sees to that.
    verbalize("当店で提供できるのは特殊サービスのみです．");
    return 'p';
}

// Payment comes before the chances of failure: once shk_offer_price has succeeded, no later return
// gives the gold back, whether the hero is too dazed to listen or the keeper fails.
void identify_work(monster *shk, const shop_extension *e, const char *address) {
    object *obj = getobj(identify_types, "have identified");
    if (!obj) {
        return;
    }
    const bool unfamiliar = !saleable(shk, obj);
    if (unfamiliar) {
        verbalize("この種類の品を扱った事は無いのだが．．．やってみよう．");
    }
    const char grade =
        service_grade(e->services & SERVICE_BASIC_ID, e->services & SERVICE_PREMIUM_ID);
    if (!grade) {
        return;
    }
    long m = grade == 'p' ? 2 : 1;
    // A basic identification has nothing left to tell once look and kind are known; a premium one
    // also needs details, blessing and proofing known before it is pointless.
    const bool kind_known = obj->look_known && objects_flag(obj->kind, KF_KIND_KNOWN);
    if (kind_known &&
        (grade == 'b' || (obj->detail_known && obj->bless_known && obj->proof_known))) {
        // A hero who fails the test is charged for the pointless work anyway, at the single rate
        // even for the premium grade.
        if (charisma_test_fails()) {
            pline("%sは強欲な笑みをもらした．．．", Monnam(shk));
            m = 1;
        } else {
            verbalize("それは既に識別済みですよ！");
            return;
        }
    }
    long price;
    switch (obj->class_code) {
    case ARMOR_CLASS:
        price = 100;
        break;
    case RING_CLASS:
        price = 300;
        break;
    case AMULET_CLASS:
        price = 375;
        break;
    case TOOL_CLASS:
        price = 50;
        break;
    case FOOD_CLASS:
        price = 25;
        break;
    case POTION_CLASS:
    case SCROLL_CLASS:
        price = 150;
        break;
    case SPBOOK_CLASS:
        price = 250;
        break;
    case WAND_CLASS:
        price = 200;
        break;
    case GEM_CLASS:
        price = 500;
        break;
    default:
        price = 75;
        break;
    }
    // A premium ring comes to 300 x 2 = 600, or 900 as an artifact; shk_smooth_charge then scales
    // that and holds it between 25 and at most 750.
    price *= m;
    if (obj->artifact) {
        price = price * 3 / 2;
    }
    shk_smooth_charge(&price, 25, 750);
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if (grade == 'b') {
        if (hero_hallucinating()) {
            pline("あなたは%sが，これは花瓶だ，と言うのを聞いた．", mon_nam(shk));
            return;
        }
        if (hero_confused()) {
            pline("%sが何か言ったようだったがあなたは忘れてしまった．", Monnam(shk));
            return;
        }
    }
    if (unfamiliar) {
        // A nonzero roll means failure, so with unfamiliar goods the basic grade fails three times
        // in four and the premium one half the time.
        if (grade == 'b' ? rn2(4) : rn2(2)) {
            verbalize("済まないな．日が悪かったようだ．");
            return;
        }
        verbalize("よし，成功だ！");
    }
    if (grade == 'p') {
        (void)identify(obj);
    } else {
        discover_object(obj->kind, true, true);
        obj->look_known = 1;
        prinv(nullptr, obj, 0);
    }
}

// The outcomes are tested in the order cheated, confused, hallucinating, normal, so a hero who is
// both confused and hallucinating gets the item cursed.
void uncurse_work(monster *shk, const char *address) {
    object *obj = getobj(identify_types, "uncurse");
    if (!obj) {
        return;
    }
    long price = get_cost(obj, shk);
    if (obj->artifact) {
        price = price * 3 / 2;
    }
    shk_smooth_charge(&price, 50, 250);
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    // The cheat needs a hero who cannot tell: knowing the item's blessing, or being a priest or
    // necromancer, prevents it. The gold is gone and the item stays as it was.
    if (!obj->bless_known && !role_is(PM_PRIEST) && !role_is(PM_NECROMANCER) &&
        charisma_test_fails()) {
        pline("%sはほくそ笑んで言った．「ほら，呪いが解けたぞ！」", Monnam(shk));
        return;
    }
    if (hero_confused()) {
        You("何故かその品が呪われるよう頼んでしまった．");
        curse(obj);
    } else if (hero_hallucinating()) {
        if (rn2(4)) {
            You("真っ直ぐ物を見られなくて，違う品を指差した．");
            return;
        }
        pline("あなたの血走った%sに気を取られた店主は，", makeplural(body_part(BODY_PART_EYE)));
        pline("何故かその品を祝福してしまった！");
        bless(obj);
    } else {
        verbalize("終わったよ．これでもう手にしても大丈夫だ！");
        uncurse(obj);
    }
}

// The damage comes from the objects table for the item's kind, so the enchantment and erosion of
// this one item do not enter the figures.
void appraise_work(monster *shk, const shop_extension *e, const char *address) {
    object *obj = getobj(weapon_types, "appraise");
    if (!obj) {
        return;
    }
    long price = get_cost(obj, shk) / 3;
    shk_smooth_charge(&price, 5, 50);
    const bool expert = shop_class(e) == WEAPON_CLASS;
    if (expert) {
        verbalize("オーケイ，%s．商品を見ていってくれ．", address);
    } else {
        verbalize("私はこの分野の専門では無いんですがねえ．");
    }
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if (hero_confused()) {
        pline("数字があなたのあたまのなかですっかりごっちゃになってしまった．");
        return;
    }
    if (hero_hallucinating()) {
        You("%sがこれは文字通り「相手を叩き殺す」だろうと言うのを聞いた．", mon_nam(shk));
        return;
    }
    char small[16], large[16];
    std::snprintf(small, sizeof small, "%d", objects[obj->kind].small_damage);
    std::snprintf(large, sizeof large, "%d", objects[obj->kind].large_damage);
    // Outside a weapon shop one roll in ten yields no answer, and two more hide one figure behind
    // a question mark; the other seven give both. The fee is already paid in each case.
    if (!expert) {
        switch (rn2(10)) {
        case 1:
            verbalize("済まない%s，私にはわからない．", address);
            return;
        case 2:
            std::snprintf(large, sizeof large, "?");
            break;
        case 3:
            std::snprintf(small, sizeof small, "?");
            break;
        default:
            break;
        }
    }
    verbalize("小型の相手に最大%s，大型の相手に最大%sのダメージを与えられるな．", small, large);
}

// The price of one more point of enchantment (unit x the new enchantment squared, 100 for a
// negative one, twice for an artifact) is asked and paid. The keeper promises the money back
// should the work fail, so what it cannot improve past `limit` is refused before anything is
// paid.
bool enchanting_paid(object *obj, int limit, long unit, const char *address, monster *shk) {
    if (obj->enchantment + 1 > limit) {
        verbalize("これ以上は私には無理だ！");
        return false;
    }
    // A weapon at +2 with unit 625 has step 3 and costs 625 x 9 = 5625, or 11250 as an artifact,
    // before shk_smooth_charge.
    const long step = obj->enchantment + 1L;
    long price = obj->enchantment < 0 ? 100 : unit * step * step;
    if (obj->artifact) {
        price *= 2;
    }
    // An upper limit of -1 switches the cap off, so high enchantments are charged in full.
    shk_smooth_charge(&price, 50, -1);
    return shk_offer_price(address, price, shk);
}

// Serves both the 'w' and 'p' lines of the service menu. With repair or enchanting on offer it
// opens a second menu; otherwise `work` keeps its initial 'p' and poisoning starts at once.
void weapon_work(monster *shk, const shop_extension *e, const char *address) {
    const bool repair = e->services & SERVICE_REPAIR, enchant = e->services & SERVICE_ENCHANT;
    object *obj = getobj(weapon_types, repair || enchant ? "improve" : "poison");
    if (!obj) {
        return;
    }
    if (obj->class_code == TOOL_CLASS && objects[obj->kind].skill == 0) {
        pline("%sは強欲ににやりと笑った．．．", Monnam(shk));
    }
    char work = 'p';
    if (repair || enchant) {
        const bool poison = (e->services & SERVICE_POISON) && is_poisonable(obj);
        work = menu_choice("武器加工:", {{repair ? 'w' : '\0', "修理"},
                                         {enchant ? 'e' : '\0', "魔力付与"},
                                         {poison ? 'p' : '\0', "毒塗り"}});
        if (!work) {
            pline("え？");
            return;
        }
    }
    verbalize("我々は最高のサービスを提供しております！");
    long price;
    switch (work) {
    case 'w': {
        verbalize("%sに触れないでくれよ！", xname(obj));
        // Both kinds of erosion count: 2 and 1 make 3, so the price is 500 + 1500 = 2000, which
        // the cap of 1500 then cuts.
        const int eroded = obj->erosion + obj->erosion2;
        price = 500 + 500L * eroded;
        if (eroded > 2) {
            verbalize("これはまたひどい状態ですな，%s．", address);
        }
        const int mat = objects_material(obj->kind);
        // The smile is the sole hint that proofing may be of no use to this item; the work goes
        // ahead at full price.
        if (obj->proofed ||
            (mat != MAT_IRON && mat != MAT_COPPER && !is_flammable(obj) && !is_rottable(obj))) {
            pline("%sはあなたを見て営業スマイルを浮かべた．．．", Monnam(shk));
        }
        if (obj->artifact) {
            price = price * 3 / 2;
        }
        shk_smooth_charge(&price, 200, 1500);
        if (!shk_offer_price(address, price, shk)) {
            return;
        }
        if (hero_confused()) {
            You("鑑定にくじけた．");
        } else if (hero_hallucinating()) {
            Your("缶の蓋は錆びてない！");
        }
        obj->erosion = obj->erosion2 = 0;
        obj->proofed = 1;
        obj->proof_known = 1;
        break;
    }
    case 'e': {
        verbalize("武器を壊したりはしませんぜ，もし壊したら御代は返します！");
        if (!enchanting_paid(obj, 5, 625, address, shk)) {
            return;
        }
        if (hero_confused()) {
            Your("%sは突然振動した！", xname(obj));
        } else if (hero_hallucinating()) {
            pline("「クホホホホホ！」あなたの%sは蒸発してしまった！", xname(obj));
        }
        // A worm tooth becomes a crysknife instead of gaining a point: its enchantment stays, its
        // curse is lifted, and the price is the ordinary one.
        if (obj->kind == WORM_TOOTH) {
            obj->kind = CRYSKNIFE;
            obj->cursed = 0;
            Your("武器はより鋭くなったように見える．");
        } else {
            obj->enchantment++;
        }
        break;
    }
    case 'p':
        verbalize("どんな毒塗り%sが出来上がるか想像してみてくれ！", xname(obj));
        // Poison is paid by the piece, 12 arrows costing 120. Skipping shk_smooth_charge means
        // neither charisma nor the black market changes the sum.
        price = 10L * obj->quantity;
        if (shk_offer_price(address, price, shk)) {
            // The poison is kept in the `trapped` field, one flag for the whole stack.
            obj->trapped = 1;
        }
        break;
    default:
        impossible("Unknown Weapon Enhancement");
        break;
    }
}

} // namespace

// Picks an item and a work, takes payment, then changes the item. Backing out at any of the first
// three stages leaves the armor untouched.
void shk_armor_works(const char *address, monster *shk) {
    const shop_extension *e = eshk(shk);
    object *obj = getobj(armor_types, "improve");
    if (!obj) {
        return;
    }
    const char work =
        menu_choice("防具加工:", {{e->services & SERVICE_REPAIR ? 'r' : '\0', "耐火/腐食防御"},
                                  {e->services & SERVICE_ENCHANT ? 'e' : '\0', "魔力付与"}});
    verbalize("我々は最高のサービスを提供しております！");
    long price;
    switch (work) {
    case 0:
        return;
    case 'r':
        if (!flags.female && is_human(hero_form())) {
            verbalize("あなたは鋼鉄の男と呼ばれるようになるだろうな！");
        }
        price = 300 + 300L * obj->erosion;
        if (obj->erosion > 2) {
            verbalize("うひゃ！ こいつは滅茶苦茶だな！");
        }
        if (obj->artifact) {
            price = price * 3 / 2;
        }
        shk_smooth_charge(&price, 100, 1000);
        if (!shk_offer_price(address, price, shk)) {
            return;
        }
        if (hero_confused()) {
            You("%sを身に着ける方法を忘れてしまった！", xname(obj));
        } else if (hero_hallucinating()) {
            You("%sをポットと間違えた．そして．．．", xname(obj));
        }
        obj->erosion = 0;
        obj->proofed = 1;
        obj->proof_known = 1;
        break;
    case 'e': {
        verbalize("どんな攻撃もあなたに当たらなくなりますよ．");
        if (!enchanting_paid(obj, 3, 500, address, shk)) {
            return;
        }
        if (hero_hallucinating()) {
            Your("%sはへこんだように見える．", xname(obj));
        }
        // This range and the subtraction below rely on the object table listing scales and mails
        // in the same color order, a fixed distance apart; reordering it would give the wrong
        // mail.
        if (obj->kind >= GRAY_DRAGON_SCALES && obj->kind <= YELLOW_DRAGON_SCALES) {
            Your("%sは融合し固くなった！", xname(obj));
            // Worn armor leaves its slot before its kind changes and returns afterwards, so that
            // setworn removes it as scales and wears it as mail. The flag is read first because
            // the slot is emptied in between.
            const bool worn = obj->worn_mask & WORN_BODY_ARMOR;
            if (worn) {
                setworn(nullptr, WORN_BODY_ARMOR);
            }
            obj->kind =
                static_cast<int16_t>(obj->kind - (GRAY_DRAGON_SCALES - GRAY_DRAGON_SCALE_MAIL));
            obj->cursed = 0;
            obj->detail_known = 1;
            if (worn) {
                setworn(obj, WORN_BODY_ARMOR);
            }
        } else {
            obj->enchantment++;
            adj_abon(obj, 1);
        }
        break;
    }
    default:
        impossible("Unknown Armor Enhancement");
        break;
    }
}

// Recharges only the class of goods the shop trades in; in other shops it returns without a word.
void shk_charge(const char *address, monster *shk) {
    const shop_extension *e = eshk(shk);
    const char *types;
    switch (shop_class(e)) {
    case WAND_CLASS:
        types = wand_types;
        break;
    case TOOL_CLASS:
        types = tool_types;
        break;
    case RING_CLASS:
        types = ring_types;
        break;
    case SPBOOK_CLASS:
        types = spbook_types;
        break;
    default:
        return;
    }
    object *obj = getobj(types, "charge");
    if (!obj) {
        return;
    }
    char grade = 'b';
    long price = 300;
    if (obj->class_code == WAND_CLASS) {
        grade = service_grade(e->services & SERVICE_REPAIR, e->services & SERVICE_ENCHANT);
        if (!grade) {
            return;
        }
        price = grade == 'p' ? 1000 : 300;
    }
    // A wand of wishing costs a flat 900 or 3000: charisma, the black market and the cap of 1000
    // have no say.
    if (obj->kind == WAN_WISHING) {
        price *= 3;
    } else {
        shk_smooth_charge(&price, 100, 1000);
    }
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if ((hero_confused() || hero_hallucinating()) && charisma_test_fails()) {
        pline("%sは充填が終わったと言って，あなたを出入り口に押していった．", Monnam(shk));
        return;
    }
    // Recharging can destroy an item, which would leave obj dangling. The letter is noted first,
    // and the inventory is then searched for it to learn whether the item survived.
    const char letter = obj->letter;
    recharge(obj, grade == 'p' ? 1 : 0);
    obj = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o->letter == letter) {
            obj = o;
            break;
        }
    }
    if (!obj) {
        verbalize("おおっと！済まない．．．");
        return;
    }
    if (obj->class_code != WAND_CLASS) {
        return;
    }
    if (obj->kind == WAN_WISHING) {
        if (grade == 'p') {
            obj->enchantment++;
        }
        verbalize("あなたは望む物全てを手に入れられるのでしょうな．");
        verbalize("．．．私にお金を融資してはくれませんかね？");
        // The hero's whole purse changes hands, so u.gold may be cleared only after it has been
        // added here.
        shk->gold = clamp32(static_cast<long long>(shk->gold) + u.gold);
        u.gold = 0;
        discover_object(obj->kind, true, true);
        bot();
    } else if (obj->enchantment <= 15) {
        // On top of what recharge did, a wand at 15 or less gains 5 to 9, one from 16 to 19 gains
        // 1, and one from 20 on nothing.
        obj->enchantment = static_cast<int8_t>(obj->enchantment + 5 + rn2(5));
    } else if (obj->enchantment < 20) {
        obj->enchantment++;
    }
}

// Adjusts *price in place: charisma factor, black market, upper cap, lower floor. The floor comes
// last, so it holds whatever the earlier steps did.
void shk_smooth_charge(long *price, long lower, long upper) {
    const int cha = acurr(A_CHA);
    // The factor is in tenths: 300 at charisma 12 becomes 300 x 15 / 10 = 450. Between 8 and 4 it
    // climbs a step per lost point, from 17 to 21, and stays at 21 below that.
    const int factor = cha > 21    ? 11
                       : cha >= 19 ? 12
                       : cha >= 16 ? 13
                       : cha >= 13 ? 14
                       : cha >= 11 ? 15
                       : cha >= 9  ? 16
                       : cha >= 4  ? 17 + (8 - cha)
                                   : 21;
    *price = *price * factor / 10;
    if (on_blackmarket()) {
        *price *= 3;
    }
    if (upper != -1) {
        // Each point over 10 takes a fiftieth off the cap: with 1000 and a sum of 18 it falls by 8
        // x 20 to 840.
        const long s = u.attr_base[A_CHA] + u.attr_bonus[A_CHA] + u.attr_temp[A_CHA];
        if (s > 10) {
            upper -= (s - 10) * (upper / 50);
        }
        if (upper < lower) {
            upper = lower;
        }
        if (*price > upper) {
            *price = upper;
        }
    }
    if (*price < lower) {
        *price = lower;
    }
}

// True means the price has been paid, so callers should settle their own refusals beforehand and
// do the work afterwards; false means no gold or credit has moved.
bool shk_offer_price(const char *address, long price, monster *shk) {
    char question[MESSAGE_SIZE];
    std::snprintf(question, sizeof question, "%ldゴールドかかります．宜しいですか？", price);
    if (yn_function(question, "yn", 'n') != 'y') {
        verbalize("あなたが頼んだんですよ，%s．", address);
        return false;
    }
    shop_extension *e = eshk(shk);
    if (price > static_cast<long long>(u.gold) + e->credit) {
        verbalize("これは現金払いでないと駄目ですぜ，%s，であんたは金を持ってない！", address);
        return false;
    }
    // Credit is used up first and just the remainder moves as gold: with 300 to pay and 100 in
    // credit, 200 changes hands.
    const long rest = check_credit(price, shk);
    u.gold = clamp32(static_cast<long long>(u.gold) - rest);
    shk->gold = clamp32(static_cast<long long>(shk->gold) + rest);
    flags.status_dirty = 1;
    bot();
    return true;
}

// Builds one menu from the keeper's service bits and the shop's class, then hands the pick to the
// matching work.
void shk_other_services() {
    if (yn_function("その他のサービスを受けますか？", "yn", 'n') != 'y') {
        return;
    }
    const char *address = !is_human(hero_form()) ? "お前さん" : flags.female ? "お嬢さん" : "旦那";
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !e->services) {
        return;
    }
    const uint32_t s = e->services;
    const int cls = shop_class(e);
    const bool works = s & (SERVICE_REPAIR | SERVICE_ENCHANT);
    const bool charger =
        cls == WAND_CLASS || cls == TOOL_CLASS || cls == SPBOOK_CLASS || cls == RING_CLASS;
    // A weapon shop with repair or enchanting shows 'w' and leaves poisoning to the second menu in
    // weapon_work; 'p' appears here only when poisoning is its sole weapon work.
    const char choice = menu_choice(
        "利用可能なサービス:",
        {{s & (SERVICE_BASIC_ID | SERVICE_PREMIUM_ID) ? 'i' : '\0', "識別"},
         {s & SERVICE_UNCURSE ? 'u' : '\0', "解呪"},
         {(s & SERVICE_APPRAISE) && (cls == 0 || cls == WEAPON_CLASS) ? 'a' : '\0', "武器鑑定"},
         {cls == WEAPON_CLASS && works ? 'w' : '\0', "武器加工"},
         {cls == WEAPON_CLASS && (s & SERVICE_POISON) && !works ? 'p' : '\0', "毒塗り"},
         {cls == ARMOR_CLASS && works ? 'r' : '\0', "防具加工"},
         {charger && works ? 'c' : '\0', "充填"}});
    switch (choice) {
    case 0:
        return;
    case 'i':
        identify_work(shk, e, address);
        break;
    case 'u':
        uncurse_work(shk, address);
        break;
    case 'a':
        appraise_work(shk, e, address);
        break;
    case 'w':
    case 'p':
        weapon_work(shk, e, address);
        break;
    case 'r':
        shk_armor_works(address, shk);
        break;
    case 'c':
        shk_charge(address, shk);
        break;
    default:
        pline("Unknown Service");
        break;
    }
}
