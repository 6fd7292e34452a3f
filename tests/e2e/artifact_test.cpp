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

namespace {

// The keys that invoke the artifact the pack names `artifact` once the hero has picked up what
// lies under him on the stairs (he does so as he arrives), and the letter of the other thing
// laid with it, named `other` ("" for none).
struct invoking {
    std::string invoke;
    char other = 0;
    // The keys with each '?' made the other thing's letter.
    std::string with_other(std::string keys) const {
        for (char &c : keys) {
            if (c == '?') {
                c = other;
            }
        }
        return keys;
    }
};

invoking invoking_from_pack(const std::string &who, const std::string &levels,
                            const std::string &artifact, const std::string &other) {
    const game_run run = play_timed(who, levels, "i");
    EXPECT_EQ(run.status, 3) << run.out;
    invoking inv;
    const char letter = letter_of(run.screen, artifact);
    EXPECT_NE(letter, 0) << artifact << "\n" << run.screen;
    inv.invoke = "#invoke~" + std::string(1, letter);
    if (!other.empty()) {
        inv.other = letter_of(run.screen, other);
        EXPECT_NE(inv.other, 0) << other << "\n" << run.screen;
    }
    return inv;
}

// The Master Key of Thievery under the rogue on the stairs, a booby-trapped door in the wall
// north of him (the lines before the map move it down: the hero stands at screen (22, 11)).
const std::string trapped_door = "level 1 quiet\n"
                                 "object 22 9 ( skeleton key named The Master Key of Thievery\n"
                                 "door 22 8 trapped\n"
                                 "\n\n\n\n\n\n\n\n"
                                 "                    --+---------\n"
                                 "                    |.<........|\n"
                                 "                    |..........|\n"
                                 "                    ------------\n";

// A blessed Express Card under the tourist on the stairs, and an empty wand of wishing.
const std::string blessed_card = stairs_room_with(
    "object 22 11 blessed ( credit card named The Platinum Yendorian Express Card\n"
    "object 22 11 / wishing\n");

} // namespace

TEST(ArtifactE2e, EachInvocationDoesWhatItsArtifactIsFor) {
    struct row {
        const char *power;
        const char *who;
        std::string levels;
        const char *artifact; // as the pack names it
        const char *other;    // the other thing the row lays, as the pack names it ("" none)
        std::string before;   // keys before the invocation; '?' is the other thing's letter
        std::string after;    // keys that answer it
        const char *seen;     // on the screen once it is done
    };
    const row rows[] = {
        // forced, the search of the door north of the hero finds its trap and the disarming
        // never slips
        {"untrap", "Ann-rog-hum-fem-cha", trapped_door, "盗賊の親鍵", "", "", "k_y",
         "あなたは罠を解除した！"},
        // a blessed card in its tourist's hand charges in full: an empty wand of wishing takes
        // its three charges at once
        {"charge", "Tou-tou-hum-fem-neu", blessed_card, "イェンダー・エクスプレス・プラチナカード",
         "の杖", "", "?", "は一瞬青く輝いた．"},
        // a cursed one drains what it charges
        {"cursed charge", "Tou-tou-hum-fem-neu",
         stairs_room_with(
             "object 22 11 cursed ( credit card named The Platinum Yendorian Express Card\n"
             "object 22 11 enchantment 5 / striking\n"),
         "イェンダー・エクスプレス・プラチナカード", "の杖", "", "?", "は小刻みに振動した．"},
        // teleport control worn on the right hand makes the level a question
        {"level teleport", "Val-val-hum-fem-neu",
         stairs_room_with("object 22 11 ( crystal ball named The Orb of Fate\n"
                          "object 22 11 = teleport control\n"),
         "運命の宝珠", "の指輪", "P?r", "3~", "地下:3 "},
        {"enlightenment", "Mon-mon-hum-fem-neu",
         stairs_room_with("object 22 11 ( lenses named The Eyes of the Overworld\n"), "天上界の眼",
         "", "", "", "現在の属性："},
        // an orb that is no artifact is looked into
        {"crystal ball", "Val-val-hum-fem-neu", stairs_room_with("object 22 11 ( crystal ball\n"),
         "ガラスの玉", "", "", "_", "何を探しますか？"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.power);
        const invoking inv = invoking_from_pack(r.who, r.levels, r.artifact, r.other);
        const game_run run = play_timed(
            r.who, r.levels, inv.with_other(r.before) + inv.invoke + inv.with_other(r.after));
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find(r.seen), std::string::npos) << run.screen;
    }
}

TEST(ArtifactE2e, RefusingTheKeysOrTheCardsQuestionCostsNoTimeAndLeavesItReady) {
    struct row {
        const char *power;
        const char *who;
        std::string levels;
        const char *artifact;
        const char *other;
        std::string answer; // '?' is the other thing's letter
        const char *seen;
    };
    const row rows[] = {
        {"untrap", "Ann-rog-hum-fem-cha", trapped_door, "盗賊の親鍵", "", "k_y",
         "あなたは罠を解除した！"},
        {"charge", "Tou-tou-hum-fem-neu", blessed_card, "イェンダー・エクスプレス・プラチナカード",
         "の杖", "?", "は一瞬青く輝いた．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.power);
        const invoking inv = invoking_from_pack(r.who, r.levels, r.artifact, r.other);
        const std::string &invoke = inv.invoke;
        const std::string answer = inv.with_other(r.answer);
        const game_run refused = play_timed(r.who, r.levels, invoke + "\x1b");
        ASSERT_EQ(refused.status, 3) << refused.out;
        EXPECT_NE(e2e::status_row(refused).find("歩:1"), std::string::npos) << refused.screen;
        // asked again at once, it works
        const game_run again = play_timed(r.who, r.levels, invoke + "\x1b" + invoke + answer);
        ASSERT_EQ(again.status, 3) << again.out;
        EXPECT_NE(again.screen.find(r.seen), std::string::npos) << again.screen;
        EXPECT_EQ(again.screen.find("無視している"), std::string::npos) << again.screen;
    }
}
