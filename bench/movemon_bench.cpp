// Time of the monsters' part of one turn: 40 awake, hostile monsters in a lit room, each with
// the points of one move, chasing the hero across it.
#include <benchmark/benchmark.h>

#include "lit_room.h"

#include <cstring>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "hero/invent.h"
#include "hero/track.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace {

constexpr int MONSTERS = 40;

void BM_MovemonFortyMonstersChasingTheHero(benchmark::State &state) {
    bench_level::lit_room(10, 2, 69, 18, 40, 10);
    iflags.window_inited = 0;
    // in two ranks along the room's ends, far from the hero in its middle
    monster *mons_made[MONSTERS];
    int start[MONSTERS][2];
    for (int i = 0; i < MONSTERS; i++) {
        int x = i % 2 ? 12 + i / 10 : 67 - i / 10;
        int y = 3 + (i / 2) % 15;
        monster *m =
            makemon(&mons[PM_JACKAL], x, y,
                    creation_flag::no_inventory | creation_flag::no_wait | creation_flag::angry);
        if (!m) {
            state.SkipWithError("a monster could not be made");
            return;
        }
        m->asleep = 0;
        m->peaceful = 0;
        mons_made[i] = m;
        start[i][0] = m->x;
        start[i][1] = m->y;
    }
    int total_steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench_level::put_back(mons_made, start, MONSTERS);
        state.ResumeTiming();
        (void)movemon();
        state.PauseTiming();
        for (int i = 0; i < MONSTERS; i++) {
            total_steps += mons_made[i]->x != start[i][0] || mons_made[i]->y != start[i][1];
        }
        state.ResumeTiming();
    }
    if (total_steps == 0) {
        state.SkipWithError("no monster moved");
    }
    state.counters["moved"] =
        benchmark::Counter(double(total_steps) / double(state.iterations() * MONSTERS));
}
BENCHMARK(BM_MovemonFortyMonstersChasingTheHero)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
