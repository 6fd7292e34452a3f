// Time to write a full level to its file and read it back (savelev, then getlev).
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
#include "dungeon/o_init.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"

namespace {

// The game directory: MORVANE_GAMEDIR, else the directory the benchmark was built into.
std::string bench_game_dir() {
    if (const char *dir = std::getenv("MORVANE_GAMEDIR")) {
        return dir;
    }
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(".");
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

void BM_savelev_getlev(benchmark::State &state) {
    setenv("MORVANE_PRESENTER", "headless", 1);
    static std::string prefix, level_prefix;
    prefix = bench_game_dir() + "/";
    char tmpl[] = "/tmp/morvane-bench-XXXXXX";
    level_prefix = std::string(mkdtemp(tmpl)) + "/";
    for (auto &p : fqn_prefix) {
        p = prefix.data();
    }
    fqn_prefix[LEVELPREFIX] = level_prefix.data();
    std::snprintf(lock, sizeof lock, "%s", "1lock");
    dlb_init();
    std::memset(&u, 0, sizeof u);
    x_maze_max = 78;
    y_maze_max = 20;
    srandom(1);
    vision_init();
    init_objects();
    init_dungeons();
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
    rmdir(level_prefix.c_str());
}

} // namespace

BENCHMARK(BM_savelev_getlev)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
