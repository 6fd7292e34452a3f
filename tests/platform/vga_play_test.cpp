// The VGA tile mode through the real binary: the picture it leaves beside its screen dump is
// read cell by cell against the tile files and the game's own glyph-to-tile table.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/drawing.h"
#include "e2e/run_game.h"
#include "monsters/monst.h"
#include "platform/tile.h"
#include "support/wrapped_text.h"

namespace {

constexpr int W = 640, H = 480;
constexpr int HERO_ROW = 10;     // the map row of the up staircase the hero starts on
constexpr int HERO_START_X = 23; // and its column
constexpr int KITTEN_COL = 30, KITTEN_ROW = 11; // its screen column: the file's column
                                                // is the screen's
constexpr int PBAR_TOP = 400;

// A lit room 54 squares long, the hero on its up staircase, an asleep tame kitten below-right.
std::string long_room() {
    std::string rows = "level 1 quiet\nmonster 30 11 tame asleep kitten\n";
    rows += std::string(8, '\n');
    rows += std::string(20, ' ') + std::string(56, '-') + "\n";
    rows += std::string(20, ' ') + "|" + std::string(54, '.') + "|\n";
    rows += std::string(20, ' ') + "|.<" + std::string(52, '.') + "|\n";
    rows += std::string(20, ' ') + "|" + std::string(54, '.') + "|\n";
    rows += std::string(20, ' ') + std::string(56, '-') + "\n";
    return rows;
}

struct picture {
    std::vector<std::array<uint8_t, 3>> px;
    bool ok = false;
    const std::array<uint8_t, 3> &at(int x, int y) const {
        return px[size_t(y) * W + x];
    }
};

picture read_ppm(const std::string &path) {
    picture p;
    std::string d = read_file(path);
    const std::string head = "P6\n640 480\n255\n";
    if (d.compare(0, head.size(), head) != 0 || d.size() != head.size() + size_t(W) * H * 3) {
        return p;
    }
    p.px.resize(size_t(W) * H);
    for (size_t i = 0; i < p.px.size(); i++) {
        for (int c = 0; c < 3; c++) {
            p.px[i][c] = uint8_t(d[head.size() + i * 3 + c]);
        }
    }
    p.ok = true;
    return p;
}

// A tile of a file decoded to pixel values (colour bits 8, 4, 2, 1 plane by plane).
std::vector<std::vector<int>> decode(const std::string &file, int tile, bool overview) {
    int width = overview ? 8 : 16, size = overview ? OVERVIEW_TILE_BYTES : FULL_TILE_BYTES;
    int bpr = width / 8;
    std::vector<std::vector<int>> px(16, std::vector<int>(size_t(width)));
    for (int chunk = 0; chunk < 4; chunk++) {
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < width; x++) {
                uint8_t b = uint8_t(file[size_t(TILE_DATA_OFFSET + tile * size + chunk * 16 * bpr +
                                                y * bpr + x / 8)]);
                if ((b >> (7 - x % 8)) & 1) {
                    px[size_t(y)][size_t(x)] |= 8 >> chunk;
                }
            }
        }
    }
    return px;
}

std::array<uint8_t, 3> palette(const std::string &file, int index) {
    return {uint8_t(file[size_t(TILE_PALETTE_OFFSET + 3 * index)]),
            uint8_t(file[size_t(TILE_PALETTE_OFFSET + 3 * index + 1)]),
            uint8_t(file[size_t(TILE_PALETTE_OFFSET + 3 * index + 2)])};
}

// How many pixels of the cell at (left, top) differ from the tile shown through the palette;
// `heart` rows (if any) of the first byte are the pet mark in colour 12 where their bits are set.
int cell_differences(const picture &p, int left, int top, int tile, bool overview,
                     const uint8_t *heart = nullptr) {
    static const std::string full = read_file(std::string(MORVANE_GAMEDIR) + "/MORVANE1.tib");
    static const std::string narrow = read_file(std::string(MORVANE_GAMEDIR) + "/MORVANEo.tib");
    std::vector<std::vector<int>> px = decode(overview ? narrow : full, tile, overview);
    int width = overview ? 8 : 16, bad = 0;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < width; x++) {
            int v = px[size_t(y)][size_t(x)];
            if (heart && y < 5 && x < 8 && ((heart[y] >> (7 - x)) & 1)) {
                v = 12;
            }
            if (p.at(left + x, top + y) != palette(full, v)) {
                bad++;
            }
        }
    }
    return bad;
}

struct vga_run {
    game_run run;
    picture pic;
};

vga_run play(const std::string &keys, bool hilite_pet = true) {
    temp_game_dir dir;
    write_file(dir.file("vga.cnf"), std::string("OPTIONS=video:vga,BIOS,pettype:none,!legacy") +
                                        (hilite_pet ? ",hilite_pet" : "") + "\n");
    vga_run r;
    r.run = run_game(
        {"-n", "-p", "Valkyrie", "-r", "human", "-g", "female", "-a", "neutral", "-u", "Alice"},
        dir.path(), {laid_levels(dir, long_room()), {"MORVANEOPTIONS", dir.file("vga.cnf")}}, keys);
    r.pic = read_ppm(dir.file(".dump.ppm"));
    return r;
}

// The greeting, then F3 once: the cursor (corner marks by default) is off in the map.
const std::string START = "^[\n3d:0:0\n";

TEST(VgaPlay, TheViewPansWithTheHeroAndTheBarFollows) {
    struct pan_case {
        int steps;
        int clipx; // first map column the view shows (the screen's column, the map's - 1)
    };
    const pan_case cases[] = {
        {0, 0},   // the view starts at the left
        {11, 0},  // the hero's column is 34: not past the last shown column (39) - 5
        {12, 16}, // 35 is past it: the last column becomes 35 + 20 = 55
        {28, 32}, // 51 past 55 - 5: 71 is the last column
        {44, 40}, // 67 past 71 - 5: 87 is beyond the map, so the last column is 79
    };
    const int hero_tile = default_glyph_tile(monnum_to_glyph(PM_VALKYRIE));
    for (const pan_case &c : cases) {
        SCOPED_TRACE(c.steps);
        vga_run r = play(START + std::string(size_t(c.steps), 'l') + "\n");
        ASSERT_EQ(r.run.status, 3) << r.run.out;
        ASSERT_TRUE(r.pic.ok);
        int x = HERO_START_X + c.steps;
        int left = 16 * (x - 1 - c.clipx), top = 16 + 16 * HERO_ROW;
        EXPECT_EQ(cell_differences(r.pic, left, top, hero_tile, false), 0);
        // the bar: white over the view's columns between its white edges, black beside them
        const std::array<uint8_t, 3> white = {255, 255, 255}, black = {0, 0, 0};
        EXPECT_EQ(r.pic.at(8 * c.clipx + 3, PBAR_TOP + 8), white);
        EXPECT_EQ(r.pic.at(8 * (c.clipx + 39) + 3, PBAR_TOP + 8), white);
        if (c.clipx > 0) {
            EXPECT_EQ(r.pic.at(8 * c.clipx - 3, PBAR_TOP + 8), black);
        }
        if (c.clipx + 39 < 79) {
            EXPECT_EQ(r.pic.at(8 * (c.clipx + 40) + 3, PBAR_TOP + 8), black);
        }
        EXPECT_EQ(r.pic.at(8 * c.clipx - (c.clipx ? 3 : 0), PBAR_TOP), white);
        // '@' in colour 14 at the hero's column of the bar
        const std::string full = read_file(std::string(MORVANE_GAMEDIR) + "/MORVANE1.tib");
        int hero_pixels = 0;
        for (int y = PBAR_TOP; y < PBAR_TOP + 16; y++) {
            for (int px = 8 * x; px < 8 * x + 8; px++) {
                hero_pixels += r.pic.at(px, y) == palette(full, 14);
            }
        }
        EXPECT_GT(hero_pixels, 10);
    }
}

// The first white byte column of the bar's middle lines: where the view begins.
int bar_view_start(const picture &p) {
    for (int b = 0; b < 80; b++) {
        if (p.at(8 * b + 3, PBAR_TOP + 8) == std::array<uint8_t, 3>{255, 255, 255}) {
            return b;
        }
    }
    return -1;
}

TEST(VgaPlay, CtrlArrowsPanTheViewByTenColumns) {
    struct pan_case {
        const char *keys;
        int clipx;
    };
    const pan_case cases[] = {
        {"74:0:4\n", 30},         // right: to 39 + 10 = 49, which is past 39 - 5: 49 + 20 ends it
        {"74:0:4\n74:0:4\n", 40}, // again: 79 is the last column
        {"74:0:4\n73:0:4\n", 0},  // left from 30: to 20, before 30 + 5: the view starts at 0
        {"73:0:4\n", 0},          // nothing to the left of column 0
        {"74:0:0\n", 0},          // without Ctrl held, no panning
    };
    for (const pan_case &c : cases) {
        SCOPED_TRACE(c.keys);
        vga_run r = play(START + c.keys);
        ASSERT_TRUE(r.pic.ok) << r.run.out;
        EXPECT_EQ(bar_view_start(r.pic), c.clipx);
    }
}

TEST(VgaPlay, TheTraditionalViewShowsCharacters) {
    vga_run r = play(START + "3f:0:0\n");
    ASSERT_TRUE(r.pic.ok);
    const std::string full = read_file(std::string(MORVANE_GAMEDIR) + "/MORVANE1.tib");
    int lit = 0, other = 0;
    for (int y = 16 + 16 * HERO_ROW; y < 32 + 16 * HERO_ROW; y++) {
        for (int x = 8 * (HERO_START_X - 1); x < 8 * HERO_START_X; x++) {
            const auto &px = r.pic.at(x, y);
            lit += px == palette(full, 14);
            other += px != palette(full, 14) && px != palette(full, 0);
        }
    }
    EXPECT_GT(lit, 10); // '@' in the text colour
    EXPECT_EQ(other, 0);
    // the view spans the whole map: the bar is white across
    EXPECT_EQ(bar_view_start(r.pic), 0);
    EXPECT_EQ(r.pic.at(8 * 79 + 3, PBAR_TOP + 8), (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST(VgaPlay, TheOverviewShowsEveryColumnWithANarrowHeartOnThePet) {
    vga_run r = play(START + "llllllllllllllll\n3e:0:0\n");
    ASSERT_EQ(r.run.status, 3) << r.run.out;
    ASSERT_TRUE(r.pic.ok);
    const uint8_t narrow[5] = {0x50, 0xF8, 0x70, 0x20, 0x00};
    int x = HERO_START_X + 16;
    EXPECT_EQ(cell_differences(r.pic, 8 * (x - 1), 16 + 16 * HERO_ROW,
                               default_glyph_tile(monnum_to_glyph(PM_VALKYRIE)), true),
              0);
    EXPECT_EQ(cell_differences(r.pic, 8 * KITTEN_COL, 16 + 16 * KITTEN_ROW,
                               default_glyph_tile(monnum_to_glyph(PM_KITTEN)), true, narrow),
              0);
    // the staircase the hero left, at the left edge of the room; the right wall at column 76
    EXPECT_EQ(cell_differences(r.pic, 8 * (HERO_START_X - 1), 16 + 16 * HERO_ROW,
                               default_glyph_tile(cmap_to_glyph(S_upstair)), true),
              0);
    EXPECT_EQ(cell_differences(r.pic, 8 * 75, 16 + 16 * HERO_ROW,
                               default_glyph_tile(cmap_to_glyph(S_vwall)), true),
              0);
    // F4 again: tiles and the view where the hero is (its column - 20)
    vga_run back = play(START + "llllllllllllllll\n3e:0:0\n3e:0:0\n");
    ASSERT_TRUE(back.pic.ok);
    int clipx = (x - 1) - 20;
    EXPECT_EQ(cell_differences(back.pic, 16 * (x - 1 - clipx), 16 + 16 * HERO_ROW,
                               default_glyph_tile(monnum_to_glyph(PM_VALKYRIE)), false),
              0);
}

TEST(VgaPlay, ThePetCarriesAHeartInTheTileView) {
    const uint8_t heart[5] = {0x6C, 0xFE, 0x7C, 0x38, 0x10};
    vga_run r = play(START);
    ASSERT_TRUE(r.pic.ok);
    EXPECT_EQ(cell_differences(r.pic, 16 * KITTEN_COL, 16 + 16 * KITTEN_ROW,
                               default_glyph_tile(monnum_to_glyph(PM_KITTEN)), false, heart),
              0);
    // without hilite_pet, none
    vga_run plain = play(START, false);
    ASSERT_TRUE(plain.pic.ok);
    EXPECT_EQ(cell_differences(plain.pic, 16 * KITTEN_COL, 16 + 16 * KITTEN_ROW,
                               default_glyph_tile(monnum_to_glyph(PM_KITTEN)), false),
              0);
}

TEST(VgaPlay, TheCursorMarksTheHerosCellAndF3ChangesItsShape) {
    const int hero_tile = default_glyph_tile(monnum_to_glyph(PM_VALKYRIE));
    const int left = 16 * (HERO_START_X - 1), top = 16 + 16 * HERO_ROW;
    struct shape {
        int presses; // of F3 from the default corner marks
        int marked;  // pixels in the cursor's colour over the tile, at most
        bool drawn;
    };
    const shape shapes[] = {{0, 16, true}, {1, 0, false}, {2, 60, true}, {3, 16, true}};
    for (const shape &s : shapes) {
        SCOPED_TRACE(s.presses);
        std::string keys = "^[\n";
        for (int i = 0; i < s.presses; i++) {
            keys += "3d:0:0\n";
        }
        vga_run r = play(keys);
        ASSERT_TRUE(r.pic.ok);
        int d = cell_differences(r.pic, left, top, hero_tile, false);
        if (s.drawn) {
            EXPECT_GT(d, 0);
            EXPECT_LE(d, s.marked);
        } else {
            EXPECT_EQ(d, 0);
        }
    }
}

// Four levels with their stairs side by side: the up staircase at screen column 22, the place
// for the Mines' branch staircase at 23 (wherever the dungeon put the branch, it is there) and
// the down staircase at 24 (23 on the first level).
std::string four_levels() {
    std::string out;
    for (int depth = 1; depth <= 4; depth++) {
        out += "level " + std::to_string(depth) + " quiet\n";
        if (depth > 1) {
            out += "branch 23 10\n";
        }
        out += std::string(8, '\n');
        out += std::string(20, ' ') + "------------\n";
        out += std::string(20, ' ') + "|..........|\n";
        out += std::string(20, ' ') + (depth == 1 ? "|.<>.......|\n" : "|.<.>......|\n");
        out += std::string(20, ' ') + "|..........|\n";
        out += std::string(20, ' ') + "------------\n";
    }
    return out;
}

// Which wall tiles the picture shows: every map cell compared with each of the wall tiles.
std::set<int> walls_shown(const picture &p, int first) {
    std::set<int> shown;
    for (int row = 0; row < 21; row++) {
        for (int col = 0; col < 40; col++) {
            for (int t = first; t < first + WALL_TILES; t++) {
                if (cell_differences(p, 16 * col, 16 + 16 * row, t, false) == 0) {
                    shown.insert(t);
                }
            }
        }
    }
    return shown;
}

TEST(VgaPlay, TheMinesHaveTheirOwnWallsAndTheMainDungeonItsOwn) {
    auto run = [](const std::string &keys) {
        temp_game_dir dir;
        write_file(dir.file("vga.cnf"), "OPTIONS=video:vga,BIOS,pettype:none,!legacy\n");
        game_run g = run_game(
            {"-n", "-p", "Valkyrie", "-r", "human", "-g", "female", "-a", "neutral", "-u", "Alice"},
            dir.path(), {laid_levels(dir, four_levels()), {"MORVANEOPTIONS", dir.file("vga.cnf")}},
            keys);
        return std::make_pair(g, read_ppm(dir.file(".dump.ppm")));
    };
    // down, trying the branch's place on every level: the first try that works is the Mines
    std::string down = START + "l>\n";
    for (int depth = 2; depth <= 4; depth++) {
        down += "l>l>\n";
    }
    auto [first, seen] = run(down);
    ASSERT_EQ(first.status, 3) << first.out;
    ASSERT_TRUE(seen.ok);
    // the Mines' first level: its depth is one below the level that holds the branch
    // the dump is UTF-8, as the terminal shows it
    const std::string depth_label = reinterpret_cast<const char *>(u8"地下:");
    size_t at = first.screen.find(depth_label);
    ASSERT_NE(at, std::string::npos) << first.screen;
    int mines_depth = std::atoi(first.screen.c_str() + at + depth_label.size());
    ASSERT_GE(mines_depth, 3) << first.screen;
    ASSERT_LE(mines_depth, 5) << first.screen;

    std::string to_mines = START + "l>\n";
    for (int depth = 2; depth < mines_depth - 1; depth++) {
        to_mines += "l>l>\n";
    }
    to_mines += "l>\n";
    auto [in, mines] = run(to_mines);
    ASSERT_TRUE(mines.ok) << in.out;
    EXPECT_FALSE(walls_shown(mines, TILE_SUBST_OFF).empty()) << in.screen;
    EXPECT_TRUE(walls_shown(mines, TILE_WALL_OFF).empty());

    auto [out, back] = run(to_mines + "<\n");
    ASSERT_TRUE(back.ok) << out.out;
    EXPECT_FALSE(walls_shown(back, TILE_WALL_OFF).empty()) << out.screen;
    EXPECT_TRUE(walls_shown(back, TILE_SUBST_OFF).empty());
}

TEST(VgaPlay, MissingOrDamagedTileFilesFallBackToTheTextScreen) {
    struct broken {
        const char *what;
        const char *file;
        long keep; // bytes kept; -1 removes the file
        const char *code;
        std::string why; // told after the file's full name
    };
    const std::string full_size = std::to_string(FULL_TILE_FILE_SIZE);
    const std::string overview_size = std::to_string(OVERVIEW_TILE_FILE_SIZE);
    const broken cases[] = {
        {"no overview tiles", "MORVANEo.tib", -1, "(2)",
         " cannot be opened (No such file or directory)."},
        {"no full tiles", "MORVANE1.tib", -1, "(1)",
         " cannot be opened (No such file or directory)."},
        {"full tiles cut short", "MORVANE1.tib", 5000, "(1)",
         " holds 5000 bytes where a full tile file holds " + full_size + "."},
        {"overview tiles cut short", "MORVANEo.tib", 90000, "(2)",
         " holds 90000 bytes where an overview tile file holds " + overview_size + "."},
        {"the overview file in the full one's place", "MORVANE1.tib", OVERVIEW_TILE_FILE_SIZE,
         "(1)",
         " holds " + overview_size + " bytes where a full tile file holds " + full_size + "."},
    };
    for (const broken &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        write_file(dir.file("vga.cnf"), "OPTIONS=video:vga,BIOS,pettype:none,!legacy\n");
        if (c.keep < 0) {
            ASSERT_EQ(unlink(dir.file(c.file).c_str()), 0);
        } else {
            ASSERT_EQ(truncate(dir.file(c.file).c_str(), c.keep), 0);
        }
        game_run run = run_game(
            {"-n", "-p", "Valkyrie", "-r", "human", "-g", "female", "-a", "neutral", "-u", "Alice"},
            dir.path(), {laid_levels(dir, long_room()), {"MORVANEOPTIONS", dir.file("vga.cnf")}},
            "^J\n^[\nl\n"); // the notice waits for Enter, then the greeting
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.out.find(std::string("Reverting to TTY mode, tile initialization failure ") +
                               c.code + "."),
                  std::string::npos)
            << run.out;
        // the file that could not be used is named, with what is wrong with it
        EXPECT_TRUE(test_support::holds_wrapped(run.out, dir.file(c.file) + c.why)) << run.out;
        // the game goes on in text: the map is characters and no picture is left
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), size_t(HERO_ROW + 1)) << run.screen;
        EXPECT_EQ(rows[HERO_ROW + 1].substr(20, 5), "|.<@.") << run.screen;
        struct stat st;
        EXPECT_NE(stat(dir.file(".dump.ppm").c_str(), &st), 0);
    }
}

} // namespace
