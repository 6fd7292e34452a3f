// Time of one step of the hero, with sight and the map brought up to date, in a lit room
// where 40 objects lie in view.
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

} // namespace
