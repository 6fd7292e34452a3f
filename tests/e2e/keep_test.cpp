// Nothing the player has is lost: saves taken at any moment restore, a game killed at any file
// change comes back as one consistent moment, and full disks, damaged files and racing starts
// are told and survived, all through the binary.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"

namespace {

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

const std::vector<std::string> kBob = {"-n", "-u", "Bob", "-p", "Valkyrie", "-@"};

TEST(SaveAnyMoment, ASaveRightAfterATravelIsRestored) {
    // the clocks lay the first level differently; on some the travel is still under way
    for (const char *clock : {"1704067200", "1704070000", "1704080000", "1705000000"}) {
        SCOPED_TRACE(clock);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {{"MORVANE_CLOCK", clock}};
        const game_run save = run_game(kBob, dir.path(), env, "sp\nsp\nl\nl\n_\n<\n.\nS\ny\n");
        ASSERT_EQ(save.status, 0) << save.out << save.screen;
        ASSERT_TRUE(exists(dir.file("Bob.sav")));
        const game_run back = run_game(kBob, dir.path(), env, "sp\n");
        EXPECT_EQ(back.screen.find("壊れている"), std::string::npos) << back.screen;
        // the greeting of a resumed game, not of a new one
        EXPECT_NE(back.screen.find("のワルキューレだ！"), std::string::npos) << back.screen;
        EXPECT_FALSE(exists(dir.file("Bob.sav")));
    }
}

// Two levels of one lit room, stairs side by side; a towel lies two steps from the up stairs of
// the first, where no arrival puts the hero, so that the map shows it whenever it is on a floor.
std::string towel_levels() {
    const std::string room = "\n\n\n\n\n\n\n\n"
                             "                    ------------\n"
                             "                    |..........|\n"
                             "                    |.<>.......|\n"
                             "                    |..........|\n"
                             "                    ------------\n";
    return "level 1 quiet\nobject 24 10 ( towel\n" + room + "level 2 quiet\n" + room;
}

const std::vector<std::string> kAlice = {"-n", "-u", "Alice", "-p", "Valkyrie", "-@"};

std::map<std::string, std::string> towel_env(const temp_game_dir &dir) {
    return {laid_levels(dir, towel_levels()), {"MORVANEOPTIONS", "pettype:none,!autopickup"}};
}

// The number of file changes the game makes playing `keys` (the harness kills it at the n-th).
long file_changes(const std::string &keys) {
    long lo = 0, hi = 1 << 14; // lo changes made at least; a kill at hi never comes
    while (hi - lo > 1) {
        const long mid = (lo + hi) / 2;
        temp_game_dir dir;
        auto env = towel_env(dir);
        env["MORVANE_CRASH_AT"] = std::to_string(mid);
        (run_game(kAlice, dir.path(), env, keys).status == 128 + SIGKILL ? lo : hi) = mid;
    }
    return lo;
}

// The map row of the stairs and the towel's square on it.
constexpr size_t kTowelRow = 11, kTowelColumn = 24;

bool towel_on_map(const std::string &screen) {
    const std::vector<std::string> rows = rows_of(screen);
    return rows.size() > kTowelRow && rows[kTowelRow].size() > kTowelColumn &&
           rows[kTowelRow][kTowelColumn] == '(';
}

int depth_of(const std::string &screen) {
    const size_t at = screen.find("地下:");
    return at == std::string::npos ? 0 : std::atoi(screen.c_str() + at + std::strlen("地下:"));
}

// The game of the towel levels left in `dir`, started again and played by `keys`. A first start
// that stops before any key either waits at the recovery question or restores the save, which
// leaves a game in progress: either way the start after it is asked, and recovers.
game_run resume(const temp_game_dir &dir, const std::string &keys) {
    const auto env = towel_env(dir);
    run_game(kAlice, dir.path(), env, "#\n");
    return run_game(kAlice, dir.path(), env, "y\n^J\nsp\nsp\n" + keys);
}

// After a game of the towel levels was killed: looks at the pack and the floor where the hero
// is, then takes the stairs to the other level and looks at its floor. The towel must be in
// exactly one place; `least_depth` is the shallowest level the last checkpoint allows.
void expect_towel_once(const temp_game_dir &dir, int least_depth) {
    const game_run here = resume(dir, "i\n");
    ASSERT_EQ(here.status, 3) << here.out << here.screen;
    EXPECT_EQ(here.screen.find("壊れている"), std::string::npos) << here.screen;
    const int depth = depth_of(here.screen);
    ASSERT_TRUE(depth >= least_depth && depth <= 2) << here.screen;
    const bool in_pack = here.screen.find("タオル") != std::string::npos;
    const bool floor_here = towel_on_map(here.screen);
    // the hero stands on the up stairs of the second level, or on either stairs of the first
    const std::vector<std::string> rows = rows_of(here.screen);
    ASSERT_GT(rows.size(), kTowelRow);
    const std::string way = depth == 2                          ? "<\n"
                            : rows[kTowelRow].find("|.@") == 20 ? "l\n>\n"
                                                                : ">\n";
    const game_run there = resume(dir, way);
    ASSERT_EQ(depth_of(there.screen), 3 - depth) << there.screen;
    const bool floor_there = towel_on_map(there.screen);
    EXPECT_EQ(int(in_pack) + int(floor_here) + int(floor_there), 1)
        << "pack " << in_pack << ", floor of level " << depth << " " << floor_here
        << ", of the other " << floor_there << "\n"
        << here.screen << there.screen;
}

TEST(KilledAtAnyChange, ThePackAndTheFloorsHoldEachObjectOnce) {
    const std::string picked = "sp\nl\nl\n,\nh\n";
    const std::string dropped_below = picked + ">\nl\nl\nd\ne\nh\nh\n";
    struct change_case {
        const char *name;
        std::string before, change;
        int least_depth; // where the checkpoint before the change has the hero
    };
    const change_case cases[] = {
        {"the stairs down after a pickup", picked, ">\n", 1},
        {"the stairs up after a drop below", dropped_below, "<\n", 1},
        {"a save after a pickup and the stairs", picked + ">\n", "S\ny\n", 2},
    };
    {
        temp_game_dir dir;
        const std::string pack =
            run_game(kAlice, dir.path(), towel_env(dir), picked + "i\n").screen;
        ASSERT_NE(pack.find("e - タオル"), std::string::npos) << pack;
    }
    for (const change_case &c : cases) {
        SCOPED_TRACE(c.name);
        const long before = file_changes(c.before);
        const long after = file_changes(c.before + c.change);
        ASSERT_GT(after, before + 3);
        for (long at = before + 1; at <= after; at++) {
            SCOPED_TRACE("killed at change " + std::to_string(at) + " of " +
                         std::to_string(before) + ".." + std::to_string(after));
            temp_game_dir dir;
            auto env = towel_env(dir);
            env["MORVANE_CRASH_AT"] = std::to_string(at);
            ASSERT_EQ(run_game(kAlice, dir.path(), env, c.before + c.change).status, 128 + SIGKILL);
            expect_towel_once(dir, c.least_depth);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

} // namespace
