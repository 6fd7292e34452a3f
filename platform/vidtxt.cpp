// The BIOS text back end: every call stands for an interrupt 10h (or 21h) service.
#include "platform/vidtxt.h"

#include "core/decl.h"
#include "display/jlib.h"
#include "machine/machine.h"
#include "platform/video.h"

// Interrupt 10h AX=1130h (font information: DL = rows - 1) and AH=0Fh (AH = columns) with the
// BIOS option; a fixed 80 x 24 without it.
void txt_get_scr_size() {
    if (!iflags.BIOS) {
        tc_gbl_data.cols = 80;
        tc_gbl_data.rows = 24;
        return;
    }
    tc_gbl_data.rows = bios_font_rows() + 1;
    int columns = 0;
    bios_get_mode(&columns);
    tc_gbl_data.cols = columns;
}

// Interrupt 10h AH=03h, page 0.
void txt_get_cursor(int *x, int *y) {
    int row = 0, col = 0;
    bios_get_cursor(&row, &col);
    *x = col;
    *y = row;
}

// Interrupt 10h AH=02h, page 0.
void txt_gotoxy(int x, int y) {
    bios_set_cursor(y, x);
}

void txt_backsp() {
    int x, y;
    txt_get_cursor(&x, &y);
    if (x > 0) {
        x--;
    }
    txt_gotoxy(x, y);
}

// Interrupt 10h AX=0600h over the whole screen with the normal attribute.
void txt_clear_screen() {
    bios_scroll_up(0, attrib_text_normal, 0, 0, tc_gbl_data.rows - 1, tc_gbl_data.cols - 1);
    txt_gotoxy(0, 0);
}

// Interrupt 10h AH=09h writes the blanks; the cursor stays at x.
void txt_cl_end(int x, int y) {
    txt_gotoxy(x, y);
    int count = tc_gbl_data.cols - x;
    if (count > 0) {
        bios_write_char_attr(' ', uint8_t(attrib_text_normal), count);
    }
}

// The rest of this row, then interrupt 10h AX=0600h over the rows below; the rows above stay.
void txt_cl_eos() {
    int x, y;
    txt_get_cursor(&x, &y);
    txt_cl_end(x, y);
    int next = y + 1;
    if (next > tc_gbl_data.rows - 1) {
        next = tc_gbl_data.rows - 1;
    }
    txt_gotoxy(0, next);
    if (y + 1 <= tc_gbl_data.rows - 1) {
        bios_scroll_up(0, attrib_text_normal, next, 0, tc_gbl_data.rows - 1, tc_gbl_data.cols - 1);
    }
}

namespace {

// Moves the cursor on by one cell; past the last row the screen scrolls up one line
// (interrupt 10h AX=0601h, BH=0: the new line is black).
void advance(int *x, int *y, bool newline) {
    if (newline || *x >= tc_gbl_data.cols - 1) {
        *x = 0;
        (*y)++;
    } else {
        (*x)++;
    }
    if (*y > tc_gbl_data.rows - 1) {
        *y = tc_gbl_data.rows - 1;
        bios_scroll_up(1, 0, 0, 0, tc_gbl_data.rows - 1, tc_gbl_data.cols - 1);
    }
}

} // namespace

// Interrupt 10h AH=09h (CX=1) and a cursor move; a newline goes to the next row.
void txt_xputc(int c, int attr) {
    if (tc_gbl_data.cols == 0) {
        txt_get_scr_size();
    }
    if (attr == 0) {
        attr = 7;
    }
    int x, y;
    txt_get_cursor(&x, &y);
    if (c == '\n') {
        advance(&x, &y, true);
    } else if (c == '\r') {
        x = 0; // a return, as the console makes it, draws nothing
    } else if (c == '\b') {
        // a take-back on the console ("\b \b") moves the cursor, it draws nothing
        if (x > 0) {
            x--;
        }
    } else {
        bios_write_char_attr(uint8_t(c), uint8_t(attr), 1);
        advance(&x, &y, false);
    }
    txt_gotoxy(x, y);
}

// A two-byte character as its two bytes in two adjacent cells; the console's font draws it.
// One that would begin in the last column moves whole to the next line, and what follows one
// that ends there goes on the next line, as after any character in the last column.
void txt_xputc2(int c1, int c2, int attr) {
    if (tc_gbl_data.cols == 0) {
        txt_get_scr_size();
    }
    if (attr == 0) {
        attr = 7;
    }
    int x, y;
    txt_get_cursor(&x, &y);
    if (x >= tc_gbl_data.cols - 1) {
        advance(&x, &y, true);
        txt_gotoxy(x, y);
    }
    bios_write_char_attr(uint8_t(c1), uint8_t(attr), 1);
    txt_gotoxy(++x, y);
    bios_write_char_attr(uint8_t(c2), uint8_t(attr), 1);
    advance(&x, &y, false);
    txt_gotoxy(x, y);
}

// The cursor is placed at the start of each character, so a pair lands on the two cells from
// there and the next character follows it.
void txt_xputs(const char *text, int x, int y) {
    kanji_pending state = {0, 0};
    for (const char *p = text; *p; p++) {
        if (!state.pending) {
            txt_gotoxy(x, y);
        }
        x++;
        jbuffer(static_cast<unsigned char>(*p), &state, nullptr, xputc, xputc2);
    }
}

// Interrupt 10h AH=0Fh: mode 7 is the monochrome adapter.
int txt_monoadapt_check() {
    int columns;
    return bios_get_mode(&columns) == 7;
}

// Interrupt 21h AH=02h with DL=7.
void txt_qzbell() {
    if (flags.silent) {
        return;
    }
    mach_dos_putchar(7);
}

void txt_startup(int *wid, int *hgt) {
    txt_get_scr_size();
    *wid = tc_gbl_data.cols;
    *hgt = tc_gbl_data.rows;
    attrib_gr_normal = attrib_text_normal;
    attrib_gr_intense = attrib_text_intense;
    g_attribute = attrib_text_normal;
}
