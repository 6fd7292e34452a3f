// What a game that is gone leaves of a lock: the id of a process that no longer runs, and a lock
// file written long ago.
#pragma once

#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>

namespace test_support {

// The id of a process that has just ended (and been waited for): no process holds it now.
inline pid_t gone_process_id() {
    pid_t gone = fork();
    if (gone == 0) {
        _exit(0);
    }
    waitpid(gone, nullptr, 0);
    return gone;
}

// Writes a lock file as a game that is gone left it, `age_s` seconds ago; false when it could
// not be made.
inline bool leave_lock(const std::string &path, const std::string &content, int age_s) {
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) {
        return false;
    }
    std::fputs(content.c_str(), f);
    std::fclose(f);
    struct timeval then[2] = {};
    then[0].tv_sec = then[1].tv_sec = time(nullptr) - age_s;
    return utimes(path.c_str(), then) == 0;
}

} // namespace test_support
