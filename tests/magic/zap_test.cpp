// The charge rule of wands: a charged wand spends one, an empty one almost never fires and,
// when it does, wrests its last charge and is left below empty; charges never run past it.
#include <cstring>
#include <string>

#include "core/decl.h"
#include "core/hero_fixture.h"
#include "core/rnd.h"
#include "dungeon/objects.h"
#include "magic/zap.h"

namespace {

// A zeroed wand on the fixture itself, never put in a pack or on the floor. Its charges are held
// in enchantment, which each test sets just before it calls zappable.
class ZapChargeTest : public HeroTest {
protected:
    object wand{};
    void SetUp() override {
        HeroTest::SetUp();
        wand.kind = WAN_STRIKING;
        wand.class_code = WAND_CLASS;
        wand.quantity = 1;
    }
};

TEST_F(ZapChargeTest, AChargedWandSpendsOneChargeAZap) {
    struct {
        int before, after;
    } cases[] = {{1, 0}, {4, 3}, {127, 126}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        wand.enchantment = static_cast<int8_t>(c.before);
        EXPECT_TRUE(zappable(&wand));
        EXPECT_EQ(wand.enchantment, c.after);
    }
}

TEST_F(ZapChargeTest, AWandBelowEmptyNeverFiresAndKeepsItsCharges) {
    // -128 is the lowest value an int8_t holds, so one more charge taken would wrap to 127 and
    // fill the wand.
    for (int charges : {-1, -128}) {
        SCOPED_TRACE(charges);
        wand.enchantment = static_cast<int8_t>(charges);
        // Repeated because wresting is a matter of chance: at 1 in 121, a wand that could still
        // fire would pass 500 tries only about 1.6% of the time.
        for (int i = 0; i < 500; i++) {
            ASSERT_FALSE(zappable(&wand));
        }
        EXPECT_EQ(wand.enchantment, charges);
    }
}

TEST_F(ZapChargeTest, AnEmptyWandWrestsItsLastChargeAboutOnceIn121) {
    int fired = 0;
    const int tries = 121 * 200;
    for (int i = 0; i < tries; i++) {
        // A wrest leaves -1, which never fires again, so the empty state is put back before each
        // try.
        wand.enchantment = 0;
        hero_lines().clear();
        if (zappable(&wand)) {
            fired++;
            EXPECT_EQ(wand.enchantment, -1) << "a wrested wand is left below empty";
            ASSERT_EQ(hero_lines().size(), 1u);
            EXPECT_NE(hero_lines()[0].find("使い切られた杖から最後の魔力をしぼり出した．"),
                      std::string::npos);
        } else {
            ASSERT_EQ(wand.enchantment, 0);
            ASSERT_TRUE(hero_lines().empty());
        }
    }
    // 24200 tries should give about 200 wrests; the bounds of 100 and 400 leave wide room for
    // luck.
    EXPECT_GT(fired, 200 / 2);
    EXPECT_LT(fired, 200 * 2);
}

} // namespace
