// The test harness: a key script is typed, and when it runs out the screen is dumped and the
// program ends with status 3. Each case runs in a child process.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/machine/machine_fixture.h"

namespace {

std::string write_file(const std::string &name, const std::string &text) {
    std::string path = temp_path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::vector<std::string> read_lines(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Starts the machine afresh with the given script and dump file (in the child).
void start_with(const std::string &keys, const std::string &dump) {
    mach_shutdown();
    setenv("MORVANE_PRESENTER", "headless", 1);
    setenv("MORVANE_KEYS", keys.c_str(), 1);
    setenv("MORVANE_DUMP", dump.c_str(), 1);
    mach_init();
    mach_reset();
    bios_set_cursor(0, 0);
}

// Echoes every key read as "scan/char" on row 0, then reads one key too many.
void echo_keys(int count) {
    char buf[32];
    for (int i = 0; i < count; ++i) {
        int k = bios_read_key();
        std::snprintf(buf, sizeof buf, "%02X/%02X ", (k >> 8) & 0xFF, k & 0xFF);
        con_write(buf, std::strlen(buf));
    }
    mach_set_console_code(1);
    con_write("\r\n\x82\xA0", 4);
    bios_read_key();
    std::exit(0); // not reached: the script is used up
}

} // namespace

class HarnessTest : public MachineTest {
protected:
    void TearDown() override {
        unsetenv("MORVANE_KEYS");
        unsetenv("MORVANE_DUMP");
        for (const std::string &f : made_) {
            std::remove(f.c_str());
        }
    }
    // A key script for this test, removed when it ends.
    std::string script(const std::string &name, const std::string &text) {
        made_.push_back(write_file(name, text));
        return made_.back();
    }

private:
    std::vector<std::string> made_;
};

TEST_F(HarnessTest, ScriptRunsOutIntoADumpAndStatus3) {
    struct {
        const char *what;
        const char *text;
        int keys;
        const char *typed;
    } cases[] = {
        {"every kind of line", "^[\n\nsp\n0x41\nab\n48:00:2\n^J\n", 7,
         "01/1B 39/20 1E/41 1E/61 30/62 48/00 1C/0A"},
        // the carriage return is no key of its own, and the last line needs no newline
        {"a last line without its newline", "x\r\nab", 3, "2D/78 1E/61 30/62"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        std::string keys = script("harness_keys.txt", k.text);
        std::string dump = temp_path("harness_dump.txt");
        std::remove(dump.c_str());
        EXPECT_EXIT(
            {
                start_with(keys, dump);
                echo_keys(k.keys);
            },
            testing::ExitedWithCode(3), "");
        std::vector<std::string> lines = read_lines(dump);
        ASSERT_EQ(lines.size(), 25u);
        EXPECT_EQ(lines[0], k.typed);
        EXPECT_EQ(lines[1], "あ");
        std::remove(dump.c_str());
    }
}

TEST_F(HarnessTest, InVgaModeThePictureIsDumpedBesideTheText) {
    std::string keys = script("harness_vga.txt", "\n");
    std::string dump = temp_path("harness_vga_dump.txt");
    EXPECT_EXIT(
        {
            start_with(keys, dump);
            bios_set_mode(0x12);
            bios_read_key();
            std::exit(0);
        },
        testing::ExitedWithCode(3), "");
    std::ifstream ppm(dump + ".ppm", std::ios::binary);
    std::string magic(2, '\0');
    ppm.read(magic.data(), 2);
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(read_lines(dump).size(), 30u);
    std::remove(dump.c_str());
    std::remove((dump + ".ppm").c_str());
}

TEST_F(HarnessTest, EmptyScriptEndsAtTheFirstReadAndNoDumpIsNeeded) {
    std::string keys = script("harness_empty.txt", "\n\n");
    EXPECT_EXIT(
        {
            start_with(keys, "");
            bios_read_key();
            std::exit(0);
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(HarnessTest, KeyWaitingDoesNotDrainTheScript) {
    std::string keys = script("harness_wait.txt", "x\n");
    std::string dump = temp_path("harness_wait_dump.txt");
    EXPECT_EXIT(
        {
            start_with(keys, dump);
            while (bios_key_waiting()) {
                bios_read_key();
            }
            std::exit(bios_read_key() == 0x2D78 ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
    std::remove(dump.c_str());
}

TEST_F(HarnessTest, ScriptGoesOnWhenTheMachineStartsAgain) {
    std::string keys = script("harness_again.txt", "a\nb\n");
    EXPECT_EXIT(
        {
            start_with(keys, "");
            mach_init(); // a second start while running changes nothing
            EXPECT_TRUE(mach_running());
            int first = bios_read_key() & 0xFF;
            mach_shutdown();
            EXPECT_FALSE(mach_running());
            mach_init();
            int second = bios_read_key() & 0xFF;
            std::exit(first == 'a' && second == 'b' ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
}

TEST_F(HarnessTest, HangupWithoutCallbackRestoresAndExits) {
    EXPECT_EXIT(
        {
            mach_push_key(0x1E, 'a', 0);
            raise(SIGHUP);
            bios_read_key();
            std::exit(0);
        },
        testing::ExitedWithCode(128 + SIGHUP), "");
}

namespace {
void save_and_leave() {
    std::exit(42);
}
void go_on_without_the_player() {}
} // namespace

// A callback that returns leaves the program to finish without its player: the keys typed
// ahead are not taken, every read is Escape at once, and no key is ever waiting.
TEST_F(HarnessTest, HangupCallbackThatReturnsLeavesOnlyEscapeKeys) {
    EXPECT_EXIT(
        {
            mach_on_hangup(go_on_without_the_player);
            raise(SIGHUP);
            mach_push_key(0x1E, 'a', 0);
            const int first = bios_read_key();
            const int second = bios_read_key();
            const bool waiting = bios_key_waiting();
            std::exit(first == 0x011B && second == 0x011B && !waiting && mach_hung_up() ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
}

// A program let go on without its player that never stops asking (a wait for a key no Escape
// gives) is ended, with the status of the hang-up, where it spun for ever on a terminal that was
// gone; an ending that asks a few hundred questions and lists runs to its own end.
TEST_F(HarnessTest, AProgramThatGoesOnAskingAfterTheHangupEnds) {
    struct asking_case {
        const char *name;
        int sig;
        long keys; // read before the program ends of itself; -1 never
        int status;
    };
    const asking_case cases[] = {
        {"a wait for ever after a closed terminal", SIGHUP, -1, 128 + SIGHUP},
        {"a wait for ever after a termination request", SIGTERM, -1, 128 + SIGTERM},
        {"an ending of many questions", SIGHUP, 500, 7},
    };
    for (const asking_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                mach_on_hangup(go_on_without_the_player);
                raise(c.sig);
                for (long n = 0; c.keys < 0 || n < c.keys; n++) {
                    if (bios_read_key() != 0x011B) {
                        std::exit(1);
                    }
                }
                std::exit(7);
            },
            testing::ExitedWithCode(c.status), "");
    }
}

namespace {
// A save at a hang-up that a second signal reaches (the terminal's SIGHUP, then a termination
// request) goes on to its end: the keys it waits for are Escape, and the program is not ended
// under it.
void save_that_a_second_signal_reaches() {
    raise(SIGTERM);
    const int first = bios_read_key();
    raise(SIGHUP);
    const int second = bios_read_key();
    std::exit(first == 0x011B && second == 0x011B ? 11 : 1);
}
} // namespace

TEST_F(HarnessTest, ASecondHangupDoesNotEndTheSaveOfTheFirst) {
    EXPECT_EXIT(
        {
            mach_on_hangup(save_that_a_second_signal_reaches);
            raise(SIGHUP);
            (void)bios_read_key();
            std::exit(1);
        },
        testing::ExitedWithCode(11), "");
}

namespace {
// A save at a hang-up that stops at a --More--: the key it waits for is Escape, never one typed
// ahead (nor the end of the keys).
void save_that_waits_for_a_key() {
    mach_push_key(0x1E, 'a', 0);
    const int key = bios_read_key();
    std::exit(key == 0x011B && mach_hung_up() ? 9 : 1);
}
} // namespace

TEST_F(HarnessTest, AKeyTheHangupCallbackWaitsForIsEscape) {
    EXPECT_EXIT(
        {
            mach_on_hangup(save_that_waits_for_a_key);
            raise(SIGHUP);
            (void)bios_read_key();
            std::exit(1);
        },
        testing::ExitedWithCode(9), "");
}

TEST_F(HarnessTest, HangupCallsTheCallbackAtTheNextKeyRead) {
    EXPECT_EXIT(
        {
            mach_on_hangup(save_and_leave);
            raise(SIGTERM); // noted only: the program goes on until it reads a key
            mach_push_key(0x1E, 'a', 0);
            con_write("still here", 10);
            bios_read_key();
            std::exit(0);
        },
        testing::ExitedWithCode(42), "");
}
