// The random-number family: ranges, dice, luck and level adjustments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "core/rnd.h"

namespace {

class Rnd : public testing::Test {
protected:
    void SetUp() override {
        std::memset(&u, 0, sizeof u);
        u.exp_level = 1;
        ::srandom(4242);
    }
};

TEST_F(Rnd, RangesHold) {
    for (int x : {1, 2, 7, 100}) {
        SCOPED_TRACE(x);
        for (int i = 0; i < 500; i++) {
            int a = rn2(x);
            int b = rnd(x);
            ASSERT_GE(a, 0);
            ASSERT_LT(a, x);
            ASSERT_GE(b, 1);
            ASSERT_LE(b, x);
        }
    }
}

TEST_F(Rnd, Dice) {
    EXPECT_EQ(d(0, 6), 0);
    EXPECT_EQ(d(3, 1), 3);
    for (int i = 0; i < 200; i++) {
        int r = d(2, 6);
        ASSERT_GE(r, 2);
        ASSERT_LE(r, 12);
    }
}

TEST_F(Rnd, RnlWithoutLuckIsRn2) {
    ::srandom(99);
    int plain[50];
    for (int &v : plain) {
        v = rn2(17);
    }
    ::srandom(99);
    for (int v : plain) {
        ASSERT_EQ(rnl(17), v);
    }
}

TEST_F(Rnd, RnlGoodLuckPullsTowardZero) {
    // Luck 10, x = 20: the whole luck is subtracted, so only the 1-in-40 escape can leave a
    // roll of 10 or more.
    u.luck = 10;
    int high = 0;
    for (int i = 0; i < 4000; i++) {
        int r = rnl(20);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 20);
        high += r >= 10;
    }
    EXPECT_LT(high, 4000 / 40);
}

TEST_F(Rnd, RnlBadLuckSmallRangeShiftsByAThird) {
    // Luck -4 with x = 10: adjustment -1, so 0 happens only through the 1-in-54 escape.
    u.luck = -4;
    int zeros = 0;
    for (int i = 0; i < 5400; i++) {
        int r = rnl(10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        zeros += r == 0;
    }
    EXPECT_LT(zeros, 5400 / 54);
}

TEST_F(Rnd, RnlCountsTheLuckBonus) {
    u.luck = 7;
    u.luck_bonus = 3; // effective luck 10, as above
    int high = 0;
    for (int i = 0; i < 4000; i++) {
        high += rnl(20) >= 10;
    }
    EXPECT_LT(high, 4000 / 40);
}

TEST_F(Rnd, RneCapFollowsLevel) {
    // rne(1) always continues, so it shows the cap itself.
    struct Case {
        int level;
        int cap;
    } cases[] = {{1, 5}, {14, 5}, {15, 5}, {18, 6}, {29, 9}, {30, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        u.exp_level = c.level;
        EXPECT_EQ(rne(1), c.cap);
    }
    u.exp_level = 10;
    for (int i = 0; i < 1000; i++) {
        int r = rne(2);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 5);
    }
}

TEST_F(Rnd, RnzStaysWithinItsFactors) {
    // t lies in 1000 .. 1999 times 1 .. 5 at level 1, so the result is within i / 10 and
    // i * 10 (with integer division).
    EXPECT_EQ(rnz(0), 0);
    bool up = false;
    bool down = false;
    for (int i = 0; i < 500; i++) {
        int r = rnz(350);
        ASSERT_GE(r, 350 * 1000 / 9995);
        ASSERT_LE(r, 350 * 9995 / 1000);
        up |= r > 350;
        down |= r < 350;
    }
    EXPECT_TRUE(up);
    EXPECT_TRUE(down);
    // A large argument does not overflow on the way.
    int big = rnz(2000000000);
    EXPECT_GT(big, 0);
}

} // namespace
