// The terminal presenter: the emulated screen drawn on the host terminal, keys read from it.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "machine/internal.h"
#include "machine/terminfo.h"

unsigned long mach_tty_writes = 0;

namespace {

// What the terminal has (TERM's terminfo entry), and the strings that take the screen and give
// it back, made from it once (the signal handlers send them as they stand).
mach_terminal caps;
std::string caps_term = "\x01"; // the TERM they were read for; no TERM is ever this
std::string enter_seq;
std::string leave_seq;
constexpr int NO_WAY = 1 << 20; // the cost of a move the terminal has no sequence for
constexpr int ESC_WAIT_MS = 50; // a lone ESC is one that nothing follows within this time

bool started = false;
bool have_saved = false;
// A start has taken standard input and output and nothing has given the terminal back since:
// the game taking the screen then finds them as they were.
bool descriptors_taken = false;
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

bool showing_small_note = false; // the terminal is too small and says so
bool bell_pending = false;
int term_cols = 80;
int term_rows = 25;
int rows_in_use = 24; // rows the game uses (rows_needed), kept while no row past 24 changes

std::vector<uint8_t> pending_input;

// These also run inside signal handlers.
void write_all(const char *s, size_t n) {
    (void)mach_write_fully(out_fd, s, n, &mach_tty_writes);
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
        write_all(leave_seq.data(), leave_seq.size());
        screen_active = 0;
    }
    if (input_raw) {
        tcsetattr(in_fd, TCSADRAIN, &saved_termios);
        input_raw = 0;
    }
}

void read_output_settings();

void enter_screen() {
    input_raw_on();
    read_output_settings();
    write_all(enter_seq.data(), enter_seq.size());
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
            write_all(enter_seq.data(), enter_seq.size());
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
        write_all(enter_seq.data(), enter_seq.size());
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

void read_capabilities() {
    const char *term = std::getenv("TERM");
    if (caps_term == (term ? term : "")) {
        return;
    }
    caps_term = term ? term : "";
    caps = mach_read_terminal(term);
    enter_seq =
        caps.enter_full + caps.keypad_on + (caps.colour ? "\x1b[0m" : caps.plain) + caps.clear;
    // Without a full screen of its own the game's last screen is cleared away.
    leave_seq = (caps.colour ? "\x1b[0m" : caps.plain) + caps.cursor_shown + caps.keypad_off +
                (caps.enter_full.empty() ? caps.clear : caps.leave_full);
}

void tty_start() {
    if (!screen_active && !input_raw && !descriptors_taken) {
        // Standard input and output as they are now (a new start may find them redirected).
        if (in_fd > 2) {
            close(in_fd);
        }
        if (out_fd > 2) {
            close(out_fd);
        }
        in_fd = own_copy(STDIN_FILENO);
        out_fd = own_copy(STDOUT_FILENO);
        // tcgetattr succeeds on a terminal only: isatty would ask the same again
        have_saved = tcgetattr(in_fd, &saved_termios) == 0;
        read_capabilities();
        descriptors_taken = true;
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

// The shell is lent the terminal with what the game wrote for it last (the way back) in view:
// the rows down to the cursor are printed on the main screen as ordinary lines.
void leave_screen_for_shell() {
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

// The terminal as it was found, whatever the way out: nothing of the last screen follows it.
// The texts meant to stay (the farewell) are written afterwards, by the console's line mode.
void tty_stop() {
    restore_terminal();
    descriptors_taken = false;
}

// A terminal whose cursor cannot be put anywhere cannot show the game: that is said plainly
// (in the host's UTF-8) before anything is drawn, with the terminal's name as a message may show
// it (TERM can be anything at all).
[[noreturn]] void refuse_terminal() {
    static constexpr char8_t UNSET[] =
        u8"端末の種類 TERM が設定されていないため，画面を表示できません．"
        u8"TERM に端末の種類（たとえば xterm-256color）を設定してください．\n";
    static constexpr char8_t UNKNOWN[] =
        u8"端末の種類 TERM=%s が terminfo に見つからないため，画面を表示できません．"
        u8"TERM を確かめてください．\n";
    static constexpr char8_t UNADDRESSABLE[] =
        u8"この端末（TERM=%s）はカーソルを画面の好きな位置へ動かせないため，"
        u8"Morvane を表示できません．\n";
    const char8_t *form = caps_term.empty() ? UNSET : caps.known ? UNADDRESSABLE : UNKNOWN;
    char text[512];
    std::snprintf(text, sizeof text, reinterpret_cast<const char *>(form),
                  mach_told_setting(caps_term.c_str()).c_str());
    (void)mach_write_fully(STDERR_FILENO, text, std::strlen(text));
    std::exit(1);
}

void tty_take() {
    tty_start();
    if (!caps.addressable) {
        refuse_terminal();
    }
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

// ---- frames ----------------------------------------------------------------------------------
//
// The terminal is drawn by difference: what it shows is kept cell by cell, the screen's dirty
// marks say where to look, and a frame carries only the glyphs that differ, each reached by
// the cheapest cursor move, with the colours set only where they change. One write() carries a
// frame; when nothing differs nothing is written. Building a frame neither allocates nor
// formats.

// A cell as the terminal shows it: `part` 0 a glyph of one column, 1 the first column of a
// two-column glyph, 2 its second, 3 broken (half of a wide glyph was written over).
struct shown_cell {
    uint32_t utf8;
    uint8_t attr;
    uint8_t part;
};
shown_cell shown[MACH_ROWS_MAX][MACH_COLS];
// Rows the terminal shows cleared (start_afresh) whose cells here are not yet set to that blank:
// a row is set when a frame first looks at it, so that a fresh start writes only the rows it
// draws.
bool row_cleared[MACH_ROWS_MAX];

shown_cell *shown_row(int r) {
    if (row_cleared[r]) {
        row_cleared[r] = false;
        for (shown_cell &cell : shown[r]) {
            cell = {' ', 0x07, 0};
        }
    }
    return shown[r];
}
constexpr shown_cell BROKEN = {0, 0, 3};

// The terminal's cursor: at_col -1 when the column is not known (after a write into the last
// column, where terminals differ on what a relative move does, or after a glyph whose width
// they differ on); at_row -1 when nothing is known.
int at_row = -1;
int at_col = -1;
// The terminal's pen as ANSI colours 0-15 and 0-7 and blink; -1 not known.
int pen_fg = -1;
int pen_bg = -1;
int pen_blink = -1;
// What the terminal's output settings make of the two control bytes moves may use.
bool lf_returns = false; // a line feed arrives as CR LF (ONLCR): the next row's first column
bool cr_usable = true;

void read_output_settings() {
    struct termios t;
    bool post = tcgetattr(out_fd, &t) == 0 && (t.c_oflag & OPOST);
    cr_usable = !post || !(t.c_oflag & (OCRNL | ONOCR));
    lf_returns = post && (t.c_oflag & ONLCR);
}

char frame[1 << 17];
size_t frame_len = 0;

void flush_frame() {
    write_all(frame, frame_len);
    frame_len = 0;
}

void emit(const char *s, size_t n) {
    if (frame_len + n > sizeof frame) {
        flush_frame(); // only a frame larger than any screen gets here
    }
    std::memcpy(frame + frame_len, s, n);
    frame_len += n;
}

template <size_t N> void emit(const char (&text)[N]) {
    emit(text, N - 1);
}

void emit_ch(char c) {
    emit(&c, 1);
}

void emit_num(int n) {
    char buf[12];
    int len = 0;
    do {
        buf[sizeof buf - 1 - len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    emit(buf + sizeof buf - len, static_cast<size_t>(len));
}

// ESC [ n final, the count left out when it is 1.
void emit_csi(int n, char final) {
    emit("\x1b[");
    if (n != 1) {
        emit_num(n);
    }
    emit_ch(final);
}

void emit_utf8(uint32_t code) {
    char buf[4];
    size_t n = 0;
    for (; code != 0; code >>= 8) {
        buf[n++] = static_cast<char>(code & 0xFF);
    }
    emit(buf, n);
}

int digits(int n) {
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

int csi_cost(int n) {
    return n == 1 ? 3 : 3 + digits(n);
}

int cup_cost(int r, int c) {
    return r == 0 && c == 0 ? 3 : 3 + digits(r + 1) + (c > 0 ? 1 + digits(c + 1) : 0);
}

int cha_cost(int c) {
    return c == 0 ? 3 : 3 + digits(c + 1);
}

constexpr int ANSI[8] = {0, 4, 2, 6, 1, 5, 3, 7}; // PC colour order to ANSI

int fg_of(uint8_t attr) {
    return ANSI[attr & 7] + (attr & 8);
}

int bg_of(uint8_t attr) {
    return ANSI[(attr >> 4) & 7];
}

// A blank shows only its background.
bool looks_same(const shown_cell &old, mach_code g, uint8_t attr) {
    if (old.part != (g.width == 2 ? 1 : 0) || old.utf8 != g.utf8) {
        return false;
    }
    return g.utf8 == ' ' ? ((old.attr ^ attr) & 0x70) == 0 : old.attr == attr;
}

// Kana, kanji and full-width forms are wide on every terminal; other two-cell characters
// (Greek, Cyrillic, box drawing, symbols) may be drawn narrow, so their two cells are erased
// first and the cursor is not trusted after them.
bool surely_wide(uint32_t utf8) {
    if ((utf8 & 0xF0) != 0xE0 || (utf8 >> 24) != 0) {
        return false;
    }
    uint32_t cp = ((utf8 & 0x0F) << 12) | (((utf8 >> 8) & 0x3F) << 6) | ((utf8 >> 16) & 0x3F);
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF01 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6);
}

// The SGR that gives a glyph of `attr` its look (a blank needs only its background): its
// bytes, and when `write` is set it is emitted and the pen follows. `fg`, `bg`, `blink` are the
// pen to start from and become the pen after.
int pen_change(int &fg, int &bg, int &blink, uint8_t attr, bool blank, bool write) {
    // What the terminal cannot show is not asked of it: no colours, eight, or sixteen.
    int want_fg = !caps.colour ? 7 : caps.bright ? fg_of(attr) : fg_of(attr) & 7;
    int want_bg = caps.colour ? bg_of(attr) : 0;
    int want_blink = caps.blink && (attr & 0x80) ? 1 : 0;
    bool set_fg = !blank && fg != want_fg;
    bool set_bg = bg != want_bg;
    bool set_blink = !blank && blink != want_blink;
    if (!set_fg && !set_bg && !set_blink) {
        return 0;
    }
    if (!caps.colour) {
        // blink alone: on by its own sequence, off only by all attributes off
        if (write) {
            if (want_blink) {
                emit("\x1b[5m");
            } else {
                emit(caps.plain.data(), caps.plain.size());
            }
        }
        blink = want_blink;
        return want_blink ? 4 : static_cast<int>(caps.plain.size());
    }
    int cost = 3 + (set_fg ? 2 : 0) + (set_bg ? 2 : 0) + (set_blink ? (want_blink ? 1 : 2) : 0) +
               (set_fg + set_bg + set_blink - 1);
    if (write) {
        emit("\x1b[");
        bool first = true;
        auto param = [&](int v) {
            if (!first) {
                emit_ch(';');
            }
            first = false;
            emit_num(v);
        };
        if (set_fg) {
            param(want_fg < 8 ? 30 + want_fg : 90 + want_fg - 8);
        }
        if (set_bg) {
            param(40 + want_bg);
        }
        if (set_blink) {
            param(want_blink ? 5 : 25);
        }
        emit_ch('m');
    }
    if (set_fg) {
        fg = want_fg;
    }
    bg = want_bg;
    if (set_blink) {
        blink = want_blink;
    }
    return cost;
}

void set_pen(uint8_t attr, bool blank) {
    pen_change(pen_fg, pen_bg, pen_blink, attr, blank, true);
}

// Writing the glyphs the terminal already shows in row r from `from` up to `to` again, as a
// way to move the cursor there: its bytes, or -1 when those cells cannot be written so (a
// broken or unsure glyph among them, a glyph across `to`, or too long a way).
int gap_cost(int r, int from, int to) {
    shown_cell *row = shown_row(r);
    if (to - from > 8 || row[from].part >= 2) {
        return -1;
    }
    int fg = pen_fg, bg = pen_bg, blink = pen_blink;
    int cost = 0;
    for (int c = from; c < to;) {
        const shown_cell &g = row[c];
        if (g.part >= 2 || (g.part == 1 && (c + 1 >= to || !surely_wide(g.utf8)))) {
            return -1;
        }
        cost += pen_change(fg, bg, blink, g.attr, g.utf8 == ' ', false);
        for (uint32_t v = g.utf8; v != 0; v >>= 8) {
            ++cost;
        }
        c += g.part == 1 ? 2 : 1;
    }
    return cost;
}

void emit_gap(int r, int from, int to) {
    shown_cell *row = shown_row(r);
    for (int c = from; c < to;) {
        const shown_cell &g = row[c];
        set_pen(g.attr, g.utf8 == ' ');
        emit_utf8(g.utf8);
        c += g.part == 1 ? 2 : 1;
    }
}

// Moves along a row from a known column: none, forward, back, backspaces, a carriage return
// and forward, to a column, or over the cells between.
enum along_way { ALONG_NONE, ALONG_CHA, ALONG_CR, ALONG_CUF, ALONG_CUB, ALONG_BS, ALONG_GAP };

struct along_plan {
    int cost;
    along_way way;
};

along_plan along(int r, int from, int c, bool gap) {
    if (from == c) {
        return {0, ALONG_NONE};
    }
    along_plan best = {caps.column ? cha_cost(c) : NO_WAY, ALONG_CHA};
    auto consider = [&](int cost, along_way way) {
        if (cost >= 0 && cost < best.cost) {
            best = {cost, way};
        }
    };
    if (cr_usable && (c == 0 || caps.forward)) {
        consider(1 + (c > 0 ? csi_cost(c) : 0), ALONG_CR);
    }
    if (c > from) {
        if (caps.forward) {
            consider(csi_cost(c - from), ALONG_CUF);
        }
        if (gap) {
            consider(gap_cost(r, from, c), ALONG_GAP);
        }
    } else {
        if (caps.back) {
            consider(csi_cost(from - c), ALONG_CUB);
        }
        if (caps.backspace) {
            consider(from - c, ALONG_BS);
        }
    }
    return best;
}

void emit_along(along_way way, int r, int from, int c) {
    switch (way) {
    case ALONG_NONE:
        break;
    case ALONG_CHA:
        emit_csi(c + 1, 'G');
        break;
    case ALONG_CR:
        emit_ch('\r');
        if (c > 0) {
            emit_csi(c, 'C');
        }
        break;
    case ALONG_CUF:
        emit_csi(c - from, 'C');
        break;
    case ALONG_CUB:
        emit_csi(from - c, 'D');
        break;
    case ALONG_BS:
        for (int k = from; k > c; --k) {
            emit_ch('\b');
        }
        break;
    case ALONG_GAP:
        emit_gap(r, from, c);
        break;
    }
}

// Puts the terminal's cursor on (r, c) by the shortest way from where it is.
void move_to(int r, int c) {
    if (at_row == r && at_col == c) {
        return;
    }
    enum { CUP, ROW_ALONG, VERTICAL_ALONG, CHA_VERTICAL, CR_VERTICAL, LINE_FEEDS } way = CUP;
    int best = cup_cost(r, c);
    along_plan plan = {0, ALONG_NONE};
    int k = at_row < 0 ? 0 : (r > at_row ? r - at_row : at_row - r);
    // a move up or down the terminal has, or none needed
    bool vertical_ok = k == 0 || (r > at_row ? caps.down : caps.up);
    if (at_row >= 0 && vertical_ok) {
        if (at_col >= 0) {
            along_plan a = along(r, at_col, c, k == 0);
            int cost = a.cost + (k > 0 ? csi_cost(k) : 0);
            if (cost < best) {
                best = cost;
                way = k == 0 ? ROW_ALONG : VERTICAL_ALONG;
                plan = a;
            }
        } else {
            // The column is not known: only absolute columns and a carriage return are safe.
            int cost = cha_cost(c) + (k > 0 ? csi_cost(k) : 0);
            if (caps.column && cost < best) {
                best = cost;
                way = CHA_VERTICAL;
            }
            cost = 1 + (k > 0 ? csi_cost(k) : 0) + (c > 0 ? csi_cost(c) : 0);
            if (cr_usable && (c == 0 || caps.forward) && cost < best) {
                best = cost;
                way = CR_VERTICAL;
            }
        }
    }
    if (at_row >= 0) {
        // Line feeds, each with its carriage return, then forward.
        if (lf_returns && r > at_row && (c == 0 || caps.forward)) {
            int cost = k + (c > 0 ? csi_cost(c) : 0);
            if (cost < best) {
                best = cost;
                way = LINE_FEEDS;
            }
        }
    }
    char vertical = r > at_row ? 'B' : 'A';
    switch (way) {
    case CUP:
        emit("\x1b[");
        if (r > 0 || c > 0) {
            emit_num(r + 1);
        }
        if (c > 0) {
            emit_ch(';');
            emit_num(c + 1);
        }
        emit_ch('H');
        break;
    case ROW_ALONG:
        emit_along(plan.way, r, at_col, c);
        break;
    case VERTICAL_ALONG:
        emit_csi(k, vertical);
        emit_along(plan.way, r, at_col, c);
        break;
    case CHA_VERTICAL:
        emit_csi(c + 1, 'G');
        if (k > 0) {
            emit_csi(k, vertical);
        }
        break;
    case CR_VERTICAL:
        emit_ch('\r');
        if (k > 0) {
            emit_csi(k, vertical);
        }
        if (c > 0) {
            emit_csi(c, 'C');
        }
        break;
    case LINE_FEEDS:
        for (int i = 0; i < k; ++i) {
            emit_ch('\n');
        }
        if (c > 0) {
            emit_csi(c, 'C');
        }
        break;
    }
    at_row = r;
    at_col = c;
}

// Writes the glyph the screen has at (r, c) and notes what the terminal shows then.
void put_glyph(int r, int c, mach_code g, uint8_t attr) {
    shown_cell *row = shown_row(r);
    move_to(r, c);
    set_pen(attr, g.utf8 == ' ');
    bool unsure = g.width == 2 && !surely_wide(g.utf8);
    if (unsure && caps.erase_cells) {
        emit("\x1b[2X");
    } else if (unsure) {
        // no erase of characters: two blanks, and back to the glyph's column
        emit("  ");
        at_col = c + 2 >= term_cols ? -1 : c + 2;
        move_to(r, c);
    }
    emit_utf8(g.utf8);
    int end = c + g.width;
    at_col = unsure || end >= term_cols ? -1 : end;
    // A wide glyph written over by half loses its other half.
    if (row[c].part == 2) {
        row[c - 1] = BROKEN;
    }
    if (row[end - 1].part == 1 && end < MACH_COLS) {
        row[end] = BROKEN;
    }
    row[c] = {g.utf8, attr, static_cast<uint8_t>(g.width == 2 ? 1 : 0)};
    if (g.width == 2) {
        row[c + 1] = {g.utf8, attr, 2};
    }
}

// From a blank at (r, c) to the end of the row the screen is blank in one background: when
// the terminal shows enough there that differs, one erase to the end of the line is shorter.
bool erase_tail(int r, int c, uint8_t attr) {
    shown_cell *row = shown_row(r);
    int bg = (attr >> 4) & 7;
    if (!caps.erase_line) {
        return false;
    }
    // Past the 80th column an erase colours what the game never draws.
    if (bg != 0 && term_cols > MACH_COLS) {
        return false;
    }
    int cost = 0;
    int last = -1;
    for (int k = c; k < MACH_COLS; ++k) {
        const mach_cell &cell = mach_screen[r][k];
        if (!mach_blank_cell(cell) || ((cell.attr >> 4) & 7) != bg) {
            return false;
        }
        const shown_cell &old = row[k];
        if (old.part == 0 && old.utf8 == ' ' && ((old.attr >> 4) & 7) == bg) {
            continue;
        }
        if (last >= 0 && k - last > 1) {
            int gap = k - last - 1;
            cost += gap < csi_cost(gap) ? gap : csi_cost(gap);
        }
        cost += 1;
        last = k;
    }
    if (cost <= 3) {
        return false;
    }
    move_to(r, c);
    set_pen(attr, true);
    emit("\x1b[K");
    if (row[c].part == 2) {
        row[c - 1] = BROKEN;
    }
    for (int k = c; k < MACH_COLS; ++k) {
        row[k] = {' ', attr, 0};
    }
    return true;
}

// The glyphs of row r that the marks lo..hi may have changed, from the glyph before them
// (a first byte there may now pair with them, or no longer) until the row reads as the
// terminal shows it again.
void draw_row(int r, int lo, int hi) {
    shown_cell *row = shown_row(r);
    int c = 0;
    if (lo > 0) {
        c = row[lo - 1].part == 2 ? lo - 2 : lo - 1;
    }
    while (c < MACH_COLS) {
        const shown_cell &old = row[c];
        if (c > hi && old.part <= 1) {
            break; // unchanged cells from a glyph start on: the rest is as shown
        }
        mach_code g = mach_glyph_at(r, c);
        uint8_t attr = mach_screen[r][c].attr;
        if (!looks_same(old, g, attr)) {
            if (g.utf8 == ' ' && erase_tail(r, c, attr)) {
                return;
            }
            put_glyph(r, c, g, attr);
        }
        c += g.width;
    }
}

// The rows the game uses: 24 at least, more when something stands below them.
int rows_needed() {
    for (int r = mach_text_rows() - 1; r >= 24; --r) {
        for (int c = 0; c < MACH_COLS; ++c) {
            const mach_cell &cell = mach_screen[r][c];
            if (!mach_blank_cell(cell) || (cell.attr & 0x70) != 0) {
                return r + 1;
            }
        }
    }
    return 24;
}

// The terminal is cleared in grey on black, the screen's own blank, so blanks need no drawing.
void start_afresh() {
    if (caps.colour) {
        emit("\x1b[0;37;40m");
    } else {
        emit(caps.plain.data(), caps.plain.size());
    }
    if (caps.clear == "\x1b[H\x1b[2J") {
        emit("\x1b[2J"); // where the cursor is does not matter: it is placed before it is used
    } else {
        emit(caps.clear.data(), caps.clear.size());
        at_row = 0;
        at_col = 0;
    }
    pen_fg = 7;
    pen_bg = 0;
    pen_blink = 0;
    for (bool &cleared : row_cleared) {
        cleared = true;
    }
    mach_mark_all();
}

// Just after start_afresh the terminal shows every cell as a blank on black, so only the cells
// from the first to the last of row r that are not such a blank can differ; a blank pairs with
// nothing, so every glyph starts where it did in the whole row.
void narrow_to_drawn(int r, int &lo, int &hi) {
    auto clear = [r](int c) {
        const mach_cell &cell = mach_screen[r][c];
        return mach_blank_cell(cell) && (cell.attr & 0x70) == 0;
    };
    while (lo <= hi && clear(lo)) {
        ++lo;
    }
    while (hi >= lo && clear(hi)) {
        --hi;
    }
}

// Widths of UTF-8 text on a terminal: one column for ASCII, two for the rest of this note.
size_t cut_to_columns(const char *text, int columns) {
    size_t n = 0;
    int used = 0;
    while (text[n] != '\0') {
        size_t len = mach_utf8_length(static_cast<uint8_t>(text[n]));
        int w = len == 1 ? 1 : 2;
        if (len == 0 || used + w > columns) {
            break;
        }
        used += w;
        n += len;
    }
    return n;
}

// While the terminal is smaller than the screen, one line asks for room (in the host's own
// UTF-8: it speaks to the player about the terminal, not for the game).
void show_small_note(int need) {
    // A u8 literal: UTF-8 whatever the execution character set of the build.
    static constexpr char8_t TEXT[] = u8"端末の大きさを 80x%d 以上にしてください（いまは %dx%d）";
    char note[160];
    std::snprintf(note, sizeof note, reinterpret_cast<const char *>(TEXT), need, term_cols,
                  term_rows);
    if (caps.colour) {
        emit("\x1b[0m");
    } else {
        emit(caps.plain.data(), caps.plain.size());
    }
    emit(caps.clear.data(), caps.clear.size());
    emit(note, cut_to_columns(note, term_cols));
    at_row = -1;
    at_col = -1;
    pen_fg = pen_bg = pen_blink = -1;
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
    int draw_rows = rows < term_rows ? rows : term_rows;
    int cur_row = mach_cur_row < draw_rows ? mach_cur_row : draw_rows - 1;
    if (!redraw_all && !mach_any_dirty && !mach_fresh_screen && !showing_small_note &&
        !bell_pending && at_row == cur_row && at_col == mach_cur_col) {
        return; // nothing to show
    }
    frame_len = 0;
    if (bell_pending) {
        bell_pending = false;
        emit_ch('\a');
    }
    bool low_rows_changed = redraw_all || mach_fresh_screen;
    for (int r = 24; r < rows; ++r) {
        low_rows_changed = low_rows_changed || mach_dirty[r].lo <= mach_dirty[r].hi;
    }
    if (low_rows_changed) {
        rows_in_use = rows_needed();
    }
    if (term_cols < MACH_COLS || term_rows < rows_in_use) {
        if (!showing_small_note || redraw_all) {
            show_small_note(rows_in_use);
            showing_small_note = true;
            redraw_all = 0;
        }
        if (frame_len > 0) {
            flush_frame();
        }
        return;
    }
    if (showing_small_note) {
        showing_small_note = false;
        redraw_all = 1;
    }
    bool afresh = redraw_all || mach_fresh_screen;
    if (afresh) {
        if (redraw_all) {
            at_row = at_col = -1; // a resized terminal may have moved it
        }
        start_afresh();
    }
    redraw_all = 0;
    for (int r = 0; r < draw_rows; ++r) {
        int lo = mach_dirty[r].lo;
        int hi = mach_dirty[r].hi;
        if (afresh) {
            narrow_to_drawn(r, lo, hi);
        }
        if (lo <= hi) {
            draw_row(r, lo, hi);
        }
    }
    mach_take_marks();
    move_to(cur_row, mach_cur_col);
    if (frame_len > 0) {
        flush_frame();
    }
}

// Reads what the terminal sends and turns it into keys.
mach_fetch tty_fetch(bool block) {
    input_raw_on();
    struct pollfd pfd = {in_fd, POLLIN, 0};
    // While the terminal is too small the keys are still read as they come, so that a lone
    // ESC stays one; the keyboard keeps them queued until the player can see the game again.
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
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            return MACH_FETCH_INTERRUPTED; // a non-blocking terminal with nothing for us after all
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

bool tty_hidden() {
    return screen_active && showing_small_note;
}

// While the screen is the game's the bell rides with the next frame, so that a key still
// costs one write.
void tty_bell() {
    if (screen_active) {
        bell_pending = true;
    } else {
        write_str("\a");
    }
}

void tty_host_out(const char *utf8, size_t n) {
    write_all(utf8, n);
}

void tty_shell_begin() {
    leave_screen_for_shell();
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
    "tty",    tty_start,    tty_stop,        tty_take,      tty_present,     tty_fetch,
    tty_bell, tty_host_out, tty_shell_begin, tty_shell_end, tty_raw_changed, tty_hidden,
    true, // delays
    true, // shell_on_terminal
};
