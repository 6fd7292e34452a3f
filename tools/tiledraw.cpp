// Draws the two tile files of the VGA mode from a short description of each kind of picture:
//
//   tiledraw <full tile file> <overview tile file>
//
// Monsters show their class letter in their colour, objects their class symbol in their colour,
// map features their symbol (walls as joined bands, in a style per kind of level), explosions a
// burst cut in nine, beams a line by direction, warnings their digit. Pictures that would
// otherwise be alike (one class letter in one colour) carry a row of marks along their top
// edge counting them apart; objects of one appearance share a picture, so that the picture
// never tells what an unidentified object is. The letters are the console's 8x16 font.
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/color.h"
#include "display/drawing.h"
#include "dungeon/objects.h"
#include "machine/machine.h"
#include "monsters/monst.h"
#include "platform/tile.h"

namespace {

const char *program = "tiledraw";

// The palette of both files, in the game's colour order (so a colour number is a pixel value).
constexpr std::array<std::array<uint8_t, 3>, 16> palette = {{
    {0, 0, 0},       // black background
    {170, 0, 0},     // red
    {0, 170, 0},     // green
    {170, 85, 0},    // brown
    {0, 0, 170},     // blue
    {170, 0, 170},   // magenta
    {0, 170, 170},   // cyan
    {170, 170, 170}, // gray
    {85, 85, 85},    // black things, shown dark gray
    {255, 136, 0},   // orange
    {85, 255, 85},   // bright green
    {255, 255, 85},  // yellow
    {85, 85, 255},   // bright blue
    {255, 85, 255},  // bright magenta
    {85, 255, 255},  // bright cyan
    {255, 255, 255}, // white
}};

std::array<std::array<uint8_t, 16>, 128> font{};

// The console's own 8x16 font, so that a tile's letter is the letter the text shows.
bool read_font() {
    const uint8_t *bios = bios_font_8x16();
    int glyphs = 0;
    for (int c = 0x20; c <= 0x7E; c++) {
        bool drawn = false;
        for (int r = 0; r < 16; r++) {
            font[c][r] = bios[c * 16 + r];
            drawn = drawn || font[c][r];
        }
        glyphs += drawn;
    }
    if (glyphs < 94) { // every printable character but the space
        std::fprintf(stderr, "%s: the 8x16 font (unifont's hex file) is missing\n", program);
        return false;
    }
    return true;
}

// One picture as pixel colours, 16 wide (full) or 8 wide (overview), 16 high.
struct picture {
    int width;
    std::array<std::array<uint8_t, 16>, 16> px{};
    void set(int x, int y, int c) {
        if (x >= 0 && x < width && y >= 0 && y < 16) {
            px[y][x] = static_cast<uint8_t>(c);
        }
    }
};

int shown_colour(int c) {
    return c == CLR_NONE ? CLR_GRAY : c;
}

// A font character, bold in the full tile, centred.
void draw_char(picture &p, unsigned char ch, int colour) {
    if (ch < 0x20 || ch > 0x7E) {
        return;
    }
    int left = p.width == 16 ? 4 : 0;
    for (int y = 0; y < 16; y++) {
        uint8_t bits = font[ch][y];
        for (int x = 0; x < 8; x++) {
            if (bits & (0x80 >> x)) {
                p.set(left + x, y, colour);
                if (p.width == 16) {
                    p.set(left + x + 1, y, colour);
                }
            }
        }
    }
}

// The marks that count alike pictures apart: bit b of n lights mark b along the top edge.
void draw_marks(picture &p, int n, int colour) {
    int w = p.width / 8;
    for (int b = 0; b < 8; b++) {
        if (n & (1 << b)) {
            for (int i = 0; i < w; i++) {
                p.set(b * w + i, 0, colour);
            }
        }
    }
}

// Counts of alike pictures: each new description of one symbol in one colour takes the next
// number; a description seen before gets its number again.
std::map<std::pair<int, int>, int> alike_count;
std::map<std::string, int> description_number;

int alike_number(unsigned char sym, int colour, const std::string &description) {
    std::string key = std::to_string(sym) + "/" + std::to_string(colour) + "/" + description;
    auto it = description_number.find(key);
    if (it != description_number.end()) {
        return it->second;
    }
    int n = alike_count[{sym, colour}]++;
    if (n > 255) {
        std::fprintf(stderr, "%s: too many pictures of '%c' in colour %d\n", program, sym, colour);
        std::exit(1);
    }
    description_number[key] = n;
    return n;
}

struct tile_pair {
    picture full{16};
    picture overview{8};
};

void symbol_tile(tile_pair &t, unsigned char sym, int colour, const std::string &description) {
    colour = shown_colour(colour);
    int n = alike_number(sym, colour, description);
    for (picture *p : {&t.full, &t.overview}) {
        if (sym == ' ') {
            // a blank symbol that means something (air) is a sparse field of dots
            for (int y = 3; y < 16; y += 4) {
                for (int x = (y / 4) % 2 * 2; x < p->width; x += 4) {
                    p->set(x, y, colour);
                }
            }
        } else {
            draw_char(*p, sym, colour);
        }
        draw_marks(*p, n, colour);
    }
}

// ---- walls ---------------------------------------------------------------------------------

enum { ARM_UP = 1, ARM_DOWN = 2, ARM_LEFT = 4, ARM_RIGHT = 8 };

// Arms of map symbols 1..11: vertical, horizontal, the four corners, the cross, the four Ts.
constexpr int wall_arms[WALL_TILES] = {
    ARM_UP | ARM_DOWN,                        // vertical
    ARM_LEFT | ARM_RIGHT,                     // horizontal
    ARM_RIGHT | ARM_DOWN,                     // top-left corner
    ARM_LEFT | ARM_DOWN,                      // top-right corner
    ARM_RIGHT | ARM_UP,                       // bottom-left corner
    ARM_LEFT | ARM_UP,                        // bottom-right corner
    ARM_UP | ARM_DOWN | ARM_LEFT | ARM_RIGHT, // cross
    ARM_LEFT | ARM_RIGHT | ARM_UP,            // T pointing up
    ARM_LEFT | ARM_RIGHT | ARM_DOWN,          // T pointing down
    ARM_UP | ARM_DOWN | ARM_LEFT,             // T pointing left
    ARM_UP | ARM_DOWN | ARM_RIGHT,            // T pointing right
};

// The look of walls per kind of level: the stone and the seams in it.
struct wall_style {
    int stone;
    int seam;
    int pattern; // 0 bricks, 1 rough rock, 2 scorched blocks, 3 riveted plates, 4 smooth panels
};
constexpr wall_style wall_styles[1 + WALL_STYLES] = {
    {CLR_GRAY, CLR_BLACK, 0},       // every other level
    {CLR_BROWN, CLR_BLACK, 1},      // the Gnomish Mines
    {CLR_RED, CLR_ORANGE, 2},       // Gehennom
    {CLR_YELLOW, CLR_BROWN, 3},     // knox
    {CLR_BRIGHT_BLUE, CLR_BLUE, 4}, // Sokoban
};

bool seam_at(int pattern, int x, int y) {
    switch (pattern) {
    case 0:
        return y % 4 == 3 || (x % 8 == (y / 4 % 2) * 4);
    case 1:
        return ((x * 7 + y * 13) % 11) < 2;
    case 2:
        return ((x + y) % 6 == 0) || (y % 8 == 7);
    case 3:
        return (x % 4 == 1 && y % 4 == 1);
    default:
        return y % 8 == 0;
    }
}

void wall_tile(tile_pair &t, int wall, const wall_style &style) {
    int arms = wall_arms[wall];
    for (picture *p : {&t.full, &t.overview}) {
        int band_lo = p->width == 16 ? 4 : 2, band_hi = p->width == 16 ? 11 : 5; // columns
        int row_lo = 4, row_hi = 11;
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < p->width; x++) {
                bool in_col = x >= band_lo && x <= band_hi;
                bool in_row = y >= row_lo && y <= row_hi;
                bool on = (in_col && in_row) || (in_col && y < row_lo && (arms & ARM_UP)) ||
                          (in_col && y > row_hi && (arms & ARM_DOWN)) ||
                          (in_row && x < band_lo && (arms & ARM_LEFT)) ||
                          (in_row && x > band_hi && (arms & ARM_RIGHT));
                if (on) {
                    p->set(x, y, seam_at(style.pattern, x, y) ? style.seam : style.stone);
                }
            }
        }
    }
}

// ---- explosions and beams ------------------------------------------------------------------

// Part (0..8, row by row) of a burst three tiles across.
void explosion_tile(tile_pair &t, int part, int colour) {
    int pr = part / 3, pc = part % 3;
    for (picture *p : {&t.full, &t.overview}) {
        int scale = 16 / p->width; // the overview samples every other column
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < p->width; x++) {
                int bx = pc * 16 + x * scale - 24, by = pr * 16 + y - 24;
                int d2 = bx * bx + by * by;
                if (d2 < 22 * 22 && ((bx + by) & 3) != 0) {
                    p->set(x, y, d2 < 10 * 10 ? CLR_YELLOW : colour);
                } else if (d2 < 22 * 22) {
                    p->set(x, y, CLR_WHITE);
                }
            }
        }
    }
}

// A beam: direction 0 vertical, 1 horizontal, 2 falling diagonal, 3 rising diagonal.
void beam_tile(tile_pair &t, int type, int dir, int colour) {
    int n = alike_number('*', colour, "beam " + std::to_string(type));
    for (picture *p : {&t.full, &t.overview}) {
        int w = p->width;
        for (int i = 0; i < 16; i++) {
            int x = i * w / 16;
            switch (dir) {
            case 0:
                p->set(w / 2 - 1, i, colour), p->set(w / 2, i, colour);
                break;
            case 1:
                p->set(x, 7, colour), p->set(x, 8, colour);
                break;
            case 2:
                p->set(x, i, colour), p->set(x + 1, i, colour);
                break;
            default:
                p->set(w - 1 - x, i, colour), p->set(w - 2 - x, i, colour);
                break;
            }
        }
        draw_marks(*p, n, colour);
    }
}

// ---- the files -----------------------------------------------------------------------------

void pack(const picture &p, std::string &out) {
    // planes for colour bits 8, 4, 2, 1 in that order; most significant bit leftmost
    for (int bit = 8; bit >= 1; bit >>= 1) {
        for (int y = 0; y < 16; y++) {
            for (int x0 = 0; x0 < p.width; x0 += 8) {
                uint8_t b = 0;
                for (int x = 0; x < 8; x++) {
                    if (p.px[y][x0 + x] & bit) {
                        b = static_cast<uint8_t>(b | (0x80 >> x));
                    }
                }
                out.push_back(static_cast<char>(b));
            }
        }
    }
}

std::string header() {
    std::string h(TILE_DATA_OFFSET, '\0');
    for (int i = 0; i < 16; i++) {
        for (int c = 0; c < 3; c++) {
            h[TILE_PALETTE_OFFSET + 3 * i + c] = static_cast<char>(palette[i][c]);
        }
    }
    return h;
}

bool write_file(const char *path, const std::string &data) {
    FILE *f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, path);
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "%s: writing %s failed\n", program, path);
        std::remove(path);
        return false;
    }
    return true;
}

std::vector<tile_pair> draw_all() {
    std::vector<tile_pair> tiles(TOTAL_TILES_USED);
    for (int i = 0; i < NUMMONS; i++) {
        const species &s = mons[i];
        symbol_tile(tiles[TILE_MON_OFF + i], def_monsyms[s.mlet], s.mcolor, s.mname);
    }
    for (int i = 0; i < TILE_SPARE_COUNT; i++) {
        symbol_tile(tiles[TILE_SPARE_OFF + i], '?', CLR_BLACK, "spare " + std::to_string(i));
    }
    symbol_tile(tiles[TILE_INVISIBLE], 'I', CLR_GRAY, "unseen");
    for (int k = 0; k < NUM_OBJECTS; k++) {
        const object_kind &o = shipped_objects[k];
        const object_descr &d = obj_descr[o.descr_index];
        std::string look = d.descr ? d.descr : (d.name ? d.name : "");
        symbol_tile(tiles[TILE_OBJ_OFF + k], def_oc_syms[o.class_code], o.colour, look);
    }
    // the floor and the corridors, the most of any map, come first: they need no marks
    std::vector<int> order = {S_room, S_corr};
    for (int s = 0; s < MAXCMAP_GLYPHS; s++) {
        if (s != S_room && s != S_corr) {
            order.push_back(s);
        }
    }
    for (int s : order) {
        tile_pair &t = tiles[TILE_CMAP_OFF + s];
        if (s >= S_vwall && s < S_vwall + WALL_TILES) {
            wall_tile(t, s - S_vwall, wall_styles[0]);
        } else if (s != S_stone) {
            symbol_tile(t, defsyms[s].sym, defsyms[s].color, "map " + std::to_string(s));
        }
    }
    for (int k = 0; k < EXPL_MAX; k++) {
        for (int part = 0; part < MAXEXPCHARS; part++) {
            explosion_tile(tiles[TILE_EXPLODE_OFF + k * MAXEXPCHARS + part], part, explcolors[k]);
        }
    }
    for (int z = 0; z < NUM_ZAP; z++) {
        for (int dir = 0; dir < NUM_ZAPDIRS; dir++) {
            beam_tile(tiles[TILE_ZAP_OFF + z * NUM_ZAPDIRS + dir], z, dir, zapcolors[z]);
        }
    }
    for (int w = 0; w < WARNCOUNT; w++) {
        symbol_tile(tiles[TILE_WARNING_OFF + w], def_warnsyms[w].sym, def_warnsyms[w].color,
                    "warning " + std::to_string(w));
    }
    for (int style = 0; style < WALL_STYLES; style++) {
        for (int w = 0; w < WALL_TILES; w++) {
            wall_tile(tiles[TILE_SUBST_OFF + style * WALL_TILES + w], w, wall_styles[1 + style]);
        }
    }
    return tiles;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <full tile file> <overview tile file>\n", program);
        return 2;
    }
    if (!read_font()) {
        return 1;
    }
    std::vector<tile_pair> tiles = draw_all();
    std::string full = header(), overview = header();
    for (const tile_pair &t : tiles) {
        pack(t.full, full);
        pack(t.overview, overview);
    }
    if (long(full.size()) != FULL_TILE_FILE_SIZE ||
        long(overview.size()) != OVERVIEW_TILE_FILE_SIZE) {
        std::fprintf(stderr, "%s: the files came out of the wrong size\n", program);
        return 1;
    }
    return write_file(argv[1], full) && write_file(argv[2], overview) ? 0 : 1;
}
