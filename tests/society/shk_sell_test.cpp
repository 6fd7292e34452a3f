// Selling by putting things down in a shop laid in memory: the keeper's question and its answers
// kept for a multiple drop, a keeper short of gold or without any, an angry or robbed keeper who
// keeps what it is given, gold that pays the debt, and what the keeper will not buy.
#include <gtest/gtest.h>

#include <string>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "society/shop_fixture.h"

namespace {

using move_test::was_told;

std::string &asked() {
    static std::string question;
    return question;
}

char &answer() {
    static char key = 'y';
    return key;
}

int &times_asked() {
    static int n = 0;
    return n;
}

int &remembered_when_asked() {
    static int kind = -1;
    return kind;
}

char answer_kept(const char *question, const char *, char) {
    asked() = question;
    times_asked()++;
    remembered_when_asked() =
        int((level.cells[u.x][u.y].memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT) - 1;
    return answer();
}

class ShopSellTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        windowprocs.win_yn_function = answer_kept;
        asked().clear();
        times_asked() = 0;
        answer() = 'y';
        u.gold = 0;
        keeper->gold = 1000;
        flags.sound = 1; // the keeper's words are heard
    }
    void TearDown() override {
        sellobj_state(0);
        ShopTest::TearDown();
    }
    // A known object of the hero's own, put down on the shop floor.
    object *put_down(int kind, long quantity = 1) {
        object *o = mksobj(kind, false, false);
        o->quantity = quantity;
        o->look_known = 1;
        o->cursed = o->blessed = 0;
        objects[kind].flags |= KF_KIND_KNOWN;
        place_object(o, 12, 7);
        return o;
    }
};

// A long sword is worth 15 and a keeper buys at half: 7 gold.
TEST_F(ShopSellTest, EachKindOfKeeperAndAnswerEndsTheSaleItsOwnWay) {
    struct sale_case {
        const char *what;
        int mode;  // the drop's selling mode
        char key;  // the answer to the keeper's question
        int kind;  // what is put down
        long gold; // the keeper's gold
        bool angry;
        int32_t robbed, debit;
        bool asks;           // the keeper asks
        const char *told;    // a part of what the hero is told or the question
        long hero_gold;      // the hero's gold after
        int32_t credit_left; // the hero's credit after
        int32_t debit_left, robbed_left;
        bool free;     // the thing stays the hero's, free to pick up
        long age = -1; // a candle's burning time left
    };
    const sale_case cases[] = {
        {"sold", 1, 'y', LONG_SWORD, 1000, false, 0, 0, true, "を金貨7枚で売った", 7, 0, 0, 0,
         false},
        {"kept by the hero", 1, 'n', LONG_SWORD, 1000, false, 0, 0, true, "値をつけた", 0, 0, 0, 0,
         true},
        {"all sold", 1, 'a', LONG_SWORD, 1000, false, 0, 0, true, "売りますか？", 7, 0, 0, 0,
         false},
        {"all kept", 1, 'q', LONG_SWORD, 1000, false, 0, 0, true, "売りますか？", 0, 0, 0, 0, true},
        {"short of gold", 1, 'y', LONG_SWORD, 3, false, 0, 0, true, "しかつけなかった", 3, 0, 0, 0,
         false},
        {"sold without asking", 0, 'n', LONG_SWORD, 1000, false, 0, 0, false, "の代償を受けとった",
         7, 0, 0, 0, false},
        {"for credit", 1, 'y', LONG_SWORD, 0, false, 0, 0, true, "預け金で受けとった", 0, 6, 0, 0,
         false},
        {"credit refused", 1, 'n', LONG_SWORD, 0, false, 0, 0, true, "今のところは支払えない", 0, 0,
         0, 0, true},
        {"credit without asking", 0, 'n', LONG_SWORD, 0, false, 0, 0, false,
         "6ゴールド分の預け金を得た", 0, 6, 0, 0, false},
        {"to an angry keeper", 1, 'y', LONG_SWORD, 1000, true, 0, 0, false, "このクソったれ！", 0,
         0, 0, 0, false},
        {"to a robbed keeper", 1, 'y', LONG_SWORD, 1000, false, 50, 0, false, "寄贈をどうも", 0, 0,
         0, 0, false},
        {"while selling is off", 2, 'y', LONG_SWORD, 1000, false, 0, 0, false, "", 0, 0, 0, 0,
         true},
        {"worth nothing", 1, 'y', IRON_CHAIN, 1000, false, 0, 0, false, "興味がないようだ", 0, 0, 0,
         0, true},
        {"a burnt-down candle", 1, 'y', WAX_CANDLE, 1000, false, 0, 0, false, "興味がないようだ", 0,
         0, 0, 0, true, 10},
        {"gold over the debt", 1, 'y', GOLD_PIECE, 1000, false, 0, 30, false, "70ゴールドを預けた",
         0, 70, 0, 0, false},
        {"gold under the debt", 1, 'y', GOLD_PIECE, 1000, false, 0, 130, false,
         "借金は一部支払われた", 0, 0, 30, 0, false},
        {"gold to a robbed keeper", 1, 'y', GOLD_PIECE, 1000, false, 40, 0, false, "寄贈をどうも",
         0, 0, 0, 0, false},
    };
    for (const sale_case &c : cases) {
        SCOPED_TRACE(c.what);
        move_test::told().clear();
        asked().clear();
        times_asked() = 0;
        u.gold = 0;
        keeper->gold = c.gold;
        keeper->peaceful = !c.angry;
        e->robbed = c.robbed;
        e->debit = e->loan = c.debit;
        e->credit = 0;
        answer() = c.key;
        sellobj_state(c.mode);
        object *o = put_down(c.kind, c.kind == GOLD_PIECE ? 100 : 1);
        if (c.age >= 0) {
            o->age = c.age;
        }
        sellobj(o, 12, 7);
        EXPECT_EQ(times_asked(), c.asks ? 1 : 0);
        EXPECT_TRUE(was_told(c.told) || asked().find(c.told) != std::string::npos) << asked();
        EXPECT_EQ(u.gold, c.hero_gold);
        EXPECT_EQ(keeper->gold, c.gold - c.hero_gold);
        EXPECT_EQ(e->credit, c.credit_left);
        EXPECT_EQ(e->debit, c.debit_left);
        EXPECT_EQ(e->loan, c.debit_left);
        EXPECT_EQ(e->robbed, c.robbed_left);
        if (c.kind != GOLD_PIECE) {
            EXPECT_EQ(bool(o->free_of_charge), c.free);
        }
        EXPECT_FALSE(o->unpaid);
        keeper->peaceful = 1;
        pacify_shk(keeper);
    }
}

// One answer serves a whole drop: 'a' sells the rest without asking, 'q' keeps the rest.
TEST_F(ShopSellTest, TheAnswerToTheFirstThingServesTheRestOfTheDrop) {
    for (char key : {'a', 'q'}) {
        SCOPED_TRACE(key);
        u.gold = 0;
        keeper->gold = 1000;
        times_asked() = 0;
        answer() = key;
        sellobj_state(1);
        object *first = put_down(LONG_SWORD), *second = put_down(LONG_SWORD);
        sellobj(first, 12, 7);
        sellobj(second, 12, 7);
        EXPECT_EQ(times_asked(), 1);
        EXPECT_EQ(u.gold, key == 'a' ? 14 : 0);
        EXPECT_EQ(bool(second->free_of_charge), key == 'q');
    }
}

// A thing of the hero's put down in a shop lies remembered under him while the keeper's offer
// for it waits on a key: a save taken there keeps what a restore's redraw would remember.
TEST_F(ShopSellTest, WhatIsPutDownIsRememberedWhileTheKeepersOfferWaits) {
    see_all();
    object *sword = held(LONG_SWORD); // just let go of, as a drop has it
    remembered_when_asked() = -1;
    sellobj_state(1);
    dropy(sword);
    EXPECT_EQ(times_asked(), 1);
    EXPECT_EQ(remembered_when_asked(), LONG_SWORD);
    EXPECT_EQ(u.gold, 7);
}

// A meal begun with no room left in the pack is put down where the hero stands: in a shop that
// is no offer to the keeper, who neither asks, nor pays, nor says it is of no interest.
TEST_F(ShopSellTest, AMealBegunWithAFullPackIsPutDownUnsold) {
    for (int i = 0; i < 52; i++) {
        object *rock = held(ROCK);
        rock->enchantment = static_cast<int8_t>(i); // each its own entry
        (void)addinv(rock);
    }
    object *ration = addinv(held(FOOD_RATION));
    ASSERT_EQ(inv_cnt(), 53);
    object *meal = touchfood(ration);
    EXPECT_EQ(meal, ration);
    EXPECT_EQ(meal->place, OBJ_FLOOR);
    EXPECT_GT(meal->eaten, 0u) << "begun";
    EXPECT_EQ(times_asked(), 0);
    EXPECT_EQ(u.gold, 0);
    EXPECT_EQ(keeper->gold, 1000);
    EXPECT_FALSE(was_told("代償を受けとった"));
    EXPECT_FALSE(was_told("興味がない"));
    obj_extract_self(meal);
    while (object *o = invent) {
        freeinv(o);
    }
}

// Something of the shop's put back down only goes off the bill: no offer and no word.
TEST_F(ShopSellTest, AnUnpaidThingPutBackGoesOffTheBill) {
    object *o = mksobj(LONG_SWORD, false, false);
    o->look_known = 1;
    objects[LONG_SWORD].flags |= KF_KIND_KNOWN;
    addtobill(o, true, false, true);
    ASSERT_TRUE(o->unpaid);
    place_object(o, 12, 7);
    move_test::told().clear();
    sellobj_state(1);
    sellobj(o, 12, 7);
    EXPECT_EQ(e->bill_count, 0);
    EXPECT_FALSE(o->unpaid);
    EXPECT_EQ(times_asked(), 0);
    EXPECT_TRUE(move_test::told().empty());
    EXPECT_EQ(u.gold, 0);
}

} // namespace
