// The tiles of the VGA mode: which tile each glyph shows.
#pragma once

#include <cstdint>

constexpr int GLYPH_COUNT = 8679;

// Tile shown for each glyph.
extern int16_t glyph2tile[GLYPH_COUNT];

struct level_id;
// Chooses the wall tiles of the level by its dungeon.
void substitute_tiles(const level_id *lev);
