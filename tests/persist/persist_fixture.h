// A scratch game directory for every test, with all file prefixes pointed at it, the coded
// writer and reader reset, and the window port's raw prints caught.
#pragma once

#include <gtest/gtest.h>

#include "dungeon/dungeon.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/decl.h"
#include "dungeon/level.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/save.h"
#include "platform/windows.h"
#include "support/temp_root.h"

// Held in a function-local static because the window callbacks are plain function pointers with no
// access to the fixture object. The list outlives a test, so SetUp has to clear it.
inline std::vector<std::string> &raw_prints() {
    static std::vector<std::string> lines;
    return lines;
}

inline std::vector<std::string> &window_lines() {
    static std::vector<std::string> lines;
    return lines;
}

class PersistTest : public ::testing::Test {
protected:
    std::string dir;
    // Every fqn_prefix entry points at this one buffer, which dies with the fixture object, so
    // TearDown must put the old pointers back.
    char prefix[FQN_MAX_FILENAME] = {};
    char *saved_prefix[PREFIX_COUNT] = {};
    window_procs saved_procs{};

    // A null text is kept as an empty line, since building a std::string from a null pointer is
    // undefined.
    static void catch_raw(const char *text) {
        raw_prints().push_back(text ? text : "");
    }
    static void catch_putstr(winid, int, const char *text) {
        window_lines().push_back(text ? text : "");
    }
    static void nothing() {}
    static void nothing_text(const char *) {}

    void SetUp() override {
        dir = test_support::make_temp_dir("persist");
        snprintf(prefix, sizeof prefix, "%s/", dir.c_str());
        for (int i = 0; i < PREFIX_COUNT; ++i) {
            saved_prefix[i] = fqn_prefix[i];
            fqn_prefix[i] = prefix;
        }
        // The whole table is copied before a callback is replaced, so TearDown can undo the
        // replacements with one assignment.
        saved_procs = windowprocs;
        windowprocs.win_raw_print = catch_raw;
        windowprocs.win_raw_print_bold = catch_raw;
        windowprocs.win_putstr = catch_putstr;
        windowprocs.win_wait_synch = nothing;
        windowprocs.win_mark_synch = nothing;
        windowprocs.win_exit_qzwindows = nothing_text;
        raw_prints().clear();
        window_lines().clear();
        outbufp = 0;
        // A coded count of 0 already stands for one zero, so an idle writer needs -1 to say that
        // no run is pending.
        outrunlength = -1;
        compressing = false;
        minit();
        snprintf(lock, sizeof lock, "%s", "1lock");
        memset(level_info, 0, sizeof level_info);
        // one main dungeon of 30 levels, as a new game would have it
        memset(dungeons, 0, sizeof dungeons);
        snprintf(dungeons[0].name, sizeof dungeons[0].name, "%s", "The Dungeons of Doom");
        dungeons[0].bones_letter = 'D';
        dungeons[0].level_count = 30;
        dungeons[0].depth_start = 1;
        // The memset above leaves dungeon 0 as the main one, so the quest gets an index that
        // matches no dungeon.
        dungeon_topology.quest_dnum = -1;
        n_dgns = 1;
    }

    void TearDown() override {
        n_dgns = 0;
        // Files and libraries are closed while the prefixes and the print catchers still stand;
        // the directory goes last.
        really_close();
        dlb_cleanup();
        windowprocs = saved_procs;
        for (int i = 0; i < PREFIX_COUNT; ++i) {
            fqn_prefix[i] = saved_prefix[i];
        }
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Level file 0 as start-up leaves it: the game's lock, holding the instance number.
    static void make_level0() {
        // The instance number agrees with the four bytes written below, which are 1 with the low
        // byte first.
        kelmpid = 1;
        int fd = create_levelfile(0, nullptr);
        ASSERT_GE(fd, 0);
        const unsigned char pid[4] = {1, 0, 0, 0};
        ASSERT_EQ(::write(fd, pid, sizeof pid), ssize_t(sizeof pid));
        game_close(fd);
    }

    std::string path(const std::string &name) const {
        return dir + "/" + name;
    }

    void write_file(const std::string &name, const std::string &bytes) const {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // A file that cannot be opened reads as an empty string, so a comparison with "" also passes
    // when the file is absent. Use exists() to tell the two apart.
    std::string read_file(const std::string &name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string &name) const {
        return std::filesystem::exists(path(name));
    }
};
