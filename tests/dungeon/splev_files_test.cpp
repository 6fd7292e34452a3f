// Every level file the build packs: it loads, its counted lists are within bounds, its stairs,
// branch and arrival squares are reachable from one another, and every Sokoban level can be
// solved by pushing its boulders into its holes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/sokoban_solver.h"
#include "dungeon/sp_lev.h"
#include "monsters/mondata.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "terrain/trap.h"

namespace {

class LevelFilesTest : public testing::Test {
protected:
    void SetUp() override {
        const char *dir = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(dir, nullptr);
        static std::string prefix;
        prefix = std::string(dir) + "/";
        for (auto &p : fqn_prefix) {
            p = prefix.data();
        }
        dlb_init();
        std::memset(&u, 0, sizeof u);
        std::memset(mvitals, 0, sizeof mvitals);
        flags.debug_mode = 1; // every dungeon exists
        x_maze_max = 78;
        y_maze_max = 20;
        srandom(7);
        vision_init();
        init_objects();
        init_dungeons();
        flags.debug_mode = 0;
    }
    void TearDown() override { free_level(); }

    static void free_level() {
        while (ftrap) {
            deltrap(ftrap);
        }
        while (level.object_list) {
            object *o = level.object_list;
            remove_object(o);
            dealloc_obj(o);
        }
        while (level.buried_object_list) {
            object *o = level.buried_object_list;
            obj_extract_self(o);
            dealloc_obj(o);
        }
        unsetup_waterlevel();
        was_waterlevel = false;
    }

    // Every level file in the data library.
    static std::vector<std::string> level_files() {
        std::vector<std::string> out;
        for (int i = 0; i < DLB_MAX_LIBS && dlb_libs[i].fdata; i++) {
            for (int j = 0; j < dlb_libs[i].nentries; j++) {
                std::string n = dlb_libs[i].dir[j].name;
                if (n.size() > 4 && n.compare(n.size() - 4, 4, ".lev") == 0) {
                    out.push_back(n);
                }
            }
        }
        return out;
    }

    // The level a file is made for, as the maze maker would name it.
    static level_id level_for(const std::string &file) {
        std::string base = file.substr(0, file.size() - 4);
        size_t dash = base.rfind('-');
        if (dash != std::string::npos && dash + 1 < base.size() &&
            std::isdigit(static_cast<unsigned char>(base[dash + 1]))) {
            base = base.substr(0, dash);
        }
        if (special_level_node *sp = find_level(base.c_str())) {
            return sp->level;
        }
        if (base == "minefill") {
            return {dungeon_topology.mines_dnum, 2};
        }
        for (int d = 0; d < n_dgns; d++) {
            size_t n = std::strlen(dungeons[d].proto);
            if (n && base.compare(0, n, dungeons[d].proto) == 0 && base.size() > n) {
                return {int8_t(d), int8_t(std::atoi(base.c_str() + n))};
            }
        }
        if (base.size() == 8 && base[3] == '-') { // a quest level of some role
            std::string kind = base.substr(4);
            if (kind == "strt") {
                return dungeon_topology.qstart_level;
            }
            if (kind == "loca") {
                return dungeon_topology.qlocate_level;
            }
            if (kind == "goal") {
                return dungeon_topology.nemesis_level;
            }
            return {dungeon_topology.quest_dnum, 2};
        }
        return {0, 5};
    }

    static bool passable(int x, int y) {
        if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
            return false;
        }
        int t = level.cells[x][y].terrain;
        if (Is_waterlevel(&u.level_now) && t == TER_WATER) {
            return true;
        }
        return ACCESSIBLE(t) || t == TER_SECRET_DOOR || t == TER_SECRET_CORRIDOR ||
               t == TER_RAISED_DRAWBRIDGE || t == TER_DRAWBRIDGE_WALL;
    }

    // The squares reachable from (x, y), diagonal steps included except through doorways.
    static std::vector<uint8_t> reach_from(int sx, int sy) {
        std::vector<uint8_t> seen(COLNO * ROWNO, 0);
        std::vector<int> q{sy * COLNO + sx};
        seen[size_t(sy * COLNO + sx)] = 1;
        while (!q.empty()) {
            int s = q.back();
            q.pop_back();
            int x = s % COLNO, y = s / COLNO;
            for (int dx = -1; dx <= 1; dx++) {
                for (int dy = -1; dy <= 1; dy++) {
                    int nx = x + dx, ny = y + dy;
                    if ((!dx && !dy) || !passable(nx, ny) || seen[size_t(ny * COLNO + nx)]) {
                        continue;
                    }
                    bool diagonal = dx && dy;
                    auto door = [](int a, int b) {
                        int t = level.cells[a][b].terrain;
                        return t == TER_DOOR || t == TER_SECRET_DOOR;
                    };
                    if (diagonal && (door(x, y) || door(nx, ny))) {
                        continue;
                    }
                    seen[size_t(ny * COLNO + nx)] = 1;
                    q.push_back(ny * COLNO + nx);
                }
            }
        }
        return seen;
    }

    static soko_puzzle puzzle_of_level() {
        soko_puzzle p;
        p.width = COLNO;
        p.height = ROWNO;
        p.wall.assign(COLNO * ROWNO, 1);
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                int s = y * COLNO + x;
                p.wall[size_t(s)] = !passable(x, y);
                if (sobj_at_here(BOULDER, x, y)) {
                    p.boulders.push_back(s);
                }
            }
        }
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == HOLE || t->kind == TRAPDOOR) {
                p.holes.push_back(t->ty * COLNO + t->tx);
            }
        }
        const stairway &in = dnstair.x ? dnstair : sstairs;
        p.start = in.y * COLNO + in.x;
        if (upstair.x) {
            p.goal = upstair.y * COLNO + upstair.x;
        } else {
            for (object *o = level.object_list; o; o = o->next) {
                if (o->kind != BOULDER) {
                    p.goal = o->y * COLNO + o->x; // the prize beyond the holes
                }
            }
        }
        return p;
    }

    static bool sobj_at_here(int kind, int x, int y) {
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            if (o->kind == kind) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LevelFilesTest, EveryFileLoadsWithItsWaysInAndOutReachable) {
    std::vector<std::string> files = level_files();
    EXPECT_GE(files.size(), 40u);
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        if (std::getenv("LEVEL_DEBUG")) {
            std::fprintf(stderr, "%s\n", file.c_str());
        }
        // the bytes pass every bound of the loader
        dlb_handle *fd = dlb_fopen(file.c_str(), "rb");
        ASSERT_NE(fd, nullptr);
        std::vector<uint8_t> bytes(1 << 20);
        int n = dlb_fread(reinterpret_cast<char *>(bytes.data()), 1, int(bytes.size()), fd);
        dlb_fclose(fd);
        std::string why;
        int parts = 0;
        EXPECT_TRUE(sp_check_bytes(bytes.data(), size_t(n), &why, &parts)) << why;
        EXPECT_LE(parts, SP_MAX_PARTS);

        for (unsigned seed : {3u, 1234u}) {
            SCOPED_TRACE(seed);
            free_level();
            srandom(seed);
            u.level_now = level_for(file);
            clear_level();
            ASSERT_TRUE(load_special(file.c_str())) << sp_load_error;
            fixup_special();
            EXPECT_LE(nroom, MAXNROFROOMS);
            EXPECT_LE(nsubroom, MAXNROFROOMS);
            EXPECT_LE(doorindex, DOORMAX);

            // the stairs and the branch lie in one part of the level
            std::vector<std::pair<int, int>> ways;
            for (const stairway *s : {&upstair, &dnstair, &sstairs, &upladder, &dnladder}) {
                if (s->x) {
                    ways.push_back({s->x, s->y});
                }
            }
            if (!ways.empty()) {
                std::vector<uint8_t> r = reach_from(ways[0].first, ways[0].second);
                for (auto [x, y] : ways) {
                    EXPECT_TRUE(r[size_t(y * COLNO + x)]) << "stairs at " << x << "," << y;
                }
            }
            // a portal stands where the hero can step off it
            int portals = 0;
            for (trap *t = ftrap; t; t = t->next) {
                if (t->kind == MAGIC_PORTAL) {
                    portals++;
                    EXPECT_TRUE(passable(t->tx, t->ty)) << "portal at " << int(t->tx);
                }
            }
            // a level with no stairs at all is reached some other way
            if (ways.empty()) {
                EXPECT_TRUE(portals > 0 || updest.low_x || dndest.low_x) << "no way in";
            }
            // arrival areas hold a square to stand on
            for (const arrival_area *a : {&updest, &dndest}) {
                if (!a->low_x) {
                    continue;
                }
                bool any = false;
                for (int x = a->low_x; x <= a->high_x && !any; x++) {
                    for (int y = a->low_y; y <= a->high_y && !any; y++) {
                        any = passable(x, y);
                    }
                }
                EXPECT_TRUE(any) << "an arrival area with nowhere to stand";
            }
            if (In_sokoban(&u.level_now)) {
                soko_puzzle p = puzzle_of_level();
                ASSERT_GE(p.start, 0);
                ASSERT_GE(p.goal, 0);
                ASSERT_FALSE(p.holes.empty());
                EXPECT_GT(p.boulders.size(), p.holes.size()) << "a spare boulder or more";
                // the way on is closed until the holes are filled
                soko_puzzle closed = p;
                closed.boulders.clear();
                std::vector<int> holes = p.holes;
                closed.holes.clear();
                for (int h : holes) {
                    closed.wall[size_t(h)] = 1;
                }
                soko_solver walk(closed);
                EXPECT_FALSE(walk.solve(1)) << "the goal is open from the start";
                soko_solver solver(p);
                long explored = 0;
                EXPECT_TRUE(solver.solve(3000000, &explored)) << explored << " states";
            }
        }
    }
}

} // namespace
