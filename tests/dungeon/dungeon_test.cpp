// The dungeon structure built from the game's own description file.
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "persist/dlb.h"
#include "persist/save.h"
#include "support/temp_root.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Builds the dungeon from its description file under fixed seeds and checks the tables, the branch
// list and dungeon_topology that come out. SetUp points the file prefixes at the game directory,
// opens the data library and clears the hero and debug_mode; a test then calls build before it
// reads any of those globals. A test that needs the optional dungeons sets debug_mode before
// build, as setting it later would not change what was built.
class DungeonTest : public testing::Test {
protected:
    void SetUp() override {
        // the description is found in the game directory the build fills
        const char *dir = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(dir, nullptr);
        static std::string prefix;
        // fqn_prefix keeps bare pointers into this string, so it is static and outlives the test
        // object. The pointers are stored again after every assignment, since assigning may move
        // the characters.
        prefix = std::string(dir) + "/";
        for (auto &p : fqn_prefix) {
            p = prefix.data();
        }
        dlb_init();
        std::memset(&u, 0, sizeof u);
        flags.debug_mode = 0;
    }
    void build(unsigned seed) {
        srandom(seed);
        init_dungeons();
    }
};

TEST_F(DungeonTest, LedgersFollowEachOtherWithoutGaps) {
    for (unsigned seed = 1; seed <= 30; seed++) {
        SCOPED_TRACE(seed);
        build(seed);
        ASSERT_GE(n_dgns, 9);
        EXPECT_EQ(dungeons[0].ledger_start, 0);
        EXPECT_EQ(dungeons[0].depth_start, 1);
        for (int i = 1; i < n_dgns; i++) {
            // Ledger numbers run on from one dungeon to the next: if dungeon 0 starts at 0 and had
            // 25 levels, dungeon 1 must start at 25 and its first level is ledger 26.
            EXPECT_EQ(dungeons[i].ledger_start,
                      dungeons[i - 1].ledger_start + dungeons[i - 1].level_count);
        }
        // Ledgers are passed as int8_t below, whose largest value is 127.
        EXPECT_LE(maxledgerno(), 127);
        for (int l = 1; l <= maxledgerno(); l++) {
            int8_t d = ledger_to_dnum(int8_t(l));
            level_id lev = {d, ledger_to_dlev(int8_t(l))};
            // The round trip from ledger to dungeon and level and back must give the same number,
            // which fails if two dungeons overlap or leave a gap.
            EXPECT_EQ(ledger_no(&lev), l);
        }
    }
}

TEST_F(DungeonTest, EveryNamedLevelAndDungeonIsThere) {
    flags.debug_mode = 1; // every optional dungeon exists
    build(7);
    for (const char *name :
         {"oracle", "medusa", "castle", "valley", "sanctum", "wizard1", "wizard2", "wizard3",
          "astral", "earth", "knox", "mine_end", "lich", "blkmar", "nightmar", "beholder"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(find_level(name), nullptr);
    }
    // the quest's levels carry the role's file code in place of the "x"
    EXPECT_EQ(find_level("x-strt"), nullptr);
    EXPECT_GE(dungeon_topology.quest_dnum, 0);
    EXPECT_NE(dungeon_topology.sokoban_dnum, dungeon_topology.mines_dnum);
    const level_id &w1 = dungeon_topology.wiz1_level, &w2 = dungeon_topology.wiz2_level;
    EXPECT_EQ(w1.dnum, w2.dnum);
    EXPECT_EQ(w2.dlevel, w1.dlevel + 1);
    EXPECT_TRUE(Is_botlevel(&dungeon_topology.castle_level));
    // Depth counts on across dungeons while dlevel starts again at 1 in each, so the two levels
    // are compared by depth.
    EXPECT_EQ(depth(&dungeon_topology.valley_level), depth(&dungeon_topology.castle_level) + 1);
}

TEST_F(DungeonTest, LevelOneGoesUpOnlyOutOfTheDungeon) {
    build(3);
    level_id one = {0, 1};
    branch_record *b = Is_branchlev(&one);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->end1_up);
    EXPECT_EQ(b->end2.dnum, dungeon_topology.astral_level.dnum);
    EXPECT_TRUE(In_endgame(&b->end2));
    EXPECT_LT(depth(&dungeon_topology.astral_level), 1);
}

// The planes lie above the first level, from the Astral Plane at -5 to the Plane of Earth at
// -1; the stairs up lead to the planes' sixth level at 0 below them, which is no special level
// and nobody's. A depth d between the planes' bottom and 0 names their level (levels + d), as
// the endgame's level teleport counts.
TEST_F(DungeonTest, ThePlanesLieFromMinusFiveToMinusOne) {
    for (unsigned seed = 1; seed <= 10; seed++) {
        SCOPED_TRACE(seed);
        build(seed);
        const struct {
            const char *name;
            const level_id *lev;
            int depth;
        } planes[] = {
            {"astral", &dungeon_topology.astral_level, -5},
            {"water", &dungeon_topology.water_level, -4},
            {"fire", &dungeon_topology.fire_level, -3},
            {"air", &dungeon_topology.air_level, -2},
            {"earth", &dungeon_topology.earth_level, -1},
        };
        const int8_t planes_dnum = dungeon_topology.astral_level.dnum;
        const dungeon_record &d = dungeons[planes_dnum];
        EXPECT_EQ(d.depth_start, -5);
        EXPECT_EQ(d.level_count, 6);
        EXPECT_EQ(d.entry_level, 6);
        for (const auto &p : planes) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(p.lev->dnum, planes_dnum);
            EXPECT_EQ(depth(p.lev), p.depth);
            // With six levels, the plane at depth -5 is level 6 - 5 = 1 and the one at -1 is level
            // 5.
            const level_id counted = {planes_dnum, int8_t(d.level_count + p.depth)};
            EXPECT_TRUE(on_level(&counted, p.lev));
        }
        level_id one = {0, 1};
        const branch_record *up = Is_branchlev(&one);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->end2.dnum, planes_dnum);
        EXPECT_EQ(up->end2.dlevel, d.level_count);
        // The sixth level lies five below the first: -5 + 6 - 1 = 0.
        EXPECT_EQ(depth(&up->end2), 0);
        EXPECT_EQ(Is_special(&up->end2), nullptr);
    }
}

TEST_F(DungeonTest, TuneIsFiveLettersAToG) {
    build(11);
    // The length is asserted first, so that the loop never reads past the end of a shorter tune.
    ASSERT_EQ(std::strlen(tune), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_GE(tune[i], 'A');
        EXPECT_LE(tune[i], 'G');
    }
}

TEST_F(DungeonTest, GetLevelStaysInTheHerosDungeon) {
    build(5);
    u.level_now = {dungeon_topology.mines_dnum, 2};
    level_id r;
    // A wanted depth of 0 or less leaves the hero on the present level.
    get_level(&r, 0);
    EXPECT_TRUE(on_level(&r, &u.level_now));
    get_level(&r, -3);
    EXPECT_TRUE(on_level(&r, &u.level_now));
    // A depth below the bottom of the hero's dungeon is held to its last level.
    get_level(&r, 120);
    EXPECT_EQ(r.dnum, dungeon_topology.mines_dnum);
    EXPECT_EQ(r.dlevel, dungeons[r.dnum].level_count);
    get_level(&r, 1); // above the mines: back in the main dungeon
    EXPECT_EQ(r.dnum, 0);
    EXPECT_EQ(r.dlevel, 1);
}

TEST_F(DungeonTest, NamesFindBranchesAndLevels) {
    flags.debug_mode = 1;
    build(9);
    EXPECT_GE(find_branch("gnomish mines"), 0);
    EXPECT_GE(find_branch("The Gnomish Mines"), 0);
    EXPECT_EQ(find_branch("no such place"), -1);
    u.level_now = {0, 1};
    // The answer is a depth, not a level number within the dungeon; case, a leading "The" and a
    // trailing "Level" make no difference. An unknown name gives 0.
    EXPECT_EQ(lev_by_name("The ORACLE Level"), depth(&dungeon_topology.oracle_level));
    EXPECT_EQ(lev_by_name("nowhere"), 0);
    EXPECT_STREQ(br_string(3), "Portal");
    EXPECT_STREQ(br_string(9), " (unknown)");
}

TEST_F(DungeonTest, StructureSurvivesSaveAndRestore) {
    build(13);
    dungeon_record before[MAXDUNGEON];
    std::memcpy(before, dungeons, sizeof before);
    int nb = 0;
    for (branch_record *b = branches; b; b = b->next) {
        nb++;
    }
    // what is known of every level, the last of the last dungeon as well
    for (int ledger = 1; ledger <= maxledgerno(); ledger++) {
        // Odd ledgers get both flags and even ones only LEVEL_VISITED, so flags restored one place
        // off would differ from their neighbours.
        level_info[ledger] = uint8_t(LEVEL_VISITED | (ledger % 2 ? LEVEL_FILE_EXISTS : 0));
    }
    uint8_t info_before[MAXLINFO];
    std::memcpy(info_before, level_info, sizeof info_before);
    std::string path_name = test_support::temp_file_name("dungeon-save");
    const char *path = path_name.c_str();
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    bufon();
    save_dungeon(fd, true, true);
    bflush(fd);
    // Saving with these arguments also empties the branch list, so the branches counted after the
    // restore can only come from the file.
    EXPECT_EQ(branches, nullptr);
    lseek(fd, 0, SEEK_SET);
    minit();
    restore_dungeon(fd);
    close(fd);
    unlink(path);
    EXPECT_EQ(std::memcmp(before, dungeons, sizeof(dungeon_record) * size_t(n_dgns)), 0);
    int na = 0;
    for (branch_record *b = branches; b; b = b->next) {
        na++;
    }
    EXPECT_EQ(na, nb);
    for (int ledger = 1; ledger <= maxledgerno(); ledger++) {
        EXPECT_EQ(level_info[ledger], info_before[ledger]) << "ledger " << ledger;
    }
    // level_info is global, and the made-up flags would otherwise reach the tests that follow.
    std::memset(level_info, 0, sizeof level_info);
}

TEST_F(DungeonTest, SstairsSearchGivesUpAfter501Tries) {
    build(2);
    std::memset(&level, 0, sizeof level);
    sstairs.x = 0;
    // The wiped map and the zero sstairs.x leave no stairs to stand on. EXPECT_DEATH runs the call
    // in a child process, so the program's end there does not stop the test run.
    EXPECT_DEATH(u_on_sstairs(), "could not relocate player");
}

} // namespace
