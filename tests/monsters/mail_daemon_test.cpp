// The mail daemon rushing past monsters: at every word it says (each a moment a hang-up saves)
// every monster's record stands on a square of its own, the hero's square is nobody's, and when
// it has gone the monsters it passed hold their squares again.
#include <string>
#include <vector>

#include "core/mail.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

// What was amiss with the monsters' squares at each word told.
std::vector<std::string> &crowded() {
    static std::vector<std::string> found;
    return found;
}

bool stands(const monster *m) {
    return m->hp > 0 && !m->buried && m != u.steed;
}

void told_with_squares_checked(const char *text) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (!stands(m)) {
            continue;
        }
        const std::string at = " at (" + std::to_string(m->x) + ", " + std::to_string(m->y) +
                               ") when told \"" + text + "\"";
        if (m->x == u.x && m->y == u.y) {
            crowded().push_back("a monster on the hero's square" + at);
        }
        for (monster *other = m->next; other; other = other->next) {
            if (stands(other) && other->x == m->x && other->y == m->y) {
                crowded().push_back("two monsters on one square" + at);
            }
        }
    }
    move_test::capture(text);
}

class MailDaemonTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        windowprocs.win_raw_print = told_with_squares_checked;
        crowded().clear();
        flags.mail = 1;
        upstair = {};
        dnstair = {};
    }
    void TearDown() override {
        upstair = {};
        MonsterTest::TearDown();
    }

    // The up staircase at (x, y), where the daemon comes from, seen from afar.
    void stairs_seen_at(int x, int y) {
        upstair.x = static_cast<int8_t>(x);
        upstair.y = static_cast<int8_t>(y);
        viz_array[y][x] |= COULD_SEE;
    }

    void deliver() {
        mustgetmail = 1;
        ckmailstatus();
    }

    static bool carries_mail() {
        for (object *o = invent; o; o = o->next) {
            if (o->kind == SCR_MAIL) {
                return true;
            }
        }
        return false;
    }

    // No daemon is left standing, nor drawn on any square.
    static bool daemon_gone() {
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0 && m->form == &mons[PM_MAIL_DAEMON]) {
                return false;
            }
        }
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                if (const monster *m = level.monster_grid[x][y];
                    m && m->form == &mons[PM_MAIL_DAEMON]) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(MailDaemonTest, ARushThroughTwoMonstersInARowNeverLeavesItOnTheirSquares) {
    room_with_hero(10, 3, 30, 8, 12, 5);
    stairs_seen_at(28, 5);
    monster *first = put(PM_NEWT, 20, 5);
    monster *second = put(PM_NEWT, 19, 5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    deliver();
    EXPECT_EQ(crowded(), std::vector<std::string>{});
    EXPECT_TRUE(was_told("メールを持ってきたよ"));
    EXPECT_TRUE(carries_mail());
    EXPECT_TRUE(daemon_gone());
    EXPECT_EQ(level.monster_grid[20][5], first);
    EXPECT_EQ(level.monster_grid[19][5], second);
}

TEST_F(MailDaemonTest, ADaemonStoppedAmongMonstersWaitsOnNoOnesSquareAndGoesBack) {
    // the stairs in a room of their own: the rush west stops at that room's wall, where the
    // second of two newts stands
    room_with_hero(10, 3, 20, 8, 12, 5);
    room_at(30, 3, 45, 8);
    stairs_seen_at(40, 5);
    monster *near = put(PM_NEWT, 31, 5);
    monster *walled = put(PM_NEWT, 30, 5);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(walled, nullptr);
    deliver();
    EXPECT_EQ(crowded(), std::vector<std::string>{});
    EXPECT_TRUE(was_told("ここは混みすぎ．ここで待ってるよ．"));
    EXPECT_FALSE(carries_mail());
    EXPECT_TRUE(daemon_gone());
    EXPECT_EQ(level.monster_grid[31][5], near);
    EXPECT_EQ(level.monster_grid[30][5], walled);
}

} // namespace
} // namespace monster_test
