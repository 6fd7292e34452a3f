// Stand-ins for the port's start and stop, and the VGA back end.
#include "platform/standins.h"

#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/decl.h"
#include "core/options.h"
#include "display/jlib.h"
#include "display/standins.h"
#include "persist/files.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/video.h"
#include "platform/vidtxt.h"
#include "platform/wintty.h"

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
    // space pages a menu forward (once, however often the port is started)
    if (map_menu_cmd(' ') == ' ') {
        add_menu_cmd_alias(' ', '>');
    }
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
