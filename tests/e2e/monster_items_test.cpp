// Monsters using what they carry, through the real binary on levels laid by hand: a hurt orc
// drinks its healing only below its danger line, one zaps a wand of striking at the hero (which
// a cloak of magic resistance shrugs off), a soldier throws its grenade and fires its gun, one
// orc digs its way down and out, one reads itself elsewhere, a cockatrice egg thrown at the hero
// starts his stoning, and a worn shield or amulet of reflection sends the hero's own ray back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string valkyrie = "^[\n^[\n^[\n";

// A lit room, the hero on its up staircase at map (22, 10), and the given lines.
std::string room_with(const std::string &lines, bool wide = false) {
    const std::string wall = wide ? "------------------------------" : "------------";
    const std::string floor = wide ? "............................" : "..........";
    return "level 1 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    " +
           wall +
           "\n"
           "                    |" +
           floor +
           "|\n"
           "                    |.<" +
           floor.substr(2) +
           "|\n"
           "                    |" +
           floor +
           "|\n"
           "                    |" +
           floor +
           "|\n"
           "                    " +
           wall + "\n" + lines;
}

game_run play(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(), {laid_levels(dir, levels), no_pet()},
                    keys);
}

// The same game, its messages then shown newest first (^P).
game_run history(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", "msg_window:r,pettype:none"}},
                    keys + "^P\n");
}

testing::AssertionResult shows(const game_run &run, const std::string &text) {
    if (run.screen.find(text) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\"" << text << "\" is not on:\n" << run.screen;
}

// Where the symbol is drawn on the map rows, as (column, row) of the screen; (-1, -1) if not.
std::pair<int, int> find_on_map(const game_run &run, char symbol) {
    std::vector<std::string> rows = rows_of(run.screen);
    for (size_t r = 1; r < rows.size() && r < 22; r++) {
        if (size_t c = rows[r].find(symbol); c != std::string::npos) {
            return {static_cast<int>(c), static_cast<int>(r)};
        }
    }
    return {-1, -1};
}

TEST(MonsterItems, AHurtOrcDrinksItsHealingOnlyBelowItsDangerLine) {
    // the hero at level 12: a monster is in danger below a quarter of its maximum
    struct heal_case {
        const char *hp;
        bool drinks;
    } cases[] = {{"9/40", true}, {"10/40", false}};
    for (const heal_case &c : cases) {
        SCOPED_TRACE(c.hp);
        const std::string level =
            room_with(std::string("hero level 12\n") + "monster 25 10 bare hp " + c.hp +
                      " hill orc\n" + "object 25 10 carried ! healing\n");
        game_run run = history(level, valkyrie + repeat_key("s", 4));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(shows(run, "を飲んだ！"), c.drinks) << run.screen;
        EXPECT_EQ(shows(run, "丘オークは気分がよさそうだ．"), c.drinks) << run.screen;
    }
}

TEST(MonsterItems, AnOrcInLineZapsAWandOfStrikingAtTheHero) {
    const std::string level =
        room_with("monster 27 10 bare hill orc\nobject 27 10 carried +8 / striking\n");
    game_run run = history(level, valkyrie + repeat_key("s", 4) + repeat_key("sp", 2));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "丘オークは打撃の杖を振った！"));
    EXPECT_TRUE(shows(run, "杖はあなたに命中した！") || shows(run, "杖ははずれた．")) << run.screen;
}

TEST(MonsterItems, AWandOfStrikingBouncesOffAHeroInACloakOfMagicResistance) {
    // the cloak is picked up on arrival as e and put on at once
    const std::string level = room_with("object 22 10 [ cloak of magic resistance\n"
                                        "monster 27 10 bare hill orc\n"
                                        "object 27 10 carried +8 / striking\n");
    game_run run = history(level, valkyrie + "W\ne\n" + repeat_key("s", 4) + repeat_key("sp", 2));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "あなたはぼろぼろのケープを身につけた．"));
    EXPECT_TRUE(shows(run, "丘オークは打撃の杖を振った！  ボイン！"));
    EXPECT_FALSE(shows(run, "杖はあなたに命中した！"));
}

TEST(MonsterItems, ASoldierThrowsItsGrenadeAndFiresItsGunAtTheHero) {
    // in line and in range: the grenade flies first, then the gun is readied and fired
    const std::string level = "level 1 quiet\n"
                              "\n\n\n\n\n\n\n\n"
                              "                    ----------------\n"
                              "                    |..............|\n"
                              "                    |.<............|\n"
                              "                    |..............|\n"
                              "                    ----------------\n"
                              "monster 33 10 soldier\n"
                              "hero hp 60\n"; // the hero lives through the grenade's blast
    // the grenade that hits goes off, and its --More-- takes a space
    game_run run = history(level, valkyrie + repeat_key("s\nsp", 12) + repeat_key("sp", 4));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "兵士は破片手榴弾を投げた！"));
    EXPECT_TRUE(shows(run, "を装備した！"));
    EXPECT_TRUE(shows(run, "発の銃弾を撃った！"));
}

TEST(MonsterItems, ACockatriceEggThatHitsTheHeroStartsHisStoning) {
    const std::string level =
        room_with("monster 27 10 bare hill orc\nobject 27 10 carried 8 % egg [cockatrice]\n");
    game_run run = history(level, valkyrie + repeat_key("s\nsp", 5));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(
        shows(run, "丘オークは卵を投げた！  卵があなたに命中した．  あなたはのろくなった．"));
    // and the stoning runs on from there, a second egg starting nothing anew
    EXPECT_TRUE(shows(run, "あなたの手足は硬直した．"));
}

TEST(MonsterItems, AnOrcInDangerDigsDownAndIsGone) {
    const std::string level =
        room_with("monster 27 10 bare hp 3/40 hill orc\nobject 27 10 carried +4 / digging\n");
    const std::string keys = valkyrie + repeat_key("s", 4) + "sp\n" + repeat_key("s", 2);
    game_run told = history(level, keys);
    ASSERT_EQ(told.status, 3) << told.out;
    EXPECT_TRUE(shows(told, "丘オークは床に穴を開けた．"));
    EXPECT_TRUE(shows(told, "丘オークは穴に落ちた．．．"));

    game_run after = play(level, keys);
    ASSERT_EQ(after.status, 3) << after.out;
    EXPECT_EQ(find_on_map(after, 'o').first, -1) << after.screen;
    EXPECT_NE(find_on_map(after, '^').first, -1) << after.screen; // the hole it left
}

TEST(MonsterItems, AnOrcInDangerReadsTeleportationAndIsElsewhereOnTheLevel) {
    const std::string level = room_with(
        "monster 27 10 bare hp 3/40 hill orc\nobject 27 10 carried ? teleportation\n", true);
    const std::string keys = valkyrie + repeat_key("s", 5);
    game_run told = history(level, keys);
    ASSERT_EQ(told.status, 3) << told.out;
    EXPECT_TRUE(shows(told, "丘オークは『"));
    EXPECT_TRUE(shows(told, "と書かれた巻物を読んだ！"));

    game_run after = play(level, keys);
    ASSERT_EQ(after.status, 3) << after.out;
    auto [col, row] = find_on_map(after, 'o');
    ASSERT_NE(col, -1) << "still on the level:\n" << after.screen;
    // not where it stood, nor on the way it walked towards the hero
    EXPECT_FALSE(row == 11 && col >= 22 && col <= 27) << after.screen;
}

TEST(MonsterItems, AWornReflectorSendsTheHerosRayBack) {
    struct reflect_case {
        const char *worn;
        const char *told;
    } cases[] = {
        {"[ shield of reflection", "しかしそれは丘オークの盾で反射した！"},
        {"\" amulet of reflection", "しかしそれは丘オークの魔除けで反射した！"},
    };
    for (const reflect_case &c : cases) {
        SCOPED_TRACE(c.worn);
        // the wand is picked up on arrival as e; the orc stands next to the hero, who has the
        // hit points to live through the ray come back and the orc's blows, however they roll
        const std::string level =
            room_with(std::string("hero hp 60\n") + "object 22 10 +8 / magic missile\n" +
                      "monster 23 10 bare hill orc\n" + "object 23 10 worn " + c.worn + "\n");
        game_run run = history(level, valkyrie + "z\ne\nl\n" + repeat_key("sp", 8));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(run, "魔法の矢は丘オークに命中した．"));
        EXPECT_TRUE(shows(run, c.told));
        EXPECT_TRUE(shows(run, "魔法の矢はあなたに命中した！"));
    }
}

} // namespace

namespace {

// A room of monsters with everything they can use, traps to jump into and stairs down to
// levels of the game's own making; 10,000 random keys on each of several clocks with the hero
// at a level that draws item-using monsters: the game may end, but never crashes, is never
// stopped by the sanitizers and reports no internal error.
TEST(MonsterItems, AnOrcLightsItsDoubleSaberAndThenItsSecondBlade) {
    // a strong orc with no shield takes up the two-handed saber beside the hero: lit as it is
    // wielded, and its second blade on its next turn
    const std::string level = room_with("hero hp 900\n"
                                        "monster 24 10 bare hill orc\n"
                                        "object 24 10 carried fuel 1000 ( red double lightsaber\n");
    game_run run = history(level, valkyrie + repeat_key("s\nsp", 8) + repeat_key("sp", 2));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "丘オークは赤の両刃ライトセーバーの光の刃を発現させた．"));
    EXPECT_TRUE(shows(run, "丘オークは赤の両刃ライトセーバーの柄頭側の光の刃も発現させた．"));
}

TEST(MonsterItems, RandomKeysAmongItemUsersNeverBreakTheGame) {
    const std::string levels = "level 1\n"
                               "hero level 14\n"
                               "hero hp 3000\n"
                               "\n\n\n\n\n\n\n"
                               "                    ------------------------\n"
                               "                    |......................|\n"
                               "                    |.<..................>.|\n"
                               "                    |......................|\n"
                               "                    |......................|\n"
                               "                    |......................|\n"
                               "                    ------------------------\n"
                               "monster 24 9 bare hp 3/40 hill orc\n"
                               "object 24 9 carried ! healing\n"
                               "object 24 9 carried ! extra healing\n"
                               "object 24 9 carried ? teleportation\n"
                               "object 24 9 carried +3 / digging\n"
                               "monster 27 9 bare gnome lord\n"
                               "object 27 9 carried +5 / striking\n"
                               "object 27 9 carried 2 ! sleeping\n"
                               "object 27 9 carried ! blindness\n"
                               "object 27 9 carried ! acid\n"
                               "object 27 9 carried ? earth\n"
                               "monster 30 9 bare kobold\n"
                               "object 30 9 carried ! gain level\n"
                               "object 30 9 carried ! speed\n"
                               "object 30 9 carried ! invisibility\n"
                               "object 30 9 carried +2 / polymorph\n"
                               "object 30 9 carried +2 / make invisible\n"
                               "monster 33 9 bare hp 5/40 dwarf\n"
                               "object 33 9 carried +3 / create monster\n"
                               "object 33 9 carried ? create monster\n"
                               "object 33 9 carried cursed +4 / teleportation\n"
                               "monster 36 9 bare hill orc\n"
                               "object 36 9 carried +4 / cold\n"
                               "object 36 9 carried +4 / sleep\n"
                               "object 36 9 carried +4 / magic missile\n"
                               "object 36 9 carried +3 ( frost horn\n"
                               "object 36 9 carried +3 / draining\n"
                               "object 36 9 carried +3 / cancellation\n"
                               "monster 26 12 bare hp 4/30 hill orc\n"
                               "object 26 12 carried ! full healing\n"
                               "object 26 12 carried +3 / create horde\n"
                               "object 26 12 carried ( unicorn horn\n"
                               "object 26 12 carried % corpse of lizard\n"
                               "monster 30 12 soldier\n"
                               "monster 34 12 bare hill orc\n"
                               "object 34 12 worn [ shield of reflection\n"
                               "object 34 12 carried +3 / fire\n"
                               "monster 38 12 bare hp 2/30 gnome lord\n"
                               "object 38 12 carried ! vampire blood\n"
                               "object 38 12 carried ! paralysis\n"
                               "object 38 12 carried ! confusion\n"
                               "object 38 12 carried ! amnesia\n"
                               "trap 25 11 trap door\n"
                               "trap 29 11 teleportation trap\n"
                               "trap 33 11 polymorph trap\n";
    // no shell, save, quit, extended command (its quit), suspend or stairs up out of the dungeon
    // nor the menu key, whose game menu saves too
    const std::string skip = "!SQ#\x11\x1A\x1B<";
    for (const char *clock : {"1704067200", "1717000000", "1760000000"}) {
        SCOPED_TRACE(clock);
        const std::string keys = random_key_lines(777, 10000, skip);
        temp_game_dir dir;
        game_run run =
            run_game({"-u", "Fuzz-val-hum-fem"}, dir.path(),
                     {laid_levels(dir, levels), {"MORVANE_CLOCK", clock}}, valkyrie + keys);
        EXPECT_LT(run.status, 128) << "no signal ended the game\n" << run.out.substr(0, 4000);
        EXPECT_TRUE(run.status == 3 || run.status == 0 || run.status == 1) << run.out;
        EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
    }
}

} // namespace
