// Where a game waits for the disk. Every file it puts in place is synced once, after its last
// write and before the rename that commits it, and its directory after that rename; a
// checkpoint's level file 0 is on the disk under its committing name before any level file of
// the checkpoint takes its place. Nothing else is synced: a level change costs its few waits,
// not one a write.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/pcmain.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "hero/do.h"
#include "machine/host.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/save.h"
#include "platform/windows.h"
#include "support/quiet_port.h"
#include "support/temp_root.h"

namespace {

std::vector<host_file_event> events;

void record(const host_file_event &e) {
    events.push_back(e);
}

std::string base(const std::string &path) {
    return std::filesystem::path(path).filename().string();
}

const char *kind_word(host_file_change k) {
    switch (k) {
    case host_file_change::sync:
        return "sync";
    case host_file_change::sync_directory:
        return "sync-dir";
    case host_file_change::write:
        return "write";
    case host_file_change::rename:
        return "rename";
    }
    return "?";
}

// The step as lines, a run of one event told once with its count.
std::string told(const std::vector<host_file_event> &step) {
    std::string out, last;
    int run = 0;
    auto flush = [&] {
        if (run > 0) {
            out += last + (run > 1 ? " x" + std::to_string(run) : "") + "\n";
        }
    };
    for (const auto &e : step) {
        const std::string line = std::string(kind_word(e.kind)) + " " + base(e.path) +
                                 (e.to.empty() ? "" : " -> " + base(e.to));
        if (line != last) {
            flush();
            last = line;
            run = 0;
        }
        run++;
    }
    flush();
    return out;
}

// What is wrong with the syncs of one step; empty when every rule holds.
std::string sync_faults(const std::vector<host_file_event> &step) {
    std::string faults;
    // per file since its last rename away: writes after its sync, and the syncs
    struct since {
        int syncs = 0;
        bool written_after_sync = false;
    };
    std::map<std::string, since> files;
    std::vector<std::string> renamed_awaiting_directory; // renames whose directory is not synced
    bool level0_committing = false; // level file 0 is under its committing name, not yet synced
    for (const auto &e : step) {
        const std::string name = base(e.path);
        switch (e.kind) {
        case host_file_change::write: {
            since &f = files[name];
            f.written_after_sync = f.syncs > 0;
            break;
        }
        case host_file_change::sync:
            files[name].syncs++;
            if (files[name].syncs > 1) {
                faults += name + " synced again before it took its name\n";
            }
            break;
        case host_file_change::sync_directory:
            renamed_awaiting_directory.clear();
            level0_committing = false;
            break;
        case host_file_change::rename: {
            const since f = files[name];
            if (f.syncs == 0) {
                faults += name + " took its name unsynced\n";
            } else if (f.written_after_sync) {
                faults += name + " was written after its sync\n";
            }
            files.erase(name);
            const std::string to = base(e.to);
            if (to.ends_with(".0.new")) {
                // level file 0 under its committing name: the same file takes its own name next
                files[to] = f;
                level0_committing = true;
            } else if (level0_committing) {
                faults += to + " took its place before the checkpoint was on the disk\n";
            }
            renamed_awaiting_directory.push_back(to);
            break;
        }
        }
    }
    for (const auto &[name, f] : files) {
        if (f.syncs > 0) {
            faults += name + " synced and never put in place\n";
        }
    }
    for (const std::string &to : renamed_awaiting_directory) {
        faults += to + ": its directory was not synced after the rename\n";
    }
    return faults;
}

// The events of one step of the game, in a child that is the whole game.
struct sync_trial {
    std::string dir;
    FILE *out = nullptr;

    void fail(const std::string &what) {
        std::fprintf(out, "%s\n", what.c_str());
        std::fflush(out);
    }

    void start() {
        setenv("ZETHRUNDIR", dir.c_str(), 1);
        setenv("MORVANE_CLOCK", "1704067200", 1);
        setenv("MORVANE_PRESENTER", "headless", 1);
        const std::string keys = dir + "/keys";
        std::ofstream(keys) << "sp\nsp\nsp\nsp\n";
        setenv("MORVANE_KEYS", keys.c_str(), 1);
        char a0[] = "zethrun", a1[] = "-n", a2[] = "-@", a3[] = "-u", a4[] = "Alice";
        char *argv[] = {a0, a1, a2, a3, a4, nullptr};
        pcmain(5, argv);
        windowprocs = window_procs{};
        test_support::fill_quiet_port(windowprocs);
    }

    // Runs one step with the watcher on and checks what it synced; `least_renames` the files
    // it must have put in place at least.
    template <typename F> void step(const std::string &what, size_t least_renames, F &&run) {
        events.clear();
        host_watch_files(record);
        run();
        host_watch_files(nullptr);
        size_t renames = 0;
        for (const auto &e : events) {
            renames += e.kind == host_file_change::rename;
        }
        const std::string faults = sync_faults(events);
        if (!faults.empty() || renames < least_renames) {
            fail(what + ": " + std::to_string(renames) + " renames\n" + faults + told(events));
        }
    }
};

void go_to(int depth) {
    level_id next = {0, int8_t(depth)};
    goto_level(&next, true, false, false);
}

[[noreturn]] void run_sync_points(const std::string &dir, const std::string &results) {
    sync_trial t;
    t.dir = dir;
    t.out = std::fopen(results.c_str(), "w");
    t.start();
    // a checkpoint puts the level left and the level arrived on in place with level file 0
    t.step("down to a new level", 3, [] { go_to(2); });
    t.step("down to another new level", 3, [] { go_to(3); });
    t.step("up to a level visited", 3, [] { go_to(2); });
    t.step("a save", 1, [] {
        if (!dosave0(false)) {
            std::fprintf(stderr, "the save was not written\n");
        }
    });
    // a restore writes every level file anew, in place with the checkpoint that follows it
    t.step("a restore", 4, [] {
        int fd = create_levelfile(0, nullptr);
        const unsigned char pid[4] = {1, 0, 0, 0};
        if (fd >= 0 && host_write(fd, pid, sizeof pid) == long(sizeof pid)) {
            game_close(fd);
        }
        fd = restore_saved_game();
        if (fd < 0 || dorecover(fd) != 1) {
            std::fprintf(stderr, "the save was not restored\n");
        }
    });
    std::fclose(t.out);
    std::_Exit(0);
}

class SyncPoints : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::make_temp_dir("sync");
        const char *data = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(data, nullptr);
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::filesystem::copy_file(std::string(data) + "/" + lib, dir_ + "/" + lib);
        }
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
};

TEST_F(SyncPoints, EachFileIsSyncedOnceBeforeItsRenameAndItsDirectoryAfter) {
    const std::string results = dir_ + "/results";
    EXPECT_EXIT(run_sync_points(dir_, results), testing::ExitedWithCode(0), "");
    std::ifstream in(results);
    const std::string failures((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    EXPECT_EQ(failures, "");
}

// The rules themselves, on steps made by hand: each fault a step can have is found.
TEST(SyncFaults, EachWayAStepGoesWrongIsFound) {
    using E = host_file_event;
    using K = host_file_change;
    const std::string d = "/g/";
    auto w = [&](const char *f) { return E{K::write, d + f, ""}; };
    auto s = [&](const char *f) { return E{K::sync, d + f, ""}; };
    auto r = [&](const char *f, const char *t) { return E{K::rename, d + f, d + t}; };
    const E dir{K::sync_directory, "/g", ""};
    struct row {
        const char *what;
        std::vector<E> step;
        const char *fault; // a part of what is told; empty for a sound step
    };
    const row rows[] = {
        {"a checkpoint as it should be",
         {w("A.3.tmp"), s("A.3.tmp"), w("A.0.tmp"), s("A.0.tmp"), r("A.0.tmp", "A.0.new"), dir,
          r("A.3.tmp", "A.3"), r("A.0.new", "A.0"), dir},
         ""},
        {"no sync", {w("A.sav.tmp"), r("A.sav.tmp", "A.sav"), dir}, "took its name unsynced"},
        {"a write after the sync",
         {w("A.sav.tmp"), s("A.sav.tmp"), w("A.sav.tmp"), r("A.sav.tmp", "A.sav"), dir},
         "written after its sync"},
        {"synced twice",
         {w("A.sav.tmp"), s("A.sav.tmp"), s("A.sav.tmp"), r("A.sav.tmp", "A.sav"), dir},
         "synced again"},
        {"no directory after",
         {w("A.sav.tmp"), s("A.sav.tmp"), r("A.sav.tmp", "A.sav")},
         "directory was not synced"},
        {"a level file before the checkpoint is on the disk",
         {w("A.3.tmp"), s("A.3.tmp"), w("A.0.tmp"), s("A.0.tmp"), r("A.0.tmp", "A.0.new"),
          r("A.3.tmp", "A.3"), r("A.0.new", "A.0"), dir},
         "before the checkpoint was on the disk"},
        {"a sync of nothing put in place", {w("A.5.tmp"), s("A.5.tmp")}, "never put in place"},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.what);
        const std::string faults = sync_faults(c.step);
        if (*c.fault) {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
        } else {
            EXPECT_EQ(faults, "");
        }
    }
}

} // namespace
