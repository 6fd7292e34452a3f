// Trouble with a keeper on a shop laid in memory: what a robbery costs and the peace that
// payment makes, the Kops sent away, the charisma-smoothed prices of the services, the fees for
// using up unpaid goods, the keeper's talk, its reminder to a debtor, its mending of a wall, and
// the window the price list is shown in.
#include <gtest/gtest.h>

#include <string>

#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "display/objnam.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/steed.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "society/shop_fixture.h"

namespace {

using move_test::told;
using move_test::was_told;
using ShopTroubleTest = shop_test::ShopTest;

// Walks the level's monster list and counts by monster class, so sergeants count along with plain
// Kops. The hit point test leaves out a Kop that is dead but still linked in the list.
int count_kops() {
    int n = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        n += m->hp > 0 && m->form->mlet == S_KOP;
    }
    return n;
}

// Credit is set against the debt first and the remainder becomes the robbery: 100 owed with 100 in
// credit leaves 0 and no crime, 100 owed with 30 in credit leaves 70. Debit and credit both end at
// 0 in either case.
TEST_F(ShopTroubleTest, LeavingOwingIsARobberyOfWhatTheCreditDoesNotCover) {
    struct robbery {
        const char *what;
        int32_t debit, credit;
        bool robbed;
        int32_t sum;
    } cases[] = {
        {"the credit pays it all", 100, 100, false, 0},
        {"the credit pays a part", 100, 30, true, 70},
    };
    for (const robbery &c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows share one keeper, so its temper and accounts are put back before each one.
        // Otherwise anger or a robbed sum left by one row could decide the result of the next.
        pacify_shk(keeper);
        e->robbed = 0;
        e->following = 0;
        e->debit = c.debit;
        e->credit = c.credit;
        told().clear();
        EXPECT_EQ(rob_shop(keeper), c.robbed);
        EXPECT_EQ(e->robbed, c.sum);
        EXPECT_EQ(e->debit, 0);
        EXPECT_EQ(e->credit, 0);
        EXPECT_EQ(e->following, c.robbed);
        EXPECT_EQ(keeper->peaceful, !c.robbed);
        // The text holds the 70 of the second row as a literal. A new robbed row with another sum
        // would need its own text here.
        EXPECT_EQ(was_told("商品を70ゴールド分盗んだ．"), c.robbed);
    }
}

TEST_F(ShopTroubleTest, PeaceMadeWithTheLastAngryKeeperSendsTheKopsAway) {
    // An unpaid debit turns leaving into a robbery, which gives the peace made below something to
    // forgive.
    e->debit = 50;
    ASSERT_TRUE(rob_shop(keeper));
    map_pos here = {u.x, u.y};
    makekops(&here);
    // At least two must be present before the peace, or the count of 0 afterwards would prove
    // nothing.
    ASSERT_GT(count_kops(), 1) << "a level 1 alarm brings 1 + rnd(5) Kops and their sergeants";
    told().clear();
    make_happy_shk(keeper, false);
    EXPECT_TRUE(keeper->peaceful);
    EXPECT_EQ(e->following, 0);
    EXPECT_EQ(e->robbed, 0);
    EXPECT_EQ(count_kops(), 0);
    EXPECT_TRUE(was_told("罪が許されたと感じた．"));
}

// Charisma scales the price first, with fractions dropped, and the bounds are applied to the
// result: 25 x 11/10 gives 27 and 25 x 21/10 gives 52. High charisma also lowers the ceiling, here
// from 250 to 210. An upper bound of -1 means no ceiling, so 170 passes unchanged.
TEST_F(ShopTroubleTest, ServicePricesFollowCharismaAndTheirBounds) {
    struct smoothing {
        const char *what;
        int charisma;
        long price, lower, upper, expected;
    } cases[] = {
        {"charisma 25: times 11/10, above the lower bound", 25, 25, 25, 750, 27},
        {"charisma 3: times 21/10", 3, 25, 25, 750, 52},
        {"charisma 8: times 17/10", 8, 100, 25, -1, 170},
        {"charisma 18 cuts the upper bound by 8 x 5", 18, 1000, 50, 250, 210},
        {"a price below the lower bound is raised to it", 16, 10, 50, 250, 50},
    };
    for (const smoothing &c : cases) {
        SCOPED_TRACE(c.what);
        u.attr_base[A_CHA] = u.attr_max[A_CHA] = static_cast<int8_t>(c.charisma);
        // The charge is rewritten through the pointer, so each row works on its own copy of the
        // price.
        long price = c.price;
        shk_smooth_charge(&price, c.lower, c.upper);
        EXPECT_EQ(price, c.expected);
    }
}

// The fee is the price from get_cost divided by the row's divisor, with the fraction dropped. A
// divisor of 0 only marks a row that expects no fee; it is tested before the division and never
// divides.
TEST_F(ShopTroubleTest, UsingUpUnpaidGoodsAddsItsFeeToTheDebit) {
    flags.sound = 1;
    struct usage {
        const char *what;
        int kind;
        int charges;
        int divisor; // of get_cost; 0: no fee
    } cases[] = {
        {"a wand of one charge costs its whole price", WAN_STRIKING, 1, 1},
        {"a wand of two charges a quarter", WAN_STRIKING, 2, 4},
        {"a wand without charges nothing", WAN_STRIKING, 0, 0},
        {"a torch half, whatever its charges", TORCH, 0, 2},
        {"a magic marker half", MAGIC_MARKER, 50, 2},
        {"a can of grease a tenth", CAN_OF_GREASE, 10, 10},
    };
    for (const usage &c : cases) {
        SCOPED_TRACE(c.what);
        object *o = held(c.kind);
        // The enchantment field holds the number of charges for tools and wands.
        o->enchantment = static_cast<int8_t>(c.charges);
        o->unpaid = 1;
        // The fee is added to whatever is already owed, so the debit starts at 0 to make it equal
        // this one fee.
        e->debit = 0;
        // The price is asked for rather than written down, so the rows check only the fraction
        // taken and not what the goods cost.
        const long price = get_cost(o, keeper);
        check_unpaid(o);
        EXPECT_EQ(e->debit, c.divisor ? price / c.divisor : 0);
        // The unpaid mark was set by hand with no bill entry behind it, so it is taken off again
        // before the object is left to the fixture.
        o->unpaid = 0;
    }
}

TEST_F(ShopTroubleTest, AKeeperAsleepAndHeldChargesTheFeeSilently) {
    flags.sound = 1;
    object *o = held(WAN_STRIKING);
    o->enchantment = 1;
    o->unpaid = 1;
    // Sleep alone does not silence the keeper. Only when it is also unable to move, as set further
    // down, does the fee go unspoken.
    keeper->asleep = 1;
    check_unpaid(o);
    EXPECT_TRUE(was_told("使用料は，")) << "asleep but able to move, it still speaks";
    told().clear();
    keeper->can_move = 0;
    // Cleared so that the check at the end sees the silent fee alone and not the one charged while
    // the keeper still spoke.
    e->debit = 0;
    check_unpaid(o);
    EXPECT_FALSE(was_told("使用料は，"));
    EXPECT_GT(e->debit, 0);
    o->unpaid = 0;
}

TEST_F(ShopTroubleTest, TheKeepersTalkFollowsItsAccountsAndItsPurse) {
    if (std::string(shkname(keeper)) == "Bostel") {
        GTEST_SKIP() << "this keeper has remarks of its own";
    }
    // The first two rows stand on either side of the limit at 50 gold. The account rows use a
    // middling 500, so the purse gives no cause for complaint or boasting, and each sets a single
    // account, which leaves the order of precedence between accounts untested.
    struct talk {
        const char *what;
        int32_t gold, debit, credit, robbed;
        const char *says;
    } cases[] = {
        {"49 gold: bad business", 49, 0, 0, 0, "商売がうまくいってないと愚痴をこぼした．"},
        {"50 gold: shoplifting", 50, 0, 0, 0, "万引の問題について話した．"},
        {"4001 gold: good business", 4001, 0, 0, 0, "商売がうまくいっていると言った．"},
        {"a debt is pressed", 500, 30, 0, 0, "あなたには30ゴールドの貸しがあると念を押した．"},
        {"a credit is offered", 500, 0, 40, 0, "40ゴールド分の預り金を使うよう勧めた．"},
        {"a robbery is lamented", 500, 0, 0, 9, "最近強盗されたことについて愚痴をこぼした．"},
    };
    for (const talk &c : cases) {
        SCOPED_TRACE(c.what);
        keeper->gold = c.gold;
        e->debit = c.debit;
        e->credit = c.credit;
        e->robbed = c.robbed;
        told().clear();
        shk_chat(keeper);
        EXPECT_TRUE(was_told(c.says));
    }
}

TEST_F(ShopTroubleTest, AFollowingKeeperRemindsItsDebtorOrGivesUpOnAStranger) {
    flags.sound = 1;
    e->following = 1;
    // The keeper follows a customer by name. With the hero's own name here it asks for payment;
    // with another name, as later in this test, it gives up.
    std::snprintf(e->customer, sizeof e->customer, "%s", plname);
    keeper->peaceful = 1;
    // The old grid cell is emptied before the keeper is placed beside the hero, or the grid would
    // show it on two squares.
    level.monster_grid[keeper->x][keeper->y] = nullptr;
    place_monster(keeper, u.x + 1, u.y);
    // followmsg holds the turn of the last reminder. At 0, with the clock at 100, a new one is
    // due; at turn 104 only 4 turns have passed since the one at 100, so the keeper stays quiet.
    followmsg = 0;
    moves = 100;
    (void)shk_move(keeper);
    EXPECT_TRUE(was_told("支払いを忘れていませんか？"));
    EXPECT_EQ(followmsg, 100);
    told().clear();
    moves = 104;
    (void)shk_move(keeper);
    EXPECT_FALSE(was_told("支払いを忘れていませんか？")) << "at most once in five turns";

    std::snprintf(e->customer, sizeof e->customer, "%s", "Someone");
    keeper->peaceful = 1;
    told().clear();
    shk_chat(keeper);
    EXPECT_TRUE(was_told("Someoneを探しています．"));
    EXPECT_EQ(e->following, 0);
}

TEST_F(ShopTroubleTest, AWallIsMendedFiveTurnsOnAndWhatLayInTheHoleGoesIntoTheShop) {
    // the shop's east wall at (17, 6), dug through
    level.cells[17][6].terrain = TER_VERTICAL_WALL;
    monstermoves = 200;
    // The damage is recorded while the cell is still a wall, because the mending puts back the
    // terrain noted here. Recorded after the change to corridor, there would be no wall to
    // restore.
    add_damage(17, 6, 200);
    level.cells[17][6].terrain = TER_CORRIDOR;
    object *o = mksobj_at(DAGGER, 17, 6, false, false);
    monstermoves = 204;
    remove_damage(keeper, false);
    EXPECT_NE(level.damage_list, nullptr) << "four turns on it waits";
    // The damage dates from turn 200, so at 205 exactly five turns have passed and the wall is
    // due.
    monstermoves = 205;
    remove_damage(keeper, false);
    EXPECT_EQ(level.damage_list, nullptr);
    EXPECT_EQ(level.cells[17][6].terrain, TER_VERTICAL_WALL);
    // inside_shop answers with a room number, which is the index in rooms plus ROOMOFFSET. The
    // object's coordinates are read after the mending, so they tell where it was thrown.
    EXPECT_EQ(inside_shop(o->x, o->y), shop + ROOMOFFSET) << "thrown into the shop";
}

TEST_F(ShopTroubleTest, TheKeepersDeathDropsItsShopsDamage) {
    level.cells[17][6].terrain = TER_VERTICAL_WALL;
    add_damage(17, 6, 200);
    ASSERT_NE(level.damage_list, nullptr);
    // With true the record is dropped at once: the clock has not moved since the damage was added,
    // so the five turn wait plays no part.
    remove_damage(keeper, true);
    EXPECT_EQ(level.damage_list, nullptr);
}

TEST_F(ShopTroubleTest, TheOwnerWordIsTheKeepersForItsGoodsAndNoneForTheHerosOwn) {
    object *own = held(DAGGER);
    // The place is set by hand without linking the object into the pack, which is enough for the
    // ownership question.
    own->place = OBJ_INVENT;
    char buf[OBJ_NAME_BUFSZ];
    EXPECT_STREQ(shk_your(buf, own), "");
    own->unpaid = 1;
    EXPECT_EQ(std::string(shk_your(buf, own)), std::string(shkname(keeper)) + "の");
    EXPECT_STREQ(Shk_Your(buf, own), buf);
    own->unpaid = 0;
    // The fixture frees only those held objects whose place is OBJ_FREE, so leaving OBJ_INVENT
    // here would leak the dagger.
    own->place = OBJ_FREE;
    // This sword is not marked unpaid. It counts as the keeper's because it lies on the shop
    // floor, until free_of_charge marks it as the hero's.
    object *goods = mksobj_at(LONG_SWORD, u.x, u.y, false, false);
    EXPECT_EQ(std::string(shk_your(buf, goods)), std::string(shkname(keeper)) + "の");
    goods->free_of_charge = 1;
    EXPECT_STREQ(shk_your(buf, goods), "");
}

winid last_window_kind = 0;
// Stands in for the window port's create call: it notes the kind asked for and returns 1 as the
// window id.
winid record_kind(int kind) {
    last_window_kind = kind;
    return 1;
}

TEST_F(ShopTroubleTest, ThePriceListIsATextWindow) {
    windowprocs.win_create_qzwindow = record_kind;
    // Two things on the hero's square make a pile, and the quote below is given the top object of
    // it.
    object *a = mksobj_at(DAGGER, u.x, u.y, false, false);
    (void)mksobj_at(LONG_SWORD, u.x, u.y, false, false);
    ASSERT_NE(shop_object(u.x, u.y), nullptr);
    price_quote(level.object_grid[u.x][u.y]);
    EXPECT_EQ(last_window_kind, WINDOW_TEXT);
    (void)a;
}

} // namespace
