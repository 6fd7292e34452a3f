// Reading and dispatching commands: counts, prefixes, movement keys, repeats, the key queues and
// the bad-command message.
#include <gtest/gtest.h>

#include <set>

#include "cmd_fixture.h"
#include "core/allmain.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "display/detect.h"
#include "dungeon/level.h"
#include "hero/do.h"
#include "monsters/monst.h"
#include "platform/pckeys.h"
#include "support/seen.h"

using namespace cmdtest;

namespace {

// Tests feed keys through type or the keys queue, run rkelm for one command and then look at the
// direction in u, the count in multi, the occupation, the flags and the messages caught by the
// base fixture.
class Dispatch : public CommandTest {};

// ---- the table -------------------------------------------------------------------------------

TEST_F(Dispatch, TableHasEveryKeyOnceAndTheBuriedRowsMarked) {
    // Keys whose commands are refused while the hero is buried. Keys typed with meta have the 0x80
    // bit set.
    const std::set<unsigned> not_buried = {
        0x02,       0x04,       'a', 'A',        0x80 | 'b', 'c',        'd',
        'D',        0x80 | 'd', 'e', 'E',        'f',        0x80 | 'f', 'j',
        0x80 | 'j', 'k',        'l', 0x80 | 'l', 'o',        0x80 | 'o', 'p',
        'P',        'q',        'Q', 'r',        'R',        0x80 | 'r', 0x80 | 's',
        't',        'T',        'u', 0x80 | 'u', 'w',        'W',        0x80 | 'w',
        'x',        0x80 | 'y', 'z', '<',        '>',        ',',        0x80 | '2'};
    std::set<unsigned> seen;
    int rows = 0;
    // A row with key 0 ends the table. A new command has to be added to the count below, and to
    // the set above if it is barred while buried.
    for (const command_row *r = cmdlist; r->key; r++, rows++) {
        SCOPED_TRACE(testing::Message() << "key " << unsigned(r->key));
        EXPECT_TRUE(seen.insert(r->key).second) << "a key has one row";
        EXPECT_EQ(r->buried_ok, not_buried.count(r->key) == 0);
        EXPECT_NE(r->handler, nullptr);
        // Only searching and the two ways of resting have a text, which becomes the name of the
        // occupation when the command is given a count.
        bool has_text = r->key == 's' || r->key == '.' || r->key == ' ';
        EXPECT_EQ(r->text != nullptr, has_text);
    }
    EXPECT_EQ(rows, 108);
}

TEST_F(Dispatch, DirectionTablesAgree) {
    // The position in these strings is the direction number, so both need the same order: eight
    // compass directions from west clockwise, then down and up.
    EXPECT_STREQ(sdir, "hykulnjb><");
    EXPECT_STREQ(ndir, "47896321><");
    struct c {
        int dx, dy, index;
    } cases[] = {{-1, 0, 0}, {-1, -1, 1}, {0, -1, 2}, {1, -1, 3}, {1, 0, 4},
                 {1, 1, 5},  {0, 1, 6},   {-1, 1, 7}, {0, 0, -1}};
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
        EXPECT_EQ(xytod(k.dx, k.dy), k.index);
        // No movement has the index -1, which must not be turned back into a step.
        if (k.index >= 0) {
            coord_xy p{};
            dtoxy(&p, k.index);
            EXPECT_EQ(p.x, k.dx);
            EXPECT_EQ(p.y, k.dy);
        }
    }
}

TEST_F(Dispatch, IsokBounds) {
    struct c {
        int x, y;
        // Valid columns are 1 to 79 and rows 0 to 20. Column 0 is not part of the map, although
        // row 0 is.
        bool ok;
    } cases[] = {{0, 5, false},  {1, 0, true},   {79, 20, true},
                 {80, 5, false}, {5, -1, false}, {5, 21, false}};
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        EXPECT_EQ(isok(k.x, k.y), k.ok);
    }
}

TEST_F(Dispatch, MovecmdByKeypadAndGridBug) {
    struct c {
        bool numpad;
        char key;
        int result, dx, dy, dz;
        // A grid bug can't move diagonally, so 'y' gives 0 with the step cleared while 'k' still
        // works.
        bool grid_bug;
    } cases[] = {
        {false, 'h', 1, -1, 0, 0, false}, {false, 'n', 1, 1, 1, 0, false},
        {false, '>', 0, 0, 0, 1, false},  {false, '<', 0, 0, 0, -1, false},
        {true, '3', 1, 1, 1, 0, false},   {true, 'h', 0, 9, 9, 0, false},
        {false, 'y', 0, 0, 0, 0, true},   {false, 'k', 1, 0, -1, 0, true},
        {false, '\0', 0, 9, 9, 0, false}, {false, 'x', 0, 9, 9, 0, false},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << "key '" << k.key << "' numpad " << k.numpad);
        iflags.number_pad = k.numpad;
        u.species_now = k.grid_bug ? PM_GRID_BUG : urole.malenum;
        // 9 is no possible step, so it shows which keys leave dx and dy untouched. Stair keys also
        // return 0 but clear both and set dz.
        u.dx = u.dy = 9;
        EXPECT_EQ(movecmd(k.key), k.result);
        EXPECT_EQ(u.dx, k.dx);
        EXPECT_EQ(u.dy, k.dy);
        EXPECT_EQ(u.dz, k.dz);
    }
}

// ---- counts --------------------------------------------------------------------------------

TEST_F(Dispatch, CountMakesSearchAnOccupation) {
    type("20s");
    rkelm(nullptr);
    EXPECT_TRUE(flags.turn_used);
    // The first of the twenty turns is taken by this very command, which leaves 19 for the
    // occupation.
    EXPECT_EQ(multi, 19);
    // A counted search runs through timed_occupation, which calls the function in timed_occ_fn
    // once a turn.
    EXPECT_EQ(occupation, timed_occupation);
    EXPECT_EQ(timed_occ_fn, dosearch);
    EXPECT_TEXT_EQ(occtxt, "捜す");
    EXPECT_EQ(save_cm, in_line);
    EXPECT_TRUE(said("数: 20"));
    EXPECT_FALSE(said("数: 2")) << "the count shows from 10 on";
}

TEST_F(Dispatch, TwentySearchesTakeTwentyTurns) {
    std::memset(&level, 0, sizeof level);
    // The start has to run before the first pass. The blank level leaves nothing on the map that
    // could break off the search.
    moveloop_start();
    moveloop_pass(); // the first pass reads the first command
    ASSERT_EQ(occupation, nullptr);
    type("20s");
    int start = moves;
    // The limit of 40 passes ends the loop if the count never runs out, and the test then fails
    // instead of hanging.
    for (int i = 0; i < 40 && (multi > 0 || occupation || !keys.empty()); i++) {
        moveloop_pass();
    }
    // One pass more spends the last search's turn and reads the next command (ESC).
    moveloop_pass();
    EXPECT_EQ(moves - start, 20);
    EXPECT_EQ(occupation, nullptr);
    EXPECT_EQ(multi, 0);
}

TEST_F(Dispatch, NumberPadCountNeedsN) {
    iflags.number_pad = 1;
    // With the number pad on, digits are moves, and 'n' announces that the digits after it are a
    // count.
    type("n20s");
    rkelm(nullptr);
    EXPECT_EQ(multi, 19);
    EXPECT_EQ(occupation, timed_occupation);

    // The first command left an occupation and a count behind. Both would carry on in place of
    // reading new keys.
    occupation = nullptr;
    multi = 0;
    keys.clear();
    type("20s");
    rkelm(nullptr);
    EXPECT_EQ(occupation, nullptr) << "without n the 2 is a move";
    EXPECT_EQ(u.dx, 0);
    EXPECT_EQ(u.dy, 1);
    EXPECT_EQ(keys.size(), 2u) << "the 0 and the s are still to be read";
}

TEST_F(Dispatch, CountIsHeldAtTheLimit) {
    // The value is held at 32767 while the digits are still coming in, so a long number can't
    // overflow.
    type("999999s");
    rkelm(nullptr);
    EXPECT_EQ(multi, 32766) << "32767, less the turn being taken";
    // last_multi keeps the full count, from which a repeat can start again.
    EXPECT_EQ(last_multi, 32767);
    EXPECT_TEXT_EQ(messages.back(), "数: 32767");
}

TEST_F(Dispatch, LeadingZeroCancelsTheCommand) {
    // A zero typed first does not start a count of 5. The command is dropped without using a turn.
    type("05s");
    rkelm(nullptr);
    EXPECT_FALSE(flags.turn_used);
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(occupation, nullptr);
}

TEST_F(Dispatch, EscapeWithMenuOnEscOpensTheMainMenu) {
    flags.menu_on_esc = 1;
    type("\033");
    // The answer 0 leaves the menu without a choice, so no command follows and no turn passes.
    menu_answers.push_back(0);
    rkelm(nullptr);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TEXT_EQ(menus[0].prompt, "メインメニュー");
    EXPECT_FALSE(flags.turn_used);
}

// ---- bad commands ----------------------------------------------------------------------------

TEST_F(Dispatch, UnknownKeysAreSpelled) {
    struct c {
        std::string keys;
        std::string message;
    } cases[] = {
        {" ", "' 'コマンド？"},
        {"\x01", "'^A'コマンド？"},  // nothing to repeat yet
        {"\xf8", "'M-x'コマンド？"}, // M-x has no row
        {"{", "'{'コマンド？"},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(k.keys);
        messages.clear();
        // Emptying the repeat queue makes ^A an unknown key here. With a saved command it would
        // repeat that one instead.
        savech(0); // nothing for ^A to repeat
        type(k.keys);
        rkelm(nullptr);
        ASSERT_FALSE(messages.empty());
        // Control keys are spelled with ^ and keys with the 0x80 bit with M-, so 0xf8 reads as
        // M-x.
        EXPECT_EQ(messages.back(), k.message);
        EXPECT_FALSE(flags.turn_used);
        EXPECT_EQ(multi, 0);
    }
}

TEST_F(Dispatch, SpaceRestsOnlyWithRestOnSpace) {
    // The same key is reported as unknown in the test above, where this option is off.
    flags.rest_on_space = 1;
    type(" ");
    rkelm(nullptr);
    EXPECT_TRUE(flags.turn_used);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Dispatch, NulKeyRingsTheBell) {
    // 0xff stands for a key without a code. It rings the bell and gives no message.
    keys.push_back(0xff);
    rkelm(nullptr);
    EXPECT_EQ(bells, 1);
    EXPECT_FALSE(flags.turn_used);
}

TEST_F(Dispatch, BuriedHeroCannotUseDiggingRows) {
    // The refusal comes from the row's buried_ok mark, before the command runs, so 'a' asks for
    // nothing and costs no turn.
    u.status_bits |= hero_state::buried;
    type("a");
    rkelm(nullptr);
    EXPECT_TEXT_EQ(messages.back(), "あなたは埋まっている時にそんなことはできない！");
    EXPECT_FALSE(flags.turn_used);
    messages.clear();
    type("s");
    rkelm(nullptr);
    EXPECT_TRUE(flags.turn_used) << "searching is allowed while buried";
}

// ---- movement, prefixes and key traps -----------------------------------------------------------

TEST_F(Dispatch, MovementKeysAndTheirStyles) {
    struct c {
        bool numpad;
        std::vector<int> keys;
        // The run style is 0 for a step, 1 for a rush with shift, 2 after 'g', and 3 for control
        // keys, 'G' or '5' on the number pad.
        int dx, dy, run_style;
        bool no_pickup;
    } cases[] = {
        {false, {'l'}, 1, 0, 0, false},
        {false, {'L'}, 1, 0, 1, false},   // shift rushes
        {false, {0x0a}, 0, 1, 3, false},  // Enter is ^J: runs south
        {false, {0x08}, -1, 0, 3, false}, // ^H runs west
        {false, {0x0c}, 1, 0, 3, false},  // ^L runs east, not a redraw
        {false, {0x02}, -1, 1, 3, false}, // ^B runs south-west
        {false, {'g', 'k'}, 0, -1, 2, false},
        {false, {'G', 'K'}, 0, -1, 3, false},
        {false, {'M', 'U'}, 1, -1, 1, true},
        {false, {'m', 'j'}, 0, 1, 0, true},
        {true, {'6'}, 1, 0, 0, false},
        {true, {0x80 | '6'}, 1, 0, 1, false}, // meta digit rushes
        {true, {'5', '8'}, 0, -1, 3, false},
        {true, {'-', '2'}, 0, 1, 0, false},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << "first key " << k.keys[0] << " numpad " << k.numpad);
        iflags.number_pad = k.numpad;
        // 99 is no real style, so a key that should set one can't pass on a value left by the row
        // before. The pickup flag is reset for the same reason.
        flags.run_style = 99;
        flags.no_pickup = 0;
        keys.assign(k.keys.begin(), k.keys.end());
        messages.clear();
        rkelm(nullptr);
        EXPECT_EQ(u.dx, k.dx);
        EXPECT_EQ(u.dy, k.dy);
        // The style of a plain step is not compared. After 'm' it is, since that prefix has to
        // give a single step with style 0.
        if (k.run_style != 0 || k.keys[0] == 'm') {
            EXPECT_EQ(flags.run_style, k.run_style);
        }
        EXPECT_EQ(flags.no_pickup != 0, k.no_pickup);
        if (k.keys[0] == '-') {
            // the fight prefix strikes at the empty square
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TEXT_EQ(messages[0], "あなたは何もない空間を攻撃した．");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(Dispatch, ControlKeysWithNumberPadReachTheTable) {
    // With the number pad on, ^J no longer runs south and is looked up like any other key. The
    // answer that the command is unavailable differs from the one for an unknown key, so a row was
    // found.
    iflags.number_pad = 1;
    keys.push_back(0x0a);
    rkelm(nullptr);
    EXPECT_TEXT_EQ(messages.back(), "'^J'コマンドは使えない．");
    keys.push_back(0x09);
    rkelm(nullptr);
    EXPECT_TEXT_EQ(messages.back(), "'^I'コマンドは使えない．");
}

TEST_F(Dispatch, ForceFightIsClearedAfterTheBlow) {
    type("Fh");
    rkelm(nullptr);
    EXPECT_EQ(u.dx, -1);
    // The flag lasts for one command. If it stayed set, the next ordinary step would strike at the
    // air as well.
    EXPECT_FALSE(flags.force_fight);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TEXT_EQ(messages[0], "あなたは何もない空間を攻撃した．");
}

TEST_F(Dispatch, PrefixWithoutDirection) {
    iflags.cmdassist = 0;
    type("Fx");
    rkelm(nullptr);
    // The message spells the prefix together with the key that failed, so the player sees the
    // whole input.
    EXPECT_TEXT_EQ(messages.back(), "'Fx'コマンド？");

    iflags.cmdassist = 1;
    messages.clear();
    text_lines.clear();
    type("Fx");
    rkelm(nullptr);
    EXPECT_TRUE(messages.empty()) << "the help window replaces the message";
    ASSERT_FALSE(text_lines.empty());
    EXPECT_TEXT_EQ(text_lines.front(), "操作のヘルプ: 無効な方向指定です．");

    text_lines.clear();
    // Escape after a prefix is a change of mind, so neither the message nor the help window
    // appears, even with cmdassist on.
    type("F\033");
    rkelm(nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(text_lines.empty());
    EXPECT_FALSE(flags.turn_used);
}

TEST_F(Dispatch, MovePrefixBeforeCommaAsksForTheMenu) {
    type("m,");
    rkelm(nullptr);
    // Before a comma the prefix is not about movement. It asks the pickup command for its menu and
    // is not reported as a bad direction.
    EXPECT_TRUE(iflags.menu_requested);
    // nothing lies on the square: the pickup command says so and uses no turn
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "ここには拾えるものはない．");
    EXPECT_FALSE(flags.turn_used);
}

TEST_F(Dispatch, DosCompatibleNumberPadTurnsFiveIntoRun) {
    iflags.number_pad = 1;
    // This option changes the style from 3 to 2, the one that 'g' gives.
    iflags.number_pad_dos = 1;
    type("58");
    rkelm(nullptr);
    EXPECT_EQ(flags.run_style, 2) << "'5' reads as 'g'";
    EXPECT_EQ(u.dy, -1);
}

// ---- repeating ---------------------------------------------------------------------------------

TEST_F(Dispatch, CtrlARepeatsTheLastCommandWithItsCount) {
    type("15s");
    rkelm(nullptr);
    ASSERT_EQ(multi, 14);
    // Clearing both stands in for a finished or interrupted search. Otherwise the loop would go on
    // with the old one and not read ^A.
    occupation = nullptr;
    multi = 0;
    keys.push_back(1);
    rkelm(nullptr);
    EXPECT_EQ(multi, 14);
    EXPECT_EQ(occupation, timed_occupation);
    // The digits and the 's' come from the saved keys, so ^A is the only key read from the player.
    EXPECT_TRUE(keys.empty());
    // The replay mode has to end with the command, or the next key would be taken from the saved
    // ones too.
    EXPECT_EQ(in_doagain, 0);
}

TEST_F(Dispatch, RepeatHitReplaysTheLastKey) {
    type("s");
    rkelm(nullptr);
    // No key is typed for the next command: a positive repeat_hit replays the saved 's'. 15 is cut
    // to 10 and this use leaves 9.
    repeat_hit = 15;
    rkelm(nullptr);
    EXPECT_EQ(repeat_hit, 9) << "capped at 10, then one used";
    EXPECT_TRUE(flags.turn_used);
    // A negative value is set to 0 and repeats nothing, so the typed key is read as usual.
    repeat_hit = -3;
    type("s");
    rkelm(nullptr);
    EXPECT_EQ(repeat_hit, 0);
    EXPECT_TRUE(keys.empty());
}

// ---- key queues ------------------------------------------------------------------------------

TEST_F(Dispatch, PushQueueHoldsTwentyAndZeroEmptiesIt) {
    for (int i = 0; i < 25; i++) {
        pushch('a' + i);
    }
    // The queue holds twenty keys, and the five pushed after that are dropped without harm to the
    // ones in front.
    EXPECT_EQ(phead, 20);
    EXPECT_EQ(pgetchar(), 'a');
    // Pushing 0 throws away the nineteen keys still waiting, so the next read reaches the
    // keyboard.
    pushch(0);
    keys.push_back('z');
    EXPECT_EQ(pgetchar(), 'z') << "the queued 0 reads as no key";
}

TEST_F(Dispatch, SavechZeroEmptiesBothQueues) {
    pushch('q');
    savech('x');
    savech(0);
    // Equal head and tail mean an empty push queue, so a saved 0 resets that queue along with the
    // repeat queue.
    EXPECT_EQ(phead, ptail);
    EXPECT_EQ(saveq[0], '\0');
    for (int i = 0; i < 25; i++) {
        savech('a');
    }
    // The repeat queue has the same limit of twenty, and more keys do not move its head.
    EXPECT_EQ(shead, 20);
}

TEST_F(Dispatch, OccupationSkipsTheQueues) {
    occupation = donull;
    // A queued key is meant for the next command. During an occupation a read has to see what the
    // player types now.
    pushch('q');
    keys.push_back('k');
    EXPECT_EQ(pgetchar(), 'k');
    occupation = nullptr;
    EXPECT_EQ(pgetchar(), 'q') << "the queued key waits for the occupation to end";
}

TEST_F(Dispatch, KeyPushedBackIsTheNextCommand) {
    pushch(0); // a reset queues a 0 first: it must not hide the key behind it
    pushch('{');
    EXPECT_TRUE(key_waiting());
    rkelm(nullptr);
    EXPECT_TEXT_EQ(messages.back(), "'{'コマンド？");
    EXPECT_FALSE(key_waiting());
}

TEST_F(Dispatch, ReadcharQueueComesFirst) {
    readchar_queue = "hl";
    keys.push_back('x');
    // The string is used up one character at a time, and only then does the next read turn to the
    // keyboard.
    EXPECT_EQ(readchar(), 'h');
    EXPECT_EQ(readchar(), 'l');
    EXPECT_EQ(readchar(), 'x');
}

// ---- occupations -------------------------------------------------------------------------------

int steps;
int count_step() {
    steps++;
    // Returning 1 says the work is not finished, so in the timed case the end has to come from the
    // count.
    return 1;
}

TEST_F(Dispatch, SetOccupationTimedOrPlain) {
    set_occupation(count_step, "数える", 3);
    EXPECT_EQ(occupation, timed_occupation);
    EXPECT_TEXT_EQ(occtxt, "数える");
    EXPECT_EQ(occtime, 0);
    steps = 0;
    // The wrapper takes one from multi per call and reports whether any are left: 2 to 1 returns
    // 1, and 1 to 0 returns 0.
    multi = 2;
    EXPECT_EQ(occupation(), 1);
    EXPECT_EQ(occupation(), 0);
    EXPECT_EQ(steps, 2);
    // A time of 0 installs the function itself, which then decides when it is done.
    set_occupation(count_step, "数える", 0);
    EXPECT_EQ(occupation, count_step);
}

// ---- directions and questions
// --------------------------------------------------------------------

TEST_F(Dispatch, GetdirAnswers) {
    struct c {
        int key;
        int result, dx, dy, dz;
        std::string message;
    } cases[] = {
        {'j', 1, 0, 1, 0, ""},    {'.', 1, 0, 0, 0, ""},
        {'s', 1, 0, 0, 0, ""},    {'>', 1, 0, 0, 1, ""},
        {'\033', 0, 9, 9, 0, ""}, {'x', 0, 9, 9, 0, "ずいぶんと奇妙な方向だ！"},
    };
    // Without the help window a bad key gives the short message that the last row expects.
    iflags.cmdassist = 0;
    for (const c &k : cases) {
        SCOPED_TRACE(k.key);
        messages.clear();
        questions.clear();
        // 9 shows that Escape and a bad key leave the old direction in place. The hero's own
        // square is a valid answer and clears the step.
        u.dx = u.dy = 9;
        keys.push_back(k.key);
        EXPECT_EQ(getdir(nullptr), k.result);
        ASSERT_EQ(questions.size(), 1u);
        // The list in brackets is the current direction string, so it follows the keypad setting.
        EXPECT_TEXT_EQ(questions[0], "どの方向？ [hykulnjb><]");
        EXPECT_EQ(u.dx, k.dx);
        EXPECT_EQ(u.dy, k.dy);
        EXPECT_EQ(u.dz, k.dz);
        EXPECT_EQ(messages.empty() ? "" : messages.back(), k.message);
    }
}

TEST_F(Dispatch, DirectionHelpFollowsTheKeypadAndTheForm) {
    struct c {
        bool numpad, grid_bug;
        std::string title, first_row, middle_row;
    } cases[] = {
        {false, false, "有効な方向キー:", "          y  k  u", "          h- . -l"},
        {false, true, "有効な方向キー:", "             k   ", "          h- . -l"},
        {true, false, "有効な方向キー(number_pad オプション有効時):", "          7  8  9",
         "          4- . -6"},
        {true, true, "有効な方向キー(number_pad オプション有効時):", "             8   ",
         "          4- . -6"},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << "numpad " << k.numpad << " grid bug " << k.grid_bug);
        iflags.number_pad = k.numpad;
        u.species_now = k.grid_bug ? PM_GRID_BUG : urole.malenum;
        text_lines.clear();
        EXPECT_EQ(help_dir(0, nullptr), 1);
        // The number of lines is the same for every keypad and form, so the fixed positions
        // checked below hold in all four rows.
        ASSERT_EQ(text_lines.size(), 12u);
        EXPECT_EQ(text_lines[0], k.title);
        // For a grid bug the diagonal keys are replaced by blanks, which leaves only the middle
        // key of the outer rows. The middle row has no diagonals and stays as it is.
        EXPECT_EQ(text_lines[1], k.first_row);
        EXPECT_EQ(text_lines[3], k.middle_row);
        EXPECT_TEXT_EQ(text_lines[7], "          <  上方向");
        EXPECT_TEXT_EQ(text_lines[11],
                       "(このメッセージを表示したくない場合は設定ファイルに !cmdassist "
                       "を設定してください．)");
    }
}

TEST_F(Dispatch, GetdirReplaysFromTheRepeatQueue) {
    savech(0);
    savech('l');
    // In this mode the answer comes from the saved keys. Setting stail to 0 reads them from the
    // start, and no question is shown.
    in_doagain = 1;
    stail = 0;
    EXPECT_TEXT_EQ(getdir("何を？"), 1);
    // Has to be turned off again, since later reads would otherwise still look in the saved keys.
    in_doagain = 0;
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(u.dx, 1);
}

TEST_F(Dispatch, GetAdjacentLoc) {
    keys.push_back('l');
    coord_xy at{};
    EXPECT_TEXT_EQ(get_adjacent_loc(nullptr, "だめ", 10, 5, &at), 1);
    EXPECT_EQ(at.x, 11);
    EXPECT_EQ(at.y, 5);
    keys.push_back('h');
    // West of column 1 lies column 0, which is off the map. The caller's own message is then
    // shown.
    EXPECT_TEXT_EQ(get_adjacent_loc(nullptr, "だめ", 1, 5, &at), 0);
    EXPECT_TEXT_EQ(messages.back(), "だめ");
    keys.push_back('\033');
    // Escape gives a different answer from a bad square: no direction was chosen, so the caller's
    // message would not fit.
    EXPECT_TEXT_EQ(get_adjacent_loc(nullptr, "だめ", 10, 5, &at), 0);
    EXPECT_TEXT_EQ(messages.back(), "え？");
}

TEST_F(Dispatch, LongQuestionsAreCutAtACharacter) {
    struct c {
        std::string question;
        const char *choices;
        size_t expect_len;
    } cases[] = {
        {std::string(200, 'a'), "yn", 108 + 3},
        {std::string(200, 'a'), nullptr, 115 + 3},
        {std::string(111, 'a'), "yn", 111}, // 111 < 112: kept
        // 109 bytes of a then kanji: the cut at 108 keeps no half character
        {std::string(107, 'a') + "漢字漢字", "yn", 107 + 3},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(k.question.size());
        questions.clear();
        // The answer has to be waiting, because the question is asked before the function returns.
        keys.push_back('y');
        yn_function(k.question.c_str(), k.choices, 'n');
        ASSERT_EQ(questions.size(), 1u);
        // With choices a long question is cut to 108 bytes and without them to 115, then three
        // dots are added. In the last row the first kanji takes bytes 107 and 108, so a cut at 108
        // would split it and the text stops at 107.
        EXPECT_EQ(questions[0].size(), k.expect_len);
        if (k.expect_len != k.question.size()) {
            EXPECT_EQ(questions[0].substr(questions[0].size() - 3), "...");
        }
    }
}

// ---- clicks and travel -----------------------------------------------------------------------

TEST_F(Dispatch, ClicksBecomeCommands) {
    struct c {
        bool travel;
        int x, y, button;
        std::string cmd;
    } cases[] = {
        {false, 10, 5, 1, "."},  {false, 30, 6, 1, "l"}, // far east rounds to east
        {false, 11, 12, 1, "j"},                         // mostly south
        {false, 13, 8, 1, "n"},                          // diagonal
        {false, 13, 8, 2, "N"},                          // other button runs
        {true, 11, 5, 1, "l"},                           // adjacent, the step is possible
        {true, 10, 5, 1, "."},                           // own square, nothing there
    };
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " button " << k.button);
        iflags.travel = k.travel;
        EXPECT_EQ(std::string(click_to_cmd(k.x, k.y, k.button)), k.cmd);
    }
    iflags.travel = 1;
    const char *far = click_to_cmd(40, 15, 1);
    // Command keys above 127 turn negative where plain char is signed, so the character is
    // converted before the comparison.
    EXPECT_EQ(static_cast<unsigned char>(far[0]), CMD_TRAVEL);
    // A far click stores its target as well as returning the travel key, since one key can't carry
    // a position.
    EXPECT_EQ(iflags.travel_x, 40);
    EXPECT_EQ(u.travel_y, 15);
    // On the hero's own square the terrain decides: a fountain makes the first button drink and
    // the second one dip.
    level.cells[10][5].terrain = TER_FOUNTAIN;
    EXPECT_EQ(std::string(click_to_cmd(10, 5, 1)), "q");
    EXPECT_EQ(static_cast<unsigned char>(click_to_cmd(10, 5, 2)[0]), 0x80u | 'd');
}

TEST_F(Dispatch, TravelKeyStartsATravelRun) {
    u.travel_x = 20; // a far square of the open floor
    u.travel_y = 5;
    // The travel key is fed through the readchar queue, the way a click's command string would be,
    // and not through the keyboard.
    readchar_queue = "\x90";
    rkelm(nullptr);
    // Style 8 marks travel among the run styles. It does not pick things up along the way.
    EXPECT_EQ(flags.run_style, 8);
    EXPECT_TRUE(flags.no_pickup);
    // the first step of the travel has been taken: the run goes on, its first-step mark spent
    EXPECT_TRUE(flags.travel_active);
    EXPECT_FALSE(iflags.travel_first);
    // The run is given up to 80 moves and ends earlier when the destination is reached.
    EXPECT_EQ(multi, 80);
    EXPECT_EQ(u.x, 11); // one step east, towards the destination
}

TEST_F(Dispatch, TravelCommandOffDoesNothing) {
    iflags.travel = 0;
    // With the option off the command returns 0, so no turn is used and nothing is asked.
    EXPECT_EQ(dotravel(), 0);
    EXPECT_TRUE(messages.empty());
}

} // namespace
