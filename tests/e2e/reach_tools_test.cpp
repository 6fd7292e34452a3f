// The tools that reach out from the hero, through the real binary on rooms laid by hand:
// leashes tied to pets, the tin and the magic whistle, a figurine set down, a halberd swung at
// what is too near and too far, a bullwhip that takes a monster's weapon, the mirror and the
// bell.
#include <gtest/gtest.h>

#include <string>

#include "run_game.h"

namespace {

using e2e::shows;

// A lit room, the hero stepping from the up staircase at (22, 10) onto (22, 11), where the
// objects of `lines` lie for him to pick up (the map's rows as the file lays them).
std::string tool_room(const std::string &lines) {
    return "level 1 quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    |..........|\n"
           "                    ------------\n";
}

const char *const VALKYRIE = "Alice-val-hum-fem";

TEST(ReachTools, TwoPetsAreLeashedAndAThirdIsRefused) {
    const std::string level = tool_room("monster 21 11 tame asleep little dog\n"
                                        "monster 23 11 tame asleep kitten\n"
                                        "monster 22 12 tame asleep pony\n"
                                        "object 22 11 ( leash\n"
                                        "object 22 11 blessed ( leash\n"
                                        "object 22 11 cursed ( leash\n");
    game_run run = play_timed(VALKYRIE, level, "j");
    ASSERT_EQ(run.status, 3) << run.out;
    // the three leashes are told in one line: their letters follow one another
    const char first = letter_of(run.screen, "引き綱");
    ASSERT_NE(first, 0) << run.screen;
    const std::string a(1, first), b(1, char(first + 1)), c(1, char(first + 2));

    run = play_timed(VALKYRIE, level, "ja" + a + "h");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは子犬を紐で結びつけた．"));

    run = play_timed(VALKYRIE, level, "ja" + a + "ha" + b + "la" + c);
    ASSERT_EQ(run.status, 3) << run.out;
    // refused before any direction is asked
    EXPECT_TRUE(shows(top_row(run), "あなたはこれ以上ペットに紐をかけられない．"));
}

TEST(ReachTools, TheWhistlesSoundAndTheMagicOneCallsThePets) {
    const std::string pet = "monster 28 12 tame asleep little dog\n";
    const std::string tin_level = tool_room(pet + "object 22 11 ( tin whistle\n");
    const std::string tin(1, letter_of(play_timed(VALKYRIE, tin_level, "j").screen, "呼び子"));
    ASSERT_NE(tin[0], 0);
    game_run run = play_timed(VALKYRIE, tin_level, "ja" + tin);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは笛を吹いてかん高い音をたてた．"));

    const std::string magic_level = tool_room(pet + "object 22 11 ( magic whistle\n");
    const std::string magic(1, letter_of(play_timed(VALKYRIE, magic_level, "j").screen, "呼び子"));
    ASSERT_NE(magic[0], 0);
    run = play_timed(VALKYRIE, magic_level, "ja" + magic);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは笛を吹いて奇妙な音をたてた．"));
    // the sleeping dog far off now lies beside the hero
    std::vector<std::string> rows = rows_of(run.screen);
    bool beside = false;
    for (int y = 10; y <= 12; y++) {
        for (int x = 21; x <= 23; x++) {
            beside = beside || rows[y + 1][x] == 'd';
        }
    }
    EXPECT_TRUE(beside) << run.screen;
}

TEST(ReachTools, AFigurineSetDownBecomesItsCreatureWhereThereIsRoom) {
    const std::string level = tool_room("object 22 11 ( figurine [kitten]\n");
    game_run run = play_timed(VALKYRIE, level, "j");
    ASSERT_EQ(run.status, 3) << run.out;
    const std::string f(1, letter_of(run.screen, "子猫の人形"));
    ASSERT_NE(f[0], 0) << run.screen;

    run = play_timed(VALKYRIE, level, "ja" + f + "l");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたが人形をわきに置くと，それは姿を変えた．"));
    EXPECT_EQ(rows_of(run.screen)[12][23], 'f') << run.screen;

    // from the room's west column, the wall is solid rock to a figurine
    run = play_timed(VALKYRIE, level, "jha" + f + "h");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "固い石の中には人形を置けない！"));
}

TEST(ReachTools, AHalberdReachesTwoStepsAndNoFurtherNorNearer) {
    // a barbarian has no shield to keep her from wielding it in both hands
    const std::string level = tool_room("object 22 11 ) halberd\n"
                                        "monster 23 11 asleep jackal\n"
                                        "monster 24 12 asleep newt\n");
    const char *const barbarian = "Alice-bar-hum-fem";
    const std::string h(1, letter_of(play_timed(barbarian, level, "j").screen, "ハルバード"));
    ASSERT_NE(h[0], 0);
    const std::string wield_and_apply = "jw" + h + "_a" + h;
    // the cursor starts on the hero: moved with the direction keys, picked with '.'
    const struct {
        const char *cursor;
        const char *told;
    } cases[] = {
        {"l.", "近すぎる！"},
        {"llll.", "遠すぎる！"},
        {"llj.", "イモリ"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cursor);
        game_run run = play_timed(barbarian, level, wield_and_apply + c.cursor);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(top_row(run), c.told));
    }
}

TEST(ReachTools, ABullwhipTakesTheWeaponOfAMonsterInReach) {
    const std::string level = tool_room("object 22 11 ) bullwhip\n"
                                        "monster 23 11 asleep hill orc\n"
                                        "object 23 11 wielded ) orcish dagger\n");
    const char *const archeologist = "Alice-arc-hum-fem";
    const std::string w(1, letter_of(play_timed(archeologist, level, "j").screen, "鞭"));
    ASSERT_NE(w[0], 0);
    game_run run = play_timed(archeologist, level, "ja" + w + "_l");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは鞭を丘オークの粗末な短剣にからませた．"));
    run = play_timed(archeologist, level, "ja" + w + "_l_");
    ASSERT_EQ(run.status, 3) << run.out;
    // whichever way it goes, the dagger leaves the orc's hands
    const std::string told = top_row(run);
    EXPECT_TRUE(told.find("粗末な短剣を丘オークの手から叩き落とした！") != std::string::npos ||
                told.find("丘オークの粗末な短剣を") != std::string::npos)
        << told;
}

TEST(ReachTools, TheMirrorShowsTheHeroAndTheBellRings) {
    const std::string pet = "monster 24 11 asleep jackal\n";
    const std::string mirror_level = tool_room(pet + "object 22 11 ( mirror\n");
    const std::string m(1, letter_of(play_timed(VALKYRIE, mirror_level, "j").screen, "姿見"));
    ASSERT_NE(m[0], 0);
    const struct {
        const char *direction;
        const char *told;
    } cases[] = {
        {".", "あなたはあいかわらず"},
        {"l", "ジャッカルはとても疲れていて鏡を見ることができない．"},
        {">", "あなたは床を映した．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.direction);
        game_run run = play_timed(VALKYRIE, mirror_level, "ja" + m + c.direction);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(top_row(run), c.told));
    }

    const std::string bell_level = tool_room(pet + "object 22 11 ( bell\n");
    const std::string b(1, letter_of(play_timed(VALKYRIE, bell_level, "j").screen, "鈴"));
    ASSERT_NE(b[0], 0);
    game_run run = play_timed(VALKYRIE, bell_level, "ja" + b);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(top_row(run), "あなたは鈴を鳴らした．"));
}

} // namespace
