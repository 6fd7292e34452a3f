// The terminal presenter seen through its output: the alternate screen, colours from the PC
// attribute, kanji as UTF-8, redraw of changed cells only, and the terminal given back.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/machine/machine_fixture.h"
#include "tests/support/vt_screen.h"

namespace {

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t count(const std::string &hay, const std::string &needle) {
    size_t n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) {
        ++n;
    }
    return n;
}

// In the child: the tty presenter writing into `out`, keys from `keys`, nothing to read.
void start_tty(const std::string &out, const std::string &keys) {
    mach_shutdown();
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    close(null);
    setenv("MORVANE_PRESENTER", "tty", 1);
    setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
    setenv("MORVANE_KEYS", keys.c_str(), 1);
    unsetenv("MORVANE_DUMP");
    mach_init();
    mach_reset();
}

void put(int row, int col, const std::string &bytes, uint8_t attr) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        bios_set_cursor(row, col + static_cast<int>(i));
        bios_write_char_attr(static_cast<uint8_t>(bytes[i]), attr, 1);
    }
}

} // namespace

class TtyTest : public MachineTest {
protected:
    void TearDown() override {
        unsetenv("MORVANE_KEYS");
        setenv("MORVANE_PRESENTER", "headless", 1);
    }
};

TEST_F(TtyTest, FramesUseTheAlternateScreenColoursAndUtf8) {
    std::string out = temp_path("tty_out.txt");
    std::string keys = temp_path("tty_keys.txt");
    std::ofstream(keys) << "a\n";
    EXPECT_EXIT(
        {
            start_tty(out, keys);
            con_write("before\n", 7);
            mach_set_console_code(1);
            bios_set_mode(3);
            put(0, 0, "Hi\x82\xA0", 0x1E); // yellow on blue
            put(2, 0, "row two", 0x8C);    // blinking light red on black
            bios_set_cursor(2, 3);
            bios_read_key(); // a frame is drawn before the key is read
            put(2, 0, "R", 0x07);
            bios_read_key(); // the script is used up: the terminal goes back
            std::exit(0);
        },
        testing::ExitedWithCode(3), "");
    std::string s = slurp(out);
    size_t enter = s.find("\x1b[?1049h");
    size_t leave = s.rfind("\x1b[?1049l");
    ASSERT_NE(enter, std::string::npos);
    ASSERT_NE(leave, std::string::npos);
    EXPECT_EQ(s.find("before\n"), 0u) << "text before the screen is a plain line";
    std::string frames = s.substr(enter, leave - enter);
    vt_screen vt;
    vt.feed(frames);
    EXPECT_TRUE(vt.faults().empty()) << vt.faults().front();
    struct {
        int row, col;
        std::string text;
        int fg, bg;
        bool blink;
    } cells[] = {
        {0, 0, "H", 11, 4, false}, // yellow on blue
        {0, 1, "i", 11, 4, false}, {0, 2, "あ", 11, 4, false},
        {2, 0, "R", 7, 0, false}, // grey on black
        {2, 1, "o", 9, 0, true},  // blinking light red
        {2, 6, "o", 9, 0, true},
    };
    for (const auto &k : cells) {
        SCOPED_TRACE(k.text);
        const vt_cell &c = vt.cell(k.row, k.col);
        EXPECT_EQ(c.text, k.text);
        EXPECT_EQ(c.fg, k.fg);
        EXPECT_EQ(c.bg, k.bg);
        EXPECT_EQ(c.blink, k.blink);
    }
    EXPECT_EQ(vt.cell(0, 2).part, 1) << "the kanji is one glyph over two columns";
    EXPECT_EQ(vt.row_text(1), std::string(80, ' ')) << "a blank row";
    EXPECT_EQ(vt.cursor_row(), 2) << "the cursor is where the last write put it";
    EXPECT_EQ(vt.cursor_col(), 0);
    // The second frame writes the one changed cell: everything else went out once.
    EXPECT_EQ(count(frames, "Hi"), 1u);
    EXPECT_EQ(count(frames, "ow two"), 1u);
    EXPECT_EQ(count(frames, "R"), 1u);
    // The terminal is given back as it was found: nothing of the last screen follows.
    EXPECT_EQ(s.substr(leave), "\x1b[?1049l\x1b[23;0;0t"); // xterm's own way out
    if (!HasFailure()) {
        std::remove(out.c_str());
    }
    std::remove(keys.c_str());
}

TEST_F(TtyTest, TerminalIsGivenBackEvenAfterStandardInputWasClosed) {
    std::string out = temp_path("tty_out2.txt");
    EXPECT_EXIT(
        {
            int master = -1;
            int slave = -1;
            if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
                std::exit(2);
            }
            mach_shutdown();
            int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDOUT_FILENO);
            close(fd);
            dup2(slave, STDIN_FILENO);
            setenv("MORVANE_PRESENTER", "tty", 1);
            setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
            unsetenv("MORVANE_KEYS");
            mach_init();
            bios_set_mode(3); // the terminal is the game's now: no echo, no line editing
            struct termios t;
            tcgetattr(slave, &t);
            bool raw = !(t.c_lflag & (ICANON | ECHO));
            close(STDIN_FILENO); // a careless close elsewhere in the program
            mach_shutdown();
            tcgetattr(slave, &t);
            bool back = (t.c_lflag & ICANON) && (t.c_lflag & ECHO);
            std::exit(raw && back ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
    std::remove(out.c_str());
}

namespace {
// Everything the terminal has been sent so far (the pty's master side, without waiting).
std::string drain(int master) {
    std::string got;
    char buf[4096];
    int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    for (;;) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        got.append(buf, static_cast<size_t>(n));
    }
    return got;
}
} // namespace

// In the child: the tty presenter on a 60x20 pseudo-terminal, which is standard input too when
// `typed`; returns its master side.
int small_terminal(bool typed) {
    struct winsize small = {20, 60, 0, 0};
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &small) != 0) {
        std::exit(2);
    }
    mach_shutdown();
    dup2(slave, STDOUT_FILENO);
    dup2(typed ? slave : open("/dev/null", O_RDONLY), STDIN_FILENO);
    setenv("MORVANE_PRESENTER", "tty", 1);
    return master;
}

// In the child: a 60x20 terminal, then one of 80x25.
[[noreturn]] void small_then_big(const std::string &keys) {
    int master = small_terminal(false);
    setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
    setenv("MORVANE_KEYS", keys.c_str(), 1);
    mach_init();
    bios_set_mode(3);
    put(5, 0, "the map", 0x07);
    mach_present();
    std::string first = drain(master);
    struct winsize big = {25, 80, 0, 0};
    ioctl(master, TIOCSWINSZ, &big);
    raise(SIGWINCH);
    mach_present();
    std::string second = drain(master);
    bool asked = first.find("端末の大きさを 80x24 以上にしてください（いまは 60x20）") !=
                     std::string::npos &&
                 first.find("the map") == std::string::npos;
    bool drawn = second.find("the map") != std::string::npos;
    std::exit(asked && drawn ? 7 : 1);
}

TEST_F(TtyTest, SmallTerminalAsksForMoreRoomAndRedrawsWhenItGrows) {
    std::string keys = temp_path("tty_keys3.txt");
    std::ofstream(keys) << "a\n";
    EXPECT_EXIT(small_then_big(keys), testing::ExitedWithCode(7), "");
    std::remove(keys.c_str());
}

namespace {
// In the child: ESC, and a moment later q, typed while the terminal is 60x20; then it grows.
[[noreturn]] void escape_then_q_while_small() {
    int master = small_terminal(true);
    setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
    unsetenv("MORVANE_KEYS");
    mach_init();
    bios_set_mode(3);
    put(5, 0, "the map", 0x07);
    pthread_t game = pthread_self();
    std::thread player([&] {
        usleep(200 * 1000);
        (void)!write(master, "\x1b", 1);
        usleep(300 * 1000); // far longer than any escape sequence takes
        (void)!write(master, "q", 1);
        usleep(300 * 1000);
        struct winsize big = {25, 80, 0, 0};
        ioctl(master, TIOCSWINSZ, &big);
        pthread_kill(game, SIGWINCH);
        usleep(100 * 1000);
        (void)!write(master, "x", 1);
    });
    int first = bios_read_key();
    int second = bios_read_key();
    player.join();
    std::string shown = drain(master);
    bool drawn = shown.find("the map") != std::string::npos;
    std::exit(first == 0x011B && second == 0x1071 && drawn ? 7 : 1);
}
} // namespace

TEST_F(TtyTest, EscapeTypedWhileTooSmallStaysALoneEscapeWhenTheTerminalGrows) {
    EXPECT_EXIT(escape_then_q_while_small(), testing::ExitedWithCode(7), "");
}

namespace {
// In the child: a terminal left non-blocking by another program and already full of what that
// program printed, read by a slow reader that catches up later.
[[noreturn]] void frame_into_a_full_nonblocking_terminal(const std::string &keys) {
    struct winsize size = {25, 80, 0, 0};
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        std::exit(2);
    }
    mach_shutdown();
    dup2(slave, STDOUT_FILENO);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    const std::string earlier(100, 'x');
    while (write(STDOUT_FILENO, earlier.data(), earlier.size()) > 0) {
    }
    std::string seen;
    std::thread reader([&] {
        usleep(200 * 1000);
        char buf[4096];
        while (seen.find("the map") == std::string::npos) {
            struct pollfd p = {master, POLLIN, 0};
            if (poll(&p, 1, 2000) <= 0) {
                break; // nothing more is coming
            }
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) {
                break;
            }
            seen.append(buf, static_cast<size_t>(n));
        }
    });
    setenv("MORVANE_PRESENTER", "tty", 1);
    setenv("TERM", "xterm-256color", 1); // the terminal the frames are measured for
    setenv("MORVANE_KEYS", keys.c_str(), 1);
    mach_init();
    bios_set_mode(3);
    put(5, 0, "the map", 0x07);
    mach_present();
    reader.join();
    std::exit(seen.find("the map") != std::string::npos ? 7 : 1);
}
} // namespace

TEST_F(TtyTest, AFullNonBlockingTerminalGetsTheWholeFrameOnceItHasRoom) {
    std::string keys = temp_path("tty_keys4.txt");
    std::ofstream(keys) << "a\n";
    EXPECT_EXIT(frame_into_a_full_nonblocking_terminal(keys), testing::ExitedWithCode(7), "");
    std::remove(keys.c_str());
}
