// The options command seen through a recording window port: what the menu lists, which lines
// can be picked, and what picking them changes; the autopickup toggle and the class menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cmd_fixture.h"
#include "core/options.h"
#include "display/drawing.h"

namespace {

using namespace cmdtest;

// Acts once: pick_named empties it after a hit, so a test that opens the menu again must set it
// again. While it is empty no line is picked.
std::string wanted_pick;  // the option name whose line is picked
std::string typed_answer; // what the value prompt is answered with
std::vector<std::string> prompts;

// Picks the line whose text begins with the wanted option name (the terminal port gives
// pickable lines their letters itself).
int pick_named(winid, int, menu_pick **picks) {
    *picks = nullptr;
    // Searches the menu recorded last, which is the one being shown. A line needs a nonzero ident,
    // and the name must end at the end of the text, a blank or a tab, so a wanted "fruit" would
    // not hit a line starting with "fruits".
    for (const menu_line &line : menus.back().lines) {
        if (!wanted_pick.empty() && line.ident && line.text.rfind(wanted_pick, 0) == 0 &&
            (line.text.size() == wanted_pick.size() || line.text[wanted_pick.size()] == ' ' ||
             line.text[wanted_pick.size()] == '\t')) {
            *picks = static_cast<menu_pick *>(std::malloc(sizeof(menu_pick)));
            (*picks)[0].item.a_int = line.ident;
            (*picks)[0].count = -1;
            wanted_pick.clear(); // submenus pick nothing
            return 1;
        }
    }
    return 0;
}

// Prompts go into their own list here, so a test can count them apart from the messages. The
// output buffer must hold 256 bytes.
void answer_typed(const char *prompt, char *out) {
    prompts.emplace_back(prompt);
    std::snprintf(out, 256, "%s", typed_answer.c_str());
}

class OptionsMenu : public CommandTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it does can undo the hooks and values set below.
        CommandTest::SetUp();
        windowprocs.win_select_menu = pick_named;
        windowprocs.win_getlin = answer_typed;
        wanted_pick.clear();
        typed_answer.clear();
        prompts.clear();
        // The table ends at a row with a null name. Rows with a null addr have no variable behind
        // them and are passed over.
        for (int i = 0; boolopt[i].name; i++) {
            if (boolopt[i].addr) {
                *boolopt[i].addr = boolopt[i].initvalue;
            }
        }
        // Set after the loop, so these values win over whatever the table may have put there. The
        // expected menu texts depend on them.
        iflags.menu_tab_sep = 0;
        iflags.menu_headings = ATR_INVERSE;
        std::snprintf(plname, sizeof plname, "%s", "Alice");
        std::snprintf(pl_fruit, sizeof pl_fruit, "%s", "slime mold");
    }
    // Looks in the first menu recorded, while pick_named uses the last, so submenus do not disturb
    // it. The first line with that beginning wins, and indentation counts as part of it. The
    // pointer is into menus and must not be kept across a change of that list.
    const menu_line *line_of(const std::string &start) {
        for (const menu_line &l : menus.front().lines) {
            if (l.text.rfind(start, 0) == 0) {
                return &l;
            }
        }
        return nullptr;
    }
};

// Nothing is picked, so doset returns 0 and changes nothing. Headings and indented lines carry
// ident 0, which is what makes them unpickable. Names are filled to 13 characters plus a blank:
// "legacy" is followed by 8 blanks and "verbose" by 7.
TEST_F(OptionsMenu, ListsBooleansWithTheShownOnesIndentedAndNotPickable) {
    EXPECT_EQ(doset(), 0);
    ASSERT_FALSE(menus.empty());
    const std::vector<menu_line> &lines = menus.front().lines;
    EXPECT_EQ(lines[0].text, "真偽オプション (選択で反転)：");
    EXPECT_EQ(lines[0].attr, ATR_INVERSE);
    EXPECT_EQ(lines[0].ident, 0);
    const menu_line *legacy = line_of("    legacy");
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->text, "    legacy        [true]");
    EXPECT_EQ(legacy->ident, 0);
    const menu_line *verbose = line_of("verbose");
    ASSERT_NE(verbose, nullptr);
    EXPECT_EQ(verbose->text, "verbose       [true]");
    EXPECT_NE(verbose->ident, 0);
    EXPECT_EQ(line_of("female"), nullptr);
    EXPECT_EQ(line_of("    female"), nullptr);
    EXPECT_EQ(line_of("sanity_check"), nullptr) << "only in debug mode";
    EXPECT_EQ(menus.front().prompt, "どのオプションを設定しますか？");
}

// With 17 characters and one blank before the value, "name" is followed by 14 blanks and "fruit"
// by 13. The four blanks in front of a line that cannot be picked shift the whole line.
TEST_F(OptionsMenu, CompoundValuesLineUpAtTheLongestName) {
    doset();
    EXPECT_NE(line_of("文字列オプション (選択で新規入力)："), nullptr);
    // font_size_message, 17 characters, sets the column of every value
    const menu_line *name = line_of("    name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "    name              [Alice]");
    EXPECT_EQ(name->ident, 0);
    const menu_line *fruit = line_of("fruit");
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->text, "fruit             [slime mold]");
    EXPECT_NE(fruit->ident, 0);
    EXPECT_NE(line_of("Variable playground locations:"), nullptr);
    EXPECT_NE(line_of("    kelmdir"), nullptr);
}

TEST_F(OptionsMenu, PickingABooleanTogglesIt) {
    // The table default of verbose is on, so the first pick gives 0 and the second gives 1. The
    // wish is set in each round because pick_named uses it up.
    for (int expected : {0, 1}) {
        SCOPED_TRACE(expected);
        menus.clear();
        wanted_pick = "verbose";
        doset();
        EXPECT_EQ(flags.verbose, expected);
    }
}

TEST_F(OptionsMenu, EscapedValueLeavesTheFruit) {
    wanted_pick = "fruit";
    // An escape as the whole answer means cancel: the prompt is still asked once, but the old
    // value stays.
    typed_answer = "\033";
    doset();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "fruitに何を設定しますか？");
    EXPECT_STREQ(pl_fruit, "slime mold");
}

TEST_F(OptionsMenu, TypedValueGoesThroughTheParser) {
    wanted_pick = "fruit";
    typed_answer = "mango";
    doset();
    EXPECT_STREQ(pl_fruit, "mango");
}

// With tabs the name is not filled up with blanks; a single tab stands between name and value.
TEST_F(OptionsMenu, TabSeparatedLines) {
    iflags.menu_tab_sep = 1;
    doset();
    EXPECT_NE(line_of("autopickup\t[true]"), nullptr);
}

TEST_F(OptionsMenu, AutopickupToggleSaysWhatItDoes) {
    flags.autopickup = 1;
    dotogglepickup();
    EXPECT_TRUE(said("自動拾い：オフ．"));
    dotogglepickup();
    EXPECT_TRUE(said("自動拾い：全てのアイテムについてオン．"));
    // The option stores class numbers and the message turns them back into symbols, here "$?". An
    // empty list, as in the step before, is reported as everything.
    flags.pickup_types[0] = static_cast<char>(def_char_to_objclass('$')); // kept as classes
    flags.pickup_types[1] = static_cast<char>(def_char_to_objclass('?'));
    flags.pickup_types[2] = 0;
    flags.autopickup = 0;
    EXPECT_EQ(dotogglepickup(), 0);
    EXPECT_TRUE(said("自動拾い：$?アイテムについてオン．"));
}

// The states set here choose the texts: -2 gives the random alignment, -1 gives no role, and both
// number pad flags together give the entry for 2. Five 'n' marks are paired with the letters i, a,
// v, g and c. The heading style comes from SetUp.
TEST_F(OptionsMenu, ValueTextsOfTheMenu) {
    struct row {
        const char *option;
        const char *shown;
    };
    flags.init_align = -2;
    flags.init_role = -1;
    std::memset(flags.disclose, 'n', 5);
    iflags.number_pad = 1;
    iflags.number_pad_dos = 1;
    const row rows[] = {
        {"align", "ランダム"},          {"role", "(なし)"},
        {"disclose", "ni na nv ng nc"}, {"number_pad", "2=有効，DOS互換"},
        {"pickup_types", "all"},        {"catname", "(なし)"},
        {"menu_headings", "反転"},      {"no_such_option", "不明"},
    };
    char buf[256];
    for (const row &r : rows) {
        SCOPED_TRACE(r.option);
        get_compopt_value(r.option, buf);
        EXPECT_STREQ(buf, r.shown);
    }
}

// With wanted_pick empty the menu returns no choice, so the result is 0 and selected stays an
// empty string. The three symbols give three lines, lettered a to c in the order of the string.
TEST_F(OptionsMenu, ClassMenuListsObjectClassesWithLetters) {
    char selected[64] = "";
    EXPECT_EQ(choose_classes_menu("どれ？", 1, true, "$?!", selected), 0);
    ASSERT_EQ(menus.back().lines.size(), 3u);
    EXPECT_EQ(menus.back().lines[0].accel, 'a');
    EXPECT_EQ(menus.back().lines[0].text.substr(0, 3), "$  ");
    EXPECT_EQ(menus.back().lines[2].accel, 'c');
    EXPECT_STREQ(selected, "");
}

} // namespace
