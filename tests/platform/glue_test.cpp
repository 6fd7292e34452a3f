// DOS glue and back end: file-safe names, directory names, bounded output, options, BIOS text.
#include <cstring>
#include <string>

#include "port_fixture.h"

#include "platform/vidtxt.h"

namespace {

// Tests the layer between the game and the DOS machine, with the outcome read from the emulated
// side: screen cells, device modes, queued keys and exit codes. The first tests convert names and
// text for the current output_kcode, then come window-port and option parsing, screen writing, and
// finally key waits, the shell escape and raw mode. Much of this works on globals such as
// output_kcode, ttycolors, monoflag and iflags, so the tests set the ones they depend on before
// the call. Cases that end the program run in a child process.
TEST_F(PortTest, RegularizeMakesNamesFileSafe) {
    // The name is rewritten in place and keeps its length in these rows: a forbidden byte becomes
    // one underscore, and a two-byte character with a forbidden trail byte becomes two.
    struct Case {
        int kcode;
        const char *name;
        const char *want;
    } cases[] = {
        {KCODE_SJIS, "x.y z", "x_y_z"},
        {KCODE_EUC, "a/b\\c:d*e?f", "a_b_c_d_e_f"},
        {KCODE_EUC, "\"+,;<=>[]|", "__________"},
        {KCODE_EUC, "ok-name_1~", "ok-name_1~"},
        {KCODE_EUC, "あいう", "あいう"},
        {KCODE_SJIS, "あ", "\x82\xA0"},
        // ソ is 83 5C in Shift-JIS: its trail byte is '\', so the character goes whole
        {KCODE_SJIS, "ソa", "__a"},
        {KCODE_SJIS, "表", "__"}, // 95 5C
        {KCODE_SJIS, "x\tz", "x_z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        output_kcode = c.kcode;
        char buf[64];
        std::strcpy(buf, c.name);
        regularize(buf);
        EXPECT_STREQ(c.want, buf);
    }
}

// Feeds all 94 x 94 EUC pairs through each of the three output codes. The length must stay 4, so a
// pair is neither widened nor shortened, and that check comes first because the loop below it
// reads four bytes.
TEST_F(PortTest, RegularizeLeavesNoSeparatorInAnyCode) {
    for (int kcode : {KCODE_EUC, KCODE_SJIS, KCODE_JIS}) {
        output_kcode = kcode;
        for (int r = 0xA1; r <= 0xFE; r++) {
            for (int c = 0xA1; c <= 0xFE; c++) {
                char buf[8] = {'a', char(r), char(c), 'b', 0};
                regularize(buf);
                ASSERT_EQ(4u, std::strlen(buf));
                for (int i = 0; i < 4; i++) {
                    char b = buf[i];
                    ASSERT_TRUE(b != '/' && b != '\\' && b != ':' && b != '.' && b != '|')
                        << kcode << " " << r << " " << c;
                }
            }
        }
    }
    // output_kcode is still KCODE_JIS here, the last value of the loop above.
    char lone[8] = {'a', char(0xA4), 0};
    regularize(lone);
    EXPECT_STREQ("a", lone) << "a first byte with nothing after it is not kept";
}

// Appends in place, so the buffer needs a spare byte. Nothing is added to an empty name, a bare
// drive or a name that already ends in a separator; a name with '/' in it gets '/', the others a
// backslash.
TEST_F(PortTest, AppendSlash) {
    struct Case {
        const char *in, *out;
    } cases[] = {{"", ""},
                 {"A:", "A:"},
                 {"games", "games\\"},
                 {"games\\", "games\\"},
                 {"/usr/games/", "/usr/games/"},
                 {"/usr/games", "/usr/games/"}, // a host name goes on in its own way
                 {"C:\\games", "C:\\games\\"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        char buf[32];
        std::strcpy(buf, c.in);
        append_slash(buf);
        EXPECT_STREQ(c.out, buf);
    }
}

TEST_F(PortTest, MsmsgIsBoundedAndConvertsKanji) {
    output_kcode = KCODE_SJIS;
    tty_curs(BASE_WINDOW, 1, 0);
    std::string big(5000, 'q');
    msmsg("あ%s", big.c_str()); // far more than the buffer; the machine scrolls the rest
    mach_reset();
    tty_curs(BASE_WINDOW, 1, 0);
    // The long message moved the cursor, so the display's own idea of it is put back to the corner
    // before the cells there are compared.
    ttyDisplay->curx = ttyDisplay->cury = 0;
    // The kana is in the format and not in an argument, so the conversion has to cover the format
    // text as well.
    msmsg("%sい", "A");
    EXPECT_EQ("A\x82\xA2", cells(0, 0, 3));
}

// Raw output keeps a two-byte character whole: one that would begin in the last column goes to
// the next line, and what follows one that ends there goes on the next line.
TEST_F(PortTest, RawOutputMovesAPairThatMeetsTheLastColumnToTheNextLine) {
    output_kcode = KCODE_SJIS;
    // On an 80-column row a pair at column 79 has no room for its second half, so it moves down
    // and leaves that cell blank. At column 78 it fills the row exactly and only the x moves.
    struct {
        int col;
        std::string row2; // the bytes of columns 78 and 79 of row 2
        std::string row3; // of columns 0-2 of row 3
    } cases[] = {
        {79, "  ", "\x82\xA0x"},
        {78, "\x82\xA0", "x  "},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.col);
        mach_reset();
        tty_clear_qzwindow(BASE_WINDOW);
        txt_gotoxy(k.col, 2);
        msmsg("あx");
        EXPECT_EQ(k.row2, cells(2, 78, 2));
        EXPECT_EQ(k.row3, cells(3, 0, 3));
    }
}

// 10000 characters of argument must neither crash the program nor change its exit status of 1.
TEST_F(PortTest, ErrorIsBoundedAndExitsWithOne) {
    std::string big(10000, 'e');
    EXPECT_EXIT(error("fatal: %s", big.c_str()), ::testing::ExitedWithCode(1), "");
}

TEST_F(PortTest, ChooseWindowsIgnoresCase) {
    for (const char *name : {"tty", "TTY", "tTy"}) {
        SCOPED_TRACE(name);
        // Cleared on each pass, so the name and pointers checked below must come from this call
        // and not from an earlier one.
        std::memset(&windowprocs, 0, sizeof windowprocs);
        choose_windows(name);
        EXPECT_STREQ("tty", windowprocs.name);
        EXPECT_EQ(0x0400010Fu, windowprocs.wincap);
        EXPECT_EQ(tty_putstr, windowprocs.win_putstr);
        EXPECT_EQ(tty_cliparound, windowprocs.win_cliparound);
    }
}

// With the table zeroed there is no port to fall back on, so an unknown name ends the program,
// with status 0.
TEST_F(PortTest, UnknownPortBeforeAnyEndsTheProgram) {
    EXPECT_EXIT(
        {
            std::memset(&windowprocs, 0, sizeof windowprocs);
            choose_windows("curses");
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(PortTest, UnknownPortWhileActiveKeepsIt) {
    // Queued beforehand because choose_windows waits for a key after its complaint; with an empty
    // queue the test would be stuck there.
    mach_push_key(0x1C, '\r', 0); // the wait for the player
    choose_windows("x11");
    EXPECT_STREQ("tty", windowprocs.name);
}

TEST_F(PortTest, VideocolorsAssignsColoursOneToSixAndNineToFourteen) {
    EXPECT_EQ(1, assign_videocolors("4-2-6-1-5-3-12-10-14-9-13-11"));
    // The first six numbers go to entries 1 to 6 and the next six to 9 to 14, so the seventh
    // number, 12, lands in entry 9. Entries 0, 7, 8 and 15 hold their own index.
    const char defaults[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    EXPECT_EQ(0, std::memcmp(defaults, ttycolors, 16));
    EXPECT_EQ(1, assign_videocolors("1"));
    EXPECT_EQ(1, ttycolors[1]);
    EXPECT_EQ(2, ttycolors[2]);
    // Blanks separate as well as dashes. Entry 9 takes the seventh number, 7; the 13th and 14th
    // numbers have no entry left, yet the value is accepted. A comma is refused.
    EXPECT_EQ(1, assign_videocolors("1 2 3 4 5 6 7 8 9 10 11 12 13 14"));
    EXPECT_EQ(7, ttycolors[9]);
    EXPECT_EQ(7, ttycolors[7]) << "7, 8 and 15 are never set this way";
    EXPECT_EQ(0, assign_videocolors("1,2"));
}

// Dashes, blanks and tabs, also several in a row, separate the words, and case is ignored. Two
// words are too few.
TEST_F(PortTest, VideoshadesTakesThreeWords) {
    struct Case {
        const char *value;
        int ok;
    } cases[] = {{"black normal white", 1},
                 {"dark-gray-light", 1},
                 {"DARK  -- grey\tWhite", 1},
                 {"dark normal", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.ok, assign_videoshades(c.value));
        if (c.ok) {
            EXPECT_EQ(1, shadeflag);
        }
    }
    // shadeflag is still set from the accepted values above, so the 0 below shows that the refusal
    // itself cleared it.
    EXPECT_EQ(0, assign_videoshades("dark normal pink"));
    EXPECT_EQ(0, shadeflag) << "an unknown word clears the flag";
    ASSERT_EQ(1, assign_videoshades("dark medium light"));
    EXPECT_EQ(8, ttycolors[8]);
    EXPECT_EQ(7, ttycolors[7]);
    EXPECT_EQ(15, ttycolors[15]);
    // "medium" was given, but the stored word is "normal": synonyms are reduced to one spelling.
    EXPECT_STREQ("normal", shade[1]);
    std::string huge(500, 'x');
    EXPECT_EQ(0, assign_videoshades(huge.c_str())) << "longer than its buffer";
}

TEST_F(PortTest, VideoAndSoundcardValues) {
    EXPECT_EQ(1, assign_video("default"));
    EXPECT_EQ(0, iflags.use_vga);
    EXPECT_EQ(1, assign_video("VGA"));
    EXPECT_EQ(1, iflags.use_vga);
    // A refused value is not without effect: use_vga was 1 from the line before and goes back to
    // 0.
    EXPECT_EQ(0, assign_video("cga"));
    EXPECT_EQ(0, iflags.use_vga);
    iflags.use_vga = 0; // the VGA back end is not here yet
    EXPECT_EQ(1, assign_soundcard("auto"));
    EXPECT_EQ(0, assign_soundcard("sb16"));
}

// The calls build on each other through g_attribute. In monochrome a colour request gives plain 7
// even after inverse's 0x70; in colour mode inverse is shown as 15, and ending it returns to 7.
TEST_F(PortTest, MonochromeInverseAndColours) {
    monoflag = 1;
    term_start_attr(ATR_INVERSE);
    EXPECT_EQ(0x70, g_attribute);
    term_start_color(4);
    EXPECT_EQ(7, g_attribute);
    monoflag = 0;
    term_start_color(4);
    EXPECT_EQ(ttycolors[4], g_attribute);
    term_start_attr(ATR_INVERSE);
    EXPECT_EQ(15, g_attribute);
    term_end_attr(ATR_INVERSE);
    EXPECT_EQ(7, g_attribute);
}

// The write into the bottom right cell moves the cursor past the screen, so everything scrolls:
// the Z is found one row higher and the T from the top row is gone.
TEST_F(PortTest, WritingTheLastCellScrollsTheScreen) {
    int rows = tc_gbl_data.rows, cols = tc_gbl_data.cols;
    txt_gotoxy(0, 0);
    txt_xputc('T', 7);
    txt_gotoxy(cols - 1, rows - 1);
    txt_xputc('Z', 7);
    int x, y;
    txt_get_cursor(&x, &y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(rows - 1, y);
    EXPECT_EQ('Z', mach_cell_at(rows - 2, cols - 1).ch) << "the whole screen moved up a line";
    EXPECT_EQ(' ', mach_cell_at(0, 0).ch);
}

TEST_F(PortTest, ClearToEndOfScreenKeepsTheRowsAbove) {
    for (int r = 0; r < 10; r++) {
        txt_gotoxy(3, r);
        txt_xputc('a' + r, 7);
    }
    // The cursor is at column 2, left of the letters in column 3, so row 5 loses its letter along
    // with the rows below.
    txt_gotoxy(2, 5);
    txt_cl_eos();
    for (int r = 0; r < 5; r++) {
        EXPECT_EQ('a' + r, mach_cell_at(r, 3).ch) << r;
    }
    for (int r = 5; r < 10; r++) {
        EXPECT_EQ(' ', mach_cell_at(r, 3).ch) << r;
    }
    txt_gotoxy(4, tc_gbl_data.rows - 1);
    txt_xputc('L', 7);
    txt_gotoxy(0, tc_gbl_data.rows - 1);
    txt_xputc('K', 7);
    txt_gotoxy(3, tc_gbl_data.rows - 1);
    txt_cl_eos();
    EXPECT_EQ('K', mach_cell_at(tc_gbl_data.rows - 1, 0).ch) << "the last row keeps its start";
    EXPECT_EQ(' ', mach_cell_at(tc_gbl_data.rows - 1, 4).ch);
}

TEST_F(PortTest, XputsPlacesPairsWhole) {
    output_kcode = KCODE_EUC;
    txt_xputs("aあb", 5, 7);
    // The literal is split because the hex escape would otherwise take in the 'b'. txt_xputs takes
    // column then row, cells row then column.
    EXPECT_EQ("a\xA4\xA2"
              "b",
              cells(7, 5, 4));
}

} // namespace

namespace {

// The first four keys must be discarded and '\n' accepted; the z behind it must stay queued, which
// shows that getreturn reads no further than Enter.
TEST_F(PortTest, GetreturnIgnoresEveryKeyButEnter) {
    for (int ch : {'a', ' ', '\033', 'y', '\n', 'z'}) {
        mach_push_key(0, ch, 0);
    }
    getreturn("to continue");
    EXPECT_NE(std::string::npos, std::string(mach_row_utf8(0)).find("Hit <Enter> to continue."));
    // Must hold before the read below, which would otherwise wait for a key that never comes.
    ASSERT_TRUE(bios_key_waiting()) << "the key after Enter is left";
    EXPECT_EQ('z', tty_qzgetch());
}

TEST_F(PortTest, ShellEscapeWithoutInterpreterSaysSoAndTakesNoTime) {
    const char *old = getenv("COMSPEC");
    // Copied because the pointer from getenv need not survive the change of the environment. The
    // checks below do not stop the test, so the variable is put back even when one fails.
    std::string saved = old ? old : "";
    unsetenv("COMSPEC");
    WIN_MESSAGE = tty_create_qzwindow(WINDOW_MESSAGE);
    EXPECT_EQ(0, dosh());
    bool shown = false;
    for (int r = 0; r < 25 && !shown; r++) {
        shown = std::string(mach_row_utf8(r)).find("Can't find COMSPEC.") != std::string::npos;
    }
    EXPECT_TRUE(shown);
    if (old) {
        setenv("COMSPEC", saved.c_str(), 1);
    }
}

// Whether handles 0 and 1 are consoles depends on how the tests are started, so the expectation
// follows the device word: bit 0x80 marks a device and 0x20 raw mode. The words saved in old_stdin
// and old_stdout are what enable_ctrlP restores.
TEST_F(PortTest, RawModeIsSetOnConsolesOnlyAndGivenBack) {
    iflags.rawio = 1;
    int before_in = mach_dos_get_device_info(0);
    int before_out = mach_dos_get_device_info(1);
    disable_ctrlP();
    EXPECT_EQ(before_in, old_stdin);
    EXPECT_EQ(before_out, old_stdout);
    for (int h : {0, 1}) {
        SCOPED_TRACE(h);
        int before = h ? before_out : before_in;
        int now = mach_dos_get_device_info(h);
        if (before & 0x80) {
            EXPECT_TRUE(now & 0x20) << "a console goes raw";
        } else {
            EXPECT_EQ(before, now) << "a file or pipe keeps its mode";
        }
    }
    enable_ctrlP();
    EXPECT_EQ(before_in, mach_dos_get_device_info(0));
    EXPECT_EQ(before_out, mach_dos_get_device_info(1));
    iflags.rawio = 0;
}

TEST_F(PortTest, RawModeNeedsTheRawioOption) {
    iflags.rawio = 0;
    // Zeroed first, so a value left by an earlier call cannot be taken for one saved here.
    old_stdin = old_stdout = 0;
    int before = mach_dos_get_device_info(0);
    disable_ctrlP();
    EXPECT_EQ(0, old_stdin);
    EXPECT_EQ(before, mach_dos_get_device_info(0));
}

} // namespace
