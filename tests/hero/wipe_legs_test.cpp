// The hero's own body: waiting, wiping cream off the face, wounded and healed legs, and the
// pickup command inside an engulfer.
#include "core/cmd.h"
#include "core/decl.h"
#include "hero/do.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "tests/hero/objects_fixture.h"

namespace objtest {
namespace {

using cmdtest::messages;

uint32_t blind_turns() {
    // The low bits of intrinsic are a countdown of turns; the mask drops the other flags kept in
    // the same word.
    return u.props[prop::blinded].intrinsic & PROP_TIMEOUT;
}

TEST_F(ObjectsTest, WipingCreamThatWasTheOnlyBlindness) {
    // Equal counts make the cream the whole cause of the blindness. One wipe takes four turns off
    // both: 6 leaves 2 and returns 1 for more to do, and the next wipe reaches 0 and returns 0.
    u.creamed = 6;
    u.props[prop::blinded].intrinsic = 6;
    EXPECT_EQ(dowipe(), 1);
    ASSERT_NE(occupation, nullptr);
    EXPECT_STREQ(occtxt, "顔を拭いている");
    EXPECT_EQ(occupation(), 1) << "two turns of cream and blindness left";
    EXPECT_EQ(occupation(), 0);
    EXPECT_TRUE(told("あなたは顔からネバネバを拭った．"));
    EXPECT_EQ(u.creamed, 0u);
    occupation = nullptr;
}

TEST_F(ObjectsTest, WipingACleanFaceOrAFaceWhileBlindFromElsewhere) {
    EXPECT_EQ(dowipe(), 1);
    EXPECT_TRUE(told("あなたの顔は汚れていない．"));
    EXPECT_EQ(occupation, nullptr);

    // three turns of cream, ten of blindness: a clean face and six blind turns left
    u.creamed = 3;
    u.props[prop::blinded].intrinsic = 10;
    EXPECT_EQ(dowipe(), 1);
    EXPECT_EQ(occupation(), 0);
    EXPECT_TRUE(told("あなたの顔はきれいになった．"));
    // The wipe takes its full four turns off the blindness, 10 - 4 = 6, though the cream had just
    // three left.
    EXPECT_EQ(blind_turns(), 6u);
    occupation = nullptr;
}

TEST_F(ObjectsTest, WoundedLegsLowerDexterityOnceAndTakeTheNewSide) {
    hero_property &legs = u.props[prop::wounded_legs];
    set_wounded_legs(0x20000, 10);
    EXPECT_EQ(u.attr_temp[A_DEX], -1);
    EXPECT_EQ(legs.intrinsic & PROP_TIMEOUT, 10u);
    EXPECT_EQ(legs.extrinsic, 0x20000u);
    set_wounded_legs(0x40000, 30);
    EXPECT_EQ(u.attr_temp[A_DEX], -1) << "not a second time";
    EXPECT_EQ(legs.extrinsic, 0x40000u) << "the side is replaced, not added";
    EXPECT_EQ(legs.intrinsic & PROP_TIMEOUT, 30u);

    messages.clear();
    heal_legs();
    EXPECT_EQ(u.attr_temp[A_DEX], 0);
    EXPECT_EQ(legs.intrinsic, 0u);
    EXPECT_EQ(legs.extrinsic, 0u);
    EXPECT_TRUE(told("あなたの足は回復した．"));

    // 0x60000 is 0x20000 and 0x40000 together, so both legs are wounded and the message names
    // both.
    set_wounded_legs(0x60000, 5);
    messages.clear();
    heal_legs();
    EXPECT_TRUE(told("あなたの両足は回復した．"));

    messages.clear();
    heal_legs();
    EXPECT_TRUE(messages.empty()) << "sound legs heal quietly\n" << test_support::listing(messages);
}

TEST_F(ObjectsTest, PickingUpInsideAnEmptyAnimalTakesTheTurn) {
    // Zero-initialised, so the monster carries nothing and there is only the animal itself to pick
    // at.
    monster worm{};
    worm.form = &mons[PM_PURPLE_WORM];
    worm.species_number = PM_PURPLE_WORM;
    worm.hp = 10;
    u.holder = &worm;
    u.status_bits |= hero_state::engulfed;
    EXPECT_EQ(dopickup(), 1);
    EXPECT_TRUE(told("の舌を拾った．"));
    EXPECT_TRUE(told("しかし，それはぬるぬるして不快だったので捨ててしまった．"));
    // The holder is a local of this test, so the hero must be let go before it ends or u.holder
    // would dangle.
    u.status_bits &= ~hero_state::engulfed;
    u.holder = nullptr;
}

TEST_F(ObjectsTest, TheCountOfThePickupCommandBecomesAQuantityLimit) {
    object *arrows = floor_obj(ARROW, 9);
    multi = 4; // the dispatcher left 4 of a count of 5
    cmdtest::keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    // The count is used up as a quantity; left standing, it would also repeat the command.
    EXPECT_EQ(multi, 0);
    // The 4 in multi and the one already taken off make the count of 5, and 9 - 5 leaves 4 arrows
    // on the floor.
    EXPECT_EQ(arrows->quantity, 4);
}

} // namespace
} // namespace objtest
