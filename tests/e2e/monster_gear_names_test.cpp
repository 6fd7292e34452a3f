// What a monster takes into its hands is told as it looks, through the real binary on laid
// levels: never with the remark the hero's own wielded weapon bears in his pack (a stack
// "(装備している)", one piece "(...にしている)" with the hero's hand word, a forepaw's when he
// is a jackal), though the monster holds the weapon before the word of it; and a hang-up at that
// word restores the monster with the weapon in hand.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

using e2e::shows;

// A lit room, the hero on its up staircase at (22, 10), with the given lines, and hit points to
// live through a few blows.
std::string room_with(const std::string &lines) {
    return "level 1 quiet\n"
           "hero hp 80\n" +
           lines +
           "\n\n\n\n\n\n\n\n"
           "                    ----------------\n"
           "                    |..............|\n"
           "                    |.<............|\n"
           "                    |..............|\n"
           "                    ----------------\n";
}

// Whether a message holds a remark of the hero's own slots.
bool bears_a_slot_remark(const std::string &told) {
    return told.find("にしている)") != std::string::npos ||
           told.find("(装備している)") != std::string::npos;
}

// Played a turn of searching at a time (a space at each --More--) until the monster has taken
// up its weapon; every message seen.
std::string told_until_wielded(e2e::session &s) {
    s.play(
        24, [](const std::string &) { return 'n'; },
        [](const game_run &r) { return e2e::top_of(r).find("を装備した！") != std::string::npos; });
    return s.told();
}

TEST(MonsterGearNames, AWeaponAMonsterTakesUpIsToldByItsPlainName) {
    struct row {
        const char *what;
        std::string lines;
        const char *told;
    } rows[] = {
        {"a one-handed weapon", "monster 23 10 bare goblin\nobject 23 10 carried ) orcish dagger\n",
         "ゴブリンはオークの短剣を装備した！"},
        {"a stack", "monster 23 10 bare large kobold\nobject 23 10 carried 2 ) orcish spear\n",
         "大コボルドは2本のオークの槍を装備した！"},
        {"a cursed weapon", "monster 23 10 bare hill orc\nobject 23 10 carried cursed ) dagger\n",
         "丘オークは短剣を装備した！  短剣は丘オークの手に癒着した！"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        e2e::session s;
        s.levels = room_with(r.lines);
        const std::string told = told_until_wielded(s);
        EXPECT_TRUE(shows(told, r.told));
        EXPECT_FALSE(bears_a_slot_remark(told)) << told;
    }
}

TEST(MonsterGearNames, AWeaponAMonsterTakesUpBesideAHeroWithoutHandsNamesNoForepaw) {
    // the hero a jackal (debug mode): the orc, some steps away, comes up and takes its mace
    e2e::session s;
    s.flags = {"-D"};
    s.who = "tolmen-val-hum-fem-neu";
    s.levels = room_with("monster 26 10 bare hill orc\nobject 26 10 carried ) mace\n");
    s.keys = greeting_keys + "0x23\npolyself\n^J\njackal\n^J\nsp\n";
    const std::string told = told_until_wielded(s);
    EXPECT_TRUE(shows(told, "丘オークはメイスを装備した！"));
    EXPECT_FALSE(bears_a_slot_remark(told)) << told;
    ASSERT_FALSE(s.seen.empty());
    EXPECT_TRUE(shows(s.seen.back().screen, "ジャッカル")) << "still a jackal";
}

TEST(MonsterGearNames, AHangupAtTheWordOfAWeaponTakenUpRestoresTheMonsterHoldingIt) {
    // the orc, called by a long name, takes up its cursed dagger: the weld told after the
    // wielding no longer fits on its line, so the word of the wielding waits on a --More--; the
    // hang-up there saves the orc with the dagger in hand, and restored it strikes with it
    const std::string levels =
        room_with("monster 23 10 bare hill orc\nobject 23 10 carried cursed ) dagger\n");
    const std::string name = "GorgonzolatheMagnificent";
    e2e::session s;
    s.levels = levels;
    s.keys += "C\nl\n.\n" + name + "\n^J\n";
    (void)told_until_wielded(s);
    ASSERT_FALSE(s.seen.empty());
    ASSERT_TRUE(shows(e2e::top_of(s.seen.back()), name + "は短剣を装備した！--More--"));

    temp_game_dir dir;
    const std::map<std::string, std::string> env = {
        laid_levels(dir, levels), {"MORVANEOPTIONS", "pettype:none"}, {"MORVANE_CLOCK", s.clock}};
    run_game({"-u", s.who}, dir.path(), env, s.keys + "hangup\n");
    ASSERT_TRUE(std::ifstream(dir.file("Alice.sav")).good()) << "saved at the hang-up";
    std::map<std::string, std::string> restored = env;
    restored["MORVANEOPTIONS"] = "pettype:none,msg_window:r";
    game_run back = run_game({"-u", s.who}, dir.path(), restored,
                             "sp\nsp\nsp\n" + repeat_key("s\nsp", 4) + "^P\n");
    ASSERT_EQ(back.status, 3) << back.out << back.screen;
    EXPECT_TRUE(shows(back.screen, "セーブファイルを復元中")) << back.screen;
    EXPECT_TRUE(shows(back.screen, name + "は短剣を突いた．")) << back.screen;
    EXPECT_FALSE(shows(back.screen, "を装備した！")) << "it took nothing up anew";
}

} // namespace
