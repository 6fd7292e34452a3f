// Shops through the real binary, on a level laid by hand: the keeper's greeting, the price of
// what is picked up, the bill and its payment, selling by dropping (an armed grenade for nothing),
// gold and debt, and the bill kept across a save.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "laid_rooms.h"
#include "run_game.h"

namespace {

const std::string kShop = e2e::general_store;

const std::string kGold = "object 22 10 500 $ gold piece\n";
const std::string kPick = "object 22 10 ( pick-axe\n";

std::string steps(char dir, int n) {
    std::string out;
    for (int i = 0; i < n; i++) {
        out += std::string(1, dir) + "\n";
    }
    return out;
}

const std::pair<std::string, std::string> kOptions = {"MORVANEOPTIONS", "pettype:none,!autopickup"};

// The greeting dismissed; from the stairs into the shop's doorway.
const std::string kStart = "sp\nsp\nsp\nsp\n";
const std::string kToDoor = steps('l', 16);

game_run play(const std::string &extra, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, kShop + extra), kOptions}, kStart + keys);
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

bool shows(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

// The gold on the status line.
long status_gold(const game_run &run) {
    size_t at = run.screen.find("$:");
    return at == std::string::npos ? -1 : std::atol(run.screen.c_str() + at + 2);
}

// Into the shop, the dagger and the long sword picked up (with the gold from the stairs).
const std::string kShopping = ",\n" + kToDoor + "l\nl\nl\n,\nsp\nj\n,\nsp\n";

TEST(ShopsE2e, AShopOfEachKindHoldsItsOwnGoodsAndItsKeeperInsideTheDoor) {
    struct kind {
        const char *word;
        const char *symbols; // what its goods may look like
    } kinds[] = {{"armour", "[)"},    {"books", "?+"},         {"liquor", "!"},
                 {"weapons", ")["},   {"delicatessen", "%!("}, {"jewels", "=*\""},
                 {"wands", "/["},     {"tools", "("},          {"pets", "(%"},
                 {"frozen", "(%"},    {"rarebooks", "+?"},     {"lighting", "("},
                 {"general", nullptr}};
    for (const kind &k : kinds) {
        SCOPED_TRACE(k.word);
        temp_game_dir dir;
        // the shop's own stock, none of the goods the other tests lay
        std::string level = kShop.substr(0, kShop.find("shop ")) + "shop 40 10 " + k.word + "\n";
        game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                                {laid_levels(dir, level), kOptions}, kStart + kToDoor);
        ASSERT_EQ(run.status, 3) << run.out;
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), 12u);
        int goods = 0;
        for (int y = 10; y <= 12; y++) {
            for (int x = 39; x <= 45 && x < static_cast<int>(rows[y].size()); x++) {
                char c = rows[y][x];
                // the floor, the keeper, and a mimic posing as a strange object
                if (c == '.' || c == '@' || c == ']') {
                    continue;
                }
                goods++;
                if (k.symbols) {
                    EXPECT_NE(std::strchr(k.symbols, c), nullptr)
                        << "'" << c << "' at " << x << "," << y << "\n"
                        << run.screen;
                }
            }
        }
        EXPECT_GT(goods, 8) << run.screen;
        // the customer in the doorway; the keeper keeps near its post at (39, 11), inside
        EXPECT_EQ(rows[11][38], '@') << run.screen;
        int near_post = 0;
        for (int y = 10; y <= 12; y++) {
            for (int x = 39; x <= 40; x++) {
                near_post += rows[y][x] == '@';
            }
        }
        EXPECT_EQ(near_post, 1) << run.screen;
    }
}

TEST(ShopsE2e, TheKeeperWelcomesAFirstVisitAndGreetsAReturn) {
    game_run first = play(kGold, ",\n" + kToDoor);
    ASSERT_EQ(first.status, 3) << first.out;
    EXPECT_EQ(top_line(first), "「魂の守護者Aliceよ！Inuvikの雑貨屋にようこそ！」") << first.screen;
    game_run again = play(kGold, ",\n" + kToDoor + "l\nh\nh\nl\n");
    ASSERT_EQ(again.status, 3) << again.out;
    EXPECT_EQ(top_line(again), "「魂の守護者Aliceよ！Inuvikの雑貨屋にまた来ましたね！」")
        << again.screen;
}

TEST(ShopsE2e, AKeeperAsksForThePickAxeToBeLeftOutside) {
    game_run run = play(kPick, ",\n" + kToDoor + "sp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "「つるはしを外に置いてきていただけませんか？」")) << run.screen;
    // and it keeps its post in the doorway's way
    game_run barred = play(kPick, ",\n" + kToDoor + "sp\nl\n");
    EXPECT_EQ(top_line(barred), "本当にInuvikを攻撃するの？ [yn] (n)") << barred.screen;
}

TEST(ShopsE2e, GoodsPickedUpAreQuotedBilledAndPaidForTogether) {
    game_run quote = play(kGold, ",\n" + kToDoor + "l\nl\nl\n,\n");
    ASSERT_EQ(quote.status, 3) << quote.out;
    EXPECT_TRUE(shows(quote, "ご婦人．短剣はたったの金貨5枚だ．」")) << quote.screen;

    game_run debt = play(kGold, kShopping + "$\nsp\nsp\n");
    EXPECT_EQ(top_line(debt), "あなたはInuvikに25ゴールド分の借りがある．") << debt.screen;

    game_run asked = play(kGold, kShopping + "p\n");
    EXPECT_TRUE(shows(asked, "個別に勘定しますか？")) << asked.screen;
    EXPECT_EQ(status_gold(asked), 500) << asked.screen;

    game_run paid = play(kGold, kShopping + "p\nn\n");
    EXPECT_TRUE(shows(paid, "あなたは短剣を金貨5枚で買った．")) << paid.screen;
    EXPECT_TRUE(shows(paid, "あなたは長剣を金貨20枚で買った．")) << paid.screen;
    EXPECT_EQ(status_gold(paid), 475) << paid.screen;
    game_run thanks = play(kGold, kShopping + "p\nn\nsp\n");
    EXPECT_EQ(top_line(thanks), "「Inuvikの雑貨屋へまたどうぞ！」") << thanks.screen;
    game_run clear = play(kGold, kShopping + "p\nn\nsp\n$\nsp\n");
    EXPECT_TRUE(shows(clear, "あなたにはここに対しての貸し借りはない．")) << clear.screen;
}

TEST(ShopsE2e, AHeroWithoutGoldCannotPay) {
    game_run run = play("", kShopping.substr(2) + "p\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたはお金も預け金も持ってない．") << run.screen;
}

TEST(ShopsE2e, ADoorwayReachedWithUnpaidGoodsDrawsTheReminder) {
    const std::string to_back_door = kShopping + "l\nj\n";
    game_run run = play(kGold, to_back_door);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "「Aliceさん！お帰りの前にお支払いを．」") << run.screen;
    // nothing owed, the same doorway is passed in silence
    game_run paid = play(kGold, kShopping + "p\nn\nsp\nl\nj\n");
    EXPECT_TRUE(shows(paid, "----@----")) << paid.screen;
    EXPECT_FALSE(shows(paid, "お帰りの前に")) << paid.screen;
}

TEST(ShopsE2e, TheHeroSellsHisOwnDaggerAndPaysADebtWithGold) {
    // the valkyrie's own five daggers are her second item
    game_run offer = play(kGold, ",\n" + kToDoor + "l\nl\nd\nb\nsp\n");
    ASSERT_EQ(offer.status, 3) << offer.out;
    EXPECT_TRUE(shows(offer, "Inuvikはあなたの短剣に金貨10枚の値をつけた．売りますか？"))
        << offer.screen;
    game_run sold = play(kGold, ",\n" + kToDoor + "l\nl\nd\nb\nsp\ny\n");
    EXPECT_EQ(status_gold(sold), 510) << sold.screen;

    // 30 of the shop's gold picked up, then all the purse dropped back
    game_run owed = play(kGold, ",\n" + kToDoor + "l\nl\nl\nk\n,\n");
    EXPECT_TRUE(shows(owed, "あなたはInuvikに30ゴールドの借りをつくった．")) << owed.screen;
    game_run repaid = play(kGold, ",\n" + kToDoor + "l\nl\nl\nk\n,\nsp\nd\n$\n");
    EXPECT_TRUE(shows(repaid, "借金は支払われた．")) << repaid.screen;
}

// Two blessed frag grenades of her own (their fuse four turns when armed), taken up on the stairs
// and carried into the shop, where one is armed.
const std::string kGrenades = "object 22 10 2 blessed ) frag grenade\n";
const std::string kArmOne = ",\n" + kToDoor + "l\nl\na\ne\nsp\n";

TEST(ShopsE2e, ArmingOneGrenadeOfTwoArmsThatOneAlone) {
    game_run run = play(kGrenades, kArmOne + "i\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run, "e - 破片手榴弾\n")) << run.screen;
    EXPECT_TRUE(shows(run, "f - 破片手榴弾 (作動している)")) << run.screen;
}

TEST(ShopsE2e, AnArmedGrenadeIsWorthNothingToTheKeeper) {
    game_run armed = play(kGrenades, kArmOne + "d\nf\nsp\n");
    ASSERT_EQ(armed.status, 3) << armed.out;
    EXPECT_EQ(top_line(armed), "Inuvikは興味がないようだ．") << armed.screen;
    game_run quiet = play(kGrenades, kArmOne + "d\ne\nsp\n");
    ASSERT_EQ(quiet.status, 3) << quiet.out;
    EXPECT_TRUE(shows(quiet, "Inuvikはあなたの破片手榴弾に金貨175枚の値をつけた．売りますか？"))
        << quiet.screen;
}

TEST(ShopsE2e, TheBillAndTheDebtSurviveASaveInTheShop) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, kShop + kGold), kOptions};
    const std::vector<std::string> who = {"-u", "Alice-val-hum-fem"};
    const std::string owing = kShopping + "k\nk\n,\nsp\n"; // and the shop's 30 gold
    game_run before = play(kGold, owing + "$\nsp\nsp\n");
    ASSERT_EQ(before.status, 3) << before.out;
    ASSERT_TRUE(shows(before, "借りがある")) << before.screen;
    game_run save = run_game(who, dir.path(), env, kStart + owing + "S\ny\n");
    ASSERT_EQ(save.status, 0) << save.out << save.screen;
    // the report tells of the shop he stands in, then of the debt, as it did before the save
    game_run after = run_game(who, dir.path(), env, "sp\nsp\n$\nsp\nsp\n");
    ASSERT_EQ(after.status, 3) << after.out;
    EXPECT_EQ(top_line(after), top_line(before)) << after.screen;
    EXPECT_EQ(status_gold(after), status_gold(before)) << after.screen;
}

TEST(ShopsE2e, CandlesLitInHandAreBilledAsUsedAndASaveTakesThemAsTheyAre) {
    // the shop's two candles picked up and wielded, then all lit: the keeper bills them as used
    // while they stay in hand and burn; the bill's copy is worn by nobody and burns nowhere, so
    // the save writes it without a word and the game comes back as it was
    const std::string candles = "object 42 10 2 fuel 400 ( wax candle\n";
    const std::string lit = kToDoor + steps('l', 4) + ",\nsp\nw\ne\nsp\na\ne\ny\nsp\n";
    game_run before = play(candles, lit + "$\nsp\n");
    ASSERT_EQ(before.status, 3) << before.out;
    ASSERT_TRUE(shows(before, "借りがある")) << before.screen;
    game_run told = play(candles, lit + "^P\n");
    ASSERT_TRUE(shows(told, "「灯をつけたなら，買ってもらおう！」")) << told.screen;

    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, kShop + candles), kOptions};
    const std::vector<std::string> who = {"-u", "Alice-val-hum-fem"};
    game_run save = run_game(who, dir.path(), env, kStart + lit + "S\ny\n");
    ASSERT_EQ(save.status, 0) << save.out << save.screen;
    EXPECT_EQ(save.screen.find("savelev"), std::string::npos) << save.screen;
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
    const std::string saved = read_file(dir.file("Alice.sav"));
    ASSERT_FALSE(saved.empty());
    // each look in a game of its own, restored from the bytes of that save
    auto restored = [&](const std::string &keys) {
        temp_game_dir again;
        write_file(again.file("Alice.sav"), saved);
        return run_game(who, again.path(), {laid_levels(again, kShop + candles), kOptions}, keys);
    };
    game_run owed = restored("sp\nsp\n$\nsp\n");
    ASSERT_EQ(owed.status, 3) << owed.out;
    EXPECT_EQ(top_line(owed), top_line(before)) << owed.screen;
    game_run pack = restored("sp\nsp\ni\n");
    ASSERT_EQ(pack.status, 3) << pack.out;
    EXPECT_TRUE(shows(pack, "(光っている)(装備している)")) << pack.screen;
    EXPECT_FALSE(shows(pack, "未払い")) << pack.screen;
}

} // namespace
