// Frames of the terminal presenter replayed on a terminal model through a pseudo-terminal:
// after every frame the terminal shows exactly the text screen, through random writes,
// scrolls, clears, console codes, two-byte characters at the last column and resizes; a frame
// is one write() and a screen that did not change writes nothing. A redraw and a resize
// repaint once. Keys typed while the terminal is too small wait for it to be big enough.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "machine/internal.h"
#include "tests/machine/machine_fixture.h"
#include "tests/support/vt_screen.h"

namespace {

// The master side of the pseudo-terminal, read all the time so the presenter never blocks.
class pty_reader {
public:
    explicit pty_reader(int master) : master_(master), thread_([this] { run(); }) {}
    ~pty_reader() {
        stop_ = true;
        thread_.join();
    }
    std::string take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string s;
        s.swap(buf_);
        return s;
    }

private:
    void run() {
        char b[65536];
        while (!stop_) {
            struct pollfd pfd = {master_, POLLIN, 0};
            if (poll(&pfd, 1, 20) <= 0) {
                continue;
            }
            ssize_t n = read(master_, b, sizeof b);
            if (n > 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                buf_.append(b, static_cast<size_t>(n));
            }
        }
    }
    int master_;
    std::mutex mutex_;
    std::string buf_;
    volatile bool stop_ = false;
    std::thread thread_;
};

// A marker after each frame, so the model knows where the frame ends.
const char MARKER[] = "\x1b]999\x07";

// What the terminal was sent for the last frame, for failure messages.
std::string last_frame;

// Feeds the model until it has seen `markers` markers; false after five seconds.
bool catch_up(pty_reader &reader, vt_screen &vt, int markers) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    last_frame.clear();
    while (vt.markers() < markers) {
        std::string got = reader.take();
        if (got.empty()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            usleep(200);
            continue;
        }
        vt.feed(got);
        last_frame += got;
    }
    return true;
}

// The colours the terminal of the run has: 16, 8 (the bright foregrounds show as the plain
// ones) or none (only blinking is seen).
int shown_colours = 16;

int ansi(int pc) {
    static constexpr int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[pc & 7] + (shown_colours >= 16 ? (pc & 8) : 0);
}

// Why the terminal does not show the screen, or "" when it does.
std::string difference(const vt_screen &vt) {
    int rows = mach_text_rows() < vt.rows() ? mach_text_rows() : vt.rows();
    for (int r = 0; r < vt.rows(); ++r) {
        std::string where = "row " + std::to_string(r) + " \"" + vt.row_text(r) + "\" ";
        int shown_to = 0;
        if (r < rows) {
            mach_glyph glyphs[MACH_COLS];
            int n = mach_decode_row(r, glyphs);
            for (int i = 0; i < n; ++i) {
                const mach_glyph &g = glyphs[i];
                const vt_cell &c = vt.cell(r, g.col);
                std::string at = where + "col " + std::to_string(g.col) + " ";
                if (c.text != g.utf8) {
                    return at + "shows \"" + c.text + "\" for \"" + g.utf8 + "\"";
                }
                bool blank = c.text == " ";
                bool colours_differ = shown_colours > 0 && (c.bg != ansi((g.attr >> 4) & 7) ||
                                                            (!blank && c.fg != ansi(g.attr)));
                if (colours_differ || (!blank && c.blink != ((g.attr & 0x80) != 0))) {
                    return at + "colours of \"" + c.text + "\": " + std::to_string(c.fg) + "/" +
                           std::to_string(c.bg) + (c.blink ? " blinking" : "") + " for attribute " +
                           std::to_string(g.attr);
                }
                if (g.width == 2) {
                    const vt_cell &d = vt.cell(r, g.col + 1);
                    bool wide = c.part == 1 && d.part == 2;
                    bool narrow = c.part == 0 && d.text == " " && d.bg == c.bg;
                    if (!wide && !narrow) {
                        return at + "second column of \"" + c.text + "\"";
                    }
                } else if (c.part != 0) {
                    return at + "half of a wide glyph";
                }
            }
            shown_to = MACH_COLS;
        }
        // What the game never draws stays blank in the screen's black.
        for (int c = shown_to; c < vt.cols(); ++c) {
            if (vt.cell(r, c).text != " " || vt.cell(r, c).bg != (shown_colours > 0 ? 0 : -1)) {
                return where + "col " + std::to_string(c) + " is not blank";
            }
        }
    }
    int row = mach_cur_row < rows ? mach_cur_row : rows - 1;
    if (vt.cursor_row() != row || vt.cursor_col() != mach_cur_col || vt.wrap_pending()) {
        return "cursor at " + std::to_string(vt.cursor_row()) + "," +
               std::to_string(vt.cursor_col()) + " for " + std::to_string(row) + "," +
               std::to_string(mach_cur_col);
    }
    return "";
}

// 25 when the last row holds anything, else 24.
int rows_in_use() {
    for (int c = 0; c < MACH_COLS; ++c) {
        mach_cell cell = mach_cell_at(24, c);
        if ((cell.ch != ' ' && cell.ch != 0) || (cell.attr & 0x70) != 0) {
            return 25;
        }
    }
    return 24;
}

// Two-byte characters of each console code: kanji and kana (wide everywhere), Greek, box
// drawing and symbols (of two widths), half-width kana, a second byte in the ASCII range.
const std::vector<std::string> PAIRS[3] = {
    {"\xA4\xA2", "\xB4\xC1", "\xA6\xC1", "\xA8\xA1", "\xA2\xA8", "\xA7\xA8", "\x8E\xB1",
     "\xA1\xA1"},
    {"\x82\xA0", "\x8A\xBF", "\x83\xBF", "\x84\x9F", "\x83\x5C", "\x81\x9B", "\x88\x9F"},
    {"\x24\x22", "\x34\x41", "\x26\x41", "\x28\x21", "\x22\x28", "\x30\x21"},
};
const uint8_t ATTRS[] = {0x07, 0x07, 0x07, 0x0F, 0x1E, 0x70, 0x8C, 0x47, 0x00, 0x2A};

struct size_case {
    unsigned short cols, rows;
};

// One random change of the screen, as the game and its console make them.
void random_change(std::mt19937 &rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int kcode = mach_console_code();
    uint8_t attr = ATTRS[pick(sizeof ATTRS)];
    int row = pick(25);
    int col = pick(8) == 0 ? 78 + pick(2) : pick(80); // the row end, often
    auto write_bytes = [&](const std::string &bytes) {
        for (size_t i = 0; i < bytes.size() && col < 80; ++i, ++col) {
            bios_set_cursor(row, col);
            bios_write_char_attr(static_cast<uint8_t>(bytes[i]), attr, 1);
        }
    };
    switch (pick(12)) {
    case 0:
    case 1:
    case 2: { // text of one attribute
        std::string s;
        for (int n = 1 + pick(12); n > 0; --n) {
            s += static_cast<char>(pick(4) == 0 ? ' ' : 'a' + pick(26));
        }
        write_bytes(s);
        break;
    }
    case 3:
    case 4: // a two-byte character (in JIS the console is in two-byte mode for it)
        if (kcode == 2) {
            con_write("\x1b$B", 3);
        }
        write_bytes(PAIRS[kcode][pick(static_cast<int>(PAIRS[kcode].size()))]);
        if (kcode == 2) {
            con_write("\x1b(B", 3);
        }
        break;
    case 5: // a byte that breaks a pair, or none at all
        write_bytes(std::string(1, static_cast<char>(pick(3) == 0 ? 0 : 0x80 + pick(128))));
        break;
    case 6: { // a run of one byte
        bios_set_cursor(row, col);
        bios_write_char_attr(pick(2) ? ' ' : '-', attr, 1 + pick(90));
        break;
    }
    case 7: { // a window scrolled or cleared
        int top = pick(25), left = pick(80);
        int bottom = top + pick(25 - top), right = left + pick(80 - left);
        bios_scroll_up(pick(3), attr, top, left, bottom, right);
        break;
    }
    case 8: // the rest of a row cleared, as the port clears a line
        bios_scroll_up(0, 0x07, row, col, row, 79);
        break;
    case 9: { // console output, newlines and all, maybe scrolling the screen
        bios_set_cursor(row, col);
        std::string s = "out " + PAIRS[kcode][0];
        if (kcode == 2) {
            s = "out \x1b$B" + PAIRS[2][0] + "\x1b(B";
        }
        s += pick(3) == 0 ? "\n" : "";
        con_write(s.data(), s.size());
        break;
    }
    case 10:
        bios_set_cursor(row, col);
        break;
    case 11:
        if (pick(6) == 0) {
            bios_scroll_up(0, 0x07, 0, 0, 24, 79); // the whole screen, as a redraw does
        } else if (pick(4) == 0) {
            mach_set_console_code(pick(3));
        }
        break;
    }
}

// In the child: steps of random changes, each shown by one present and checked on the model.
[[noreturn]] void random_frames(unsigned seed, bool ambiguous_wide, bool onlcr,
                                const vt_kind &kind = VT_XTERM) {
    auto fail = [](const std::string &why) {
        std::fprintf(stderr, "%s\nlast frame: %s\n", why.c_str(),
                     testing::PrintToString(last_frame).c_str());
        std::_Exit(1);
    };
    struct winsize ws = {25, 80, 0, 0};
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        fail("no pseudo-terminal");
    }
    struct termios t;
    tcgetattr(slave, &t);
    t.c_oflag = onlcr ? (OPOST | ONLCR) : 0;
    tcsetattr(slave, TCSANOW, &t);
    mach_shutdown();
    dup2(slave, STDOUT_FILENO);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    setenv("MORVANE_PRESENTER", "tty", 1);
    setenv("TERM", kind.term, 1);
    unsetenv("MORVANE_KEYS");
    pty_reader reader(master);
    vt_screen vt(80, 25, ambiguous_wide, kind);
    shown_colours = kind.colours;
    mach_init();
    mach_reset();
    bios_set_mode(3);
    std::mt19937 rng(seed);
    const size_case sizes[] = {{80, 25}, {80, 25}, {100, 30}, {80, 24}, {60, 20}, {81, 26}};
    int markers = 0;
    for (int step = 0; step < 600; ++step) {
        int changes = static_cast<int>(rng() % 6); // none at all, now and then
        for (int i = 0; i < changes; ++i) {
            random_change(rng);
        }
        if (rng() % 40 == 0) {
            const size_case &s = sizes[rng() % (sizeof sizes / sizeof sizes[0])];
            ws = {s.rows, s.cols, 0, 0};
            ioctl(master, TIOCSWINSZ, &ws);
            vt.resize(s.cols, s.rows);
            raise(SIGWINCH);
        }
        unsigned long w0 = mach_tty_writes;
        mach_present();
        unsigned long w = mach_tty_writes - w0;
        if (write(STDOUT_FILENO, MARKER, sizeof MARKER - 1) < 0 ||
            !catch_up(reader, vt, ++markers)) {
            fail("the frame never reached the terminal");
        }
        std::string at = "step " + std::to_string(step) + ": ";
        if (w > 1) {
            fail(at + std::to_string(w) + " writes for one frame");
        }
        if (!vt.faults().empty()) {
            fail(at + vt.faults().front());
        }
        if (vt.cols() < 80 || vt.rows() < rows_in_use()) {
            if (vt.row_text(0).find("端末の大きさを") != 0) {
                fail(at + "a small terminal is not asked to grow: " + vt.row_text(0));
            }
            continue;
        }
        std::string why = difference(vt);
        if (!why.empty()) {
            fail(at + why);
        }
        // Shown and unchanged: the next present writes nothing.
        unsigned long w1 = mach_tty_writes;
        mach_present();
        if (mach_tty_writes != w1) {
            fail(at + "a frame for a screen that did not change");
        }
    }
    std::_Exit(7);
}

} // namespace

class TtyFramesTest : public MachineTest {
protected:
    void TearDown() override {
        setenv("MORVANE_PRESENTER", "headless", 1);
    }
};

TEST_F(TtyFramesTest, RandomFramesShowExactlyTheScreen) {
    struct {
        unsigned seed;
        bool ambiguous_wide;
        bool onlcr;
    } cases[] = {{1, false, true}, {2, true, true}, {3, false, false}, {4, true, false}};
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << k.seed << (k.ambiguous_wide ? " wide" : "")
                                        << (k.onlcr ? " onlcr" : ""));
        EXPECT_EXIT(random_frames(k.seed, k.ambiguous_wide, k.onlcr), testing::ExitedWithCode(7),
                    "");
    }
}

// Each terminal gets only the sequences it has, and shows the same screen.
TEST_F(TtyFramesTest, EveryKindOfTerminalShowsExactlyTheScreenWithItsOwnSequences) {
    for (const vt_kind *kind : {&VT_XTERM, &VT_SCREEN, &VT_LINUX, &VT_VT100}) {
        for (bool onlcr : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind->term << (onlcr ? " onlcr" : ""));
            EXPECT_EXIT(random_frames(5, false, onlcr, *kind), testing::ExitedWithCode(7), "");
        }
    }
}

namespace {

void resize(int master, unsigned short cols, unsigned short rows, pthread_t to) {
    struct winsize ws = {rows, cols, 0, 0};
    ioctl(master, TIOCSWINSZ, &ws);
    pthread_kill(to, SIGWINCH);
}

// In the child: a key typed ahead and a key typed while the terminal is too small both wait
// until it is big enough again.
[[noreturn]] void keys_wait_for_room() {
    struct winsize ws = {25, 80, 0, 0};
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        std::_Exit(2);
    }
    mach_shutdown();
    dup2(slave, STDOUT_FILENO);
    dup2(slave, STDIN_FILENO);
    setenv("MORVANE_PRESENTER", "tty", 1);
    setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
    unsetenv("MORVANE_KEYS");
    pty_reader reader(master);
    mach_init();
    mach_reset();
    bios_set_mode(3);
    bios_set_cursor(5, 0);
    bios_write_char_attr('@', 7, 1);
    mach_present();
    pthread_t self = pthread_self();
    if (write(master, "a", 1) != 1) {
        std::_Exit(2);
    }
    for (int i = 0; i < 500 && !bios_key_waiting(); ++i) {
        usleep(1000);
    }
    bool queued = bios_key_waiting();
    resize(master, 60, 20, self);
    mach_present(); // the terminal asks for room
    if (write(master, "b", 1) != 1) {
        std::_Exit(2);
    }
    volatile bool grown = false;
    std::thread later([&] {
        usleep(300 * 1000);
        grown = true;
        resize(master, 80, 25, self);
    });
    int first = bios_read_key() & 0xFF;
    bool first_waited = grown;
    int second = bios_read_key() & 0xFF;
    later.join();
    std::string shown;
    size_t note = std::string::npos;
    for (int i = 0; i < 2000; ++i) {
        shown += reader.take();
        note = shown.find("端末の大きさを 80x24");
        if (note != std::string::npos && shown.find('@', note) != std::string::npos) {
            break;
        }
        usleep(1000);
    }
    bool asked = note != std::string::npos;
    bool redrawn = asked && shown.find('@', note) != std::string::npos;
    if (queued && first == 'a' && first_waited && second == 'b' && asked && redrawn) {
        std::_Exit(7);
    }
    std::fprintf(stderr, "queued %d first %c waited %d second %c asked %d redrawn %d\n", queued,
                 first, first_waited, second, asked, redrawn);
    std::_Exit(1);
}

} // namespace

TEST_F(TtyFramesTest, KeysWaitWhileTheTerminalIsTooSmall) {
    EXPECT_EXIT(keys_wait_for_room(), testing::ExitedWithCode(7), "");
}

namespace {

// Everything the terminal gets for one present, up to the marker written after it.
std::string one_present(pty_reader &reader) {
    mach_present();
    if (write(STDOUT_FILENO, MARKER, sizeof MARKER - 1) < 0) {
        return "?";
    }
    std::string got;
    for (int i = 0; i < 5000 && got.find(MARKER) == std::string::npos; ++i) {
        got += reader.take();
        usleep(200);
    }
    return got.substr(0, got.find(MARKER));
}

void put_text(int row, const char *text) {
    for (int c = 0; text[c] != '\0'; ++c) {
        bios_set_cursor(row, c);
        bios_write_char_attr(static_cast<uint8_t>(text[c]), 7, 1);
    }
}

size_t count_of(const std::string &hay, const std::string &needle) {
    size_t n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) {
        ++n;
    }
    return n;
}

// In the child: the same text drawn again costs nothing; the whole screen cleared and drawn
// again (a redraw command) repaints the terminal once, and so do two resizes; a bell goes out
// with the next frame.
[[noreturn]] void repaints() {
    struct winsize ws = {25, 80, 0, 0};
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        std::_Exit(2);
    }
    mach_shutdown();
    dup2(slave, STDOUT_FILENO);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    setenv("MORVANE_PRESENTER", "tty", 1);
    setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
    unsetenv("MORVANE_KEYS");
    pty_reader reader(master);
    mach_init();
    mach_reset();
    bios_set_mode(3);
    put_text(5, "the map");
    std::string first = one_present(reader);
    bios_scroll_up(0, 7, 5, 0, 5, 79); // a window cleared and drawn as it was
    put_text(5, "the map");
    std::string same = one_present(reader);
    bios_scroll_up(0, 7, 0, 0, 24, 79); // the whole screen
    put_text(5, "the map");
    std::string redraw = one_present(reader);
    raise(SIGWINCH);
    raise(SIGWINCH);
    std::string resized = one_present(reader);
    std::string after = one_present(reader);
    unsigned long writes = mach_tty_writes;
    mach_dos_putchar(7); // the bell rides with the frame
    put_text(6, "x");
    std::string bell = one_present(reader);
    bool ok = count_of(first, "the map") == 1 && same.empty() &&
              bell.find('\a') != std::string::npos && bell.find('x') != std::string::npos &&
              mach_tty_writes == writes + 1 && count_of(redraw, "\x1b[2J") == 1 &&
              count_of(redraw, "the map") == 1 && count_of(resized, "\x1b[2J") == 1 &&
              count_of(resized, "the map") == 1 && after.empty();
    if (!ok) {
        std::fprintf(stderr, "%s|%s|%s|%s|%s|%s\n", first.c_str(), same.c_str(), redraw.c_str(),
                     resized.c_str(), after.c_str(), bell.c_str());
    }
    std::_Exit(ok ? 7 : 1);
}

} // namespace

TEST_F(TtyFramesTest, RedrawAndResizeRepaintOnceTheSameTextCostsNothingAndTheBellRidesAlong) {
    EXPECT_EXIT(repaints(), testing::ExitedWithCode(7), "");
}
