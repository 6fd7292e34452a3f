// Wands through the real binary, on levels laid by hand: the charge rule, every wand kind zapped
// at a monster, rays that bounce off walls and are drawn as they fly, the fireball that bursts
// on the first thing it meets, and the wand of death turned on oneself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

// The welcome texts and their --More--.
const std::string START = e2e::welcome_escapes;

// A lit room, the hero on its up staircase at screen (22, 11) with a wand of the kind and
// charges at his feet, and the lines given (the square east of the hero is "23 10").
std::string room_with_wand(const std::string &wand, int charges, const std::string &lines) {
    return small_room_with("object 22 10 enchantment " + std::to_string(charges) + " / " + wand +
                           "\n" + lines);
}

game_run play(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", "msg_window:r,pettype:none"}},
                    keys);
}

// The letter the wand at the hero's feet takes after his kit, read from the message history
// (the wand may be picked up on arrival already; the pick-up key then finds nothing more).
std::string wand_letter() {
    static std::string letter;
    if (letter.empty()) {
        game_run run = play(room_with_wand("striking", 4, ""), START + ",\n^P\n");
        for (const std::string &row : rows_of(run.screen)) {
            if (row.size() > 3 && row[1] == ' ' && row[2] == '-' &&
                row.find("杖") != std::string::npos) {
                letter = row.substr(0, 1);
            }
        }
    }
    return letter;
}

// Picks the wand up, zaps it in the direction, answers the --More-- prompts with spaces (a
// space is no command) and shows the message history newest first.
std::string zap_keys(const std::string &dir) {
    return START + ",\nz\n" + wand_letter() + "\n" + dir + "\n" + repeat_key("sp", 6) + "^P\n";
}

using e2e::shows;

TEST(Zap, EveryWandKindAtAMonsterDoesWhatItsKindDoes) {
    struct row {
        const char *wand;
        const char *monster; // the line laying the target three squares east
        const char *told;    // what the history must hold
    };
    const std::vector<row> rows = {
        {"striking", "monster 25 10 asleep coyote\n", "杖はコヨーテに命中した"},
        {"striking", "monster 25 10 asleep baby gray dragon\n", "ボイン！"},
        {"magic missile", "monster 25 10 asleep ettin\n", "魔法の矢はエティンに命中した"},
        {"fire", "monster 25 10 asleep ettin\n", "火の閃光はエティンに命中した"},
        {"cold", "monster 25 10 asleep ettin\n", "氷の閃光はエティンに命中した"},
        {"lightning", "monster 25 10 asleep ettin\n", "稲妻の閃光はエティンに命中した"},
        {"sleep", "monster 25 10 coyote\n", "眠り光線はコヨーテに命中した"},
        {"death", "monster 25 10 asleep ettin\n", "エティンを倒した"},
        {"fireball", "monster 25 10 asleep coyote\n", "コヨーテは火の玉につつまれた！"},
        {"fear", "monster 25 10 asleep coyote\n", "コヨーテはパニックに陥った！"},
        {"healing", "monster 25 10 asleep coyote\n", "コヨーテが元気になりつつあるようだ．"},
        {"extra healing", "monster 25 10 asleep coyote\n",
         "コヨーテがとても元気になりつつあるようだ．"},
        {"draining", "monster 25 10 asleep ettin\n", "エティンは突然弱々しくなった！"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.wand);
        game_run run = play(room_with_wand(r.wand, 4, r.monster), zap_keys("l"));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(run.screen, r.told));
    }
}

TEST(Zap, AWandOfNoChargesUsuallyDoesNothingAndOneBelowCrumbles) {
    game_run run = play(room_with_wand("striking", 0, ""), zap_keys("l") + "^[\ni\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, wand_letter() + " - "));

    run = play(room_with_wand("striking", 0, ""), zap_keys("l"));
    EXPECT_TRUE(shows(run.screen, "何も起きなかった．"));
    EXPECT_EQ(run.screen.find("どの方向"), std::string::npos) << "no direction is asked";

    run = play(room_with_wand("striking", -1, ""), zap_keys("l"));
    EXPECT_TRUE(shows(run.screen, "何も起きなかった．"));
    EXPECT_TRUE(shows(run.screen, "杖は塵となった．"));
}

TEST(Zap, ARayBouncesOffTheWallAndIsDrawnAsItFlies) {
    // the east wall three squares away: the shortest ray (seven squares) reaches it
    const std::string narrow = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------\n"
                               "                    |....|\n"
                               "                    |.<..|\n"
                               "object 22 10 enchantment 4 / fire\n"
                               "                    |....|\n"
                               "                    ------\n";
    // the keys end at the first --More-- after the bounce, while the ray still lies on the map
    game_run run = play(narrow, START + ",\nz\n" + wand_letter() + "\nl\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GT(rows.size(), 11u);
    EXPECT_TRUE(shows(rows[0], "火の閃光は反射した！"));
    EXPECT_TRUE(shows(rows[11], "---|")) << "the beam fills the row up to the wall";
}

TEST(Zap, AFireballBurstsBeforeTheFirstWallAndNeverBounces) {
    // the coyote stands off the ray's row, beside the last square before the east wall
    game_run run =
        play(room_with_wand("fireball", 4, "monster 29 9 asleep coyote\n"), zap_keys("l"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.screen.find("反射した"), std::string::npos) << run.screen;
    EXPECT_TRUE(shows(run.screen, "コヨーテは火の玉につつまれた！"));
}

TEST(Zap, ADiggingBeamBoresThroughTheWall) {
    game_run run =
        play(room_with_wand("digging", 4, ""), START + ",\nz\n" + wand_letter() + "\nl\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GT(rows.size(), 11u);
    EXPECT_EQ(rows[11], "                    |.@.........") << "the east wall is a doorway now";
    EXPECT_EQ(rows[10], "                    |..........|");
}

TEST(Zap, CancellingTheDirectionSpendsTheChargeWithAGlow) {
    game_run run = play(room_with_wand("striking", 4, ""), zap_keys("^["));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "杖は一瞬輝いた．"));
}

TEST(Zap, TheWandOfDeathAtOneselfKills) {
    const std::string keys = START + ",\nz\n" + wand_letter() + "\n.\n";
    game_run run = play(room_with_wand("death", 4, ""), keys);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(rows_of(run.screen)[0], "純粋なエネルギーを自分自身に照射した．"));

    temp_game_dir dir;
    run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                   {laid_levels(dir, room_with_wand("death", 4, "")), no_pet()},
                   keys + repeat_key("^[", 12));
    std::string cmd = "iconv -f EUC-JP -t UTF-8 '" + dir.file("logfile") + "' > '" +
                      dir.file("logfile.utf8") + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(shows(read_file(dir.file("logfile.utf8")), "自分が撃った死の光線によって死"));
}

} // namespace
