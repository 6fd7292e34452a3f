// Nothing the player has is lost to a closed terminal: a hangup at any question a monster or a
// keeper asks, and at any key read right after a game starts or is restored, saves a game that
// restores and saves again the same; a vault guard cut short in his question asks it again. All
// through the binary, on laid levels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/laid_rooms.h"
#include "e2e/run_game.h"
#include "e2e/save_bytes.h"

namespace {

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

bool shows(const game_run &run, const std::string &text) {
    return run.screen.find(text) != std::string::npos;
}

// The general store with 500 gold on the hero's stairs.
const std::string kShop = e2e::general_store + "object 22 10 500 $ gold piece\n";
// The gold picked up, along the corridor into the shop's doorway.
const std::string kToShop = ",llllllllllllllll";
// Both goods picked up, each price told.
const std::string kShopping = kToShop + "lll,_j,_";

const char *const kValkyrie = "Alice-val-hum-fem";
const std::string kNoPet = "pettype:none";

// Games of one hero on laid levels without the news, each in a directory of its own, played by
// keys (one a character, as named_keys spells them) after the welcome.
struct prompt_game {
    std::string who, levels, options;

    std::vector<std::string> args() const {
        return {"-n", "-u", who};
    }
    std::map<std::string, std::string> env(const temp_game_dir &dir) const {
        return {laid_levels(dir, levels), {"MORVANEOPTIONS", options}};
    }
    game_run play(const temp_game_dir &dir, const std::string &keys,
                  const std::string &more = "") const {
        return run_game(args(), dir.path(), env(dir), greeting_keys + named_keys(keys) + more);
    }
    // A game resumed from the bytes of a save, played by `keys` (key script lines).
    game_run resumed(const std::string &save, const std::string &bytes,
                     const std::string &keys) const {
        temp_game_dir dir;
        write_file(dir.file(save), bytes);
        return run_game(args(), dir.path(), env(dir), keys);
    }
};

TEST(SaveAtAQuestion, AHangupAtAnyQuestionOfAMonsterOrKeeperSavesAGameThatRestoresTheSame) {
    struct question_case {
        const char *label;
        const char *who;
        std::string levels;
        std::string options;
        std::string keys;  // from the welcome to the question
        const char *asked; // on the screen while it waits
    };
    const std::string oracle = small_room_with("hero gold 2000\nmonster 23 10 peaceful Oracle\n");
    const std::string gypsy = small_room_with("hero gold 100\nmonster 23 10 peaceful gypsy\n");
    const question_case cases[] = {
        {"the vault guard asks the hero's name", kValkyrie, e2e::vault_with_corridor,
         "msg_window:r," + kNoPet, "hl40s_", "「見ない顔だな，おまえは誰だ？」"},
        {"the keeper asks whether to bill item by item", kValkyrie, kShop, kNoPet + ",!autopickup",
         "_" + kShopping + "p", "個別に勘定しますか？"},
        {"the keeper asks the price of each in turn", kValkyrie, kShop, kNoPet + ",!autopickup",
         "_" + kShopping + "py", "買いますか？"},
        {"the keeper offers a price for the hero's dagger", kValkyrie, kShop,
         kNoPet + ",!autopickup", "_" + kToShop + "lldb_", "売りますか？"},
        {"the keeper asks for the wall dug through", kValkyrie, e2e::store_with_a_wand_of_digging,
         kNoPet + ",!autopickup", "_l,lllllllllllllllllzel", "損害だ！」払いますか？"},
        {"the priest asks for a gift", kValkyrie, e2e::temple_beside_the_stairs, kNoPet,
         "_#chat~h_", "お金をいくら与える？"},
        {"the hero is asked before attacking the peaceful priest", kValkyrie,
         e2e::temple_beside_the_stairs, kNoPet, "_h", "本当にオーディンの僧侶を攻撃するの？"},
        {"a demon prince asks his toll", kValkyrie,
         small_room_with("hero gold 500\nmonster 22 10 peaceful Geryon\n"), kNoPet, "sssss__",
         "お金をいくら与える？"},
        {"the oracle offers a minor consultation", kValkyrie, oracle, kNoPet, "_#chat~l",
         "低位の神託で満足とするか？"},
        {"the oracle offers a major one", kValkyrie, oracle, kNoPet, "_#chat~ln",
         "高位の神託を望むか？"},
        {"the fortune-teller asks the stake", kValkyrie, gypsy, kNoPet, "_#chat~l_m",
         "幾ら賭ける？"},
        {"the fortune-teller asks for a card, the stake named", kValkyrie, gypsy, kNoPet,
         "_#chat~l_m30~_", "カードを選んでください："},
        {"an incubus asks to take off the shield", "Carol-pri-hum-fem",
         small_room_with("object 23 10 = adornment\nmonster 27 10 incubus\n"), kNoPet,
         "lssss_______", "「盾を取っていい，あなた？」"},
    };
    for (const question_case &c : cases) {
        SCOPED_TRACE(c.label);
        const prompt_game g{c.who, c.levels, c.options};
        temp_game_dir look;
        const game_run waiting = g.play(look, c.keys);
        ASSERT_TRUE(shows(waiting, c.asked)) << waiting.screen;
        const std::string who = c.who;
        const std::string save = who.substr(0, who.find('-')) + ".sav";
        temp_game_dir dir;
        g.play(dir, c.keys, "hangup\n");
        ASSERT_TRUE(exists(dir.file(save)));
        const std::string bytes = read_file(dir.file(save));
        EXPECT_EQ(e2e::resave_fault(g.args(), dir, g.env(dir), save), "");
        // and the game goes on from there
        const game_run on = g.resumed(save, bytes, "^[\n^[\n");
        EXPECT_FALSE(shows(on, "壊れている")) << on.screen;
        EXPECT_TRUE(shows(on, "地下:1")) << on.screen;
    }
}

TEST(SaveAtAQuestion, AVaultGuardCutShortInHisQuestionAsksItAgainAndActsOnTheAnswer) {
    const prompt_game g{kValkyrie, e2e::vault_with_corridor, "msg_window:r," + kNoPet};
    temp_game_dir dir;
    g.play(dir, "hl40s_", "hangup\n");
    ASSERT_TRUE(exists(dir.file("Alice.sav")));
    const std::string bytes = read_file(dir.file("Alice.sav"));
    // the return told, the welcome, and a turn waited in the vault: he asks again
    const std::string back = "sp\nsp\ns\n";
    const game_run asked = g.resumed("Alice.sav", bytes, back);
    EXPECT_TRUE(shows(asked, "「見ない顔だな，おまえは誰だ？」")) << asked.screen;
    // the owner's name sends him away as ever; any other is told to follow him out
    const game_run owner = g.resumed("Alice.sav", bytes, back + "talvoris\n^J\n");
    EXPECT_TRUE(shows(owner, "「いや，こりゃ，えーと，お騒がせした．」")) << owner.screen;
    const game_run follow = g.resumed("Alice.sav", bytes, back + "Bob\n^J\n");
    EXPECT_TRUE(shows(follow, "「知らんな．」")) << follow.screen;
    EXPECT_TRUE(shows(follow, "私の後についてきなさい．")) << follow.screen;
}

TEST(SaveAnyMoment, AHangupAtAnyKeyReadRightAfterAStartOrARestoreLosesNothing) {
    // the game to restore: a few steps into the pile room, then saved
    const std::string level = small_room_with("object 24 10 ) dagger\n");
    struct start_case {
        const char *label;
        bool news; // without -n the news come first, before the game is read or made
        bool restored;
        int keys_before; // keys read before the hangup
    };
    const start_case cases[] = {
        {"a restore without the news, at its first key", false, true, 0},
        {"a restore without the news, at its second key", false, true, 1},
        {"a restore without the news, at its third key", false, true, 2},
        {"a restore after the news, at the news", true, true, 0},
        {"a restore after the news, at its first key after them", true, true, 1},
        {"a restore after the news, at its second key after them", true, true, 2},
        {"a new game without the news, at its first key", false, false, 0},
        {"a new game without the news, at its second key", false, false, 1},
        {"a new game after the news, at its first key after them", true, false, 1},
    };
    for (const start_case &c : cases) {
        SCOPED_TRACE(c.label);
        temp_game_dir dir;
        std::vector<std::string> args = {"-u", kValkyrie};
        if (!c.news) {
            args.insert(args.begin(), "-n");
        }
        const std::map<std::string, std::string> env = {laid_levels(dir, level),
                                                        {"MORVANEOPTIONS", kNoPet}};
        std::string first;
        if (c.restored) {
            run_game(args, dir.path(), env, greeting_keys + "sp\nl\nl\nS\ny\n");
            ASSERT_TRUE(exists(dir.file("Alice.sav")));
            first = read_file(dir.file("Alice.sav"));
        }
        run_game(args, dir.path(), env, repeat_key("^[", c.keys_before) + "hangup\n");
        if (!c.restored && !exists(dir.file("Alice.sav"))) {
            // hung up before the game was made: nothing is left to stand in the next one's way
            EXPECT_FALSE(exists(dir.file("Alice.0")));
            continue;
        }
        ASSERT_TRUE(exists(dir.file("Alice.sav"))) << "the game is in no save file";
        EXPECT_FALSE(exists(dir.file("Alice.0"))) << "the game's level files are left behind";
        if (c.restored) {
            EXPECT_EQ(e2e::save_difference(e2e::decoded_save(first),
                                           e2e::decoded_save(read_file(dir.file("Alice.sav")))),
                      "");
        }
        // restored without the news, so that the hangups come after the restore
        EXPECT_EQ(e2e::resave_fault({"-n", "-u", kValkyrie}, dir, env, "Alice.sav"), "");
    }
}

} // namespace
