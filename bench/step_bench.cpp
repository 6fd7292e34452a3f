// Time of one step of the hero, with sight and the map brought up to date, in a lit room
// where 40 objects lie in view, and in a lit room as big as the map with the instructions a step
// takes.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "instruction_count.h"
#include "lit_room.h"

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/track.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace {

void build_level() {
    bench_level::lit_room(20, 4, 59, 15, 30, 10);
    // 40 objects scattered over the floor
    for (int i = 0; i < 40; i++) {
        object *o = mksobj(ARROW + i % 10, true, false);
        place_object(o, 22 + (i * 7) % 36, 5 + (i * 3) % 10);
    }
}

void BM_HeroStepInALitRoomWithFortyObjects(benchmark::State &state) {
    build_level();
    int dir = 1;
    for (auto _ : state) {
        u.dx = int8_t(dir);
        u.dy = 0;
        domove();
        if (vision_full_recalc) {
            vision_recalc(0);
        }
        flush_screen(1);
        dir = -dir; // back and forth between two squares
    }
    if (u.x != 30 && u.x != 31) {
        state.SkipWithError("the hero did not step");
    }
    if (moves == 100 && u.x == 30 && state.iterations() > 1 && u.prev_x == 0) {
        state.SkipWithError("no step was taken");
    }
}
BENCHMARK(BM_HeroStepInALitRoomWithFortyObjects);

// The step the hero takes, back and forth between two squares, as the turn loop takes it.
void step_and_show(int dx) {
    u.dx = int8_t(dx);
    u.dy = 0;
    domove();
    if (vision_full_recalc) {
        vision_recalc(0);
    }
    flush_screen(1);
}

// A lit room over the whole map (its walls on columns 1 and 79, rows 0 and 20), the hero in its
// middle: every step brings some 1,600 squares in sight up to date. The count is of the steps
// alone, after two to settle the screen, and the same however many run before it.
constexpr double STEP_INSTRUCTIONS = 30000;
// The step the instructions are counted on: a function of its own, so that a count made from
// outside (callgrind's) takes in these steps and nothing else.
[[gnu::noinline]] void counted_step(int dx) {
    step_and_show(dx);
}

void BM_HeroStepInALitRoomTheSizeOfTheMap(benchmark::State &state) {
    bench_level::lit_room(2, 1, 78, 19, 40, 10);
    step_and_show(1);
    step_and_show(-1);
    bench_support::instruction_count count;
    int dir = 1;
    for (auto _ : state) {
        count.start();
        counted_step(dir);
        count.stop();
        dir = -dir;
    }
    if (u.x != 40 && u.x != 41) {
        state.SkipWithError("the hero did not step");
        return;
    }
    bench_support::report_instructions(state, count, "*counted_step*",
                                       "^BM_HeroStepInALitRoomTheSizeOfTheMap", "instructions/step",
                                       "step", STEP_INSTRUCTIONS);
}
BENCHMARK(BM_HeroStepInALitRoomTheSizeOfTheMap)->Iterations(2000);

} // namespace
