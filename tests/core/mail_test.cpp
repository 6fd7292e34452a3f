// The mail countdown: scheduled on the first read by how long the game has run, moved only
// with the option on and the hero free, and a delivery that cannot be made schedules the next.
#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/mail.h"
#include "support/game_state.h"

namespace {

class MailTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_game_state(7);
        flags.mail = 1;
        mustgetmail = -1;
    }
};

TEST_F(MailTest, TheFirstReadSchedulesByTheTurnsPlayed) {
    struct schedule {
        long turn;
        int least, most;
    };
    for (const schedule &c :
         {schedule{1, 100, 2099}, schedule{1999, 100, 2099}, schedule{2000, 2000, 4999}}) {
        SCOPED_TRACE(c.turn);
        for (int i = 0; i < 50; i++) {
            moves = c.turn;
            mustgetmail = -1;
            ckmailstatus();
            EXPECT_GE(mustgetmail, c.least);
            EXPECT_LE(mustgetmail, c.most);
        }
    }
}

TEST_F(MailTest, TheCountdownStandsWithTheOptionOffOrWhileEngulfed) {
    mustgetmail = 40;
    ckmailstatus();
    EXPECT_EQ(mustgetmail, 39);
    flags.mail = 0;
    ckmailstatus();
    EXPECT_EQ(mustgetmail, 39);
    flags.mail = 1;
    u.status_bits |= hero_state::engulfed;
    ckmailstatus();
    EXPECT_EQ(mustgetmail, 39);
    flags.mail = 0;
    mustgetmail = -1;
    ckmailstatus();
    EXPECT_EQ(mustgetmail, -1);
}

} // namespace
