// Shared state of the whole game, defined once; and the file layout of the game flags.
#include "core/decl.h"

#include <cstddef>
#include <cstring>

#include "core/record_io.h"

// ---- start-up ------------------------------------------------------------------------------

// The shared state needs nothing done at start-up beyond its initialisers: the hook is kept for
// the start-up order that calls it.
void decl_init() {}

const char *hname = nullptr;
// Static storage makes this buffer all zero before main runs. A path may fill 63 bytes at most, as
// the terminator needs the last one.
char orgdir[DIR_BUF];
char exepathbuf[256];
char kelmdir[DIR_BUF];
// All nine pointers start null, one for each value from GAMEPREFIX to TROUBLEPREFIX. PREFIX_COUNT
// closes the enum, so a new prefix must go before it.
char *fqn_prefix[PREFIX_COUNT];
// Text and terminator use 6 of the 46 bytes, which leaves 40 for whatever is appended to form a
// file name.
char lock[LOCK_BUF] = "1lock";
// Level file 0 names game 1 from the very start, so every path that writes it agrees.
int kelmpid = 1;
char plname[PL_NSIZ];
int x_maze_max, y_maze_max;
// An array and not a pointer to a literal, so configuration can write another name over it, up to
// 31 bytes and a terminator.
char debug_name[PL_NSIZ] = "tolmen";

// ---- the turn loop -------------------------------------------------------------------------

int moves = 1;
int monstermoves = 1;
int multi = 0;
char *save_cm = nullptr;
// Null means nothing is under way, so it must be tested before the call.
int (*occupation)() = nullptr;
const char *occtxt = nullptr;
int occtime = 0;
monster youmonst;

// ---- the hero and the options --------------------------------------------------------------

hero u;
// Each member starts at zero. rest_flags() later replaces the listed members in place, so pointers
// to this object stay valid across a restore.
game_flags flags;
interface_flags iflags;

namespace {

// The record's bytes in memory are its file layout; the fields are still moved one by one so
// the file does not depend on the compiler's choices.
template <class Io> void flags_fields(Io &io) {
    // One list serves both directions: save_flags() passes a writer and rest_flags() a reader, so
    // the two can't disagree about a position. offsetof takes each position from the struct, which
    // means that moving a member in game_flags moves it in the file too, and older saves would be
    // misread. A member left out here is saved as zero and not restored.
    io.field(offsetof(game_flags, autodig), flags.autodig);
    io.field(offsetof(game_flags, autoquiver), flags.autoquiver);
    io.field(offsetof(game_flags, novice), flags.novice);
    io.field(offsetof(game_flags, mail), flags.mail);
    io.field(offsetof(game_flags, status_dirty), flags.status_dirty);
    io.field(offsetof(game_flags, status_full_redraw), flags.status_full_redraw);
    io.field(offsetof(game_flags, confirm), flags.confirm);
    io.field(offsetof(game_flags, debug_mode), flags.debug_mode);
    io.field(offsetof(game_flags, scores_own), flags.scores_own);
    io.field(offsetof(game_flags, explore_mode), flags.explore_mode);
    io.field(offsetof(game_flags, female), flags.female);
    io.field(offsetof(game_flags, force_fight), flags.force_fight);
    io.field(offsetof(game_flags, friday13), flags.friday13);
    io.field(offsetof(game_flags, groundhog), flags.groundhog);
    io.field(offsetof(game_flags, help), flags.help);
    io.field(offsetof(game_flags, ignintr), flags.ignintr);
    io.field(offsetof(game_flags, checkpoint), flags.checkpoint);
    io.field(offsetof(game_flags, fixinv), flags.fixinv);
    io.field(offsetof(game_flags, invweight), flags.invweight);
    io.field(offsetof(game_flags, legacy), flags.legacy);
    io.field(offsetof(game_flags, lit_corridor), flags.lit_corridor);
    io.field(offsetof(game_flags, tactics_flag), flags.tactics_flag);
    io.field(offsetof(game_flags, menu_on_esc), flags.menu_on_esc);
    io.field(offsetof(game_flags, monsters_moving), flags.monsters_moving);
    io.field(offsetof(game_flags, turn_used), flags.turn_used);
    io.field(offsetof(game_flags, move_repeat), flags.move_repeat);
    io.field(offsetof(game_flags, bypasses_set), flags.bypasses_set);
    io.field(offsetof(game_flags, timed_delay), flags.timed_delay);
    io.field(offsetof(game_flags, no_pickup), flags.no_pickup);
    io.field(offsetof(game_flags, null), flags.null);
    io.field(offsetof(game_flags, perm_invent), flags.perm_invent);
    io.field(offsetof(game_flags, autopickup), flags.autopickup);
    io.field(offsetof(game_flags, pickup_thrown), flags.pickup_thrown);
    io.field(offsetof(game_flags, pushweapon), flags.pushweapon);
    io.field(offsetof(game_flags, rest_on_space), flags.rest_on_space);
    io.field(offsetof(game_flags, safe_pet), flags.safe_pet);
    io.field(offsetof(game_flags, showexp), flags.showexp);
    io.field(offsetof(game_flags, showdmg), flags.showdmg);
    io.field(offsetof(game_flags, showweight), flags.showweight);
    io.field(offsetof(game_flags, silent), flags.silent);
    io.field(offsetof(game_flags, sortpack), flags.sortpack);
    io.field(offsetof(game_flags, sound), flags.sound);
    io.field(offsetof(game_flags, sparkle), flags.sparkle);
    io.field(offsetof(game_flags, standout), flags.standout);
    io.field(offsetof(game_flags, time), flags.time);
    io.field(offsetof(game_flags, tombstone), flags.tombstone);
    io.field(offsetof(game_flags, toptenwin), flags.toptenwin);
    io.field(offsetof(game_flags, verbose), flags.verbose);
    io.field(offsetof(game_flags, prayconfirm), flags.prayconfirm);
    // The 49 one-byte flags end at offset 48 and this 4-byte value starts at 52. Bytes 49 to 51
    // are padding that no call here touches.
    io.field(offsetof(game_flags, scores_top), flags.scores_top);
    io.field(offsetof(game_flags, scores_around), flags.scores_around);
    io.field(offsetof(game_flags, next_ident), flags.next_ident);
    io.field(offsetof(game_flags, moon_phase), flags.moon_phase);
    io.field(offsetof(game_flags, suppress_alert), flags.suppress_alert);
    io.field(offsetof(game_flags, arch_enemy_count), flags.arch_enemy_count);
    io.field(offsetof(game_flags, travel_active), flags.travel_active);
    io.field(offsetof(game_flags, run_style), flags.run_style);
    io.field(offsetof(game_flags, warn_of_species), flags.warn_of_species);
    io.field(offsetof(game_flags, warn_level), flags.warn_level);
    io.field(offsetof(game_flags, djinni_count), flags.djinni_count);
    io.field(offsetof(game_flags, ghost_count), flags.ghost_count);
    io.field(offsetof(game_flags, pickup_burden), flags.pickup_burden);
    io.field(offsetof(game_flags, init_role), flags.init_role);
    io.field(offsetof(game_flags, init_race), flags.init_race);
    io.field(offsetof(game_flags, init_gender), flags.init_gender);
    io.field(offsetof(game_flags, init_align), flags.init_align);
    io.field(offsetof(game_flags, random_all), flags.random_all);
    io.field(offsetof(game_flags, pantheon_role), flags.pantheon_role);
    io.field(offsetof(game_flags, pole_find_count), flags.pole_find_count);
    // The three character arrays lie end to end: 18 bytes from 132, 18 from 150 and 6 from 168, up
    // to menu_style at 174.
    io.array(offsetof(game_flags, inv_order), flags.inv_order);
    io.array(offsetof(game_flags, pickup_types), flags.pickup_types);
    io.array(offsetof(game_flags, disclose), flags.disclose);
    io.field(offsetof(game_flags, menu_style), flags.menu_style);
}

} // namespace

void save_flags(uint8_t out[FLAGS_RECORD_SIZE]) {
    // Clearing comes first because flags_fields() skips the padding, bytes 49 to 51, 77 to 79 and
    // 175. Without it they would carry whatever the buffer held, and equal flags could give
    // different files.
    std::memset(out, 0, FLAGS_RECORD_SIZE);
    record_writer w{out};
    flags_fields(w);
}

// Options set in flags before this call are replaced by the saved ones, so settings meant to
// outlast a restore have to be applied afterwards.
void rest_flags(const uint8_t in[FLAGS_RECORD_SIZE]) {
    record_reader r{in};
    flags_fields(r);
}
