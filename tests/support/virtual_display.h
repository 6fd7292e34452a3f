// A virtual X display for the window presenter's tests and benchmarks.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/child_group.h"

namespace test_support {

// A virtual X display of its own for a test or a benchmark (Xvfb), gone with it; its name is
// empty when Xvfb is not installed or did not come up.
class virtual_display {
public:
    virtual_display() {
        if (access("/usr/bin/Xvfb", X_OK) != 0) {
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        const pid_t starter = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            child_takes_own_group(starter);
            close(fds[0]);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            std::string fd = std::to_string(fds[1]);
            // no lock file and no socket file: the display leaves nothing outside the test; and
            // no reset when its last client leaves, for a server resetting refuses the next
            // client that comes meanwhile (a window opened right after another closed)
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp",
                  "-nolisten", "unix", "-nolock", "-noreset", "-screen", "0", "1400x1100x24",
                  static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pipe_ = fds[0];
        if (pid < 0) {
            return;
        }
        server_ = child_group(pid);
        char buf[16] = {};
        // the display number, once it is up (a server that never comes up is no display); the
        // pipe stays open while the server runs, so that nothing it still writes there can end it
        struct pollfd up = {pipe_, POLLIN, 0};
        ssize_t n = poll(&up, 1, 60 * 1000) == 1 ? read(pipe_, buf, sizeof buf - 1) : 0;
        if (n <= 0) {
            stop();
        } else {
            name_.assign(1, ':');
            name_.append(buf, size_t(n));
            while (!name_.empty() && (name_.back() == '\n' || name_.back() == ' ')) {
                name_.pop_back();
            }
        }
    }
    ~virtual_display() {
        stop();
    }
    // The display goes away, as when the player's X session ends.
    void stop() {
        if (server_.pid() > 0) {
            kill(server_.pid(), SIGTERM);
            if (server_.wait_end(10 * 1000) < 0) {
                server_.end();
            }
        }
        if (pipe_ >= 0) {
            close(pipe_);
            pipe_ = -1;
        }
    }
    const std::string &name() const {
        return name_;
    }

private:
    child_group server_;
    int pipe_ = -1;
    std::string name_;
};

} // namespace test_support
