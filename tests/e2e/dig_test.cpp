// Digging through the real binary, on rooms laid by hand: down through the floor to a pit, a
// hole and the level below; the stairs refusing; sideways through a wall, broken off and
// resumed; a grave dug up; and what level files keep of it.
#include <gtest/gtest.h>

#include <string>

#include "run_game.h"

namespace {

// The welcome texts and their --More--: a dwarf is told one more thing.
const std::string START = e2e::welcome_escapes;
const std::string DWARF_START = START + "^[\n";

// A lit room with the hero on its up staircase at screen (22, 10), a wall east at column 31,
// the down stairs at (23, 11), and the lines given.
std::string room_with(const std::string &lines) {
    return "level 1 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n" +
           lines +
           "                    |..>.......|\n"
           "                    ------------\n"
           "level 2 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..>.......|\n"
           "                    ------------\n";
}

game_run play(const std::string &hero, const std::string &levels, const std::string &keys) {
    return e2e::play_with_messages(hero, levels, keys);
}

using e2e::shows;

const std::string DWARF = "Dora-val-dwa-fem";
const std::string HUMAN = "Alice-val-hum-fem";

// Steps east off the stairs onto the pick-axe and picks it up (the letter after the kit, 'e').
const std::string TAKE_PICK = "l\n,\n";
// Applies it; the first time it is wielded, behind a --More--.
const std::string APPLY = "a\ne\n";
const std::string FIRST_APPLY = APPLY + "^M\n";

TEST(Dig, ADwarfDigsDownToAPitThenAHoleAndFallsOneLevel) {
    const std::string level = room_with("object 23 10 ( pick-axe\n");
    // the first dig ends in a pit; the second, from the pit, goes through
    game_run run = play(DWARF, level, DWARF_START + TAKE_PICK + FIRST_APPLY + ">\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "下向きに掘りはじめた．"));
    EXPECT_TRUE(shows(run.screen, "床に落し穴を掘った．"));
    run = play(DWARF, level, DWARF_START + TAKE_PICK + FIRST_APPLY + ">\n" + APPLY + ">\n^M\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "地下:2")) << run.screen;
    run = play(DWARF, level, DWARF_START + TAKE_PICK + FIRST_APPLY + ">\n" + APPLY + ">\n");
    EXPECT_TRUE(shows(run.screen, "あなたは落ちた．．．"));
}

TEST(Dig, TheStairsAreTooHardToDig) {
    game_run run = play(DWARF, room_with("object 23 10 ( pick-axe\n"),
                        DWARF_START + TAKE_PICK + "h\n" + FIRST_APPLY + ">\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "階段はとても固くて掘れない．"));
}

TEST(Dig, AWallDugSidewaysBecomesADoorway) {
    // the hero walks to the east wall and digs into it
    const std::string walk = START + TAKE_PICK + "l\nl\nl\nl\nl\nl\nl\n";
    game_run run = play(HUMAN, room_with("object 23 10 ( pick-axe\n"), walk + FIRST_APPLY + "l\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "掘りはじめた．"));
    EXPECT_TRUE(shows(run.screen, "壁に穴を空けた．"));
}

TEST(Dig, AGraveShowsItsEpitaphAndDiggingItUpDisturbsItsRest) {
    const std::string level = room_with("grave 23 10 Here lies Bob\nobject 23 10 ( pick-axe\n");
    // the grave and its headstone are told of behind a --More--
    const std::string onto_grave = START + "l\n^M\n";
    game_run run = play(HUMAN, level, onto_grave + "r\n.\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "Here lies Bob")) << run.screen;
    run = play(HUMAN, level, onto_grave + ",\n" + FIRST_APPLY + ">\n^M\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは床に落し穴を掘った．")) << "the grave is floor by then";
    const bool told = run.screen.find("死体を掘り起した．") != std::string::npos ||
                      run.screen.find("墓の所有者はとても驚いた！") != std::string::npos ||
                      run.screen.find("墓を荒してしまった！") != std::string::npos ||
                      run.screen.find("この墓は未使用のようだ．奇妙だ．．．") != std::string::npos;
    EXPECT_TRUE(told) << run.screen;
}

TEST(Dig, AWallDugAndAnObjectBuriedAreKeptWhileTheHeroIsAway) {
    // a dagger buried beside the stairs down; the hero digs through the west wall, goes down
    // and comes back, then digs the dagger up
    const std::string level =
        room_with("object 23 10 ( pick-axe\nobject 24 11 ) dagger\nbury 24 11\n");
    const std::string away = START + TAKE_PICK + "h\nh\n" + FIRST_APPLY + "h\n" + "n\nl\n>\n<\n";
    game_run run = play(HUMAN, level, away);
    ASSERT_EQ(run.status, 3) << run.out;
    ASSERT_TRUE(shows(run.screen, "地下:1")) << run.screen;
    const std::vector<std::string> rows = rows_of(run.screen);
    bool doorway = false;
    for (const std::string &row : rows) {
        if (row.size() > 22 && row[22] == '<') {
            doorway = row[20] == '.';
        }
    }
    EXPECT_TRUE(doorway) << "the west wall is open still:\n" << run.screen;
    EXPECT_FALSE(shows(run.screen, "短剣").operator bool());
    // the pit dug there brings it up; a look at the floor finds it
    run = play(HUMAN, level, away + "l\n" + APPLY + ">\n^M\n:\n");
    EXPECT_TRUE(shows(run.screen, "ここには落とし穴がある．")) << run.screen;
    EXPECT_TRUE(shows(run.screen, "短剣")) << run.screen;
}

} // namespace
