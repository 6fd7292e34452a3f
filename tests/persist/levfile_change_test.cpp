// A level change in the game: the level left goes to its file and comes back from it; a level
// file that was damaged while the hero was away ends the game with a message naming the file.
#include "levfile_fixture.h"
#include "persist_fixture.h"
#include "support/quiet_port.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "core/hero.h"
#include "core/kelmlib.h"
#include "display/vision.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "terrain/trap.h"

namespace {

void no_window(winid) {}
void no_display(winid, boolean) {}
void no_curs(winid, int, int) {}
void no_glyph(winid, int, int, int) {}
void no_cliparound(int, int) {}
void no_update() {}
char answer_no(const char *, const char *, char) {
    return 'n';
}
void raw_to_stderr(const char *text) {
    std::fprintf(stderr, "%s\n", text ? text : "");
}

class LevelChangeTest : public PersistTest {
protected:
    std::string data_prefix;

    void SetUp() override {
        PersistTest::SetUp();
        const char *dir = std::getenv("MORVANE_GAMEDIR");
        if (!dir) {
            GTEST_SKIP() << "MORVANE_GAMEDIR is not set";
        }
        data_prefix = std::string(dir) + "/";
        fqn_prefix[DATAPREFIX] = data_prefix.data();
        windowprocs.win_clear_qzwindow = no_window;
        windowprocs.win_display_qzwindow = no_display;
        windowprocs.win_curs = no_curs;
        windowprocs.win_print_glyph = no_glyph;
        windowprocs.win_cliparound = no_cliparound;
        windowprocs.win_update_inventory = no_update;
        windowprocs.win_yn_function = answer_no; // the end of a game asks what to show
        dlb_init();
        std::memset(&u, 0, sizeof u);
        std::memset(mvitals, 0, sizeof mvitals);
        flags.debug_mode = 0;
        flags.checkpoint = 0;
        x_maze_max = 78;
        y_maze_max = 20;
        srandom(7);
        vision_init();
        init_objects();
        init_dungeons();
        u.level_now = {0, 1};
        mklev();
        u_on_upstairs();
        make_level0(); // every arrival writes the checkpoint into it
        program_state.something_worth_saving = 1;
    }
    void TearDown() override {
        program_state = {};
        PersistTest::TearDown();
    }

    // Each monster of the level as (species, square, hit points, its kit's kinds and counts).
    static std::vector<std::string> monsters_here() {
        std::vector<std::string> out;
        for (monster *m = level.monster_list; m; m = m->next) {
            std::string line = std::to_string(m->species_number) + "@" + std::to_string(m->x) +
                               "," + std::to_string(m->y) + " hp " + std::to_string(m->hp) + "/" +
                               std::to_string(m->hp_max) + " gold " + std::to_string(m->gold);
            for (object *o = m->inventory; o; o = o->next) {
                line += " " + std::to_string(o->kind) + "x" + std::to_string(o->quantity);
                EXPECT_EQ(o->link.carrier, m);
            }
            out.push_back(line);
            EXPECT_EQ(level.monster_grid[m->x][m->y], m);
        }
        return out;
    }

    static std::vector<std::pair<int, int>> floor_objects() {
        std::vector<std::pair<int, int>> out;
        for (object *o = level.object_list; o; o = o->next) {
            out.push_back({o->kind, o->x * 100 + o->y});
        }
        return out;
    }
};

TEST_F(LevelChangeTest, TheLevelLeftComesBackFromItsFile) {
    int8_t terrain[COLNO][ROWNO];
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            terrain[x][y] = level.cells[x][y].terrain;
        }
    }
    auto objects = floor_objects();
    int down_x = dnstair.x, down_y = dnstair.y;

    level_id two = {0, 2};
    goto_level(&two, true, false, false);
    EXPECT_EQ(u.level_now.dlevel, 2);
    EXPECT_TRUE(level_info[1] & LEVEL_FILE_EXISTS);
    EXPECT_TRUE(level_info[1] & LEVEL_VISITED);
    EXPECT_TRUE(exists("1lock.1"));
    EXPECT_EQ(u.x, upstair.x);

    level_id one = {0, 1};
    goto_level(&one, true, false, false);
    EXPECT_EQ(u.level_now.dlevel, 1);
    EXPECT_EQ(u.x, down_x);
    EXPECT_EQ(u.y, down_y);
    bool same = true;
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            same = same && terrain[x][y] == level.cells[x][y].terrain;
        }
    }
    EXPECT_TRUE(same) << "the map came back changed";
    EXPECT_EQ(floor_objects(), objects);
}

// A punished hero who falls to a new level lets go of the ball he carried: it comes down after
// him and lies chained beside him there.
TEST_F(LevelChangeTest, AFallingPunishedHeroDropsTheBallHeCarried) {
    test_support::fill_quiet_port(windowprocs); // the hero lands on the ball and looks at it
    u.species_now = PM_HUMAN;
    u.hp = u.hp_max = 500;
    punish(nullptr);
    ASSERT_NE(uball, nullptr);
    unplacebc();
    addinv(uball);
    ASSERT_EQ(uball->place, OBJ_INVENT);

    level_id two = {0, 2};
    goto_level(&two, false, true, false);
    EXPECT_EQ(u.level_now.dlevel, 2);
    ASSERT_NE(uball, nullptr);
    EXPECT_NE(uball->place, OBJ_INVENT) << "the ball fell from the hero's hands";
    EXPECT_EQ(uball->place, OBJ_FLOOR);
    EXPECT_EQ(uchain->place, OBJ_FLOOR);
    EXPECT_LE(distmin(uball->x, uball->y, u.x, u.y), 1);
}

TEST_F(LevelChangeTest, EachLevelsMonstersComeBackWhereTheyWere) {
    // a few armed ones besides what the level was made with, none on the down staircase
    in_mklev = true;
    for (int mndx : {PM_SOLDIER, PM_HILL_ORC, PM_DWARF}) {
        (void)makemon(&mons[mndx], 0, 0, 0);
    }
    in_mklev = false;
    if (monster *m = level.monster_grid[dnstair.x][dnstair.y]) {
        mongone(m);
        dmonsfree();
    }
    level.monster_list->hp = 1; // a wounded one keeps its wound
    std::vector<std::string> one_before = monsters_here();
    ASSERT_GE(one_before.size(), 3u);

    level_id two = {0, 2};
    goto_level(&two, true, false, false);
    std::vector<std::string> two_before = monsters_here();
    EXPECT_FALSE(two_before.empty()) << "a new level gets its monsters";

    level_id one = {0, 1};
    goto_level(&one, true, false, false);
    EXPECT_EQ(monsters_here(), one_before);
    goto_level(&two, true, false, false);
    EXPECT_EQ(monsters_here(), two_before);
}

TEST_F(LevelChangeTest, ADamagedMonsterRecordIsRefusedNamingTheFile) {
    ASSERT_NE(level.monster_list, nullptr);
    const uint32_t id = level.monster_list->id;
    const int species = level.monster_list->species_number;
    level_id two = {0, 2};
    goto_level(&two, true, false, false);
    // the monster's species on file (its id, then its species, in its record) made one no table
    // holds
    std::string plain = plain_bytes(read_file("1lock.1"));
    const std::string key = {char(id),       char(id >> 8), char(id >> 16),
                             char(id >> 24), char(species), char(species >> 8)};
    const size_t at = plain.find(key);
    ASSERT_NE(at, std::string::npos);
    plain[at + 4] = char(9999 & 0xFF);
    plain[at + 5] = char(9999 >> 8);
    write_file("1lock.1", coded_bytes(plain));
    level_id one = {0, 1};
    EXPECT_EXIT(
        {
            windowprocs.win_raw_print = raw_to_stderr;
            goto_level(&one, true, false, false);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "1lock\\.1");
}

TEST_F(LevelChangeTest, ADamagedFileOfAVisitedLevelEndsTheGameNamingIt) {
    level_id two = {0, 2};
    goto_level(&two, true, false, false);
    std::string whole = read_file("1lock.1");
    ASSERT_GT(whole.size(), 20u);
    write_file("1lock.1", whole.substr(0, whole.size() / 2));
    level_id one = {0, 1};
    EXPECT_EXIT(
        {
            windowprocs.win_raw_print = raw_to_stderr; // messages before the windows exist
            goto_level(&one, true, false, false);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "1lock\\.1");
}

// A disk that fills while the level left is written ends the game naming the file; the file
// of that level written before stays whole and no temporary file is left beside it.
TEST_F(LevelChangeTest, AFullDiskKeepsTheHeroOnTheLevelNamingTheFileAndKeepsTheOldOne) {
    level_id two = {0, 2};
    goto_level(&two, true, false, false);
    level_id one = {0, 1};
    goto_level(&one, true, false, false);
    const std::string before = read_file("1lock.1");
    ASSERT_GT(before.size(), 2048u);
    const int x = u.x, y = u.y;
    const int monsters = [] {
        int n = 0;
        for (monster *m = level.monster_list; m; m = m->next) {
            n++;
        }
        return n;
    }();
    EXPECT_EXIT(
        {
            windowprocs.win_raw_print = raw_to_stderr;
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails as on a full disk
            struct rlimit small;
            small.rlim_cur = small.rlim_max = 1024;
            setrlimit(RLIMIT_FSIZE, &small);
            goto_level(&two, true, false, false);
            int left = 0;
            for (monster *m = level.monster_list; m; m = m->next) {
                left++;
            }
            // the stairs were not taken: the same level, the same square, its monsters there
            std::_Exit(u.level_now.dlevel == 1 && u.x == x && u.y == y && left == monsters ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(read_file("1lock.1"), before);
    EXPECT_FALSE(exists("1lock.1.tmp"));
    EXPECT_EQ(read_file("paniclog"), "");
}

// A sealed portal closes behind the hero: the one he came out of goes, whichever of him and a
// monster standing on it gives way, and no other trap goes in its place (a portal left open
// led back to a level whose own portal was gone).
TEST_F(LevelChangeTest, AOneUsePortalClosesBehindTheHeroWhoeverGivesWayOnIt) {
    test_support::fill_quiet_port(windowprocs);
    u.species_now = PM_HUMAN;
    youmonst.form = &mons[PM_HUMAN];
    u.hp = u.hp_max = 500;
    level_id one = {0, 1}, two = {0, 2};
    goto_level(&two, true, false, false);
    // a floor square of the new level with floor all round it
    int px = 0, py = 0;
    for (int x = 2; x < COLNO - 2 && !px; x++) {
        for (int y = 2; y < ROWNO - 2 && !px; y++) {
            bool open = true;
            for (int dx = -1; dx <= 1; dx++) {
                for (int dy = -1; dy <= 1; dy++) {
                    open = open && level.cells[x + dx][y + dy].terrain == TER_ROOM &&
                           !t_at(x + dx, y + dy) && !level.monster_grid[x + dx][y + dy] &&
                           !(x + dx == u.x && y + dy == u.y);
                }
            }
            if (open) {
                px = x;
                py = y;
            }
        }
    }
    ASSERT_NE(px, 0) << "no open floor on the level";
    // squeaky boards on the corners: other traps beside the portal stay where they are
    for (int dx = -1; dx <= 1; dx += 2) {
        for (int dy = -1; dy <= 1; dy += 2) {
            ASSERT_NE(maketrap(px + dx, py + dy, SQKY_BOARD), nullptr);
        }
    }
    auto count = [](int kind) {
        int n = 0;
        for (trap *t = ftrap; t; t = t->next) {
            n += t->kind == kind;
        }
        return n;
    };
    const int boards = count(SQKY_BOARD);
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(on_level(&u.level_now, &two));
        trap *portal = maketrap(px, py, MAGIC_PORTAL);
        ASSERT_NE(portal, nullptr);
        portal->dst = one;
        if (!level.monster_grid[px][py]) {
            // a mold never moves off the portal by itself
            ASSERT_NE(makemon(&mons[PM_BROWN_MOLD], px, py, creation_flag::no_inventory), nullptr);
        }
        goto_level(&one, true, false, false);
        srandom(seed);
        schedule_goto(&two, false, false, -1, nullptr, nullptr);
        deferred_goto();
        ASSERT_TRUE(on_level(&u.level_now, &two));
        EXPECT_EQ(count(MAGIC_PORTAL), 0) << "the way back stays open";
        EXPECT_EQ(count(SQKY_BOARD), boards) << "a trap beside the portal went instead";
        EXPECT_LE(distmin(u.x, u.y, px, py), 1);
    }
}

} // namespace
