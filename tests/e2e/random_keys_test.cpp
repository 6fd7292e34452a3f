// The random-key sweep: the keys of its two kinds, and the sweep itself (tools/random-keys.sh)
// played through the binary, with the save, the restores and the comparison that end its games.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/save_bytes.h"
#include "support/random_keys.h"
#include "support/shell_output.h"

namespace {

// The lines of a key script.
std::vector<std::string> lines_of(const std::string &keys) {
    std::vector<std::string> lines;
    for (size_t at = 0, nl; (nl = keys.find('\n', at)) != std::string::npos; at = nl + 1) {
        lines.push_back(keys.substr(at, nl - at));
    }
    return lines;
}

// The byte a line spells ("0x41"), or -1 for a typed text.
int byte_of(const std::string &line) {
    if (line.size() == 4 && line.compare(0, 2, "0x") == 0) {
        return static_cast<int>(std::stoul(line.substr(2), nullptr, 16));
    }
    return -1;
}

// A few names of each kind, in both languages, for the debug prompts.
const typed_names kNames = {{"long sword", "長剣", "scroll of teleportation"},
                            {"newt", "ジャッカル", "gnome lord"}};

uint64_t fingerprint(const std::string &text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The first kind plays on every clock the keys it always played there, so that a run reported
// before plays the same again.
TEST(SweepKeys, FirstKindDrawsTheKeysItAlwaysDrew) {
    struct row {
        uint32_t seed;
        uint64_t print;
    } rows[] = {
        {1704067200u, 0x08bc7b9774555f33ull},
        {1704067200u + 86413u, 0xbc753d6077c6a93cull},
        {42u, 0xe22d023adce03a32ull},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.seed);
        const std::string keys = played_key_lines(r.seed, 4000, sweep_skip);
        EXPECT_EQ(lines_of(keys).size(), 4000u);
        EXPECT_EQ(fingerprint(keys), r.print);
    }
}

// Each key of the second kind is a line: as many as asked for, the same for the same seed and
// another for another.
TEST(SweepKeys, SecondKindGivesAsManyKeysAsAskedOfItsSeed) {
    for (int count : {0, 1, 7, 4000}) {
        for (bool debug : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (debug ? " debug" : ""));
            const std::string keys = varied_key_lines(5, count, sweep_skip, kNames, debug);
            EXPECT_EQ(lines_of(keys).size(), static_cast<size_t>(count));
            EXPECT_EQ(keys, varied_key_lines(5, count, sweep_skip, kNames, debug));
        }
    }
    EXPECT_NE(varied_key_lines(5, 200, sweep_skip, kNames, true),
              varied_key_lines(6, 200, sweep_skip, kNames, true));
}

// The share of the lines that are the key `c`.
double share_of(const std::vector<std::string> &lines, int c) {
    return static_cast<double>(std::count_if(
               lines.begin(), lines.end(), [c](const std::string &l) { return byte_of(l) == c; })) /
           static_cast<double>(lines.size());
}

// How often `first` is followed by a line of `then`.
int followed(const std::vector<std::string> &lines, int first, const std::set<std::string> &then) {
    int n = 0;
    for (size_t i = 0; i + 1 < lines.size(); i++) {
        n += byte_of(lines[i]) == first && then.count(lines[i + 1]);
    }
    return n;
}

// What the first kind plays little the second plays often: the commands that use the pack, the
// extended commands by name, the menus left half way, and in debug mode the wishes, the monsters
// made and the level teleports, with the names it was given.
TEST(SweepKeys, SecondKindPlaysWhatTheFirstPlaysLittle) {
    constexpr int kKeys = 40000;
    const std::vector<std::string> first = lines_of(played_key_lines(11, kKeys, sweep_skip));
    const std::vector<std::string> second =
        lines_of(varied_key_lines(11, kKeys, sweep_skip, kNames, true));
    // throw, fire, apply, wield, quaff, read, zap, engrave
    for (char c : std::string("tfawqrzE")) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_GT(share_of(second, c), 2 * share_of(first, c));
    }
    // the first kind never opens the command menu, and gives no extended command ('#' is only
    // a corridor square of its travels)
    EXPECT_EQ(share_of(first, '~'), 0);
    EXPECT_EQ(followed(first, '#', {"pray"}), 0);
    for (const char *name : {"pray", "force", "ride", "enhance", "levelchange"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(followed(second, '#', {name}), kKeys / 2000);
    }
    EXPECT_GT(followed(second, '~', {"0x69", "0x61", "0x70", "0x64", "0x3F", "0x77"}),
              kKeys / 1000);
    const std::set<std::string> objects(kNames.objects.begin(), kNames.objects.end());
    const std::set<std::string> monsters(kNames.monsters.begin(), kNames.monsters.end());
    EXPECT_GT(followed(second, 0x17, objects), kKeys / 200);  // ^W, a wish
    EXPECT_GT(followed(second, 0x07, monsters), kKeys / 400); // ^G, a monster made
    int teleports = 0;
    for (size_t i = 0; i + 1 < second.size(); i++) {
        const std::string &to = second[i + 1];
        teleports +=
            byte_of(second[i]) == 0x16 &&
            (to == "?" || (!to.empty() && to.find_first_not_of("0123456789") == std::string::npos));
    }
    EXPECT_GT(teleports, kKeys / 400);
    // a wish sometimes says how the object is to come
    EXPECT_GT(followed(second, 0x17, {"blessed long sword", "2 long sword", "+3 long sword"}), 0);

    // out of debug mode nothing asks for a name, a depth or a debug command
    const std::vector<std::string> plain =
        lines_of(varied_key_lines(11, kKeys, sweep_skip, kNames, false));
    for (const std::string &line : plain) {
        ASSERT_TRUE(!objects.count(line) && !monsters.count(line) && line != "levelchange" &&
                    line != "polyself")
            << line;
    }
    EXPECT_GT(followed(plain, '#', {"pray"}), kKeys / 2000);
}

// No key of the second kind ends the game or its keys early: no save, quit, shell or suspend
// at all, an extended command only of those it may give ('#' else only a corridor square of a
// travel), the command menu only into a submenu that neither saves nor quits, and no typed
// answer that the key script reads as a key of its own.
TEST(SweepKeys, SecondKindNeverEndsTheGameOrItsKeys) {
    std::set<std::string> allowed(varied_extended.begin(), varied_extended.end());
    std::set<std::string> allowed_debug = allowed;
    allowed_debug.insert(varied_debug_extended.begin(), varied_debug_extended.end());
    for (const char *never : {"quit", "explore", "panic", "?"}) {
        ASSERT_FALSE(allowed_debug.count(never)) << never;
    }
    const std::string never = "SQ!\x11\x13\x1A";
    for (uint32_t seed = 1; seed <= 200; seed++) {
        for (bool debug : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (debug ? " debug" : ""));
            const std::vector<std::string> lines =
                lines_of(varied_key_lines(seed, 2000, sweep_skip, kNames, debug));
            for (size_t i = 0; i < lines.size(); i++) {
                const int c = byte_of(lines[i]);
                const std::string next = i + 1 < lines.size() ? lines[i + 1] : "";
                ASSERT_TRUE(c < 0 || never.find(static_cast<char>(c)) == std::string::npos)
                    << i << ": " << lines[i];
                if (c == '#') {
                    const int before = i > 0 ? byte_of(lines[i - 1]) : -1;
                    ASSERT_TRUE(before == '_' || before == '#' ||
                                (debug ? allowed_debug : allowed).count(next) || next.empty())
                        << i << ": # then " << next;
                }
                if (c == '~' && !next.empty()) {
                    const int sub = byte_of(next);
                    ASSERT_NE(std::string(debug ? "iapd?w" : "iapd?").find(static_cast<char>(sub)),
                              std::string::npos)
                        << i << ": ~ then " << next;
                }
                if (c < 0) {
                    const std::string &t = lines[i];
                    ASSERT_TRUE(!t.empty() && t != "sp" && t != "hangup" && t[0] != '^' &&
                                t.rfind("pause ", 0) != 0 && t.rfind("await ", 0) != 0 &&
                                t.find(':') == std::string::npos)
                        << i << ": " << t;
                }
            }
        }
    }
}

// ---- the sweep through the binary -----------------------------------------------------------

// tools/random-keys.sh on `build` with `options` before it and `numbers` after it; its work
// directory lies inside `tmp`. The output, and the status in `status`.
// `env`, if given, is put before the command (assignments).
std::string sweep(const std::string &tmp, const std::string &build, const std::string &options,
                  const std::string &numbers, int &status, const std::string &env = "") {
    const std::string cmd = env + " TMPDIR='" + tmp +
                            "' bash '" MORVANE_SOURCE_DIR "/tools/random-keys.sh' " + options +
                            " '" + build + "' " + numbers + " 2>&1; echo \"status $?\"";
    std::string out = capture_output(cmd);
    const size_t at = out.rfind("status ");
    status = at == std::string::npos ? -1 : std::stoi(out.substr(at + 7));
    return out;
}

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// A sweep of either kind, in debug mode or not, on laid and made levels, finds nothing where
// nothing is wrong, ends every game that lived with its save round, and leaves nothing behind.
TEST(SweepKeys, SweepOfEitherKindSavesRestoresAndComparesEveryGame) {
    struct row {
        const char *options;
        const char *said;
    } rows[] = {
        {"", "random-keys: 2 runs of 20 keys of kind 1, nothing found"},
        {"--kind 2 --debug",
         "random-keys: 2 runs of 20 keys of kind 2 in debug mode, nothing found"},
        {"--debug", "of kind 1 in debug mode, nothing found"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.options);
        const std::string tmp = test_support::make_temp_dir("rk");
        int status = 0;
        // a few keys, past the story and the welcome: every game lives to be hung up and saved
        const std::string out = sweep(tmp, MORVANE_GAMEDIR, r.options, "2 20 1704067200 2", status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_TRUE(has(out, r.said)) << out;
        EXPECT_TRUE(has(out, "2 lived to their last key, saved and restored as they were")) << out;
        EXPECT_EQ(capture_output("ls -A '" + tmp + "'"), "") << "the sweep left its files";
        std::filesystem::remove_all(tmp);
    }
    // and with keys of the second kind that play and wish
    const std::string tmp = test_support::make_temp_dir("rk");
    int status = 0;
    const std::string out =
        sweep(tmp, MORVANE_GAMEDIR, "--kind 2 --debug", "2 300 1900000000 2", status);
    std::filesystem::remove_all(tmp);
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(has(out, "nothing found")) << out;
}

// A build directory whose zethrun is the real one but for what it does to the save before the
// sweep's restores of it (`before_restore`, shell commands on "$save", run when the save is the
// one the sweep kept as `kept`: save.0 at the end of a game, cut.0 at a cut between pieces), and,
// given `first_game`, the first game played by those shell commands in place of the sweep's.
// Each start is logged to `starts` in the build directory: its key script, and "restore" when a
// save was there to restore; and to `clocks`: its clock, and "rich" on the rich laid levels.
std::string build_with(const temp_game_dir &dir, const std::string &before_restore,
                       const std::string &first_game = "", const std::string &kept = "save.0") {
    const std::string build = dir.file("build");
    mkdir(build.c_str(), 0755);
    for (const char *part : {"keydraw", "savecompare", "qzshare", "qzushare"}) {
        symlink((std::string(MORVANE_GAMEDIR) + "/" + part).c_str(), (build + "/" + part).c_str());
    }
    std::string script =
        "#!/bin/sh\n"
        "saved=; ls \"$ZETHRUNDIR\"/*.sav >/dev/null 2>&1 && saved=' restore'\n"
        "echo \"${MORVANE_KEYS##*/}$saved\" >>\"$(dirname \"$0\")/starts\"\n"
        "echo \"$MORVANE_CLOCK${MORVANE_LEVELS:+ rich}\" >>\"$(dirname \"$0\")/clocks\"\n";
    if (!first_game.empty()) {
        script += "ls \"$ZETHRUNDIR\"/*.sav >/dev/null 2>&1 || { " + first_game + "; }\n";
    }
    if (!before_restore.empty()) {
        script += "for save in \"$ZETHRUNDIR\"/*.sav; do\n"
                  "  [ -f \"$ZETHRUNDIR/" +
                  kept + "\" ] && cmp -s \"$save\" \"$ZETHRUNDIR/" + kept + "\" && { " +
                  before_restore + "; }\ndone\n";
    }
    write_file(build + "/zethrun", script + "exec '" ZETHRUN_PATH "' \"$@\"\n");
    chmod((build + "/zethrun").c_str(), 0755);
    return build;
}

// A game saved while a scroll is being read (at the --More-- of a stinking cloud) has the
// scroll used up by its restore, as the restore says: the saves from the first restore on hold
// the same game, and nothing is found.
TEST(SweepKeys, WhatTheSaveCaughtInUseIsUsedUpByTheRestoreAlone) {
    temp_game_dir dir;
    const std::string levels = dir.file("levels");
    write_file(levels, "level 1 quiet\n\n\n\n\n\n\n\n\n"
                       "                    ------------\n"
                       "                    |..........|\n"
                       "                    |.<........|\n"
                       "                    |..........|\n"
                       "                    ------------\n"
                       "object 22 11 ? stinking cloud\n");
    const std::map<std::string, std::string> env = {
        {"MORVANE_LEVELS", levels}, {"MORVANEOPTIONS", "!legacy,pettype:none,!autopickup"}};
    const std::vector<std::string> args = {"-n", "-u", "Rnd0-val-hum-fem"};
    const std::string pick = "sp\nsp\nsp\nsp\nj\n,\n";
    const char scroll = letter_of(run_game(args, dir.path(), env, pick).screen, "巻物");
    ASSERT_NE(scroll, 0);
    // the scroll read, and the game hung up at the --More-- of its reading
    const std::string keys = dir.file("read");
    write_file(keys, pick + "r\n" + std::string(1, scroll) + "\nhangup\n");
    const std::string build =
        build_with(dir, "",
                   "exec env MORVANE_LEVELS='" + levels +
                       "' MORVANEOPTIONS='!legacy,pettype:none,!autopickup' MORVANE_KEYS='" + keys +
                       "' '" ZETHRUN_PATH "' -n -u Rnd0-val-hum-fem");
    int status = 0;
    const std::string out = sweep(dir.path(), build, "", "1 20 1704067200 1", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(has(out, "1 lived to their last key, saved and restored as they were")) << out;
}

// A save the restore refuses is a finding, with its clock and what the game said; so is a
// restore that brings back another game than the one saved, with the first offset that differs.
TEST(SweepKeys, RefusedOrChangedSaveIsFound) {
    {
        SCOPED_TRACE("a save cut short");
        temp_game_dir dir;
        // (cut in place, its time kept: the file as the restore leaves a save it refuses)
        const std::string build = build_with(
            dir,
            "t=$(stat -c %y \"$save\"); truncate -s 5000 \"$save\"; touch -d \"$t\" \"$save\"");
        int status = 0;
        const std::string out = sweep(dir.path(), build, "", "1 20 1704067200 1", status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_TRUE(has(out, "run 0 (clock 1704067200, 20 keys, kind 1): the save was refused: "))
            << out;
        EXPECT_TRUE(has(out, "壊れている")) << out;
        EXPECT_TRUE(has(out, "random-keys: 1 of 1 runs went wrong")) << out;
    }
    {
        SCOPED_TRACE("another game in its place");
        temp_game_dir dir, other;
        // the save of a game on another clock
        run_game({"-n", "-u", "Rnd0", "-@"}, other.path(), {{"MORVANE_CLOCK", "1800000000"}},
                 "sp\nsp\nsp\nsp\nhangup\n");
        ASSERT_FALSE(read_file(other.file("Rnd0.sav")).empty());
        // (the sweep's first save kept aside, to work out where the two games differ)
        const std::string build =
            build_with(dir, "cp \"$save\" '" + other.file("first.sav") + "'; cp '" +
                                other.file("Rnd0.sav") + "' \"$save\"");
        int status = 0;
        const std::string out = sweep(dir.path(), build, "", "1 20 1704067200 1", status);
        EXPECT_EQ(status, 1) << out;
        const std::string differ =
            e2e::save_difference(e2e::decoded_save(read_file(other.file("first.sav"))),
                                 e2e::decoded_save(read_file(other.file("Rnd0.sav"))));
        ASSERT_NE(differ, "");
        EXPECT_TRUE(has(out, "run 0 (clock 1704067200, 20 keys, kind 1): the saves differ at " +
                                 differ + " (saves 1 and 2)\n"))
            << out;
    }
}

// Played in pieces, a game is hung up at the end of each piece and goes on from the restore of
// that save; at each cut the save is restored and hung up at once besides, and at the end the
// game has its save round; the pieces together are the run's keys, each ended by a hang-up.
TEST(SweepKeys, PiecesEndInAHangUpAndTheNextGoesOnFromTheRestore) {
    temp_game_dir dir;
    const std::string build = build_with(dir, "");
    int status = 0;
    const std::string out =
        sweep(dir.path(), build, "--pieces 3", "1 30 1704067200 1", status, "KEEP_RUNS=1");
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(has(out, "random-keys: 1 runs of 30 keys of kind 1 in 3 pieces, nothing found"))
        << out;
    EXPECT_TRUE(has(out, "1 lived to their last key, saved and restored as they were")) << out;
    EXPECT_EQ(read_file(dir.file("build/starts")), "piece.1\n"
                                                   "keys.hangup restore\n"
                                                   "piece.2 restore\n"
                                                   "keys.hangup restore\n"
                                                   "piece.3 restore\n"
                                                   "keys.restored restore\n"
                                                   "keys.hangup restore\n"
                                                   "keys.escape restore\n");
    const std::string run = capture_output("ls -d '" + dir.path() + "'/keys-*/run0 | tr -d '\\n'");
    ASSERT_FALSE(run.empty());
    std::string pieces;
    for (int p = 1; p <= 3; p++) {
        const std::string piece = read_file(run + "/piece." + std::to_string(p));
        ASSERT_TRUE(piece.ends_with("hangup\n")) << p;
        EXPECT_EQ(lines_of(piece).size(), 11u) << p;
        pieces += piece.substr(0, piece.size() - 7);
    }
    EXPECT_EQ(pieces, read_file(run + "/keys"));
}

// A restore at a cut that brings back another game than the one saved is found there, with the
// cut it was met at and the first offset that differs.
TEST(SweepKeys, AGameChangedByTheRestoreAtACutIsFoundThere) {
    temp_game_dir dir, other;
    run_game({"-n", "-u", "Rnd0", "-@"}, other.path(), {{"MORVANE_CLOCK", "1800000000"}},
             "sp\nsp\nsp\nsp\nhangup\n");
    ASSERT_FALSE(read_file(other.file("Rnd0.sav")).empty());
    const std::string build = build_with(dir,
                                         "cp \"$save\" '" + other.file("first.sav") + "'; cp '" +
                                             other.file("Rnd0.sav") + "' \"$save\"",
                                         "", "cut.0");
    int status = 0;
    const std::string out = sweep(dir.path(), build, "--pieces 2", "1 20 1704067200 1", status);
    EXPECT_EQ(status, 1) << out;
    const std::string differ =
        e2e::save_difference(e2e::decoded_save(read_file(other.file("first.sav"))),
                             e2e::decoded_save(read_file(other.file("Rnd0.sav"))));
    ASSERT_NE(differ, "");
    EXPECT_TRUE(
        has(out, "run 0 (clock 1704067200, 20 keys, kind 1, 2 pieces): the saves at the cut "
                 "after piece 1 differ at " +
                     differ + " (saves 1 and 2)\n"))
        << out;
}

// A restore that neither saves anew nor refuses the save, but leaves the game in its level files
// for the next start to recover (as a hang-up while the restore is under way does), is told so,
// not as a save refused. Here the restore's keys run out at once, in debug mode, which keeps the
// save it restored.
TEST(SweepKeys, ARestoreThatLeavesTheGameInItsLevelFilesIsToldSo) {
    temp_game_dir dir;
    const std::string build = build_with(dir, "MORVANE_KEYS=/dev/null; export MORVANE_KEYS");
    int status = 0;
    const std::string out = sweep(dir.path(), build, "--debug", "1 20 1704067200 1", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_TRUE(has(out, "run 0 (clock 1704067200, 20 keys, kind 1, debug): the restore, hung up, "
                         "saved nothing and left the game in its level files to recover "
                         "(status 3) (restore 1)"))
        << out;
}

// A run reported is played again alone, on its own clock and levels, with --run.
TEST(SweepKeys, ARunReportedIsPlayedAgainAlone) {
    temp_game_dir dir;
    const std::string build = build_with(dir, "");
    int status = 0;
    const std::string out = sweep(dir.path(), build, "--run 3", "8 20 1704067200 2", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(has(out, "random-keys: 1 runs of 20 keys of kind 1, nothing found")) << out;
    const std::vector<std::string> clocks = lines_of(read_file(dir.file("build/clocks")));
    ASSERT_FALSE(clocks.empty());
    for (const std::string &c : clocks) {
        EXPECT_EQ(c, std::to_string(1704067200 + 3 * 86413) + " rich");
    }
}

// A build directory that is not there is told with the commands that make it.
TEST(SweepKeys, AMissingBuildDirectoryIsToldWithTheCommandThatMakesIt) {
    temp_game_dir dir;
    int status = 0;
    const std::string missing = dir.file("build-san");
    const std::string out = sweep(dir.path(), missing, "", "1", status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_TRUE(has(out, "random-keys: no build directory " + missing)) << out;
    EXPECT_TRUE(has(out, "MORVANE_CMAKE_FLAGS=-DMORVANE_SANITIZE=ON tools/test.sh " + missing))
        << out;
    EXPECT_TRUE(has(out, "-B " + missing + " -G Ninja -DMORVANE_SANITIZE=ON")) << out;
}

} // namespace
