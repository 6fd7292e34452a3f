// Keys for code that reads the keyboard through the window port: a queue the test fills, and
// port slots that read it (an empty queue answers ESC).
#pragma once

#include <deque>

#include "platform/windows.h"

namespace test_support {

inline std::deque<int> queued_keys;

inline int queued_key() {
    if (queued_keys.empty()) {
        return 27;
    }
    int k = queued_keys.front();
    queued_keys.pop_front();
    return k;
}
inline int queued_poskey(int *, int *, int *) {
    return queued_key();
}
inline char queued_yn(const char *, const char *, char) {
    return static_cast<char>(queued_key());
}

// Points the key-reading slots of the active port at the queue.
inline void read_keys_from_queue() {
    queued_keys.clear();
    windowprocs.win_qzgetch = queued_key;
    windowprocs.win_qz_poskey = queued_poskey;
    windowprocs.win_yn_function = queued_yn;
}

} // namespace test_support
