// Every level file the build packs: it loads, its counted lists are within bounds, its stairs,
// branch and arrival squares are reachable from one another, and every Sokoban level can be
// solved by pushing its boulders into its holes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/sokoban_solver.h"
#include "dungeon/splev_fixture.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "persist/files.h"
#include "society/priest.h"
#include "society/shk.h"
#include "terrain/trap.h"

namespace {

using splev_test::told;

// The tree of the sources, as the build names it (a compiler cache may give this file's
// own name relative to wherever it ran).
std::string source_root() {
    return std::string(MORVANE_SOURCE_DIR) + "/";
}

// The source lines of a compiled level file.
std::vector<std::string> source_of(const std::string &lev) {
    std::string stem = lev.substr(0, lev.size() - 4);
    for (const char *sub : {"", "quest/"}) {
        std::ifstream in(source_root() + "dat/levels/" + sub + stem + ".lvl");
        if (in) {
            std::vector<std::string> lines;
            for (std::string l; std::getline(in, l);) {
                lines.push_back(l);
            }
            return lines;
        }
    }
    return {};
}

// The quoted value of key="..." in a line, empty when the line has none.
std::string quoted(const std::string &line, const std::string &key) {
    size_t at = line.find(key + "=\"");
    if (at == std::string::npos) {
        return "";
    }
    at += key.size() + 2;
    size_t end = line.find('"', at);
    return end == std::string::npos ? "" : line.substr(at, end - at);
}

// Monsters of a named species and objects of a named kind that a maze file always makes:
// records with no chance and no alignment (minions and chances may make nothing), by name. A
// rooms file makes a room's contents only when the room finds a place, so it promises nothing.
void sure_records(const std::vector<std::string> &lines, std::map<std::string, int> *monsters,
                  std::map<std::string, int> *objects) {
    bool maze = false;
    for (const std::string &l : lines) {
        if (l.empty() || l[0] == '#') {
            continue;
        }
        maze = l.rfind("maze", 0) == 0;
        break;
    }
    for (const std::string &l : lines) {
        if (!maze) {
            break;
        }
        if (l.find("chance=") != std::string::npos) {
            continue;
        }
        if (l.rfind("monster ", 0) == 0 && l.find("align=") == std::string::npos) {
            std::string sp = quoted(l, "species");
            if (!sp.empty()) {
                (*monsters)[sp]++;
            }
        } else if (l.rfind("object ", 0) == 0) {
            std::string k = quoted(l, "kind");
            if (!k.empty()) {
                (*objects)[k]++;
            }
        }
    }
}

int objects_of_kind(object *chain, int kind) {
    int n = 0;
    for (object *o = chain; o; o = o->next) {
        n += o->kind == kind;
        n += objects_of_kind(o->contents, kind);
    }
    return n;
}

class LevelFilesTest : public splev_test::SplevTest {
protected:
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
            if (t->kind == HOLE || t->kind == TRAPDOOR || t->kind == PIT) {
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
            enter(level_for(file), seed);
            ASSERT_TRUE(load_special(file.c_str())) << sp_load_error;
            fixup_special();
            EXPECT_TRUE(no_fault());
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
            // what the file always makes is there: its named monsters and objects
            std::map<std::string, int> monsters, objects;
            sure_records(source_of(file), &monsters, &objects);
            for (const auto &[name, want] : monsters) {
                int pm = name_to_mon(name.c_str()), have = 0;
                ASSERT_GE(pm, 0) << name;
                for (monster *m = level.monster_list; m; m = m->next) {
                    have += m->hp > 0 && monsndx(m->form) == pm;
                }
                EXPECT_GE(have, want) << "monsters: " << name;
            }
            for (const auto &[name, want] : objects) {
                int kind = -1;
                for (int i = 1; i < NUM_OBJECTS && kind < 0; i++) {
                    const char *n = obj_actual_name(i);
                    if (n && name == n) {
                        kind = i;
                    }
                }
                ASSERT_GE(kind, 0) << name;
                int have = objects_of_kind(level.object_list, kind) +
                           objects_of_kind(level.buried_object_list, kind);
                for (monster *m = level.monster_list; m; m = m->next) {
                    have += objects_of_kind(m->inventory, kind);
                }
                EXPECT_GE(have, want) << "objects: " << name;
            }
            if (In_sokoban(&u.level_now)) {
                soko_puzzle p = puzzle_of_level();
                ASSERT_GE(p.start, 0);
                ASSERT_GE(p.goal, 0);
                ASSERT_FALSE(p.holes.empty());
                // every gap is one the hero meets as the level can have it: a hole only where
                // one falls through, and nothing the trap maker laid in a hole's place
                for (trap *t = ftrap; t; t = t->next) {
                    SCOPED_TRACE(testing::Message()
                                 << "trap at " << int(t->tx) << "," << int(t->ty));
                    if (t->kind == HOLE || t->kind == TRAPDOOR) {
                        EXPECT_TRUE(Can_fall_thru(&u.level_now)) << "a hole nothing falls through";
                    } else {
                        EXPECT_EQ(t->kind, PIT);
                    }
                }
                // a monster that knows no trap walks into each gap of a level nothing falls
                // through as into any pit
                if (!Can_fall_thru(&u.level_now)) {
                    for (trap *t = ftrap; t; t = t->next) {
                        if (level.monster_grid[t->tx][t->ty]) {
                            continue;
                        }
                        monster *m = makemon(&mons[PM_KOBOLD_ZOMBIE], t->tx, t->ty,
                                             creation_flag::no_inventory);
                        ASSERT_NE(m, nullptr);
                        m->hp = m->hp_max = 100; // to live through the fall
                        const int r = mintrap(m);
                        EXPECT_EQ(r, 1) << int(t->tx) << "," << int(t->ty);
                        EXPECT_TRUE(m->trapped);
                    }
                    EXPECT_TRUE(no_fault());
                }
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

// A level file that sorts its rooms for its random corridors does so after they are laid out and
// filled: every floor square still names the room it lies in, every keeper the shop it keeps and
// every temple priest the temple (a town's keeper that died left the shop the player walked into
// with the freed keeper, and its prices and its door those of another room).
TEST_F(LevelFilesTest, EveryRoomIsNamedByItsSquaresKeeperAndPriestAfterItsLevelIsMade) {
    int sorted_with_keepers = 0;
    for (const std::string &file : level_files()) {
        SCOPED_TRACE(file);
        for (unsigned seed : {3u, 1234u, 77u, 4242u, 99991u, 31337u}) {
            SCOPED_TRACE(seed);
            enter(level_for(file), seed);
            ASSERT_TRUE(load_special(file.c_str())) << sp_load_error;
            fixup_special();
            bool keepers = false;
            for (int i = 0; i < nroom; i++) {
                const room &r = rooms[i];
                if (r.irregular) {
                    continue;
                }
                const int number = i + ROOMOFFSET;
                for (int x = r.low_x; x <= r.high_x; x++) {
                    for (int y = r.low_y; y <= r.high_y; y++) {
                        const int here = level.cells[x][y].room_number;
                        // (a subroom's squares name the subroom)
                        ASSERT_TRUE(here == number ||
                                    here >= int(ROOMOFFSET) + int(MAXNROFROOMS) + 1)
                            << "room " << number << " at " << x << "," << y << " says " << here;
                    }
                }
                if (r.resident) {
                    keepers = true;
                    shop_extension *e = eshk(r.resident);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(e->shop_room, number);
                }
            }
            for (monster *m = level.monster_list; m; m = m->next) {
                if (m->is_shopkeeper) {
                    shop_extension *e = eshk(m);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(rooms[e->shop_room - ROOMOFFSET].resident, m);
                }
                if (m->is_priest) {
                    priest_extension *e = epri(m);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(rooms[e->temple_room - ROOMOFFSET].kind, RM_TEMPLE);
                    EXPECT_EQ(level.cells[e->altar_x][e->altar_y].room_number, e->temple_room);
                }
            }
            sorted_with_keepers += keepers && file.rfind("minetn", 0) == 0;
        }
    }
    EXPECT_GT(sorted_with_keepers, 0) << "no town was made with its shops";
}

} // namespace
