// Hunger and eating through the real binary on rooms laid by hand: the hunger states on the
// status line and the faint, starving to death, a food ration's meal, a meal broken off and
// resumed (also across a save), rotten and helpful corpses, and a tin of spinach.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "run_game.h"
#include "support/seen.h"

namespace {

// The room of room_level with what a test lays in it (lines "object ..." or "monster ...").
std::string room_with(const std::string &things) {
    std::string s = room_level;
    size_t at = s.find('\n') + 1;
    return s.substr(0, at) + things + s.substr(at);
}

const std::string greet = "sp\nsp\nsp\nsp\n";

// A valkyrie (food ration 'd') with the turn counter shown.
game_run play(const std::string &things, const std::string &keys,
              const char *clock = "1704067200") {
    temp_game_dir dir;
    return run_game(
        {"-u", "Alice-val-hum-fem"}, dir.path(),
        {laid_levels(dir, room_with(things)), {"MORVANEOPTIONS", "time"}, {"MORVANE_CLOCK", clock}},
        greet + keys);
}

// Clocks for what falls to chance: a ration now and then turns out rotten as its meal
// begins, and then there is no meal to break off.
const char *const CLOCKS[] = {"1704067200", "1717000000", "1720000000", "1740000000",
                              "1760000000", "1770000000", "1780000000", "1790000000"};
const char *const ROTTEN = "ゲェ！腐った食料だ！";

// The letter of what she picks up from the square east of the stairs, as a key of the script.
std::string picked() {
    static const char letter = letter_after_pack(play("", "i\n").screen);
    return std::string(1, letter) + "\n";
}

std::string row(const game_run &run, int n) {
    std::vector<std::string> rows = rows_of(run.screen);
    return n < static_cast<int>(rows.size()) ? rows[n] : std::string();
}

std::string status2(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    for (size_t i = rows.size(); i-- > 0;) {
        if (rows[i].find("歩:") != std::string::npos) {
            return rows[i];
        }
    }
    return "";
}

long turn_of(const game_run &run) {
    std::string s = status2(run);
    size_t at = s.find("歩:");
    return at == std::string::npos ? -1 : std::atol(s.c_str() + at + 4);
}

// A count and a command, one key a line.
std::string counted(int n, char cmd) {
    return one_key_a_line(std::to_string(n) + cmd);
}

TEST(EatE2e, HungerStatesShowOnTheStatusLineAndWeakToFaintingFaintsAtOnce) {
    // each counted search runs until the hunger message breaks it off
    struct stage {
        int searches;
        const char *top;  // a part of the top line
        const char *word; // the status line's hunger word
        long turn;
    };
    const stage stages[] = {
        {1, "", "", 2},
        {900, "あなたは空腹感をおぼえはじめた．", "ぺこぺこ", 751},
        {200, "ワルキューレには至急食料が必要だ！", "衰弱", 851},
        {200, "あなたは腹が減って倒れた．", "卒倒", -1},
    };
    // the first stop after turn 600 is when her exercise is weighed, and what it tells (a
    // few lines at most, as the clock falls) may wait behind a --More--: the spaces before each
    // search take it away, and are else only keys that are no command and take no time
    std::string keys;
    for (const stage &s : stages) {
        SCOPED_TRACE(s.searches);
        keys += "sp\nsp\nsp\nsp\n" + counted(s.searches, 's');
        game_run run = play("", keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(row(run, 0).find(s.top), std::string::npos) << run.screen;
        if (*s.word) {
            EXPECT_NE(status2(run).find(s.word), std::string::npos) << run.screen;
        } else {
            for (const char *w : {"満腹", "ぺこぺこ", "衰弱", "ふらふら", "卒倒"}) {
                EXPECT_EQ(status2(run).find(w), std::string::npos) << w << run.screen;
            }
        }
        if (s.turn > 0) {
            EXPECT_EQ(turn_of(run), s.turn) << run.screen;
        }
    }
}

TEST(EatE2e, AHeroWhoNeverEatsStarvesToDeathAndTheGameEnds) {
    // each counted search runs until hunger or a faint breaks it off; a space clears what was
    // said before the next
    temp_game_dir dir;
    std::string keys = greet;
    for (int i = 0; i < 30; i++) {
        keys += "sp\n" + counted(1000, 's');
    }
    game_run run = run_game(
        {"-u", "Alice-val-hum-fem"}, dir.path(),
        {laid_levels(dir, room_with("")), {"MORVANEOPTIONS", "time,disclose:-i -a -v -g -c"}},
        keys + repeat_key("sp", 8));
    EXPECT_EQ(run.status, 0) << run.out << run.screen;
    // the score list of the end, and the log of every game ended
    EXPECT_NE(run.out.find("食料"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("不足で餓死した．"), std::string::npos) << run.out;
    const std::string log = test_support::as_utf8(read_file(dir.file("logfile")));
    EXPECT_NE(log.find("Alice,食料不足で餓死した Conduct="), std::string::npos) << log;
}

TEST(EatE2e, AFoodRationTakesItsTurnsAndIsEatenUp) {
    // 700 turns leave 200 nutrition: the ration tastes its best and fills no one to bursting;
    // a blessed one, picked up on the way, never turns rotten with its age
    const std::string ration = "object 23 11 blessed % food ration\n";
    game_run before = play(ration, "l\n" + counted(700, 's'));
    ASSERT_EQ(before.status, 3) << before.out;
    game_run run = play(ration, "l\n" + counted(700, 's') + "e\n" + picked());
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "この食べ物は本当に申し分ない！  あなたは携帯食を食べ終えた．")
        << run.screen;
    // five bites and the turn that swallows the rest
    EXPECT_EQ(turn_of(run) - turn_of(before), 6) << run.screen;
    run = play(ration, "l\n" + counted(700, 's') + "e\n" + picked() + "i\n");
    EXPECT_EQ(run.screen.find(picked().substr(0, 1) + " - "), std::string::npos) << run.screen;
}

TEST(EatE2e, AMealBrokenOffByAMonsterIsResumedAndKeepsWhatWasEaten) {
    const std::string newt = "monster 23 12 newt\n";
    int broken_off = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        game_run run = play(newt, "e\nd\n", clock);
        ASSERT_EQ(run.status, 3) << run.out;
        if (row(run, 0).rfind(ROTTEN, 0) == 0) {
            continue;
        }
        broken_off++;
        // what the newt does next may wait behind a --More--: the spaces take it away (else
        // they are only keys that are no command and take no time)
        EXPECT_EQ(row(run, 0).rfind("あなたは携帯食を食べるのを中断した．", 0), 0u) << run.screen;
        run = play(newt, "e\nd\nsp\nsp\ni\n", clock);
        EXPECT_NE(run.screen.find("d - 呪われていない食べかけの携帯食"), std::string::npos)
            << run.screen;
        run = play(newt, "e\nd\nsp\nsp\ne\nd\n", clock);
        EXPECT_EQ(row(run, 0).rfind("あなたは食事を再開した．", 0), 0u) << run.screen;
    }
    EXPECT_GT(broken_off, 0);
}

TEST(EatE2e, AMealBrokenOffAndSavedIsResumedInTheRestoredGame) {
    int resumed = 0;
    for (const char *clock : CLOCKS) {
        SCOPED_TRACE(clock);
        if (row(play("monster 23 12 newt\n", "e\nd\n", clock), 0).rfind(ROTTEN, 0) == 0) {
            continue;
        }
        resumed++;
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {
            laid_levels(dir, room_with("monster 23 12 newt\n")),
            {"MORVANEOPTIONS", "time"},
            {"MORVANE_CLOCK", clock}};
        const std::vector<std::string> alice = {"-u", "Alice-val-hum-fem"};
        game_run saved = run_game(alice, dir.path(), env, greet + "e\nd\nsp\nsp\nS\ny\n");
        ASSERT_EQ(saved.status, 0) << saved.out << saved.screen;
        ASSERT_TRUE(std::filesystem::exists(dir.file("Alice.sav")));
        game_run run = run_game(alice, dir.path(), env, greet + "e\nd\n");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(row(run, 0).rfind("あなたは食事を再開した．", 0), 0u) << run.screen;
    }
    EXPECT_GT(resumed, 0);
}

TEST(EatE2e, AnOldCorpseIsRottenAndMakesTheHeroIll) {
    // picked up at once, then left to lie in the pack for two hundred turns: old enough to be
    // rotten, not so old that it has rotted away
    game_run run =
        play("object 23 11 % corpse [jackal]\n", "l\n" + counted(200, 's') + "e\n" + picked());
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0).rfind("オェ！この肉は腐っている！", 0), 0u) << run.screen;
    run = play("object 23 11 % corpse [jackal]\n",
               "l\n" + counted(200, 's') + "e\n" + picked() + "sp\nsp\nsp\ni\n");
    EXPECT_EQ(run.screen.find("ジャッカルの死体"), std::string::npos) << run.screen;
}

TEST(EatE2e, ACorpseLeftLongEnoughRotsAwayInThePack) {
    game_run run = play("object 23 11 % corpse [jackal]\n", "l\n" + counted(400, 's') + "i\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.screen.find("ジャッカルの死体"), std::string::npos) << run.screen;
}

TEST(EatE2e, AFreshCorpseCanGrantItsSpeciesIntrinsic) {
    // a floating eye always gives telepathy to whoever eats it; how the meal tasted comes first,
    // so the whole history is read
    temp_game_dir dir;
    game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                            {laid_levels(dir, room_with("object 23 11 % corpse [floating eye]\n")),
                             {"MORVANEOPTIONS", "time,msg_window:full"}},
                            greet + "l\ne\n" + picked() + "sp\nsp\n^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.screen.find("あなたは浮遊眼の死体を食べ終えた．"), std::string::npos)
        << run.screen;
    EXPECT_NE(run.screen.find("あなたは奇妙な精神的鋭さを感じた．"), std::string::npos)
        << run.screen;
}

// The strength the status line shows ("18", "18/02").
std::string strength(const game_run &run) {
    size_t at = run.screen.find("強:");
    if (at == std::string::npos) {
        return "";
    }
    at += std::string("強:").size();
    return run.screen.substr(at, run.screen.find(' ', at) - at);
}

TEST(EatE2e, ASpinachTinGivesStrengthAndSixHundredNutrition) {
    game_run before = play("object 23 11 +1 % tin\n", "l\n");
    ASSERT_EQ(before.status, 3) << before.out;
    // a valkyrie's strength is 18 or more, as her clock draws it
    const std::string was = strength(before);
    ASSERT_EQ(was.rfind("18", 0), 0u) << before.screen;
    game_run run = play("object 23 11 +1 % tin\n", "l\ne\n" + picked() + "sp\nsp\ny\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(row(run, 0), "ポパイのような気分になった！") << run.screen;
    // strength of 18 or 18/xx rises by a random step of the hundredths
    EXPECT_NE(strength(run), was) << run.screen;
    EXPECT_EQ(strength(run).rfind("18/", 0), 0u) << run.screen;
    // 900 less the turns spent, and 600: satiated
    EXPECT_NE(status2(run).find("満腹"), std::string::npos) << run.screen;
    run = play("object 23 11 +1 % tin\n", "l\ne\n" + picked() + "sp\nsp\ny\ni\n");
    EXPECT_EQ(run.screen.find("缶詰"), std::string::npos) << run.screen;
}

TEST(EatE2e, OneOfAStackIsEatenAndTheRestStaysTheStackItWasWithItsName) {
    // the piece begun is split off and put back by itself: the merge checks that keep it apart
    // read the stack's name where it lies (under the sanitizer build a read past the piece
    // ends the game); a pill may leave the hero seeing things, which renames every kind but not
    // the count
    struct row {
        const char *what;
        const char *object;
        bool named;
        const char *left; // in the pack's line of the stack afterwards
        const char *gone; // not in it
    } rows[] = {
        {"three named pills", "3 % pill", true, "2錠の", "3錠"},
        {"two named pills", "2 % pill", true, "", "錠の"},
        {"three pills", "3 % pill", false, "2錠の", "3錠"},
        {"three named corpses", "3 % corpse [newt]", true, "2体の", "3体"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        const std::string object = std::string("object 23 11 ") + r.object + "\n";
        const std::string name =
            r.named ? "0x23\nname\n^J\ny\n" + picked() + "Gorgonzola\n^J\n" : "";
        game_run named = play(object, "l\n" + name + "i\n");
        ASSERT_EQ(named.status, 3) << named.out;
        if (r.named) {
            ASSERT_TRUE(test_support::holds(named.screen, "Gorgonzolaと名づけられた"));
        }
        game_run run = play(object, "l\n" + name + "e\n" + picked() + repeat_key("sp", 3) + "i\n");
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_EQ(run.out.find("Sanitizer"), std::string::npos) << run.out;
        const size_t line = run.screen.find(picked().substr(0, 1) + " - ");
        ASSERT_NE(line, std::string::npos) << "the rest is still in the pack\n" << run.screen;
        const std::string left = run.screen.substr(line, run.screen.find('\n', line) - line);
        EXPECT_TRUE(test_support::holds(left, r.left));
        EXPECT_EQ(left.find(r.gone), std::string::npos) << left;
        EXPECT_EQ(left.find("食べかけの"), std::string::npos) << "the piece begun is eaten";
    }
}

} // namespace
