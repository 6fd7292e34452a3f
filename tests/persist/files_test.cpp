// File names, level files with the held level-0 lock, and the score-file lock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dungeon/dungeon.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist_fixture.h"
#include "support/left_lock.h"
#include "support/seen.h"

namespace {

class FilesTest : public PersistTest {
protected:
    void TearDown() override {
        n_dgns = 0;
        PersistTest::TearDown();
    }

    // Runs `what` in another process, as a second copy of the game would, and returns its
    // exit status.
    template <typename F> int in_other_process(F what) {
        pid_t pid = fork();
        if (pid == 0) {
            _exit(what());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // 0 when another game could open and hold the file, 1 when it is refused as in use.
    int other_game_opens(const std::string &name, int oflag) {
        std::string p = path(name);
        return in_other_process([&] {
            int fd = sopen_denyrw(p.c_str(), oflag, 0660);
            return fd >= 0 ? 0 : (errno == EACCES ? 1 : 2);
        });
    }

    int write_levelfile(int ledger, const std::string &bytes) {
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = create_levelfile(ledger, err);
        if (fd < 0) {
            return fd;
        }
        bufon();
        bwrite(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
        bflush(fd);
        bclose(fd);
        return 0;
    }
};

TEST_F(FilesTest, FullNamesJoinPrefixAndBaseName) {
    EXPECT_STREQ(fqname("record", SCOREPREFIX, 0), path("record").c_str());
    EXPECT_STREQ(fqname("x", LEVELPREFIX, 3), path("x").c_str());
    EXPECT_EQ(fqname("x", LEVELPREFIX, 3), fqn_filename_buffer[3]);

    const char *base = "record";
    fqn_prefix[SCOREPREFIX] = nullptr;
    EXPECT_EQ(fqname(base, SCOREPREFIX, 0), base);
    EXPECT_EQ(fqname(base, -1, 0), base);
    EXPECT_EQ(fqname(base, PREFIX_COUNT, 0), base);
    EXPECT_EQ(fqname(nullptr, DATAPREFIX, 0), nullptr);

    // A bad buffer number falls back to buffer 0, reported as a program error.
    EXPECT_EQ(fqname("y", DATAPREFIX, 7), fqn_filename_buffer[0]);
    EXPECT_NE(read_file("paniclog").find(": impossible Invalid fqn_filename_buffer specified: 7\n"),
              std::string::npos);

    // Prefix and name of 512 bytes or more: the name alone.
    std::string longname(FQN_MAX_FILENAME - strlen(prefix), 'n');
    EXPECT_EQ(fqname(longname.c_str(), DATAPREFIX, 1), longname.c_str());
    const std::string too_long = ": impossible fqname too long: " + std::string(prefix) + " + n";
    EXPECT_NE(read_file("paniclog").find(too_long), std::string::npos);
    longname.pop_back();
    EXPECT_STREQ(fqname(longname.c_str(), DATAPREFIX, 1), path(longname).c_str());
}

TEST_F(FilesTest, LevelFileNamesGetTheLedgerAsSuffix) {
    struct Case {
        const char *name;
        int ledger;
        const char *expect;
    };
    const Case cases[] = {
        {"1lock", 0, "1lock.0"},
        {"alice", 3, "alice.3"},
        {"alice.3", 12, "alice.12"},
        {"alice.bn", 255, "alice.255"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        char buf[LOCK_BUF];
        snprintf(buf, sizeof buf, "%s", c.name);
        set_levelfile_name(buf, c.ledger);
        EXPECT_STREQ(buf, c.expect);
    }
    // A name as long as the buffer is cut to leave room, never inside a two-byte character.
    char buf[LOCK_BUF];
    std::string name = "a" + std::string(44, '\xB0');
    snprintf(buf, sizeof buf, "%s", name.c_str());
    set_levelfile_name(buf, 1234);
    std::string got = buf;
    EXPECT_LT(got.size(), static_cast<size_t>(LOCK_BUF));
    EXPECT_EQ(got.substr(got.size() - 5), ".1234");
    EXPECT_EQ((got.size() - 5 - 1) % 2, 0u) << got;
}

TEST_F(FilesTest, LevelFilesAreWrittenMarkedAndRead) {
    snprintf(lock, sizeof lock, "%s", "alice");
    ASSERT_EQ(write_levelfile(3, "level three"), 0);
    EXPECT_TRUE(level_info[3] & LEVEL_FILE_EXISTS);
    EXPECT_EQ(read_file("alice.3"), "level three");
    EXPECT_FALSE(exists("alice.3.tmp"));

    char err[LEVELFILE_ERRBUF_SIZE] = "junk";
    int fd = open_levelfile(3, err);
    ASSERT_GE(fd, 0);
    EXPECT_STREQ(err, "");
    minit();
    char buf[11];
    EXPECT_EQ(mread(fd, buf, 11), 0);
    EXPECT_EQ(std::string(buf, 11), "level three");
    EXPECT_EQ(game_close(fd), 0);
}

TEST_F(FilesTest, LevelFileFailuresSayWhichFile) {
    static char missing[FQN_MAX_FILENAME];
    snprintf(missing, sizeof missing, "%s/no/such/dir/", dir.c_str());
    fqn_prefix[LEVELPREFIX] = missing;
    snprintf(lock, sizeof lock, "%s", "bob");
    char err[LEVELFILE_ERRBUF_SIZE];
    EXPECT_LT(create_levelfile(4, err), 0);
    EXPECT_TEXT_EQ(err, "地下4階のファイル\"bob.4\"を開けない(errno 2)．");
    EXPECT_FALSE(level_info[4] & LEVEL_FILE_EXISTS);
    EXPECT_LT(open_levelfile(5, err), 0);
    EXPECT_TEXT_EQ(err, "地下5階のファイル\"bob.5\"を開けない(errno 2)．");
    EXPECT_LT(open_levelfile(5, nullptr), 0);
    // a ledger past the table has no file: the error names the one asked for, not the last one
    EXPECT_LT(create_levelfile(MAXLINFO, err), 0);
    const std::string past = std::to_string(MAXLINFO);
    EXPECT_TEXT_EQ(err, "地下" + past + "階のファイル\"bob." + past + "\"を開けない(errno 22)．");
    EXPECT_LT(open_levelfile(-1, err), 0);
    EXPECT_TEXT_EQ(err, "地下-1階のファイル\"bob.-1\"を開けない(errno 22)．");
}

// A rewrite that dies part way (here in the unwritten-data panic) leaves the old level whole.
TEST_F(FilesTest, AFailedRewriteLeavesThePreviousLevelFile) {
    snprintf(lock, sizeof lock, "%s", "carol");
    ASSERT_EQ(write_levelfile(2, "the old level"), 0);
    int fd = create_levelfile(2, nullptr);
    bufon();
    bwrite(fd, "half of a new", 13);
    bclose(fd); // no flush: the file is not whole, and is not put in place
    EXPECT_TRUE(write_failed_at_close());
    EXPECT_EQ(read_file("carol.2"), "the old level");
    EXPECT_FALSE(exists("carol.2.tmp"));
}

TEST_F(FilesTest, DeletingFollowsTheFileExistsBit) {
    snprintf(lock, sizeof lock, "%s", "dave");
    write_file("dave.4", "not ours to delete");
    delete_levelfile(4);
    EXPECT_TRUE(exists("dave.4"));

    ASSERT_EQ(write_levelfile(5, "five"), 0);
    delete_levelfile(5);
    EXPECT_FALSE(exists("dave.5"));
    EXPECT_FALSE(level_info[5] & LEVEL_FILE_EXISTS);

    write_file("dave.0", "lock");
    delete_levelfile(0); // level file 0 goes regardless of its bit
    EXPECT_FALSE(exists("dave.0"));
}

TEST_F(FilesTest, ClearlocksRemovesEveryLevelFileOfTheGame) {
    snprintf(lock, sizeof lock, "%s", "erin");
    ASSERT_GE(create_levelfile(0, nullptr), 0);
    ASSERT_EQ(write_levelfile(1, "one"), 0);
    ASSERT_EQ(write_levelfile(7, "seven"), 0);
    n_dgns = 1;
    clearlocks();
    EXPECT_FALSE(exists("erin.0"));
    EXPECT_FALSE(exists("erin.1"));
    EXPECT_FALSE(exists("erin.7"));
    EXPECT_EQ(lftrack.fd, -1);
}

TEST_F(FilesTest, LevelFileZeroStaysHeldAcrossItsCloses) {
    snprintf(lock, sizeof lock, "%s", "fay");
    int fd = create_levelfile(0, nullptr);
    ASSERT_GE(fd, 0);
    int32_t pid = 1;
    ASSERT_EQ(write(fd, &pid, 4), 4);
    EXPECT_EQ(game_close(fd), 0);
    EXPECT_FALSE(lftrack.in_use);
    EXPECT_GE(lftrack.fd, 0); // reopened read-only, still held

    int rfd = open_levelfile(0, nullptr);
    ASSERT_GE(rfd, 0);
    EXPECT_TRUE(lftrack.in_use);
    int32_t back = 0;
    ASSERT_EQ(read(rfd, &back, 4), 4);
    EXPECT_EQ(back, 1);
    // Opening it again for reading gives the same descriptor from the start.
    EXPECT_EQ(open_levelfile(0, nullptr), rfd);
    back = 0;
    ASSERT_EQ(read(rfd, &back, 4), 4);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(game_close(rfd), 0);
}

TEST_F(FilesTest, TwoGamesCannotHoldOneNameAtOnce) {
    snprintf(lock, sizeof lock, "%s", "gil");
    int fd = create_levelfile(0, nullptr);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "\x01\x00\x00\x00", 4), 4);
    EXPECT_EQ(other_game_opens("gil.0", O_RDONLY), 1);
    // Trying to create it anew must not empty the running game's file.
    EXPECT_EQ(other_game_opens("gil.0", O_WRONLY | O_CREAT | O_TRUNC), 1);
    EXPECT_EQ(read_file("gil.0").size(), 4u);

    game_close(fd); // the many "closes" of a game keep the hold
    EXPECT_EQ(other_game_opens("gil.0", O_RDONLY), 1);
    open_levelfile(0, nullptr);
    game_close(lftrack.fd);
    EXPECT_EQ(other_game_opens("gil.0", O_RDONLY), 1);

    really_close(); // the game is over
    EXPECT_EQ(other_game_opens("gil.0", O_RDONLY), 0);
}

// A game that died left its level file 0 but holds nothing: the next game can open it (and
// start-up then offers to recover it).
TEST_F(FilesTest, AStaleLevelFileZeroCanBeOpened) {
    write_file("hal.0", std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(other_game_opens("hal.0", O_RDONLY), 0);
    snprintf(lock, sizeof lock, "%s", "hal");
    int fd = open_levelfile(0, nullptr);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(other_game_opens("hal.0", O_RDONLY), 1);
    EXPECT_EQ(read_file("hal.0").size(), 4u);
}

TEST_F(FilesTest, ScoreLockIsTakenAndGivenBack) {
    ASSERT_TRUE(lock_file("record", SCOREPREFIX, 60));
    EXPECT_TRUE(exists("record_lock"));
    EXPECT_TRUE(raw_prints().empty());
    EXPECT_TRUE(lock_file("record", SCOREPREFIX, 60)); // nested: nothing more is taken
    EXPECT_NE(read_file("paniclog").find(": impossible TRIED TO NEST LOCKS\n"), std::string::npos);
    unlock_file("record");
    EXPECT_TRUE(exists("record_lock"));
    unlock_file("record");
    EXPECT_FALSE(exists("record_lock"));
    // Free again.
    ASSERT_TRUE(lock_file("logfile", SCOREPREFIX, 10));
    unlock_file("logfile");
    EXPECT_FALSE(exists("logfile_lock"));
}

// Another game's lock is never removed nor taken: the wait ends in giving up.
TEST_F(FilesTest, AnotherGamesScoreLockIsNeverStolen) {
    write_file("record_lock", "4242\n");
    // the other game holds its lock as the host holds it for a running process
    int other = open(path("record_lock").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(lock_file("record", SCOREPREFIX, 3));
    EXPECT_EQ(read_file("record_lock"), "4242\n");
    const std::vector<std::string> expect = {
        "Waiting for access to " + path("record") + ".  (2 retries left).",
        "Waiting for access to " + path("record") + ".  (1 retries left).",
        "I give up.  Sorry.",
    };
    EXPECT_EQ(raw_prints(), expect);
    // The failed attempt left no nesting behind: once the other game lets go, it is taken.
    std::filesystem::remove(path("record_lock"));
    close(other);
    EXPECT_TRUE(lock_file("record", SCOREPREFIX, 3));
    unlock_file("record");
    EXPECT_FALSE(exists("record_lock"));
}

// A lock nobody holds was left by a game that is gone, however it ended: taken at the first try,
// with a word to the player, and given back as any other.
TEST_F(FilesTest, ALockLeftByAGoneGameIsTakenOverAndTold) {
    const pid_t gone = test_support::gone_process_id();
    struct Case {
        const char *name;
        std::string content;
        int age_s;        // how long ago the lock was written
        std::string told; // the word to the player; empty: nothing
    };
    const std::string left_by =
        "はプロセス" + std::to_string(gone) + "が残したまま誰も持っていない錠なので，引き継いだ．";
    const std::string nameless = "は持ち主の名のない置き去りの錠なので，引き継いだ．";
    const Case cases[] = {
        {"its process gone", std::to_string(gone) + "\n", 0, left_by},
        {"its process id reused by a process that holds nothing", std::to_string(getpid()) + "\n",
         0,
         "はプロセス" + std::to_string(getpid()) +
             "が残したまま誰も持っていない錠なので，引き継いだ．"},
        {"empty: killed between making it and writing its id", "", 60, nameless},
        // (its time a minute ahead, read as no age at all: however long a loaded machine takes
        // to come to the take, the lock is still one made this moment)
        {"empty and just made: another game taking it this moment", "", -60, ""},
    };
    for (const char *file : {"record", "logfile", "QZPERM"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.name);
            raw_prints().clear();
            const std::string lockname = std::string(file) + "_lock";
            ASSERT_TRUE(test_support::leave_lock(path(lockname), c.content, c.age_s));
            ASSERT_TRUE(lock_file(file, SCOREPREFIX, 10));
            std::vector<std::string> expect;
            if (!c.told.empty()) {
                expect.push_back(path(lockname) + c.told);
            }
            EXPECT_EQ(raw_prints(), expect);
            EXPECT_EQ(read_file(lockname), std::to_string(getpid()) + "\n");
            // held as this game's own: another game waits for it
            int other = open(path(lockname).c_str(), O_RDWR);
            EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
            close(other);
            unlock_file(file);
            EXPECT_FALSE(exists(lockname));
        }
    }
}

TEST_F(FilesTest, RecordFileIsCreatedWhenMissing) {
    check_recordfile();
    EXPECT_TRUE(exists("record"));
    write_file("record", "1 2 3\n");
    check_recordfile();
    EXPECT_EQ(read_file("record"), "1 2 3\n");
}

TEST_F(FilesTest, SaveFileNamesAreShortAndSafe) {
    struct Case {
        const char *name;
        const char *expect;
    };
    const Case cases[] = {
        {"Alexandria", "Alexandr.sav"},
        {"bob", "bob.sav"},
        {"a/b\\c:d", "a_b_c_d.sav"},
        {"x.y z", "x_y_z.sav"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        snprintf(plname, sizeof plname, "%s", c.name);
        set_savefile_name();
        EXPECT_STREQ(SAVEF, c.expect);
    }
    // A two-byte character that does not fit the 8 bytes is left out whole.
    snprintf(plname, sizeof plname, "%s", "abcdefgあ");
    set_savefile_name();
    EXPECT_STREQ(SAVEF, "abcdefg.sav");
    snprintf(plname, sizeof plname, "%s", "あいうえお");
    set_savefile_name();
    EXPECT_EQ(strlen(SAVEF), 8u + 4u);
    for (const char *p = SAVEF; *p; ++p) {
        EXPECT_NE(*p, '/');
    }
}

} // namespace

namespace {

class BonesTest : public FilesTest {};

TEST_F(BonesTest, BonesFilesAreNamedAfterTheirLevel) {
    level_id lev = {0, 5};
    char name[BONES_NAME_SIZE];
    char *id = set_bonesfile_name(name, &lev);
    EXPECT_STREQ(name, "bonD0.5");
    EXPECT_STREQ(id, "D0.5");
    lev.dlevel = 27;
    set_bonesfile_name(name, &lev);
    EXPECT_STREQ(name, "bonD0.27");
}

// Bones are written under the temporary name and appear under their own only when committed.
TEST_F(BonesTest, BonesAreCommittedFromTheTemporaryName) {
    snprintf(lock, sizeof lock, "%s", "kim.3");
    level_id lev = {0, 5};
    char *id = nullptr;
    char err[LEVELFILE_ERRBUF_SIZE];
    int fd = create_bonesfile(&lev, &id, err);
    ASSERT_GE(fd, 0);
    EXPECT_STREQ(id, "D0.5");
    EXPECT_STREQ(lock, "kim.bn");
    ASSERT_EQ(write(fd, "bones", 5), 5);
    game_close(fd);
    EXPECT_TRUE(exists("kim.bn"));
    EXPECT_FALSE(exists("bonD0.5"));
    commit_bonesfile(&lev);
    EXPECT_FALSE(exists("kim.bn"));
    EXPECT_EQ(read_file("bonD0.5"), "bones");

    id = nullptr;
    fd = open_bonesfile(&lev, &id);
    ASSERT_GE(fd, 0);
    EXPECT_STREQ(id, "D0.5");
    close(fd);
    EXPECT_TRUE(delete_bonesfile(&lev));
    EXPECT_FALSE(exists("bonD0.5"));
    EXPECT_FALSE(delete_bonesfile(&lev));
}

TEST_F(BonesTest, AnUncreatableBonesFileSaysWhich) {
    static char missing[FQN_MAX_FILENAME];
    snprintf(missing, sizeof missing, "%s/no/", dir.c_str());
    fqn_prefix[BONESPREFIX] = missing;
    snprintf(lock, sizeof lock, "%s", "lee");
    level_id lev = {0, 4};
    char *id = nullptr;
    char err[LEVELFILE_ERRBUF_SIZE];
    EXPECT_LT(create_bonesfile(&lev, &id, err), 0);
    EXPECT_TEXT_EQ(err, "地下D0.4階のファイル\"lee.bn\"を開けない(errno 2)．");
}

} // namespace

namespace {

class SaveFileTest : public FilesTest {};

// A save that fails part way leaves the previous save whole; a finished one replaces it.
TEST_F(SaveFileTest, ASaveIsPutInPlaceOnlyWhenFinished) {
    snprintf(plname, sizeof plname, "%s", "mona");
    set_savefile_name();
    int fd = create_savefile();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "first", 5), 5);
    EXPECT_FALSE(exists("mona.sav"));
    EXPECT_EQ(game_close(fd), 0);
    EXPECT_EQ(read_file("mona.sav"), "first");
    EXPECT_FALSE(exists("mona.sav.tmp"));

    int wfd = create_savefile();
    bufon();
    bwrite(wfd, "second, half written", 20);
    bclose(wfd); // no flush: not whole, so not put in place
    EXPECT_TRUE(write_failed_at_close());
    EXPECT_EQ(read_file("mona.sav"), "first");
    EXPECT_FALSE(exists("mona.sav.tmp"));

    fd = create_savefile();
    bufon();
    bwrite(fd, "second", 6);
    bflush(fd);
    bclose(fd);
    EXPECT_EQ(read_file("mona.sav"), "second");
    EXPECT_EQ(delete_savefile(), 0);
    EXPECT_FALSE(exists("mona.sav"));
}

TEST_F(SaveFileTest, TheSaveFileNameIsWrittenWhole) {
    snprintf(plname, sizeof plname, "%s", "nell");
    set_savefile_name();
    int fd = open(path("name").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    save_savefile_name(fd);
    close(fd);
    std::string got = read_file("name");
    ASSERT_EQ(got.size(), static_cast<size_t>(SAVEF_SIZE));
    EXPECT_EQ(got.substr(0, 9), std::string("nell.sav\0", 9));
}

} // namespace
