// Time to save a game of fifty visited levels, each with forty monsters and a hundred objects,
// and to restore it again: the pair a player waits through on S and on the next start.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "core/decl.h"
#include "core/pcmain.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "hero/do.h"
#include "monsters/makemon.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/save.h"
#include "platform/windows.h"
#include "tests/support/quiet_port.h"

namespace {

constexpr int LEVELS = 50, MONSTERS = 40, OBJECTS = 100;

std::string bench_dir;

// Level file 0 as start-up writes it before a saved game is looked for.
bool start_again() {
    int fd = create_levelfile(0, nullptr);
    const unsigned char pid[4] = {1, 0, 0, 0};
    const bool ok = fd >= 0 && ::write(fd, pid, sizeof pid) == ssize_t(sizeof pid);
    if (fd >= 0) {
        game_close(fd);
    }
    return ok;
}

// The level the hero stands on filled with the bench's monsters and objects.
void populate() {
    for (int i = 0; i < MONSTERS; i++) {
        (void)makemon(nullptr, 0, 0, 0);
    }
    for (int i = 0; i < OBJECTS; i++) {
        // somewhere on the floor of the map: a square the hero could stand on
        for (int tries = 0; tries < 200; tries++) {
            const int x = 1 + std::rand() % (COLNO - 1), y = std::rand() % ROWNO;
            if (ACCESSIBLE(level.cells[x][y].terrain)) {
                (void)mkobj_at(0, x, y, true);
                break;
            }
        }
    }
}

// A new game started as the program starts one (under the caller's stopped clock), from the game
// as the program started, on the first level, filled. The game directory is the process's own.
bool game_started = false;

void start_game() {
    game_started = true;
    bench_support::fresh_game();
    bench_dir = bench_support::game_dir();
    const std::string keys = bench_dir + "keys";
    // past the welcome (what is left of the script is never read)
    std::ofstream(keys) << "sp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\nsp\n";
    bench_support::scoped_env dir("ZETHRUNDIR", bench_dir.c_str());
    bench_support::scoped_env presenter("MORVANE_PRESENTER", "headless");
    bench_support::scoped_env script("MORVANE_KEYS", keys.c_str());
    bench_support::scoped_env options("MORVANEOPTIONS", "!legacy");
    char a0[] = "zethrun", a1[] = "-n", a2[] = "-u", a3[] = "Bench-val-hum-fem-neu";
    char *argv[] = {a0, a1, a2, a3, nullptr};
    pcmain(4, argv);
    windowprocs = window_procs{};
    test_support::fill_quiet_port(windowprocs);
    std::srand(1);
    populate();
}

// The game started, having visited fifty levels of the dungeons, filled.
bool make_game() {
    start_game();
    int visited = 1;
    // down the main dungeon, then every other dungeon but the planes, until fifty are seen
    for (int dnum = 0; dnum < n_dgns && visited < LEVELS; dnum++) {
        level_id lev = {int8_t(dnum), 1};
        if (In_endgame(&lev)) {
            continue;
        }
        const int count = dunlevs_in_dungeon(&lev);
        for (int d = dnum == 0 ? 2 : 1; d <= count && visited < LEVELS; d++) {
            level_id next = {int8_t(dnum), int8_t(d)};
            goto_level(&next, true, false, false);
            populate();
            visited++;
        }
    }
    return visited == LEVELS;
}

void BM_save_and_restore_fifty_levels(benchmark::State &state) {
    // the clock stays stopped while the game is saved and restored: the files it writes are the
    // same every time
    bench_support::scoped_env clock("MORVANE_CLOCK", "1704067200");
    if (!make_game()) {
        state.SkipWithError("the game of fifty levels could not be made");
        return;
    }
    double save_bytes = 0;
    for (auto _ : state) {
        if (!dosave0(false)) {
            state.SkipWithError("the save was not written");
            break;
        }
        std::error_code ec;
        save_bytes = double(std::filesystem::file_size(bench_dir + "Bench.sav", ec));
        int fd = -1;
        if (!start_again() || (fd = restore_saved_game()) < 0 || dorecover(fd) != 1) {
            state.SkipWithError("the save was not restored");
            break;
        }
    }
    state.counters["save_bytes"] = save_bytes;
}

// Down the stairs to a filled level and up again, as a player takes them: each way the level left
// is written to its file, the one arrived on read back, and the checkpoint written with the two
// level files and put in place, every file synced before it takes its name.
// The game of the benchmark before it serves, filled (it has fifty levels, restored): a second
// start-up in one process would find its key script read. Run alone, it starts its own.
void BM_LevelChangeDownAndUpWithItsCheckpoints(benchmark::State &state) {
    bench_support::scoped_env clock("MORVANE_CLOCK", "1704067200");
    if (!game_started) {
        start_game();
    }
    level_id up = {0, 1}, down = {0, 2};
    goto_level(&down, true, false, false);
    populate();
    goto_level(&up, true, false, false);
    for (auto _ : state) {
        goto_level(&down, true, false, false);
        goto_level(&up, true, false, false);
    }
    // (the time of one level change of the two: seconds, as the benchmark prints them)
    state.counters["per_change"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_save_and_restore_fifty_levels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// (the time is the clock's: a file synced is waited for, not computed)
BENCHMARK(BM_LevelChangeDownAndUpWithItsCheckpoints)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
