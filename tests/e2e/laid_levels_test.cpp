// The levels laid by hand for the tests, through the real binary: a quiet level stays quiet in a
// game restored on it, and objects whose kind needs more than the line gives (a slime mold's
// fruit) or whose class symbol is a digit (an iron ball's 0) are laid as the line says.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "e2e/run_game.h"

namespace {

const std::vector<std::string> kDebug = {"-D", "-u",  "tolmen", "-p", "val",
                                         "-r", "hum", "-g",     "fem"};

// A lit room whose hero may go a thousand turns without eating.
const std::string kQuietRoom = three_row_room_with("hero nutrition 5000\n");

TEST(LaidLevels, AQuietLevelStaysQuietAfterASaveAndARestore) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, kQuietRoom),
                                                    {"MORVANEOPTIONS", "pettype:none,time"}};
    const game_run saved = run_game(kDebug, dir.path(), env, greeting_keys + "S\ny\n");
    ASSERT_EQ(saved.status, 0) << saved.out << saved.screen;
    const std::string save = read_file(dir.file("tolmen.sav"));
    ASSERT_FALSE(save.empty()) << saved.out;
    // restored (the save's --More--, the welcome back, the debug game's question whether to keep
    // the save), then a thousand turns of searching, which a monster coming would break off;
    // played twice on the same save, to read the turn after it and the level's monsters
    const std::string search = "sp\nsp\nsp\nn\n" + one_key_a_line("1000s") + "^[\n^[\n^[\n";
    const game_run searched = run_game(kDebug, dir.path(), env, search);
    ASSERT_EQ(searched.status, 3) << searched.out << searched.screen;
    EXPECT_NE(e2e::status_row(searched).find("歩:1001"), std::string::npos)
        << "the search ran its thousand turns\n"
        << searched.screen;
    temp_game_dir again;
    write_file(again.file("tolmen.sav"), save);
    const game_run counted = run_game(kDebug, again.path(), env, search + "0x23\nstats\n^M\n");
    ASSERT_EQ(counted.status, 3) << counted.out << counted.screen;
    EXPECT_TRUE(std::regex_search(counted.screen, std::regex("\nfmon +0 +0\n")))
        << "no monster came to the level\n"
        << counted.screen;
}

// The room with the objects of the lines given east of the hero, on the squares he walks over.
std::string room_east(const std::string &objects) {
    return "level 1 quiet\n" + objects +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    ------------\n";
}

TEST(LaidLevels, ASlimeMoldIsLaidOfTheFruitTheOptionsName) {
    struct fruit_case {
        const char *options;
        const char *picked; // the pick-up's message, the pack letter after the kit's
    };
    const fruit_case cases[] = {
        {"pettype:none", "e - slime mold．"},
        {"pettype:none,fruit:mango", "e - mango．"},
    };
    for (const fruit_case &c : cases) {
        SCOPED_TRACE(c.options);
        temp_game_dir dir;
        const game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                                      {laid_levels(dir, room_east("object 23 10 % slime mold\n")),
                                       {"MORVANEOPTIONS", c.options}},
                                      greeting_keys + "l\n");
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_EQ(top_row(run), c.picked) << run.screen;
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
}

TEST(LaidLevels, AnIronBallIsLaidByItsClassSymbolWithOrWithoutACount) {
    const std::string levels = room_east("object 23 10 0 heavy iron ball\n"
                                         "object 24 10 2 0 heavy iron ball\n");
    const game_run one = play_laid(levels, greeting_keys + "l\n");
    ASSERT_EQ(one.status, 3) << one.out << one.screen;
    EXPECT_EQ(top_row(one), "e - 重い鉄球．") << one.screen;
    const game_run two = play_laid(levels, greeting_keys + "l\nl\n");
    ASSERT_EQ(two.status, 3) << two.out << two.screen;
    EXPECT_EQ(top_row(two).rfind("f - 2個の重い鉄球", 0), 0u) << two.screen;
}

} // namespace
