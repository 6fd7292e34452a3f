// A save restored and saved again, for the tests that save, restore and save again: each save
// compared with the one before it, outside what a restore changes (tools/save_compare.h).
#pragma once

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "tools/save_compare.h"

namespace e2e {

using save_compare::decoded_save;
using save_compare::hero_record_at;
using save_compare::save_difference;

// The game saved in `dir` as `save` started again by `args` and hung up at once, twice: at the
// first key read after its restore, then at the second. Empty when each start restored the game
// and saved it anew, and each save holds the same game as the one before it (whatever order the
// restore gave the lists it turns round); else what went wrong.
inline std::string resave_fault(const std::vector<std::string> &args, const temp_game_dir &dir,
                                const std::map<std::string, std::string> &env,
                                const std::string &save) {
    const std::string file = dir.file(save);
    std::string before = read_file(file);
    for (const char *keys : {"hangup\n", "^[\nhangup\n"}) {
        struct stat was {};
        stat(file.c_str(), &was);
        run_game(args, dir.path(), env, keys);
        struct stat now {};
        if (stat(file.c_str(), &now) != 0) {
            return std::string("no save after a hang-up at ") + keys;
        }
        if (now.st_ino == was.st_ino && now.st_mtim.tv_sec == was.st_mtim.tv_sec &&
            now.st_mtim.tv_nsec == was.st_mtim.tv_nsec) {
            return std::string("the save was not restored and written anew (") + keys + ")";
        }
        const std::string after = read_file(file);
        const std::string diff = save_difference(decoded_save(before), decoded_save(after));
        if (!diff.empty()) {
            return std::string("the save after a hang-up at ") + keys + " differs at " + diff;
        }
        before = after;
    }
    return "";
}

} // namespace e2e
