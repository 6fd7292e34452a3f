// What every benchmark of the game's own work starts from, so that its figures are the same
// alone, after any other benchmark, in any order: the game as the program started.
#pragma once

#include <string>

namespace bench_support {

// Frees what an earlier benchmark left on the level as leaving a level frees it, then puts every
// game global back as the program started (the machine off, every file prefix at the process's
// own game directory, a copy of the data the build made, which becomes the current directory) and
// seeds the random generator.
void fresh_game(unsigned seed = 1);

// The game afresh and ready to make levels: the data library open, the object table shuffled,
// the dungeon described, an empty score file as the start-up makes one (statues of former heroes
// read it), the generator seeded with 1.
void fresh_dungeon();

// An environment variable set (or, given null, unset) for as long as the object lives, then put
// back as it was.
class scoped_env {
public:
    scoped_env(const char *name, const char *value);
    ~scoped_env();
    scoped_env(const scoped_env &) = delete;
    scoped_env &operator=(const scoped_env &) = delete;

private:
    std::string name_, was_;
    bool had_ = false;
};

// The process's own game directory (ends in '/'); removed when the process ends.
const std::string &game_dir();

// A fresh, empty directory of the process's own (no trailing '/'); removed when it ends.
std::string scratch_dir(const std::string &what);

} // namespace bench_support
