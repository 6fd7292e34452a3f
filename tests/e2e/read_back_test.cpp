// A level read back from its file is the level that was left, whichever way it was read: the
// stairs down and up, a save or a hang-up and the restore, a level teleport away and back. A
// shop's keeper greets, quotes what is picked up, offers for what is dropped and bills, and a hero
// restored inside the shop with goods unpaid still owes them and walks out once he has paid;
// every other link the level holds (a temple's priest, the vault guard, the steed, an engulfer or
// a monster holding the hero, a leashed pet, ball and chain, a lamp lit on the floor, the Wizard)
// is as the hero left it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/laid_rooms.h"
#include "e2e/run_game.h"
#include "e2e/save_bytes.h"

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
    const std::string levels = e2e::store_with_a_wand_of_digging + e2e::level_below;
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

// ---- every other link of the level, each way it is read back ---------------------------------

// One way of reading level 1 back, from the hero standing on its down stairs.
struct reading {
    const char *name;
    enum { stairs, restore, teleport } kind;
    std::string keys; // a restore's: those that end the game
};

const reading kReadings[] = {
    {"the stairs down and up", reading::stairs, ">\nsp\nsp\n<\nsp\nsp\n"},
    {"a save and the restore", reading::restore, "S\ny\n"},
    {"a hang-up and the restore", reading::restore, "hangup\n"},
    {"a level teleport away and back", reading::teleport, "^V\n2\n^J\nsp\nsp\n^V\n1\n^J\nsp\nsp\n"},
};

// What a restored debug-mode game asks first: the return and the welcome told, the save file not
// kept.
const std::string kRestored = "sp\nsp\nsp\nsp\n";

// A small lit room of level 2 whose up stairs lead back.
const std::string kBelow = "level 2 quiet\n"
                           "\n\n\n\n\n\n\n\n"
                           "                    ------------\n"
                           "                    |..........|\n"
                           "                    |.<........|\n"
                           "                    |..........|\n"
                           "                    ------------\n";

// A lit room of level 1: the hero on the up stairs at screen (22, 11), the down stairs at
// (23, 13), the lines given before the map.
std::string room_with(const std::string &lines) {
    return "level 1 quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    |..>.......|\n"
           "                    ------------\n" +
           kBelow;
}

// The keys of a look at the map square (x, y) of the screen, taken from the up stairs at screen
// (22, 11) wherever the hero stands.
std::string look_at(int x, int y) {
    std::string keys = ";\n<\n";
    for (int i = 22; i < x; i++) {
        keys += "l\n";
    }
    for (int i = 22; i > x; i--) {
        keys += "h\n";
    }
    for (int i = 11; i < y; i++) {
        keys += "j\n";
    }
    for (int i = 11; i > y; i--) {
        keys += "k\n";
    }
    return keys + ".\n";
}

// A look at every square of the map rows that shows the character, then the messages.
std::string look_at_every(const std::string &screen, char c) {
    std::string keys;
    const std::vector<std::string> rows = rows_of(screen);
    for (int y = 1; y < int(rows.size()) && y <= 21; y++) {
        for (int x = 0; x < int(rows[size_t(y)].size()); x++) {
            if (rows[size_t(y)][size_t(x)] == c) {
                keys += look_at(x, y);
            }
        }
    }
    return keys + "^P\n";
}

// A state the hero leaves level 1 in, and what he sees of it once the level is read back.
struct link_case {
    const char *what;
    const char *who;
    std::string levels;
    std::string reach; // from the start to the state, the hero left on level 1's down stairs
    bool leaves;       // the state goes along to level 2 and back (else only a restore reads it)
    std::string back;  // after a level teleport, the keys that put the hero on the down stairs
    std::string told;  // what the screen then shows
    std::function<std::string(const std::string &screen)> check; // the keys that show it
};

// The case's game to its state, read back the way given (none: not read back), then `keys`.
played play_case(const link_case &c, const reading *r, const std::string &keys) {
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {
        laid_levels(dir, c.levels), {"MORVANEOPTIONS", "msg_window:r,pettype:none,!autopickup"}};
    const std::vector<std::string> args = {"-D", "-n", "-u", c.who};
    const std::string first = greeting_keys + c.reach;
    played p;
    if (r && r->kind == reading::restore) {
        const game_run left = run_game(args, dir.path(), env, first + r->keys);
        EXPECT_TRUE(left.status == 0 || left.status == 1) << left.out << left.screen;
        p.run = run_game(args, dir.path(), env, kRestored + keys);
    } else {
        const std::string away = !r                             ? ""
                                 : r->kind == reading::teleport ? r->keys + c.back
                                                                : r->keys;
        p.run = run_game(args, dir.path(), env, first + away + keys);
    }
    p.paniclog = read_file(dir.file("paniclog"));
    return p;
}

void expect_shown(const link_case &c, const reading *r) {
    const played before = play_case(c, r, "");
    ASSERT_EQ(before.run.status, 3) << before.run.out << before.run.screen;
    const played after = play_case(c, r, c.check(before.run.screen));
    ASSERT_EQ(after.run.status, 3) << after.run.out << after.run.screen;
    EXPECT_TRUE(e2e::shows(after.run.screen, c.told));
    EXPECT_EQ(after.paniclog, "");
}

std::function<std::string(const std::string &)> keys_only(const std::string &keys) {
    return [keys](const std::string &) { return keys; };
}

const std::string kBackOnTheStairs = "^T\n>\n.\nsp\n";

std::vector<link_case> link_cases() {
    // the temple east of the hero's room, its door at screen (38, 11), the altar of the hero's
    // god in the middle and its priest beside it
    const std::string temple = "level 1 quiet\n"
                               "hero level 5\n"
                               "hero gold 1000\n"
                               "altar 42 11 neutral temple\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------      ---------\n"
                               "                    |..........|      |.......|\n"
                               "                    |.<.>......'######'.......|\n"
                               "                    |..........|      |.......|\n"
                               "                    ------------      ---------\n" +
                               kBelow;
    // a closed vault of two by two, the hero on its up stairs at screen (22, 10) beside the down
    // stairs, a corridor to the south-west for the guard to lead to
    const std::string vault = "level 1 quiet\n"
                              "\n\n\n\n\n\n\n\n"
                              "                    ----\n"
                              "                    |><|\n"
                              "                    |..|\n"
                              "                    ----\n"
                              "\n"
                              "              ##########\n"
                              "              |........|\n"
                              "              |........|\n"
                              "              ----------\n"
                              "vault 21 10\n" +
                              kBelow;
    // the guard arrives on the thirtieth turn in the vault, asks, and is told a name not its
    // master's; the hero, without gold, is to follow it
    const std::string guard_came = named_keys("h40s") + "sp\n" + named_keys("Alice") + "^J\n";
    // rooms of two by two, on both levels, where a pet is always beside the hero
    const std::string closet = "\n\n\n\n\n\n\n\n"
                               "                    ----\n"
                               "                    |<>|\n"
                               "                    |..|\n"
                               "                    ----\n";
    const std::string kennel = "level 1 quiet\n"
                               "monster 22 10 tame little dog\n"
                               "object 21 9 ( leash\n" +
                               closet + "level 2 quiet\n" + closet;
    // the leash picked up (e) and tied to the dog south-east, then one step onto the down stairs
    const std::string leashed = named_keys(",aenl");
    auto the_dog = [](const std::string &screen) {
        std::string keys;
        const std::vector<std::string> rows = rows_of(screen);
        for (int y = 1; y < int(rows.size()) && y <= 21; y++) {
            const size_t x = rows[size_t(y)].find('d');
            if (x != std::string::npos) {
                keys = ";\n";
                // the hero stands in the same closet, one step from the dog at most
                const size_t hero = rows[size_t(y)].find('@');
                const bool above = y > 1 && rows[size_t(y - 1)].find('@') != std::string::npos;
                const std::string &row_of_hero = hero != std::string::npos ? rows[size_t(y)]
                                                 : above                   ? rows[size_t(y - 1)]
                                                                           : rows[size_t(y + 1)];
                const int dy = hero != std::string::npos ? 0 : above ? 1 : -1;
                const int dx = int(x) - int(row_of_hero.find('@'));
                keys += std::string(dx > 0   ? "l\n"
                                    : dx < 0 ? "h\n"
                                             : "") +
                        (dy > 0   ? "j\n"
                         : dy < 0 ? "k\n"
                                  : "") +
                        ".\n";
            }
        }
        return keys;
    };
    return {
        {"a temple's priest", "tolmen-val-hum-fem-neu", temple, named_keys("ll"), true,
         kBackOnTheStairs, "「巡礼者よ，おまえは神聖なる地にいる！」",
         keys_only(named_keys(std::string(15, 'l')) + "^P\n")},
        {"a vault's guard yet to come", "tolmen-val-hum-fem-neu", vault, named_keys("h20s"), true,
         kBackOnTheStairs, "「見ない顔だな，おまえは誰だ？」",
         keys_only(named_keys("40s") + "sp\n")},
        // (a level teleport takes the hero out of the vault, and the guard leaves at that)
        {"a vault's guard waiting to lead the hero out", "tolmen-val-hum-fem-neu", vault,
         guard_came, false, "", "「繰り返す！私についてこい！」",
         keys_only(named_keys("nssss") + "^P\n")},
        {"the pony ridden", "tolmen-kni-hum-fem",
         room_with("hero level 20\nmonster 23 10 tame pony\nobject 23 10 worn ( saddle\n"),
         // mounted east, the debug game's offer to make sure of it taken, then down to the stairs
         named_keys("#ride~lyjj"), true, "", "子馬に乗っている", keys_only(";\n.\n")},
        {"swallowed by a dust vortex", "tolmen-val-hum-fem-neu",
         room_with("hero hp 100\nmonster 25 11 dust vortex\n"), "s\nsp\ns\nsp\ns\nsp\n", false, "",
         "|@|", keys_only("")},
        {"held by a lichen", "tolmen-val-hum-fem-neu",
         room_with("hero hp 100\nmonster 23 10 lichen\n"), repeat_key("s\nsp", 20), false, "",
         "地衣類，あなたを掴まえている", keys_only(";\nl\n.\n")},
        {"a pet on the leash (the leash)", "tolmen-val-hum-fem-neu", kennel, leashed, true, "",
         "引き綱(結びつけている)", keys_only("i\n")},
        {"a pet on the leash (the pet)", "tolmen-val-hum-fem-neu", kennel, leashed, true, "",
         "紐で結ばれている", the_dog},
        // the scroll south of the stairs picked up (e) and read, then one step onto the stairs
        {"ball and chain dragged", "tolmen-val-hum-fem-neu",
         room_with("hero hp 100\nobject 22 11 ? punishment\n"), named_keys("j,re_n"), true,
         kBackOnTheStairs, "0_@", keys_only(named_keys("lll"))},
        // the lamp south of the stairs picked up (e), lit, and left lit on the down stairs,
        // which it hides from the teleport's cursor: the hero is put there from the up stairs
        {"a lamp lit on the floor", "tolmen-val-hum-fem-neu",
         room_with("object 22 11 fuel 30 ( oil lamp\n"), named_keys("j,ae_nde_"), true,
         "^T\n<\nj\nj\nl\n.\nsp\n", "ランプ(光っている)", keys_only(":\n")},
        {"a lamp lit on the floor, its fuel burnt", "tolmen-val-hum-fem-neu",
         room_with("object 22 11 fuel 30 ( oil lamp\n"), named_keys("j,ae_nde_"), true,
         "^T\n<\nj\nj\nl\n.\nsp\n", "ランプをみつけた", keys_only(named_keys("40s:"))},
        // the Wizard made beside the hero on the down stairs comes along and back
        {"the Wizard of Yendor", "tolmen-val-hum-fem-neu",
         room_with("hero level 30\nhero hp 500\n"),
         named_keys("jn") + "^G\n" + named_keys("Wizard_of_Yendor") + "^J\n", true, "",
         "(イェンダーの魔法使い",
         [](const std::string &screen) { return look_at_every(screen, '@'); }},
    };
}

TEST(LinksReadBackE2e, EveryLinkOfALevelReadBackEachWayIsAsTheHeroLeftIt) {
    for (const link_case &c : link_cases()) {
        SCOPED_TRACE(c.what);
        {
            SCOPED_TRACE("not read back");
            expect_shown(c, nullptr);
        }
        for (const reading &r : kReadings) {
            if (r.kind != reading::restore && !c.leaves) {
                continue;
            }
            SCOPED_TRACE(r.name);
            expect_shown(c, &r);
        }
    }
}

// ---- shop damage through a save ------------------------------------------------------------

// The shop's east wall dug through and paid for, the game saved one to eight turns later: each
// moment from the hole still new to the keeper's repair falling due and done in play. A restore
// reads the level back as it was left, however old the damage: the saves before and after it
// hold the same game (the hole still a hole, the damage still to mend), and the keeper mends it
// in play, on the hero's return by the stairs, as he would have.
TEST(ShopsReadBackE2e, ARestoreLeavesTheDamageAsSavedAndTheKeeperMendsItInPlay) {
    const std::string levels = e2e::store_with_a_wand_of_digging + e2e::level_below;
    const std::vector<std::string> args = {"-D", "-u", "tolmen-val-hum-fem"};
    // (the restores without the news, so that a hang-up at the first key meets the restored game)
    const std::vector<std::string> again = {"-D", "-n", "-u", "tolmen-val-hum-fem"};
    const std::string dug =
        greeting_keys + keys_of("l,") + keys_of(std::string(17, 'l')) + keys_of("zel") + "y\nsp\n";
    for (int waited = 1; waited <= 8; waited++) {
        SCOPED_TRACE(waited);
        temp_game_dir dir;
        const std::map<std::string, std::string> env = {
            laid_levels(dir, levels), {"MORVANEOPTIONS", "pettype:none,!autopickup"}};
        const game_run saved = run_game(args, dir.path(), env,
                                        dug + keys_of(std::string(size_t(waited), 's')) + "S\ny\n");
        ASSERT_TRUE(saved.status == 0 || saved.status == 1) << saved.out << saved.screen;
        EXPECT_EQ(e2e::resave_fault(again, dir, env, "tolmen.sav"), "");
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
    // saved with the repair due and not yet made, then played on: the stairs down and, six turns
    // later, up again; from the down stairs the wall stands whole
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, levels),
                                                    {"MORVANEOPTIONS", "pettype:none,!autopickup"}};
    run_game(args, dir.path(), env, dug + keys_of("sssss") + "S\ny\n");
    const game_run back =
        run_game(args, dir.path(), env,
                 kRestored + "^V\n2\n^J\n^T\n<\n.\n" + keys_of(std::string(6, 's')) + keys_of("<"));
    ASSERT_EQ(back.status, 3) << back.out;
    const std::vector<std::string> rows = rows_of(back.screen);
    ASSERT_GT(rows.size(), 11u);
    ASSERT_GT(rows[11].size(), 46u) << back.screen;
    EXPECT_EQ(rows[11][24], '@') << "on the down stairs\n" << back.screen;
    EXPECT_EQ(rows[11][46], '|') << back.screen;
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}

} // namespace
