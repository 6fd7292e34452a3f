// Stand-ins for the game-core work still to be built. Each does the neutral thing its
// callers expect, so start-up and the turn loop run end to end.
#include "core/standins.h"

#include <cstring>

#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/role.h"
#include "display/drawing.h"
#include "combat/standins.h"
#include "display/jlib.h"
#include "machine/host.h"
#include "platform/standins_core.h"
#include "platform/windows.h"

namespace {

int pushed_key = 0; // a key given back to be read again; 0 none

// The default inventory class order: coins, amulets, weapons, armour, food, scrolls,
// spellbooks, potions, rings, wands, tools, gems, rocks, balls, chains.
constexpr char def_inv_order[] = {12, 5, 2, 3, 7, 9, 10, 8, 4, 11, 6, 13, 14, 15, 16, 0};
static_assert(sizeof def_inv_order <= sizeof flags.inv_order);

void set_boolean_defaults() {
    iflags.ascii_map = 1;
    flags.autopickup = 1;
    flags.checkpoint = 1;
    iflags.cmdassist = 1;
    iflags.color = 1;
    flags.confirm = 1;
    flags.fixinv = 1;
    flags.help = 1;
    flags.legacy = 1;
    flags.mail = 1;
    iflags.menucolors = 1;
    flags.menu_on_esc = 1;
    iflags.mouse_support = 1;
    iflags.news = 1;
    flags.null = 1;
    flags.pickup_thrown = 1;
    flags.prayconfirm = 1;
    iflags.preload_tiles = 1;
    flags.safe_pet = 1;
    flags.silent = 1;
    flags.sortpack = 1;
    flags.sound = 1;
    flags.sparkle = 1;
    iflags.splash_screen = 1;
    flags.timed_delay = 1;
    flags.tombstone = 1;
    iflags.travel = 1;
    flags.verbose = 1;
}

void set_compound_defaults() {
    flags.scores_own = 0;
    flags.scores_top = 3;
    flags.scores_around = 2;
    iflags.runmode = 1;
    iflags.msghistory = 20;
    iflags.msg_window = 's';
    iflags.menu_headings = 7;
    flags.init_role = flags.init_race = flags.init_gender = flags.init_align = ROLE_NONE;
    for (int i = 0; i < MAXOCLASSES; i++) {
        oc_syms[i] = static_cast<unsigned char>(def_oc_syms[i]);
    }
    for (int i = 0; i < MAXMCLASSES; i++) {
        monsyms[i] = static_cast<unsigned char>(def_monsyms[i]);
    }
    for (int i = 0; i < WARNCOUNT; i++) {
        warnsyms[i] = def_warnsyms[i].sym;
    }
    iflags.boulder = 0;
    std::memset(flags.inv_order, 0, sizeof flags.inv_order);
    std::memcpy(flags.inv_order, def_inv_order, sizeof def_inv_order);
    iflags.travel_x = iflags.travel_y = -1;
    flags.warn_level = 1;
    flags.warn_of_species = 0;
    flags.pickup_types[0] = '\0';
    flags.pickup_burden = 2;
    std::strcpy(flags.disclose, "nnnnn");
    switch_graphics(0);
    flags.menu_style = 3;
}

// Of an option list only the console code is understood yet: "kcode:X" (or "kcode=X"), with
// or without blanks, anywhere in a comma list.
void apply_option_list(const char *opts) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s", opts);
    for (char *item = std::strtok(buf, ","); item; item = std::strtok(nullptr, ",")) {
        char *p = mungspaces(item);
        if (strncmpi(p, "kcode", 5) != 0) {
            continue;
        }
        p += 5;
        while (*p == ' ') {
            p++;
        }
        if (*p != ':' && *p != '=') {
            continue;
        }
        p++;
        while (*p == ' ') {
            p++;
        }
        if (*p) {
            setkcode(*p);
        }
    }
}

} // namespace

void initoptions() {
    setrandom();
    iflags.opt_booldup = nullptr;
    iflags.opt_compdup = nullptr;
    set_boolean_defaults();
    set_compound_defaults();
    const char *opts = qz_getenv("MORVANEOPTIONS");
    if (!opts) {
        opts = qz_getenv("ZETHRUNOPTIONS");
    }
    if (!opts) {
        opts = qz_getenv("KELMOPTIONS");
    }
    // A value naming a configuration file is left for the configuration reader.
    if (opts && *opts != '/' && *opts != '\\' && *opts != '@') {
        apply_option_list(opts);
    }
}

const char *qz_getenv(const char *name) {
    return host_getenv(name);
}

// Every key is a rest: the command uses one turn (flags.turn_used stays set).
void rkelm(const char *cmd) {
    (void)cmd;
    (void)pgetchar();
    u.run_turn = 0;
}

int pgetchar() {
    if (pushed_key) {
        int ch = pushed_key;
        pushed_key = 0;
        return ch;
    }
    return win_qzgetch();
}

void pushch(int ch) {
    pushed_key = ch;
}

void savech(char ch) {
    (void)ch;
}

char yn_function(const char *question, const char *choices, char def) {
    return win_yn_function(question, choices, def);
}

bool key_waiting() {
    return pushed_key != 0 || kbhit();
}

void bot() {
    flags.status_dirty = 0;
    flags.status_full_redraw = 0;
}

void change_luck(int n) {
    int luck = u.luck + n;
    u.luck = static_cast<int8_t>(luck < -10 ? -10 : luck > 10 ? 10 : luck);
}

void exercise(int attr, bool good) {
    (void)attr;
    (void)good;
}

void exerchk() {}

void restore_attrib() {}

int acurr(int attr) {
    int v = u.attr_base[attr] + u.attr_bonus[attr] + u.attr_temp[attr];
    return v < 3 ? 3 : v > 25 ? 25 : v;
}

void qz_timeout() {}

void fall_asleep(int how_long, bool wakeup_msg) {
    (void)wakeup_msg;
    if (how_long < 0) {
        multi = how_long;
    }
}

// A plain first-level hero of the chosen race with average attributes.
void u_init() {
    std::memset(&u, 0, sizeof u);
    u.level_now.dnum = 0;
    u.level_now.dlevel = 1;
    u.level_prev = u.level_now;
    u.exp_level = u.exp_level_max = 1;
    u.hp = u.hp_max = 12;
    u.energy = u.energy_max = 2;
    u.prayer_timeout = 300;
    u.night_vision = 1;
    u.xray_range = -1;
    u.were_species = -1;
    u.rise_as = -1;
    u.nutrition = 900;
    u.species_natural = u.species_now = flags.female && urace.femalenum >= 0
                                            ? urace.femalenum
                                            : urace.malenum;
    for (int i = 0; i < NUM_ATTRS; i++) {
        u.attr_base[i] = u.attr_max[i] = 10;
    }
    if (flags.init_align >= 0 && flags.init_align < ROLE_ALIGNS) {
        u.align_type = aligns[flags.init_align].value;
    }
    u.align_base[0] = u.align_base[1] = u.align_type;
    u.birth_time = host_time();
    set_uasmon();
    flags.novice = 1;
}

void ckmailstatus() {}

void add_debug_extended_commands() {}

void sanity_check() {}

void decl_init() {}
