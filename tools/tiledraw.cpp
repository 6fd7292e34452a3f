// Builds the two tile files of the VGA mode from the pictures in dat/tiles:
//
//   tiledraw <picture folder> <full tile file> <overview tile file>
//   tiledraw --list      (what each picture shows, for the one who draws them)
//
// A picture is a header line naming its tile and 16 rows of 16 palette letters. The header is
// "tile N name" (or "tile N-M name" for a run of tiles that share the picture) for a tile by
// its number, with the species' name checked for the monsters' tiles, or "object KEY" for the
// one picture every object kind of that appearance shows (KEY is class|colour|appearance), so
// that a picture never tells what an unidentified object is. The narrow overview tiles are the
// same pictures taken two columns into one.
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/color.h"
#include "display/drawing.h"
#include "dungeon/objects.h"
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
    {255, 137, 0},   // orange (a value the 6-bit colour registers hold exactly)
    {85, 255, 85},   // bright green
    {255, 255, 85},  // yellow
    {85, 85, 255},   // bright blue
    {255, 85, 255},  // bright magenta
    {85, 255, 255},  // bright cyan
    {255, 255, 255}, // white
}};

// The letter of each colour in the pictures, by colour number.
constexpr char palette_letters[17] = ".rgnbmcwkoGyBMCW";

// The files that hold the pictures, by group.
const char *const picture_files[] = {"monsters.txt", "persons.txt", "objects.txt", "map.txt",
                                     "effects.txt"};

const char *const colour_words[16] = {"black", "red",      "green", "brown",  "blue",   "magenta",
                                      "cyan",  "gray",     "black", "orange", "lgreen", "yellow",
                                      "lblue", "lmagenta", "lcyan", "white"};

using grid = std::array<std::array<uint8_t, 16>, 16>;

// What an unidentified object shows: its class, colour and appearance.
std::string object_key(int k) {
    const object_kind &o = shipped_objects[k];
    const object_descr &d = obj_descr[o.descr_index];
    int colour = o.colour == CLR_NONE ? int(CLR_GRAY) : int(o.colour);
    return std::string(oclass_names[o.class_code]) + "|" + colour_words[colour] + "|" +
           (d.descr  ? d.descr
            : d.name ? d.name
                     : "");
}

// The listing for the one who draws: every tile by number with what it shows.
void list_tiles() {
    for (int i = 0; i < NUM_SPECIES; i++) {
        const species &s = mons[i];
        std::printf("monster\t%d\t%c\t%d\t%s\t%d\t%s\t%s\n", TILE_MON_OFF + i,
                    def_monsyms[s.mlet] ? def_monsyms[s.mlet] : char(63), s.mlet,
                    colour_words[s.mcolor], s.msize, s.mname,
                    monexplain[s.mlet] ? monexplain[s.mlet] : "");
    }
    std::set<std::string> listed;
    for (int k = 0; k < NUM_OBJECTS; k++) {
        std::string key = object_key(k);
        if (listed.insert(key).second) {
            std::printf("object\t%s\n", key.c_str());
        }
    }
    for (int s = 0; s < MAXCMAP_GLYPHS; s++) {
        std::printf("map\t%d\t%s\n", TILE_CMAP_OFF + s, defsyms[s].explanation);
    }
}

struct picture_set {
    std::vector<grid> tiles = std::vector<grid>(TOTAL_TILES_USED);
    std::vector<bool> drawn = std::vector<bool>(TOTAL_TILES_USED);
    std::map<std::string, grid> objects;
};

bool fail(const std::string &where, const std::string &what) {
    std::fprintf(stderr, "%s: %s: %s\n", program, where.c_str(), what.c_str());
    return false;
}

// Reads one file of pictures into `set`.
bool read_pictures(const std::string &path, picture_set &set) {
    std::ifstream in(path);
    if (!in) {
        return fail(path, "cannot be read");
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        std::string where = path + ":" + std::to_string(number);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        grid g{};
        for (int y = 0; y < 16; y++) {
            std::string row;
            if (!std::getline(in, row)) {
                return fail(where, "the picture ends before its 16th row");
            }
            number++;
            if (row.size() != 16) {
                return fail(path + ":" + std::to_string(number), "a row is not 16 letters");
            }
            for (int x = 0; x < 16; x++) {
                const char *at = std::strchr(palette_letters, row[size_t(x)]);
                if (!at || !*at) {
                    return fail(path + ":" + std::to_string(number),
                                std::string("'") + row[size_t(x)] + "' is no palette letter");
                }
                g[size_t(y)][size_t(x)] = uint8_t(at - palette_letters);
            }
        }
        if (line.rfind("object ", 0) == 0) {
            std::string key = line.substr(7);
            if (!set.objects.emplace(key, g).second) {
                return fail(where, "a second picture of " + key);
            }
            continue;
        }
        int first = -1, last = -1, used = 0;
        if (std::sscanf(line.c_str(), "tile %d-%d %n", &first, &last, &used) < 2) {
            last = -1;
            if (std::sscanf(line.c_str(), "tile %d %n", &first, &used) < 1) {
                return fail(where, "a header is \"tile N name\" or \"object KEY\"");
            }
            last = first;
        }
        if (first < 0 || last < first || last >= TOTAL_TILES_USED) {
            return fail(where, "no such tile");
        }
        std::string name = line.substr(size_t(used));
        if (first == last && first < TILE_MON_OFF + NUM_SPECIES && name != mons[first].mname) {
            return fail(where, "tile " + std::to_string(first) + " is the " + mons[first].mname +
                                   ", not the " + name);
        }
        for (int t = first; t <= last; t++) {
            if (set.drawn[size_t(t)]) {
                return fail(where, "tile " + std::to_string(t) + " has a picture already");
            }
            if (t >= TILE_OBJ_OFF && t < TILE_OBJ_OFF + NUM_OBJECTS) {
                return fail(where, "an object's picture is named by its appearance");
            }
            set.tiles[size_t(t)] = g;
            set.drawn[size_t(t)] = true;
        }
    }
    return true;
}

// Every object kind takes the picture of its appearance; every tile must have one.
bool complete(picture_set &set) {
    std::set<std::string> used;
    bool ok = true;
    for (int k = 0; k < NUM_OBJECTS; k++) {
        std::string key = object_key(k);
        auto it = set.objects.find(key);
        if (it == set.objects.end()) {
            ok = fail("objects", "no picture of " + key);
            continue;
        }
        used.insert(key);
        set.tiles[size_t(TILE_OBJ_OFF + k)] = it->second;
        set.drawn[size_t(TILE_OBJ_OFF + k)] = true;
    }
    for (const auto &[key, g] : set.objects) {
        if (!used.count(key)) {
            ok = fail("objects", "no object looks like " + key);
        }
    }
    for (int t = 0; t < TOTAL_TILES_USED; t++) {
        if (!set.drawn[size_t(t)]) {
            ok = fail("tiles", "tile " + std::to_string(t) + " has no picture");
        }
    }
    return ok;
}

// The overview's pixel of a pair of columns: the colour the pair shows, or where both are
// drawn the one rarer in the picture, so that eyes, marks and what is held stay seen.
uint8_t narrow(const grid &g, const std::array<int, 16> &count, int x, int y) {
    uint8_t a = g[size_t(y)][size_t(2 * x)], b = g[size_t(y)][size_t(2 * x + 1)];
    if (!a || !b) {
        return a ? a : b;
    }
    return count[b] < count[a] ? b : a;
}

void pack(const grid &g, int width, std::string &out) {
    std::array<int, 16> count{};
    for (const auto &row : g) {
        for (uint8_t c : row) {
            count[c]++;
        }
    }
    // planes for colour bits 8, 4, 2, 1 in that order; most significant bit leftmost
    for (int bit = 8; bit >= 1; bit >>= 1) {
        for (int y = 0; y < 16; y++) {
            for (int x0 = 0; x0 < width; x0 += 8) {
                uint8_t b = 0;
                for (int x = 0; x < 8; x++) {
                    uint8_t c = width == 16 ? g[size_t(y)][size_t(x0 + x)] : narrow(g, count, x, y);
                    if (c & bit) {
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
        return fail(path, "cannot be written");
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (std::fclose(f) != 0 || !ok) {
        std::remove(path);
        return fail(path, "writing it failed");
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        list_tiles();
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <picture folder> <full tile file> <overview tile file>\n",
                     program);
        return 2;
    }
    picture_set set;
    for (const char *name : picture_files) {
        if (!read_pictures(std::string(argv[1]) + "/" + name, set)) {
            return 1;
        }
    }
    if (!complete(set)) {
        return 1;
    }
    std::string full = header(), overview = header();
    for (const grid &g : set.tiles) {
        pack(g, 16, full);
        pack(g, 8, overview);
    }
    if (long(full.size()) != FULL_TILE_FILE_SIZE ||
        long(overview.size()) != OVERVIEW_TILE_FILE_SIZE) {
        return fail("tiles", "the files came out of the wrong size") ? 0 : 1;
    }
    return write_file(argv[2], full) && write_file(argv[3], overview) ? 0 : 1;
}
