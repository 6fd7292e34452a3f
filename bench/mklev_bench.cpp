// Time to make one random level of rooms and corridors.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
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

// Frees what one level holds as leaving it does (the game's own freeing pass of the level
// saver), so every iteration starts alike; the monsters the making removed (a statue trap's
// model) are let go first, as the saver does before it writes.
void free_level() {
    dmonsfree();
    savelev(-1, 0, SAVE_FREE);
}

void BM_mklev(benchmark::State &state) {
    bench_support::fresh_dungeon();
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
