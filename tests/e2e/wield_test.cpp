// Wielding, the alternate weapon and the quiver through the real binary, on a room laid by hand
// with the weapons lying under the hero.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// The hero starts on the up stairs at (22, 11) with a cursed long sword and a stack of darts
// under foot.
const char *const armoury = "level 1 quiet\n"
                            "object 22 11 cursed ) long sword\n"
                            "object 23 11 5 ) dart\n"
                            "\n\n\n\n\n\n\n\n"
                            "                    ------------\n"
                            "                    |..........|\n"
                            "                    |..........|\n"
                            "                    |.<........|\n"
                            "                    |..........|\n"
                            "                    ------------\n";

const std::string greet = "sp\nsp\nsp\nsp\n";

// Keys one a line; '_' stands for the space that takes a --More-- away.
std::string script(const std::string &keys) {
    std::string out;
    for (char c : keys) {
        out += c == '_' ? std::string("sp") : std::string(1, c);
        out += '\n';
    }
    return out;
}

game_run play(const std::string &name, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", name}, dir.path(), {laid_levels(dir, armoury), {"MORVANEOPTIONS", "time"}},
                    greet + script(keys));
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

} // namespace

// The turn counter of the status line.
long turn_of(const std::string &screen) {
    size_t at = screen.find("歩:");
    return at == std::string::npos ? -1 : std::atol(screen.c_str() + at + std::strlen("歩:"));
}

TEST(WieldE2e, WieldingSwappingAndQuiveringSayWhatTheyDidAndTakeTheirTime) {
    // the Valkyrie's spear is 'a' and her torches the alternate weapon 'e'; the cursed long
    // sword is picked up as 'f' and the darts as 'g'
    const std::string fetch = ",l,h";
    struct row {
        const char *keys;
        const char *top;
        int moves; // turns past the fetching
    };
    const row rows[] = {
        {"wf", "長剣はあなたの手に癒着してしまった！", 1},
        {"wfwa", "あなたは長剣を手に構えた！", 1},
        {"wfx", "あなたは長剣を手に構えた！", 1},
        {"wfw-", "あなたは長剣を手に構えた！", 1},
        {"x_", "a - 祝福された+1 槍(予備の武器;装備していない)．", 1},
        {"w-", "あなたは手を空けた．", 1},
        {"w-w-", "あなたはすでに何も手に持っていない．", 1},
        {"wa", "あなたはすでにそれを構えている！", 0},
        {"Qg", "g - 5本のダーツ(装填している)．", 0},
        {"Qa", "それはすでに武器として使われている！", 0},
        {"Qc", "あなたはそれは矢筒には入らない！", 0},
        {"Q-", "矢筒はすでに空だ！", 0},
        {"QgQ-", "矢筒を空にした．", 0},
    };
    long start = turn_of(play("Val-val-hum-fem", fetch).screen);
    ASSERT_GT(start, 0);
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        game_run run = play("Val-val-hum-fem", fetch + r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
        EXPECT_EQ(turn_of(run.screen), start + r.moves) << run.screen;
    }
}
