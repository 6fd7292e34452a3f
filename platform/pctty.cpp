// The console given to the game and back: line-editing keys, raw mode, the fatal error exit.
#include "platform/pctty.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "display/jlib.h"
#include "machine/machine.h"
#include "persist/end.h"
#include "persist/files.h"
#include "platform/msdos.h"
#include "platform/pcsys.h"
#include "platform/video.h"
#include "platform/windows.h"

char erase_char = 8;
char kill_char = 21;

void gettty() {
    mach_init();
    follow_kcode();
    erase_char = 8;
    kill_char = 21;
    iflags.cbreak_mode = 1;
    disable_ctrlP();
    gr_init();
}

void follow_kcode() {
    mach_set_console_code(output_kcode);
}

void release_console() {
    flushout();
    mach_shutdown();
}

void settty(const char *text) {
    gr_finish();
    win_end_screen();
    if (text) {
        win_raw_print(text);
    }
    enable_ctrlP();
}

void setftty() {
    win_start_screen();
}

void error(const char *fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (iflags.window_inited) {
        win_end_screen();
    }
    // A fatal error before a game exists leaves no lock of it behind.
    if (levelfile0_held() && !program_state.something_worth_saving && !program_state.restoring) {
        clearlocks();
    }
    xputc('\n');
    flushout();
    enable_ctrlP();
    // The terminal is given back before the text, so that the player reads it on the console
    // the game was started from; the closing newline goes the same way.
    mach_shutdown();
    con_write(buf, std::strlen(buf));
    con_write("\n", 1);
    con_flush();
    std::exit(1);
}
