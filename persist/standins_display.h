// Stand-in for the id translation of a bones level being loaded.
#pragma once

#include <cstdint>

// Translates an id of a bones file into this game's id; false when it is not known.
bool lookup_id_mapping(uint32_t old_id, uint32_t *new_id);
