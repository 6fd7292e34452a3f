// Terminal windows: creation, geometry, output by type, status diff redraw, bounds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "port_fixture.h"

#include "core/botl.h"
#include "persist/dlb.h"

namespace {

// Predicate for EXPECT_EXIT, given the child's raw wait status. A child killed by a signal gives
// false, so a crash does not pass for an orderly panic.
bool exited_nonzero(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST_F(PortTest, BaseWindowTextLandsInTheCellsInTheConsoleCode) {
    struct Case {
        int kcode;
        // Each kana takes two cells and the letter one, five in all. The "A" is a separate literal
        // because a hex escape takes in every hex digit that follows it, so "\xA4A" would be read
        // as one escape.
        std::string bytes;
    } cases[] = {{KCODE_EUC, "\xA4\xA2\xA4\xA4"
                             "A"},
                 {KCODE_SJIS, "\x82\xA0\x82\xA2"
                              "A"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kcode);
        output_kcode = c.kcode;
        tty_clear_qzwindow(BASE_WINDOW);
        // tty_curs counts columns from 1 and rows from the window's top, while cells() and
        // mach_cell_at() take the screen row first and count columns from 0. Column 1 here is
        // therefore column 0 in the checks below.
        tty_curs(BASE_WINDOW, 1, 3);
        tty_putstr(BASE_WINDOW, 0, "あいA");
        EXPECT_EQ(c.bytes, cells(3, 0, 5));
        EXPECT_EQ(' ', mach_cell_at(3, 5).ch);
    }
}

TEST_F(PortTest, JisCellsAreMarkedAsTwoByteMode) {
    output_kcode = KCODE_JIS;
    mach_set_console_code(KCODE_JIS);
    tty_curs(BASE_WINDOW, 1, 2);
    tty_putstr(BASE_WINDOW, 0, "あA");
    // The cells hold the bare seven-bit pair, the EUC bytes A4 A2 without their high bits, and no
    // escape sequence. Those bytes alone would read as "$\"", so the jis mark on both halves is
    // what tells them from ASCII.
    EXPECT_EQ("\x24\x22"
              "A",
              cells(2, 0, 3));
    EXPECT_NE(0, mach_cell_at(2, 0).jis);
    EXPECT_NE(0, mach_cell_at(2, 1).jis);
    EXPECT_EQ(0, mach_cell_at(2, 2).jis);
}

TEST_F(PortTest, CreateClearDisplayDestroy) {
    winid map = tty_create_qzwindow(WINDOW_MAP);
    winid status = tty_create_qzwindow(WINDOW_STATUS);
    ASSERT_NE(WIN_ERR, map);
    ASSERT_NE(map, status);
    WIN_MAP = map;
    WIN_STATUS = status;
    // The windows share out the 24 rows by offset: messages on row 0, the map on rows 1 to 21,
    // status on 22 and 23. A window row plus offy gives the screen row.
    EXPECT_EQ(1, wins[map]->offy);
    EXPECT_EQ(21, wins[map]->rows);
    EXPECT_EQ(22, wins[status]->offy);
    EXPECT_EQ(2, wins[status]->rows) << "a 24-row screen leaves two status rows";
    tty_display_qzwindow(map, 0);
    EXPECT_TRUE(wins[map]->active);
    tty_curs(map, 10, 4);
    tty_putstr(map, 0, "#..@");
    EXPECT_EQ("#..@", cells(5, 9, 4)) << "map row 4 is screen row 5";
    tty_curs(status, 1, 0);
    tty_putstr(status, 0, "Dlvl:1");
    EXPECT_EQ("Dlvl:1", cells(22, 0, 6));
    tty_clear_qzwindow(status);
    EXPECT_EQ(blanks(6), cells(22, 0, 6));
    // Clearing the status window must touch its own rows only, so the map text drawn earlier is
    // still there.
    EXPECT_EQ("#..@", cells(5, 9, 4));
    tty_destroy_qzwindow(map);
    EXPECT_EQ(nullptr, wins[map]);
    EXPECT_EQ(blanks(4), cells(5, 9, 4)) << "destroying the map clears the screen";
    // The id now names a destroyed window, so the global must not keep it.
    WIN_MAP = WIN_ERR;
}

TEST_F(PortTest, MessageHistoryIsClampedAndWrittenBack) {
    struct Case {
        // The history is held between 20 and 60 lines: 5 is raised to 20, 100 is lowered to 60,
        // and 33 passes unchanged. The clamped value also replaces the option itself, so both
        // agree afterwards.
        uint32_t asked, got;
    } cases[] = {{5, 20}, {20, 20}, {33, 33}, {60, 60}, {100, 60}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.asked);
        iflags.msghistory = c.asked;
        winid w = tty_create_qzwindow(WINDOW_MESSAGE);
        EXPECT_EQ(int(c.got), wins[w]->rows);
        EXPECT_EQ(0, wins[w]->maxrow);
        EXPECT_EQ(c.got, iflags.msghistory);
        tty_destroy_qzwindow(w);
    }
}

TEST_F(PortTest, BadWindowTypeAndBadIdsPanic) {
    // EXPECT_EXIT runs the statement in a child process, so the panic ends only that child. The
    // empty pattern accepts whatever it prints, which leaves the exit status as the one thing
    // tested.
    EXPECT_EXIT(tty_create_qzwindow(7), exited_nonzero, "");
    EXPECT_EXIT(tty_curs(19, 1, 0), exited_nonzero, "");
    EXPECT_EXIT(tty_clear_qzwindow(-1), exited_nonzero, "");
}

TEST_F(PortTest, TwentyFirstWindowPanics) {
    // The whole loop belongs to the child, so none of these windows exist in the test process
    // afterwards.
    EXPECT_EXIT(
        {
            for (int i = 0; i < 21; i++) {
                tty_create_qzwindow(WINDOW_TEXT);
            }
        },
        exited_nonzero, "");
}

TEST_F(PortTest, PutstrToABadIdPrintsRaw) {
    tty_putstr(WIN_ERR, 0, "raw line");
    std::string row0 = mach_row_utf8(0);
    std::string row1 = mach_row_utf8(1);
    // Either row is accepted, because the test does not fix where raw output begins.
    EXPECT_TRUE(row0.find("raw line") != std::string::npos ||
                row1.find("raw line") != std::string::npos);
}

TEST_F(PortTest, StatusRowRedrawsOnlyWhatDiffers) {
    winid st = tty_create_qzwindow(WINDOW_STATUS);
    WIN_STATUS = st;
    tty_curs(st, 1, 0);
    tty_putstr(st, 0, "HP:10 Pw:5");
    EXPECT_EQ("HP:10 Pw:5", cells(22, 0, 10));
    // A cell changed behind the port's back stays unless its text changes.
    tty_curs(BASE_WINDOW, 1, 22);
    tty_putstr(BASE_WINDOW, 0, "X");
    tty_curs(st, 1, 0);
    // Only column 4 differs from the old text, 0 becoming 9. The X planted in column 0 survives
    // because the comparison is with the text last put there, not with the screen.
    tty_putstr(st, 0, "HP:19 Pw:5");
    EXPECT_EQ("XP:19 Pw:5", cells(22, 0, 10));
    // A shorter text clears what the old one left behind.
    tty_curs(st, 1, 0);
    // Column 3 turns from 1 to 9 and columns 4 to 9 are blanked, six cells. Column 0 is H in both
    // texts, so the X stays once more.
    tty_putstr(st, 0, "HP:9");
    EXPECT_EQ("XP:9" + blanks(6), cells(22, 0, 10));
    // A full redraw draws every character again.
    flags.status_full_redraw = 1;
    tty_curs(st, 1, 0);
    tty_putstr(st, 0, "HP:9");
    flags.status_full_redraw = 0;
    EXPECT_EQ("HP:9", cells(22, 0, 4));
}

TEST_F(PortTest, StatusPairThatWouldStartInTheLastColumnIsDropped) {
    winid st = tty_create_qzwindow(WINDOW_STATUS);
    WIN_STATUS = st;
    // The x's fill columns 0 to 77, so the pair would need 78 and 79. The last column of a status
    // row stays free, and a pair is dropped whole rather than cut in half.
    std::string text(78, 'x');
    text += "あ";
    tty_curs(st, 1, 0);
    tty_putstr(st, 0, text.c_str());
    EXPECT_EQ('x', mach_cell_at(22, 77).ch);
    EXPECT_EQ(' ', mach_cell_at(22, 78).ch);
    EXPECT_EQ(' ', mach_cell_at(22, 79).ch);
}

class PortBiosTest : public PortTest {
protected:
    // With this option on, the screen has 25 rows instead of 24, and the extra one becomes the
    // third status row.
    boolean bios_option() override {
        return 1;
    }
};

TEST_F(PortBiosTest, SecondStatusLineWrapsAtTheLastBlank) {
    ASSERT_EQ(25, ttyDisplay->rows);
    winid st = tty_create_qzwindow(WINDOW_STATUS);
    WIN_STATUS = st;
    ASSERT_EQ(3, wins[st]->rows);
    std::string a(60, 'a'), b(30, 'b');
    tty_curs(st, 1, 1);
    // The text is 60 + 1 + 30 = 91 columns, too wide for 80. The break falls on the blank at
    // column 60, and the b's start in column 0 of the next row.
    tty_putstr(st, 0, (a + " " + b).c_str());
    EXPECT_EQ(a, cells(23, 0, 60));
    EXPECT_EQ(' ', mach_cell_at(23, 60).ch);
    EXPECT_EQ(' ', mach_cell_at(23, 61).ch) << "nothing of the rest stays on the row";
    EXPECT_EQ(b, cells(24, 0, 30)) << "the rest goes to the third row, without the blank";
}

TEST_F(PortTest, SecondStatusLineWithoutAThirdRowIsShortened) {
    winid st = tty_create_qzwindow(WINDOW_STATUS);
    WIN_STATUS = st;
    std::string a(60, 'a'), b(30, 'b');
    tty_curs(st, 1, 1);
    tty_putstr(st, 0, (a + " " + b).c_str());
    // too wide and no row to wrap into: the status code builds the line again to fit
    std::string fit = shorten_bot2("", 80);
    // Outer blanks are trimmed so that the search below does not depend on padding.
    fit = fit.substr(fit.find_first_not_of(' '));
    fit = fit.substr(0, fit.find_last_not_of(' ') + 1);
    // An empty string would be found in any row, which would make the next check meaningless.
    ASSERT_FALSE(fit.empty());
    EXPECT_NE(std::string::npos, cells(23, 0, 80).find(fit)) << cells(23, 0, 80);
    // The text handed to tty_putstr is not cut but replaced: no run of a's reaches the screen.
    EXPECT_EQ(std::string::npos, cells(23, 0, 80).find("aaa"));
    EXPECT_EQ(' ', mach_cell_at(23, 79).ch) << "the last column stays free";
    EXPECT_EQ(blanks(80), cells(22, 0, 80)) << "nothing spills onto the other row";
}

TEST_F(PortTest, LongTextsAreBoundedInEveryWindowType) {
    std::string big;
    for (int i = 0; i < 300; i++) {
        big += "あ ";
    }
    // The z's have no blank to break at, so this part must be split at the width itself.
    big += std::string(400, 'z');
    for (int type : {WINDOW_MENU, WINDOW_TEXT, WINDOW_MAP, WINDOW_BASE, WINDOW_STATUS}) {
        SCOPED_TRACE(type);
        winid w = tty_create_qzwindow(type);
        tty_curs(w, 1, 0);
        tty_putstr(w, 0, big.c_str());
        // Only these two types are checked for stored lines. For the others the test is that the
        // oversized text is taken without harm to the process.
        if (type == WINDOW_MENU || type == WINDOW_TEXT) {
            for (int i = 0; i < wins[w]->maxrow; i++) {
                ASSERT_NE(nullptr, wins[w]->data[i]);
                // Byte 0 of a stored line is its attribute, so the text is measured from byte 1.
                EXPECT_LE(std::strlen(wins[w]->data[i] + 1), 255u);
                EXPECT_LE(std::strlen(wins[w]->data[i] + 1), 80u) << "lines break at the width";
            }
        }
        tty_destroy_qzwindow(w);
    }
}

TEST_F(PortTest, TextWindowLinesCarryTheirAttribute) {
    winid w = tty_create_qzwindow(WINDOW_TEXT);
    tty_putstr(w, ATR_BOLD, "title");
    tty_putstr(w, ATR_NONE, "body");
    ASSERT_EQ(2, wins[w]->maxrow);
    // The attribute is stored with one added, so an attribute of 0 does not end the string before
    // its text.
    EXPECT_EQ(ATR_BOLD + 1, wins[w]->data[0][0]);
    EXPECT_STREQ("title", wins[w]->data[0] + 1);
    EXPECT_EQ(ATR_NONE + 1, wins[w]->data[1][0]);
    // The widest line, "title", has 5 columns, and one more is counted for the blank in front.
    EXPECT_EQ(6, wins[w]->maxcol);
    tty_destroy_qzwindow(w);
}

TEST_F(PortTest, ClippedMapScrollsTwentyColumnsNeverBelowZero) {
    setclipped();
    clipx = 30;
    clipxmax = 30 + ttyDisplay->cols;
    // Column 33 is only 3 from the left edge at 30, so the view moves to 33 - 20 = 13. From there
    // column 14 would give -6, which is held at 0, and clipxmax follows to stay one screen width
    // away.
    tty_cliparound(33, 10);
    EXPECT_EQ(13, clipx);
    tty_cliparound(14, 10);
    EXPECT_EQ(0, clipx);
    EXPECT_EQ(ttyDisplay->cols, clipxmax);
}

TEST_F(PortTest, KeyOfZeroComesAsEscape) {
    iflags.BIOS = 1;
    mach_push_key(0x3C, 0, 0); // F2: no key of the game
    EXPECT_EQ('\033', tty_qzgetch());
}

} // namespace

namespace {

// Queues a character without a scan code. Keys go in before the call that waits for them, since
// the waiting happens inside that call.
void push_char(int ch) {
    mach_push_key(0, ch, 0);
}

std::string row_text(int row) {
    return mach_row_utf8(row);
}

TEST_F(PortTest, LongTextWindowPagesAndEscapeStopsIt) {
    // A text window pages out by itself when its lines reach the last screen row.
    push_char(' ');
    push_char('\033');
    winid w = tty_create_qzwindow(WINDOW_TEXT);
    for (int i = 0; i < 40; i++) {
        tty_putstr(w, 0, ("line " + std::to_string(i)).c_str());
    }
    EXPECT_EQ(17, wins[w]->maxrow);
    tty_display_qzwindow(w, 1);
    // the second page began with the line after the first page's last
    EXPECT_EQ("line 23", row_text(0));
    EXPECT_NE(std::string::npos, row_text(23).find("--More--")) << row_text(23);
    EXPECT_TRUE(wins[w]->flags & WIN_CANCEL);
    EXPECT_FALSE(bios_key_waiting()) << "one key a page";
    tty_destroy_qzwindow(w);
}

TEST_F(PortTest, ShortTextWindowShowsInTheCornerAndEndsWithMore) {
    winid w = tty_create_qzwindow(WINDOW_MENU);
    tty_putstr(w, 0, "あいう");
    tty_putstr(w, 0, "abcdefgh");
    push_char(' ');
    tty_display_qzwindow(w, 1);
    int offx = wins[w]->offx;
    // The eight letters and a leading blank make 9 columns, wider than the three kana with their
    // 6. On 80 columns the window starts at 80 - 9 - 1 = 70.
    EXPECT_EQ(ttyDisplay->cols - 9 - 1, offx) << "the widest line decides the corner";
    EXPECT_EQ(" abcdefgh", cells(1, offx, 9));
    EXPECT_EQ(" \xA4\xA2", cells(0, offx, 3));
    EXPECT_NE(std::string::npos, row_text(2).find("--More--")) << row_text(2);
    tty_destroy_qzwindow(w);
}

TEST_F(PortTest, DisplayFileDropsCarriageReturnsAndExpandsTabs) {
    // A plain file beside the data libraries, which the game directory holds.
    char cwd[4096];
    // The working directory belongs to the whole process, so it is saved here and restored on the
    // skip path too; later tests would otherwise run in the game directory.
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    const char *gamedir = std::getenv("MORVANE_GAMEDIR");
    if (gamedir) {
        ASSERT_EQ(0, chdir(gamedir));
    }
    if (!dlb_init()) {
        ASSERT_EQ(0, chdir(cwd));
        GTEST_SKIP() << "no data libraries here";
    }
    std::string path = "morvane_display_file.txt";
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fputs("first\r\n\tsecond\nthird\n", f);
    std::fclose(f);
    push_char(' ');
    push_char('\n'); // only read when the file could not be opened
    tty_display_file(path.c_str(), 1);
    // The file, the libraries and the directory are put in order before the checks, which can wait
    // because the text is still in the cells.
    std::remove(path.c_str());
    dlb_cleanup();
    ASSERT_EQ(0, chdir(cwd));
    EXPECT_EQ("first", row_text(0));
    EXPECT_EQ("        second", row_text(1));
    EXPECT_EQ("third", row_text(2));
}

TEST_F(PortTest, DisplayFileThatCannotBeOpenedComplains) {
    winid msg = tty_create_qzwindow(WINDOW_MESSAGE);
    WIN_MESSAGE = msg;
    push_char('\n'); // the wait after the system error
    tty_display_file("/nonexistent/morvane-file", 1);
    bool found = false;
    // The whole screen is searched, since the test does not fix the row of the complaint.
    for (int r = 0; r < 24; r++) {
        found = found || row_text(r).find("/nonexistent/morvane-file") != std::string::npos;
    }
    EXPECT_TRUE(found);
}

} // namespace

namespace {

TEST_F(PortTest, DismissingACornerWindowRepairsTheAreaRightOfIt) {
    iflags.window_inited = 1;
    tty_curs(BASE_WINDOW, 1, 0);
    tty_putstr(BASE_WINDOW, 0, "left side stays");
    winid w = tty_create_qzwindow(WINDOW_MENU);
    tty_putstr(w, 0, "corner text");
    mach_push_key(0, ' ', 0);
    tty_display_qzwindow(w, 1);
    int offx = wins[w]->offx;
    // The window is 12 columns wide, so it starts at 80 - 12 - 1 = 67, well clear of the text on
    // the left. Only then do the last two checks tell the repaired area from the untouched one.
    ASSERT_GT(offx, 10);
    EXPECT_EQ(" corner text", cells(0, offx, 12));
    tty_destroy_qzwindow(w);
    EXPECT_EQ(blanks(12), cells(0, offx, 12));
    EXPECT_EQ("left side stays", cells(0, 0, 15));
}

TEST_F(PortTest, WaitAfterRawPrintsAsksForEnter) {
    tty_raw_print("a line outside the windows");
    EXPECT_EQ(1, ttyDisplay->rawprint);
    mach_push_key(0, 'x', 0);
    // The x must be read and ignored; Enter alone ends the wait and resets the count of raw lines.
    mach_push_key(0, '\n', 0);
    tty_wait_synch();
    EXPECT_EQ(0, ttyDisplay->rawprint);
    EXPECT_FALSE(bios_key_waiting()) << "keys up to Enter are read";
}

TEST_F(PortTest, ClippedMapFollowsTheHeroDownAndUp) {
    uint8_t rows = ttyDisplay->rows;
    ttyDisplay->rows = 15; // a short screen shows 12 map rows
    setclipped();
    EXPECT_EQ(0, clipy);
    EXPECT_EQ(12, clipymax);
    // Near the lower edge the view moves down by half its height: 12 + 6 = 18, and the top follows
    // to 18 - 12 = 6.
    tty_cliparound(40, 11);
    EXPECT_EQ(18, clipymax);
    EXPECT_EQ(6, clipy);
    // Row 7 is one below the top at 6, so the view moves up to 7 - 6 = 1, half a height above the
    // hero.
    tty_cliparound(40, 7);
    EXPECT_EQ(1, clipy);
    EXPECT_EQ(13, clipymax);
    tty_cliparound(40, 20);
    EXPECT_EQ(19, clipymax);
    // Another half height would give 19 + 6 = 25, past the map's 21 rows, so the bottom stops at
    // 21 and the top at 9.
    tty_cliparound(40, 21);
    EXPECT_EQ(21, clipymax) << "never below the map";
    EXPECT_EQ(9, clipy);
    ttyDisplay->rows = rows;
}

} // namespace

namespace {

TEST_F(PortTest, BaseWindowLinesWrapBeforeTheLastColumn) {
    tty_curs(BASE_WINDOW, 1, 5);
    tty_putstr(BASE_WINDOW, 0, std::string(100, 'x').c_str());
    // Column 79 stays blank and the remaining 100 - 79 = 21 letters go on in the next row.
    EXPECT_EQ(std::string(79, 'x') + " ", cells(5, 0, 80));
    EXPECT_EQ(std::string(21, 'x') + " ", cells(6, 0, 22));
    // a two-byte character begun in the column before the last is kept whole on its row
    tty_curs(BASE_WINDOW, 1, 8);
    tty_putstr(BASE_WINDOW, 0, (std::string(78, 'y') + "あz").c_str());
    // Unlike on a status row, the pair may take columns 78 and 79 here; only the z after it wraps.
    EXPECT_EQ("y\xA4\xA2", cells(8, 77, 3));
    EXPECT_EQ("z ", cells(9, 0, 2));
}

} // namespace
