// The dungeon description: a game cannot start without a sound one.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "e2e/run_game.h"

namespace {

// Replaces the game directory's first library by one that holds no dungeon description.
void library_without_dungeon(const temp_game_dir &dir) {
    write_file(dir.file("other.txt"), "nothing here\n");
    std::string cmd = std::string(MORVANE_GAMEDIR) + "/librarian '" + dir.file("qzshare") +
                      "' other='" + dir.file("other.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

std::string good_description() {
    return read_file(std::string(MORVANE_GAMEDIR) + "/dungeon");
}

TEST(DungeonFile, MissingDescriptionStopsStartUp) {
    temp_game_dir dir;
    library_without_dungeon(dir);
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(), {}, "^J\n^J\n^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    std::string log = read_file(dir.file("paniclog"));
    EXPECT_NE(log.find("panic Cannot open dungeon description - \"dungeon\" from "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("qzshare\" file!"), std::string::npos) << log;
}

TEST(DungeonFile, WrongStampIsNotValid) {
    temp_game_dir dir;
    library_without_dungeon(dir);
    std::string bad = good_description();
    ASSERT_GE(bad.size(), 16u);
    bad[0] = 0x01; // a version word no build ever wrote
    write_file(dir.file("dungeon"), bad);
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(), {}, "^J\n^J\n^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    std::string log = read_file(dir.file("paniclog"));
    EXPECT_NE(log.find("panic Dungeon description not valid: written by another version (\""),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("dungeon\").\n"), std::string::npos) << log;
}

// A description damaged inside the data library is refused with one line that names the
// library.
TEST(DungeonFile, DamagedMemberIsRefusedNamingTheLibrary) {
    temp_game_dir dir;
    std::string bad = good_description();
    ASSERT_GE(bad.size(), 40u);
    bad[20 + 30] = 0x7F; // inside the main dungeon's prototype name
    write_file(dir.file("dungeon.bad"), bad);
    std::string cmd = std::string(MORVANE_GAMEDIR) + "/librarian '" + dir.file("qzshare") +
                      "' dungeon='" + dir.file("dungeon.bad") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(), {}, "^J\n^J\n^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    std::string log = read_file(dir.file("paniclog"));
    EXPECT_NE(log.find(": panic Dungeon description not valid: dungeon 1: a name out of its "
                       "field (\"dungeon\" in \"" +
                       dir.path() + "/qzshare\").\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST(DungeonFile, PlainFileInTheGameDirectoryServesWhenNoLibraryHoldsIt) {
    temp_game_dir dir;
    library_without_dungeon(dir);
    write_file(dir.file("dungeon"), good_description());
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(), {}, "sp\n");
    EXPECT_EQ(run.status, 3) << run.out; // the game came up and waited for keys
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}

} // namespace
