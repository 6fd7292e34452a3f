// The one temporary directory of a test process: every test's scratch files and game
// directories lie inside it, and it is removed with everything in it when the process ends.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

struct temp_root_owner {
    std::string path;
    pid_t owner = 0;
    ~temp_root_owner() {
        // A death test's child and a forked game leave through exit too: only the process
        // that made the directory removes it.
        if (!path.empty() && getpid() == owner) {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
};

// Made on first use, as /tmp/morvane-test-<pid>-XXXXXX (TMPDIR is not followed: CI looks for
// what a run leaves behind in /tmp).
inline const std::string &temp_root() {
    static temp_root_owner root = [] {
        temp_root_owner r;
        std::string tmpl = "/tmp/morvane-test-" + std::to_string(getpid()) + "-XXXXXX";
        if (mkdtemp(tmpl.data())) {
            r.path = tmpl;
            r.owner = getpid();
        } else {
            std::perror("test temporary directory");
            std::abort();
        }
        return r;
    }();
    return root.path;
}

// A fresh, empty directory inside the process's temporary directory; no trailing '/'.
inline std::string make_temp_dir(const std::string &what) {
    static std::atomic<int> serial{0};
    std::string path = temp_root() + "/" + what + "-" + std::to_string(++serial);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (mkdir(path.c_str(), 0755) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

// A fresh file name inside the process's temporary directory (the file is not made).
inline std::string temp_file_name(const std::string &what) {
    return make_temp_dir(what) + "/" + what;
}

} // namespace test_support
