// Monsters that change shape, through the real binary on laid levels: a chameleon seen taking
// another form, a demon prince asking his toll, and random play among shape-changers,
// lycanthropes and demons that never breaks the game.
#include <gtest/gtest.h>

#include <string>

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

TEST(Shapechangers, ADemonPrinceAsksHisTollAndTakesAllTheGold) {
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
}

TEST(Shapechangers, RandomKeysAmongShapechangersLycanthropesAndDemonsNeverBreakTheGame) {
    const std::string levels = room_with("monster 24 9 chameleon\n"
                                         "monster 27 9 doppelganger\n"
                                         "monster 30 9 werewolf\n"
                                         "monster 33 10 wererat\n"
                                         "monster 25 11 peaceful Geryon\n"
                                         "monster 29 11 gremlin\n"
                                         "monster 35 11 sandestin\n"
                                         "hero gold 300\nhero level 30\nhero hp 10000\n");
    // a new-moon night and two other times of the month
    for (long clock : {1700000000L, 1702900000L, 1705000000L}) {
        SCOPED_TRACE(clock);
        expect_play_survives(levels, clock,
                             START + random_key_lines(4343 + static_cast<uint32_t>(clock % 1000),
                                                      10000, "!SQ#\x11\x1A<"));
    }
}

} // namespace
