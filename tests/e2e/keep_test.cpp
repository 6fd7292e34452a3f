// Nothing the player has is lost: saves taken at any moment restore, a game killed at any file
// change comes back as one consistent moment, and full disks, damaged files and racing starts
// are told and survived, all through the binary.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/save_bytes.h"
#include "support/wrapped_text.h"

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
        // no pet to start a fight beside her, and whatever the last steps told is let go
        // before the save, so that the save comes on every level these clocks lay
        const std::map<std::string, std::string> env = {{"MORVANE_CLOCK", clock},
                                                        {"MORVANEOPTIONS", "pettype:none"}};
        const game_run save =
            run_game(kBob, dir.path(), env, "sp\nsp\nl\nl\n_\n<\n.\n^[\n^[\nS\ny\n");
        ASSERT_EQ(save.status, 0) << save.out << save.screen;
        ASSERT_TRUE(exists(dir.file("Bob.sav")));
        const game_run back = run_game(kBob, dir.path(), env, "sp\n");
        EXPECT_EQ(back.screen.find("壊れている"), std::string::npos) << back.screen;
        // the greeting of a resumed game, not of a new one
        EXPECT_NE(back.screen.find("のワルキューレだ！"), std::string::npos) << back.screen;
        EXPECT_FALSE(exists(dir.file("Bob.sav")));
    }
}

// `count` levels of one lit room, stairs side by side; a towel lies two steps from the up stairs
// of the first, where no arrival puts the hero, so that the map shows it whenever it is on a
// floor.
std::string towel_levels(int count = 2) {
    const std::string room = "\n\n\n\n\n\n\n\n"
                             "                    ------------\n"
                             "                    |..........|\n"
                             "                    |.<>.......|\n"
                             "                    |..........|\n"
                             "                    ------------\n";
    std::string levels = "level 1 quiet\nobject 24 10 ( towel\n" + room;
    for (int n = 2; n <= count; n++) {
        levels += "level " + std::to_string(n) + " quiet\n" + room;
    }
    return levels;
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

// A change of the towel game killed at each of its changes to its files: each change a test of
// its own, so that each stays within a test's time on a loaded machine.
struct change_case {
    const char *name;
    std::string before, change;
    int least_depth; // where the checkpoint before the change has the hero
};

const std::string kPicked = "sp\nl\nl\n,\nh\n";

const change_case kChangeCases[] = {
    {"TheStairsDownAfterAPickup", kPicked, ">\n", 1},
    {"TheStairsUpAfterADropBelow", kPicked + ">\nl\nl\nd\ne\nh\nh\n", "<\n", 1},
    {"ASaveAfterAPickupAndTheStairs", kPicked + ">\n", "S\ny\n", 2},
};

// (a case is told by its name)
void PrintTo(const change_case &c, std::ostream *os) {
    *os << c.name;
}

class KilledAtAnyChange : public testing::TestWithParam<change_case> {};

TEST_P(KilledAtAnyChange, ThePackAndTheFloorsHoldEachObjectOnce) {
    const change_case &c = GetParam();
    {
        temp_game_dir dir;
        const std::string pack =
            run_game(kAlice, dir.path(), towel_env(dir), kPicked + "i\n").screen;
        ASSERT_NE(pack.find("e - タオル"), std::string::npos) << pack;
    }
    SCOPED_TRACE(c.name);
    const long before = file_changes(c.before);
    const long after = file_changes(c.before + c.change);
    ASSERT_GT(after, before + 3);
    for (long at = before + 1; at <= after; at++) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(before) +
                     ".." + std::to_string(after));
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

INSTANTIATE_TEST_SUITE_P(TowelGame, KilledAtAnyChange, testing::ValuesIn(kChangeCases),
                         [](const testing::TestParamInfo<change_case> &info) {
                             return std::string(info.param.name);
                         });

TEST(DamagedLevelFile, RecoveryNamesTheDamagedFileAndKeepsEveryFile) {
    // a game left on the second level, its first level's file damaged in two ways
    temp_game_dir made;
    run_game(kAlice, made.path(), towel_env(made), "sp\nl\nl\n,\nh\n>\n");
    const std::string whole = read_file(made.file("Alice.1"));
    ASSERT_GT(whole.size(), 40u);
    std::string changed = whole;
    for (size_t i = 12; i < changed.size(); i += 7) {
        changed[i] = char(changed[i] ^ 0x3C);
    }
    for (const std::string &damaged : {whole.substr(0, whole.size() / 2), changed}) {
        temp_game_dir dir;
        const auto env = towel_env(dir);
        for (const char *f : {"Alice.0", "Alice.2"}) {
            write_file(dir.file(f), read_file(made.file(f)));
        }
        write_file(dir.file("Alice.1"), damaged);
        const game_run run = run_game(kAlice, dir.path(), env, "y\n^J\nsp\nsp\n");
        EXPECT_EQ(run.status, 1) << run.out << run.screen;
        // the message may run over two lines, broken where a space was (the directory's name,
        // of any length, comes first)
        EXPECT_TRUE(test_support::holds_wrapped(
            run.out, "Alice.1 is damaged. Every file is kept as it was."))
            << run.out;
        EXPECT_FALSE(test_support::holds_wrapped(run.out, "Alice.sav is damaged")) << run.out;
        // every file as it was, and no new game over them
        EXPECT_EQ(read_file(dir.file("Alice.0")), read_file(made.file("Alice.0")));
        EXPECT_EQ(read_file(dir.file("Alice.1")), damaged);
        EXPECT_EQ(read_file(dir.file("Alice.2")), read_file(made.file("Alice.2")));
        EXPECT_FALSE(exists(dir.file("Alice.sav")));
    }
}

// A game left on the third of three laid levels: its level files, level file 0 holding the
// game, and the third level's the one the hero stands on.
std::map<std::string, std::string> left_on_the_third_level(const temp_game_dir &made) {
    const std::map<std::string, std::string> env = {laid_levels(made, towel_levels(3)),
                                                    {"MORVANEOPTIONS", "pettype:none"}};
    run_game(kAlice, made.path(), env, "sp\nl\n>\nl\n>\n");
    std::map<std::string, std::string> files;
    for (const char *f : {"Alice.0", "Alice.1", "Alice.2", "Alice.3"}) {
        files[f] = read_file(made.file(f));
    }
    return files;
}

TEST(DamagedLevelFile, EachDamagedFileOfAThreeLevelGameIsNamed) {
    // a game left on the third level: level files 1 and 2 of the levels left, 3 of the one it
    // is on, and 0 holding the game
    temp_game_dir made;
    std::map<std::string, std::string> files = left_on_the_third_level(made);
    for (const auto &[name, content] : files) {
        ASSERT_GT(content.size(), 200u) << name;
    }
    int refused = 0, copies = 0;
    for (const char *target : {"Alice.1", "Alice.2", "Alice.3", "Alice.0"}) {
        const std::string &whole = files[target];
        // level file 0 begins with what a recovery checks on its own: the damage lies after it
        const size_t from = std::string(target) == "Alice.0" ? 120 : 8;
        std::vector<std::pair<std::string, std::string>> damaged;
        for (size_t cut : {from, whole.size() / 4, whole.size() / 2, whole.size() * 3 / 4,
                           whole.size() - 5, whole.size() - 1}) {
            damaged.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
        }
        for (size_t step : {7, 31, 101}) {
            std::string changed = whole;
            for (size_t i = from + step / 3; i < changed.size(); i += step) {
                changed[i] = char(changed[i] ^ 0x5A);
            }
            damaged.push_back({"every " + std::to_string(step) + "th byte flipped", changed});
        }
        for (size_t at : {from + 3, whole.size() / 3, whole.size() - 3}) {
            std::string changed = whole;
            changed[at] = char(~changed[at]);
            damaged.push_back({"byte " + std::to_string(at) + " flipped", changed});
        }
        for (const auto &[how, bytes] : damaged) {
            SCOPED_TRACE(std::string(target) + ", " + how);
            temp_game_dir dir;
            const std::map<std::string, std::string> run_env = {laid_levels(dir, towel_levels(3)),
                                                                {"MORVANEOPTIONS", "pettype:none"}};
            for (const auto &[name, content] : files) {
                write_file(dir.file(name), name == target ? bytes : content);
            }
            const game_run run = run_game(kAlice, dir.path(), run_env, "y\n^J\nsp\nsp\n");
            copies++;
            // the message may run over lines broken at a space
            if (!test_support::holds_wrapped(run.out, " is damaged.")) {
                continue; // a change the files still read whole with: the game came back
            }
            refused++;
            EXPECT_EQ(run.status, 1) << run.out;
            EXPECT_TRUE(test_support::holds_wrapped(run.out, std::string(target) +
                                                                 " is damaged. Every file is kept"))
                << run.out;
            for (const auto &[name, content] : files) {
                EXPECT_EQ(read_file(dir.file(name)), name == target ? bytes : content) << name;
            }
            EXPECT_FALSE(exists(dir.file("Alice.sav")));
        }
    }
    EXPECT_GT(refused, copies / 2) << refused << " of " << copies << " damaged copies refused";
}

// Text with its line breaks and spaces taken out: a message may run over lines broken at a space.
std::string joined(std::string text) {
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == ' '; }),
        text.end());
    return text;
}

TEST(ForeignLevelFile, RecoveryRefusesTheFileOfAnotherLevelInTheCurrentOnesPlace) {
    temp_game_dir made;
    std::map<std::string, std::string> files = left_on_the_third_level(made);
    ASSERT_GT(files["Alice.1"].size(), 200u);
    // the first level, towel and all, where the third's file should be
    files["Alice.3"] = files["Alice.1"];
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, towel_levels(3)),
                                                    {"MORVANEOPTIONS", "pettype:none"}};
    for (const auto &[name, content] : files) {
        write_file(dir.file(name), content);
    }
    const game_run run = run_game(kAlice, dir.path(), env, "y\n^J\nsp\nsp\ni\n");
    EXPECT_EQ(run.status, 1) << run.out << run.screen;
    EXPECT_NE(joined(run.out).find(joined("Alice.3 is damaged. Every file is kept as it was.")),
              std::string::npos)
        << run.out;
    for (const auto &[name, content] : files) {
        EXPECT_EQ(read_file(dir.file(name)), content) << name;
    }
    EXPECT_FALSE(exists(dir.file("Alice.sav")));
}

// Level file 0 and the level file of the level it has the hero on are of two games (two games
// of one name, their files mixed): the recovery refuses the one the other level files do not
// share, by name, and with no other level file to tell names both; every file is kept.
TEST(ForeignLevelFile, OfTwoFilesOfTwoGamesTheStrangerIsNamed) {
    temp_game_dir made, made_again;
    const std::map<std::string, std::string> ours = left_on_the_third_level(made);
    const std::map<std::string, std::string> theirs = left_on_the_third_level(made_again);
    ASSERT_NE(ours.at("Alice.0"), theirs.at("Alice.0"));
    struct mix_case {
        const char *what;
        std::map<std::string, std::string> files;
        std::string named;
    };
    auto with = [&](const char *name) {
        std::map<std::string, std::string> files = ours;
        files[name] = theirs.at(name);
        return files;
    };
    const mix_case cases[] = {
        {"level file 0 of the other game", with("Alice.0"), "Alice.0 is damaged."},
        {"the current level's file of the other game", with("Alice.3"), "Alice.3 is damaged."},
        {"only the two",
         {{"Alice.0", theirs.at("Alice.0")}, {"Alice.3", ours.at("Alice.3")}},
         "Alice.0 or "},
    };
    for (const mix_case &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        for (const auto &[name, bytes] : c.files) {
            write_file(dir.file(name), bytes);
        }
        const std::map<std::string, std::string> env = {laid_levels(dir, towel_levels(3)),
                                                        {"MORVANEOPTIONS", "pettype:none"}};
        const game_run run = run_game(kAlice, dir.path(), env, "y\n^J\nsp\nsp\n");
        EXPECT_EQ(run.status, 1) << run.out << run.screen;
        const std::string named = std::string(c.what) == "only the two"
                                      ? "Alice.0 or " + dir.file("Alice.3") + " is damaged."
                                      : c.named;
        EXPECT_NE(joined(run.out).find(joined(named + " Every file is kept as it was.")),
                  std::string::npos)
            << run.out;
        for (const auto &[name, bytes] : c.files) {
            EXPECT_EQ(read_file(dir.file(name)), bytes) << name;
        }
        EXPECT_FALSE(exists(dir.file("Alice.sav")));
    }
}

TEST(ForeignLevelFile, ASaveWhoseCurrentLevelIsAnotherLevelsIsRefusedByName) {
    temp_game_dir made;
    const std::map<std::string, std::string> files = left_on_the_third_level(made);
    const std::string &lock = files.at("Alice.0");
    // level file 0: the instance number, the ledger, the save's name and the stamp, then the game
    constexpr size_t kStampAt = 4 + 4 + 80, kStateAt = kStampAt + 16;
    ASSERT_GT(lock.size(), kStateAt);
    // a save made as the recovery makes one: the stamp, the current level, the game, the others
    auto save_of = [&](const std::string &current) {
        return lock.substr(kStampAt, 16) + current + lock.substr(kStateAt) + '\x01' +
               files.at("Alice.1") + '\x02' + files.at("Alice.2");
    };
    struct save_case {
        const char *name;
        std::string bytes;
        bool restored;
    };
    const save_case cases[] = {
        {"the third level where it belongs", save_of(files.at("Alice.3")), true},
        {"the first level in the third's place", save_of(files.at("Alice.1")), false},
    };
    for (const save_case &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, towel_levels(3)),
                                                        {"MORVANEOPTIONS", "pettype:none"}};
        write_file(dir.file("Alice.sav"), c.bytes);
        const game_run run = run_game(kAlice, dir.path(), env, "sp\n");
        if (c.restored) {
            EXPECT_NE(run.screen.find("地下:3"), std::string::npos) << run.screen;
            EXPECT_EQ(run.screen.find("壊れている"), std::string::npos) << run.screen;
            EXPECT_FALSE(exists(dir.file("Alice.sav")));
        } else {
            EXPECT_NE(run.screen.find("Alice.savは壊れている．"), std::string::npos) << run.screen;
            EXPECT_EQ(read_file(dir.file("Alice.sav")), c.bytes);
        }
    }
}

TEST(ForeignLevelFile, ADamagedLevelFileZeroIsNamedWhenItCannotBeRecovered) {
    temp_game_dir made;
    const std::map<std::string, std::string> files = left_on_the_third_level(made);
    const std::string &lock = files.at("Alice.0");
    std::string no_level = lock;
    no_level[4] = '\0'; // the ledger number of the level the hero was on: none
    struct damage_case {
        const char *name;
        std::string bytes;
        const char *why;
    };
    const damage_case cases[] = {
        {"cut in the save's name", lock.substr(0, 30), "it ends inside the checkpoint's header"},
        {"cut in the stamp", lock.substr(0, 100), "it ends inside the checkpoint's header"},
        {"no level number", no_level, "its level number is out of range"},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, towel_levels(3)),
                                                        {"MORVANEOPTIONS", "pettype:none"}};
        for (const auto &[name, content] : files) {
            write_file(dir.file(name), name == "Alice.0" ? c.bytes : content);
        }
        const game_run run = run_game(kAlice, dir.path(), env, "y\n^J\nsp\nsp\n");
        EXPECT_EQ(run.status, 1) << run.out;
        const std::string told = joined(run.out);
        EXPECT_NE(told.find(joined("Couldn't recover old game.")), std::string::npos) << run.out;
        EXPECT_NE(told.find(joined(std::string("Alice.0 is damaged: ") + c.why)), std::string::npos)
            << run.out;
        EXPECT_EQ(read_file(dir.file("Alice.3")), files.at("Alice.3"));
    }
}

TEST(RacingStarts, OfTwoStartsAtOneInstantUnderOneNameExactlyOnePlays) {
    // a player who waits at the first key until the other start is over: that start meets the
    // game running however slowly either comes up. A start that finds no game running waits
    // the same way, so two that both play are held until the bound and then both counted
    for (int trial = 0; trial < 8; trial++) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        temp_game_dir dir; // the game directory both start in
        auto env = towel_env(dir);
        env["ZETHRUNDIR"] = dir.path();
        temp_game_dir harness[2]; // where each keeps its keys, output and screen
        const std::string over = harness[0].file("one start is over");
        const std::string keys = "await " + over + "\nsp\nsp\n";
        std::atomic<int> ready{0};
        game_run runs[2];
        auto start = [&](int i) {
            ready++;
            while (ready.load() < 2) {
            }
            runs[i] = run_game(kAlice, harness[i].path(), env, keys);
            write_file(over, "");
        };
        std::thread first(start, 0), second(start, 1);
        first.join();
        second.join();
        int played = 0, refused = 0;
        for (const game_run &r : runs) {
            EXPECT_EQ(r.screen.find("Recover?"), std::string::npos) << r.screen;
            if (r.status == 1 &&
                r.out.find("A game under this name is being played now") != std::string::npos) {
                refused++;
            } else if (r.status == 3 && r.screen.find("I give up.") != std::string::npos) {
                // on a loaded machine the other start may hold the start-up lock past the
                // waits: this one gives up before it reaches the game (its "Hit <Enter>" is
                // where its keys ran out), which refuses it as surely
                refused++;
            } else if (r.status == 3 || r.status == 0) {
                played++;
            } else {
                ADD_FAILURE() << "status " << r.status << ": " << r.out << r.screen;
            }
        }
        EXPECT_EQ(played, 1) << runs[0].status << " " << runs[0].out << "\n"
                             << runs[1].status << " " << runs[1].out;
        EXPECT_EQ(refused, 1);
    }
}

// ---- what a game killed as it put its checkpoint in place left ------------------------------

// The files of the towel game killed on its way down the stairs just after level file 0's new
// checkpoint took its committing name, the level files written with it still beside theirs: the
// level left, the level arrived on, and that checkpoint, each under the name it is written under.
std::map<std::string, std::string> killed_putting_a_checkpoint_in_place() {
    const std::string keys = "sp\nl\n>\n";
    for (long at = file_changes(keys); at > 0; at--) {
        temp_game_dir dir;
        auto env = towel_env(dir);
        env["MORVANE_CRASH_AT"] = std::to_string(at);
        if (run_game(kAlice, dir.path(), env, keys).status != 128 + SIGKILL) {
            continue;
        }
        std::map<std::string, std::string> files;
        for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("Alice.", 0) == 0) {
                files[name] = read_file(e.path());
            }
        }
        if (files.count("Alice.0.new") && files.count("Alice.1.tmp") &&
            files.count("Alice.2.tmp")) {
            return files;
        }
    }
    return {};
}

// A checkpoint being put in place when its game was killed is finished at the next start, but
// each file staged for it takes its place only when it is a file of the level it stands for, of
// that game; a stray of any kind is named and left as it lies, the file it would have replaced
// stays, and
// the game is recovered as it was at the checkpoint that stands: the new one, or, when level
// file 0's new one (or the level it names) is the stray, the one before.
TEST(StrayAtStart, AStagedFileTakesItsPlaceOnlyWhenItIsTheLevelItStandsFor) {
    const std::map<std::string, std::string> left = killed_putting_a_checkpoint_in_place();
    ASSERT_FALSE(left.empty()) << "no kill left the checkpoint half put in place";
    const std::map<std::string, std::string> other = killed_putting_a_checkpoint_in_place();
    ASSERT_FALSE(other.empty());
    ASSERT_NE(other.at("Alice.2.tmp"), left.at("Alice.2.tmp")) << "two games of one stamp";
    struct stray_case {
        const char *name; // the staged name the stray lies under
        const char *kind;
        std::string bytes; // empty for a link
        const char *why;
    };
    std::vector<stray_case> cases;
    for (const char *name : {"Alice.1.tmp", "Alice.2.tmp", "Alice.0.new"}) {
        const std::string &good = left.at(name);
        const bool level = std::string(name) != "Alice.0.new";
        cases.push_back({name, "a link", "", "シンボリックリンクな"});
        cases.push_back({name, "half a file", good.substr(0, good.size() / 2), "壊れている"});
        cases.push_back({name, "zeros", std::string(good.size(), '\0'), "壊れている"});
        cases.push_back(
            {name, "another level's file",
             left.at(std::string(name) == "Alice.1.tmp" ? "Alice.2.tmp" : "Alice.1.tmp"),
             level ? "別のレベルのファイルな" : "壊れている"});
        cases.push_back({name, "another game's file", other.at(name), "別のゲームのファイルな"});
    }
    for (const stray_case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.kind);
        temp_game_dir dir;
        for (const auto &[name, bytes] : left) {
            write_file(dir.file(name), bytes);
        }
        if (c.bytes.empty()) {
            std::filesystem::remove(dir.file(c.name));
            ASSERT_EQ(symlink("Alice.1", dir.file(c.name).c_str()), 0);
        } else {
            write_file(dir.file(c.name), c.bytes);
        }
        // the start, up to its question whether to recover
        const game_run start = run_game(kAlice, dir.path(), towel_env(dir), "^J\n");
        const bool current = std::string(c.name) == "Alice.2.tmp";
        const std::string told =
            std::string(c.name) == "Alice.1.tmp"
                ? dir.file(c.name) + "は" + c.why + "ので，" + dir.file("Alice.1") +
                      "の代わりには置かなかった．"
                : dir.file("Alice.0.new") + "は" +
                      (current ? "地下2階のファイル" + dir.file(c.name) + "が" : "") + c.why +
                      "ので，" + dir.file("Alice.0") + "の代わりには置かなかった．";
        EXPECT_TRUE(test_support::holds_wrapped(start.screen, told)) << told << "\n"
                                                                     << start.screen;
        EXPECT_NE(start.screen.find("Recover?"), std::string::npos) << start.screen;
        // the stray as it was; the file it would have replaced kept
        if (c.bytes.empty()) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir.file(c.name)) || current);
        } else if (!current) {
            EXPECT_EQ(read_file(dir.file(c.name)), c.bytes);
        }
        const bool rolled_forward = std::string(c.name) == "Alice.1.tmp";
        if (rolled_forward) {
            // the new checkpoint in place with the level it names; the level left kept old
            EXPECT_EQ(read_file(dir.file("Alice.0")), left.at("Alice.0.new"));
            EXPECT_EQ(read_file(dir.file("Alice.2")), left.at("Alice.2.tmp"));
            EXPECT_EQ(read_file(dir.file("Alice.1")), left.at("Alice.1"));
        } else {
            // the checkpoint before stands with its level file, and nothing of the new one
            EXPECT_EQ(read_file(dir.file("Alice.0")), left.at("Alice.0"));
            EXPECT_EQ(read_file(dir.file("Alice.1")), left.at("Alice.1"));
            EXPECT_FALSE(exists(dir.file("Alice.2")));
            EXPECT_FALSE(exists(dir.file("Alice.1.tmp")));
        }
        // and the game comes back whole, where the checkpoint that stands has the hero (a
        // checkpoint not put in place is named again, and waits for Enter)
        std::filesystem::remove(dir.file(".dump"));
        const game_run back =
            run_game(kAlice, dir.path(), towel_env(dir),
                     std::string(rolled_forward ? "" : "^J\n") + "y\n^J\nsp\nsp\n");
        EXPECT_EQ(back.status, 3) << back.out << back.screen;
        EXPECT_EQ(back.out.find("Couldn't recover"), std::string::npos) << back.out;
        EXPECT_EQ(back.screen.find("壊れている"), std::string::npos) << back.screen;
        EXPECT_EQ(depth_of(back.screen), rolled_forward ? 2 : 1) << back.screen;
    }
    {
        SCOPED_TRACE("every staged file what it stands for");
        temp_game_dir dir;
        for (const auto &[name, bytes] : left) {
            write_file(dir.file(name), bytes);
        }
        const game_run start = run_game(kAlice, dir.path(), towel_env(dir), "^J\n");
        EXPECT_EQ(start.screen.find("の代わりには置かなかった"), std::string::npos) << start.screen;
        EXPECT_EQ(read_file(dir.file("Alice.0")), left.at("Alice.0.new"));
        EXPECT_EQ(read_file(dir.file("Alice.1")), left.at("Alice.1.tmp"));
        EXPECT_EQ(read_file(dir.file("Alice.2")), left.at("Alice.2.tmp"));
        for (const char *staged : {"Alice.0.new", "Alice.1.tmp", "Alice.2.tmp"}) {
            EXPECT_FALSE(exists(dir.file(staged))) << staged;
        }
        const game_run back = run_game(kAlice, dir.path(), towel_env(dir), "y\n^J\nsp\nsp\n");
        EXPECT_EQ(back.status, 3) << back.out << back.screen;
        EXPECT_EQ(depth_of(back.screen), 2) << back.screen;
    }
}

// ---- a full disk ---------------------------------------------------------------------------

long file_size(const temp_game_dir &dir, const std::string &name) {
    return static_cast<long>(read_file(dir.file(name)).size());
}

// The towel levels played with `free` bytes of disk left to the game's files.
game_run on_a_small_disk(const temp_game_dir &dir, long free, const std::string &keys) {
    auto env = towel_env(dir);
    env["MORVANE_DISK_FREE"] = std::to_string(free);
    return run_game(kAlice, dir.path(), env, keys);
}

// Whether the screen shows the message, which may run over two rows.
bool shows_message(const game_run &run, const std::string &text) {
    return test_support::holds_wrapped(run.screen, text);
}

TEST(FullDisk, TheStairsTheSaveAndTheStartAreToldAndLoseNothing) {
    const std::string picked = "sp\nl\nl\n,\nh\n";
    // the sizes of the files the game writes, on a disk with room
    temp_game_dir roomy;
    run_game(kAlice, roomy.path(), towel_env(roomy), picked);
    const long lock0 = file_size(roomy, "Alice.0"), one = file_size(roomy, "Alice.1");
    ASSERT_GT(lock0, 1000);
    const std::string no_space = "(No space"; // the cause, as the system tells it

    {
        SCOPED_TRACE("the stairs: room for the start, not for the level left");
        temp_game_dir dir;
        const game_run run = on_a_small_disk(dir, 4 + lock0 + one + 40, picked + ">\n");
        EXPECT_TRUE(shows_message(run, "Alice.1に書き込めなかった" + no_space)) << run.screen;
        EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.screen; // not taken
        EXPECT_EQ(file_size(dir, "Alice.0"), lock0);
        EXPECT_EQ(file_size(dir, "Alice.1"), one);
        EXPECT_FALSE(exists(dir.file("Alice.1.tmp")));
        // the game goes on there, the towel in the pack
        temp_game_dir again;
        const game_run on = on_a_small_disk(again, 4 + lock0 + one + 40, picked + ">\nsp\ni\n");
        EXPECT_NE(on.screen.find("地下:1"), std::string::npos) << on.screen;
        EXPECT_NE(on.screen.find("e - タオル"), std::string::npos) << on.screen;
    }
    {
        SCOPED_TRACE("the save: room for the start, not for the save");
        temp_game_dir dir;
        const long free = 4 + lock0 + one + 1000;
        const game_run run = on_a_small_disk(dir, free, picked + "S\ny\nsp\ni\n");
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.screen;
        EXPECT_NE(run.screen.find("e - タオル"), std::string::npos) << run.screen;
        temp_game_dir other;
        const game_run told = on_a_small_disk(other, free, picked + "S\ny\n");
        EXPECT_TRUE(shows_message(told, "Alice.savに書き込めなかった" + no_space)) << told.screen;
        EXPECT_FALSE(exists(dir.file("Alice.sav")));
        EXPECT_FALSE(exists(dir.file("Alice.sav.tmp")));
        // the checkpoint of the start and its level file stay as they were
        EXPECT_EQ(file_size(dir, "Alice.0"), lock0);
        EXPECT_EQ(file_size(dir, "Alice.1"), one);
    }
    {
        SCOPED_TRACE("the start: no room for the first checkpoint");
        temp_game_dir dir;
        const game_run run = on_a_small_disk(dir, 100, "#\n");
        EXPECT_TRUE(shows_message(run, "に書き込めなかった" + no_space)) << run.screen;
        // the game goes on
        temp_game_dir other;
        const game_run on = on_a_small_disk(other, 100, "sp\nsp\nsp\nl\n");
        EXPECT_NE(on.screen.find("地下:1"), std::string::npos) << on.screen;
    }
}

// A hangup whose save finds no room, or room for only a part of it, keeps the game in its
// checkpoint and level files, as a failed save command does: the next start with room recovers
// it, the towel in one place. (A termination request on a terminal still there: the player
// reads what the save says and goes on to the end.)
TEST(FullDisk, AHangupWhoseSaveFindsNoRoomLeavesTheGameToRecover) {
    const std::string picked = "sp\nl\nl\n,\nh\n";
    temp_game_dir roomy;
    run_game(kAlice, roomy.path(), towel_env(roomy), picked);
    const long lock0 = file_size(roomy, "Alice.0"), one = file_size(roomy, "Alice.1");
    temp_game_dir saved; // the save the hangup makes on a disk with room
    run_game(kAlice, saved.path(), towel_env(saved), picked + "hangup\n");
    const long save = file_size(saved, "Alice.sav");
    ASSERT_GT(save, 1000);
    const struct {
        const char *what;
        long room; // left for the save
    } cases[] = {{"no room for the save", 10}, {"room for half of it", save / 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        const game_run hung =
            on_a_small_disk(dir, 4 + lock0 + one + c.room, picked + "hangup\nsp\nsp\nsp\n");
        EXPECT_EQ(hung.status, 1) << hung.out << hung.screen; // the hangup's ending
        EXPECT_FALSE(exists(dir.file("Alice.sav"))) << hung.out;
        EXPECT_FALSE(exists(dir.file("Alice.sav.tmp")));
        EXPECT_EQ(file_size(dir, "Alice.0"), lock0);
        EXPECT_EQ(file_size(dir, "Alice.1"), one);
        expect_towel_once(dir, 1);
    }
}

// The ledger number of the level a checkpoint in level file 0 has the hero on.
int checkpoint_ledger(const std::string &lock0) {
    return lock0.size() < 8 ? 0 : int(static_cast<unsigned char>(lock0[4]));
}

// The stairs on a disk of every size around what the level change needs: either the stairs are
// taken and the checkpoint of the arrival is in place, or they are not taken, the file that
// found no room is named with the cause, and the files are the start's; never the hero below
// with a checkpoint left behind, and never a file half written beside its name.
TEST(FullDisk, TheStairsAreTakenOnlyWithTheirCheckpointAtEverySize) {
    const std::string picked = "sp\nl\nl\n,\nh\n";
    temp_game_dir roomy;
    run_game(kAlice, roomy.path(), towel_env(roomy), picked);
    const long lock0 = file_size(roomy, "Alice.0"), one = file_size(roomy, "Alice.1");
    temp_game_dir below;
    run_game(kAlice, below.path(), towel_env(below), picked + ">\n");
    ASSERT_EQ(checkpoint_ledger(read_file(below.file("Alice.0"))), 2);
    const long start = 4 + lock0 + one;
    int taken = 0, refused = 0;
    for (long free = start; free < start + 2 * lock0 + 40000; free += 1024) {
        SCOPED_TRACE("free " + std::to_string(free));
        temp_game_dir dir;
        const game_run run = on_a_small_disk(dir, free, picked + ">\n");
        const std::string lock_now = read_file(dir.file("Alice.0"));
        if (run.screen.find("地下:2") != std::string::npos) {
            taken++;
            EXPECT_FALSE(shows_message(run, "書き込めなかった")) << run.screen;
            EXPECT_EQ(checkpoint_ledger(lock_now), 2);
            EXPECT_TRUE(exists(dir.file("Alice.2")));
        } else {
            refused++;
            EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.screen;
            EXPECT_TRUE(shows_message(run, "Alice.0に書き込めなかった(No space") ||
                        shows_message(run, "Alice.1に書き込めなかった(No space"))
                << run.screen;
            EXPECT_EQ(checkpoint_ledger(lock_now), 1);
            EXPECT_EQ(long(lock_now.size()), lock0);
            EXPECT_EQ(file_size(dir, "Alice.1"), one);
            EXPECT_FALSE(exists(dir.file("Alice.2")));
        }
        for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
            EXPECT_NE(e.path().extension(), ".new") << e.path();
        }
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

// The first checkpoint of a game on a disk of every size around what it needs: the file it could
// not write is named with the cause, nothing of it is left half written beside it, and the game
// goes on.
TEST(FullDisk, TheStartIsToldByNameAtEverySizeAndLeavesNoTemporaryFile) {
    temp_game_dir roomy;
    run_game(kAlice, roomy.path(), towel_env(roomy), "#\n");
    const long needed = file_size(roomy, "Alice.0") + file_size(roomy, "Alice.1");
    ASSERT_GT(needed, 4000);
    for (long free = 0; free < needed + 4000; free += 1000) {
        SCOPED_TRACE("free " + std::to_string(free));
        temp_game_dir dir;
        const game_run told = on_a_small_disk(dir, free, "#\n");
        EXPECT_EQ(told.out.find("初期化に失敗"), std::string::npos) << told.out;
        if (free < needed) {
            EXPECT_TRUE(shows_message(told, "Alice.0に書き込めなかった(No space") ||
                        shows_message(told, "Alice.1に書き込めなかった(No space"))
                << told.screen;
        }
        temp_game_dir other;
        const game_run on = on_a_small_disk(other, free, "sp\nsp\nsp\nsp\n");
        EXPECT_EQ(on.status, 3) << on.out;
        EXPECT_EQ(on.out.find("初期化に失敗"), std::string::npos) << on.out;
        EXPECT_NE(on.screen.find("地下:1"), std::string::npos) << on.screen;
        for (const auto &e : std::filesystem::directory_iterator(other.path())) {
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
        }
    }
}

// ---- files linked out of the game directory ---------------------------------------------------

// A level file, the save or level file 0 that is a symbolic link out of the game directory is
// never written through nor replaced: the file it leads to stays as it was, the player is told
// naming it, and the game goes on where it can.
TEST(LinkedFiles, AGameFileLinkedOutOfTheGameDirectoryIsNotWrittenThrough) {
    const std::string picked = "sp\nl\nl\n,\nh\n";
    const std::string out_cause = "ゲームのディレクトリの外を指すシンボリックリンク";
    struct linked_case {
        const char *name;
        const char *file;   // the link
        bool leads_to_file; // else it leads nowhere yet
        std::string keys;
        std::string told;
    };
    const linked_case cases[] = {
        // its level is checkpointed at the start
        {"a level file", "Alice.1", true, "#\n", "地下1階のファイル\"Alice.1\"を開けない"},
        {"a level file leading nowhere yet", "Alice.1", false, "#\n",
         "地下1階のファイル\"Alice.1\"を開けない"},
        // (a save there would be restored at the start)
        {"the save leading nowhere yet", "Alice.sav", false, picked + "S\ny\nsp\n",
         "Alice.savに書き込めなかった"},
    };
    for (const linked_case &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir, elsewhere;
        const std::string outside = elsewhere.file("kept");
        if (c.leads_to_file) {
            write_file(outside, "theirs");
        }
        ASSERT_EQ(symlink(outside.c_str(), dir.file(c.file).c_str()), 0);
        const game_run run = run_game(kAlice, dir.path(), towel_env(dir), c.keys);
        EXPECT_TRUE(shows_message(run, c.told)) << run.screen;
        EXPECT_TRUE(shows_message(run, out_cause)) << run.screen;
        EXPECT_EQ(exists(outside), c.leads_to_file);
        if (c.leads_to_file) {
            EXPECT_EQ(read_file(outside), "theirs");
        }
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file(c.file)));
    }
    {
        SCOPED_TRACE("the save: the game goes on");
        temp_game_dir dir, elsewhere;
        ASSERT_EQ(symlink(elsewhere.file("kept").c_str(), dir.file("Alice.sav").c_str()), 0);
        const game_run run =
            run_game(kAlice, dir.path(), towel_env(dir), picked + "S\ny\nsp\nsp\ni\n");
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find("e - タオル"), std::string::npos) << run.screen;
        EXPECT_FALSE(exists(dir.file("Alice.sav.tmp")));
        EXPECT_FALSE(exists(elsewhere.file("kept")));
    }
    {
        SCOPED_TRACE("level file 0, the game's own lock");
        temp_game_dir dir, elsewhere;
        const std::string outside = elsewhere.file("kept");
        write_file(outside, "theirs");
        ASSERT_EQ(symlink(outside.c_str(), dir.file("Alice.0").c_str()), 0);
        const game_run run = run_game(kAlice, dir.path(), towel_env(dir), "sp\n");
        EXPECT_EQ(run.status, 1) << run.out;
        // the message may run over two lines
        EXPECT_TRUE(test_support::holds_wrapped(run.out, "Cannot open " + dir.file("Alice.0") +
                                                             " (" + out_cause))
            << run.out;
        EXPECT_EQ(read_file(outside), "theirs");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Alice.0")));
    }
}

// The names a file is written under before it takes its place (a level file's, level file 0's on
// the way to its place, the save's) are the game's own: a symbolic link found there during play,
// leading out of the directory or to a file of the game, is replaced, never written through, at
// every one of them alike, and the game goes on through its level changes and its save.
TEST(LinkedFiles, ALinkAtANameAFileIsWrittenUnderIsReplacedNotFollowed) {
    temp_game_dir dir, elsewhere;
    const std::string outside = elsewhere.file("kept");
    write_file(outside, "theirs");
    const std::string links_made = elsewhere.file("links made");
    game_run run;
    std::thread play([&] {
        // the first key waits until the links are there; then down, up, down again and the save
        run = run_game(kAlice, dir.path(), towel_env(dir),
                       "await " + links_made + "\nsp\nl\n>\n<\n>\nS\ny\n");
    });
    // the game's first checkpoint is in place before it reads its first key
    for (int i = 0; i < 6000 && read_file(dir.file("Alice.0")).size() <= 8; i++) {
        usleep(10 * 1000);
    }
    const std::map<std::string, std::string> links = {{"Alice.0.tmp", outside},
                                                      {"Alice.0.new", outside},
                                                      {"Alice.1.tmp", dir.file("Alice.1")},
                                                      {"Alice.2.tmp", outside},
                                                      {"Alice.sav.tmp", elsewhere.file("none")}};
    for (const auto &[name, to] : links) {
        EXPECT_EQ(symlink(to.c_str(), dir.file(name).c_str()), 0) << name;
    }
    write_file(links_made, "");
    play.join();
    EXPECT_EQ(run.status, 0) << run.out << run.screen;
    EXPECT_EQ(run.out.find("開けない"), std::string::npos) << run.out;
    EXPECT_EQ(read_file(outside), "theirs");
    EXPECT_FALSE(exists(elsewhere.file("none")));
    for (const auto &link : links) {
        EXPECT_FALSE(std::filesystem::is_symlink(dir.file(link.first))) << link.first;
    }
    ASSERT_TRUE(exists(dir.file("Alice.sav")));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("Alice.sav")));
    // and the save is the game: it comes back on the second level
    const game_run back = run_game(kAlice, dir.path(), towel_env(dir), "sp\n");
    EXPECT_NE(back.screen.find("地下:2"), std::string::npos) << back.out << back.screen;
    EXPECT_EQ(back.screen.find("壊れている"), std::string::npos) << back.screen;
}

// ---- a save taken at any moment -------------------------------------------------------------

TEST(SaveAnyMoment, RandomPlaySavedAtAnyMomentRestoresAndSavesTheSame) {
    // no shell, save, quit, extended command (its quit), suspend, game menu (it saves) or
    // stairs up out of the dungeon
    const std::string skip = "!SQ#\x11\x1A<~";
    constexpr int kClocks = 50, kMoments = 20, kKeys = 300, kThreads = 8;
    const std::string rich = MORVANE_SOURCE_DIR "/tests/support/rich_levels.txt";
    std::mutex lock;
    std::vector<std::string> faults;
    int saved = 0;
    auto play_clock = [&](int c) {
        const std::string clock = std::to_string(1704067200L + 86413L * c);
        // every odd clock plays a player's keys on the rich levels (a shop, a temple, a vault, a
        // saddled pony, tools and scrolls), the others even keys on levels made as always
        const bool on_rich = c % 2 == 1;
        const std::string keys = on_rich ? played_key_lines(uint32_t(9001 + c), kKeys, skip)
                                         : random_key_lines(uint32_t(9001 + c), kKeys, skip);
        std::vector<std::string> lines;
        for (size_t at = 0, nl; (nl = keys.find('\n', at)) != std::string::npos; at = nl + 1) {
            lines.push_back(keys.substr(at, nl + 1 - at));
        }
        uint32_t draw = uint32_t(c) * 2654435761u + 1;
        for (int m = 0; m < kMoments; m++) {
            draw = draw * 1103515245u + 12345u;
            const size_t cut = 1 + (draw >> 8) % (lines.size() - 1);
            std::string prefix;
            for (size_t i = 0; i < cut; i++) {
                prefix += lines[i];
            }
            const std::string where = "clock " + clock + (on_rich ? " (rich levels)" : "") +
                                      ", hung up after key " + std::to_string(cut) + ": ";
            temp_game_dir dir;
            std::map<std::string, std::string> env = {{"MORVANE_CLOCK", clock}};
            if (on_rich) {
                env["MORVANE_LEVELS"] = rich;
            }
            const std::vector<std::string> args = {"-n", "-u", "Rnd", "-@"};
            run_game(args, dir.path(), env, prefix + "hangup\n");
            if (!exists(dir.file("Rnd.sav"))) {
                continue; // the game had ended by then
            }
            const std::string fault = e2e::resave_fault(args, dir, env, "Rnd.sav");
            std::lock_guard<std::mutex> hold(lock);
            saved++;
            if (!fault.empty()) {
                faults.push_back(where + fault);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&, t] {
            for (int c = t; c < kClocks; c += kThreads) {
                play_clock(c);
            }
        });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    EXPECT_GT(saved, kClocks * kMoments / 2);
    for (size_t i = 0; i < faults.size() && i < 10; i++) {
        ADD_FAILURE() << faults[i];
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << saved << " saves";
}

} // namespace
