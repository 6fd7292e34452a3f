// Time of a full line-of-sight recalculation with the hero standing in a lit room.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/level.h"

namespace {

// A lit room of 20 x 8 floor with its walls, a dark corridor leaving it, rock elsewhere.
void build_level() {
    std::memset(&level, 0, sizeof level);
    for (int x = 19; x <= 40; x++) {
        for (int y = 4; y <= 13; y++) {
            map_cell &c = level.cells[x][y];
            bool vwall = x == 19 || x == 40, hwall = y == 4 || y == 13;
            c.terrain = vwall ? TER_VERTICAL_WALL : hwall ? TER_HORIZONTAL_WALL : TER_ROOM;
            c.lit = 1;
        }
    }
    level.cells[40][8].terrain = TER_DOOR;
    for (int x = 41; x <= 70; x++) {
        level.cells[x][8].terrain = TER_CORRIDOR;
    }
}

void BM_VisionRecalcInLitRoom(benchmark::State &state) {
    bench_support::fresh_game();
    build_level();
    std::memset(&u, 0, sizeof u);
    u.x = 30;
    u.y = 8;
    u.xray_range = -1;
    u.night_vision = 1;
    in_mklev = false;
    vision_init();
    vision_reset();
    for (auto _ : state) {
        vision_full_recalc = 1;
        vision_recalc(0);
        benchmark::DoNotOptimize(viz_array[8][30]);
    }
}
BENCHMARK(BM_VisionRecalcInLitRoom);

} // namespace
