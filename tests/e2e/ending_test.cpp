// Every way a game ends, seen from the files it leaves: quitting, leaving by the up stairs, a
// closed terminal, a termination request, a killed process and the recovery question; and the
// shared lock, which no ending leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/run_game.h"
#include "support/left_lock.h"
#include "support/seen.h"
#include "support/wrapped_text.h"

namespace {

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

// A game on the terminal presenter whose keyboard is a pipe held by the test: it waits at
// its key reads for as long as the test likes.
struct waiting_game {
    pid_t pid = -1;
    int keys = -1; // write end of the keyboard
    std::string out;

    waiting_game(const temp_game_dir &dir, const std::vector<std::string> &args) {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        out = dir.file(".waiting-out");
        const pid_t starter = getpid();
        pid = fork();
        if (pid == 0) {
            test_support::child_takes_own_group(starter);
            dup2(fds[0], STDIN_FILENO);
            close(fds[0]);
            close(fds[1]);
            int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(o, STDOUT_FILENO);
            dup2(o, STDERR_FILENO);
            setenv("MORVANE_PRESENTER", "tty", 1);
            setenv("TERM", "xterm-256color", 1);
            setenv("ZETHRUNDIR", dir.path().c_str(), 1);
            setenv("MORVANE_CLOCK", "1704067200", 1);
            for (const char *v : {"MORVANE_KEYS", "MORVANE_DUMP", "MORVANEOPTIONS", "KELMDIR"}) {
                unsetenv(v);
            }
            std::vector<char *> argv = {const_cast<char *>(ZETHRUN_PATH)};
            for (const std::string &a : args) {
                argv.push_back(const_cast<char *>(a.c_str()));
            }
            argv.push_back(nullptr);
            execv(ZETHRUN_PATH, argv.data());
            _exit(122);
        }
        close(fds[0]);
        keys = fds[1];
    }
    ~waiting_game() {
        if (keys >= 0) {
            close(keys);
        }
        if (pid > 0) {
            test_support::child_group(pid).end(); // with all it started
        }
    }
    // Waits (bounded) until the game has written `text` to its terminal.
    bool says(const std::string &text) const {
        for (int i = 0; i < 1000 && read_file(out).find(text) == std::string::npos; i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return read_file(out).find(text) != std::string::npos;
    }
    // Waits (bounded) until `path` exists.
    static bool appears(const std::string &path) {
        for (int i = 0; i < 200 && !exists(path); i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return exists(path);
    }
    // The exit status, or -1 when the game is still running after `ms`.
    int wait_end(int ms) {
        for (int waited = 0; waited <= ms; waited += 10) {
            int st = 0;
            if (waitpid(pid, &st, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
};

const std::vector<std::string> kAlice = {"-n", "-@", "-u", "Alice"};

// A game under the name killed outright (kill -9) in the middle of play: its files stay.
void leave_killed_game(const temp_game_dir &dir) {
    waiting_game g(dir, kAlice);
    ASSERT_TRUE(waiting_game::appears(dir.file("Alice.0")));
    ASSERT_TRUE(g.says("--More--")) << read_file(g.out); // in play, the story told
    kill(g.pid, SIGKILL);
    g.wait_end(20000);
}

// After an ending, the same name starts a new game at once.
void expect_name_free(const temp_game_dir &dir) {
    EXPECT_FALSE(exists(dir.file("Alice.0")));
    EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    game_run again = run_game(kAlice, dir.path(), {}, ".\n");
    EXPECT_EQ(again.status, 3) << again.out;
    EXPECT_EQ(again.out.find("Recover?"), std::string::npos) << again.out;
}

// The questions of the end of a game answered no, and the closing window dismissed.
const std::string kEndAnswers = "n\nn\nn\nsp\nsp\n";

TEST(Ending, QuittingFromInsideEndsCleanlyWithTheFarewell) {
    struct way {
        const char *name;
        std::string keys;
    };
    // The first key takes the greeting's --More-- away.
    const way ways[] = {
        {"#quit", "sp\n#\nquit\n^J\ny\n"},
        {"M-q", "sp\n0xf1\ny\n"},
        {"the game menu", "sp\n~\ng\nq\ny\n"},
    };
    for (const way &w : ways) {
        SCOPED_TRACE(w.name);
        temp_game_dir dir;
        // the closing window, kept on the screen while it waits
        game_run shown = run_game(kAlice, dir.path(), {}, w.keys + "n\nn\nn\n");
        EXPECT_EQ(shown.status, 3) << shown.out;
        EXPECT_NE(shown.screen.find("のAlice．．．"), std::string::npos) << shown.screen;
        EXPECT_NE(shown.screen.find("抜けたとき，あなたはレベル1で"), std::string::npos)
            << shown.screen;
        temp_game_dir whole;
        game_run run = run_game(kAlice, whole.path(), {}, w.keys + kEndAnswers);
        EXPECT_EQ(run.status, 0) << run.out << run.screen;
        // the ending is logged, and the score list follows the closed windows
        EXPECT_NE(
            test_support::as_utf8(read_file(whole.file("logfile"))).find(" Alice,抜けた Conduct="),
            std::string::npos);
        EXPECT_NE(run.out.find("Alice-"), std::string::npos) << run.out;
        expect_name_free(whole);
    }
}

TEST(Ending, QuitAnsweredNoGoesOn) {
    temp_game_dir dir;
    game_run run = run_game(kAlice, dir.path(), {}, "sp\n0xf1\nn\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(exists(dir.file("Alice.0")));
}

TEST(Ending, UpStairsOnTheFirstLevelLeavesTheDungeon) {
    temp_game_dir dir;
    game_run shown = run_game(kAlice, dir.path(), {no_pet()}, "sp\n<\ny\nn\nn\nn\n");
    EXPECT_NE(shown.screen.find("あなたは0ポイントマークし迷宮から脱出した．"), std::string::npos)
        << shown.screen;
    EXPECT_NE(shown.screen.find("のAlice．．．"), std::string::npos) << shown.screen;
    // the pet beside the hero leaves too: named on a line of its own, its hit points scored
    temp_game_dir with_pet;
    game_run both = run_game(kAlice, with_pet.path(), {}, "sp\n<\ny\nn\nn\nn\n");
    std::vector<std::string> rows = rows_of(both.screen);
    auto pet_line = std::find_if(rows.begin(), rows.end(), [](const std::string &r) {
        return r.rfind("あなたと", 0) == 0 && r.find("は") != std::string::npos;
    });
    ASSERT_NE(pet_line, rows.end()) << both.screen;
    ASSERT_NE(pet_line + 1, rows.end()) << both.screen;
    EXPECT_NE((pet_line + 1)->find("ポイントマークし迷宮から脱出した．"), std::string::npos)
        << both.screen;
    EXPECT_EQ((pet_line + 1)->rfind("0ポイント", 0), std::string::npos) << both.screen;
    temp_game_dir whole;
    game_run run = run_game(kAlice, whole.path(), {}, "sp\n<\ny\n" + kEndAnswers);
    EXPECT_EQ(run.status, 0) << run.out << run.screen;
    EXPECT_NE(
        test_support::as_utf8(read_file(whole.file("logfile"))).find(" Alice,脱出した Conduct="),
        std::string::npos);
    expect_name_free(whole);
}

// A debug-mode hero who wished for the treasures a won game counts leaves by the up stairs:
// the closing window lists every one of them by its Japanese name, with its worth.
TEST(Ending, TheTreasuresCarriedOutAreListedInJapanese) {
    std::string keys = "sp\nsp\nsp\nsp\n";
    for (const char *wish :
         {"Bell of Opening", "Candelabrum of Invocation", "Book of the Dead", "Mjollnir",
          "2 rubies", "amulet of ESP", "3 worthless pieces of blue glass"}) {
        keys += std::string("^W\n") + wish + "\n^J\n";
    }
    temp_game_dir dir;
    game_run run =
        run_game({"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"}, dir.path(),
                 {laid_levels(dir, small_room_with("")), no_pet()}, keys + "<\ny\nn\nn\nn\nn\nn\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    auto first = std::find_if(rows.begin(), rows.end(), [](const std::string &r) {
        return r.find("ポイントマークし迷宮から脱出した．") != std::string::npos;
    });
    ASSERT_NE(first, rows.end()) << run.screen;
    auto last = std::find_if(first, rows.end(), [](const std::string &r) {
        return r.find("枚の金貨を持って") != std::string::npos;
    });
    ASSERT_NE(last, rows.end()) << run.screen;
    const std::vector<std::string> tally(first + 1, last);
    for (const char *line :
         {"開放の鐘(5000ゴールド，12500ポイントの価値)，",
          "招魂の燭台(5000ゴールド，12500ポイントの価値)，",
          "死者の書(10000ゴールド，25000ポイントの価値)，",
          "ミョルニル(4000ゴールド，10000ポイントの価値)，",
          "1個のテレパシーの魔除け(150ゴールドの価値)，", "2個のルビー(7000ゴールドの価値)，",
          "3個の価値のない色つきガラス，"}) {
        EXPECT_NE(std::find(tally.begin(), tally.end(), line), tally.end()) << line << "\n"
                                                                            << run.screen;
    }
    EXPECT_EQ(tally.size(), 7u) << run.screen;
    for (const std::string &row : tally) {
        EXPECT_EQ(row.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                  std::string::npos)
            << row;
    }
}

// After a hangup the game is in its save file, and the name starts it again where it was.
void expect_saved_and_resumed(const temp_game_dir &dir) {
    EXPECT_TRUE(exists(dir.file("Alice.sav")));
    EXPECT_FALSE(exists(dir.file("Alice.1")));
    expect_name_free(dir);
    EXPECT_FALSE(exists(dir.file("Alice.sav"))) << "a restored game's save file goes";
}

TEST(Ending, HangupAndTerminationSaveTheGameAndFreeTheName) {
    for (int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(sig);
        temp_game_dir dir;
        waiting_game g(dir, kAlice);
        ASSERT_TRUE(waiting_game::appears(dir.file("Alice.0")));
        ASSERT_TRUE(g.says("--More--")) << read_file(g.out); // in play, the story told
        kill(g.pid, sig);
        EXPECT_NE(g.wait_end(20000), -1) << "still running after the signal";
        expect_saved_and_resumed(dir);
    }
}

TEST(Ending, ClosedTerminalSavesTheGame) {
    temp_game_dir dir;
    waiting_game g(dir, kAlice);
    ASSERT_TRUE(waiting_game::appears(dir.file("Alice.0")));
    ASSERT_TRUE(g.says("--More--")) << read_file(g.out); // in play, the story told
    close(g.keys);                                       // the keyboard is gone
    g.keys = -1;
    EXPECT_NE(g.wait_end(20000), -1);
    expect_saved_and_resumed(dir);
}

TEST(Ending, SecondGameUnderANameInUseIsToldSo) {
    temp_game_dir dir;
    waiting_game g(dir, kAlice);
    ASSERT_TRUE(waiting_game::appears(dir.file("Alice.0")));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    game_run second = run_game(kAlice, dir.path(), {}, ".\n");
    EXPECT_EQ(second.status, 1) << second.out;
    EXPECT_NE(second.out.find("A game under this name is being played now"), std::string::npos)
        << second.out;
    EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    EXPECT_TRUE(exists(dir.file("Alice.0"))); // the running game's lock is untouched
    kill(g.pid, SIGTERM);
    EXPECT_NE(g.wait_end(1000), -1);
}

TEST(Ending, KilledGameIsOfferedForRecoveryAndNoAnswerLeavesTheSharedLock) {
    temp_game_dir dir;
    leave_killed_game(dir);
    ASSERT_TRUE(exists(dir.file("Alice.0")));
    // the question is asked on the game's screen once its windows are up
    game_run run = run_game(kAlice, dir.path(), {}, "n\n^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    EXPECT_TRUE(exists(dir.file("Alice.0"))); // kept for a recovery that can read it
}

TEST(Ending, KilledGameIsRecoveredFromItsCheckpoint) {
    temp_game_dir dir;
    leave_killed_game(dir);
    game_run run = run_game(kAlice, dir.path(), {}, "y\n^J\nsp\n");
    EXPECT_EQ(run.status, 3) << run.out << run.screen;
    EXPECT_EQ(run.out.find("Couldn't recover"), std::string::npos) << run.out;
    EXPECT_NE(run.screen.find("Alice"), std::string::npos) << run.screen;
    EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    EXPECT_FALSE(exists(dir.file("Alice.sav"))) << "the rebuilt save was restored";
}

TEST(Ending, HangupAtTheRecoveryQuestionLeavesNoSharedLock) {
    temp_game_dir dir;
    leave_killed_game(dir);
    waiting_game asked(dir, kAlice);
    ASSERT_TRUE(waiting_game::appears(asked.out));
    for (int i = 0; i < 100 && read_file(asked.out).find("Recover?") == std::string::npos; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(exists(dir.file("QZPERM_lock"))); // held while the question waits
    kill(asked.pid, SIGHUP);
    EXPECT_NE(asked.wait_end(1000), -1);
    EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    EXPECT_TRUE(exists(dir.file("Alice.0"))); // the old game's files are not this game's
}

TEST(Ending, StaleSharedLockIsTakenOver) {
    const pid_t gone = test_support::gone_process_id();
    struct left_lock {
        const char *name;
        std::string content;
        std::string told; // after the lock's name (the screen may break the line further on)
    };
    const left_lock cases[] = {
        {"its process gone", std::to_string(gone) + "\n",
         "はプロセス" + std::to_string(gone) + "が残したまま"},
        {"empty: its game killed between making it and writing its id", "", "は持ち主の名のない"},
    };
    for (const left_lock &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir;
        ASSERT_TRUE(test_support::leave_lock(dir.file("QZPERM_lock"), c.content, 60));
        // on the terminal presenter, whose output keeps every text the screen showed; the text
        // waits for Enter so that the player reads it
        waiting_game g(dir, kAlice);
        std::string shown;
        for (int i = 0; i < 200 && shown.find("Hit <Enter>") == std::string::npos; i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            shown = read_file(g.out);
        }
        EXPECT_NE(shown.find(dir.file("QZPERM_lock") + c.told), std::string::npos) << shown;
        EXPECT_NE(shown.find("引き継いだ．"), std::string::npos) << shown;
        ASSERT_EQ(write(g.keys, "\r", 1), 1);
        ASSERT_TRUE(waiting_game::appears(dir.file("Alice.0")));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(shown.find("I give up"), std::string::npos) << shown;
        EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
        kill(g.pid, SIGTERM);
        EXPECT_NE(g.wait_end(1000), -1);
    }
}

// A start killed outright while it holds the start-up lock (at the recovery question) leaves the
// lock file; every later start, under any name, takes it over and plays.
TEST(Ending, AStartKilledHoldingTheSharedLockBlocksNoLaterStart) {
    temp_game_dir dir;
    leave_killed_game(dir);
    waiting_game asked(dir, kAlice);
    for (int i = 0; i < 100 && read_file(asked.out).find("Recover?") == std::string::npos; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(exists(dir.file("QZPERM_lock")));
    kill(asked.pid, SIGKILL);
    EXPECT_NE(asked.wait_end(1000), -1);
    ASSERT_TRUE(exists(dir.file("QZPERM_lock"))); // nothing could remove it
    for (const char *name : {"Bob", "Carol"}) {
        SCOPED_TRACE(name);
        game_run run = run_game({"-n", "-@", "-u", name}, dir.path(), {}, "^J\n.\n");
        EXPECT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_EQ(run.screen.find("I give up"), std::string::npos) << run.screen;
        EXPECT_EQ(run.out.find("Quitting"), std::string::npos) << run.out;
        EXPECT_TRUE(exists(dir.file(std::string(name) + ".0"))) << run.out << run.screen;
        EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    }
}

// A new game killed at each of its first changes to a file, the start-up lock's making and the
// writing of its id among them: whatever it left, the next start under another name plays.
TEST(Ending, AStartKilledAtAnyChangeOfItsLockBlocksNoLaterStart) {
    bool lock_left = false, empty_left = false;
    for (int at = 1; at <= 8; at++) {
        SCOPED_TRACE("killed at change " + std::to_string(at));
        temp_game_dir dir;
        game_run killed = run_game({"-n", "-@", "-u", "Alice"}, dir.path(),
                                   {{"MORVANE_CRASH_AT", std::to_string(at)}});
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.out;
        lock_left = lock_left || exists(dir.file("QZPERM_lock"));
        empty_left = empty_left || (exists(dir.file("QZPERM_lock")) &&
                                    read_file(dir.file("QZPERM_lock")).empty());
        game_run run = run_game({"-n", "-@", "-u", "Bob"}, dir.path(), {}, "^J\n.\n");
        EXPECT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_EQ(run.screen.find("I give up"), std::string::npos) << run.screen;
        EXPECT_TRUE(exists(dir.file("Bob.0"))) << run.out << run.screen;
        EXPECT_FALSE(exists(dir.file("QZPERM_lock")));
    }
    EXPECT_TRUE(lock_left && empty_left) << "no kill came while the lock was held";
}

TEST(Ending, InterruptAtTheRoleQuestionLeavesNoLevelFile) {
    temp_game_dir dir;
    waiting_game g(dir, {"-n", "-u", "Alice"});
    ASSERT_TRUE(waiting_game::appears(dir.file("Alice.0")));
    // interrupted at the question itself, however long a busy machine takes to ask it
    ASSERT_TRUE(g.says("[ynq]")) << read_file(g.out);
    kill(g.pid, SIGINT);
    EXPECT_NE(g.wait_end(20000), -1);
    EXPECT_FALSE(exists(dir.file("Alice.0")));
}

TEST(Ending, FatalErrorBeforeTheHeroLeavesNoLevelFile) {
    temp_game_dir dir;
    // a first library without the dungeon's description: the game lock is taken, then the
    // dungeon cannot be made
    write_file(dir.file("other.txt"), "nothing here\n");
    const std::string pack = std::string(MORVANE_GAMEDIR) + "/librarian '" + dir.file("qzshare") +
                             "' other='" + dir.file("other.txt") + "'";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    game_run run = run_game(kAlice, dir.path(), {}, "^J\n^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(read_file(dir.file("paniclog")).find("qzshare\" file!"), std::string::npos);
    EXPECT_FALSE(exists(dir.file("Alice.0"))) << run.out;
}

// The library that is missing is the one the refusal names, before the game lock is taken.
TEST(Ending, MissingUserLibraryIsNamed) {
    temp_game_dir dir;
    unlink(dir.file("qzushare").c_str());
    game_run run = run_game(kAlice, dir.path(), {}, "^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(test_support::holds_wrapped(run.out, "Cannot open the data library " +
                                                         dir.file("qzushare") +
                                                         " (No such file or directory)."))
        << run.out;
    EXPECT_FALSE(exists(dir.file("Alice.0"))) << run.out;
}

} // namespace
