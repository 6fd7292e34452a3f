// The BIOS text screen and console output: cells, cursor, scrolling and the three kanji codes.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/machine/machine_fixture.h"

using ScreenTest = MachineTest;

TEST_F(ScreenTest, PowerOnScreenIsBlankGreyOnBlackIn25Rows) {
    int cols = 0;
    EXPECT_EQ(bios_get_mode(&cols), 3);
    EXPECT_EQ(cols, 80);
    EXPECT_EQ(mach_text_rows(), 25);
    EXPECT_EQ(bios_font_rows(), 24);
    EXPECT_EQ(bios_display_combination(), 8);
    mach_cell c = mach_cell_at(24, 79);
    EXPECT_EQ(c.ch, ' ');
    EXPECT_EQ(c.attr, 7);
}

TEST_F(ScreenTest, WriteCharAttrRepeatsWithoutMovingTheCursor) {
    bios_set_cursor(3, 10);
    bios_write_char_attr('x', 0x1E, 4);
    int r = -1, c = -1;
    bios_get_cursor(&r, &c);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(c, 10);
    for (int col = 10; col < 14; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(mach_cell_at(3, col).ch, 'x');
        EXPECT_EQ(mach_cell_at(3, col).attr, 0x1E);
    }
    EXPECT_EQ(mach_cell_at(3, 14).ch, ' ');
    EXPECT_EQ(row(3), "          xxxx");
}

TEST_F(ScreenTest, WriteCharAttrRunsOnToTheNextRowAndStopsAtTheScreenEnd) {
    bios_set_cursor(0, 78);
    bios_write_char_attr('a', 7, 3);
    EXPECT_EQ(mach_cell_at(0, 79).ch, 'a');
    EXPECT_EQ(mach_cell_at(1, 0).ch, 'a');
    EXPECT_EQ(mach_cell_at(1, 1).ch, ' ');
    // At the bottom right only one cell is left; nothing scrolls and nothing wraps to the top.
    bios_set_cursor(24, 79);
    bios_write_char_attr('z', 7, 50);
    EXPECT_EQ(mach_cell_at(24, 79).ch, 'z');
    EXPECT_EQ(mach_cell_at(0, 0).ch, ' ');
    EXPECT_EQ(row(0), std::string(78, ' ') + "aa");
}

TEST_F(ScreenTest, ScrollWithZeroLinesClearsTheWindowOnly) {
    for (int r = 0; r < 25; ++r) {
        bios_set_cursor(r, 0);
        bios_write_char_attr(static_cast<uint8_t>('A' + r), 7, 80);
    }
    bios_scroll_up(0, 0x47, 2, 5, 4, 9);
    struct {
        int r, c;
        char ch;
        int attr;
    } cases[] = {{2, 5, ' ', 0x47}, {4, 9, ' ', 0x47}, {2, 4, 'C', 7},
                 {4, 10, 'E', 7},   {1, 5, 'B', 7},    {5, 5, 'F', 7}};
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << k.r << "," << k.c);
        EXPECT_EQ(mach_cell_at(k.r, k.c).ch, k.ch);
        EXPECT_EQ(mach_cell_at(k.r, k.c).attr, k.attr);
    }
}

TEST_F(ScreenTest, ScrollByLinesMovesTheWindowUpAndFillsTheBottom) {
    for (int r = 0; r < 5; ++r) {
        bios_set_cursor(r, 0);
        bios_write_char_attr(static_cast<uint8_t>('0' + r), 7, 80);
    }
    bios_scroll_up(1, 0, 1, 0, 3, 79);
    EXPECT_EQ(mach_cell_at(0, 0).ch, '0');
    EXPECT_EQ(mach_cell_at(1, 0).ch, '2');
    EXPECT_EQ(mach_cell_at(2, 0).ch, '3');
    EXPECT_EQ(mach_cell_at(3, 0).ch, ' ');
    EXPECT_EQ(mach_cell_at(3, 0).attr, 0);
    EXPECT_EQ(mach_cell_at(4, 0).ch, '4');
    // More lines than the window holds clears it.
    bios_scroll_up(9, 7, 0, 0, 1, 79);
    EXPECT_EQ(mach_cell_at(0, 0).ch, ' ');
    EXPECT_EQ(mach_cell_at(1, 0).ch, ' ');
}

TEST_F(ScreenTest, TeletypeObeysControlBytesAndKeepsTheCellAttribute) {
    bios_set_cursor(5, 0);
    bios_write_char_attr(' ', 0x2F, 10);
    for (char ch : std::string("abc\bX\rZ")) {
        bios_teletype(static_cast<uint8_t>(ch));
    }
    EXPECT_EQ(row(5), "ZbX");
    EXPECT_EQ(mach_cell_at(5, 0).attr, 0x2F);
    int r, c;
    bios_get_cursor(&r, &c);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(c, 1);
    bios_teletype('\n');
    bios_get_cursor(&r, &c);
    EXPECT_EQ(r, 6);
    EXPECT_EQ(c, 1); // LF alone keeps the column
    bios_set_cursor(6, 0);
    bios_teletype('\b');
    bios_get_cursor(&r, &c);
    EXPECT_EQ(c, 0);
}

TEST_F(ScreenTest, TeletypeInTheLastCellScrollsAndLeavesTheCursorAtTheLastRowStart) {
    bios_set_cursor(0, 0);
    bios_write_char_attr('t', 7, 1);
    bios_set_cursor(1, 0);
    bios_write_char_attr('s', 7, 1);
    bios_set_cursor(24, 79);
    bios_teletype('Q');
    int r, c;
    bios_get_cursor(&r, &c);
    EXPECT_EQ(r, 24);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(row(0), "s");
    EXPECT_EQ(mach_cell_at(23, 79).ch, 'Q');
    EXPECT_EQ(row(24), "");
}

TEST_F(ScreenTest, LineFeedAtTheBottomScrollsTheWholeScreen) {
    out("first");
    bios_set_cursor(24, 0);
    out("last\r\nnext");
    EXPECT_EQ(row(23), "last");
    EXPECT_EQ(row(24), "next");
    EXPECT_EQ(row(0), "");
}

TEST_F(ScreenTest, CursorIsKeptOnTheScreen) {
    bios_set_cursor(40, 200);
    int r, c;
    bios_get_cursor(&r, &c);
    EXPECT_EQ(r, 24);
    EXPECT_EQ(c, 79);
    bios_set_cursor(-3, -1);
    bios_get_cursor(&r, &c);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
}

TEST_F(ScreenTest, ModeSetClearsAndVgaModeHas30Rows) {
    out("text");
    bios_set_mode(0x12);
    EXPECT_EQ(bios_get_mode(nullptr), 0x12);
    EXPECT_EQ(mach_text_rows(), 30);
    EXPECT_EQ(bios_font_rows(), 29);
    EXPECT_EQ(row(0), "");
    bios_set_mode(3);
    EXPECT_EQ(mach_text_rows(), 25);
}

// "あ" as each console code writes it, and the byte pairs that must not decode.
TEST_F(ScreenTest, KanjiPairsDecodeInEveryConsoleCode) {
    struct {
        int kcode;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {0, "\xA4\xA2", "あ"},
        {1, "\x82\xA0", "あ"},
        {2, "\x1b$B\x24\x22\x1b(B", "あ"},
        {1, "\x83\x5C", "ソ"}, // trail byte 5Ch is no backslash here
        {0, "A\xB4\xC1x", "A漢x"},
        {1, "\x8A\xBF\x8E\x9A!", "漢字!"},
        {2, "\x1b$B\x34\x41\x3B\x7A\x1b(Bab", "漢字ab"},
        {2, "\x24\x22", "$\""}, // without ESC $ B the bytes are ASCII
        {0, "\xA4", "?"},       // lone first byte at the end
        {1,
         "\x82"
         "A",
         "?A"},           // 82h 41h is no Shift-JIS character
        {1, "\xB1", "ｱ"}, // single-byte katakana
        {0, "\xA4\xA2\xA4", "あ?"},
        // a blank (a space or a NUL) next to a first byte pairs with nothing on either side
        {0, "\xA4 \xA2x", "? ?x"},
        {0, std::string("\xA4\0\xA2x", 4), "? ?x"},
        {0, " \xA4\xA2 ", " あ"},
        {1, "\x82 \xA0x", "? ?x"},
        {1, std::string("\x82\0\x40x", 4), "? @x"},
        {2, "\x1b$B\x24 \x22\x1b(Bx", "? ?x"},
        {2, std::string("\x1b$B\x24\0\x22\x1b(Bx", 10), "? ?x"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.shown);
        mach_reset();
        own();
        mach_set_console_code(k.kcode);
        bios_set_cursor(2, 0);
        out(k.bytes);
        EXPECT_EQ(row(2), k.shown);
    }
}

TEST_F(ScreenTest, JisModeMarksCellsWrittenThroughTheBios) {
    mach_set_console_code(2);
    out("\x1b$B");
    bios_set_cursor(4, 6);
    bios_write_char_attr(0x24, 7, 1);
    bios_set_cursor(4, 7);
    bios_write_char_attr(0x22, 7, 1);
    EXPECT_NE(mach_cell_at(4, 6).jis, 0);
    out("\x1b(B");
    bios_set_cursor(4, 8);
    bios_write_char_attr(0x24, 7, 1);
    EXPECT_EQ(mach_cell_at(4, 8).jis, 0);
    EXPECT_EQ(row(4), "      あ$");
}

TEST_F(ScreenTest, EscapesThatAreNoShiftAreWrittenAsTheyCame) {
    mach_set_console_code(2);
    out("a\x1b");
    out("[Kb");
    EXPECT_EQ(mach_cell_at(0, 1).ch, 0x1B);
    EXPECT_EQ(mach_cell_at(0, 2).ch, '[');
    EXPECT_EQ(mach_cell_at(0, 4).ch, 'b');
    // A shift split over two writes still switches.
    out("\x1b$");
    out("B\x30\x21\x1b(B");
    EXPECT_EQ(std::string(mach_row_utf8(0)).substr(5), "亜");
    // An ESC that breaks a sequence may begin the next one.
    bios_set_cursor(1, 0);
    out("\x1b\x1b$B\x24\x22\x1b(\x1b(B!");
    EXPECT_EQ(mach_cell_at(1, 0).ch, 0x1B);
    EXPECT_EQ(mach_cell_at(1, 3).ch, 0x1B); // ESC ( then ESC: the ESC ( is text
    EXPECT_EQ(mach_cell_at(1, 4).ch, '(');
    EXPECT_EQ(row(1), "?あ?"
                      "?!"); // the ( was written in two-byte mode, with no partner
}

// Console output moves a two-byte character that would begin in the last column whole to the
// next row; bytes put in the cells by the BIOS stay where they are, a cut pair as broken bytes.
TEST_F(ScreenTest, PairAtTheRowEndMovesWholeOnTheConsoleAndShowsBrokenInTheCells) {
    struct {
        int kcode;
        std::string bytes;
        bool console;
        std::string last; // what the last column of row 3 shows
        std::string next; // row 4
    } cases[] = {
        {0, "\xA4\xA2x", true, "", "あx"},
        {1, "\x82\xA0x", true, "", "あx"},
        {1, "\x83\x5C", true, "", "ソ"}, // a second byte in the ASCII range
        {2, "\x1b$B\x24\x22\x1b(Bx", true, "", "あx"},
        {1, "\xB1\x82\xA0", true, "ｱ", "あ"}, // a one-byte kana fits the last column
        {0, "\xA4\xA2", false, "?", "?"},
        {2, "\x1b$B\x24\x22\x1b(B", false, "?", "?"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.next + (k.console ? " on the console" : " in the cells"));
        mach_reset();
        own();
        mach_set_console_code(k.kcode);
        bios_set_cursor(3, 79);
        if (k.console) {
            out(k.bytes);
        } else {
            for (size_t i = 0; i < k.bytes.size(); ++i) {
                uint8_t b = static_cast<uint8_t>(k.bytes[i]);
                if (b == 0x1b) {
                    out(k.bytes.substr(i, 3)); // the JIS shifts go through the console
                    i += 2;
                    continue;
                }
                bios_write_char_attr(b, 7, 1);
                int r, c;
                bios_get_cursor(&r, &c);
                bios_set_cursor(c == 79 ? r + 1 : r, c == 79 ? 0 : c + 1);
            }
        }
        EXPECT_EQ(row(3), k.last.empty() ? "" : std::string(79, ' ') + k.last);
        EXPECT_EQ(row(4), k.next);
    }
}

TEST_F(ScreenTest, DumpWritesEveryRowAsUtf8) {
    mach_set_console_code(1);
    bios_set_cursor(1, 2);
    out("\x82\xA0 ok   ");
    std::string path = temp_path("screen_dump.txt");
    ASSERT_TRUE(mach_dump_screen(path.c_str()));
    std::ifstream in(path);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  あ ok");
    std::remove(path.c_str());
    EXPECT_FALSE(mach_dump_screen("/nonexistent-dir/x/dump.txt"));
}

TEST_F(ScreenTest, ConsoleTextGoesToStandardOutputUntilTheScreenIsOwned) {
    mach_reset();
    mach_set_console_code(1);
    testing::internal::CaptureStdout();
    out("usage: \x82\xA0\n");
    bios_scroll_up(0, 7, 0, 0, 24, 79); // the game clears the screen: it is the game's now
    out("inside\n");
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "usage: あ\n");
    EXPECT_EQ(row(1), "inside");
}

// The port's character writer: AH=09h at the cursor, then the cursor one column on.
static void port_puts(const std::string &s) {
    for (char ch : s) {
        int r, c;
        bios_get_cursor(&r, &c);
        if (ch == '\n') {
            bios_set_cursor(r + 1, 0);
            continue;
        }
        bios_write_char_attr(static_cast<uint8_t>(ch), 7, 1);
        bios_set_cursor(r, c + 1);
    }
}

TEST_F(ScreenTest, BiosTextAtTheCursorIsPrintedAsLinesBeforeTheScreenIsOwned) {
    mach_reset();
    mach_set_console_code(1);
    testing::internal::CaptureStdout();
    port_puts("\nUsage: zethrun [-d dir]\n       or");
    con_flush();
    port_puts(" \x82\xA0");
    port_puts("\x82"); // a first byte waits for its partner
    con_flush();
    port_puts("\xA2\nRecover? [yn]y");
    con_flush();
    // Taking the answer back: "\b \b".
    int r, c;
    bios_get_cursor(&r, &c);
    bios_set_cursor(r, c - 1);
    port_puts(" ");
    bios_set_cursor(r, c - 1);
    con_flush();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "\nUsage: zethrun [-d dir]\n       or あい\nRecover? [yn]y\b \b");
}

TEST_F(ScreenTest, LinesThatScrollOffAreStillPrinted) {
    mach_reset();
    testing::internal::CaptureStdout();
    std::string expected;
    for (int i = 0; i < 30; ++i) {
        std::string line = "line " + std::to_string(i) + "\r\n";
        out(line);
        expected += "line " + std::to_string(i) + "\n";
    }
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(row(23), "line 29");
}

TEST_F(ScreenTest, FullRowsThatWrapAtTheBottomArePrintedWhole) {
    mach_reset();
    testing::internal::CaptureStdout();
    bios_set_cursor(24, 0);
    con_flush(); // the cursor went down: the host goes down with it
    std::string moved = testing::internal::GetCapturedStdout();
    EXPECT_EQ(moved, std::string(24, '\n'));
    testing::internal::CaptureStdout();
    out(std::string(40, 'a')); // printed at once: the row is half given to the host
    out(std::string(40, 'a') + std::string(80, 'b') + "c\n");
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, std::string(80, 'a') + "\n" + std::string(80, 'b') + "\nc\n");
}

TEST_F(ScreenTest, ConsoleTextReachesStandardOutputAgainAfterShutdown) {
    bios_set_cursor(3, 0);
    mach_shutdown();
    testing::internal::CaptureStdout();
    mach_set_console_code(0);
    out("bye \xA4\xA2");
    out("\xA4");
    out("\xA2\n");
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "bye ああ\n");
    mach_init();
}
