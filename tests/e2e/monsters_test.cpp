// Monsters through the real binary, on levels laid by hand: drawn by their class and named in
// Japanese as they come for the hero (headless and on a real terminal), stopped or let through
// by a door by what they can do, and found again where they were when the hero comes back up
// the stairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"
#include "tmux_pane.h"

namespace {

// The welcome texts and their --More-- (a hero chosen by name sees one more).
const std::string START = "^[\n^[\n^[\n";

// The character shown on the screen at (column, row); ' ' past the end of the row.
char screen_at(const game_run &run, size_t column, size_t row) {
    std::vector<std::string> rows = rows_of(run.screen);
    if (row >= rows.size() || column >= rows[row].size()) {
        return ' ';
    }
    return rows[row][column];
}

// A lit room, the hero on its up staircase at screen (22, 11) and one monster in it. Monster
// lines give the map's column and row as the file lays them: screen row = map row + 1.
std::string room_with(const std::string &monster_line) {
    return std::string("level 1 quiet\n"
                       "\n\n\n\n\n\n\n\n"
                       "                    ------------\n"
                       "                    |..........|\n"
                       "                    |.<........|\n") +
           monster_line +
           "                    |..........|\n"
           "                    ------------\n";
}

game_run play(const std::string &levels, const std::string &keys,
              const char *who = "Alice-val-hum-fem") {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(), {laid_levels(dir, levels), no_pet()}, keys);
}

TEST(Monsters, DrawnByTheirClassAndNamedInJapaneseAsTheyCome) {
    struct monster_case {
        const char *species;
        char symbol;
        const char *japanese;
    } cases[] = {
        {"jackal", 'd', "ジャッカル"},
        {"hill orc", 'o', "丘オーク"},
        {"newt", ':', "イモリ"},
    };
    for (const monster_case &c : cases) {
        SCOPED_TRACE(c.species);
        std::string levels = room_with(std::string("monster 28 10 ") + c.species + "\n");
        game_run start = play(levels, START);
        ASSERT_EQ(start.status, 3) << start.out;
        EXPECT_EQ(screen_at(start, 28, 11), c.symbol) << start.screen;

        // the hero waits until the monster has come, then recalls the last message: its blow,
        // told by its name
        game_run later = play(levels, START + repeat_key("s", 16) + "^P\n");
        ASSERT_EQ(later.status, 3) << later.out;
        std::string attack = std::string(c.japanese) + "はあなたに襲いかかった";
        EXPECT_NE(later.screen.find(attack), std::string::npos) << later.screen;
        bool beside = false;
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                beside = beside || screen_at(later, size_t(22 + dx), size_t(11 + dy)) == c.symbol;
            }
        }
        EXPECT_TRUE(beside) << later.screen;
    }
}

TEST(Monsters, ADoorStopsOrLetsThroughByWhatTheMonsterCanDo) {
    // the hero's room, and beyond its closed east door a corridor with the monster in it
    auto levels = [](const char *species) {
        return std::string("level 1 quiet\n"
                           "\n\n\n\n\n\n\n\n"
                           "                    ------------\n"
                           "                    |..........|\n"
                           "                    |.<........+######\n"
                           "                    |..........|\n"
                           "                    ------------\n"
                           "monster 36 10 ") +
               species + "\n";
    };
    struct door_case {
        const char *species;
        bool opens;
    } cases[] = {
        {"hill orc", true}, // hands
        {"jackal", false},  // none
    };
    for (const door_case &c : cases) {
        SCOPED_TRACE(c.species);
        game_run run = play(levels(c.species), START + repeat_key("s", 10));
        ASSERT_EQ(run.status, 3) << run.out;
        bool in_room = false;
        for (size_t x = 21; x <= 30; x++) {
            for (size_t y = 10; y <= 12; y++) {
                char here = screen_at(run, x, y);
                in_room = in_room || (here != '.' && here != '@' && here != '<');
            }
        }
        EXPECT_EQ(screen_at(run, 31, 11) != '+', c.opens) << run.screen;
        EXPECT_EQ(in_room, c.opens) << run.screen;
    }
}

TEST(Monsters, TheyAreWhereTheyWereWhenTheHeroComesBack) {
    // sleeping monsters in view of a stealthy hero, who does not wake them
    const char *two_levels = "level 1 quiet\n"
                             "\n"
                             "   ----------\n"
                             "   |.<....>.|\n"
                             "monster 6 3 asleep jackal\n"
                             "monster 9 3 asleep hill orc\n"
                             "   |........|\n"
                             "   ----------\n"
                             "level 2 quiet\n"
                             "\n"
                             "   -------\n"
                             "   |.<...|\n"
                             "monster 7 3 asleep newt\n"
                             "   |.....|\n"
                             "   -------\n";
    std::string to_stairs = START + one_key_a_line("lllll");
    game_run left = play(two_levels, to_stairs);
    ASSERT_EQ(left.status, 3) << left.out;
    EXPECT_EQ(screen_at(left, 6, 4), 'd') << left.screen;
    EXPECT_EQ(screen_at(left, 9, 4), 'o') << left.screen;

    game_run below = play(two_levels, to_stairs + ">\n");
    ASSERT_EQ(below.status, 3) << below.out;
    EXPECT_NE(rows_of(below.screen)[23].find("地下:2"), std::string::npos) << below.screen;
    EXPECT_EQ(screen_at(below, 7, 4), ':') << below.screen;

    game_run back = play(two_levels, to_stairs + ">\n<\n");
    ASSERT_EQ(back.status, 3) << back.out;
    EXPECT_NE(rows_of(back.screen)[23].find("地下:1"), std::string::npos) << back.screen;
    EXPECT_EQ(screen_at(back, 6, 4), 'd') << back.screen;
    EXPECT_EQ(screen_at(back, 9, 4), 'o') << back.screen;
}

TEST(Monsters, OnARealTerminalAMonsterIsDrawnAndNamed) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    std::pair<std::string, std::string> laid =
        laid_levels(dir, room_with("monster 28 10 jackal\n"));
    write_file(dir.file("run.sh"), "cd " + dir.path() + "\nZETHRUNDIR=" + dir.path() +
                                       " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=pettype:none " +
                                       laid.first + "=" + laid.second + " " + sanitizer_env() +
                                       ZETHRUN_PATH +
                                       " -u Alice-val-hum-fem\necho EXIT=$?\n");
    tmux_pane s("morvane_monsters");
    ASSERT_TRUE(s.started());
    s.type("sh " + dir.file("run.sh"));
    s.key("Enter");
    // the choices the name leaves open, then the welcome texts
    for (int i = 0; i < 10; i++) {
        std::string scr = s.screen();
        if (scr.find("[ynq]") != std::string::npos) {
            s.type("y");
        } else if (scr.find("--More--") != std::string::npos) {
            s.key("Escape");
        } else if (scr.find("|.@.....d..|") != std::string::npos) {
            break;
        }
        usleep(300 * 1000);
    }
    ASSERT_TRUE(s.wait_for("|.@.....d..|")) << s.screen();
    for (int i = 0;
         i < 8 && s.screen().find("ジャッカルはあなたに襲いかかった") == std::string::npos; i++) {
        s.type("s");
        usleep(200 * 1000);
    }
    EXPECT_TRUE(s.wait_for("ジャッカルはあなたに襲いかかった")) << s.screen();
}

} // namespace
