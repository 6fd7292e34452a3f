// The ball and chain through the real binary, on levels laid by hand: a scroll of punishment
// chains the hero, walking drags the ball, an overloaded hero cannot drag it, and ball and
// chain go down the stairs and come back with a restored game.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "run_game.h"
#include "save_bytes.h"

namespace {

using e2e::shows;

// A room of two levels: on the first the hero steps from the up staircase at (22, 10) onto
// (22, 11), where the scroll and the lines given lie, with the down stairs at (23, 12); the
// second level's up staircase is at (22, 10), open floor east of it.
std::string chained_levels(const std::string &lines = "") {
    const std::string room = "\n\n\n\n\n\n\n\n"
                             "                    ------------\n"
                             "                    |..........|\n"
                             "                    |.<........|\n"
                             "                    |..........|\n"
                             "                    |..>.......|\n"
                             "                    ------------\n";
    // hit points enough for any fall down the stairs with the ball
    return "level 1 quiet\nhero hp 100\nobject 22 11 ? punishment\n" + lines + room +
           "level 2 quiet\n" + room;
}

const char *const VALKYRIE = "Alice-val-hum-fem";
// Nothing is picked up by walking over it: the ball stays where it lies.
const std::pair<std::string, std::string> OPTIONS = {"MORVANEOPTIONS",
                                                     "time,pettype:none,!autopickup"};

game_run play(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", VALKYRIE}, dir.path(), {laid_levels(dir, levels), OPTIONS},
                    greeting_keys + named_keys(keys));
}

// The screen's row of the map's row y.
std::string map_row(const game_run &run, int y) {
    std::vector<std::string> rows = rows_of(run.screen);
    return y + 1 < int(rows.size()) ? rows[y + 1] : std::string();
}

// Picks up the scroll, reads it (the letter after the kit's) and walks east.
std::string read_then(const std::string &letter, const std::string &keys) {
    return "j," + std::string("r") + letter + keys;
}

std::string scroll_letter(const std::string &levels) {
    game_run run = play(levels, "j,");
    return std::string(1, letter_of(run.screen, "巻物"));
}

TEST(BallAndChain, ThePunishedHeroDragsTheBall) {
    const std::string levels = chained_levels();
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    game_run run = play(levels, read_then(s, ""));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは不作法のため罰を受けた！"));

    // two steps leave the ball where it lay and stretch the chain; the third drags it
    run = play(levels, read_then(s, "ll"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(map_row(run, 11).substr(20, 6), "|.0_@.") << run.screen;
    run = play(levels, read_then(s, "lll"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(map_row(run, 11).substr(20, 7), "|..0_@.") << run.screen;
}

// Where the hero stands on the screen and whether the chain lies on a square next to him.
bool chain_beside_hero(const game_run &run) {
    return around_hero(run.screen).find('_') != std::string::npos;
}

// With the ball in hand the chain follows the hero step by step, in every direction, and the
// game saved then is one its restore takes.
TEST(BallAndChain, TheChainFollowsTheHeroWhoCarriesTheBall) {
    const std::string levels = chained_levels();
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    // the ball lies under the hero once the scroll is read; the walk goes east, then round
    const std::string walk = "llllunjhhy";
    for (size_t steps = 1; steps <= walk.size(); steps++) {
        SCOPED_TRACE(walk.substr(0, steps));
        game_run run = play(levels, read_then(s, "," + walk.substr(0, steps)));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(chain_beside_hero(run)) << run.screen;
    }
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, levels), OPTIONS};
    // (without the news, so that the restores meet their hang-up in the game)
    run_game({"-n", "-u", VALKYRIE}, dir.path(), env,
             greeting_keys + named_keys(read_then(s, "," + walk)) + "hangup\n");
    EXPECT_EQ(e2e::resave_fault({"-n", "-u", VALKYRIE}, dir, env, "Alice.sav"), "");
}

// A ball thrown (or fired) from the pack stays chained: it pulls the hero after it, and the game
// saved then is one its restore takes.
TEST(BallAndChain, AThrownBallPullsTheHeroAfterIt) {
    const std::string levels = chained_levels();
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    game_run carried = play(levels, read_then(s, ","));
    ASSERT_EQ(carried.status, 3) << carried.out;
    const char ball = letter_of(carried.screen, "重い鉄球");
    ASSERT_NE(ball, 0) << carried.screen;
    for (const char *how : {"t", "f"}) {
        SCOPED_TRACE(how);
        // (firing with nothing quivered asks what to throw: the ball)
        const std::string keys =
            read_then(s, "," + std::string(how) + (how[0] == 'f' ? "_" : "") + ball + "l");
        game_run run = play(levels, keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(map_row(run, 11).find("@0"), std::string::npos) << run.screen;

        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, levels), OPTIONS};
        run_game({"-n", "-u", VALKYRIE}, dir.path(), env,
                 greeting_keys + named_keys(keys) + "hangup\n");
        EXPECT_EQ(e2e::resave_fault({"-n", "-u", VALKYRIE}, dir, env, "Alice.sav"), "");
    }
}

TEST(BallAndChain, AStressedHeroCannotDragTheBall) {
    // the rocks lie west of the scroll, to be picked up after the reading
    const std::string levels = chained_levels("object 21 11 140 * rock\n");
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    game_run run = play(levels, read_then(s, "h,"));
    ASSERT_EQ(run.status, 3) << run.out;
    ASSERT_TRUE(shows(run.screen, "圧迫")) << "the rocks make the hero stressed";
    run = play(levels, read_then(s, "h,l_lll"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run),
                      "あなたはそれだけの荷物を持ったまま重い鉄球をひきずることができない．"));
    EXPECT_EQ(map_row(run, 11).substr(20, 6), "|.0_@.") << run.screen;
}

// A jump lands the hero three squares from where he leapt, out of the ball's reach: ball and
// chain come along to the landing, not to the square the chain lay on, and the game saved then
// is one its restore takes.
TEST(BallAndChain, AJumpOutOfTheBallsReachTakesBallAndChainToTheLanding) {
    // the jumping boots lie two squares east of the scroll
    const std::string levels = chained_levels("object 24 11 [ jumping boots\n");
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    // two steps east stretch the chain (ball, chain, hero), the boots are put on
    game_run shod = play(levels, read_then(s, "ll,"));
    ASSERT_EQ(shod.status, 3) << shod.out;
    const char boots = letter_of(shod.screen, "靴");
    ASSERT_NE(boots, 0) << shod.screen;
    // then the jump command (M-j) to three squares east
    const std::string keys = greeting_keys +
                             named_keys(read_then(s, "ll," + std::string("W") + boots)) + "0xea\n" +
                             named_keys("lll.");
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, levels), OPTIONS};
    game_run run = run_game({"-u", VALKYRIE}, dir.path(), env, keys);
    ASSERT_EQ(run.status, 3) << run.out;
    // nothing is left behind where the chain lay: the hero stands on both
    EXPECT_EQ(map_row(run, 11).substr(20, 9), "|......@.") << run.screen;

    temp_game_dir saved;
    const std::map<std::string, std::string> saved_env = {laid_levels(saved, levels), OPTIONS};
    run_game({"-n", "-u", VALKYRIE}, saved.path(), saved_env, keys + "hangup\n");
    EXPECT_EQ(read_file(saved.file("paniclog")), "") << "the save found nothing to put right";
    EXPECT_EQ(e2e::resave_fault({"-n", "-u", VALKYRIE}, saved, saved_env, "Alice.sav"), "");
}

// A game hung up in the middle of a move (at a --More-- the move's messages bring) and restored:
// the writer found nothing to put right, ball and chain lie with the hero in the restored game,
// and that game saves again as it was.
struct hung_up_move {
    std::string levels;
    std::string keys;     // up to the --More-- the hang-up comes at
    std::string more;     // what the top line shows there
    bool trap_told_first; // looking at the hero's square tells of a trap before the objects
};

void expect_hang_up_keeps_ball_and_chain(const hung_up_move &m) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, m.levels), OPTIONS};
    game_run run = run_game({"-n", "-u", VALKYRIE}, dir.path(), env, m.keys);
    ASSERT_EQ(run.status, 3) << run.out;
    ASSERT_TRUE(shows(top_row(run), m.more + "--More--")) << run.screen;

    temp_game_dir saved;
    const std::map<std::string, std::string> saved_env = {laid_levels(saved, m.levels), OPTIONS};
    run_game({"-n", "-u", VALKYRIE}, saved.path(), saved_env, m.keys + "hangup\n");
    EXPECT_EQ(read_file(saved.file("paniclog")), "") << "the save found nothing to put right";
    EXPECT_EQ(e2e::resave_fault({"-n", "-u", VALKYRIE}, saved, saved_env, "Alice.sav"), "");
    // what lies here once the restore's greeting is taken away (the game is not saved again)
    game_run restored = run_game({"-n", "-u", VALKYRIE}, saved.path(), saved_env,
                                 std::string("sp\n:\n") + (m.trap_told_first ? "sp\n" : ""));
    ASSERT_EQ(restored.status, 3) << restored.out;
    EXPECT_TRUE(shows(restored.screen, "鉄の鎖")) << restored.screen;
    EXPECT_TRUE(shows(restored.screen, "重い鉄球")) << restored.screen;
}

// A jump over two seen traps tells the first at the second: the hero is on his way there, two
// squares from where he leapt, and ball and chain go with him, where they were left behind out of
// his reach and the save told it and laid them at his feet.
TEST(BallAndChain, AHangUpInTheMiddleOfAJumpFindsBallAndChainWithTheHero) {
    const std::string levels = chained_levels("object 24 11 [ jumping boots\n"
                                              "trap 25 11 seen squeaky board\n"
                                              "trap 26 11 seen squeaky board\n");
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    game_run shod = play(levels, read_then(s, "ll,"));
    ASSERT_EQ(shod.status, 3) << shod.out;
    const char boots = letter_of(shod.screen, "靴");
    ASSERT_NE(boots, 0) << shod.screen;
    // ball, chain and hero in a row; the jump (M-j) three squares east
    const std::string keys = greeting_keys +
                             named_keys(read_then(s, "ll," + std::string("W") + boots)) + "0xea\n" +
                             named_keys("lll.");
    expect_hang_up_keeps_ball_and_chain(
        {levels, keys, "あなたはきしむ床板の真上を通過した．", true});
}

// Falling through a trap door with the ball in hand, the hero drops it on arrival: ball and chain
// are between the levels then, and a save there keeps them, where it lost both.
TEST(BallAndChain, AHangUpInTheMiddleOfAFallKeepsBallAndChain) {
    const std::string levels = chained_levels("trap 23 11 trap door\n");
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    const std::string keys = greeting_keys + named_keys(read_then(s, ",l"));
    expect_hang_up_keeps_ball_and_chain(
        {levels, keys, "落し扉があなたの足元に開いた！  驚いてあなたは鉄球を落した．", false});
}

// A drawbridge that closes on the hero in its doorway crushes him or, when he jumps clear,
// carries him onto its span over the moat: ball and chain come along, where they stayed out of
// his reach on the far side of the wall. The hero's jump is drawn: the clocks are tried in turn
// for one where he makes it.
TEST(BallAndChain, ADrawbridgeClosingOnTheHeroCarriesBallAndChainWithHim) {
    // the hero walks from the stairs up through the doorway, picks up the wand and the scroll in
    // the corridor, reads it and comes back down: ball, chain and hero in a line through the wall
    std::string levels = "level 1 quiet\nhero hp 100\nobject 25 7 ? punishment\n"
                         "object 25 8 +5 / locking\ndrawbridge 25 10 north open\n"
                         "\n\n\n\n\n\n\n"
                         "                         #\n"
                         "                         #\n"
                         "                    ------------\n"
                         "                    |..........|\n"
                         "                    |..........|\n"
                         "                    |....<.....|\n"
                         "                    |..........|\n"
                         "                    ------------\n";
    const std::string keys = "kkkk,k,";
    bool carried = false;
    for (int n = 0; n < 24 && !carried; n++) {
        const std::string clock = std::to_string(1704067200L + 86413L * n);
        SCOPED_TRACE(clock);
        const auto env_in = [&](const temp_game_dir &dir) {
            std::map<std::string, std::string> env = {laid_levels(dir, levels), OPTIONS};
            env["MORVANE_CLOCK"] = clock;
            return env;
        };
        temp_game_dir looked;
        game_run picked = run_game({"-n", "-u", VALKYRIE}, looked.path(), env_in(looked),
                                   greeting_keys + named_keys(keys + "i"));
        const char scroll = letter_of(picked.screen, "と書かれた巻物");
        const char wand = letter_of(picked.screen, "の杖");
        if (!scroll || !wand) {
            continue; // (a kit that takes the letters differently)
        }
        // the scroll read, its --More-- taken away, back to the doorway, the wand zapped south
        const std::string zap =
            greeting_keys + named_keys(keys + "r" + scroll + "_jjz" + wand + "j_");
        temp_game_dir zapped;
        game_run run = run_game({"-n", "-u", VALKYRIE}, zapped.path(), env_in(zapped), zap);
        if (run.status != 3 || !shows(top_row(run), "あなたは岩のように沈んだ．")) {
            continue; // crushed by the portcullis
        }
        carried = true;
        temp_game_dir saved;
        const std::map<std::string, std::string> saved_env = env_in(saved);
        run_game({"-n", "-u", VALKYRIE}, saved.path(), saved_env, zap + "hangup\n");
        EXPECT_EQ(read_file(saved.file("paniclog")), "") << "the save found nothing to put right";
        EXPECT_EQ(e2e::resave_fault({"-n", "-u", VALKYRIE}, saved, saved_env, "Alice.sav"), "");
    }
    EXPECT_TRUE(carried) << "on some clock the hero jumps clear onto the span";
}

// A room made dark round a punished hero (a cursed scroll of light) lifts ball and chain while
// the squares go dark and lays them down again where they lay, where they were laid on the map's
// corner, out of the hero's reach, and the save told it.
TEST(BallAndChain, DarknessRoundTheHeroLeavesBallAndChainWhereTheyLay) {
    // the scroll of light lies two squares east of the punishment, the walk there stretches the
    // chain: ball, chain, hero
    const std::string levels = chained_levels("object 24 11 cursed ? light\n");
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    game_run picked = play(levels, read_then(s, "ll,"));
    ASSERT_EQ(picked.status, 3) << picked.out;
    const char light = letter_of(picked.screen, "巻物");
    ASSERT_NE(light, 0) << picked.screen;
    const std::string keys =
        greeting_keys + named_keys(read_then(s, "ll,r" + std::string(1, light)));
    game_run run = play(levels, read_then(s, "ll,r" + std::string(1, light)));
    ASSERT_EQ(run.status, 3) << run.out;
    // (the ball two squares off lies in the dark now, out of sight)
    EXPECT_NE(map_row(run, 11).find("_@"), std::string::npos) << run.screen;

    temp_game_dir saved;
    const std::map<std::string, std::string> env = {laid_levels(saved, levels), OPTIONS};
    run_game({"-n", "-u", VALKYRIE}, saved.path(), env, keys + "hangup\n");
    EXPECT_EQ(read_file(saved.file("paniclog")), "") << "the save found nothing to put right";
    EXPECT_EQ(e2e::resave_fault({"-n", "-u", VALKYRIE}, saved, env, "Alice.sav"), "");
}

TEST(BallAndChain, BallAndChainGoDownTheStairsAndSurviveARestore) {
    const std::string levels = chained_levels();
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    // with the ball lying on the floor the hero tumbles down; the message names the stairs
    game_run run = play(levels, read_then(s, "n>"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは階段を転げ落ちた．"));
    // with the ball in hand it falls from the hands first
    run = play(levels, read_then(s, "llhh,n>"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは鉄球を手から落してしまった．"));

    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, levels), OPTIONS};
    // spaces take away what the fall told, and any left over are no command
    run = run_game({"-u", VALKYRIE}, dir.path(), env,
                   greeting_keys + named_keys(read_then(s, "n>______lllSy")));
    ASSERT_EQ(run.status, 0) << run.out << run.screen;
    run = run_game({"-u", VALKYRIE}, dir.path(), env, greeting_keys + named_keys("l"));
    ASSERT_EQ(run.status, 3) << run.out;
    // on the second level the ball follows the hero who walked on east of the staircase
    EXPECT_EQ(map_row(run, 10).substr(23, 4), ".0_@") << run.screen;
}

TEST(BallAndChain, SavedWhileEngulfedTheyComeBackAndLieOnTheMapOnceExpelled) {
    // a dust vortex swallows the punished hero: her chain, and the ball she does not carry, are
    // off the map while she is inside, and a save then keeps them all the same
    const std::string levels = chained_levels("monster 25 11 dust vortex\n");
    const std::string s = scroll_letter(levels);
    ASSERT_NE(s[0], 0);
    auto engulfed = [](const game_run &run) { return shows(run.screen, "|@|"); };
    std::string keys;
    for (int turns = 1; turns <= 8 && keys.empty(); turns++) {
        std::string wait = "_";
        for (int i = 0; i < turns; i++) {
            wait += "s_";
        }
        game_run run = play(levels, read_then(s, wait));
        ASSERT_EQ(run.status, 3) << run.out;
        if (engulfed(run)) {
            keys = read_then(s, wait);
        }
    }
    ASSERT_FALSE(keys.empty()) << "the vortex swallows her";

    std::string blows;
    for (int i = 0; i < 20; i++) {
        blows += "Fh__";
    }
    struct after {
        const char *what;
        std::string keys;
    } afters[] = {
        {"restored inside the vortex", ""},
        {"out of it again, three steps east", blows + "lll"},
    };
    for (const after &a : afters) {
        SCOPED_TRACE(a.what);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, levels), OPTIONS};
        game_run run =
            run_game({"-u", VALKYRIE}, dir.path(), env, greeting_keys + named_keys(keys + "Sy"));
        ASSERT_EQ(run.status, 0) << run.out << run.screen;
        run = run_game({"-u", VALKYRIE}, dir.path(), env, greeting_keys + named_keys(a.keys));
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        if (a.keys.empty()) {
            EXPECT_TRUE(engulfed(run)) << "the map shows the inside of the vortex\n" << run.screen;
        } else {
            // the ball lay where she came out and was dragged one square behind the chain
            EXPECT_NE(map_row(run, 11).find("0_@"), std::string::npos) << run.screen;
        }
    }
}

} // namespace
