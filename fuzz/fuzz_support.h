// What every fuzz target shares: the check that stops the run, the proof that this build holds
// the game's texts in EUC-JP as the game does, and the game's start state between inputs.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/options.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/quiet_port.h"

namespace fuzz {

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

// The bytes as a file that lives in memory only, read from its start.
inline int memory_file(const uint8_t *data, size_t size) {
    int fd = memfd_create("fuzz", 0);
    check(fd >= 0);
    for (size_t done = 0; done < size;) {
        ssize_t w = write(fd, data + done, size - done);
        check(w > 0);
        done += size_t(w);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

} // namespace fuzz
