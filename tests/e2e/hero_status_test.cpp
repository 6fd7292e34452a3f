// A new hero on the real screen: both status lines after the greeting.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// The two keys that dismiss the greeting and its follow-up before the first command.
const std::string greet = "sp\nsp\n";

// The last two rows of the screen that hold anything: the status lines.
std::vector<std::string> status_rows(const std::string &screen) {
    std::vector<std::string> rows;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line)) {
        rows.push_back(line);
    }
    while (!rows.empty() && rows.back().find_first_not_of(' ') == std::string::npos) {
        rows.pop_back();
    }
    if (rows.size() < 2) {
        return {};
    }
    return {rows[rows.size() - 2], rows[rows.size() - 1]};
}

game_run new_hero(const std::string &name) {
    temp_game_dir dir;
    return run_game({"-u", name}, dir.path(), {}, greet + greet);
}

TEST(HeroStatus, AnElvenRangerReadsBothLines) {
    game_run run = new_hero("Alice-ran-elf-mal");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> lines = status_rows(run.screen);
    ASSERT_EQ(lines.size(), 2u) << run.screen;
    EXPECT_EQ(lines[0].rfind("Alice 新米 ", 0), 0u) << lines[0];
    EXPECT_TRUE(std::regex_search(lines[0], std::regex("強:\\d+(/\\d\\d|/\\*\\*)? 早:\\d+ "
                                                       "耐:\\d+ 知:\\d+ 賢:\\d+ 魅:\\d+ 中立$")))
        << lines[0];
    // an elven cloak +2 over a bare hero's 10
    EXPECT_TRUE(std::regex_search(
        lines[1], std::regex("^地下:1  \\$:0  体:(\\d+)\\(\\1\\) 魔:(\\d+)\\(\\2\\) "
                             "鎧:7  経験:1$")))
        << lines[1];
}

TEST(HeroStatus, ATouristStartsWithGoldOnTheSecondLine) {
    game_run run = new_hero("Bob-tou-hum-mal");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> lines = status_rows(run.screen);
    ASSERT_EQ(lines.size(), 2u) << run.screen;
    EXPECT_EQ(lines[0].rfind("Bob ", 0), 0u) << lines[0];
    EXPECT_TRUE(std::regex_search(lines[1], std::regex("^地下:1  \\$:1[0-4]\\d\\d 体:")))
        << lines[1];
}

} // namespace
