// Random levels of rooms and corridors: stairs, doors, connection, walls, special rooms and the
// room table on file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/rect.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monstr.h"
#include "persist/dlb.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "support/level_support.h"
#include "support/temp_root.h"
#include "terrain/trap.h"

namespace {

// Builds levels from fixed seeds and checks the map, door table, stairs, special rooms and saved
// room table against the rules they keep. Everything works on the game's globals (level, rooms,
// doors, u, flags), so the fixture sets them up before a test and frees the level's contents
// before another level replaces them. A test either makes a whole level with make(), or calls
// blank_level(), places rooms by hand and runs a single builder on them. The helpers after the
// fixture work out from the finished map what a wall, door or square should be. RoomFileTest
// extends the fixture with a file for the writer and reader.
class MklevTest : public testing::Test {
protected:
    void SetUp() override {
        const char *dir = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(dir, nullptr);
        // fqn_prefix keeps raw pointers into this string's buffer, so the string has to outlive
        // SetUp. Assigning to it may move the buffer, which is why the entries are pointed at it
        // again for each test.
        static std::string prefix;
        prefix = std::string(dir) + "/";
        for (auto &p : fqn_prefix) {
            p = prefix.data();
        }
        dlb_init();
        std::memset(&u, 0, sizeof u);
        std::memset(mvitals, 0, sizeof mvitals);
        flags.debug_mode = 0;
        x_maze_max = 78;
        y_maze_max = 20;
        // Seeding comes before the init calls so that whatever they draw from random() is the same
        // for each test, whichever tests ran before.
        srandom(1);
        vision_init();
        init_objects();
        init_dungeons();
        // A SHOPTYPE inherited from the caller's environment would steer mkroom in the tests that
        // turn debug mode on.
        unsetenv("SHOPTYPE");
    }
    void TearDown() override {
        clear_traps();
    }
    // Frees what the last level holds; the level-change code does this in the game.
    static void clear_traps() {
        test_support::free_level_contents();
    }
    void make(int dlevel, unsigned seed) {
        clear_traps();
        // Seeding after the clean-up and right before mklev() keeps random numbers spent earlier
        // from shifting the level that a seed gives.
        srandom(seed);
        u.level_now = {0, static_cast<int8_t>(dlevel)};
        mklev();
    }
    // An empty level holding the given rooms, each with one door on its left wall.
    static void blank_level() {
        clear_traps();
        // The contents must be freed before this, because the memset wipes the list heads and
        // grids in level through which they are found. Zeroed squares read as TER_STONE, so
        // builders start from solid rock.
        std::memset(&level, 0, sizeof level);
        nroom = 0;
        // A high_x of -1 marks the end of a room table. An empty table therefore carries the mark
        // in its first entry.
        rooms[0].high_x = -1;
        nsubroom = 0;
        subrooms[0].high_x = -1;
        doorindex = 0;
        upstairs_room = dnstairs_room = sstairs_room = nullptr;
        upstair = dnstair = sstairs = stairway{};
        init_rect();
    }
    // The door stands beside the room's top row: a room from (10, 5) gets it at (9, 5). The result
    // points into the rooms table and is no copy, so a test sees through it what mkroom later does
    // to the room.
    static room *room_with_door(int lx, int ly, int hx, int hy) {
        add_room(lx, ly, hx, hy, false, RM_ORDINARY, false);
        room *r = &rooms[nroom - 1];
        dosdoor(lx - 1, ly, r, TER_DOOR);
        return r;
    }
};

// True for the wall squares one step outside the floor, without the four corners, where no door
// may stand. With a floor from (10, 5) to (20, 10), (9, 5) passes, (9, 4) fails as a corner and
// (10, 5) fails as floor.
bool on_wall_ring(const room &r, int x, int y) {
    bool in_x = x >= r.low_x - 1 && x <= r.high_x + 1;
    bool in_y = y >= r.low_y - 1 && y <= r.high_y + 1;
    bool corner =
        (x == r.low_x - 1 || x == r.high_x + 1) && (y == r.low_y - 1 || y == r.high_y + 1);
    bool ring = (x == r.low_x - 1 || x == r.high_x + 1 || y == r.low_y - 1 || y == r.high_y + 1);
    return in_x && in_y && ring && !corner;
}

bool in_floor(const room &r, int x, int y) {
    return x >= r.low_x && x <= r.high_x && y >= r.low_y && y <= r.high_y;
}

// Leans on the order of the terrain codes, taking everything from TER_DOOR up as open. The secret
// kinds and the water range are named separately, so that neither a hidden door nor a swamp seems
// to cut a level in two.
bool passable(int t) {
    return t >= TER_DOOR || t == TER_SECRET_DOOR || t == TER_SECRET_CORRIDOR ||
           (t >= TER_POOL && t <= TER_WATER);
}

// Squares reachable from (x, y) through doors, corridors and floors (secret ones included).
std::vector<std::vector<bool>> flood(int x0, int y0) {
    std::vector<std::vector<bool>> seen(COLNO, std::vector<bool>(ROWNO, false));
    std::vector<std::pair<int, int>> todo = {{x0, y0}};
    seen[x0][y0] = true;
    // A depth-first walk with its own stack. Squares are marked as seen when pushed, not when
    // popped, so each goes on the stack at most once and the loop must end.
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                int nx = x + dx, ny = y + dy;
                // Columns start at 1 but rows at 0, so column 0 is off the map while row 0 is not.
                if (nx < 1 || nx >= COLNO || ny < 0 || ny >= ROWNO || seen[nx][ny]) {
                    continue;
                }
                // doors are entered and left orthogonally only
                int here = level.cells[x][y].terrain, there = level.cells[nx][ny].terrain;
                bool doorish = here == TER_DOOR || here == TER_SECRET_DOOR || there == TER_DOOR ||
                               there == TER_SECRET_DOOR;
                // A diagonal step is refused when either end is a door. From floor (10, 6) the
                // door at (9, 5) cannot be entered directly; the walk has to pass through (10, 5).
                if ((dx && dy && doorish) || !passable(there)) {
                    continue;
                }
                seen[nx][ny] = true;
                todo.push_back({nx, ny});
            }
        }
    }
    return seen;
}

// Tells which side of a wall faces away from rooms. Off-map squares, codes below TER_POOL and
// plain corridors all count, so a corridor running along a wall changes nothing in the mode
// expected of that wall.
bool outside(int x, int y) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return true;
    }
    int t = level.cells[x][y].terrain;
    return t < TER_POOL || t == TER_CORRIDOR;
}

// Mode a straight wall or secret door must carry.
int straight_mode(int x, int y, bool horizontal) {
    bool a = horizontal ? outside(x, y - 1) : outside(x - 1, y);
    bool b = horizontal ? outside(x, y + 1) : outside(x + 1, y);
    // Two like sides give 0. Otherwise the mode is 1 when the outside lies above or to the left,
    // and 2 when it lies below or to the right. A room's top wall, with rock above and floor
    // beneath, gives 1; its bottom wall gives 2.
    return a == b ? 0 : a ? 1 : 2;
}

// Gold may lie under other objects, so the whole pile is walked. Only the first gold found is
// returned, or null if the square has none.
object *gold_at(int x, int y) {
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->kind == GOLD_PIECE) {
            return o;
        }
    }
    return nullptr;
}

TEST_F(MklevTest, LevelOneLeavesTheDungeonOnlyByItsBranchStairs) {
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        make(1, seed);
        // An x of 0 means that the stair does not exist, which works because column 0 is not part
        // of the map.
        EXPECT_EQ(upstair.x, 0);
        ASSERT_NE(sstairs.x, 0);
        EXPECT_EQ(sstairs.up, 1);
        EXPECT_NE(dnstair.x, 0);
        // Counting on the map itself catches an up stair that was dug without being recorded in
        // either stairway variable.
        int ups = 0;
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                const map_cell &c = level.cells[x][y];
                if (c.terrain == TER_STAIRS && c.info == LA_UP) {
                    ups++;
                    EXPECT_EQ(x, sstairs.x);
                    EXPECT_EQ(y, sstairs.y);
                }
            }
        }
        EXPECT_EQ(ups, 1);
    }
}

TEST_F(MklevTest, BottomLevelHasNoDownStairs) {
    level_id bottom = {0, 1};
    // The 1 only names a level inside dungeon 0 for the query. The number of levels that comes
    // back is also the number of the last one.
    bottom.dlevel = dunlevs_in_dungeon(&bottom);
    for (unsigned seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE(seed);
        make(bottom.dlevel, seed);
        EXPECT_EQ(dnstair.x, 0);
        EXPECT_NE(upstair.x, 0);
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                const map_cell &c = level.cells[x][y];
                // The branch stairs may lead down even from here, so their square is exempt.
                // Testing sstairs.x keeps a missing branch, recorded as (0, 0), from exempting
                // that square.
                bool branch = x == sstairs.x && y == sstairs.y && sstairs.x;
                if (!branch) {
                    EXPECT_FALSE(c.terrain == TER_STAIRS && c.info == LA_DOWN) << x << "," << y;
                }
            }
        }
    }
}

// Two hundred levels of many depths: the structure every room-and-corridor level keeps.
TEST_F(MklevTest, EveryLevelIsSoundAndConnected) {
    level_id probe = {0, 1};
    const int levels = dunlevs_in_dungeon(&probe);
    for (unsigned seed = 1; seed <= 200; seed++) {
        SCOPED_TRACE(seed);
        // The remainder runs from 0 to levels - 2, so dl runs from 1 to levels - 1 and leaves out
        // the bottom level, which has no down stairs. With 26 levels, seed 24 would give 25 and
        // seed 25 would give 1.
        int dl = 1 + static_cast<int>(seed % static_cast<unsigned>(levels - 1));
        SCOPED_TRACE(dl);
        make(dl, seed * 7919);
        if (Is_special(&u.level_now) || level.flags.maze_level) {
            continue; // made from its level file, or a maze
        }
        ASSERT_GE(nroom, 1);
        ASSERT_LE(nroom, MAXNROFROOMS);
        ASSERT_LE(doorindex, DOORMAX);
        // The entry after the last room must carry the end mark. The table has one entry more than
        // MAXNROFROOMS, so this index is valid even when the table is full.
        EXPECT_LT(rooms[nroom].high_x, 0);

        // rooms, walls included, never overlap
        for (int i = 0; i < nroom; i++) {
            for (int j = i + 1; j < nroom; j++) {
                const room &a = rooms[i], &b = rooms[j];
                // Each room is widened by its walls, and the widened boxes may not share even a
                // wall column or row. If a ends at x 10, a b starting at 12 fails (11 < 11), while
                // one starting at 13 passes (11 < 12).
                bool apart = a.high_x + 1 < b.low_x - 1 || b.high_x + 1 < a.low_x - 1 ||
                             a.high_y + 1 < b.low_y - 1 || b.high_y + 1 < a.low_y - 1;
                EXPECT_TRUE(apart) << "rooms " << i << " and " << j;
            }
        }
        // every room's doors are one run of the table and lie on its walls
        int counted = 0;
        for (int i = 0; i < nroom; i++) {
            const room &r = rooms[i];
            counted += r.door_count;
            for (int k = r.first_door; k < r.first_door + r.door_count; k++) {
                ASSERT_LT(k, doorindex);
                int x = doors[k].x, y = doors[k].y;
                EXPECT_TRUE(on_wall_ring(r, x, y)) << "door " << k << " of room " << i;
                int t = level.cells[x][y].terrain;
                EXPECT_TRUE(t == TER_DOOR || t == TER_SECRET_DOOR) << x << "," << y;
            }
        }
        // Wall rings do not overlap, so no door can pass the ring check for two rooms. A sum equal
        // to doorindex then means that each table entry belongs to exactly one room.
        EXPECT_EQ(counted, doorindex);
        // stairs stand on the floor of their rooms
        if (upstair.x) {
            ASSERT_NE(upstairs_room, nullptr);
            EXPECT_TRUE(in_floor(*upstairs_room, upstair.x, upstair.y));
        }
        // The chosen depths stop short of the bottom, so a down stair is required. The up stair
        // above is only checked if present, since level one has none.
        ASSERT_NE(dnstair.x, 0);
        ASSERT_NE(dnstairs_room, nullptr);
        EXPECT_TRUE(in_floor(*dnstairs_room, dnstair.x, dnstair.y));
        if (sstairs.x) {
            ASSERT_NE(sstairs_room, nullptr);
            EXPECT_TRUE(in_floor(*sstairs_room, sstairs.x, sstairs.y));
        }
        // every room but a vault can be reached from every other
        int first = -1;
        // The walk must not start in a vault: it is closed on all sides, and everything else would
        // look unreachable.
        for (int i = 0; i < nroom && first < 0; i++) {
            if (rooms[i].kind != RM_VAULT) {
                first = i;
            }
        }
        ASSERT_GE(first, 0);
        auto seen = flood(rooms[first].low_x, rooms[first].low_y);
        for (int i = 0; i < nroom; i++) {
            const room &r = rooms[i];
            // This works both ways, failing for an ordinary room that is cut off and for a vault
            // that something has opened. One floor corner is enough to stand for the whole room.
            EXPECT_EQ(seen[r.low_x][r.low_y], r.kind != RM_VAULT) << "room " << i;
        }
        // straight walls and secret doors carry the modes their neighbours call for
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                const map_cell &c = level.cells[x][y];
                if (c.terrain == TER_VERTICAL_WALL || c.terrain == TER_HORIZONTAL_WALL ||
                    c.terrain == TER_SECRET_DOOR) {
                    // A secret door's terrain code does not tell which way its wall runs, so the
                    // direction comes from the cell's own flag.
                    bool horizontal = c.terrain == TER_SECRET_DOOR
                                          ? c.horizontal
                                          : c.terrain == TER_HORIZONTAL_WALL;
                    EXPECT_EQ(c.info & WM_MASK, straight_mode(x, y, horizontal))
                        << x << "," << y << " terrain " << int(c.terrain);
                }
                if (c.terrain == TER_TOP_LEFT_CORNER) {
                    // Mode 2 means that the square diagonally inside the corner is outside too.
                    // Mode 1 means that the three squares around its outer side are all outside,
                    // as for a lone room with floor at (x + 1, y + 1). Anything else gives 0.
                    int want = outside(x + 1, y + 1) ? 2
                               : outside(x - 1, y - 1) && outside(x, y - 1) && outside(x - 1, y)
                                   ? 1
                                   : 0;
                    EXPECT_EQ(c.info & WM_MASK, want) << x << "," << y;
                }
            }
        }
        // room numbers name the floor of each room
        for (int i = 0; i < nroom; i++) {
            const room &r = rooms[i];
            // Room 0 carries the number ROOMOFFSET, room 1 the next, and so on. Looking at the far
            // corner catches numbering that stops before the last row or column.
            EXPECT_EQ(level.cells[r.high_x][r.high_y].room_number, i + ROOMOFFSET);
            EXPECT_TRUE(level.cells[r.low_x - 1][r.low_y].room_edge);
        }
    }
}

// Sight over a made level is computed from every floor square without getting stuck.
TEST_F(MklevTest, SightIsComputedFromEveryFloorSquare) {
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        // The depths run from 2 to 11, since the remainder is 0 to 9.
        make(2 + static_cast<int>(seed % 10), seed * 104729);
        vision_reset();
        int looked = 0;
        for (int i = 0; i < nroom; i++) {
            const room &r = rooms[i];
            for (int x = r.low_x; x <= r.high_x; x++) {
                for (int y = r.low_y; y <= r.high_y; y++) {
                    u.x = static_cast<int8_t>(x);
                    u.y = static_cast<int8_t>(y);
                    vision_recalc(0);
                    // viz_array is indexed row first, unlike level.cells. The hero's own square
                    // must be in sight after each recalculation.
                    ASSERT_TRUE(viz_array[y][x] & COULD_SEE) << x << "," << y;
                    looked++;
                }
            }
        }
        // Without this, a level that came out with no rooms would pass without a single square
        // having been tried.
        EXPECT_GT(looked, 0);
    }
}

TEST_F(MklevTest, VaultAtDepthThreeHoldsGoldAndNoDoor) {
    int vaults = 0;
    // Not every seed yields a vault, so seeds are tried until five have been checked. The count
    // after the loop keeps the test from passing when too few turn up.
    for (unsigned seed = 1; seed <= 300 && vaults < 5; seed++) {
        make(3, seed);
        if (!level.flags.has_vault) {
            continue;
        }
        SCOPED_TRACE(seed);
        vaults++;
        room *v = search_special(RM_VAULT);
        ASSERT_NE(v, nullptr);
        // A difference of 1 means two squares each way, so the floor is 2 x 2 and the loops with
        // the walls cover 4 x 4 squares.
        EXPECT_EQ(v->high_x - v->low_x, 1);
        EXPECT_EQ(v->high_y - v->low_y, 1);
        EXPECT_EQ(v->lit, 1);
        EXPECT_EQ(v->door_count, 0);
        for (int x = v->low_x - 1; x <= v->high_x + 1; x++) {
            for (int y = v->low_y - 1; y <= v->high_y + 1; y++) {
                int t = level.cells[x][y].terrain;
                EXPECT_FALSE(t == TER_DOOR || t == TER_SECRET_DOOR) << x << "," << y;
                EXPECT_EQ(level.cells[x][y].lit, 1);
            }
        }
        for (int x = v->low_x; x <= v->high_x; x++) {
            for (int y = v->low_y; y <= v->high_y; y++) {
                object *g = gold_at(x, y);
                ASSERT_NE(g, nullptr) << x << "," << y;
                EXPECT_GE(g->quantity, 51);
                EXPECT_LE(g->quantity, 350);
            }
        }
    }
    EXPECT_GE(vaults, 5);
}

TEST_F(MklevTest, ThroneRoomGetsItsThroneChestAndFlag) {
    srandom(5);
    blank_level();
    u.level_now = {0, 6};
    // This is the only room on the level, with one door and no stairs, so mkroom has no other to
    // choose and the result can be read through r.
    room *r = room_with_door(10, 5, 20, 10);
    mkroom(RM_THRONE);
    EXPECT_EQ(r->kind, RM_THRONE);
    EXPECT_TRUE(level.flags.has_throne_room);
    int thrones = 0, chests = 0;
    for (int x = r->low_x; x <= r->high_x; x++) {
        for (int y = r->low_y; y <= r->high_y; y++) {
            thrones += level.cells[x][y].terrain == TER_THRONE;
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                if (o->kind == CHEST) {
                    chests++;
                    EXPECT_EQ(o->enchantment, 2);
                }
            }
        }
    }
    EXPECT_EQ(thrones, 1);
    EXPECT_EQ(chests, 1);
}

// Each kind the room maker makes is marked on the room and in the level's flags.
TEST_F(MklevTest, SpecialRoomKindsSetTheirLevelFlags) {
    const int kinds[] = {RM_THRONE,          RM_SWAMP,      RM_BEEHIVE,   RM_MORGUE,
                         RM_BARRACKS,        RM_ZOO,        RM_TEMPLE,    RM_REAL_ZOO,
                         RM_GIANT_COURT,     RM_LEMURE_PIT, RM_MIGO_HIVE, RM_FUNGUS_FARM,
                         RM_LEPRECHAUN_HALL, RM_ANTHOLE};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        // Seeding and blanking again for each kind makes its outcome independent of its place in
        // the list, and clears the flags set by the kind before.
        srandom(11);
        blank_level();
        u.level_now = {0, 8};
        room *r = room_with_door(10, 5, 16, 9);
        mkroom(kind);
        EXPECT_EQ(r->kind, kind);
        const level_flags &f = level.flags;
        bool flag = false;
        switch (kind) {
        case RM_THRONE:
        case RM_GIANT_COURT:
            flag = f.has_throne_room;
            break;
        case RM_SWAMP:
            flag = f.has_swamp;
            break;
        case RM_BEEHIVE:
            flag = f.has_beehive;
            break;
        case RM_MORGUE:
            flag = f.has_morgue;
            break;
        case RM_BARRACKS:
            flag = f.has_barracks;
            break;
        case RM_ZOO:
        case RM_REAL_ZOO:
            flag = f.has_zoo;
            break;
        case RM_TEMPLE:
            flag = f.has_temple;
            break;
        case RM_LEMURE_PIT:
            flag = f.has_lemure_pit;
            break;
        case RM_MIGO_HIVE:
            flag = f.has_migo_hive;
            break;
        case RM_FUNGUS_FARM:
            flag = f.has_fungus_farm;
            break;
        // RM_LEPRECHAUN_HALL and RM_ANTHOLE end up here, so for them only the kind on the room is
        // really checked. A kind added to the list without a case of its own would pass in the
        // same way.
        default:
            flag = true;
            break; // kinds with no flag of their own
        }
        EXPECT_TRUE(flag);
    }
}

TEST_F(MklevTest, TempleAltarStandsInTheMiddleAsAShrine) {
    srandom(2);
    blank_level();
    u.level_now = {0, 9};
    room *r = room_with_door(10, 5, 16, 9);
    mkroom(RM_TEMPLE);
    ASSERT_EQ(r->kind, RM_TEMPLE);
    // The middle of the floor is ((10 + 16) / 2, (5 + 9) / 2) = (13, 7).
    const map_cell &c = level.cells[13][7];
    EXPECT_EQ(c.terrain, TER_ALTAR);
    EXPECT_TRUE(c.info & AM_SHRINE);
    // The info field holds the shrine bit together with the alignment, so the alignment has to be
    // masked out before it is compared.
    int align = c.info & AM_MASK;
    EXPECT_TRUE(align == AM_CHAOTIC || align == AM_NEUTRAL || align == AM_LAWFUL);
}

// Zoo gold lies on every floor square but the one just inside the first door.
TEST_F(MklevTest, ZooGoldSparesTheSquareInsideTheFirstDoor) {
    srandom(4);
    blank_level();
    u.level_now = {0, 8};
    room *r = room_with_door(10, 5, 16, 9); // first door at (9, 5)
    dosdoor(17, 8, r, TER_DOOR);            // a second door shields nothing
    flags.debug_mode = 1;                   // two doors: only debug mode takes the room
    mkroom(RM_ZOO);
    flags.debug_mode = 0;
    ASSERT_EQ(r->kind, RM_ZOO);
    for (int x = r->low_x; x <= r->high_x; x++) {
        for (int y = r->low_y; y <= r->high_y; y++) {
            // Only the square straight in from the door at (9, 5) is spared. (10, 6) touches that
            // door diagonally and still gets gold.
            bool spared = x == 10 && y == 5;
            EXPECT_EQ(gold_at(x, y) == nullptr, spared) << x << "," << y;
        }
    }
}

TEST_F(MklevTest, SwampPoolsKeepAwayFromDoors) {
    srandom(8);
    blank_level();
    u.level_now = {0, 20};
    room *r = room_with_door(10, 5, 18, 10);
    mkroom(RM_SWAMP);
    ASSERT_EQ(r->kind, RM_SWAMP);
    EXPECT_TRUE(level.flags.has_swamp);
    int pools = 0;
    for (int x = r->low_x; x <= r->high_x; x++) {
        for (int y = r->low_y; y <= r->high_y; y++) {
            bool pool = level.cells[x][y].terrain == TER_POOL;
            // Pools form a chequerboard on squares whose coordinates add up to an odd number, less
            // those beside a door. (10, 5) adds up to 15 but lies next to the door at (9, 5) and
            // stays dry; (11, 6) adds up to 17 and becomes a pool.
            bool want = (x + y) % 2 == 1 && !nexttodoor(x, y);
            EXPECT_EQ(pool, want) << x << "," << y;
            pools += pool;
        }
    }
    // The 9 x 6 floor has 27 squares with an odd sum. The lower bound makes sure that the loop did
    // not merely compare dry squares with dry squares.
    EXPECT_GT(pools, 10);
}

TEST_F(MklevTest, SpecialRoomsSkipRoomsWithStairsOrManyDoors) {
    struct Case {
        const char *what;
        bool stairs;
        int extra_doors;
        bool made;
    };
    const Case cases[] = {
        {"one door, no stairs", false, 0, true},
        {"holding the up stairs", true, 0, false},
        {"two doors", false, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Twenty seeds make sure that a room is taken or refused by rule and not by one lucky
        // draw.
        for (unsigned seed = 1; seed <= 20; seed++) {
            srandom(seed);
            blank_level();
            u.level_now = {0, 4};
            room *r = room_with_door(10, 5, 14, 8);
            if (c.stairs) {
                mkstairs(12, 6, true, r);
            }
            if (c.extra_doors) {
                dosdoor(r->high_x + 1, r->low_y, r, TER_DOOR);
            }
            mkroom(RM_SHOP_BASE);
            // Shop kinds are numbered from RM_SHOP_BASE up, so this accepts whichever shop was
            // drawn.
            EXPECT_EQ(r->kind >= RM_SHOP_BASE, c.made);
            EXPECT_EQ(level.flags.has_shop != 0, c.made);
        }
    }
}

// A room of more than twenty squares is never drawn as a wand shop or a bookstore.
TEST_F(MklevTest, BigRoomsCannotBeWandShopsOrBookstores) {
    // A shop's kind is RM_SHOP_BASE plus its place in the shop list, with the general store at 0.
    constexpr int WAND_SHOP = RM_SHOP_BASE + 7, BOOKSTORE = RM_SHOP_BASE + 11;
    struct Case {
        const char *what;
        int hx, hy; // the room spans (10, 5) to (hx, hy)
        bool big;
    };
    const Case cases[] = {{"7 x 3 = 21 squares", 16, 7, true},
                          {"5 x 4 = 20 squares", 14, 8, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int wands = 0, books = 0, general = 0;
        // Many draws are needed for the rarer shops to turn up. The zeros for the big room mean
        // something only because the same 600 seeds do give both shops in the small one.
        for (unsigned seed = 1; seed <= 600; seed++) {
            srandom(seed);
            blank_level();
            u.level_now = {0, 4};
            room *r = room_with_door(10, 5, c.hx, c.hy);
            mkroom(RM_SHOP_BASE);
            ASSERT_GE(r->kind, RM_SHOP_BASE);
            wands += r->kind == WAND_SHOP;
            books += r->kind == BOOKSTORE;
            general += r->kind == RM_SHOP_BASE;
            // The room was added with both of its flags false, so the light must come from the
            // shop maker.
            ASSERT_EQ(r->lit, 1);
            ASSERT_EQ(level.cells[r->low_x][r->low_y].room_number, ROOMOFFSET);
        }
        if (c.big) {
            EXPECT_EQ(wands, 0);
            EXPECT_EQ(books, 0);
            EXPECT_GT(general, 0);
        } else {
            EXPECT_GT(wands, 0);
            EXPECT_GT(books, 0);
        }
    }
}

// Debug mode's SHOPTYPE steers the shop maker, and lets a room of two doors be chosen.
TEST_F(MklevTest, ShopTypeSteersTheShopInDebugMode) {
    struct Case {
        const char *value;
        int kind; // -1: any shop
    };
    const Case cases[] = {
        {"z", RM_ZOO},       {"T", RM_THRONE},        {"_", RM_TEMPLE},
        {"}", RM_SWAMP},     {"/", RM_SHOP_BASE + 7}, {"+", RM_SHOP_BASE + 11},
        {"g", RM_SHOP_BASE}, {"?", RM_SHOP_BASE + 2}, {"q", -1},
    };
    flags.debug_mode = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // The last argument lets each case overwrite the value left by the one before.
        setenv("SHOPTYPE", c.value, 1);
        srandom(3);
        blank_level();
        u.level_now = {0, 4};
        room *r = room_with_door(10, 5, 16, 7); // 21 squares: no size rule when steered
        dosdoor(r->high_x + 1, r->low_y, r, TER_DOOR);
        mkroom(RM_SHOP_BASE);
        // "q" picks no particular room, so any shop will do.
        if (c.kind < 0) {
            EXPECT_GE(r->kind, RM_SHOP_BASE);
        } else {
            EXPECT_EQ(r->kind, c.kind);
        }
    }
    unsetenv("SHOPTYPE");
    flags.debug_mode = 0;
}

// A trap niche: a secret corridor behind a secret door, holding a trap that has gone off
// once, unless the floor cannot be fallen through. A trap door opens the corridor's floor, which
// leaves it a plain corridor.
TEST_F(MklevTest, TrapDoorNicheBecomesFallingRockWhereTheFloorIsHard) {
    struct Case {
        const char *what;
        bool hard_floor;
        int kind;
        bool once;
        int niche;
    };
    const Case cases[] = {
        {"ordinary floor", false, TRAPDOOR, true, TER_CORRIDOR},
        {"hard floor", true, ROCKTRAP, false, TER_SECRET_CORRIDOR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned seed = 1; seed <= 10; seed++) {
            srandom(seed);
            blank_level();
            u.level_now = {0, 4};
            // This has to follow blank_level(), which zeroes the level's flags along with the
            // rest.
            level.flags.hard_floor = c.hard_floor;
            add_room(20, 8, 30, 12, false, RM_ORDINARY, false);
            makeniche(TRAPDOOR);
            // add_room makes no doors, so the single entry must be the niche's own.
            ASSERT_EQ(doorindex, 1);
            int dx = doors[0].x, dy = doors[0].y;
            EXPECT_EQ(level.cells[dx][dy].terrain, TER_SECRET_DOOR);
            // The floor spans rows 8 to 12, so the walls are rows 7 and 13, and the niche lies one
            // row beyond the wall that holds the door: 6 or 14. The assertion that follows
            // confirms that the door is in one of those two walls.
            int ny = dy == 7 ? 6 : 14;
            ASSERT_TRUE(dy == 7 || dy == 13) << dy;
            EXPECT_EQ(level.cells[dx][ny].terrain, c.niche);
            trap *t = t_at(dx, ny);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->kind, c.kind);
            EXPECT_EQ(t->once, c.once);
        }
    }
}

TEST_F(MklevTest, DoorsOfEachRoomStayTogetherAndAFullTableRefuses) {
    blank_level();
    add_room(5, 3, 8, 6, false, RM_ORDINARY, false);
    add_room(20, 3, 24, 6, false, RM_ORDINARY, false);
    add_room(40, 3, 44, 6, false, RM_ORDINARY, false);
    // doors arrive out of room order
    const int order[][3] = {{2, 39, 4}, {0, 4, 4}, {1, 19, 5}, {0, 9, 5}, {2, 45, 5}, {1, 22, 2}};
    // Doors come for rooms 2, 0, 1, 0, 2, 1. Merely appending them would scatter each room's pair,
    // so add_door has to insert into the table and move the other rooms' first_door along.
    for (const auto &d : order) {
        EXPECT_GE(add_door(d[1], d[2], &rooms[d[0]]), 0);
    }
    ASSERT_EQ(doorindex, 6);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rooms[i].door_count, 2);
        for (int k = rooms[i].first_door; k < rooms[i].first_door + rooms[i].door_count; k++) {
            EXPECT_TRUE(on_wall_ring(rooms[i], doors[k].x, doors[k].y)) << k;
        }
    }
    // a door of no room goes before every room's run
    EXPECT_EQ(add_door(60, 10, nullptr), 0);
    // The new entry at index 0 pushes every run up by one. A first_door left as it was would take
    // in a neighbour's door or the one at (60, 10), which is on none of these walls.
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        for (int k = rooms[i].first_door; k < rooms[i].first_door + rooms[i].door_count; k++) {
            EXPECT_TRUE(on_wall_ring(rooms[i], doors[k].x, doors[k].y)) << k;
        }
    }
    // Only the count is raised, to make the table look full; the entries behind it are not filled
    // in. The refusal must then leave both the room's count and the table's length as they were.
    doorindex = DOORMAX;
    int before = rooms[1].door_count;
    EXPECT_EQ(add_door(19, 4, &rooms[1]), -1);
    EXPECT_EQ(rooms[1].door_count, before);
    EXPECT_EQ(doorindex, DOORMAX);
    EXPECT_FALSE(okdoor(19, 4));
}

// The squares the invocation reshapes, ring by ring.
TEST_F(MklevTest, InvocationSquaresByDistance) {
    struct Case {
        int dist;
        int terrain;
        bool fire_trap;
        bool rocks_left; // a boulder there breaks into rocks rather than vanishing
    };
    const Case cases[] = {
        {0, TER_ROOM, false, true}, {1, TER_ROOM, true, false},  {2, TER_ROOM, false, true},
        {3, TER_ROOM, false, true}, {4, TER_MOAT, false, false}, {5, TER_MOAT, false, false},
        {6, TER_ROOM, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dist);
        blank_level();
        vision_reset();
        u.level_now = {0, 4};
        level.cells[30][10].terrain = TER_STONE;
        (void)maketrap(30, 10, PIT);
        (void)mksobj_at(BOULDER, 30, 10, false, false);
        (void)mksobj_at(BOULDER, 30, 10, false, false);
        // The square starts as stone with a pit and two boulders, so the call must replace the
        // terrain, remove the old trap and deal with every boulder in the pile, not just the top
        // one.
        mkinvpos(30, 10, c.dist);
        EXPECT_EQ(level.cells[30][10].terrain, c.terrain);
        trap *t = t_at(30, 10);
        // The pit is gone at every distance. Only distance 1 has a trap afterwards, and that is a
        // new fire trap which the hero already knows about.
        EXPECT_EQ(t != nullptr, c.fire_trap);
        if (t) {
            EXPECT_EQ(t->kind, FIRE_TRAP);
            EXPECT_TRUE(t->seen);
        }
        int boulders = 0, rocks = 0;
        for (object *o = level.object_grid[30][10]; o; o = o->link.next_here) {
            boulders += o->kind == BOULDER;
            rocks += o->kind == ROCK;
        }
        EXPECT_EQ(boulders, 0);
        EXPECT_EQ(rocks > 0, c.rocks_left);
        // Distances 0 to 5 are lit; the outermost ring, 6, is left dark.
        EXPECT_EQ(level.cells[30][10].lit, c.dist < 6);
    }
    // the outer rings stop quietly at the edge of the maze area
    blank_level();
    mkinvpos(2, 10, 5);
    mkinvpos(x_maze_max, 10, 6);
    // Distance 5 would have turned this square into moat, so finding stone shows that the call
    // left it alone.
    EXPECT_EQ(level.cells[2][10].terrain, TER_STONE);
}

TEST_F(MklevTest, CorridorWithEqualEndsDigsNothing) {
    blank_level();
    map_pos p = {30, 10};
    // A corridor whose ends are the same square succeeds at once, without even digging that
    // square.
    EXPECT_TRUE(dig_corridor(&p, &p, false, TER_CORRIDOR, TER_STONE));
    EXPECT_EQ(level.cells[30][10].terrain, TER_STONE);
    map_pos a = {30, 10}, b = {40, 14};
    EXPECT_TRUE(dig_corridor(&a, &b, false, TER_CORRIDOR, TER_STONE));
    int t = level.cells[40][14].terrain;
    // A dug square may come out as a secret corridor, so both codes are accepted at the far end.
    EXPECT_TRUE(t == TER_CORRIDOR || t == TER_SECRET_CORRIDOR);
    map_pos off = {0, 10};
    // Column 0 is off the map, so a corridor that starts there is refused.
    EXPECT_FALSE(dig_corridor(&off, &b, false, TER_CORRIDOR, TER_STONE));
}

// Gives each test an empty temporary file. save() returns the decoded bytes of what save_rooms
// wrote, while encode() puts chosen bytes into the file for restore() to read, so the reader can
// be tried on tables that the writer would not produce.
class RoomFileTest : public MklevTest {
protected:
    std::string path;
    void SetUp() override {
        MklevTest::SetUp();
        path = test_support::temp_file_name("rooms");
        // The file must exist from here on, because save() and encode() open it without O_CREAT.
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    void TearDown() override {
        unlink(path.c_str());
        MklevTest::TearDown();
    }
    // The room table through the coded writer; returns the stream as the reader decodes it.
    std::string save() {
        int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
        bufon();
        save_rooms(fd);
        // The buffered bytes must be flushed before buffering is turned off and the file is
        // closed, or the end of the table would be missing.
        bflush(fd);
        bufoff();
        close(fd);
        return decode();
    }
    std::string decode() {
        int fd = open(path.c_str(), O_RDONLY);
        // The decoder keeps state between calls, so it is reset before each file is read from its
        // beginning.
        minit();
        std::string s;
        char c;
        // mread returns 0 as long as it delivers the byte. Reading one at a time finds the length
        // of the stream without knowing it beforehand.
        while (mread(fd, &c, 1) == 0) {
            s += c;
        }
        close(fd);
        return s;
    }
    void encode(const std::string &raw) {
        int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
        bufon();
        bwrite(fd, raw.data(), static_cast<unsigned>(raw.size()));
        bflush(fd);
        bufoff();
        close(fd);
    }
    bool restore() {
        int fd = open(path.c_str(), O_RDONLY);
        minit();
        bool ok = rest_rooms(fd);
        close(fd);
        return ok;
    }
};

TEST_F(RoomFileTest, RecordHasTheFileLayout) {
    room r{};
    r.low_x = 3;
    r.high_x = 9;
    r.low_y = 2;
    r.high_y = 5;
    r.kind = RM_SHOP_BASE + 2;
    r.lit = 1;
    r.door_count = 2;
    r.first_door = 7;
    r.subroom_count = 1;
    r.irregular = 1;
    // The pointer is set on purpose, so that copying the raw struct into the record would show up
    // as non-zero bytes after the tenth.
    r.subroom_list[0] = &subrooms[0];
    uint8_t buf[ROOM_RECORD_SIZE];
    // The filler makes any byte that room_to_bytes leaves unwritten fail the zero check below.
    std::memset(buf, 0xEE, sizeof buf);
    room_to_bytes(r, buf);
    // One byte each, in the order low_x, high_x, low_y, high_y, kind, lit, door_count, first_door,
    // subroom_count, irregular.
    const uint8_t head[10] = {3, 9, 2, 5, RM_SHOP_BASE + 2, 1, 2, 7, 1, 1};
    EXPECT_EQ(std::memcmp(buf, head, sizeof head), 0);
    for (int i = 10; i < ROOM_RECORD_SIZE; i++) {
        EXPECT_EQ(buf[i], 0) << "pointer or padding byte " << i;
    }
}

TEST_F(RoomFileTest, RoomsRoundTripByteForByteWithSubrooms) {
    make(4, 99);
    add_subroom(&rooms[0], rooms[0].low_x + 1, rooms[0].low_y, rooms[0].low_x + 1, rooms[0].low_y,
                false, RM_ORDINARY, true);
    const int n = nroom;
    std::string first = save();
    // Four bytes of room count, then one record for each of the n rooms and one for the added
    // subroom. The count has its low byte first, so a small one fills only the first byte.
    ASSERT_EQ(first.size(), 4u + ROOM_RECORD_SIZE * (n + 1));
    EXPECT_EQ(static_cast<uint8_t>(first[0]), n);
    EXPECT_EQ(first.substr(1, 3), std::string(3, '\0'));
    // the subroom's record follows its parent's
    uint8_t sub[ROOM_RECORD_SIZE];
    room_to_bytes(subrooms[0], sub);
    EXPECT_EQ(first.substr(4 + ROOM_RECORD_SIZE, ROOM_RECORD_SIZE),
              std::string(reinterpret_cast<char *>(sub), ROOM_RECORD_SIZE));
    room saved[MAXNROFROOMS + 1];
    std::memcpy(static_cast<void *>(saved), rooms, sizeof saved);

    // The first four entries are overwritten so that matching values afterwards must have come
    // from the file.
    std::memset(static_cast<void *>(rooms), 0x5A, sizeof(room) * 4);
    ASSERT_TRUE(restore());
    EXPECT_EQ(nroom, n);
    EXPECT_EQ(nsubroom, 1);
    // Pointers are stored as zeros, so the reader has to link the parent to its subroom again,
    // while the resident comes back as null.
    EXPECT_EQ(rooms[0].subroom_list[0], &subrooms[0]);
    EXPECT_EQ(rooms[0].resident, nullptr);
    EXPECT_EQ(rooms[nroom].high_x, -1);
    EXPECT_EQ(subrooms[1].high_x, -1);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rooms[i].low_x, saved[i].low_x);
        EXPECT_EQ(rooms[i].high_y, saved[i].high_y);
        EXPECT_EQ(rooms[i].kind, saved[i].kind);
        EXPECT_EQ(rooms[i].door_count, saved[i].door_count);
        EXPECT_EQ(rooms[i].first_door, saved[i].first_door);
    }
    // Saving again and comparing whole streams covers the fields that are not compared one by one
    // above.
    EXPECT_EQ(save(), first);
}

TEST_F(RoomFileTest, DamagedTablesAreRefusedWholeAndChangeNothing) {
    make(4, 5);
    std::string good = save();
    // Copies the good stream and changes one byte; offsets count from the start of the stream,
    // where the room count takes the first four.
    auto with = [&](size_t at, int value) {
        std::string s = good;
        s[at] = static_cast<char>(value);
        return s;
    };
    struct Case {
        const char *what;
        std::string bytes;
    };
    // Offset 3 is the count's high byte, where 0x80 sets the sign. Offsets from 4 on fall in the
    // first room's record: 4 + 1 is high_x, 4 + 4 the kind, 4 + 7 first_door and 4 + 8 the subroom
    // count. Cutting off five bytes leaves the last record incomplete.
    const Case cases[] = {
        {"count too large", with(0, MAXNROFROOMS + 1)},
        {"negative count", with(3, 0x80)},
        {"short file", good.substr(0, good.size() - 5)},
        {"room off the map", with(4 + 1, 90)},
        {"subroom count too large", with(4 + 8, MAX_SUBROOMS + 1)},
        {"doors past the table", with(4 + 7, 127)},
        {"unknown kind", with(4 + 4, 100)},
    };
    const int n = nroom;
    room saved[MAXNROFROOMS + 1];
    std::memcpy(static_cast<void *>(saved), rooms, sizeof saved);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        encode(c.bytes);
        EXPECT_FALSE(restore());
        EXPECT_EQ(nroom, n);
        // The comparison takes in the pointers and the end mark, so a reader that filled part of
        // the table before finding the damage would be caught.
        EXPECT_EQ(std::memcmp(static_cast<void *>(rooms), saved, sizeof saved), 0);
    }
    // The undamaged stream goes through the same two helpers and is accepted, so the refusals
    // above are due to the changed bytes.
    encode(good);
    EXPECT_TRUE(restore());
}

} // namespace

namespace {

// Frees the monsters the last level was made with.
void clear_monsters() {
    while (monster *m = level.monster_list) {
        // The head moves on before the record is freed, since the next pointer is inside that
        // record.
        level.monster_list = m->next;
        free_monster_record(m);
    }
    // The grid still points at the freed records, so it is emptied too, and no removals may stay
    // pending for monsters that are gone.
    std::memset(level.monster_grid, 0, sizeof level.monster_grid);
    pending_removals = 0;
}

// The difficulties of the monsters on the level: those it was made with (when asked) and those
// the turns then make at random.
std::vector<int> difficulties_made(bool made_with_level, int made_later) {
    std::vector<int> seen;
    if (made_with_level) {
        for (monster *m = level.monster_list; m; m = m->next) {
            seen.push_back(monstr[m->species_number]);
        }
    }
    for (int i = 0; i < made_later; i++) {
        // With no species and no place given, makemon chooses both. It can return null, so the
        // result may hold fewer entries than were asked for.
        if (monster *m = makemon(nullptr, 0, 0, 0)) {
            seen.push_back(monstr[m->species_number]);
        }
    }
    return seen;
}

TEST_F(MklevTest, NewLevelsAreInhabitedByTheirDifficultyWindow) {
    // For the first case the same sums give 1 / 6 = 0 and (1 + 1 + 1) / 2 = 1.
    struct {
        int dlevel, hero_level, low, high;
    } cases[] = {
        {1, 1, 0, 1},  // a new game's first level, everything on it
        {10, 8, 1, 9}, // deeper, with a stronger hero: 10 / 6 = 1, (10 + 8 + 1) / 2 = 9; the
                       // special rooms there ask for their own species, so only later ones count
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.dlevel) + "/" + std::to_string(c.hero_level));
        int top = 0, inhabited = 0;
        for (unsigned clock = 1704067200; clock < 1704067200 + 200 * 86400; clock += 86400) {
            std::memset(mvitals, 0, sizeof mvitals);
            u.exp_level = c.hero_level;
            // The hero's level and this reset come before make(), because the monsters made with
            // the level are drawn under them as well as the later ones.
            reset_rndmonst(-1);
            make(c.dlevel, clock);
            std::vector<int> seen = difficulties_made(c.dlevel == 1, 20);
            inhabited += !seen.empty();
            for (int d : seen) {
                ASSERT_GE(d, c.low) << "clock " << clock;
                ASSERT_LE(d, c.high) << "clock " << clock;
                top = std::max(top, d);
            }
            clear_monsters();
        }
        // Each of the 200 seeds must have given at least one monster. Otherwise the range checks
        // would have had nothing to test for that level.
        EXPECT_EQ(inhabited, 200);
        // Staying inside the window is not enough: a choice stuck at easy monsters would do that
        // too, so the hardest one seen must reach the upper bound.
        EXPECT_EQ(top, c.high) << "the window is used to its top";
    }
}

} // namespace
