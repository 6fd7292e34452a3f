// A hang-up at any key a step waits for, half way through carrying something from one place to
// another, saves a game in which nothing is lost or doubled and nothing is told as a program
// error: a pick-up of several goods in a shop, their payment, putting goods into a shop's box and
// taking them out again, a punished hero engulfed, a change into a form that gives light. Each
// step is played to every key it waits for, hung up there, and the game restored is looked at as
// a player would: the pack, the floor, the box, the purse, and the keeper paid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

    std::vector<std::string> args() const {
        return {"-n", "-u", kValkyrie};
    }
    std::map<std::string, std::string> env(const temp_game_dir &dir) const {
        return {laid_levels(dir, levels),
                {"MORVANEOPTIONS", "pettype:none,!autopickup"},
                {"MORVANE_CLOCK", clock}};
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
        hung_up_game h{read_file(dir.file("Alice.sav")), ""};
        if (h.save.empty()) {
            h.resave_fault = "no save";
            return h;
        }
        h.resave_fault = e2e::resave_fault(args(), dir, env(dir), "Alice.sav");
        return h;
    }
    // The game of the save resumed and played by the keys, with what reached the panic log.
    struct resumed_run {
        game_run run;
        std::string paniclog;
    };
    resumed_run resumed(const std::string &save, const std::vector<std::string> &keys) const {
        temp_game_dir dir;
        write_file(dir.file("Alice.sav"), save);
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
const std::string kStore = "level 1 quiet\n"
                           "\n\n\n\n\n\n\n\n"
                           "                    ------------      ---------\n"
                           "                    |..........|      |.......|\n"
                           "                    |.<........'######'.......|\n"
                           "                    |..........|      |.......|\n"
                           "                    ------------      ----'----\n"
                           "shop 40 10 bare general\n"
                           "object 41 10 ( blindfold\n"
                           "object 41 10 ) long sword\n"
                           "object 41 10 % apple\n"
                           "object 22 10 500 $ gold piece\n";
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

// The store with an empty box on the square of two goods.
const std::string kStoreWithABox = "level 1 quiet\n"
                                   "\n\n\n\n\n\n\n\n"
                                   "                    ------------      ---------\n"
                                   "                    |..........|      |.......|\n"
                                   "                    |.<........'######'.......|\n"
                                   "                    |..........|      |.......|\n"
                                   "                    ------------      ----'----\n"
                                   "shop 40 10 bare general\n"
                                   "object 41 10 ( large box\n"
                                   "object 41 10 ) long sword\n"
                                   "object 41 10 % apple\n"
                                   "object 22 10 500 $ gold piece\n";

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

} // namespace
