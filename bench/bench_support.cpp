/*
 * Brings the process back to a known game state before a benchmark measures anything, and lends it
 * environment variables and directories for as long as it needs them. fresh_dungeon builds on
 * fresh_game, which first frees the old level and then resets the globals. The directories come
 * from the test support code.
 */
#include "bench_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/o_init.h"
#include "monsters/mon.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/savelev.h"
#include "support/game_state.h"
#include "support/temp_root.h"

namespace bench_support {

void fresh_game(unsigned seed) {
    // The freeing comes before the reset, while the globals still lead to the old level's data.
    dmonsfree();
    savelev(-1, 0, SAVE_FREE);
    test_support::reset_game_state(seed);
    // the game directory was made anew: the game works in it, as a started game does
    if (chdir(game_dir().c_str()) != 0) {
        std::perror(game_dir().c_str());
    }
}

void fresh_dungeon() {
    fresh_game();
    check_recordfile();
    dlb_init();
    std::memset(&u, 0, sizeof u);
    x_maze_max = 78;
    y_maze_max = 20;
    // Seeded again here, so that the setup below draws the same numbers whatever the steps above
    // drew.
    srandom(1);
    vision_init();
    init_objects();
    init_dungeons();
}

scoped_env::scoped_env(const char *name, const char *value) : name_(name) {
    // The old value is copied because setenv or unsetenv may invalidate the pointer getenv gave.
    // had_ tells a variable that was set but empty from one that was not set.
    if (const char *was = std::getenv(name)) {
        had_ = true;
        was_ = was;
    }
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

scoped_env::~scoped_env() {
    if (had_) {
        setenv(name_.c_str(), was_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

const std::string &game_dir() {
    return test_support::game_dir();
}

std::string scratch_dir(const std::string &what) {
    return test_support::make_temp_dir(what);
}

} // namespace bench_support
