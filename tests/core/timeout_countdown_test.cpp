// The hero's per-turn countdowns: staged deaths, vomiting, prayer, luck, speed and sleep.
#include "core/decl.h"
#include "core/timeout.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero_fixture.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/death_lines.h"
#include "support/seen.h"

namespace {

using test_support::hex;
using test_support::hex_to_stderr;

// Drives the countdowns by hand. A test sets a property's count, calls turn(), and compares the
// lines printed and the count left. Only qz_timeout() runs in a turn, so no monster or command
// interferes. Most of the state is global, which is why SetUp() resets it and why tests that loop
// over cases set it again for each.
class CountdownTest : public HeroTest {
protected:
    // Pending timers are dropped so that nothing from outside the test fires in its first turn.
    // Moon and Friday flags are cleared because they move the point where luck comes to rest, and
    // sound is on so that the sleep tests can see it go off.
    void SetUp() override {
        HeroTest::SetUp();
        clear_timers();
        killer = nullptr;
        delayed_killer = nullptr;
        nomovemsg = nullptr;
        afternmv = nullptr;
        flags.moon_phase = 0;
        flags.friday13 = 0;
        flags.sound = 1;
        u.x = 10;
        u.y = 10;
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
    }
    void TearDown() override {
        clear_timers();
        HeroTest::TearDown();
    }
    // One game turn as the turn loop runs it; the lines it printed.
    std::vector<std::string> turn() {
        // Clearing first means the result holds this turn's lines only. Both clocks advance before
        // the countdowns run, so a test that wants them to run at move 600 must set moves to 599.
        hero_lines().clear();
        moves++;
        monstermoves++;
        qz_timeout();
        return hero_lines();
    }
    // The intrinsic word holds the remaining turns together with bits for where the property came
    // from. The mask keeps just the turns: PROP_FROM_OUTSIDE | 1 gives 1.
    static uint32_t timeout(int p) {
        return u.props[p].intrinsic & PROP_TIMEOUT;
    }
};

// The exit status of a hero who lived through the turn (a game that ends by death exits 0).
constexpr int SURVIVED = 42;

// From 5, each of the first four turns prints one text and takes one off, leaving 4, 3, 2 and 1.
// The fifth turn ends the game, so it is played apart from the rest.
TEST_F(CountdownTest, StoningPrintsFiveStagesAndKillsOnTheFifthTurn) {
    u.props[prop::stoned].intrinsic = 5;
    u.props[prop::fast].intrinsic = PROP_FROM_OUTSIDE;
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turn(), std::vector<std::string>{stoned_texts[i]});
        EXPECT_EQ(timeout(prop::stoned), 4u - i);
        if (i == 0) {
            EXPECT_EQ(u.props[prop::fast].intrinsic, 0u); // speed goes at the first stage
        }
        if (i == 2) {
            EXPECT_EQ(multi, -3); // helpless at the third
        }
    }
    // The fifth text and then death by stoning in the same turn.
    std::string last = "\\[" + hex(stoned_texts[4]) + "\\]";
    // The death ends the process, so this turn runs in a child that starts with the count at 1.
    // Only the child's stderr is matched, hence the raw print is redirected there as hex, and the
    // fifth text is sought between its brackets. A hero who lives exits with SURVIVED, which the
    // predicate refuses.
    EXPECT_EXIT(
        {
            windowprocs.win_raw_print = hex_to_stderr;
            turn();
            std::fprintf(stderr, "survived\n");
            std::exit(SURVIVED);
        },
        [](int s) { return WIFEXITED(s) && WEXITSTATUS(s) != SURVIVED; }, last);
}

// Several kinds of countdown are set at once, and the invulnerable bit must hold all of them
// still, queued timers included.
TEST_F(CountdownTest, NothingCountsDownWhilePraying) {
    u.status_bits |= hero_state::invulnerable;
    u.props[prop::stoned].intrinsic = 5;
    u.props[prop::vomiting].intrinsic = 14;
    u.props[prop::confusion].intrinsic = 3;
    u.creamed = 4;
    // an object that has nothing to change back to: its timer only has to fire, or not
    object *stone = mksobj(ROCK, false, false);
    // Due one turn from now, so the first call to turn() reaches its time. That makes a timer
    // still queued afterwards proof that the queue was held back, not that it was too early.
    start_timer(1, TIMER_OBJECT, TT_UNPOLY_OBJ, stone);
    EXPECT_TRUE(turn().empty());
    EXPECT_EQ(timeout(prop::stoned), 5u);
    EXPECT_EQ(timeout(prop::vomiting), 14u);
    EXPECT_EQ(timeout(prop::confusion), 3u);
    EXPECT_EQ(u.creamed, 4u);
    EXPECT_NE(timer_base, nullptr); // due, but the queue does not run either
    // With the bit gone the overdue timer fires on the next turn and the queue is empty. Only then
    // is the stone given back, since a waiting timer would still point at it.
    u.status_bits &= ~hero_state::invulnerable;
    turn();
    EXPECT_EQ(timer_base, nullptr);
    dealloc_obj(stone);
}

// Here v is the count as the turn begins. Every line is stored with its v, so the final comparison
// checks both the texts and the turns they fall on, and that the turns between are silent.
TEST_F(CountdownTest, VomitingFrom14) {
    u.props[prop::vomiting].intrinsic = 14;
    u.nutrition = 900;
    std::vector<std::pair<uint32_t, std::string>> shown;
    for (uint32_t v = 14; v >= 1; v--) {
        SCOPED_TRACE(v);
        uint32_t stun_before = timeout(prop::stunned);
        uint32_t conf_before = timeout(prop::confusion);
        std::vector<std::string> lines = turn();
        for (const std::string &l : lines) {
            shown.emplace_back(v, l);
        }
        // Stun and confusion tick down in the same turn, so a plain nonzero check would also pass
        // on turns that add nothing. Only a rise above the earlier value counts, which happens at
        // 8 to 6 for stun and 11 to 6 for confusion.
        bool stun_grew = timeout(prop::stunned) > stun_before;
        bool conf_grew = timeout(prop::confusion) > conf_before;
        EXPECT_EQ(stun_grew, v >= 6 && v <= 8);
        EXPECT_EQ(conf_grew, v >= 6 && v <= 11);
        // Each bout of vomiting costs 20 nutrition: 900 falls to 880 at this count and to 860 on
        // the next turn.
        if (v == 2) {
            EXPECT_EQ(u.nutrition, 880);
        }
    }
    EXPECT_EQ(u.nutrition, 860); // vomited at 2 and again at 1
    EXPECT_EQ(u.props[prop::vomiting].intrinsic, 0u);
    std::vector<std::pair<uint32_t, std::string>> expected;
    // The counts at which the stages speak, three turns apart. There must be an entry for each of
    // the STAGED_TEXTS, as the loop below indexes both arrays together.
    uint32_t at[] = {14, 11, 8, 5, 2};
    for (int i = 0; i < STAGED_TEXTS; i++) {
        expected.emplace_back(at[i], std::string("あなたは") + vomiting_texts[i]);
    }
    EXPECT_EQ(shown, expected);
}

// Luck moves by one step towards its resting point, every 600 moves or every 300 with the amulet.
// The rest is 0, or 1 at full moon. A blessed stone stops the fall of good luck and a cursed one
// the recovery of bad luck; in the other direction luck still moves.
TEST_F(CountdownTest, LuckReturnsToRestOnItsPeriod) {
    struct luck_case {
        const char *what;
        int moves_after; // moves once the turn has advanced
        bool amulet;
        bool full_moon;
        int stone; // 0 none, 1 a blessed luckstone, -1 a cursed one
        int luck_before, luck_after;
    };
    const luck_case cases[] = {
        {"off the period", 599, false, false, 0, 5, 5},
        {"every 600 turns", 600, false, false, 0, 5, 4},
        {"bad luck recovers", 600, false, false, 0, -3, -2},
        {"300 with the amulet", 300, true, false, 0, 5, 4},
        {"300 without it", 300, false, false, 0, 5, 5},
        {"full moon rests at 1", 600, false, true, 0, 1, 1},
        {"blessed stone keeps good luck", 600, false, false, 1, 5, 5},
        {"blessed stone lets bad luck recover", 600, false, false, 1, -3, -2},
        {"cursed stone keeps bad luck", 600, false, false, -1, -3, -3},
        {"cursed stone lets good luck drop", 600, false, false, -1, 5, 4},
    };
    object *stone = make(LUCKSTONE);
    // The stone is put into the inventory by hand, not through addinv, so that one object can
    // serve all cases, with invent pointing at it or at nothing.
    stone->place = OBJ_INVENT;
    for (const luck_case &c : cases) {
        SCOPED_TRACE(c.what);
        // One less than wanted, because turn() adds it back: the 600 case starts at 599.
        moves = c.moves_after - 1;
        u.luck = static_cast<int8_t>(c.luck_before);
        u.carried_specials = c.amulet ? UC_AMULET : 0;
        flags.moon_phase = c.full_moon ? 4 : 0;
        stone->blessed = c.stone > 0;
        stone->cursed = c.stone < 0;
        invent = c.stone ? stone : nullptr;
        turn();
        EXPECT_EQ(u.luck, c.luck_after);
    }
    invent = nullptr; // the stone is freed with the loose objects
    stone->place = OBJ_FREE;
}

// Each case has one timed turn left, so a single call ends it. What is said depends on the speed
// that remains: a slight slowing with permanent speed, a plain one with none, and nothing at all
// with the boots on.
TEST_F(CountdownTest, TimedSpeedRunningOut) {
    struct fast_case {
        const char *what;
        uint32_t intrinsic;
        uint32_t extrinsic;
        const char *line; // null: nothing said
    };
    const fast_case cases[] = {
        {"permanent speed stays", PROP_FROM_ROLE_LEVELS | 1, 0,
         "あなたはちょっと遅くなったような気がした．"},
        {"no speed left", 1, 0, "あなたは遅くなったような気がした．"},
        {"speed boots worn", 1, 0x20, nullptr},
    };
    for (const fast_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The extrinsic part comes first and the intrinsic last. Replacing the whole record leaves
        // nothing over from the case before.
        u.props[prop::fast] = {c.extrinsic, 0, c.intrinsic};
        std::vector<std::string> lines = turn();
        if (c.line) {
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// The sleepy count is 1 in every case, so it always runs out in this turn. Resistance or an
// existing faint prevents the sleep, but the count is renewed all the same, so the next attack is
// still to come.
TEST_F(CountdownTest, SleepinessPutsAnAwakeHeroToSleepOnly) {
    struct sleep_case {
        const char *what;
        bool resistant;
        bool asleep_already;
        bool falls_asleep;
    };
    const sleep_case cases[] = {
        {"awake", false, false, true},
        {"sleep resistant", true, false, false},
        {"unconscious", false, true, false},
    };
    for (const sleep_case &c : cases) {
        SCOPED_TRACE(c.what);
        // A negative multi alone means helpless; the nonzero asleep_turn beside it is what
        // describes a hero already unconscious.
        multi = c.asleep_already ? -5 : 0;
        u.asleep_turn = c.asleep_already ? 1 : 0;
        // Set again for each case, because falling asleep in the first one turns it off.
        flags.sound = 1;
        u.props[prop::sleep_resistance].intrinsic = c.resistant ? PROP_FROM_OUTSIDE : 0;
        u.props[prop::sleepy].intrinsic = PROP_FROM_OUTSIDE | 1;
        std::vector<std::string> lines = turn();
        uint32_t next = timeout(prop::sleepy);
        if (c.falls_asleep) {
            EXPECT_TEXT_EQ(lines, std::vector<std::string>{"あなたは眠りに落ちた．"});
            EXPECT_LT(multi, 0);
            EXPECT_GE(multi, -20);
            EXPECT_EQ(flags.sound, 0);
            EXPECT_NE(afternmv, nullptr);
            EXPECT_TEXT_EQ(nomovemsg, "目を覚ました．");
            EXPECT_EQ(u.asleep_turn, monstermoves);
            // The new count has the length of the sleep added to 1..100, so the next attack can't
            // fall due before the hero wakes. With multi at -10 it lies between 11 and 110.
            EXPECT_GE(static_cast<int>(next), -multi + 1);
            EXPECT_LE(static_cast<int>(next), -multi + 100);
        } else {
            EXPECT_TRUE(lines.empty());
            EXPECT_GE(next, 1u);
            EXPECT_LE(next, 100u);
        }
    }
}

// With false the hero is merely helpless: the ten turns are set, but sound stays on and the
// closing text speaks of moving again, not of waking.
TEST_F(CountdownTest, FallAsleepWithoutTheWakingText) {
    multi = 0;
    fall_asleep(-10, false);
    EXPECT_EQ(multi, -10);
    EXPECT_EQ(flags.sound, 1);
    EXPECT_TEXT_EQ(nomovemsg, "また動けるようになった．");
}

TEST_F(CountdownTest, FireBurnsSlimeAway) {
    u.props[prop::slimed].intrinsic = 9;
    burn_away_slime();
    EXPECT_TEXT_EQ(hero_lines(),
                   std::vector<std::string>{"あなたを覆っていたスライムは焼け落ちた！"});
    EXPECT_EQ(u.props[prop::slimed].intrinsic, 0u);
    // The second call finds no slime and must be silent, so the lines of the first have to go
    // before it.
    hero_lines().clear();
    burn_away_slime();
    EXPECT_TRUE(hero_lines().empty());
}

// Eight turns take the count from 9 to 1 and only four of them speak. The second and third lines
// equal the table's texts as they stand; the first and last are checked as full sentences, the
// last with the slime's name filled in.
TEST_F(CountdownTest, SlimeStagesNameTheSlime) {
    u.props[prop::slimed].intrinsic = 9;
    std::vector<std::string> all;
    while (timeout(prop::slimed) > 1) { // the last turn would end the game
        for (const std::string &l : turn()) {
            all.push_back(l);
        }
    }
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TEXT_EQ(all[0], "あなたは少し緑色になった．");
    EXPECT_EQ(all[1], slime_texts[1]);
    EXPECT_EQ(all[2], slime_texts[2]);
    EXPECT_TEXT_EQ(all[3], "あなたは緑スライムになりつつある．");
}

// Samples rows spread over the table. The names are found by property number, so an entry left out
// or added in the wrong place would shift those after it and show here.
TEST_F(CountdownTest, PropertyNamesFollowTheNumbers) {
    const std::pair<int, const char *> rows[] = {
        {prop::fire_resistance, "fire_resistance"},
        {prop::fast, "fast"},
        {prop::stoned, "stoned"},
        {prop::vomiting, "vomiting"},
        {prop::slimed, "slimed"},
        {prop::detect_monsters, "detect_monsters"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.second);
        EXPECT_STREQ(property_names[r.first], r.second);
    }
}

} // namespace

namespace {

// Which of the four texts is told may differ from pass to pass, so any of them is accepted. The
// fall itself must follow each time: no steed, and two helpless turns.
TEST_F(CountdownTest, AFumbleWhileRidingAlwaysUnseats) {
    const std::vector<std::string> riding_texts = {
        "あなたはあぶみを踏み外してしまった．",
        "あなたは手綱を放してしまった．",
        "あなたは鞍の端にぶつかってしまった．",
        "あなたは鞍の片側に滑ってしまった．",
    };
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        // A fresh local steed for each pass, since the fall takes the last one away. It dies with
        // the pass, so u.steed must be null by then, as checked below.
        monster steed{};
        steed.form = &mons[PM_PONY];
        steed.species_number = PM_PONY;
        steed.hp = 10;
        u.steed = &steed;
        // A hero who has not moved does not fumble, so without this the turn would print nothing.
        u.moved = 1;
        multi = 0;
        u.hp = u.hp_max = 50;                          // the fall hurts; it must not end the game
        u.props[prop::fumbling] = {WORN_GLOVES, 0, 1}; // fumbling gloves keep it going
        std::vector<std::string> lines = turn();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(std::find(riding_texts.begin(), riding_texts.end(), lines[0]), riding_texts.end())
            << lines[0];
        EXPECT_EQ(u.steed, nullptr);
        EXPECT_EQ(multi, -2);
        EXPECT_GE(timeout(prop::fumbling), 1u); // the next fumble 1..20 turns on
        EXPECT_LE(timeout(prop::fumbling), 20u);
    }
}

// The count runs out as in the riding test, but the hero has not moved, so there is no stumble.
// With no worn item behind it the property ends here, where the gloves would have set a new count.
TEST_F(CountdownTest, StandingStillNeverFumbles) {
    u.moved = 0;
    u.props[prop::fumbling] = {0, 0, PROP_FROM_OUTSIDE | 1}; // slippery ice only
    EXPECT_TRUE(turn().empty());
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(u.props[prop::fumbling].intrinsic, 0u); // the ice grant goes, nothing renews
}

// A hero who can do without air gets the texts about the neck and the blood. Four turns take the
// count from 5 to 1, and the whole list is compared, so both the order and the number of lines
// matter.
TEST_F(CountdownTest, StranglingWithoutNeedOfAirSpeaksOfTheNeck) {
    u.props[prop::magical_breathing].intrinsic = PROP_FROM_OUTSIDE;
    u.props[prop::strangled].intrinsic = 5;
    std::vector<std::string> all;
    while (timeout(prop::strangled) > 1) { // the last turn would end the game
        for (const std::string &l : turn()) {
            all.push_back(l);
        }
    }
    EXPECT_TEXT_EQ(all, (std::vector<std::string>{"あなたの首が絞め上げられていく．",
                                                  "脳の血液のめぐりが悪くなった．",
                                                  "あなたの首を締め上げる力が強くなった．",
                                                  "あなたは意識が遠くなってきた．"}));
}

} // namespace
