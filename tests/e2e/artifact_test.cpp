// Artifacts through the real binary, on a room laid by hand: names that make an artifact or are
// refused, and invoking one before it is ready again. Moving picks things up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

// Under the healer on the stairs at (22, 11) lies the Staff of Aesculapius; east of it two elven
// daggers and then an axe; north of the stairs one elven dagger.
const std::string hoard =
    stairs_room_with("object 22 11 ) quarterstaff named The Staff of Aesculapius\n"
                     "object 23 11 2 ) elven dagger\n"
                     "object 25 11 ) axe\n"
                     "object 22 10 ) elven dagger\n");

game_run play(const std::string &keys) {
    return play_timed("Hea-hea-hum-mal", hoard, keys);
}

// The letter the healer's pack gives the first thing named `what` after `keys`: how many
// things the kit holds goes by the clock.
char letter_after(const std::string &keys, const std::string &what) {
    const game_run run = play(keys + "i");
    EXPECT_EQ(run.status, 3) << run.out;
    const char letter = letter_of(run.screen, what);
    EXPECT_NE(letter, 0) << what << "\n" << run.screen;
    return letter;
}

} // namespace

TEST(ArtifactE2e, NamesThatWouldMakeAForbiddenArtifactSlip) {
    // the first step east picks up the pair of daggers; the third the axe, whose artifact may
    // never be named into being
    const std::string pair(1, letter_after("lll", "2本のルーン文字の短剣"));
    const std::string axe(1, letter_after("lll", "斧"));
    const std::string rows[] = {
        "l#name~y" + pair + "Sting~",
        "lll#name~y" + axe + "Giantkiller~",
    };
    for (const std::string &keys : rows) {
        SCOPED_TRACE(keys);
        game_run run = play(keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_row(run), "刻んでいる間に手が滑ってしまった．--More--") << run.screen;
        run = play(keys + "_");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_row(run).rfind("あなたは刻んだ: 「", 0), 0u) << run.screen;
        EXPECT_EQ(top_row(run).find("Sting」"), std::string::npos) << run.screen;
        EXPECT_EQ(top_row(run).find("Giantkiller」"), std::string::npos) << run.screen;
    }
}

TEST(ArtifactE2e, OneElvenDaggerNamedStingBecomesSting) {
    // north of the stairs the dagger is picked up alone
    const char one = letter_after("k", "ルーン文字の短剣");
    game_run run = play("k#name~y" + std::string(1, one) + "Sting~i");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.screen.find(one + std::string(" - スティングと名づけられたルーン文字の短剣")),
              std::string::npos)
        << run.screen;
}

TEST(ArtifactE2e, InvokingTooSoonIsIgnoredAndPutsTheStaffOffLonger) {
    // at full health the staff has nothing to heal: its power goes by, and then it must rest
    const std::string invoke = "#invoke~" + std::string(1, letter_after(",", "アエスキュラピス"));
    game_run first = play("," + invoke);
    ASSERT_EQ(first.status, 3) << first.out;
    EXPECT_EQ(top_row(first), "あなたは力が渦巻いているような気がしたが，何も起きなかった．")
        << first.screen;
    game_run again = play("," + invoke + invoke);
    ASSERT_EQ(again.status, 3) << again.out;
    EXPECT_EQ(top_row(again),
              "あなたはアエスキュラピスの杖と名づけられた杖棒が無視しているように感じた．")
        << again.screen;
}

TEST(ArtifactE2e, ASpeakingArtifactWhispersARumourWhenWielded) {
    // the knight's own mirror lies under him: wielded, it whispers one line of the rumour file
    const game_run run =
        play_laid(small_room_with("object 22 10 ( mirror named The Magic Mirror of Merlin\n"),
                  greeting_keys + named_keys(",wi_"), "Kay-kni-hum-mal");
    ASSERT_EQ(run.status, 3) << run.out;
    const std::string top = top_row(run);
    const std::string whisper = "マーリンの魔法の鏡はささやいた：";
    ASSERT_EQ(top.rfind(whisper, 0), 0u) << run.screen;
    const std::string said = top.substr(whisper.size());
    EXPECT_GT(said.size(), 6u) << run.screen;
    EXPECT_EQ(said.find("噂の真相"), std::string::npos) << run.screen;
}

TEST(ArtifactE2e, FireBrandBurnsTheJackalItStrikes) {
    // Fire Brand under the Valkyrie on the stairs, a sleeping jackal east of her: she picks the
    // sword up, wields it and fights east until the jackal is gone; ^P then shows the messages
    // newest first
    const std::string den = stairs_room_with("object 22 11 ) long sword named Fire Brand\n"
                                             "monster 23 11 asleep jackal\n");
    const game_run pack = play_timed("Val-val-hum-fem", den, ",i");
    const std::string sword(1, letter_of(pack.screen, "ファイアブランド"));
    ASSERT_NE(sword, std::string(1, '\0')) << pack.screen;
    std::string keys = ",w" + sword;
    for (int i = 0; i < 8; i++) {
        keys += "Fl_"; // a space after each blow takes a --More-- away, or is no command
    }
    temp_game_dir dir;
    const game_run run =
        run_game({"-u", "Val-val-hum-fem"}, dir.path(),
                 {laid_levels(dir, den), {"MORVANEOPTIONS", "time,pettype:none,msg_window:r"}},
                 greeting_keys + named_keys(keys) + "^P\n");
    ASSERT_EQ(run.status, 3) << run.out;
    ASSERT_NE(run.screen.find("Message History"), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find("灼熱の刃がジャッカルを焼いた！"), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find("ジャッカルを倒した"), std::string::npos) << run.screen;
}
