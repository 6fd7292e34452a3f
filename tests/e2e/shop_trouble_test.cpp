// Trouble in a shop through the real binary, on a level laid by hand: a thief teleported out
// and the Kops, a wall dug through by a wand and mended (also across a trip to another level),
// the keeper's other services, its talk and price list, and the fee for a lamp lit unpaid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "laid_rooms.h"
#include "run_game.h"

namespace {

const std::string kShop = e2e::store_with_a_wand_of_digging;

// A second level for the trip away and back.
const std::string kBelow = e2e::level_below;

// The clock of every run but the services' (a keeper who uncurses is drawn at another).
const char *const kClock = "1704067200";
const char *const kServicesClock = "1704326400";

std::string keys_of(const std::vector<std::string> &keys) {
    std::string out;
    for (const std::string &k : keys) {
        out += k + "\n";
    }
    return out;
}

std::string repeat(const std::string &key, int n) {
    std::vector<std::string> keys(static_cast<size_t>(n), key);
    return keys_of(keys);
}

// The welcome dismissed; the wand picked up (letter e at this clock) and the hero walked to
// (40, 11), inside the shop beside its keeper's post.
const std::string kStart = repeat("sp", 4);
const std::string kIntoShop = kStart + keys_of({"l", ","}) + repeat("l", 17);

game_run play(const std::string &levels, const std::string &keys, const char *clock = kClock,
              bool debug = false) {
    temp_game_dir dir;
    std::vector<std::string> args = {"-u", debug ? "tolmen-val-hum-fem" : "Alice-val-hum-fem"};
    if (debug) {
        args.insert(args.begin(), "-D");
    }
    return run_game(args, dir.path(),
                    {laid_levels(dir, levels),
                     {"MORVANEOPTIONS", "pettype:none,!autopickup"},
                     {"MORVANE_CLOCK", clock}},
                    keys);
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

// The messages the keys bring, through every --More-- that follows them.
std::string messages_after(const std::string &levels, const std::string &keys,
                           game_run *last = nullptr, const char *clock = kClock) {
    std::string told;
    std::string more;
    for (int i = 0; i < 10; i++) {
        game_run run = play(levels, keys + more, clock);
        told += top_line(run) + "\n";
        if (last) {
            *last = run;
        }
        if (run.status != 3 || top_line(run).find("--More--") == std::string::npos) {
            break;
        }
        more += "sp\n";
    }
    return told;
}

char at(const game_run &run, int x, int y) {
    std::vector<std::string> rows = rows_of(run.screen);
    if (y >= static_cast<int>(rows.size()) || x >= static_cast<int>(rows[y].size())) {
        return ' ';
    }
    return rows[y][x];
}

long status_gold(const game_run &run) {
    size_t where = run.screen.find("$:");
    return where == std::string::npos ? -1 : std::atol(run.screen.c_str() + where + 2);
}

TEST(ShopTroubleE2e, AThiefTeleportedOutOfTheShopIsChasedByTheKops) {
    // the scroll (e) and the wand (f) from the hero's room, the dagger in the shop, then read
    const std::string keys =
        kStart + keys_of({",", "l", ","}) + repeat("l", 18) + keys_of({",", "sp", "r", "e"});
    game_run last;
    std::string told = messages_after(kShop, keys, &last);
    EXPECT_NE(told.find("あなたは代金を払わずに店から逃げた！"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたは商品を5ゴールド分盗んだ．"), std::string::npos) << told;
    EXPECT_NE(told.find("これではまるで泥棒だ．"), std::string::npos) << told;
    EXPECT_NE(told.find("警報が鳴りひびいた！"), std::string::npos) << told;
    int kops = 0;
    for (const std::string &row : rows_of(last.screen)) {
        for (char c : row) {
            kops += c == 'K';
        }
    }
    EXPECT_GT(kops, 3) << last.screen;
}

TEST(ShopTroubleE2e, AWallDugThroughIsPaidForAndMendedByTheKeeper) {
    const std::string dig = kIntoShop + keys_of({"z", "e", "l"});
    game_run asked = play(kShop, dig);
    ASSERT_EQ(asked.status, 3) << asked.out;
    EXPECT_EQ(top_line(asked), "「おい！200ゴールドの損害だ！」払いますか？ [yn] (n)")
        << asked.screen;
    EXPECT_EQ(at(asked, 46, 11), '.') << asked.screen;

    game_run paid = play(kShop, dig + keys_of({"y"}));
    EXPECT_EQ(top_line(paid), "Inuvikは，賠償金を受けとり，怒りを収めた．") << paid.screen;
    EXPECT_EQ(status_gold(paid), 300) << paid.screen;

    // the keeper waits a few turns before it mends the hole
    game_run early = play(kShop, dig + keys_of({"y", "sp"}) + repeat("s", 3));
    EXPECT_EQ(at(early, 46, 11), '.') << early.screen;
    game_run mended = play(kShop, dig + keys_of({"y", "sp"}) + repeat("s", 5));
    EXPECT_EQ(top_line(mended), "突然，壁の穴がふさがった！") << mended.screen;
    EXPECT_EQ(at(mended, 46, 11), '|') << mended.screen;

    // refused, the keeper turns on the hero
    game_run refused = play(kShop, dig + keys_of({"n"}));
    EXPECT_NE(top_line(refused).find("「さあ，払うんだ！」"), std::string::npos) << refused.screen;
}

TEST(ShopTroubleE2e, TheDamageIsKeptWithTheLevelWhileTheHeroIsAway) {
    const std::string levels = kShop + kBelow;
    const std::string away = kIntoShop + keys_of({"z", "e", "l", "y", "sp"}) +
                             keys_of({"^V", "2", "^J", "^V", "1", "^J"});
    game_run back = play(levels, away, kClock, true);
    ASSERT_EQ(back.status, 3) << back.out;
    // not yet old enough to be mended when the level was read back
    EXPECT_EQ(at(back, 46, 11), '.') << back.screen;
    // a few turns later it is, seen from the down stairs, whose row looks through both doors
    // to the wall wherever the trip back put the hero; what the level lets him hear meanwhile
    // is passed over
    std::string waits = keys_of({"_", ">", ".", "^["});
    for (int turn = 0; turn < 8; turn++) {
        waits += keys_of({"s", "^["});
    }
    for (const char *clock : {kClock, "1704070800", "1704074400"}) {
        SCOPED_TRACE(clock);
        game_run later = play(levels, away + waits, clock, true);
        EXPECT_EQ(at(later, 46, 11), '|') << later.screen;
    }
}

TEST(ShopTroubleE2e, AKeeperOwedNothingOffersItsServicesAndIdentifiesAWand) {
    // at this clock the kit has torches (e): the wand is f
    const std::string asked = kIntoShop + keys_of({"p", "sp"});
    game_run offer = play(kShop, asked, kServicesClock);
    ASSERT_EQ(offer.status, 3) << offer.out;
    EXPECT_EQ(top_line(offer), "その他のサービスを受けますか？ [yn] (n)") << offer.screen;
    game_run menu = play(kShop, asked + keys_of({"y"}), kServicesClock);
    EXPECT_NE(menu.screen.find("利用可能なサービス:"), std::string::npos) << menu.screen;
    EXPECT_NE(menu.screen.find("i - 識別"), std::string::npos) << menu.screen;
    EXPECT_NE(menu.screen.find("u - 解呪"), std::string::npos) << menu.screen;

    const std::string identify = asked + keys_of({"y", "i", "f", "b"});
    game_run price = play(kShop, identify, kServicesClock);
    ASSERT_NE(top_line(price).find("ゴールドかかります．宜しいですか？"), std::string::npos)
        << price.screen;
    const long cost = std::atol(top_line(price).c_str());
    EXPECT_GE(cost, 200) << price.screen;
    game_run done = play(kShop, identify + keys_of({"y"}), kServicesClock);
    EXPECT_NE(top_line(done).find("f - "), std::string::npos) << done.screen;
    EXPECT_NE(top_line(done).find("穴掘りの杖"), std::string::npos) << done.screen;
    EXPECT_EQ(status_gold(done), 500 - cost) << done.screen;

    // refused, nothing is paid
    game_run kept = play(kShop, identify + keys_of({"n"}), kServicesClock);
    EXPECT_NE(top_line(kept).find("あなたが頼んだんですよ，"), std::string::npos) << kept.screen;
    EXPECT_EQ(status_gold(kept), 500) << kept.screen;
}

// The direction key from the hero at screen (40, 11) toward a keeper beside him, or none.
std::string toward_keeper(const game_run &run) {
    const char *const keys[3][3] = {{"y", "k", "u"}, {"h", "", "l"}, {"b", "j", "n"}};
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if ((dx || dy) && at(run, 40 + dx, 11 + dy) == '@') {
                return keys[dy + 1][dx + 1];
            }
        }
    }
    return "";
}

TEST(ShopTroubleE2e, AWeaponPastWhatTheKeeperCanEnchantIsRefusedBeforeItIsPaidFor) {
    // a weapon shop whose keeper enchants (at this clock), and a +5 long sword (f) in place of
    // the wand
    std::string levels = kShop;
    levels.replace(levels.find("bare general"), 12, "bare weapons");
    levels.replace(levels.find("+5 / digging"), 12, "+5 ) long sword");
    const std::string keys = kIntoShop + keys_of({"p", "sp", "y", "w", "f", "e"});
    game_run last;
    std::string told = messages_after(levels, keys, &last, kServicesClock);
    EXPECT_NE(told.find("もし壊したら御代は返します！"), std::string::npos) << told;
    EXPECT_NE(told.find("「これ以上は私には無理だ！」"), std::string::npos) << told;
    EXPECT_EQ(told.find("ゴールドかかります"), std::string::npos) << told;
    EXPECT_EQ(status_gold(last), 500) << last.screen;
}

TEST(ShopTroubleE2e, ChattingWithTheKeeperAndOverTheGoods) {
    game_run inside = play(kShop, kIntoShop);
    const std::string dir = toward_keeper(inside);
    ASSERT_FALSE(dir.empty()) << inside.screen;
    game_run talk = play(kShop, kIntoShop + keys_of({"#", "chat", "^J", dir}));
    ASSERT_EQ(talk.status, 3) << talk.out;
    EXPECT_EQ(top_line(talk), "Inuvikは万引の問題について話した．") << talk.screen;

    // one priced object underfoot: one line, and no direction asked
    game_run one = play(kShop, kIntoShop + keys_of({"l", "#", "chat", "^J"}));
    EXPECT_NE(top_line(one).find("短剣は5ゴールドだ．"), std::string::npos) << one.screen;

    // two: the price list (the pile's own list dismissed first)
    const std::string pile = kShop + "object 41 10 ) long sword\n";
    game_run list = play(pile, kIntoShop + keys_of({"l", "sp", "#", "chat", "^J"}));
    EXPECT_NE(list.screen.find("売りにでているすばらしい商品："), std::string::npos) << list.screen;
    EXPECT_NE(list.screen.find("長剣，20ゴールド"), std::string::npos) << list.screen;
    EXPECT_NE(list.screen.find("短剣，5ゴールド"), std::string::npos) << list.screen;
}

TEST(ShopTroubleE2e, ALampLitUnpaidInTheShopCostsAUsageFee) {
    const std::string levels = kShop + "object 42 10 fuel 500 ( oil lamp\n";
    const std::string pick = kIntoShop + keys_of({"l", "l", ",", "sp"});
    std::string told = messages_after(levels, pick);
    ASSERT_NE(told.find("(未払い，"), std::string::npos) << told;
    const std::string lamp(1, told[told.find(" - ") - 1]);
    std::string lit = messages_after(levels, pick + keys_of({"a", lamp}));
    EXPECT_NE(lit.find("使用料は，17ゴールドだ．"), std::string::npos) << lit;
    // the fee is owed beside the lamp's own price
    std::string owed = messages_after(levels, pick + keys_of({"a", lamp, "sp", "$"}));
    EXPECT_NE(owed.find("あなたはInuvikに34ゴールド分の借りがある．"), std::string::npos) << owed;
}

} // namespace
