// Objects in hand through the real binary, on a room laid by hand: looking at the floor,
// dropping and picking up by count, dropping part of the purse, and the look commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "e2e/save_bytes.h"
#include "run_game.h"

namespace {

// A lit room with a fountain north-east of the stairs the hero starts on.
const char *const fountain_room = "level 1\n"
                                  "\n\n\n\n\n\n\n\n"
                                  "                    ------------\n"
                                  "                    |..........|\n"
                                  "                    |...{......|\n"
                                  "                    |.<........|\n"
                                  "                    |..........|\n"
                                  "                    ------------\n";

const std::string greet = "sp\nsp\nsp\nsp\n";

game_run play(const std::string &name, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", name}, dir.path(), {laid_levels(dir, fountain_room), no_pet()},
                    greet + one_key_a_line(keys));
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

long purse(const std::string &screen) {
    size_t at = screen.find("$:");
    return at == std::string::npos ? -1 : std::atol(screen.c_str() + at + 2);
}

TEST(ObjectsE2e, LookingAtTheFloorTellsWhatIsThere) {
    struct row {
        const char *keys;
        const char *top;
    };
    const row rows[] = {
        {"l:", "なにもみつけられなかった．"},
        {"ul:", "ここには泉がある．  \"q.\"を使って水を飲める．"},
        {":", "ここには上り階段がある．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        game_run run = play("Alice-ran-elf-mal", r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
    }
}

// The count of the stack under `letter` in an inventory shown on the screen; 0 when none.
long stack_count(const std::string &screen, char letter) {
    size_t at = screen.find(std::string(1, letter) + " - ");
    return at == std::string::npos ? 0 : std::atol(screen.c_str() + at + 4);
}

TEST(ObjectsE2e, ACountedDropLeavesThatManyAndPickingUpJoinsTheStack) {
    // the ranger's second stack of arrows is 'd'; how many the clock gave is read first
    game_run run = play("Alice-ran-elf-mal", "i");
    ASSERT_EQ(run.status, 3) << run.out;
    const long arrows = stack_count(run.screen, 'd');
    ASSERT_GT(arrows, 5) << run.screen;
    run = play("Alice-ran-elf-mal", "ld5d:");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "5本の+0 エルフの矢をみつけた．") << run.screen;

    run = play("Alice-ran-elf-mal", "ld5d,");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "d - 5本の+0 エルフの矢．") << run.screen;

    run = play("Alice-ran-elf-mal", "ld5d,i");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.screen.find("d - " + std::to_string(arrows) + "本の+0 エルフの矢"),
              std::string::npos)
        << run.screen;
}

TEST(ObjectsE2e, DroppingPartOfThePurseLeavesNoGoldInThePack) {
    game_run before = play("Bob-hea-hum-mal", "l");
    ASSERT_EQ(before.status, 3) << before.out;
    long gold = purse(before.screen);
    ASSERT_GT(gold, 500) << before.screen;
    // 'D': the category of coins, then 500 of the purse under the letter the list gives it
    temp_game_dir list_dir;
    game_run list =
        run_game({"-u", "Bob-hea-hum-mal"}, list_dir.path(),
                 {laid_levels(list_dir, fountain_room), no_pet()}, greet + "l\nD\nb\n^J\n");
    ASSERT_EQ(list.status, 3) << list.out;
    const char coins = letter_of(list.screen, "枚の金貨");
    ASSERT_NE(coins, 0) << list.screen;
    const std::string drop = "l\nD\nb\n^J\n5\n0\n0\n" + std::string(1, coins) + "\n^J\n";
    temp_game_dir dir;
    game_run run = run_game({"-u", "Bob-hea-hum-mal"}, dir.path(),
                            {laid_levels(dir, fountain_room), no_pet()}, greet + drop);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたは500枚の金貨を置いた．") << run.screen;
    EXPECT_EQ(purse(run.screen), gold - 500) << run.screen;

    temp_game_dir dir2;
    run = run_game({"-u", "Bob-hea-hum-mal"}, dir2.path(),
                   {laid_levels(dir2, fountain_room), no_pet()}, greet + drop + "i\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.screen.find("枚の金貨"), std::string::npos) << "no coins in the pack\n"
                                                              << run.screen;
}

TEST(ObjectsE2e, TheLookCommandsExplainWhatTheyAreShown) {
    struct row {
        const char *name;
        std::string keys;
        const char *top;
    };
    const row rows[] = {
        {"Alice-ran-elf-mal", ";\n.\n", "@       人間またはエルフ (Aliceという名のレンジャー)"},
        {"Alice-ran-dwa-mal", ";\n.\n",
         "@       人間またはエルフまたはあなた (Aliceという名のレンジャー)"},
        {"Alice-ran-elf-mal", "l\n;\nh\n.\n", "<       上り階段または上りはしご (上り階段)"},
        {"Alice-ran-elf-mal", "/\nn\n9\n^J\n", "そんな名前は聞いたことがない．"},
        {"Alice-ran-elf-mal", "/\nn\n)\n^J\n", ")       武器--More--"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        temp_game_dir dir;
        game_run run = run_game({"-u", r.name}, dir.path(),
                                {laid_levels(dir, fountain_room), no_pet()}, greet + r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
    }
}

// The room of the sink, the pool, the bags and the monsters: the hero starts at column 22 of
// row 10, the stairs.
std::string room_with(const std::string &extra, const std::string &middle = "|.<........|") {
    return "level 1 quiet\n\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    " +
           middle +
           "\n"
           "                    |..........|\n"
           "                    ------------\n" +
           extra;
}

game_run play_in(const std::string &name, const std::string &level, const std::string &keys,
                 const std::string &options = "") {
    temp_game_dir dir;
    std::map<std::string, std::string> env = {laid_levels(dir, level), no_pet()};
    if (!options.empty()) {
        env["MORVANEOPTIONS"] = options + ",pettype:none";
    }
    return run_game({"-u", name}, dir.path(), env, greet + keys);
}

TEST(ObjectsE2e, ARingOfSearchingDownTheSinkComesBack) {
    // the ring is picked up on the way, under the letter its message gives; the sink is the
    // next square
    std::string level = room_with("object 23 10 = searching\nsink 24 10\n");
    game_run run = play_in("Alice-val-hum-fem", level, "l\n");
    ASSERT_EQ(run.status, 3) << run.out;
    const char ring = letter_of(run.screen, "粘土の指輪");
    ASSERT_NE(ring, 0) << run.screen;
    const std::string drop = one_key_a_line("lld" + std::string(1, ring));
    run = play_in("Alice-val-hum-fem", level, drop);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたは粘土の指輪を排水口に落した．--More--") << run.screen;
    run = play_in("Alice-val-hum-fem", level, drop + "sp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたは粘土の指輪を失った気がしたが，気のせいだった！--More--")
        << run.screen;
    // it lies in the sink again: named or not, the floor shows it
    run = play_in("Alice-val-hum-fem", level, drop + "sp\nsp\n^[\n:\nsp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "粘土の指輪をみつけた．") << run.screen;
}

TEST(ObjectsE2e, ABoulderPushedIntoWaterFillsIt) {
    std::string level = room_with("", "|.<`}......|");
    game_run run = play_in("Alice-val-hum-fem", level, "l\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたは大岩を水たまりの中へ押しこんだ．  さぁ渡れるぞ！")
        << run.screen;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GT(rows.size(), 11u);
    EXPECT_EQ(rows[11], "                    |.<@.......|") << run.screen;
}

TEST(ObjectsE2e, ABagOfHoldingPutIntoAnotherExplodes) {
    std::string level = room_with("object 23 10 ( bag of holding\nobject 23 10 ( bag of holding\n");
    // pick both up, put one down, open it and put in every tool the hero has, the other bag
    // among them
    std::string keys = one_key_a_line("ldf#loot") + "^J\ny\nsp\ny\n(\n^J\na\n";
    game_run run = play_in("Alice-val-hum-fem", level, keys, "menustyle:traditional");
    ASSERT_NE(run.status, -1) << run.out;
    EXPECT_EQ(top_line(run), "鞄を中に入れたとたん，魔法の爆発を浴びた！--More--") << run.screen;
}

TEST(ObjectsE2e, AMonsterOnWhatItWantsPicksItUpAndACubeEats) {
    struct row {
        const char *what;
        std::string extra;
        int turns;
        const char *top;
    };
    const row rows[] = {
        {"an orc stays on a dagger and takes it", "object 28 10 ) dagger\nmonster 28 10 hill orc\n",
         3, "丘オークは短剣を拾った．"},
        {"a cube eats the apple in its way",
         "object 27 10 % apple\nmonster 28 10 gelatinous cube\n", 3,
         "ゼラチンキューブは林檎を"}, // eats it, or swallows it whole when the apple resists
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        game_run run = play_in("Alice-val-hum-fem", room_with(r.extra), repeat_key("s", r.turns));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run).rfind(r.top, 0), 0u) << run.screen;
    }
}

TEST(ObjectsE2e, WhatAMonsterEatsOrTakesInLeavesTheHerosMemoryOfItsSquare) {
    // a Tasmanian devil comes down a one-row room onto a dagger and arrows beside the hero and
    // takes them in; hung up while it stands there, the save must not remember them on its
    // square when the restore, seeing the square again, does not
    const std::string levels = "level 1 quiet\n"
                               "object 23 10 ) dagger\n"
                               "object 23 10 10 ) arrow\n"
                               "monster 25 10 Tasmanian devil\n"
                               "\n\n\n\n\n\n\n\n\n"
                               "                    --------\n"
                               "                    |.<....|\n"
                               "                    --------\n";
    const std::vector<std::string> args = {"-n", "-u", "Alice-val-hum-fem"};
    temp_game_dir seen;
    const game_run run =
        run_game(args, seen.path(), laid_env(seen, levels), greeting_keys + "s\ns\ns\ns\n");
    ASSERT_EQ(run.status, 3) << run.out;
    ASSERT_NE(run.screen.find("|.@z...|"), std::string::npos) << run.screen; // the pile taken in
    temp_game_dir dir;
    run_game(args, dir.path(), laid_env(dir, levels), greeting_keys + "s\ns\ns\ns\nhangup\n");
    EXPECT_EQ(e2e::resave_fault(args, dir, laid_env(dir, levels), "Alice.sav"), "");
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}

} // namespace
