// A save restored and saved again, for the tests that save, restore and save again: the two
// saves compared outside what a restore changes (support/save_compare.h).
#pragma once

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "support/save_compare.h"

namespace e2e {

using test_support::decoded_save;
using test_support::hero_record_at;
using test_support::save_difference;

// The game saved in `dir` as `save` started again by `args` and hung up at once, twice: at the
// first key read after its restore, then at the second. Empty when each start restored the game
// and saved it anew, and the last save holds the same game as the first (the level's traps and
// engravings come back in reverse order at each restore, so the second save has them as the
// first); else what went wrong.
inline std::string resave_fault(const std::vector<std::string> &args, const temp_game_dir &dir,
                                const std::map<std::string, std::string> &env,
                                const std::string &save) {
    const std::string file = dir.file(save);
    const std::string first = read_file(file);
    std::string last;
    for (const char *keys : {"hangup\n", "^[\nhangup\n"}) {
        struct stat before {};
        stat(file.c_str(), &before);
        run_game(args, dir.path(), env, keys);
        struct stat after {};
        if (stat(file.c_str(), &after) != 0) {
            return std::string("no save after a hang-up at ") + keys;
        }
        if (after.st_ino == before.st_ino && after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
            after.st_mtim.tv_nsec == before.st_mtim.tv_nsec) {
            return std::string("the save was not restored and written anew (") + keys + ")";
        }
        last = read_file(file);
    }
    const std::string diff = save_difference(decoded_save(first), decoded_save(last));
    return diff.empty() ? diff : "the saves differ at " + diff;
}

} // namespace e2e
