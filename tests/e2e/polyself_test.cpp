// The hero's change of form through the real binary, in debug mode (#polyself) on levels laid
// by hand: what the new body does to a steed and its rider, to the ball and chain, to armour,
// boots and helmets, to the weapons in the hero's hands and to a pit he is in, and a form that
// ends over water; and a floating eye that tries to jump.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/save_bytes.h"
#include "laid_rooms.h"
#include "run_game.h"

namespace {

// A debug-mode game in a directory of its own, its keys one a line as the key script takes
// them (a line may type a whole name).
struct debug_game {
    std::string who;
    std::string levels;
    std::string options = "time,pettype:none";
    std::string keys = "sp\nsp\nsp\nsp\n";

    game_run run() const {
        temp_game_dir dir;
        return run_game({"-D", "-u", who}, dir.path(),
                        {laid_levels(dir, levels), {"MORVANEOPTIONS", options}}, keys);
    }

    // Plays on, a space for each --More--, gathering the message rows seen.
    game_run play_through(std::string *told = nullptr) {
        game_run now = run();
        for (int i = 0; i < 24; i++) {
            const std::string top = e2e::top_of(now);
            if (told) {
                *told += top + "\n";
            }
            if (now.status != 3 || top.find("--More--") == std::string::npos) {
                break;
            }
            keys += "sp\n";
            now = run();
        }
        return now;
    }

    // The keys, played through; what they told.
    std::string told_after(const std::string &more) {
        keys += more;
        std::string told;
        play_through(&told);
        return told;
    }

    // An extended command with its Enter, then the keys given.
    static std::string command(const std::string &name, const std::string &then = "") {
        return "0x23\n" + name + "\n^J\n" + then;
    }

    // Changes the hero into the form, again when the change gave him a new body of his own
    // kind instead (as a controlled change may); what it told.
    std::string become(const std::string &form) {
        std::string told;
        for (int tries = 0; tries < 6; tries++) {
            const std::string now = told_after(command("polyself", form + "\n^J\n"));
            told += now;
            if (now.find("として生まれかわった") == std::string::npos) {
                break;
            }
        }
        // what falls where a blind or handless body stands may be felt for in a window of its
        // own; the space takes it away, or is no command
        keys += "sp\n";
        return told;
    }
};

} // namespace

TEST(PolyselfE2e, ARiderWhoseNewFormCannotRideFallsOffHisSteed) {
    debug_game g{
        "tolmen-kni-hum-mal-law",
        stairs_room_with("hero level 20\nmonster 23 11 tame pony\nobject 23 11 worn ( saddle\n")};
    // forced, in debug mode
    ASSERT_TRUE(e2e::shows(g.told_after(g.command("ride", "l\ny\n")), "子馬に乗った．"));
    const std::string told = g.become("jackal");
    EXPECT_TRUE(e2e::shows(told, "子馬に乗ってられない．"));
}

TEST(PolyselfE2e, AShapelessFormSlipsOutOfTheChain) {
    // the scroll is picked up on arrival as e; read, it punishes
    debug_game g{"tolmen-val-hum-fem-neu",
                 stairs_room_with("hero level 10\nobject 22 11 ? punishment\n")};
    ASSERT_TRUE(e2e::shows(g.told_after("r\ne\n"), "罰を受けた！"));
    std::string told = g.become("fog cloud");
    told += g.told_after(""); // what the cloud felt for under it, taken away
    EXPECT_TRUE(e2e::shows(told, "あなたは鉄の鎖からするりと抜けた．"));
}

TEST(PolyselfE2e, AHobbitKeepsOnTheElvenMithrilThatOtherSmallFormsSlipOutOf) {
    struct row {
        const char *armour;
        bool kept;
    };
    const row rows[] = {{"elven mithril-coat", true}, {"ring mail", false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.armour);
        // the coat is picked up on arrival as e and put on
        debug_game g{
            "tolmen-val-hum-fem-neu",
            stairs_room_with(std::string("hero level 10\nobject 22 11 [ ") + r.armour + "\n")};
        g.told_after("W\ne\n");
        const std::string told = g.become("hobbit");
        ASSERT_TRUE(e2e::shows(told, "ホビットになった"));
        EXPECT_EQ(told.find("鎧はあなたのまわりに落ちた！") == std::string::npos, r.kept) << told;
        g.keys += "i\n";
        const game_run pack = g.run();
        const size_t line = pack.screen.find("e - ");
        ASSERT_NE(line, std::string::npos) << pack.screen;
        const std::string entry = pack.screen.substr(line, pack.screen.find('\n', line) - line);
        EXPECT_EQ(entry.find("(身につけている)") != std::string::npos, r.kept) << pack.screen;
    }
}

TEST(PolyselfE2e, HornsThroughAnUnpaidHelmetNameItsOwner) {
    // from the stairs east along the corridor into an armour shop, where the hero picks up an
    // elven leather helm (e, unpaid) and puts it on
    const std::string shop =
        e2e::store_with("armour", "object 41 10 [ elven leather helm\nhero level 10\n");
    debug_game g{"tolmen-val-hum-fem-neu", shop};
    ASSERT_TRUE(e2e::shows(g.told_after(repeat_key("l", 19) + ",\n"), "エルフの革兜(未払い"));
    g.told_after("W\ne\n");
    const std::string told = g.become("minotaur");
    // the shopkeeper's name stands before the helm's
    EXPECT_TRUE(e2e::shows(told, "のエルフの革兜をつらぬいた．"));
    EXPECT_EQ(told.find("角がエルフの革兜"), std::string::npos) << told;
}

TEST(PolyselfE2e, TwoWeaponsEndWithAFormThatCannotFightWithBoth) {
    struct row {
        const char *form;
        const char *told;
        bool kept; // both weapons still in the pack
    };
    const row rows[] = {
        // no hands: both blades fall
        {"jackal", "あなたは武器を落したことに気がついた！", false},
        // hands, but one weapon attack: both are kept, the second no longer in hand
        {"gnome lord", "あなたはもう２つの武器を同時に使用することはできない．", true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.form);
        debug_game g{"tolmen-sam-hum-mal-law", stairs_room_with("hero level 10\n"),
                     "time,pettype:none,!autopickup"};
        ASSERT_TRUE(
            e2e::shows(g.told_after(g.command("twoweapon")), "二刀流で戦闘することにした．"));
        const std::string told = g.become(r.form);
        EXPECT_TRUE(e2e::shows(told, r.told));
        g.keys += "i\n";
        const game_run pack = g.run();
        EXPECT_EQ(pack.screen.find("a - +0 刀") != std::string::npos, r.kept) << pack.screen;
        EXPECT_EQ(pack.screen.find("b - +0 脇差") != std::string::npos, r.kept) << pack.screen;
        EXPECT_EQ(pack.screen.find("左手にしている"), std::string::npos) << pack.screen;
    }
}

TEST(PolyselfE2e, LevitationBootsThatSlipOffATinyFormLetTheHeroDown) {
    // what falls is taken off as taking it off would: the floating ends with it
    debug_game g{"tolmen-val-hum-fem-neu",
                 stairs_room_with("hero level 10\nobject 22 11 [ levitation boots\n")};
    ASSERT_TRUE(e2e::shows(g.told_after("W\ne\n"), "浮"));
    const std::string told = g.become("newt");
    EXPECT_TRUE(e2e::shows(told, "あなたの靴はあなたの足から滑り落ちた！"));
    EXPECT_TRUE(e2e::shows(told, "あなたは静かに床まで辿りついた．"));
    EXPECT_EQ(e2e::status_row(g.run()).find("浮遊"), std::string::npos);
}

TEST(PolyselfE2e, AFormThatPassesWallsLeavesThePitAtOnce) {
    // a pit east of the stairs: the hero falls in, becomes a xorn and steps straight on out
    debug_game g{"tolmen-val-hum-fem-neu",
                 stairs_room_with("hero level 10\ntrap 23 11 seen pit\n")};
    ASSERT_TRUE(e2e::shows(g.told_after("l\n"), "落し穴に落ちた！"));
    ASSERT_TRUE(e2e::shows(g.become("xorn"), "ゾーンになった"));
    g.keys += "l\n";
    const std::vector<std::string> rows = rows_of(g.run().screen);
    ASSERT_GT(rows.size(), 12u);
    EXPECT_EQ(rows[12].substr(20, 6), "|.<^X.") << g.run().screen;
}

TEST(PolyselfE2e, AFloatingFormThatRunsOutOverWaterDropsTheHeroIn) {
    // water east of the stairs: as a floating eye the hero drifts out over it and waits there
    // until the form's time is up
    const std::string levels = "level 1 quiet\n"
                               "hero level 10\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.<}}......|\n"
                               "                    |..........|\n"
                               "                    ------------\n";
    debug_game g{"tolmen-val-hum-fem-neu", levels};
    ASSERT_TRUE(e2e::shows(g.become("floating eye"), "浮遊眼になった"));
    g.told_after("l\n");
    // a form of a lower level than the hero's lasts at most 999 turns
    const std::string told = g.told_after("9\n9\n9\ns\n");
    EXPECT_TRUE(e2e::shows(told, "あなたは人間に戻った！  あなたは水の中に落ちた！"));
}

TEST(JumpE2e, AFloatingEyeCannotJumpEvenByTheSpell) {
    // the wizard learns jumping from the blessed book she picks up on arrival (p), and casts it
    // as a floating eye: a floating body has nothing to spring from
    debug_game g{
        "tolmen-wiz-hum-fem-neu",
        stairs_room_with("hero level 10\nhero energy 100\nobject 22 11 blessed + jumping\n")};
    g.told_after("r\np\n");
    g.keys += "+\n";
    const char spell = letter_of(g.run().screen, "跳躍の魔法書");
    ASSERT_NE(spell, 0) << g.run().screen;
    g.keys += "^[\n";
    ASSERT_TRUE(e2e::shows(g.become("floating eye"), "浮遊眼になった"));
    const std::string told = g.told_after("Z\n" + std::string(1, spell) + "\n");
    EXPECT_TRUE(e2e::shows(told, "あなたはその場で揺れ動いた．"));
    EXPECT_EQ(told.find("どこに跳びますか？"), std::string::npos) << told;
}

TEST(PolyselfE2e, AHeroWhoseScalesMergedIntoTheSkinIsSavedAndRestoredSo) {
    // the Valkyrie puts on red dragon scale mail and zaps herself with polymorph: she becomes
    // a red dragon, the scales merged into her skin; hung up there, the game comes back so and
    // saves again the same
    const std::string levels = stairs_room_with("object 23 11 [ red dragon scale mail\n"
                                                "object 24 11 +5 / polymorph\n");
    const std::vector<std::string> args = {"-n", "-u", "Val-val-hum-fem"};
    temp_game_dir look;
    const game_run pack =
        run_game(args, look.path(), laid_env(look, levels), greeting_keys + named_keys("l,l,i"));
    const std::string mail(1, letter_of(pack.screen, "赤ドラゴンの鱗鎧"));
    const std::string wand(1, letter_of(pack.screen, "の杖"));
    const std::string change =
        greeting_keys + named_keys("l,l,W" + mail + "__z" + wand + ".") + repeat_key("sp", 5);
    temp_game_dir seen;
    const game_run changed = run_game(args, seen.path(), laid_env(seen, levels), change + "i\n");
    ASSERT_NE(changed.screen.find("赤ドラゴンの鱗鎧(肌に埋めこまれている)"), std::string::npos)
        << changed.screen;
    temp_game_dir dir;
    run_game(args, dir.path(), laid_env(dir, levels), change + "hangup\n");
    EXPECT_EQ(e2e::resave_fault(args, dir, laid_env(dir, levels), "Val.sav"), "");
    const game_run back = run_game(args, dir.path(), laid_env(dir, levels), "sp\nsp\ni\n");
    EXPECT_EQ(back.screen.find("壊れている"), std::string::npos) << back.screen;
    EXPECT_NE(back.screen.find("赤ドラゴンの鱗鎧(肌に埋めこまれている)"), std::string::npos)
        << back.screen;
    EXPECT_EQ(read_file(dir.file("paniclog")), "") << "written as it was, with no program error";
}
