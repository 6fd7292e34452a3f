// The engrave command through the real binary: Elbereth in the dust read back, a blade that
// runs out of edge, a fountain that takes no writing, and typed text kept from the screen.
#include <gtest/gtest.h>

#include <string>

#include "run_game.h"

namespace {

const std::string START = e2e::welcome_escapes;

// A lit room with the hero on its up staircase at screen (22, 10), a fountain at (24, 10),
// and the lines given.
std::string room_with(const std::string &lines) {
    return e2e::room_around("|.<.{......|", lines);
}

game_run play(const std::string &levels, const std::string &keys) {
    return e2e::play_with_messages("Alice-val-hum-fem", levels, keys);
}

using e2e::shows;

// Steps south off the stairs, then writes with fingers; what is told of it waits behind a
// --More--.
const std::string FINGERS = START + "j\nE\n-\n^M\n";

TEST(Engrave, ElberethWrittenInTheDustIsReadBack) {
    game_run run = play(room_with(""), FINGERS);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "ほこりに何と書きますか？"));
    run = play(room_with(""), FINGERS + "Elbereth\n^M\nr\n.\n");
    EXPECT_TRUE(shows(run.screen, "あなたは読んだ：「Elbereth」")) << run.screen;
    // eight letters take no turn beyond the command's own: the step, then the writing
    run = play(room_with(""), FINGERS + "Elbereth\n^M\n");
    EXPECT_TRUE(shows(run.screen, "歩:3")) << run.screen;
}

TEST(Engrave, APlainLongSwordEngravesOnlySevenLettersAndIsBlunted) {
    // the sword at the hero's feet, picked up (its letter 'e') and wielded
    // seven turns of carving follow, each behind a --More-- when it ends
    std::string keys = START + "l\n,\nw\ne\nE\ne\n^M\nElbereth\n^M\n";
    for (int i = 0; i < 9; i++) {
        keys += "sp\n";
    }
    game_run run = play(room_with("object 23 10 ) long sword\n"), keys + "^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたの長剣は刃こぼれした．"));
    EXPECT_TRUE(shows(run.screen, "あなたは「Elberet」とまでしか書けなかった．"));
    EXPECT_TRUE(shows(run.screen, "これ以上何も書けなかった．"));
    run = play(room_with("object 23 10 ) long sword\n"), keys + "r\n.\n");
    EXPECT_TRUE(shows(run.screen, "「Elberet」")) << run.screen;
}

TEST(Engrave, AFountainTakesNoWriting) {
    game_run run = play(room_with(""), START + "l\nl\nE\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは水には書けない！"));
}

} // namespace
