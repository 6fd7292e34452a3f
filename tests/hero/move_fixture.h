// A level built by hand for the movement tests: solid stone with rooms, doors and corridors
// drawn in, a plain human hero of Str 16 and Con 16, and the messages the hero is told.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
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
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/quiet_port.h"
#include "support/seen.h"
#include "terrain/trap.h"

namespace move_test {

// Points every file prefix at the process's own game directory and opens its data libraries,
// for a test that reads the dungeon's description.
inline void data_from_game_dir() {
    static std::string prefix;
    prefix = test_support::game_dir();
    for (auto &p : fqn_prefix) {
        p = prefix.data();
    }
    dlb_init();
}

inline std::vector<std::string> &told() {
    static std::vector<std::string> lines;
    return lines;
}

inline void capture(const char *text) {
    told().emplace_back(text);
}

inline testing::AssertionResult was_told(const std::string &text) {
    return test_support::told_part(told(), text);
}

class MoveTest : public testing::Test {
protected:
    void SetUp() override {
        saved_procs = windowprocs;
        windowprocs.win_raw_print = capture;
        // what lies where the hero arrives is described, and the screen brought up to date
        test_support::fill_quiet_port(windowprocs);
        iflags.window_inited = 0;
        told().clear();

        srandom(1234);
        init_objects();
        std::memset(&level, 0, sizeof level);
        std::memset(&u, 0, sizeof u);
        init_uhunger(); // a fed hero: nobody faints in these turns
        std::memset(static_cast<void *>(&youmonst), 0, sizeof youmonst);
        std::memset(rooms, 0, sizeof rooms);
        rooms[0].high_x = -1;
        subrooms[0].high_x = -1;
        nroom = 0;
        nsubroom = 0;
        // no special level or branch is the test level
        std::memset(&dungeon_topology, 0xFF, sizeof dungeon_topology);
        ftrap = nullptr;
        invent = nullptr;
        uwep = nullptr;
        uarmf = nullptr;
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 16;
        }
        u.hp = u.hp_max = 20;
        u.level_now = {0, 1};
        u.xray_range = -1;
        flags = {};
        flags.verbose = 1;
        flags.next_ident = 1;
        iflags.runmode = 0;
        iflags.travel_x = iflags.travel_y = -1;
        moves = 100;
        multi = 0;
        nomovemsg = nullptr;
        afternmv = nullptr;
        wailmsg = 0;
        level.flags.hero_memory = 1;
        vision_init();
        initrack();
    }

    void TearDown() override {
        windowprocs = saved_procs;
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                while (object *o = level.object_grid[x][y]) {
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
            }
        }
        while (invent) {
            object *o = invent;
            invent = o->next;
            o->place = OBJ_FREE;
            dealloc_obj(o);
        }
        while (ftrap) {
            trap *t = ftrap;
            ftrap = t->next;
            delete t;
        }
    }

    // A lit room with its walls; its floor is (lx..hx, ly..hy). Returns its index.
    int room_at(int lx, int ly, int hx, int hy, int kind = RM_ORDINARY) {
        int n = nroom++;
        room &r = rooms[n];
        r = room{};
        r.low_x = static_cast<int8_t>(lx);
        r.high_x = static_cast<int8_t>(hx);
        r.low_y = static_cast<int8_t>(ly);
        r.high_y = static_cast<int8_t>(hy);
        r.kind = static_cast<int8_t>(kind);
        r.lit = 1;
        rooms[nroom].high_x = -1;
        for (int x = lx - 1; x <= hx + 1; x++) {
            for (int y = ly - 1; y <= hy + 1; y++) {
                map_cell &c = level.cells[x][y];
                bool edge = x < lx || x > hx || y < ly || y > hy;
                c.terrain =
                    edge ? (y < ly || y > hy ? TER_HORIZONTAL_WALL : TER_VERTICAL_WALL) : TER_ROOM;
                c.lit = 1;
                c.room_number =
                    static_cast<uint8_t>(edge && c.room_number ? SHARED : n + ROOMOFFSET);
                c.room_edge = edge;
            }
        }
        return n;
    }

    void door_at(int x, int y, int state) {
        level.cells[x][y].terrain = TER_DOOR;
        level.cells[x][y].info = static_cast<uint8_t>(state);
    }

    void corridor_at(int x, int y) {
        level.cells[x][y].terrain = TER_CORRIDOR;
        level.cells[x][y].seen_from = 0xFF;
    }

    object *boulder_at(int x, int y) {
        object *b = mksobj(BOULDER, false, false);
        place_object(b, x, y);
        return b;
    }

    // A plain object of the given weight in the pack.
    object *carry(int weight) {
        object *o = mksobj(ROCK, false, false);
        o->total_weight = static_cast<uint32_t>(weight);
        o->place = OBJ_INVENT;
        o->next = invent;
        invent = o;
        return o;
    }

    void hero_at(int x, int y) {
        u.x = u.prev_x = static_cast<int8_t>(x);
        u.y = u.prev_y = static_cast<int8_t>(y);
    }

    // Everything in memory is known, and the hero sees from where the hero stands.
    void see_all() {
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                level.cells[x][y].seen_from = 0xFF;
            }
        }
        vision_reset();
        vision_recalc(0);
    }

    void step(int dx, int dy) {
        u.dx = static_cast<int8_t>(dx);
        u.dy = static_cast<int8_t>(dy);
        flags.turn_used = 1;
        domove();
    }

    window_procs saved_procs{};
};

} // namespace move_test
