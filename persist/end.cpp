#include "persist/end.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "display/display.h"
#include "display/jlib.h"
#include "hero/kelm.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/version.h"
#include "platform/pcsys.h"
#include "platform/windows.h"

sinfo program_state;

const char *killer = nullptr;
int killer_format = 0;
const char *delayed_killer = nullptr;

namespace {

constexpr int PANIC_BUFSZ = 256;

// A panic can come before any window port is chosen (early start-up, tests): the text then
// goes straight to the error stream.
void panic_print(const char *text) {
    if (windowprocs.win_raw_print) {
        win_raw_print(text);
    } else {
        std::fputs(text, stderr);
        std::fputc('\n', stderr);
    }
}

} // namespace

size_t escape_log_text(const char *text, char *out, size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text ? text : "");
    size_t n = 0;
    // Appends one whole unit, or nothing when it does not fit: a cut never splits a character
    // or an escape.
    auto put = [&](const char *unit, size_t len) {
        if (n + len >= size) {
            return false;
        }
        std::memcpy(out + n, unit, len);
        n += len;
        return true;
    };
    auto escaped = [&](unsigned char c) {
        char e[5];
        std::snprintf(e, sizeof e, "\\x%02X", c);
        return put(e, 4);
    };
    auto trail = [](unsigned char c) { return c >= 0xA1 && c <= 0xFE; };
    bool ok = true;
    while (*p && ok) {
        unsigned char c = *p;
        if (c == '\r' || c == '\n') {
            // a line break of the message itself: the line goes on after a blank
            while (*p == '\r' || *p == '\n') {
                p++;
            }
            ok = put(" ", 1);
        } else if (c < 0x20 || c == 0x7F) {
            ok = escaped(c);
            p++;
        } else if (c < 0x80) {
            ok = put(reinterpret_cast<const char *>(p), 1);
            p++;
        } else if (trail(c) && trail(p[1])) {
            ok = put(reinterpret_cast<const char *>(p), 2);
            p += 2;
        } else if (c == 0x8E && p[1] >= 0xA1 && p[1] <= 0xDF) {
            ok = put(reinterpret_cast<const char *>(p), 2); // a half-width kana
            p += 2;
        } else if (c == 0x8F && trail(p[1]) && trail(p[2])) {
            ok = put(reinterpret_cast<const char *>(p), 3); // a JIS X 0212 character
            p += 3;
        } else {
            ok = escaped(c); // a byte that begins no character here
            p++;
        }
    }
    out[n] = '\0';
    return n;
}

void panic(const char *str, ...) {
    if (program_state.panicking++) {
        abort(); // a panic while handling a panic: nothing more can be trusted
    }
    if (iflags.window_inited) {
        panic_print("\r\nOops...");
        win_wait_synch();
        win_exit_qzwindows(nullptr);
        iflags.window_inited = 0;
    } else {
        release_console();
    }
    if (program_state.gameover) {
        panic_print("ゲーム終了時の処理が崩壊した．");
    } else if (!program_state.something_worth_saving) {
        panic_print("プログラムの初期化に失敗した．");
    } else {
        panic_print("突然迷宮が崩れた．");
    }

    // The reason can carry bytes read from a damaged file: it is shown and logged escaped, on
    // one line.
    char raw[PANIC_BUFSZ];
    va_list args;
    va_start(args, str);
    vsnprintf(raw, sizeof raw, str, args);
    va_end(args);
    char buf[PANIC_BUFSZ];
    escape_log_text(raw, buf, sizeof buf);
    panic_print(buf);
    paniclog("panic", buf);

    // A game that can still be saved is saved; when that fails, its level files and the
    // checkpoint are all that is left of it, so they are kept for recovery.
    if (program_state.something_worth_saving && !program_state.gameover) {
        if (!dosave0()) {
            zethrun_exit(EXIT_FAILURE);
        }
    }
    done(PANICKED);
    // done returns only when a death is prevented; a panic is never prevented.
    zethrun_exit(EXIT_FAILURE);
}

void terminate(int status) {
    if (!program_state.panicking) {
        dlb_cleanup();
    }
    jputchar(0);
    zethrun_exit(status);
}

namespace {

void on_interrupt(int sig) {
    done1(sig);
}

// Back to play after a quit or an interrupt that was not meant.
void resume_play() {
    win_clear_qzwindow(WIN_MESSAGE);
    curs_on_u();
    win_wait_synch();
    if (multi > 0) {
        nomul(0);
    }
}

} // namespace

void done1(int sig) {
    (void)sig;
    std::signal(SIGINT, SIG_IGN);
    if (flags.ignintr) {
        std::signal(SIGINT, on_interrupt);
        resume_play();
        return;
    }
    (void)done2();
}

int done2() {
    if (yn_function("本当に？", "yn", 'n') != 'y') {
        std::signal(SIGINT, on_interrupt);
        resume_play();
        if (multi == 0) {
            u.status_bits &= ~US_INVULNERABLE;
            u.asleep_turn = 0;
        }
        return 0;
    }
    done(QUIT);
    return 0;
}

void hangup_end() {
    // A game that cannot be saved is lost with its terminal; its files must not stand in the
    // way of the next game under the same name.
    if (program_state.something_worth_saving && !program_state.gameover) {
        (void)dosave0();
    }
    if (levelfile0_held()) {
        clearlocks();
    }
    iflags.window_inited = 0;
    terminate(EXIT_FAILURE);
}

void paniclog(const char *type, const char *reason) {
    if (program_state.in_paniclog) {
        return;
    }
    program_state.in_paniclog = 1;
    FILE *lfile = fopen_datafile("paniclog", "a", TROUBLEPREFIX);
    if (lfile) {
        char vbuf[VERSION_BUFSZ];
        char tbuf[PANIC_BUFSZ], rbuf[PANIC_BUFSZ * 2];
        escape_log_text(type, tbuf, sizeof tbuf);
        escape_log_text(reason, rbuf, sizeof rbuf);
        fprintf(lfile, "%s %08ld: %s %s\n", version_string(vbuf), yyyymmdd(0), tbuf, rbuf);
        fclose(lfile);
    }
    program_state.in_paniclog = 0;
}
