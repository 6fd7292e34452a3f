// What stops or starts blocking sight as the hero watches: a boulder turned into something else,
// a doorway closed by magic, a door a digging monster breaks through. He sees the change at
// once, as a restore of the moment sees it: what lies beyond shows up (or goes out of sight)
// without waiting for a save, and the save and the one after its restore compare equal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/save_bytes.h"

namespace {

const std::vector<std::string> kHero = {"-u", "Alice-val-hum-fem"};

// the message history newest first, and no pet to stir the screen
std::map<std::string, std::string> env_of(const temp_game_dir &dir, const std::string &level) {
    return {laid_levels(dir, level), {"MORVANEOPTIONS", "msg_window:r,pettype:none"}};
}

// Two lit rooms on one row: the hero at screen (22, 11) in the west one, whose east wall has
// the opening `west_door` at column 30; a corridor to the east room, whose west wall has
// `east_door` at column 40. `lines` go before the map (rows are the map's: the screen's - 1).
std::string two_rooms(char west_door, char east_door, const std::string &lines) {
    std::string middle = "                    |.<.......";
    middle += west_door;
    middle += "#########";
    middle += east_door;
    middle += "...................|\n";
    return "level 1 quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    -----------         ---------------------\n"
           "                    |.........|         |...................|\n" +
           middle +
           "                    |.........|         |...................|\n"
           "                    -----------         ---------------------\n";
}

struct change_case {
    const char *name;
    std::string level;
    std::string keys; // after the welcome and a pick-up; % is the wand's letter
    int column;       // the square watched, on screen row 11
    char before;      // what that square shows before the change
    char after;       // and at once after it
};

char shown_at(const std::string &screen, int column, int row) {
    const std::vector<std::string> rows = rows_of(screen);
    if (row >= int(rows.size()) || column >= int(rows[row].size())) {
        return ' ';
    }
    return rows[row][column];
}

// The letter the wand at the hero's feet takes, read from the message history (it may be picked
// up on arrival already; the pick-up key then finds nothing more).
std::string wand_letter(const std::string &level) {
    temp_game_dir dir;
    const game_run run =
        run_game(kHero, dir.path(), env_of(dir, level), e2e::welcome_escapes + ",\n^P\n");
    for (const std::string &row : rows_of(run.screen)) {
        if (row.size() > 3 && row[1] == ' ' && row[2] == '-' &&
            row.find("杖") != std::string::npos) {
            return row.substr(0, 1);
        }
    }
    return "";
}

TEST(SightChange, WhatStopsOrStartsBlockingSightIsSeenAtOnceAndAsARestoreSeesIt) {
    // a boulder two squares east in a lit room, a dagger far behind it out of the wand's reach
    const std::string boulder_room = "object 22 10 enchantment 4 / polymorph\n"
                                     "object 24 10 ` boulder\n"
                                     "object 58 10 ) dagger\n";
    const std::vector<change_case> cases = {
        // the boulder becomes a statue: the dagger behind it comes into sight
        {"a boulder polymorphed", two_rooms(',', ',', boulder_room), "z\n%\nl\n", 58, ' ', ')'},
        // the doorway is shut by the wand: the newt beyond goes out of sight
        {"a doorway shut by locking",
         two_rooms(',', ',',
                   "object 22 10 enchantment 4 / locking\n"
                   "monster 50 10 asleep newt\n"),
         "z\n%\nl\n", 50, ':', '.'},
        // a dwarf with a pick digs through the closed door toward the hero: the lit room behind
        // it, and the dagger in it, come into sight
        {"a door dug through by a monster",
         two_rooms(',', '+',
                   "monster 41 10 dwarf\n"
                   "object 41 10 carried ( pick-axe\n"
                   "object 55 10 ) dagger\n"),
         repeat_key("s", 12), 55, ' ', ')'},
    };
    for (const change_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string keys = c.keys;
        if (const size_t at = keys.find('%'); at != std::string::npos) {
            const std::string letter = wand_letter(c.level);
            ASSERT_FALSE(letter.empty());
            keys.replace(at, 1, letter);
        }
        const std::string start = e2e::welcome_escapes + ",\n";
        const std::string played = start + keys + repeat_key("sp", 4);
        for (const bool after : {false, true}) {
            temp_game_dir probe;
            const game_run run =
                run_game(kHero, probe.path(), env_of(probe, c.level), after ? played : start);
            EXPECT_EQ(shown_at(run.screen, c.column, 11), after ? c.after : c.before)
                << (after ? "after" : "before") << "\n"
                << run.screen;
        }
        // the same game hung up there: its save and the save after its restore are one game
        temp_game_dir dir;
        const std::map<std::string, std::string> env = env_of(dir, c.level);
        run_game(kHero, dir.path(), env, played + "hangup\n");
        EXPECT_EQ(e2e::resave_fault({"-n", "-u", "Alice-val-hum-fem"}, dir, env, "Alice.sav"), "");
    }
}

} // namespace
