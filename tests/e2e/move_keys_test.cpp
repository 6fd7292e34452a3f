// The hero's steps through the real binary: walking uses turns, and a long stream of random
// keys never brings the game down.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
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
        {"bu", 3, 22, 11}, // diagonal steps
    };
    for (const walk_case &c : cases) {
        SCOPED_TRACE(c.keys);
        temp_game_dir dir;
        std::map<std::string, std::string> env = {laid_levels(dir, room_level),
                                                  {"MORVANEOPTIONS", "time,pettype:none"}};
        game_run run = run_game({"-u", "Walker-val-hum-fem"}, dir.path(), env,
                                greet + greet + as_bytes(c.keys));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(turn_counter(run.screen), c.turn) << run.screen;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), size_t(c.y + 1)) << run.screen;
        EXPECT_EQ(rows[size_t(c.y + 1)].find('@'), size_t(c.x)) << run.screen;
    }
}

// Random keys, without those that leave the game or the program on purpose: the shell,
// suspend, save and quit (^S and ^Q too), and the way up (from the first level it leaves the
// dungeon, which ends the game as soon as monsters have moved the hero onto its staircase).
std::string random_keys(uint32_t &seed, size_t n) {
    const std::string skip = "!SQ\x11\x13\x1A<";
    std::string keys;
    while (keys.size() < n) {
        seed = seed * 1103515245u + 12345u;
        unsigned char c = static_cast<unsigned char>((seed >> 16) & 0x7F);
        if (c == 0 || skip.find(static_cast<char>(c)) != std::string::npos) {
            continue;
        }
        keys += static_cast<char>(c);
    }
    return keys;
}

// One game of the keys under the clock: it may end with the hero's death (monsters fight back),
// cleanly and with the farewell, but it never breaks. True when every key was read.
bool random_game(const char *clock, const std::string &keys) {
    temp_game_dir dir; // a game that ran out of keys leaves its files behind
    game_run run = run_game({"-u", "Fuzz-val-hum-fem"}, dir.path(), {{"MORVANE_CLOCK", clock}},
                            greet + greet + as_bytes(keys));
    const std::string report = run.out.substr(0, 4000) + "\n" + run.screen;
    EXPECT_EQ(run.out.find("Sanitizer"), std::string::npos) << report;
    EXPECT_EQ(run.out.find("runtime error"), std::string::npos) << report;
    if (run.status == 3) {
        return true; // every key was read: the game neither ended nor broke
    }
    // the one other way out: the hero died (or the keys found another way to end the game), and
    // the game came to its end as a finished game does
    EXPECT_EQ(run.status, 0) << "status " << run.status << "\n" << report;
    return false;
}

TEST(MoveKeys, TenThousandRandomKeysNeverCrashTheGame) {
    // each clock makes another dungeon with other monsters in it
    for (const char *clock : {"1800000000", "1704067200", "1717000000", "1760000000"}) {
        SCOPED_TRACE(clock);
        uint32_t seed = 12345;
        // one long game, which the monsters may well end
        (void)random_game(clock, random_keys(seed, 10000));
        // and the keys again a thousand a game: most games outlive their keys, so these are
        // played, not cut short by a death
        int played_out = 0;
        seed = 12345;
        for (int game = 0; game < 10; game++) {
            SCOPED_TRACE(game);
            played_out += random_game(clock, random_keys(seed, 1000)) ? 1 : 0;
        }
        EXPECT_GE(played_out, 5);
    }
}

} // namespace
