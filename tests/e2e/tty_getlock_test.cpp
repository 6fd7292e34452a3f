// The game lock at start-up: the recovery question before the windows are up and its answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "e2e/run_game.h"

namespace {

bool file_exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

const char kQuestion[] = "There are files from a game in progress under your name. Recover? [yn]";

// Level file 0 of a game in progress whose checkpoint cannot be read back: the instance
// number, the hero's level and the first bytes of the save name.
const std::string kLeftLock = std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8) + "Alice.sav";

// A game in progress under the name "Alice": its lock and one level file.
void leave_game(const temp_game_dir &dir) {
    write_file(dir.file("Alice.0"), kLeftLock);
    write_file(dir.file("Alice.1"), "level one");
}

TEST(TtyGetlock, QuestionIsAskedOnTheConsole) {
    temp_game_dir dir;
    leave_game(dir);
    // One key that is no answer, then the keys run out while the question waits.
    game_run run = run_game({"-u", "Alice"}, dir.path(), {}, "x\n");
    EXPECT_EQ(3, run.status) << run.out;
    EXPECT_NE(std::string::npos, run.screen.find(kQuestion)) << run.screen;
    EXPECT_EQ(std::string::npos, run.screen.find("Recover? [yn]x")) << "x is not shown";
}

TEST(TtyGetlock, AnswersToTheRecoveryQuestion) {
    struct Case {
        const char *keys;
        const char *what;
        const char *message; // besides the question; null for the empty line
    } cases[] = {
        {"n\n^J\n", "n then Enter declines", nullptr},
        {"^J\n", "Enter alone declines", nullptr},
        {"y\nx\n^J\n", "x takes the y back", nullptr},
        {"Y\n^J\n", "Y then Enter recovers", "Couldn't recover old game."},
        {"n\ny\n^J\n", "the key typed last counts", "Couldn't recover old game."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        leave_game(dir);
        game_run run = run_game({"-u", "Alice"}, dir.path(), {}, c.keys);
        EXPECT_EQ(1, run.status) << run.out;
        if (c.message) {
            EXPECT_NE(std::string::npos, run.out.find(c.message)) << run.out;
        } else {
            EXPECT_EQ(std::string::npos, run.out.find("Couldn't recover")) << run.out;
            EXPECT_NE(std::string::npos, run.out.find("\n")) << "an empty line";
        }
        // Nothing of the old game is touched, and the shared lock is given back.
        EXPECT_EQ(kLeftLock, read_file(dir.file("Alice.0")));
        EXPECT_EQ("level one", read_file(dir.file("Alice.1")));
        EXPECT_FALSE(file_exists(dir.file("QZPERM_lock")));
    }
}

TEST(TtyGetlock, NoQuestionWithoutAGameInProgress) {
    temp_game_dir dir;
    game_run run = run_game({"-u", "Alice"}, dir.path(), {}, "sp\n");
    EXPECT_EQ(std::string::npos, run.out.find(kQuestion)) << run.out;
    EXPECT_NE(1, run.status) << run.out;
    std::string lock = read_file(dir.file("Alice.0"));
    ASSERT_GE(lock.size(), 4u);
    EXPECT_EQ(std::string("\x01\x00\x00\x00", 4), lock.substr(0, 4));
    EXPECT_FALSE(file_exists(dir.file("QZPERM_lock")));
}

TEST(TtyGetlock, AnotherNamesFilesAskNothing) {
    temp_game_dir dir;
    leave_game(dir);
    game_run run = run_game({"-u", "Bob"}, dir.path(), {}, "sp\n");
    EXPECT_EQ(std::string::npos, run.out.find(kQuestion)) << run.out;
    EXPECT_EQ("level one", read_file(dir.file("Alice.1")));
}

} // namespace
