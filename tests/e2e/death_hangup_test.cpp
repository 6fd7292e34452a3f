// A closed terminal at the moment of the hero's death, through the real binary: from the death
// blow's words to the last closing text the death goes on as the game would, and is recorded;
// no save of a dead hero is left for the next start to refuse. A hero whom an amulet of life
// saving or a debug player's refusal brings back is saved alive.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"

namespace {

// The welcome texts and their --More-- (a hero chosen by name sees one more).
const std::string START = "^[\n^[\n^[\n";
const char *const REFUSED = "再開できるほど健康ではなかった";

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

std::string top_rows(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return (rows.size() > 0 ? rows[0] : "") + (rows.size() > 1 ? rows[1] : "");
}

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

// The save files in the directory (a game saved under any name).
int saves_in(const temp_game_dir &dir) {
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
        n += e.path().extension() == ".sav";
    }
    return n;
}

// A hero of one hit point beside a soldier ant, which kills her at its first bite.
std::string deadly_room(const std::string &more) {
    return small_room_with("monster 23 10 soldier ant\n" + more);
}

// What a game left at its last key leaves behind, so that the directory starts the same game
// again from the beginning.
void clear_game_files(const temp_game_dir &dir) {
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Alice", 0) == 0 || name.rfind("tolmen", 0) == 0 ||
            name.find("lock") != std::string::npos) {
            std::filesystem::remove(e.path());
        }
    }
}

struct death_game {
    std::vector<std::string> args;
    std::string levels;
    std::string setup; // keys after the start, before the turns that wait for the death
};

game_run play(const temp_game_dir &dir, const death_game &g, const std::string &keys) {
    return run_game(g.args, dir.path(),
                    {laid_levels(dir, g.levels),
                     {"MORVANEOPTIONS", "pettype:none"},
                     {"MORVANE_CLOCK", "1704067200"}},
                    keys);
}

// The keys up to the death blow's "死にました．．．--More--", a key at a time as a player
// would: a search at the command prompt, a space at --More--; empty when no death came.
std::string keys_to_death(const temp_game_dir &dir, const death_game &g) {
    std::string keys = START;
    bool set_up = g.setup.empty();
    game_run run;
    for (int n = 0; n < 60; n++) {
        run = play(dir, g, keys);
        clear_game_files(dir);
        if (run.status != 3) {
            ADD_FAILURE() << "the game ended before the death was told\n" << run.out << run.screen;
            return "";
        }
        const std::string top = top_rows(run);
        if (has(top, "死にました") && has(top, "--More--")) {
            return keys;
        }
        if (has(top, "--More--")) {
            keys += "sp\n";
        } else if (!set_up) {
            keys += g.setup;
            set_up = true;
        } else {
            keys += "s\n";
        }
    }
    ADD_FAILURE() << "no death in 60 keys\n" << run.out << run.screen;
    return "";
}

TEST(DeathHangup, AHangupAnywhereInTheDeathFinishesItAndLeavesNoSaveOfTheDeadHero) {
    const death_game g{{"-u", "Alice-val-hum-fem"}, deadly_room("hero hp 1\n"), ""};
    std::string keys;
    {
        temp_game_dir probe;
        keys = keys_to_death(probe, g);
    }
    ASSERT_FALSE(keys.empty());
    // every --More--, question and window of the ending in turn, each met by a hangup: the
    // death blow's words, the possessions, attributes and kills questions, the tombstone and
    // the closing texts
    std::vector<std::string> seen;
    for (int at = 0; at < 20; at++) {
        SCOPED_TRACE("hung up after " + std::to_string(at) + " keys of the ending");
        {
            temp_game_dir probe; // a game left at its last key keeps its files: a dir of its own
            game_run shown = play(probe, g, keys);
            if (shown.status != 3) {
                EXPECT_EQ(shown.status, 0) << shown.out;
                break; // the ending is over before this key: every step of it was met
            }
            seen.push_back(top_rows(shown));
        }
        temp_game_dir dir;
        game_run hung = play(dir, g, keys + "hangup\n");
        EXPECT_EQ(hung.status, 0) << "the death goes on to its end\n" << hung.out << hung.screen;
        EXPECT_EQ(saves_in(dir), 0) << "a dead hero is not saved";
        EXPECT_FALSE(exists(dir.file("Alice.0"))) << "the ending's files go";
        EXPECT_TRUE(has(read_file(dir.file("logfile")), "Alice")) << "the ending is recorded";
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
        game_run next = play(dir, g, START);
        EXPECT_EQ(next.status, 3) << next.out;
        EXPECT_FALSE(has(next.out + next.screen, REFUSED)) << next.screen;
        keys += "sp\n";
    }
    // the walk met the questions of the ending, not only the death blow
    bool asked = false;
    for (const std::string &top : seen) {
        asked = asked || has(top, "持ち物を識別しますか？");
    }
    EXPECT_TRUE(asked);
}

TEST(DeathHangup, AHeroWhoLivesAfterAllIsSavedAliveAtAHangupAtTheDeathBlow) {
    struct living_case {
        const char *name;
        death_game game;
        const char *saved; // the save file the hangup leaves
    } cases[] = {
        // the amulet lies on the hero's square: taken up on arrival, put on before the ant bites
        {"an amulet of life saving",
         {{"-u", "Alice-val-hum-fem"},
          deadly_room("hero hp 1\nobject 22 10 \" amulet of life saving\n"),
          "P\ne\n"},
         "Alice.sav"},
        // a debug player's death is refused unless the question is answered yes
        {"a death in debug mode",
         {{"-D", "-u", "tolmen"}, deadly_room("hero hp 1\n"), ""},
         nullptr},
    };
    for (const living_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string keys;
        {
            temp_game_dir probe;
            keys = keys_to_death(probe, c.game);
        }
        ASSERT_FALSE(keys.empty());
        temp_game_dir dir;
        game_run hung = play(dir, c.game, keys + "hangup\n");
        EXPECT_NE(hung.status, 0) << "a hangup, not an ending\n" << hung.out;
        EXPECT_EQ(saves_in(dir), 1) << hung.out;
        EXPECT_FALSE(exists(dir.file("logfile")) && !read_file(dir.file("logfile")).empty())
            << "no ending is recorded";
        if (c.saved) {
            EXPECT_TRUE(exists(dir.file(c.saved)));
        }
        game_run next = play(dir, c.game, START);
        EXPECT_EQ(next.status, 3) << next.out;
        EXPECT_FALSE(has(next.out + next.screen, REFUSED)) << next.screen;
        EXPECT_TRUE(has(next.screen, "体:1(1)")) << "the hero, restored alive\n" << next.screen;
        EXPECT_EQ(saves_in(dir), 0) << "the restore took the save";
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
    }
}

// A hangup at the --More-- before a kill's message: the blow has taken the monster's hit points
// and its death is still to be told. The save holds the game without the dying monster and with
// no program error, and the next start takes it back.
TEST(DeathHangup, AHangupAtAKillMessageSavesAGameTheNextStartTakes) {
    const death_game g{{"-u", "Alice-val-hum-fem"}, small_room_with("monster 25 10 newt\n"), ""};
    const std::string name = "Abcdefghijklmnopqrstuvwxyzabcdefgh";
    // the newt called by a long name, so that the pet's bite and the kill do not share a line
    std::string keys = START + "C\nl\nl\nl\n.\n" + name + "\n^M\n";
    bool at_kill = false;
    for (int n = 0; n < 40 && !at_kill; n++) {
        temp_game_dir probe;
        game_run run =
            run_game(g.args, probe.path(),
                     {laid_levels(probe, g.levels), {"MORVANE_CLOCK", "1704067200"}}, keys);
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        const std::string top = top_rows(run);
        if (!has(top, "--More--")) {
            keys += "s\n";
            continue;
        }
        temp_game_dir ahead;
        game_run next = run_game(g.args, ahead.path(),
                                 {laid_levels(ahead, g.levels), {"MORVANE_CLOCK", "1704067200"}},
                                 keys + "sp\n");
        at_kill = has(top_rows(next), name + "は殺された！");
        SCOPED_TRACE("hung up at: " + top);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, g.levels),
                                                        {"MORVANE_CLOCK", "1704067200"}};
        game_run hung = run_game(g.args, dir.path(), env, keys + "hangup\n");
        EXPECT_FALSE(has(hung.out + hung.screen, "dmonsfree")) << hung.out;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
        EXPECT_TRUE(exists(dir.file("Alice.sav"))) << hung.out;
        game_run back = run_game(g.args, dir.path(), env, START);
        EXPECT_EQ(back.status, 3) << back.out;
        EXPECT_FALSE(exists(dir.file("Alice.sav"))) << "the restore took the save\n" << back.screen;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
        keys += "sp\n";
    }
    EXPECT_TRUE(at_kill) << "the walk met the kill";
}

} // namespace
