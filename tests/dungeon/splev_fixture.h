// Levels made from their files in a test: the dungeon of a new game with every optional dungeon
// in it, the game's data library, a fresh monster census for each level made, and the messages
// the making told (a reported fault among them fails the test that looks).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/o_init.h"
#include "dungeon/sp_lev.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/level_support.h"
#include "support/seen.h"

namespace splev_test {

inline std::vector<std::string> &told() {
    static std::vector<std::string> lines;
    return lines;
}

inline void keep_line(const char *text) {
    told().emplace_back(text ? text : "");
}

// The line the game adds after every reported fault.
inline const char *const FAULT_LINE = "プログラムに障害発生";

class SplevTest : public testing::Test {
protected:
    void SetUp() override {
        saved_raw_print = windowprocs.win_raw_print;
        windowprocs.win_raw_print = keep_line;
        iflags.window_inited = 0;
        told().clear();
        // a game directory has its score record, whose entries name some statues
        std::fclose(std::fopen((test_support::game_dir() + "record").c_str(), "w"));
        ASSERT_TRUE(dlb_init());
        std::memset(&u, 0, sizeof u);
        std::memset(mvitals, 0, sizeof mvitals);
        urole = roles[0];
        urace = races[0];
        x_maze_max = 78;
        y_maze_max = 20;
        vision_init();
        init_objects();
        flags.debug_mode = 1; // every dungeon that may be left out of a game is in this one
        init_dungeons();
        flags.debug_mode = 0;
    }
    void TearDown() override {
        forget_level();
        windowprocs.win_raw_print = saved_raw_print;
    }

    // Frees what the last level made holds, the water level's bubbles with it.
    static void forget_level() {
        test_support::free_level_contents();
        unsetup_waterlevel();
        was_waterlevel = false;
    }

    // Readies a new level at lev as level change does: a clean record, the hero there, the
    // random monster choice made afresh and no monster made before.
    static void enter(const level_id &lev, unsigned seed) {
        forget_level();
        told().clear();
        u.level_now = lev;
        reset_rndmonst(-1);
        std::memset(mvitals, 0, sizeof mvitals);
        clear_level();
        srandom(seed);
    }

    // Makes the level at lev the way the game does.
    static void make_at(const level_id &lev, unsigned seed) {
        enter(lev, seed);
        mklev();
    }

    // No line the making told is a reported fault.
    static testing::AssertionResult no_fault() {
        for (const std::string &l : told()) {
            if (l.find(FAULT_LINE) != std::string::npos ||
                l.find("Couldn't") != std::string::npos) {
                return testing::AssertionFailure() << "a fault was reported:\n"
                                                   << test_support::listing(told());
            }
        }
        return testing::AssertionSuccess();
    }

    void (*saved_raw_print)(const char *) = nullptr;
};

} // namespace splev_test
