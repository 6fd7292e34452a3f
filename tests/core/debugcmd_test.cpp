// The debug-mode commands: their refusal outside debug mode, the extended commands merged into
// the table, the level change, invulnerability and armour class, the state views and the
// consistency check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmd_fixture.h"
#include "core/cmd.h"
#include "core/exper.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/do_wear.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "support/level_support.h"
#include "support/seen.h"

using namespace cmdtest;

namespace {

// Calls the debug-mode handlers directly as functions and reads the outcome from the globals they
// work on: the hero, the level, the command table and the option flags, along with the captured
// messages, questions and text lines. Debug mode goes on after the base set-up, and the refusal
// test turns it off again for itself. Several tests empty the messages between two calls, so that
// the next check speaks of the later call alone. The level's monsters are freed before the base
// tear-down runs.
class DebugCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        flags.debug_mode = 1;
    }
    void TearDown() override {
        test_support::free_level_monsters();
        CommandTest::TearDown();
    }
};

// Walks the table up to the row with a null name. A missing name gives -1, so two missing names
// also fail a neighbour check: -1 is not -1 + 1.
int row_of(const char *name) {
    for (int i = 0; extcmdlist[i].name; i++) {
        if (std::strcmp(extcmdlist[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

// The count is also the index of the end row, so the last named row sits at the count less one.
int named_rows() {
    int n = 0;
    while (extcmdlist[n].name) {
        n++;
    }
    return n;
}

TEST_F(DebugCommands, ControlKeysRefuseOutsideDebugModeAndTakeNoTime) {
    flags.debug_mode = 0;
    struct row {
        int (*handler)();
        const char *text;
    } rows[] = {
        {wiz_gain_ac, "'^C'コマンドは使えない．"},
        {wiz_detect, "'^E'コマンドは使えない．"},
        {wiz_map, "'^F'コマンドは使えない．"},
        {wiz_genesis, "'^G'コマンドは使えない．"},
        {wiz_identify, "'^I'コマンドは使えない．"},
        {wiz_gain_level, "'^J'コマンドは使えない．"},
        {wiz_toggle_invulnerability, "'^N'コマンドは使えない．"},
        {wiz_where, "'^O'コマンドは使えない．"},
        {wiz_level_tele, "'^V'コマンドは使えない．"},
        {wiz_wish, "'^W'コマンドは使えない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(test_support::as_utf8(r.text));
        messages.clear();
        const hero before = u;
        EXPECT_EQ(r.handler(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TEXT_EQ(messages[0], r.text);
        // Compares the raw bytes of the whole hero, so a change in a field that no message
        // mentions fails the row too.
        EXPECT_EQ(std::memcmp(&before, &u, sizeof u), 0) << "nothing else happens";
    }
}

TEST_F(DebugCommands, ExtendedCommandsMergeInNameOrderAndFillTheTable) {
    ASSERT_EQ(row_of("levelchange"), -1) << "not in the table outside debug mode";
    add_debug_extended_commands();
    const int named = named_rows();
    ASSERT_EQ(named, EXTCMDLIST_SIZE - 1) << "the free rows are used up, the end row stays";
    EXPECT_STREQ(extcmdlist[named - 1].name, "?");
    // The loop stops short of the last named row because "?" sorts before the lowercase letters
    // and would break the order. The strict comparison rules out duplicate names as well.
    for (int i = 1; i < named - 1; i++) {
        SCOPED_TRACE(extcmdlist[i].name);
        EXPECT_LT(std::strcmp(extcmdlist[i - 1].name, extcmdlist[i].name), 0);
    }
    // The +1 checks show that a merged row lands directly beside its neighbours and not merely
    // somewhere after them. Against "pray" only the order is asserted.
    EXPECT_EQ(row_of("display"), row_of("dip") + 1);
    EXPECT_EQ(row_of("enhance"), row_of("display") + 1);
    EXPECT_EQ(row_of("panic"), row_of("offer") + 1);
    EXPECT_EQ(row_of("polyself"), row_of("panic") + 1);
    EXPECT_LT(row_of("polyself"), row_of("pray"));
    EXPECT_EQ(extcmdlist[row_of("levelchange")].handler, wiz_level_change);
    EXPECT_EQ(extcmdlist[row_of("light sources")].handler, wiz_light_sources);
    EXPECT_EQ(extcmdlist[row_of("timeout")].handler, wiz_timeout_queue);

    add_debug_extended_commands(); // a second merge finds every row there already
    EXPECT_EQ(named_rows(), named);
    EXPECT_EQ(extcmdlist[EXTCMDLIST_SIZE - 1].name, nullptr);
}

// The answer the level question gets.
const char *level_answer;
// Stands in for the window system's line input and ignores the question. The hook is a plain
// function pointer, so the answer comes through level_answer, which must be set before the command
// runs.
void answer_level(const char *, char *out) {
    std::strcpy(out, level_answer);
}

// An answer is read as a leading number and held within 1 to 30: "12abc" gives 12, "-7" gives 1
// and "40" gives 30. Text without a number, empty text and the escape character leave the level
// alone and get the same puzzled reply.
TEST_F(DebugCommands, LevelChangeGoesToTheAskedLevelWithinBounds) {
    windowprocs.win_getlin = answer_level;
    struct row {
        int from;
        const char *answer;
        int to;
        const char *said; // the last message, or null
    } rows[] = {
        {29, "40", 30, nullptr},
        {5, "0", 1, nullptr},
        {5, "  3 ", 3, nullptr},
        {1, "12abc", 12, nullptr},
        {3, "-7", 1, nullptr},
        {2, "99999999999999999999999", 30, nullptr},
        {7, "7", 7, "あなたはすでにその経験レベルだ．"},
        {1, "0", 1, "あなたはすでに最低の経験レベルだ．"},
        {30, "40", 30, "あなたはすでに最大の経験レベルだ．"},
        {4, "abc", 4, "え？"},
        {4, "", 4, "え？"},
        {4, "\033", 4, "え？"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " '" << r.answer << "'");
        // Each row starts where the one before it ended, so these loops bring the hero to the
        // wanted level one step per call. After the first row, for example, level 30 is drained
        // down to 5.
        while (u.exp_level < r.from) {
            pluslvl(false);
        }
        while (u.exp_level > r.from) {
            losexp(nullptr, true);
        }
        // Cleared after the loops, since they may have moved it. The check below can then pass
        // only if the command itself stored the new level.
        u.exp_level_max = 0;
        messages.clear();
        level_answer = r.answer;
        EXPECT_EQ(wiz_level_change(), 0);
        EXPECT_EQ(u.exp_level, r.to);
        if (r.said) {
            ASSERT_FALSE(messages.empty());
            EXPECT_TEXT_EQ(messages.back(), r.said);
        }
        // Rows with an expected message leave the level as it was, so the highest level is checked
        // only for real changes. It follows downwards too: from 5 with the answer "0" it must end
        // at 1.
        if (!r.said) {
            EXPECT_EQ(u.exp_level_max, r.to) << "the highest level reached follows";
        }
    }
}

TEST_F(DebugCommands, InvulnerabilityTwiceLeavesTheHeroAsBefore) {
    const hero before = u;
    EXPECT_EQ(wiz_toggle_invulnerability(), 0);
    EXPECT_TRUE(u_invulnerable());
    // Compares the whole word, so the timeout must be 32000 with no other source bit set beside
    // it.
    EXPECT_EQ(u.props[prop::invulnerable].intrinsic, 32000u);
    EXPECT_TRUE(said("あなたは32000ターン無敵状態になった．"));
    EXPECT_EQ(wiz_toggle_invulnerability(), 0);
    EXPECT_TRUE(said("あなたはもう無敵ではない．"));
    EXPECT_EQ(std::memcmp(&before, &u, sizeof u), 0);

    // the prayer's invulnerability alone is taken away as well
    u.status_bits |= hero_state::invulnerable;
    // The same sentence was already told by the second toggle, so the list is emptied to tie the
    // check to the next call.
    messages.clear();
    // Here the timed property is zero and only the status bit is set. The command must see that
    // bit as invulnerability and switch it off, not start a new 32000 turns.
    wiz_toggle_invulnerability();
    EXPECT_FALSE(u_invulnerable());
    EXPECT_TRUE(said("あなたはもう無敵ではない．"));
}

TEST_F(DebugCommands, ArmourClassGrowsByOneUpToTwenty) {
    // Brings u.ac up to date first, so that the value kept below is a true starting point. A
    // better armour class is a lower number, hence the expected ac - 1.
    find_ac();
    const int ac = u.ac;
    EXPECT_EQ(wiz_gain_ac(), 0);
    EXPECT_TRUE(said("生身でのACを1増やした．"));
    EXPECT_EQ(u.divine_protection, 1);
    EXPECT_TRUE(u.props[prop::protection].intrinsic & PROP_FROM_OUTSIDE);
    EXPECT_EQ(u.ac, ac - 1) << "the status line shows the new armour class";
    // Jumps to just below the limit: the next call goes from 19 to 20, and the one after it must
    // refuse and leave 20.
    u.divine_protection = 19;
    wiz_gain_ac();
    EXPECT_EQ(u.divine_protection, 20);
    messages.clear();
    wiz_gain_ac();
    EXPECT_TRUE(said("生身でのACはもう最大だ．"));
    EXPECT_EQ(u.divine_protection, 20);
}

TEST_F(DebugCommands, MonsterPolymorphControlToggles) {
    wiz_mon_polycontrol();
    EXPECT_TRUE(iflags.mon_polycontrol);
    EXPECT_TRUE(said("怪物の変化制御: オン"));
    wiz_mon_polycontrol();
    EXPECT_FALSE(iflags.mon_polycontrol);
    EXPECT_TRUE(said("怪物の変化制御: オフ"));
}

TEST_F(DebugCommands, PanicIsAskedAndNoMeansNo) {
    // The answer is queued before the call because the command asks at once. With "no" it returns
    // and the test program lives on.
    keys.push_back('n');
    EXPECT_EQ(wiz_panic(), 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TEXT_EQ(questions[0], "panic()関数を呼び出してゲームを終了させますか？");
}

TEST_F(DebugCommands, WallModesMarkTheHeroWallsCorridorsAndFloor) {
    // The grid is indexed by column first and then by row. Every cell is blanked so that only the
    // squares set below can print something other than 'x'.
    for (auto &column : level.cells) {
        for (map_cell &c : column) {
            c = map_cell{};
        }
    }
    level.cells[3][2].terrain = TER_HORIZONTAL_WALL;
    level.cells[3][2].info = 0x0B; // mode 3 beside a digging bit
    level.cells[4][2].terrain = TER_SECRET_DOOR;
    level.cells[5][2].terrain = TER_CORRIDOR;
    level.cells[6][2].terrain = TER_DOOR;
    level.cells[7][2].terrain = TER_FOUNTAIN;
    level.cells[8][2].terrain = TER_POOL;
    u.x = 2;
    u.y = 2;
    wiz_show_wmodes();
    ASSERT_EQ(text_lines.size(), static_cast<size_t>(ROWNO));
    // Reading columns 0 to 9: two blanks, the hero, the wall with mode 3 (0x0B without its bit of
    // value 8), the secret door with mode 0, the corridor, then door and fountain both as '.',
    // while the pool counts as 'x' like blank rock.
    EXPECT_EQ(text_lines[2].substr(0, 10), "xx@30#..xx");
    EXPECT_EQ(text_lines[0], std::string(COLNO, 'x'));
}

TEST_F(DebugCommands, SeenVectorsShowFortyColumnsAroundTheHero) {
    u.x = 40;
    u.y = 1;
    level.cells[21][0].seen_from = 0xA5;
    level.cells[59][0].seen_from = 0x01;
    level.cells[60][0].seen_from = 0x01; // past the window
    wiz_show_seenv();
    ASSERT_EQ(text_lines.size(), static_cast<size_t>(ROWNO));
    // columns 21 to 59: the start moves right when the window is a full forty
    EXPECT_EQ(text_lines[0], "a5" + std::string(74, ' ') + "01");
    EXPECT_EQ(text_lines[1], std::string(38, ' ') + "@@");
    EXPECT_EQ(text_lines[2], "") << "blank rows lose their blanks";
}

TEST_F(DebugCommands, MemoryStatisticsCountChainsAndContents) {
    object *sack = mksobj(SACK, false, false);
    (void)add_to_container(sack, mksobj(ARROW, false, false));
    (void)add_to_container(sack, mksobj(DAGGER, false, false));
    // Takes the returned pointer, since that is the object now in the pack.
    sack = addinv(sack);
    object *floor = mksobj_at(ROCK, 5, 5, false, false);
    ASSERT_NE(floor, nullptr);
    wiz_show_stats();
    auto line_for = [](const char *name) {
        for (const std::string &l : text_lines) {
            // The name must be followed by a blank, so a longer label with the same beginning does
            // not match. A missing line gives an empty string, which fails the comparison.
            if (l.compare(0, std::strlen(name) + 1, std::string(name) + " ") == 0) {
                return l;
            }
        }
        return std::string();
    };
    char want[64];
    // The sack counts here alone, with the length of its name added to its size. Its two objects
    // appear under "contained" as 2 * 68 = 136 bytes.
    std::snprintf(want, sizeof want, "%-18s %4d  %6d", "invent", 1, 68 + sack->name_length);
    EXPECT_EQ(line_for("invent"), want);
    std::snprintf(want, sizeof want, "%-18s %4d  %6d", "contained", 2, 2 * 68);
    EXPECT_EQ(line_for("contained"), want);
    std::snprintf(want, sizeof want, "%-18s %4d  %6d", "fobj", 1, 68);
    EXPECT_EQ(line_for("fobj"), want);
    EXPECT_EQ(text_lines[2], "Objects, size 68");
    EXPECT_NE(std::find(text_lines.begin(), text_lines.end(), "Monsters, size 116"),
              text_lines.end());
    test_support::free_level_contents();
}

// ---- the consistency check -----------------------------------------------------------------

TEST_F(DebugCommands, SanityCheckIsQuietOnASoundLevel) {
    monster *newt = makemon(&mons[PM_NEWT], 12, 5, 0);
    ASSERT_NE(newt, nullptr);
    messages.clear();
    sanity_check();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << test_support::as_utf8(messages.front());
}

TEST_F(DebugCommands, SanityCheckTellsAMonsterOnTwoSquaresInOneLine) {
    monster *newt = makemon(&mons[PM_NEWT], 12, 5, 0);
    ASSERT_NE(newt, nullptr);
    level.monster_grid[14][6] = newt; // laid wrong: the newt stands at (12, 5)
    messages.clear();
    sanity_check();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("monster sanity"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("(12,5)"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("(14,6)"), std::string::npos) << messages[0];
    // Takes the second entry out again before tear-down frees the newt, so that the square keeps
    // no pointer to it.
    level.monster_grid[14][6] = nullptr;
}

} // namespace
