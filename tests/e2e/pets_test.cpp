// The starting pet through the real binary, on levels laid by hand: the role's pet beside the
// hero, the caveman's little dog named, hunger that confuses it, and the stairs it takes with
// the hero unless it is still eating.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "run_game.h"
#include "save_bytes.h"

namespace {

char screen_at(const game_run &run, int column, int row) {
    std::vector<std::string> rows = rows_of(run.screen);
    if (row < 0 || size_t(row) >= rows.size() || column < 0 ||
        size_t(column) >= rows[size_t(row)].size()) {
        return ' ';
    }
    return rows[size_t(row)][size_t(column)];
}

// True when `symbol` is drawn on one of the eight squares around the screen square.
bool beside(const game_run &run, int column, int row, char symbol) {
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if ((dx || dy) && screen_at(run, column + dx, row + dy) == symbol) {
                return true;
            }
        }
    }
    return false;
}

bool shows(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

// The welcome texts and their --More--.
std::string greeting(int screens) {
    return repeat_key("^[", screens);
}

// Two levels. On the first the hero arrives on the up stairs of a room one square high, the
// only free square beside it the down stairs, where the pet starts; a huge chunk of meat lies
// just past the down stairs, a long meal within reach of them.
const char *const two_levels = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n\n"
                               "                    ----------\n"
                               "                    |<>......|\n"
                               "                    ----------\n"
                               "object 23 10 % huge chunk of meat\n"
                               "level 2 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.>.<......|\n"
                               "                    |..........|\n"
                               "                    ------------\n";

// True when `symbol` is drawn anywhere on the map rows of the screen.
bool on_map(const game_run &run, char symbol) {
    std::vector<std::string> rows = rows_of(run.screen);
    for (size_t r = 1; r < rows.size() && r < 22; r++) {
        if (rows[r].find(symbol) != std::string::npos) {
            return true;
        }
    }
    return false;
}

game_run play(const char *who, const std::string &levels, const std::string &keys,
              long clock = 1704067200) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANE_CLOCK", std::to_string(clock)}}, keys);
}

// The same game, its messages then shown newest first (^P), so that none is lost to a later
// one on the message line.
game_run history(const char *who, const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", "msg_window:r"}}, keys + "^P\n");
}

// The hero's square on the screen in a game on room_level: its up staircase.
constexpr int ROOM_HERO_X = 22, ROOM_HERO_Y = 12;

TEST(Pets, EachRoleStartsWithItsPetBesideTheHeroAndHungerConfusesIt) {
    struct pet_case {
        const char *who;
        int welcome;
        char symbol;
        const char *starving; // the pet's name in the hunger message
        // a pet of level 0 may have under 3 hit points, a third of which is none: it starves
        // at once in place of growing confused
        bool may_starve_at_once;
    } cases[] = {
        {"Og-cav-hum-mal", 2, 'd', "スラッシャー", false}, // the caveman's little dog gets its name
        {"Kay-kni-hum-mal", 2, 'u', "鞍のついている子馬", false}, // the knight's pony, saddled
        {"Merl-wiz-elf-mal", 2, 'f', "子猫", true},
    };
    for (const pet_case &c : cases) {
        SCOPED_TRACE(c.who);
        game_run start = play(c.who, room_level, greeting(c.welcome));
        ASSERT_EQ(start.status, 3) << start.out;
        EXPECT_TRUE(beside(start, ROOM_HERO_X, ROOM_HERO_Y, c.symbol)) << start.screen;

        // a thousand and a half turns without food: the pet grows confused with hunger (the
        // hero, well fed, lives through them without a break in the search)
        const std::string fed_room = "level 1 quiet\nhero nutrition 2500\n" +
                                     std::string(room_level).substr(std::strlen("level 1 quiet\n"));
        game_run hungry = history(c.who, fed_room, greeting(c.welcome) + "1\n6\n0\n0\ns\n");
        ASSERT_EQ(hungry.status, 3) << hungry.out;
        const bool confused = shows(hungry, std::string(c.starving) + "は空腹のため混乱している．");
        const bool starved = shows(hungry, std::string(c.starving) + "は飢えで死んだ．");
        EXPECT_TRUE(confused || (c.may_starve_at_once && starved)) << hungry.screen;
    }
}

TEST(Pets, NoPetWhenThePlayerAsksForNone) {
    temp_game_dir dir;
    game_run run = run_game({"-u", "Og-cav-hum-mal"}, dir.path(),
                            {laid_levels(dir, room_level), no_pet()}, greeting(2));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(beside(run, ROOM_HERO_X, ROOM_HERO_Y, 'd')) << run.screen;
}

TEST(Pets, APetBesideTheHeroTakesTheStairsUnlessItIsStillEating) {
    // the hero trades places with the pet on the down stairs and goes down at once: the pet,
    // beside it and not yet at the meat, comes along. A pet now and then stands in the way in
    // place of trading, as the roll falls, so a few clocks are played: on every one where the
    // hero went down the pet came too, and the trade is made on at least one
    int went_down = 0;
    for (long clock : {1704067200L, 1704153600L, 1704240000L, 1704326400L, 1704412800L}) {
        SCOPED_TRACE(clock);
        game_run down = play("Og-cav-hum-mal", two_levels, greeting(2) + "l\n>\n", clock);
        ASSERT_EQ(down.status, 3) << down.out;
        if (shows(down, "地下:2")) {
            went_down++;
            EXPECT_TRUE(on_map(down, 'd')) << down.screen;
        }
    }
    EXPECT_GT(went_down, 0) << "the hero traded places with the pet on no clock";

    // two turns of waiting let it reach the meat; still eating, it stays behind, and says so
    game_run eating = play("Og-cav-hum-mal", two_levels, greeting(2) + "s\ns\nl\n>\n");
    ASSERT_EQ(eating.status, 3) << eating.out;
    EXPECT_TRUE(shows(eating, "スラッシャーはまだ食べている．")) << eating.screen;
    game_run below = play("Og-cav-hum-mal", two_levels, greeting(2) + "s\ns\nl\n>\n^[\n");
    ASSERT_EQ(below.status, 3) << below.out;
    EXPECT_TRUE(shows(below, "地下:2")) << below.screen;
    EXPECT_FALSE(on_map(below, 'd')) << below.screen;

    // back up the stairs: the level file kept it, still at its meal beside the stairs
    game_run back = play("Og-cav-hum-mal", two_levels, greeting(2) + "s\ns\nl\n>\nsp\n<\n");
    ASSERT_EQ(back.status, 3) << back.out;
    EXPECT_TRUE(shows(back, "地下:1")) << back.screen;
    EXPECT_TRUE(on_map(back, 'd')) << back.screen;
}

// The map rows of the screen, without the message line and the status lines.
std::vector<std::string> map_rows(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    rows.resize(22);
    return std::vector<std::string>(rows.begin() + 1, rows.end());
}

// The keys of a look (;) from the hero to the first `symbol` on the map of the screen.
std::string look_from_hero(const game_run &run, char symbol) {
    std::vector<std::string> rows = map_rows(run);
    int hx = -1, hy = -1, sx = -1, sy = -1;
    for (int y = 0; y < int(rows.size()); y++) {
        size_t at = rows[size_t(y)].find('@'), it = rows[size_t(y)].find(symbol);
        if (at != std::string::npos) {
            hx = int(at);
            hy = y;
        }
        if (it != std::string::npos && sx < 0) {
            sx = int(it);
            sy = y;
        }
    }
    std::string keys = ";\n";
    // the cursor's steps along one axis, towards the lower or the higher end
    auto steps = [&keys](int from, int to, const char *lower, const char *higher) {
        for (; from != to; from += from < to ? 1 : -1) {
            keys += from < to ? higher : lower;
        }
    };
    steps(hx, sx, "h\n", "l\n");
    steps(hy, sy, "k\n", "j\n");
    return keys + ".\n";
}

TEST(Pets, APetThatCameDownAndOneLeftEatingAreThereAgainAfterASave) {
    struct save_case {
        const char *name;
        std::string before_save; // keys after the greeting, the hero on the second level
        std::string after_restore;
    } cases[] = {
        {"followed down", "l\n>\n", ""},
        {"left behind eating, found again up the stairs", "s\ns\nl\n>\n^[\n", "<\n"},
    };
    for (const save_case &c : cases) {
        SCOPED_TRACE(c.name);
        // the same game played on without a save
        game_run ref =
            play("Og-cav-hum-mal", two_levels, greeting(2) + c.before_save + c.after_restore);
        ASSERT_EQ(ref.status, 3) << ref.out;
        ASSERT_TRUE(on_map(ref, 'd')) << ref.screen;

        temp_game_dir dir;
        const std::map<std::string, std::string> env = {laid_levels(dir, two_levels)};
        game_run save = run_game({"-u", "Og-cav-hum-mal"}, dir.path(), env,
                                 greeting(2) + c.before_save + "S\ny\n");
        ASSERT_EQ(save.status, 0) << save.out << save.screen;
        // the return is told, then the greeting of a resumed game; a look at the dog where it
        // stood finds it still tame, its name kept
        game_run back = run_game({"-u", "Og-cav-hum-mal"}, dir.path(), env,
                                 "sp\nsp\n" + c.after_restore + look_from_hero(ref, 'd'));
        ASSERT_EQ(back.status, 3) << back.out;
        EXPECT_EQ(map_rows(back), map_rows(ref)) << back.screen << ref.screen;
        EXPECT_TRUE(shows(back, "手なずけられたスラッシャー")) << back.screen;
    }
}

TEST(Pets, APetFightsAHostileMonsterBesideItAndTheFightIsTold) {
    // a sleeping newt two squares east of the hero: the dog goes for it and bites until the
    // newt is killed, each blow told by both names; a few turns later the newt is gone
    std::string levels = small_room_with("monster 24 10 asleep newt\n");
    const std::string waits = greeting(2) + repeat_key("s\nsp", 8);
    game_run fight = history("Og-cav-hum-mal", levels, waits);
    ASSERT_EQ(fight.status, 3) << fight.out;
    EXPECT_TRUE(shows(fight, "スラッシャーはイモリに噛みついた．")) << fight.screen;
    EXPECT_TRUE(shows(fight, "イモリは殺された！")) << fight.screen;
    // whoever struck, each blow between the two is told in one of the fight's own forms; the
    // newt may leave its corpse as the roll falls, and the dog's meal of it is no blow
    for (const std::string &row : rows_of(fight.screen)) {
        if (row.find("イモリ") != std::string::npos &&
            row.find("スラッシャー") != std::string::npos &&
            row.find("イモリの死体") == std::string::npos) {
            bool told = row.find("スラッシャーはイモリに噛みついた．") != std::string::npos ||
                        row.find("スラッシャーのイモリへの攻撃は外れた．") != std::string::npos ||
                        row.find("イモリはスラッシャーに噛みついた．") != std::string::npos ||
                        row.find("イモリのスラッシャーへの攻撃は外れた．") != std::string::npos;
            EXPECT_TRUE(told) << row;
        }
    }
    game_run later = play("Og-cav-hum-mal", levels, waits);
    ASSERT_EQ(later.status, 3) << later.out;
    EXPECT_FALSE(on_map(later, ':')) << later.screen;
    EXPECT_TRUE(on_map(later, 'd')) << later.screen;
}

// A magic harp played among monsters tames each one within its reach, through the real binary:
// the walk over the level's monsters goes on past every record that taming replaces (the
// sanitizer build ends the game at a reading of one). A look at each square tells who is tame.
TEST(Pets, AMagicHarpTamesEveryMonsterWithinItsReach) {
    // the hero on (22, 10) with the harp; four newts asleep at the squares within reach, one
    // more two squares east out of it
    const std::string level = small_room_with(
        "object 22 10 +5 ( magic harp\n"
        "monster 21 10 asleep newt\nmonster 23 10 asleep newt\nmonster 22 9 asleep newt\n"
        "monster 22 11 asleep newt\nmonster 24 10 asleep newt\n");
    const std::string play_harp = repeat_key("sp", 4) + ",\na\ne\ny\n";
    struct look {
        const char *where; // the cursor's keys from the hero
        bool tame;
    } looks[] = {{"h", true}, {"l", true}, {"k", true}, {"j", true}, {"ll", false}};
    for (const look &l : looks) {
        SCOPED_TRACE(l.where);
        std::string keys = play_harp + "sp\n;\n";
        for (const char *c = l.where; *c; c++) {
            keys += std::string(1, *c) + "\n";
        }
        temp_game_dir dir;
        game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                                {laid_levels(dir, level),
                                 {"MORVANEOPTIONS", "pettype:none,msg_window:r"},
                                 {"MORVANE_CLOCK", "1704067200"}},
                                keys + ".\n^P\n");
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_TRUE(shows(run, "とても魅力的な音楽を奏でた．")) << run.screen;
        EXPECT_EQ(shows(run, "手なずけられた"), l.tame) << run.screen;
    }
}

// A pet made one way or another: the game's switches, the laid level's lines, the keys that make
// it and the save the game hangs up into.
struct made_case {
    const char *how;
    std::vector<std::string> args;
    std::string lines, keys, save;
};

// The pet made as the case says in a small room with no pet of the kit's, `after` played, and
// the hang-up: no program error, and the save restores and saves the same.
void expect_made_pet_saved(const made_case &c, const std::string &after) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, small_room_with(c.lines)),
                                                    {"MORVANEOPTIONS", "pettype:none"},
                                                    {"MORVANE_CLOCK", "1704067200"}};
    game_run run =
        run_game(c.args, dir.path(), env, repeat_key("sp", 4) + c.keys + after + "hangup\n");
    EXPECT_EQ(read_file(dir.file("paniclog")), "") << run.screen;
    EXPECT_EQ(run.out.find("out of range"), std::string::npos) << run.out;
    EXPECT_EQ(e2e::resave_fault(c.args, dir, env, c.save), "");
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}

// A fortune-teller made a pet, laid tame on a level or made tame in debug mode, is a pet and no
// fortune-teller any more: the pet's record takes the place of her credit and pack. Paying
// beside her reads no fortune from it, and the game hung up then is saved with no program error,
// restores and saves the same (her record was written as one its own restore refuses).
TEST(Pets, AFortuneTellerMadeAPetIsAPetAndNoFortuneTeller) {
    const made_case cases[] = {
        {"laid tame",
         {"-n", "-u", "Alice-val-hum-fem"},
         "monster 23 10 tame gypsy\n",
         "",
         "Alice.sav"},
        {"made tame in debug mode",
         {"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"},
         "",
         "^G\ntame gypsy\n^J\n",
         "tolmen.sav"},
    };
    for (const made_case &c : cases) {
        SCOPED_TRACE(c.how);
        // (spaces past the welcome: an escape would make a meta key of the next)
        expect_made_pet_saved(c, "p\n^[\n^[\n");
    }
}

} // namespace

namespace {

// A high priest or an Angel made tame in debug mode, or laid tame, carries a pet's record where
// its species' priest record would be: the game hung up beside it saves with no program error,
// restores and saves the same (its record was written as one its own restore refuses).
TEST(Pets, ATamePriestOrAngelIsSavedAsThePetItIs) {
    const made_case cases[] = {
        {"a high priest made tame in debug mode",
         {"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"},
         "",
         "^G\ntame high priest\n^J\n",
         "tolmen.sav"},
        {"an Angel made tame in debug mode",
         {"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"},
         "",
         "^G\ntame Angel\n^J\n",
         "tolmen.sav"},
        {"an aligned priest laid tame",
         {"-n", "-u", "Alice-val-hum-fem"},
         "monster 23 10 tame aligned priest\n",
         "",
         "Alice.sav"},
    };
    for (const made_case &c : cases) {
        SCOPED_TRACE(c.how);
        // a few turns for the pet's moves to write its record, then the hang-up
        expect_made_pet_saved(c, repeat_key("s", 5));
    }
}

// A tame energy vortex beside a hostile newt too tough to die in it: the vortex swallows the newt
// and spits it out again, each word of it a key the game waits for. A hang-up at each of them
// saves the two on squares of their own (no program error), the save is restored and saved again
// as it was, and the game restored shows them both.
TEST(Pets, APetEngulfingAMonsterIsSavedBesideItAtEveryWordOfTheSwallowing) {
    const std::string levels = small_room_with("monster 23 10 tame energy vortex\n"
                                               "monster 24 10 hp 500/500 newt\n");
    const std::vector<std::string> args = {"-n", "-u", "Alice-val-hum-fem"};
    auto env_of = [&](const temp_game_dir &dir) {
        return std::map<std::string, std::string>{laid_levels(dir, levels), no_pet()};
    };
    auto at_more = [](const game_run &run) {
        return !rows_of(run.screen).empty() &&
               rows_of(run.screen)[0].find("--More--") != std::string::npos;
    };
    // the waits until the swallowing is told, then one a --More-- of it
    std::string keys = greeting(2);
    game_run run;
    for (int i = 0; i < 40; i++) {
        keys += "s\n";
        temp_game_dir dir;
        run = run_game(args, dir.path(), env_of(dir), keys);
        ASSERT_EQ(run.status, 3) << run.out;
        if (shows(run, "ぐっと飲みこんだ") && at_more(run)) {
            break;
        }
        if (at_more(run)) {
            keys += "sp\n";
        }
    }
    ASSERT_TRUE(shows(run, "ぐっと飲みこんだ") && at_more(run)) << run.screen;
    for (int wait = 0; wait < 6 && at_more(run); wait++) {
        SCOPED_TRACE("hung up at: " + rows_of(run.screen)[0]);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = env_of(dir);
        run_game(args, dir.path(), env, keys + "hangup\n");
        const std::string told = read_file(dir.file("paniclog"));
        EXPECT_EQ(told, "");
        ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty());
        EXPECT_EQ(e2e::resave_fault(args, dir, env, "Alice.sav"), "");
        const game_run back = run_game(args, dir.path(), env, "sp\n");
        EXPECT_TRUE(on_map(back, 'v')) << back.screen;
        EXPECT_TRUE(on_map(back, ':')) << back.screen;
        EXPECT_EQ(read_file(dir.file("paniclog")), told) << "nothing more told after the restore";
        keys += "sp\n";
        temp_game_dir next;
        run = run_game(args, next.path(), env_of(next), keys);
    }
}

} // namespace
