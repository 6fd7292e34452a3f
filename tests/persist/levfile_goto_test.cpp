// A level change put off to a safe point: the kind bits schedule_goto records, and what
// deferred_goto leaves behind when the destination turns out to be the hero's own level.
#include "persist_fixture.h"

#include "core/hero.h"
#include "hero/do.h"

namespace {

class DeferredGotoTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        u.level_now = {0, 2};
        u.goto_kind = 0;
    }
    void TearDown() override {
        u.goto_kind = 0;
        u.level_goto = u.level_now;
        deferred_goto(); // frees any message copies a test left
        PersistTest::TearDown();
    }
};

TEST_F(DeferredGotoTest, TheKindRecordsHowTheHeroArrives) {
    struct kind_case {
        bool at_stairs, falling;
        int portal;
        int kind;
    };
    const kind_case cases[] = {
        {false, false, 0, 0x40},
        {true, false, 0, 0x41},
        {false, true, 0, 0x42},
        {false, false, 1, 0x44},
        {false, false, -1, 0xC4}, // a one-use portal is also removed
                                  // afterwards
        {true, true, 1, 0x47},
    };
    const level_id dest = {0, 5};
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.kind);
        schedule_goto(&dest, c.at_stairs, c.falling, c.portal, nullptr, nullptr);
        EXPECT_EQ(u.goto_kind, c.kind);
        EXPECT_EQ(u.level_goto.dlevel, 5);
    }
}

TEST_F(DeferredGotoTest, MessagesAreCopiesAndAreDroppedAfterTheChange) {
    char pre[] = "before";
    schedule_goto(&u.level_now, false, false, 0, pre, "after");
    pre[0] = 'X'; // the caller's buffer may change: the pending message is a copy
    ASSERT_NE(dfr_pre_msg, nullptr);
    EXPECT_STREQ(dfr_pre_msg, "before");
    EXPECT_STREQ(dfr_post_msg, "after");
    // a second schedule replaces only the messages it gives
    schedule_goto(&u.level_now, true, false, 0, nullptr, "later");
    EXPECT_STREQ(dfr_pre_msg, "before");
    EXPECT_STREQ(dfr_post_msg, "later");

    // the destination is the hero's own level: nothing is shown, everything is cleared
    window_lines().clear();
    deferred_goto();
    EXPECT_EQ(u.goto_kind, 0);
    EXPECT_EQ(dfr_pre_msg, nullptr);
    EXPECT_EQ(dfr_post_msg, nullptr);
    EXPECT_TRUE(window_lines().empty());
}

} // namespace
