// Stand-in for the VGA tile mode's glyph-to-tile table, until that mode is built.
#pragma once

#include <cstdint>

constexpr int GLYPH_COUNT = 8679;

// Tile shown for each glyph.
extern int16_t glyph2tile[GLYPH_COUNT];
