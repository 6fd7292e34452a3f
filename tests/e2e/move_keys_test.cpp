// The hero's steps through the real binary: walking uses turns, and a long stream of random
// keys never brings the game down.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

TEST(MoveKeys, WalkingBackAndForthUsesTurns) {
    temp_game_dir dir;
    std::map<std::string, std::string> env = {{"MORVANE_CLOCK", "1800000000"},
                                              {"MORVANEOPTIONS", "time"}};
    std::string keys;
    for (int i = 0; i < 6; i++) {
        keys += "lhjk";
    }
    game_run run =
        run_game({"-u", "Walker-val-hum-fem"}, dir.path(), env, greet + greet + as_bytes(keys));
    ASSERT_EQ(run.status, 3) << run.out;
    int turns = turn_counter(run.screen);
    // a step back undoes a step forth; walls refuse without using a turn
    EXPECT_GT(turns, 1) << run.screen;
    EXPECT_LE(turns, 25) << run.screen;
    EXPECT_NE(run.screen.find('@'), std::string::npos) << run.screen;
}

TEST(MoveKeys, TenThousandRandomKeysNeverCrashTheGame) {
    temp_game_dir dir;
    std::map<std::string, std::string> env = {{"MORVANE_CLOCK", "1800000000"}};
    // keys that leave the game or the program on purpose are left out: the shell, suspend,
    // save and quit
    const std::string skip = "!SQ\x1A";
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
    EXPECT_TRUE(run.status == 3 || run.status == 0) << "status " << run.status << "\n"
                                                    << run.out.substr(0, 4000);
}

} // namespace
