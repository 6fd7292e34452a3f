// Upgrading through the real binary: a dagger dipped into a potion of gain level, and a gnome's
// tinkering on the dagger he wields, with its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

using e2e::status_row;
using e2e::top_line;

using e2e::messages_after;
using e2e::play;

// The turn counter of the status line.
int moves_of(const game_run &run) {
    const std::string row = status_row(run);
    size_t at = row.find("歩:");
    // size() counts the label's bytes, not its characters, so the number is read from the first
    // digit after it. A row without the label gives -1.
    return at == std::string::npos ? -1 : std::stoi(row.substr(at + std::string("歩:").size()));
}

// The inventory row of the letter.
std::string row_of(const std::string &screen, char letter) {
    // The match may stand anywhere in a row, and whatever is left of the letter is cut off. An
    // empty result means that no row shows the letter, which the dip test takes as the potion
    // being gone.
    for (const std::string &row : rows_of(screen)) {
        size_t at = row.find(std::string(1, letter) + " - ");
        if (at != std::string::npos) {
            return row.substr(at);
        }
    }
    return "";
}

// A gnome archeologist of the tenth level who knows tinkering, a dagger and a potion of gain
// level east of the stairs.
const std::vector<std::string> gnome = {"-u", "tolmen-arc-gno-mal"};
const std::string kit = "hero level 10\nhero technique 27\nobject 23 11 ) dagger\n"
                        "object 23 11 ! gain level\n";
// The step east comes first, since both objects of the kit lie on that square.
const std::string pick_up = "l\n,\n,\n";

// Pack letters as the inventory shows them, 0 for a thing that was not found.
struct letters {
    char dagger, potion;
};

// Looks the letters up in a game of its own. They hold for the later games because those start
// with the same hero, level and pick-up keys.
letters picked(const std::string &levels) {
    game_run run = play(gnome, levels, pick_up + "i\n");
    return {letter_of(run.screen, "短剣"), letter_of(run.screen, "の薬")};
}

TEST(UpgradeE2e, ADaggerDippedIntoGainLevelBecomesAnElvenOneAndThePotionIsGone) {
    const std::string levels = stairs_room_with(kit);
    const letters l = picked(levels);
    ASSERT_NE(l.dagger, 0);
    ASSERT_NE(l.potion, 0);
    // The command is spelled out key by key; the thing to dip is answered first, then the potion.
    const std::string dip = pick_up + "#\nd\ni\np\n^J\n" + std::string(1, l.dagger) + "\n" +
                            std::string(1, l.potion) + "\n";
    std::string told = messages_after(gnome, levels, dip);
    EXPECT_NE(told.find("むむ！ 浸してしまった物はリコールできない．"), std::string::npos) << told;
    EXPECT_NE(told.find("に何と名前をつける？"), std::string::npos) << told;
    // The space and the escape get past the message and the naming question, so that the last key
    // opens the inventory and is not taken as part of a name.
    game_run after = play(gnome, levels, dip + "sp\n^[\ni\n");
    const std::string dagger = row_of(after.screen, l.dagger);
    EXPECT_NE(dagger.find("短剣"), std::string::npos) << after.screen;
    // A plain dagger has its name straight after the dash; any word put before the name breaks
    // this match, while the search above still succeeds.
    EXPECT_EQ(dagger.find(" - 短剣"), std::string::npos) << "no plain dagger now: " << dagger;
    EXPECT_EQ(row_of(after.screen, l.potion), "") << after.screen;
}

TEST(UpgradeE2e, AGnomeTinkersOnHisWieldedDaggerForManyTurnsAndWieldsItAgain) {
    const std::string levels = stairs_room_with(kit);
    const letters l = picked(levels);
    const std::string wield = pick_up + "w\n" + std::string(1, l.dagger) + "\n";
    const std::string tinker = wield + "0xf4\nc\n";
    // This game stops at the question, before it is answered.
    game_run asked = play(gnome, levels, tinker);
    EXPECT_NE(top_line(asked).find("あなたは短剣(手にしている)を手にしている．"), std::string::npos)
        << asked.screen;
    std::string told = messages_after(gnome, levels, tinker + "sp\ny\n");
    EXPECT_NE(told.find("あなたは短剣の加工をはじめた．"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたは加工を終えた．"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたは今"), std::string::npos) << told;
    EXPECT_NE(told.find("を手にしている！"), std::string::npos) << told;
    game_run worked = play(gnome, levels, tinker + "sp\ny\nsp\nsp\n");
    // The baseline stops right after wielding, so the difference is the work alone: from turn 3,
    // say, the count must pass 103.
    EXPECT_GT(moves_of(worked), moves_of(play(gnome, levels, wield)) + 100) << worked.screen;
    game_run done = play(gnome, levels, tinker + "sp\ny\nsp\nsp\ni\n");
    const std::string dagger = row_of(done.screen, l.dagger);
    EXPECT_NE(dagger.find("(手にしている)"), std::string::npos) << done.screen;
    // under the fixed clock the work succeeds: the dagger is a plain one no more
    EXPECT_EQ(dagger.find(" - 短剣"), std::string::npos) << dagger;
}

TEST(UpgradeE2e, TinkeringIsRefusedBlindEmptyHandedOrUnwantedAndUsesNoTurn) {
    // The keys in before are also played alone, to give the turn count that the refusal must leave
    // unchanged.
    struct refusal {
        const char *extra_line, *before, *keys, *told;
    } const cases[] = {
        {"hero blind 200\n", "w\n-\n", "0xf4\nc\n", "あなたは目が見えないので細工ができない！"},
        {"", "w\n-\n", "0xf4\nc\n", "あなたは作業すべき品を手にしていない！"},
        {"", "", "0xf4\nc\nsp\nn\n", "これに細工を加えますか？"},
    };
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.told);
        const std::string levels = stairs_room_with(kit + c.extra_line);
        game_run before = play(gnome, levels, c.before);
        game_run run = play(gnome, levels, std::string(c.before) + c.keys);
        EXPECT_NE(top_line(run).find(c.told), std::string::npos) << run.screen;
        EXPECT_EQ(moves_of(run), moves_of(before)) << run.screen;
    }
}

} // namespace
