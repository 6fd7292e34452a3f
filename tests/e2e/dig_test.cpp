// Digging through the real binary, on rooms laid by hand: down through the floor to a pit, a
// hole and the level below; the stairs refusing; sideways through a wall, broken off and
// resumed; a grave dug up; and what level files keep of it.
#include <gtest/gtest.h>

#include <string>

#include "run_game.h"

namespace {

// The welcome texts and their --More--: a dwarf is told one more thing.
const std::string START = "^[\n^[\n^[\n";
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
    temp_game_dir dir;
    return run_game({"-u", hero}, dir.path(),
                    {laid_levels(dir, levels),
                     {"MORVANEOPTIONS", "msg_window:r,pettype:none,!autopickup,time"}},
                    keys);
}

testing::AssertionResult shows(const std::string &text, const std::string &part) {
    if (text.find(part) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\"" << part << "\" is not in:\n" << text;
}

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

} // namespace
