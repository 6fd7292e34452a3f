// Techniques through the real binary: the command's prompt and menu, refusals by state, a gnome
// learning and forgetting by level change, the monk's blitz, and the list through a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

using e2e::status_row;
using e2e::top_line;

using e2e::messages_after;
using e2e::play;

const std::string tech = "0xf4\n"; // M-t

TEST(TechniqueE2e, ATouristHasNoTechniqueAndUsesNoTurn) {
    game_run run = play({"-u", "Tom-tou-hum-mal"}, stairs_room_with(""), tech);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(top_line(run).find("あなたは特殊技能を全く持っていない．"), std::string::npos)
        << run.screen;
    EXPECT_NE(status_row(run).find("歩:1"), std::string::npos) << run.screen;
}

TEST(TechniqueE2e, TheSamuraiShoutsAndIsRefusedWhileTheShoutLastsAndAfter) {
    const std::vector<std::string> sam = {"-u", "Ken-sam-hum-mal"};
    const std::string levels = stairs_room_with("monster 26 11 asleep jackal\n");
    game_run asked = play(sam, levels, tech);
    EXPECT_NE(top_line(asked).find("どの特殊技能を使いますか？ [a ?]"), std::string::npos)
        << asked.screen;
    game_run shout = play(sam, levels, tech + "a\n");
    EXPECT_NE(top_line(shout).find("あなたは叫んだ．「殺してやる殺してやる殺してやる．．．！」"),
              std::string::npos)
        << shout.screen;
    EXPECT_NE(status_row(shout).find("歩:2"), std::string::npos) << shout.screen;
    game_run again = play(sam, levels, tech + "a\n" + tech + "a\n");
    EXPECT_NE(top_line(again).find("その特殊技能は現在使用中だ！"), std::string::npos)
        << again.screen;
    // the shout over, the technique still recharges; and the jackal the shout woke has come
    std::string later = messages_after(sam, levels, tech + "a\n" + "20s\n" + "sp\n" + tech + "a\n");
    EXPECT_NE(later.find("その特殊技能が再び使用できるようになるまで，かなり時間がかかる．"),
              std::string::npos)
        << later;
    // a jackal asleep across the room is woken by the shout and comes for the hero (a sleeper
    // may also wake of itself, so only the shout's side is asked)
    const std::string far = stairs_room_with("monster 30 11 asleep jackal\n");
    game_run laid = play(sam, far, "");
    game_run woke = play(sam, far, tech + "a\n" + repeat_key("s", 5));
    EXPECT_NE(rows_of(woke.screen)[12], rows_of(laid.screen)[12]) << woke.screen << laid.screen;
}

TEST(TechniqueE2e, TheMenuShowsEachKnownTechniqueWithItsState) {
    const std::vector<std::string> sam = {"-u", "Ken-sam-hum-mal"};
    game_run ready = play(sam, stairs_room_with(""), tech + "?\n");
    EXPECT_NE(ready.screen.find("特殊技能選択"), std::string::npos) << ready.screen;
    EXPECT_NE(ready.screen.find("a - 必殺"), std::string::npos) << ready.screen;
    EXPECT_NE(ready.screen.find("準備完了"), std::string::npos) << ready.screen;
    game_run busy = play(sam, stairs_room_with(""), tech + "a\n" + tech + "?\n");
    EXPECT_NE(busy.screen.find("現在覚えている特殊技能"), std::string::npos) << busy.screen;
    EXPECT_NE(busy.screen.find("使用中"), std::string::npos) << busy.screen;
    game_run later = play(sam, stairs_room_with(""), tech + "a\n" + "20s\nsp\n" + tech + "?\n");
    EXPECT_NE(later.screen.find("準備中"), std::string::npos) << later.screen;
}

TEST(TechniqueE2e, AGnomeRaisedToSevenLearnsTinkerAndDrainedToSixForgetsIt) {
    const std::vector<std::string> gnome = {"-D", "-u", "tolmen-arc-gno-mal"};
    const std::string to7 = "0x23\nlevelchange\n^J\n7\n^J\n";
    std::string up = messages_after(gnome, stairs_room_with(""), to7);
    EXPECT_NE(up.find("あなたは細工の技能の使い方を覚えた！"), std::string::npos) << up;
    std::string more;
    for (int i = 0; i < 8; i++) {
        more += "sp\n";
    }
    std::string down =
        messages_after(gnome, stairs_room_with(""), to7 + more + "0x23\nlevelchange\n^J\n6\n^J\n");
    EXPECT_NE(down.find("あなたは細工の技能の使い方を忘れてしまった！"), std::string::npos) << down;
}

TEST(TechniqueE2e, TheMonksChainedBlitzLandsItsBlowsAndAWeaponForbidsIt) {
    const std::vector<std::string> monk = {"-u", "Lee-mon-hum-mal"};
    // the monk knows pummel, air dash and chained blitz: the blitz is his third letter
    // the direction of the blows, a key to put the list of moves away, then the moves
    const std::string levels = stairs_room_with("hero energy 30\nmonster 23 11 jackal\n");
    std::string told = messages_after(monk, levels, tech + "c\nl\nsp\nh\nl\nh\n.\n");
    EXPECT_NE(told.find("あなたは連続で拳を放った！"), std::string::npos) << told;
    EXPECT_EQ(told.find("こけた！"), std::string::npos) << told;
    std::string fell = messages_after(monk, levels, tech + "c\nl\nsp\nh\nl\nh\nh\nl\nh\n.\n");
    EXPECT_NE(fell.find("あなたはこけた！"), std::string::npos) << fell;
    // armed with the dagger he picks up, the blitz is refused and takes no turn
    const std::string armed = stairs_room_with("object 22 11 ) dagger\n");
    game_run pack = play(monk, armed, ",\ni\n");
    const char dagger = letter_of(pack.screen, "短剣");
    ASSERT_NE(dagger, 0) << pack.screen;
    const std::string wield = ",\nw\n" + std::string(1, dagger) + "\n";
    std::string refused = messages_after(monk, armed, wield + tech + "c\n");
    EXPECT_NE(refused.find("武器を持っていてはこの技は使えない！"), std::string::npos) << refused;
    EXPECT_EQ(status_row(play(monk, armed, wield + tech + "c\n")),
              status_row(play(monk, armed, wield)));
}

TEST(TechniqueE2e, ADoppelgangerFlowsAlongALineToAnOpenSquareWithinReach) {
    // research is his first technique, liquid leap the second; the cursor starts on him
    const std::vector<std::string> dop = {"-u", "Dop-arc-dop-mal"};
    const std::string levels = stairs_room_with("monster 26 11 asleep jackal\n");
    struct leap {
        const char *cursor; // the keys that move the cursor, then '.'
        const char *told;
        int moves;
    } const cases[] = {
        {"ll.", "あなたは液体と化した！  あなたは元の姿に戻った！", 2},
        {"llj.", "あなたは直線上でないと移動できない！", 1},
        {"lllll.", "遠すぎる！", 1},
        {"nnnn.", "遠すぎる！", 1}, // four steps on the diagonal: 32 is past 1 + 19
        {"llll.", "あなたはそこには流れ込めない！", 1}, // the jackal's square
    };
    for (const leap &c : cases) {
        SCOPED_TRACE(c.cursor);
        game_run run = play(dop, levels, tech + "b\n" + one_key_a_line(c.cursor));
        EXPECT_NE(top_line(run).find(c.told), std::string::npos) << run.screen;
        EXPECT_NE(status_row(run).find("歩:" + std::to_string(c.moves)), std::string::npos)
            << run.screen;
    }
    game_run moved = play(dop, levels, tech + "b\n" + one_key_a_line("ll."));
    EXPECT_NE(rows_of(moved.screen)[12].find("|.<.@"), std::string::npos) << moved.screen;
}

TEST(TechniqueE2e, ANecromancerRaisesTheHumanCorpseBesideHimButNotTheCockatrice) {
    const std::string levels = stairs_room_with("object 23 11 % corpse of human\n"
                                                "object 21 11 % corpse of cockatrice\n");
    game_run run = play({"-u", "Nec-nec-hum-mal"}, levels, tech + "b\n");
    EXPECT_NE(top_line(run).find("あなたは太古の呪いを詠唱した．．．"), std::string::npos)
        << run.screen;
    EXPECT_NE(top_line(run).find("を支配した！"), std::string::npos) << run.screen;
    EXPECT_NE(rows_of(run.screen)[12].find("|%@Z"), std::string::npos) << run.screen;
}

TEST(TechniqueE2e, TheTechniqueListKeepsItsClocksThroughASave) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {
        laid_levels(dir, stairs_room_with("")),
        {"MORVANEOPTIONS", "time,pettype:none,menustyle:traditional"}};
    const std::vector<std::string> sam = {"-u", "Ken-sam-hum-mal"};
    game_run saved =
        run_game(sam, dir.path(), env, greeting_keys + "sp\n" + tech + "a\n" + "S\ny\n");
    ASSERT_EQ(saved.status, 0) << saved.out << saved.screen;
    game_run back = run_game(sam, dir.path(), env, "sp\nsp\nsp\n" + tech + "?\n");
    EXPECT_NE(back.screen.find("使用中"), std::string::npos) << back.screen;
    EXPECT_NE(back.screen.find("必殺"), std::string::npos) << back.screen;
}

} // namespace
