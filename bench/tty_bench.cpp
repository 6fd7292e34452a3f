// The terminal path as a player meets it (tty_session.h): a walk of 880 keys through a level
// laid by hand, and the start-up to the first screen.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tty_session.h"

namespace {

using namespace bench_tty;

std::string source_file(const char *name) {
    std::ifstream in(std::string(MORVANE_SOURCE_DIR) + "/bench/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<char> walk_keys() {
    std::vector<char> keys;
    std::string text = source_file("walk_keys.txt");
    for (size_t at = 0; at + 1 < text.size(); at += 2) {
        keys.push_back(text[at]);
    }
    return keys;
}

// 880 keys of a walk in a new game through the level walk_level.txt lays by hand (a lit room, a
// corridor and a second room, quiet, with no pet): nothing random stands in the hero's way, so
// every key moves the hero and changes the screen. Messages are cleared as they come. The time
// is the game's CPU per key; the memory is the most the game held by the walk's end.
void BM_TtyWalkKeys(benchmark::State &state) {
    std::vector<char> keys = walk_keys();
    game_session g;
    if (keys.empty() ||
        !g.start({"-u", "Bench-val-hum-fem"},
                 {{"MORVANE_LEVELS", "walk_level.txt"}, {"MORVANEOPTIONS", "pettype:none"}},
                 {{"walk_level.txt", source_file("walk_level.txt")}})) {
        state.SkipWithError("the game did not start on the pseudo-terminal");
        return;
    }
    for (int i = 0; i < 10 && (!hero_in_view(g.screen()) || more_shown(g.screen())); ++i) {
        if (!g.key(' ')) {
            break;
        }
    }
    if (!hero_in_view(g.screen()) || more_shown(g.screen())) {
        state.SkipWithError("the map never came up");
        return;
    }
    long long bytes = 0, writes = 0, minimal = 0;
    long long changing = 0, changing_bytes = 0, changing_minimal = 0, changing_writes = 0;
    long long still_writes = 0;
    size_t next = 0;
    for (auto _ : state) {
        vt_screen before = g.screen();
        // a message waiting for --More-- is cleared, as a player would, before the walk goes on
        char k = more_shown(before) ? ' ' : keys[next++ % keys.size()];
        proc_sample s0 = g.now();
        if (!g.key(k)) {
            state.SkipWithError("the game stopped");
            return;
        }
        proc_sample s1 = g.now();
        state.SetIterationTime(static_cast<double>(s1.cpu_ns - s0.cpu_ns) * 1e-9);
        long long b = s1.written - s0.written;
        long long w = s1.writes - s0.writes;
        if (screens_equal(before, g.screen())) {
            // a key that changes nothing measures nothing: the walk no longer fits the game
            state.SkipWithError(("the screen stopped changing at walk key " + std::to_string(next) +
                                 " ('" + std::string(1, k) + "')")
                                    .c_str());
            return;
        }
        long long m = minimal_frame(before, g.screen());
        bytes += b;
        writes += w;
        minimal += m;
        if (m > 0) {
            ++changing;
            changing_bytes += b;
            changing_minimal += m;
            changing_writes += w;
        } else {
            still_writes += w;
        }
    }
    double n = static_cast<double>(state.iterations());
    state.counters["bytes/key"] = static_cast<double>(bytes) / n;
    state.counters["minimal/key"] = static_cast<double>(minimal) / n;
    state.counters["bytes/minimal"] =
        changing_minimal > 0 ? static_cast<double>(changing_bytes) / changing_minimal : 0;
    state.counters["writes/key"] = static_cast<double>(writes) / n;
    state.counters["writes/changing"] =
        changing > 0 ? static_cast<double>(changing_writes) / changing : 0;
    state.counters["writes/still"] = static_cast<double>(still_writes);
    state.counters["changing"] = static_cast<double>(changing);
    state.counters["peak_MB"] = static_cast<double>(g.now().peak_kb) / 1024.0;
}
BENCHMARK(BM_TtyWalkKeys)->Iterations(880)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the program's start to its first screen waiting for a key: the time is its CPU, the
// memory what it holds then (resident), set beside the targets.
constexpr double STARTUP_CPU_MS = 2.0, STARTUP_MB = 5.0;
void BM_StartupToFirstScreen(benchmark::State &state) {
    double rss_kb = 0, cpu_ms = 0;
    for (auto _ : state) {
        game_session g;
        if (!g.start({})) {
            state.SkipWithError("the game did not start on the pseudo-terminal");
            return;
        }
        proc_sample s = g.now();
        state.SetIterationTime(static_cast<double>(s.cpu_ns) * 1e-9);
        rss_kb += static_cast<double>(s.rss_kb);
        cpu_ms += static_cast<double>(s.cpu_ns) * 1e-6;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["rss_MB"] = rss_kb / n / 1024.0;
    char label[96];
    std::snprintf(label, sizeof label, "targets %.0f ms CPU, %.0f MB%s", STARTUP_CPU_MS, STARTUP_MB,
                  cpu_ms / n > STARTUP_CPU_MS || rss_kb / n / 1024.0 > STARTUP_MB ? ": missed"
                                                                                  : ": met");
    state.SetLabel(label);
}
BENCHMARK(BM_StartupToFirstScreen)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
