// The tiles of the VGA mode: which tile each glyph shows.
#pragma once

#include <cstdint>

constexpr int GLYPH_COUNT = 8679;

// Tile shown for each glyph.
extern int16_t glyph2tile[GLYPH_COUNT];
