// A game saved with S and resumed under the same name, a death and what it leaves (the questions,
// the tombstone, the record, the log, the -s listing), and bones left by one game and found by
// the next, all through the binary.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"
#include "support/left_lock.h"
#include "support/seen.h"
#include "support/wrapped_text.h"

namespace {

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

// The files of the game beside the save: what a saved or finished game must not leave.
std::vector<std::string> level_files(const temp_game_dir &dir, const std::string &name) {
    std::vector<std::string> out;
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
        std::string f = e.path().filename().string();
        if (f.rfind(name + ".", 0) == 0 && f != name + ".sav") {
            out.push_back(f);
        }
    }
    return out;
}

// Rows 1 to the end of a screen dump: the map and the status lines, without the message line.
std::vector<std::string> below_messages(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    if (!rows.empty()) {
        rows.erase(rows.begin());
    }
    return rows;
}

const std::vector<std::string> kAlice = {"-n", "-p", "Valkyrie", "-@", "-u", "Alice"};

// A lit room with a pile of three on the stairs and a sleeping newt in a corner; the hero does
// not pick up as he walks, so that the pile stays.
const char *const pile_room = "level 1 quiet\n"
                              "\n\n\n\n\n\n\n\n"
                              "                    ------------\n"
                              "                    |..........|\n"
                              "                    |..........|\n"
                              "                    |.<........|\n"
                              "                    |..........|\n"
                              "                    |..........|\n"
                              "                    |.........>|\n"
                              "                    ------------\n"
                              "object 22 11 ) dagger\n"
                              "object 22 11 3 ) arrow\n"
                              "object 22 11 ( bag of holding\n"
                              "monster 30 9 asleep newt\n";

// The greeting and the look at the pile dismissed, then steps away and back onto the pile.
const std::string kPlay = "sp\nsp\nl\nl\nj\nk\nh\nh\nsp\n";

// A new game under Alice on the pile room, played by `keys`, in a directory of its own.
game_run fresh_game(const std::string &keys) {
    temp_game_dir dir;
    return run_game(kAlice, dir.path(),
                    {laid_levels(dir, pile_room), {"MORVANEOPTIONS", "time,!autopickup"}}, keys);
}

TEST(SaveRestore, SaveAsksSavesAndTheSameNameResumesTheSameGame) {
    // the game as it stands without a save: map, status with the turn, pile and pack
    const game_run map_ref = fresh_game(kPlay);
    ASSERT_EQ(map_ref.status, 3) << map_ref.out;
    ASSERT_NE(map_ref.screen.find("歩:"), std::string::npos) << map_ref.screen;
    const std::string pile_ref = fresh_game(kPlay + ":\n").screen;
    ASSERT_NE(pile_ref.find("矢"), std::string::npos) << pile_ref;
    const std::string pack_ref = fresh_game(kPlay + "i\n").screen;

    const game_run question = fresh_game(kPlay + "S\n");
    EXPECT_NE(question.screen.find("本当に保存する？"), std::string::npos) << question.screen;

    temp_game_dir saved;
    const std::map<std::string, std::string> env = {laid_levels(saved, pile_room),
                                                    {"MORVANEOPTIONS", "time,!autopickup"}};
    const game_run save = run_game(kAlice, saved.path(), env, kPlay + "S\ny\n");
    EXPECT_EQ(save.status, 0) << save.out << save.screen;
    EXPECT_NE(save.out.find("また会いましょう．．．"), std::string::npos) << save.out;
    ASSERT_TRUE(exists(saved.file("Alice.sav")));
    EXPECT_TRUE(level_files(saved, "Alice").empty());
    const std::string bytes = read_file(saved.file("Alice.sav"));

    // each look at the resumed game starts from the same save file
    auto resumed = [&](const std::string &keys) {
        for (const std::string &f : level_files(saved, "Alice")) {
            std::filesystem::remove(saved.file(f));
        }
        write_file(saved.file("Alice.sav"), bytes);
        return run_game(kAlice, saved.path(), env, keys);
    };
    // the return is told first, and the greeting of a resumed game follows it
    const game_run told = resumed("sp\n^P\n^P\n");
    EXPECT_NE(told.screen.find("あなたは運命の地下迷宮の地下1階に戻ってきた．"), std::string::npos)
        << told.screen;
    const game_run back = resumed("sp\n");
    EXPECT_NE(back.screen.find("Morvaneの世界へ！あなたは"), std::string::npos) << back.screen;
    EXPECT_EQ(below_messages(back.screen), below_messages(map_ref.screen)) << back.screen;
    EXPECT_EQ(resumed("sp\n:\n").screen, pile_ref);
    EXPECT_EQ(below_messages(resumed("sp\ni\n").screen), below_messages(pack_ref));

    // cut short, the save is refused by name and kept as it is
    const std::string cut = bytes.substr(0, bytes.size() / 2);
    for (const std::string &f : level_files(saved, "Alice")) {
        std::filesystem::remove(saved.file(f));
    }
    write_file(saved.file("Alice.sav"), cut);
    const game_run refused = run_game(kAlice, saved.path(), env, "sp\n");
    EXPECT_NE(refused.screen.find("Alice.savは壊れている．"), std::string::npos) << refused.screen;
    EXPECT_EQ(read_file(saved.file("Alice.sav")), cut);
}

// A save whose stamp is the one the build before the game stamp wrote (version 0x707) is of
// another version: the start says so by the file's name, not that it is damaged, and keeps it.
TEST(SaveRestore, ASaveOfThePreviousVersionIsRefusedAsSuchAndKept) {
    temp_game_dir saved;
    const std::map<std::string, std::string> env = {laid_levels(saved, pile_room),
                                                    {"MORVANEOPTIONS", "time,!autopickup"}};
    const game_run save = run_game(kAlice, saved.path(), env, kPlay + "S\ny\n");
    ASSERT_EQ(save.status, 0) << save.out << save.screen;
    std::string old = read_file(saved.file("Alice.sav"));
    ASSERT_GE(old.size(), 4u);
    old.replace(0, 4, std::string("\x07\x07\x00\x00", 4));
    write_file(saved.file("Alice.sav"), old);
    // the new game that follows is greeted, and the message history holds what came before
    std::map<std::string, std::string> history = env;
    history["MORVANEOPTIONS"] = "time,!autopickup,msg_window:full";
    const game_run refused = run_game(kAlice, saved.path(), history, "sp\nsp\nsp\n^P\n");
    EXPECT_TRUE(test_support::holds_wrapped(refused.screen, "Version mismatch for file \"" +
                                                                saved.file("Alice.sav") + "\"."))
        << refused.screen;
    EXPECT_EQ(refused.screen.find("壊れている"), std::string::npos) << refused.screen;
    EXPECT_EQ(read_file(saved.file("Alice.sav")), old);
}

// A lit room four rows high, the hero on its up staircase with the stairs down east of it: the
// first of two levels.
const std::string stairs_down_beside = "level 1 quiet\n"
                                       "\n\n\n\n\n\n\n\n"
                                       "                    ------------\n"
                                       "                    |..........|\n"
                                       "                    |..........|\n"
                                       "                    |.<>.......|\n"
                                       "                    |..........|\n"
                                       "                    ------------\n";

// A level whose stairs down lead onto a cockatrice corpse, and that level.
const std::string corpse_below = stairs_down_beside + "level 2 quiet\n"
                                                      "\n\n\n\n"
                                                      "          -----\n"
                                                      "          |...|\n"
                                                      "          |.<.|\n"
                                                      "          |...|\n"
                                                      "          -----\n"
                                                      "object 12 6 % corpse of cockatrice\n";

// A cockatrice corpse where the hero starts: picked up bare-handed at once, on the first turn.
const char *const corpse_at_start = "level 1 quiet\n"
                                    "\n\n\n\n\n\n\n\n"
                                    "                    ------------\n"
                                    "                    |..........|\n"
                                    "                    |.<........|\n"
                                    "                    |..........|\n"
                                    "                    ------------\n"
                                    "object 22 10 % corpse of cockatrice\n";

// Gold picked up on the way to a cockatrice corpse, picked up bare-handed as well.
const char *const gold_then_corpse = "level 1 quiet\n"
                                     "\n\n\n\n\n\n\n\n"
                                     "                    ------------\n"
                                     "                    |..........|\n"
                                     "                    |..........|\n"
                                     "                    |.<........|\n"
                                     "                    |..........|\n"
                                     "                    ------------\n"
                                     "object 23 11 100 $ gold piece\n"
                                     "object 24 11 % corpse of cockatrice\n";

TEST(Death, OnTheFirstTurnTheWarningComesFirstThenTheQuestionsAndTheTombstone) {
    temp_game_dir dir;
    const auto levels = laid_levels(dir, corpse_at_start);
    const std::string touch = "sp\nsp\n";
    const game_run warned = run_game(kAlice, dir.path(), {levels}, touch);
    EXPECT_NE(warned.screen.find("注意一秒，怪我一生，死亡一歩．"), std::string::npos)
        << warned.screen;
    const game_run asked = run_game(kAlice, dir.path(), {levels}, touch + "sp\n");
    EXPECT_NE(asked.screen.find("持ち物を識別しますか？"), std::string::npos) << asked.screen;

    // with every disclosure off the tombstone follows the warning at once
    const game_run stone =
        run_game(kAlice, dir.path(), {levels, {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
                 touch + "sp\n");
    EXPECT_EQ(stone.screen.find("識別しますか"), std::string::npos) << stone.screen;
    EXPECT_NE(stone.screen.find("REST"), std::string::npos) << stone.screen;
    EXPECT_NE(stone.screen.find("|      Alice       |"), std::string::npos) << stone.screen;
    EXPECT_NE(stone.screen.find("|       0 Au       |"), std::string::npos) << stone.screen;
    EXPECT_NE(stone.screen.find("2024"), std::string::npos) << stone.screen;
}

TEST(Death, TheDeadAreLoggedAndRecordedAndListedWithTheirScore) {
    temp_game_dir dir;
    const auto levels = laid_levels(dir, gold_then_corpse);
    const game_run run =
        run_game(kAlice, dir.path(), {levels, {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
                 "sp\nl\nl\n" + repeat_key("sp", 8));
    EXPECT_EQ(run.status, 0) << run.out << run.screen;
    EXPECT_NE(run.out.find("あなたはトップ10リストに載った！"), std::string::npos) << run.out;
    const std::string log = test_support::as_utf8(read_file(dir.file("logfile")));
    EXPECT_NE(log.find(" Val "), std::string::npos) << log;
    EXPECT_NE(log.find("石になった Conduct="), std::string::npos) << log;
    // the hundred gold pieces less the tenth a death costs
    EXPECT_NE(test_support::as_utf8(read_file(dir.file("record"))).find("0.0.7 90 "),
              std::string::npos);
    EXPECT_TRUE(level_files(dir, "Alice").empty());

    const game_run listed = run_game({"-s", "Alice"}, dir.path());
    EXPECT_EQ(listed.status, 0) << listed.out;
    EXPECT_NE(listed.out.find(" No  Points     Name"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("  1         90  Alice-Val-"), std::string::npos) << listed.out;
}

TEST(Death, TheTombstonePageIsFollowedByTheScoreListWithNoEmptyPage) {
    temp_game_dir dir;
    const auto levels = laid_levels(dir, gold_then_corpse);
    const std::pair<std::string, std::string> quiet = {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"};
    const std::string to_the_stone = "sp\nl\nl\nsp\nsp\n";
    // the tombstone and the closing lines fill the page down to its --More--
    const game_run stone = run_game(kAlice, dir.path(), {levels, quiet}, to_the_stone);
    ASSERT_EQ(stone.status, 3) << stone.out;
    EXPECT_NE(stone.screen.find("REST"), std::string::npos) << stone.screen;
    EXPECT_NE(stone.screen.find("最大体力は"), std::string::npos) << stone.screen;
    EXPECT_NE(stone.screen.find("--More--"), std::string::npos) << stone.screen;
    // one key more takes it away, and the score list comes at once
    temp_game_dir again;
    const game_run listed = run_game(
        kAlice, again.path(), {laid_levels(again, gold_then_corpse), quiet}, to_the_stone + "sp\n");
    EXPECT_EQ(listed.status, 0) << "no page is left to wait on\n" << listed.screen;
    EXPECT_NE(listed.out.find("あなたはトップ10リストに載った！"), std::string::npos) << listed.out;
}

// The score files' locks left by games that are gone (killed outright, even between making the
// lock and writing their id into it) keep no later game's ending out of the log and the record.
TEST(Death, LocksLeftByGoneGamesKeepNoScoreOut) {
    const pid_t gone = test_support::gone_process_id();
    struct left_lock {
        const char *name;
        std::string content;
    };
    const left_lock cases[] = {
        {"its process gone", std::to_string(gone) + "\n"},
        {"empty", ""},
    };
    for (const char *lock : {"record_lock", "logfile_lock"}) {
        for (const left_lock &c : cases) {
            SCOPED_TRACE(std::string(lock) + ", " + c.name);
            temp_game_dir dir;
            ASSERT_TRUE(test_support::leave_lock(dir.file(lock), c.content, 60));
            const game_run run = run_game(
                kAlice, dir.path(),
                {laid_levels(dir, gold_then_corpse), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
                "sp\nl\nl\n" + repeat_key("sp", 8) + "^J\n"); // the word waits for Enter
            EXPECT_EQ(run.status, 0) << run.out << run.screen;
            EXPECT_EQ(run.out.find("I give up"), std::string::npos) << run.out;
            // the message may run over two lines
            EXPECT_TRUE(test_support::holds_wrapped(run.out, std::string(lock) + "は")) << run.out;
            EXPECT_TRUE(test_support::holds_wrapped(run.out, "引き継いだ．")) << run.out;
            EXPECT_NE(test_support::as_utf8(read_file(dir.file("record"))).find("0.0.7 90 "),
                      std::string::npos);
            EXPECT_NE(test_support::as_utf8(read_file(dir.file("logfile"))).find("0.0.7 90 "),
                      std::string::npos);
            EXPECT_FALSE(exists(dir.file(lock)));
        }
    }
}

// The score files at the end of a game on a disk that fills up as they are written: each file
// the disk refuses is named with the cause and left as it was, and no temporary file stays.
TEST(Death, AFullDiskAtTheScoreFilesIsToldByNameAndLeavesThemWhole) {
    const std::string keys = "sp\nl\nl\n" + repeat_key("sp", 8);
    // without checkpoints the game writes next to nothing before its end: the disk fills at the
    // score files whatever the play before them
    auto die = [&](const temp_game_dir &dir, long free) {
        std::map<std::string, std::string> env = {
            laid_levels(dir, gold_then_corpse),
            {"MORVANEOPTIONS", "disclose:-i -a -v -g -c,!checkpoint"}};
        if (free >= 0) {
            env["MORVANE_DISK_FREE"] = std::to_string(free);
        }
        return run_game(kAlice, dir.path(), env, keys);
    };
    // The lock files hold the game's process id, so the room a game takes before its score files
    // grows and shrinks with the id's digits: the least room is measured again until every game
    // of the measure and of the cases below had ids of one length.
    struct full_case {
        const char *name;
        long free;
        const char *part_text; // the refusal's own words, then the file and the cause
        const char *file;
    };
    auto digits = [](int pid) { return std::to_string(pid).size(); };
    for (int attempt = 0; attempt < 5; ++attempt) {
        size_t id_length = 0;
        bool same_length = true;
        auto note = [&](const game_run &run) {
            if (id_length == 0) {
                id_length = digits(run.pid);
            }
            same_length = same_length && digits(run.pid) == id_length;
        };
        // the least room with which the record takes the score
        long lo = 0, hi = 1 << 20;
        while (hi - lo > 1) {
            const long mid = (lo + hi) / 2;
            temp_game_dir dir;
            note(die(dir, mid));
            (read_file(dir.file("record")).empty() ? lo : hi) = mid;
        }
        temp_game_dir roomy;
        note(die(roomy, -1));
        const long line = long(read_file(roomy.file("record")).size());
        ASSERT_GT(line, 40);
        ASSERT_EQ(long(read_file(roomy.file("logfile")).size()), line);
        const full_case cases[] = {
            {"no room for the record, a byte short", hi - 1, "Cannot write record file", "record"},
            {"no room for the record", hi - line + 1, "Cannot write record file", "record"},
            {"no room for the log either", hi - line - 1, "Cannot open log file!", "logfile"},
        };
        std::vector<std::pair<const full_case *, game_run>> runs;
        std::vector<temp_game_dir> dirs(std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            runs.push_back({&cases[i], die(dirs[i], cases[i].free)});
            note(runs.back().second);
        }
        if (!same_length) {
            continue; // the ids changed length on the way: the room measured is not theirs
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            const full_case &c = *runs[i].first;
            const game_run &run = runs[i].second;
            const temp_game_dir &dir = dirs[i];
            SCOPED_TRACE(c.name);

            EXPECT_EQ(run.status, 0) << run.out << run.screen;
            // the message runs over two lines, which may break anywhere, on a blank too
            EXPECT_TRUE(test_support::holds_wrapped(run.out, c.part_text)) << run.out;
            EXPECT_TRUE(test_support::holds_wrapped(
                run.out, dir.file(c.file) + "に書き込めなかった(No space left on device)"))
                << run.out;
            EXPECT_EQ(read_file(dir.file("record")), "");
            const std::string log = read_file(dir.file("logfile"));
            EXPECT_TRUE(log.empty() || long(log.size()) == line) << log; // whole or not at all
            EXPECT_FALSE(exists(dir.file("record.tmp")));
        }
        return;
    }
    FAIL() << "the games' process ids changed length in every measure";
}

// A score file that is a symbolic link out of the game directory is never written through: the
// file it leads to stays as it was and the player is told, naming it. A link to a file inside
// the directory is followed.
TEST(Death, ScoreFilesLinkedOutOfTheGameDirectoryAreNotWrittenThrough) {
    for (const char *file : {"logfile", "record"}) {
        SCOPED_TRACE(file);
        temp_game_dir dir, elsewhere;
        const std::string outside = elsewhere.file("kept");
        write_file(outside, "");
        ASSERT_EQ(symlink(outside.c_str(), dir.file(file).c_str()), 0);
        // the record is looked at twice as the game starts, and each warning waits for Enter
        const std::string start = std::string(file) == "record" ? "^J\n^J\n" : "";
        const game_run run = run_game(
            kAlice, dir.path(),
            {laid_levels(dir, gold_then_corpse), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
            start + "sp\nl\nl\n" + repeat_key("sp", 8));
        EXPECT_EQ(run.status, 0) << run.out << run.screen;
        EXPECT_EQ(read_file(outside), "");
        // the message may run over two lines
        EXPECT_TRUE(test_support::holds_wrapped(
            run.out, dir.file(file) + "に書き込めなかった(ゲームのディレクトリの外を指す"))
            << run.out;
        // the link is left as it is
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file(file)));
    }
    {
        SCOPED_TRACE("links inside the game directory");
        temp_game_dir dir;
        std::filesystem::create_directory(dir.file("scores"));
        for (const char *file : {"logfile", "record"}) {
            write_file(dir.file(std::string("scores/") + file), "");
            ASSERT_EQ(symlink((std::string("scores/") + file).c_str(), dir.file(file).c_str()), 0);
        }
        const game_run run = run_game(
            kAlice, dir.path(),
            {laid_levels(dir, gold_then_corpse), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
            "sp\nl\nl\n" + repeat_key("sp", 8));
        EXPECT_EQ(run.status, 0) << run.out << run.screen;
        for (const char *file : {"logfile", "record"}) {
            EXPECT_NE(test_support::as_utf8(read_file(dir.file(std::string("scores/") + file)))
                          .find("0.0.7 90 "),
                      std::string::npos)
                << file;
            EXPECT_TRUE(std::filesystem::is_symlink(dir.file(file))) << file;
        }
    }
}

// A record line of `points` for a player and role, in the record's own form.
std::string record_line(long points, const std::string &name, const std::string &role) {
    return "0.0.7 " + std::to_string(points) + " 0 1 1 0 14 1 20240101 20240101 0 " + role +
           " Hum Fem Neu " + name + ",quit Conduct=0\n";
}

TEST(Death, ARecordThatHasNoRoomForTheScoreIsLeftAsItWas) {
    struct full_case {
        const char *name;
        std::string record;
        const char *told;
    };
    std::string three, hundred;
    for (int i = 0; i < 3; i++) {
        three += record_line(1000, "Alice", "Val");
    }
    for (int i = 0; i < 100; i++) {
        hundred += record_line(5000 - i, "P" + std::to_string(i), "Sam");
    }
    const full_case cases[] = {
        {"three better games of the name and role", three,
         "あなたは以前の1000ポイントのスコアに届かなかった．"},
        {"a hundred better games", hundred, "\n            90  Alice-Val-"}, // last, unranked
    };
    for (const full_case &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir;
        write_file(dir.file("record"), c.record);
        const game_run run = run_game(
            kAlice, dir.path(),
            {laid_levels(dir, gold_then_corpse), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
            "sp\nl\nl\n" + repeat_key("sp", 8));
        EXPECT_EQ(run.status, 0) << run.out << run.screen;
        EXPECT_NE(run.out.find(c.told), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("トップ10"), std::string::npos) << run.out;
        EXPECT_EQ(read_file(dir.file("record")), c.record);
    }
}

TEST(Death, ADamagedRecordIsToldByNameAndKeptWithEveryEntry) {
    const std::string good = record_line(3000, "Carol", "Sam") + record_line(2000, "Dave", "Pri");
    const std::string after = record_line(500, "Erin", "Wiz") + record_line(400, "Finn", "Arc");
    struct damage_case {
        const char *name;
        std::string line;
    };
    const damage_case cases[] = {
        {"a line of noise", "\x01\x02 not an entry at all\n"},
        {"an entry cut short", "0.0.7 900 0 1 1\n"},
        {"a line longer than any entry", std::string(400, 'x') + "\n"},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir;
        const std::string record = good + c.line + after;
        write_file(dir.file("record"), record);
        const game_run run = run_game(
            kAlice, dir.path(),
            {laid_levels(dir, gold_then_corpse), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c"}},
            "sp\nl\nl\n" + repeat_key("sp", 8));
        EXPECT_EQ(run.status, 0) << run.out << run.screen;
        // the message may run over two lines
        EXPECT_TRUE(test_support::holds_wrapped(
            run.out, "recordは壊れている．ファイルはそのまま残しておく．"))
            << run.out;
        EXPECT_EQ(run.out.find("トップ10"), std::string::npos) << run.out;
        EXPECT_EQ(read_file(dir.file("record")), record);
    }
}

// Debug mode, which asks before bones are taken or deleted, so that no draw decides them.
const std::vector<std::string> kDebugger = {"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"};

// A debug-mode death on the second level, its bones buried when asked; the game's end.
game_run die_below(const temp_game_dir &dir) {
    return run_game(kDebugger, dir.path(),
                    {laid_levels(dir, corpse_below),
                     {"MORVANEOPTIONS", "disclose:-i -a -v -g -c,pettype:none"}},
                    "sp\nl\n>\nsp\nsp\ny\ny\n" + repeat_key("sp", 4));
}

TEST(Bones, ADeathBelowLeavesBonesThatTheNextGameThereFindsAndDeletes) {
    temp_game_dir dir;
    const game_run died = die_below(dir);
    EXPECT_EQ(died.status, 0) << died.out << died.screen;
    ASSERT_TRUE(exists(dir.file("bonD0.2"))) << died.out;
    const auto levels = laid_levels(dir, corpse_below);

    // a second game lays only its first level: the second is made, so the bones may take it
    write_file(dir.file("levels.txt"),
               std::string(corpse_below).substr(0, std::string(corpse_below).find("level 2")));
    const game_run found = run_game(kDebugger, dir.path(), {levels, no_pet()}, "sp\nl\n>\ny\ny\n");
    EXPECT_FALSE(exists(dir.file("bonD0.2")));
    // the dead hero's small room, and the statue the stoning made of him, named after him
    EXPECT_NE(found.screen.find("          |.@.|"), std::string::npos) << found.screen;
    EXPECT_NE(found.screen.find("tolmenと名づけられたワルキューレの像"), std::string::npos)
        << found.screen;
}

// A monster the bones leave out (here the vampire lord of the dungeon's depths, asleep in his
// cloak beside the dead hero) leaves what it carries on the floor: what it wore comes off it, so
// the bones file written holds plain floor objects, and the next game there takes them.
TEST(Bones, WhatAMonsterLeftOutOfTheBonesWoreLiesThereTakenOff) {
    temp_game_dir dir;
    const std::string levels =
        std::string(corpse_below) + "monster 13 5 asleep Zirvak the Impaler\n";
    const game_run died = run_game(
        kDebugger, dir.path(),
        {laid_levels(dir, levels), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c,pettype:none"}},
        "sp\nl\n>\nsp\nsp\ny\ny\n" + repeat_key("sp", 4));
    EXPECT_EQ(died.status, 0) << died.out << died.screen;
    ASSERT_TRUE(exists(dir.file("bonD0.2"))) << died.out;
    EXPECT_EQ(read_file(dir.file("paniclog")), "");

    // the next game lays only its first level: the second is made, so the bones may take it
    const std::string first_only = levels.substr(0, levels.find("level 2"));
    const game_run found = run_game(kDebugger, dir.path(), {laid_levels(dir, first_only), no_pet()},
                                    "sp\nl\n>\ny\ny\n");
    EXPECT_FALSE(exists(dir.file("bonD0.2"))) << found.screen;
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
    EXPECT_NE(found.screen.find("地下:2"), std::string::npos) << found.screen;
}

TEST(Bones, BonesOfAnotherLevelAreRefusedAsATrick) {
    temp_game_dir dir;
    const game_run died = die_below(dir);
    ASSERT_TRUE(exists(dir.file("bonD0.2"))) << died.out;
    const auto levels = laid_levels(dir, corpse_below);
    // the same bones under the name of the third level, where a second game goes next
    std::filesystem::rename(dir.file("bonD0.2"), dir.file("bonD0.3"));
    std::string two_levels = "level 1 quiet\n"
                             "\n\n\n\n\n\n\n\n"
                             "                    ------------\n"
                             "                    |..........|\n"
                             "                    |.<>.......|\n"
                             "                    |..........|\n"
                             "                    ------------\n";
    two_levels += two_levels;
    two_levels.replace(two_levels.rfind("level 1"), 7, "level 2");
    write_file(dir.file("levels.txt"), two_levels);
    const std::string bones = read_file(dir.file("bonD0.3"));
    const std::string down_twice = "sp\nl\n>\nl\n>\ny\n";
    const game_run told = run_game(kDebugger, dir.path(), {levels, no_pet()}, down_twice);
    EXPECT_NE(told.screen.find("この骨のレベルは'D0.2'であって，'D0.3'ではない！"),
              std::string::npos)
        << told.screen;
    for (const char *f : {"tolmen.0", "tolmen.1", "tolmen.2", "tolmen.3"}) {
        std::filesystem::remove(dir.file(f));
    }
    write_file(dir.file("bonD0.3"), bones);
    const game_run tricked =
        run_game(kDebugger, dir.path(), {levels, no_pet()}, down_twice + "sp\nsp\nsp\n");
    EXPECT_NE(tricked.screen.find("このゲームは無効となる．"), std::string::npos) << tricked.screen;

    // debug mode does not end the game, and says who is hard to trick
    for (const char *f : {"tolmen.0", "tolmen.1", "tolmen.2", "tolmen.3"}) {
        std::filesystem::remove(dir.file(f));
    }
    write_file(dir.file("bonD0.3"), bones);
    const game_run spared = run_game(kDebugger, dir.path(),
                                     {levels, {"MORVANEOPTIONS", "pettype:none,msg_window:full"}},
                                     down_twice + "sp\nsp\nsp\nsp\nn\n^P\n");
    EXPECT_NE(spared.screen.find("あなたはとても扱いにくいtolmenのようだ．"), std::string::npos)
        << spared.screen;
}

TEST(Bones, DamagedBonesAreRefusedByNameAndKept) {
    temp_game_dir dir;
    const game_run died = die_below(dir);
    ASSERT_TRUE(exists(dir.file("bonD0.2"))) << died.out;
    const std::string whole = read_file(dir.file("bonD0.2"));
    // a second game lays only its first level, so that the bones may take the second
    write_file(dir.file("levels.txt"),
               std::string(corpse_below).substr(0, std::string(corpse_below).find("level 2")));
    const auto levels = laid_levels(dir, read_file(dir.file("levels.txt")));
    struct damage_case {
        const char *name;
        std::string bytes;
    };
    std::string flipped = whole;
    for (size_t i = 40; i < flipped.size(); i += 97) {
        flipped[i] = char(flipped[i] ^ 0x5A);
    }
    const damage_case cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"bytes changed all through", flipped},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
            if (e.path().filename().string().rfind("tolmen.", 0) == 0) {
                std::filesystem::remove(e.path());
            }
        }
        write_file(dir.file("bonD0.2"), c.bytes);
        const game_run found = run_game(kDebugger, dir.path(), {levels, no_pet()}, "sp\nl\n>\ny\n");
        // the message may run over two rows
        EXPECT_TRUE(test_support::holds_wrapped(
            found.screen, "bonD0.2は壊れている．ファイルはそのまま残しておく．"))
            << found.screen;
        EXPECT_NE(found.screen.find("地下:2"), std::string::npos) << found.screen;
        EXPECT_EQ(read_file(dir.file("bonD0.2")), c.bytes);
    }
}

// A tame horse shut in beside the up stairs of a one-row room on the second level.
const std::string horse_below = stairs_down_beside + "level 2 quiet\n"
                                                     "\n\n\n\n\n"
                                                     "          -----\n"
                                                     "          |.<.|\n"
                                                     "          -----\n"
                                                     "monster 13 6 tame horse\n";

TEST(Bones, ADeadHerosPetRevivedInTheNextGameIsNoLongerTame) {
    temp_game_dir dir;
    // a wished wand of death zapped at the horse kills it (a horse always leaves its corpse) and
    // comes back off the wall to kill the hero: the bones hold the pet's corpse and a ghost
    const game_run died = run_game(
        kDebugger, dir.path(),
        {laid_levels(dir, horse_below), {"MORVANEOPTIONS", "disclose:-i -a -v -g -c,pettype:none"}},
        "sp\nl\n>\n^W\nwand of death\n^J\nz\ne\nl\nsp\nsp\nsp\ny\ny\n" + repeat_key("sp", 8));
    EXPECT_EQ(died.status, 0) << died.out << died.screen;
    ASSERT_TRUE(exists(dir.file("bonD0.2"))) << died.out;

    // the next game makes its second level, and the bones take it; a wand of undead turning
    // zapped east brings the horse back, and a look at it tells what it is now
    const std::string first_only =
        std::string(horse_below).substr(0, std::string(horse_below).find("level 2"));
    const game_run found =
        run_game(kDebugger, dir.path(),
                 {laid_levels(dir, first_only), {"MORVANEOPTIONS", "pettype:none,!autopickup"}},
                 "sp\nl\n>\ny\ny\n^W\nwand of undead turning\n^J\nz\ne\nl\n;\nh\n.\n");
    EXPECT_FALSE(exists(dir.file("bonD0.2")));
    const std::string look = rows_of(found.screen).empty() ? "" : rows_of(found.screen)[0];
    EXPECT_NE(look.find("(馬)"), std::string::npos) << found.screen;
    EXPECT_EQ(look.find("手なずけられた"), std::string::npos) << found.screen;
}

TEST(Bones, BonesOfAnotherVersionAreThrownAway) {
    temp_game_dir dir;
    const game_run died = die_below(dir);
    ASSERT_TRUE(exists(dir.file("bonD0.2"))) << died.out;
    std::string other = read_file(dir.file("bonD0.2"));
    other[0] = 0x00; // the version word of an older game
    other[1] = 0x06;
    // a second game lays only its first level, so that the bones may take the second
    write_file(dir.file("levels.txt"),
               std::string(corpse_below).substr(0, std::string(corpse_below).find("level 2")));
    const auto levels = laid_levels(dir, read_file(dir.file("levels.txt")));
    auto clear_games = [&dir] {
        for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
            const std::string f = e.path().filename().string();
            if (f.rfind("tolmen.", 0) == 0 || f.rfind("Alice.", 0) == 0) {
                std::filesystem::remove(e.path());
            }
        }
    };

    // debug mode asks before the file goes, and says nothing of its own
    write_file(dir.file("bonD0.2"), other);
    const game_run asked = run_game(kDebugger, dir.path(), {levels, no_pet()}, "sp\nl\n>\nsp\n");
    EXPECT_NE(asked.screen.find("Unlink bones?"), std::string::npos) << asked.screen;
    EXPECT_EQ(asked.screen.find("使えない骨"), std::string::npos) << asked.screen;
    clear_games();
    const game_run unlinked =
        run_game(kDebugger, dir.path(), {levels, no_pet()}, "sp\nl\n>\nsp\ny\n");
    EXPECT_FALSE(exists(dir.file("bonD0.2")));
    EXPECT_NE(unlinked.screen.find("地下:2"), std::string::npos) << unlinked.screen;

    // outside it, whether the bones are looked at falls as the dice do: games of one clock
    // after another go down until one finds them, tells the player and throws them away
    bool thrown = false;
    for (long clock = 1704067200; clock < 1704067200 + 30 * 1000 && !thrown; clock += 1000) {
        clear_games();
        write_file(dir.file("bonD0.2"), other);
        const game_run run = run_game(kAlice, dir.path(),
                                      {levels, no_pet(), {"MORVANE_CLOCK", std::to_string(clock)}},
                                      "sp\nl\n>\nsp\n^P\n");
        thrown = !exists(dir.file("bonD0.2"));
        const bool told =
            run.screen.find("使えない骨を捨てた．慌てる必要はない．．．") != std::string::npos;
        EXPECT_EQ(told, thrown) << run.screen;
    }
    EXPECT_TRUE(thrown) << "no game of thirty looked at the bones";
}

// Eight levels of a room each, their stairs side by side, and the way through them three times
// down and up again before the game is saved: every step a level change, checkpointed.
std::string eight_levels() {
    std::string out;
    for (int depth = 1; depth <= 8; depth++) {
        out += "level " + std::to_string(depth) +
               " quiet\n"
               "\n\n\n\n\n\n\n\n"
               "                    ------------\n"
               "                    |..........|\n"
               "                    |.<>.......|\n"
               "                    |..........|\n"
               "                    ------------\n";
    }
    return out;
}

std::string down_and_up_then_save() {
    std::string keys = "sp\n";
    for (int round = 0; round < 3; round++) {
        keys += repeat_key("l\n>", 7) + repeat_key("h\n<", 7);
    }
    return keys + "S\ny\n";
}

TEST(Crash, AGameKilledWhileItChangesLevelOrSavesIsResumedOrRecovered) {
    // the game killed at its n-th change to a file; the number of changes the whole game makes
    auto killed_at = [](const temp_game_dir &dir, long n) {
        return run_game(kAlice, dir.path(),
                        {laid_levels(dir, eight_levels()), {"MORVANE_CRASH_AT", std::to_string(n)}},
                        down_and_up_then_save());
    };
    long lo = 1, hi = 1 << 16; // killed at lo; not at hi
    while (hi - lo > 1) {
        const long mid = (lo + hi) / 2;
        temp_game_dir probe;
        (killed_at(probe, mid).status == 128 + SIGKILL ? lo : hi) = mid;
    }
    const long changes = lo;
    ASSERT_GT(changes, 200);

    temp_game_dir unsaved;
    const std::string play = down_and_up_then_save();
    const std::vector<std::string> unsaved_rows =
        rows_of(run_game(kAlice, unsaved.path(), {laid_levels(unsaved, eight_levels())},
                         play.substr(0, play.size() - 4))
                    .screen);
    ASSERT_GT(unsaved_rows.size(), 2u);
    const std::vector<std::string> saved_status(unsaved_rows.end() - 2, unsaved_rows.end());

    int resumed = 0, recovered = 0, given_up = 0;
    for (int trial = 0; trial < 100; trial++) {
        // spread over the game, the last trial at its very last change
        const long at = 1 + (changes - 1) * trial / 99;
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
        temp_game_dir dir;
        const auto levels = laid_levels(dir, eight_levels());
        const game_run cut = killed_at(dir, at);
        ASSERT_EQ(cut.status, 128 + SIGKILL) << cut.out;
        const bool saved = exists(dir.file("Alice.sav"));
        const bool checkpointed = exists(dir.file("Alice.0"));
        // level file 0 with nothing past the game's instance number: killed in its start-up,
        // before the first checkpoint
        const bool started_only = checkpointed && read_file(dir.file("Alice.0")).size() <= 4 &&
                                  !exists(dir.file("Alice.0.new"));
        std::string left = "left:";
        for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
            left += " " + e.path().filename().string() + "(" +
                    std::to_string(e.is_regular_file() ? e.file_size() : 0) + ")";
        }
        SCOPED_TRACE(left);

        if (started_only && !saved) {
            // no checkpoint: the game never began, so its files are cleared with a word naming
            // level file 0, and the name starts a new game
            const game_run told = run_game(kAlice, dir.path(), {levels}, "#\n");
            // the message may run over two rows
            EXPECT_TRUE(test_support::holds_wrapped(
                told.screen, "Alice.0は始まる前に終わったゲームのファイルなので，片付けた．"))
                << told.screen;
            const game_run next = run_game(kAlice, dir.path(), {levels}, "^J\nsp\nsp\nsp\n");
            EXPECT_EQ(next.status, 3) << next.out;
            EXPECT_NE(next.screen.find("地下:"), std::string::npos) << next.out << next.screen;
            EXPECT_FALSE(exists(dir.file("Alice.1.tmp")));
            given_up++;
            continue;
        }
        // the next start under the name: the save restored, the checkpoint recovered, or a new
        // game when there was neither
        game_run next = run_game(kAlice, dir.path(), {levels}, "y\n^J\nsp\nsp\n");
        if (saved) {
            // the status of the game as it was saved
            const std::vector<std::string> rows = rows_of(next.screen);
            ASSERT_GT(rows.size(), 2u) << next.out;
            EXPECT_EQ(std::vector<std::string>(rows.end() - 2, rows.end()), saved_status)
                << next.screen;
            resumed++;
        } else if (checkpointed) {
            recovered++;
        }
        EXPECT_EQ(next.status, 3) << next.out << next.screen;
        EXPECT_EQ(next.out.find("Couldn't recover"), std::string::npos) << next.out;
        EXPECT_EQ(next.out.find("崩れた"), std::string::npos) << next.out;
        EXPECT_NE(next.screen.find("地下:"), std::string::npos) << next.out << next.screen;
        EXPECT_FALSE(exists(dir.file("Alice.sav"))) << "a restored save stays";
    }
    // the trials reached every way back
    EXPECT_GT(resumed, 0);
    EXPECT_GT(recovered, 50);
    EXPECT_GT(given_up, 0);
}

} // namespace
