// Time of one step of the hero, with sight and the map brought up to date, in a lit room
// where 40 objects lie in view.
#include <benchmark/benchmark.h>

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

// The map window takes the changed cells and does nothing with them.
void no_glyph(winid, int, int, int) {}
void no_curs(winid, int, int) {}
void no_display(winid, boolean) {}
void no_text(const char *) {}
void no_cliparound(int, int) {}
void no_putstr(winid, int, const char *) {}

void build_level() {
    srandom(77);
    init_objects();
    std::memset(&level, 0, sizeof level);
    std::memset(&u, 0, sizeof u);
    std::memset(static_cast<void *>(&youmonst), 0, sizeof youmonst);
    std::memset(&dungeon_topology, 0xFF, sizeof dungeon_topology);
    ftrap = nullptr;
    invent = nullptr;
    rooms[0] = room{};
    rooms[0].low_x = 20;
    rooms[0].high_x = 59;
    rooms[0].low_y = 4;
    rooms[0].high_y = 15;
    rooms[0].lit = 1;
    rooms[1].high_x = -1;
    nroom = 1;
    for (int x = 19; x <= 60; x++) {
        for (int y = 3; y <= 16; y++) {
            map_cell &c = level.cells[x][y];
            bool edge = x == 19 || x == 60 || y == 3 || y == 16;
            c.terrain = edge ? (y == 3 || y == 16 ? TER_HORIZONTAL_WALL : TER_VERTICAL_WALL)
                             : TER_ROOM;
            c.lit = 1;
            c.room_number = ROOMOFFSET;
        }
    }
    level.flags.hero_memory = 1;
    // 40 objects scattered over the floor
    for (int i = 0; i < 40; i++) {
        object *o = mksobj(ARROW + i % 10, true, false);
        place_object(o, 22 + (i * 7) % 36, 5 + (i * 3) % 10);
    }
    u.species_now = u.species_natural = PM_HUMAN;
    youmonst.form = &mons[PM_HUMAN];
    for (int i = 0; i < NUM_ATTRS; i++) {
        u.attr_base[i] = u.attr_max[i] = 16;
    }
    u.hp = u.hp_max = 20;
    u.level_now = {0, 1};
    u.xray_range = -1;
    u.night_vision = 1;
    u.x = 30;
    u.y = 10;
    flags.verbose = 1;
    moves = 100;
    in_mklev = false;
}

void BM_HeroStepInALitRoomWithFortyObjects(benchmark::State &state) {
    windowprocs.win_print_glyph = no_glyph;
    windowprocs.win_curs = no_curs;
    windowprocs.win_display_qzwindow = no_display;
    windowprocs.win_raw_print = no_text;
    windowprocs.win_cliparound = no_cliparound;
    windowprocs.win_putstr = no_putstr;
    build_level();
    vision_init();
    vision_reset();
    initrack();
    vision_recalc(0);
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
