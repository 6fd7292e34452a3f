// The tools used in place through the real binary on rooms laid by hand: the stethoscope and
// its free first listen, the blindfold, the unicorn horn, tins and grease, the rifle's selector
// and a grenade that goes off.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

using e2e::shows;

const std::string START = e2e::welcome_escapes;

// A lit room with the hero on its up staircase at screen (22, 10), a secret door in the wall
// two rows above the hero, and the lines given.
std::string room_with(const std::string &lines) {
    return "level 1 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    --S---------\n"
           "                    |..........|\n"
           "                    |.<........|\n" +
           lines +
           "                    |..>.......|\n"
           "                    ------------\n";
}

game_run play(const std::string &levels, const std::string &keys) {
    return e2e::play_with_messages("Alice-val-hum-fem", levels, keys);
}

// The turn counter on the status line.
long turn_shown(const std::string &screen) {
    const std::string mark = "歩:";
    const size_t at = screen.rfind(mark);
    return at == std::string::npos ? -1 : std::stol(screen.substr(at + mark.size()));
}

// Picks up what lies at the hero's feet: the letter after the kit, 'e'.
const std::string PICK_UP = ",\n";
const std::string APPLY = "a\ne\n";

TEST(InPlace, TheStethoscopeListensFreeOnceAMoveAndFindsASecretDoor) {
    const std::string level = room_with("object 22 10 ( stethoscope\n");
    game_run once = play(level, START + PICK_UP + APPLY + ".\n");
    ASSERT_EQ(once.status, 3) << once.out;
    EXPECT_TRUE(shows(once.screen, "の状態"));
    game_run twice = play(level, START + PICK_UP + APPLY + ".\n" + APPLY + ".\n");
    ASSERT_EQ(twice.status, 3) << twice.out;
    EXPECT_EQ(turn_shown(twice.screen), turn_shown(once.screen) + 1)
        << "the second listen of the move costs it\n"
        << twice.screen;

    // up two squares the wall holds the secret door: listened to from beside it
    game_run door = play(level, START + PICK_UP + "k\n" + APPLY + "k\n" + "^P\n");
    ASSERT_EQ(door.status, 3) << door.out;
    EXPECT_TRUE(shows(door.screen, "うつろな音を聞いた．隠し扉に違いない！"));
}

TEST(InPlace, ABlindfoldBlindsAndComesOffAndAHornFindsNothingToCure) {
    const std::string level = room_with("object 22 10 ( blindfold\nobject 23 10 ( unicorn horn\n");
    game_run on = play(level, START + PICK_UP + APPLY);
    ASSERT_EQ(on.status, 3) << on.out;
    EXPECT_TRUE(shows(on.screen, "盲目"));
    game_run off = play(level, START + PICK_UP + APPLY + APPLY);
    ASSERT_EQ(off.status, 3) << off.out;
    EXPECT_FALSE(shows(off.screen, "盲目"));

    game_run horn = play(level, START + "l\n" + PICK_UP + APPLY + "^P\n");
    ASSERT_EQ(horn.status, 3) << horn.out;
    EXPECT_TRUE(shows(horn.screen, "何も起きなかった．"));
}

TEST(InPlace, ATinningKitTinsAFreshCorpseAndAnEmptyCanOfGreaseSaysSo) {
    const std::string level = room_with("object 22 10 +3 ( tinning kit\n"
                                        "object 23 10 % corpse [newt]\n"
                                        "object 22 11 +0 ( can of grease\n");
    // the corpse is tinned where it lies, chosen from the floor
    game_run tin = play(level, START + PICK_UP + "l\n" + APPLY + ",\n" + "a\n" + "\n" + "i\n");
    ASSERT_EQ(tin.status, 3) << tin.out;
    EXPECT_TRUE(shows(tin.screen, "イモリの肉の缶詰")) << "a tin in the pack";

    game_run grease = play(level, START + "j\n" + PICK_UP + APPLY + "^P\n");
    ASSERT_EQ(grease.status, 3) << grease.out;
    EXPECT_TRUE(shows(grease.screen, "空っぽ"));
}

TEST(InPlace, TheRifleSelectorCyclesAndAGrenadeGoesOffAfterItsFuse) {
    const std::string level =
        room_with("object 22 10 ) assault rifle\nobject 23 10 blessed ) frag grenade\n");
    game_run rifle = play(level, START + PICK_UP + APPLY + "^P\n");
    ASSERT_EQ(rifle.status, 3) << rifle.out;
    EXPECT_TRUE(shows(rifle.screen, "のセレクターを制限点射モードに変更した．"));
    rifle = play(level, START + PICK_UP + APPLY + APPLY + APPLY + "^P\n");
    EXPECT_TRUE(shows(rifle.screen, "のセレクターを連射モードに変更した．"));

    // a blessed fuse runs four turns: the turn of the pin and three more hold, the fourth blows
    const std::string armed = START + "l\n" + PICK_UP + APPLY;
    game_run held = play(level, armed + "s\ns\n^P\n");
    ASSERT_EQ(held.status, 3) << held.out;
    EXPECT_TRUE(shows(held.screen, "の安全ピンを抜いた．"));
    EXPECT_FALSE(shows(held.screen, "爆発"));
    game_run blown = play(level, armed + "s\ns\ns\ns\ns\n");
    ASSERT_EQ(blown.status, 3) << blown.out;
    EXPECT_TRUE(shows(blown.screen, "何かがあなたのナップザックの中で爆発した！") ||
                shows(blown.screen, "死"))
        << blown.screen;
}

TEST(InPlace, AGrenadeArmedBeforeASaveStillGoesOffOnTimeAfterIt) {
    // armed, one turn waited and saved; then resumed and played on by the keys
    auto resumed = [](const std::string &keys) {
        const std::string level = room_with("object 22 10 blessed ) frag grenade\n");
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, level),
                                                        {"MORVANEOPTIONS", e2e::message_options}};
        const std::vector<std::string> alice = {"-u", "Alice-val-hum-fem"};
        game_run save = run_game(alice, dir.path(), env, START + PICK_UP + APPLY + "s\nS\ny\n");
        EXPECT_EQ(save.status, 0) << save.out << save.screen;
        return run_game(alice, dir.path(), env, "^[\n^[\n" + keys);
    };
    game_run held = resumed("s\n^P\n");
    ASSERT_EQ(held.status, 3) << held.out;
    EXPECT_FALSE(shows(held.screen, "爆発")) << "turns of the fuse are left\n" << held.screen;
    game_run blown = resumed("s\ns\ns\n");
    ASSERT_EQ(blown.status, 3) << blown.out;
    EXPECT_TRUE(shows(blown.screen, "何かがあなたのナップザックの中で爆発した！") ||
                shows(blown.screen, "死"))
        << blown.screen;
}

} // namespace

namespace {

// Random keys among every tool used in place: no crash, no signal, nothing in the panic log.
TEST(InPlace, RandomKeysAmongTheToolsLeaveNothingInThePanicLog) {
    const char *const tools[] = {
        "( stethoscope",     "( towel",         "( blindfold",           "( lenses",
        "( medical kit",     "( unicorn horn",  "+2 ( tinning kit",      "+2 ( can of grease",
        "( tin opener",      "( spoon",         "+2 ( expensive camera", "+2 ( horn of plenty",
        "% eucalyptus leaf", ") assault rifle", ") submachine gun",      ") auto shotgun",
        ") frag grenade",    ") gas grenade",   "* touchstone",          "* whetstone",
        "* flint",           "( brass lantern", "% corpse [newt]",       "% tin",
    };
    std::string lines;
    int n = 0;
    for (const char *t : tools) {
        lines += "object " + std::to_string(22 + n % 9) + " " + std::to_string(9 + n / 9 % 3) +
                 " " + t + "\n";
        n++;
    }
    const std::string level = room_with(lines + "sink 30 9\n");
    for (long clock = 1704067200; clock < 1704067200 + 3 * 86400; clock += 86400) {
        SCOPED_TRACE(clock);
        const std::string keys =
            random_key_lines(4411 + static_cast<uint32_t>(clock % 1000), 10000, "!SQ#\x11\x1A<");
        temp_game_dir dir;
        game_run run = run_game({"-u", "Fuzz-hea-hum-fem"}, dir.path(),
                                {laid_levels(dir, level), {"MORVANE_CLOCK", std::to_string(clock)}},
                                START + ",\n,\n\n" + keys);
        EXPECT_LT(run.status, 128) << "no signal ended the game\n" << run.out.substr(0, 4000);
        EXPECT_TRUE(run.status == 3 || run.status == 0 || run.status == 1) << run.out;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
    }
}

} // namespace
