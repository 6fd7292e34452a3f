// Freeing what a made level holds between the levels a test makes; the level-change code does
// this in the game.
#pragma once

#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "terrain/trap.h"

// An object with everything inside it.
inline void free_tree(object *o) {
    while (object *inner = o->contents) {
        obj_extract_self(inner);
        free_tree(inner);
    }
    dealloc_obj(o);
}

// The level's traps and its floor and buried objects.
inline void clear_level_lists() {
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
