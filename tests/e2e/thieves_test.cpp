// Thieves and breath through the real binary, on a level laid by hand: a nymph beside the hero
// steals and is gone, a leprechaun lightens the purse and is gone, a red dragon in line with the
// hero breathes fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A lit room, the hero on its up staircase at screen (22, 11), one monster in it (the map's
// column and row as the file lays them).
std::string room_with(const std::string &monster_line) {
    return std::string("level 1 quiet\n"
                       "\n\n\n\n\n\n\n\n"
                       "                    ------------\n"
                       "                    |..........|\n"
                       "                    |.<........|\n"
                       "                    |..........|\n"
                       "                    ------------\n") +
           monster_line + "\n";
}

game_run play(const char *who, const std::string &levels, const std::string &keys,
              const std::string &clock = "1704067200") {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels), no_pet(), {"MORVANE_CLOCK", clock}}, keys);
}

// The same game, its messages then shown newest first (^P): a miss that came before the theft
// hides none of it.
game_run history(const char *who, const std::string &levels, const std::string &keys,
                 const std::string &clock) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels),
                     {"MORVANEOPTIONS", "msg_window:r,pettype:none"},
                     {"MORVANE_CLOCK", clock}},
                    keys + "^P\n");
}

bool shows(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

// The map row of the hero's staircase, as the screen shows it.
std::string hero_row(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.size() > 11 ? rows[11] : std::string();
}

// The gold on the status line ("$:n"), or -1.
long purse(const game_run &run) {
    size_t at = run.screen.find("$:");
    return at == std::string::npos ? -1 : std::stol(run.screen.substr(at + 2));
}

const std::string valkyrie = "^[\n^[\n^[\n";
const std::string healer = "sp\nsp\nsp\nsp\n";

TEST(Thieves, ANymphBesideTheHeroStealsAndIsGone) {
    std::string level = room_with("monster 23 10 water nymph");
    game_run before = play("Alice-val-hum-fem", level, valkyrie + "s\n");
    ASSERT_EQ(before.status, 3) << before.out;
    EXPECT_NE(hero_row(before).find("@n"), std::string::npos) << before.screen;

    // it may miss a time or two ("…は友好的なふりをしている．") before it steals; and in so
    // small a room its teleport may set it down beside the hero again, so a few clocks are
    // played and at least one must show it gone
    const std::string waits = valkyrie + repeat_key("s\nsp", 6);
    int stolen = 0;
    int gone = 0;
    for (long clock : {1704067200L, 1704070800L, 1704074400L, 1704078000L, 1704081600L}) {
        const std::string at = std::to_string(clock);
        game_run told = history("Alice-val-hum-fem", level, waits, at);
        ASSERT_EQ(told.status, 3) << told.out;
        if (!shows(told, "水のニンフは") || !shows(told, "を盗んだ．")) {
            continue;
        }
        stolen++;
        game_run after = play("Alice-val-hum-fem", level, waits, at);
        ASSERT_EQ(after.status, 3) << after.out;
        std::vector<std::string> rows = rows_of(after.screen);
        bool beside = false;
        for (size_t row = 10; row <= 12 && row < rows.size(); row++) {
            std::string around = rows[row].size() > 21 ? rows[row].substr(21, 3) : "";
            beside = beside || around.find('n') != std::string::npos;
        }
        gone += beside ? 0 : 1;
    }
    EXPECT_GE(stolen, 3) << "the nymph steals within six turns at most clocks";
    EXPECT_GE(gone, 1) << "teleported off and fleeing, it is nowhere next to the hero";
}

TEST(Thieves, ALeprechaunTakesGoldAndIsGone) {
    std::string level = room_with("monster 23 10 leprechaun");
    game_run before = play("Bob-hea-hum-mal", level, healer + "s\n");
    ASSERT_EQ(before.status, 3) << before.out;
    long gold = purse(before);
    ASSERT_GT(gold, 0) << before.screen;

    game_run after = play("Bob-hea-hum-mal", level, healer + "s\ns\n");
    ASSERT_EQ(after.status, 3) << after.out;
    EXPECT_TRUE(shows(after, "財布は軽くなった．")) << after.screen;
    long left = purse(after);
    EXPECT_GE(left, 0) << after.screen;
    EXPECT_LT(left, gold) << after.screen;
    EXPECT_EQ(hero_row(after).find('l'), std::string::npos) << after.screen;
}

TEST(Thieves, ARedDragonInLineWithTheHeroBreathesFire) {
    // four squares east along the hero's row: in line and in range
    game_run run =
        play("Alice-val-hum-fem", room_with("monster 26 10 red dragon"), valkyrie + "s\ns\ns\ns\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "赤ドラゴンは炎のブレスを吐いた！")) << run.screen;
}

} // namespace
