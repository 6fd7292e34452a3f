// The tiles of the VGA mode: the glyph-to-tile table, the walls of each kind of level, the
// tile files the build makes from the pictures (pictures, never letters), the tool that makes
// them, and the reader that must never show bytes a file does not hold.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/decl.h"
#include "core/flag.h"
#include "display/drawing.h"
#include "dungeon/dungeon.h"
#include "dungeon/objects.h"
#include "machine/machine.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "platform/pctiles.h"
#include "platform/tile.h"
#include "platform/windows.h"
#include "support/quiet_port.h"
#include "support/temp_root.h"

namespace {

std::string game_dir() {
    const char *dir = std::getenv("MORVANE_GAMEDIR");
    return dir ? dir : "";
}

std::string read_whole(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every data file is looked for under `dir`.
void point_prefixes_at(const std::string &dir) {
    static std::string prefix;
    prefix = dir + "/";
    for (auto &p : fqn_prefix) {
        p = prefix.data();
    }
}

TEST(GlyphTiles, TellingRows) {
    struct row {
        const char *what;
        int glyph;
        int tile;
    };
    const int engulfer = 100;
    const row rows[] = {
        {"first monster", 0, 0},
        {"its pet", 612, 0},
        {"a detected monster", detected_monnum_to_glyph(PM_LITTLE_DOG), PM_LITTLE_DOG},
        {"a ridden monster", ridden_monnum_to_glyph(PM_WIZARD), PM_WIZARD},
        {"corpse of the first species", body_to_glyph(0), 937},
        {"corpse of the last species", body_to_glyph(NUM_SPECIES - 1), 937},
        {"the unseen monster", 1224, 637},
        {"first object", objnum_to_glyph(0), 638},
        {"the corpse object", objnum_to_glyph(CORPSE), 937},
        {"last object", objnum_to_glyph(NUM_OBJECTS - 1), 1174},
        {"the blank map glyph", 3598, 1175},
        {"first wall", 3599, 1176},
        {"last wall", 3609, 1186},
        {"room floor", cmap_to_glyph(S_room), 1175 + S_room},
        {"first explosion part", explosion_to_glyph(0, 0), 1259},
        {"last explosion part", explosion_to_glyph(EXPL_MAX - 1, MAXEXPCHARS - 1), 1321},
        {"first beam", GLYPH_ZAP_OFF, 1322},
        {"last beam", GLYPH_ZAP_OFF + NUM_ZAP * NUM_ZAPDIRS - 1, 1353},
        {"an engulfer's top-left", GLYPH_SWALLOW_OFF + 8 * engulfer, 1251},
        {"an engulfer's bottom-right", GLYPH_SWALLOW_OFF + 8 * engulfer + 7, 1258},
        {"the last engulfer's bottom", GLYPH_SWALLOW_OFF + 8 * (NUM_SPECIES - 1) + 6, 1257},
        {"first warning", 8673, 1354},
        {"last warning", 8678, 1359},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(default_glyph_tile(r.glyph), r.tile);
    }
    // every glyph shows a tile of the files, and none shows a substitute wall by default
    for (int g = 0; g < GLYPH_COUNT; g++) {
        int t = default_glyph_tile(g);
        ASSERT_GE(t, 0) << g;
        ASSERT_LT(t, TILE_SUBST_OFF) << g;
    }
}

class SubstituteWalls : public testing::Test {
protected:
    void SetUp() override {
        point_prefixes_at(game_dir());
        saved_ = windowprocs;
        window_procs quiet{};
        quiet.name = "quiet";
        test_support::fill_quiet_port(quiet);
        windowprocs = quiet;
        ASSERT_TRUE(dlb_init());
        init_dungeons();
    }
    void TearDown() override {
        set_walls({0, 1});
        free_dungeons();
        windowprocs = saved_;
    }
    static void set_walls(level_id lev) {
        substitute_tiles(&lev);
    }
    window_procs saved_{};
};

TEST_F(SubstituteWalls, EachKindOfLevelHasItsWalls) {
    struct kind {
        const char *dungeon;
        int first;
    };
    const kind kinds[] = {
        {"The Gnomish Mines", 1360},    {"Gehennom", 1371},
        {"Fort Ludios", 1382},          {"Sokoban", 1393},
        {"The Dungeons of Doom", 1176}, {"The Quest", 1176},
    };
    for (const kind &k : kinds) {
        SCOPED_TRACE(k.dungeon);
        int8_t dnum = dname_to_dnum(k.dungeon);
        level_id lev = {dnum, 1};
        if (std::strcmp(k.dungeon, "Fort Ludios") == 0) {
            lev = dungeon_topology.knox_level;
        }
        // from whatever the level before had, the walls are this level's
        set_walls({dname_to_dnum("The Gnomish Mines"), 1});
        set_walls(lev);
        for (int w = 0; w < WALL_TILES; w++) {
            EXPECT_EQ(glyph2tile[cmap_to_glyph(S_vwall + w)], k.first + w);
        }
        // what is not a wall keeps its tile
        EXPECT_EQ(glyph2tile[cmap_to_glyph(S_room)], TILE_CMAP_OFF + S_room);
        EXPECT_EQ(glyph2tile[cmap_to_glyph(S_vwall + WALL_TILES)], TILE_CMAP_OFF + S_vwall + 11);
    }
}

// ---- the files the build draws ---------------------------------------------------------------

struct tile_files {
    std::string full, overview;
};

const tile_files &built_files() {
    static tile_files f = {read_whole(game_dir() + "/MORVANE1.tib"),
                           read_whole(game_dir() + "/MORVANEo.tib")};
    return f;
}

std::string full_tile(int n) {
    return built_files().full.substr(size_t(TILE_DATA_OFFSET + n * FULL_TILE_BYTES),
                                     FULL_TILE_BYTES);
}

std::string overview_tile(int n) {
    return built_files().overview.substr(size_t(TILE_DATA_OFFSET + n * OVERVIEW_TILE_BYTES),
                                         OVERVIEW_TILE_BYTES);
}

TEST(TileFiles, LayoutAndPalette) {
    const tile_files &f = built_files();
    ASSERT_EQ(long(f.full.size()), FULL_TILE_FILE_SIZE);
    ASSERT_EQ(long(f.overview.size()), OVERVIEW_TILE_FILE_SIZE);
    // the palette: black background, white last, and sixteen colours that differ
    std::set<std::string> colours;
    for (int i = 0; i < 16; i++) {
        colours.insert(f.full.substr(size_t(TILE_PALETTE_OFFSET + 3 * i), 3));
    }
    EXPECT_EQ(colours.size(), 16u);
    EXPECT_EQ(f.full.substr(TILE_PALETTE_OFFSET, 3), std::string(3, '\0'));
    EXPECT_EQ(f.full.substr(TILE_PALETTE_OFFSET + 45, 3), std::string(3, '\xFF'));
    // the blank glyph's tile is all background; the walls are drawn
    EXPECT_EQ(full_tile(default_glyph_tile(3598)), std::string(FULL_TILE_BYTES, '\0'));
    EXPECT_NE(full_tile(1176), std::string(FULL_TILE_BYTES, '\0'));
}

// Within one file: the pictures of `numbers` that differ in `key` must differ, and those that
// share a key must be the same picture.
template <typename Key>
void expect_told_apart(const char *what, int count, std::string (*tile)(int), int (*tile_of)(int),
                       Key (*key)(int)) {
    std::map<std::string, Key> seen;
    for (int i = 0; i < count; i++) {
        std::string picture = tile(tile_of(i));
        auto it = seen.find(picture);
        if (it != seen.end()) {
            EXPECT_EQ(it->second, key(i)) << what << " " << i << " looks like another";
        } else {
            seen.emplace(picture, key(i));
        }
    }
}

int species_tile(int i) {
    return default_glyph_tile(monnum_to_glyph(i));
}
int species_key(int i) {
    return i;
}
int object_tile(int k) {
    return default_glyph_tile(objnum_to_glyph(k));
}
// What the player sees of an unidentified object: its class, colour and appearance.
std::string object_key(int k) {
    const object_kind &o = shipped_objects[k];
    const object_descr &d = obj_descr[o.descr_index];
    return std::to_string(o.class_code) + "/" + std::to_string(o.colour) + "/" +
           (d.descr  ? d.descr
            : d.name ? d.name
                     : "");
}
int map_tile(int s) {
    return TILE_CMAP_OFF + s;
}
int wall_tile(int i) {
    return i < WALL_TILES ? TILE_WALL_OFF + i : TILE_SUBST_OFF + i - WALL_TILES;
}

TEST(TileFiles, EverySpeciesObjectAndFeatureHasItsOwnPicture) {
    for (auto tile : {full_tile, overview_tile}) {
        SCOPED_TRACE(tile == full_tile ? "full tiles" : "overview tiles");
        expect_told_apart("species", NUM_SPECIES, tile, species_tile, species_key);
        expect_told_apart("object kind", NUM_OBJECTS, tile, object_tile, object_key);
        expect_told_apart("map symbol", MAXCMAP_GLYPHS, tile, map_tile, species_key);
        expect_told_apart("wall", WALL_TILES * (1 + WALL_STYLES), tile, wall_tile, species_key);
    }
    // objects of one appearance are one picture: it never tells an unidentified one
    int gray_stones = 0;
    for (int k = 0; k < NUM_OBJECTS; k++) {
        for (int j = k + 1; j < NUM_OBJECTS; j++) {
            if (object_key(k) == object_key(j)) {
                EXPECT_EQ(full_tile(object_tile(k)), full_tile(object_tile(j))) << k << " " << j;
                gray_stones++;
            }
        }
    }
    EXPECT_GT(gray_stones, 0); // the table has kinds that look alike
}

// A tile as pixel colours, 16 wide (or 8 for the overview) by 16 high.
using pixels = std::vector<std::vector<int>>;

pixels decode(const std::string &tile, int width) {
    pixels p(16, std::vector<int>(size_t(width)));
    int row_bytes = width / 8;
    for (int plane = 0; plane < 4; plane++) { // planes for colour bits 8, 4, 2, 1
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < width; x++) {
                auto byte = uint8_t(tile[size_t(plane * 16 * row_bytes + y * row_bytes + x / 8)]);
                if (byte & (0x80 >> (x % 8))) {
                    p[size_t(y)][size_t(x)] |= 8 >> plane;
                }
            }
        }
    }
    return p;
}

// True when the picture is the console font's character `ch` in one colour, drawn at any
// place across the cell, plain or doubled in width.
bool is_font_character(const pixels &p, unsigned char ch) {
    const uint8_t *font = bios_font_8x16() + ch * 16;
    int width = int(p[0].size());
    int colour = 0;
    for (const auto &row : p) {
        for (int c : row) {
            if (c && colour && c != colour) {
                return false; // two colours: a picture, not a letter
            }
            colour = c ? c : colour;
        }
    }
    for (int bold = 0; bold < 2; bold++) {
        for (int left = 0; left + 8 + bold <= width; left++) {
            bool same = true;
            for (int y = 0; y < 16 && same; y++) {
                for (int x = 0; x < width && same; x++) {
                    int fx = x - left;
                    bool lit = (fx >= 0 && fx < 8 && (font[y] & (0x80 >> fx))) ||
                               (bold && fx >= 1 && fx <= 8 && (font[y] & (0x80 >> (fx - 1))));
                    same = lit == (p[size_t(y)][size_t(x)] != 0);
                }
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

TEST(TileFiles, NoPictureIsTheTextCharacterDrawnInAColour) {
    struct shown {
        int tile;
        unsigned char ch;
    };
    std::vector<shown> all;
    for (int i = 0; i < NUM_SPECIES; i++) {
        all.push_back({species_tile(i), static_cast<unsigned char>(def_monsyms[mons[i].mlet])});
    }
    all.push_back({TILE_INVISIBLE, 'I'});
    for (int k = 0; k < NUM_OBJECTS; k++) {
        all.push_back({object_tile(k),
                       static_cast<unsigned char>(def_oc_syms[shipped_objects[k].class_code])});
    }
    for (int s = 1; s < MAXCMAP_GLYPHS; s++) { // the blank of symbol 0 shows nothing, rightly
        all.push_back({map_tile(s), defsyms[s].sym});
    }
    for (int w = 0; w < WARNCOUNT; w++) {
        all.push_back({TILE_WARNING_OFF + w, static_cast<unsigned char>(def_warnsyms[w].sym)});
    }
    int pictures = 0;
    for (const shown &s : all) {
        pixels full = decode(full_tile(s.tile), 16), narrow = decode(overview_tile(s.tile), 8);
        EXPECT_FALSE(is_font_character(full, s.ch)) << "tile " << s.tile << " is '" << s.ch << "'";
        EXPECT_FALSE(is_font_character(narrow, s.ch))
            << "overview tile " << s.tile << " is '" << s.ch << "'";
        pictures++;
    }
    EXPECT_EQ(pictures, NUM_SPECIES + 1 + NUM_OBJECTS + MAXCMAP_GLYPHS - 1 + WARNCOUNT);
    // the check itself knows a letter when it sees one, in any colour and place
    pixels letter(16, std::vector<int>(16));
    const uint8_t *font = bios_font_8x16() + 'd' * 16;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 8; x++) {
            if (font[y] & (0x80 >> x)) {
                letter[size_t(y)][size_t(x + 3)] = letter[size_t(y)][size_t(x + 4)] = CLR_BROWN;
            }
        }
    }
    EXPECT_TRUE(is_font_character(letter, 'd'));
    EXPECT_FALSE(is_font_character(letter, 'b'));
}

// Two species of one class are told apart at a glance: their pictures differ in many pixels,
// not in a mark or two.
TEST(TileFiles, SpeciesOfOneClassDifferAtAGlance) {
    const int glance = 12;
    std::map<int, std::vector<int>> by_class;
    for (int i = 0; i < NUM_SPECIES; i++) {
        by_class[mons[i].mlet].push_back(i);
    }
    for (const auto &[cls, members] : by_class) {
        for (size_t a = 0; a < members.size(); a++) {
            pixels pa = decode(full_tile(species_tile(members[a])), 16);
            for (size_t b = a + 1; b < members.size(); b++) {
                pixels pb = decode(full_tile(species_tile(members[b])), 16);
                int differ = 0;
                for (int y = 0; y < 16; y++) {
                    for (int x = 0; x < 16; x++) {
                        differ += pa[size_t(y)][size_t(x)] != pb[size_t(y)][size_t(x)];
                    }
                }
                EXPECT_GE(differ, glance)
                    << mons[members[a]].mname << " and " << mons[members[b]].mname << " look alike";
            }
        }
    }
}

// ---- pictures that show what they are on the floor --------------------------------------------

// A picture's outline: the set of its drawn (not background) pixels, each as y * 16 + x.
std::set<int> outline(const pixels &p) {
    std::set<int> out;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            if (p[size_t(y)][size_t(x)]) {
                out.insert(y * 16 + x);
            }
        }
    }
    return out;
}

// How much of their outlines two pictures share: the pixels both draw over the pixels either
// draws (|A and B| / |A or B|): 1 for one picture drawn twice, 0 for two that never meet.
double shared_outline(const std::set<int> &a, const std::set<int> &b) {
    size_t both = 0;
    for (int i : a) {
        both += b.count(i);
    }
    size_t either = a.size() + b.size() - both;
    return either ? double(both) / double(either) : 0;
}

// A wand is never taken for a weapon: no wand's picture shares half its outline with any
// weapon's.
TEST(TilePictures, NoWandSharesHalfItsOutlineWithAWeapon) {
    std::vector<std::pair<int, std::set<int>>> weapons;
    for (int k = 0; k < NUM_OBJECTS; k++) {
        if (shipped_objects[k].class_code == WEAPON_CLASS) {
            weapons.emplace_back(k, outline(decode(full_tile(object_tile(k)), 16)));
        }
    }
    ASSERT_GT(weapons.size(), 50u);
    int wands = 0;
    for (int k = 0; k < NUM_OBJECTS; k++) {
        if (shipped_objects[k].class_code != WAND_CLASS) {
            continue;
        }
        wands++;
        std::set<int> wand = outline(decode(full_tile(object_tile(k)), 16));
        for (const auto &[w, weapon] : weapons) {
            EXPECT_LE(shared_outline(wand, weapon), 0.5)
                << object_key(k) << " looks like " << object_key(w);
        }
    }
    EXPECT_GT(wands, 20);
    // the measure takes a thin diagonal stick, as the wands were once drawn, for the short sword
    std::set<int> stick = {2 * 16 + 14, 14 * 16 + 2};
    for (int y = 3; y <= 13; y++) {
        stick.insert(y * 16 + 16 - y);
        stick.insert(y * 16 + 17 - y);
    }
    EXPECT_GT(shared_outline(stick, outline(decode(full_tile(object_tile(SHORT_SWORD)), 16))), 0.5);
    EXPECT_EQ(shared_outline(stick, stick), 1.0);
}

// The colours that fade into the black floor: red, blue and the dark gray of black things.
bool dim_colour(int c) {
    return c == CLR_RED || c == CLR_BLUE || c == CLR_BLACK;
}

// A picture fades into the floor when it is mostly dim, 60% or more of its drawn pixels of those
// colours, without a lighter edge: its edge is its drawn pixels beside the background or the
// tile's border (a step up, down, left or right), lighter when half of it or more is of the
// other colours.
bool fades(const pixels &p) {
    int drawn = 0, dim = 0, edge = 0, lit = 0;
    auto open = [&](int x, int y) {
        return x < 0 || y < 0 || x >= 16 || y >= 16 || !p[size_t(y)][size_t(x)];
    };
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            int c = p[size_t(y)][size_t(x)];
            if (!c) {
                continue;
            }
            drawn++;
            dim += dim_colour(c);
            if (open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1)) {
                edge++;
                lit += !dim_colour(c);
            }
        }
    }
    return drawn && dim * 10 >= drawn * 6 && lit * 2 < edge;
}

TEST(TilePictures, FewMonstersAndObjectsFadeIntoTheFloor) {
    std::vector<std::pair<std::string, int>> shown;
    for (int i = 0; i < NUM_SPECIES; i++) {
        shown.emplace_back(mons[i].mname, species_tile(i));
    }
    for (int k = 0; k < NUM_OBJECTS; k++) {
        shown.emplace_back(object_key(k), object_tile(k));
    }
    std::string faded;
    int count = 0;
    for (const auto &[name, tile] : shown) {
        if (fades(decode(full_tile(tile), 16))) {
            faded += " " + name + ";";
            count++;
        }
    }
    EXPECT_LE(count * 50, int(shown.size())) << count << " of " << shown.size() << ":" << faded;
    // the measure: a blue blob fades; lit round its edge it stands out, though mostly blue still
    pixels blob(16, std::vector<int>(16));
    for (int y = 3; y < 13; y++) {
        for (int x = 3; x < 13; x++) {
            blob[size_t(y)][size_t(x)] = CLR_BLUE;
        }
    }
    EXPECT_TRUE(fades(blob));
    for (int i = 3; i < 13; i++) {
        for (int *c : {&blob[3][size_t(i)], &blob[12][size_t(i)], &blob[size_t(i)][3],
                       &blob[size_t(i)][12]}) {
            *c = CLR_BRIGHT_BLUE;
        }
    }
    EXPECT_FALSE(fades(blob));
}

// Nothing reads as a speck on the floor: a creature is drawn with 30 pixels or more, an object
// with 16 or more (a thin thing the tile's length).
TEST(TilePictures, NoCreatureOrThingIsASpeck) {
    for (int i = 0; i < NUM_SPECIES; i++) {
        EXPECT_GE(outline(decode(full_tile(species_tile(i)), 16)).size(), 30u) << mons[i].mname;
    }
    for (int k = 0; k < NUM_OBJECTS; k++) {
        EXPECT_GE(outline(decode(full_tile(object_tile(k)), 16)).size(), 16u) << object_key(k);
    }
}

// The overview's narrow tile is the full picture taken two columns into one: each of its
// pixels is one of the pair it stands for, and it is empty only where both are.
TEST(TileFiles, OverviewTilesAreTheSamePicturesNarrowed) {
    int drawn = 0;
    for (int t = 0; t < TOTAL_TILES_USED; t++) {
        pixels full = decode(full_tile(t), 16), narrow = decode(overview_tile(t), 8);
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < 8; x++) {
                int a = full[size_t(y)][size_t(2 * x)], b = full[size_t(y)][size_t(2 * x + 1)];
                int n = narrow[size_t(y)][size_t(x)];
                ASSERT_TRUE(n == a || n == b) << "tile " << t << " at " << x << "," << y;
                ASSERT_EQ(n == 0, a == 0 && b == 0) << "tile " << t << " at " << x << "," << y;
                drawn += n != 0;
            }
        }
    }
    EXPECT_GT(drawn, TOTAL_TILES_USED * 10);
}

// ---- the tool that builds the files ----------------------------------------------------------

const char *const picture_files[] = {"monsters.txt", "persons.txt", "objects.txt", "map.txt",
                                     "effects.txt"};

// Runs tiledraw on the pictures in `dir`; its exit status.
int run_tiledraw(const std::string &dir) {
    std::string cmd = std::string(MORVANE_GAMEDIR) + "/tiledraw '" + dir + "' '" + dir +
                      "/full.tib' '" + dir + "/overview.tib' 2>'" + dir + "/errors'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TileDraw, BuildsTheFilesFromThePicturesAndRefusesDamagedOnes) {
    std::map<std::string, std::string> shipped;
    for (const char *name : picture_files) {
        shipped[name] = read_whole(std::string(MORVANE_SOURCE_DIR) + "/dat/tiles/" + name);
        ASSERT_FALSE(shipped[name].empty()) << name;
    }
    auto lay = [&](const std::string &dir, const std::map<std::string, std::string> &files) {
        for (const auto &[name, text] : files) {
            std::ofstream(dir + "/" + name, std::ios::binary) << text;
        }
    };
    {
        std::string dir = test_support::make_temp_dir("tiledraw");
        lay(dir, shipped);
        ASSERT_EQ(run_tiledraw(dir), 0) << read_whole(dir + "/errors");
        EXPECT_TRUE(read_whole(dir + "/full.tib") == built_files().full);
        EXPECT_TRUE(read_whole(dir + "/overview.tib") == built_files().overview);
    }
    // the first row of the first picture of a file: the line after its first header
    auto first_row = [](const std::string &text) {
        size_t at = std::min(text.find("\ntile "), text.find("\nobject "));
        return at == std::string::npos ? at : text.find('\n', at + 1) + 1;
    };
    struct damage {
        const char *what;
        const char *file;
        std::string (*change)(std::string text, size_t row);
        const char *told; // what the error names
    };
    const damage cases[] = {
        {"a short row", "monsters.txt", [](std::string t, size_t row) { return t.erase(row, 1); },
         "16 letters"},
        {"a letter of no colour", "monsters.txt",
         [](std::string t, size_t row) { return t.replace(row, 1, "Z"); }, "no palette letter"},
        {"a picture cut off", "effects.txt",
         [](std::string t, size_t) { return t.substr(0, t.size() - 3 * 17); }, "16th row"},
        {"a species under another's name", "monsters.txt",
         [](std::string t, size_t) {
             size_t at = t.find("tile 0 giant ant");
             return t.replace(at, 16, "tile 0 giant tick");
         },
         "giant ant"},
        {"a tile drawn twice", "map.txt",
         [](std::string t, size_t) {
             size_t at = t.find("\ntile ");
             size_t end = t.find("\n\n", at + 1);
             return t + t.substr(at, end - at) + "\n";
         },
         "has a picture already"},
        {"an appearance no object has", "objects.txt",
         [](std::string t, size_t) {
             size_t at = t.find("object weapons|cyan|dagger");
             return t.replace(at, 26, "object weapons|cyan|daggerx");
         },
         "no picture of weapons|cyan|dagger"},
        {"a tile with no picture", "persons.txt",
         [](std::string t, size_t) {
             size_t at = t.find("\ntile ");
             size_t end = t.find("\n\n", at + 1);
             return t.erase(at, end - at);
         },
         "has no picture"},
    };
    for (const damage &c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = test_support::make_temp_dir("tiledraw");
        auto files = shipped;
        std::string &text = files[c.file];
        size_t row = first_row(text);
        ASSERT_NE(row, std::string::npos);
        text = c.change(text, row);
        lay(dir, files);
        EXPECT_EQ(run_tiledraw(dir), 1);
        EXPECT_NE(read_whole(dir + "/errors").find(c.told), std::string::npos)
            << read_whole(dir + "/errors");
        struct stat st;
        EXPECT_NE(stat((dir + "/full.tib").c_str(), &st), 0) << "a file was written";
        EXPECT_NE(stat((dir + "/overview.tib").c_str(), &st), 0) << "a file was written";
    }
}

// The pictures in dat/tiles are what tools/tileart composes from its parts, and composing them
// leaves nothing in the tree but the pictures: no compiled copies of the parts.
TEST(TileArt, ComposingWritesTheShippedPicturesAndNothingElse) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no python3 to compose the pictures with";
    }
    namespace fs = std::filesystem;
    const std::string tree = test_support::make_temp_dir("tileart");
    const std::string told = test_support::make_temp_dir("tileart-told") + "/output";
    const fs::path parts = fs::path(MORVANE_SOURCE_DIR) / "tools" / "tileart";
    fs::create_directories(tree + "/tools/tileart");
    std::set<std::string> laid;
    for (const auto &e : fs::directory_iterator(parts)) {
        if (e.path().extension() == ".py") {
            fs::copy_file(e.path(), tree + "/tools/tileart/" + e.path().filename().string());
            laid.insert("tools/tileart/" + e.path().filename().string());
        }
    }
    ASSERT_FALSE(laid.empty());
    // as the README runs it, on a machine that has not asked Python to keep its tree clean
    std::string cmd = "cd '" + tree + "' && env -u PYTHONDONTWRITEBYTECODE python3 " +
                      "tools/tileart/compose.py '" + MORVANE_GAMEDIR + "/tiledraw' >'" + told +
                      "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << read_whole(told);
    std::set<std::string> left;
    for (const auto &e : fs::recursive_directory_iterator(tree)) {
        if (!e.is_directory()) {
            left.insert(fs::relative(e.path(), tree).string());
        }
    }
    for (const char *name : picture_files) {
        std::string picture = std::string("dat/tiles/") + name;
        SCOPED_TRACE(picture);
        EXPECT_TRUE(left.erase(picture));
        EXPECT_TRUE(read_whole(tree + "/" + picture) ==
                    read_whole(std::string(MORVANE_SOURCE_DIR) + "/" + picture))
            << "the pictures differ from what their parts compose";
    }
    EXPECT_EQ(left, laid);
}

// ---- the reader ------------------------------------------------------------------------------

class TileReader : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::make_temp_dir("tiles");
        point_prefixes_at(dir_);
        preload_ = iflags.preload_tiles;
    }
    void TearDown() override {
        CloseTileFile(false);
        CloseTileFile(true);
        iflags.preload_tiles = preload_;
    }
    void lay(const std::string &name, const std::string &bytes) {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
    }
    std::string dir_;
    boolean preload_ = 0;
};

TEST_F(TileReader, RefusesFilesOfTheWrongSize) {
    const std::string whole = built_files().full;
    struct bad {
        const char *what;
        std::string bytes;
    };
    const bad cases[] = {
        {"empty", ""},
        {"header only", whole.substr(0, TILE_DATA_OFFSET)},
        {"one tile short", whole.substr(0, whole.size() - FULL_TILE_BYTES)},
        {"one byte long", whole + "x"},
        {"the overview file's size", built_files().overview},
    };
    for (int preload = 0; preload < 2; preload++) {
        iflags.preload_tiles = boolean(preload);
        for (const bad &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (preload ? " preloaded" : ""));
            lay("MORVANE1.tib", c.bytes);
            EXPECT_EQ(OpenTileFile("MORVANE1.tib", false), 1);
            const uint8_t *planes = nullptr;
            EXPECT_EQ(ReadPlanarTileFile(0, &planes), 1);
        }
    }
    EXPECT_EQ(OpenTileFile("nothing.tib", true), 1);
}

TEST_F(TileReader, ReadsTilesAndBoundsEveryOffset) {
    lay("MORVANE1.tib", built_files().full);
    lay("MORVANEo.tib", built_files().overview);
    for (int preload = 0; preload < 2; preload++) {
        SCOPED_TRACE(preload ? "preloaded" : "read a tile at a time");
        iflags.preload_tiles = boolean(preload);
        ASSERT_EQ(OpenTileFile("MORVANE1.tib", false), 0);
        ASSERT_EQ(OpenTileFile("MORVANEo.tib", true), 0);
        uint8_t header[TILE_HEADER_SIZE];
        ASSERT_EQ(ReadTileFileHeader(header), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(header), TILE_HEADER_SIZE),
                  built_files().full.substr(0, TILE_HEADER_SIZE));
        for (int n : {0, 937, TOTAL_TILES_USED - 1}) {
            const uint8_t *planes = nullptr;
            ASSERT_EQ(ReadPlanarTileFile(n, &planes), 0) << n;
            EXPECT_EQ(std::string(reinterpret_cast<const char *>(planes), FULL_TILE_BYTES),
                      full_tile(n));
            ASSERT_EQ(ReadPlanarTileFile_O(n, &planes), 0) << n;
            EXPECT_EQ(std::string(reinterpret_cast<const char *>(planes), OVERVIEW_TILE_BYTES),
                      overview_tile(n));
        }
        const uint8_t *planes = nullptr;
        for (int n : {-1, TOTAL_TILES_USED, 40000}) {
            EXPECT_EQ(ReadPlanarTileFile(n, &planes), 1) << n;
            EXPECT_EQ(ReadPlanarTileFile_O(n, &planes), 1) << n;
        }
    }
}

TEST_F(TileReader, AFileCutShortWhileOpenGivesReadErrorsBeyondItsEnd) {
    iflags.preload_tiles = 0;
    lay("MORVANE1.tib", built_files().full);
    ASSERT_EQ(OpenTileFile("MORVANE1.tib", false), 0);
    const long keep = TILE_DATA_OFFSET + 10L * FULL_TILE_BYTES + 5; // tile 10 cut in its middle
    ASSERT_EQ(truncate((dir_ + "/MORVANE1.tib").c_str(), keep), 0);
    const uint8_t *planes = nullptr;
    EXPECT_EQ(ReadPlanarTileFile(9, &planes), 0);
    EXPECT_EQ(ReadPlanarTileFile(10, &planes), 1);
    EXPECT_EQ(ReadPlanarTileFile(TOTAL_TILES_USED - 1, &planes), 1);
}

} // namespace
