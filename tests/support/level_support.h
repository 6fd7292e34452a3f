// Freeing what a level holds between tests, as the level-change code does in the game: its
// traps, its monsters and its object lists, every object with whatever it contains.
#pragma once

#include <cstring>

#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "persist/savelev.h"
#include "terrain/trap.h"

namespace test_support {

inline void free_tree(object *o) {
    while (object *inner = o->contents) {
        obj_extract_self(inner);
        free_tree(inner);
    }
    dealloc_obj(o);
}

// The level's monsters with what they carry, and the grid that held them.
inline void free_level_monsters() {
    while (monster *m = level.monster_list) {
        level.monster_list = m->next;
        free_monster_record(m);
    }
    std::memset(level.monster_grid, 0, sizeof level.monster_grid);
    pending_removals = 0;
}

inline void free_level_contents() {
    free_level_monsters();
    while (ftrap) {
        deltrap(ftrap);
    }
    while (monster *m = level.monster_list) {
        level.monster_list = m->next;
        if (m->x >= 0 && m->x < COLNO && m->y >= 0 && m->y < ROWNO &&
            level.monster_grid[m->x][m->y] == m) {
            level.monster_grid[m->x][m->y] = nullptr;
        }
        free_monster_record(m);
    }
    while (level.object_list) {
        object *o = level.object_list;
        remove_object(o);
        free_tree(o);
    }
    while (level.buried_object_list) {
        object *o = level.buried_object_list;
        obj_extract_self(o);
        free_tree(o);
    }
}

// An empty level of open floor everywhere, for a hero with room to act in any direction.
inline void open_floor_level() {
    std::memset(&level, 0, sizeof level);
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].terrain = TER_ROOM;
        }
    }
}

} // namespace test_support
