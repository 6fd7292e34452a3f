// A panic: what the player is told, the line in the panic log, the terminal given back, and
// the level files kept when the game could not be saved.

#include "persist/end.h"
#include "persist_fixture.h"
#include "support/seen.h"

namespace {

// True when line is "<version> <yyyymmdd>: <rest>\n" with this build's version.
bool is_log_line(const std::string &line, const std::string &rest) {
    const std::string head = "0.0.7 ";
    if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + 10) {
        return false;
    }
    for (size_t i = head.size(); i < head.size() + 8; ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return false;
        }
    }
    return line.substr(head.size() + 8) == ": " + rest + "\n";
}

class PanicTest : public PersistTest {
protected:
    static std::string &marker() {
        static std::string m;
        return m;
    }
    // The window port's exit leaves a mark a parent process can see.
    static void exit_windows(const char *) {
        FILE *f = fopen(marker().c_str(), "w");
        if (f) {
            fclose(f);
        }
    }
    static std::string &screen() {
        static std::string s;
        return s;
    }
    // What a panic prints outside the windows, kept where a parent process can read it.
    static void raw_to_file(const char *text) {
        FILE *f = fopen(screen().c_str(), "a");
        if (f) {
            fprintf(f, "%s\n", text);
            fclose(f);
        }
    }
    // The wait for the player to read the screen, marked where it falls among the texts.
    static void wait_for_player() {
        raw_to_file("<Enter>");
    }
    void SetUp() override {
        PersistTest::SetUp();
        marker() = path("windows-closed");
        screen() = path("screen");
        windowprocs.win_exit_qzwindows = exit_windows;
        windowprocs.win_raw_print = raw_to_file;
        windowprocs.win_wait_synch = wait_for_player;
        program_state = {};
    }
    void TearDown() override {
        program_state = {};
        iflags.window_inited = 0;
        PersistTest::TearDown();
    }
};

TEST_F(PanicTest, PanicBeforePlayLogsOneLineInTheLogForm) {
    write_file("paniclog", "earlier line\n");
    EXPECT_EXIT(panic("boom %d", 42), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    std::string log = read_file("paniclog");
    ASSERT_EQ(log.rfind("earlier line\n", 0), 0u) << "the log is appended to";
    std::string line = log.substr(strlen("earlier line\n"));
    EXPECT_TRUE(is_log_line(line, "panic boom 42")) << line;
    EXPECT_FALSE(exists("windows-closed")) << "no windows were up";
    // the closing texts are skipped without windows, two empty lines in their place
    EXPECT_TEXT_EQ(read_file("screen"), "プログラムの初期化に失敗した．\nboom 42\n\n\n");
}

// With the windows up, the screen that waits for the player says what went wrong before the
// wait; then the windows close and the terminal is told again.
TEST_F(PanicTest, TheWindowsAreClosedWhenTheyWereUp) {
    iflags.window_inited = 1;
    EXPECT_EXIT(panic("window %s", "trouble"), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_TRUE(exists("windows-closed"));
    EXPECT_TEXT_EQ(read_file("screen"), "\r\nOops...\nwindow trouble\n<Enter>\n"
                                        "プログラムの初期化に失敗した．\nwindow trouble\n\n\n");
    EXPECT_NE(read_file("paniclog").find(": panic window trouble\n"), std::string::npos);
}

// A panic while handling one (its save failed in its turn) starts nothing more: it ends the
// program at once, and the game's files stay for a recovery.
TEST_F(PanicTest, APanicInsideAPanicEndsAtOnceAndKeepsTheFiles) {
    snprintf(lock, sizeof lock, "%s", "kim");
    ASSERT_GE(create_levelfile(0, nullptr), 0);
    int fd = create_levelfile(2, nullptr);
    ASSERT_GE(fd, 0);
    game_close(fd);
    program_state.panicking = 1;
    program_state.something_worth_saving = 1;
    EXPECT_EXIT(panic("again"), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_FALSE(exists("paniclog"));
    EXPECT_TRUE(exists("kim.0"));
    EXPECT_TRUE(exists("kim.2"));
}

// A game whose save cannot be made keeps its files: they are all there is to recover it from.
TEST_F(PanicTest, AnUnsavedGameKeepsItsLevelFiles) {
    snprintf(lock, sizeof lock, "%s", "jan");
    ASSERT_GE(create_levelfile(0, nullptr), 0);
    int fd = create_levelfile(2, nullptr);
    ASSERT_GE(fd, 0);
    game_close(fd);
    program_state.something_worth_saving = 1;
    EXPECT_EXIT(panic("lost"), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_TRUE(exists("jan.0"));
    EXPECT_TRUE(exists("jan.2"));
    EXPECT_TEXT_EQ(read_file("screen"), "突然迷宮が崩れた．\nlost\n");
}

TEST_F(PanicTest, PaniclogWritesOneLinePerEvent) {
    paniclog("impossible", "first");
    paniclog("trickery", "second");
    std::string log = read_file("paniclog");
    size_t nl = log.find('\n');
    ASSERT_NE(nl, std::string::npos);
    EXPECT_TRUE(is_log_line(log.substr(0, nl + 1), "impossible first")) << log;
    EXPECT_TRUE(is_log_line(log.substr(nl + 1), "trickery second")) << log;
    // Unopenable: silently skipped.
    static char missing[FQN_MAX_FILENAME];
    snprintf(missing, sizeof missing, "%s/none/", dir.c_str());
    fqn_prefix[TROUBLEPREFIX] = missing;
    paniclog("impossible", "nowhere");
    EXPECT_EQ(read_file("paniclog"), log);
}

// Bytes out of a damaged file reach the log and the screen escaped, and never break the line.
TEST_F(PanicTest, LoggedTextIsOnePrintableLine) {
    struct escape_case {
        std::string text, logged;
    };
    const escape_case cases[] = {
        {"plain text", "plain text"},
        {"a\x01"
         "b\x7F",
         "a\\x01b\\x7F"},
        {"\x1B[2J", "\\x1B[2J"},
        {"line one\r\nline two\n", "line one line two "},
        {"tab\there", "tab\\x09here"},
        {"迷宮", "迷宮"},
        {"名\xA4", "名\\xA4"},                            // a lead byte at the end
        {"\xB0Z", "\\xB0Z"},                              // a lead byte before ASCII
        {"\x8E\xB1\x8F\xB0\xA1", "\x8E\xB1\x8F\xB0\xA1"}, // half-width kana, JIS X 0212
        {"\x80\xFF\x8E\x41", "\\x80\\xFF\\x8EA"},
    };
    for (const escape_case &c : cases) {
        SCOPED_TRACE(test_support::as_utf8(c.text));
        std::remove(path("paniclog").c_str());
        paniclog("impossible", c.text.c_str());
        std::string log = read_file("paniclog");
        EXPECT_TRUE(is_log_line(log, "impossible " + c.logged)) << test_support::as_utf8(log);
    }
    // a long reason is cut between whole characters
    std::string wide;
    for (int i = 0; i < 400; i++) {
        wide += "迷";
    }
    char out[101];
    size_t n = escape_log_text(wide.c_str(), out, sizeof out);
    EXPECT_EQ(n, 100u);
    EXPECT_EQ(std::string(out), wide.substr(0, 100));
    n = escape_log_text(("x" + wide).c_str(), out, sizeof out);
    EXPECT_EQ(n, 99u);
    n = escape_log_text("\x01\x01\x01", out, 10);
    EXPECT_EQ(std::string(out), "\\x01\\x01") << "an escape is not cut";
}

TEST_F(PanicTest, APanicReasonFromAFileIsShownAndLoggedEscaped) {
    EXPECT_EXIT(panic("bad name %s in file", "ev\x1B[2J\r\nil\xA4"),
                ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_EQ(read_file("screen"), "\xA5\xD7\xA5\xED\xA5\xB0\xA5\xE9\xA5\xE0\xA4\xCE\xBD\xE9"
                                   "\xB4\xFC\xB2\xBD\xA4\xCB\xBC\xBA\xC7\xD4\xA4\xB7\xA4\xBF"
                                   "\xA1\xA5\nbad name ev\\x1B[2J il\\xA4 in file\n\n\n")
        << test_support::as_utf8(read_file("screen"));
    std::string log = read_file("paniclog");
    EXPECT_TRUE(is_log_line(log, "panic bad name ev\\x1B[2J il\\xA4 in file"))
        << test_support::as_utf8(log);
}

} // namespace
