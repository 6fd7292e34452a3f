// The hero's steps through the real binary: walking uses turns, and a long stream of random
// keys never brings the game down.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\n";

std::string as_bytes(const std::string &keys) {
    std::string out;
    char line[8];
    for (unsigned char c : keys) {
        std::snprintf(line, sizeof line, "0x%02X\n", c);
        out += line;
    }
    return out;
}

int turn_counter(const std::string &screen) {
    const std::string label = "歩:";
    size_t at = screen.find(label);
    if (at == std::string::npos) {
        return -1;
    }
    return std::atoi(screen.c_str() + at + label.size());
}

TEST(MoveKeys, StepsUseTurnsAndWallsRefuseWithoutOne) {
    struct walk_case {
        std::string keys;
        int turn; // the turn counter after the walk
        int x, y; // where the hero stands
    };
    std::string back_and_forth;
    for (int i = 0; i < 6; i++) {
        back_and_forth += "lhjk";
    }
    const walk_case cases[] = {
        {back_and_forth, 25, 22, 11}, // a step back undoes a step forth
        {"hhhh", 2, 21, 11},          // one step, then the wall three times
        {"kkkkk", 3, 22, 9},
        {"llllllllllll", 9, 30, 11},
        {"bu", 3, 22, 11},            // diagonal steps
    };
    for (const walk_case &c : cases) {
        SCOPED_TRACE(c.keys);
        temp_game_dir dir;
        std::map<std::string, std::string> env = {laid_levels(dir, room_level),
                                                  {"MORVANEOPTIONS", "time"}};
        game_run run =
            run_game({"-u", "Walker-val-hum-fem"}, dir.path(), env, greet + greet + as_bytes(c.keys));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(turn_counter(run.screen), c.turn) << run.screen;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), size_t(c.y + 1)) << run.screen;
        EXPECT_EQ(rows[size_t(c.y + 1)].find('@'), size_t(c.x)) << run.screen;
    }
}

// One game of 10,000 random keys under the clock; it may end, but never crash.
void random_keys_run(const temp_game_dir &dir, const char *clock) {
    std::map<std::string, std::string> env = {{"MORVANE_CLOCK", clock}};
    // keys that leave the game or the program on purpose are left out: the shell, suspend,
    // save and quit (^Q too), and the way up (from the first level it leaves the dungeon,
    // which ends the game as soon as monsters have moved the hero onto its staircase)
    const std::string skip = "!SQ\x11\x1A<";
    uint32_t seed = 12345;
    std::string keys;
    while (keys.size() < 10000) {
        seed = seed * 1103515245u + 12345u;
        unsigned char c = static_cast<unsigned char>((seed >> 16) & 0x7F);
        if (c == 0 || skip.find(static_cast<char>(c)) != std::string::npos) {
            continue;
        }
        keys += static_cast<char>(c);
    }
    game_run run =
        run_game({"-u", "Fuzz-val-hum-fem"}, dir.path(), env, greet + greet + as_bytes(keys));
    // every key was read: the game neither ended nor broke before the script ran out
    EXPECT_EQ(run.status, 3) << run.out.substr(0, 4000) << "\n" << run.screen;
}

TEST(MoveKeys, TenThousandRandomKeysNeverCrashTheGame) {
    // each clock makes another dungeon with other monsters in it
    for (const char *clock : {"1800000000", "1704067200", "1717000000", "1760000000"}) {
        SCOPED_TRACE(clock);
        temp_game_dir dir;
        random_keys_run(dir, clock);
    }
}

} // namespace
