// Throwing, firing, kicking and jumping through the real binary, on levels laid by hand with a
// fixed clock: what the hero is told, what the map shows afterwards and what time it took.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A small room whose east door, at map (24, 10), opens on a corridor.
std::string door_room(const std::string &lines) {
    return "level 1 quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    ----\n"
           "                    |..|\n"
           "                    |<.+####\n"
           "                    |..|\n"
           "                    ----\n";
}

struct played {
    game_run run;
    std::string history; // every message of the game, shown by ^P at the end
};

// Plays `keys` (one key a line) after the welcome, with the turn counter shown, then shows the
// whole message history.
played play(const std::string &who, const std::string &levels, const std::string &keys,
            const std::string &options = "", const char *clock = "1704067200") {
    temp_game_dir dir;
    std::string opts = "time,pettype:none,msg_window:full";
    if (!options.empty()) {
        opts += "," + options;
    }
    played p;
    p.run = run_game({"-u", who}, dir.path(),
                     {laid_levels(dir, levels), {"MORVANEOPTIONS", opts}, {"MORVANE_CLOCK", clock}},
                     greeting_keys + keys);
    return p;
}

// The same game, ending on the message history (the newest messages).
played play_with_history(const std::string &who, const std::string &levels, const std::string &keys,
                         const std::string &options = "", const char *clock = "1704067200") {
    // the spaces take away what --More-- holds back
    played p = play(who, levels, keys + "sp\nsp\nsp\nsp\n^P\n", options, clock);
    p.history = p.run.screen;
    return p;
}

// A valkyrie picks up what lies under her (it takes the letter after her kit, 'e') and throws
// it east; the game ends on the message history.
played pick_up_and_throw_east(const std::string &levels) {
    return play_with_history("Alice-val-hum-fem", levels, ",\nt\ne\nl\n");
}

// The turn the status line shows ("歩:12"); -1 when it shows none.
int turn_of(const std::string &screen) {
    std::smatch m;
    static const std::regex turn("歩:([0-9]+)");
    return std::regex_search(screen, m, turn) ? std::stoi(m[1]) : -1;
}

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// The character the map shows at map (x, y): the screen's row is the map's + 1.
char map_char(const std::string &screen, int x, int y) {
    std::vector<std::string> rows = rows_of(screen);
    if (y + 1 >= static_cast<int>(rows.size()) || x >= static_cast<int>(rows[y + 1].size())) {
        return ' ';
    }
    return rows[y + 1][x];
}

TEST(ThrowE2e, ThrowingAtOneselfIsRefusedAndTakesNoTurn) {
    played p = play("Alice-val-hum-fem", stairs_room_with(""), "t\nb\n.\n");
    ASSERT_EQ(p.run.status, 3) << p.run.out;
    EXPECT_TRUE(has(top_row(p.run), "自分に向かっては投げられない．")) << p.run.screen;
    EXPECT_EQ(turn_of(p.run.screen), 1) << p.run.screen;
}

TEST(ThrowE2e, ACountBeforeThrowBoundsOneVolleyAndIsSpent) {
    // a valkyrie throws one dagger at a time; "3t" throws one volley and asks nothing more
    const std::string levels = stairs_room_with("monster 28 11 asleep hp 60/60 hill giant\n");
    played p = play("Alice-val-hum-fem", levels, "3\nt\nb\nl\nsp\nsp\ni\n");
    ASSERT_EQ(p.run.status, 3) << p.run.out;
    EXPECT_TRUE(has(p.run.screen, "4本の祝福された+0 短剣")) << p.run.screen;
}

TEST(ThrowE2e, FiringWithAnEmptyQuiverAsksWhatToThrow) {
    played p = play("Alice-val-hum-fem", stairs_room_with(""), "f\nsp\n");
    ASSERT_EQ(p.run.status, 3) << p.run.out;
    EXPECT_TRUE(has(p.run.screen, "投げ")) << p.run.screen;
    played told = play_with_history("Alice-val-hum-fem", stairs_room_with(""), "f\nsp\n^[\n");
    EXPECT_TRUE(has(told.history, "発射準備が整っていない！")) << told.history;
}

TEST(ThrowE2e, AutoquiverFillsTheQuiverWithArrowsForTheBow) {
    // the ranger wields the bow and empties the quiver; firing fills it again with arrows
    played p = play("Alice-ran-hum-fem", stairs_room_with(""), "x\nQ\n-\nf\n", "autoquiver");
    ASSERT_EQ(p.run.status, 3) << p.run.out;
    EXPECT_TRUE(has(p.run.screen, "装填した:")) << p.run.screen;
    EXPECT_TRUE(
        std::regex_search(p.run.screen, std::regex("[cd] - [0-9]+本の.*矢\\(装填している\\)")))
        << p.run.screen;
}

TEST(ThrowE2e, ACountBoundsTheVolleyOfARanger) {
    const std::string levels = stairs_room_with("monster 28 11 asleep hp 60/60 hill giant\n");
    struct row {
        const char *count;
        int most;
    };
    for (const row &r : {row{"2", 2}, row{"1", 1}, row{"99999", 2}}) {
        SCOPED_TRACE(r.count);
        std::string keys = "x\n";
        for (const char *c = r.count; *c; c++) {
            keys += std::string(1, *c) + "\n";
        }
        played p = play_with_history("Alice-ran-hum-fem", levels, keys + "f\nl\n");
        ASSERT_EQ(p.run.status, 3) << p.run.out;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(p.history, m, std::regex("([0-9]+)本の矢を撃った")))
            << p.history;
        EXPECT_GE(std::stoi(m[1]), 1);
        EXPECT_LE(std::stoi(m[1]), r.most) << p.history;
    }
}

TEST(ThrowE2e, WhatIsThrownActsOnWhatItMeets) {
    const std::string dark = three_row_room_with("object 22 10 ! water\n", " dark");
    struct row {
        const char *what;
        std::string levels;
        std::vector<const char *> told;
    };
    const row rows[] = {
        {"a potion of sleeping on an orc",
         stairs_room_with("object 22 11 ! sleeping\nmonster 23 11 hp 20/20 hill orc\n"),
         {"の頭の上で壊れ破片となった．", "は眠ってしまった．"}},
        // a valkyrie is neutral, as the gray unicorn is, and a ruby is precious
        {"a ruby for a coaligned unicorn",
         stairs_room_with("object 22 11 * ruby\nmonster 25 11 gray unicorn\n"),
         {"をくわえた．", "喜んであなたの贈り物を受けとった．"}},
        {"a potion breaking in the dark", dark, {"何かが壊れる音を聞いた！"}},
        // glass breaks against the wall, whatever the thing: the phial as well
        {"the phial against the wall",
         stairs_room_with("object 22 11 ( phial\n"),
         {"はくだけてばらばらになった！"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        played p = pick_up_and_throw_east(r.levels);
        ASSERT_EQ(p.run.status, 3) << p.run.out;
        for (const char *text : r.told) {
            EXPECT_TRUE(has(p.history, text)) << text << "\n" << p.history;
        }
        EXPECT_FALSE(has(p.history, "プログラムに障害発生")) << p.history;
    }
}

TEST(ThrowE2e, IronBarsBreakAMirrorTheHeroThrowsAtThem) {
    // the bars stand two squares east of the hero: the mirror is stopped in front of them
    const std::string levels = stairs_room_with("object 22 11 ( mirror\nbars 24 11\n");
    played p = pick_up_and_throw_east(levels);
    ASSERT_EQ(p.run.status, 3) << p.run.out;
    EXPECT_TRUE(has(p.history, "くだけてばらばらになった！")) << p.history;
    EXPECT_FALSE(has(p.history, "ゴツン！")) << p.history;
    played left = play("Alice-val-hum-fem", levels, ",\nt\ne\nl\n");
    ASSERT_EQ(left.run.status, 3) << left.run.out;
    EXPECT_EQ(map_char(left.run.screen, 23, 11), '.') << left.run.screen; // nothing lies there
    EXPECT_EQ(map_char(left.run.screen, 24, 11), '#') << left.run.screen;
}

TEST(ThrowE2e, IronBarsBreakThePotionsAMonsterThrowsThatTheyStop) {
    // Two walls of bars stand between an orc and the hero: the orc, kept behind the first,
    // throws its potions over it, and the second stops one in five of them. The hero is blind,
    // so that no potion that reaches him asks what to call it: he hears the stopped ones break.
    const std::string levels = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ---------\n"
                               "                    |.......|\n"
                               "                    |......<|\n"
                               "                    |.......|\n"
                               "                    ---------\n"
                               "bars 24 9\nbars 24 10\nbars 24 11\n"
                               "bars 26 9\nbars 26 10\nbars 26 11\n"
                               "hero blind 300\nhero hp 60\n"
                               "monster 22 10 bare hill orc\n"
                               "object 22 10 carried 15 ! confusion\n";
    played p = play_with_history("Alice-val-hum-fem", levels, repeat_key("s\nsp", 40));
    ASSERT_EQ(p.run.status, 3) << p.run.out;
    EXPECT_TRUE(has(p.history, "何かが壊れる音を聞いた！")) << p.history;
    EXPECT_FALSE(has(p.history, "ゴツン！")) << p.history;
}

TEST(KickE2e, KickingAirAndAWall) {
    played air = play("Alice-val-hum-fem", stairs_room_with(""), "^D\nl\n");
    ASSERT_EQ(air.run.status, 3) << air.run.out;
    EXPECT_TRUE(has(top_row(air.run), "何もない空間を蹴った．")) << air.run.screen;
    EXPECT_EQ(turn_of(air.run.screen), 1) << "a kick at the air takes no time";
    played wall = play("Alice-val-hum-fem", stairs_room_with(""), "h\n^D\nh\n");
    ASSERT_EQ(wall.run.status, 3) << wall.run.out;
    EXPECT_TRUE(has(top_row(wall.run), "いてっ！怪我した！")) << wall.run.screen;
}

TEST(KickE2e, ALockedDoorBreaksOpenUnderKicks) {
    // each kick either thuds off the door, which stays shut, or breaks it; a strong valkyrie
    // breaks it within a dozen, whatever the rolls
    const std::string levels = door_room("door 23 10 locked\n");
    std::string keys = "l\n";
    bool broken = false;
    for (int kicks = 1; kicks <= 12 && !broken; kicks++) {
        keys += "^D\nl\n";
        played run = play("Alice-val-hum-fem", levels, keys);
        ASSERT_EQ(run.run.status, 3) << run.run.out;
        if (kicks == 1) {
            EXPECT_EQ(turn_of(run.run.screen), 3) << "the step and the kick took a turn each";
        }
        broken = has(top_row(run.run), "扉を蹴ると，壊れて開いた！");
        if (broken) {
            EXPECT_EQ(map_char(run.run.screen, 23, 10), '.') << "the door is gone\n"
                                                             << run.run.screen;
        } else {
            EXPECT_TRUE(has(top_row(run.run), "ぐぁぁぁん！")) << run.run.screen;
            EXPECT_EQ(map_char(run.run.screen, 23, 10), '+') << run.run.screen;
        }
    }
    EXPECT_TRUE(broken) << "a dozen kicks break the door";
}

TEST(JumpE2e, AKnightJumpsOnlyAKnightsMove) {
    // two columns right is no knight's move; two right and one down is
    played wrong =
        play("Alice-kni-hum-fem", stairs_room_with(""), "0x23\nj\nu\nm\np\n^J\nl\nl\n.\n");
    ASSERT_EQ(wrong.run.status, 3) << wrong.run.out;
    EXPECT_TRUE(has(wrong.run.screen, "その移動は桂馬跳びじゃない！")) << wrong.run.screen;
    played right =
        play("Alice-kni-hum-fem", stairs_room_with(""), "0x23\nj\nu\nm\np\n^J\nl\nl\nj\n.\n");
    ASSERT_EQ(right.run.status, 3) << right.run.out;
    EXPECT_EQ(map_char(right.run.screen, 24, 12), '@') << right.run.screen;
}

TEST(ThrowE2e, RandomKeysWithThrowingFiringAndKicking) {
    const std::string levels = "level 1 quiet\n"
                               "object 23 10 ! sleeping\n"
                               "object 23 10 5 ) dagger\n"
                               "object 24 10 50 $ gold piece\n"
                               "object 25 11 ( large box\n"
                               "monster 27 10 jackal\n"
                               "monster 28 11 gray unicorn\n"
                               "monster 26 12 hill orc\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.<........+####\n"
                               "                    |..........|\n"
                               "                    |..{.......|\n"
                               "                    ------------\n";
    // no shell, save, quit, extended command, suspend or stairs up out of the dungeon; 't', 'f'
    // and ^D come in their share and more
    const std::string skip = "!SQ#\x11\x1A<";
    for (const char *clock : {"1704067200", "1717000000", "1760000000"}) {
        SCOPED_TRACE(clock);
        std::string keys;
        const std::string drawn = random_key_lines(3232, 10000, skip);
        size_t at = 0;
        for (int n = 0; at < drawn.size(); n++) {
            size_t end = drawn.find('\n', at);
            keys += drawn.substr(at, end - at + 1);
            at = end + 1;
            if (n % 10 == 0) {
                keys += n % 30 == 0 ? "t\n" : n % 30 == 10 ? "f\n" : "^D\n";
            }
        }
        temp_game_dir dir;
        game_run run = run_game(
            {"-u", "Fuzz-ran-hum-fem"}, dir.path(),
            {laid_levels(dir, levels), {"MORVANE_CLOCK", clock}, {"MORVANEOPTIONS", "autoquiver"}},
            greeting_keys + keys);
        EXPECT_LT(run.status, 128) << "no signal ended the game\n" << run.out.substr(0, 4000);
        EXPECT_TRUE(run.status == 3 || run.status == 0 || run.status == 1) << run.out;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
    }
}

} // namespace
