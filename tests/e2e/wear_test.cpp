// Putting on and taking off through the real binary, and the armour class on the status line,
// on a room laid by hand with armour lying east of the hero. Moving picks things up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A Hawaiian shirt under the hero on the stairs at (22, 11), a helmet and a ring mail east of it.
const std::string wardrobe = stairs_room_with("object 22 11 [ Hawaiian shirt\n"
                                              "object 23 11 [ helmet\n"
                                              "object 24 11 [ ring mail\n");

game_run play(const std::string &name, const std::string &keys) {
    return play_timed(name, wardrobe, keys);
}

long number_after(const std::string &screen, const char *label) {
    size_t at = screen.find(label);
    return at == std::string::npos ? -999 : std::atol(screen.c_str() + at + std::strlen(label));
}

long turn_of(const std::string &screen) {
    return number_after(screen, "歩:");
}

long ac_of(const std::string &screen) {
    return number_after(screen, "鎧:");
}

// The pack letter of the first thing named `what` in an inventory shown on the screen: the
// kit's extras go by the clock, and with them the letters of what is picked up.
std::string held(const game_run &run, const std::string &what) {
    const char letter = letter_of(run.screen, what);
    EXPECT_NE(letter, 0) << what << "\n" << run.screen;
    return std::string(1, letter);
}

} // namespace

TEST(WearE2e, RefusalsSayWhyAndTakeNoTime) {
    // the knight wears plate mail, a helmet, a large shield and gloves; the shirt is picked up as
    // 'i' and the helmet east of the stairs as 'j'
    struct row {
        const char *fetch;
        const char *wear;
        const char *top;
    };
    const row rows[] = {
        {",", "Wi", "あなたは鎧の上から着ることはできない．"},
        {",l", "Wj", "あなたはもう兜をかぶっている．"},
        {"", "Wa", "身につける？そりゃばかげている．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.wear);
        game_run before = play("Kay-kni-hum-mal", r.fetch);
        game_run run = play("Kay-kni-hum-mal", std::string(r.fetch) + r.wear);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_row(run), r.top) << run.screen;
        EXPECT_EQ(turn_of(run.screen), turn_of(before.screen)) << run.screen;
    }
}

TEST(WearE2e, ArmourWithADelayTakesItsTurnsAndThenCounts) {
    // the Valkyrie picks up the shirt, the helmet and the ring mail (five turns to put on)
    game_run before = play("Val-val-hum-fem", "ll");
    ASSERT_EQ(before.status, 3) << before.out;
    const game_run pack = play("Val-val-hum-fem", "ll,i");
    const std::string shirt = held(pack, "アロハシャツ"), helmet = held(pack, "兜"),
                      mail = held(pack, "環帷子");
    game_run run = play("Val-val-hum-fem", "llW" + mail);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_row(run), "あなたは装備し終った．") << run.screen;
    EXPECT_EQ(turn_of(run.screen), turn_of(before.screen) + 5) << run.screen;
    EXPECT_EQ(ac_of(run.screen), ac_of(before.screen) - 3) << run.screen;

    // a helmet has one turn and gives one point
    run = play("Val-val-hum-fem", "llW" + helmet);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(turn_of(run.screen), turn_of(before.screen) + 1) << run.screen;
    EXPECT_EQ(ac_of(run.screen), ac_of(before.screen) - 1) << run.screen;

    // and taking the shirt off again is refused while the mail is over it
    run = play("Val-val-hum-fem", "ll,W" + shirt + "W" + mail + "T" + shirt);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_row(run), "あなたはそれをはずすことはできない．") << run.screen;
}

TEST(WearE2e, TakingOffSeveralGoesInItsOrderAndTheArmourClassFollows) {
    // 'A', every worn thing, then the helmet, the shield and the gloves: the shield comes off
    // first, then the gloves, then the helmet, each a step of the armour class
    const std::string pick = "Aa~def~";
    struct row {
        const char *more; // the --More-- taken away so far
        const char *top;
        long ac;
        long turn;
    };
    const row rows[] = {
        {"", "あなたは呪われていない+0 大盾の装備を解いた．--More--", 1, 3},
        {"_", "あなたは呪われていない+0 一対の革の小手をはずした．--More--", 2, 4},
        {"__", "あなたは呪われていない+0 兜を取った．  あなたは装備を解きおえた．", 3, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.more);
        game_run run = play("Kay-kni-hum-mal", pick + r.more);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_row(run), r.top) << run.screen;
        EXPECT_EQ(ac_of(run.screen), r.ac) << run.screen;
        EXPECT_EQ(turn_of(run.screen), r.turn) << run.screen;
    }
}

namespace {

// Dexterity's share of the armour class.
int dexterity_change(int dex) {
    if (dex <= 3) {
        return 3;
    }
    if (dex <= 5) {
        return 2;
    }
    if (dex <= 7) {
        return 1;
    }
    if (dex <= 13) {
        return 0;
    }
    if (dex <= 20) {
        return 14 - dex;
    }
    return dex == 21 ? -6 : dex <= 23 ? -7 : -8;
}

} // namespace

TEST(WearE2e, EveryRoleStartsWithTheArmourClassOfItsKit) {
    // what each kit's worn pieces give: base armour class and enchantment, summed by hand
    struct row {
        const char *role;
        int armour;   // points of the worn kit
        int training; // the monk's unarmed training at level 1
        // a kit the clock may choose instead, known by a piece of it, and its points
        const char *other_kit = nullptr;
        int other_armour = 0;
    };
    const row rows[] = {
        {"arc", 1, 0},  // leather jacket 1, fedora 0
        {"bar", 3, 0},  // ring mail 3
        {"cav", 2, 0},  // leather armour 2
        {"fla", 3, 0},  // studded leather armour 3
        {"hea", 2, 0},  // +1 leather gloves
        {"ice", 3, 0},  // studded leather armour 3
        {"kni", 11, 0}, // plate mail 7, helmet 1, large shield 2, leather gloves 1
        {"mon", 6, 2},  // +2 leather gloves 3, +1 robe 3; level 1 / 2 + 2
        {"nec", 0, 0},  // nothing worn
        {"pri", 5, 0},  // robe 2, +2 small shield 3
        {"rog", 3, 0},  // +1 leather armour
        {"ran", 3, 0},  // +2 cloak of displacement
        {"sam", 6, 0},  // splint mail 6
        {"tou", 0, 0},  // Hawaiian shirt 0
        // helmet 1, chain mail 5; the crossbow kit instead +1 low boots 2, +1 leather jacket 2
        {"und", 6, 0, "革の上着", 4},
        {"val", 4, 0}, // +3 small shield
        {"wiz", 1, 0}, // cloak of magic resistance 1
        {"yeo", 6, 0}, // +1 leather armour 3, high boots 2, leather gloves 1
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.role);
        game_run run = play(std::string("P-") + r.role + "-hum-mal", "");
        ASSERT_EQ(run.status, 3) << run.out;
        long dex = number_after(run.screen, "早:");
        ASSERT_GT(dex, 0) << run.screen;
        int armour = r.armour;
        if (r.other_kit) {
            const game_run pack = play(std::string("P-") + r.role + "-hum-mal", "i");
            if (pack.screen.find(r.other_kit) != std::string::npos) {
                armour = r.other_armour;
            }
        }
        EXPECT_EQ(ac_of(run.screen),
                  10 - armour + dexterity_change(static_cast<int>(dex)) - r.training)
            << run.screen;
    }
}

TEST(WearE2e, TheMonksTrainingNeedsEmptyHands) {
    // wielding the shirt, as anything may be, ends the bonus of bare hands
    game_run before = play("Mon-mon-hum-mal", ",");
    const std::string shirt = held(play("Mon-mon-hum-mal", ",i"), "アロハシャツ");
    game_run run = play("Mon-mon-hum-mal", ",w" + shirt);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(ac_of(run.screen), ac_of(before.screen) + 2) << run.screen;
}

namespace {

// A ring of levitation under the hero and an amulet of strangulation east of it.
const std::string jewellery = stairs_room_with("object 22 11 = levitation\n"
                                               "object 23 11 \" amulet of strangulation\n");

game_run play_jewellery(const std::string &keys) {
    return play_timed("Val-val-hum-fem", jewellery, keys);
}

std::string status_lines(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    std::string out;
    for (const std::string &r : rows) {
        if (r.find("地下:") != std::string::npos) {
            out += r;
        }
    }
    return out;
}

} // namespace

TEST(WearE2e, ARingOrAmuletGivesItsPropertyUntilItComesOff) {
    // the ring goes on the right hand; with one thing worn R takes it at once
    const game_run pack = play_jewellery(",li");
    const std::string ring = held(pack, "の指輪"), amulet = held(pack, "の魔除け");
    struct row {
        std::string keys;
        std::string top; // the message line, or empty
        bool levitating; // the status line says so
    };
    const row rows[] = {
        {",P" + ring + "r", "あなたは空中に浮きはじめた！  " + ring + " - 浮遊の指輪(右手)．",
         true},
        {",P" + ring + "r_R", "", false},
        {"lP" + amulet,
         "魔除けはあなたの喉を絞めつけた！  " + amulet + " - 絞殺の魔除け(身につけている)．",
         false},
        {"lP" + amulet + "R",
         "あなたは楽に呼吸できるようになった！  あなたは絞殺の魔除けをはずした．", false},
        {"lP" + amulet + "P" + amulet, "あなたはもうそれを身につけている！", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        game_run run = play_jewellery(r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        if (!r.top.empty()) {
            EXPECT_EQ(top_row(run), r.top) << run.screen;
        }
        EXPECT_EQ(status_lines(run).find("浮遊") != std::string::npos, r.levitating) << run.screen;
    }
}

TEST(WearE2e, WornWieldedAndSkilledThingsComeBackWithASavedGame) {
    // in debug mode (the name tolmen) #enhance may raise a skill without practice: the helmet
    // goes on, the daggers become the alternate weapon under the spear, the dagger skill rises
    // to Skilled (the disarming technique learnt with it is told behind one more --More--), and
    // the game is saved; the pack, the skills and the status line come back as they were
    const std::vector<std::string> hero = {"-D", "-u", "tolmen-val-hum-fem"};
    // each run in a directory of its own: a game cut short by the end of its keys leaves its
    // files behind
    auto fresh = [&](const std::string &keys) {
        temp_game_dir dir;
        return run_game(hero, dir.path(), {laid_levels(dir, wardrobe), {"MORVANEOPTIONS", "time"}},
                        keys);
    };
    const std::string helmet = held(fresh(greeting_keys + named_keys("lli")), "兜");
    const std::string kit =
        greeting_keys + named_keys("llW" + helmet + "wbxwa#enhance~yd~\x1b\x1b");
    const game_run pack = fresh(kit + named_keys("i"));
    ASSERT_EQ(pack.status, 3) << pack.out;
    EXPECT_NE(pack.screen.find("a - +1 槍(手にしている)"), std::string::npos) << pack.screen;
    EXPECT_NE(pack.screen.find("(予備の武器;装備していない)"), std::string::npos) << pack.screen;
    EXPECT_NE(pack.screen.find(helmet + " - +0 兜(身につけている)"), std::string::npos)
        << pack.screen;
    const game_run skills = fresh(kit + named_keys("#enhance~n"));
    ASSERT_EQ(skills.status, 3) << skills.out;
    EXPECT_NE(skills.screen.find("短剣     熟練者"), std::string::npos) << skills.screen;

    temp_game_dir saved;
    const std::map<std::string, std::string> env = {laid_levels(saved, wardrobe),
                                                    {"MORVANEOPTIONS", "time"}};
    const game_run save = run_game(hero, saved.path(), env, kit + named_keys("Sy"));
    ASSERT_EQ(save.status, 0) << save.out << save.screen;
    const std::string bytes = read_file(saved.file("tolmen.sav"));
    ASSERT_FALSE(bytes.empty());
    // each look resumes the same save in a directory of its own: debug mode asks whether to
    // keep the save, and the greeting is taken away
    auto resumed = [&](const std::string &keys) {
        temp_game_dir dir;
        write_file(dir.file("tolmen.sav"), bytes);
        return run_game(hero, dir.path(), env, named_keys("y") + greeting_keys + named_keys(keys));
    };
    const game_run pack_back = resumed("i");
    ASSERT_EQ(pack_back.status, 3) << pack_back.out;
    EXPECT_EQ(status_lines(pack_back), status_lines(pack)) << pack_back.screen;
    EXPECT_EQ(rows_of(pack_back.screen), rows_of(pack.screen)) << pack_back.screen;
    const game_run skills_back = resumed("#enhance~n");
    EXPECT_EQ(rows_of(skills_back.screen), rows_of(skills.screen)) << skills_back.screen;
    // the slots hold their things again: the helmet comes off and the weapons change hands as
    // in the game that was never saved
    for (const std::string &keys : {"T" + helmet, std::string("x")}) {
        SCOPED_TRACE(keys);
        const game_run ref = fresh(kit + named_keys(keys));
        const game_run back = resumed(keys);
        ASSERT_EQ(back.status, 3) << back.out;
        EXPECT_EQ(top_row(back), top_row(ref)) << back.screen;
        EXPECT_EQ(ac_of(back.screen), ac_of(ref.screen)) << back.screen;
    }
}
