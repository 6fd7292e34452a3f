// A process a test starts, in a process group of its own, and ended with its whole group on
// every way out of the test: its own end, a failed assertion, a time limit, the test process
// itself killed.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace test_support {

// In the child, between the fork and the exec: a process group of its own, so that what it starts
// in turn (a shell, the sanitizer's tracer) is ended with it, and its end when the thread that
// started it goes (a test binary killed at its time limit leaves no game running). `parent` is
// the starter's process id, taken before the fork.
inline void child_takes_own_group(pid_t parent) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(125); // the starter went before the request above was made
    }
}

// Milliseconds on a clock that only goes forward (<chrono> does not compile where the literals
// are EUC-JP, as in the tests of game code).
inline long steady_ms() {
    struct timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The leader of a process group the test started: ended, with everything of its group, and
// waited for when it goes out of scope.
class child_group {
public:
    child_group() = default;
    explicit child_group(pid_t pid) : pid_(pid) {
        // also here, against the race with the child's own call: a signal sent before either
        // call lands on the child alone, which is the group's leader
        if (pid_ > 0) {
            setpgid(pid_, pid_);
        }
    }
    ~child_group() {
        end();
    }
    child_group(const child_group &) = delete;
    child_group &operator=(const child_group &) = delete;
    child_group(child_group &&other) noexcept : pid_(other.pid_), status_(other.status_) {
        other.pid_ = -1;
    }
    child_group &operator=(child_group &&other) noexcept {
        if (this != &other) {
            end();
            pid_ = other.pid_;
            status_ = other.status_;
            other.pid_ = -1;
        }
        return *this;
    }

    pid_t pid() const {
        return pid_;
    }

    // Waits at most `ms` milliseconds for the leader to end; then the rest of its group is ended
    // and the leader reaped. Its exit status (128 + the signal when a signal ended it), or -1
    // when it still runs.
    int wait_end(long ms) {
        if (pid_ <= 0) {
            return status_;
        }
        if (!ended_within(ms)) {
            return -1;
        }
        reap();
        return status_;
    }

    // Ends the group now (SIGKILL) and reaps the leader; its exit status.
    int end() {
        if (pid_ > 0) {
            kill(-pid_, SIGKILL);
            kill(pid_, SIGKILL);
            (void)ended_within(-1);
            reap();
        }
        return status_;
    }

private:
    // Whether the leader has ended, waiting at most `ms` (for ever when negative); it is left a
    // zombie, so that its id, which is the group's, is not taken by another process meanwhile.
    bool ended_within(long ms) const {
        const long until = steady_ms() + ms;
        const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        for (;;) {
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
                if (errno == EINTR) {
                    continue;
                }
                break; // not a child of this process any more: nothing to wait for
            }
            if (info.si_pid == pid_) {
                break;
            }
            const long left = ms < 0 ? 1000 : until - steady_ms();
            if (left <= 0) {
                if (fd >= 0) {
                    close(fd);
                }
                return false;
            }
            if (fd >= 0) {
                struct pollfd p = {fd, POLLIN, 0};
                (void)poll(&p, 1, static_cast<int>(left < 1000 ? left : 1000));
            } else {
                usleep(static_cast<useconds_t>((left < 5 ? left : 5) * 1000));
            }
        }
        if (fd >= 0) {
            close(fd);
        }
        return true;
    }

    // The leader has ended: what it left in its group goes, and the leader is reaped.
    void reap() {
        kill(-pid_, SIGKILL);
        int wstatus = 0;
        pid_t r;
        while ((r = waitpid(pid_, &wstatus, 0)) < 0 && errno == EINTR) {
        }
        if (r == pid_) {
            status_ = WIFEXITED(wstatus)     ? WEXITSTATUS(wstatus)
                      : WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus)
                                             : -1;
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int status_ = -1;
};

} // namespace test_support
