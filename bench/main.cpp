// Entry of the benchmarks: the machine runs headless unless a benchmark asks for another
// presenter, and the game's globals are recorded as they start, for bench_support::fresh_game.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "support/game_state.h"

int main(int argc, char **argv) {
    setenv("MORVANE_PRESENTER", "headless", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    test_support::record_start_state();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
