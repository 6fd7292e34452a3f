// What every fuzz target shares: the check that stops the run, the proof that this build holds
// the game's texts in EUC-JP as the game does, and the game's start state between inputs.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/pcmain.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/quiet_port.h"

namespace fuzz {

// A library of one member named `name` holding the bytes, as the library builder lays it out.
inline std::string library_of(const char *name, const uint8_t *data, size_t size) {
    for (int width = 1;; width++) {
        char head[256];
        const std::string first = "1 1 " + std::to_string(std::strlen(name) + 1) + " 0 ";
        const long offset = long(first.size()) + 2 * width + long(std::strlen(name)) + 4;
        std::snprintf(head, sizeof head, "%s%*ld\nB%s %*ld\n", first.c_str(), width,
                      offset + long(size), name, width, offset);
        if (long(std::strlen(head)) == offset) {
            return std::string(head) + std::string(reinterpret_cast<const char *>(data), size);
        }
        if (width > 20) {
            return {};
        }
    }
}

// The bytes as the one member of the first data library, opened for the game's library calls;
// false (nothing opened) when no library can hold them. close_member_library lets it go.
struct member_library {
    std::string bytes;
    FILE *fp = nullptr;
    dlb_library slot{};
};
inline bool open_member_library(member_library &ml, const char *name, const uint8_t *data,
                                size_t size);
inline void close_member_library(member_library &ml);

inline void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// The game's narrow literals are EUC-JP here as in the game's own build ("通常" is C4CC BEEF),
// so a reader that compares or cuts game text is fuzzed as the game runs it.
inline void require_euc_build() {
    if (std::memcmp(burdentype[0], "\xC4\xCC\xBE\xEF", 5) != 0) {
        std::fprintf(stderr, "the game's texts are not EUC-JP in this build\n");
        std::abort();
    }
}

// The globals as they stood when the target started, and a window port that does nothing.
inline void start_input() {
    test_support::restore_globals();
    test_support::fill_quiet_port(windowprocs);
}

// A reason a reader gave: text that fits its buffer, on one line.
inline void check_reason(const char *why, size_t size) {
    size_t n = strnlen(why, size);
    check(n > 0 && n < size);
}

// All of the bytes written to fd.
inline void write_whole(int fd, const uint8_t *data, size_t size) {
    for (size_t done = 0; done < size;) {
        ssize_t w = write(fd, data + done, size - done);
        check(w > 0);
        done += size_t(w);
    }
}

// The bytes as a file that lives in memory only, read from its start.
inline int memory_file(const uint8_t *data, size_t size) {
    int fd = memfd_create("fuzz", 0);
    check(fd >= 0);
    write_whole(fd, data, size);
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// A game begun as start-up begins it, under the fixed clock, in a directory of its own (removed
// at exit) that holds the data libraries from the directory MORVANE_GAMEDIR names: `args` are the
// command line after the program's name. Returns the directory; the windows are quiet after.
inline std::string start_game(const char *dir_template, std::vector<std::string> args) {
    static std::string dir;
    std::vector<char> tmpl(dir_template, dir_template + std::strlen(dir_template) + 1);
    check(mkdtemp(tmpl.data()) != nullptr);
    dir = tmpl.data();
    const char *libs = std::getenv("MORVANE_GAMEDIR");
    if (!libs) {
        std::fprintf(stderr, "MORVANE_GAMEDIR must name the directory of the data libraries\n");
        std::abort();
    }
    for (const char *lib : {"qzshare", "qzushare"}) {
        std::filesystem::copy_file(std::string(libs) + "/" + lib, dir + "/" + lib);
    }
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
    setenv("ZETHRUNDIR", dir.c_str(), 1);
    setenv("MORVANE_CLOCK", "1704067200", 1);
    setenv("MORVANE_PRESENTER", "headless", 1);
    const std::string keys = dir + "/keys";
    std::ofstream(keys) << "sp\nsp\nsp\nsp\n";
    setenv("MORVANE_KEYS", keys.c_str(), 1);
    args.insert(args.begin(), "zethrun");
    std::vector<char *> argv;
    for (std::string &a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // The game moves into its directory; the fuzzer writes its crash files relative to where
    // it was started, so the run goes back there (every file prefix of the game is absolute).
    char started_in[4096];
    check(getcwd(started_in, sizeof started_in) != nullptr);
    pcmain(int(args.size()), argv.data());
    check(chdir(started_in) == 0);
    windowprocs = window_procs{};
    test_support::fill_quiet_port(windowprocs);
    return dir;
}

inline bool open_member_library(member_library &ml, const char *name, const uint8_t *data,
                                size_t size) {
    ml.bytes = library_of(name, data, size);
    if (ml.bytes.empty()) {
        return false;
    }
    ml.fp = fmemopen(ml.bytes.data(), ml.bytes.size(), "rb");
    if (!ml.fp) {
        return false;
    }
    ml.slot = dlb_library{};
    check(read_library_directory(ml.fp, &ml.slot));
    ml.slot.fdata = ml.fp;
    ml.slot.fmark = -1;
    dlb_libs[0] = ml.slot;
    dlb_libs[1] = dlb_library{};
    dlb_procs = &lib_dlb_procs;
    dlb_initialized = true;
    return true;
}

inline void close_member_library(member_library &ml) {
    dlb_initialized = false;
    dlb_libs[0] = dlb_library{};
    std::free(ml.slot.dir);
    std::free(ml.slot.sspace);
    std::fclose(ml.fp);
    ml.fp = nullptr;
}

} // namespace fuzz
