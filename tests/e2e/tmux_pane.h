// The real terminal for end-to-end tests: a tmux session of 80 x 25 running a plain shell.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

#include "run_game.h"
#include "support/shell_output.h"

inline bool have_tmux() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// What a file of /proc holds; empty when it cannot be read (its process has just gone, which a
// file stream would throw for).
inline std::string read_proc_file(const std::string &path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return text;
    }
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

// Every process of the session `sid`, as "<pid> <command line>", one a line; empty when none is
// left (a zombie has ended).
inline std::string session_processes(pid_t sid) {
    std::string found;
    DIR *proc = opendir("/proc");
    if (!proc) {
        return found;
    }
    while (const dirent *e = readdir(proc)) {
        const std::string pid = e->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string stat = read_proc_file("/proc/" + pid + "/stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream fields(stat.substr(close + 1));
        std::string state;
        long ppid = 0, pgrp = 0, session = 0;
        fields >> state >> ppid >> pgrp >> session;
        if (session != sid || state == "Z" || state == "X") {
            continue;
        }
        std::string cmdline = read_proc_file("/proc/" + pid + "/cmdline");
        std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
        found += pid + " " + cmdline + "\n";
    }
    closedir(proc);
    return found;
}

// One session on a server of its own, both ended when the test ends: sessions of tests run side
// by side never meet on one server, which exits under a test starting its session when another
// test's session was its last. The shell starts with an empty environment, so whatever the game
// needs is set on its command line. When the pane goes, whatever still runs in it (a game and
// what the game started) is waited for, as a closed terminal ends it; what outlives that is
// killed and fails the test, naming it.
class tmux_pane {
public:
    // Each pane has a server and a socket of its own, in a fresh directory of the test's, never
    // one a server that is still going away holds (the panes one test opens one after the other);
    // the socket goes with the test's directory.
    explicit tmux_pane(const std::string &name)
        : name_(name), socket_(test_support::make_temp_dir("tmux") + "/socket") {
        std::string cmd = tmux() + "new-session -d -x 80 -y 25 -s " + name_ +
                          " 'env -i PATH=/usr/bin:/bin TERM=xterm-256color LANG=C.UTF-8 "
                          "LC_ALL=C.UTF-8 HOME=/tmp sh'";
        started_ = std::system(cmd.c_str()) == 0;
        if (started_) {
            // the shell leads the pane's session, in which all that the pane runs stays
            shell_ = std::atoi(
                capture_output(tmux() + "display-message -p -t " + name_ + " '#{pane_pid}'")
                    .c_str());
            server_ = std::atoi(capture_output(tmux() + "display-message -p '#{pid}'").c_str());
        }
    }
    ~tmux_pane() {
        close();
    }
    tmux_pane(const tmux_pane &) = delete;
    tmux_pane &operator=(const tmux_pane &) = delete;

    // Closes the terminal (the server goes), then waits for what ran in it to end: a game told its
    // terminal is gone saves and exits within seconds, a sanitizer's leak check at its exit
    // included. What is still there after a minute is killed, and the test fails naming it.
    void close() {
        if (!started_) {
            return;
        }
        started_ = false;
        std::system((tmux() + "kill-server 2>/dev/null").c_str());
        std::string left;
        for (int waited = 0; waited < 600; waited++) {
            left = shell_ > 0 ? session_processes(shell_) : std::string();
            if (left.empty() && (server_ <= 0 || kill(server_, 0) != 0)) {
                return;
            }
            usleep(100 * 1000);
        }
        if (server_ > 0 && kill(server_, 0) == 0) {
            left += std::to_string(server_) + " (the pane's tmux server)\n";
            kill(server_, SIGKILL);
        }
        std::istringstream pids(left);
        for (std::string line; std::getline(pids, line);) {
            const pid_t pid = std::atoi(line.c_str());
            if (pid > 0 && session_processes(shell_).find(line) != std::string::npos) {
                kill(pid, SIGKILL);
            }
        }
        ADD_FAILURE() << "still running a minute after the terminal " << name_
                      << " was closed (killed now):\n"
                      << left;
    }

    bool started() const {
        return started_;
    }
    // A tmux command of the test's own on the session: command("resize-window", "-x 80 -y 24").
    void command(const std::string &verb, const std::string &rest) {
        std::system((tmux() + verb + " -t " + name_ + " " + rest).c_str());
    }
    void type(const std::string &text) {
        std::system((tmux() + "send-keys -t " + name_ + " -l '" + text + "'").c_str());
    }
    void key(const std::string &k) {
        std::system((tmux() + "send-keys -t " + name_ + " " + k).c_str());
    }
    std::string screen() {
        return capture_output(tmux() + "capture-pane -p -t " + name_);
    }
    // Waits a bounded number of looks, a tenth of a second apart, for `what` on the screen.
    bool wait_for(const std::string &what, int looks = 150) {
        for (int i = 0; i < looks; i++) {
            if (screen().find(what) != std::string::npos) {
                return true;
            }
            usleep(100 * 1000);
        }
        return false;
    }

private:
    std::string tmux() const {
        return "tmux -S " + socket_ + " ";
    }
    std::string name_;
    std::string socket_;
    bool started_ = false;
    pid_t shell_ = 0;  // the pane's shell, whose session holds all the pane runs
    pid_t server_ = 0; // the session's own server
};

// Takes away the greeting's --More--, which may still wait when the first screen shows.
inline void take_the_greeting_away(tmux_pane &s) {
    usleep(300 * 1000);
    for (int i = 0; i < 6 && s.screen().find("--More--") != std::string::npos; i++) {
        s.key("Space");
        usleep(200 * 1000);
    }
}

// Through the end of a game on the pane: each question of what to show answered no, each
// closing window dismissed, until the shell prints `done_mark` (the command's own echo). The
// screens passed on the way are kept in `seen`.
inline bool through_the_end(tmux_pane &s, const std::string &done_mark,
                            std::string *seen = nullptr) {
    for (int i = 0; i < 60; i++) {
        std::string shown = s.screen();
        if (seen) {
            *seen += shown;
        }
        if (shown.find(done_mark) != std::string::npos) {
            return true;
        }
        if (shown.find("[ynq]") != std::string::npos) {
            s.type("n");
        } else if (shown.find("--More--") != std::string::npos) {
            s.key("Enter");
        }
        usleep(200 * 1000);
    }
    return false;
}

// Leaves the game the way a player does, with the quit command and yes, and answers the end's
// questions until done_mark shows; false when something on the way never came.
inline bool quit_through_the_end(tmux_pane &s, const std::string &done_mark) {
    s.type("#quit");
    s.key("Enter");
    if (!s.wait_for("本当に？")) {
        return false;
    }
    s.type("y");
    return through_the_end(s, done_mark);
}

// Saves the game the way a player does, with S and yes; true once the save file of `name` is in
// `dir` (five seconds at most).
inline bool saved_with_s(tmux_pane &s, const temp_game_dir &dir, const std::string &name) {
    s.type("S");
    if (!s.wait_for("本当に")) {
        return false;
    }
    s.type("y");
    struct stat st;
    for (int i = 0; i < 100; i++) {
        if (stat(dir.file(name + ".sav").c_str(), &st) == 0) {
            return true;
        }
        usleep(50000);
    }
    return false;
}

// Starts the game in the pane on the hand-laid levels of `dir` (written there by laid_levels)
// with the hero chosen by `who`, answers the choice the name leaves open and takes the welcome
// texts away; true once `ready` shows. The game's exit status follows as "EXIT=<status>". The
// game starts without its pet, so the screen holds only what the levels lay.
inline bool start_laid_game(tmux_pane &s, const temp_game_dir &dir, const std::string &levels,
                            const std::string &ready, const char *who = "Alice-val-hum-fem") {
    std::pair<std::string, std::string> laid = laid_levels(dir, levels);
    write_file(dir.file("run.sh"),
               "cd " + dir.path() + "\nZETHRUNDIR=" + dir.path() +
                   " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=pettype:none,!legacy " + laid.first +
                   "=" + laid.second + " " + sanitizer_env() + ZETHRUN_PATH + " -u " + who +
                   "\necho EXIT=$?\n");
    s.type("sh " + dir.file("run.sh"));
    s.key("Enter");
    for (int i = 0; i < 10; i++) {
        std::string scr = s.screen();
        if (scr.find("[ynq]") != std::string::npos) {
            s.type("y");
        } else if (scr.find("--More--") != std::string::npos) {
            s.key("Escape");
        } else if (scr.find(ready) != std::string::npos) {
            break;
        }
        usleep(300 * 1000);
    }
    return s.wait_for(ready);
}
