// Host services: DOS names to host paths, files through them, the clock, the DOS glue.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "machine/host.h"
#include "tests/machine/machine_fixture.h"

using HostTest = MachineTest;

TEST_F(HostTest, DosNamesMapToHostPaths) {
    struct {
        int kcode;
        const char *dos;
        const char *host;
    } cases[] = {
        {1, "C:\\GAMES\\ZETH\\save.0", "/GAMES/ZETH/save.0"},
        {1, "d:record", "record"},
        {1, "dir\\sub/file", "dir/sub/file"},
        {1, "\x83\x5C\x83\x5C.0", "ソソ.0"}, // 5Ch trail bytes are no separators
        {1, "save\\\x83\x5C\\x", "save/ソ/x"},
        {0, "save\\\xA5\xBD.0", "save/ソ.0"},
        {2, "a\\\x1b$B\x25\x3D\x1b(B\\b", "a/ソ/b"},
        {1, "bad\x82", "bad?"}, // a lone first byte
        {1, "C:", ""},
        {1, "1:x", "1:x"}, // only a letter names a drive
        {1, "/abs/host/path", "/abs/host/path"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.host);
        // The code must be set before the name is read, because it decides where characters end. ソ
        // is A5 BD in code 0 but 83 5C in code 1, where the second byte equals a backslash.
        mach_set_console_code(k.kcode);
        EXPECT_EQ(host_path(k.dos), k.host);
    }
}

TEST_F(HostTest, FilesAreMadeUnderTheDecodedName) {
    std::string dir = temp_path("morvane_host_test");
    // The name mixes a backslash as separator with a ソ whose second byte is also 5C, so splitting
    // at each 5C would look for the wrong file.
    std::string dos = dir + "\\\x83\x5C.0";
    std::string host = dir + "/ソ.0";
    // Leftovers of an earlier run go first, the file before its directory, since rmdir refuses one
    // that is not empty and the mkdir below must succeed.
    std::remove(host.c_str());
    rmdir(dir.c_str());
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    mach_set_console_code(1);
    int fd = host_creat(dos.c_str(), 0660);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "\x01\0\0\0", 4), 4);
    close(fd);
    EXPECT_TRUE(host_exists(dos.c_str()));
    // Asks the system directly for the decoded name. host_exists alone could agree with host_creat
    // even if both translated the name wrongly.
    EXPECT_EQ(access(host.c_str(), F_OK), 0);
    fd = host_open(dos.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0);
    close(fd);
    std::string renamed = dir + "\\b.0";
    EXPECT_EQ(host_rename(dos.c_str(), renamed.c_str()), 0);
    EXPECT_FALSE(host_exists(dos.c_str()));
    FILE *f = host_fopen(renamed.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(host_unlink(renamed.c_str()), 0);
    EXPECT_FALSE(host_exists(renamed.c_str()));
    rmdir(dir.c_str());
}

namespace {

std::vector<host_file_event> watched;

// Appends a copy of each event, so the list keeps the order of the calls and can be compared after
// the watcher has been taken off.
void watch(const host_file_event &e) {
    watched.push_back(e);
}

} // namespace

// A sync waits for the disk where there is one and tells a descriptor the disk refused; the
// harness's MORVANE_NO_SYNC waits for nothing. Each sync, write and rename of a file is told to a
// watcher, by the file's host path, whether or not it waits.
TEST_F(HostTest, ASyncWaitsForTheDiskAndIsToldToAWatcher) {
    std::string dir = temp_path("morvane_sync_test");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    const std::string file = dir + "/a.tmp", placed = dir + "/a";
    int fd = host_creat(file.c_str(), 0660);
    ASSERT_GE(fd, 0);
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    struct row {
        const char *what;
        int fd;
        const char *no_sync; // MORVANE_NO_SYNC's value; null unset
        bool synced;
    };
    const row rows[] = {
        {"a file written", fd, nullptr, true},
        {"a pipe, which keeps nothing", pipe_fds[1], nullptr, true},
        {"no descriptor", 999, nullptr, false},
        {"set empty, as not set", 999, "", false},
        {"the harness's no-sync waits for nothing", 999, "1", true},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.what);
        if (c.no_sync) {
            setenv("MORVANE_NO_SYNC", c.no_sync, 1);
        } else {
            unsetenv("MORVANE_NO_SYNC");
        }
        // Cleared so that an EBADF seen below comes from this sync and not from an earlier call.
        errno = 0;
        // The system's fsync refuses a pipe with EINVAL, as it has nothing to put on a disk, yet
        // that row expects success. Descriptor 999 is not open, and that is an error to report
        // unless syncing is turned off.
        EXPECT_EQ(host_sync(c.fd), c.synced);
        if (!c.synced) {
            EXPECT_EQ(errno, EBADF);
        }
    }
    // The last row leaves the variable set to "1", which would turn the syncs below into calls
    // that wait for nothing.
    unsetenv("MORVANE_NO_SYNC");
    close(pipe_fds[0]);
    close(pipe_fds[1]);

    watched.clear();
    host_watch_files(watch);
    EXPECT_EQ(host_write(fd, "x", 1), 1);
    EXPECT_TRUE(host_sync(fd));
    close(fd);
    EXPECT_EQ(host_rename(file.c_str(), placed.c_str()), 0);
    // It is given the path of the file just placed, while the event names the directory that holds
    // it.
    host_sync_directory(placed.c_str());
    host_watch_files(nullptr);
    fd = open(placed.c_str(), O_RDONLY);
    // Made after the watcher is removed. Were it still told, the list would hold five events and
    // the size check below would fail.
    EXPECT_TRUE(host_sync(fd)); // no longer watched
    close(fd);
    using K = host_file_change;
    const std::vector<std::pair<K, std::string>> expected = {
        {K::write, file}, {K::sync, file}, {K::rename, file}, {K::sync_directory, dir}};
    ASSERT_EQ(watched.size(), expected.size());
    char real[PATH_MAX];
    // A write or sync knows just the descriptor, so its event carries the resolved path. The
    // temporary directory may itself be reached through a link, so the expected path is resolved
    // too; the rename and the directory sync report the path as given.
    ASSERT_NE(realpath(dir.c_str(), real), nullptr);
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(watched[i].kind, expected[i].first);
        // a descriptor's file is named by the host's own path, links resolved
        const std::string want = expected[i].first == K::write || expected[i].first == K::sync
                                     ? std::string(real) + "/a.tmp"
                                     : expected[i].second;
        EXPECT_EQ(watched[i].path, want);
    }
    EXPECT_EQ(watched[2].to, placed);
    std::filesystem::remove_all(dir);
}

// No way of writing a file follows a symbolic link that leads out of the directory holding it:
// not an open for writing, an append, a creation, a lock, nor a file put in its place. A link
// to a file beside it or below is followed; reading follows any link.
TEST_F(HostTest, NothingIsWrittenThroughALinkLeadingOutOfItsDirectory) {
    const std::string top = temp_path("morvane_links");
    std::system(("rm -rf '" + top + "'").c_str());
    const std::string game = top + "/game", away = top + "/away";
    ASSERT_EQ(mkdir(top.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(game.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(away.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((game + "/sub").c_str(), 0700), 0);
    // Uses plain fopen, not the host functions under test, so the files can be set up wherever
    // they are needed.
    auto put = [](const std::string &path, const char *text) {
        FILE *f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
    };
    auto content = [](const std::string &path) {
        std::string out;
        if (FILE *f = std::fopen(path.c_str(), "r")) {
            for (int c; (c = std::fgetc(f)) != EOF;) {
                out += char(c);
            }
            std::fclose(f);
        }
        return out;
    };
    struct way {
        const char *name;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // path as their argument.
        int (*write)(const std::string &name); // 0 when written
    };
    const way ways[] = {
        {"open for writing",
         [](const std::string &n) {
             int fd = host_open(n.c_str(), O_WRONLY | O_TRUNC);
             // The comma closes the descriptor and then yields 0, so a successful open leaves
             // nothing open.
             return fd < 0 ? -1 : (close(fd), 0);
         }},
        {"open for reading and writing",
         [](const std::string &n) {
             int fd = host_open(n.c_str(), O_RDWR | O_CREAT, 0600);
             return fd < 0 ? -1 : (close(fd), 0);
         }},
        {"creation",
         [](const std::string &n) {
             int fd = host_creat(n.c_str(), 0600);
             return fd < 0 ? -1 : (close(fd), 0);
         }},
        {"append",
         [](const std::string &n) {
             FILE *f = host_fopen(n.c_str(), "a");
             return f ? (std::fputs("more", f), std::fclose(f), 0) : -1;
         }},
        {"lock",
         [](const std::string &n) {
             long long age = 0;
             int fd = host_lock_open(n.c_str(), &age);
             return fd < 0 ? -1 : (close(fd), 0);
         }},
        {"put in place",
         [](const std::string &n) {
             // The new file is written beside the link under its own name, and host_rename is what
             // has to notice that the target leads away.
             FILE *f = std::fopen((n + ".new").c_str(), "w");
             std::fputs("new", f);
             std::fclose(f);
             return host_rename((n + ".new").c_str(), n.c_str());
         }},
    };
    for (const way &w : ways) {
        SCOPED_TRACE(w.name);
        // Both files are written anew for each way, since a way that succeeds through "/in"
        // changes the file it leads to.
        put(away + "/theirs", "theirs");
        put(game + "/sub/ours", "ours");
        for (const char *link : {"/out", "/dangling", "/in"}) {
            unlink((game + link).c_str());
        }
        ASSERT_EQ(symlink((away + "/theirs").c_str(), (game + "/out").c_str()), 0);
        // This link leads to a file that does not exist. An open with O_CREAT that followed it
        // would create the file in the other directory, which the access check below would show.
        ASSERT_EQ(symlink((away + "/none").c_str(), (game + "/dangling").c_str()), 0);
        // A relative target is resolved from the directory holding the link, so this one leads to
        // game/sub/ours, below the link.
        ASSERT_EQ(symlink("sub/ours", (game + "/in").c_str()), 0);
        errno = 0;
        EXPECT_EQ(w.write(game + "/out"), -1);
        EXPECT_EQ(errno, ELOOP);
        EXPECT_EQ(w.write(game + "/dangling"), -1);
        // A refusal must come before any damage: an open with O_TRUNC that followed the link and
        // was turned down afterwards would already have emptied the file.
        EXPECT_EQ(content(away + "/theirs"), "theirs");
        EXPECT_NE(access((away + "/none").c_str(), F_OK), 0);
        EXPECT_EQ(w.write(game + "/in"), 0);
        struct stat st;
        // lstat looks at the link itself where stat would follow it. A plain rename onto the name
        // would have replaced the link with a regular file.
        EXPECT_EQ(lstat((game + "/in").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)); // the link stays, the file it leads to was written
        // A refused rename leaves its ".new" file behind, so these two are cleared before the next
        // way.
        unlink((game + "/out.new").c_str());
        unlink((game + "/dangling.new").c_str());
    }
    // reading follows a link wherever it leads
    int fd = host_open((game + "/out").c_str(), O_RDONLY);
    EXPECT_GE(fd, 0);
    close(fd);
    std::system(("rm -rf '" + top + "'").c_str());
}

TEST_F(HostTest, GetcwdGivesTheHostPathOrNullWhenItDoesNotFit) {
    char buf[4096];
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_NE(host_getcwd(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, here);
    // Two bytes have room for "/" and its terminator, so a longer path must be refused, not cut
    // short.
    char tiny[2];
    EXPECT_EQ(host_getcwd(tiny, sizeof tiny), nullptr);
    std::string tmp = testing::TempDir();
    ASSERT_EQ(host_chdir(tmp.c_str()), 0);
    // The working directory belongs to the whole process, so it is put back for the tests that run
    // after this one.
    ASSERT_EQ(host_chdir(here), 0);
}

TEST_F(HostTest, FixedClockStopsTimeAndAnythingElseIsIgnored) {
    setenv("MORVANE_CLOCK", "1000000000", 1);
    EXPECT_EQ(host_time(), 1000000000);
    EXPECT_EQ(host_time(), 1000000000);
    // The fixed time falls at 01:46 UTC, when zones well to the west still have the day before.
    // The zone is therefore set, and tzset makes the library read it.
    setenv("TZ", "UTC", 1);
    tzset();
    time_t t = host_time();
    struct tm *tm = host_localtime(&t);
    ASSERT_NE(tm, nullptr);
    // tm_year counts from 1900 and tm_mon from 0, so 101 is 2001 and 8 is September.
    EXPECT_EQ(tm->tm_year, 101);
    EXPECT_EQ(tm->tm_mon, 8);
    EXPECT_EQ(tm->tm_mday, 9);
    setenv("MORVANE_CLOCK", "soon", 1);
    // A value that is not a number falls back to the real clock. The bound lies well above the
    // fixed time, so a clock still stopped there fails.
    EXPECT_GT(host_time(), 1600000000);
    unsetenv("MORVANE_CLOCK");
    EXPECT_GT(host_time(), 1600000000);
}

TEST_F(HostTest, EnvironmentAndExeDir) {
    setenv("MORVANE_TEST_VAR", "v", 1);
    EXPECT_STREQ(host_getenv("MORVANE_TEST_VAR"), "v");
    EXPECT_EQ(host_getenv("MORVANE_NO_SUCH_VAR"), nullptr);
    setenv("MORVANE_TEST_VAR", "", 1); // given empty: no setting
    EXPECT_EQ(host_getenv("MORVANE_TEST_VAR"), nullptr);
    unsetenv("MORVANE_TEST_VAR");
    std::string dir = host_exe_dir();
    ASSERT_FALSE(dir.empty());
    // No slash at the end, so a caller can add "/" and a name, as the next check does with the
    // test program itself.
    EXPECT_NE(dir.back(), '/');
    EXPECT_EQ(access((dir + "/test_machine").c_str(), X_OK), 0);
}

TEST_F(HostTest, ConsoleDeviceWordsKeepTheRawBit) {
    for (int handle : {0, 1}) {
        SCOPED_TRACE(handle);
        int info = mach_dos_get_device_info(handle);
        // In the DOS device word bit 0x80 marks a character device and bit 0x20 raw mode. The
        // console starts out with raw mode off.
        EXPECT_NE(info & 0x80, 0);
        EXPECT_EQ(info & 0x20, 0);
    }
    // The word is read, changed and written back, so the other bits stay as they were.
    mach_dos_set_device_info(0, mach_dos_get_device_info(0) | 0x20);
    EXPECT_NE(mach_dos_get_device_info(0) & 0x20, 0);
    EXPECT_NE(mach_dos_get_device_info(1) & 0x20, 0); // one console behind both handles
    // Cleared through the other handle, which shows the sharing in both directions and leaves raw
    // mode off again.
    mach_dos_set_device_info(1, mach_dos_get_device_info(1) & ~0x20);
    EXPECT_EQ(mach_dos_get_device_info(0) & 0x20, 0);
    // A file is no character device.
    std::string path = temp_path("morvane_devinfo");
    int fd = open(path.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(mach_dos_get_device_info(fd) & 0x80, 0);
    close(fd);
    std::remove(path.c_str());
    mach_dos_select_drive(3); // one drive only: nothing to see, nothing breaks
}

TEST_F(HostTest, ShellRunsTheInterpreterAndReportsOneThatCannotStart) {
    EXPECT_EQ(mach_dos_shell("/bin/true"), 0);
    EXPECT_EQ(mach_dos_shell("/bin/false"), 1);
    // A command that cannot be started gives -1, which keeps it apart from one that ran and ended
    // with status 1.
    EXPECT_EQ(mach_dos_shell("/nonexistent/command.com"), -1);
    setenv("SHELL", "/bin/true", 1);
    // With no command named, the interpreter comes from SHELL, set just above so that no
    // interactive shell starts.
    EXPECT_EQ(mach_dos_shell(nullptr), 0);
}

TEST_F(HostTest, DosPutcharWritesOnTheConsoleAndTheBellWritesNothing) {
    mach_dos_putchar('A');
    // The bell must not move the cursor either, or the row would not read "AB" with the letters
    // side by side.
    mach_dos_putchar(7);
    mach_dos_putchar('B');
    mach_dos_putchar('\n');
    mach_dos_putchar('C');
    EXPECT_EQ(row(0), "AB");
    // After "AB" the cursor is in column 2. The newline moves it down a row and keeps the column,
    // so two blanks stand before the C.
    EXPECT_EQ(row(1), "  C"); // AH=02h adds no carriage return
}
