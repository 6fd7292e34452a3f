// The levels the hero is not on come back from a restore as the save holds them: a restore
// writes them to their files as they were, and what the hero's arrival does to a level (a
// shape-changer given back its changing, a shop mended) waits for his arrival.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/save_bytes.h"

namespace {

const std::vector<std::string> kValkyrie = {"-n", "-u", "Alice-val-hum-fem"};

// Two levels of one room: on the first a chameleon asleep in the corner and a ring of
// protection from shape changers on the square south of the up stairs, the down stairs
// south-east of it.
std::string two_rooms() {
    const std::string room = "\n\n\n\n\n\n\n\n"
                             "                    ------------\n"
                             "                    |..........|\n"
                             "                    |.<........|\n"
                             "                    |..........|\n"
                             "                    |..>.......|\n"
                             "                    |..........|\n"
                             "                    ------------\n";
    return "level 1 quiet\n"
           "object 22 11 = protection from shape changers\n"
           "monster 28 13 asleep chameleon\n" +
           room + "level 2 quiet\n" + room;
}

// The ring put on turns the chameleon back into itself, for good while it is worn; the hero
// goes down and takes it off there, so the level he left keeps its chameleon unchanging until
// he comes back. A save then, restored and saved again, holds that level as it was.
TEST(RestoreLevels, AShapeChangerHeldByAProtectionOnALevelLeftStaysSoThroughARestore) {
    // step onto the ring (picked up on arrival), put it on the right hand (its letter the one
    // the question offers), go down, take it off
    std::string ring;
    {
        temp_game_dir probe;
        const game_run asked = run_game(kValkyrie, probe.path(), laid_env(probe, two_rooms()),
                                        greeting_keys + named_keys("jP"));
        const size_t offered = asked.screen.find("？[");
        ASSERT_NE(offered, std::string::npos) << asked.screen;
        ring = asked.screen.substr(offered + std::string("？[").size(), 1);
    }
    const std::string keys = greeting_keys + named_keys("jP" + ring + "rn>R");
    {
        temp_game_dir probe;
        const game_run played =
            run_game(kValkyrie, probe.path(), laid_env(probe, two_rooms()), keys);
        ASSERT_NE(played.screen.find("指からはずした"), std::string::npos) << played.screen;
        ASSERT_NE(played.screen.find("地下:2"), std::string::npos) << played.screen;
    }
    temp_game_dir dir;
    const std::map<std::string, std::string> env = laid_env(dir, two_rooms());
    run_game(kValkyrie, dir.path(), env, keys + "hangup\n");
    EXPECT_EQ(e2e::resave_fault(kValkyrie, dir, env, "Alice.sav"), "");
}

// The level left keeps the turn it was left through the saves that copy it: the hero goes down
// and searches ten turns, and the save, restored and saved again twice, still holds level 1's
// turn ten and more before the level he is on, so that its monsters catch up with all of that
// time when he goes back up.
TEST(RestoreLevels, ALevelLeftKeepsTheTurnItWasLeftThroughSavesAndRestores) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = laid_env(dir, two_rooms());
    run_game(kValkyrie, dir.path(), env,
             greeting_keys + named_keys("jn>") + repeat_key("s", 10) + "hangup\n");
    const auto turns = [&dir] {
        const std::string save = e2e::decoded_save(read_file(dir.file("Alice.sav")));
        const std::vector<size_t> levels = save_compare::level_records(save);
        EXPECT_EQ(levels.size(), 2u);
        const size_t here = levels.size() == 2 ? save_compare::map_of_save(save, levels[0]).end : 0;
        const size_t left = levels.size() == 2 ? save_compare::map_of_save(save, levels[1]).end : 0;
        EXPECT_GT(here, 0u);
        EXPECT_GT(left, 0u);
        return std::pair<int32_t, int32_t>{here ? save_compare::save_int(save, here) : 0,
                                           left ? save_compare::save_int(save, left) : 0};
    };
    const auto first = turns();
    EXPECT_GE(first.first - first.second, 10) << first.first << " " << first.second;
    EXPECT_EQ(e2e::resave_fault(kValkyrie, dir, env, "Alice.sav"), "");
    EXPECT_EQ(turns(), first);
}

} // namespace
