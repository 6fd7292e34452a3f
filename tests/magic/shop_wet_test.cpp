// Shop goods getting wet in the hero's hands: what the water does is told of the keeper's goods
// by the keeper's name, and of the hero's own by their name alone.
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

} // namespace
