// The window-procedure table: every part of the game reaches the screen and keyboard through it.
#include "platform/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/flag.h"
#include "core/kelmlib.h"
#include "platform/pcsys.h"
#include "platform/video.h"
#include "platform/wintty.h"

// Holds the active window table and picks which port fills it. choose_windows copies the matching
// row's table into windowprocs and then runs that row's hook, so a choice must come before any
// call made through the table. With no match it lists the known names through whatever raw print
// is active.
window_procs windowprocs;

const win_choice winchoices[] = {
    {&tty_procs, win_tty_init},
    {nullptr, nullptr},
};

winid WIN_MESSAGE = WIN_ERR;
winid WIN_STATUS = WIN_ERR;
winid WIN_MAP = WIN_ERR;
winid WIN_INVEN = WIN_ERR;

void choose_windows(const char *name) {
    for (const win_choice *w = winchoices; w->procs; w++) {
        // The compared length includes the terminator, so "ttyx" does not match "tty".
        if (!strncmpi(name, w->procs->name, int(std::strlen(w->procs->name)) + 1)) {
            windowprocs = *w->procs;
            if (w->ini_routine) {
                w->ini_routine(name);
            }
            return;
        }
    }
    if (!windowprocs.win_raw_print) {
        windowprocs.win_raw_print = def_raw_print;
    }
    char line[64];
    char shown[17];
    std::snprintf(shown, sizeof shown, "%s", name);
    std::snprintf(line, sizeof line, "Window type %s not recognized.  Choices are:", shown);
    windowprocs.win_raw_print(line);
    for (const win_choice *w = winchoices; w->procs; w++) {
        std::snprintf(line, sizeof line, "        %s", w->procs->name);
        windowprocs.win_raw_print(line);
    }
    // A port already chosen waits and stays in use.
    if (windowprocs.win_raw_print != def_raw_print) {
        windowprocs.win_wait_synch();
        return;
    }
    zethrun_exit(0);
}

// Each text ends its line, so the lines printed before the port exists stay readable.
void def_raw_print(const char *text) {
    xputs(text);
    xputc('\n');
}

void genl_preference_update(const char *option) {}

// The zeroed identifier makes the heading a line that cannot be selected.
void add_heading(winid w, const char *text) {
    menu_ident none{};
    win_add_menu(w, 0, &none, 0, 0, iflags.menu_headings, text, false);
}
