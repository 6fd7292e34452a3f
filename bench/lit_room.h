// A level for the benchmarks: one lit room in solid stone with a plain human hero in it, and a
// map window that takes what is drawn and does nothing with it.
#pragma once

#include <cstring>

#include "bench_support.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "hero/invent.h"
#include "hero/track.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace bench_level {

inline void no_glyph(winid, int, int, int) {}
inline void no_curs(winid, int, int) {}
inline void no_display(winid, boolean) {}
inline void no_text(const char *) {}
inline void no_cliparound(int, int) {}
inline void no_putstr(winid, int, const char *) {}

// The monsters put back on the squares they started from, as fresh for another turn: their
// memory of the hero and their tracks cleared, a turn's movement each.
inline void put_back(monster *const *ms, const int (*start)[2], int n) {
    for (int i = 0; i < n; i++) {
        level.monster_grid[ms[i]->x][ms[i]->y] = nullptr;
    }
    for (int i = 0; i < n; i++) {
        monster *m = ms[i];
        m->x = static_cast<int8_t>(start[i][0]);
        m->y = static_cast<int8_t>(start[i][1]);
        m->believed_x = m->believed_y = 0;
        std::memset(m->track, 0, sizeof m->track);
        level.monster_grid[m->x][m->y] = m;
        m->movement = NORMAL_SPEED;
    }
}

inline void quiet_windows() {
    windowprocs.win_print_glyph = no_glyph;
    windowprocs.win_curs = no_curs;
    windowprocs.win_display_qzwindow = no_display;
    windowprocs.win_raw_print = no_text;
    windowprocs.win_cliparound = no_cliparound;
    windowprocs.win_putstr = no_putstr;
}

// The room's floor is (lx..hx, ly..hy); the hero stands on (ux, uy) and sees the room. The game
// starts afresh first (bench_support::fresh_game), whatever an earlier benchmark left.
inline void lit_room(int lx, int ly, int hx, int hy, int ux, int uy) {
    bench_support::fresh_game(77);
    init_objects();
    std::memset(&level, 0, sizeof level);
    std::memset(&u, 0, sizeof u);
    std::memset(static_cast<void *>(&youmonst), 0, sizeof youmonst);
    std::memset(&dungeon_topology, 0xFF, sizeof dungeon_topology);
    std::memset(mvitals, 0, sizeof mvitals);
    dungeons[0].depth_start = 1;
    ftrap = nullptr;
    invent = nullptr;
    rooms[0] = room{};
    rooms[0].low_x = static_cast<int8_t>(lx);
    rooms[0].high_x = static_cast<int8_t>(hx);
    rooms[0].low_y = static_cast<int8_t>(ly);
    rooms[0].high_y = static_cast<int8_t>(hy);
    rooms[0].lit = 1;
    rooms[1].high_x = -1;
    nroom = 1;
    for (int x = lx - 1; x <= hx + 1; x++) {
        for (int y = ly - 1; y <= hy + 1; y++) {
            map_cell &c = level.cells[x][y];
            bool edge = x < lx || x > hx || y < ly || y > hy;
            c.terrain =
                edge ? (y < ly || y > hy ? TER_HORIZONTAL_WALL : TER_VERTICAL_WALL) : TER_ROOM;
            c.lit = 1;
            c.room_number = ROOMOFFSET;
        }
    }
    level.flags.hero_memory = 1;
    u.species_now = u.species_natural = PM_HUMAN;
    youmonst.form = &mons[PM_HUMAN];
    for (int i = 0; i < NUM_ATTRS; i++) {
        u.attr_base[i] = u.attr_max[i] = 16;
    }
    u.hp = u.hp_max = 20;
    u.exp_level = 1;
    u.level_now = {0, 1};
    u.xray_range = -1;
    u.night_vision = 1;
    u.x = static_cast<int8_t>(ux);
    u.y = static_cast<int8_t>(uy);
    flags.verbose = 1;
    flags.next_ident = 1;
    moves = 100;
    in_mklev = false;
    quiet_windows();
    vision_init();
    vision_reset();
    initrack();
    vision_recalc(0);
}

} // namespace bench_level
