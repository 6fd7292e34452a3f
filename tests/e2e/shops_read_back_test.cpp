// A shop whose level is read back from its file is the shop that was left, whichever way it was
// read: the stairs down and up, a save or a hang-up and the restore, a level teleport away and
// back. Its keeper greets, quotes what is picked up, offers for what is dropped and bills; a hero
// restored inside it with goods unpaid still owes them, and walks out once he has paid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/laid_rooms.h"
#include "e2e/run_game.h"

namespace {

// The hero's room (up stairs at screen (22, 11), down stairs at (24, 11)) joined by a corridor
// to a general store whose keeper's door is at screen column 38: two daggers lie three steps
// inside it, a long sword one row below them.
const std::string kStore = "level 1 quiet\n"
                           "hero gold 500\n"
                           "\n\n\n\n\n\n\n\n"
                           "                    ------------      ---------\n"
                           "                    |..........|      |.......|\n"
                           "                    |.<.>......'######'.......|\n"
                           "                    |..........|      |.......|\n"
                           "                    ------------      ----'----\n"
                           "shop 40 10 bare general\n"
                           "object 41 10 2 ) dagger\n"
                           "object 41 11 ) long sword\n";

std::string keys_of(const std::string &chars) {
    return named_keys(chars);
}

const std::string kToDoor = keys_of(std::string(16, 'l'));
const std::string kIntoTheGoods = keys_of("lll,");

// One way of reading the level back. A way that restores plays its first game to `leave`, which
// ends it, and the rest in the restored game; the others play on.
struct way {
    const char *name;
    bool debug;        // the level teleport is a debug-mode command
    bool restores;     // `leave` ends the game: a save or a hang-up
    std::string leave; // from the first key the hero may take
};

const std::vector<std::string> kHero = {"-n", "-u", "Alice-val-hum-fem"};
const std::vector<std::string> kDebugHero = {"-D",    "-n", "-p",     "valkyrie", "-r",
                                             "human", "-g", "female", "-u",       "tolmen"};

// The ways away from the stairs and back to them, the level read each time.
const std::vector<way> &ways_from_the_stairs() {
    static const std::vector<way> all = {
        {"the stairs down and up", false, false, keys_of("ll><hh")},
        {"a save and the restore", false, true, keys_of("Sy")},
        {"a hang-up and the restore", false, true, "hangup\n"},
        // the teleport back lands anywhere on the level, the shop too: the hero is put back
        // on the stairs
        {"a level teleport away and back", true, false, "^V\n2\n^J\n^V\n1\n^J\nsp\n^T\n<\n.\n"},
    };
    return all;
}

struct played {
    game_run run;
    std::string paniclog;
};

// The game of the way, from the start to `leave`, then `keys`.
played play(const way &w, const std::string &before, const std::string &keys) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, kStore),
                                                    {"MORVANEOPTIONS", "pettype:none,!autopickup"}};
    const std::vector<std::string> &who = w.debug ? kDebugHero : kHero;
    played p;
    if (w.restores) {
        const game_run first = run_game(who, dir.path(), env, greeting_keys + before + w.leave);
        EXPECT_TRUE(first.status == 0 || first.status == 1) << first.out << first.screen;
        // the return told, then the welcome back
        p.run = run_game(who, dir.path(), env, "sp\nsp\n" + keys);
    } else {
        p.run = run_game(who, dir.path(), env, greeting_keys + before + w.leave + keys);
    }
    p.paniclog = read_file(dir.file("paniclog"));
    return p;
}

bool holds(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

// The number after `before` on the screen; -1 when the text is not there.
long number_after(const game_run &run, const std::string &before) {
    size_t at = run.screen.find(before);
    return at == std::string::npos ? -1 : std::atol(run.screen.c_str() + at + before.size());
}

TEST(ShopsReadBackE2e, AShopLevelReadBackEachWayGreetsQuotesOffersAndBills) {
    for (const way &w : ways_from_the_stairs()) {
        SCOPED_TRACE(w.name);
        const played greeted = play(w, "", kToDoor);
        ASSERT_EQ(greeted.run.status, 3) << greeted.run.out << greeted.run.screen;
        EXPECT_TRUE(holds(greeted.run, "の雑貨屋に")) << greeted.run.screen;
        EXPECT_FALSE(holds(greeted.run, "廃虚")) << greeted.run.screen;

        const played quoted = play(w, "", kToDoor + kIntoTheGoods);
        const long price = number_after(quoted.run, "短剣は1つたったの金貨");
        EXPECT_GT(price, 0) << quoted.run.screen;

        const played offered = play(w, "", kToDoor + kIntoTheGoods + keys_of("_db_"));
        EXPECT_TRUE(holds(offered.run, "あなたの短剣に金貨10枚の値をつけた．売りますか？"))
            << offered.run.screen;

        const played paid = play(w, "", kToDoor + kIntoTheGoods + keys_of("_db_n_py"));
        EXPECT_EQ(number_after(paid.run, "2本の短剣を金貨"), 2 * price) << paid.run.screen;
        EXPECT_EQ(paid.paniclog, "");
    }
}

// Restored inside the shop with two daggers unpaid: they are still on the bill, the long sword
// picked up next is quoted, a dagger thrown and lying on the shop's floor again goes off the bill,
// his own daggers dropped are offered for, the rest is paid, and the keeper lets him out.
TEST(ShopsReadBackE2e, AHeroRestoredInsideAShopStillOwesPaysAndWalksOut) {
    const std::string unpaid = kToDoor + kIntoTheGoods + "sp\n";
    for (const way &w : ways_from_the_stairs()) {
        if (!w.restores) {
            continue;
        }
        SCOPED_TRACE(w.name);
        const played pack = play(w, unpaid, keys_of("i"));
        ASSERT_EQ(pack.run.status, 3) << pack.run.out << pack.run.screen;
        EXPECT_TRUE(holds(pack.run, "e - 2本の短剣(未払い，10ゴールド)")) << pack.run.screen;

        const played quoted = play(w, unpaid, keys_of("j,"));
        EXPECT_TRUE(holds(quoted.run, "長剣はたったの金貨20枚だ．」")) << quoted.run.screen;

        const std::string thrown = keys_of("j,_tel");
        const played offered = play(w, unpaid, thrown + keys_of("_db_"));
        EXPECT_TRUE(holds(offered.run, "あなたの短剣に金貨10枚の値をつけた．売りますか？"))
            << offered.run.screen;

        const played paid = play(w, unpaid, thrown + keys_of("_db_n_pn"));
        EXPECT_TRUE(holds(paid.run, "あなたは短剣を金貨5枚で買った．")) << paid.run.screen;
        EXPECT_TRUE(holds(paid.run, "あなたは長剣を金貨20枚で買った．")) << paid.run.screen;

        // from the long sword's square to the door and the corridor outside it
        const played out = play(w, unpaid, thrown + keys_of("_db_n_pn___khhhh"));
        const std::vector<std::string> rows = rows_of(out.run.screen);
        ASSERT_GT(rows.size(), 11u);
        EXPECT_EQ(rows[11].find('@'), 37u) << out.run.screen;
        EXPECT_EQ(out.paniclog, "");
    }
}

// The shop's east wall dug through and paid for, the hero gone at once to the level below: when
// he comes back up six turns later, the keeper has mended it while he was away (as the level was
// read), and from the down stairs, which look through both doors, the wall stands whole on his
// arrival, not mended before his eyes.
TEST(ShopsReadBackE2e, DamageOldEnoughIsMendedAsTheShopLevelIsReadBack) {
    const std::string levels = e2e::store_with_a_wand_of_digging +
                               "level 2 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.<.>......|\n"
                               "                    |..........|\n"
                               "                    ------------\n";
    // the wand taken up on the way (e), the hero beside the keeper's post at (40, 11)
    const std::string dug =
        greeting_keys + keys_of("l,") + keys_of(std::string(17, 'l')) + keys_of("zel") + "y\nsp\n";
    const std::string below = "^V\n2\n^J\n^T\n<\n.\n";
    for (int waited : {0, 6}) {
        SCOPED_TRACE(waited);
        temp_game_dir dir;
        const game_run run =
            run_game({"-D", "-u", "tolmen-val-hum-fem"}, dir.path(),
                     {laid_levels(dir, levels), {"MORVANEOPTIONS", "pettype:none,!autopickup"}},
                     dug + below + keys_of(std::string(size_t(waited), 's')) + keys_of("<"));
        ASSERT_EQ(run.status, 3) << run.out;
        const std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_GT(rows.size(), 11u);
        ASSERT_GT(rows[11].size(), 46u) << run.screen;
        EXPECT_EQ(rows[11][24], '@') << "on the down stairs\n" << run.screen;
        // back too soon, the hole is still there
        EXPECT_EQ(rows[11][46], waited ? '|' : '.') << run.screen;
        EXPECT_EQ(rows[0].find("壁の穴がふさがった"), std::string::npos) << run.screen;
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
}

} // namespace
