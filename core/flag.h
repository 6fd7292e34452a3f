// The option and state records: `flags` goes into the save file whole, `iflags` lives for one run.
#pragma once

#include <cstddef>
#include <cstdint>

// Holds the two records that carry the game's settings and running state, with the values
// menu_style may take. Other code reads and writes the shared objects flags and iflags directly,
// by member name. save_flags() and rest_flags() move flags through its file form using the member
// offsets, so static assertions stop the build when a change shifts the layout they pin. iflags
// has no such form, and its members may be reordered freely. The one-byte width of boolean is part
// of what those fixed offsets rest on.
typedef uint8_t boolean;

// Saved as its raw bytes: the order, widths and padding are part of the save format.
struct game_flags {
    boolean autodig;
    boolean autoquiver;
    // more_experienced() clears this once the score experience reaches 1000 for a wizard or 2000
    // for other roles.
    boolean novice;
    boolean mail;
    boolean status_dirty;
    boolean status_full_redraw;
    boolean confirm;
    boolean debug_mode;
    boolean scores_own;
    boolean explore_mode;
    boolean female;
    boolean force_fight;
    boolean friday13;
    boolean groundhog;
    boolean help;
    boolean ignintr;
    boolean checkpoint;
    boolean fixinv;
    boolean invweight;
    boolean legacy;
    boolean lit_corridor;
    boolean tactics_flag;
    boolean menu_on_esc;
    boolean monsters_moving;
    boolean turn_used;
    boolean move_repeat;
    boolean bypasses_set;
    boolean timed_delay;
    boolean no_pickup;
    boolean null;
    boolean perm_invent;
    boolean autopickup;
    boolean pickup_thrown;
    boolean pushweapon;
    boolean rest_on_space;
    boolean safe_pet;
    boolean showexp;
    boolean showdmg;
    boolean showweight;
    boolean silent;
    boolean sortpack;
    boolean sound;
    boolean sparkle;
    boolean standout;
    boolean time;
    boolean tombstone;
    boolean toptenwin;
    boolean verbose;
    boolean prayconfirm;
    // The first 4-byte member. 49 flags come before it, so up to three more would fit in the
    // padding and leave this at 52, but a fourth would push it to 56.
    int32_t scores_top;
    int32_t scores_around;
    uint32_t next_ident;
    int32_t moon_phase;
    uint32_t suppress_alert;
    int32_t arch_enemy_count;
    boolean travel_active;
    int32_t run_style;
    int32_t warn_of_species;
    int32_t warn_level;
    int32_t djinni_count;
    int32_t ghost_count;
    int32_t pickup_burden;
    int32_t init_role;
    int32_t init_race;
    int32_t init_gender;
    int32_t init_align;
    int32_t random_all;
    int32_t pantheon_role;
    int32_t pole_find_count;
    char inv_order[18];
    char pickup_types[18];
    char disclose[6];
    int8_t menu_style; // MENU_*
};
// These checks catch a changed size or a shifted group, but not two same-sized members swapped
// between the checked offsets: that still builds and misreads old saves.
static_assert(sizeof(game_flags) == 176, "the save layout of flags is fixed");
static_assert(offsetof(game_flags, scores_top) == 52);
static_assert(offsetof(game_flags, travel_active) == 76);
static_assert(offsetof(game_flags, run_style) == 80);
static_assert(offsetof(game_flags, inv_order) == 132);
static_assert(offsetof(game_flags, menu_style) == 174);

// Values of flags.menu_style.
enum { MENU_TRADITIONAL = 0, MENU_COMBINATION = 1, MENU_PARTIAL = 2, MENU_FULL = 3 };

// Never saved: a restored game keeps the interface settings of the run that restores it.
struct interface_flags {
    boolean cbreak_mode;
    boolean exit_designate_g1;
    boolean IBMgraphics;
    uint32_t msghistory;
    boolean number_pad;
    boolean news;
    boolean window_inited;
    boolean vision_inited;
    boolean menu_tab_sep;
    boolean menu_requested;
    boolean number_pad_dos;
    int32_t menu_headings;
    int32_t purge_monsters;
    // Pointers here, and in tile_file, window_colors and fonts below, hold addresses of one run
    // and could not be saved as raw bytes the way game_flags is.
    int32_t *opt_booldup;
    int32_t *opt_compdup;
    uint8_t boulder;
    boolean travel_first;
    int8_t travel_x;
    int8_t travel_y;
    boolean sanity_check;
    boolean mon_polycontrol;
    char msg_window;
    boolean extmenu;
    boolean menucolors;
    boolean BIOS;
    boolean rawio;
    boolean sound_card;
    boolean tile_view;
    boolean overview_mode;
    boolean traditional_view;
    boolean alt_video_present;
    boolean alt_video_in_use;
    boolean has_vga;
    boolean use_vga;
    boolean graphics_mode;
    boolean color;
    boolean hilite_pet;
    boolean ascii_map;
    boolean tiled_map;
    boolean preload_tiles;
    int32_t tile_width;
    int32_t tile_height;
    char *tile_file;
    boolean use_inverse;
    int32_t align_status;
    int32_t align_message;
    int32_t vary_msgcount;
    char *window_colors[8];
    char *fonts[5];
    int32_t font_sizes[5];
    int32_t scroll_amount;
    int32_t scroll_margin;
    int32_t map_mode;
    int32_t player_selection;
    boolean splash_screen;
    boolean popup_dialog;
    boolean eight_bit_tty;
    boolean mouse_support;
    boolean fullscreen;
    boolean softkeyboard;
    boolean wraptext;
    boolean cmdassist;
    boolean large_font;
    boolean lootabc;
    boolean showrace;
    boolean travel;
    int32_t runmode;
};

extern game_flags flags;
extern interface_flags iflags;
