// The maze maker: random mazes on their grid, a level file refused whole (a foreign kind, a
// damaged or cut file, another build's stamp) in favour of a maze, the invocation level's
// staircase and square, the debug-mode variant choice, and Sokoban mapped on arrival.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rnd.h"
#include "display/display.h"
#include "display/drawing.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/splev_fixture.h"
#include "monsters/monst.h"
#include "persist/version.h"
#include "support/game_state.h"
#include "terrain/trap.h"

namespace {

using splev_test::told;

// ---- the bytes of a level file, written as the loader reads them

struct lev_bytes {
    std::string b;
    void u8(int v) {
        b += char(v & 0xFF);
    }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(int64_t v) {
        for (int i = 0; i < 4; i++) {
            u8(int(v >> (8 * i)));
        }
    }
    void stamp() {
        unsigned char s[VERSION_STAMP_SIZE];
        version_stamp_to_bytes(&version_data, s);
        b.append(reinterpret_cast<const char *>(s), sizeof s);
    }
    // Stamp, kind, no cave, no flags, no message.
    void head(int kind) {
        stamp();
        u8(kind);
        for (int i = 0; i < 8; i++) {
            u8(0);
        }
        u32(0);
        u8(0);
    }
    void zeros(int n) {
        for (int i = 0; i < n; i++) {
            u8(0);
        }
    }
};

// What a maze part may say beyond its map; each list empty unless a case fills it.
struct part_lists {
    std::function<void(lev_bytes &)> robjects = [](lev_bytes &f) { f.u8(0); };
    std::function<void(lev_bytes &)> places = [](lev_bytes &f) { f.u8(0); };
    std::function<void(lev_bytes &)> walks = [](lev_bytes &f) { f.u8(0); };
    std::function<void(lev_bytes &)> traps = [](lev_bytes &f) { f.u8(0); };
    std::function<void(lev_bytes &)> monsters = [](lev_bytes &f) { f.u8(0); };
    std::function<void(lev_bytes &)> engravings = [](lev_bytes &f) { f.u8(0); };
};

// A maze level of `parts` parts, each a lit 5x3 room of floor with a wall round it.
std::string maze_file(int parts, int xsize = 7, int terrain = TER_ROOM, part_lists lists = {}) {
    lev_bytes f;
    f.head(2);
    f.u8(0); // stone around the parts
    f.u8(parts);
    for (int p = 0; p < std::max(parts, 1) && p < 9; p++) {
        f.u8(3); // centred
        f.u8(3);
        f.u8(xsize);
        f.u8(5);
        for (int y = 0; y < 5; y++) {
            for (int x = 0; x < xsize; x++) {
                bool edge = x == 0 || y == 0 || x == xsize - 1 || y == 4;
                f.u8(edge ? (y == 0 || y == 4 ? TER_HORIZONTAL_WALL : TER_VERTICAL_WALL) : terrain);
            }
        }
        f.u8(0);           // level regions
        f.u8(0);           // areas
        lists.robjects(f); // random object classes
        lists.places(f);   // place lists
        f.u8(0);           // random monster classes
        f.u8(0);           // regions
        f.u8(0);           // doors
        f.u8(0);           // drawbridges
        lists.walks(f);    // mazewalks
        f.zeros(6);        // undiggable, phase-proof, ladders, stairs, altars, fountains
        lists.traps(f);
        lists.monsters(f);
        f.u8(0); // objects
        f.u8(0); // gold
        lists.engravings(f);
    }
    return f.b;
}

// A rooms level of n rooms, the first holding `subs` subrooms, joined the random way.
std::string rooms_file(int n, int subs) {
    lev_bytes f;
    f.head(1);
    f.u8(0); // random object classes
    f.u8(0); // random monster classes
    f.u8(n + subs);
    auto room = [&f](const std::string &name, const std::string &parent) {
        f.u16(int(name.size()));
        f.b += name;
        f.u16(int(parent.size()));
        f.b += parent;
        for (int v : {-1, -1, -1, -1, -1, -1, 0, 0, 1, 0}) {
            f.u8(v);
        }
        f.zeros(11); // every list of the room empty
    };
    for (int i = 0; i < n; i++) {
        room(i == 0 ? "hall" : "", "");
    }
    for (int i = 0; i < subs; i++) {
        room("", "hall");
    }
    f.u8(1); // one corridor record: join the rooms the random way
    for (int v : {-1, 0, 0, 0, 0, 0}) {
        f.u8(v);
    }
    return f.b;
}

std::string member_bytes(const char *name) {
    dlb_handle *fd = dlb_fopen(name, "rb");
    std::string out;
    if (!fd) {
        return out;
    }
    char buf[4096];
    int n;
    while ((n = dlb_fread(buf, 1, sizeof buf, fd)) > 0) {
        out.append(buf, size_t(n));
    }
    dlb_fclose(fd);
    return out;
}

// What a made level is: its terrain, stairs and what lies and stands on it.
struct level_shape {
    std::vector<int> terrain;
    int upx = 0, upy = 0, dnx = 0, dny = 0;
    int objects = 0, monsters = 0, traps = 0;
    bool maze = false;
    bool operator==(const level_shape &o) const {
        return terrain == o.terrain && upx == o.upx && upy == o.upy && dnx == o.dnx &&
               dny == o.dny && objects == o.objects && monsters == o.monsters && traps == o.traps &&
               maze == o.maze;
    }
};

level_shape shape_now() {
    level_shape s;
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            s.terrain.push_back(level.cells[x][y].terrain);
        }
    }
    s.upx = upstair.x;
    s.upy = upstair.y;
    s.dnx = dnstair.x;
    s.dny = dnstair.y;
    for (object *o = level.object_list; o; o = o->next) {
        s.objects++;
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        s.monsters++;
    }
    for (trap *t = ftrap; t; t = t->next) {
        s.traps++;
    }
    s.maze = level.flags.maze_level;
    return s;
}

bool exited_nonzero(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

class MazeTest : public splev_test::SplevTest {
protected:
    void SetUp() override {
        SplevTest::SetUp();
        const int8_t g = dname_to_dnum("Gehennom");
        for (int8_t d = 2; d < dungeons[g].level_count; d++) {
            level_id l{g, d};
            if (!Is_special(&l) && !Is_branchlev(&l) && !Invocation_lev(&l)) {
                filler = l;
                break;
            }
        }
        ASSERT_NE(filler.dlevel, 0);
    }
    void TearDown() override {
        unsetenv("SPLEVTYPE");
        SplevTest::TearDown();
    }

    // A level file beside the game's data, found when the library has no member of the name.
    static void put_file(const std::string &name, const std::string &bytes) {
        std::ofstream(test_support::game_dir() + name, std::ios::binary) << bytes;
    }

    // The maze made on the filler level at this seed when no file is asked for.
    level_shape plain_maze(unsigned seed) {
        enter(filler, seed);
        makemaz("");
        return shape_now();
    }

    // Made from the file "broken.lev" holding the bytes.
    level_shape from_broken(const std::string &bytes, unsigned seed) {
        put_file("broken.lev", bytes);
        enter(filler, seed);
        makemaz("broken");
        return shape_now();
    }

    level_id filler{0, 0};
};

TEST_F(MazeTest, ARandomMazeLiesOnItsGridOfCellsAndWalls) {
    for (unsigned seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE(seed);
        plain_maze(seed);
        EXPECT_TRUE(level.flags.maze_level);
        EXPECT_TRUE(no_fault());
        // the walls, whatever they were made of, stand on the even squares of the grid; the
        // cells at odd squares 3..77 x 3..19 are all carved; nothing lies outside 2..78 x 2..20
        const int wall = level.cells[2][2].terrain;
        EXPECT_NE(wall, TER_STONE);
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                const int t = level.cells[x][y].terrain;
                if (x < 2 || x > 78 || y < 2 || y > 20) {
                    EXPECT_EQ(t, TER_STONE) << x << "," << y;
                } else if (x % 2 && y % 2) {
                    EXPECT_GE(t, TER_DOOR) << "a closed cell at " << x << "," << y;
                } else if (!(x % 2) && !(y % 2)) {
                    EXPECT_TRUE(IS_WALL(t) ? IS_WALL(wall) : t == wall)
                        << "a corner of another kind at " << x << "," << y;
                } else if (x == 2 || x == 78 || y == 2 || y == 20) {
                    EXPECT_TRUE(IS_WALL(t) ? IS_WALL(wall) : t == wall)
                        << "an open outer wall at " << x << "," << y;
                }
            }
        }
        EXPECT_NE(upstair.x, 0);
        EXPECT_NE(dnstair.x, 0);
        EXPECT_TRUE(upstair.x % 2 && upstair.y % 2);
    }
}

// A random maze's walls are stone walls, joined where they meet and drawn as the walls of any
// level are, or all of one other stuff: clouds and iron bars (both drawn '#'), moat, ice or
// lava. Every one of the six turns up over the seeds.
TEST_F(MazeTest, ARandomMazeIsWalledInStoneJoinedOrInOneOtherStuff) {
    const struct {
        int terrain; // TER_STONE for the stone walls
        int symbol;  // what a seen wall square of it shows; 0 for the wall joints
    } stuffs[] = {
        {TER_STONE, 0},   {TER_CLOUD, S_cloud}, {TER_MOAT, S_pool},
        {TER_ICE, S_ice}, {TER_LAVA, S_lava},   {TER_IRON_BARS, S_bars},
    };
    std::set<int> met;
    for (unsigned seed = 1; seed <= 60; seed++) {
        SCOPED_TRACE(seed);
        plain_maze(seed);
        set_wall_state();
        const int corner = level.cells[2][2].terrain;
        const int stuff = IS_WALL(corner) ? int(TER_STONE) : corner;
        const auto kind = std::find_if(std::begin(stuffs), std::end(stuffs),
                                       [&](const auto &s) { return s.terrain == stuff; });
        ASSERT_NE(kind, std::end(stuffs)) << "walls of terrain " << corner;
        met.insert(stuff);
        std::set<int> shown;
        for (int x = 2; x <= 78; x++) {
            for (int y = 2; y <= 20; y++) {
                if (x % 2 && y % 2) {
                    continue; // a cell, not a wall
                }
                map_cell &c = level.cells[x][y];
                if (stuff == TER_STONE ? !IS_WALL(c.terrain) : c.terrain != stuff) {
                    continue; // carved through
                }
                c.seen_from = 0xFF;
                shown.insert(back_to_cmap(x, y));
            }
        }
        if (stuff == TER_STONE) {
            // the joints: straight walls both ways and corners, never a square of other stuff
            EXPECT_TRUE(shown.count(S_vwall) && shown.count(S_hwall) && shown.count(S_tlcorn) &&
                        shown.count(S_brcorn));
            for (int s : shown) {
                EXPECT_TRUE(s >= S_vwall && s <= S_trwall) << "symbol " << s;
            }
        } else {
            EXPECT_EQ(shown, std::set<int>{kind->symbol});
        }
    }
    EXPECT_EQ(met.size(), std::size(stuffs));
}

TEST_F(MazeTest, AFileOfAnUnknownKindIsRefusedBeforeAnythingIsDrawn) {
    std::string bytes = maze_file(1);
    bytes[VERSION_STAMP_SIZE] = 3;
    for (unsigned seed : {5u, 6u}) {
        level_shape maze = plain_maze(seed);
        level_shape made = from_broken(bytes, seed);
        EXPECT_TRUE(test_support::told(told(), "Couldn't load \"broken.lev\" - making a maze."));
        EXPECT_TRUE(made == maze) << "not the maze the level would have been";
    }
    // the same file with a known kind loads
    bytes[VERSION_STAMP_SIZE] = 2;
    put_file("broken.lev", bytes);
    enter(filler, 5);
    EXPECT_TRUE(load_special("broken.lev")) << sp_load_error;
}

TEST_F(MazeTest, AMazeFileOfNoPartsOrTenPartsEndsTheGame) {
    for (int parts : {0, 10}) {
        SCOPED_TRACE(parts);
        put_file("parts.lev", maze_file(parts));
        enter(filler, 1);
        windowprocs.win_raw_print = nullptr; // the reason goes to the error output
        EXPECT_EXIT(makemaz("parts"), exited_nonzero,
                    "load_maze error: numpart = " + std::to_string(parts));
        windowprocs.win_raw_print = splev_test::keep_line;
    }
    // nine parts are allowed
    put_file("parts.lev", maze_file(9));
    enter(filler, 1);
    EXPECT_TRUE(load_special("parts.lev")) << sp_load_error;
}

TEST_F(MazeTest, ADamagedFileIsRefusedNamingItAndTheLevelIsTheMazeAlone) {
    auto filled = [](int n) {
        return [n](lev_bytes &f) {
            f.u8(n);
            for (int i = 0; i < n; i++) {
                f.u8(')');
            }
        };
    };
    auto walks = [](int n) {
        return [n](lev_bytes &f) {
            f.u8(n);
            for (int i = 0; i < n; i++) {
                f.u8(1);
                f.u8(1);
                f.u8(4);
            }
        };
    };
    part_lists eleven_classes, eleven_places, eleven_lists, many_walks, bad_trap, bad_monster,
        long_text, ten_walks;
    eleven_classes.robjects = filled(11);
    eleven_places.places = [](lev_bytes &f) {
        f.u8(1);
        f.u8(11);
        f.zeros(22);
    };
    eleven_lists.places = [](lev_bytes &f) {
        f.u8(11);
        f.zeros(11);
    };
    many_walks.walks = walks(51);
    ten_walks.walks = walks(10); // six parts of ten make 60 in all
    bad_trap.traps = [](lev_bytes &f) {
        f.u8(1);
        for (int v : {1, 1, 100, 40}) {
            f.u8(v);
        }
    };
    bad_monster.monsters = [](lev_bytes &f) {
        f.u8(1);
        f.u32(0);
        f.u32(0);
        f.u16(9999);
        for (int v : {-12, 1, 1, 100, int('d'), 0, -1, -1, 0, 0}) {
            f.u8(v);
        }
    };
    long_text.engravings = [](lev_bytes &f) {
        f.u8(1);
        for (int v : {1, 1, 0, 0}) {
            f.u8(v);
        }
        f.u32(100000);
        f.u8(1); // in the dust
        f.zeros(3);
        f.b += "the text";
    };
    lev_bytes foreign;
    foreign.stamp();
    foreign.b[0] ^= 0x7F; // another version of the game
    std::string other_build = maze_file(1);
    other_build.replace(0, VERSION_STAMP_SIZE, foreign.b);

    struct damage {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"a list of eleven object classes", maze_file(1, 7, TER_ROOM, eleven_classes)},
        {"a place list of eleven places", maze_file(1, 7, TER_ROOM, eleven_places)},
        {"eleven place lists", maze_file(1, 7, TER_ROOM, eleven_lists)},
        {"fifty-one mazewalks in one part", maze_file(1, 7, TER_ROOM, many_walks)},
        {"sixty mazewalks over six parts", maze_file(6, 7, TER_ROOM, ten_walks)},
        {"a trap of no kind", maze_file(1, 7, TER_ROOM, bad_trap)},
        {"a monster of no species", maze_file(1, 7, TER_ROOM, bad_monster)},
        {"an engraving longer than the file", maze_file(1, 7, TER_ROOM, long_text)},
        {"a square of no terrain", maze_file(1, 7, 99)},
        {"a map part wider than the level", maze_file(1, 90)},
        {"bytes after the level", maze_file(1) + "x"},
        {"forty-one rooms", rooms_file(41, 0)},
        {"twenty-five subrooms in one room", rooms_file(2, 25)},
        {"a stamp of another version", other_build},
        {"no stamp at all", std::string("lev")},
    };
    // the undamaged files load
    for (const std::string &good : {maze_file(1), maze_file(6, 7, TER_ROOM, part_lists{}),
                                    rooms_file(40, 0), rooms_file(2, 24)}) {
        put_file("good.lev", good);
        enter(filler, 2);
        EXPECT_TRUE(load_special("good.lev")) << sp_load_error;
    }
    const unsigned seed = 9;
    const level_shape maze = plain_maze(seed);
    for (const damage &c : cases) {
        SCOPED_TRACE(c.what);
        level_shape made = from_broken(c.bytes, seed);
        EXPECT_TRUE(test_support::told_part(told(), "\"broken.lev\""));
        EXPECT_TRUE(test_support::told(told(), "Couldn't load \"broken.lev\" - making a maze."));
        EXPECT_TRUE(made == maze) << "something of the file was drawn";
    }
}

TEST_F(MazeTest, AFileCutShortAnywhereIsRefusedWhole) {
    const unsigned seed = 4;
    const level_shape maze = plain_maze(seed);
    for (const char *name : {"castle.lev", "oracle.lev", "minefill.lev"}) {
        std::string bytes = member_bytes(name);
        ASSERT_GT(bytes.size(), 100u) << name;
        for (size_t n = 0; n < bytes.size(); n++) {
            SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(n));
            level_shape made = from_broken(bytes.substr(0, n), seed);
            ASSERT_TRUE(
                test_support::told(told(), "Couldn't load \"broken.lev\" - making a maze."));
            ASSERT_TRUE(made == maze) << "something of the file was drawn";
        }
    }
}

TEST_F(MazeTest, TheInvocationLevelHasNoWayDownAndItsSquareStandsApart) {
    const int8_t g = dname_to_dnum("Gehennom");
    const level_id inv{g, int8_t(dungeons[g].level_count - 1)};
    ASSERT_TRUE(Invocation_lev(&inv));
    for (unsigned seed = 1; seed <= 60; seed++) {
        SCOPED_TRACE(seed);
        make_at(inv, seed);
        EXPECT_TRUE(no_fault());
        ASSERT_NE(upstair.x, 0);
        EXPECT_EQ(dnstair.x, 0) << "a way down from the invocation level";
        const int dx = std::abs(inv_pos.x - upstair.x), dy = std::abs(inv_pos.y - upstair.y);
        EXPECT_NE(dx, 0) << "the square is in the staircase's column";
        EXPECT_NE(dy, 0) << "the square is in the staircase's row";
        EXPECT_NE(dx, dy) << "the square is on a diagonal of the staircase";
        EXPECT_GT(std::max(dx, dy), 11);
        EXPECT_GT(level.cells[inv_pos.x][inv_pos.y].terrain, TER_DOOR);
    }
}

TEST_F(MazeTest, InDebugModeSplevtypePicksAVariantAndAnyOtherNumberIsIgnored) {
    // a dungeon that has the big room, which not every game has
    for (unsigned seed = 1; seed < 100 && !find_level("bigroom"); seed++) {
        srandom(seed);
        init_dungeons();
    }
    ASSERT_NE(find_level("bigroom"), nullptr);
    const level_id big = find_level("bigroom")->level;
    ASSERT_EQ(Is_special(&big)->variant_count, 2);
    // the level a variant makes at a seed, its number drawn and then set aside
    auto variant = [&](int n, unsigned seed) {
        enter(big, seed);
        (void)rnd(2);
        char file[32];
        std::snprintf(file, sizeof file, "bigroom-%d.lev", n);
        EXPECT_TRUE(load_special(file)) << sp_load_error;
        fixup_special();
        dmonsfree();
        return shape_now();
    };
    auto made = [&](const char *splevtype, bool debug, unsigned seed) {
        if (splevtype) {
            setenv("SPLEVTYPE", splevtype, 1);
        } else {
            unsetenv("SPLEVTYPE");
        }
        enter(big, seed);
        flags.debug_mode = debug;
        makemaz("bigroom");
        flags.debug_mode = 0;
        return shape_now();
    };
    for (unsigned seed = 1; seed <= 6; seed++) {
        SCOPED_TRACE(seed);
        const level_shape one = variant(1, seed), two = variant(2, seed);
        ASSERT_FALSE(one == two);
        const level_shape chance = made(nullptr, true, seed);
        EXPECT_TRUE(chance == one || chance == two);
        EXPECT_TRUE(made("bigroom-1", true, seed) == one);
        EXPECT_TRUE(made("bigroom-2", true, seed) == two);
        EXPECT_TRUE(made("oracle-1,BIGROOM-2", true, seed) == two) << "the entry of its name";
        for (const char *ignored : {"bigroom-3", "bigroom-0", "bigroom--1", "bigroom-x"}) {
            SCOPED_TRACE(ignored);
            EXPECT_TRUE(made(ignored, true, seed) == chance);
        }
        EXPECT_TRUE(made("bigroom-2", false, seed) == chance) << "outside debug mode";
        EXPECT_TRUE(made("bigroom-1", false, seed) == chance) << "outside debug mode";
    }
}

TEST_F(MazeTest, SokobansFirstLevelIsMappedWholeOnArrival) {
    const int8_t s = dname_to_dnum("Sokoban");
    const level_id first{s, dungeons[s].level_count};
    ASSERT_TRUE(In_sokoban(&first));
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        make_at(first, seed);
        EXPECT_TRUE(no_fault());
        int boulders = 0, pits = 0; // nothing falls through the bottom level: its gaps are pits
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                const map_cell &c = level.cells[x][y];
                ASSERT_EQ(c.seen_from, 255) << x << "," << y << " unseen";
                EXPECT_EQ(int(c.memory & MEM_BACKGROUND_MASK), back_to_cmap(x, y))
                    << x << "," << y << " remembered as something else";
                if (object *o = level.object_grid[x][y]; o && o->kind == BOULDER) {
                    boulders++;
                    EXPECT_EQ(int((c.memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT), BOULDER + 1)
                        << "boulder " << x << "," << y;
                }
            }
        }
        for (trap *t = ftrap; t; t = t->next) {
            pits += t->kind == PIT;
            EXPECT_TRUE(t->seen);
            EXPECT_EQ(int((level.cells[t->tx][t->ty].memory & MEM_TRAP_MASK) >> MEM_TRAP_SHIFT),
                      t->kind);
        }
        EXPECT_GT(boulders, pits);
        EXPECT_GT(pits, 0);
    }
}

} // namespace
