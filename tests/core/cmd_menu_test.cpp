// Extended commands, the command menus, the form's special ability, stealing and explore mode.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "cmd_fixture.h"
#include "core/cmd.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "support/seen.h"

using namespace cmdtest;

namespace {

// Scripted choices go in through ext_answers and menu_answers, and the tests judge the result by
// the return value, the recorded text and what is left in the queues. CommandTest::SetUp empties
// those queues before each test.
class Extended : public CommandTest {};

// Scans up to the null name that ends the used rows. The -1 for an unknown name equals what
// fake_ext_cmd gives for no choice, so a misspelt name in ext_answers would look like a cancelled
// prompt.
int row_of(const char *name) {
    for (int i = 0; extcmdlist[i].name; i++) {
        if (std::strcmp(extcmdlist[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

TEST_F(Extended, TableIsSortedWithRoomForTheDebugRows) {
    int named = 0;
    while (extcmdlist[named].name) {
        named++;
    }
    // An assertion that stops the test, because the lines below index the table with this count; a
    // count of 0 would read row -1.
    ASSERT_EQ(named, EXTCMD_SHIPPED);
    EXPECT_STREQ(extcmdlist[named - 1].name, "?");
    // The loop ends before the last named row because '?' sorts below the letters in ASCII and
    // would break the order there. The strict comparison also rules out duplicate names.
    for (int i = 1; i < named - 1; i++) {
        SCOPED_TRACE(extcmdlist[i].name);
        EXPECT_LT(std::strcmp(extcmdlist[i - 1].name, extcmdlist[i].name), 0);
        EXPECT_NE(extcmdlist[i].description, nullptr);
    }
    EXPECT_EQ(EXTCMDLIST_SIZE - named, 12) << "eleven free rows and the end row";
    // Unused rows still carry a handler, so an index that lands on one has something to call;
    // OutOfRangeChoiceDoesNothing picks such a row.
    for (int i = named; i < EXTCMDLIST_SIZE; i++) {
        EXPECT_EQ(extcmdlist[i].description, nullptr);
        EXPECT_NE(extcmdlist[i].handler, nullptr);
    }
}

TEST_F(Extended, ListLayout) {
    EXPECT_EQ(doextlist(), 0);
    // Five heading lines, three of them blank, come before one line per command. They land in
    // text_lines because fake_create numbers windows from 10, which never equals MSG_WIN in this
    // test.
    ASSERT_EQ(text_lines.size(), 5u + EXTCMD_SHIPPED);
    EXPECT_EQ(text_lines[0], "");
    EXPECT_TEXT_EQ(text_lines[1], "            拡張コマンド一覧");
    EXPECT_EQ(text_lines[2], "");
    EXPECT_TEXT_EQ(text_lines[3], "    '#'を押したあとタイプせよ:");
    EXPECT_EQ(text_lines[4], "");
    // The name is padded to 15 characters and followed by " - ": "2weapon" has 7, so 8 spaces of
    // padding plus the separator's own.
    EXPECT_TEXT_EQ(text_lines[5], "    2weapon         - 両手持ちの切り替え.");
    EXPECT_TEXT_EQ(text_lines.back(), "    ?               - この拡張コマンド一覧を表示する.");
    EXPECT_EQ(created_types, std::vector<int>{WINDOW_TEXT});
}

TEST_F(Extended, QuestionMarkListsThenAsksAgain) {
    // The -1 is queued although an empty queue gives the same answer: its removal is what proves
    // the second question.
    ext_answers = {row_of("?"), -1};
    EXPECT_EQ(doextcmd(), 0);
    EXPECT_EQ(ext_answers.size(), 0u) << "asked a second time";
    EXPECT_EQ(text_lines.size(), 5u + EXTCMD_SHIPPED);
}

TEST_F(Extended, ChosenRowRunsItsHandler) {
    // The second answer is bait. It stays in the queue unless doextcmd asks again, while the 'n'
    // below answers the explore mode question.
    ext_answers = {row_of("explore"), row_of("?")};
    keys.push_back('n');
    EXPECT_EQ(doextcmd(), 0);
    EXPECT_EQ(ext_answers.size(), 1u) << "only '?' asks again";
    EXPECT_TEXT_EQ(messages.back(), "通常モードを続ける．");
}

TEST_F(Extended, OutOfRangeChoiceDoesNothing) {
    ext_answers = {EXTCMDLIST_SIZE + 5};
    EXPECT_EQ(doextcmd(), 0);
    // This index is inside the table but past the named rows, so it checks a different case from
    // the index beyond the end.
    ext_answers = {EXTCMD_SHIPPED + 2}; // a free row
    EXPECT_EQ(doextcmd(), 0);
}

TEST_F(Extended, MenuJoinsCommandsSharingALetter) {
    menu_answers = {0};
    EXPECT_EQ(extcmd_via_menu(), -1);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TEXT_EQ(menus[0].prompt, "拡張コマンド: ");
    std::map<char, std::string> by_accel;
    for (const menu_line &l : menus[0].lines) {
        // emplace reports false when the letter is already a key, so two lines with one
        // accelerator fail here.
        EXPECT_TRUE(by_accel.emplace(l.accel, l.text).second) << "one line a letter";
    }
    // Lines are padded to the longest description plus 15.
    size_t width = std::strlen("アイテムに固有名もしくは識別名をつける") + 15;
    for (const menu_line &l : menus[0].lines) {
        EXPECT_GE(l.text.size(), width);
    }
    // Strips the padding. A letter with no line yields an empty string, since npos + 1 wraps to 0,
    // and the comparison then fails without throwing.
    auto trimmed = [&](char a) {
        std::string t = by_accel[a];
        return t.substr(0, t.find_last_not_of(' ') + 1);
    };
    // A letter with a single command shows its description in brackets; a shared letter lists just
    // the joined names.
    EXPECT_TEXT_EQ(trimmed('2'), "2weapon [両手持ちの切り替え]");
    EXPECT_TEXT_EQ(trimmed('t'), "technique または turn または twoweapon");
    EXPECT_TEXT_EQ(trimmed('r'), "ride または rub");
    EXPECT_TEXT_EQ(trimmed('?'), "? [この拡張コマンド一覧を表示する]");
}

TEST_F(Extended, MenuNarrowsByLettersUntilOneIsLeft) {
    // 'e' leaves two candidates, told apart by their second letter. 'n' leaves one, which is
    // returned without a third menu, hence two menus in all.
    menu_answers = {'e', 'n'};
    EXPECT_EQ(extcmd_via_menu(), row_of("enhance"));
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_TEXT_EQ(menus[1].prompt, "拡張コマンド: e");
    ASSERT_EQ(menus[1].lines.size(), 2u) << "fewer than 18: a line each";
    EXPECT_EQ(menus[1].lines[0].accel, 'n');
    EXPECT_EQ(menus[1].lines[1].accel, 'x');
}

TEST_F(Extended, MenuNothingPickedStartsOverThenGivesUp) {
    // The first 0 is given after 't' and drops the typed prefix, so the third prompt is bare
    // again. The second 0 comes with no prefix to drop and ends with -1.
    menu_answers = {'t', 0, 0};
    EXPECT_EQ(extcmd_via_menu(), -1);
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_TEXT_EQ(menus[2].prompt, "拡張コマンド: ");
}

// ---- the command menus -----------------------------------------------------------------------

class Menus : public CommandTest {};

// Headings are included as 0, so an exact match against a list of letters also shows that the menu
// has no headings.
std::vector<char> accels(const shown_menu &m) {
    std::vector<char> v;
    for (const menu_line &l : m.lines) {
        v.push_back(l.accel);
    }
    return v;
}

TEST_F(Menus, MainMenuHidesWizardOutsideDebugMode) {
    menu_answers = {0};
    EXPECT_EQ(domenusystem(), 0);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TEXT_EQ(menus[0].prompt, "メインメニュー");
    EXPECT_EQ(accels(menus[0]), (std::vector<char>{'g', 'i', 'a', 'p', 'd', '?'}));

    flags.debug_mode = 1;
    menu_answers = {0};
    domenusystem();
    EXPECT_EQ(accels(menus[1]), (std::vector<char>{'g', 'i', 'a', 'p', 'd', 'w', '?'}));
}

TEST_F(Menus, EscapeInASubmenuReturnsToItsParent) {
    // Each -1 inside a submenu redraws the main menu, and the last one leaves it: five menus for
    // five answers. A 0 in a submenu ends the whole system instead, as the next test's count of
    // two shows.
    menu_answers = {'i', -1, 'a', -1, -1};
    EXPECT_EQ(domenusystem(), 0);
    std::vector<std::string> prompts;
    for (const shown_menu &m : menus) {
        prompts.push_back(m.prompt);
    }
    EXPECT_TEXT_EQ(prompts, (std::vector<std::string>{"メインメニュー", "所持品", "メインメニュー",
                                                      "行動", "メインメニュー"}));
}

TEST_F(Menus, HeadingsAreBoldAndNotSelectable) {
    menu_answers = {'i', 0};
    domenusystem();
    ASSERT_EQ(menus.size(), 2u);
    const menu_line &first = menus[1].lines[0];
    EXPECT_TEXT_EQ(first.text, "持ち物表示");
    // fake_add_menu hands out letters just to lines with a nonzero identifier, so a heading keeps
    // accelerator 0.
    EXPECT_EQ(first.accel, 0);
    EXPECT_EQ(first.attr, ATR_BOLD);
    EXPECT_EQ(first.ident, 0);
}

// Selection takes the first line that matches a key, so a repeated letter would make the later
// item unreachable. Debug mode is on so that the 'w' submenu exists too.
TEST_F(Menus, EveryItemOfAMenuHasItsOwnKey) {
    flags.debug_mode = 1;
    const char subs[] = {'g', 'i', 'a', 'p', 'd', 'w', '?'};
    for (char sub : subs) {
        SCOPED_TRACE(sub);
        menus.clear();
        menu_answers = {sub, 0};
        domenusystem();
        ASSERT_EQ(menus.size(), 2u);
        std::set<char> keys_seen;
        for (const menu_line &l : menus[1].lines) {
            if (l.accel) {
                EXPECT_TRUE(keys_seen.insert(l.accel).second) << l.text;
            }
        }
    }
}

TEST_F(Menus, DipAndDropAreBothReachable) {
    menu_answers = {'i', 'd'};
    EXPECT_EQ(domenusystem(), 0);
    // Cleared so that menus[1] below is the submenu of the second run.
    menus.clear();
    menu_answers = {'i', 'o'};
    EXPECT_EQ(domenusystem(), 0);
    ASSERT_EQ(menus.size(), 1u + 1u);
    bool found = false;
    for (const menu_line &l : menus[1].lines) {
        if (l.text == "アイテムを落す") {
            found = l.accel == 'o';
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(Menus, BuriedHeroSeesOnlyAllowedItems) {
    u.status_bits |= hero_state::buried;
    menu_answers = {'i', 0};
    domenusystem();
    ASSERT_EQ(menus.size(), 2u);
    std::vector<std::string> texts;
    for (const menu_line &l : menus[1].lines) {
        texts.push_back(l.text);
    }
    // Headings are recorded along with items, so both appear here. The "アイテムを落す" line that 'o'
    // picks in the test above is absent.
    EXPECT_TEXT_EQ(texts,
                   (std::vector<std::string>{"持ち物表示", "持ち物一覧", "種類別の持ち物一覧",
                                             "使用できるアイテム", "装備する", "使用する",
                                             "聖器を発動させる [M-i]", "落す"}));
}

TEST_F(Menus, ItemRunsItsHandler) {
    menu_answers = {'g', 'x'};
    // Menu picks and keys come from separate queues; this 'y' answers the question asked by the
    // handler.
    keys.push_back('y');
    EXPECT_EQ(domenusystem(), 0);
    EXPECT_TRUE(flags.explore_mode);
}

// ---- the hero's form, stealing, explore mode ---------------------------------------------------

class Abilities : public CommandTest {};

TEST_F(Abilities, MonsterAbilityWithoutOne) {
    struct c {
        int species;
        bool polyd;
        std::string message;
        int result;
    } cases[] = {
        {PM_GREMLIN, true, "ここには泉はない．", 0},
        {-1, false, "あなたは特殊能力を持っていない！", 0},
        {PM_GRID_BUG, true, "あなたの持っている特殊能力はどれも受動的だ．", 0},
    };
    for (const c &k : cases) {
        SCOPED_TRACE(k.species);
        messages.clear();
        // A negative species stands for the hero's natural form, which must be put back because
        // the row before changed it. The fountain message relies on the fixture's map being plain
        // floor.
        u.species_now = k.species < 0 ? u.species_natural : k.species;
        EXPECT_EQ(domonability(), k.result);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), k.message);
    }
}

TEST_F(Abilities, StealChance) {
    object gloves{};
    gloves.kind = GAUNTLETS_OF_DEXTERITY;
    object heavy{};
    heavy.total_weight = 450;
    struct c {
        bool rogue;
        int level, dex;
        object *gloves, *shield, *armour;
        int chance;
    } cases[] = {
        {true, 10, 18, nullptr, nullptr, nullptr, 42},
        {true, 30, 25, nullptr, nullptr, nullptr, 95}, // held at 95
        {false, 1, 3, nullptr, &gloves, &heavy, 5},    // and at 5
        {false, 1, 12, &gloves, nullptr, nullptr, 5},  // gauntlets of dexterity cost nothing
        {false, 1, 15, nullptr, nullptr, nullptr, 11},
    };
    // Each row sets every input, so nothing carries over from the row before. The last row's 11
    // lies between the limits of 5 and 95 and shows an unclamped result.
    for (const c &k : cases) {
        SCOPED_TRACE(testing::Message() << "level " << k.level << " dex " << k.dex);
        urole = roles[k.rogue ? R_ROGUE : R_VALKYRIE];
        u.exp_level = k.level;
        u.attr_base[A_DEX] = static_cast<int8_t>(k.dex);
        uarmg = k.gloves;
        uarms = k.shield;
        uarm = k.armour;
        EXPECT_EQ(steal_chance(), k.chance);
    }
    // These globals point at objects local to this test and SetUp does not reset them, so they
    // must be cleared before the objects go out of scope.
    uarmg = uarms = uarm = nullptr;
}

TEST_F(Abilities, StealRefusals) {
    // 'l' aims one square east, from the hero at (10, 5) to (11, 5), which is empty here.
    keys.push_back('l');
    EXPECT_EQ(playersteal(), 0);
    EXPECT_TEXT_EQ(messages.back(), "そこには何もいない！");

    messages.clear();
    keys.push_back('.');
    EXPECT_EQ(playersteal(), 0) << "no direction to steal from";
    EXPECT_TRUE(messages.empty());

    // Set last because the bit stays on for the rest of the test. The same key now gives another
    // message and a result of 1.
    u.status_bits |= hero_state::engulfed;
    keys.push_back('l');
    EXPECT_EQ(playersteal(), 1);
    EXPECT_TEXT_EQ(messages.back(), "周りを見回したが何も見つからない．");
}

TEST_F(Abilities, StealFromATameMonsterAlwaysWorks) {
    monster pet{};
    pet.tameness = 10;
    pet.gold = 7;
    pet.x = 11;
    pet.y = 5;
    // The monster is found through the grid, so it is entered there as well as in its own
    // coordinates, one step east of the hero.
    level.monster_grid[11][5] = &pet;
    u.exp_level = 3;
    keys.push_back('l');
    EXPECT_EQ(playersteal(), 1);
    EXPECT_EQ(pet.gold, 0) << "at most what it has";
    EXPECT_EQ(u.gold, 7);
    EXPECT_TEXT_EQ(messages.back(), "あなたは7枚の金貨を盗んだ．");
    // With the gold gone, a second attempt still returns 1 but finds nothing to take.
    keys.push_back('l');
    EXPECT_EQ(playersteal(), 1);
    EXPECT_TEXT_EQ(messages.back(), "盗めるものが見つからない．");
    // The grid must not keep a pointer to a local monster after the test body ends.
    level.monster_grid[11][5] = nullptr;
}

TEST_F(Abilities, ExploreMode) {
    keys.push_back('y');
    EXPECT_EQ(enter_explore_mode(), 0);
    EXPECT_TRUE(flags.explore_mode);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TEXT_EQ(questions[0], "発見モードに移りますか？");
    EXPECT_TEXT_EQ(messages.front(), "警告！発見モードに入ったら通常モードには戻れない．");
    EXPECT_TEXT_EQ(messages.back(), "あなたはスコアがのらない発見モードに移行した．");

    messages.clear();
    questions.clear();
    // No key is queued for this call; the empty question list proves that the mode is checked
    // before asking.
    EXPECT_EQ(enter_explore_mode(), 0);
    EXPECT_TRUE(messages.empty()) << "already in explore mode";
    EXPECT_TRUE(questions.empty());

    // Reset by hand to reach the refusal path, since the command itself offers no way back.
    flags.explore_mode = 0;
    keys.push_back('n');
    enter_explore_mode();
    EXPECT_FALSE(flags.explore_mode);
    EXPECT_TEXT_EQ(messages.back(), "通常モードを続ける．");
}

} // namespace
