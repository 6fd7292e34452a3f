// Stand-in for finding an object by its id.
#pragma once

#include <cstdint>

struct object;

// The object with that id on the level (floor, buried, inside containers, carried by its
// monsters), or null.
object *find_oid(uint32_t id);
