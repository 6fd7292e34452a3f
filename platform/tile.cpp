// The tiles of the VGA mode: which tile each glyph shows.
#include "platform/tile.h"

int16_t glyph2tile[GLYPH_COUNT];
