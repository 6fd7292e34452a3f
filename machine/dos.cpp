// DOS services of interrupt 21h that the game uses: bell, key, drive, device words, shell.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine/internal.h"

extern char **environ;

bool mach_console_raw = false;

namespace {

constexpr int DEV_CHAR = 0x80;    // bit 7: a character device
constexpr int DEV_RAW = 0x20;     // bit 5: raw (binary) mode
constexpr int DEV_CON_IN = 0x01;  // bit 0: console input
constexpr int DEV_CON_OUT = 0x02; // bit 1: console output

} // namespace

// AH=02h: the character goes to the console as it is (a line feed is only a line feed); the
// bell rings the presenter's bell.
void mach_dos_putchar(int c) {
    mach_console_put_raw(static_cast<uint8_t>(c));
}

// AH=0Eh: a single drive holds everything, so selecting one changes nothing.
void mach_dos_select_drive(int drive) {
    (void)drive;
}

// AX=4400h: the three standard handles are the console (a character device, raw when set so);
// any other handle is a character device or a file as the host says.
int mach_dos_get_device_info(int handle) {
    if (handle >= 0 && handle <= 2) {
        int info = DEV_CHAR | (handle == 0 ? DEV_CON_IN : DEV_CON_OUT);
        return mach_console_raw ? (info | DEV_RAW) : info;
    }
    struct stat st;
    if (fstat(handle, &st) != 0) {
        return 0;
    }
    return S_ISCHR(st.st_mode) ? DEV_CHAR : 0;
}

// AX=4401h: only the raw bit of the console is kept; in raw mode the terminal's interrupt key
// reaches the game as a key instead of raising a signal.
void mach_dos_set_device_info(int handle, int info) {
    if (handle < 0 || handle > 2) {
        return;
    }
    bool raw = (info & DEV_RAW) != 0;
    if (raw != mach_console_raw) {
        mach_console_raw = raw;
        if (mach_pres->raw_changed != nullptr) {
            mach_pres->raw_changed();
        }
    }
}

// The command interpreter: `comspec` (the game's COMSPEC), else $SHELL, else /bin/sh. The
// terminal is handed back while it runs. Returns the interpreter's exit status, or -1 when it
// cannot be started.
int mach_dos_shell(const char *comspec) {
    std::string prog;
    if (comspec != nullptr && *comspec != '\0') {
        prog = comspec;
    } else if (const char *sh = std::getenv("SHELL"); sh != nullptr && *sh != '\0') {
        prog = sh;
    } else {
        prog = "/bin/sh";
    }
    bool owned = mach_screen_owned;
    if (owned && mach_pres->shell_begin != nullptr) {
        mach_pres->shell_begin();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!mach_pres->shell_on_terminal) {
        // No terminal to lend: the interpreter reads nothing and shows nothing.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    char *argv[] = {prog.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int result = -1;
    if (rc == 0) {
        // Like system(): the interpreter owns the interrupt keys while it runs.
        struct sigaction ign, old_int, old_quit;
        std::memset(&ign, 0, sizeof ign);
        ign.sa_handler = SIG_IGN;
        sigemptyset(&ign.sa_mask);
        sigaction(SIGINT, &ign, &old_int);
        sigaction(SIGQUIT, &ign, &old_quit);
        int status = 0;
        pid_t w;
        do {
            w = waitpid(pid, &status, 0);
        } while (w < 0 && errno == EINTR);
        sigaction(SIGINT, &old_int, nullptr);
        sigaction(SIGQUIT, &old_quit, nullptr);
        if (w == pid) {
            result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    if (owned && mach_pres->shell_end != nullptr) {
        mach_pres->shell_end();
    }
    return result;
}
