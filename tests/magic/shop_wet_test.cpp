// Shop goods getting wet in the hero's hands: what the water does (wetting, thinning, rusting) is
// told of the keeper's goods by the keeper's name, and of the hero's own by their name alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/objnam.h"
#include "hero/invent.h"
#include "magic/potion.h"
#include "society/shop_fixture.h"

namespace {

using move_test::told;

class ShopWetTest : public shop_test::ShopTest {
protected:
    // A carried thing of the kind, on the keeper's bill when unpaid.
    object *carried(int kind, bool unpaid) {
        object *o = held(kind);
        o->cursed = o->blessed = 0;
        o = addinv(o);
        if (unpaid) {
            addtobill(o, true, false, true);
        }
        return o;
    }
    // The owner word a line about the thing starts with.
    std::string owner(bool unpaid) const {
        return unpaid ? std::string(shkname(keeper)) + "の" : std::string();
    }
    static bool told_exactly(const std::string &line) {
        return std::find(told().begin(), told().end(), line) != told().end();
    }
};

TEST_F(ShopWetTest, AThingThatOnlyGetsWetIsNamedWithItsOwner) {
    for (bool unpaid : {true, false}) {
        SCOPED_TRACE(unpaid ? "unpaid" : "the hero's own");
        object *apple = carried(APPLE, unpaid);
        ASSERT_EQ(apple->unpaid != 0, unpaid);
        const std::string name = xname(apple);
        told().clear();
        EXPECT_FALSE(get_wet(apple, false));
        EXPECT_TRUE(told_exactly(owner(unpaid) + name + "は濡れた．"));
        EXPECT_EQ(apple->unpaid != 0, unpaid) << "wetting an apple costs nothing";
    }
}

// A potion thinned in the shop is the keeper's until he bills it, so the first line names him
// and the second, of the hero's own bought potion, does not; amnesia thins it at one go.
TEST_F(ShopWetTest, AThinnedPotionIsNamedWithTheOwnerItHasAtThatMoment) {
    object *booze = carried(POT_BOOZE, true);
    std::string name = xname(booze);
    EXPECT_TRUE(get_wet(booze, false));
    EXPECT_TRUE(told_exactly(owner(true) + name + "は薄まった．"));
    EXPECT_FALSE(booze->unpaid) << "billed as spoilt";
    name = xname(booze);
    EXPECT_TRUE(get_wet(booze, false));
    EXPECT_TRUE(told_exactly(name + "はさらに薄まった．"));
    EXPECT_EQ(booze->kind, POT_WATER);

    object *juice = carried(POT_FRUIT_JUICE, true);
    name = xname(juice);
    EXPECT_TRUE(get_wet(juice, true));
    EXPECT_TRUE(told_exactly(owner(true) + name + "は完全に薄まった．"));
}

// Iron rusts one time in two; the line of the rust names the keeper of unpaid iron.
TEST_F(ShopWetTest, RustOnUnpaidIronIsNamedWithTheKeeper) {
    object *sword = carried(LONG_SWORD, true);
    const std::string name = xname(sword);
    for (int tries = 0; sword->erosion == 0 && tries < 64; tries++) {
        (void)get_wet(sword, false);
    }
    ASSERT_EQ(sword->erosion, 1);
    EXPECT_TRUE(told_exactly(owner(true) + name + "は錆びた．"));
}

} // namespace
