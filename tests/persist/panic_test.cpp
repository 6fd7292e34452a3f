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
    void SetUp() override {
        PersistTest::SetUp();
        marker() = path("windows-closed");
        screen() = path("screen");
        windowprocs.win_exit_qzwindows = exit_windows;
        windowprocs.win_raw_print = raw_to_file;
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
    EXPECT_TEXT_EQ(read_file("screen"), "プログラムの初期化に失敗した．\nboom 42\n");
}

TEST_F(PanicTest, TheWindowsAreClosedWhenTheyWereUp) {
    iflags.window_inited = 1;
    EXPECT_EXIT(panic("window %s", "trouble"), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_TRUE(exists("windows-closed"));
    EXPECT_TEXT_EQ(read_file("screen"), "\r\nOops...\nプログラムの初期化に失敗した．\nwindow trouble\n");
    EXPECT_NE(read_file("paniclog").find(": panic window trouble\n"), std::string::npos);
}

TEST_F(PanicTest, APanicInsideAPanicAbortsAtOnce) {
    program_state.panicking = 1;
    EXPECT_EXIT(panic("again"), ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_FALSE(exists("paniclog"));
}

// The save cannot be made yet, so the game's files are all there is to recover it from.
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

} // namespace
