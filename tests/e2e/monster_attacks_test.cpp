// Monsters fighting the hero through the real binary, on levels laid by hand: blows that lower
// the hit points on the status line and misses that are told, a hidden snake found by its bite,
// blindness, hallucination and sickness from blows that start and end with their messages and
// status words, and a hero killed by blows whose game ends with the death on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"
#include "tmux_pane.h"

namespace {

// The welcome texts and their --More-- (a hero chosen by name sees one more).
const std::string START = "^[\n^[\n^[\n";
// One turn of searching, and the key that takes a --More-- after it away (at the command
// prompt it is no command and uses no turn).
const std::string TURN = "s\nsp\nsp\n";

std::string row(const game_run &run, size_t n) {
    std::vector<std::string> rows = rows_of(run.screen);
    return n < rows.size() ? rows[n] : "";
}

// The hit points the status line shows; -1 when it shows none.
int hit_points(const game_run &run) {
    std::string status = row(run, 23);
    size_t at = status.find("体:");
    if (at == std::string::npos) {
        return -1;
    }
    return std::atoi(status.c_str() + at + std::string("体:").size());
}

std::string turns(int n) {
    std::string keys;
    for (int i = 0; i < n; i++) {
        keys += TURN;
    }
    return keys;
}

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// The key a player presses next, a key at a time: a space while the game waits at --More--,
// else a turn of searching.
std::string next_key(const game_run &run) {
    return has(row(run, 0) + row(run, 1), "--More--") ? "sp\n" : "s\n";
}

TEST(MonsterAttacks, BlowsLowerTheHitPointsAndAClearMissIsTold) {
    // a newt at the hero's side, turn after turn: every landed bite costs hit points on the
    // status line, a miss costs none
    std::string levels = small_room_with("monster 23 10 newt\n");
    int before = hit_points(play_laid(levels, START));
    ASSERT_EQ(before, 16);
    bool hit = false, missed = false;
    for (int n = 1; n <= 16 && !(hit && missed); n++) {
        SCOPED_TRACE(n);
        game_run run = play_laid(levels, START + turns(n - 1) + "s\n");
        ASSERT_EQ(run.status, 3) << run.out;
        int now = hit_points(run);
        ASSERT_GT(now, 0) << run.screen;
        std::string top = row(run, 0);
        if (has(top, "イモリは噛みついた！")) {
            EXPECT_LT(now, before) << run.screen;
            hit = true;
        } else if (has(top, "イモリの攻撃ははずれた．") || has(top, "イモリの攻撃は空を切った．") ||
                   has(top, "がイモリの攻撃を")) {
            // a clear miss, a near one, or a worn piece that turned the bite
            EXPECT_GE(now, before) << run.screen;
            missed = true;
        }
        before = now;
    }
    EXPECT_TRUE(hit);
    EXPECT_TRUE(missed);
}

TEST(MonsterAttacks, AHiddenSnakeIsFoundByItsBite) {
    // a garter snake laid under the dagger hides there; its first bite gives it away
    std::string levels = small_room_with("object 23 10 ) dagger\nmonster 23 10 garter snake\n");
    game_run start = play_laid(levels, START);
    ASSERT_EQ(start.status, 3) << start.out;
    EXPECT_EQ(row(start, 11).find('S'), std::string::npos) << start.screen;
    bool found = false;
    for (int n = 1; n <= 12 && !found; n++) {
        game_run run = play_laid(levels, START + turns(n - 1) + "s\n");
        ASSERT_EQ(run.status, 3) << run.out;
        std::string top = row(run, 0);
        if (has(top, "の下に隠れている！")) {
            EXPECT_TRUE(has(top, "ガーター蛇が")) << run.screen;
            EXPECT_EQ(row(run, 11).find('S'), size_t(23)) << run.screen;
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(MonsterAttacks, AfflictionsFromBlowsStartAndEndWithTheirMessages) {
    struct affliction_case {
        const char *monster;
        const char *start;  // on the message line as it begins
        const char *status; // the status line's word while it lasts
        const char *end;    // on the message line as it ends
    } cases[] = {
        {"yellow light", "まばゆい光に目がくらんだ！", "盲目", "また見えるようになった．"},
        {"black light", "万華鏡の光に捕らえられた！", "幻覚", "何もかもが＊退屈＊に見える．"},
    };
    for (const affliction_case &c : cases) {
        SCOPED_TRACE(c.monster);
        std::string levels = small_room_with(std::string("monster 23 10 ") + c.monster + "\n");
        // the light comes and bursts
        std::string keys = START;
        bool started = false;
        for (int n = 0; n < 6 && !started; n++) {
            keys += "s\n";
            game_run run = play_laid(levels, keys);
            ASSERT_EQ(run.status, 3) << run.out;
            started = has(row(run, 0), c.start);
            if (started) {
                EXPECT_TRUE(has(row(run, 23), c.status)) << run.screen;
            }
            keys += "sp\nsp\n";
        }
        ASSERT_TRUE(started);
        // and the hero waits it out, twenty turns at a time
        bool ended = false;
        for (int n = 0; n < 20 && !ended; n++) {
            keys += "2\n0\ns\n";
            game_run run = play_laid(levels, keys);
            ASSERT_EQ(run.status, 3) << run.out;
            if (!has(row(run, 23), c.status)) {
                EXPECT_TRUE(has(row(run, 0) + row(run, 1), c.end)) << run.screen;
                ended = true;
            }
            keys += "sp\nsp\n";
        }
        EXPECT_TRUE(ended);
    }
}

TEST(MonsterAttacks, ConfusionAndStunFromBitesStartAndEndWithTheirMessages) {
    // a key at a time; every message row seen on the way is kept
    struct affliction_case {
        const char *monster;
        const char *start;
        const char *status;
        const char *end; // null: the monster kills a first-level hero before it wears off
    } cases[] = {
        {"migo drone", "混乱してきた．", "混乱", "混乱がおさまった．"},
        {"barking spider", "くらくらした．．．", "眩暈", nullptr},
    };
    // only one bite in four brings it on, so a hero may die of the bites first: each role meets
    // the clock's rolls apart, and the first that lives through the affliction is followed
    const char *const heroes[] = {"Alice-val-hum-fem", "Alice-sam-hum-mal", "Alice-bar-hum-mal",
                                  "Alice-kni-hum-mal"};
    for (const affliction_case &c : cases) {
        SCOPED_TRACE(c.monster);
        std::string levels = small_room_with(std::string("monster 23 10 ") + c.monster + "\n");
        std::string told;
        bool during = false, ended = false;
        for (const char *hero : heroes) {
            if (during && (ended || !c.end)) {
                break;
            }
            std::string keys = START;
            told.clear();
            during = ended = false;
            for (int n = 1; n <= 120 && !ended; n++) {
                game_run run = play_laid(levels, keys, hero);
                if (run.status != 3 || has(row(run, 0), "あなたは死にました")) {
                    break; // the hero died first
                }
                told += row(run, 0) + row(run, 1) + "\n";
                bool now = has(row(run, 23), c.status);
                ended = during && !now;
                during = during || now;
                keys += next_key(run);
            }
        }
        EXPECT_TRUE(during) << told;
        EXPECT_TRUE(has(told, c.start)) << told;
        if (c.end) {
            EXPECT_TRUE(ended) << told;
            EXPECT_TRUE(has(told, c.end)) << told;
        }
    }
}

TEST(MonsterAttacks, ADiseasedBiteMakesTheHeroSickUntilTheSicknessKills) {
    std::string levels = small_room_with("monster 23 10 dung worm\n");
    bool sick = false, died = false;
    std::string keys = START;
    for (int n = 1; n <= 150 && !died; n++) {
        SCOPED_TRACE(n);
        game_run run = play_laid(levels, keys);
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        if (!sick && has(row(run, 23), "病気")) {
            EXPECT_TRUE(has(row(run, 0), "あなたは病気で死にそうだ．")) << run.screen;
            sick = true;
        }
        died = has(row(run, 0), "あなたは病気で死んだ．");
        keys += next_key(run);
    }
    EXPECT_TRUE(sick);
    ASSERT_TRUE(died);
    game_run after = play_laid(levels, keys + repeat_key("sp", 10));
    // a death is a finished game: the score list names the hero
    EXPECT_EQ(after.status, 0) << after.out << after.screen;
    EXPECT_TRUE(has(after.out, "Alice-Val-Hum-Fem")) << after.out;
}

TEST(MonsterAttacks, AHeroKilledByBlowsSeesTheDeathAndTheGameEnds) {
    // a key at a time, as a player would: a search when the game asks for a command, a space
    // when it waits at --More--, until the hero's death is on the screen
    std::string levels = small_room_with("monster 23 10 soldier ant\n");
    std::string keys = START;
    bool died = false;
    int last_hp = 16;
    for (int n = 1; n <= 80 && !died; n++) {
        SCOPED_TRACE(n);
        game_run run = play_laid(levels, keys);
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        int hp = hit_points(run);
        // the figure never goes below nothing, nor wraps
        EXPECT_GE(hp, 0) << run.screen;
        EXPECT_LE(hp, last_hp + 1) << run.screen;
        last_hp = hp;
        died = has(row(run, 0), "死にました");
        keys += next_key(run);
    }
    ASSERT_TRUE(died);
    // once the death has been read the game ends on its own
    game_run after = play_laid(levels, keys + repeat_key("sp", 10));
    // a death is a finished game: the score list names the hero
    EXPECT_EQ(after.status, 0) << after.out << after.screen;
    EXPECT_TRUE(has(after.out, "Alice-Val-Hum-Fem")) << after.out;
}

TEST(MonsterAttacks, ADragonInLineBreathesAtTheHeroOnlyTheRaysItHas) {
    // a dragon five squares east of the hero, in line with her: a red one breathes its fire;
    // the shimmering and the deep dragon hold their breath, which no ray carries, and fight
    // with teeth and claws, with no program error told or logged
    struct dragon_case {
        const char *species;
        bool breathes;
    };
    const dragon_case cases[] = {
        {"red dragon", true}, {"shimmering dragon", false}, {"deep dragon", false}};
    for (const dragon_case &c : cases) {
        SCOPED_TRACE(c.species);
        int breaths = 0;
        for (long clock : {1704067200L, 1717000000L, 1760000000L}) {
            SCOPED_TRACE(clock);
            const std::string levels =
                three_row_room_with(std::string("hero hp 900\nmonster 27 10 ") + c.species + "\n");
            temp_game_dir dir;
            const game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                                          {laid_levels(dir, levels),
                                           {"MORVANEOPTIONS", "pettype:none,msg_window:full"},
                                           {"MORVANE_CLOCK", std::to_string(clock)}},
                                          START + turns(6) + "^P\n");
            ASSERT_EQ(run.status, 3) << run.out << run.screen;
            breaths += has(run.screen, "ブレスを吐いた！");
            EXPECT_FALSE(has(run.screen, "プログラムに障害発生")) << run.screen;
            EXPECT_EQ(read_file(dir.file("paniclog")), "");
        }
        EXPECT_EQ(breaths > 0, c.breathes);
    }
}

TEST(MonsterAttacksTerminal, TheHeroDiesOfBlowsAndTheGameEnds) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_monster_attacks");
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(start_laid_game(s, dir, small_room_with("monster 23 10 soldier ant\n"), "|.@a"))
        << s.screen();
    // the ant's blows, searched through until the hero falls
    bool died = false;
    for (int i = 0; i < 60 && !died; i++) {
        std::string scr = s.screen();
        died = scr.find("死にました") != std::string::npos;
        if (died) {
            break;
        }
        if (scr.find("--More--") != std::string::npos) {
            s.type(" ");
        } else {
            s.type("s");
        }
        usleep(150 * 1000);
    }
    ASSERT_TRUE(died) << s.screen();
    // once the death is read the end of the game runs its course and the shell is back
    EXPECT_TRUE(through_the_end(s, "EXIT=")) << s.screen();
    EXPECT_TRUE(s.wait_for("EXIT=0")) << s.screen();
}

} // namespace
