// Monsters that change shape, through the real binary on laid levels: a chameleon seen taking
// another form, a demon prince asking his toll, and random play among shape-changers,
// lycanthropes and demons that never breaks the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// The welcome texts and their --More--.
const std::string START = "^[\n^[\n^[\n";

std::string room_with(const std::string &monsters) {
    return "level 1 quiet\n" + monsters +
           "\n\n\n\n\n\n\n\n"
           "                    --------------------\n"
           "                    |..................|\n"
           "                    |.<................|\n"
           "                    |..................|\n"
           "                    |..................|\n"
           "                    --------------------\n";
}

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

bool no_more(const game_run &run) {
    return !has(e2e::top_of(run), "--More--");
}

char answer_no(const std::string &) {
    return 'n';
}

// The hero's spell energy on the status line, now and at most ("魔:85(100)").
std::string energy_of(const game_run &run) {
    const std::string row = e2e::status_row(run);
    const size_t at = row.find("魔:");
    return at == std::string::npos ? std::string() : row.substr(at, row.find(' ', at) - at);
}

// The turn on the status line; -1 when it is not shown.
int turn_of(const game_run &run) {
    const std::string row = e2e::status_row(run);
    const size_t at = row.find("歩:");
    return at == std::string::npos ? -1 : std::atoi(row.c_str() + at + std::string("歩:").size());
}

// The debug-mode valkyrie on the room with a newt beside her, changed into `form` and with
// every message of the change read.
e2e::session changed_into(const std::string &form) {
    e2e::session s;
    s.levels = room_with("hero energy 100\nmonster 23 10 newt\n");
    s.who = "tolmen-val-hum-fem";
    s.flags = {"-D"};
    s.keys += "0x23\npolyself\n^J\n" + form + "\n^J\n";
    s.play(12, answer_no, no_more);
    return s;
}

TEST(Shapechangers, AChameleonIsSeenTakingAnotherForm) {
    const std::string levels = room_with("monster 26 10 peaceful chameleon\n");
    bool changed = false;
    std::string seen;
    for (int turns = 1; turns <= 25 && !changed; turns++) {
        game_run run = play_laid(levels, START + repeat_key("s", turns));
        ASSERT_EQ(run.status, 3) << run.out;
        seen += top_row(run) + "\n";
        changed = top_row(run).find("になった！") != std::string::npos;
    }
    EXPECT_TRUE(changed) << seen;
}

TEST(Shapechangers, ASavedChameleonStillChangesAfterTheGameIsResumed) {
    const std::string levels = room_with("monster 26 10 peaceful chameleon\n");
    auto changed = [](const game_run &r) { return has(top_row(r), "になった！"); };
    int turns = 1;
    for (; turns <= 25 && !changed(play_laid(levels, START + repeat_key("s", turns))); turns++) {
    }
    ASSERT_LE(turns, 25);
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, levels), no_pet()};
    const game_run saved = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env,
                                    START + repeat_key("s", turns) + "sp\nS\ny\n");
    ASSERT_EQ(saved.status, 0) << saved.out << saved.screen;
    const std::string bytes = read_file(dir.file("Alice.sav"));
    ASSERT_FALSE(bytes.empty());
    // in its new form it is a chameleon still, and changes again in the resumed game
    bool again = false;
    std::string seen;
    for (int more = 1; more <= 30 && !again; more++) {
        write_file(dir.file("Alice.sav"), bytes);
        const game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env,
                                      "sp\nsp\n" + repeat_key("s", more));
        ASSERT_EQ(run.status, 3) << run.out;
        seen += top_row(run) + "\n";
        again = changed(run);
    }
    EXPECT_TRUE(again) << seen;
}

TEST(Shapechangers, ADemonPrinceAsksHisTollTakesAllTheGoldAndIsAngeredByLetters) {
    const std::string levels = room_with("hero gold 500\nmonster 22 10 peaceful Geryon\n");
    // the prince is slow: he shows himself once he has had a move, and then names his toll
    std::string waited;
    bool shown = false;
    for (int turns = 1; turns <= 12 && !shown; turns++) {
        waited = START + repeat_key("s", turns);
        game_run run = play_laid(levels, waited);
        ASSERT_EQ(run.status, 3) << run.out;
        shown = top_row(run).find("目の前に現れた") != std::string::npos;
    }
    ASSERT_TRUE(shown);
    game_run asked = play_laid(levels, waited + "sp\n");
    EXPECT_NE(top_row(asked).find("通行料として"), std::string::npos) << asked.screen;
    game_run paid = play_laid(levels, waited + "sp\nsp\n9999999999999999999\n^M\n");
    ASSERT_EQ(paid.status, 3) << paid.out;
    EXPECT_NE(paid.screen.find("金貨を全て与えた"), std::string::npos) << paid.screen;
    EXPECT_NE(paid.screen.find("$:0"), std::string::npos) << paid.screen;
    // an answer of letters offers nothing, and the prince keeps his toll by force
    game_run refused = play_laid(levels, waited + "sp\nsp\nabc\n^M\n");
    ASSERT_EQ(refused.status, 3) << refused.out;
    EXPECT_TRUE(has(refused.screen, "怒った．．．")) << refused.screen;
    EXPECT_TRUE(has(refused.screen, "$:500")) << refused.screen;
}

TEST(Shapechangers, AHeroInADragonsFormBreathesARayAndOneWithAGazeGazes) {
    e2e::session dragon = changed_into("red dragon");
    ASSERT_TRUE(has(dragon.told(), "赤ドラゴンになった")) << dragon.told();
    // the breath flies east from the hero over the newt, drawn as it goes
    game_run breathed = dragon.run("0x23\nmonster\n^J\nl\n");
    ASSERT_EQ(breathed.status, 3) << breathed.out;
    bool drawn = false;
    for (const std::string &row : rows_of(breathed.screen)) {
        const size_t hero = row.find("|.D");
        drawn =
            drawn || (hero != std::string::npos && row.find("-----", hero) != std::string::npos);
    }
    EXPECT_TRUE(drawn) << breathed.screen;
    EXPECT_EQ(energy_of(breathed), "魔:85(100)") << breathed.screen;
    EXPECT_TRUE(has(e2e::top_of(breathed), "イモリを倒した")) << breathed.screen;

    e2e::session hulk = changed_into("umber hulk");
    ASSERT_TRUE(has(hulk.told(), "アンバーハルクになった")) << hulk.told();
    game_run asked = hulk.run("0x23\nmonster\n^J\n");
    EXPECT_TRUE(has(e2e::top_of(asked), "どこを睨みたい？")) << asked.screen;
    game_run gazed = hulk.run("0x23\nmonster\n^J\nl\n.\n");
    EXPECT_TRUE(has(e2e::top_of(gazed), "イモリを睨みつけた．．．")) << gazed.screen;
    EXPECT_EQ(energy_of(gazed), "魔:80(100)") << gazed.screen;
    // gazing away from every monster costs nothing
    game_run missed = hulk.run("0x23\nmonster\n^J\nh\n.\n");
    EXPECT_TRUE(has(e2e::top_of(missed), "そこにモンスターは見あたらない！")) << missed.screen;
    EXPECT_EQ(energy_of(missed), "魔:100(100)") << missed.screen;
}

// 2024-01-25 02:00 in UTC: a night of the full moon.
const char *const full_moon_night = "1706148000";

TEST(Shapechangers, AWerewolfChangesByTheFullMoonAndItsBiteIsCuredByPrayer) {
    e2e::session s;
    s.levels = room_with("hero level 10\nhero hp 5000\nhero alignment 10\n"
                         "object 21 10 = polymorph control\nmonster 24 10 werewolf\n");
    s.clock = full_moon_night;
    s.env = {{"TZ", "UTC"}};
    s.options = "time";
    // the ring of polymorph control, which makes the fevered hero's change a question
    game_run picked = s.run("h\n");
    ASSERT_EQ(picked.status, 3) << picked.out;
    const char ring = top_row(picked)[0];
    ASSERT_TRUE(has(top_row(picked), "指輪")) << picked.screen;
    s.keys += "h\nP\n" + std::string(1, ring) + "\nr\n";
    s.idle = "2\n0\ns\n"; // a search of many turns, which each bite breaks off

    // the beast turns man now and then, and under the full moon soon turns beast again
    s.play(200, answer_no,
           [](const game_run &r) { return has(e2e::top_of(r), "は狼の姿になった．"); });
    const std::string changes = s.told();
    ASSERT_TRUE(has(changes, "は人間の姿になった．")) << changes;
    ASSERT_TRUE(has(changes, "は狼の姿になった．")) << changes;

    // its bite gives the fever, and the fever in time asks to change
    s.play(400, answer_no,
           [](const game_run &r) { return has(e2e::top_of(r), "狼に変化しますか？"); });
    const std::string fever = s.told();
    ASSERT_TRUE(has(fever, "熱があるような気がした．")) << fever;
    ASSERT_TRUE(has(fever, "狼に変化しますか？")) << fever;
    s.keys += "n\n";
    const game_run refused = s.run();
    EXPECT_TRUE(has(refused.screen, "Alice 剣の乙女")) << "she stays herself\n" << refused.screen;

    // the god takes the lycanthropy away once the prayer timeout allows it
    s.seen.clear();
    s.play(300, answer_no, [](const game_run &r) { return turn_of(r) > 150 && no_more(r); });
    s.keys += "0x23\npray\n^J\ny\n";
    s.play(
        30, [](const std::string &) { return 'y'; },
        [](const game_run &r) { return has(e2e::top_of(r), "浄められたような気がした．"); });
    EXPECT_TRUE(has(s.told(), "浄められたような気がした．")) << s.told();
}

TEST(Shapechangers, AKilledTrollRisesAgainOnTheFloorAndInThePack) {
    const std::string levels =
        room_with("hero level 10\nhero hp 500\nmonster 23 10 hp 1/1 troll\n");
    const char *const risen = "トロルが蘇った！";
    const char *const in_pack = "ナップザックで何かがもがいているような気がした！";
    // a troll's corpse rises most often within its first fifty turns, as its own roll falls
    int on_floor = 0, from_pack = 0;
    for (const char *clock : {"1704067200", "1704153600", "1704240000"}) {
        SCOPED_TRACE(clock);
        // a hero who strikes the troll beside her until it falls
        e2e::session left;
        left.levels = levels;
        left.clock = clock;
        left.idle = "F\nl\n";
        left.play(20, answer_no,
                  [](const game_run &r) { return has(e2e::top_of(r), "トロルを倒した！"); });
        ASSERT_TRUE(has(left.told(), "トロルを倒した！")) << left.told();
        e2e::session carried = left;
        left.idle = "s\n";
        left.play(60, answer_no, [&](const game_run &r) { return has(e2e::top_of(r), risen); });
        on_floor += has(left.told(), risen);

        carried.keys += "l\n,\n";
        carried.idle = "s\n";
        carried.play(
            60, [](const std::string &) { return 'y'; },
            [&](const game_run &r) { return has(e2e::top_of(r), in_pack); });
        from_pack += has(carried.told(), in_pack);
    }
    EXPECT_GE(on_floor, 1);
    EXPECT_GE(from_pack, 1);
}

TEST(Shapechangers, TheArchEnemyComesBesideTheHeroAndCursesHer) {
    e2e::session s;
    s.levels = room_with("hero level 30\nhero hp 5000\n");
    s.who = "tolmen-val-hum-fem";
    s.flags = {"-D"};
    s.keys += "^G\nWizard of Yendor\n^J\n";
    const std::vector<std::string> curses = {"悪魔のように笑った．",
                                             "地獄はいづれ，汝の亡骸を要求するであろう，",
                                             "哀れなやつよのう．",
                                             "汝，死に備えよ，",
                                             "抵抗は無意味じゃ，",
                                             "降参せよ．さもなくば死じゃ．",
                                             "情けなどかけぬよ，",
                                             "姑息な行いを後悔すべし，",
                                             "汝は余にとってノミのようなものじゃ，",
                                             "汝は破滅した，",
                                             "汝の運命は閉ざされた，",
                                             "まことに汝は死にたる者なり，"};
    auto cursed = [&](const std::string &text) {
        for (const std::string &c : curses) {
            if (has(text, c)) {
                return true;
            }
        }
        return false;
    };
    s.play(80, answer_no, [&](const game_run &r) { return cursed(e2e::top_of(r)); });
    EXPECT_TRUE(has(s.told(), "イェンダーの魔法使い")) << s.told();
    EXPECT_TRUE(cursed(s.told())) << s.told();
    // while she strikes where he came, among the spells he casts at her is the one that calls
    // up his double (a death he deals her is refused, as debug mode lets her)
    s.idle = "F\nl\n";
    s.play(200, answer_no, [](const game_run &r) { return has(e2e::top_of(r), "二重苦だ．．．"); });
    EXPECT_TRUE(has(s.told(), "二重苦だ．．．")) << s.told();
}

TEST(Shapechangers, TheArchEnemyKilledComesBackLater) {
    e2e::session s;
    s.levels =
        room_with("hero level 30\nhero hp 10000\nmonster 23 10 bare hp 1/1 Wizard of Yendor\n");
    s.options = "time";
    s.idle = "F\nl\n";
    s.play(20, answer_no,
           [](const game_run &r) { return has(e2e::top_of(r), "イェンダーの魔法使いを倒した！"); });
    ASSERT_TRUE(has(s.told(), "イェンダーの魔法使いを倒した！")) << s.told();
    // his death starts the interventions, one of which in time raises him again
    s.seen.clear();
    s.idle = "5\n0\ns\n";
    s.play(200, answer_no,
           [](const game_run &r) { return has(e2e::top_of(r), "声が高く鳴り響いた．．．"); });
    const std::string after = s.told();
    ASSERT_TRUE(has(after, "声が高く鳴り響いた．．．")) << after;
    s.play(4, answer_no, [](const game_run &r) { return has(e2e::top_of(r), "痴れ者が．"); });
    EXPECT_TRUE(has(s.told(), "余を討てしと思いしか，痴れ者が．")) << s.told();
}

TEST(Shapechangers, RandomKeysAmongShapechangersLycanthropesAndDemonsNeverBreakTheGame) {
    // the shape-changers are peaceful, so that a form that swallows whole or stones at a touch
    // does not end the game before its keys do; they change all the same, and the hostile
    // lycanthropes and gremlin fight and call their kin
    const std::string levels = room_with("monster 24 9 peaceful chameleon\n"
                                         "monster 27 9 peaceful doppelganger\n"
                                         "monster 30 9 werewolf\n"
                                         "monster 33 10 wererat\n"
                                         "monster 25 11 peaceful Geryon\n"
                                         "monster 29 11 gremlin\n"
                                         "monster 35 11 peaceful sandestin\n"
                                         "hero gold 300\nhero level 30\nhero hp 10000\n");
    // a new-moon night and two other times of the month; neither save key (S, ^S) nor the game
    // menu (~), which saves and quits, is pressed
    for (long clock : {1700000000L, 1702900000L, 1705000000L}) {
        SCOPED_TRACE(clock);
        expect_play_survives(levels, clock,
                             START + random_key_lines(4343 + static_cast<uint32_t>(clock % 1000),
                                                      10000, "!SQ#\x11\x13\x1A<~"),
                             true);
    }
}

} // namespace
