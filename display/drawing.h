// Glyph numbering and the map, monster-class, object-class and warning symbol tables.
#pragma once

#include <cstdint>

#include "dungeon/objects.h"
#include "monsters/monst.h"

// ---- counts the glyph ranges are built from
constexpr int GLYPH_NUMMONS = NUM_SPECIES;
constexpr int GLYPH_NUMOBJECTS = NUM_OBJECTS;
constexpr int MAXPCHARS = 93;      // rows of defsyms
constexpr int MAXCMAP_GLYPHS = 84; // map symbols that form glyphs of their own
constexpr int MAXEXPCHARS = 9;     // parts of an explosion
constexpr int EXPL_MAX = 7;        // explosion kinds
constexpr int NUM_ZAP = 8;         // beam types
constexpr int NUM_ZAPDIRS = 4;
constexpr int NUM_SWALLOW_PARTS = 8;
constexpr int WARNCOUNT = 6;
constexpr int MAXMCLASSES = MAXMCLASSES_SPECIES; // monster classes 0..62

// ---- glyph ranges, in increasing order
constexpr int GLYPH_MON_OFF = 0;
constexpr int GLYPH_PET_OFF = GLYPH_MON_OFF + GLYPH_NUMMONS;
constexpr int GLYPH_INVISIBLE = GLYPH_PET_OFF + GLYPH_NUMMONS;
constexpr int GLYPH_DETECT_OFF = GLYPH_INVISIBLE + 1;
constexpr int GLYPH_BODY_OFF = GLYPH_DETECT_OFF + GLYPH_NUMMONS;
constexpr int GLYPH_RIDDEN_OFF = GLYPH_BODY_OFF + GLYPH_NUMMONS;
constexpr int GLYPH_OBJ_OFF = GLYPH_RIDDEN_OFF + GLYPH_NUMMONS;
constexpr int GLYPH_CMAP_OFF = GLYPH_OBJ_OFF + GLYPH_NUMOBJECTS;
constexpr int GLYPH_EXPLODE_OFF = GLYPH_CMAP_OFF + MAXCMAP_GLYPHS;
constexpr int GLYPH_ZAP_OFF = GLYPH_EXPLODE_OFF + MAXEXPCHARS * EXPL_MAX;
constexpr int GLYPH_SWALLOW_OFF = GLYPH_ZAP_OFF + NUM_ZAP * NUM_ZAPDIRS;
constexpr int GLYPH_WARNING_OFF = GLYPH_SWALLOW_OFF + NUM_SWALLOW_PARTS * GLYPH_NUMMONS;
constexpr int MAX_GLYPH = GLYPH_WARNING_OFF + WARNCOUNT;

static_assert(GLYPH_INVISIBLE == 1224 && GLYPH_OBJ_OFF == 3061 && GLYPH_CMAP_OFF == 3598);
static_assert(GLYPH_EXPLODE_OFF == 3682 && GLYPH_ZAP_OFF == 3745);
static_assert(GLYPH_SWALLOW_OFF == 3777 && GLYPH_WARNING_OFF == 8673 && MAX_GLYPH == 8679);

// ---- map symbol numbers (rows of defsyms)
enum {
    S_stone, // dark part of a room, solid rock
    S_vwall,
    S_hwall,
    S_tlcorn,
    S_trcorn,
    S_blcorn,
    S_brcorn,
    S_crwall,
    S_tuwall,
    S_tdwall,
    S_tlwall,
    S_trwall,
    S_ndoor,  // doorway without a door
    S_vodoor, // open door in a vertical wall
    S_hodoor,
    S_vcdoor, // closed door in a vertical wall
    S_hcdoor,
    S_bars,
    S_tree,
    S_room,
    S_corr,
    S_litcorr,
    S_upstair,
    S_dnstair,
    S_upladder,
    S_dnladder,
    S_altar,
    S_grave,
    S_throne,
    S_sink,
    S_toilet,
    S_fountain,
    S_pool, // pool and moat
    S_ice,
    S_lava,
    S_vodbridge,
    S_hodbridge,
    S_vcdbridge,
    S_hcdbridge,
    S_air,
    S_cloud,
    S_water,      // open water
    S_arrow_trap, // trap kind 1; the 22 kinds follow in order
    S_dart_trap,
    S_falling_rock_trap,
    S_squeaky_board,
    S_bear_trap,
    S_land_mine,
    S_rolling_boulder_trap,
    S_sleeping_gas_trap,
    S_rust_trap,
    S_fire_trap,
    S_pit,
    S_spiked_pit,
    S_hole,
    S_trap_door,
    S_teleportation_trap,
    S_level_teleporter,
    S_magic_portal,
    S_web,
    S_statue_trap,
    S_magic_trap,
    S_anti_magic_trap,
    S_polymorph_trap,
    S_vbeam, // zap-beam segments
    S_hbeam,
    S_lslant,
    S_rslant,
    S_digbeam,
    S_flashbeam,
    S_boomleft,
    S_boomright,
    S_ss1, // shield-sparkle frames
    S_ss2,
    S_ss3,
    S_ss4,
    S_sw_tl, // border of an engulfing monster's inside
    S_sw_tc,
    S_sw_tr,
    S_sw_ml,
    S_sw_mr,
    S_sw_bl,
    S_sw_bc,
    S_sw_br,
    S_explode1, // parts of an explosion, top-left to bottom-right
    S_explode2,
    S_explode3,
    S_explode4,
    S_explode5,
    S_explode6,
    S_explode7,
    S_explode8,
    S_explode9,
    S_symbol_count
};
static_assert(S_symbol_count == MAXPCHARS && S_sw_tl == 76 && S_explode1 == MAXCMAP_GLYPHS);
static_assert(S_arrow_trap == 42 && S_polymorph_trap == 63 && S_vbeam == 64);

constexpr int trap_to_defsym(int trap_kind) {
    return S_arrow_trap + trap_kind - 1;
}
constexpr int defsym_to_trap(int sym) {
    return sym - S_arrow_trap + 1;
}

// Special bits mapglyph reports for highlighting.
constexpr int MG_CORPSE = 0x01;
constexpr int MG_INVIS = 0x02;
constexpr int MG_DETECT = 0x04;
constexpr int MG_PET = 0x08;
constexpr int MG_RIDDEN = 0x10;

// ---- glyph conversions
constexpr int monnum_to_glyph(int species) {
    return GLYPH_MON_OFF + species;
}
constexpr int petnum_to_glyph(int species) {
    return GLYPH_PET_OFF + species;
}
constexpr int detected_monnum_to_glyph(int species) {
    return GLYPH_DETECT_OFF + species;
}
constexpr int ridden_monnum_to_glyph(int species) {
    return GLYPH_RIDDEN_OFF + species;
}
constexpr int body_to_glyph(int species) {
    return GLYPH_BODY_OFF + species;
}
constexpr int objnum_to_glyph(int kind) {
    return GLYPH_OBJ_OFF + kind;
}
constexpr int cmap_to_glyph(int sym) {
    return GLYPH_CMAP_OFF + sym;
}
constexpr int trap_to_glyph(int trap_kind) {
    return cmap_to_glyph(trap_to_defsym(trap_kind));
}
constexpr int explosion_to_glyph(int kind, int part) {
    return GLYPH_EXPLODE_OFF + MAXEXPCHARS * kind + part;
}
constexpr int warning_to_glyph(int warn_level) {
    return GLYPH_WARNING_OFF + warn_level;
}
static_assert(trap_to_glyph(1) == 3640 && cmap_to_glyph(S_room) == 3617);

// ---- table records
struct map_symbol_def {
    unsigned char sym;
    const char *explanation; // English; the look command translates it
    unsigned char color;
};

struct warning_symbol_def {
    unsigned char sym;
    const char *explanation; // Japanese, shown as it is
    unsigned char color;
};

// ---- built-in tables (read-only)
extern const map_symbol_def defsyms[MAXPCHARS];
extern const char def_monsyms[MAXMCLASSES];
extern const char *const monexplain[MAXMCLASSES];
extern const char def_oc_syms[MAXOCLASSES];
extern const char *const oclass_names[MAXOCLASSES];
extern const char *const objexplain[MAXOCLASSES];
extern const char invisexplain[];
extern const warning_symbol_def def_warnsyms[WARNCOUNT];
extern const int zapcolors[NUM_ZAP];
extern const int explcolors[EXPL_MAX];

// ---- run-time symbols (set up from the defaults; options may change them)
extern unsigned char showsyms[MAXPCHARS];
extern unsigned char monsyms[MAXMCLASSES];
extern unsigned char oc_syms[MAXOCLASSES];
extern unsigned char warnsyms[WARNCOUNT];

// ---- procedures
// showsyms[first + i] = characters[i] while i < given and that byte is not 0; every later
// entry of the range takes its default.
void assign_graphics(const unsigned char *characters, int given, int count, int first);
// Restores every default map symbol; the set (0 plain, 1 IBM, 2 DEC) makes no difference.
void switch_graphics(int set);
// The object class 1..17 whose default symbol is ch, else MAXOCLASSES.
int def_char_to_objclass(char ch);
// The monster class 1..62 whose default symbol is ch, else MAXMCLASSES.
int def_char_to_monclass(char ch);
