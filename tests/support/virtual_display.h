// A virtual X display for the window presenter's tests and benchmarks.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace test_support {

// A virtual X display of its own for a test or a benchmark (Xvfb), gone with it; its name is
// empty when Xvfb is not installed.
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
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            std::string fd = std::to_string(fds[1]);
            // no lock file and no socket file: the display leaves nothing outside the test
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp",
                  "-nolisten", "unix", "-nolock", "-screen", "0", "1400x1100x24",
                  static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[16] = {};
        // the display number, once it is up; the pipe stays open while the server runs, so
        // that nothing it still writes there can end it
        ssize_t n = read(fds[0], buf, sizeof buf - 1);
        pipe_ = fds[0];
        if (n > 0) {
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
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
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
    pid_t pid_ = -1;
    int pipe_ = -1;
    std::string name_;
};

} // namespace test_support
