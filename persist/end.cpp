#include "persist/end.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "core/kelmlib.h"
#include "display/jlib.h"
#include "machine/machine.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/version.h"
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
        mach_shutdown();
    }
    if (program_state.gameover) {
        panic_print("ゲーム終了時の処理が崩壊した．");
    } else if (!program_state.something_worth_saving) {
        panic_print("プログラムの初期化に失敗した．");
    } else {
        panic_print("突然迷宮が崩れた．");
    }

    char buf[PANIC_BUFSZ];
    va_list args;
    va_start(args, str);
    vsnprintf(buf, sizeof buf, str, args);
    va_end(args);
    jcut(buf);
    panic_print(buf);
    paniclog("panic", buf);

    // A game that can still be saved is saved; when that fails, its level files and the
    // checkpoint are all that is left of it, so they are kept for recovery.
    if (program_state.something_worth_saving && !program_state.gameover) {
        if (!dosave0()) {
            mach_shutdown();
            exit(EXIT_FAILURE);
        }
    }
    done(PANICKED);
    // done returns only when a death is prevented; a panic is never prevented.
    mach_shutdown();
    exit(EXIT_FAILURE);
}

void paniclog(const char *type, const char *reason) {
    if (program_state.in_paniclog) {
        return;
    }
    program_state.in_paniclog = 1;
    FILE *lfile = fopen_datafile("paniclog", "a", TROUBLEPREFIX);
    if (lfile) {
        char vbuf[VERSION_BUFSZ];
        fprintf(lfile, "%s %08ld: %s %s\n", version_string(vbuf), yyyymmdd(0), type, reason);
        fclose(lfile);
    }
    program_state.in_paniclog = 0;
}
