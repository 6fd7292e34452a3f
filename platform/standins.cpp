// Stand-ins for the port's message line, menus, line input, start and stop, and VGA back end.
#include "platform/standins.h"

#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/decl.h"
#include "display/jlib.h"
#include "display/standins.h"
#include "persist/files.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/video.h"
#include "platform/vidtxt.h"
#include "platform/wintty.h"

char morc = 0;

namespace {

// Writes text on the message row from the window cursor, cut to the screen width at a
// character boundary, and clears the rest of the row.
void write_topl_text(const char *text) {
    tty_window_record *cw = wins[WIN_MESSAGE];
    const int width = ttyDisplay->cols;
    tty_curs(BASE_WINDOW, cw->curx + 1, 0);
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        bool pair = (*p & 0x80) && p[1];
        int need = pair ? 2 : 1;
        if (ttyDisplay->curx + need > width - 1) {
            break;
        }
        jputchar(*p);
        if (pair) {
            jputchar(*++p);
        }
        ttyDisplay->curx = uint8_t(ttyDisplay->curx + need);
        cw->curx = int16_t(cw->curx + need);
    }
    jputchar(0);
    cl_end();
}

bool have_message_window() {
    return WIN_MESSAGE >= 0 && WIN_MESSAGE < MAXWIN && wins[WIN_MESSAGE] && ttyDisplay;
}

} // namespace

// ---- message line ----------------------------------------------------------------------------

void update_topl(const char *text) {
    if (!have_message_window()) {
        return;
    }
    tty_window_record *cw = wins[WIN_MESSAGE];
    cw->curx = 0;
    cw->cury = 0;
    write_topl_text(text);
    ttyDisplay->toplin = TOPL_NEED_MORE;
}

void addtopl(const char *text) {
    if (!have_message_window()) {
        return;
    }
    write_topl_text(text);
    ttyDisplay->toplin = TOPL_NEED_MORE;
}

void more() {
    if (ttyDisplay) {
        ttyDisplay->toplin = TOPL_SEEN;
    }
}

int tty_doprev_message() {
    return 0;
}

char tty_yn_function(const char *question, const char *choices, char def) {
    if (have_message_window()) {
        update_topl(question);
    }
    for (;;) {
        int key = tty_qzgetch();
        if (!choices) {
            return char(key);
        }
        if (key == '\033' || key == '\n' || key == ' ' || key == '\r') {
            return def;
        }
        if (key > 0 && std::strchr(choices, key)) {
            return char(key);
        }
    }
}

void clear_message_window(winid window) {
    tty_window_record *cw = wins[window];
    if (ttyDisplay->toplin != TOPL_EMPTY) {
        home();
        cl_end();
    }
    ttyDisplay->toplin = TOPL_EMPTY;
    cw->curx = cw->cury = 0;
}

void display_message_window(winid window, boolean blocking) {
    tty_window_record *cw = wins[window];
    if (ttyDisplay->toplin == TOPL_NEED_MORE) {
        more();
        ttyDisplay->toplin = TOPL_NEED_MORE;
        clear_message_window(window);
    } else {
        ttyDisplay->toplin = TOPL_EMPTY;
    }
    cw->curx = cw->cury = 0;
    if (!cw->active) {
        iflags.window_inited = 1;
    }
    cw->active = 1;
}

// ---- menus: nothing is ever selected ---------------------------------------------------------

void tty_start_menu(winid window) {
    tty_clear_qzwindow(window);
}

void tty_add_menu(winid window, int glyph, const menu_ident *id, char accel, char group_accel,
                  int attr, const char *text, boolean preselected) {}

void tty_end_menu(winid window, const char *prompt) {}

int tty_select_menu(winid window, int how, menu_pick **picks) {
    *picks = nullptr;
    return 0;
}

char tty_message_menu(char key, int how, const char *text) {
    update_topl(text);
    return 0;
}

void process_menu_window(winid window, tty_window_record *cw) {}

// ---- line input ------------------------------------------------------------------------------

void xwaitforspace(const char *keys) {
    morc = 0;
    for (;;) {
        int c = tty_qzgetch();
        if (c == '\n' || c == -1) {
            return;
        }
        if (c == ' ' || (keys && c > 0 && std::strchr(keys, c))) {
            morc = char(c);
            return;
        }
    }
}

void tty_getlin(const char *prompt, char *out) {
    enum { LINE_MAX = 80 };
    char buf[LINE_MAX + 1];
    int n = 0;
    update_topl(prompt);
    addtopl(" ");
    for (;;) {
        int c = tty_qzgetch();
        if (c == '\033') {
            out[0] = '\033';
            out[1] = '\0';
            return;
        }
        if (c == '\n' || c == -1) {
            break;
        }
        if ((c == '\b' || c == 0x7F) && n > 0) {
            n--;
            buf[n] = '\0';
            continue;
        }
        if (c >= 0x20 && n < LINE_MAX) {
            buf[n++] = char(c);
            buf[n] = '\0';
            if (have_message_window()) {
                cputchar(c);
                ttyDisplay->curx++;
            }
        }
    }
    buf[n] = '\0';
    // a two-byte character left half at the end is dropped whole
    if (n > 0 && is_kanji1(buf, n - 1)) {
        buf[n - 1] = '\0';
    }
    if (have_message_window()) {
        tty_clear_qzwindow(WIN_MESSAGE);
    }
    std::strcpy(out, str2ic(buf));
}

int tty_get_ext_cmd() {
    return -1;
}

// ---- port start and stop ---------------------------------------------------------------------

void tty_init_qzwindows(int *argcp, char **argv) {
    gettty();
    int wid = 80, hgt = 24;
    tty_startup(&wid, &hgt);
    setftty();
    if (!ttyDisplay) {
        ttyDisplay = static_cast<tty_display_record *>(alloc(sizeof(tty_display_record)));
    }
    std::memset(ttyDisplay, 0, sizeof *ttyDisplay);
    ttyDisplay->rows = uint8_t(hgt);
    ttyDisplay->cols = uint8_t(wid);
    BASE_WINDOW = tty_create_qzwindow(NHW_BASE);
    wins[BASE_WINDOW]->active = 1;
    ttyDisplay->lastwin = WIN_ERR;
    tty_clear_qzwindow(BASE_WINDOW);
    tty_putstr(BASE_WINDOW, 0, "");
    tty_putstr(BASE_WINDOW, 0, "Morvane -- Zethrun");
    tty_putstr(BASE_WINDOW, 0, "");
    tty_display_qzwindow(BASE_WINDOW, 0);
}

void tty_player_selection() {}

void tty_askname() {
    static const char prompt[] = "あなたは誰？ ";
    tty_putstr(BASE_WINDOW, 0, "");
    for (int tries = 0; tries < 10; tries++) {
        tty_window_record *bw = wins[BASE_WINDOW];
        int row = bw->cury;
        if (tries > 0) {
            tty_curs(BASE_WINDOW, 1, row - 1);
            tty_putstr(BASE_WINDOW, 0, "あなたのキャラクタの名前は？");
            tty_curs(BASE_WINDOW, 1, row);
            cl_end();
        }
        tty_putstr(BASE_WINDOW, 0, prompt);
        tty_curs(BASE_WINDOW, int(std::strlen(prompt)) + 1, row);
        char name[PL_NSIZ];
        int n = 0;
        for (;;) {
            int c = tty_qzgetch();
            if (c == -1) {
                error("End of input\n");
            }
            if (c == '\n') {
                break;
            }
            if (c == '\033') {
                n = 0;
                break;
            }
            if (c == '\b' || c == 0x7F) {
                if (n > 0) {
                    do {
                        n--;
                        backsp();
                        xputc(' ');
                        backsp();
                        name[n] = '\0';
                    } while (n > 0 && is_kanji2(name, n));
                }
                continue;
            }
            if (n < PL_NSIZ - 2) {
                xputc(c);
                name[n++] = char(c);
                name[n] = '\0';
            }
        }
        name[n] = '\0';
        if (n > 0 && is_kanji1(name, n - 1)) {
            name[--n] = '\0';
        }
        if (n > 0) {
            tty_curs(BASE_WINDOW, 1, row + 1);
            std::strncpy(plname, str2ic(name), PL_NSIZ - 1);
            plname[PL_NSIZ - 1] = '\0';
            return;
        }
        tty_curs(BASE_WINDOW, 1, row);
        cl_end();
    }
    bail("Giving up after 10 tries.\n");
}

void tty_exit_qzwindows(const char *text) {
    tty_suspend_qzwindows(text);
    for (int i = 0; i < MAXWIN; i++) {
        if (i != BASE_WINDOW) {
            wins[i] = nullptr;
        }
    }
    iflags.window_inited = 0;
}

void tty_suspend_qzwindows(const char *text) {
    settty(text);
    if (!text) {
        win_raw_print("");
    }
}

void tty_resume_qzwindows() {
    gettty();
    setftty();
    docrt();
}

void bail(const char *text) {
    clearlocks();
    tty_exit_qzwindows(text);
    zethrun_exit(0);
}

// ---- the VGA back end: off until it is built -------------------------------------------------

void vga_get_scr_size() {
    txt_get_scr_size();
}

void vga_gotoloc(int x, int y) {}

void vga_backsp() {}

void vga_clear_screen(int colour) {}

void vga_cl_end(int x, int y) {}

void vga_cl_eos(int y) {}

void vga_xputs(const char *text, int x, int y) {}

void vga_xputc(int c, int attr) {}

void vga_xputc2(int c1, int c2, int attr) {}

void vga_xputg(int glyph, int ch, unsigned special) {}

void vga_tty_end_screen() {}

void vga_update_positionbar(char *text) {}

void vga_DrawCursor() {}

void vga_HideCursor() {}

void vga_Init() {}

void vga_Finish() {}

void vga_tty_startup(int *wid, int *hgt) {
    txt_startup(wid, hgt);
}

int vga_detect() {
    return 0;
}

void vga_cliparound(int x, int y) {}

void vga_refresh() {}

void vga_userpan(int left) {}
