// Wielding, the alternate weapon and the quiver through the real binary, on a room laid by hand
// with the weapons lying under the hero.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "e2e/save_bytes.h"
#include "run_game.h"

namespace {

// The hero starts on the up stairs at (22, 11) over a cursed long sword, with a stack of darts
// east of it.
const std::string armoury = stairs_room_with("object 22 11 cursed ) long sword\n"
                                             "object 23 11 5 ) dart\n");

game_run play(const std::string &name, const std::string &keys) {
    return play_timed(name, armoury, keys);
}

} // namespace

// The turn counter of the status line.
long turn_of(const std::string &screen) {
    size_t at = screen.find("歩:");
    return at == std::string::npos ? -1 : std::atol(screen.c_str() + at + std::strlen("歩:"));
}

TEST(WieldE2e, WieldingSwappingAndQuiveringSayWhatTheyDidAndTakeTheirTime) {
    // the Valkyrie holds her spear 'a' with her small shield 'c' on, and has torches as the
    // alternate weapon when the clock gave her any; she picks up the cursed long sword and the
    // darts
    const std::string fetch = ",l,h";
    const game_run pack = play("Val-val-hum-fem", fetch + "i");
    ASSERT_EQ(pack.status, 3) << pack.out;
    const std::string cursed(1, letter_of(pack.screen, "長剣"));
    const std::string darts(1, letter_of(pack.screen, "5本のダーツ"));
    const bool torches = letter_of(pack.screen, "松明") != 0;
    struct row {
        std::string keys;
        std::string top; // on the message line (a blessing the clock gave may come before it)
        int moves;       // turns past the fetching
    };
    const row rows[] = {
        {"w" + cursed, "長剣はあなたの手に癒着してしまった！", 1},
        {"w" + cursed + "wa", "あなたは長剣を手に構えた！", 1},
        {"w" + cursed + "x", "あなたは長剣を手に構えた！", 1},
        {"w" + cursed + "w-", "あなたは長剣を手に構えた！", 1},
        // the spear goes to the alternate slot, the torches (if any) coming to hand first
        {torches ? "x_" : "x",
         std::string(torches ? "a - " : "あなたは手を空けた．  a - ") +
             "+1 槍(予備の武器;装備していない)．",
         1},
        {"w-", "あなたは手を空けた．", 1},
        {"w-w-", "あなたはすでに何も手に持っていない．", 1},
        {"wa", "あなたはすでにそれを構えている！", 0},
        {"Q" + darts, darts + " - 5本のダーツ(装填している)．", 0},
        {"Qa", "それはすでに武器として使われている！", 0},
        {"Qc", "あなたはそれは矢筒には入らない！", 0},
        {"Q-", "矢筒はすでに空だ！", 0},
        {"Q" + darts + "Q-", "矢筒を空にした．", 0},
    };
    long start = turn_of(play("Val-val-hum-fem", fetch).screen);
    ASSERT_GT(start, 0);
    for (const row &r : rows) {
        SCOPED_TRACE(r.keys);
        game_run run = play("Val-val-hum-fem", fetch + r.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(top_row(run).find(r.top), std::string::npos) << run.screen;
        EXPECT_EQ(turn_of(run.screen), start + r.moves) << run.screen;
    }
}

TEST(WieldE2e, EnhanceListsTheSkillsUnderTheirHeadingsAndTakesNoTime) {
    game_run first = play("Val-val-hum-fem", "#enhance~");
    ASSERT_EQ(first.status, 3) << first.out;
    std::vector<std::string> rows = rows_of(first.screen);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].find("現在のスキル："), std::string::npos) << first.screen;
    EXPECT_NE(first.screen.find("戦いのスキル"), std::string::npos) << first.screen;
    EXPECT_NE(first.screen.find("武器のスキル"), std::string::npos) << first.screen;
    // the Valkyrie's kit makes her dagger and spear skills Basic
    EXPECT_NE(first.screen.find("短剣     [入門者]"), std::string::npos) << first.screen;
    game_run second = play("Val-val-hum-fem", "#enhance~>");
    ASSERT_EQ(second.status, 3) << second.out;
    EXPECT_NE(second.screen.find("魔法のスキル"), std::string::npos) << second.screen;

    game_run after = play("Val-val-hum-fem", "#enhance~\x1b");
    ASSERT_EQ(after.status, 3) << after.out;
    EXPECT_EQ(turn_of(after.screen), 1) << after.screen;
}

TEST(WieldE2e, TwoWeaponCombatWithNothingHeldAndSwitchedOffAgain) {
    // the archeologist lets go of his whip, takes up his alternate tool and lets go of it too
    const std::string empty_handed = "w-x_w-";
    game_run on = play("Arc-arc-hum-mal", empty_handed + "#twoweapon~");
    ASSERT_EQ(on.status, 3) << on.out;
    EXPECT_EQ(top_row(on), "あなたは両手持ちで戦闘することにした．") << on.screen;
    game_run off = play("Arc-arc-hum-mal", empty_handed + "#twoweapon~#twoweapon~");
    ASSERT_EQ(off.status, 3) << off.out;
    EXPECT_EQ(top_row(off), "あなたは右手に持ち替えた．") << off.screen;
    EXPECT_EQ(turn_of(off.screen), turn_of(on.screen)) << off.screen;
}

TEST(WieldE2e, TwoWeaponCombatWithOnlyTheAlternateWeaponSaysWhatItHoldsAndWhenItStops) {
    // the Valkyrie takes her shield off, puts her daggers by as the alternate weapon and holds
    // nothing in her fighting hand
    const std::string alternate_only = "Twbx_w-";
    game_run on = play("Val-val-hum-fem", alternate_only + "#twoweapon~");
    ASSERT_EQ(on.status, 3) << on.out;
    EXPECT_EQ(top_row(on), "あなたは武器と右手で戦闘することにした．") << on.screen;
    game_run off = play("Val-val-hum-fem", alternate_only + "#twoweapon~#twoweapon~");
    ASSERT_EQ(off.status, 3) << off.out;
    EXPECT_EQ(top_row(off), "あなたは何も手にしていない．") << off.screen;
    EXPECT_EQ(turn_of(off.screen), turn_of(on.screen)) << off.screen;
}

// Fighting with two weapons outlives a save: the samurai who takes up his short sword beside his
// katana is still at it after a hang-up and a restore, which saves the same game again (the
// restore wielded the katana anew and so ended the two-weapon fighting).
TEST(WieldE2e, TwoWeaponCombatComesBackFromASave) {
    const std::vector<std::string> args = {"-n", "-u", "Sam-sam-hum-mal"};
    temp_game_dir seen;
    const game_run on = run_game(args, seen.path(), laid_env(seen, armoury),
                                 greeting_keys + named_keys("#twoweapon~"));
    ASSERT_EQ(on.status, 3) << on.out;
    ASSERT_NE(on.screen.find("あなたは二刀流で戦闘することにした．"), std::string::npos)
        << on.screen;
    temp_game_dir dir;
    const std::map<std::string, std::string> env = laid_env(dir, armoury);
    run_game(args, dir.path(), env, greeting_keys + named_keys("#twoweapon~") + "hangup\n");
    EXPECT_EQ(e2e::resave_fault(args, dir, env, "Sam.sav"), "");
}

TEST(WieldE2e, TwoWeaponCombatIsRefusedBehindAShieldOrWithoutTheSkill) {
    // the knight behind his shield holds his long sword, and his lance too once he has put the
    // sword by as the alternate weapon and taken the lance up
    struct row {
        const char *keys;
        const char *top;
    };
    const row rows[] = {
        {"xwb#twoweapon~", "あなたは盾を持っている間は二刀流はできない．"},
        {"#twoweapon~", "あなたは盾を持っている間は二本以上の武器は使えない．"},
        {"w-#twoweapon~", "あなたは盾を持っている間は両手による戦闘はできない．"},
        // the cavewoman may not learn two weapons
        {nullptr, "洞窟人は二刀流を同時に扱えない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.top);
        game_run run =
            r.keys ? play("Kay-kni-hum-mal", r.keys) : play("Cav-cav-hum-fem", "#twoweapon~");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_row(run), r.top) << run.screen;
    }
}

TEST(WieldE2e, ABoomerangCaughtAgainRejoinsTheAlternateStackAndTheGameSavesWithIt) {
    // three boomerangs under the Valkyrie, made her alternate weapon, one of them thrown east:
    // caught again, it is one of the three of the alternate slot once more, and the game saved
    // then restores and saves again the same
    std::string levels = "level 1 quiet\nobject 40 10 3 ) boomerang\n\n\n\n\n";
    levels += "                    -----------------------------------------\n";
    for (int row = 5; row <= 15; row++) {
        levels +=
            std::string("                    |") +
            (row == 10 ? std::string(19, '.') + "<" + std::string(19, '.') : std::string(39, '.')) +
            "|\n";
    }
    levels += "                    -----------------------------------------\n";
    const std::vector<std::string> args = {"-n", "-u", "Val-val-hum-fem"};
    int caught = 0;
    for (long clock = 1704067200; clock < 1704067200 + 8; clock++) {
        SCOPED_TRACE(clock);
        // a boomerang caught again joins its stack when thrown things are not kept apart
        auto env_of = [&](const temp_game_dir &dir) {
            return std::map<std::string, std::string>{
                laid_levels(dir, levels),
                {"MORVANEOPTIONS", "pettype:none,!pickup_thrown"},
                {"MORVANE_CLOCK", std::to_string(clock)}};
        };
        temp_game_dir look;
        const game_run pack = run_game(args, look.path(), env_of(look), greeting_keys + ",\ni\n");
        const char letter = letter_of(pack.screen, "3本のブーメラン");
        ASSERT_NE(letter, 0) << pack.screen;
        const std::string b(1, letter);
        const std::string throw_one = greeting_keys + named_keys(",w" + b + "xt" + b + "l__");
        temp_game_dir seen;
        const game_run thrown = run_game(args, seen.path(), env_of(seen), throw_one + "i\n");
        ASSERT_EQ(thrown.status, 3) << thrown.out << thrown.screen;
        if (thrown.screen.find("3本のブーメラン(予備の武器") != std::string::npos) {
            caught++;
        }
        EXPECT_EQ(read_file(seen.file("paniclog")), "");
        temp_game_dir dir;
        run_game(args, dir.path(), env_of(dir), throw_one + "x\nhangup\n");
        EXPECT_EQ(e2e::resave_fault(args, dir, env_of(dir), "Val.sav"), "");
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
    EXPECT_GT(caught, 1) << "caught again on some clocks";
}

// The rows of an inventory shown on the screen that name a slot, in order.
std::vector<std::string> slot_rows(const std::string &screen) {
    std::vector<std::string> rows;
    for (const std::string &row : rows_of(screen)) {
        if (row.find(" - ") != std::string::npos && row.find("(") != std::string::npos) {
            rows.push_back(row.substr(row.find_first_not_of(' ')));
        }
    }
    return rows;
}

TEST(WieldE2e, EverySlotFilledComesBackFromASaveAndEmptiesAsBefore) {
    // the Valkyrie puts on a ring of gain strength, an amulet and lenses, quivers her daggers
    // and makes her spear the alternate weapon; hung up there, the game comes back with each in
    // its slot, saves again the same, and the ring taken off takes its strength along
    const std::string levels = stairs_room_with("object 23 11 +2 = gain strength\n"
                                                "object 24 11 \" amulet of ESP\n"
                                                "object 25 11 ( lenses\n");
    const std::vector<std::string> args = {"-n", "-u", "Val-val-hum-fem"};
    temp_game_dir look;
    const game_run pack =
        run_game(args, look.path(), laid_env(look, levels), greeting_keys + named_keys("l,l,l,i"));
    const std::string ring(1, letter_of(pack.screen, "の指輪"));
    const std::string amulet(1, letter_of(pack.screen, "の魔除け"));
    const std::string lenses(1, letter_of(pack.screen, "レンズ"));
    const std::string daggers(1, letter_of(pack.screen, "短剣"));
    const std::string dress = greeting_keys + named_keys("l,l,l,P" + ring + "lP" + amulet + "P" +
                                                         lenses + "Q" + daggers + "x");
    temp_game_dir seen;
    const game_run dressed = run_game(args, seen.path(), laid_env(seen, levels), dress + "i\n");
    const std::vector<std::string> before = slot_rows(dressed.screen);
    ASSERT_EQ(before.size(), 6u) << dressed.screen;
    temp_game_dir dir;
    run_game(args, dir.path(), laid_env(dir, levels), dress + "hangup\n");
    EXPECT_EQ(e2e::resave_fault(args, dir, laid_env(dir, levels), "Val.sav"), "");
    const std::string bytes = read_file(dir.file("Val.sav"));
    auto resumed = [&](const std::string &keys) {
        temp_game_dir again;
        write_file(again.file("Val.sav"), bytes);
        return run_game(args, again.path(), laid_env(again, levels), keys);
    };
    const game_run back = resumed("sp\nsp\ni\n");
    EXPECT_EQ(slot_rows(back.screen), before) << back.screen;
    const std::string worn_status = rows_of(back.screen).at(22);
    const game_run off = resumed("sp\nsp\nR\n" + ring + "\n");
    EXPECT_NE(rows_of(off.screen).at(22), worn_status) << "the strength it gave goes with it";
    EXPECT_TRUE(slot_rows(off.screen).empty());
    EXPECT_EQ(read_file(dir.file("paniclog")), "");
}
