// Power-on, shut-down and the choice of presenter; the signals that must give the terminal back.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/internal.h"

const mach_presenter *mach_pres = &mach_headless_presenter;
volatile sig_atomic_t mach_hangup_signal = 0;

namespace {

bool running = false;
bool exit_hook_set = false;
void (*hangup_fn)() = nullptr;
bool hangup_fn_called = false;
bool in_hangup_fn = false;
bool keys_gone = false;   // hung up: the program goes on (and saves) without its player
int gone_signal = SIGHUP; // what took the keys away, for the status of an ending forced later
long keys_after_gone = 0; // the Escapes handed out since
// Far more keys than anything a program finishes without its player asks for (an ending's
// questions, lists and --More--): one that asks for more waits for a key no Escape gives, and
// would spin for ever on a terminal that nobody has.
constexpr long KEYS_AFTER_GONE = 10000;
volatile sig_atomic_t hangup_cause = MACH_HANGUP_SIGNAL;
// A byte is written here for every hangup noted, so that a wait on other descriptors (the
// window's display) wakes up for it, whichever thread the signal was given to.
int wake_pipe[2] = {-1, -1};

void on_exit_hook() {
    mach_shutdown();
}

void on_hangup(int sig) {
    mach_note_hangup(sig);
}

void drain_wake_pipe() {
    char buf[64];
    if (wake_pipe[0] >= 0) {
        while (read(wake_pipe[0], buf, sizeof buf) > 0) {
        }
    }
}

void install_hangup_handlers() {
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        wake_pipe[0] = wake_pipe[1] = -1; // a wait then wakes only for the signal itself
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_hangup;
    sigemptyset(&sa.sa_mask);
    // poll(2) is never restarted, so a blocked key read still wakes up and runs the callback.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

} // namespace

void mach_on_hangup(void (*fn)()) {
    hangup_fn = fn;
    hangup_fn_called = false;
    keys_gone = false;
    keys_after_gone = 0;
}

bool mach_hung_up() {
    return keys_gone;
}

void mach_note_hangup(int sig, mach_hangup_cause cause) {
    const int saved_errno = errno;
    if (cause != MACH_HANGUP_SIGNAL && hangup_cause == MACH_HANGUP_SIGNAL) {
        hangup_cause = cause;
    }
    // The byte before the flag: a check on another thread that takes the flag away also takes
    // the byte, so no byte is left to wake a wait for nothing.
    const char byte = 1;
    if (wake_pipe[1] >= 0 && write(wake_pipe[1], &byte, 1) < 0) {
        // full: a wait wakes up for what is there already
    }
    mach_hangup_signal = sig;
    errno = saved_errno;
}

int mach_hangup_wake_fd() {
    return wake_pipe[0];
}

mach_hangup_cause mach_hangup_from() {
    return static_cast<mach_hangup_cause>(hangup_cause);
}

void mach_check_hangup() {
    int sig = mach_hangup_signal;
    if (sig == 0) {
        return;
    }
    mach_hangup_signal = 0;
    drain_wake_pipe();
    // A second hangup while the callback runs (the terminal's SIGHUP, then a SIGTERM) is answered
    // by the save under way: ending there would lose it.
    if (in_hangup_fn) {
        return;
    }
    // A callback that returns on a terminal that is gone would be called on every read;
    // the second time the default ending applies.
    // The keys are gone from the moment the terminal is: a key the callback itself waits for
    // (a message of the save it makes, with its --More--) is Escape at once, as every one after.
    if (hangup_fn != nullptr && !hangup_fn_called) {
        hangup_fn_called = true;
        keys_gone = true;
        gone_signal = sig;
        in_hangup_fn = true;
        hangup_fn();
        in_hangup_fn = false;
        return;
    }
    mach_shutdown();
    std::exit(128 + sig);
}

void mach_key_after_hangup() {
    if (++keys_after_gone <= KEYS_AFTER_GONE) {
        return;
    }
    std::fprintf(stderr, "morvane: still asking for keys long after the terminal was gone; "
                         "ending\n");
    mach_shutdown();
    std::exit(128 + gone_signal);
}

void mach_init() {
    if (running) {
        return;
    }
    const char *which = std::getenv("MORVANE_PRESENTER");
    mach_pres = &mach_tty_presenter;
    if (which != nullptr && std::strcmp(which, "headless") == 0) {
        mach_pres = &mach_headless_presenter;
    } else if (which != nullptr && std::strcmp(which, "sdl") == 0) {
        if (mach_sdl_open()) {
            mach_pres = &mach_sdl_presenter;
        }
    } else if (which != nullptr && *which != '\0' && std::strcmp(which, "tty") != 0) {
        std::fprintf(stderr, "morvane: unknown presenter \"%s\"; using tty\n",
                     mach_told_setting(which).c_str());
    }
    mach_script_load(std::getenv("MORVANE_KEYS"));
    running = true;
    hangup_fn_called = false;
    if (!exit_hook_set) {
        exit_hook_set = true;
        std::atexit(on_exit_hook);
    }
    install_hangup_handlers();
    if (mach_pres->start != nullptr) {
        mach_pres->start();
    }
    if (mach_screen_owned && mach_pres->take != nullptr) {
        mach_pres->take();
    }
}

void mach_shutdown() {
    mach_line_sync();
    if (mach_pres->stop != nullptr) {
        mach_pres->stop();
    }
    if (mach_screen_owned) {
        mach_screen_owned = false;
        mach_line_restart();
    }
    running = false;
}

// The terminal cannot show a picture: the window takes over the screen and the keys when it
// can be opened. Headless has no screen to show, so it takes every mode.
bool mach_can_show_graphics() {
    if (mach_pres != &mach_tty_presenter) {
        return true;
    }
    if (!mach_sdl_open(true)) {
        return false;
    }
    if (mach_pres->stop != nullptr) {
        mach_pres->stop();
    }
    mach_pres = &mach_sdl_presenter;
    if (mach_screen_owned && mach_pres->take != nullptr) {
        mach_pres->take();
    }
    return true;
}

bool mach_running() {
    return running;
}

void mach_reset() {
    if (mach_screen_owned && mach_pres->stop != nullptr) {
        mach_pres->stop();
        if (running && mach_pres->start != nullptr) {
            mach_pres->start();
        }
    }
    mach_screen_owned = false;
    mach_video_mode = 3;
    mach_line_restart();
    mach_kcode = 1;
    mach_console_raw = false;
    mach_screen_clear_all();
    mach_console_reset();
    mach_keys_reset();
    mach_vga_reset();
    mach_hangup_signal = 0;
    hangup_cause = MACH_HANGUP_SIGNAL;
    drain_wake_pipe();
}

void mach_present() {
    if (!mach_screen_owned) {
        mach_line_sync();
    } else if (mach_pres->present != nullptr) {
        mach_pres->present();
    }
}

bool mach_write_fully(int fd, const char *s, size_t n, unsigned long *calls) {
    const int saved_errno = errno; // a signal handler may be the caller
    bool whole = true;
    while (n > 0) {
        ssize_t w = write(fd, s, n);
        if (calls != nullptr) {
            ++*calls;
        }
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            struct pollfd p = {fd, POLLOUT, 0};
            if (poll(&p, 1, -1) < 0 && errno != EINTR) {
                whole = false;
                break;
            }
            continue;
        }
        if (w <= 0) {
            whole = false;
            break;
        }
        s += w;
        n -= static_cast<size_t>(w);
    }
    errno = saved_errno;
    return whole;
}
