// Objects of the hero's that are used up while a slot holds them, through the real binary: an egg
// or a cream pie thrown, fired or wielded at a monster goes with the hit, and every way of using
// up a wielded, alternate or quivered object (applied, eaten, quaffed, read, thrown, fired,
// broken in a blow, burnt out) leaves the slot empty, so that wielding, wearing, swapping and
// fighting afterwards find nothing of it. Under the sanitizer build any of them reading the
// object that went ends the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "run_game.h"

namespace {

using e2e::shows;

// Keys written as words apart, each word a key line ("sp" the space, "^[" escape).
std::string keys(const std::string &words) {
    std::istringstream in(words);
    std::string out;
    for (std::string w; in >> w;) {
        out += w + "\n";
    }
    return out;
}

// The welcome, then a step east onto (23, 10), where the level's object lies, picked up: it is
// the pack's letter e, after the valkyrie's four.
const std::string PICK_UP = keys("sp sp sp sp l ,");

// The room with the object east of the hero and a sleeping jackal on the row, next to the object's
// square unless it says otherwise.
std::string room(const std::string &object, int jackal_at = 24) {
    return small_room_with("object 23 10 " + object + "\nmonster " + std::to_string(jackal_at) +
                           " 10 asleep jackal\n");
}

// A game of the levels and keys in a directory of its own, without the pet, ^P showing the whole
// message history newest first.
game_run play(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", "pettype:none,msg_window:r"}},
                    keys);
}

// Everything that reads the slots, after the object went: swap, wear (escape from whatever it
// asks), wield bare hands, a blow at the jackal, and the pack.
const std::string AFTER = keys("x W ^[ w - F l sp sp sp i");

TEST(UsedUpWithTheHit, AnEggOrAPieThrownOrFiredAtAMonsterIsGone) {
    struct row {
        const char *what;
        const char *object;
        const char *ready;    // into the quiver first, or nothing
        const char *one_shot; // one throw east
        const char *hit;      // what the hit tells
        const char *counted;  // the counter word and the pack's name of what is left
    } rows[] = {
        {"eggs thrown", "5 % egg", "", "t e l", "卵を命中させた", "個の"},
        {"eggs fired from the quiver", "5 % egg", "Q e", "f l", "卵を命中させた", "個の"},
        {"pies thrown", "5 % cream pie", "", "t e l", "ぶちまけられた", "枚のクリームパイ"},
        {"pies fired from the quiver", "5 % cream pie", "Q e", "f l", "ぶちまけられた",
         "枚のクリームパイ"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        const std::string levels = room(r.object, 25);
        // a throw may miss as the clock falls (and breaks on the floor): the jackal sleeps on
        // and she throws again until one hits it
        std::string shots = PICK_UP + keys(r.ready);
        game_run run;
        int throws = 0;
        for (int n = 1; n <= 4 && !throws; n++) {
            shots += keys(r.one_shot) + keys("sp");
            run = play(levels, shots + keys("^P"));
            ASSERT_EQ(run.status, 3) << run.out << run.screen;
            if (run.screen.find(r.hit) != std::string::npos) {
                throws = n;
            }
        }
        ASSERT_NE(throws, 0) << run.screen;
        game_run after = play(levels, shots + AFTER);
        ASSERT_EQ(after.status, 3) << after.out << after.screen;
        EXPECT_TRUE(shows(after.screen, "e - " + std::to_string(5 - throws) + r.counted));
    }
}

TEST(UsedUpWithTheHit, AWieldedEggOrPieThatLandsABlowIsGoneAndTheHandIsEmpty) {
    struct row {
        const char *what;
        const char *object;
        const char *name; // in the pack
    } rows[] = {
        {"an egg", "% egg", "卵"},
        {"a cream pie", "% cream pie", "クリームパイ"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        const std::string levels = room(r.object);
        // a blow may miss as the clock falls: she strikes the sleeping jackal again until one
        // lands, and the pack after that blow has it no more
        std::string blows = PICK_UP + keys("w e");
        game_run run;
        bool gone = false;
        for (int n = 1; n <= 10 && !gone; n++) {
            blows += keys("F l sp sp sp");
            run = play(levels, blows + keys("i"));
            ASSERT_EQ(run.status, 3) << run.out << run.screen;
            gone = run.screen.find(r.name) == std::string::npos;
        }
        ASSERT_TRUE(gone) << run.screen;
        game_run after = play(levels, blows + AFTER);
        ASSERT_EQ(after.status, 3) << after.out << after.screen;
        EXPECT_TRUE(shows(after.screen, "a - +1 槍")) << "the spear is in the pack, not the hand";
        EXPECT_EQ(after.screen.find("(手にしている)"), std::string::npos) << after.screen;
    }
}

TEST(UsedUpInASlot, EveryWayOfUsingUpAnObjectInASlotLeavesTheSlotEmpty) {
    struct row {
        const char *way;
        const char *object;
        const char *use;  // keys that put it in its slot and use it up
        const char *name; // in the pack, before it went
    } rows[] = {
        {"applied in the hand", "% cream pie", "w e a e sp sp sp", "クリームパイ"},
        {"applied as the alternate weapon", "% cream pie", "w e x a e sp sp sp", "クリームパイ"},
        {"eaten from the hand", "% apple", "w e e e sp sp", "林檎"},
        {"quaffed from the quiver", "! water", "Q e q e sp sp", "薬"},
        {"read from the hand", "? light", "w e r e sp sp", "巻物"},
        {"thrown from the hand", "% egg", "w e t e l sp sp", "卵"},
        {"fired from the quiver", "% egg", "Q e f l sp sp", "卵"},
        {"burnt out in the hand", "fuel 3 ( wax candle", "w e a e s s s s s sp", "蝋燭"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.way);
        const std::string levels = room(r.object);
        game_run held = play(levels, PICK_UP + keys("i"));
        ASSERT_EQ(held.status, 3) << held.out;
        ASSERT_TRUE(shows(held.screen, " e - ")) << "it is the pack's fifth";
        ASSERT_TRUE(shows(held.screen, r.name));
        game_run run = play(levels, PICK_UP + keys(r.use) + AFTER);
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_TRUE(shows(run.screen, "a - +1 槍")) << "the pack is shown";
        EXPECT_EQ(run.screen.find(" e - "), std::string::npos) << "it went\n" << run.screen;
    }
}

// A room with water east of the hero's staircase: boots of water walking to the west of it, to be
// picked up as e on the step there, and three potions of acid (apart: one blessed, one cursed)
// with a sack north-west of it, picked up as f to i on the step onto them.
const std::string WATER_ROOM = "level 1 quiet\n"
                               "object 21 10 [ water walking boots\n"
                               "object 21 9 ! acid\n"
                               "object 21 9 blessed ! acid\n"
                               "object 21 9 cursed ! acid\n"
                               "object 21 9 ( sack\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.<}.......|\n"
                               "                    |..........|\n"
                               "                    ------------\n";

TEST(UsedUpByTheSquare, APotionOfAcidDroppedIntoWaterBurstsAndIsGone) {
    // boots on, the potions and the sack taken up, then onto the water and each potion dropped:
    // water spares one a time in four, so three give a burst whatever the clock, and one that
    // burst is never laid down (under the sanitizer build a read of it ends the game)
    const std::string walk = keys("sp sp sp sp h W e k n l");
    game_run run = play(WATER_ROOM, walk + keys("d g d h d i d f ^P"));
    ASSERT_EQ(run.status, 3) << run.out << run.screen;
    EXPECT_EQ(run.out.find("Sanitizer"), std::string::npos) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは発泡性の薬を置いた．  薬瓶が爆発した！"));
    EXPECT_TRUE(shows(run.screen, "あなたは鞄を置いた．"));

    // and the game goes on with the pack and the square as they are: no potion is left carried
    game_run after = play(WATER_ROOM, walk + keys("d g d h d i d f h i"));
    ASSERT_EQ(after.status, 3) << after.out << after.screen;
    EXPECT_TRUE(shows(after.screen, "a - +1 槍")) << "the pack is shown";
    EXPECT_EQ(after.screen.find("発泡性の薬"), std::string::npos) << after.screen;
    EXPECT_EQ(after.screen.find("鞄"), std::string::npos) << after.screen;
}

} // namespace
