// Command input: reading counts, prefixes and keys, dispatching them through the key table,
// the repeat and push-back queues, directions, questions and travel.
#include "core/cmd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "core/u_init.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/pager.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/version.h"
#include "platform/pckeys.h"
#include "platform/pcsys.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

// Turns the player's keys into commands and runs them. rkelm() reads a new command into in_line,
// or takes one given as text, and dispatch() tries the special keys, then movement and prefixes,
// then cmdlist. Keys come through readchar(), which empties readchar_queue first, then replayed or
// pushed keys, then asks the window. savech() records the keys of a command so that the repeat key
// can replay them while in_doagain is set. Handlers return 0 when no time passes, which clears
// flags.turn_used and multi. Menus, extended commands and mouse clicks lead to the same handlers.
constexpr char ESC = 27;
constexpr char DOAGAIN = 1; // ^A

// Keeps the low five bits, as the control key does: 'd' is 0x64 and becomes 4.
constexpr unsigned char C(char c) {
    return static_cast<unsigned char>(c & 0x1f);
}
// Sets the top bit: 'd', 0x64, becomes 0xE4. Such keys exceed 127, so they have to be compared as
// unsigned char or they would turn negative.
constexpr unsigned char M(char c) {
    return static_cast<unsigned char>(c | 0x80);
}

// Whether a row may be used while the hero is buried.
constexpr bool NB = false; // not while buried
constexpr bool OK = true;  // allowed while buried

} // namespace

// ---- the key table ---------------------------------------------------------------------------

constexpr command_row cmdlist[CMDLIST_ROWS + 1] = {
    {C('b'), NB, playersteal, nullptr},                // ^B
    {C('c'), OK, wiz_gain_ac, nullptr},                // ^C
    {C('d'), NB, dokick, nullptr},                     // ^D
    {C('e'), OK, wiz_detect, nullptr},                 // ^E
    {C('f'), OK, wiz_map, nullptr},                    // ^F
    {C('g'), OK, wiz_genesis, nullptr},                // ^G
    {C('i'), OK, wiz_identify, nullptr},               // ^I
    {C('j'), OK, wiz_gain_level, nullptr},             // ^J
    {C('l'), OK, doredraw, nullptr},                   // ^L
    {C('n'), OK, wiz_toggle_invulnerability, nullptr}, // ^N
    {C('o'), OK, wiz_where, nullptr},                  // ^O
    {C('p'), OK, doprev_message, nullptr},             // ^P
    {C('q'), OK, done2, nullptr},                      // ^Q
    {C('r'), OK, doredraw, nullptr},                   // ^R
    {C('s'), OK, dosave, nullptr},                     // ^S
    {C('t'), OK, dotele, nullptr},                     // ^T
    {C('v'), OK, wiz_level_tele, nullptr},             // ^V
    {C('w'), OK, wiz_wish, nullptr},                   // ^W
    {C('x'), OK, doattributes, nullptr},               // ^X
    {C('y'), OK, polyatwill, nullptr},                 // ^Y
    {'a', NB, doapply, nullptr},                       // apply
    {'A', NB, doddoremarm, nullptr},                   // take off several
    {M('a'), OK, doorganize, nullptr},                 // adjust
    {M('b'), NB, playersteal, nullptr},                // borrow
    {'c', NB, doclose, nullptr},                       // close
    {'C', OK, do_mname, nullptr},                      // call a monster
    {M('c'), OK, dotalk, nullptr},                     // chat
    {'d', NB, dodrop, nullptr},                        // drop
    {'D', NB, doddrop, nullptr},                       // drop several
    {M('d'), NB, dodip, nullptr},                      // dip
    {'e', NB, doeat, nullptr},                         // eat
    {'E', NB, doengrave, nullptr},                     // engrave
    {M('e'), OK, enhance_weapon_skill, nullptr},       // enhance
    {'f', NB, dofire, nullptr},                        // fire
    {M('f'), NB, doforce, nullptr},                    // force
    {'h', OK, dohelp, nullptr},                        // help
    {'i', OK, ddoinv, nullptr},                        // inventory
    {'I', OK, dotypeinv, nullptr},                     // inventory by class
    {M('i'), OK, doinvoke, nullptr},                   // invoke
    {'j', NB, dojump, nullptr},                        // jump
    {M('j'), NB, dojump, nullptr},                     // jump
    {'k', NB, dokick, nullptr},                        // kick
    {M('k'), OK, enhance_weapon_skill, nullptr},       // enhance
    {'K', OK, dolistvanq, nullptr},                    // vanquished
    {'l', NB, doloot, nullptr},                        // loot
    {M('l'), NB, doloot, nullptr},                     // loot
    {M('m'), OK, domonability, nullptr},               // monster ability
    {'N', OK, ddocall, nullptr},                       // name
    {M('n'), OK, ddocall, nullptr},                    // name
    {'o', NB, doopen, nullptr},                        // open
    {'O', OK, doset, nullptr},                         // options
    {M('o'), NB, dosacrifice, nullptr},                // offer
    {'p', NB, dopay, nullptr},                         // pay
    {'P', NB, doputon, nullptr},                       // put on
    {M('p'), OK, dopray, nullptr},                     // pray
    {'q', NB, dodrink, nullptr},                       // quaff
    {'Q', NB, dowieldquiver, nullptr},                 // quiver
    {M('q'), OK, done2, nullptr},                      // quit
    {'r', NB, doread, nullptr},                        // read
    {'R', NB, doremring, nullptr},                     // remove accessory
    {M('r'), NB, dorub, nullptr},                      // rub
    {'s', OK, dosearch, "捜す"},                       // search
    {'S', OK, dosave, nullptr},                        // save
    {M('s'), NB, dosit, nullptr},                      // sit
    {'t', NB, dothrow, nullptr},                       // throw
    {'T', NB, dotakeoff, nullptr},                     // take off
    {M('t'), OK, dotech, nullptr},                     // technique
    {'u', NB, dountrap, nullptr},                      // untrap
    {M('u'), NB, dountrap, nullptr},                   // untrap
    {'v', OK, doversion, nullptr},                     // version
    {'V', OK, dohistory, nullptr},                     // history
    {M('v'), OK, doextversion, nullptr},               // compile options
    {'w', NB, dowield, nullptr},                       // wield
    {'W', NB, dowear, nullptr},                        // wear
    {M('w'), NB, dowipe, nullptr},                     // wipe
    {'x', NB, doswapweapon, nullptr},                  // swap weapons
    {'X', OK, enter_explore_mode, nullptr},            // explore mode
    {M('y'), NB, polyatwill, nullptr},                 // change form
    {'z', NB, dozap, nullptr},                         // zap
    {'Z', OK, docast, nullptr},                        // cast
    {'<', NB, doup, nullptr},                          // up
    {'>', NB, dodown, nullptr},                        // down
    {'/', OK, dowhatis, nullptr},                      // what is
    {'&', OK, dowhatdoes, nullptr},                    // what does
    {'?', OK, dohelp, nullptr},                        // help
    {M('?'), OK, doextlist, nullptr},                  // extended command list
    {'!', OK, dosh, nullptr},                          // shell
    {'.', OK, donull, "休憩する"},                     // rest
    {' ', OK, donull, "休憩する"},                     // rest
    {',', NB, dopickup, nullptr},                      // pick up
    {':', OK, dolook, nullptr},                        // look here
    {';', OK, doquickwhatis, nullptr},                 // what is there
    {'^', OK, doidtrap, nullptr},                      // identify trap
    {'\\', OK, dodiscovered, nullptr},                 // discoveries
    {'@', OK, dotogglepickup, nullptr},                // autopickup
    {'`', OK, dotogglelang, nullptr},                  // look in English
    {M('2'), NB, dotwoweapon, nullptr},                // two weapons
    {'~', OK, domenusystem, nullptr},                  // command menus
    {')', OK, doprwep, nullptr},                       // weapon in use
    {'[', OK, doprarm, nullptr},                       // armour worn
    {'=', OK, doprring, nullptr},                      // rings worn
    {'"', OK, dopramulet, nullptr},                    // amulet worn
    {'(', OK, doprtool, nullptr},                      // tools in use
    {'*', OK, doprinuse, nullptr},                     // everything in use
    {'$', OK, doprgold, nullptr},                      // gold
    {'+', OK, dovspell, nullptr},                      // spells known
    {'#', OK, doextcmd, nullptr},                      // extended command
    {'_', OK, dotravel, nullptr},                      // travel
    {0, OK, nullptr, nullptr},                         // end
};

namespace {

// Runs while compiling and counts the rows in front of the one with key 0, where lookups stop too.
constexpr int count_cmdlist_rows() {
    int n = 0;
    while (cmdlist[n].key != 0) {
        n++;
    }
    return n;
}
// With too few rows the rest of the array would quietly fill with zeros and still build, so the
// count is checked against the constant here.
static_assert(count_cmdlist_rows() == CMDLIST_ROWS, "the key table has 108 rows");

} // namespace

// ---- directions and answer sets ----------------------------------------------------------------

const char sdir[] = "hykulnjb><";
// Holds the same directions at the same positions as sdir, so one index serves either keypad
// setting and the three tables below.
const char ndir[] = "47896321><";
// Indices 0 to 7 go round the compass from west, with y growing downwards: 'u' is at index 3,
// which gives (1, -1). The even ones are the straight directions, which confdir relies on; 8 and 9
// are down and up.
const signed char xdir[10] = {-1, -1, 0, 1, 1, 1, 0, -1, 0, 0};
const signed char ydir[10] = {0, -1, -1, -1, 0, 1, 1, 1, 0, 0};
const signed char zdir[10] = {0, 0, 0, 0, 0, 0, 0, 0, 1, -1};

const char ynchars[] = "yn";
const char ynqchars[] = "ynq";
const char ynaqchars[] = "ynaq";
const char ynNaqchars[] = "yn#aq";
const char quitchars[] = " \r\n\033";
// Capital letters whose control keys help_dir explains only in debug mode.
const char wiz_only_list[] = "EFGIOVW";

// ---- key state -------------------------------------------------------------------------------

char pushq[KEYQ_SIZE];
// Keys are written at phead and read at ptail. The queue does not wrap round: used slots become
// free only when a 0 sets both back to the start.
int phead = 0, ptail = 0;
char saveq[KEYQ_SIZE];
// Likewise for the recorded keys; a replay rewinds only stail, so the same command can be repeated
// again and again.
int shead = 0, stail = 0;
int in_doagain = 0;
// The count last typed, kept so that the repeat key can run the command with the same count.
int last_multi = 0;
char in_line[IN_LINE_SIZE];
// Unread keys produced by a click or a travel pick. It points into their static storage, and the
// empty string means that nothing is waiting.
const char *readchar_queue = "";
int (*timed_occ_fn)() = nullptr;
// How many more times rkelm runs repeat_char without reading a key.
int repeat_hit = 0;
char repeat_char = 0;

namespace {

// The one key a travel pick leaves for the next command.
const char travel_cmd[2] = {static_cast<char>(CMD_TRAVEL), 0};

int unmeta(int c) {
    return c & 0x7f;
}

bool is_meta(int c) {
    return (c & 0x80) != 0;
}

// A key given back with pushch is waiting. A 0 queued by a reset reads as no key, but it never
// hides a key pushed after it.
bool pushed_key_ready() {
    for (int i = ptail; i < phead; i++) {
        if (pushq[i]) {
            return true;
        }
    }
    return false;
}

// Whether a direction key of the current keypad setting; NUL never is.
const char *direction_in(char key) {
    // strchr would find the terminator for NUL and give index 10, one past the end of the
    // direction tables.
    if (key == 0) {
        return nullptr;
    }
    return std::strchr(iflags.number_pad ? ndir : sdir, key);
}

void clear_messages() {
    win_clear_qzwindow(WIN_MESSAGE);
}

// Writes how the player would type a key: itself, ^X, M-x or M-^X; no byte written is one the
// screen takes as a control.
int spell_key(char *out, unsigned char key) {
    int n = 0;
    if (is_meta(key)) {
        out[n++] = 'M';
        out[n++] = '-';
        key = static_cast<unsigned char>(unmeta(key));
    }
    // The meta bit is already off here, so 0x84 arrives as 4, and 4 + 64 is 'D': the result is
    // M-^D. One key takes at most four bytes.
    if (key < 32) {
        out[n++] = '^';
        out[n++] = static_cast<char>(key + 64);
        return n;
    }
    out[n++] = static_cast<char>(key);
    return n;
}

void bad_command(const char *cmd, bool prefix_seen) {
    char spelled[16];
    int n = 0;
    // A key starts only while fewer than 7 bytes are written and adds at most 4, so the text stays
    // within 10 bytes of the 16.
    for (const char *p = cmd; *p && n < 7; p++) {
        n += spell_key(spelled + n, static_cast<unsigned char>(*p));
    }
    spelled[n] = '\0';
    bool shown = false;
    // After a prefix the likely mistake is the direction, so the direction help comes first; the
    // plain message is used when help is off or its window could not be made.
    if (prefix_seen && iflags.cmdassist) {
        shown = help_dir(0, "無効な方向指定です．") != 0;
    }
    if (!shown) {
        Norep("'%s'コマンド？", spelled);
    }
    flags.turn_used = 0;
    multi = 0;
}

void drop_command() {
    flags.turn_used = 0;
    multi = 0;
}

// Reads a new command into in_line: the count, the command key and the key after a prefix.
void read_command() {
    // Set by a zero typed before any other digit of the count. It turns the whole command into an
    // escape below.
    bool prezero = false;
    flags.no_pickup = 0;
    multi = 0;
    flags.turn_used = 1;
    flush_screen(1);

    int key = readchar();
    // With the number pad on, digits are movement keys, so a count has to be introduced by 'n'.
    bool counting = !iflags.number_pad;
    if (iflags.number_pad && key == 'n') {
        counting = true;
        key = readchar();
    }
    if (counting) {
        while (digit(static_cast<char>(key))) {
            if (key == '0' && multi == 0) {
                prezero = true;
            }
            // Worked out in long and held at 32767: 3276 followed by 8 would be 32768 and is cut
            // to 32767.
            long next = 10L * multi + (key - '0');
            multi = next >= 32767 ? 32767 : static_cast<int>(next);
            // A single digit is not echoed; the running count appears from the second digit on.
            if (multi >= 10) {
                clear_messages();
                pline("数: %d", multi);
                win_mark_synch();
            }
            last_multi = multi;
            key = readchar();
        }
    }

    if (key == ESC) {
        clear_messages();
        last_multi = 0;
    } else if (key == DOAGAIN || in_doagain) {
        // The repeat key, and a command being replayed, take the earlier count instead of storing
        // a new one.
        multi = last_multi;
    } else {
        last_multi = multi;
        // The 0 empties the recording and the push-back queue, so it has to come before the new
        // command's first key is saved.
        savech(0);
        savech(static_cast<char>(key));
    }

    // The run about to start uses up one of the count: 20 typed leaves 19 to follow. save_cm
    // points at in_line so that those runs can use the same text.
    if (multi) {
        multi--;
        save_cm = in_line;
    } else {
        save_cm = nullptr;
    }

    in_line[0] = static_cast<char>(key);
    in_line[1] = '\0';
    // These keys mean nothing alone, so the key after them is read at once and recorded with them;
    // a replay then finds both.
    if (key == 'g' || key == 'G' || key == 'm' || key == 'M' || key == 'F' ||
        (iflags.number_pad && (key == '5' || key == '-'))) {
        int second = readchar();
        savech(static_cast<char>(second));
        in_line[1] = static_cast<char>(second);
        in_line[2] = '\0';
    }
    clear_messages();
    if (prezero) {
        // The replacement waits until the key after a prefix has been read, so that key does not
        // turn into a command of its own.
        in_line[0] = ESC;
    }
    repeat_char = in_line[0];
}

// Compares unsigned keys, so meta rows can match, and returns null for a key that has no row.
const command_row *command_row_for(unsigned char key) {
    for (const command_row *row = cmdlist; row->key; row++) {
        if (row->key == key) {
            return row;
        }
    }
    return nullptr;
}

// Looks the key up in the table and runs its handler; a result of 0 spends no time.
void run_table_command(const char *cmd, bool prefix_seen) {
    unsigned char key = static_cast<unsigned char>(*cmd);
    const command_row *row = nullptr;
    // Space is an unknown command unless the option makes it rest.
    if (key != ' ' || flags.rest_on_space) {
        row = command_row_for(key);
    }
    if (!row) {
        bad_command(cmd, prefix_seen);
        return;
    }
    int res;
    if (u_buried() && !row->buried_ok) {
        You("埋まっている時にそんなことはできない！");
        res = 0;
    } else {
        // A row with a text and a remaining count becomes an occupation that carries out the rest,
        // while the first run happens right below. An occupation already set is left alone.
        if (row->text && !occupation && multi) {
            set_occupation(row->handler, row->text, multi);
        }
        res = row->handler();
    }
    // A command that took no time also gives up its count, or it would be tried again for nothing.
    if (!res) {
        flags.turn_used = 0;
        multi = 0;
    }
}

// Escape, the repeat key and the null keys each end the dispatch by themselves; true when one
// did.
bool dispatch_special_key(unsigned char key) {
    if (key == static_cast<unsigned char>(ESC)) {
        // Escape opens the menus only when no count was typed. A menu command that took time ends
        // here with the turn kept; a closed menu or a free command falls through to the cancel
        // below.
        if (multi == 0 && flags.menu_on_esc && domenusystem()) {
            return true;
        }
        drop_command();
        return true;
    }
    if (key == DOAGAIN && !in_doagain && saveq[0]) {
        // While this is set, readchar takes its keys from saveq and savech records nothing, so the
        // replay cannot overwrite what it is reading. It also keeps a repeat key inside the replay
        // from starting another.
        in_doagain = 1;
        stail = 0;
        rkelm(nullptr);
        in_doagain = 0;
        return true;
    }
    if (key == 0 || key == 0xff) {
        win_qzbell();
        flags.turn_used = 0;
        return true;
    }
    return false;
}

// What the first key, and the one after a prefix, make of the command.
enum class key_move { table, walk, rush, prefix, done };

// A prefix key with a direction after it is a movement; without one it is only a prefix.
key_move prefixed_move(char *cmd, unsigned char prefix) {
    switch (prefix) {
    case 'F':
        // movecmd also sets u.dx, u.dy and u.dz, so a successful test has already aimed the move.
        if (!movecmd(cmd[1])) {
            return key_move::prefix;
        }
        flags.force_fight = 1;
        return key_move::walk;
    case 'm':
        // A vertical key makes movecmd return 0 but leaves u.dz set, so it has to be told apart
        // from a key that is no direction.
        if (!movecmd(cmd[1]) && !u.dz) {
            return key_move::prefix;
        }
        flags.run_style = 0;
        flags.no_pickup = 1;
        if (!u.dz) {
            return key_move::walk;
        }
        // Moving between levels is a table command, so the prefix is dropped: "m<" becomes "<",
        // still with pick-up turned off.
        cmd[0] = cmd[1];
        cmd[1] = '\0';
        return key_move::table;
    case 'M':
        // The second key may be a capital here, as for 'G'; it is lowered before the lookup.
        if (!movecmd(lowc(cmd[1]))) {
            return key_move::prefix;
        }
        flags.run_style = 1;
        flags.no_pickup = 1;
        return key_move::rush;
    case 'g':
        if (!movecmd(cmd[1])) {
            return key_move::prefix;
        }
        flags.run_style = 2;
        return key_move::rush;
    default: // 'G'
        if (!movecmd(lowc(cmd[1]))) {
            return key_move::prefix;
        }
        flags.run_style = 3;
        return key_move::rush;
    }
}

// A key that is no prefix: the inventory key, travel, or a direction to walk, rush or run.
key_move plain_move(unsigned char key) {
    if (iflags.number_pad && key == '0') {
        (void)ddoinv();
        drop_command();
        return key_move::done;
    }
    // The target was stored earlier, by dotravel or by a click; this only starts the run towards
    // it.
    if (key == CMD_TRAVEL && iflags.travel) {
        flags.travel_active = 1;
        iflags.travel_first = 1;
        flags.run_style = 8;
        flags.no_pickup = 1;
        return key_move::rush;
    }
    if (movecmd(static_cast<char>(key))) {
        flags.run_style = 0;
        return key_move::walk;
    }
    // Shifted letters rush, and with the number pad meta digits do: 'H' becomes 'h', and 0xB4
    // becomes '4'.
    if (movecmd(
            static_cast<char>(iflags.number_pad ? unmeta(key) : lowc(static_cast<char>(key))))) {
        flags.run_style = 1;
        return key_move::rush;
    }
    // Undoes the control key: 8 is ^H, and 8 + 'a' - 1 is 'h'. Since this comes before the table,
    // ^J runs downwards in the letter setting and never gets to its row in cmdlist.
    if (movecmd(static_cast<char>(key >= 1 && key <= 26 ? key + 'a' - 1 : key))) {
        flags.run_style = 3;
        return key_move::rush;
    }
    return key_move::table;
}

void walk_command() {
    if (multi) {
        flags.move_repeat = 1;
    }
    domove();
    // The fight prefix holds for one move only, so it is cleared whatever domove did.
    flags.force_fight = 0;
}

void rush_command(bool first_time) {
    if (first_time) {
        // Without a count a run is given 80 further steps. This happens only for a newly read
        // command; a later pass over the same text must not fill the count up again.
        if (!multi) {
            multi = 80;
        }
        u.run_turn = 0;
    }
    flags.move_repeat = 1;
    domove();
}

// The special keys come first, then the number pad's translations, so that a translated key is
// read as a movement like any other.
void dispatch(char *cmd, bool first_time) {
    unsigned char key = static_cast<unsigned char>(*cmd);
    if (dispatch_special_key(key)) {
        return;
    }
    // These translations are written back into the command text, so a later pass over it sees the
    // translated key. '5' has become 'g' before the prefix test below and no longer counts as 'G'.
    if (iflags.number_pad && iflags.number_pad_dos) {
        if (key == '5') {
            *cmd = 'g';
        } else if (key == M('5')) {
            *cmd = 'G';
        } else if (key == M('0')) {
            *cmd = 'I';
        }
        key = static_cast<unsigned char>(*cmd);
    }

    // Both travel flags are dropped before the key is judged, so that an earlier trip cannot turn
    // an ordinary move into travel; plain_move sets them again for the travel key.
    iflags.travel_first = 0;
    flags.travel_active = 0;
    // With the number pad '-' is the fight prefix and '5' the run prefix.
    unsigned char prefix = key;
    if (iflags.number_pad && key == '-') {
        prefix = 'F';
    } else if (iflags.number_pad && key == '5') {
        prefix = 'G';
    }
    const bool is_prefix =
        prefix == 'F' || prefix == 'm' || prefix == 'M' || prefix == 'g' || prefix == 'G';
    const key_move move = is_prefix ? prefixed_move(cmd, prefix) : plain_move(key);
    switch (move) {
    case key_move::done:
        return;
    case key_move::walk:
        walk_command();
        return;
    case key_move::rush:
        rush_command(first_time);
        return;
    case key_move::prefix:
        // A prefix followed by ',' asks for a menu; stepping past the prefix lets the pick-up row
        // run.
        if (cmd[1] == ',') {
            iflags.menu_requested = 1;
            cmd++;
        }
        // Escape after a prefix cancels quietly instead of being reported as an unknown command.
        if (cmd[1] == ESC) {
            drop_command();
            return;
        }
        break;
    case key_move::table:
        break;
    }
    // None of the prefix keys has a row in cmdlist, so a prefix without a usable direction ends in
    // bad_command, which then offers the direction help.
    run_table_command(cmd, move == key_move::prefix);
}

} // namespace

// ---- reading and dispatching -----------------------------------------------------------------

void rkelm(const char *cmd) {
    // A request for a menu holds for one command only, so each command starts without it.
    iflags.menu_requested = 0;
    bool first_time = cmd == nullptr;
    if (first_time) {
        if (repeat_hit < 0) {
            repeat_hit = 0;
        }
        if (repeat_hit > 0) {
            // At most ten repeats are honoured, and one is used up here. The count and the turn
            // flags are set just as read_command would have set them.
            if (repeat_hit > 10) {
                repeat_hit = 10;
            }
            repeat_hit--;
            flags.no_pickup = 0;
            multi = 0;
            flags.turn_used = 1;
            flush_screen(1);
            in_line[0] = repeat_char;
            in_line[1] = '\0';
        } else {
            read_command();
        }
    } else if (cmd != in_line) {
        // A stored command may be in_line itself; snprintf must not copy a buffer onto itself, so
        // that case skips the copy.
        std::snprintf(in_line, sizeof in_line, "%s", cmd);
    }
    dispatch(in_line, first_time);
}

int readchar() {
    int sym;
    // Keys made by a click or a travel pick come first, so that a command and its direction stay
    // together.
    if (*readchar_queue) {
        sym = static_cast<unsigned char>(*readchar_queue++);
    } else if (in_doagain || (!occupation && pushed_key_ready())) {
        sym = pgetchar();
    } else {
        int x = u.x;
        int y = u.y;
        int mod = 0;
        sym = win_qz_poskey(&x, &y, &mod);
        // A result of 0 means a click, with its place in x, y and mod. It is turned into key text,
        // whose first key is returned now and whose rest waits in the queue.
        if (sym == 0) {
            readchar_queue = click_to_cmd(x, y, mod);
            sym = static_cast<unsigned char>(*readchar_queue);
            // The pointer must not step past the terminator when the text is empty.
            if (sym) {
                readchar_queue++;
            }
        }
    }
    return sym;
}

int pgetchar() {
    int ch = 0;
    // During an occupation both queues are left alone and the key comes straight from the window.
    if (!occupation) {
        if (in_doagain) {
            // When the recording runs out, 0 makes the code below ask the player, so a replay can
            // still be given a missing answer.
            ch = shead != stail ? static_cast<unsigned char>(saveq[stail++]) : 0;
        } else {
            // Zeros queued by a reset are skipped as long as a real key follows them.
            while (ptail + 1 < phead && !pushq[ptail] && pushed_key_ready()) {
                ptail++;
            }
            ch = phead != ptail ? static_cast<unsigned char>(pushq[ptail++]) : 0;
        }
    }
    if (!ch) {
        ch = win_qzgetch();
    }
    return ch;
}

void pushch(int ch) {
    // A 0 first empties the queue and is then stored as its first entry, where it counts as no
    // key.
    if (!ch) {
        phead = ptail = 0;
    }
    // Keys that no longer fit are dropped; room comes back only with a reset, not by reading.
    if (phead < KEYQ_SIZE) {
        pushq[phead++] = static_cast<char>(ch);
    }
}

void savech(char ch) {
    if (in_doagain) {
        return;
    }
    if (!ch) {
        phead = ptail = shead = stail = 0;
        // dispatch_special_key looks at saveq[0] to see whether there is anything to repeat, so
        // the old keys have to be wiped and not just skipped.
        std::memset(saveq, 0, sizeof saveq);
    } else if (shead < KEYQ_SIZE) {
        saveq[shead++] = ch;
    }
}

// Pushed keys do not count during an occupation, in step with readchar, which would not hand them
// out then either.
bool key_waiting() {
    if (!occupation && pushed_key_ready()) {
        return true;
    }
    return kbhit();
}

// ---- occupations -----------------------------------------------------------------------------

void set_occupation(int (*fn)(), const char *text, int count) {
    // With a count, timed_occupation is installed as a wrapper and the real function is kept in
    // timed_occ_fn; without one, the function itself decides when it is finished.
    if (count) {
        occupation = timed_occupation;
        timed_occ_fn = fn;
    } else {
        occupation = fn;
    }
    occtxt = text;
    occtime = 0;
}

int timed_occupation() {
    (void)timed_occ_fn();
    // Non-zero means there is more to do. Starting with multi at 3, three calls return 1, 1 and 0,
    // provided the wrapped function leaves multi alone.
    if (multi > 0) {
        multi--;
    }
    return multi > 0;
}

void reset_occupations() {
    reset_remarm();
    reset_pick();
    reset_trapset();
}

// ---- directions ------------------------------------------------------------------------------

int movecmd(char key) {
    // u.dz is cleared even for a key that is no direction, so that callers can test it after a 0.
    // u.dx and u.dy keep their old values in that case.
    u.dz = 0;
    const char *dp = direction_in(key);
    if (!dp) {
        return 0;
    }
    const char *table = iflags.number_pad ? ndir : sdir;
    // The position in the string is the index into the direction tables, so this has to be the
    // same string direction_in searched.
    int i = static_cast<int>(dp - table);
    u.dx = xdir[i];
    u.dy = ydir[i];
    u.dz = zdir[i];
    // A grid bug cannot move diagonally: the step is cleared and the key counts as no direction.
    if (u.dx && u.dy && hero_is_grid_bug()) {
        u.dx = u.dy = 0;
        return 0;
    }
    // 1 only for a direction on the level. Up and down return 0 with u.dz set.
    return !u.dz;
}

void confdir() {
    // Twice 0 to 3 gives 0, 2, 4 or 6, the straight directions, which are all that a grid bug has.
    int x = hero_is_grid_bug() ? 2 * rn2(4) : rn2(8);
    u.dx = xdir[x];
    u.dy = ydir[x];
}

// The inverse of the direction tables for the eight steps on the level; (0, 0) and anything longer
// than one step give -1.
int xytod(int dx, int dy) {
    for (int i = 0; i < 8; i++) {
        if (xdir[i] == dx && ydir[i] == dy) {
            return i;
        }
    }
    return -1;
}

// Does not check the index, which has to be 0 to 9; 8 and 9 both give (0, 0).
void dtoxy(coord_xy *pos, int index) {
    pos->x = xdir[index];
    pos->y = ydir[index];
}

int getdir(const char *prompt) {
    char dirsym;
    // In a replay, or with a direction already queued by a click, the key is taken without asking
    // the player.
    if (in_doagain || *readchar_queue) {
        dirsym = static_cast<char>(readchar());
    } else {
        char buf[64];
        const char *ask = prompt;
        // A prompt starting with '^' is a marker and not a question: the standard question is
        // asked, and a wrong key is later passed to help_dir, which may explain it as a control
        // key.
        if (!prompt || *prompt == '^') {
            std::snprintf(buf, sizeof buf, "どの方向？ [%s]", iflags.number_pad ? ndir : sdir);
            ask = buf;
        }
        dirsym = yn_function(ask, nullptr, '\0');
    }
    savech(dirsym);
    if (dirsym == '.' || dirsym == 's') {
        u.dx = u.dy = u.dz = 0;
    } else if (!movecmd(dirsym) && !u.dz) {
        // Escape, space and line ends cancel quietly. strchr also finds the terminator, so NUL
        // needs its own test to count as a wrong key.
        if (!std::strchr(quitchars, dirsym) || dirsym == 0) {
            bool shown = false;
            if (iflags.cmdassist) {
                shown =
                    help_dir(prompt && *prompt == '^' ? dirsym : 0, "無効な方向指定です．") != 0;
            }
            if (!shown) {
                pline("ずいぶんと奇妙な方向だ！");
            }
        }
        return 0;
    }
    // Up and down are never disturbed. A stunned hero's direction is random every time, a confused
    // one's about one time in five, and even a choice of oneself can turn into a step.
    if (!u.dz && (hero_stunned() || (hero_confused() && !rn2(5)))) {
        confdir();
    }
    return 1;
}

int get_adjacent_loc(const char *prompt, const char *emsg, int x, int y, coord_xy *result) {
    if (!getdir(prompt)) {
        pline("え？");
        return 0;
    }
    int nx = x + u.dx;
    int ny = y + u.dy;
    // The result is written only for a square on the map. A null result ends in the error path,
    // just like a place off the map.
    if (result && isok(nx, ny)) {
        result->x = nx;
        result->y = ny;
        return 1;
    }
    if (emsg) {
        pline("%s", emsg);
    }
    return 0;
}

char yn_function(const char *question, const char *choices, char def) {
    char qbuf[128];
    size_t len = std::strlen(question);
    // Leaves room for the list of answers. With "yn" the limit is 112 and the cut 108, so a
    // question of 200 bytes becomes at most 108 bytes and "...".
    size_t limit = choices ? 114 - std::strlen(choices) : 119;
    size_t cut = choices ? 110 - std::strlen(choices) : 115;
    if (len >= limit) {
        std::memcpy(qbuf, question, cut);
        // Never leave the first byte of a two-byte character behind.
        size_t keep = 0;
        // Walks whole characters from the start, because the top bit alone does not tell a first
        // byte from a second one. With an odd number of bytes before it, a character across the
        // cut is left out.
        while (keep < cut) {
            size_t step = (static_cast<unsigned char>(qbuf[keep]) & 0x80) ? 2 : 1;
            if (keep + step > cut) {
                break;
            }
            keep += step;
        }
        // Four bytes, so that the terminator comes along.
        std::memcpy(qbuf + keep, "...", 4);
        paniclog("Query truncated: ", question);
        question = qbuf;
    }
    return win_yn_function(question, choices, def);
}

// Describes the first n menu letters, running through a-z, A-Z and then digits: 30 gives "a-z A-D"
// and 55 gives "a-z A-Z 0-2". Zero and below are treated as 1.
void letter_range(char *buf, size_t size, int n) {
    if (n <= 1) {
        std::snprintf(buf, size, "a");
    } else if (n <= 26) {
        std::snprintf(buf, size, "a-%c", 'a' + n - 1);
    } else if (n == 27) {
        std::snprintf(buf, size, "a-z A");
    } else if (n <= 52) {
        std::snprintf(buf, size, "a-z A-%c", 'A' + n - 27);
    } else if (n == 53) {
        std::snprintf(buf, size, "a-z A-Z 0");
    } else {
        std::snprintf(buf, size, "a-z A-Z 0-%c", '0' + n - 53);
    }
}

int doprev_message() {
    return win_doprev_message();
}

// ---- direction help --------------------------------------------------------------------------

int help_dir(char key, const char *msg) {
    winid win = win_create_qzwindow(WINDOW_TEXT);
    if (win == WIN_ERR) {
        // 0 tells the caller that nothing was shown, so that it can print a short message instead.
        return 0;
    }
    char buf[LINE_SIZE];
    if (msg) {
        std::snprintf(buf, sizeof buf, "操作のヘルプ: %s", msg);
        win_putstr(win, 0, buf);
        win_putstr(win, 0, "");
    }
    // A letter given as a direction may have been meant as a control key: 'd' is raised to 'D',
    // 68, and 68 - 64 is 4, ^D. If that key has a description, it comes before the direction
    // chart.
    if (letter(key)) {
        char upper = highc(key);
        char ctrl = static_cast<char>(upper - 64);
        char explain[LINE_SIZE];
        const char *text = dowhatdoes_core(ctrl, explain);
        bool wiz_only = std::strchr(wiz_only_list, upper) != nullptr;
        if (text && (!wiz_only || flags.debug_mode)) {
            std::snprintf(buf, sizeof buf, "%s ^%c コマンドを入力しますか？",
                          wiz_only ? "" : "ガイドブックに載っている", upper);
            win_putstr(win, 0, buf);
            win_putstr(win, 0, "");
            win_putstr(win, 0, text);
            win_putstr(win, 0, "");
            std::snprintf(buf, sizeof buf,
                          "このコマンドを使うには，<Ctrl>キーを押しながら<%c>キーを押してく"
                          "ださい．",
                          upper);
            win_putstr(win, 0, buf);
            win_putstr(win, 0, "");
        }
    }
    bool grid = hero_is_grid_bug();
    if (iflags.number_pad) {
        win_putstr(win, 0, "有効な方向キー(number_pad オプション有効時):");
        // A grid bug's chart leaves out the diagonals, which movecmd would refuse.
        if (grid) {
            win_putstr(win, 0, "             8   ");
            win_putstr(win, 0, "             |   ");
            win_putstr(win, 0, "          4- . -6");
            win_putstr(win, 0, "             |   ");
            win_putstr(win, 0, "             2   ");
        } else {
            win_putstr(win, 0, "          7  8  9");
            win_putstr(win, 0, "           \\ | / ");
            win_putstr(win, 0, "          4- . -6");
            win_putstr(win, 0, "           / | \\ ");
            win_putstr(win, 0, "          1  2  3");
        }
    } else {
        win_putstr(win, 0, "有効な方向キー:");
        if (grid) {
            win_putstr(win, 0, "             k   ");
            win_putstr(win, 0, "             |   ");
            win_putstr(win, 0, "          h- . -l");
            win_putstr(win, 0, "             |   ");
            win_putstr(win, 0, "             j   ");
        } else {
            win_putstr(win, 0, "          y  k  u");
            win_putstr(win, 0, "           \\ | / ");
            win_putstr(win, 0, "          h- . -l");
            win_putstr(win, 0, "           / | \\ ");
            win_putstr(win, 0, "          b  j  n");
        }
    }
    win_putstr(win, 0, "");
    win_putstr(win, 0, "          <  上方向");
    win_putstr(win, 0, "          >  下方向");
    win_putstr(win, 0, "          .  あなた自身を狙う");
    win_putstr(win, 0, "");
    win_putstr(win, 0,
               "(このメッセージを表示したくない場合は設定ファイルに !cmdassist を設定してくだ"
               "さい．)");
    win_display_qzwindow(win, 0);
    win_destroy_qzwindow(win);
    return 1;
}

// ---- travel and clicks -----------------------------------------------------------------------

int dotravel() {
    if (!iflags.travel) {
        return 0;
    }
    int x = iflags.travel_x;
    int y = iflags.travel_y;
    // -1 in both means that no target was picked before, so the cursor starts on the hero;
    // otherwise it starts on the last target.
    if (x == -1 && y == -1) {
        x = u.x;
        y = u.y;
    }
    pline("どこに移動する？");
    if (getpos(&x, &y, true, "移動先") < 0) {
        return 0;
    }
    u.travel_x = iflags.travel_x = static_cast<int8_t>(x);
    u.travel_y = iflags.travel_y = static_cast<int8_t>(y);
    // Nothing moves yet. The travel key is queued as the next command, and plain_move then starts
    // the run, so this command itself takes no time.
    readchar_queue = travel_cmd;
    return 0;
}

namespace {

int abs_of(int v) {
    return v < 0 ? -v : v;
}

} // namespace

// The text is built in a static buffer which readchar goes on reading, so it lasts only until the
// next click. A second key, where there is one, is the direction that the first command will ask
// for.
const char *click_to_cmd(int x, int y, int mod) {
    static char cmd[4];
    int dx = x - u.x;
    int dy = y - u.y;
    cmd[1] = cmd[2] = cmd[3] = '\0';

    if (iflags.travel) {
        // With travel on, anything more than one square away becomes a trip; what follows deals
        // only with the hero's own square and its neighbours.
        if (abs_of(dx) > 1 || abs_of(dy) > 1) {
            u.travel_x = iflags.travel_x = static_cast<int8_t>(x);
            u.travel_y = iflags.travel_y = static_cast<int8_t>(y);
            cmd[0] = static_cast<char>(CMD_TRAVEL);
            return cmd;
        }
        dx = sgn(dx);
        dy = sgn(dy);
        // On the hero's own square the terrain decides first, then stairs and ladders, then the
        // top object; an empty square means rest.
        if (dx == 0 && dy == 0) {
            int t = isok(u.x, u.y) ? level.cells[u.x][u.y].terrain : static_cast<int>(TER_STONE);
            object *top = isok(u.x, u.y) ? level.object_grid[u.x][u.y] : nullptr;
            if (t == TER_FOUNTAIN || t == TER_SINK) {
                // With modifier 1 the hero drinks from the fountain or sink; any other click dips
                // something.
                cmd[0] = mod == 1 ? 'q' : static_cast<char>(M('d'));
            } else if (t == TER_THRONE) {
                cmd[0] = static_cast<char>(M('s'));
            } else if (stairway_at(upstair, u.x, u.y) || stairway_at(upladder, u.x, u.y) ||
                       (stairway_at(sstairs, u.x, u.y) && sstairs.up)) {
                cmd[0] = '<';
            } else if (stairway_at(dnstair, u.x, u.y) || stairway_at(dnladder, u.x, u.y) ||
                       (stairway_at(sstairs, u.x, u.y) && !sstairs.up)) {
                cmd[0] = '>';
            } else if (top) {
                // A container is opened with the loot command; any other object is picked up.
                cmd[0] = is_container_kind(top->kind) ? static_cast<char>(M('l')) : ',';
            } else {
                cmd[0] = '.';
            }
            return cmd;
        }
        int tx = u.x + dx;
        int ty = u.y + dy;
        monster *mon = isok(tx, ty) ? level.monster_grid[tx][ty] : nullptr;
        // Special handling is only for a neighbour that the hero cannot enter and where no
        // unburied monster stands. Everything else falls through to a plain step.
        if (isok(tx, ty) && !(mon && !mon->buried) && !test_move(u.x, u.y, dx, dy, 1)) {
            const map_cell &cell = level.cells[tx][ty];
            char dirkey = (iflags.number_pad ? ndir : sdir)[xytod(dx, dy)];
            // A locked door is kicked and a closed one opened. The lock is tested first, and the
            // direction follows as a second key for getdir.
            if (IS_DOOR(cell.terrain) && (cell.info & D_LOCKED)) {
                cmd[0] = static_cast<char>(C('d'));
                cmd[1] = dirkey;
                return cmd;
            }
            if (IS_DOOR(cell.terrain) && (cell.info & D_CLOSED)) {
                cmd[0] = 'o';
                cmd[1] = dirkey;
                return cmd;
            }
            if (cell.terrain <= TER_SECRET_CORRIDOR) {
                cmd[0] = 's';
                return cmd;
            }
        }
    } else {
        // Without travel the click is snapped to one of eight directions, straight when one
        // distance is more than twice the other: (5, 2) goes east, as 5 > 4, while (4, 2) goes
        // diagonally.
        if (dx > 2 * abs_of(dy)) {
            dx = 1;
            dy = 0;
        } else if (dy > 2 * abs_of(dx)) {
            dx = 0;
            dy = 1;
        } else if (dx < -2 * abs_of(dy)) {
            dx = -1;
            dy = 0;
        } else if (dy < -2 * abs_of(dx)) {
            dx = 0;
            dy = -1;
        } else {
            dx = sgn(dx);
            dy = sgn(dy);
        }
        if (dx == 0 && dy == 0) {
            cmd[0] = '.';
            return cmd;
        }
    }

    int d = xytod(dx, dy);
    if (d < 0) {
        cmd[0] = '.';
        return cmd;
    }
    // Modifier 1 walks a single step. Any other sends the shifted letter or the meta digit, which
    // plain_move reads as a rush.
    if (mod == 1) {
        cmd[0] = (iflags.number_pad ? ndir : sdir)[d];
    } else if (iflags.number_pad) {
        cmd[0] = static_cast<char>(M(ndir[d]));
    } else {
        cmd[0] = highc(sdir[d]);
    }
    return cmd;
}

// ---- extended commands -----------------------------------------------------------------------

extcmd_row extcmdlist[EXTCMDLIST_SIZE] = {
    {"2weapon", "両手持ちの切り替え", dotwoweapon, 0},
    {"adjust", "持ち物一覧の調整", doorganize, 1},
    {"borrow", "モンスターから盗む", playersteal, 0},
    {"chat", "誰かと話す", dotalk, 1},
    {"conduct", "こだわりの挑戦一覧", doconduct, 1},
    {"dip", "何かに物を浸す", dodip, 0},
    {"enhance", "武器熟練度を高める", enhance_weapon_skill, 1},
    {"explore", "探索モードに入る", enter_explore_mode, 1},
    {"force", "錠をこじあける", doforce, 0},
    {"invoke", "物の特別な力を使う", doinvoke, 1},
    {"jump", "指定地点に跳躍する", dojump, 0},
    {"loot", "床の上の箱を開ける", doloot, 1},
    {"monster", "怪物の特別能力を使う", domonability, 1},
    {"name", "アイテムに固有名もしくは識別名をつける", ddocall, 1},
    {"offer", "神に供物を捧げる", dosacrifice, 0},
    {"pray", "助けを乞うために神に祈る", dopray, 1},
    {"quit", "セーブしないで終了", done2, 1},
    {"ride", "怪物に乗る(または降りる)", doride, 0},
    {"rub", "ランプか石をこする", dorub, 0},
    {"sit", "座る", dosit, 0},
    {"technique", "技を行使する", dotech, 1},
    {"turn", "アンデッドを祓う", doturn, 1},
    {"twoweapon", "両手持ちの切り替え", dotwoweapon, 0},
    {"untrap", "罠をはずす", dountrap, 0},
    {"vanquished", "倒したモンスター一覧", dolistvanq, 1},
    {"version", "コンパイル時のオプションを表示する", doextversion, 1},
    {"wipe", "顔を拭う", dowipe, 0},
    {"youpoly", "意識的に変身する", polyatwill, 0},
    {"?", "この拡張コマンド一覧を表示する", doextlist, 1},
    // room for the debug commands, then the end of the table
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
    {nullptr, nullptr, donull, 1},
};

int doextcmd() {
    int res;
    int (*func)();
    // Choosing the list of commands shows it and then asks again, so the question ends only with a
    // real command or a cancel.
    do {
        int idx = win_get_ext_cmd();
        // The spare rows have no name, so an index that falls on one is treated like a cancel.
        if (idx < 0 || idx >= EXTCMDLIST_SIZE || !extcmdlist[idx].name) {
            return 0;
        }
        func = extcmdlist[idx].handler;
        res = func();
    } while (func == doextlist);
    return res;
}

int doextlist() {
    winid win = win_create_qzwindow(WINDOW_TEXT);
    win_putstr(win, 0, "");
    win_putstr(win, 0, "            拡張コマンド一覧");
    win_putstr(win, 0, "");
    win_putstr(win, 0, "    '#'を押したあとタイプせよ:");
    win_putstr(win, 0, "");
    char buf[LINE_SIZE];
    // Stops at the first row without a name, so the unfilled spare rows are not listed.
    for (const extcmd_row *row = extcmdlist; row->name; row++) {
        std::snprintf(buf, sizeof buf, "    %-15s - %s.", row->name, row->description);
        win_putstr(win, 0, buf);
    }
    win_display_qzwindow(win, 0);
    win_destroy_qzwindow(win);
    return 0;
}

namespace {

// The buffer is two bytes larger, so at length 126 one more letter and the terminator still fit.
constexpr int EXT_PREFIX_MAX = 126;
constexpr int MENU_LINE_MAX = 256;

bool prefix_matches(const char *name, const char *prefix, size_t len) {
    return std::strncmp(name, prefix, len) == 0;
}

// Emits one joined menu line of extcmd_via_menu, padded to the width of the longest line.
void add_ext_line(winid win, char accel, const char *text, int width) {
    char fmt[16];
    char line[MENU_LINE_MAX];
    // Builds the format at run time: "%%" leaves one percent sign, so a width of 25 gives "%-25s".
    std::snprintf(fmt, sizeof fmt, "%%-%ds", width);
    std::snprintf(line, sizeof line, fmt, text);
    menu_ident id{};
    // The item's id is the letter itself, so the caller can append what was picked directly to the
    // prefix.
    id.a_int = static_cast<unsigned char>(accel);
    win_add_menu(win, 0, &id, accel, 0, ATR_NONE, line, false);
}

} // namespace

// Narrows the list letter by letter: each pass shows the names that begin with `typed`, and a pick
// adds one letter. Returns the index into extcmdlist as soon as one name is left, or -1 on a
// cancel.
int extcmd_via_menu() {
    char typed[EXT_PREFIX_MAX + 2] = "";
    for (;;) {
        size_t len = std::strlen(typed);
        int matches = 0;
        int widest = 0;
        for (const extcmd_row *row = extcmdlist; row->name; row++) {
            if (prefix_matches(row->name, typed, len)) {
                matches++;
                int w = static_cast<int>(std::strlen(row->description));
                if (w > widest) {
                    widest = w;
                }
            }
        }
        int width = widest + 15;
        if (matches == 1) {
            for (int i = 0; extcmdlist[i].name; i++) {
                if (strncmpi(extcmdlist[i].name, typed, static_cast<int>(len)) == 0) {
                    return i;
                }
            }
        }
        winid win = win_create_qzwindow(WINDOW_MENU);
        win_start_menu(win);
        char line[MENU_LINE_MAX] = "";
        char accel = 0;
        int joined = 0;
        const char *first_name = nullptr;
        for (const extcmd_row *row = extcmdlist; row->name; row++) {
            if (!prefix_matches(row->name, typed, len)) {
                continue;
            }
            char a = row->name[len];
            // Fewer than 18 matches get a line each. With more, names sharing the next letter are
            // joined, so "enhance" and "explore" stand on one line under 'e'.
            if (matches < 18) {
                std::snprintf(line, sizeof line, "%s [%s]", row->name, row->description);
                add_ext_line(win, a, line, width);
                continue;
            }
            // A change of letter closes the group, which works because names with the same first
            // letter stand together in extcmdlist.
            if (joined && a != accel) {
                add_ext_line(win, accel, line, width);
                joined = 0;
            }
            if (joined == 0) {
                std::snprintf(line, sizeof line, "%s [%s]", row->name, row->description);
                accel = a;
                first_name = row->name;
            } else if (joined == 1) {
                // The second name replaces the whole line, so the description of the first
                // disappears; a third, as among the names in 't', is appended to it.
                std::snprintf(line, sizeof line, "%s または %s", first_name, row->name);
            } else {
                size_t used = std::strlen(line);
                std::snprintf(line + used, sizeof line - used, " または %s", row->name);
            }
            joined++;
        }
        // The loop writes a group only when the next one begins, so the last group is still
        // waiting here.
        if (matches >= 18 && joined) {
            add_ext_line(win, accel, line, width);
        }
        char prompt[EXT_PREFIX_MAX + 32];
        std::snprintf(prompt, sizeof prompt, "拡張コマンド: %s", typed);
        win_end_menu(win, prompt);
        menu_pick *picks = nullptr;
        int n = win_select_menu(win, PICK_ONE, &picks);
        win_destroy_qzwindow(win);
        if (n > 0 && picks) {
            char picked = static_cast<char>(picks[0].item.a_int);
            std::free(picks);
            if (len > EXT_PREFIX_MAX) {
                return -1;
            }
            typed[len] = picked;
            typed[len + 1] = '\0';
            continue;
        }
        std::free(picks);
        // Backing out drops all the letters picked and shows the full list again; only a cancel
        // there leaves the menu.
        if (len > 0) {
            typed[0] = '\0';
            continue;
        }
        return -1;
    }
}

// ---- command menus ---------------------------------------------------------------------------

namespace {

// One line of a command menu: key 0 makes a heading; a key with no handler opens the submenu
// named by the text.
struct menu_item {
    char key;
    // 0 hides the line while the hero is buried, so that it cannot be picked at all.
    char buried_ok;
    int (*handler)();
    // For a line that opens a submenu this has to equal the submenu's name exactly, as find_menu
    // compares the strings.
    const char *text;
    const char *occtext;
};

struct menu_desc {
    const char *name;
    // The menu shown after backing out; null in the main menu, where backing out ends the whole
    // menu.
    const char *parent;
    // Ended by a row whose text is null; a key of 0 cannot serve as the end, since headings have
    // it too.
    const menu_item *items;
};

// No row has a handler, so a pick leads on to the menu named by its text. A text missing from
// menu_list would close the menus with 0.
const menu_item main_items[] = {
    {'g', 1, nullptr, "ゲーム", nullptr}, {'i', 1, nullptr, "所持品", nullptr},
    {'a', 1, nullptr, "行動", nullptr},   {'p', 1, nullptr, "プレイヤー", nullptr},
    {'d', 1, nullptr, "発見物", nullptr}, {'w', 1, nullptr, "Wizard", nullptr},
    {'?', 1, nullptr, "ヘルプ", nullptr}, {0, 0, nullptr, nullptr, nullptr},
};

const menu_item game_items[] = {
    {'O', 1, doset, "オプション", nullptr},
    {'r', 1, doredraw, "再描画する", nullptr},
    {'x', 1, enter_explore_mode, "探索モードに入る", nullptr},
    {'!', 1, dosh, "Shellを呼び出す", nullptr},
    {'S', 1, dosave, "保存して終了", nullptr},
    {'q', 1, done2, "保存せずに終了 [M-q]", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

// Dipping and dropping both had 'd'; a menu picks the first line of an accelerator, so the drop
// line takes the free 'o' to stay reachable.
const menu_item inventory_items[] = {
    {0, 1, nullptr, "持ち物表示", nullptr},
    {'i', 1, ddoinv, "持ち物一覧", nullptr},
    {'I', 1, dotypeinv, "種類別の持ち物一覧", nullptr},
    {'*', 1, doprinuse, "使用できるアイテム", nullptr},
    {0, 1, nullptr, "装備する", nullptr},
    {'w', 0, dowield, "武器の装備", nullptr},
    {'W', 0, dowear, "防具の装備", nullptr},
    {'Q', 0, dowieldquiver, "射出武器の準備 (矢筒に)", nullptr},
    {'T', 0, dotakeoff, "防具を脱ぐ", nullptr},
    {0, 1, nullptr, "使用する", nullptr},
    {'a', 0, doapply, "アイテムを使用する", nullptr},
    {'d', 0, dodip, "アイテムを漬ける [M-d]", nullptr},
    {'E', 0, doengrave, "床に文字を書く", nullptr},
    {'f', 0, dofire, "射撃武器を射出する", nullptr},
    {'e', 1, doinvoke, "聖器を発動させる [M-i]", nullptr},
    {'t', 0, dothrow, "投げる", nullptr},
    {0, 1, nullptr, "落す", nullptr},
    {'o', 0, dodrop, "アイテムを落す", nullptr},
    {'D', 0, doddrop, "複数選択で落す", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

const menu_item action_items[] = {
    {'c', 0, doclose, "扉を閉める", nullptr},
    {'e', 0, doeat, "食事をとる", nullptr},
    {'f', 0, doforce, "錠をこじ開ける [M-f]", nullptr},
    {'l', 0, doloot, "ものを調べる", nullptr},
    {'o', 0, doopen, "扉を開ける", nullptr},
    {'q', 1, dodrink, "水薬を飲む", nullptr},
    {'r', 0, doread, "読む", nullptr},
    {'u', 0, dountrap, "解除する [M-u]", nullptr},
    {'z', 0, dozap, "杖を振る", nullptr},
    {'Z', 1, docast, "呪文を詠唱", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

// The accelerators hold for this menu only: 'd' kicks here, although in cmdlist it drops. Brackets
// in a text show a direct key.
const menu_item player_items[] = {
    {'b', 0, playersteal, "怪物から盗む [M-b]", nullptr},
    {'c', 1, dotalk, "怪物と話す [M-c]", nullptr},
    {'d', 0, dokick, "蹴る", nullptr},
    {'e', 1, enhance_weapon_skill, "武器スキル [M-k]", nullptr},
    {'m', 1, domonability, "種族の能力を使用する [M-m]", nullptr},
    {'o', 0, dosacrifice, "捧げる [M-o]", nullptr},
    {'p', 0, dopay, "店主に支払う[M-p]", nullptr},
    {'s', 0, dosit, "座る [M-s]", nullptr},
    {'t', 1, dotele, "瞬間移動する [C-t]", nullptr},
    {'T', 1, dotech, "特殊能力を使う [M-t]", nullptr},
    {'x', 1, doattributes, "属性を見る [C-x]", nullptr},
    {'y', 1, polyatwill, "変身する [M-y]", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

const menu_item discovery_items[] = {
    {'X', 1, dovspell, "記憶している呪文", nullptr},
    {'d', 1, dodiscovered, "発見済みアイテム [\\]", nullptr},
    {'C', 1, do_mname, "画面上の怪物の名前", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

// Several of these handlers, such as wiz_light_sources, have no key in cmdlist. The main menu
// offers this table only in debug mode.
const menu_item wizard_items[] = {
    {'c', 1, wiz_gain_ac, "ACの上昇", nullptr},
    {'d', 1, wiz_show_display, "表示レイヤーの詳細", nullptr},
    {'e', 1, wiz_detect, "扉と罠の表示", nullptr},
    {'f', 1, wiz_map, "魔法の地図の実行", nullptr},
    {'g', 1, wiz_genesis, "怪物生成", nullptr},
    {'i', 1, wiz_identify, "所持品の鑑定", nullptr},
    {'j', 1, wiz_gain_level, "経験レベルの上昇", nullptr},
    {'n', 1, wiz_toggle_invulnerability, "無敵化トグル", nullptr},
    {'o', 1, wiz_where, "特殊レベルの一覧", nullptr},
    {'v', 1, wiz_level_tele, "レベルテレポート", nullptr},
    {'w', 1, wiz_wish, "願いを叶える", nullptr},
    {'L', 1, wiz_light_sources, "移動光源を見る", nullptr},
    {'M', 1, wiz_show_stats, "メモリー状態を見る", nullptr},
    {'S', 1, wiz_show_seenv, "show seen vectors", nullptr},
    {'T', 1, wiz_timeout_queue, "タイムアウトキューの表示", nullptr},
    {'V', 1, wiz_show_vision, "視界配列の参照", nullptr},
    {'W', 1, wiz_show_wmodes, "壁透視モード", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

const menu_item help_items[] = {
    {'?', 1, dohelp, "ヘルプ一覧", nullptr},
    {'v', 1, doextversion, "バージョン", nullptr},
    {'/', 1, dowhatis, "画面上の文字の意味を調べる", nullptr},
    {'&', 1, dowhatdoes, "キーの動作を調べる", nullptr},
    {0, 0, nullptr, nullptr, nullptr},
};

const char MAIN_MENU[] = "メインメニュー";
// Has to stay equal to the text in main_items, because makemenu recognises the line to hide by
// this string.
const char WIZARD_MENU[] = "Wizard";

const menu_desc menu_list[] = {
    {MAIN_MENU, nullptr, main_items},
    {"ゲーム", MAIN_MENU, game_items},
    {"所持品", MAIN_MENU, inventory_items},
    {"行動", MAIN_MENU, action_items},
    {"プレイヤー", MAIN_MENU, player_items},
    {"発見物", MAIN_MENU, discovery_items},
    {WIZARD_MENU, MAIN_MENU, wizard_items},
    {"ヘルプ", MAIN_MENU, help_items},
    {nullptr, nullptr, nullptr},
};

const menu_desc *find_menu(const char *name) {
    for (const menu_desc *m = menu_list; m->name; m++) {
        if (std::strcmp(m->name, name) == 0) {
            return m;
        }
    }
    return nullptr;
}

// Returns the result of the command that was run, or 0 when none was, so callers can treat it like
// any handler.
int makemenu(const char *name) {
    // Climbing back to a parent is a loop, not a deeper call.
    while (name) {
        const menu_desc *menu = find_menu(name);
        if (!menu) {
            return 0;
        }
        winid win = win_create_qzwindow(WINDOW_MENU);
        win_start_menu(win);
        for (int i = 0; menu->items[i].text; i++) {
            const menu_item &item = menu->items[i];
            if (u_buried() && !item.buried_ok) {
                continue;
            }
            if (!item.handler && item.key && std::strcmp(item.text, WIZARD_MENU) == 0 &&
                !flags.debug_mode) {
                continue;
            }
            menu_ident id{};
            if (item.key == 0) {
                win_add_menu(win, 0, &id, 0, 0, ATR_BOLD, item.text, false);
            } else {
                // The row number plus one, since headings keep 0. It counts hidden rows as well,
                // so a pick still finds its row when lines before it were skipped.
                id.a_int = i + 1;
                win_add_menu(win, 0, &id, item.key, 0, ATR_NONE, item.text, false);
            }
        }
        win_end_menu(win, menu->name);
        menu_pick *picks = nullptr;
        int n = win_select_menu(win, PICK_ONE, &picks);
        win_destroy_qzwindow(win);
        if (n > 0 && picks) {
            // The ids started at 1. A heading's 0 would give -1, which the range check turns away.
            int idx = picks[0].item.a_int - 1;
            std::free(picks);
            int count = 0;
            while (menu->items[count].text) {
                count++;
            }
            if (idx < 0 || idx >= count) {
                return 0;
            }
            const menu_item &item = menu->items[idx];
            if (item.occtext && !occupation && multi) {
                set_occupation(item.handler, item.occtext, multi);
            }
            if (item.handler) {
                return item.handler();
            }
            // No handler means a submenu, so the loop goes round again with the line's text as the
            // menu name.
            name = item.text;
            continue;
        }
        std::free(picks);
        // A negative result backs out to the parent menu, while 0, nothing picked, closes them
        // all.
        if (n < 0) {
            name = menu->parent;
            continue;
        }
        return 0;
    }
    return 0;
}

} // namespace

int domenusystem() {
    return makemenu(MAIN_MENU);
}

// ---- abilities of the hero's form, stealing, explore mode ----------------------------------

namespace {

bool is_web_spinner(int n) {
    return n == PM_CAVE_SPIDER || n == PM_RECLUSE_SPIDER || n == PM_PHASE_SPIDER ||
           n == PM_WERESPIDER_ANIMAL || n == PM_BARKING_SPIDER || n == PM_GIANT_SPIDER;
}

// A bonus of 10 up to 74, then 5 less for every further 50 of weight, down to -25 above 374. A
// suit of 150 neither helps nor hinders.
int armour_weight_bonus(int weight) {
    if (weight <= 74) {
        return 10;
    }
    if (weight <= 124) {
        return 5;
    }
    if (weight <= 174) {
        return 0;
    }
    if (weight <= 224) {
        return -5;
    }
    if (weight <= 274) {
        return -10;
    }
    if (weight <= 324) {
        return -15;
    }
    if (weight <= 374) {
        return -20;
    }
    return -25;
}

} // namespace

int domonability() {
    const species &form = *hero_form();
    int n = u.species_now;
    // The tests run in a fixed order and the first match wins, so a form with both breath and a
    // gaze breathes. A new ability therefore has to go where it should rank.
    if (ray_breath(&form)) {
        return dobreathe();
    }
    if (attacktype(&form, ATTACK_SPIT)) {
        return dospit();
    }
    if (form.mlet == S_NYMPH) {
        return doremove();
    }
    if (attacktype(&form, ATTACK_GAZE)) {
        return dogaze();
    }
    if (form.flags2 & NATURE_LYCANTHROPE) {
        return dosummon();
    }
    if (is_web_spinner(n)) {
        return dospinweb();
    }
    if (form.flags1 & BODY_HIDES) {
        return dohide();
    }
    if (n == PM_MIND_FLAYER || n == PM_MASTER_MIND_FLAYER) {
        return domindblast();
    }
    if (n == PM_GREMLIN) {
        if (isok(u.x, u.y) && level.cells[u.x][u.y].terrain == TER_FOUNTAIN) {
            // The fountain is touched only when the split really produced another monster.
            if (split_mon(&youmonst, nullptr)) {
                dryup(u.x, u.y);
            }
        } else {
            pline("ここには泉はない．");
        }
        return 0;
    }
    // The letter alone is not enough; the form must also like gems, or the search for an ability
    // goes on.
    if (form.mlet == S_UNICORN && (form.flags2 & NATURE_LIKES_GEMS)) {
        use_unicorn_horn(nullptr);
        return 1;
    }
    if (form.sound == SOUND_SHRIEK) {
        You("金切り声をあげた．");
        // A buried hero's cry is heard by nobody, so it does not rouse the monsters.
        if (u_buried()) {
            pline("残念ながら音は岩をうまく伝わらない．");
        } else {
            aggravate();
        }
        return 0;
    }
    // Only the wording differs: a changed hero is told that the form's abilities are passive, an
    // unchanged one that there are none.
    if (upolyd()) {
        pline("あなたの持っている特殊能力はどれも受動的だ．");
    } else {
        You("特殊能力を持っていない！");
    }
    return 0;
}

// A rogue of level 10 starts at 5 + 20 = 25. Dexterity 18 adds 3 * 4, bare hands add 5 and armour
// of weight 150 adds nothing, which makes 42; a shield would bring it down to 32.
int steal_chance() {
    int base = 5;
    int weight = 1;
    if (urole.malenum == roles[R_ROGUE].malenum) {
        base = 5 + 2 * u.exp_level;
        weight = 3;
    }
    int chance = base;
    int dex = acurr(A_DEX);
    // 10 to 14 changes nothing; 9 costs one step and 15 gains one, and a step is worth three
    // points to a rogue.
    if (dex <= 9) {
        chance += weight * (dex - 10);
    } else if (dex >= 15) {
        chance += weight * (dex - 14);
    }
    if (uarmg) {
        // Gauntlets of dexterity spare the hero the penalty for gloves but do not earn the bonus
        // for bare hands.
        if (uarmg->kind != GAUNTLETS_OF_DEXTERITY) {
            chance -= 5;
        }
    } else {
        chance += 5;
    }
    if (uarms) {
        chance -= 10;
    }
    if (uarm) {
        chance += armour_weight_bonus(static_cast<int>(uarm->total_weight));
    }
    // Held between 5 and 95: a hero with base 5, dexterity 8 and gloves comes to -2 and gets 5.
    return chance < 5 ? 5 : chance > 95 ? 95 : chance;
}

int playersteal() {
    // This refusal and the one for the load come before a direction is asked for and cost no time.
    if (hero_form()->flags1 & BODY_NO_HANDS) {
        pline("手がないと難しい．．．");
        win_display_qzwindow(WIN_MESSAGE, 1);
        return 0;
    }
    if (near_capacity() > 1) {
        You("ナップザックが重すぎて盗みを行なうことができない．");
        win_display_qzwindow(WIN_MESSAGE, 1);
        return 0;
    }
    // The victim has to be beside the hero, so up, down and the hero's own square are refused
    // although getdir accepts them.
    if (!getdir(nullptr) || (!u.dx && !u.dy)) {
        return 0;
    }
    if (u_swallowed()) {
        pline("周りを見回したが何も見つからない．");
        return 1;
    }
    u_wipe_engr(2);
    int x = u.x + u.dx;
    int y = u.y + u.dy;
    monster *mon = isok(x, y) ? level.monster_grid[x][y] : nullptr;
    if (!mon || mon->buried) {
        pline("そこには何もいない！");
        return 0;
    }
    int chance = steal_chance();
    // A tame monster never resists, however the roll turns out.
    if (rnd(100) < chance || mon->tameness) {
        if (mon->gold <= 0) {
            pline("盗めるものが見つからない．");
        } else {
            // 25 to 49 coins for each level, so 100 to 196 at level 4, but no more than the
            // monster carries.
            int amount = (rn2(25) + 25) * u.exp_level;
            if (amount > mon->gold) {
                amount = mon->gold;
            }
            mon->gold -= amount;
            u.gold += amount;
            // The gold is shown on the status line, which has to be drawn again.
            flags.status_dirty = 1;
            You("%d枚の金貨を盗んだ．", amount);
        }
        // Taking gold from a pet is no practice, so it does not train dexterity.
        if (!mon->tameness) {
            exercise(A_DEX, true);
        }
        return 1;
    }
    You("盗みに失敗した．");
    // A failed attempt provokes the monster and still uses up the turn.
    setmangry(mon);
    return 1;
}

int enter_explore_mode() {
    // Nothing is asked when either mode is already on.
    if (flags.explore_mode || flags.debug_mode) {
        return 0;
    }
    pline("警告！発見モードに入ったら通常モードには戻れない．");
    // 'n' is the default, so only a clear 'y' makes the change, which the warning above calls
    // final.
    if (yn_function("発見モードに移りますか？", ynchars, 'n') == 'y') {
        clear_messages();
        You("スコアがのらない発見モードに移行した．");
        flags.explore_mode = 1;
    } else {
        clear_messages();
        pline("通常モードを続ける．");
    }
    return 0;
}
