// The turn loop, one pass at a time: movement points, turns, regeneration, occupations,
// helplessness, the calendar at start and the position bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "cmd_fixture.h"
#include "core/allmain.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/role.h"
#include "display/drawing.h"
#include "dungeon/level.h"
#include "machine/machine.h"
#include "magic/eat.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "support/seen.h"

namespace {

// Drives the turn loop through moveloop_start() and then moveloop_pass(), one pass per call, and
// checks the globals it leaves behind. Fake window functions stand in for the screen and keyboard:
// they supply keys and record the text and position bar in the variables here. The fixture puts
// the hero, level, clock and random seed in a known state before each test. A pass settles the
// cost of the action before it and then lets the hero act, so a test can change flags.turn_used,
// multi or occupation between passes to steer the next one.
int keys_read;
std::vector<std::string> printed;
std::string positionbar;

// A key typed ahead (pushed into the BIOS buffer) is read first; otherwise every key rests.
int fake_getch() {
    // Keys taken from the buffer are not counted in keys_read, so a test can tell a typed-ahead
    // key from one the loop had to ask for. A BIOS key word has the scan code in its high byte;
    // the mask keeps the character.
    if (bios_key_waiting()) {
        return bios_read_key() & 0xFF;
    }
    keys_read++;
    return '.';
}
int fake_poskey(int *, int *, int *) {
    return fake_getch();
}
void fake_clear(winid) {}
// Raw prints and window lines go to the same list, so the tests need not care which way a message
// was sent.
void fake_print(const char *text) {
    printed.emplace_back(text);
}
void fake_putstr(winid, int, const char *text) {
    printed.emplace_back(text);
}
void fake_positionbar(char *text) {
    // The bar arrives as a zero-terminated string and each update replaces the last, so a test
    // sees the state after the latest pass.
    positionbar = text;
}
void fake_event() {}
void fake_clip(int, int) {}
void fake_display(winid, boolean) {}

int occupation_steps;
int occupation_result;
int counting_occupation() {
    occupation_steps++;
    // A result of 1 means there is more to do and keeps the occupation; 0 ends it.
    return occupation_result;
}

class TurnLoop : public testing::Test {
protected:
    // Some tests call this again for each case of a table, so it must reset everything a case can
    // change, not just what a new process would lack.
    void SetUp() override {
        // The clock values are in UTC and some fall exactly on midnight. In a zone behind UTC,
        // 1704067200 would read as December 31 and the calendar rows would shift by a day.
        setenv("TZ", "UTC", 1);
        tzset();
        setenv("MORVANE_CLOCK", "1704067200", 1); // 2024-01-01: no moon, weekday or feast
        std::memset(&windowprocs, 0, sizeof windowprocs);
        windowprocs.win_qzgetch = fake_getch;
        windowprocs.win_qz_poskey = fake_poskey;
        windowprocs.win_clear_qzwindow = fake_clear;
        windowprocs.win_raw_print = fake_print;
        windowprocs.win_putstr = fake_putstr;
        windowprocs.win_update_positionbar = fake_positionbar;
        windowprocs.win_get_qz_event = fake_event;
        windowprocs.win_cliparound = fake_clip;
        windowprocs.win_display_qzwindow = fake_display;
        test_support::fill_quiet_port(windowprocs);
        keys_read = 0;
        printed.clear();
        positionbar.clear();
        // Must come before init_uhunger(), or clearing u would wipe the hunger it sets.
        std::memset(&u, 0, sizeof u);
        init_uhunger(); // a fed hero: nobody faints in these turns
        std::memset(&flags, 0, sizeof flags);
        std::memset(&level, 0, sizeof level);
        std::memset(&upstair, 0, sizeof upstair);
        std::memset(&dnstair, 0, sizeof dnstair);
        std::memset(&sstairs, 0, sizeof sstairs);
        youmonst = monster{};
        urole = roles[R_VALKYRIE];
        u.exp_level = 1;
        u.hp = u.hp_max = 10;
        // Zero is a valid index into mons, so a cleared u would name a species here; -1 means
        // none.
        u.were_species = -1;
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = 10;
        }
        u.level_now = {0, 1};
        u.x = 10;
        u.y = 5;
        moves = monstermoves = 1;
        multi = 0;
        occupation = nullptr;
        occtime = 0;
        occupation_steps = 0;
        occupation_result = 1;
        iflags.window_inited = 0;
        WIN_MESSAGE = WIN_MAP = WIN_ERR;
        flags.turn_used = 0; // start-up leaves the first pass free
        ::srandom(7);
    }
    void TearDown() override {
        unsetenv("MORVANE_CLOCK");
    }

    static void passes(int n) {
        for (int i = 0; i < n; i++) {
            moveloop_pass();
        }
    }
};

// Moves starts at 1 and the first pass is free, so 300 passes make 299 turns and end at 300. Each
// turn spends 12 points and gains 12 back, which leaves the movement at normal speed.
TEST_F(TurnLoop, EveryRestIsOneTurn) {
    moveloop_start();
    passes(300);
    EXPECT_EQ(keys_read, 300);
    // The first pass spends nothing; each later one is a turn.
    EXPECT_EQ(moves, 300);
    EXPECT_EQ(monstermoves, 300);
    EXPECT_EQ(youmonst.movement, NORMAL_SPEED);
}

TEST_F(TurnLoop, CommandWithoutTimeSpendsNothing) {
    moveloop_start();
    passes(3);
    int before = moves;
    // The flag is read by the following pass, so clearing it here makes that pass free. The hero
    // rests during it, which sets the flag again, and the pass after that is charged.
    flags.turn_used = 0; // what a command that takes no time leaves
    moveloop_pass();
    EXPECT_EQ(moves, before);
    EXPECT_EQ(youmonst.movement, NORMAL_SPEED);
    moveloop_pass();
    EXPECT_EQ(moves, before + 1);
}

TEST_F(TurnLoop, TwentyFourPointsActTwiceBeforeTheTurn) {
    moveloop_start();
    // Set after moveloop_start() so that the first pass finds 24 points. It spends 12 and 12
    // remain, enough to act without a new turn; the second pass spends the rest, and the turn
    // advances from 1 to 2.
    youmonst.movement = 2 * NORMAL_SPEED;
    flags.turn_used = 1;
    moveloop_pass();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(youmonst.movement, NORMAL_SPEED);
    moveloop_pass();
    EXPECT_EQ(moves, 2);
}

TEST_F(TurnLoop, SpeedGains) {
    struct Case {
        const char *name;
        uint32_t intrinsic;
        uint32_t extrinsic;
        std::set<int> amounts;
    } cases[] = {
        {"normal", 0, 0, {12}},
        {"fast", PROP_FROM_OUTSIDE, 0, {12, 18}},
        {"very fast, timed", 40, 0, {18, 24}},
        {"very fast, worn", 0, 0x8, {18, 24}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        u.props[prop::fast].intrinsic = c.intrinsic;
        u.props[prop::fast].extrinsic = c.extrinsic;
        // The gain of a fast hero is random. Collecting 200 draws in a set checks both that each
        // listed amount turns up and that no other amount does.
        std::set<int> seen;
        for (int i = 0; i < 200; i++) {
            seen.insert(hero_move_amount(0));
        }
        EXPECT_EQ(seen, c.amounts);
    }
}

TEST_F(TurnLoop, EncumbranceCutsTheGain) {
    // Loads 1 to 4 cut the gain by a quarter, a half, three quarters and seven eighths; load 5 is
    // not cut. Rounding applies to the part taken away: 7 * 12 / 8 is 10, which leaves 2, where 12
    // / 8 would give 1.
    int expect[] = {12, 9, 6, 3, 2, 12};
    for (int wtcap = 0; wtcap <= 5; wtcap++) {
        SCOPED_TRACE(wtcap);
        EXPECT_EQ(hero_move_amount(wtcap), expect[wtcap]);
    }
    // Riding after a move, the steed's gain counts, cut the same way; fast or not.
    monster steed{};
    steed.form = &mons[PM_JACKAL]; // speed 12
    u.steed = &steed;
    u.moved = 1;
    // Very fast on foot would give 18 or 24, halved to 9 or 12, so a result of 6 can only come
    // from the steed's 12.
    u.props[prop::fast].intrinsic = 40;
    EXPECT_EQ(hero_move_amount(2), 6);
    u.moved = 0; // standing still, the hero's own speed counts
    EXPECT_GE(hero_move_amount(0), 18);
}

TEST_F(TurnLoop, LowLevelHealsEveryFifteenTurns) {
    u.hp = 5;
    moveloop_start();
    passes(1);
    std::vector<int> healed_at;
    int hp = u.hp;
    while (moves < 46) {
        moveloop_pass();
        if (u.hp != hp) {
            // The turn is noted after the pass, so it is the turn whose start brought the hit
            // point.
            healed_at.push_back(moves);
            hp = u.hp;
        }
    }
    EXPECT_EQ(healed_at, (std::vector<int>{15, 30, 45}));
    EXPECT_EQ(u.hp, 8);
}

TEST_F(TurnLoop, HighLevelHealsEveryThirdTurn) {
    u.exp_level = 10;
    u.hp = 1;
    u.hp_max = 6;
    moveloop_start();
    passes(1);
    while (moves < 12) {
        moveloop_pass();
        // Integer division gives the step: at turn 8 the hero has 1 + 2 = 3, at turn 9 he has 4.
        EXPECT_EQ(u.hp, 1 + moves / 3) << "at turn " << moves;
    }
    // Twenty more turns reach turn 32, where the same rule without a limit would give 11.
    passes(20);
    EXPECT_EQ(u.hp, 6); // never past the maximum
}

TEST_F(TurnLoop, EnergyComesBackByRole) {
    struct Case {
        int role;
        int turn;
    } cases[] = {{R_WIZARD, 22}, {R_VALKYRIE, 29}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        // Clears the turn count and energy of the previous role. It also puts the Valkyrie back,
        // so the role must be assigned after it.
        SetUp();
        urole = roles[c.role];
        u.energy = 0;
        u.energy_max = 50;
        moveloop_start();
        passes(1);
        // The limit of 100 turns makes the test fail instead of looping forever if no energy comes
        // back.
        while (u.energy == 0 && moves < 100) {
            moveloop_pass();
        }
        EXPECT_EQ(moves, c.turn);
        EXPECT_GE(u.energy, 1);
    }
}

TEST_F(TurnLoop, HelplessnessReadsNoKeysAndEnds) {
    moveloop_start();
    passes(1);
    // The free first pass has already read a key, so the count restarts here.
    keys_read = 0;
    multi = -3;
    passes(2);
    EXPECT_EQ(keys_read, 0);
    EXPECT_EQ(multi, -1);
    // The third turn ends the helplessness, and the hero acts in that same pass.
    moveloop_pass();
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(keys_read, 1);
}

TEST_F(TurnLoop, CtrlAStopsAnOccupationWithoutRunningIt) {
    moveloop_start();
    occupation = counting_occupation;
    occtxt = "休む";
    // Character 1 is Ctrl-A. It is noticed before the occupation takes its step, which is why the
    // step count stays 0, and occtxt supplies the verb in the message.
    mach_push_key(0, 1, 0);
    moveloop_pass();
    EXPECT_EQ(occupation, nullptr);
    EXPECT_EQ(occupation_steps, 0);
    ASSERT_FALSE(printed.empty());
    EXPECT_TEXT_EQ(printed.back(), "あなたは休むのを中断した．");
}

TEST_F(TurnLoop, OtherKeyWaitsForTheNextCommand) {
    moveloop_start();
    occupation = counting_occupation;
    mach_push_key(0, 'x', 0);
    moveloop_pass();
    EXPECT_EQ(occupation_steps, 1);
    EXPECT_NE(occupation, nullptr);
    // The occupation has to be gone before the key is fetched. That pgetchar() still returns 'x'
    // with keys_read at 0 shows the pass left it in the buffer.
    occupation = nullptr; // the key waits for the occupation to end
    EXPECT_EQ(pgetchar(), 'x');
    EXPECT_EQ(keys_read, 0);
}

TEST_F(TurnLoop, FinishedOccupationIsCleared) {
    moveloop_start();
    occupation = counting_occupation;
    occupation_result = 0;
    moveloop_pass();
    EXPECT_EQ(occupation_steps, 1);
    EXPECT_EQ(occupation, nullptr);
    // The pass that finishes the occupation does not go on to read a command.
    EXPECT_EQ(keys_read, 0);
}

TEST_F(TurnLoop, LavaCounterClearsOffTheLava) {
    // No square is lava yet, so a hero held by lava is free again on the next action.
    moveloop_start();
    // The counter and the level are the same in both halves, so the kind of trap alone decides
    // whether the counter is cleared.
    u.trap_time = 600;
    u.trap_kind = 3;
    moveloop_pass();
    EXPECT_EQ(u.trap_time, 0u);
    u.trap_time = 600;
    u.trap_kind = 4; // another trap keeps its counter
    moveloop_pass();
    EXPECT_EQ(u.trap_time, 600u);
}

TEST_F(TurnLoop, CountedCommandRepeatsThroughTheCommandReader) {
    moveloop_start();
    passes(1);
    keys_read = 0;
    multi = 3;
    passes(3);
    EXPECT_EQ(multi, 0);
    // Each repeat asks for a key again, so three repeats cost three reads, and the count is down
    // to 0 at the end.
    EXPECT_EQ(keys_read, 3);
}

TEST_F(TurnLoop, CalendarAtStart) {
    struct Case {
        const char *epoch;
        int luck;
        const char *message;
    } cases[] = {
        {"1706140800", 1, "ラッキー！今晩は満月だ．"},                          // 2024-01-25
        {"1704931200", 0, "注意しろ！今晩は新月だ．"},                          // 2024-01-11
        {"1386936000", -1, "用心しろ！１３日の金曜日にはよくないことがある．"}, // 2013-12-13
        {"1391342400", 0, "今日は幸せな聖燭節の日！春の到来！"},                // 2014-02-02
        {"1704067200", 0, nullptr},                                             // 2024-01-01
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.epoch);
        SetUp();
        // Must follow SetUp(), which puts the quiet date back, and precede moveloop_start(), which
        // looks at the calendar. Luck starts from 0 in each case, so the rows do not add up.
        setenv("MORVANE_CLOCK", c.epoch, 1);
        moveloop_start();
        EXPECT_EQ(u.luck, c.luck);
        if (c.message) {
            ASSERT_EQ(printed.size(), 1u);
            EXPECT_EQ(printed[0], c.message);
        } else {
            EXPECT_TRUE(printed.empty());
        }
    }
}

TEST_F(TurnLoop, PositionBarShowsRememberedStairsAndTheHero) {
    upstair.x = 5;
    upstair.y = 3;
    dnstair.x = 30;
    dnstair.y = 4;
    level.cells[5][3].memory = S_upstair;
    // The down stairs are not remembered yet: no marker.
    moveloop_start();
    moveloop_pass();
    // Each marker is a symbol followed by its column as one byte: '<' at 5, then the hero '@' at
    // 10.
    EXPECT_EQ(positionbar, std::string("<\x05@\x0a"));
    // What the hero remembers on the square decides, and a remembered ladder counts as well as
    // stairs. The '>' with column 30 (0x1e) goes before the hero.
    level.cells[30][4].memory = S_dnladder;
    moveloop_pass();
    EXPECT_EQ(positionbar, std::string("<\x05>\x1e@\x0a"));
}

} // namespace
