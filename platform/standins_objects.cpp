// Stand-in for the VGA tile mode's glyph-to-tile table, until that mode is built.
#include "platform/standins_objects.h"

int16_t glyph2tile[GLYPH_COUNT];

namespace {
// Until tile files are read, every glyph shows the tile of its own number.
struct identity_tiles {
    identity_tiles() {
        for (int g = 0; g < GLYPH_COUNT; g++) {
            glyph2tile[g] = static_cast<int16_t>(g);
        }
    }
} fill_identity_tiles;
} // namespace
