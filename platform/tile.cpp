// The tiles of the VGA mode: which tile each glyph shows, and the walls each level draws with.
#include "platform/tile.h"

#include <array>

#include "display/drawing.h"
#include "dungeon/dungeon.h"

static_assert(GLYPH_COUNT == MAX_GLYPH);
static_assert(TILE_OBJ_OFF + NUM_OBJECTS == TILE_CMAP_OFF);
static_assert(TILE_CORPSE == TILE_OBJ_OFF + CORPSE);
static_assert(TILE_MON_OFF + NUM_SPECIES == TILE_SPARE_OFF);

namespace {

constexpr int16_t tile_of(int glyph) {
    int t = TILE_CMAP_OFF; // outside every range: the blank
    if (glyph < GLYPH_PET_OFF) {
        t = TILE_MON_OFF + glyph - GLYPH_MON_OFF;
    } else if (glyph < GLYPH_INVISIBLE) {
        t = TILE_MON_OFF + glyph - GLYPH_PET_OFF;
    } else if (glyph == GLYPH_INVISIBLE) {
        t = TILE_INVISIBLE;
    } else if (glyph < GLYPH_BODY_OFF) {
        t = TILE_MON_OFF + glyph - GLYPH_DETECT_OFF;
    } else if (glyph < GLYPH_RIDDEN_OFF) {
        t = TILE_CORPSE;
    } else if (glyph < GLYPH_OBJ_OFF) {
        t = TILE_MON_OFF + glyph - GLYPH_RIDDEN_OFF;
    } else if (glyph < GLYPH_CMAP_OFF) {
        t = TILE_OBJ_OFF + glyph - GLYPH_OBJ_OFF;
    } else if (glyph < GLYPH_EXPLODE_OFF) {
        t = TILE_CMAP_OFF + glyph - GLYPH_CMAP_OFF;
    } else if (glyph < GLYPH_ZAP_OFF) {
        t = TILE_EXPLODE_OFF + glyph - GLYPH_EXPLODE_OFF;
    } else if (glyph < GLYPH_SWALLOW_OFF) {
        t = TILE_ZAP_OFF + glyph - GLYPH_ZAP_OFF;
    } else if (glyph < GLYPH_WARNING_OFF) {
        t = TILE_SWALLOW_OFF + (glyph - GLYPH_SWALLOW_OFF) % NUM_SWALLOW_PARTS;
    } else if (glyph < MAX_GLYPH) {
        t = TILE_WARNING_OFF + glyph - GLYPH_WARNING_OFF;
    }
    return static_cast<int16_t>(t);
}

constexpr std::array<int16_t, GLYPH_COUNT> default_table() {
    std::array<int16_t, GLYPH_COUNT> t{};
    for (int g = 0; g < GLYPH_COUNT; g++) {
        t[g] = tile_of(g);
    }
    return t;
}

constexpr std::array<int16_t, GLYPH_COUNT> default_tiles = default_table();
static_assert(default_tiles[612] == 0 && default_tiles[1224] == 637 && default_tiles[3598] == 1175);
static_assert(default_tiles[3599] == 1176 && default_tiles[3609] == 1186);
static_assert(default_tiles[8673] == 1354 && default_tiles[8678] == 1359);

// The wall tiles of a level other than the Mines, Gehennom, knox and Sokoban.
constexpr int std_tiles0 = TILE_WALL_OFF;

void set_wall_tiles(int first) {
    for (int i = 0; i < WALL_TILES; i++) {
        glyph2tile[cmap_to_glyph(S_vwall + i)] = static_cast<int16_t>(first + i);
    }
}

} // namespace

// The table starts as the files number their pictures; shuffling and the walls change it later.
// It is laid out so in the program's data: a start that never shows a tile never touches it.
constinit std::array<int16_t, GLYPH_COUNT> glyph2tile = default_tiles;

int16_t default_glyph_tile(int glyph) {
    return glyph >= 0 && glyph < GLYPH_COUNT ? default_tiles[glyph] : tile_of(GLYPH_CMAP_OFF);
}

void substitute_tiles(const level_id *lev) {
    int first = std_tiles0;
    if (In_mines(lev)) {
        first = TILE_SUBST_OFF;
    } else if (In_hell(lev)) {
        first = TILE_SUBST_OFF + WALL_TILES;
    } else if (on_level(lev, &dungeon_topology.knox_level)) {
        first = TILE_SUBST_OFF + 2 * WALL_TILES;
    } else if (In_sokoban(lev)) {
        first = TILE_SUBST_OFF + 3 * WALL_TILES;
    }
    set_wall_tiles(first);
}
