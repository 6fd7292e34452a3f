// Wishes through the real binary, made with the debug wish command and with the wand of wishing
// of the explore-mode kit: what the answers give, the five tries, gold, Japanese names, the
// imitation Amulet, and potions boiled on a fire trap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";

// A lit room, the hero on the up stairs; a fire trap one step east when asked for.
std::string room(bool fire_trap) {
    return small_room_with(fire_trap ? "trap 23 10 fire trap\n" : "");
}

// A debug-mode game whose keys follow the greeting; every wish is "^W", its text and Enter.
game_run play(const std::string &keys, bool fire_trap = false, long clock = 1704067200) {
    temp_game_dir dir;
    game_run run = run_game({"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"}, dir.path(),
                            {laid_levels(dir, room(fire_trap)),
                             {"MORVANEOPTIONS", "!autopickup"},
                             {"MORVANE_CLOCK", std::to_string(clock)}},
                            greet + keys);
    run.out += read_file(dir.file("paniclog"));
    return run;
}

std::string wish(const std::string &text) {
    return "^W\n" + text + "\n^J\n";
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

int count_of(const std::string &screen, const std::string &part) {
    int n = 0;
    for (size_t at = screen.find(part); at != std::string::npos; at = screen.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(WishE2e, WhatEachAnswerGives) {
    struct row {
        const char *text;
        const char *top; // a part of the top line after the wish
    } rows[] = {
        {"2 pairs of speed boots", "一対の"}, // boots come as one pair, whatever the count
        {"長剣", "長剣．"},
        {"３本の矢", "3本の矢．"},
        {"blessed +2 long sword", "長剣．"}, // what the hero does not know stays unsaid
        {"ジャッカルの死体", "ジャッカルの死体．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        game_run run = play(wish(r.text));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(top_line(run).find(r.top), std::string::npos) << run.screen;
        EXPECT_NE(top_line(run).find("e - "), std::string::npos) << run.screen;
    }
}

TEST(WishE2e, EnglishPluralsGiveWhatTheirSingularsGive) {
    struct row {
        const char *text;
        const char *top; // the top line once the pack is identified
    } rows[] = {
        {"2 potions of healing", "e - 2本の呪われていない回復の薬．"},
        {"2 blessed scrolls of enchant armor", "e - 2枚の祝福された鎧に魔力を与える巻物．"},
        {"3 daggers", "e - 3本の+0 短剣．"},
        {"2 blessed scroll of enchant armor", "e - 2枚の祝福された鎧に魔力を与える巻物．"},
        {"2回復の薬", "e - 2本の呪われていない回復の薬．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        game_run run = play(wish(r.text) + "^I\n");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
    }
    game_run gold = play(wish("2000 gold pieces"));
    ASSERT_EQ(gold.status, 3) << gold.out;
    EXPECT_EQ(top_line(gold), "2000枚の金貨．") << gold.screen;
    EXPECT_NE(gold.screen.find("$:2000"), std::string::npos) << gold.screen;
}

TEST(WishE2e, NothingGivesNothing) {
    game_run run = play(wish("nothing") + "i");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.screen.find("うーん"), std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find("e - "), std::string::npos) << run.screen; // the kit ends at d
}

TEST(WishE2e, FiveUnreadableAnswersThenSomething) {
    std::string keys = "^W\n";
    for (const char *t : {"xyzzy", "plugh", "frobozz", "quux", "zork"}) {
        keys += std::string(t) + "\n^J\nsp\n";
    }
    keys.resize(keys.size() - 3); // the fifth refusal shares its line with what follows
    game_run run = play(keys);
    ASSERT_EQ(run.status, 3) << run.out;
    const std::string refused = "うーん．そんなものは存在しないようだ．";
    // the fifth refusal with the last word, then an object all the same: on the same line when
    // its name fits there, else behind a --More--
    EXPECT_EQ(top_line(run).rfind(refused + "  いい加減にしろ！", 0), 0u) << run.screen;
    const bool more = top_line(run).find("--More--") != std::string::npos;
    game_run given = more ? play(keys + "sp\n") : run;
    EXPECT_NE(top_line(given).find("e - "), std::string::npos) << given.screen;
    // back through the messages, past each question asked again: the other four refusals
    const int shift = more ? 1 : 0;
    for (int back : {3, 5, 7, 9}) {
        SCOPED_TRACE(back);
        game_run history = play(more ? keys + "sp\n" + repeat_key("^P", back + shift)
                                     : keys + repeat_key("^P", back));
        ASSERT_EQ(history.status, 3) << history.out;
        EXPECT_EQ(top_line(history), refused) << history.screen;
    }
}

// Torches stack: a wish for four gives four under one letter, and one of them dropped and
// picked up again goes back to the other three.
TEST(WishE2e, FourTorchesComeAsFourAndStackAgain) {
    const std::string keys = wish("4 torches");
    game_run run = play(keys);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "e - 4本の松明．") << run.screen;
    game_run again = play(keys + "d\n1\ne\n,\ni");
    ASSERT_EQ(again.status, 3) << again.out;
    EXPECT_NE(again.screen.find("e - 4本の松明"), std::string::npos) << again.screen;
    EXPECT_EQ(again.screen.find("f - "), std::string::npos) << again.screen;
}

// Debug wishes for a second of each one-of-a-kind item: both are carried, dropped and picked up
// again with no program error.
TEST(WishE2e, TwoOfEachOneOfAKindItemAreCarriedWithoutAProgramError) {
    for (const char *item :
         {"Amulet of Yendor", "Candelabrum of Invocation", "Bell of Opening", "Book of the Dead"}) {
        SCOPED_TRACE(item);
        game_run run = play(wish(item) + wish(item) + "d\ne\n,\ni");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(run.out.find("impossible"), std::string::npos) << run.out;
        EXPECT_EQ(run.screen.find("プログラムに障害発生"), std::string::npos) << run.screen;
        EXPECT_NE(run.screen.find("f - "), std::string::npos) << run.screen;
    }
}

TEST(WishE2e, GoldComesAsAskedInDebugMode) {
    game_run run = play(wish("10000枚の金貨"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "10000枚の金貨．") << run.screen;
    EXPECT_NE(run.screen.find("$:10000"), std::string::npos) << run.screen;
}

TEST(WishE2e, DebugWishesMakeTrapsAndTerrainUnderTheHero) {
    struct row {
        const char *text;
        const char *said;
    } rows[] = {
        {"fire trap", "炎の罠．"},
        {"bear trap", "熊の罠．"},
        {"magic fountain", "魔法の泉．"},
        {"throne", "玉座．"},
        {"chaotic altar", "混沌の祭壇．"},
        {"tree", "樹木．"},
        {"sink", "流し台．"},
        {"grave", "墓．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        game_run run = play(wish(r.text) + "i");
        ASSERT_EQ(run.status, 3) << run.out;
        // the wish is spent on the square, and no object comes
        game_run told = play(wish(r.text));
        EXPECT_EQ(top_line(told), r.said) << told.screen;
        EXPECT_EQ(run.screen.find("e - "), std::string::npos) << run.screen;
    }
}

// Explore mode: the kit's wand of wishing (e), zapped, and the wish outside debug mode.
game_run explore(const std::string &answer, const std::string &after = "") {
    temp_game_dir dir;
    return run_game({"-X", "-u", "Alice-val-hum-fem"}, dir.path(), {laid_levels(dir, room(false))},
                    greet + "z\ne\nsp\n" + answer + "\n^J\n" + after);
}

TEST(WishE2e, TheKitWandOfWishingOutsideDebugMode) {
    game_run amulet = explore("Amulet of Yendor");
    ASSERT_EQ(amulet.status, 3) << amulet.out;
    EXPECT_EQ(top_line(amulet), "f - イェンダーの魔除けのプラスチック製模造品．") << amulet.screen;

    game_run gold = explore("10000枚の金貨");
    ASSERT_EQ(gold.status, 3) << gold.out;
    EXPECT_EQ(top_line(gold), "5000枚の金貨．") << gold.screen;
    EXPECT_NE(gold.screen.find("$:5000"), std::string::npos) << gold.screen;

    game_run nothing = explore("nothing", "i");
    ASSERT_EQ(nothing.status, 3) << nothing.out;
    EXPECT_EQ(nothing.screen.find("f - "), std::string::npos) << nothing.screen;
    EXPECT_NE(nothing.screen.find("e - 願いの杖(0:2)"), std::string::npos) << nothing.screen;
}

TEST(WishE2e, TheRealAmuletOnlyInDebugMode) {
    game_run run = play(wish("Amulet of Yendor"));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(top_line(run).find("e - "), std::string::npos) << run.screen;
}

// Three potions in one stack on a fire trap: however many boil, one line says so. Each game is
// read line by line, a --More-- at a time.
TEST(WishE2e, PotionsBoiledTogetherAreToldOnce) {
    int boiled = 0;
    for (int i = 1; i <= 8; ++i) {
        const long clock = 1704067200L + 7919L * i;
        SCOPED_TRACE(clock);
        int lines = 0;
        for (int more = 0; more < 3; ++more) {
            game_run run =
                play(wish("3 potion of healing") + "l\n" + repeat_key("sp", more), true, clock);
            ASSERT_EQ(run.status, 3) << run.out;
            lines += count_of(top_line(run), "沸騰して爆発した");
        }
        EXPECT_LE(lines, 1);
        boiled += lines;
    }
    EXPECT_GT(boiled, 0);
}

} // namespace
