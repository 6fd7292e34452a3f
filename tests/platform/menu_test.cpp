// Menus: pages and letters, where they open, picking with keys, counts and group accelerators.
#include "msgwin_fixture.h"

#include <filesystem>

#include "persist/files.h"
#include "support/seen.h"
#include "support/temp_root.h"

namespace {

// Menus are built line by line in the window `w`, run on keys queued beforehand, and judged by
// what tty_select_menu returns, by the records in wins[w] or by the screen. build() leaves a
// finished menu; pick() queues the keys, runs it and turns the result into pairs. Tests that open
// several menus in a loop destroy `w` and set it back to WIN_ERR, so that TearDown closes only a
// window still open. The page arithmetic rests on the 25-row screen of TallMenu.
class Menu : public MsgWinTest {
protected:
    winid w = WIN_ERR;
    void TearDown() override {
        if (w != WIN_ERR && wins[w]) {
            tty_destroy_qzwindow(w);
        }
        MsgWinTest::TearDown();
    }
    // A menu of `n` selectable lines with identifiers 1..n; `group` gives line i its group key.
    void build(int n, const std::function<char(int)> &group = nullptr,
               const char *prompt = nullptr) {
        w = tty_create_qzwindow(WINDOW_MENU);
        tty_start_menu(w);
        for (int i = 1; i <= n; i++) {
            menu_ident id{};
            id.a_int = i;
            char text[32];
            std::snprintf(text, sizeof text, "item %d", i);
            // The letter argument is 0, so the menu hands out the letters itself; the identifier
            // starts at 1 because an all-zero one makes a heading without a letter.
            tty_add_menu(w, 0, &id, 0, group ? group(i) : 0, ATR_NONE, text, 0);
        }
        tty_end_menu(w, prompt);
    }
    // Runs the menu on the typed keys; the picks as (identifier, count) pairs.
    std::vector<std::pair<int, int>> pick(int how, const std::string &keys, int *result) {
        type(keys);
        menu_pick *picks = nullptr;
        *result = tty_select_menu(w, how, &picks);
        std::vector<std::pair<int, int>> got;
        // A cancelled menu gives -1, so the loop does not run and the list stays empty.
        for (int i = 0; i < *result; i++) {
            got.push_back({picks[i].item.a_int, picks[i].count});
        }
        // The array belongs to the caller; if none was handed over the pointer is still null,
        // which free accepts.
        std::free(picks);
        return got;
    }
};

class TallMenu : public Menu {
protected:
    // PortTest::SetUp calls this through the virtual table before it starts the windows, so the
    // override decides the screen height.
    boolean bios_option() override {
        return 1; // a 25-row screen
    }
};

TEST_F(TallMenu, SixtyLinesMakeThreePagesEachStartingAtA) {
    ASSERT_EQ(25, ttyDisplay->rows);
    build(60);
    tty_window_record *cw = wins[w];
    // 60 lines at 24 a page make 24 + 24 + 12.
    EXPECT_EQ(3, cw->npages);
    EXPECT_EQ(25, cw->maxrow) << "24 lines a page and the footer";
    ASSERT_NE(nullptr, cw->plist[1]);
    EXPECT_EQ('a', cw->plist[1]->selector);
    EXPECT_STREQ("a - item 25", cw->plist[1]->str);
    // A null entry after the last page ends the page list.
    EXPECT_EQ(nullptr, cw->plist[3]);
    // No key is typed, so the menu is still waiting on its first page when the child ends and its
    // screen is saved.
    std::vector<std::string> screen = screen_when_keys_run_out([&] {
        menu_pick *picks = nullptr;
        (void)tty_select_menu(w, PICK_ANY, &picks);
    });
    ASSERT_EQ(25u, screen.size());
    EXPECT_EQ(" a - item 1", screen[0]);
    EXPECT_EQ(" x - item 24", screen[23]);
    EXPECT_EQ(" (1/3)", screen[24]);
}

TEST_F(TallMenu, LettersRunFromLowerToUpperCase) {
    // This has to come before build(), since the paging is worked out from the row count; with 30
    // lines on one page the letters run past 'z'.
    ttyDisplay->rows = 40; // pages of 39 lines
    build(30);
    tty_window_record *cw = wins[w];
    tty_menu_line *l = cw->mlist;
    for (int i = 0; i < 26; i++) {
        l = l->next;
    }
    EXPECT_EQ('A', l->selector) << "the 27th line";
}

// The width is the text plus 4 for "a - " and 2 for margins, and the column is 80 - width - 1: 62
// gives 80 - 68 - 1 = 11. A text of 63 would give 10, and the menu opens at column 0 instead.
TEST_F(Menu, NarrowMenusOpenInTheCorner) {
    struct Case {
        int text_len;
        int offx;
    } cases[] = {{62, 11}, {63, 0}, {10, 80 - 16 - 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text_len);
        w = tty_create_qzwindow(WINDOW_MENU);
        tty_start_menu(w);
        menu_ident id{};
        id.a_int = 1;
        tty_add_menu(w, 0, &id, 0, 0, ATR_NONE, std::string(size_t(c.text_len), 'm').c_str(), 0);
        tty_end_menu(w, nullptr);
        int n;
        // The column is read after the menu has been shown; ESC closes it with -1 but leaves the
        // window record in place.
        pick(PICK_ONE, "\033", &n);
        EXPECT_EQ(-1, n);
        EXPECT_EQ(c.offx, wins[w]->offx);
        tty_destroy_qzwindow(w);
        w = WIN_ERR;
    }
}

// The pages hold items 1-24, 25-48 and 49-60, so ">c" picks 24 + 3 = 27 and select all less the
// first page leaves 60 - 24 = 36. A count of -1 means that none was given. Space pages because the
// fixture maps it to '>'.
TEST_F(TallMenu, PickingKeys) {
    struct Case {
        const char *what;
        int how;
        std::string keys;
        int result;
        std::vector<std::pair<int, int>> picks;
    } cases[] = {
        {"one letter", PICK_ONE, "b", 1, {{2, -1}}},
        {"a count then a letter", PICK_ANY, "3a\n", 1, {{1, 3}}},
        {"the letter again deselects", PICK_ANY, "3aa\n", 0, {}},
        {"a new count on a picked line", PICK_ANY, "a5a\n", 1, {{1, 5}}},
        {"ESC drops only the count", PICK_ANY, "5\033a\n", 1, {{1, -1}}},
        {"ESC twice cancels", PICK_ANY, "a5\033\033", -1, {}},
        {"a zero count counts nothing", PICK_ANY, "0b\n", 1, {{2, -1}}},
        {"select the page", PICK_ANY, ",\n", 24, {}},
        {"select all", PICK_ANY, ".\n", 60, {}},
        {"select all, unselect the page", PICK_ANY, ".\\\n", 36, {}},
        {"invert the page twice", PICK_ANY, "~~\n", 0, {}},
        {"select all is for pick-any", PICK_ONE, ".\n", 0, {}},
        {"a letter on the second page", PICK_ONE, ">c", 1, {{27, -1}}},
        {"back to the first page", PICK_ONE, "><c", 1, {{3, -1}}},
        {"last page, first page", PICK_ONE, "|^c", 1, {{3, -1}}},
        {"space pages", PICK_ONE, " c", 1, {{27, -1}}},
        {"'>' on the last page ends", PICK_ANY, "a>>>", 1, {{1, -1}}},
        {"a key that is no line", PICK_ONE, "!b", 1, {{2, -1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build(60);
        int n;
        std::vector<std::pair<int, int>> got = pick(c.how, c.keys, &n);
        EXPECT_EQ(c.result, n);
        // The cases with 24 or 36 picks leave the list empty, and only their number is checked.
        if (!c.picks.empty()) {
            EXPECT_EQ(c.picks, got);
        }
        // A key left over would be read by the next case's menu.
        EXPECT_FALSE(bios_key_waiting());
        tty_destroy_qzwindow(w);
        w = WIN_ERR;
    }
}

TEST_F(TallMenu, EnterPagesAPickNoneMenuToItsEnd) {
    build(60);
    // The keys are queued here, and pick() adds none; the 'Z' proves that the third Enter closed
    // the menu, and reading it empties the keyboard for TearDown.
    type("\n\n\nZ");
    int n;
    pick(PICK_NONE, "", &n);
    EXPECT_EQ(0, n);
    EXPECT_EQ('Z', tty_qzgetch()) << "three pages, three keys";
}

TEST_F(Menu, CountShowsAsHashMark) {
    build(3);
    std::vector<std::string> screen = screen_when_keys_run_out([&] {
        // There is no Enter at the end, so the menu is still open with its marks when the keys run
        // out.
        type("3ab");
        menu_pick *picks = nullptr;
        (void)tty_select_menu(w, PICK_ANY, &picks);
    });
    ASSERT_GE(screen.size(), 2u);
    // The text is 10 wide and the margins 2, which puts the window at column 67; the comparison
    // starts one further, past the left margin.
    const int offx = 80 - 12 - 1; // "a - item 1" and its margins
    EXPECT_EQ("a # item 1", screen[0].substr(size_t(offx) + 1));
    EXPECT_EQ("b + item 2", screen[1].substr(size_t(offx) + 1));
}

TEST_F(Menu, GroupAccelerators) {
    // lines 1 and 2 share 'x'; line 3 alone has 'y'
    auto groups = [](int i) { return i <= 2 ? 'x' : 'y'; };
    struct Case {
        const char *what;
        int how;
        std::string keys;
        int result;
        std::vector<std::pair<int, int>> picks;
    } cases[] = {
        {"shared key toggles both", PICK_ANY, "x\n", 2, {{1, -1}, {2, -1}}},
        {"shared key twice", PICK_ANY, "xx\n", 0, {}},
        {"shared key is refused in pick-one", PICK_ONE, "xc", 1, {{3, -1}}},
        {"a key of one line picks it in pick-one", PICK_ONE, "y", 1, {{3, -1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build(3, groups);
        int n;
        std::vector<std::pair<int, int>> got = pick(c.how, c.keys, &n);
        EXPECT_EQ(c.result, n);
        EXPECT_EQ(c.picks, got);
        tty_destroy_qzwindow(w);
        w = WIN_ERR;
    }
}

TEST_F(Menu, PromptComesFirstAndLinesKeepTheirOrder) {
    // The prompt is given last, yet it goes in front with an empty line after it: 2 + 2 = 4 lines,
    // and the letters still start at the first item.
    build(2, nullptr, "Pick one");
    tty_window_record *cw = wins[w];
    ASSERT_NE(nullptr, cw->mlist);
    EXPECT_STREQ("Pick one", cw->mlist->str);
    EXPECT_STREQ("", cw->mlist->next->str);
    EXPECT_STREQ("a - item 1", cw->mlist->next->next->str);
    EXPECT_STREQ("b - item 2", cw->mlist->next->next->next->str);
    EXPECT_EQ(4, cw->nitems);
    EXPECT_STREQ("(end) ", cw->morestr);
}

TEST_F(Menu, PreselectedLinesArePicked) {
    w = tty_create_qzwindow(WINDOW_MENU);
    tty_start_menu(w);
    menu_ident id{}, none{};
    // The heading uses up no letter, and neither does the explicit 'q', so "read" gets 'a'.
    tty_add_menu(w, 0, &none, 0, 0, ATR_BOLD, "Heading", 0);
    id.a_int = 7;
    tty_add_menu(w, 0, &id, 'q', 0, ATR_NONE, "quaff", 1);
    id.a_int = 8;
    tty_add_menu(w, 0, &id, 0, 0, ATR_NONE, "read", 0);
    tty_end_menu(w, nullptr);
    EXPECT_STREQ("q - quaff", wins[w]->mlist->next->str);
    EXPECT_STREQ("a - read", wins[w]->mlist->next->next->str);
    int n;
    // Only 'a' is typed; item 7 comes from its preselection, and the picks follow the order of the
    // lines.
    std::vector<std::pair<int, int>> got = pick(PICK_ANY, "a\n", &n);
    std::vector<std::pair<int, int>> want = {{7, -1}, {8, -1}};
    EXPECT_EQ(want, got);
}

TEST_F(Menu, OverlongItemIsReportedAndCut) {
    std::string scratch = test_support::make_temp_dir("menu");
    const char *tmpl = scratch.c_str();
    char prefix[FQN_MAX_FILENAME];
    std::snprintf(prefix, sizeof prefix, "%s/", tmpl);
    // The prefix points into a local array, so the old pointer must be back before this test
    // returns.
    char *saved = fqn_prefix[TROUBLEPREFIX];
    fqn_prefix[TROUBLEPREFIX] = prefix; // the report goes to the panic log
    w = tty_create_qzwindow(WINDOW_MENU);
    tty_start_menu(w);
    menu_ident id{};
    id.a_int = 1;
    // 250 + 25 * 2 = 300 bytes, the length the log reports. The cut at 255 leaves 5 bytes for
    // two-byte characters: two whole ones and a half.
    std::string text(250, 'm');
    for (int i = 0; i < 25; i++) {
        text += "あ";
    }
    type(" "); // the report and the advice do not share the line
    tty_add_menu(w, 0, &id, 0, 0, ATR_NONE, text.c_str(), 0);
    fqn_prefix[TROUBLEPREFIX] = saved;
    // The letter is still '?' because tty_end_menu, which gives out the letters, has not run; the
    // 4 bytes of "? - " are not counted in the cut.
    std::string stored = wins[w]->mlist->str;
    EXPECT_TEXT_EQ("? - " + std::string(250, 'm') + "ああ", stored)
        << "cut at 255 bytes, the half character dropped";
    std::ifstream log(std::string(tmpl) + "/paniclog");
    std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, logged.find("Menu item too long (300)."));
    std::filesystem::remove_all(tmpl);
}

TEST_F(Menu, MessageMenu) {
    struct Case {
        char key;
        int how;
        std::string keys;
        char result;
    } cases[] = {{'d', PICK_ONE, "d", 'd'},
                 {'d', PICK_ONE, " ", 0},
                 {'d', PICK_ONE, "\033", '\033'},
                 {'d', PICK_ANY, "d", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        tty_clear_qzwindow(WIN_MESSAGE);
        type(c.keys);
        EXPECT_EQ(c.result, tty_message_menu(c.key, c.how, "Nothing here."));
        // The key accepted for this message must not stay in force for later ones.
        EXPECT_EQ(0, ttyDisplay->dismiss_more);
    }
    // With PICK_NONE no key is queued: the call returns without reading one and the text stays on
    // the top row.
    EXPECT_EQ(0, tty_message_menu('d', PICK_NONE, "Just a message."));
    EXPECT_EQ("Just a message.", row(0));
}

} // namespace
