// DOS glue: output outside the windows, the program exit, directory names and the shell escape.
#include "platform/pcsys.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/options.h"
#include "core/pcmain.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "platform/video.h"
#include "platform/windows.h"

const char *const COMSPEC = "COMSPEC";

namespace {

enum { MSMSG_BUFSZ = 1680 };

} // namespace

void msmsg(const char *fmt, ...) {
    if (iflags.graphics_mode) {
        gr_finish();
    }
    char buf[MSMSG_BUFSZ];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n >= int(sizeof buf)) {
        // A text cut by the buffer ends at a character boundary.
        size_t len = std::strlen(buf);
        if (len > 0 && is_kanji1(buf, int(len) - 1)) {
            buf[len - 1] = '\0';
        }
    }
    for (const char *p = buf; *p; p++) {
        jbuffer(static_cast<unsigned char>(*p));
    }
    flushout();
}

void getreturn(const char *text) {
    msmsg("Hit <Enter> %s.", text);
    // after a hang-up every key is Escape and no Enter ever comes: the wait is over at once
    while (pgetchar() != '\n' && !mach_hung_up()) {
    }
}

void console_write(const char *bytes, size_t n) {
    con_write(bytes, n);
}

void flushout() {
    std::fflush(stdout);
    con_flush();
}

void zethrun_exit(int code) {
    flushout();
    enable_ctrlP();
    if (orgdir[0]) {
        host_chdir(ic2str(orgdir));
        chdrive(orgdir);
    }
    mach_shutdown();
    std::exit(code);
}

void on_hangup(void (*fn)()) {
    mach_on_hangup(fn);
}

void check_hangup() {
    mach_check_hangup();
}

void tell_window_hangup(bool worth_saving, bool saved) {
    const mach_hangup_cause cause = mach_hangup_from();
    if (cause == MACH_HANGUP_SIGNAL) {
        return;
    }
    char line[MSMSG_BUFSZ];
    std::snprintf(line, sizeof line, "%s%s",
                  cause == MACH_HANGUP_DISPLAY ? "ディスプレイとの接続が切れた"
                                               : "ウィンドウが閉じられた",
                  saved          ? "ので，ゲームを保存しておいた．"
                  : worth_saving ? "が，ゲームを保存できなかった．"
                                 : "．");
    // what follows is read on the terminal: the screen is the text screen again (which a
    // console write would otherwise claim back) and handed back
    gr_finish();
    release_console();
    win_raw_print(line);
}

void append_slash(char *path) {
    size_t len = std::strlen(path);
    if (len == 0) {
        return;
    }
    char last = path[len - 1];
    if (last == '\\' || last == '/' || last == ':') {
        return;
    }
    // A name the host gave ('/' inside; never a trail byte of a two-byte character) goes on in
    // its own way, so that a path shown to the player is written one way.
    path[len] = std::strchr(path, '/') ? '/' : '\\';
    path[len + 1] = '\0';
}

int dosh() {
    char comspec[256];
    const char *value = qz_getenv(COMSPEC);
    if (!value || std::strlen(value) >= sizeof comspec) {
        pline("Can't find %s.", COMSPEC);
        return 0;
    }
    std::strcpy(comspec, value);
    win_suspend_qzwindows("To return to Zethrun, enter \"exit\" at the system prompt.\n");
    chdirx(orgdir, 0);
    if (mach_dos_shell(comspec) < 0) {
        raw_printf("Can't spawn \"%s\"!", comspec);
        getreturn("to continue");
    }
    chdirx(kelmdir, 0);
    get_scr_size();
    win_resume_qzwindows();
    return 0;
}
