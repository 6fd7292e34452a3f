// Time to make one random level of rooms and corridors.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/o_init.h"
#include "monsters/mon.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/savelev.h"

namespace {

// The game directory: MORVANE_GAMEDIR, else the directory the benchmark was built into.
std::string game_dir() {
    if (const char *dir = std::getenv("MORVANE_GAMEDIR")) {
        return dir;
    }
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(".");
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A score file of its own, empty, as the start-up makes one: statues of former heroes read it.
struct score_dir {
    std::string path;
    score_dir() {
        char tmpl[] = "/tmp/morvane-bench-XXXXXX";
        if (mkdtemp(tmpl)) {
            path = std::string(tmpl) + "/";
        }
    }
    ~score_dir() {
        if (!path.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
};

void set_up() {
    setenv("MORVANE_PRESENTER", "headless", 1);
    static std::string prefix;
    prefix = game_dir() + "/";
    for (auto &p : fqn_prefix) {
        p = prefix.data();
    }
    static score_dir scores;
    if (!scores.path.empty()) {
        fqn_prefix[SCOREPREFIX] = scores.path.data();
        check_recordfile();
    }
    dlb_init();
    std::memset(&u, 0, sizeof u);
    x_maze_max = 78;
    y_maze_max = 20;
    srandom(1);
    vision_init();
    init_objects();
    init_dungeons();
}

// Frees what one level holds as leaving it does (the game's own freeing pass of the level
// saver), so every iteration starts alike; the monsters the making removed (a statue trap's
// model) are let go first, as the saver does before it writes.
void free_level() {
    dmonsfree();
    savelev(-1, 0, SAVE_FREE);
}

void BM_mklev(benchmark::State &state) {
    set_up();
    unsigned seed = 1;
    for (auto _ : state) {
        srandom(seed);
        u.level_now = {0, static_cast<int8_t>(1 + seed % 20)};
        mklev();
        benchmark::DoNotOptimize(nroom);
        state.PauseTiming();
        free_level();
        seed++;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_mklev)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
