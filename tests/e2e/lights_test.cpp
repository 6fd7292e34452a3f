// Lamps, candles and oil through the real binary on rooms laid by hand: lit and put out,
// burnt down with the staged warnings, refused when empty, and still lit after saving and
// after a change of level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run_game.h"
#include "save_bytes.h"

namespace {

const std::string START = e2e::welcome_escapes;

// A lit room with the hero on its up staircase at screen (22, 10), the down stairs at (23, 11),
// and the lines given.
std::string room_with(const std::string &lines) {
    return e2e::room_around("|.<........|", lines);
}

const std::map<std::string, std::string> options(temp_game_dir &dir, const std::string &levels) {
    return {laid_levels(dir, levels), {"MORVANEOPTIONS", e2e::message_options}};
}

game_run play(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(), options(dir, levels), keys);
}

using e2e::shows;

// Picks up what lies at the hero's feet; it takes the letter after the kit, 'e'.
const std::string PICK_UP = ",\n";
const std::string APPLY = "a\ne\n";

TEST(Lights, AnOilLampIsLitAndPutOutAgain) {
    const std::string level = room_with("object 22 10 fuel 400 ( oil lamp\n");
    game_run run = play(level, START + PICK_UP + APPLY);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "ランプが灯った．"));

    run = play(level, START + PICK_UP + APPLY + APPLY + "^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "ランプの灯は消えた．"));
}

TEST(Lights, AnEmptyLampAndAnEmptyTorchAreRefused) {
    struct row {
        const char *object;
        const char *told;
    };
    const row rows[] = {
        {"object 22 10 fuel 0 ( oil lamp\n", "このランプは油を切らしている．"},
        {"object 22 10 fuel 0 ( brass lantern\n", "は電池が切れている．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.object);
        game_run run = play(room_with(r.object), START + PICK_UP + APPLY + "^P\n");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(run.screen, r.told));
    }
}

TEST(Lights, EveryLitLightSaysSoInThePack) {
    struct row {
        const char *object;
        const char *name;  // its name in the pack
        const char *light; // the command that lights it, given its letter
    };
    const row rows[] = {
        {"object 22 10 fuel 400 ( oil lamp\n", "ランプ", "a"},
        {"object 22 10 fuel 400 ( torch\n", "松明", "a"},
        {"object 22 10 fuel 400 ( wax candle\n", "蝋燭", "a"},
        // the sword of light shines in the hand of a lawful hero
        {"object 22 10 ) long sword named Sunsword\n", "サンソード", "w"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.object);
        auto play_as = [&r](const std::string &keys) {
            temp_game_dir dir;
            return run_game({"-u", "Alice-val-hum-fem-law"}, dir.path(),
                            options(dir, room_with(r.object)), keys);
        };
        // (a space left over from the welcome is no command and costs nothing)
        const std::string start = "sp\nsp\nsp\n";
        game_run dark = play_as(start + PICK_UP + "i\n");
        ASSERT_EQ(dark.status, 3) << dark.out;
        const char letter = letter_of(dark.screen, r.name);
        ASSERT_NE(letter, 0) << dark.screen;
        EXPECT_FALSE(shows(dark.screen, "(光っている)")) << "not before it is lit";
        game_run lit =
            play_as(start + PICK_UP + r.light + "\n" + std::string(1, letter) + "\nsp\ni\n");
        ASSERT_EQ(lit.status, 3) << lit.out;
        const std::vector<std::string> rows_shown = rows_of(lit.screen);
        bool said = false;
        for (const std::string &line : rows_shown) {
            said |= line.find(std::string(1, letter) + " - ") != std::string::npos &&
                    line.find(r.name) != std::string::npos &&
                    line.find("(光っている)") != std::string::npos;
        }
        EXPECT_TRUE(said) << lit.screen;
    }
}

// A lamp of 30 turns: lit, it warns 5 turns later (the lighting's own turn and 4 more) and goes out
// 25 after that.
const std::string SHORT_LAMP = room_with("object 22 10 fuel 30 ( oil lamp\n");
const char *const WARNED = "ランプは今にも消えそうだ．";
const char *const OUT = "ランプは消えた．";

// Waits the turns by searching.
std::string wait(int turns) {
    std::string keys;
    for (int i = 0; i < turns; ++i) {
        keys += "s\n";
    }
    return keys;
}

TEST(Lights, ALampBurnsDownWithItsWarningAndIsThenEmpty) {
    game_run run = play(SHORT_LAMP, START + PICK_UP + APPLY + wait(3) + "^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(shows(run.screen, WARNED));

    run = play(SHORT_LAMP, START + PICK_UP + APPLY + wait(4) + "^P\n");
    EXPECT_TRUE(shows(run.screen, WARNED));
    EXPECT_FALSE(shows(run.screen, OUT));

    run = play(SHORT_LAMP, START + PICK_UP + APPLY + wait(30) + APPLY + "^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, OUT));
    EXPECT_TRUE(shows(run.screen, "このランプは油を切らしている．"));
}

TEST(Lights, ALitLampKeepsBurningAfterSavingAndRestoring) {
    // saved 2 turns after lighting, then resumed and played on by the keys
    auto resumed = [](const std::string &keys) {
        temp_game_dir dir;
        const auto env = options(dir, SHORT_LAMP);
        const std::vector<std::string> alice = {"-u", "Alice-val-hum-fem"};
        game_run save =
            run_game(alice, dir.path(), env, START + PICK_UP + APPLY + wait(2) + "S\ny\n");
        EXPECT_EQ(save.status, 0) << save.out << save.screen;
        return run_game(alice, dir.path(), env, "^[\n^[\n" + keys);
    };
    // 2 turns more reach the warning: the timer and the fuel beyond it came back
    game_run back = resumed(wait(1) + "^P\n");
    ASSERT_EQ(back.status, 3) << back.out;
    EXPECT_FALSE(shows(back.screen, WARNED));
    back = resumed(wait(2) + "^P\n");
    EXPECT_TRUE(shows(back.screen, WARNED));
    back = resumed(wait(30) + APPLY + "^P\n");
    EXPECT_TRUE(shows(back.screen, OUT));
    EXPECT_TRUE(shows(back.screen, "このランプは油を切らしている．"));
}

TEST(Lights, ALitLampKeepsBurningOnTheLevelBelow) {
    // down the stairs south-east of the hero, then waiting out the warning there
    const std::string keys = START + PICK_UP + APPLY + "n\n>\n" + wait(3);
    game_run run = play(SHORT_LAMP, keys);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "地下:2"));
    run = play(SHORT_LAMP, keys + "^P\n");
    EXPECT_TRUE(shows(run.screen, WARNED));
}

TEST(Lights, ALitTorchPutAwayGoesOutForGood) {
    // wielded and lit, then put away by swapping weapons: it goes out, and stays out past the
    // turn its burning would have reached its next stage
    const std::string level = room_with("object 22 10 fuel 160 ( torch\n");
    const std::string lit_and_swapped = START + PICK_UP + "w\ne\n" + APPLY + "x\n";
    game_run put_away = play(level, lit_and_swapped + "^P\n");
    ASSERT_EQ(put_away.status, 3) << put_away.out;
    EXPECT_TRUE(shows(put_away.screen, "をしまう前に灯を消した．")) << put_away.screen;
    game_run later = play(level, lit_and_swapped + "2\n0\ns\ni\n");
    EXPECT_TRUE(shows(later.screen, "松明")) << later.screen;
    EXPECT_FALSE(shows(later.screen, "光っている")) << later.screen;
    // swapped back, lit and put away again: nothing goes wrong
    game_run again = play(level, lit_and_swapped + "2\n0\ns\nx\n" + APPLY + "x\n^P\n");
    EXPECT_FALSE(shows(again.screen, "プログラムに障害発生")) << again.screen;
}

TEST(Lights, AHolySpearLaidOnTheFloorShinesThere) {
    // a light-giving artifact is lit as it is made, before it lies anywhere: its light comes
    // with it to the floor of a dark room
    std::string level = room_with("object 26 10 ) silver spear named Holy Spear of Light\n");
    level.replace(0, std::string("level 1 quiet").size(), "level 1 dark quiet");
    game_run run = play(level, START + "^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(shows(run.screen, "プログラムに障害発生")) << run.screen;
    game_run seen = play(level, START);
    const std::vector<std::string> rows = rows_of(seen.screen);
    ASSERT_GT(rows.size(), 11u);
    // the squares around the spear are lit, beyond the hero's own reach in the dark
    EXPECT_EQ(rows[11].substr(24, 5), "..)..") << seen.screen;
}

} // namespace

namespace {

// A light hung up where it burns comes back burning from the restore: its source is read with
// the game, relinked to its owner wherever that lies, and the save after the restore holds the
// same lights (and the same game) as the save before it.
TEST(Lights, EveryLightHungUpWhereItBurnsComesBackLit) {
    struct row {
        const char *where;
        const char *lines; // the room's lines besides the hero's
        const char *keys;  // what lights it and puts it where it is, after the welcome
        bool in_pack;      // shown in the pack as lit after the restore
    };
    const row rows[] = {
        {"the Sunsword wielded", "object 22 10 ) long sword named Sunsword\n", ",\nw\ne\n", true},
        {"a lamp in the pack", "object 22 10 fuel 400 ( oil lamp\n", ",\na\ne\n", true},
        {"a lamp on the floor", "object 22 10 fuel 400 ( oil lamp\n", ",\na\ne\nd\ne\n", false},
        {"a spear of light carried by a monster",
         "object 27 10 carried ) silver spear named Holy Spear of Light\n"
         "monster 27 10 peaceful asleep gnome lord\n",
         "s\n", false},
        {"a spear of light under the floor",
         "object 27 10 ) silver spear named Holy Spear of Light\nbury 27 10\n", "s\n", false},
    };
    const std::vector<std::string> args = {"-u", "Alice-val-hum-fem-law"};
    for (const row &r : rows) {
        SCOPED_TRACE(r.where);
        temp_game_dir dir;
        const auto env = options(dir, room_with(r.lines));
        // (a space left over from the welcome is no command and costs nothing)
        const std::string keys = std::string("sp\nsp\nsp\n") + r.keys;
        run_game(args, dir.path(), env, keys + "hangup\n");
        ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty()) << "the hang-up saved";
        EXPECT_EQ(e2e::resave_fault({"-n", "-u", "Alice-val-hum-fem-law"}, dir, env, "Alice.sav"),
                  "");
        if (r.in_pack) {
            const game_run back = run_game(args, dir.path(), env, "^[\n^[\ni\n");
            EXPECT_TRUE(shows(back.screen, "(光っている)")) << back.screen;
        }
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
}

} // namespace
