// What the hero remembers of one square at the moment a word is printed: a hang-up at a word
// that waits on a key saves the map as the hero then remembers it, so a square drawn only after
// the word is saved as it was before. The print is watched on its way to the test's own capture.
#pragma once

#include <string>

#include "dungeon/level.h"
#include "platform/windows.h"

namespace test_support {

struct memory_at_word {
    int x = 0, y = 0;
    std::string word;   // the first line holding it is the moment
    std::string unless; // a line also holding this one is not (empty: every line)
    int trap = -1;      // the trap kind remembered at (x, y) then; -1 until the word comes
    void (*passed_to)(const char *) = nullptr;
};

inline memory_at_word &watched_memory() {
    static memory_at_word watch;
    return watch;
}

inline void note_memory_at_word(const char *text) {
    memory_at_word &w = watched_memory();
    if (w.passed_to) {
        w.passed_to(text);
    }
    const std::string line(text);
    if (w.trap < 0 && line.find(w.word) != std::string::npos &&
        (w.unless.empty() || line.find(w.unless) == std::string::npos)) {
        w.trap = int((level.cells[w.x][w.y].memory & MEM_TRAP_MASK) >> MEM_TRAP_SHIFT);
    }
}

// From now on the trap the hero remembers at (x, y) is read as the first line holding `word`
// (and not `unless`) reaches the raw print; watched_memory().trap holds it. The fixture's own
// print still gets every line, and the fixture's tear-down puts its print back.
inline void watch_memory_at_word(int x, int y, const std::string &word,
                                 const std::string &unless = "") {
    watched_memory() = {x, y, word, unless, -1, windowprocs.win_raw_print};
    windowprocs.win_raw_print = note_memory_at_word;
}

} // namespace test_support
