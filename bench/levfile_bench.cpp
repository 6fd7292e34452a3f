// Time to write a full level to its file and read it back (savelev, then getlev), and the
// instructions the writing takes.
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
#include "instruction_count.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"

namespace {

// What writing a level made by mklev took before its map cells went field by field: the same
// bytes must cost no more.
constexpr double SAVELEV_INSTRUCTIONS = 327000;

// The writing the instructions are counted on: a function of its own, so that a count made from
// outside (callgrind's) takes in this call and nothing else.
[[gnu::noinline]] void counted_savelev(int fd, int ledger) {
    savelev(fd, ledger, SAVE_WRITE | SAVE_FREE);
}

void BM_savelev_getlev(benchmark::State &state) {
    bench_support::fresh_dungeon();
    std::snprintf(lock, sizeof lock, "%s", "1lock");
    u.level_now = {0, 5};
    mklev();
    const int ledger = ledger_no(&u.level_now);
    char err[LEVELFILE_ERRBUF_SIZE];
    bench_support::instruction_count count;
    for (auto _ : state) {
        int fd = create_levelfile(ledger, err);
        bufon();
        count.start();
        counted_savelev(fd, ledger);
        count.stop();
        bclose(fd);
        fd = open_levelfile(ledger, err);
        minit();
        bool ok = getlev(fd, kelmpid, ledger, false);
        game_close(fd);
        if (!ok) {
            state.SkipWithError(getlev_error);
            delete_levelfile(ledger);
            return;
        }
        benchmark::DoNotOptimize(level.object_list);
    }
    delete_levelfile(ledger);
    bench_support::report_instructions(state, count, "*counted_savelev*", "^BM_savelev_getlev/",
                                       "instructions/savelev", "call to savelev",
                                       SAVELEV_INSTRUCTIONS);
}

} // namespace

// Iterations fixed, and one repetition in the run callgrind counts, so that its count divides by
// the calls it made.
BENCHMARK(BM_savelev_getlev)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(bench_support::in_counting_run() ? 1 : 9)
    ->ReportAggregatesOnly(true);
