// Levels laid by hand for the test harness: a level the file names is laid exactly as written,
// with nothing added, and a damaged file is refused naming its line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/fixture_level.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "support/game_state.h"
#include "support/seen.h"
#include "support/temp_root.h"
#include "terrain/trap.h"

namespace {

// Two rooms joined by a corridor, as the screen shows them (map column x on line column x-1).
const char *const two_rooms = "level 1\n"
                              "\n"
                              "                    ------------\n"
                              "                    |..........|\n"
                              "                    |.<........+######\n"
                              "                    |..........|     #\n"
                              "                    |....`.....|     #    ----,--\n"
                              "                    ------------     #####'.....|\n"
                              "                                          |..>.{|\n"
                              "                                          -------\n"
                              "level 3 dark\n"
                              "\n"
                              "   ----\n"
                              "   |<>|\n"
                              "   ----\n";

// Writes a level file, makes levels from it and compares the global level, rooms, stairs and traps
// with what the text shows. SetUp names the file in MORVANE_LEVELS and prepares objects and
// dungeons; a test may then replace the text with write before it calls make, which puts the hero
// on a level of dungeon 0 and runs mklev. Columns in the file are one less than map x, while rows
// count from 0 at the line after the level line. Refusals are run in a child process and read back
// from the paniclog.
class FixtureLevel : public testing::Test {
protected:
    std::string file;
    void SetUp() override {
        file = test_support::temp_file_name("levels.txt");
        write(two_rooms);
        // The variable holds the name and not the text, so a test can write the file anew under
        // the same name and have the new text used by its next make.
        setenv("MORVANE_LEVELS", file.c_str(), 1);
        dlb_init();
        vision_init();
        init_objects();
        init_dungeons();
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a name left set would give laid levels
        // to tests that expect ordinary ones.
        unsetenv("MORVANE_LEVELS");
    }
    void write(const std::string &text) const {
        // Opening with "w" cuts the old text away, so each call replaces the whole file and no
        // levels of an earlier text remain.
        FILE *f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    static void make(int dlevel) {
        // mklev takes no level number but makes the one the hero stands on, so this must be set
        // first. The dungeon is fixed at 0, the main one.
        u.level_now = {0, static_cast<int8_t>(dlevel)};
        mklev();
    }
    // The square of map (x, y) lies at column x - 1 of the file's lines.
    static int terrain(int column, int row) {
        // For example, the "<" at column 22 of row 3 is read from cells[23][3].
        return level.cells[column + 1][row].terrain;
    }
};

TEST_F(FixtureLevel, TheFirstLevelIsLaidAsWrittenWithNothingAdded) {
    make(1);
    ASSERT_EQ(nroom, 2);
    // The wall's corner is at column 20, so the first floor square is at column 21, which is x 22;
    // ten floor squares end at x 31. The top wall is row 1, so the floor runs from row 2 to row 5.
    EXPECT_EQ(rooms[0].low_x, 22);
    EXPECT_EQ(rooms[0].high_x, 31);
    EXPECT_EQ(rooms[0].low_y, 2);
    EXPECT_EQ(rooms[0].high_y, 5);
    EXPECT_EQ(rooms[1].low_x, 44);
    EXPECT_EQ(rooms[1].high_y, 7);
    EXPECT_TRUE(rooms[0].lit && rooms[1].lit);
    struct square {
        int column, row, terrain, info;
    };
    const square squares[] = {
        {20, 1, TER_TOP_LEFT_CORNER, -1},
        {31, 6, TER_BOTTOM_RIGHT_CORNER, -1},
        {20, 2, TER_VERTICAL_WALL, -1},
        {25, 1, TER_HORIZONTAL_WALL, -1},
        {21, 2, TER_ROOM, -1},
        {31, 3, TER_DOOR, D_CLOSED},
        {42, 6, TER_DOOR, D_ISOPEN},
        {46, 5, TER_DOOR, D_NODOOR},
        {32, 3, TER_CORRIDOR, -1},
        {37, 6, TER_CORRIDOR, -1},
        {22, 3, TER_STAIRS, LA_UP},
        {45, 7, TER_STAIRS, LA_DOWN},
        {47, 7, TER_FOUNTAIN, -1},
        {10, 9, TER_STONE, -1},
    };
    for (const square &s : squares) {
        SCOPED_TRACE(std::to_string(s.column) + "," + std::to_string(s.row));
        EXPECT_EQ(terrain(s.column, s.row), s.terrain);
        // An info of -1 in the table means that only the terrain is compared; doors and stairs
        // give the value they must hold.
        if (s.info >= 0) {
            EXPECT_EQ(level.cells[s.column + 1][s.row].info, s.info);
        }
    }
    // the top level's way up is its branch out of the dungeon; the way down its own stairs
    EXPECT_EQ(sstairs.x, 23);
    EXPECT_EQ(sstairs.y, 3);
    EXPECT_EQ(dnstair.x, 46);
    EXPECT_EQ(dnstair.y, 7);
    EXPECT_EQ(level.flags.fountain_count, 1);
    // The three doors are the "+", the "'" and the "," of the map: closed, open and without a
    // door.
    EXPECT_EQ(doorindex, 3);
    // one boulder and nothing else: no objects, monsters, traps or buried things
    ASSERT_NE(level.object_list, nullptr);
    EXPECT_EQ(level.object_list->kind, BOULDER);
    EXPECT_EQ(level.object_list->x, 26);
    EXPECT_EQ(level.object_list->y, 5);
    EXPECT_EQ(level.object_list->next, nullptr);
    EXPECT_EQ(level.buried_object_list, nullptr);
    EXPECT_EQ(level.monster_list, nullptr);
    EXPECT_EQ(ftrap, nullptr);
    // the rooms know their squares
    EXPECT_EQ(level.cells[22][2].room_number, ROOMOFFSET);
    EXPECT_EQ(level.cells[45][7].room_number, ROOMOFFSET + 1);
}

TEST_F(FixtureLevel, ADarkLevelAndALevelTheFileDoesNotName) {
    make(3);
    ASSERT_EQ(nroom, 1);
    EXPECT_FALSE(rooms[0].lit);
    EXPECT_FALSE(level.cells[5][2].lit);
    // Below the top level "<" is the ordinary stair up, kept in upstair and not in sstairs;
    // columns 4 and 5 become x 5 and 6.
    EXPECT_EQ(upstair.x, 5);
    EXPECT_EQ(dnstair.x, 6);
    // level 2 is not in the file: it is made as always, rooms joined by corridors
    srandom(7);
    make(2);
    // This level is made at random, so only a lower bound on its rooms can be checked.
    EXPECT_GE(nroom, 2);
}

TEST_F(FixtureLevel, AQuietLevelIsNoted) {
    write("level 1 quiet\n"
          "\n"
          "   ----\n"
          "   |<>|\n"
          "   ----\n"
          "level 2 dark quiet\n"
          "\n"
          "   ----\n"
          "   |<>|\n"
          "   ----\n"
          "level 3\n"
          "\n"
          "   ----\n"
          "   |<>|\n"
          "   ----\n");
    // The words after the level number work independently: level 2 is both dark and quiet, while
    // level 3 has neither and so is lit and not quiet.
    struct {
        int dlevel;
        bool quiet, lit;
    } cases[] = {{1, true, true}, {2, true, false}, {3, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dlevel);
        make(c.dlevel);
        EXPECT_EQ(fixture_level_quiet(), c.quiet);
        EXPECT_EQ(rooms[0].lit != 0, c.lit);
    }
}

// A game restored on the file is another run of the program, which laid none of its levels: the
// quiet is the file's, read for the level the hero stands on.
TEST_F(FixtureLevel, ALevelIsQuietInARunThatDidNotLayIt) {
    // Where the Oracle lies is settled when the dungeon is built, so the number is looked up and
    // written into the file's text.
    const level_id oracle = find_level("oracle")->level;
    write("level 1 quiet\n\n   ----\n   |<>|\n   ----\n"
          "level 2\n\n   ----\n   |<>|\n   ----\n"
          "level " +
          std::to_string(oracle.dlevel) + " quiet filler\n\n   ----\n   |<>|\n   ----\n");
    struct {
        int dlevel;
        // Level 3 is not named in the file, and the filler at the Oracle's level gives way to the
        // special level, so its "quiet" does not count.
        bool quiet;
    } cases[] = {{1, true}, {2, false}, {3, false}, {oracle.dlevel, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dlevel);
        // Only the hero's place is set and make is not called, so the answer cannot come from
        // anything noted while laying a level.
        u.level_now = {0, static_cast<int8_t>(c.dlevel)};
        EXPECT_EQ(fixture_level_quiet(), c.quiet);
    }
    unsetenv("MORVANE_LEVELS");
    u.level_now = {0, 1};
    EXPECT_FALSE(fixture_level_quiet()) << "a game given no file has no laid level";
}

TEST_F(FixtureLevel, MonstersAreLaidWhereTheFileSays) {
    // The monster lines stand between rows 2 and 3 of the map and name row 3, so a monster may be
    // given before the row it stands on. They do not count as rows.
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |..........|\n"
          "monster 24 3 jackal\n"
          "monster 26 3 peaceful asleep dwarf\n"
          "                    |.<........|\n"
          "                    ------------\n");
    make(1);
    // Column 24 of the file is x 25 in the grid, and column 26 is x 27; the row stays the same.
    monster *jackal = level.monster_grid[25][3];
    monster *dwarf = level.monster_grid[27][3];
    ASSERT_NE(jackal, nullptr);
    ASSERT_NE(dwarf, nullptr);
    EXPECT_EQ(jackal->form, &mons[PM_JACKAL]);
    EXPECT_FALSE(jackal->peaceful);
    EXPECT_FALSE(jackal->asleep);
    EXPECT_EQ(dwarf->form, &mons[PM_DWARF]);
    EXPECT_TRUE(dwarf->peaceful);
    EXPECT_TRUE(dwarf->asleep);
    EXPECT_EQ(terrain(22, 3), TER_STAIRS) << "a monster line is no row of the map";
}

// A species genocided before the hero arrives is left out, with all it was to carry or wear,
// and the others are laid as written.
TEST_F(FixtureLevel, AMonsterOfAGenocidedSpeciesIsLeftOutWithItsKit) {
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |..........|\n"
          "monster 24 3 jackal\n"
          "monster 26 3 tame pony\n"
          "object 26 3 worn ( saddle\n"
          "object 26 3 carried ( pick-axe\n"
          "monster 28 3 dwarf\n"
          "object 28 3 wielded ) dagger\n"
          "                    |.<........|\n"
          "                    ------------\n");
    // The species are marked before make, since the choice to leave a monster out falls while the
    // level is laid.
    mvitals[PM_JACKAL].mvflags |= VITALS_GENOCIDED;
    mvitals[PM_PONY].mvflags |= VITALS_GENOCIDED;
    make(1);
    EXPECT_EQ(level.monster_grid[25][3], nullptr);
    EXPECT_EQ(level.monster_grid[27][3], nullptr);
    monster *dwarf = level.monster_grid[29][3];
    ASSERT_NE(dwarf, nullptr);
    ASSERT_NE(dwarf->wielded, nullptr);
    EXPECT_EQ(dwarf->wielded->kind, DAGGER);
    for (monster *mon = level.monster_list; mon; mon = mon->next) {
        EXPECT_EQ(mon, dwarf) << "a monster no line asked for";
    }
    // The kit of a monster left out must not end up on the floor either. Only floor objects are
    // searched, so whatever the dwarf carries itself does not matter here.
    for (object *o = level.object_list; o; o = o->next) {
        EXPECT_NE(o->kind, SADDLE) << "the saddle of no pony, at " << int(o->x) << "," << int(o->y);
        EXPECT_NE(o->kind, PICK_AXE) << "the pick of no pony";
    }
}

// A wielded weapon like one the monster carries joins that stack, and the monster wields the
// stack it joined (the object laid is gone into it).
TEST_F(FixtureLevel, AWieldedWeaponThatJoinsACarriedStackIsTheStackWielded) {
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |..........|\n"
          "monster 28 3 dwarf\n"
          "object 28 3 carried ) dagger\n"
          "object 28 3 wielded ) dagger\n"
          "                    |.<........|\n"
          "                    ------------\n");
    make(1);
    monster *dwarf = level.monster_grid[29][3];
    ASSERT_NE(dwarf, nullptr);
    ASSERT_NE(dwarf->wielded, nullptr);
    EXPECT_EQ(dwarf->wielded->kind, DAGGER);
    // The mark for a wielded weapon must be on the joined stack itself, as the object that was to
    // bear it no longer exists.
    EXPECT_EQ(dwarf->wielded->worn_mask, static_cast<int32_t>(WORN_WEAPON));
    bool in_pack = false;
    long daggers = 0;
    for (object *o = dwarf->inventory; o; o = o->next) {
        // The pointers are compared, not the kinds: a wielded pointer that still led to the merged
        // object would match nothing in the inventory.
        in_pack |= o == dwarf->wielded;
        daggers += o->kind == DAGGER ? o->quantity : 0;
    }
    EXPECT_TRUE(in_pack) << "the wielded object is not in the pack";
    // One dagger carried and one wielded make two; counting quantities gives the same sum whether
    // they lie in one stack or in several.
    EXPECT_GE(daggers, 2);
}

TEST_F(FixtureLevel, ABranchLineLaysTheBranchOfABranchLevelOnly) {
    // the level of the Mines' branch, and one below it that has no branch
    branch_record *mines = dungeon_branch("The Gnomish Mines");
    ASSERT_NE(mines, nullptr);
    const int with = mines->end1.dlevel, without = with + 1;
    level_id below{0, int8_t(without)};
    // The test rests on the lower level having no branch, so this is made sure of before the text
    // is written.
    ASSERT_EQ(Is_branchlev(&below), nullptr);
    std::string text;
    for (int d : {with, without}) {
        // Both levels get the same map and the same branch line, so that any difference between
        // them comes from the dungeon's branches alone.
        text += "level " + std::to_string(d) + "\n\n   -----\n   |<>.|\n   -----\nbranch 6 2\n";
    }
    write(text);
    make(with);
    EXPECT_EQ(sstairs.x, 7);
    EXPECT_EQ(sstairs.y, 2);
    EXPECT_EQ(sstairs.destination.dnum, mines->end2.dnum);
    EXPECT_EQ(terrain(6, 2), TER_STAIRS);
    make(without);
    // An x of 0 means that there are no such stairs. The level made before had set it to 7, so
    // this also shows that making a level clears the old value.
    EXPECT_EQ(sstairs.x, 0);
    EXPECT_EQ(terrain(6, 2), TER_ROOM);
    // the square must be floor of a room
    write("level " + std::to_string(with) + "\n\n   -----\n   |<>.|\n   -----\nbranch 2 2\n");
    EXPECT_EXIT(make(with), testing::ExitedWithCode(EXIT_FAILURE), "");
    std::string log = test_support::read_text(test_support::game_dir() + "paniclog");
    EXPECT_NE(log.find(", line 6: a branch on no floor of a room."), std::string::npos) << log;
    // The log is removed once read, so that a later test does not find this message in it.
    std::remove((test_support::game_dir() + "paniclog").c_str());
}

TEST_F(FixtureLevel, AFillerLevelGivesWayToTheSpecialLevelThere) {
    const level_id oracle = find_level("oracle")->level;
    std::string text;
    // The same filler is written for the Oracle's level and the one above it, so the two differ
    // only in whether a special level lies there.
    for (int d = oracle.dlevel - 1; d <= oracle.dlevel; d++) {
        text += "level " + std::to_string(d) + " quiet filler\n\n   ----\n   |<>|\n   ----\n";
    }
    write(text);
    make(oracle.dlevel - 1);
    EXPECT_EQ(nroom, 1) << "laid where no special level is";
    EXPECT_TRUE(fixture_level_quiet());
    make(oracle.dlevel);
    EXPECT_GT(nroom, 1) << "the Oracle's level is made from its file";
    // The filler's text names no monsters, so any found here came with the special level.
    EXPECT_NE(level.monster_list, nullptr);
}

TEST_F(FixtureLevel, ObjectsSinksBarsAndWaterAreLaidWhereTheFileSays) {
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |...}......|\n"
          "object 24 3 12 ) arrow\n"
          "object 25 3 ( bag of holding\n"
          "sink 26 3\n"
          "bars 27 3\n"
          "                    |.<........|\n"
          "                    ------------\n");
    make(1);
    object *arrows = level.object_grid[25][3];
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->kind, ARROW);
    // The count before the class sign sets the size of the stack; with no word for a blessing or
    // curse, the arrows must not come out cursed.
    EXPECT_EQ(arrows->quantity, 12);
    EXPECT_FALSE(arrows->cursed);
    object *bag = level.object_grid[26][3];
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->kind, BAG_OF_HOLDING);
    // The map row shows plain floor at columns 26 and 27, and the sink and bars lines change those
    // squares. The pool is drawn in the map itself, as the "}" at column 24 of row 2.
    EXPECT_EQ(terrain(26, 3), TER_SINK);
    EXPECT_EQ(terrain(27, 3), TER_IRON_BARS);
    EXPECT_EQ(terrain(24, 2), TER_POOL);
}

TEST_F(FixtureLevel, ASecretDoorIsLaidHiddenInItsWall) {
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |.<........S\n"
          "                    ------------\n");
    make(1);
    // The "S" takes the place of the right wall at column 31, so the room is still closed on that
    // side.
    EXPECT_EQ(terrain(31, 2), TER_SECRET_DOOR);
}

TEST_F(FixtureLevel, TrapsAreLaidWhereTheFileSaysAndSeenWhenItSaysSo) {
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |..........|\n"
          "trap 24 3 bear trap\n"
          "trap 25 3 seen rolling boulder trap\n"
          "                    |.<........|\n"
          "                    ------------\n");
    make(1);
    trap *bear = t_at(25, 3);
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->kind, BEAR_TRAP);
    // Without the word "seen" a trap is laid hidden, and with it the hero already knows the trap,
    // as the second one shows.
    EXPECT_FALSE(bear->seen);
    trap *boulder = t_at(26, 3);
    ASSERT_NE(boulder, nullptr);
    EXPECT_EQ(boulder->kind, ROLLING_BOULDER_TRAP);
    EXPECT_TRUE(boulder->seen);
    EXPECT_EQ(terrain(22, 3), TER_STAIRS) << "a trap line is no row of the map";
}

TEST_F(FixtureLevel, ObjectsCarryTheirBlessingEnchantmentAndSpeciesAndThronesAreLaid) {
    // An object line gives its parts in a fixed order: count, blessing or curse, enchantment,
    // class sign, name and then the species in brackets. Those not needed are left out, as the
    // three lines show.
    write("level 1\n"
          "\n"
          "                    ------------\n"
          "                    |..\\.......|\n"
          "object 24 3 blessed % corpse [floating eye]\n"
          "object 25 3 2 cursed +1 % tin\n"
          "object 26 3 -3 ) dagger\n"
          "                    |.<........|\n"
          "                    ------------\n");
    make(1);
    object *corpse = level.object_grid[25][3];
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->kind, CORPSE);
    EXPECT_EQ(corpse->species, PM_FLOATING_EYE);
    EXPECT_TRUE(corpse->blessed);
    object *tins = level.object_grid[26][3];
    ASSERT_NE(tins, nullptr);
    EXPECT_EQ(tins->quantity, 2);
    EXPECT_TRUE(tins->cursed);
    EXPECT_EQ(tins->enchantment, 1); // spinach
    object *dagger = level.object_grid[27][3];
    ASSERT_NE(dagger, nullptr);
    EXPECT_EQ(dagger->enchantment, -3);
    // The doubled backslash in the string is a single one in the file, so the throne stands at
    // column 23.
    EXPECT_EQ(terrain(23, 2), TER_THRONE);
}

TEST_F(FixtureLevel, ADamagedFileIsRefusedNamingTheSquareOrLine) {
    struct damage_case {
        std::string text, message;
    };
    // A message names the line when one line is at fault, and the level, column and row when the
    // fault shows only in the finished map. Several cases stop after one row of wall and still
    // expect the message about their own last line, so that line is refused before the unfinished
    // room is.
    const damage_case cases[] = {
        {"level 1\n\n   ---\n   |.|\n   |x|\n   ---\n", ", line 5: a square the map cannot have."},
        {"level 1\n" + std::string(80, ' ') + "\n", ", line 2: wider than the map."},
        {"level 1\n\n   ----\n   |..|\n   |.|\n   ----\n",
         ", level 1, column 3 row 1: a room that is no rectangle."},
        {"level 1\n\n  ######\n  #  <\n",
         ", level 1, column 5 row 2: a square outside every room."},
        {"level 1\n\n   ---\n   |.|\n   ---\n    +\n",
         ", level 1, column 4 row 4: a door outside a room's wall."},
        {"level 1\n\n   ---\nmonster 4 2 no such thing\n",
         ", line 4: a monster of no species, or off the map."},
        {"level 1\n\n   ---\n   |.|\n   ---\nmonster 3 2 jackal\n",
         ", line 6: a monster on a square it cannot take."},
        {"level 1\n\n   ---\nobject 4 2 ) no such thing\n",
         ", line 4: an object of no kind, or off the map."},
        {"level 1\n\n   ---\n   |.|\n   ---\nobject 3 2 ) dagger\n",
         ", line 6: an object inside rock or a wall."},
        {"level 1\n\n   ---\n   |<|\n   ---\nsink 4 3\n",
         ", line 6: a sink not on a room's floor."},
        {"level 1\n\n   ---\n   |.|\n   ---\nbars 3 2\n",
         ", line 6: iron bars not on a room's floor."},
        {"level 1\n\n   ---\nbars 90 2\n", ", line 4: iron bars off the map."},
        {"level 1\n\n   ---\ntrap 4 2 no such trap\n",
         ", line 4: a trap of no kind, or off the map."},
        {"level 1\n\n   ---\ntrap 4 2 magic portal\n",
         ", line 4: a magic portal, which needs its other end elsewhere."},
        {"level 1\n\n   ---\n   |.|\n   ---\ntrap 3 2 pit\n",
         ", line 6: a trap on a square it cannot take."},
        {"level 1\n\n   ---\n   |<|\n   ---\ntrap 4 2 pit\n",
         ", line 6: a trap on a square it cannot take."},
        {"level 1\n\n   ---\nobject 4 2 % corpse [no such thing]\n",
         ", line 4: an object of no such species."},
        {"level 1\n\n   ---\nobject 4 2 % corpse [newt\n",
         ", line 4: a species not closed by ']'."},
        {"level 1\n\n   ---\nobject 4 2 +2 % slime mold\n",
         ", line 4: an enchantment on a slime mold, whose number is its fruit."},
        {"level 1\n\n   ---\nobject 4 2 0 ) dagger\n",
         ", line 4: an object of no kind, or off the map."},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.message);
        write(c.text);
        // The refusal ends the program, so make runs in a child process; its message reaches this
        // process only through the paniclog file.
        EXPECT_EXIT(make(1), testing::ExitedWithCode(EXIT_FAILURE), "");
        std::string log = test_support::read_text(test_support::game_dir() + "paniclog");
        // The search runs from the word "panic" to the line's end, so the file's name, the place
        // and the reason must match exactly, with nothing after them.
        EXPECT_NE(log.find(": panic Level file " + file + c.message + "\n"), std::string::npos)
            << log;
        std::remove((test_support::game_dir() + "paniclog").c_str());
    }
}

} // namespace
