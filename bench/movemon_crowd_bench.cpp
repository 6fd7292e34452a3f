// Time of the monsters' part of one key with a crowd in view: 200 awake, hostile monsters of four
// kinds (walkers, door openers, flyers) spread over a lit room around the hero, each with the
// points of one move, set beside the target of 0.1 ms a key. The time is the thread's CPU, so that
// other work on a shared machine does not count.
#include <benchmark/benchmark.h>

#include "lit_room.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "monsters/makemon.h"
#include "monsters/mon.h"

namespace {

constexpr int CROWD = 200;
constexpr double TARGET_MS = 0.1;

void BM_MovemonTwoHundredMonstersInView(benchmark::State &state) {
    constexpr int UX = 40, UY = 10;
    bench_level::lit_room(3, 2, 76, 18, UX, UY);
    iflags.window_inited = 0;
    const int kinds[] = {PM_JACKAL, PM_HILL_ORC, PM_GIANT_BAT, PM_GNOME_LORD};
    monster *crowd[CROWD];
    int start[CROWD][2];
    int made = 0;
    // every fifth square of the room, leaving the hero's neighbours free
    for (int y = 2; y <= 18 && made < CROWD; y++) {
        for (int x = 3; x <= 76 && made < CROWD; x++) {
            if ((x + 2 * y) % 5 || (std::abs(x - UX) <= 2 && std::abs(y - UY) <= 2)) {
                continue;
            }
            monster *m = makemon(&mons[kinds[made % 4]], x, y,
                                 creation_flag::no_inventory | creation_flag::no_wait |
                                     creation_flag::angry);
            if (!m || m->x != x || m->y != y) {
                state.SkipWithError("a monster could not be made where it was meant to stand");
                return;
            }
            m->asleep = 0;
            m->peaceful = 0;
            m->strategy = 0;
            crowd[made] = m;
            start[made][0] = x;
            start[made][1] = y;
            made++;
        }
    }
    if (made < CROWD) {
        state.SkipWithError("the room holds fewer monsters than the crowd");
        return;
    }
    long total_steps = 0;
    double total_ms = 0;
    for (auto _ : state) {
        bench_level::put_back(crowd, start, CROWD);
        for (monster *m : crowd) {
            m->hp = m->hp_max;
        }
        u.hp = u.hp_max = 30000; // the hero outlives every bite
        timespec t0, t1;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
        (void)movemon();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
        double s = double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) * 1e-9;
        state.SetIterationTime(s);
        total_ms += s * 1e3;
        for (int i = 0; i < CROWD; i++) {
            total_steps += crowd[i]->x != start[i][0] || crowd[i]->y != start[i][1];
        }
    }
    if (total_steps == 0) {
        state.SkipWithError("no monster moved");
        return;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["moved"] = double(total_steps) / (n * CROWD);
    state.counters["ms/key"] = total_ms / n;
    char label[64];
    std::snprintf(label, sizeof label, "target %.1f ms a key: %s", TARGET_MS,
                  total_ms / n < TARGET_MS ? "met" : "missed");
    state.SetLabel(label);
}
BENCHMARK(BM_MovemonTwoHundredMonstersInView)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace
