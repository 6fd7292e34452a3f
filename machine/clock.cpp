// The clock, the environment and the binary's own directory.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "machine/host.h"
#include "machine/internal.h"

// MORVANE_CLOCK=<epoch seconds> stops the clock at that moment; anything else there is ignored.
time_t host_time() {
    const char *fixed = std::getenv("MORVANE_CLOCK");
    if (fixed != nullptr && *fixed != '\0') {
        char *end = nullptr;
        errno = 0;
        long long v = std::strtoll(fixed, &end, 10);
        if (errno == 0 && end != fixed && *end == '\0') {
            return static_cast<time_t>(v);
        }
    }
    return std::time(nullptr);
}

struct tm *host_localtime(const time_t *t) {
    static struct tm result;
    time_t now = t != nullptr ? *t : host_time();
    if (localtime_r(&now, &result) == nullptr) {
        return nullptr;
    }
    return &result;
}

// The screen is shown before the pause, so what the game drew is what the player waits on.
void host_delay_ms(int ms) {
    if (!mach_pres->delays || ms <= 0) {
        return;
    }
    mach_present();
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// A setting given empty (VAR= on the command line) is no setting: the game goes on as without it.
const char *host_getenv(const char *name) {
    const char *value = name != nullptr ? std::getenv(name) : nullptr;
    return value != nullptr && *value != '\0' ? value : nullptr;
}

int host_getpid() {
    return static_cast<int>(getpid());
}

int host_getuid() {
    return static_cast<int>(getuid());
}

bool host_process_alive(int pid) {
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

const char *host_exe_dir() {
    static std::string dir;
    if (dir.empty()) {
        char buf[PATH_MAX + 1];
        ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
        if (n > 0) {
            buf[n] = '\0';
            dir.assign(buf);
            size_t slash = dir.find_last_of('/');
            dir.erase(slash == std::string::npos ? 0 : (slash == 0 ? 1 : slash));
        }
        if (dir.empty()) {
            dir.assign(1, '.');
        }
    }
    return dir.c_str();
}
