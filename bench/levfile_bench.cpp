// Time to write a full level to its file and read it back (savelev, then getlev).
#include <benchmark/benchmark.h>

#include <cstdio>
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
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"

namespace {

void BM_savelev_getlev(benchmark::State &state) {
    bench_support::fresh_dungeon();
    std::snprintf(lock, sizeof lock, "%s", "1lock");
    u.level_now = {0, 5};
    mklev();
    const int ledger = ledger_no(&u.level_now);
    char err[LEVELFILE_ERRBUF_SIZE];
    for (auto _ : state) {
        int fd = create_levelfile(ledger, err);
        bufon();
        savelev(fd, ledger, SAVE_WRITE | SAVE_FREE);
        bclose(fd);
        fd = open_levelfile(ledger, err);
        minit();
        bool ok = getlev(fd, kelmpid, ledger, false);
        game_close(fd);
        if (!ok) {
            state.SkipWithError(getlev_error);
            break;
        }
        benchmark::DoNotOptimize(level.object_list);
    }
    delete_levelfile(ledger);
}

} // namespace

BENCHMARK(BM_savelev_getlev)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
