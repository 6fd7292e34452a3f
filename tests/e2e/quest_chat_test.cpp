// The story and the talk through the real binary: a new game opens with its introduction, a
// game dir without the quest texts stops at once, and #chat makes the monsters speak by their
// voices, taking no time when nobody is there.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "run_game.h"
#include "support/library_image.h"

namespace {

const std::string START = e2e::welcome_escapes;

using e2e::shows;

game_run play(temp_game_dir &dir, const std::string &levels, const std::string &keys,
              const std::string &options = "pettype:none,time") {
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", options}}, keys);
}

TEST(QuestE2e, ANewGameOpensWithItsIntroductionBeforeTheFirstTurn) {
    // after the news, before the welcome
    temp_game_dir dir;
    game_run run = play(dir, small_room_with(""), "^[\n^[\n", "pettype:none,time,legacy");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "イェンダーの魔除け"));
    EXPECT_TRUE(shows(run.screen, "Alice"));
    // one more key takes it away, and the game's first turn is shown
    temp_game_dir again;
    run = play(again, small_room_with(""), START + "^[\n", "pettype:none,time,legacy");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(shows(run.screen, "神々に並ぶ力"));
    EXPECT_TRUE(shows(run.screen, "歩:1"));
}

TEST(QuestE2e, WithoutTheQuestTextsTheStartStopsAndLogsIt) {
    temp_game_dir dir;
    std::vector<library_member> kept;
    for (library_member &m : members_of(read_file(dir.file("qzshare")))) {
        if (m.name != "quest.dat") {
            kept.push_back(m);
        }
    }
    ASSERT_FALSE(kept.empty());
    write_file(dir.file("qzshare"), make_library(kept));
    game_run run = play(dir, small_room_with(""), START + "^J\n^J\n^J\n^J\n");
    EXPECT_NE(run.status, 3) << run.screen;
    EXPECT_TRUE(shows(run.out + run.screen, "CANNOT OPEN QUEST TEXT FILE quest.dat."));
    const std::string log = read_file(dir.file("paniclog"));
    EXPECT_TRUE(shows(log, "CANNOT OPEN QUEST TEXT FILE quest.dat."));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST(QuestE2e, ChatMakesEachMonsterSpeakByItsVoiceAndNobodyTakesNoTime) {
    struct chat_case {
        const char *what, *monster;
        std::vector<std::string> any_of;
    };
    const chat_case cases[] = {
        {"a peaceful watchman",
         "monster 23 10 peaceful watchman",
         {"ここの給料はスズメの涙なみだ！", "こんな飯，オークでも喰わねぇぜ！",
          "足が痛いな，一日中立ちっぱなしだ！"}},
        {"a hostile jackal", "monster 23 10 jackal", {"激しく吠えた．"}},
        {"a tame little dog",
         "monster 23 10 tame little dog",
         {"ワンワン吠えた．", "クンクン鳴いた．", "キャンキャン鳴いた．"}},
    };
    for (const chat_case &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        const std::string level = small_room_with(std::string(c.monster) + "\n");
        game_run run = play(dir, level, START + "0x23\nchat\n^J\nl\n");
        ASSERT_EQ(run.status, 3) << run.out;
        bool heard = false;
        for (const std::string &line : c.any_of) {
            heard = heard || run.screen.find(line) != std::string::npos;
        }
        EXPECT_TRUE(heard) << run.screen;
        EXPECT_TRUE(shows(run.screen, "歩:2"));
    }
    // toward the empty floor: nothing, and no time passes
    temp_game_dir dir;
    game_run run = play(dir, small_room_with(""), START + "0x23\nchat\n^J\nl\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "歩:1"));
    // to oneself
    temp_game_dir alone;
    run = play(alone, small_room_with(""), START + "0x23\nchat\n^J\n.\n");
    EXPECT_TRUE(shows(run.screen, "迷宮探検者にとって一人言は悪い癖だ．"));
    EXPECT_TRUE(shows(run.screen, "歩:1"));
}

// A pet that has gone a thousand turns without food whines when talked to, where before it
// barked; it stands shut in with the hero, so that it is beside her whenever she talks.
TEST(QuestE2e, AHungryPetBegsWhereAFedOneBarks) {
    const std::string closet = "level 1 quiet\nhero nutrition 3000\n\n\n\n\n\n\n\n\n"
                               "                    ----\n"
                               "                    |<.|\n"
                               "monster 22 9 tame little dog\n"
                               "                    ----\n";
    const std::string chat = "0x23\nchat\n^J\nl\n";
    temp_game_dir fed;
    game_run run = play(fed, closet, START + chat);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "子犬はワンワン吠えた．"));
    temp_game_dir hungry;
    run = play(hungry, closet, START + "1\n0\n2\n0\ns\n" + chat);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "歩:1022")) << "the wait was cut short";
    EXPECT_TRUE(shows(run.screen, "子犬はクンクン鳴いた．"));
}

TEST(QuestE2e, TheFortuneTellerPlaysMonteKeepsTheWinningsAndTheyComeBackAfterASave) {
    const std::string level = small_room_with("monster 23 10 peaceful gypsy\nhero gold 100\n");
    const std::string chat = "0x23\nchat\n^J\nl\nsp\n"; // and the account told
    // a stake of nothing is no game
    temp_game_dir none;
    game_run run = play(none, level, START + chat + "m\n0\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "まぁ，気にしちゃ駄目よ．"));
    // the first game is won, and the stake goes to her account
    temp_game_dir dir;
    run = play(dir, level, START + chat + "m\n30\n^J\nsp\nc\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたの勝ち！ 簡単じゃなかったかしら？"));
    // saved beside her and resumed, the account is still there
    temp_game_dir saved;
    run = play(saved, level, START + chat + "m\n30\n^J\nsp\nc\nS\ny\n");
    EXPECT_EQ(run.status, 0) << run.out << run.screen;
    run = run_game({"-u", "Alice-val-hum-fem"}, saved.path(),
                   {{"MORVANEOPTIONS", "pettype:none,time"}}, "sp\n^[\n0x23\nchat\n^J\nl\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは30ゴールド分の預け金と100ゴールドの現金を持っている．"));
}

TEST(QuestE2e, TheStarDrawnInDebugModeBringsTheBirthstoneOfTheMonth) {
    // in debug mode the fortune asks which trump to draw: 15 is the Star
    struct row {
        const char *clock; // noon on the 15th, UTC
        const char *gem;
    } rows[] = {
        {"1705320000", "ガーネット"}, {"1710504000", "アクアマリン"}, {"1734264000", "トルコ石"}};
    const std::string level = small_room_with("monster 23 10 peaceful gypsy\nhero gold 100\n");
    for (const row &r : rows) {
        SCOPED_TRACE(r.clock);
        temp_game_dir dir;
        game_run run = run_game({"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"}, dir.path(),
                                {laid_levels(dir, level),
                                 {"MORVANEOPTIONS", "pettype:none"},
                                 {"MORVANE_CLOCK", r.clock},
                                 {"TZ", "UTC"}},
                                START + "0x23\nchat\n^J\nl\nsp\nf\nsp\n1\n5\n^J\nsp\n");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(run.screen, "を引っ張り出した．")) << run.screen;
        EXPECT_TRUE(shows(run.screen, r.gem)) << run.screen;
    }
}

game_run debug_play(const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"}, dir.path(),
                    {{"MORVANEOPTIONS", "pettype:none,time"}}, START + keys);
}

TEST(QuestE2e, ThePortalLevelCallsTheHeroHomeAndCallsAgainOnTheWayBack) {
    // the portal stands six or seven levels below the Oracle, whose own level is drawn with the
    // dungeon: the one level of that range that calls the hero is the portal's
    auto to_depth = [](int depth) { return "^V\n" + std::to_string(depth) + "\n^J\n"; };
    int portal = 0;
    for (int depth = 11; depth <= 16; depth++) {
        const game_run run = debug_play(to_depth(depth));
        ASSERT_EQ(run.status, 3) << run.out;
        if (run.screen.find("懐かしい声があなたの名を呼んでいる") != std::string::npos) {
            EXPECT_EQ(portal, 0) << "called on level " << portal << " and on " << depth;
            portal = depth;
        }
    }
    ASSERT_NE(portal, 0) << "no level from 11 to 16 calls the hero";
    // back on it the voice calls again; what else the level tells on arrival (a temple's priest)
    // comes first, each with its --More--
    const std::string back = to_depth(portal) + "^[\n" + to_depth(portal - 1) + to_depth(portal);
    std::string told, more;
    for (int i = 0; i < 4; i++, more += "sp\n") {
        const game_run run = debug_play(back + more);
        ASSERT_EQ(run.status, 3) << run.out;
        told += run.screen;
    }
    EXPECT_TRUE(shows(told, "またあの声が聞こえる．"));
}

} // namespace
