// A hang-up at any key a step waits for, half way through carrying something from one place to
// another, saves a game in which nothing is lost or doubled and nothing is told as a program
// error: a pick-up of several goods in a shop, their payment, putting goods into a shop's box and
// taking them out again, a punished hero engulfed, a change into a form that gives light, potions
// of oil burnt out together. Each step is played to every key it waits for, hung up there, and the
// game restored is looked at as a player would: the pack, the floor, the box, the purse, and the
// keeper paid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/laid_rooms.h"
#include "e2e/run_game.h"
#include "e2e/save_bytes.h"

namespace {

const char *const kValkyrie = "Alice-val-hum-fem";

std::string joined(const std::vector<std::string> &keys) {
    std::string out;
    for (const std::string &k : keys) {
        out += k + "\n";
    }
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A game of laid levels, each run in a directory of its own: played from its start, or resumed
// from the bytes of a save.
struct laid_game {
    std::string levels;
    std::string clock = "1704067200";
    std::string who = kValkyrie;
    std::string options = "pettype:none,!autopickup";

    std::vector<std::string> args() const {
        return {"-n", "-u", who};
    }
    std::string save_name() const {
        return who.substr(0, who.find('-')) + ".sav";
    }
    std::map<std::string, std::string> env(const temp_game_dir &dir) const {
        return {laid_levels(dir, levels), {"MORVANEOPTIONS", options}, {"MORVANE_CLOCK", clock}};
    }
    game_run play(const std::vector<std::string> &keys) const {
        temp_game_dir dir;
        return run_game(args(), dir.path(), env(dir), joined(keys));
    }
    // The save a hang-up after the keys writes, and whether a restore and a save again keep it.
    struct hung_up_game {
        std::string save;
        std::string resave_fault;
    };
    hung_up_game hang_up(const std::vector<std::string> &keys) const {
        temp_game_dir dir;
        run_game(args(), dir.path(), env(dir), joined(keys) + "hangup\n");
        hung_up_game h{read_file(dir.file(save_name())), ""};
        if (h.save.empty()) {
            h.resave_fault = "no save";
            return h;
        }
        h.resave_fault = e2e::resave_fault(args(), dir, env(dir), save_name());
        return h;
    }
    // The game of the save resumed and played by the keys, with what reached the panic log.
    struct resumed_run {
        game_run run;
        std::string paniclog;
    };
    resumed_run resumed(const std::string &save, const std::vector<std::string> &keys) const {
        temp_game_dir dir;
        write_file(dir.file(save_name()), save);
        game_run run = run_game(args(), dir.path(), env(dir), joined(keys));
        return {run, read_file(dir.file("paniclog"))};
    }
};

bool waits_at_more(const game_run &run) {
    return e2e::top_of(run).find("--More--") != std::string::npos;
}

bool asks(const game_run &run) {
    return e2e::top_of(run).find("[yn") != std::string::npos;
}

// Every point from the keys on at which the step waits for a key, as the keys that bring it
// there: a --More-- is taken away with a space, a question answered by `answer`, until the game
// waits for a command again.
std::vector<std::vector<std::string>>
key_waits(const laid_game &g, std::vector<std::string> keys,
          const std::function<std::string(const std::string &)> &answer) {
    std::vector<std::vector<std::string>> waits;
    for (int i = 0; i < 24; i++) {
        const game_run run = g.play(keys);
        EXPECT_EQ(run.status, 3) << run.out << run.screen;
        waits.push_back(keys);
        if (waits_at_more(run)) {
            keys.push_back("sp");
        } else if (asks(run)) {
            keys.push_back(answer(e2e::top_of(run)));
        } else {
            break;
        }
    }
    return waits;
}

// The resumed game played on by `keys`, then through every --More-- with a space and every
// question with yes, and then `last`; what reached the panic log on the way.
laid_game::resumed_run played_through(const laid_game &g, const std::string &save,
                                      std::vector<std::string> keys,
                                      const std::vector<std::string> &last) {
    std::string panics;
    for (int i = 0; i < 24; i++) {
        const laid_game::resumed_run r = g.resumed(save, keys);
        panics = r.paniclog;
        if (waits_at_more(r.run)) {
            keys.push_back("sp");
        } else if (asks(r.run)) {
            keys.push_back("y");
        } else {
            break;
        }
    }
    laid_game::resumed_run r = g.resumed(save, keys + last);
    r.paniclog += panics;
    return r;
}

long purse(const game_run &run) {
    const std::string row = e2e::status_row(run);
    const size_t at = row.find("$:");
    return at == std::string::npos ? -1 : std::atol(row.c_str() + at + 2);
}

// The lines of a shown list that name the thing.
std::vector<std::string> lines_naming(const game_run &run, const std::string &name) {
    std::vector<std::string> found;
    for (const std::string &row : rows_of(run.screen)) {
        if (row.find(name) != std::string::npos) {
            found.push_back(row);
        }
    }
    return found;
}

// The price an unpaid line of the pack shows: "(未払い，20ゴールド)".
long unpaid_price(const std::string &line) {
    const size_t at = line.find("未払い，");
    return at == std::string::npos ? 0
                                   : std::atol(line.c_str() + at + std::string("未払い，").size());
}

// Where a restored game keeps each good: how many lines of the pack name it and the price of
// those still unpaid, and how many of the other place (the floor, a box) name it.
struct good_seen {
    int in_pack = 0;
    int unpaid = 0;
    long owed = 0;
    int elsewhere = 0;
};

good_seen where_is(const game_run &pack, const game_run &other, const std::string &name) {
    good_seen g;
    for (const std::string &line : lines_naming(pack, name)) {
        g.in_pack++;
        if (line.find("未払い") != std::string::npos) {
            g.unpaid++;
            g.owed += unpaid_price(line);
        }
    }
    g.elsewhere = static_cast<int>(lines_naming(other, name).size());
    return g;
}

// The general store with three goods on one square, the hero's 500 gold on his stairs.
const std::string kStore = e2e::general_store_with("object 41 10 ( blindfold\n"
                                                   "object 41 10 ) long sword\n"
                                                   "object 41 10 % apple\n"
                                                   "object 22 10 500 $ gold piece\n");
const std::vector<std::string> kGoods = {"長剣", "林檎", "目隠し"};

// The welcome, the gold picked up, the walk to the pile and its list taken away.
const std::vector<std::string> kToThePile =
    std::vector<std::string>{"sp", "sp", "sp", "sp", "sp", ","} +
    std::vector<std::string>(19, "l") + std::vector<std::string>{"sp"};
// The menu of the pile, every good chosen.
const std::vector<std::string> kPickAll = {",", "a", "b", "c", "^J"};

// What a restored game shows of the goods in the pack and on the floor under the hero, and that
// paying for what is unpaid pays exactly that and leaves nothing unpaid or told amiss.
void expect_goods_in_the_pack_billed_or_on_the_floor(const laid_game &g, const std::string &save) {
    const laid_game::resumed_run pack = g.resumed(save, {"sp", "i"});
    const laid_game::resumed_run floor = g.resumed(save, {"sp", ":"});
    long owed = 0;
    for (const std::string &name : kGoods) {
        SCOPED_TRACE(name);
        const good_seen seen = where_is(pack.run, floor.run, name);
        EXPECT_EQ(seen.in_pack + seen.elsewhere, 1) << "in the pack:\n"
                                                    << pack.run.screen << "on the floor:\n"
                                                    << floor.run.screen;
        owed += seen.owed;
    }
    const long before = purse(pack.run);
    const laid_game::resumed_run paid = played_through(g, save, {"sp", "p"}, {"i"});
    EXPECT_EQ(paid.paniclog, "");
    EXPECT_TRUE(lines_naming(paid.run, "未払い").empty()) << paid.run.screen;
    EXPECT_EQ(before, 500) << "nothing is paid for yet";
    EXPECT_EQ(purse(paid.run), before - owed) << paid.run.screen;
}

TEST(HangupMidway, EveryWordOfAPickUpInAShopLeavesEachGoodInThePackBilledOrOnTheFloorUnbilled) {
    const laid_game g{kStore};
    // the menu, then every price and every line of the pack it comes with
    const auto waits = key_waits(g, kToThePile + std::vector<std::string>{","},
                                 [](const std::string &) { return "y"; });
    ASSERT_EQ(waits.size(), 1u); // the menu waits for its choice
    const auto picking =
        key_waits(g, kToThePile + kPickAll, [](const std::string &) { return "y"; });
    ASSERT_GE(picking.size(), 4u) << "the prices of the goods wait on their --More--";
    std::vector<std::vector<std::string>> all = waits;
    all.insert(all.end(), picking.begin(), picking.end());
    bool some_split = false;
    for (const auto &keys : all) {
        SCOPED_TRACE("hung up after " + std::to_string(keys.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(keys);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        expect_goods_in_the_pack_billed_or_on_the_floor(g, h.save);
        const game_run pack = g.resumed(h.save, {"sp", "i"}).run;
        const size_t held = lines_naming(pack, "未払い").size();
        some_split = some_split || (held > 0 && held < kGoods.size());
    }
    EXPECT_TRUE(some_split) << "a hang-up came between the goods";
}

TEST(HangupMidway, EveryWordOfAPaymentLeavesWhatIsBoughtPaidAndWhatIsNotOnTheBill) {
    const laid_game g{kStore};
    // everything picked up, every word of it taken away, then the payment item by item
    std::vector<std::string> picked = kToThePile + kPickAll;
    for (int i = 0; i < 12 && waits_at_more(g.play(picked)); i++) {
        picked.push_back("sp");
    }
    const auto waits = key_waits(g, picked + std::vector<std::string>{"p"},
                                 [](const std::string &) { return "y"; });
    ASSERT_GE(waits.size(), 4u) << "the payment asks and tells";
    for (const auto &keys : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(keys.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(keys);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        const laid_game::resumed_run pack = g.resumed(h.save, {"sp", "i"});
        const laid_game::resumed_run floor = g.resumed(h.save, {"sp", ":"});
        long owed = 0, paid = 0;
        const game_run shown = g.play(picked + std::vector<std::string>{"i"});
        for (const std::string &name : kGoods) {
            SCOPED_TRACE(name);
            const good_seen seen = where_is(pack.run, floor.run, name);
            EXPECT_EQ(seen.in_pack, 1) << pack.run.screen;
            EXPECT_EQ(seen.elsewhere, 0) << floor.run.screen;
            owed += seen.owed;
            if (!seen.unpaid) {
                paid += unpaid_price(lines_naming(shown, name).at(0));
            }
        }
        EXPECT_EQ(purse(pack.run), 500 - paid) << "the gold of what is bought, no more";
        const laid_game::resumed_run rest = played_through(g, h.save, {"sp", "p"}, {"i"});
        EXPECT_EQ(rest.paniclog, "");
        EXPECT_TRUE(lines_naming(rest.run, "未払い").empty()) << rest.run.screen;
        EXPECT_EQ(purse(rest.run), 500 - paid - owed) << rest.run.screen;
    }
}

// The general store, the hero's 500 gold and three things of his own on his stairs.
const std::string kStoreToSellTo = e2e::general_store_with("object 22 10 ( blindfold\n"
                                                           "object 22 10 % apple\n"
                                                           "object 22 10 ( towel\n"
                                                           "object 22 10 500 $ gold piece\n");
const std::vector<std::string> kWares = {"林檎", "タオル", "目隠し"};

// The welcome, everything on the stairs picked up, the walk into the shop, and 'D' with the food
// and the tools: the apple, the towel and the blindfold put down one after the other.
const std::vector<std::string> kDropTheWares =
    std::vector<std::string>{"sp", "sp", "sp", "sp", "sp", ",", ",", "^J"} +
    std::vector<std::string>(19, "l") +
    std::vector<std::string>{"D", "e", "f", "^J", "e", "f", "g", "^J"};

// The offer a sale question makes: "…に金貨3枚の値をつけた．売りますか？".
long offered(const std::string &question) {
    const size_t at = question.find("金貨");
    return at == std::string::npos ? -1
                                   : std::atol(question.c_str() + at + std::string("金貨").size());
}

// The keys that pick up everything on the hero's square once a save is resumed (the pile's menu,
// all of it chosen, or the one thing there) and take every word of it away.
std::vector<std::string> pick_up_all(const laid_game &g, const std::string &save) {
    std::vector<std::string> keys = {"sp", ","};
    if (e2e::shows(g.resumed(save, keys).run.screen, "何を拾いますか")) {
        keys = keys + std::vector<std::string>{",", "^J"};
    }
    for (int i = 0; i < 12 && waits_at_more(g.resumed(save, keys).run); i++) {
        keys.push_back("sp");
    }
    return keys;
}

TEST(HangupMidway, EveryWordOfASaleInAShopLeavesEachThingOnTheFloorSoldOrTheHerosOwn) {
    const laid_game g{kStoreToSellTo};
    // the first and the last are sold, the towel kept; each word and each question is a wait
    std::map<std::string, long> offers;
    std::vector<std::string> answers;
    const auto waits = key_waits(g, kDropTheWares, [&](const std::string &question) {
        for (const std::string &name : kWares) {
            if (e2e::shows(question, name)) {
                offers[name] = offered(question);
            }
        }
        answers.push_back(answers.size() == 1 ? "n" : "y");
        return answers.back();
    });
    ASSERT_EQ(offers.size(), kWares.size()) << "the keeper asks for each";
    ASSERT_GE(waits.size(), 6u) << "each drop is told before the keeper asks";
    for (const auto &keys : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(keys.size()) + " keys");
        // what was answered before the hang-up: the keys past the drop, each question's answer
        // among the spaces of the words
        int asked = 0;
        std::map<std::string, bool> sold;
        for (size_t k = kDropTheWares.size(); k < keys.size(); k++) {
            if (keys[k] != "sp") {
                sold[kWares.at(static_cast<size_t>(asked))] = keys[k] == "y";
            }
            asked += keys[k] != "sp";
        }
        const laid_game::hung_up_game h = g.hang_up(keys);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        const laid_game::resumed_run pack = g.resumed(h.save, {"sp", "i"});
        const laid_game::resumed_run floor = g.resumed(h.save, {"sp", ":"});
        long earned = 0;
        for (const std::string &name : kWares) {
            SCOPED_TRACE(name);
            const good_seen seen = where_is(pack.run, floor.run, name);
            EXPECT_EQ(seen.in_pack + seen.elsewhere, 1) << "in the pack:\n"
                                                        << pack.run.screen << "on the floor:\n"
                                                        << floor.run.screen;
            EXPECT_EQ(seen.unpaid, 0) << pack.run.screen;
            if (sold.count(name) && sold[name]) {
                EXPECT_EQ(seen.elsewhere, 1) << floor.run.screen;
                earned += offers[name];
            }
        }
        EXPECT_EQ(purse(pack.run), 500 + earned) << pack.run.screen;
        // picked up again, what was sold is the keeper's and what was not the hero's
        const std::vector<std::string> pick_up = pick_up_all(g, h.save);
        const laid_game::resumed_run back = played_through(g, h.save, pick_up, {"i"});
        EXPECT_EQ(back.paniclog, "");
        long owed = 0;
        for (const std::string &name : kWares) {
            SCOPED_TRACE(name);
            const std::vector<std::string> lines = lines_naming(back.run, name);
            ASSERT_EQ(lines.size(), 1u) << back.run.screen;
            const bool billed = lines[0].find("未払い") != std::string::npos;
            EXPECT_EQ(billed, sold.count(name) && sold[name]) << back.run.screen;
            owed += unpaid_price(lines[0]);
        }
        // and paying for it pays exactly that, leaving no line on the bill
        const laid_game::resumed_run paid =
            played_through(g, h.save, pick_up + std::vector<std::string>{"p"}, {"i"});
        EXPECT_EQ(paid.paniclog, "");
        EXPECT_TRUE(lines_naming(paid.run, "未払い").empty()) << paid.run.screen;
        EXPECT_EQ(purse(paid.run), 500 + earned - owed) << paid.run.screen;
        EXPECT_FALSE(e2e::shows(paid.run.screen, "プログラムに障害発生")) << paid.run.screen;
    }
}

// The store with an empty box on the square of two goods.
const std::string kStoreWithABox = e2e::general_store_with("object 41 10 ( large box\n"
                                                           "object 41 10 ) long sword\n"
                                                           "object 41 10 % apple\n"
                                                           "object 22 10 500 $ gold piece\n");

// The box opened: its menu of what to do.
const std::vector<std::string> kOpenTheBox = {"0x23", "l", "o", "o", "t", "^J", "y", "sp"};

TEST(HangupMidway, EveryWordOfPuttingIntoAndTakingOutOfAShopsBoxLeavesEachGoodOnceAndBilledRight) {
    const laid_game g{kStoreWithABox};
    // the two goods picked up (the box is the menu's last line), every word taken away
    std::vector<std::string> picked = kToThePile + std::vector<std::string>{",", "a", "b", "^J"};
    for (int i = 0; i < 8 && waits_at_more(g.play(picked)); i++) {
        picked.push_back("sp");
    }
    const game_run pack = g.play(picked + std::vector<std::string>{"i"});
    const std::string sword = std::string(1, letter_of(pack.screen, "長剣"));
    const std::string apple = std::string(1, letter_of(pack.screen, "林檎"));
    ASSERT_NE(sword[0], 0) << pack.screen;
    ASSERT_NE(apple[0], 0) << pack.screen;
    // put in: both goods and the hero's own daggers, which the keeper buys
    const std::vector<std::string> put =
        picked + kOpenTheBox + std::vector<std::string>{"i", "a", "^J", sword, apple, "b", "^J"};
    const auto putting = key_waits(g, put, [](const std::string &) { return "y"; });
    ASSERT_GE(putting.size(), 3u) << "the sale asks, and the putting in tells";
    std::vector<std::string> in_the_box = putting.back();
    // take out: the two goods, each priced again
    // (every kind of what it holds, then the two goods)
    const std::vector<std::string> open_out =
        in_the_box + kOpenTheBox + std::vector<std::string>{"o", "a", "^J"};
    const game_run contents = g.play(open_out);
    const std::string sword_in = std::string(1, letter_of(contents.screen, "長剣"));
    const std::string apple_in = std::string(1, letter_of(contents.screen, "林檎"));
    ASSERT_NE(sword_in[0], 0) << contents.screen;
    ASSERT_NE(apple_in[0], 0) << contents.screen;
    const std::vector<std::string> take =
        open_out + std::vector<std::string>{sword_in, apple_in, "^J"};
    const auto taking = key_waits(g, take, [](const std::string &) { return "y"; });
    const game_run out = g.play(taking.back() + std::vector<std::string>{"i"});
    ASSERT_EQ(lines_naming(out, "未払い").size(), 2u) << "both goods back in the pack\n"
                                                      << out.screen;
    std::vector<std::vector<std::string>> all = putting;
    all.insert(all.end(), taking.begin(), taking.end());
    for (const auto &keys : all) {
        SCOPED_TRACE("hung up after " + std::to_string(keys.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(keys);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        const laid_game::resumed_run now = g.resumed(h.save, {"sp", "i"});
        // what the box holds, as its take-out menu lists it
        const laid_game::resumed_run box =
            g.resumed(h.save, std::vector<std::string>{"sp"} + kOpenTheBox +
                                  std::vector<std::string>{"o", "a", "^J"});
        long owed = 0;
        for (const std::string &name : {std::string("長剣"), std::string("林檎")}) {
            SCOPED_TRACE(name);
            const good_seen seen = where_is(now.run, box.run, name);
            EXPECT_EQ(seen.in_pack + seen.elsewhere, 1) << "in the pack:\n"
                                                        << now.run.screen << "in the box:\n"
                                                        << box.run.screen;
            EXPECT_EQ(seen.unpaid, seen.in_pack) << "a good in the pack is on the bill";
            owed += seen.owed;
        }
        // the daggers: the hero's in the pack and his purse as it was, or the keeper's in the box
        // and the price in the purse
        const good_seen daggers = where_is(now.run, box.run, "短剣");
        EXPECT_EQ(daggers.in_pack + daggers.elsewhere, 1) << now.run.screen << box.run.screen;
        EXPECT_EQ(purse(now.run), daggers.in_pack ? 500 : 510) << now.run.screen;
        const laid_game::resumed_run paid = played_through(g, h.save, {"sp", "p"}, {"i"});
        EXPECT_EQ(paid.paniclog, "");
        EXPECT_TRUE(lines_naming(paid.run, "未払い").empty()) << paid.run.screen;
        EXPECT_EQ(purse(paid.run), purse(now.run) - owed) << paid.run.screen;
    }
}

// A punished hero (the scroll on the square south of his stairs) and an air elemental that comes
// to swallow him.
const std::string kEngulfer = "level 1 quiet\n"
                              "hero hp 100\n"
                              "object 22 11 ? punishment\n"
                              "monster 30 12 air elemental\n"
                              "\n\n\n\n\n\n\n\n"
                              "                    ------------\n"
                              "                    |..........|\n"
                              "                    |.<........|\n"
                              "                    |..........|\n"
                              "                    |..>.......|\n"
                              "                    ------------\n";

bool engulfed_view(const game_run &run) {
    return run.screen.find("/-\\") != std::string::npos;
}

TEST(HangupMidway, APunishedHeroHungUpAsHeIsEngulfedIsStillChainedWhenLetOut) {
    const laid_game g{kEngulfer};
    const std::vector<std::string> read = {"sp", "sp", "sp", "sp", "j", ",", "r", "e"};
    std::vector<std::string> keys = read;
    game_run run = g.play(keys);
    for (int i = 0; i < 12 && e2e::top_of(run).find("飲みこんだ") == std::string::npos; i++) {
        keys.push_back("s");
        run = g.play(keys);
    }
    ASSERT_TRUE(e2e::shows(e2e::top_of(run), "飲みこんだ")) << run.screen;
    const auto waits = key_waits(g, keys, [](const std::string &) { return "n"; });
    for (const auto &at : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(at.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(at);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        // waited out inside, the hero is let out with ball and chain at his feet
        std::vector<std::string> on = {"sp"};
        laid_game::resumed_run r = g.resumed(h.save, on);
        for (int i = 0; i < 16 && engulfed_view(r.run); i++) {
            on = on + std::vector<std::string>{"s", "sp", "sp"};
            r = g.resumed(h.save, on);
        }
        ASSERT_FALSE(engulfed_view(r.run)) << r.run.screen;
        const laid_game::resumed_run look = g.resumed(h.save, on + std::vector<std::string>{":"});
        EXPECT_TRUE(e2e::shows(look.run.screen, "鉄の鎖"));
        EXPECT_TRUE(e2e::shows(look.run.screen, "重い鉄球"));
        EXPECT_EQ(look.paniclog, "");
    }
}

// A samurai's bow and a fog cloud in its line: a volley of two arrows, each told as it hits or
// misses; the room's east wall stops what flies on.
const std::string kVolley = three_row_room_with("monster 27 10 hp 1/1 fog cloud\n");

TEST(HangupMidway, EveryWordOfAVolleyIsToldWithTheArrowsLandedSoNoneIsLost) {
    laid_game g{kVolley};
    g.who = "Carl-sam-hum-mal";
    // arrows lying on his way east are picked up as he walks
    g.options = "pettype:none,autopickup,pickup_types:)";
    const std::vector<std::string> fire = {"sp", "sp", "sp", "sp", "w", "c", "f", "l"};
    const game_run fired = g.play(fire);
    ASSERT_TRUE(e2e::shows(e2e::top_of(fired), "2本の和弓の矢を撃った")) << fired.screen;
    const auto waits = key_waits(g, fire, [](const std::string &) { return "n"; });
    ASSERT_GE(waits.size(), 2u) << "the second arrow's word waits on the first's --More--";
    for (const auto &at : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(at.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(at);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        // walked to the wall, every arrow shot is picked up again
        const laid_game::resumed_run walked = played_through(
            g, h.save, std::vector<std::string>{"sp"} + std::vector<std::string>(8, "l"), {"i"});
        EXPECT_TRUE(e2e::shows(walked.run.screen, "38本の+0 和弓の矢")) << walked.run.screen;
        EXPECT_EQ(walked.paniclog, "");
    }
}

// A rogue with two daggers east of the hero, in his line: it throws them both at once, and
// what misses him falls at his feet as what hits him does.
const std::string kRogueWithDaggers = three_row_room_with("hero hp 100\n"
                                                          "monster 30 10 bare rogue\n"
                                                          "object 30 10 carried 2 ) dagger\n");

TEST(HangupMidway, EveryWordOfAMonstersVolleyIsToldWithItsDaggersLandedSoNoneIsLost) {
    const laid_game g{kRogueWithDaggers};
    std::vector<std::string> keys = {"sp", "sp", "sp", "sp"};
    game_run run = g.play(keys);
    for (int i = 0; i < 12 && !e2e::shows(e2e::top_of(run), "2本の短剣を投げた"); i++) {
        keys.push_back("s");
        run = g.play(keys);
    }
    ASSERT_TRUE(e2e::shows(e2e::top_of(run), "2本の短剣を投げた")) << run.screen;
    const auto waits = key_waits(g, keys, [](const std::string &) { return "n"; });
    ASSERT_GE(waits.size(), 2u) << "the second dagger's word waits on the first's --More--";
    for (const auto &at : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(at.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(at);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        // both daggers of the volley lie at the hero's feet
        const laid_game::resumed_run look = g.resumed(h.save, {"sp", ":"});
        EXPECT_TRUE(e2e::shows(look.run.screen, "2本の短剣")) << look.run.screen;
        EXPECT_EQ(look.paniclog, "");
    }
}

// A cursed leather cloak on the hero's stairs and a water nymph that comes to charm it off him.
const std::string kNymphAndACursedCloak =
    three_row_room_with("hero hp 100\n"
                        "object 22 10 cursed [ leather cloak\n"
                        "monster 27 10 water nymph\n");

TEST(HangupMidway, ANymphsCharmHungUpAtItsWordLeavesTheCursedCloakCursed) {
    const laid_game g{kNymphAndACursedCloak};
    // the cloak put on, the hero waits for the nymph; his last act (empty hands) is told on the
    // line the charm then needs, so its word waits on that one's --More--
    std::vector<std::string> keys = {"sp", "sp", "sp", "sp", ",", "W", "e", "s", "s", "s", "x"};
    const game_run before = g.play(keys);
    ASSERT_TRUE(waits_at_more(before)) << before.screen;
    const game_run charmed = g.play(keys + std::vector<std::string>{"sp"});
    ASSERT_TRUE(e2e::shows(e2e::top_of(charmed), "魅了した")) << charmed.screen;
    ASSERT_TRUE(e2e::shows(e2e::top_of(charmed), "クローク")) << charmed.screen;
    const laid_game::hung_up_game h = g.hang_up(keys);
    ASSERT_FALSE(h.save.empty());
    EXPECT_EQ(h.resave_fault, "");
    // restored, the cloak is still worn and still cursed: it will not come off
    const laid_game::resumed_run off = g.resumed(h.save, {"sp", "T", "e"});
    EXPECT_FALSE(e2e::shows(off.run.screen, "をはずした")) << off.run.screen;
    EXPECT_TRUE(e2e::shows(off.run.screen, "呪われ")) << off.run.screen;
    EXPECT_EQ(off.paniclog, "");
}

// The keys that type a text, a space as the key script names it.
std::vector<std::string> typed(const std::string &text) {
    std::vector<std::string> keys;
    for (char c : text) {
        keys.push_back(c == ' ' ? "sp" : std::string(1, c));
    }
    return keys;
}

// A scroll of genocide on the hero's stairs: he names it at length and reads it, and the game is
// saved as it asks what to wipe out, the scroll half read. The restore uses it up and says so in
// a word that takes two lines, and so waits for a key.
const std::string kGenocideToRead = three_row_room_with("object 22 10 ? genocide\n");

TEST(HangupMidway, ARestoreHungUpAtItsWordOfWhatItUsesUpSavesTheGameWithItUsedUpOnce) {
    const laid_game g{kGenocideToRead};
    const std::vector<std::string> read =
        std::vector<std::string>{"sp", "sp", "sp", "sp", ",", "0x23", "n",
                                 "a",  "m",  "e",  "^J", "y", "e"} +
        typed("the-scroll-of-my-fathers-read-in-need") + std::vector<std::string>{"^J", "r", "e"};
    const game_run reading = g.play(read);
    ASSERT_TRUE(e2e::shows(e2e::top_of(reading), "虐殺の巻物だ")) << reading.screen;
    const laid_game::hung_up_game h = g.hang_up(read);
    ASSERT_FALSE(h.save.empty());
    // the restore's word of the scroll it uses up waits on its --More--
    // (a key script of no key: the screen as the first wait shows it)
    const game_run told = g.resumed(h.save, {""}).run;
    ASSERT_TRUE(e2e::shows(told.screen, "処分しま")) << told.screen;
    ASSERT_TRUE(e2e::shows(told.screen, "--More--")) << told.screen;
    // hung up there, the restored game is saved again with the scroll used up, and no file of a
    // game in play is left to recover
    temp_game_dir dir;
    write_file(dir.file(g.save_name()), h.save);
    run_game(g.args(), dir.path(), g.env(dir), "hangup\n");
    const std::string again = read_file(dir.file(g.save_name()));
    ASSERT_FALSE(again.empty()) << "the restore hung up saved nothing";
    EXPECT_NE(again, h.save);
    for (const auto &entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.rfind("Alice.", 0) == 0 && name != g.save_name(), false) << name;
    }
    EXPECT_EQ(e2e::resave_fault(g.args(), dir, g.env(dir), g.save_name()), "")
        << "the game saved so restores as it was saved";
    // restored, it tells of nothing more to use up, and the scroll is in the pack no more
    const laid_game::resumed_run after = g.resumed(again, {"sp", "i"});
    EXPECT_FALSE(e2e::shows(after.run.screen, "処分")) << after.run.screen;
    EXPECT_FALSE(e2e::shows(after.run.screen, "the-scroll")) << after.run.screen;
    EXPECT_TRUE(e2e::shows(after.run.screen, "小盾")) << after.run.screen;
    EXPECT_EQ(after.paniclog, "");
}

// A dark room; a ring of polymorph control, a wand of polymorph, a towel and a rock south of the
// hero's stairs: the towel and the rock stay there, and a new form is shown what lies under it.
const std::string kDarkRoomWithAWand = "level 1 dark quiet\n"
                                       "object 22 11 = polymorph control\n"
                                       "object 22 11 +5 / polymorph\n"
                                       "object 22 11 ( towel\n"
                                       "object 22 11 * rock\n"
                                       "\n\n\n\n\n\n\n\n"
                                       "                    ------------\n"
                                       "                    |..........|\n"
                                       "                    |.<........|\n"
                                       "                    |..........|\n"
                                       "                    |..........|\n"
                                       "                    |..>.......|\n"
                                       "                    ------------\n";

// The squares two steps from the hero's glyph that show as floor: in the dark room only a light
// shows them (the hero saw three of them on his way from the stairs).
int floor_two_steps_from(const game_run &run, char hero) {
    const std::vector<std::string> rows = rows_of(run.screen);
    for (size_t y = 2; y + 4 < rows.size(); y++) {
        const size_t x = rows[y].find(hero, 20);
        if (x == std::string::npos || x > 32) {
            continue;
        }
        int count = 0;
        for (size_t ny = y - 2; ny <= y + 2; ny++) {
            for (size_t nx = x - 2; nx <= x + 2 && nx < rows[ny].size(); nx++) {
                const bool two_steps = ny == y - 2 || ny == y + 2 || nx == x - 2 || nx == x + 2;
                count += two_steps && rows[ny][nx] == '.';
            }
        }
        return count;
    }
    return -1;
}

TEST(HangupMidway, AHangupAsTheHeroTakesAFormThatGivesLightKeepsItsLightToTheNextChange) {
    // (a clock on which the controlled change takes the form asked for)
    laid_game g{kDarkRoomWithAWand};
    g.clock = "1704067202";
    const std::vector<std::string> zap = {"z", "f", "."};
    const std::vector<std::string> start =
        std::vector<std::string>{"sp", "sp", "sp", "sp", "j", "sp", ",",
                                 "a",  "b",  "^J", "P",  "e", "r"} +
        zap + typed("fire vampire") + std::vector<std::string>{"^J"};
    const game_run changed = g.play(start);
    ASSERT_TRUE(e2e::shows(changed.screen, "炎の吸血鬼になった")) << changed.screen;
    // the list of what lies under the new form waits for a key, the form and its light set
    const auto waits = key_waits(g, start, [](const std::string &) { return "n"; });
    ASSERT_GE(waits.size(), 2u) << changed.screen;
    for (const auto &at : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(at.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(at);
        ASSERT_FALSE(h.save.empty());
        EXPECT_EQ(h.resave_fault, "");
        const laid_game::resumed_run lit = played_through(g, h.save, {"sp"}, {});
        EXPECT_GE(floor_two_steps_from(lit.run, 'V'), 8) << "the fire lights the room round him\n"
                                                         << lit.run.screen;
        // a form without light: the fire's light goes with the fire
        const laid_game::resumed_run back = played_through(
            g, h.save,
            std::vector<std::string>{"sp"} + zap + typed("jackal") + std::vector<std::string>{"^J"},
            {"s"});
        EXPECT_TRUE(e2e::shows(back.run.screen, "ジャッカル")) << back.run.screen;
        EXPECT_EQ(back.paniclog, "");
        EXPECT_FALSE(e2e::shows(back.run.screen, "プログラムに障害発生")) << back.run.screen;
    }
}

// A potion of hallucination, two of booze and a sleeping jackal to break one on.
const std::string kVapours = "level 1 quiet\n"
                             "object 22 11 ! hallucination\n"
                             "object 22 11 2 ! booze\n"
                             "monster 23 11 asleep jackal\n"
                             "\n\n\n\n\n\n\n\n"
                             "                    ------------\n"
                             "                    |..........|\n"
                             "                    |.<........|\n"
                             "                    |..........|\n"
                             "                    |..>.......|\n"
                             "                    ------------\n";

TEST(HangupMidway, AKindNamedWhileHallucinatingIsDiscoveredAndItsNameTakenBackQuietly) {
    const laid_game g{kVapours};
    // the hallucination drunk, then a booze wielded and broken on the jackal: the hero, seeing
    // things, names what he breathed
    const std::vector<std::string> asking =
        std::vector<std::string>{"sp", "sp", "sp", "sp", "j", "sp", ",", "a",  "b",  "^J",
                                 "q",  "f",  "sp", "w",  "e", "F",  "l", "sp", "sp", "sp"};
    const game_run asked = g.play(asking);
    ASSERT_TRUE(e2e::shows(asked.screen, "何と名前をつける")) << asked.screen;
    const std::vector<std::string> named = asking + typed("yume") + std::vector<std::string>{"^J"};
    // the discoveries, page by page
    std::string pages;
    std::vector<std::string> paging = named + std::vector<std::string>{"\\"};
    for (int page = 0; page < 4; page++) {
        pages += g.play(paging).screen;
        paging.push_back(">");
    }
    EXPECT_TRUE(e2e::shows(pages, "yume")) << "the name is among the discoveries";
    // the name taken back again: a name of nothing but a space
    const std::vector<std::string> unnamed =
        named + std::vector<std::string>{"0x23", "n", "a", "m", "e", "^J", "n", "e", "sp", "^J"};
    temp_game_dir dir;
    const game_run done =
        run_game(g.args(), dir.path(), g.env(dir), joined(unnamed + std::vector<std::string>{"i"}));
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
    EXPECT_FALSE(e2e::shows(done.screen, "yume")) << done.screen;
    EXPECT_FALSE(e2e::shows(done.screen, "プログラムに障害発生")) << done.screen;
}

// Three potions of oil of three fuels on the hero's stairs (kept apart by their curses), lit one
// turn after another so that all three burn out on one turn.
const std::string kOilForOneTurn = three_row_room_with("object 22 10 blessed fuel 3 ! oil\n"
                                                       "object 22 10 fuel 2 ! oil\n"
                                                       "object 22 10 cursed fuel 1 ! oil\n");

TEST(HangupMidway, EveryWordOfPotionsBurntOutOnOneTurnFindsEachGoneFromThePack) {
    const laid_game g{kOilForOneTurn};
    // picked up (the last laid comes first: e burns one turn, f two, g three), then g, f and e
    // lit in turn; the third word of their burning out waits on a --More--
    const std::vector<std::string> lit = {"sp", "sp", "sp", "sp", ",", "a",  "b", "c", "^J",
                                          "a",  "g",  "sp", "a",  "f", "sp", "a", "e"};
    const auto waits = key_waits(g, lit, [](const std::string &) { return "n"; });
    ASSERT_GE(waits.size(), 3u) << "the last lighting and two words of the burning wait on a key";
    ASSERT_TRUE(
        e2e::shows(g.play(waits[1]).screen, "油瓶の中身は燃え尽きた．  油瓶の中身は燃え尽きた"))
        << g.play(waits[1]).screen;
    for (const auto &at : waits) {
        SCOPED_TRACE("hung up after " + std::to_string(at.size()) + " keys");
        const laid_game::hung_up_game h = g.hang_up(at);
        ASSERT_FALSE(h.save.empty());
        // no burning is left due for the restore to finish: the saves after it hold the same game
        EXPECT_EQ(h.resave_fault, "");
        // a few turns on, every potion has burnt away: none is left in the pack, lit for ever
        // with no fuel, and nothing is told amiss
        const laid_game::resumed_run on = played_through(g, h.save, {"sp"}, {"s", "s", "i"});
        EXPECT_TRUE(lines_naming(on.run, "油").empty()) << on.run.screen;
        EXPECT_EQ(on.paniclog, "");
        EXPECT_FALSE(e2e::shows(on.run.screen, "プログラムに障害発生")) << on.run.screen;
    }
}

// The general store with a potion of a kind not yet known on the floor, the hero's 500 gold on
// his stairs.
const std::string kStoreWithAPotion = e2e::general_store_with("object 41 10 ! fruit juice\n"
                                                              "object 22 10 500 $ gold piece\n");

TEST(HangupMidway, EveryWordOfAnUnpaidPotionBrokenInAShopFindsItChargedAndOffTheBill) {
    // the potion picked up (its price and its line of the pack), then thrown north: it breaks
    // on the floor by the wall beside the hero, or on a jackal's head there; either way its
    // vapour or its splash is told and the kind asks for a name
    const struct {
        const char *what;
        std::string levels;
    } cases[] = {
        {"on the floor", kStoreWithAPotion},
        {"on a monster", kStoreWithAPotion + "monster 41 9 asleep peaceful hp 20/20 jackal\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const laid_game g{c.levels};
        const auto waits =
            key_waits(g, kToThePile + std::vector<std::string>{",", "sp", "t", "e", "k"},
                      [](const std::string &) { return "y"; });
        ASSERT_GE(waits.size(), 3u) << "the breaking, the debt and the vapour wait on a key";
        const game_run asked = g.play(waits.back());
        ASSERT_TRUE(e2e::shows(asked.screen, "名前をつける")) << asked.screen;
        for (const auto &keys : waits) {
            SCOPED_TRACE("hung up after " + std::to_string(keys.size()) + " keys");
            const laid_game::hung_up_game h = g.hang_up(keys);
            ASSERT_FALSE(h.save.empty());
            EXPECT_EQ(h.resave_fault, "");
            // the broken potion is owed as used up, once, and paying it leaves nothing owed and no
            // bill line without its object
            const laid_game::resumed_run paid = played_through(g, h.save, {"sp", "p"}, {"i"});
            EXPECT_EQ(paid.paniclog, "");
            EXPECT_FALSE(e2e::shows(paid.run.screen, "プログラムに障害発生")) << paid.run.screen;
            EXPECT_TRUE(lines_naming(paid.run, "未払い").empty()) << paid.run.screen;
            EXPECT_EQ(purse(paid.run), 500 - 66) << paid.run.screen;
        }
    }
}

} // namespace
