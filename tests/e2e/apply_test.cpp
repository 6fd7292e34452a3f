// Applying tools through the real binary, on rooms laid by hand: a weapon with no use, a lock
// pick on a locked box, a land mine refused on the stairs and set on the floor, a wand of
// locking and one of opening at a door, and forcing with no weapon.
#include <gtest/gtest.h>

#include <string>

#include "run_game.h"

namespace {

// The welcome texts and their --More--.
const std::string START = e2e::welcome_escapes;

// A lit room with the hero on its up staircase at screen (22, 10), the door east of the room's
// row 10 at (31, 10), the down stairs at (23, 11), and the lines given.
std::string room_with(const std::string &lines) {
    return e2e::room_around("|.<........+", lines);
}

game_run play(const std::string &levels, const std::string &keys) {
    return e2e::play_with_messages("Alice-val-hum-fem", levels, keys);
}

using e2e::shows;

// The turn counter of the status line.
std::string turn_shown(const std::string &screen) {
    size_t at = screen.find("歩:");
    return at == std::string::npos ? "" : screen.substr(at, screen.find(' ', at) - at);
}

// Picks up what lies at the hero's feet (one thing: it takes the letter after the kit, 'e').
const std::string PICK_UP = ",\n";

TEST(Apply, AWeaponWithNoUseTakesNoTurn) {
    // the hose is offered by no prompt, but a tool carried opens one, and any letter is taken
    const std::string level = room_with("object 22 10 ) rubber hose\nobject 23 10 ( lock pick\n");
    const std::string carried = START + PICK_UP + "l\n" + PICK_UP;
    game_run before = play(level, carried);
    game_run run = play(level, carried + "a\ne\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "残念．使い方がわからない．"));
    ASSERT_FALSE(turn_shown(before.screen).empty()) << before.screen;
    EXPECT_EQ(turn_shown(run.screen), turn_shown(before.screen)) << before.screen;
}

TEST(Apply, ALockPickOpensALockedBoxAsWorkOverTurns) {
    game_run run = play(room_with("object 22 10 ( lock pick\nobject 23 10 locked ( large box\n"),
                        START + PICK_UP + "l\na\ne\n.\ny\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "ここには大箱がある．こじあける？"));
    EXPECT_TRUE(shows(run.screen, "あなたは錠をはずすのに成功した．"));
}

TEST(Apply, ALandMineIsRefusedOnTheStairsAndSetOnTheFloor) {
    game_run run = play(room_with("object 22 10 ( land mine\n"), START + PICK_UP + "a\ne\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "階段の上では罠を仕掛けられない！"));

    run = play(room_with("object 22 10 ( land mine\n"), START + PICK_UP + "l\na\ne\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "地雷を仕掛けはじめた．"));
    EXPECT_TRUE(shows(run.screen, "あなたは地雷を仕掛け終えた．"));
}

TEST(Apply, WandsLockAnOpenDoorAndOpenALockedOne) {
    // the hero walks to three squares west of the door and zaps the wand east along the row
    const std::string walk = START + PICK_UP + "l\nl\nl\nl\nl\nl\n"; // to (28, 10)
    std::string open_door = room_with("object 22 10 enchantment 4 / locking\n");
    open_door.replace(open_door.find(".+\n"), 3, ".'\n");
    game_run run = play(open_door, walk + "z\ne\nl\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "扉は勢いよく閉まり，鍵がかかった！"));

    run = play(room_with("object 22 10 enchantment 4 / opening\ndoor 31 10 locked\n"),
               walk + "z\ne\nl\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "扉の鍵ははずれた！"));
}

TEST(Apply, ForcingWithNoWeaponIsRefused) {
    game_run run = play(room_with(""), START + "w\n-\n#force\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "武器なしで鍵をこじあけることはできない．"));
}

// The hero on the up stairs at (30, 10), beside a locked door at (31, 10) that only the Master
// Key of Thievery picks, with a blessed lock pick at his feet and a newt awake beside him: the
// pick never gets anywhere, and the newt breaks off the work after each turn of it.
const std::string keyed_door = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.........<+\n"
                               "object 30 10 blessed ( lock pick\n"
                               "monster 29 9 newt\n"
                               "door 31 10 locked key The Master Key of Thievery\n"
                               "                    |..........|\n"
                               "                    ------------\n";

TEST(Apply, LockPickingBrokenOffResumesWhereItWasAndSoAfterASave) {
    const std::string started = START + PICK_UP + "a\ne\nl\ny\n";
    game_run run = play(keyed_door, started);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは錠をはずすのを中断した．"));
    run = play(keyed_door, started + "a\ne\n");
    EXPECT_TRUE(shows(run.screen, "錠をはずすのを再開した．"));

    temp_game_dir dir;
    const std::map<std::string, std::string> env = {
        laid_levels(dir, keyed_door), {"MORVANEOPTIONS", "msg_window:r,pettype:none,!autopickup"}};
    game_run saved = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env, started + "S\ny\n");
    ASSERT_EQ(saved.status, 0) << saved.out << saved.screen;
    // past the return's texts, the pick applied again carries on without a question
    game_run back = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env, "sp\nsp\na\ne\n");
    ASSERT_EQ(back.status, 3) << back.out;
    EXPECT_TRUE(shows(back.screen, "錠をはずすのを再開した．"));
}

TEST(Apply, ALandMineBrokenOffIsResumed) {
    // a newt comes to the hero's side and breaks off each turn of the work
    game_run run = play(room_with("object 23 10 ( land mine\nmonster 24 9 newt\n"),
                        START + "l\n" + PICK_UP + "a\ne\nsp\na\ne\nsp\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは罠を仕掛けているのを中断した．"));
    EXPECT_TRUE(shows(run.screen, "地雷を仕掛けるのを再開した．"));
}

TEST(Apply, ForcingABoxWithADaggerBreaksItsLock) {
    game_run run = play(room_with("object 22 10 ) dagger\nobject 23 10 locked ( large box\n"),
                        START + PICK_UP + "w\ne\nl\n#force\n^J\n.\ny\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "錠をこじあけますか？"));
    EXPECT_TRUE(shows(run.screen, "を鍵穴に入れてガチャガチャした．"));
    EXPECT_TRUE(shows(run.screen, "錠をこじ開けた．"));
}

} // namespace
