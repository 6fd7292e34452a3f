// A small level built by hand, the hero in it, and a window-procedure table that records what
// the display sends to the map window.
#pragma once

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/light.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace display_test {

// Gives display tests a level they build by hand and a recorder in place of the real map window.
// SetUp saves the window table, puts in the r_ functions and zeroes the global level and hero; a
// test then adds terrain and contents with the helpers, places the hero and runs vision. Output
// for WIN_MAP collects in the shared rec, where tests compare it with what they expect. Items are
// linked into the level and also kept in vectors that own them, so code under test must not delete
// them.
struct printed {
    int x, y, glyph;
    bool operator==(const printed &o) const {
        return x == o.x && y == o.y && glyph == o.glyph;
    }
};

struct recorder {
    std::vector<printed> prints;
    std::vector<std::string> raw;  // raw prints: the reports of impossible among them
    std::vector<std::string> text; // lines put into other windows
    // -1 means that the cursor has not been put on the map since SetUp.
    int curs_x = -1, curs_y = -1;
    int map_clears = 0;
    int delays = 0;
};

// Inline, so that the r_ functions and every source file including this header share one recorder.
inline recorder rec;

inline void r_print_glyph(winid w, int x, int y, int glyph) {
    if (w == WIN_MAP) {
        rec.prints.push_back({x, y, glyph});
    }
}
inline void r_curs(winid w, int x, int y) {
    if (w == WIN_MAP) {
        rec.curs_x = x;
        rec.curs_y = y;
    }
}
inline void r_clear(winid w) {
    if (w == WIN_MAP) {
        rec.map_clears++;
    }
}
inline void r_display(winid, boolean) {}
inline void r_raw_print(const char *text) {
    rec.raw.emplace_back(text);
}
// The window is ignored: lines for different windows land in one list, in the order sent.
inline void r_putstr(winid, int, const char *text) {
    rec.text.emplace_back(text);
}
inline void r_delay() {
    rec.delays++;
}
// Every created window gets handle 7, which differs from the map (3) and message (1) handles set
// in SetUp, so its output is not counted as map output.
inline winid r_create(int) {
    return 7;
}
inline void r_destroy(winid) {}

// What an undrawn cell shows; a memory word of 0 reads back as this glyph too.
constexpr int BLANK = GLYPH_CMAP_OFF + S_stone;
constexpr int FLOOR = GLYPH_CMAP_OFF + S_room;

class DisplayTest : public testing::Test {
protected:
    void SetUp() override {
        // Must be copied before the entries below are replaced, since TearDown puts this copy
        // back.
        saved_procs = windowprocs;
        saved_map = WIN_MAP;
        saved_message = WIN_MESSAGE;
        windowprocs.win_print_glyph = r_print_glyph;
        windowprocs.win_curs = r_curs;
        windowprocs.win_clear_qzwindow = r_clear;
        windowprocs.win_display_qzwindow = r_display;
        windowprocs.win_raw_print = r_raw_print;
        windowprocs.win_putstr = r_putstr;
        windowprocs.win_delay_output = r_delay;
        windowprocs.win_create_qzwindow = r_create;
        windowprocs.win_destroy_qzwindow = r_destroy;
        WIN_MAP = 3;
        WIN_MESSAGE = 1;
        iflags.window_inited = 0;
        rec = recorder{};

        // Also drops the grid and list pointers, so nothing from an earlier test can be reached
        // through the level.
        std::memset(&level, 0, sizeof level);
        std::memset(&u, 0, sizeof u);
        std::memset(static_cast<void *>(&youmonst), 0, sizeof youmonst);
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        // Set after the memset of u, which would wipe it, as are the species above and
        // night_vision below.
        u.xray_range = -1;
        u.night_vision = 1;
        level.flags.hero_memory = 1;
        in_mklev = false;
        flags.status_dirty = 0;
        flags.status_full_redraw = 0;
        flags.lit_corridor = 0;
        flags.warn_of_species = 0;
        flags.warn_level = 0;
        flags.sparkle = 1;
        transp = 0;
        defer_see_monsters = false;
        ftrap = nullptr;
        ublindf = nullptr;
        vision_init();
        // Leaves the screen buffer blank, so tests can take BLANK to mean that nothing was drawn
        // there.
        clear_glyph_buffer();
    }

    void TearDown() override {
        // A temporary display left open is closed while the recording functions are still in
        // place.
        if (tglyph) {
            tmp_at(DISP_FREEMEM, 0);
        }
        while (light_base) {
            // The next pointer is read before the node that holds it is deleted.
            light_source *next = light_base->next;
            delete light_base;
            light_base = next;
        }
        // Walks the vector, not the level's list, so loose objects and those a test has unlinked
        // are deleted too.
        for (object *o : objs) {
            delete o;
        }
        for (monster *m : mons_made) {
            delete m;
        }
        for (trap *t : traps) {
            delete t;
        }
        ftrap = nullptr;
        windowprocs = saved_procs;
        WIN_MAP = saved_map;
        WIN_MESSAGE = saved_message;
    }

    // A rectangle of floor x1..x2, y1..y2 with its ring of walls.
    void room(int x1, int y1, int x2, int y2, bool lit) {
        // The ring lies one square outside the floor, so x1 and y1 must be at least 1. room(10, 3,
        // 25, 9, lit) writes columns 9 to 26 and rows 2 to 10.
        for (int x = x1 - 1; x <= x2 + 1; x++) {
            for (int y = y1 - 1; y <= y2 + 1; y++) {
                map_cell &c = level.cells[x][y];
                bool vert = x == x1 - 1 || x == x2 + 1, horiz = y == y1 - 1 || y == y2 + 1;
                // The vertical test comes first, so all four corners become vertical walls. A door
                // must be set after room(), which would overwrite it.
                c.terrain = vert ? TER_VERTICAL_WALL : horiz ? TER_HORIZONTAL_WALL : TER_ROOM;
                c.lit = lit;
            }
        }
    }
    // Sets terrain alone; a corridor on untouched cells is dark until a test sets lit.
    void corridor(int x1, int x2, int y) {
        for (int x = x1; x <= x2; x++) {
            level.cells[x][y].terrain = TER_CORRIDOR;
        }
    }
    // Moves the coordinates and nothing else: sight and screen stay as they were until look(),
    // start_vision() or a direct redraw.
    void hero_at(int x, int y) {
        u.x = int8_t(x);
        u.y = int8_t(y);
    }
    // Sight from where the hero stands now, as after a move.
    void look() {
        vision_recalc(0);
    }
    // For the first sight of a finished level: terrain and boulders must be in place before
    // vision_reset(). look() skips the reset and suits a hero who has merely moved.
    void start_vision() {
        vision_reset();
        vision_recalc(0);
    }

    object *put_obj(int kind, int x, int y) {
        object *o = new object{};
        o->kind = int16_t(kind);
        o->x = int8_t(x);
        o->y = int8_t(y);
        o->place = OBJ_FLOOR;
        o->quantity = 1;
        o->species = -1;
        o->id = ++next_id;
        // New objects go on top of the square's pile, so of two objects put on one square the
        // later one is shown.
        o->link.next_here = level.object_grid[x][y];
        level.object_grid[x][y] = o;
        o->next = level.object_list;
        level.object_list = o;
        objs.push_back(o);
        return o;
    }
    // An object that is on no map square (carried, contained and so on are set by the test).
    object *loose_obj(int kind) {
        object *o = new object{};
        o->kind = int16_t(kind);
        o->quantity = 1;
        o->species = -1;
        o->id = ++next_id;
        objs.push_back(o);
        return o;
    }
    // The monster takes over the grid square, replacing whatever pointer was there. Fields not set
    // here stay zero: level 0, hostile, not tame, no disguise.
    monster *put_mon(int species_index, int x, int y) {
        monster *m = new monster{};
        m->form = &mons[species_index];
        m->species_number = int16_t(species_index);
        m->x = int8_t(x);
        m->y = int8_t(y);
        m->hp = m->hp_max = 10;
        m->id = ++next_id;
        level.monster_grid[x][y] = m;
        m->next = level.monster_list;
        level.monster_list = m;
        mons_made.push_back(m);
        return m;
    }
    // Traps have no grid; the ftrap list with the trap's own coordinates is all that places them.
    trap *put_trap(int kind, int x, int y, bool seen) {
        trap *t = new trap{};
        t->kind = uint8_t(kind);
        t->tx = int8_t(x);
        t->ty = int8_t(y);
        t->seen = seen;
        t->next = ftrap;
        ftrap = t;
        traps.push_back(t);
        return t;
    }
    // Looks at prints since rec.prints was last cleared, whatever the glyph.
    bool printed_at(int x, int y) const {
        for (const printed &p : rec.prints) {
            if (p.x == x && p.y == y) {
                return true;
            }
        }
        return false;
    }

    window_procs saved_procs{};
    winid saved_map = WIN_ERR, saved_message = WIN_ERR;
    std::vector<object *> objs;
    std::vector<monster *> mons_made;
    std::vector<trap *> traps;
    // Shared by objects and monsters, so no two of them in a test have the same id; the first gets
    // 101.
    uint32_t next_id = 100;
};

} // namespace display_test
