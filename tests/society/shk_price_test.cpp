// Shop prices: the asking price by charisma, the tourist's and the dunce cap's surcharge, an
// angry keeper's surcharge, the black market, and unidentified gems priced as real ones.
#include <gtest/gtest.h>

#include <cstring>

#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "society/shk.h"

namespace {

class ShopPriceTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        u.attr_base[A_CHA] = 12;
        u.exp_level = 1;
        u.hunger_state = 1;
    }
    void TearDown() override {
        for (object *o : made_) {
            o->place = OBJ_FREE;
            dealloc_obj(o);
        }
        uarmh = uarmu = nullptr;
        HeroTest::TearDown();
    }
    // A known object of the kind whose id is not a multiple of four.
    object *known(int kind) {
        object *o = mksobj(kind, false, false);
        o->look_known = 1;
        objects[kind].flags |= KF_KIND_KNOWN;
        if (o->id % 4 == 0) {
            o->id++;
        }
        made_.push_back(o);
        return o;
    }
    std::vector<object *> made_;
};

TEST_F(ShopPriceTest, CharismaBandsMoveTheAskingPrice) {
    struct row {
        int cha;
        long price; // of a long sword, cost 15
    } rows[] = {{3, 30},  {5, 30},  {6, 22},  {7, 22},  {8, 20}, {10, 20}, {11, 15},
                {15, 15}, {16, 12}, {17, 12}, {18, 10}, {19, 7}, {25, 7}};
    object *sword = known(LONG_SWORD);
    for (const row &r : rows) {
        SCOPED_TRACE(r.cha);
        u.attr_base[A_CHA] = static_cast<int8_t>(r.cha);
        EXPECT_EQ(get_cost(sword, nullptr), r.price);
    }
    // a cost-1 object halved is never free
    u.attr_base[A_CHA] = 19;
    EXPECT_EQ(get_cost(known(ARROW), nullptr), 1);
}

TEST_F(ShopPriceTest, SurchargesOfTheSuckerAndTheCapAndUnknownGoods) {
    object *sword = known(LONG_SWORD); // 15
    // a dunce cap worn: a third more
    object *cap = known(DUNCE_CAP);
    uarmh = cap;
    EXPECT_EQ(get_cost(sword, nullptr), 20);
    uarmh = nullptr;
    // a shirt with nothing over it: the same third, once
    object *shirt = known(HAWAIIAN_SHIRT);
    uarmu = shirt;
    EXPECT_EQ(get_cost(sword, nullptr), 20);
    uarmh = cap;
    EXPECT_EQ(get_cost(sword, nullptr), 20) << "the two never add up";
    uarmh = uarmu = nullptr;
    // an unidentified object with an id that is a multiple of four
    object *odd = mksobj(LONG_SWORD, false, false);
    made_.push_back(odd);
    odd->look_known = 0;
    odd->id = 12;
    EXPECT_EQ(get_cost(odd, nullptr), 20);
    odd->id = 13;
    EXPECT_EQ(get_cost(odd, nullptr), 15);
}

TEST_F(ShopPriceTest, BasePricesOfWaterTorchesAndEnchantment) {
    object *water = known(POT_WATER);
    EXPECT_EQ(getprice(water, false), 0);
    EXPECT_EQ(get_cost(water, nullptr), 5) << "nothing is sold for nothing";
    water->cursed = 1;
    EXPECT_EQ(getprice(water, false), objects[POT_WATER].cost);
    object *sword = known(LONG_SWORD);
    sword->enchantment = 3;
    EXPECT_EQ(getprice(sword, false), 45);
    object *torch = known(TORCH);
    struct row {
        int age;
        long price;
    } rows[] = {{0, 0},
                {10, objects[TORCH].cost / 4},
                {30, objects[TORCH].cost / 2},
                {60, objects[TORCH].cost}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.age);
        torch->age = r.age;
        EXPECT_EQ(getprice(torch, false), r.price);
    }
}

TEST_F(ShopPriceTest, AnArmedGrenadeIsWorthNothingBoughtOrSold) {
    for (int kind : {FRAG_GRENADE, GAS_GRENADE}) {
        SCOPED_TRACE(kind);
        object *grenade = known(kind);
        EXPECT_EQ(getprice(grenade, false), objects[kind].cost);
        grenade->locked = 1; // armed
        EXPECT_EQ(getprice(grenade, false), 0);
        EXPECT_EQ(getprice(grenade, true), 0);
        EXPECT_EQ(set_cost(grenade, nullptr), 0);
    }
}

TEST_F(ShopPriceTest, TheBlackMarketAsksFiftyTimesForMagicAndTwentyFiveForTheRest) {
    dungeon_topology.blackmarket_level = u.level_now;
    EXPECT_EQ(get_cost(known(LONG_SWORD), nullptr), 15 * 25);
    object *ring = known(RIN_ADORNMENT);
    EXPECT_EQ(get_cost(ring, nullptr), objects[RIN_ADORNMENT].cost * 50);
    dungeon_topology.blackmarket_level = {};
}

TEST_F(ShopPriceTest, UnknownGlassIsPricedAsTheRealGemOfItsColour) {
    object *glass = mksobj(WORTHLESS_RED_GLASS, false, false);
    made_.push_back(glass);
    glass->look_known = 0;
    const long ruby = objects[RUBY].cost, jasper = objects[JASPER].cost;
    u.birth_time = 0; // 0 mod the kind is below half the kind: the lesser stone
    EXPECT_EQ(getprice(glass, false), 0) << "glass is worthless";
    EXPECT_EQ(get_cost(glass, nullptr), jasper);
    u.birth_time = WORTHLESS_RED_GLASS - 1; // past half: the precious one
    EXPECT_EQ(get_cost(glass, nullptr), ruby);
}

} // namespace
