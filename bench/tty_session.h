// The terminal path as a player meets it, for the benchmarks: the real binary on a
// pseudo-terminal of its own, keys typed one at a time, and after each key what the game spent
// (CPU, memory, bytes and write calls, read from /proc) beside the shortest frame that would have
// shown the same change.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tests/support/vt_screen.h"

namespace bench_tty {

// What the kernel counts for a process: CPU on it, write calls and the bytes they carried,
// read calls; memory it holds now and the most it has held (resident, in kB).
struct proc_sample {
    long long cpu_ns = 0;
    long long writes = 0;
    long long written = 0;
    long long reads = 0;
    long long rss_kb = 0;
    long long peak_kb = 0;
};

inline proc_sample sample(pid_t pid) {
    proc_sample s;
    std::string base = "/proc/" + std::to_string(pid);
    if (FILE *f = std::fopen((base + "/status").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            long long v = 0;
            if (std::sscanf(line, "VmRSS: %lld", &v) == 1) {
                s.rss_kb = v;
            } else if (std::sscanf(line, "VmHWM: %lld", &v) == 1) {
                s.peak_kb = v;
            }
        }
        std::fclose(f);
    }
    if (FILE *f = std::fopen((base + "/schedstat").c_str(), "r")) {
        if (std::fscanf(f, "%lld", &s.cpu_ns) != 1) {
            s.cpu_ns = 0;
        }
        std::fclose(f);
    }
    if (FILE *f = std::fopen((base + "/io").c_str(), "r")) {
        char name[64];
        long long v;
        while (std::fscanf(f, "%63[^:]: %lld\n", name, &v) == 2) {
            if (std::strcmp(name, "syscw") == 0) {
                s.writes = v;
            } else if (std::strcmp(name, "wchar") == 0) {
                s.written = v;
            } else if (std::strcmp(name, "syscr") == 0) {
                s.reads = v;
            }
        }
        std::fclose(f);
    }
    return s;
}

// The process sleeps in poll(2): it has shown its screen and waits for the next key.
inline bool waiting_for_key(pid_t pid) {
    std::string base = "/proc/" + std::to_string(pid);
    std::ifstream stat(base + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'S') {
        return false;
    }
    std::ifstream sys(base + "/syscall");
    long nr = -1;
    sys >> nr;
    return nr == 7 || nr == 271; // poll, ppoll
}

// The game running on a pseudo-terminal of its own, its output replayed on a terminal model.
class game_session {
public:
    game_session() : vt_(80, 25) {}
    ~game_session() {
        stop();
    }

    // Starts the game with `args` in a game directory of its own that holds the data libraries
    // and `files` (name, text); `env` is set for it (an empty value unsets the variable).
    bool start(const std::vector<std::string> &args,
               const std::map<std::string, std::string> &env = {},
               const std::map<std::string, std::string> &files = {}) {
        dir_ = bench_support::scratch_dir("tty");
        std::error_code ec;
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::filesystem::copy_file(std::filesystem::path(MORVANE_GAMEDIR) / lib,
                                       std::filesystem::path(dir_) / lib, ec);
        }
        for (const auto &f : files) {
            std::ofstream(dir_ + "/" + f.first) << f.second;
        }
        // everything the child needs is made before the fork; TERM is the terminal the frames
        // are measured for
        std::map<std::string, std::string> vars = {
            {"MORVANE_PRESENTER", "tty"},    {"TERM", "xterm-256color"}, {"ZETHRUNDIR", dir_},
            {"MORVANE_CLOCK", "1760000000"}, {"LANG", "C.UTF-8"},
        };
        for (const auto &kv : env) {
            vars[kv.first] = kv.second;
        }
        std::vector<std::string> unset = {"MORVANE_KEYS",   "MORVANE_DUMP", "MORVANEOPTIONS",
                                          "ZETHRUNOPTIONS", "KELMDIR",      "KELMOPTIONS",
                                          "MORVANE_LEVELS"};
        struct winsize ws = {25, 80, 0, 0};
        int slave = -1;
        char slave_name[256];
        if (openpty(&master_, &slave, slave_name, nullptr, &ws) != 0) {
            return false;
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        // the game's environment: this one, less what a player's would not hold, with the session's
        std::map<std::string, std::string> environment;
        for (char **e = environ; *e; e++) {
            const char *eq = std::strchr(*e, '=');
            if (eq) {
                environment[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
            }
        }
        for (const std::string &v : unset) {
            environment.erase(v);
        }
        for (const auto &kv : vars) {
            if (kv.second.empty()) {
                environment.erase(kv.first);
            } else {
                environment[kv.first] = kv.second;
            }
        }
        std::vector<std::string> entries;
        for (const auto &kv : environment) {
            entries.push_back(kv.first + "=" + kv.second);
        }
        std::vector<char *> envp;
        for (std::string &e : entries) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        std::vector<char *> argv{const_cast<char *>(ZETHRUN_PATH)};
        for (const std::string &a : args) {
            argv.push_back(const_cast<char *>(a.c_str()));
        }
        argv.push_back(nullptr);
        // Spawned, not forked: the child shares this process's memory until it execs, so the
        // CPU counted on it is the game's own start and not the copy and teardown of the
        // benchmark's address space. In its new session the terminal opened first becomes its
        // controlling terminal.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, master_);
        posix_spawn_file_actions_addclose(&actions, slave);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, slave_name, O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        if (posix_spawn(&pid_, ZETHRUN_PATH, &actions, &attributes, argv.data(), envp.data()) !=
            0) {
            pid_ = -1;
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(slave);
        return pid_ > 0 && settle(-1);
    }

    // Types one key and waits until the game has read it and waits for the next one.
    bool key(char k) {
        long long before = sample(pid_).reads;
        if (write(master_, &k, 1) != 1) {
            return false;
        }
        return settle(before);
    }

    proc_sample now() const {
        return sample(pid_);
    }
    const vt_screen &screen() const {
        return vt_;
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status;
            for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
                drain();
                usleep(10000);
            }
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
            pid_ = -1;
        }
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            dir_.clear();
        }
    }

private:
    // Until the game sleeps on the terminal again, having read past `reads` calls (-1: any).
    bool settle(long long reads) {
        for (int spins = 0; spins < 2000000; ++spins) {
            drain();
            // The read first: a sleep seen after it is the wait for the next key, not the
            // one the key ended.
            if (sample(pid_).reads > reads && waiting_for_key(pid_)) {
                drain();
                return true;
            }
            if (waitpid(pid_, nullptr, WNOHANG) != 0) {
                return false;
            }
            if (spins > 1000) {
                usleep(50);
            }
        }
        return false;
    }

    void drain() {
        char buf[65536];
        for (;;) {
            ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) {
                return;
            }
            vt_.feed(buf, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int master_ = -1;
    std::string dir_;
    vt_screen vt_;
};

// ---- the shortest frame --------------------------------------------------------------------

inline int digits(int n) {
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

// Same look: a blank shows only its background.
inline bool same_look(const vt_cell &a, const vt_cell &b) {
    return a.text == b.text && a.part == b.part && a.bg == b.bg &&
           (a.text == " " || (a.fg == b.fg && a.blink == b.blink));
}

struct pen {
    int fg, bg;
    bool blink;
};

// Bytes of the SGR that gives cell `c` its look from `p`, which it then becomes.
inline int sgr_cost(pen &p, const vt_cell &c) {
    int params = 0;
    int len = 0;
    if (c.text != " " && c.fg != p.fg) {
        len += 2;
        ++params;
        p.fg = c.fg;
    }
    if (c.bg != p.bg) {
        len += 2;
        ++params;
        p.bg = c.bg;
    }
    if (c.text != " " && c.blink != p.blink) {
        len += c.blink ? 1 : 2;
        ++params;
        p.blink = c.blink;
    }
    return params == 0 ? 0 : 3 + len + params - 1;
}

inline int csi_n(int n) { // ESC [ n and a final byte, the count left out when it is 1
    return n == 1 ? 3 : 3 + digits(n);
}

inline int cup_cost(int r, int c) {
    return r == 0 && c == 0 ? 3 : 3 + digits(r + 1) + (c > 0 ? 1 + digits(c + 1) : 0);
}

inline int cha_cost(int c) {
    return c == 0 ? 3 : 3 + digits(c + 1);
}

// Along a row from a known column: forward, back, backspaces, to a column, or a carriage
// return and forward; `gap` writes the cells between instead, when it is known.
inline int along(int from, int c, int gap) {
    if (c == from) {
        return 0;
    }
    int h = std::min(cha_cost(c), 1 + (c > 0 ? csi_n(c) : 0));
    if (c > from) {
        h = std::min(h, csi_n(c - from));
        if (gap >= 0) {
            h = std::min(h, gap);
        }
    } else {
        h = std::min({h, csi_n(from - c), from - c});
    }
    return h;
}

// The cheapest way to put the cursor on (r, c) from (row, col); `wrap` when the last write
// ended in the last column, where only absolute moves and a carriage return are safe.
inline int move_cost(int row, int col, bool wrap, int r, int c, int gap) {
    if (!wrap && row == r && col == c) {
        return 0;
    }
    int best = cup_cost(r, c);
    int k = r > row ? r - row : row - r;
    if (wrap) {
        best = std::min(best, cha_cost(c) + (k > 0 ? csi_n(k) : 0));
        best = std::min(best, 1 + (k > 0 ? csi_n(k) : 0) + along(0, c, -1));
    } else if (k == 0) {
        best = std::min(best, along(col, c, gap));
    } else {
        best = std::min(best, csi_n(k) + along(col, c, -1));
    }
    if (r > row) {
        best = std::min(best, k + (c > 0 ? csi_n(c) : 0)); // line feeds, each with its return
    }
    return best;
}

// The bytes of the shortest frame that turns the terminal `a` into `b`, under this model:
// glyphs in reading order, each reached by the cheapest cursor move, colours set where they
// differ, and the cursor put on its place last.
inline long long minimal_frame(const vt_screen &a, const vt_screen &b) {
    pen p{a.fg(), a.bg(), a.blink()};
    int row = a.cursor_row();
    int col = a.cursor_col();
    bool wrap = a.wrap_pending();
    long long total = 0;
    for (int r = 0; r < b.rows(); ++r) {
        for (int c = 0; c < b.cols(); ++c) {
            const vt_cell &nc = b.cell(r, c);
            if (nc.part == 2) {
                continue;
            }
            int w = nc.part == 1 ? 2 : 1;
            bool changed =
                !same_look(a.cell(r, c), nc) ||
                (w == 2 && c + 1 < b.cols() && !same_look(a.cell(r, c + 1), b.cell(r, c + 1)));
            if (!changed) {
                continue;
            }
            // Writing over the unchanged cells between is an option on the same row.
            int gap = -1;
            if (!wrap && r == row && c > col && c - col <= 8) {
                pen q = p;
                gap = 0;
                for (int k = col; k < c; ++k) {
                    const vt_cell &g = b.cell(r, k);
                    if (g.part == 2) {
                        continue;
                    }
                    gap += sgr_cost(q, g) + static_cast<int>(g.text.size());
                }
            }
            total += move_cost(row, col, wrap, r, c, gap);
            total += sgr_cost(p, nc) + static_cast<long long>(nc.text.size());
            row = r;
            col = c + w;
            wrap = false;
            if (col >= b.cols()) {
                col = b.cols() - 1;
                wrap = true;
            }
        }
    }
    total += move_cost(row, col, wrap, b.cursor_row(), b.cursor_col(), -1);
    return total;
}

inline bool screens_equal(const vt_screen &a, const vt_screen &b) {
    if (a.cursor_row() != b.cursor_row() || a.cursor_col() != b.cursor_col()) {
        return false;
    }
    for (int r = 0; r < a.rows(); ++r) {
        for (int c = 0; c < a.cols(); ++c) {
            if (!same_look(a.cell(r, c), b.cell(r, c))) {
                return false;
            }
        }
    }
    return true;
}

inline bool hero_in_view(const vt_screen &s) {
    for (int r = 1; r <= 21; ++r) {
        for (int c = 0; c < s.cols(); ++c) {
            if (s.cell(r, c).text == "@") {
                return true;
            }
        }
    }
    return false;
}

inline bool more_shown(const vt_screen &s) {
    return s.row_text(0).find("--More--") != std::string::npos ||
           s.row_text(1).find("--More--") != std::string::npos;
}

} // namespace bench_tty
