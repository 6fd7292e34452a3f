// The terminal presenter: the emulated screen drawn on the host terminal, keys read from it.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "machine/internal.h"

namespace {

constexpr const char ENTER_SCREEN[] = "\x1b[?1049h\x1b=\x1b[0m\x1b[H\x1b[2J";
constexpr const char LEAVE_SCREEN[] = "\x1b[0m\x1b[?25h\x1b>\x1b[?1049l";
constexpr int ESC_WAIT_MS = 50; // a lone ESC is one that nothing follows within this time

bool started = false;
bool have_saved = false;
// The terminal through descriptors of our own, so that it can be given back even when the
// program has closed its standard input or output by mistake.
int in_fd = STDIN_FILENO;
int out_fd = STDOUT_FILENO;
struct termios saved_termios;
struct termios raw_termios;
volatile sig_atomic_t input_raw = 0;
volatile sig_atomic_t screen_active = 0;
volatile sig_atomic_t resized = 1;
volatile sig_atomic_t redraw_all = 1;

// What the terminal shows now, row by row, to redraw only what changed.
struct shown_glyph {
    uint8_t col, width, attr;
    std::string utf8;
    bool operator==(const shown_glyph &o) const {
        return col == o.col && width == o.width && attr == o.attr && utf8 == o.utf8;
    }
};
std::vector<shown_glyph> shown[MACH_ROWS_MAX];
bool showing_small_note = false; // the terminal is too small and says so
int term_cols = 80;
int term_rows = 25;

std::vector<uint8_t> pending_input;

// Only write(2): these also run inside signal handlers.
void write_all(const char *s, size_t n) {
    while (n > 0) {
        ssize_t w = write(out_fd, s, n);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            return;
        }
        s += w;
        n -= static_cast<size_t>(w);
    }
}

void write_str(const char *s) {
    write_all(s, std::strlen(s));
}

void make_raw_termios() {
    raw_termios = saved_termios;
    raw_termios.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw_termios.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    // The console's raw mode lets the interrupt key through to the game as a key.
    if (mach_console_raw) {
        raw_termios.c_lflag &= ~ISIG;
    } else {
        raw_termios.c_lflag |= ISIG;
    }
    raw_termios.c_cc[VMIN] = 1;
    raw_termios.c_cc[VTIME] = 0;
}

void input_raw_on() {
    if (have_saved && !input_raw) {
        make_raw_termios();
        tcsetattr(in_fd, TCSADRAIN, &raw_termios);
        input_raw = 1;
    }
}

// Async-signal-safe: the terminal as it was before the game.
void restore_terminal() {
    if (screen_active) {
        write_all(LEAVE_SCREEN, sizeof LEAVE_SCREEN - 1);
        screen_active = 0;
    }
    if (input_raw) {
        tcsetattr(in_fd, TCSADRAIN, &saved_termios);
        input_raw = 0;
    }
}

void enter_screen() {
    input_raw_on();
    write_all(ENTER_SCREEN, sizeof ENTER_SCREEN - 1);
    screen_active = 1;
    redraw_all = 1;
    resized = 1;
}

void on_winch(int) {
    resized = 1;
}

void on_cont(int) {
    if (screen_active || input_raw) {
        // Stopped by something other than the suspend key: take the terminal back.
        if (have_saved) {
            tcsetattr(in_fd, TCSADRAIN, &raw_termios);
            input_raw = 1;
        }
        if (screen_active) {
            write_all(ENTER_SCREEN, sizeof ENTER_SCREEN - 1);
        }
    }
    redraw_all = 1;
    resized = 1;
}

void install(int sig, void (*fn)(int), int flags) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = fn;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

// The suspend key: give the terminal back, stop, and on SIGCONT take it again.
void on_tstp(int) {
    int was_screen = screen_active;
    int was_raw = input_raw;
    int saved_errno = errno;
    restore_terminal();
    install(SIGTSTP, SIG_DFL, 0);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Running again.
    install(SIGTSTP, on_tstp, 0);
    if (was_raw && have_saved) {
        tcsetattr(in_fd, TCSADRAIN, &raw_termios);
        input_raw = 1;
    }
    if (was_screen) {
        write_all(ENTER_SCREEN, sizeof ENTER_SCREEN - 1);
        screen_active = 1;
    }
    redraw_all = 1;
    resized = 1;
    errno = saved_errno;
}

// A fatal signal: the terminal first, then the signal's own ending (the handler is reset).
void on_fatal(int sig) {
    restore_terminal();
    raise(sig);
}

void install_fatal_if_default(int sig) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL &&
        !(old.sa_flags & SA_SIGINFO)) {
        install(sig, on_fatal, SA_RESETHAND | SA_NODEFER);
    }
}

int own_copy(int fd) {
    int copy = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    return copy >= 0 ? copy : fd;
}

void tty_start() {
    if (!screen_active && !input_raw) {
        // Standard input and output as they are now (a new start may find them redirected).
        if (in_fd > 2) {
            close(in_fd);
        }
        if (out_fd > 2) {
            close(out_fd);
        }
        in_fd = own_copy(STDIN_FILENO);
        out_fd = own_copy(STDOUT_FILENO);
        have_saved = isatty(in_fd) && tcgetattr(in_fd, &saved_termios) == 0;
    }
    if (!started) {
        started = true;
        install(SIGWINCH, on_winch, SA_RESTART);
        install(SIGTSTP, on_tstp, 0);
        install(SIGCONT, on_cont, SA_RESTART);
        for (int sig : {SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            install_fatal_if_default(sig);
        }
    }
}

// As on a DOS console, what the game wrote last stays in view when it gives the terminal back:
// the rows down to the cursor (the texts written after its windows were closed: goodbyes,
// an error, the shell's greeting) are printed on the host terminal as ordinary lines.
void leave_screen() {
    bool was_screen = screen_active;
    restore_terminal();
    if (!was_screen) {
        return;
    }
    std::string text;
    int last = mach_cur_row < mach_text_rows() ? mach_cur_row : mach_text_rows() - 1;
    while (last >= 0 && *mach_row_utf8(last) == '\0') {
        --last;
    }
    for (int r = 0; r <= last; ++r) {
        text += mach_row_utf8(r);
        text += '\n';
    }
    write_all(text.data(), text.size());
}

void tty_stop() {
    leave_screen();
}

void tty_take() {
    tty_start();
    enter_screen();
}

void query_size() {
    struct winsize ws;
    if (ioctl(out_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        term_cols = ws.ws_col;
        term_rows = ws.ws_row;
    } else {
        term_cols = MACH_COLS;
        term_rows = MACH_TEXT_ROWS;
    }
}

// The rows the game uses: 24 at least, more when something stands below them.
int rows_needed() {
    int rows = mach_text_rows();
    int last = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < MACH_COLS; ++c) {
            const mach_cell &cell = mach_screen[r][c];
            if ((cell.ch != ' ' && cell.ch != 0) || (cell.attr & 0x70) != 0) {
                last = r;
                break;
            }
        }
    }
    return last + 1 > 24 ? last + 1 : 24;
}

void append_sgr(std::string &out, uint8_t attr) {
    static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7}; // PC colour order to ANSI
    int fg = attr & 15;
    int bg = (attr >> 4) & 7;
    char buf[32];
    std::snprintf(buf, sizeof buf, "\x1b[0;%d;%d%sm",
                  fg < 8 ? 30 + ansi[fg] : 90 + ansi[fg - 8], 40 + ansi[bg],
                  (attr & 0x80) ? ";5" : "");
    out += buf;
}

// Kana, kanji and full-width forms are wide on every terminal; other two-cell characters
// (Greek, Cyrillic, box drawing, symbols) may be drawn narrow, so their cells are cleared
// first and the cursor is placed after them explicitly.
bool surely_wide(const std::string &utf8) {
    if (utf8.size() != 3) {
        return false;
    }
    unsigned cp = ((utf8[0] & 0x0F) << 12) | ((utf8[1] & 0x3F) << 6) | (utf8[2] & 0x3F);
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF01 && cp <= 0xFF60);
}

void tty_present() {
    if (!screen_active) {
        return;
    }
    if (resized) {
        resized = 0;
        query_size();
        redraw_all = 1;
    }
    int rows = mach_text_rows();
    int need = rows_needed();
    std::string frame;
    char buf[48];
    if (term_cols < MACH_COLS || term_rows < need) {
        if (!showing_small_note || redraw_all) {
            std::snprintf(buf, sizeof buf, "%dx%d", term_cols, term_rows);
            std::string note = "Please make the terminal at least 80x" + std::to_string(need) +
                               " (now " + buf + ").";
            if (static_cast<int>(note.size()) > term_cols) {
                note.resize(term_cols);
            }
            frame = "\x1b[0m\x1b[H\x1b[2J" + note;
            write_all(frame.data(), frame.size());
            showing_small_note = true;
            redraw_all = 0;
        }
        return;
    }
    if (showing_small_note) {
        showing_small_note = false;
        redraw_all = 1;
    }
    frame += "\x1b[?25l";
    if (redraw_all) {
        // Cleared in grey on black, the screen's own blank, so blank rows need no drawing.
        frame += "\x1b[0;37;40m\x1b[2J";
        for (auto &row : shown) {
            row.clear();
        }
    }
    redraw_all = 0;
    int draw_rows = rows < term_rows ? rows : term_rows;
    mach_glyph glyphs[MACH_COLS];
    std::vector<shown_glyph> now;
    for (int r = 0; r < draw_rows; ++r) {
        int n = mach_decode_row(r, glyphs);
        now.clear();
        for (int i = 0; i < n; ++i) {
            now.push_back({glyphs[i].col, glyphs[i].width, glyphs[i].attr, glyphs[i].utf8});
        }
        if (now == shown[r]) {
            continue;
        }
        // Blanks in grey on black at the end of the row are left to an erase to its end.
        size_t used = now.size();
        while (used > 0 && now[used - 1].utf8 == " " && now[used - 1].attr == 0x07) {
            --used;
        }
        if (used == 0 && shown[r].empty()) {
            shown[r] = now; // blank, and blank on the terminal since the clear
            continue;
        }
        std::snprintf(buf, sizeof buf, "\x1b[%d;1H", r + 1);
        frame += buf;
        int attr = -1;
        for (size_t i = 0; i < used; ++i) {
            const shown_glyph &g = now[i];
            if (g.attr != attr) {
                attr = g.attr;
                append_sgr(frame, g.attr);
            }
            if (g.width == 2 && !surely_wide(g.utf8)) {
                std::snprintf(buf, sizeof buf, "  \x1b[2D%s\x1b[%dG", g.utf8.c_str(),
                              g.col + 3);
                frame += buf;
            } else {
                frame += g.utf8;
            }
        }
        if (used < now.size()) {
            frame += "\x1b[0;37;40m\x1b[K";
        }
        shown[r] = now;
    }
    std::snprintf(buf, sizeof buf, "\x1b[0m\x1b[%d;%dH\x1b[?25h", mach_cur_row + 1,
                  mach_cur_col + 1);
    frame += buf;
    write_all(frame.data(), frame.size());
}

// Reads what the terminal sends and turns it into keys.
mach_fetch tty_fetch(bool block) {
    input_raw_on();
    struct pollfd pfd = {in_fd, POLLIN, 0};
    if (screen_active && showing_small_note) {
        // The game waits while the player cannot see it; what is typed is kept for later.
        int rc = poll(&pfd, 1, block ? -1 : 0);
        if (rc > 0) {
            uint8_t buf[256];
            ssize_t n = read(in_fd, buf, sizeof buf);
            if (n == 0 || (n < 0 && errno != EINTR)) {
                return MACH_FETCH_EOF;
            }
            if (n > 0) {
                pending_input.insert(pending_input.end(), buf, buf + n);
            }
        }
        return MACH_FETCH_INTERRUPTED;
    }
    if (!pending_input.empty()) {
        std::vector<mach_key> keys;
        size_t used = mach_translate_input(pending_input.data(), pending_input.size(), true,
                                           mach_kcode, keys);
        pending_input.erase(pending_input.begin(), pending_input.begin() + used);
        for (const mach_key &k : keys) {
            mach_push_key(k.scan, k.ch, k.shift);
        }
        if (!keys.empty()) {
            return MACH_FETCH_KEYS;
        }
    }
    int rc = poll(&pfd, 1, block ? -1 : 0);
    if (rc < 0) {
        return errno == EINTR ? MACH_FETCH_INTERRUPTED : MACH_FETCH_EOF;
    }
    if (rc == 0) {
        return MACH_FETCH_INTERRUPTED; // nothing typed; not the end of anything
    }
    for (;;) {
        uint8_t buf[256];
        ssize_t n = read(in_fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) {
            return MACH_FETCH_INTERRUPTED;
        }
        if (n <= 0) {
            return MACH_FETCH_EOF;
        }
        pending_input.insert(pending_input.end(), buf, buf + n);
        std::vector<mach_key> keys;
        size_t used = mach_translate_input(pending_input.data(), pending_input.size(), false,
                                           mach_kcode, keys);
        pending_input.erase(pending_input.begin(), pending_input.begin() + used);
        if (!pending_input.empty()) {
            // The start of a sequence: wait briefly for the rest.
            rc = poll(&pfd, 1, ESC_WAIT_MS);
            if (rc > 0) {
                for (const mach_key &k : keys) {
                    mach_push_key(k.scan, k.ch, k.shift);
                }
                continue;
            }
            used = mach_translate_input(pending_input.data(), pending_input.size(), true,
                                        mach_kcode, keys);
            pending_input.erase(pending_input.begin(), pending_input.begin() + used);
        }
        for (const mach_key &k : keys) {
            mach_push_key(k.scan, k.ch, k.shift);
        }
        return MACH_FETCH_KEYS;
    }
}

void tty_bell() {
    write_str("\a");
}

void tty_host_out(const char *utf8, size_t n) {
    write_all(utf8, n);
}

void tty_shell_begin() {
    leave_screen();
}

void tty_shell_end() {
    enter_screen();
}

void tty_raw_changed() {
    if (input_raw) {
        make_raw_termios();
        tcsetattr(in_fd, TCSADRAIN, &raw_termios);
    }
}

} // namespace

const mach_presenter mach_tty_presenter = {
    "tty",
    tty_start,
    tty_stop,
    tty_take,
    tty_present,
    tty_fetch,
    tty_bell,
    tty_host_out,
    tty_shell_begin,
    tty_shell_end,
    tty_raw_changed,
    true,  // delays
    true,  // shell_on_terminal
};
