// Monsters' spells, gazes and charms at the hero through the real binary, on levels laid by hand:
// a caster without the energy for a spell only curses while one with it casts, Medusa's gaze
// stones a hero who meets it and passes a blind one by, and an incubus or succubus encounter
// runs through the undressing and the embrace to the bill, or stops at armour kept on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string START = "^[\n^[\n^[\n";

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

using e2e::session;
using e2e::top_of;

int hit_points(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    if (rows.size() < 24) {
        return -1;
    }
    size_t at = rows[23].find("体:");
    return at == std::string::npos ? -1
                                   : std::atoi(rows[23].c_str() + at + std::string("体:").size());
}

// n random keys (a "0xNN" line each) from the seed, without those that leave the game on
// purpose: the shell, save, quit, the extended command (its quit), suspend and the stairs up.
std::string random_keys(uint32_t seed, int n) {
    return random_key_lines(seed, n, "!SQ#\x11\x1A<");
}

char always_yes(const std::string &) {
    return 'y';
}

bool never(const game_run &) {
    return false;
}

// The order in which the texts appear in `all`; true when each follows the one before.
bool in_order(const std::string &all, const std::vector<std::string> &texts) {
    size_t at = 0;
    for (const std::string &t : texts) {
        at = all.find(t, at);
        if (at == std::string::npos) {
            return false;
        }
    }
    return true;
}

TEST(MonsterMagic, ACasterWithoutTheEnergyOnlyCursesAndOneWithItCasts) {
    struct caster_case {
        const char *name;
        const char *monster;
        bool casts;
    } cases[] = {
        {"three energy", "monster 23 10 energy 3 kobold shaman\n", false},
        {"four energy, still too little", "monster 23 10 energy 4 kobold shaman\n", false},
        {"a level-10 caster with energy to spare",
         "monster 23 10 level 10 energy 500 kobold shaman\n", true},
    };
    for (const caster_case &c : cases) {
        SCOPED_TRACE(c.name);
        session s;
        s.levels = small_room_with(c.monster);
        s.play(24, always_yes, never);
        const std::string all = s.told();
        int curses = 0;
        for (size_t at = all.find("指差し，呪いをかけた．"); at != std::string::npos;
             at = all.find("指差し，呪いをかけた．", at + 1)) {
            curses++;
        }
        if (c.casts) {
            EXPECT_TRUE(has(all, "コボルドのシャーマンはあなたに向かって呪文を唱えた！") ||
                        has(all, "コボルドのシャーマンは呪文を唱えた！"))
                << all;
        } else {
            EXPECT_GE(curses, 3) << all;
            EXPECT_TRUE(has(all, "コボルドのシャーマンはあなたを指差し，呪いをかけた．")) << all;
            EXPECT_FALSE(has(all, "呪文を唱えた")) << all;
            EXPECT_FALSE(has(all, "パチパチ")) << all;
            // the shaman has no other attack: the hero is never hurt
            for (const game_run &r : s.seen) {
                EXPECT_EQ(hit_points(r), 16) << r.screen;
            }
        }
    }
}

TEST(MonsterMagic, MedusasGazeStonesTheHeroWhoMeetsIt) {
    session s;
    s.levels = small_room_with("monster 29 10 Medusa\n");
    s.play(10, always_yes, [](const game_run &r) { return has(top_of(r), "石になった．．．"); });
    const std::string all = s.told();
    ASSERT_TRUE(in_order(all, {"あなたはメデューサににらまれた．", "あなたは石になった．．．"}))
        << all;
    // the end of the game names the gaze as the cause
    game_run end = s.run(repeat_key("sp", 2) + repeat_key("n", 6) + repeat_key("sp", 12));
    EXPECT_EQ(end.status, 0) << end.out << end.screen;
    EXPECT_TRUE(has(end.out, "のにらみで石になった．")) << end.out;
}

TEST(MonsterMagic, MedusasGazeThrownBackByAShieldOfReflectionStonesHer) {
    // the hero picks up a shield of reflection, takes off her own and wears it, and goes to
    // wake Medusa asleep at the end of the room
    session s;
    s.levels =
        small_room_with("object 23 10 [ shield of reflection\nmonster 29 10 asleep Medusa\n");
    s.keys += "l\nT\nW\ne\n";
    bool stoned = false;
    for (int n = 0; n < 30 && !stoned; n++) {
        game_run now = s.run();
        ASSERT_EQ(now.status, 3) << now.out << now.screen;
        s.seen.push_back(now);
        const std::string top = top_of(now);
        stoned = has(top, "メデューサは石になった！");
        s.keys += has(top, "--More--") ? "sp\n" : has(top, "[yn") ? "n\n" : "l\n";
    }
    const std::string all = s.told();
    EXPECT_TRUE(has(all, "あなたは磨かれた銀の盾で身を守った．")) << all;
    EXPECT_TRUE(stoned) << all;
    EXPECT_FALSE(has(all, "あなたは石になった")) << all;
}

TEST(MonsterMagic, MedusasGazePassesABlindHeroBy) {
    session s;
    s.levels = small_room_with("hero blind 400\nmonster 29 10 Medusa\n");
    s.play(8, always_yes, never);
    const std::string all = s.told();
    EXPECT_FALSE(has(all, "にらまれた")) << all;
    EXPECT_FALSE(has(all, "石になった")) << all;
}

TEST(MonsterMagic, AnIncubusUndressesTheHeroAndTheEncounterRunsToTheBill) {
    // the hero steps onto a ring of adornment (picked up as she arrives) and waits for him
    session s;
    s.levels = small_room_with("object 23 10 = adornment\nmonster 27 10 incubus\n");
    s.keys += "l\n";
    auto billed = [](const game_run &r) {
        std::string top = top_of(r);
        return has(top, "これはおごりさ！") || has(top, "あなたは拒んだ．．．") ||
               has(top, "サービス料として");
    };
    s.play(30, always_yes, billed);
    const std::string all = s.told();
    ASSERT_TRUE(billed(s.seen.back())) << all;
    EXPECT_TRUE(
        in_order(all, {"あなたはインキュバスに引きつけられてるような気がした．",
                       "インキュバスは飾りの指輪をあなたの右手にはめた．",
                       "インキュバスはあなたの服を脱がせながら耳もとでささやいた．", "「盾を",
                       "あなたとインキュバスが抱き合うと，時が止まったように感じた．．．"}))
        << all;
    const size_t embrace = all.find("抱き合うと");
    EXPECT_TRUE(all.find("楽しんだようだ．．．", embrace) != std::string::npos ||
                all.find("楽しめたようだ．．．", embrace) != std::string::npos)
        << all;
    // the ring is on her right hand, and the shield came off and stays in the pack
    game_run pack = s.run("i\n");
    EXPECT_TRUE(has(pack.screen, "飾りの指輪(右手)")) << pack.screen;
    EXPECT_TRUE(has(pack.screen, "小盾")) << pack.screen;
    EXPECT_FALSE(has(pack.screen, "小盾(身につけている)")) << pack.screen;
    // and she puts it back on
    game_run dressed = s.run("W\nc\n");
    EXPECT_TRUE(has(top_of(dressed), "小盾で身を守った．")) << dressed.screen;
    game_run again = s.run("W\nc\ni\n");
    EXPECT_TRUE(has(again.screen, "小盾(身につけている)")) << again.screen;
}

TEST(MonsterMagic, ASuitKeptOnEndsTheEncounterBeforeTheEmbrace) {
    // the succubus asks only a hero of some charm; the clocks are tried until she asks for the
    // samurai's suit, and he says no
    bool asked = false;
    for (long clock = 1704067200; clock < 1704067200 + 40 * 3600 && !asked; clock += 3600) {
        session s;
        s.who = "Bob-sam-hum-mal";
        s.keys = "^[\n^[\n";
        s.clock = std::to_string(clock);
        s.levels = small_room_with("monster 23 10 succubus\n");
        s.play(
            24, [](const std::string &q) { return has(q, "「スーツを取っていい") ? 'n' : 'y'; },
            [](const game_run &r) {
                return has(top_of(r), "といいのに．") || has(top_of(r), "抱き合う");
            });
        const std::string all = s.told();
        if (!has(all, "「スーツを取っていい")) {
            continue;
        }
        asked = true;
        SCOPED_TRACE(s.clock);
        EXPECT_TRUE(has(all, "「すてきだ．．．といいのに．」")) << all;
        EXPECT_FALSE(has(all, "抱き合う")) << all;
        game_run pack = s.run("i\n");
        EXPECT_TRUE(has(pack.screen, "(身につけている)")) << pack.screen;
    }
    EXPECT_TRUE(asked);
}

// A room of casters, gazers and charmers, and 10,000 random keys on each of several clocks:
// the game may end (the room is deadly: most games end within a few dozen turns, so there are
// many clocks), but never crashes or reports an internal error.
TEST(MonsterMagic, RandomKeysAmongCastersGazersAndCharmersNeverBreakTheGame) {
    const std::string levels = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    --------------------\n"
                               "                    |..................|\n"
                               "monster 24 9 energy 60 kobold shaman\n"
                               "monster 27 9 level 8 energy 200 gnomish wizard\n"
                               "monster 30 9 energy 80 acolyte\n"
                               "monster 33 9 bloodshot eye\n"
                               "monster 36 9 incubus\n"
                               "                    |.<................|\n"
                               "monster 25 10 succubus\n"
                               "monster 28 10 pyrolisk\n"
                               "monster 31 10 umber hulk\n"
                               "monster 34 10 nabassu\n"
                               "                    |..................|\n"
                               "monster 24 11 floating eye\n"
                               "monster 29 11 cancelled orc shaman\n"
                               "monster 32 11 blinking eye\n"
                               "monster 35 11 water nymph\n"
                               "                    |..................|\n"
                               "                    --------------------\n";
    for (long clock = 1704067200; clock < 1704067200 + 16 * 86400; clock += 86400) {
        SCOPED_TRACE(clock);
        expect_play_survives(
            levels, clock, START + random_keys(2323 + static_cast<uint32_t>(clock % 1000), 10000));
    }
}

} // namespace
