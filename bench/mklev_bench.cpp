// Time to make one random level of rooms and corridors.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "persist/dlb.h"
#include "terrain/trap.h"

namespace {

// An object with everything inside it.
void free_tree(object *o) {
    while (object *inner = o->contents) {
        obj_extract_self(inner);
        free_tree(inner);
    }
    dealloc_obj(o);
}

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

void set_up() {
    setenv("MORVANE_PRESENTER", "headless", 1);
    static std::string prefix;
    prefix = game_dir() + "/";
    for (auto &p : fqn_prefix) {
        p = prefix.data();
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

// Frees what one level holds, so every iteration starts alike.
void free_level() {
    while (ftrap) {
        deltrap(ftrap);
    }
    while (level.object_list) {
        object *o = level.object_list;
        remove_object(o);
        free_tree(o);
    }
    while (level.buried_object_list) {
        object *o = level.buried_object_list;
        obj_extract_self(o);
        free_tree(o);
    }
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
