// Glyph numbering and the map, monster-class, object-class and warning symbol tables.
#include "display/drawing.h"

#include "core/color.h"

// clang-format off
const map_symbol_def defsyms[MAXPCHARS] = {
    {' ', "dark part of a room", CLR_NONE},   // S_stone
    {'|', "wall", CLR_GRAY},                  // S_vwall
    {'-', "wall", CLR_GRAY},                  // S_hwall
    {'-', "wall", CLR_GRAY},                  // S_tlcorn
    {'-', "wall", CLR_GRAY},                  // S_trcorn
    {'-', "wall", CLR_GRAY},                  // S_blcorn
    {'-', "wall", CLR_GRAY},                  // S_brcorn
    {'-', "wall", CLR_GRAY},                  // S_crwall
    {'-', "wall", CLR_GRAY},                  // S_tuwall
    {'-', "wall", CLR_GRAY},                  // S_tdwall
    {'|', "wall", CLR_GRAY},                  // S_tlwall
    {'|', "wall", CLR_GRAY},                  // S_trwall
    {'.', "doorway", CLR_GRAY},               // S_ndoor
    {'-', "open door", CLR_BROWN},            // S_vodoor
    {'|', "open door", CLR_BROWN},            // S_hodoor
    {'+', "closed door", CLR_BROWN},          // S_vcdoor
    {'+', "closed door", CLR_BROWN},          // S_hcdoor
    {'#', "iron bars", CLR_CYAN},             // S_bars
    {'#', "tree", CLR_GREEN},                 // S_tree
    {'.', "floor of a room", CLR_GRAY},       // S_room
    {'#', "corridor", CLR_BLACK},             // S_corr
    {'#', "lit corridor", CLR_GRAY},          // S_litcorr
    {'<', "staircase up", CLR_WHITE},         // S_upstair
    {'>', "staircase down", CLR_WHITE},       // S_dnstair
    {'<', "ladder up", CLR_BROWN},            // S_upladder
    {'>', "ladder down", CLR_BROWN},          // S_dnladder
    {'_', "altar", CLR_GRAY},                 // S_altar
    {'|', "grave", CLR_GRAY},                 // S_grave
    {'\\', "opulent throne", CLR_YELLOW},     // S_throne
    {'#', "sink", CLR_GRAY},                  // S_sink
    {'#', "toilet", CLR_WHITE},               // S_toilet
    {'{', "fountain", CLR_BLUE},              // S_fountain
    {'}', "water", CLR_BLUE},                 // S_pool
    {'.', "ice", CLR_CYAN},                   // S_ice
    {'}', "molten lava", CLR_RED},            // S_lava
    {'.', "lowered drawbridge", CLR_BROWN},   // S_vodbridge
    {'.', "lowered drawbridge", CLR_BROWN},   // S_hodbridge
    {'#', "raised drawbridge", CLR_BROWN},    // S_vcdbridge
    {'#', "raised drawbridge", CLR_BROWN},    // S_hcdbridge
    {' ', "air", CLR_CYAN},                   // S_air
    {'#', "cloud", CLR_GRAY},                 // S_cloud
    {'}', "water", CLR_BLUE},                 // S_water
    {'^', "arrow trap", CLR_CYAN},            // S_arrow_trap
    {'^', "dart trap", CLR_CYAN},             // S_dart_trap
    {'^', "falling rock trap", CLR_GRAY},     // S_falling_rock_trap
    {'^', "squeaky board", CLR_BROWN},        // S_squeaky_board
    {'^', "bear trap", CLR_CYAN},             // S_bear_trap
    {'^', "land mine", CLR_RED},              // S_land_mine
    {'^', "rolling boulder trap", CLR_GRAY},  // S_rolling_boulder_trap
    {'^', "sleeping gas trap", CLR_BRIGHT_BLUE}, // S_sleeping_gas_trap
    {'^', "rust trap", CLR_BLUE},             // S_rust_trap
    {'^', "fire trap", CLR_ORANGE},           // S_fire_trap
    {'^', "pit", CLR_BLACK},                  // S_pit
    {'^', "spiked pit", CLR_BLACK},           // S_spiked_pit
    {'^', "hole", CLR_BROWN},                 // S_hole
    {'^', "trap door", CLR_BROWN},            // S_trap_door
    {'^', "teleportation trap", CLR_MAGENTA}, // S_teleportation_trap
    {'^', "level teleporter", CLR_MAGENTA},   // S_level_teleporter
    {'^', "magic portal", CLR_BRIGHT_MAGENTA}, // S_magic_portal
    {'"', "web", CLR_GRAY},                   // S_web
    {'^', "statue trap", CLR_GRAY},           // S_statue_trap
    {'^', "magic trap", CLR_BRIGHT_BLUE},     // S_magic_trap
    {'^', "anti-magic field", CLR_BRIGHT_BLUE}, // S_anti_magic_trap
    {'^', "polymorph trap", CLR_BRIGHT_GREEN}, // S_polymorph_trap
    {'|', "wall", CLR_GRAY},                  // S_vbeam
    {'-', "wall", CLR_GRAY},                  // S_hbeam
    {'\\', "wall", CLR_GRAY},                 // S_lslant
    {'/', "wall", CLR_GRAY},                  // S_rslant
    {'*', "", CLR_WHITE},                     // S_digbeam
    {'!', "", CLR_WHITE},                     // S_flashbeam
    {')', "", CLR_BROWN},                     // S_boomleft
    {'(', "", CLR_BROWN},                     // S_boomright
    {'0', "", CLR_BRIGHT_BLUE},               // S_ss1
    {'#', "", CLR_BRIGHT_BLUE},               // S_ss2
    {'@', "", CLR_BRIGHT_BLUE},               // S_ss3
    {'*', "", CLR_BRIGHT_BLUE},               // S_ss4
    {'/', "", CLR_GREEN},                     // S_sw_tl
    {'-', "", CLR_GREEN},                     // S_sw_tc
    {'\\', "", CLR_GREEN},                    // S_sw_tr
    {'|', "", CLR_GREEN},                     // S_sw_ml
    {'|', "", CLR_GREEN},                     // S_sw_mr
    {'\\', "", CLR_GREEN},                    // S_sw_bl
    {'-', "", CLR_GREEN},                     // S_sw_bc
    {'/', "", CLR_GREEN},                     // S_sw_br
    {'/', "", CLR_ORANGE},                    // S_explode1
    {'-', "", CLR_ORANGE},                    // S_explode2
    {'\\', "", CLR_ORANGE},                   // S_explode3
    {'|', "", CLR_ORANGE},                    // S_explode4
    {' ', "", CLR_ORANGE},                    // S_explode5
    {'|', "", CLR_ORANGE},                    // S_explode6
    {'\\', "", CLR_ORANGE},                   // S_explode7
    {'-', "", CLR_ORANGE},                    // S_explode8
    {'/', "", CLR_ORANGE},                    // S_explode9
};

// Indexed by monster class. Letters run in order around the gap at 35, so 'H' is 34 and 'J' is 36.
// No nonzero symbol occurs twice, which lets def_char_to_monclass stop at the first match. Several
// symbols, such as '%', '$' and ']', also stand for object classes in def_oc_syms, so a character
// alone does not tell a monster from an object.
const char def_monsyms[MAXMCLASSES] = {
    0,                                                              // class 0: none
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', // 1..13
    'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', // 14..26
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H',                         // 27..34
    0,                                                              // 35: unseen ('I')
    'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', // 36..48
    'W', 'X', 'Y', 'Z',                                             // 49..52
    '@', ' ', '\'', '&', ';', ':', '%', '$', '~', ']',              // 53..62
};

// Runs parallel to def_monsyms, so a class inserted in one table must go at the same index in the
// other. Entries 0 and 35 are null and must be tested before the text is used. Texts need not be
// unique: classes 13 and 62 both read "mimic".
const char *const monexplain[MAXMCLASSES] = {
    nullptr,                                  // 0
    "ant or other insect",                    // 1 a
    "blob",                                   // 2 b
    "cockatrice",                             // 3 c
    "dog or other canine",                    // 4 d
    "eye or sphere",                          // 5 e
    "cat or other feline",                    // 6 f
    "gremlin",                                // 7 g
    "humanoid",                               // 8 h
    "imp or minor demon",                     // 9 i
    "jelly",                                  // 10 j
    "kobold",                                 // 11 k
    "leprechaun",                             // 12 l
    "mimic",                                  // 13 m
    "nymph",                                  // 14 n
    "orc",                                    // 15 o
    "piercer",                                // 16 p
    "quadruped",                              // 17 q
    "rodent",                                 // 18 r
    "arachnid or centipede",                  // 19 s
    "trapper or lurker above",                // 20 t
    "unicorn or horse",                       // 21 u
    "vortex",                                 // 22 v
    "worm",                                   // 23 w
    "xan or other mythical/fantastic insect", // 24 x
    "light",                                  // 25 y
    "Zouthern animal",                        // 26 z
    "angelic being",                          // 27 A
    "bat or bird",                            // 28 B
    "centaur",                                // 29 C
    "dragon",                                 // 30 D
    "elemental",                              // 31 E
    "fungus or mold",                         // 32 F
    "gnome",                                  // 33 G
    "giant humanoid",                         // 34 H
    nullptr,                                  // 35
    "jabberwock",                             // 36 J
    "Keystone Kop",                           // 37 K
    "lich",                                   // 38 L
    "mummy",                                  // 39 M
    "naga",                                   // 40 N
    "ogre",                                   // 41 O
    "pudding or ooze",                        // 42 P
    "quantum mechanic or other scientist",    // 43 Q
    "rust monster or disenchanter",           // 44 R
    "snake",                                  // 45 S
    "troll",                                  // 46 T
    "umber hulk",                             // 47 U
    "vampire",                                // 48 V
    "wraith",                                 // 49 W
    "xorn",                                   // 50 X
    "apelike creature",                       // 51 Y
    "zombie",                                 // 52 Z
    "human or elf",                           // 53 @
    "ghost",                                  // 54
    "golem",                                  // 55 '
    "major demon",                            // 56 &
    "sea monster",                            // 57 ;
    "lizard",                                 // 58 :
    "piece of food",                          // 59 %
    "pile of coins",                          // 60 $
    "long worm tail",                         // 61 ~
    "mimic",                                  // 62 ]
};

// The index is the object class, shared with oclass_names and objexplain, so the three tables must
// keep the same order. The zero in slot 0 marks a class without a symbol, and the other symbols
// are all different, so each leads back to exactly one class.
const char def_oc_syms[MAXOCLASSES] = {
    0,    // 0: none
    ']',  // 1 illegal objects
    ')',  // 2 weapons
    '[',  // 3 armor
    '=',  // 4 rings
    '"',  // 5 amulets
    '(',  // 6 tools
    '%',  // 7 food
    '!',  // 8 potions
    '?',  // 9 scrolls
    '+',  // 10 spell books
    '/',  // 11 wands
    '$',  // 12 coins
    '*',  // 13 gems and rocks
    '`',  // 14 boulders and statues
    '0',  // 15 iron balls
    '_',  // 16 chains
    '.',  // 17 venoms
};

// Plural names for a whole class, where objexplain describes a single object. Wording can differ
// between the two as well: class 14 is "large stones" here and "boulder or statue" there. Entry 0
// is null.
const char *const oclass_names[MAXOCLASSES] = {
    nullptr,           // 0
    "illegal objects", // 1
    "weapons",         // 2
    "armor",           // 3
    "rings",           // 4
    "amulets",         // 5
    "tools",           // 6
    "food",            // 7
    "potions",         // 8
    "scrolls",         // 9
    "spell books",     // 10
    "wands",           // 11
    "coins",           // 12
    "rocks",           // 13
    "large stones",    // 14
    "iron balls",      // 15
    "chains",          // 16
    "venoms",          // 17
};

// Singular descriptions by object class, without an article, so a caller that builds a sentence
// has to supply one. Entry 0 is null, as in oclass_names.
const char *const objexplain[MAXOCLASSES] = {
    nullptr,                                 // 0
    "strange object",                        // 1
    "weapon",                                // 2
    "suit or piece of armor",                // 3
    "ring",                                  // 4
    "amulet",                                // 5
    "useful item (pick-axe, key, lamp...)",  // 6
    "piece of food",                         // 7
    "potion",                                // 8
    "scroll",                                // 9
    "spell book",                            // 10
    "wand",                                  // 11
    "pile of coins",                         // 12
    "gem or rock",                           // 13
    "boulder or statue",                     // 14
    "iron ball",                             // 15
    "iron chain",                            // 16
    "splash of venom",                       // 17
};

// A const object at namespace scope is local to its file unless an extern declaration comes first.
// The extern lines in drawing.h give this text and the const tables their external linkage, so the
// include at the top must stay.
const char invisexplain[] = "remembered, unseen, creature";

// The row number is the warning level, the same number warning_to_glyph adds to GLYPH_WARNING_OFF:
// level 5 gives 8673 + 5 = 8678, the last glyph below MAX_GLYPH. Row order therefore carries
// meaning.
const warning_symbol_def def_warnsyms[WARNCOUNT] = {
    {'0', "あなたが気にしている謎の怪物", CLR_WHITE},           // level 0
    {'1', "あなたが心配している謎の怪物", CLR_RED},             // level 1
    {'2', "あなたが懸念している謎の怪物", CLR_RED},             // level 2
    {'3', "あなたが気をもんでいる謎の怪物", CLR_RED},           // level 3
    {'4', "あなたが恐れている謎の怪物", CLR_MAGENTA},           // level 4
    {'5', "あなたが非常に恐れている謎の怪物", CLR_BRIGHT_MAGENTA}, // level 5
};

// One colour for each beam type, not for each direction. The glyph range reserves NUM_ZAPDIRS
// glyphs per type, 8 * 4 = 32 from 3745 up to 3776, so raising NUM_ZAP needs a new colour here and
// also moves the swallow and warning ranges.
const int zapcolors[NUM_ZAP] = {
    CLR_BRIGHT_BLUE, CLR_ORANGE, CLR_WHITE, CLR_BRIGHT_BLUE,
    CLR_BLACK, CLR_WHITE, CLR_YELLOW, CLR_GREEN,
};

// Indexed by explosion kind; the explosion rows of defsyms are all orange and cannot tell kinds
// apart. The kind can be recovered from a glyph by undoing explosion_to_glyph: kind 2, part 4 is
// 3682 + 9 * 2 + 4 = 3704, and (3704 - 3682) / 9 is 2 again, which is brown.
const int explcolors[EXPL_MAX] = {
    CLR_BLACK, CLR_GREEN, CLR_BROWN, CLR_BLUE, CLR_MAGENTA, CLR_ORANGE, CLR_WHITE,
};
// clang-format on

unsigned char showsyms[MAXPCHARS];
// Changeable copy of def_monsyms, held as unsigned char so that a symbol above 127 stays positive
// where plain char is signed.
unsigned char monsyms[MAXMCLASSES];
// Changeable copy of def_oc_syms; def_char_to_objclass does not look at it.
unsigned char oc_syms[MAXOCLASSES];
// Holds the warning characters only. Explanations and colours stay in def_warnsyms under the same
// level.
unsigned char warnsyms[WARNCOUNT];

// The run-time symbols start as the defaults, so a game that never reads an option still
// draws the plain set.
namespace {

// Has no data; it exists for what its constructor does during static initialization. The tables it
// reads are constant-initialized, so they are ready by then. A static object in another source
// file may be constructed earlier, though, and would still find zeros in the run-time arrays.
struct symbol_setup {
    symbol_setup() {
        // Fills showsyms through the same path a later reset takes, so the map defaults are
        // applied in one place.
        switch_graphics(0);
        // Classes 0 and 35 are copied too and keep the value 0, meaning no symbol.
        for (int i = 0; i < MAXMCLASSES; ++i) {
            monsyms[i] = static_cast<unsigned char>(def_monsyms[i]);
        }
        // Slot 0 likewise stays 0, so code that draws from oc_syms needs a class of at least 1.
        for (int i = 0; i < MAXOCLASSES; ++i) {
            oc_syms[i] = static_cast<unsigned char>(def_oc_syms[i]);
        }
        // No cast is needed, since sym is already unsigned char.
        for (int i = 0; i < WARNCOUNT; ++i) {
            warnsyms[i] = def_warnsyms[i].sym;
        }
    }
};
// Nothing refers to this object by name, yet it must stay: its construction is what fills the four
// arrays, and without it they would all hold 0.
const symbol_setup setup_at_start;

} // namespace

// Works in one pass with a latch: the first missing or zero byte switches the rest of the range to
// defaults. With the bytes 'a', 'b', 0, 'd', given 4, count 5 and first 10, entries 10 and 11
// become 'a' and 'b', while 12 to 14 take their defaults and 'd' is ignored.
void assign_graphics(const unsigned char *characters, int given, int count, int first) {
    // A bad range leaves showsyms untouched. first equal to MAXPCHARS passes, but the clamp below
    // then cuts count to 0 and nothing is written.
    if (first < 0 || count < 0 || first > MAXPCHARS) {
        return;
    }
    // Comparing with the room left, instead of testing first + count, avoids integer overflow when
    // count is huge. With first 90 and count 10, count becomes 3 and entries 90 to 92 are written.
    if (count > MAXPCHARS - first) {
        count = MAXPCHARS - first;
    }
    bool defaults = false;
    for (int i = 0; i < count; ++i) {
        // The order of the tests matters: the null check and the bound must come before
        // characters[i] is read. Once the latch is set, the short circuit keeps the array from
        // being read again. A given of zero or less selects defaults from the first entry.
        if (!defaults && (!characters || i >= given || characters[i] == 0)) {
            defaults = true;
        }
        // Both tables use the symbol number first + i, while characters counts from 0, so a caller
        // passes only the bytes for its own range.
        showsyms[first + i] = defaults ? defsyms[first + i].sym : characters[i];
    }
}

void switch_graphics(int set) {
    (void)set;
    // The null pointer sets the latch at entry 0, so all 93 map symbols are overwritten, including
    // any assigned earlier. Monster, object and warning symbols are not touched.
    assign_graphics(nullptr, 0, MAXPCHARS, 0);
}

// Searches the built-in table, so the answer does not change when oc_syms does. For example, '*'
// gives 13.
int def_char_to_objclass(char ch) {
    // Starts at 1 because slot 0 holds 0; a zero character therefore finds no class.
    for (int i = 1; i < MAXOCLASSES; ++i) {
        if (def_oc_syms[i] == ch) {
            return i;
        }
    }
    // This result is one past the last valid index, so callers must test for it before indexing a
    // class table.
    return MAXOCLASSES;
}

// Uses the built-in symbols, not monsyms. A space is a real match here and gives 54, the ghost
// class, so blank input must be filtered beforehand if it should mean no class.
int def_char_to_monclass(char ch) {
    // Skipping slot 0 does not exclude a zero character, because class 35 also holds 0: '\0'
    // returns 35. The letter 'I' has no entry and falls through to MAXMCLASSES.
    for (int i = 1; i < MAXMCLASSES; ++i) {
        if (def_monsyms[i] == ch) {
            return i;
        }
    }
    // Cannot be mistaken for a class, since valid ones end at 62, but it lies outside monexplain
    // and monsyms and must not be used as an index.
    return MAXMCLASSES;
}
