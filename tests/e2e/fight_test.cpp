// The hero fights through the real binary, on levels laid by hand: the question before a
// peaceful is struck, blows and their messages, kills with their experience and corpses, the
// hidden, the shade, the pudding and the floating eye, a pet's death; and a long stream of
// random keys among monsters.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "run_game.h"
#include "save_bytes.h"

namespace {

// The welcome texts and their --More-- (a hero chosen by name sees one more).
const std::string START = e2e::welcome_escapes;

// A pocket of three squares, the hero on the staircase in its middle at (22, 10) and the one
// square east of him closed on every other side: a monster set there cannot wander off, whatever
// the clock makes of its turns.
std::string pocket_with(const std::string &lines) {
    return std::string("level 1 quiet\n"
                       "\n\n\n\n\n\n\n\n\n"
                       "                    -----\n"
                       "                    |.<.|\n") +
           lines + "                    -----\n";
}

// The options every fight here plays with: the turn counter and experience points shown, and
// ^P showing the message history newest first, so that the last blows are always on its page;
// no starting pet: the fights here are the hero's, with the pets the levels lay.
const char *const OPTIONS = "time,showexp,msg_window:r,pettype:none";

game_run play(const std::string &levels, const std::string &keys,
              const char *who = "Alice-val-hum-fem", const char *clock = "1704067200") {
    temp_game_dir dir;
    return run_game(
        {"-u", who}, dir.path(),
        {laid_levels(dir, levels), {"MORVANEOPTIONS", OPTIONS}, {"MORVANE_CLOCK", clock}}, keys);
}

// Whether the text (a screen dump or a row of it) holds the part; the message shows the text.
using e2e::shows;

int status_number(const game_run &run, const char *label) {
    std::string s = run.screen;
    size_t at = s.rfind(label);
    if (at == std::string::npos) {
        return -1;
    }
    return std::atoi(s.c_str() + at + std::string(label).size());
}

char screen_at(const game_run &run, size_t column, size_t row) {
    std::vector<std::string> rows = rows_of(run.screen);
    if (row >= rows.size() || column >= rows[row].size()) {
        return ' ';
    }
    return rows[row][column];
}

// Blows at the square east of the hero, with the fight prefix, n times; the space after each
// dismisses a --More-- when the blow's messages filled the line (else it is only a key that
// is no command).
std::string fight_east(int n) {
    return repeat_key("F\nl\nsp", n);
}

// The fight east, one blow more each time up to `most`, until the message history holds the
// text: the game after those blows (history closed) and its history. Empty runs when the text
// never came.
struct fight_result {
    game_run game, history;
    int blows = 0;
};
fight_result fight_until_told(const std::string &levels, const std::string &text, int most,
                              const char *who = "Alice-val-hum-fem",
                              const char *clock = "1704067200") {
    fight_result r;
    for (int n = 1; n <= most; n++) {
        r.history = play(levels, START + fight_east(n) + "^P\n", who, clock);
        if (r.history.screen.find(text) != std::string::npos) {
            r.game = play(levels, START + fight_east(n), who, clock);
            r.blows = n;
            return r;
        }
    }
    return fight_result{};
}

TEST(Fight, APeacefulIsAskedAboutAndNoUsesNoTurn) {
    std::string levels = small_room_with("monster 23 10 peaceful coyote\n");
    game_run before = play(levels, START);
    ASSERT_EQ(before.status, 3) << before.out;
    const int turn = status_number(before, "歩:");
    ASSERT_GT(turn, 0) << before.screen;

    game_run asked = play(levels, START + "l\n");
    ASSERT_EQ(asked.status, 3) << asked.out;
    EXPECT_TRUE(shows(rows_of(asked.screen)[0], "本当にコヨーテを攻撃するの？"));

    game_run refused = play(levels, START + "l\nn\n");
    ASSERT_EQ(refused.status, 3) << refused.out;
    EXPECT_EQ(status_number(refused, "歩:"), turn) << refused.screen;
    EXPECT_EQ(screen_at(refused, 23, 11), 'd') << "the coyote is untouched where it was";
}

const char *const CLOCKS[] = {"1704067200", "1717000000", "1760000000"};

TEST(Fight, AKilledCoyoteIsToldOfAndWorthEight) {
    const std::string levels = small_room_with("monster 23 10 asleep coyote\n");
    int hits = 0, misses = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        fight_result r =
            fight_until_told(levels, "あなたはコヨーテを倒した！", 25, "Alice-val-hum-fem", clock);
        ASSERT_GT(r.blows, 0) << "the coyote never died";
        ASSERT_EQ(r.game.status, 3) << r.game.out;
        // the killing blow tells only of the death; those before it of hits and misses
        hits += r.history.screen.find("あなたのコヨーテへの攻撃は命中した") != std::string::npos;
        misses += r.history.screen.find("あなたのコヨーテへの攻撃は外れた．") != std::string::npos;
        // level 1, armour class 7, speed 12, one bite: 1 + 1 and the level for each of the six
        // attack entries
        EXPECT_TRUE(shows(r.game.screen, "経験:1/8"));
        const char left = screen_at(r.game, 23, 11);
        EXPECT_TRUE(left == '%' || left == '.') << r.game.screen;
    }
    EXPECT_GT(hits, 0) << "no blow short of the last hit on any clock";
    EXPECT_GT(misses, 0) << "no blow missed on any clock";
}

TEST(Fight, ALizardAlwaysLeavesItsCorpseAndAGridBugNever) {
    struct {
        const char *name;
        char leaves;
    } cases[] = {{"lizard", '%'}, {"grid bug", '.'}};
    for (const auto &c : cases) {
        int kills = 0;
        for (const char *clock : CLOCKS) {
            SCOPED_TRACE(std::string(c.name) + " " + clock);
            // it bites back now: on some clocks the hero falls first, and that clock says nothing
            fight_result r =
                fight_until_told(pocket_with(std::string("monster 23 10 asleep ") + c.name + "\n"),
                                 "を倒した！", 30, "Alice-val-hum-fem", clock);
            if (r.blows == 0) {
                continue;
            }
            kills++;
            EXPECT_EQ(screen_at(r.game, 23, 11), c.leaves) << r.game.screen;
        }
        EXPECT_GT(kills, 0) << c.name << " never died";
    }
}

TEST(Fight, AHiddenMonsterUnderAnObjectIsFoundAndNotStruck) {
    std::string levels = small_room_with("object 23 10 * rock\nmonster 23 10 garter snake\n");
    game_run before = play(levels, START);
    ASSERT_EQ(before.status, 3) << before.out;
    EXPECT_NE(screen_at(before, 23, 11), 'S') << "only what it hides under is seen\n"
                                              << before.screen;
    game_run run = play(levels, START + "l\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(rows_of(run.screen)[0], "待て！"));
    EXPECT_TRUE(shows(rows_of(run.screen)[0], "の下にガーター蛇が隠れている！"));
    EXPECT_EQ(screen_at(run, 23, 11), 'S') << run.screen;
    game_run history = play(levels, START + "l\n^P\n");
    EXPECT_EQ(history.screen.find("攻撃は"), std::string::npos) << "no blow was struck\n"
                                                                << history.screen;
}

TEST(Fight, BareHandsPassThroughAShade) {
    // a tourist keeps her darts for throwing and fights with bare hands; her welcome has one
    // --More-- fewer
    const std::string levels = small_room_with("monster 23 10 asleep shade\n");
    int through = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        game_run run =
            play(levels, "^[\n^[\n" + fight_east(1) + "^P\n", "Alice-tou-hum-fem", clock);
        if (run.status == 1) {
            continue; // the shade, woken, touched her to death first: no history to read
        }
        ASSERT_EQ(run.status, 3) << run.out;
        through += run.screen.find("あなたの攻撃は亡霊をすり抜けた．") != std::string::npos;
        EXPECT_EQ(run.screen.find("倒した"), std::string::npos) << run.screen;
        EXPECT_EQ(run.screen.find("攻撃は命中した"), std::string::npos) << run.screen;
    }
    EXPECT_GT(through, 0);
}

TEST(Fight, AnIronSwordDividesABlackPudding) {
    int divided = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        fight_result r = fight_until_told(small_room_with("monster 23 10 asleep black pudding\n"),
                                          "あなたの攻撃で黒プディングは分裂した！", 6,
                                          "Alice-val-hum-fem", clock);
        if (r.blows) {
            divided++;
            // the copy stands beside the first
            std::vector<std::string> rows = rows_of(r.game.screen);
            int puddings = 0;
            for (const std::string &row : rows) {
                for (char ch : row) {
                    puddings += ch == 'P';
                }
            }
            EXPECT_EQ(puddings, 2) << r.game.screen;
        }
    }
    EXPECT_GT(divided, 0);
}

TEST(Fight, ASeeingFloatingEyeLeavesTheHeroHelpless) {
    // the eye stares back only at a blow it lives through: it has hit points enough for the
    // eight, whatever a blow takes
    const std::string eye = "monster 23 10 hp 60/60 floating eye\n";
    int frozen = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        fight_result r = fight_until_told(small_room_with(eye), "浮遊眼のにらみで動けなくなった！",
                                          8, "Alice-val-hum-fem", clock);
        if (!r.blows) {
            continue;
        }
        frozen++;
        // the helpless hero's turns pass without keys: the blow that froze took many turns
        game_run before =
            play(small_room_with(eye), START + fight_east(r.blows - 1), "Alice-val-hum-fem", clock);
        EXPECT_GT(status_number(r.game, "歩:"), status_number(before, "歩:") + 1) << r.game.screen;
        EXPECT_TRUE(shows(r.history.screen, "また動けるようになった．"));
    }
    EXPECT_GT(frozen, 0);
}

TEST(Fight, AnAcidBlobSplashesTheHeroWhoStrikesIt) {
    int splashed = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        fight_result r = fight_until_told(small_room_with("monster 23 10 asleep acid blob\n"),
                                          "あなたはアシッドブロブの酸を浴びせられた！", 8,
                                          "Alice-val-hum-fem", clock);
        if (!r.blows) {
            continue;
        }
        splashed++;
        // the status line: hit points fallen below the maximum, never below 0
        const int hp = status_number(r.game, "体:");
        size_t open = r.game.screen.find('(', r.game.screen.rfind("体:"));
        ASSERT_NE(open, std::string::npos) << r.game.screen;
        const int most = std::atoi(r.game.screen.c_str() + open + 1);
        EXPECT_GE(hp, 0) << r.game.screen;
        EXPECT_LT(hp, most) << r.game.screen;
    }
    EXPECT_GT(splashed, 0);
}

TEST(Fight, KillingAPetBringsDistantThunder) {
    // every blow at a pet asks first; 'y' strikes
    const std::string levels = pocket_with("monster 23 10 tame asleep kitten\n");
    game_run history;
    for (int n = 1; n <= 30; n++) {
        history = play(levels, START + repeat_key("F\nl\ny\nsp", n) + "^P\n");
        if (history.screen.find("を倒した！") != std::string::npos) {
            break;
        }
    }
    EXPECT_TRUE(shows(history.screen, "子猫を倒した！"));
    EXPECT_TRUE(shows(history.screen, "あなたは遠くで雷鳴を聞いた．．．"));
}

TEST(Fight, WalkingIntoAPetTradesPlaces) {
    // now and then a pet will not give way and the hero stops before it, both where they were;
    // else they trade places, which at least one of the clocks must show
    int traded = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        game_run run = play(small_room_with("monster 23 10 tame kitten\n"), START + "l\n",
                            "Alice-val-hum-fem", clock);
        ASSERT_EQ(run.status, 3) << run.out;
        if (shows(rows_of(run.screen)[0], "あなたは止まった．行く手に子猫がいる！")) {
            EXPECT_EQ(screen_at(run, 22, 11), '@') << run.screen;
            EXPECT_EQ(screen_at(run, 23, 11), 'f') << run.screen;
            continue;
        }
        traded++;
        EXPECT_EQ(screen_at(run, 23, 11), '@') << run.screen;
        EXPECT_EQ(screen_at(run, 22, 11), 'f') << run.screen;
    }
    EXPECT_GT(traded, 0);
}

// A room full of monsters that answer blows in their own ways, and 10,000 random keys on each
// of several clocks: the game may end, but never crashes or reports an internal error.
TEST(Fight, RandomKeysAmongMonstersNeverBreakTheGame) {
    const std::string levels = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    --------------------\n"
                               "                    |..................|\n"
                               "monster 24 9 jackal\n"
                               "monster 27 9 floating eye\n"
                               "monster 30 9 acid blob\n"
                               "monster 33 9 peaceful coyote\n"
                               "monster 36 9 tame kitten\n"
                               "                    |.<................|\n"
                               "object 25 10 * rock\n"
                               "monster 25 10 garter snake\n"
                               "monster 28 10 black pudding\n"
                               "monster 31 10 shade\n"
                               "monster 34 10 gas spore\n"
                               "                    |..................|\n"
                               "monster 24 11 brown mold\n"
                               "monster 29 11 lichen\n"
                               "monster 32 11 yellow mold\n"
                               "monster 35 11 paper golem\n"
                               "                    |..................|\n"
                               "                    --------------------\n";
    // no shell, save, quit, extended command (its quit), suspend or stairs up out of the dungeon
    const std::string skip = "!SQ#\x11\x1A<";
    for (const char *clock : {"1704067200", "1717000000", "1760000000"}) {
        SCOPED_TRACE(clock);
        const std::string keys = random_key_lines(4242, 10000, skip);
        temp_game_dir dir;
        game_run run = run_game({"-u", "Fuzz-val-hum-fem"}, dir.path(),
                                {laid_levels(dir, levels), {"MORVANE_CLOCK", clock}}, START + keys);
        EXPECT_LT(run.status, 128) << "no signal ended the game\n" << run.out.substr(0, 4000);
        EXPECT_TRUE(run.status == 3 || run.status == 0 || run.status == 1) << run.out;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
    }
}

// An air elemental of three hit points swallows the hero, who kills it from inside: the word of
// the kill waits on a --More-- as the screen is drawn again outside. A hang-up there saves a
// hero let out, his holder gone (the sanitizer build stopped the save at a reading of the freed
// engulfer), and the save restores to the map with the hero on it.
TEST(Fight, AHangupAtTheKillOfTheEngulferFromInsideSavesTheHeroLetOut) {
    const std::string levels = "level 1 quiet\n"
                               "hero hp 100\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.<........|\n"
                               "                    |..........|\n"
                               "                    ------------\n"
                               "monster 27 10 hp 3/3 air elemental\n";
    const std::vector<std::string> args = {"-n", "-u", "Alice-val-hum-fem"};
    auto env_of = [&](const temp_game_dir &dir) {
        return std::map<std::string, std::string>{laid_levels(dir, levels), no_pet()};
    };
    auto game = [&](const std::string &keys) {
        temp_game_dir dir;
        return run_game(args, dir.path(), env_of(dir), keys);
    };
    // waited for until swallowed, each --More-- taken away, then blows until the kill is told
    std::string keys = "^[\n^[\n";
    game_run run = game(keys);
    for (int i = 0; i < 30 && !shows(e2e::top_of(run), "倒した"); i++) {
        const bool inside = run.screen.find("/-\\") != std::string::npos;
        keys += e2e::top_of(run).find("--More--") != std::string::npos ? "sp\n"
                : inside                                               ? "l\n"
                                                                       : "s\n";
        run = game(keys);
    }
    ASSERT_TRUE(shows(e2e::top_of(run), "大気の精霊を倒した！--More--")) << run.screen;

    temp_game_dir dir;
    const std::map<std::string, std::string> env = env_of(dir);
    run_game(args, dir.path(), env, keys + "hangup\n");
    ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty()) << "the hang-up saved the game";
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
    EXPECT_EQ(e2e::resave_fault(args, dir, env, "Alice.sav"), "");
    const game_run back = run_game(args, dir.path(), env, "sp\n");
    EXPECT_EQ(back.screen.find("/-\\"), std::string::npos) << back.screen;
    EXPECT_TRUE(shows(back.screen, "@")) << back.screen;
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}

TEST(WieldedPotion, OneOfTheStackBreaksOnTheMonsterAndTheBlowGoesOn) {
    // a healer wields her four potions of healing and strikes the jackal beside her; the one
    // that breaks is gone before the rest of the blow is worked out
    // (a blow may miss as the clock falls: she strikes the jackal, laid asleep so that it stays
    // beside her, again until one lands, and the stack she sees after that blow is one potion
    // less)
    const std::string four = "e - 4本の呪われていない回復の薬(装備している)";
    game_run run;
    for (int blows = 1; blows <= 10; blows++) {
        run = play_laid(small_room_with("monster 23 10 asleep jackal\n"),
                        "sp\nsp\nw\ne\n" + repeat_key("F\nl\nsp\nsp\nsp", blows) + "i\n",
                        "Hana-hea-hum-fem");
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        if (run.screen.find(four) == std::string::npos) {
            break;
        }
    }
    EXPECT_NE(run.screen.find("e - 3本の呪われていない回復の薬(装備している)"), std::string::npos)
        << run.screen;
}

} // namespace
