// Shared set-up of the object record and creation tests: a fresh table, an empty lit floor
// level at a chosen depth, no timers, an empty inventory and a fixed random seed.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/shk.h"

#include <unistd.h>

// Lines that reached the raw print while a test ran.
inline std::vector<std::string> &captured_lines() {
    static std::vector<std::string> lines;
    return lines;
}

inline void capture_line(const char *text) {
    captured_lines().emplace_back(text);
}

class ObjectTest : public testing::Test {
protected:
    void SetUp() override {
        // every file prefix already names the process's own game directory
        saved_raw_print = windowprocs.win_raw_print;
        windowprocs.win_raw_print = capture_line;
        iflags.window_inited = 0;
        captured_lines().clear();

        srandom(12345);
        init_objects();
        vision_init(); // boulders block sight through the vision tables
        std::memset(&level, 0, sizeof level);
        for (auto &col : level.cells) {
            for (auto &cell : col) {
                cell.terrain = TER_ROOM;
            }
        }
        std::memset(&u, 0, sizeof u);
        std::memset(dungeons, 0, sizeof dungeons);
        std::memset(&dungeon_topology, 0, sizeof dungeon_topology);
        std::memset(mvitals, 0, sizeof mvitals);
        n_dgns = 4;
        dungeons[0].depth_start = 1;
        dungeons[1].depth_start = 6; // Sokoban, above the main dungeon's 6th level
        dungeons[2].depth_start = 30;
        dungeons[2].flags.hellish = 1;
        dungeons[3].depth_start = 60;
        dungeon_topology.sokoban_dnum = 1;
        dungeon_topology.astral_level = {3, 1};
        dungeon_topology.sanctum_level = {2, 20};
        dungeon_topology.castle_level = {0, 27};
        set_depth(1);
        flags = {};
        flags.next_ident = 1;
        moves = 100;
        monstermoves = 100;
        in_mklev = false;
        clear_timers();
        invent = nullptr;
        migrating_objs = nullptr;
        billobjs = nullptr;
    }

    void TearDown() override {
        for (object *obj; (obj = level.object_list) != nullptr;) {
            obj_extract_self(obj);
            free_tree(obj);
        }
        for (object *obj; (obj = level.buried_object_list) != nullptr;) {
            obj_extract_self(obj);
            free_tree(obj);
        }
        for (object *obj; (obj = invent) != nullptr;) {
            obj_extract_self(obj);
            free_tree(obj);
        }
        clear_timers();
        windowprocs.win_raw_print = saved_raw_print;
    }

    // The hero stands on the main dungeon's level at this depth.
    static void set_depth(int depth) {
        u.level_now = {0, static_cast<int8_t>(depth)};
    }

    // Frees a free object and everything inside it.
    static void free_tree(object *obj) {
        while (object *inner = obj->contents) {
            obj_extract_self(inner);
            free_tree(inner);
        }
        dealloc_obj(obj);
    }

    static int count_contents(const object *box) {
        int n = 0;
        for (const object *o = box->contents; o; o = o->next) {
            n++;
        }
        return n;
    }
    // Items inside, a stack counting each of its items.
    static int count_items(const object *box) {
        int n = 0;
        for (const object *o = box->contents; o; o = o->next) {
            n += o->quantity;
        }
        return n;
    }

    static std::vector<object *> pile(int x, int y) {
        std::vector<object *> out;
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            out.push_back(o);
        }
        return out;
    }

    static std::vector<object *> floor_list() {
        std::vector<object *> out;
        for (object *o = level.object_list; o; o = o->next) {
            out.push_back(o);
        }
        return out;
    }

    // Runs the consistency check and returns what it reported.
    static std::vector<std::string> sanity_report() {
        captured_lines().clear();
        obj_sanity_check();
        return captured_lines();
    }

    void (*saved_raw_print)(const char *) = nullptr;
};
