// The tiles of the VGA mode: how the tile files number their pictures and which tile each glyph
// shows.
#pragma once

#include <array>
#include <cstdint>

constexpr int GLYPH_COUNT = 8679;

// ---- the tile files ----------------------------------------------------------------------------

constexpr int TOTAL_TILES_USED = 1404;
constexpr int TILES_PER_ROW = 38; // the sheet the files were cut from
constexpr int TILES_PER_COL = 37;

constexpr int TILE_HEADER_SIZE = 880;
constexpr int TILE_PALETTE_OFFSET = 112; // 16 entries of red, green, blue (0-255)
constexpr int TILE_PALETTE_SIZE = 48;
constexpr int TILE_DATA_OFFSET = 1024;
constexpr int FULL_TILE_BYTES = 128;    // 4 planes x 16 rows x 2 bytes
constexpr int OVERVIEW_TILE_BYTES = 64; // 4 planes x 16 rows x 1 byte
constexpr long FULL_TILE_FILE_SIZE = TILE_DATA_OFFSET + long(TOTAL_TILES_USED) * FULL_TILE_BYTES;
constexpr long OVERVIEW_TILE_FILE_SIZE =
    TILE_DATA_OFFSET + long(TOTAL_TILES_USED) * OVERVIEW_TILE_BYTES;

// Where each kind of picture starts in the files.
constexpr int TILE_MON_OFF = 0;     // one per species
constexpr int TILE_SPARE_OFF = 612; // 25 pictures no glyph shows
constexpr int TILE_SPARE_COUNT = 25;
constexpr int TILE_INVISIBLE = 637;    // the remembered, unseen monster
constexpr int TILE_OBJ_OFF = 638;      // one per object kind, drawn as its own appearance
constexpr int TILE_CMAP_OFF = 1175;    // one per map symbol 0..83
constexpr int TILE_EXPLODE_OFF = 1259; // 7 kinds x 9 parts
constexpr int TILE_ZAP_OFF = 1322;     // 8 beam types x 4 directions
constexpr int TILE_WARNING_OFF = 1354;
constexpr int TILE_SUBST_OFF = 1360; // the walls of the Mines, Gehennom, knox and Sokoban
constexpr int WALL_TILES = 11;       // map symbols 1..11
constexpr int WALL_STYLES = 4;
constexpr int TILE_WALL_OFF = TILE_CMAP_OFF + 1;     // the walls every other level has
constexpr int TILE_SWALLOW_OFF = TILE_CMAP_OFF + 76; // the 8 parts of any engulfer's inside
constexpr int TILE_CORPSE = TILE_OBJ_OFF + 299;      // every corpse, whatever its species
static_assert(TILE_SPARE_OFF + TILE_SPARE_COUNT == TILE_INVISIBLE);
static_assert(TILE_EXPLODE_OFF == TILE_CMAP_OFF + 84 && TILE_ZAP_OFF == TILE_EXPLODE_OFF + 63);
static_assert(TILE_WARNING_OFF == TILE_ZAP_OFF + 32 && TILE_SUBST_OFF == TILE_WARNING_OFF + 6);
static_assert(TILE_SUBST_OFF + WALL_STYLES * WALL_TILES == TOTAL_TILES_USED);
static_assert(TILE_WALL_OFF == 1176 && TILE_SWALLOW_OFF == 1251 && TILE_CORPSE == 937);

// The tile a glyph shows before any shuffling or substitution.
int16_t default_glyph_tile(int glyph);

// ---- the glyph-to-tile table -------------------------------------------------------------------

// Tile shown for each glyph.
extern std::array<int16_t, GLYPH_COUNT> glyph2tile;

struct level_id;
// Chooses the wall tiles of the level by its dungeon.
void substitute_tiles(const level_id *lev);
