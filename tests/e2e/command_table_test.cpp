// Every key of the command table pressed in a new game: each one either does something the
// player sees (a message, a prompt, a menu, a change on the map, a turn passing) or says that
// the command is not available yet, and then uses no turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/run_game.h"

namespace {

// One row pairs a key with the name of its handler. The name is plain text and calls nothing: the
// test prints it in the failure trace and compares it with "doredraw" to pick out the redraw keys.
struct table_key {
    // A control key is written "^B", the space bar "sp" and a meta key as a hex byte. That byte is
    // the letter's code with the high bit set: 0xe1 is 'a' (0x61) plus 0x80.
    const char *script; // the key as the key script writes it
    const char *handler;
};

// The rows of the command table, in its order. The number pad is on, so that the letters
// and control keys that are directions otherwise reach the table too.
const table_key kTable[] = {{"^B", "playersteal"},
                            {"^C", "wiz_gain_ac"},
                            {"^D", "dokick"},
                            {"^E", "wiz_detect"},
                            {"^F", "wiz_map"},
                            {"^G", "wiz_genesis"},
                            {"^I", "wiz_identify"},
                            {"^J", "wiz_gain_level"},
                            {"^L", "doredraw"},
                            {"^N", "wiz_toggle_invulnerability"},
                            {"^O", "wiz_where"},
                            {"^P", "doprev_message"},
                            {"^Q", "done2"},
                            {"^R", "doredraw"},
                            {"^S", "dosave"},
                            {"^T", "dotele"},
                            {"^V", "wiz_level_tele"},
                            {"^W", "wiz_wish"},
                            {"^X", "doattributes"},
                            {"^Y", "polyatwill"},
                            {"a", "doapply"},
                            {"A", "doddoremarm"},
                            {"0xe1", "doorganize"},
                            {"0xe2", "playersteal"},
                            {"c", "doclose"},
                            {"C", "do_mname"},
                            {"0xe3", "dotalk"},
                            {"d", "dodrop"},
                            {"D", "doddrop"},
                            {"0xe4", "dodip"},
                            {"e", "doeat"},
                            {"E", "doengrave"},
                            {"0xe5", "enhance_weapon_skill"},
                            {"f", "dofire"},
                            {"0xe6", "doforce"},
                            {"h", "dohelp"},
                            {"i", "ddoinv"},
                            {"I", "dotypeinv"},
                            {"0xe9", "doinvoke"},
                            {"j", "dojump"},
                            {"0xea", "dojump"},
                            {"k", "dokick"},
                            {"0xeb", "enhance_weapon_skill"},
                            {"K", "dolistvanq"},
                            {"l", "doloot"},
                            {"0xec", "doloot"},
                            {"0xed", "domonability"},
                            {"N", "ddocall"},
                            {"0xee", "ddocall"},
                            {"o", "doopen"},
                            {"O", "doset"},
                            {"0xef", "dosacrifice"},
                            {"p", "dopay"},
                            {"P", "doputon"},
                            {"0xf0", "dopray"},
                            {"q", "dodrink"},
                            {"Q", "dowieldquiver"},
                            {"0xf1", "done2"},
                            {"r", "doread"},
                            {"R", "doremring"},
                            {"0xf2", "dorub"},
                            {"s", "dosearch"},
                            {"S", "dosave"},
                            {"0xf3", "dosit"},
                            {"t", "dothrow"},
                            {"T", "dotakeoff"},
                            {"0xf4", "dotech"},
                            {"u", "dountrap"},
                            {"0xf5", "dountrap"},
                            {"v", "doversion"},
                            {"V", "dohistory"},
                            {"0xf6", "doextversion"},
                            {"w", "dowield"},
                            {"W", "dowear"},
                            {"0xf7", "dowipe"},
                            {"x", "doswapweapon"},
                            {"X", "enter_explore_mode"},
                            {"0xf9", "polyatwill"},
                            {"z", "dozap"},
                            {"Z", "docast"},
                            {"<", "doup"},
                            {">", "dodown"},
                            {"/", "dowhatis"},
                            {"&", "dowhatdoes"},
                            {"?", "dohelp"},
                            {"0xbf", "doextlist"},
                            {"!", "dosh"},
                            {".", "donull"},
                            {"sp", "donull"},
                            {",", "dopickup"},
                            {":", "dolook"},
                            {";", "doquickwhatis"},
                            {"^", "doidtrap"},
                            {"\\", "dodiscovered"},
                            {"@", "dotogglepickup"},
                            {"`", "dotogglelang"},
                            {"0xb2", "dotwoweapon"},
                            {"~", "domenusystem"},
                            {")", "doprwep"},
                            {"[", "doprarm"},
                            {"=", "doprring"},
                            {"\"", "dopramulet"},
                            {"(", "doprtool"},
                            {"*", "doprinuse"},
                            {"$", "doprgold"},
                            {"+", "dovspell"},
                            {"#", "doextcmd"},
                            {"_", "dotravel"}};

// This must stay the same, byte for byte, as the answer the game gives; the check below only
// notices an unbuilt command by finding this text in the top row.
const char kNotBuilt[] = "そのコマンドはまだ使えない．";

// The turn counter of the status line ("歩:n"), or -1.
long turn_of(const std::string &screen) {
    // The label's size counts bytes: in UTF-8 it is three for the character and one for the colon,
    // so the digits begin four bytes after the match.
    const std::string mark = "歩:";
    // The last match counts, so the same label in a message higher up is not taken for the
    // counter.
    size_t at = screen.rfind(mark);
    // stol stops at the first character that is no digit, so the rest of the screen may follow:
    // "歩:12" and a new line give 12. A label with no number after it makes stol throw, which fails
    // the calling test.
    return at == std::string::npos ? -1 : std::stol(screen.substr(at + mark.size()));
}

// The base game and the games for single keys all start here with the same arguments and options,
// which is what makes their screens comparable. Callers pass a fresh directory for each game.
game_run press(const temp_game_dir &dir, const std::string &keys) {
    // The "time" option puts the counter that turn_of reads on the screen. Without a pet, no pet's
    // move can change the map and pass for an effect of the key.
    return run_game({"-n", "-@", "-u", "Alice"}, dir.path(),
                    {{"MORVANEOPTIONS", "number_pad:1,time,pettype:none"}}, keys);
}

// A base game that gets only the opening "sp" is the yardstick. Each row then gets its own game
// with the same opening and one key more, and a difference from the base is put down to that key.
// A failed EXPECT lets the loop go on to the next key, while a failed ASSERT ends the whole test.
TEST(CommandTable, EveryKeyDoesSomethingThePlayerSees) {
    // Adding or dropping a row stops the compile until this number is changed too, so a row cannot
    // get lost unnoticed.
    static_assert(sizeof kTable / sizeof kTable[0] == 108, "the table has 108 rows");
    temp_game_dir base_dir;
    game_run base = press(base_dir, "sp\n");
    // Status 3 is what a run returns when the script is used up and the game is still going, so
    // there is a live screen to compare with.
    ASSERT_EQ(base.status, 3) << base.out;
    const long base_turn = turn_of(base.screen);
    // turn_of gives -1 when the label is missing; a base without a counter would make the turn
    // comparisons below meaningless.
    ASSERT_GE(base_turn, 1) << base.screen;
    for (const table_key &k : kTable) {
        SCOPED_TRACE(std::string(k.script) + " " + k.handler);
        // Made inside the loop, so that files left by one key, such as a save from "S", are not
        // there when the next game starts.
        temp_game_dir dir;
        // Nothing follows the key, so a prompt or menu it opens is still on the screen when the
        // run stops.
        game_run run = press(dir, std::string("sp\n") + k.script + "\n");
        if (run.status != 3) {
            // the key ended the game at once: that is doing something, if it ended cleanly
            EXPECT_TRUE(run.status == 0 || run.status == 1) << run.out;
            // For a game that has ended the exit status is the whole check; its screen is not held
            // against the base.
            continue;
        }
        std::vector<std::string> rows = rows_of(run.screen);
        ASSERT_FALSE(rows.empty());
        const long turn = turn_of(run.screen);
        // every command of the table is built: none answers that it is not
        EXPECT_EQ(rows[0].find(kNotBuilt), std::string::npos);
        // a redraw draws the screen as it already stands
        const bool redraw = std::string(k.handler) == "doredraw";
        // One sign is enough. A redraw is let through first because its success looks just like
        // the base. A key that prints nothing and leaves the map alone still counts if it takes a
        // turn, for instance when the counter goes from 1 to 2.
        const bool seen =
            redraw || !rows[0].empty() || run.screen != base.screen || turn != base_turn;
        EXPECT_TRUE(seen) << "the key did nothing the player could see:\n" << run.screen;
    }
}

// The list of what this build has names nothing it does not have yet.
TEST(CommandTable, VersionListsOnlyWhatTheGameHas) {
    temp_game_dir dir;
    // 0xf6 is 'v' (0x76) with the high bit set, the doextversion row of the table.
    game_run run = press(dir, "sp\n0xf6\n");
    ASSERT_EQ(run.status, 3) << run.out;
    // The heading has to be there first, since the checks for absent words would also hold on an
    // unrelated or empty screen.
    EXPECT_NE(run.screen.find("この版のMorvaneに組み込まれている機能："), std::string::npos)
        << run.screen;
    EXPECT_NE(run.screen.find("レベルファイル"), std::string::npos) << run.screen;
    // The words are looked for on the whole screen, so one that turns up outside the list fails as
    // well.
    for (const char *missing : {"セーブ", "骨", "スコア", "チェックポイント", "VGA"}) {
        EXPECT_EQ(run.screen.find(missing), std::string::npos) << missing << "\n" << run.screen;
    }
}

} // namespace
