// The shop bill on a shop laid in memory: its bound of 200 lines, split and used-up stacks, the
// anger surcharge there and back, which squares cost money, what each keeper buys, and the
// hero's credit spent on goods and on gold picked up.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/decl.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/wield.h"
#include "monsters/makemon.h"
#include "persist/savelev.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "society/shop_fixture.h"
#include "support/level_support.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using ShopBillTest = shop_test::ShopTest;

// The coordinates here carry the later tests: the door is at (9,7), the keeper's post one step
// inside at (10,7), and the goods lie beyond it. The post is within the room, yet nothing on it
// costs money.
TEST_F(ShopBillTest, TheKeeperStandsInsideItsDoorAndOnlyTheFloorBeyondCosts) {
    EXPECT_EQ(keeper->x, 10);
    EXPECT_EQ(keeper->y, 7);
    EXPECT_EQ(e->door_x, 9);
    EXPECT_EQ(e->own_x, 10);
    EXPECT_TRUE(keeper->peaceful);
    EXPECT_NE(shkname(keeper)[0], '\0');
    struct square {
        int x, y;
        bool costly;
    } squares[] = {{12, 7, true}, {16, 9, true}, {10, 7, false}, // the keeper's own spot
                   {9, 7, false}, {9, 6, false}, {11, 4, false}, // door and walls
                   {20, 7, false}};
    for (const square &s : squares) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        EXPECT_EQ(costly_spot(s.x, s.y), s.costly);
    }
    // inside_shop answers with a room number raised by ROOMOFFSET, not the bare room index, and 0
    // for a room that is no shop. A second, ordinary room shows that merely being in a room is not
    // enough.
    int plain = room_at(30, 5, 34, 9);
    EXPECT_EQ(inside_shop(32, 7), 0) << "room " << plain + ROOMOFFSET << " is no shop";
    EXPECT_EQ(inside_shop(12, 7), shop + ROOMOFFSET);
}

TEST_F(ShopBillTest, TheTwoHundredAndFirstThingIsFreeAndNotOnTheBill) {
    // A separate rock goes in on each pass, so each takes a line of its own and the bill ends
    // exactly full.
    for (int i = 0; i < BILLSZ; i++) {
        addtobill(held(ROCK), true, false, true);
    }
    ASSERT_EQ(e->bill_count, BILLSZ);
    object *extra = held(ROCK);
    addtobill(extra, true, false, true);
    EXPECT_TRUE(was_told("それをただで手に入れた！"));
    EXPECT_EQ(e->bill_count, BILLSZ);
    // With no line to record it, the thing must not be marked unpaid either, or it would be owed
    // with nothing on the bill to pay off.
    EXPECT_FALSE(extra->unpaid);
}

TEST_F(ShopBillTest, ASplitStackIsBilledAsTwoLinesAtOnePrice) {
    object *arrows = held(ARROW, 5);
    arrows->place = OBJ_INVENT;
    addtobill(arrows, true, false, true);
    ASSERT_EQ(e->bill_count, 1);
    // The price on a line is for one thing, not for the stack, so splitting 5 into 3 and 2 must
    // change the quantities and leave this number alone.
    const int32_t price = e->bill[0].price;
    object *two = splitobj(arrows, 2);
    // The split makes a second object, which the test has to track in loose until the bill takes
    // it over below.
    loose.push_back(two);
    ASSERT_EQ(e->bill_count, 2);
    bill_entry *a = onbill(arrows, keeper, true), *b = onbill(two, keeper, true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->quantity, 3);
    EXPECT_EQ(b->quantity, 2);
    EXPECT_EQ(b->price, price);
    // the two used up: still owed, named by the record kept on the used-up list
    arrows->next = nullptr;
    // Both next links are cleared and the split stack is marked OBJ_FREE, so that obfree is handed
    // an object that hangs on no chain.
    two->next = nullptr;
    two->place = OBJ_FREE;
    loose.pop_back(); // the bill keeps it now
    // An unpaid thing is not released here: obfree moves it to billobjs and marks its line used
    // up. That is why it had to leave loose first, or it would have two owners.
    obfree(two, nullptr);
    b = &e->bill[1];
    EXPECT_TRUE(b->used_up);
    ASSERT_EQ(billobjs, two);
    EXPECT_EQ(two->place, OBJ_ONBILL);
    EXPECT_EQ(bp_to_obj(b), two);
    arrows->place = OBJ_FREE;
}

// A thing used up in the hero's hands stays owed as a copy on the bill: the copy is worn by
// nobody and burns nowhere, while the thing itself keeps its slot and its light.
TEST_F(ShopBillTest, TheBillsCopyOfAThingInHandIsWornByNobodyAndBurnsNowhere) {
    struct row {
        const char *what;
        int kind;
        int quantity;
    } rows[] = {
        {"wielded candles lit", WAX_CANDLE, 2},
        {"a wielded torch burning", TORCH, 1},
        {"a wielded lamp lit", OIL_LAMP, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        object *light = addinv(held(r.kind, r.quantity));
        light->age = 400;
        // The order matters: the thing is billed first because bill_dummy_object works on an
        // unpaid one, then wielded and lit, so there is a worn mask, a flame and a timer that the
        // copy could wrongly inherit.
        addtobill(light, true, false, true);
        ASSERT_TRUE(light->unpaid);
        setuwep(light);
        begin_burn(light, false);
        ASSERT_TRUE(light->lit);
        // The debt passes to a new object at the head of billobjs, and the thing in hand stops
        // being unpaid.
        bill_dummy_object(light);
        ASSERT_NE(billobjs, nullptr);
        object *copy = billobjs;
        EXPECT_NE(copy, light);
        EXPECT_EQ(copy->place, OBJ_ONBILL);
        EXPECT_EQ(copy->worn_mask, 0);
        EXPECT_FALSE(copy->lit);
        EXPECT_EQ(copy->timer_count, 0);
        EXPECT_EQ(object_record_fault(copy), object_fault::none) << "the level writer takes it";
        EXPECT_FALSE(obj_sheds_light(copy));
        EXPECT_EQ(uwep, light) << "the thing itself stays in hand";
        EXPECT_TRUE(light->lit);
        EXPECT_TRUE(obj_sheds_light(light));
        EXPECT_FALSE(light->unpaid);
        // The flame, the wielding and the pack slot are undone before setpaid closes the bill, so
        // the next row starts with empty hands and finds its own copy in billobjs.
        end_burn(light, false);
        setuwep(nullptr);
        freeinv(light);
        setpaid(keeper);
    }
}

TEST_F(ShopBillTest, TakingBackPartOfAStackLeavesTheRestOwedUnderANewId) {
    object *darts = held(DART, 5);
    addtobill(darts, true, false, true);
    const uint32_t id = darts->id;
    // The line still says 5 while the stack now holds 3. Taking the stack back therefore leaves 5
    // - 3 = 2 owed, kept as a used-up object with a new id, since the old id still belongs to the
    // darts in hand.
    darts->quantity = 3; // two went elsewhere, used up
    sub_one_frombill(darts, keeper);
    EXPECT_FALSE(darts->unpaid);
    ASSERT_EQ(e->bill_count, 1);
    EXPECT_NE(e->bill[0].object_id, id);
    EXPECT_EQ(e->bill[0].quantity, 2);
    EXPECT_TRUE(e->bill[0].used_up);
    ASSERT_NE(billobjs, nullptr);
    EXPECT_EQ(billobjs->quantity, 2);
    EXPECT_EQ(billobjs->id, e->bill[0].object_id);
}

// An angry keeper asks a third more of everything than a calm one, and only the keeper asking
// counts: a price quoted with no keeper carries no anger.
TEST_F(ShopBillTest, AnAngryKeeperAsksAThirdMore) {
    object *sword = held(LONG_SWORD); // cost 15
    // An unidentified thing whose id divides by four is itself asked a third more, 20 instead of
    // 15, which would be mixed up with the keeper's anger. Adding one to such an id, say 12 to 13,
    // rules that out.
    if (sword->id % 4 == 0) {
        sword->id++; // no surcharge for an odd-looking unknown
    }
    EXPECT_EQ(get_cost(sword, keeper), 15);
    rile_shk(keeper);
    EXPECT_EQ(get_cost(sword, keeper), 20);
    EXPECT_EQ(get_cost(sword, nullptr), 15);
    pacify_shk(keeper);
    EXPECT_EQ(get_cost(sword, keeper), 15);
}

TEST_F(ShopBillTest, AngerRaisesTheBillAndPeaceBringsItBack) {
    object *rock = held(ROCK);
    addtobill(rock, true, false, true);
    // Seven does not divide by three, so the rounding shows: a third rounded up is 3, which makes
    // 10. Peace must then give back exactly 7, with no coin gained or lost on the way.
    e->bill[0].price = 7;
    rile_shk(keeper);
    EXPECT_FALSE(keeper->peaceful);
    EXPECT_EQ(e->bill[0].price, 10);
    // Were the surcharge applied again, 10 would grow by 4 to 14.
    rile_shk(keeper);
    EXPECT_EQ(e->bill[0].price, 10) << "the surcharge comes once";
    pacify_shk(keeper);
    EXPECT_EQ(e->bill[0].price, 7);
    // a keeper turned hostile behind the shop's back is riled when it is looked up
    keeper->peaceful = 0;
    (void)shop_keeper(shop + ROOMOFFSET);
    EXPECT_EQ(e->bill[0].price, 10);
    keeper->peaceful = 1;
}

TEST_F(ShopBillTest, EachKeeperBuysWhatItsShopDealsIn) {
    struct deal {
        int row;
        int kind;
        bool buys;
    } deals[] = {{SHOP_GENERAL, FORTUNE_COOKIE, true},
                 {9, FIGURINE, true},
                 {9, FORTUNE_COOKIE, false},
                 {SHOP_FROZEN_FOOD, TIN, true},
                 {SHOP_FROZEN_FOOD, CORPSE, false},
                 {4, BULLET, true},
                 {4, ARROW, true},
                 {4, POT_WATER, false}};
    for (const deal &d : deals) {
        SCOPED_TRACE(testing::Message() << "row " << d.row << " kind " << d.kind);
        // The keeper's trade is read from its shop record, so changing shop_kind is enough to try
        // another row without building another shop. Tins and corpses are both food, yet the
        // frozen food row takes only the tins.
        e->shop_kind = RM_SHOP_BASE + d.row;
        EXPECT_EQ(saleable(keeper, held(d.kind)), d.buys);
    }
    e->shop_kind = RM_SHOP_BASE;
}

TEST_F(ShopBillTest, CreditPaysWhatItCoversAndOnlyTheRestLeavesThePurse) {
    // The rows cover no credit, more than enough, exactly enough and too little. In the last, 30
    // credit goes first and the purse pays the other 20, leaving 80 of 100.
    struct payment {
        int32_t credit;
        long price;
        int32_t credit_after;
        int32_t gold_after;
    } payments[] = {{0, 50, 0, 50}, {60, 50, 10, 100}, {50, 50, 0, 100}, {30, 50, 0, 80}};
    for (const payment &p : payments) {
        SCOPED_TRACE(testing::Message() << p.credit << " credit, price " << p.price);
        u.gold = 100;
        e->credit = p.credit;
        pay(p.price, keeper);
        EXPECT_EQ(e->credit, p.credit_after);
        EXPECT_EQ(u.gold, p.gold_after);
    }
}

TEST_F(ShopBillTest, GoldPickedUpSpendsTheCreditFirstThenBecomesDebt) {
    // Of the 50 gold picked up, 30 is covered by the credit; the other 20 is entered both as debit
    // and as loan.
    e->credit = 30;
    costly_gold(12, 7, 50);
    EXPECT_EQ(e->credit, 0);
    EXPECT_EQ(e->debit, 20);
    EXPECT_EQ(e->loan, 20);
    EXPECT_TRUE(was_told("預け金は帳消しになった．"));
    costly_gold(12, 7, 5);
    EXPECT_EQ(e->debit, 25);
    EXPECT_TRUE(was_told("借金は5ゴールド分増えた．"));
    // the keeper's own spot is not the shop's: its gold costs nothing
    costly_gold(10, 7, 5);
    EXPECT_EQ(e->debit, 25);
}

TEST_F(ShopBillTest, SumsOfMoneyStopAtTheirLimitAndNeverWrap) {
    addtobill(held(ROCK, 3), true, false, true);
    // Three rocks at this price come to far more than 32 bits hold, so the sum has to be capped,
    // not merely added.
    e->bill[0].price = INT32_MAX - 1;
    EXPECT_EQ(addupbill(keeper), INT32_MAX);
    // Only 5 more fits on top of this debit, so adding the bill, and later the 100 gold, must stop
    // at the limit.
    e->debit = e->loan = INT32_MAX - 5;
    EXPECT_EQ(shop_debt(e), INT32_MAX);
    costly_gold(12, 7, 100);
    EXPECT_EQ(e->debit, INT32_MAX);
    EXPECT_EQ(e->loan, INT32_MAX);
    rile_shk(keeper);
    EXPECT_EQ(e->bill[0].price, INT32_MAX) << "the surcharge on top of the most";
    pacify_shk(keeper);
    // The raised price was cut off at the limit, so the earlier one cannot be worked out again;
    // the test asks only that it stay positive.
    EXPECT_GT(e->bill[0].price, 0);
    e->debit = e->loan = 0;
}

TEST_F(ShopBillTest, ARecordWithABillPastItsBoundOrAStrangePostIsNoShopRecord) {
    // The undamaged record must pass first; otherwise the refusals below would prove nothing about
    // the damage done.
    ASSERT_TRUE(shop_extension_ok(reinterpret_cast<const uint8_t *>(e)));
    shop_extension good = *e;
    struct damage {
        const char *what;
        void (*spoil)(shop_extension &);
    } damages[] = {
        {"201 lines", [](shop_extension &x) { x.bill_count = BILLSZ + 1; }},
        {"a negative count", [](shop_extension &x) { x.bill_count = -1; }},
        {"a kind that is no shop", [](shop_extension &x) { x.shop_kind = 12; }},
        {"a door off the map", [](shop_extension &x) { x.door_x = 90; }},
        {"an unending name", [](shop_extension &x) { std::memset(x.keeper_name, 'a', 32); }},
        {"a line of nothing",
         [](shop_extension &x) {
             // The count is set to 1 so that the spoiled entry lies among the counted lines.
             x.bill_count = 1;
             x.bill[0] = {7, 0, {}, 10, 0};
         }},
        {"negative credit", [](shop_extension &x) { x.credit = -5; }},
    };
    for (const damage &d : damages) {
        SCOPED_TRACE(d.what);
        // A fresh copy for each row keeps one kind of damage from hiding behind another.
        shop_extension bad = good;
        d.spoil(bad);
        EXPECT_FALSE(shop_extension_ok(reinterpret_cast<const uint8_t *>(&bad)));
    }
}

} // namespace

namespace {

// Settling a dead hero's affairs takes two calls: paybill decides whether the keeper takes the
// pack, and finish_paybill then lays it on the floor. The checks on where things lie belong after
// the second call.
class ShopDeathTest : public ShopBillTest {
protected:
    // A stone of the shop's in the pack.
    object *pack(int kind) {
        object *o = mksobj(kind, false, false);
        (void)addinv(o);
        // This returns the object made here, not the result of addinv, so the tests pack two
        // different kinds, which do not merge into one stack.
        return o;
    }
    // Where each thing of the pack lies once the keeper has taken it.
    void expect_pack_at(int x, int y) {
        EXPECT_EQ(invent, nullptr);
        int there = 0;
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            there++;
        }
        // Two, because the tests that use this check each pack exactly two things.
        EXPECT_EQ(there, 2);
    }
};

TEST_F(ShopDeathTest, AKeeperOwedNothingGratefullyTakesTheDeadHerosPack) {
    pack(ROCK);
    pack(FLINT);
    EXPECT_TRUE(paybill(1));
    EXPECT_TRUE(was_told("はあなたの持ち物をありがたく受けとった．"));
    finish_paybill();
    expect_pack_at(12, 7);
}

TEST_F(ShopDeathTest, AHeroDeadInTheDoorwayLeavesHisPackOneStepInsideThePost) {
    pack(ROCK);
    pack(FLINT);
    hero_at(9, 7);
    EXPECT_TRUE(paybill(1));
    finish_paybill();
    // The door is x 9 and the post x 10, neither of which is a costly square, so the goods go to x
    // 11, the first square past the post.
    expect_pack_at(11, 7);
}

TEST_F(ShopDeathTest, AnUnpaidBillCostsTheDeadHeroHisGoldAndAllHeCarries) {
    pack(ROCK);
    object *bought = pack(FLINT);
    addtobill(bought, true, false, true);
    ASSERT_EQ(e->bill_count, 1);
    // The keeper takes the whole purse, not just the price of one stone, so all 100 must turn up
    // in its gold.
    u.gold = 100;
    const int32_t keeper_gold = keeper->gold;
    EXPECT_TRUE(paybill(1));
    EXPECT_TRUE(was_told("は近づき，あなたの持ち物すべてをもらった．"));
    EXPECT_EQ(u.gold, 0);
    EXPECT_EQ(keeper->gold, keeper_gold + 100);
    EXPECT_EQ(e->bill_count, 0) << "the bill is closed";
    EXPECT_FALSE(bought->unpaid);
    finish_paybill();
    expect_pack_at(12, 7);
}

TEST_F(ShopDeathTest, ALampLitInTheDeadHerosPackLiesOnTheFloorPutOutWithItsBurnAndLight) {
    pack(ROCK);
    object *lamp = pack(OIL_LAMP);
    lamp->age = 500;
    begin_burn(lamp, false);
    ASSERT_TRUE(lamp->lit);
    EXPECT_TRUE(paybill(1));
    finish_paybill();
    expect_pack_at(12, 7);
    EXPECT_FALSE(lamp->lit);
    EXPECT_EQ(lamp->timer_count, 0) << "a burn left running on a lamp no longer lit";
    // The lit flag, the burn timer and the light source are kept in three separate places, so each
    // is checked; clearing one does not clear the others.
    for (light_source *ls = light_base; ls; ls = ls->next) {
        EXPECT_NE(ls->owner, lamp) << "its light still shining";
    }
}

TEST_F(ShopDeathTest, AHeroWhoEscapedOwesNoKeeperAnything) {
    pack(ROCK);
    // With -1 for an escape the answer is false and the pack stays with the hero, so there is
    // nothing for finish_paybill to lay down.
    EXPECT_FALSE(paybill(-1));
    EXPECT_NE(invent, nullptr);
}

// Paying with no keeper on the level: a hero who sees, or who is blind but telepathic by the
// property or by his form, knows no one is there to be paid; a blind one without says so.
using NoKeeperTest = MoveTest;

TEST_F(NoKeeperTest, PayingTellsWhatTheHeroCanKnow) {
    room_at(10, 5, 16, 9);
    hero_at(12, 7);
    const struct {
        const char *why;
        uint32_t blinded, telepathy;
        int form;
        const char *said;
    } cases[] = {
        {"seeing", 0, 0, NON_PM, "支払いを受けとる店主はここにはいないようだ．"},
        {"blind", 50, 0, NON_PM, "見ることができない．．．"},
        {"blind with the property", 50, PROP_FROM_OUTSIDE, NON_PM,
         "支払いを受けとる店主はここにはいないようだ．"},
        {"blind in a mind flayer's form", 50, 0, PM_MIND_FLAYER,
         "支払いを受けとる店主はここにはいないようだ．"},
    };
    // The hero's form is held twice, as a number in u.species_now and as a pointer in
    // youmonst.form. Both are changed together for each case and put back at the end.
    species *own = youmonst.form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        u.props[prop::blinded].intrinsic = c.blinded;
        u.props[prop::telepathy].intrinsic = c.telepathy;
        u.species_now = c.form == NON_PM ? u.species_natural : c.form;
        youmonst.form = c.form == NON_PM ? own : &mons[c.form];
        // Three of the four cases expect the same sentence, so one left over from an earlier case
        // would let a later one pass wrongly.
        told().clear();
        EXPECT_EQ(dopay(), 0);
        EXPECT_TRUE(was_told(c.said));
    }
    u.props[prop::blinded].intrinsic = u.props[prop::telepathy].intrinsic = 0;
    u.species_now = u.species_natural;
    youmonst.form = own;
}

} // namespace
