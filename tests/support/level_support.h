// Freeing what a level holds between tests, as the level-change code does in the game: its
// traps and its object lists, every object with whatever it contains.
#pragma once

#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "terrain/trap.h"

namespace test_support {

inline void free_tree(object *o) {
    while (object *inner = o->contents) {
        obj_extract_self(inner);
        free_tree(inner);
    }
    dealloc_obj(o);
}

inline void free_level_contents() {
    while (ftrap) {
        deltrap(ftrap);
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

} // namespace test_support
