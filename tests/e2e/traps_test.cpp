// Traps through the real binary, on rooms laid by hand: every kind met by the hero and by a
// monster, the seen trap's escape odds, falling through a trap door, the land mine, and the
// teleports the Amulet forbids; the polymorph trap that changes the hero and is gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "e2e/save_bytes.h"
#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";

// A lit room whose floor runs from column 4 to 19 of screen rows 3 to 5 (map rows 2 to 4), the
// hero on the up stairs at column 7 of the middle row; `extra` holds the trap, object and monster
// lines.
std::string room_with(const std::string &extra) {
    return "level 1 quiet\n" + extra +
           "\n"
           "   ------------------\n"
           "   |................|\n"
           "   |...<............|\n"
           "   |................|\n"
           "   ------------------\n";
}

// A room one square high, so that a monster coming for the hero has to cross column 8.
std::string corridor_with(const std::string &extra) {
    return "level 1 quiet\n" + extra +
           "\n"
           "   --------------\n"
           "   |...<........|\n"
           "   --------------\n";
}

game_run play(const std::string &levels, const std::string &keys, const std::string &options,
              long clock = 1704067200) {
    temp_game_dir dir;
    game_run run =
        run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                 {laid_levels(dir, levels),
                  // no starting pet: the traps here are the hero's and the laid
                  // monsters'
                  {"MORVANEOPTIONS", options.empty() ? "pettype:none" : options + ",pettype:none"},
                  {"MORVANE_CLOCK", std::to_string(clock)}},
                 greet + keys);
    // what the game logged of its own faults goes with its output
    run.out += read_file(dir.file("paniclog"));
    return run;
}

bool has(const std::string &screen, const std::string &text) {
    return screen.find(text) != std::string::npos;
}

int depth_shown(const std::string &screen) {
    const std::string label = "地下:";
    size_t at = screen.find(label);
    return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + label.size());
}

// The screen column of the hero on a row, or -1.
int hero_column(const std::string &row) {
    size_t at = row.find('@');
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// How many of `runs` games count, each on a clock of its own: `one` plays the game on the clock
// it is given and says whether it counts.
template <class Game> int count_over_clocks(int runs, long step, Game one) {
    int n = 0;
    for (int i = 0; i < runs; i++) {
        n += one(1704067200L + step * i) ? 1 : 0;
    }
    return n;
}

struct kind_case {
    const char *kind;
    const char *message; // a part of what the hero is told
};

TEST(Traps, TheHeroMeetsEveryKind) {
    const kind_case cases[] = {
        {"arrow trap", "矢が飛んできた！"},
        {"dart trap", "小さな投げ矢が飛んできた！"},
        {"falling rock trap", "があなたの頭に落ちてきた！"},
        {"squeaky board", "足元の板が大きくきしんだ．"},
        {"bear trap", "熊の罠があなたの足に噛みついた！"},
        {"land mine", "ちゅどーん！！地雷の起爆スイッチを踏んだ！"},
        {"rolling boulder trap", "カチッ！あなたは転がる大岩の罠のスイッチを踏んだ！"},
        {"sleeping gas trap", "ガス雲で眠ってしまった！"},
        {"rust trap", "水が噴出して"},
        {"fire trap", "火柱が床から立ちのぼった！"},
        {"pit", "あなたは落し穴に落ちた！"},
        {"spiked pit", "あなたは落し穴に落ちた！  あなたは鋭い鉄のトゲトゲの上に落ちた！"},
        {"hole", "あなたの足下にぽっかりと穴が開いている！"},
        {"trap door", "落し扉があなたの足元に開いた！"},
        {"level teleporter", "あなたは別の階への瞬間移動の罠に踏み込んだ！"},
        {"web", "あなたはつまずいてくもの巣にひっかかった！"},
        {"anti-magic field", "魔力が吸いとられたような気がした！"},
        {"polymorph trap", "あなたは変化の罠に踏み込んだ！"},
    };
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.kind);
        game_run run =
            play(room_with(std::string("trap 8 3 ") + c.kind + "\n"), "l\n", "time,!autopickup");
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), 3u) << run.screen;
        EXPECT_TRUE(has(rows[0], c.message)) << run.screen;
    }
}

TEST(Traps, TheHeroMeetsTheKindsWhoseWorkIsSeenOnTheMap) {
    // a teleportation trap takes the hero off its square at once, with nothing said
    game_run tele = play(room_with("trap 8 3 teleportation trap\n"), "l\n", "time,!autopickup");
    ASSERT_EQ(tele.status, 3) << tele.out;
    std::vector<std::string> rows = rows_of(tele.screen);
    ASSERT_GT(rows.size(), 4u);
    EXPECT_NE(hero_column(rows[4]), 8) << tele.screen;
    EXPECT_TRUE(has(tele.screen, "@")) << tele.screen;
    // a statue trap brings its statue to life beside the hero
    game_run statue = play(room_with("trap 8 3 statue trap\n"), "l\n", "time,!autopickup");
    ASSERT_EQ(statue.status, 3) << statue.out;
    EXPECT_TRUE(has(statue.screen, "彫像は生命を帯びた！")) << statue.screen;
    // a magic trap does one of its tricks, every one with a word to the hero
    game_run magic = play(room_with("trap 8 3 magic trap\n"), "l\nsp\nsp\n^P\n",
                          "time,!autopickup,msg_window:full");
    ASSERT_EQ(magic.status, 3) << magic.out;
    std::vector<std::string> history = rows_of(magic.screen);
    ASSERT_GT(history.size(), 5u) << magic.screen;
    EXPECT_FALSE(history[5].empty()) << magic.screen;
}

TEST(Traps, APolymorphTrapChangesTheHeroAndIsGone) {
    // Constitution 18 never fails the shock: a new form, or a new body of her own kind. A new
    // body may come out below the first level, and a hero of the first level dies of it; such a
    // clock is told by its death and passed over, and most clocks give a living change
    int changed = 0;
    for (long clock :
         {1704067200L, 1704067201L, 1704067202L, 1704067203L, 1704067204L, 1704067205L}) {
        SCOPED_TRACE(clock);
        game_run run =
            play(room_with("trap 8 3 polymorph trap\n"), "l\n" + repeat_key("sp", 8) + "^P\n",
                 "time,!autopickup,msg_window:full", clock);
        if (run.status != 3 && has(run.out, "に失敗して死んだ")) {
            continue;
        }
        ASSERT_EQ(run.status, 3) << run.out;
        changed++;
        EXPECT_TRUE(has(run.screen, "あなたは変化が訪れたような気がした．")) << run.screen;
        EXPECT_TRUE(has(run.screen, "になった") || has(run.screen, "生まれかわったような気がした"))
            << run.screen;
        // stepping on, the hero leaves bare floor behind
        game_run on = play(room_with("trap 8 3 polymorph trap\n"),
                           "l\n" + repeat_key("sp", 8) + "l\n", "time,!autopickup", clock);
        ASSERT_EQ(on.status, 3) << on.out;
        std::vector<std::string> rows = rows_of(on.screen);
        ASSERT_GT(rows.size(), 4u) << on.screen;
        EXPECT_EQ(rows[4].find('^'), std::string::npos) << on.screen;
    }
    EXPECT_GE(changed, 3) << "most clocks give a living change";
}

// A monster two squares off (a hill orc unless said) has to cross a trap of the kind to reach
// the hero, who rests (and so does not search: searching would find the trap first); the
// message history at the end.
game_run orc_crosses(const char *kind, long clock = 1704067200,
                     const std::string &species = "hill orc") {
    return play(corridor_with(std::string("trap 8 2 ") + kind + "\nmonster 10 2 " + species + "\n"),
                repeat_key(".", 10) + "^P\n", "time,!autopickup,msg_window:full", clock);
}

TEST(Traps, AMonsterMeetsEveryKind) {
    const kind_case cases[] = {
        {"arrow trap", "矢が丘オークに命中"},
        {"dart trap", "ダーツが丘オークに命中"},
        {"falling rock trap", "石が丘オークに命中した！"},
        {"squeaky board", "丘オークの足元の板が大きくきしんだ．"},
        {"bear trap", "丘オークは熊の罠につかまった！"},
        {"rolling boulder trap", "カチッ！丘オークは何かのスイッチを踏んだ！"},
        {"sleeping gas trap", "丘オークは突然眠りに落ちた！"},
        {"rust trap", "水が噴出して，丘オーク"},
        {"fire trap", "火柱が丘オークの足元の床から立ちのぼった！"},
        {"pit", "丘オークは落し穴に落ちた！"},
        {"spiked pit", "丘オークは落し穴に落ちた！"},
        {"trap door", "突然丘オークが視界から消えた．"},
        {"teleportation trap", "丘オークは方向感覚を失ったようだ．"},
        {"level teleporter", "突然丘オークが視界から消えた．"},
        {"web", "丘オークはくもの巣につかまった．"},
        {"anti-magic field", "丘オークは気力が弱まったようだ！"},
    };
    // the orc fights the hero once it is across, and some traps may miss it: each kind has a
    // few clocks to show its message on
    const long clocks[] = {1704067200, 1717000000, 1760000000, 1710000000, 1735000000};
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.kind);
        bool seen = false;
        std::string last;
        for (long clock : clocks) {
            game_run run = orc_crosses(c.kind, clock);
            ASSERT_TRUE(run.status == 3 || run.status == 1) << run.out;
            seen = has(run.screen, c.message);
            last = run.screen;
            if (seen) {
                break;
            }
        }
        EXPECT_TRUE(seen) << last;
    }
    // a statue trap is nothing to a monster: the orc walks over it to the hero, and no statue
    // comes to life
    bool reached = false;
    for (long clock : clocks) {
        game_run statue = orc_crosses("statue trap", clock);
        ASSERT_TRUE(statue.status == 3 || statue.status == 1) << statue.out;
        EXPECT_FALSE(has(statue.screen, "彫像")) << statue.screen;
        reached |= has(statue.screen, "丘オークの攻撃") || has(statue.screen, "丘オークは");
    }
    EXPECT_TRUE(reached);
    // a hole: a mindless zombie walks in and falls, where a thinking monster mostly holds back
    game_run hole = orc_crosses("hole", 1704067200, "kobold zombie");
    ASSERT_EQ(hole.status, 3) << hole.out;
    EXPECT_TRUE(has(hole.screen, "突然コボルドのゾンビが視界から消えた．")) << hole.screen;
}

TEST(Traps, AMonsterSetsOffALandMineOneTimeInThree) {
    int blasts = count_over_clocks(90, 7919, [](long clock) {
        game_run run = orc_crosses("land mine", clock);
        EXPECT_EQ(run.status, 3) << run.out;
        return has(run.screen, "ちゅどーん！！丘オークは地雷の起爆スイッチを踏んだ！");
    });
    // 30 expected
    EXPECT_GE(blasts, 15);
    EXPECT_LE(blasts, 45);
}

TEST(Traps, ASeenTrapIsEscapedOneTimeInFive) {
    const std::string level = room_with("trap 8 3 seen arrow trap\n");
    int escapes = count_over_clocks(200, 7919, [&level](long clock) {
        game_run run = play(level, "l\n", "time", clock);
        EXPECT_EQ(run.status, 3) << run.out;
        std::string top = rows_of(run.screen).empty() ? "" : rows_of(run.screen)[0];
        bool escaped = has(top, "あなたは矢の罠をするりと避けた．");
        EXPECT_NE(escaped, has(top, "矢が飛んできた！")) << run.screen;
        return escaped;
    });
    // 40 expected; the bounds sit beyond three standard deviations
    EXPECT_GE(escapes, 23);
    EXPECT_LE(escapes, 57);
}

TEST(Traps, ATrapDoorDropsTheHeroALevelAndMoreOneTimeInFour) {
    const std::string level = room_with("trap 8 3 trap door\n");
    int one_down = count_over_clocks(120, 104729, [&level](long clock) {
        game_run run = play(level, "l\nsp\nsp\n", "time,!autopickup", clock);
        EXPECT_EQ(run.status, 3) << run.out;
        int d = depth_shown(run.screen);
        EXPECT_GE(d, 2) << run.screen;
        return d == 2;
    });
    // three falls in four stop one level down: 90 expected
    EXPECT_GE(one_down, 75);
    EXPECT_LE(one_down, 105);
    game_run run = play(level, "l\n", "time,!autopickup");
    EXPECT_TRUE(has(rows_of(run.screen)[0], "落し扉があなたの足元に開いた！")) << run.screen;
}

TEST(Traps, ALandMineBlowsUpIntoAPitTheHeroFallsInto) {
    const std::string level = room_with("trap 8 3 land mine\n");
    // the blast can kill a hero of full hit points now and then, and the pit it leaves is a
    // seen trap, which she slips past one time in five
    int fell = 0, slipped = 0;
    for (long clock = 1704067200; clock < 1704067200 + 12 * 7919; clock += 7919) {
        SCOPED_TRACE("clock " + std::to_string(clock));
        game_run told = play(level, "l\n", "time,!autopickup", clock);
        ASSERT_EQ(told.status, 3) << told.out;
        if (has(told.screen, "体:0(")) {
            continue;
        }
        const std::string first = rows_of(told.screen)[0];
        EXPECT_TRUE(has(first, "ちゅどーん！！地雷の起爆スイッチを踏んだ！")) << told.screen;
        // the blast wounds: hit points below the maximum shown beside them
        EXPECT_FALSE(has(told.screen, "体:16(16)")) << told.screen;
        if (!has(first, "あなたは落し穴に落ちた！")) {
            game_run next = play(level, "l\nsp\n", "time,!autopickup", clock);
            EXPECT_EQ(rows_of(next.screen)[0], "あなたは落とし穴をするりと避けた．") << next.screen;
            slipped++;
            continue;
        }
        fell++;
        game_run run = play(level, "l\nsp\nsp\n^\n.\n", "time,!autopickup", clock);
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], "それは落とし穴だ．") << run.screen;
    }
    EXPECT_GE(fell, 5);
    EXPECT_LE(slipped, 5);
}

// A land mine one step east of the square beside the up staircase (the hero's), under 300 gold
// pieces and 20 rocks, among seven sleeping gnome lords: the blast flings the pile at them. The
// hero has the hit points to live through it.
const std::string mine_among_gnome_lords = "level 1 quiet\n"
                                           "hero hp 60\n"
                                           "trap 24 10 land mine\n"
                                           "object 24 10 300 $ gold piece\n"
                                           "object 24 10 20 * rock\n"
                                           "monster 23 9 asleep gnome lord\n"
                                           "monster 24 9 asleep gnome lord\n"
                                           "monster 25 9 asleep gnome lord\n"
                                           "monster 25 10 asleep gnome lord\n"
                                           "monster 23 11 asleep gnome lord\n"
                                           "monster 24 11 asleep gnome lord\n"
                                           "monster 25 11 asleep gnome lord\n"
                                           "\n\n\n\n\n\n\n\n"
                                           "                    ---------\n"
                                           "                    |.......|\n"
                                           "                    |.<.....|\n"
                                           "                    |.......|\n"
                                           "                    ---------\n";

TEST(Traps, ALandMinesPileFlungAmongMonstersIsSavedAndRestoredWhole) {
    struct blast_case {
        long clock;
        bool away; // the hero goes to another level and back before the hangup
    };
    const blast_case cases[] = {
        {1704067200, false}, {1704067201, false}, {1704067202, false},
        {1704067203, false}, {1704067204, false}, {1704067205, false},
        {1704067200, true},  {1704067203, true},  {1704067205, true},
    };
    int strikes = 0;
    for (const blast_case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "clock " << c.clock << (c.away ? ", away and back" : ""));
        // the level teleport of debug mode takes the hero away and back
        const std::vector<std::string> args =
            c.away ? std::vector<std::string>{"-D", "-n", "-u", "tolmen-val-hum-fem"}
                   : std::vector<std::string>{"-n", "-u", "Alice-val-hum-fem"};
        const std::string save = c.away ? "tolmen.sav" : "Alice.sav";
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {
            laid_levels(dir, mine_among_gnome_lords),
            {"MORVANEOPTIONS", "pettype:none,!autopickup,msg_window:full"},
            {"MORVANE_CLOCK", std::to_string(c.clock)}};
        const std::string blast = greet + "l\nl\n" + repeat_key("sp", 12);
        const std::string away_and_back =
            c.away ? "^V\n2\n^J\n" + repeat_key("sp", 4) + "^V\n1\n^J\n" + repeat_key("sp", 4) : "";
        if (!c.away) {
            // what was told of the blast
            temp_game_dir look;
            const game_run seen = run_game(args, look.path(),
                                           {laid_levels(look, mine_among_gnome_lords),
                                            {"MORVANEOPTIONS", env.at("MORVANEOPTIONS")},
                                            {"MORVANE_CLOCK", std::to_string(c.clock)}},
                                           blast + "^P\n");
            ASSERT_EQ(seen.status, 3) << seen.out << seen.screen;
            ASSERT_TRUE(has(seen.screen, "地雷の起爆スイッチを踏んだ！")) << seen.screen;
            if (has(seen.screen, "ノームの君主に命中した")) {
                strikes++;
            }
        }
        run_game(args, dir.path(), env, blast + away_and_back + "hangup\n");
        ASSERT_TRUE(access(dir.file(save).c_str(), F_OK) == 0) << "saved at the hangup";
        EXPECT_EQ(e2e::resave_fault(args, dir, env, save), "");
        const game_run on = run_game(args, dir.path(), env, "sp\nsp\n");
        EXPECT_FALSE(has(on.screen, "壊れている")) << on.screen;
        EXPECT_TRUE(has(on.screen, "地下:1")) << on.screen;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
    }
    EXPECT_GT(strikes, 2) << "the pile meets the monsters";
}

TEST(Traps, WithTheAmuletATeleportTrapOnlyDisorients) {
    const std::string level =
        room_with("trap 9 3 teleportation trap\nobject 8 3 \" Amulet of Yendor\n");
    game_run run = play(level, "l\n,\nl\n", "time,!autopickup");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(rows[0], "あなたは一瞬方向感覚を失った．") << run.screen;
    EXPECT_EQ(hero_column(rows[4]), 9) << run.screen;
}

// Every kind of trap on the first level and the made levels' own below: thousands of keys of
// walking, searching, stairs and answers never bring the game down.
TEST(Traps, RandomKeysAmongTrapsNeverCrashTheGame) {
    const char *const kinds[] = {
        "arrow trap",
        "dart trap",
        "falling rock trap",
        "squeaky board",
        "bear trap",
        "land mine",
        "rolling boulder trap",
        "sleeping gas trap",
        "rust trap",
        "fire trap",
        "pit",
        "spiked pit",
        "hole",
        "trap door",
        "teleportation trap",
        "level teleporter",
        "web",
        "statue trap",
        "magic trap",
        "anti-magic field",
        "polymorph trap",
    };
    std::string traps;
    int i = 0;
    for (const char *k : kinds) {
        int col = 5 + (i % 11), row = i < 11 ? 2 : 4; // the rows above and below the hero's
        traps += "trap " + std::to_string(col) + " " + std::to_string(row) + " " + k + "\n";
        i++;
    }
    const std::vector<std::string> keys = {"h",  "j", "k", "l", "y", "u",  "b", "n", "H",
                                           "L",  "s", ".", "<", ">", "^",  ",", ":", "sp",
                                           "^[", "y", "n", "0", "5", "^P", "i", "\\"};
    for (unsigned clock = 0; clock < 3; clock++) {
        SCOPED_TRACE(clock);
        std::mt19937 pick(clock + 11);
        std::string script;
        for (int n = 0; n < 3400; n++) {
            script += keys[pick() % keys.size()] + "\n";
        }
        script += "^[\n^[\n^[\n"; // out of any window the last keys opened
        game_run run =
            play(room_with(traps), script, "time,!autopickup", 1704067200L + 86400L * clock);
        // the keys ran out (3), or the game came to its end (0): a death, or the way up out of
        // the dungeon from the first level
        const bool ended = run.status == 0;
        EXPECT_TRUE(run.status == 3 || ended) << run.status << "\n" << run.out;
        for (const char *fault : {"Oops", "AddressSanitizer", "runtime error", "impossible"}) {
            EXPECT_FALSE(has(run.screen, fault)) << run.screen;
            EXPECT_FALSE(has(run.out, fault)) << run.out;
        }
        EXPECT_TRUE(has(run.screen, "地下:") || ended) << run.screen;
    }
}

} // namespace
