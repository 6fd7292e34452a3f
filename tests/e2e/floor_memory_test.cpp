// Monsters that eat or take up what lies on the floor, through the real binary on a laid level:
// the square they cleared is remembered as it now lies before their word waits on a key, so a
// hang-up at that word saves the map the restore's redrawing draws again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run_game.h"
#include "save_bytes.h"

namespace {

// A lit room one row high, the hero on its up staircase at screen (27, 9) in its middle, and the
// lines given: whatever comes for the hero walks over what lies between.
std::string corridor_room_with(const std::string &lines) {
    return "level 1 quiet\n"
           "hero hp 200\n"
           "\n\n\n\n\n\n\n\n"
           "                  -------------------\n"
           "                  |........<........|\n"
           "                  -------------------\n" +
           lines;
}

struct floor_case {
    const char *what;
    const char *lines; // the monster and what lies in its way
    const char *word;  // the first one's word, waited on at a --More--
};

TEST(FloorMemory, AHangupAtTheWordOfAMonsterClearingTheFloorSavesTheMapAsTheRestoreDrawsIt) {
    // two of a kind come from either side at one pace, onto what lies three squares from the
    // hero, in one turn: the first one's word waits on a --More-- while the second takes its pile
    const std::vector<floor_case> cases = {
        {"cubes engulfing",
         "monster 34 9 gelatinous cube\n"
         "monster 20 9 gelatinous cube\n"
         "object 31 9 ) dagger\n"
         "object 31 9 = adornment\n"
         "object 23 9 ) dagger\n"
         "object 23 9 = adornment\n",
         "飲み込んだ"},
        {"cubes engulfing after eating",
         "monster 34 9 gelatinous cube\n"
         "monster 20 9 gelatinous cube\n"
         "object 31 9 3 % fortune cookie\n"
         "object 31 9 ) dagger\n"
         "object 23 9 3 % fortune cookie\n"
         "object 23 9 ) dagger\n",
         "飲み込んだ"},
    };
    for (const floor_case &c : cases) {
        SCOPED_TRACE(c.what);
        e2e::session s;
        s.levels = corridor_room_with(c.lines);
        s.play(
            80, [](const std::string &) { return 'n'; },
            [&](const game_run &now) {
                const std::string top = e2e::top_of(now);
                return e2e::shows(top, c.word) && e2e::shows(top, "--More--");
            });
        ASSERT_FALSE(s.seen.empty());
        ASSERT_TRUE(e2e::shows(e2e::top_of(s.seen.back()), "--More--")) << s.told();

        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, s.levels),
                                                        {"MORVANEOPTIONS", "pettype:none"},
                                                        {"MORVANE_CLOCK", s.clock}};
        // played as the session played it, then restored as the save tests restore
        run_game({"-u", s.who}, dir.path(), env, s.keys + "hangup\n");
        const std::vector<std::string> args = {"-n", "-u", s.who};
        ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty()) << "the hang-up saved the game";
        EXPECT_EQ(e2e::resave_fault(args, dir, env, "Alice.sav"), "");
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
}

// A lit room five rows high, the hero on its up staircase with a drum of earthquake at his feet
// and an owlbear on every square the quake can open around him.
std::string owlbears_round_the_drum() {
    std::string level = "level 1 quiet\n"
                        "hero hp 400\n"
                        "\n\n\n\n\n\n\n\n"
                        "                    ---------\n"
                        "                    |.......|\n"
                        "                    |.......|\n"
                        "                    |...<...|\n"
                        "                    |.......|\n"
                        "                    |.......|\n"
                        "                    ---------\n"
                        "object 24 11 +8 ( drum of earthquake\n";
    for (int x = 22; x <= 26; x++) {
        for (int y = 9; y <= 13; y++) {
            if (x != 24 || y != 11) {
                level += "monster " + std::to_string(x) + " " + std::to_string(y) + " owlbear\n";
            }
        }
    }
    return level;
}

TEST(FloorMemory, AHangupAtTheWordOfAMonsterFallingIntoTheChasmSavesThePitAsTheRestoreDrawsIt) {
    // the drum played, improvised, until the floor opens under an owlbear: its word waits on a
    // --More-- with the pit under him
    e2e::session s;
    s.levels = owlbears_round_the_drum();
    s.idle = "a\ne\n"; // (taken up as the hero arrives on it: the letter after the kit)
    s.play(
        120, [](const std::string &) { return 'y'; },
        [](const game_run &now) {
            const std::string top = e2e::top_of(now);
            return e2e::shows(top, "アウルベアは地割れに落ちた") && e2e::shows(top, "--More--");
        });
    ASSERT_FALSE(s.seen.empty());
    ASSERT_TRUE(e2e::shows(e2e::top_of(s.seen.back()), "アウルベアは地割れに落ちた")) << s.told();

    temp_game_dir dir;
    const std::map<std::string, std::string> env = {
        laid_levels(dir, s.levels), {"MORVANEOPTIONS", "pettype:none"}, {"MORVANE_CLOCK", s.clock}};
    run_game({"-u", s.who}, dir.path(), env, s.keys + "hangup\n");
    const std::vector<std::string> args = {"-n", "-u", s.who};
    ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty()) << "the hang-up saved the game";
    EXPECT_EQ(e2e::resave_fault(args, dir, env, "Alice.sav"), "");
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}

} // namespace
