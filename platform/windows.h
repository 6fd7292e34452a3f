// The window-procedure table: every part of the game reaches the screen and keyboard through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/flag.h"
#include "display/pline.h"

typedef int winid;

// Window types (argument of win_create_qzwindow).
enum {
    WINDOW_MESSAGE = 1,
    WINDOW_STATUS = 2,
    WINDOW_MAP = 3,
    WINDOW_MENU = 4,
    WINDOW_TEXT = 5,
    WINDOW_BASE = 6
};

// Text attributes.
enum { ATR_NONE = 0, ATR_BOLD = 1, ATR_ULINE = 4, ATR_BLINK = 5, ATR_INVERSE = 7 };

// Menu selection modes.
enum { PICK_NONE = 0, PICK_ONE = 1, PICK_ANY = 2 };

enum { WIN_ERR = -1 };

// What a caller attaches to a menu line: an integer or a pointer; all zero marks a line that
// cannot be selected.
union menu_ident {
    void *a_void;
    int32_t a_int;
    char a_char;
    uint32_t a_uint;
};

// One pick returned by win_select_menu (an allocated array the caller frees).
struct menu_pick {
    menu_ident item;
    int32_t count; // -1 = all of it
};

// Capability bits of a port.
enum : uint32_t {
    WC_COLOR = 0x1,
    WC_HILITE_PET = 0x2,
    WC_ASCII_MAP = 0x4,
    WC_TILED_MAP = 0x8,
    WC_INVERSE = 0x100,
    WC_EIGHT_BIT_IN = 0x4000000
};

// The port's record: name, two capability words and 40 operations in a fixed slot order.
struct window_procs {
    const char *name;
    uint32_t wincap;
    uint32_t wincap2;
    void (*win_init_qzwindows)(int *argcp, char **argv);          // 1
    void (*win_player_selection)();                               // 2
    void (*win_askname)();                                        // 3
    void (*win_get_qz_event)();                                   // 4
    void (*win_exit_qzwindows)(const char *text);                 // 5
    void (*win_suspend_qzwindows)(const char *text);              // 6
    void (*win_resume_qzwindows)();                               // 7
    winid (*win_create_qzwindow)(int type);                       // 8
    void (*win_clear_qzwindow)(winid window);                     // 9
    void (*win_display_qzwindow)(winid window, boolean blocking); // 10
    void (*win_destroy_qzwindow)(winid window);                   // 11
    void (*win_curs)(winid window, int x, int y);                 // 12
    void (*win_putstr)(winid window, int attr, const char *text); // 13
    void (*win_display_file)(const char *name, boolean complain); // 14
    void (*win_start_menu)(winid window);                         // 15
    void (*win_add_menu)(winid window, int glyph, const menu_ident *id, char accel,
                         char group_accel, int attr, const char *text,
                         boolean preselected);                                    // 16
    void (*win_end_menu)(winid window, const char *prompt);                       // 17
    int (*win_select_menu)(winid window, int how, menu_pick **picks);             // 18
    char (*win_message_menu)(char key, int how, const char *text);                // 19
    void (*win_update_inventory)();                                               // 20
    void (*win_mark_synch)();                                                     // 21
    void (*win_wait_synch)();                                                     // 22
    void (*win_cliparound)(int x, int y);                                         // 23
    void (*win_update_positionbar)(char *text);                                   // 24
    void (*win_print_glyph)(winid window, int x, int y, int glyph);               // 25
    void (*win_raw_print)(const char *text);                                      // 26
    void (*win_raw_print_bold)(const char *text);                                 // 27
    int (*win_qzgetch)();                                                         // 28
    int (*win_qz_poskey)(int *x, int *y, int *mod);                               // 29
    void (*win_qzbell)();                                                         // 30
    int (*win_doprev_message)();                                                  // 31
    char (*win_yn_function)(const char *question, const char *choices, char def); // 32
    void (*win_getlin)(const char *prompt, char *out);                            // 33
    int (*win_get_ext_cmd)();                                                     // 34
    void (*win_number_pad)(int state);                                            // 35
    void (*win_delay_output)();                                                   // 36
    void (*win_start_screen)();                                                   // 37
    void (*win_end_screen)();                                                     // 38
    void (*win_outrip)(winid window, int how);                                    // 39
    void (*win_preference_update)(const char *option);                            // 40
};
static_assert(sizeof(window_procs) ==
                  offsetof(window_procs, win_init_qzwindows) + 40 * sizeof(void (*)()),
              "the table holds a name, two capability words and 40 slots");

// A port the game can choose: its table and the hook run when it is chosen.
struct win_choice {
    const window_procs *procs;
    void (*ini_routine)(const char *name);
};

// ---- globals ---------------------------------------------------------------------------------

extern window_procs windowprocs;      // the active table (a copy of the chosen port's)
extern const win_choice winchoices[]; // ended by a row of two nulls

// Ids of the game's standing windows; WIN_ERR until created.
extern winid WIN_MESSAGE;
extern winid WIN_STATUS;
extern winid WIN_MAP;
extern winid WIN_INVEN;

// ---- procedures ------------------------------------------------------------------------------

// Selects the port by name (case ignored); an unknown name is reported and, with no port
// active yet, ends the program.
void choose_windows(const char *name);
// The raw print used while no port is chosen: straight to the screen back end.
void def_raw_print(const char *text);
// Slot 40 of the tty port: nothing to update.
void genl_preference_update(const char *option);

// Calls through the active table, by the slot names the game uses. Every call that can wait for a
// key has what a step held back told first, and holds nothing while it waits (a hang-up there
// saves the game).
inline void win_init_qzwindows(int *argcp, char **argv) {
    windowprocs.win_init_qzwindows(argcp, argv);
}
inline void win_player_selection() {
    windowprocs.win_player_selection();
}
inline void win_askname() {
    windowprocs.win_askname();
}
inline void win_get_qz_event() {
    windowprocs.win_get_qz_event();
}
inline void win_exit_qzwindows(const char *text) {
    windowprocs.win_exit_qzwindows(text);
}
inline void win_suspend_qzwindows(const char *text) {
    windowprocs.win_suspend_qzwindows(text);
}
inline void win_resume_qzwindows() {
    windowprocs.win_resume_qzwindows();
}
inline winid win_create_qzwindow(int type) {
    return windowprocs.win_create_qzwindow(type);
}
inline void win_clear_qzwindow(winid w) {
    windowprocs.win_clear_qzwindow(w);
}
inline void win_display_qzwindow(winid w, boolean blocking) {
    if (blocking || w == WIN_MESSAGE) {
        const message_hold_pause waits;
        windowprocs.win_display_qzwindow(w, blocking);
    } else {
        windowprocs.win_display_qzwindow(w, blocking);
    }
}
inline void win_destroy_qzwindow(winid w) {
    windowprocs.win_destroy_qzwindow(w);
}
inline void win_curs(winid w, int x, int y) {
    windowprocs.win_curs(w, x, y);
}
inline void win_putstr(winid w, int attr, const char *text) {
    windowprocs.win_putstr(w, attr, text);
}
inline void win_display_file(const char *name, boolean complain) {
    const message_hold_pause waits;
    windowprocs.win_display_file(name, complain);
}
inline void win_start_menu(winid w) {
    windowprocs.win_start_menu(w);
}
inline void win_add_menu(winid w, int glyph, const menu_ident *id, char accel, char group_accel,
                         int attr, const char *text, boolean preselected) {
    windowprocs.win_add_menu(w, glyph, id, accel, group_accel, attr, text, preselected);
}
// A heading line of a menu, in the attribute the menu_headings option gives.
void add_heading(winid w, const char *text);
inline void win_end_menu(winid w, const char *prompt) {
    windowprocs.win_end_menu(w, prompt);
}
inline int win_select_menu(winid w, int how, menu_pick **picks) {
    const message_hold_pause waits;
    return windowprocs.win_select_menu(w, how, picks);
}
inline char win_message_menu(char key, int how, const char *text) {
    const message_hold_pause waits;
    return windowprocs.win_message_menu(key, how, text);
}
inline void win_update_inventory() {
    windowprocs.win_update_inventory();
}
inline void win_mark_synch() {
    windowprocs.win_mark_synch();
}
inline void win_wait_synch() {
    windowprocs.win_wait_synch();
}
inline void win_cliparound(int x, int y) {
    windowprocs.win_cliparound(x, y);
}
inline void win_update_positionbar(char *text) {
    windowprocs.win_update_positionbar(text);
}
inline void win_print_glyph(winid w, int x, int y, int glyph) {
    windowprocs.win_print_glyph(w, x, y, glyph);
}
inline void win_raw_print(const char *text) {
    windowprocs.win_raw_print(text);
}
inline void win_raw_print_bold(const char *text) {
    windowprocs.win_raw_print_bold(text);
}
inline int win_qzgetch() {
    const message_hold_pause waits;
    return windowprocs.win_qzgetch();
}
inline int win_qz_poskey(int *x, int *y, int *mod) {
    const message_hold_pause waits;
    return windowprocs.win_qz_poskey(x, y, mod);
}
inline void win_qzbell() {
    windowprocs.win_qzbell();
}
inline int win_doprev_message() {
    const message_hold_pause waits;
    return windowprocs.win_doprev_message();
}
inline char win_yn_function(const char *question, const char *choices, char def) {
    const message_hold_pause waits;
    return windowprocs.win_yn_function(question, choices, def);
}
inline void win_getlin(const char *prompt, char *out) {
    const message_hold_pause waits;
    windowprocs.win_getlin(prompt, out);
}
inline int win_get_ext_cmd() {
    const message_hold_pause waits;
    return windowprocs.win_get_ext_cmd();
}
inline void win_number_pad(int state) {
    windowprocs.win_number_pad(state);
}
inline void win_delay_output() {
    windowprocs.win_delay_output();
}
inline void win_start_screen() {
    windowprocs.win_start_screen();
}
inline void win_end_screen() {
    windowprocs.win_end_screen();
}
inline void win_outrip(winid w, int how) {
    windowprocs.win_outrip(w, how);
}
inline void win_preference_update(const char *option) {
    windowprocs.win_preference_update(option);
}
