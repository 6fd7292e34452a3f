// The hero's teleports on a level built by hand: a level teleporter asked under control (and the
// answer 0 that goes nowhere), a random one without, and the Amulet that holds the hero in place.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/do.h"
#include "hero/move_fixture.h"
#include "hero/teleport.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

std::deque<std::string> answers; // lines typed at the line prompt
std::vector<std::string> asked;  // every question, line or yes-no
char yes_no = 'n';

void typed_line(const char *prompt, char *out) {
    asked.emplace_back(prompt);
    std::string a = answers.empty() ? std::string("\033") : answers.front();
    if (!answers.empty()) {
        answers.pop_front();
    }
    std::snprintf(out, 256, "%s", a.c_str());
}

char answered(const char *question, const char *choices, char def) {
    (void)choices;
    (void)def;
    asked.emplace_back(question);
    return yes_no;
}

bool was_asked(const std::string &question) {
    return test_support::told_part(asked, question);
}

class HeroTeleportTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        move_test::data_from_game_dir();
        init_dungeons();
        windowprocs.win_getlin = typed_line;
        windowprocs.win_yn_function = answered;
        answers.clear();
        asked.clear();
        yes_no = 'n';
        room_at(10, 5, 20, 9);
        hero_at(14, 7);
        see_all();
        u.level_now = {0, 3};
        u.hp = u.hp_max = 50;
        // as from a trap during the turn: the level change waits for the turn's end
        flags.monsters_moving = 1;
    }
    void TearDown() override {
        u.goto_kind = 0;
        flags.monsters_moving = 0;
        MoveTest::TearDown();
    }
    trap *teleporter() {
        trap *t = maketrap(u.x, u.y, LEVEL_TELEP);
        return t;
    }
};

TEST_F(HeroTeleportTest, UnderControlALevelTeleporterAsksAndGoesWhereAsked) {
    u.props[prop::teleport_control].intrinsic = PROP_FROM_OUTSIDE;
    answers = {"6"};
    dotrap(teleporter(), 0);
    EXPECT_TRUE(was_told("あなたは別の階への瞬間移動の罠に踏み込んだ！"));
    EXPECT_TRUE(was_asked("何階に移動しますか？"));
    ASSERT_TRUE(u.goto_kind & GOTO_PENDING);
    EXPECT_EQ(u.level_goto.dnum, 0);
    EXPECT_EQ(u.level_goto.dlevel, 6);
    EXPECT_EQ(t_at(u.x, u.y), nullptr) << "the teleporter is used up";
}

TEST_F(HeroTeleportTest, TheAnswerZeroAsksBeforeGoingNowhere) {
    u.props[prop::teleport_control].intrinsic = PROP_FROM_OUTSIDE;
    answers = {"0"};
    yes_no = 'n';
    dotrap(teleporter(), 0);
    EXPECT_TRUE(was_asked("どこでもない場所に行きます？よろしいですか？"));
    EXPECT_FALSE(u.goto_kind & GOTO_PENDING) << "declined: the hero stays";
    EXPECT_EQ(u.hp, 50);

    // going nowhere is the end of the hero
    answers = {"0"};
    yes_no = 'y';
    EXPECT_EXIT(
        {
            level_tele();
            std::exit(7); // only a hero who lived on gets here
        },
        testing::ExitedWithCode(EXIT_SUCCESS), ""); // a finished game, as every death is
}

// The draw may come out at the level the hero is on: then he only shudders.
TEST_F(HeroTeleportTest, WithoutControlALevelTeleporterDrawsALevel) {
    int moved = 0;
    for (unsigned seed = 1; seed <= 30; seed++) {
        SCOPED_TRACE(seed);
        u.goto_kind = 0;
        asked.clear();
        told().clear();
        srandom(seed);
        dotrap(teleporter(), 0);
        EXPECT_TRUE(asked.empty()) << "nothing is asked";
        bool going = (u.goto_kind & GOTO_PENDING) != 0;
        EXPECT_NE(going, was_told("あなたは一瞬震えた．"));
        if (going) {
            EXPECT_NE(u.level_goto.dlevel, 3);
            EXPECT_GE(u.level_goto.dlevel, 1);
            moved++;
        }
    }
    EXPECT_GT(moved, 15);
}

TEST_F(HeroTeleportTest, TheAmuletRefusesEveryTeleportWithinTheLevel) {
    u.carried_specials |= UC_AMULET;
    struct way {
        const char *what;
        void (*go)(HeroTeleportTest *);
    };
    const way ways[] = {
        {"a teleportation trap",
         [](HeroTeleportTest *) { dotrap(maketrap(u.x, u.y, TELEP_TRAP), 0); }},
        {"teleporting", [](HeroTeleportTest *) { tele(); }},
        {"teleporting under control",
         [](HeroTeleportTest *) {
             u.props[prop::teleport_control].intrinsic = PROP_FROM_OUTSIDE;
             tele();
             u.props[prop::teleport_control].intrinsic = 0;
         }},
    };
    for (const way &w : ways) {
        SCOPED_TRACE(w.what);
        told().clear();
        asked.clear();
        w.go(this);
        EXPECT_TRUE(was_told("あなたは一瞬方向感覚を失った．"));
        EXPECT_EQ(u.x, 14);
        EXPECT_EQ(u.y, 7);
        EXPECT_TRUE(asked.empty());
        if (trap *t = t_at(u.x, u.y)) {
            deltrap(t);
        }
    }
    u.carried_specials &= ~UC_AMULET;
}

} // namespace
