// The terminal window port: the screen state, the window descriptors and the window operations.
#pragma once

#include <cstdint>

#include "core/flag.h"
#include "platform/windows.h"

enum { MAXWIN = 20 };

// Message-line states.
enum {
    TOPL_EMPTY = 0,
    TOPL_NEED_MORE = 1, // text shown, not yet seen by the player
    TOPL_SEEN = 2,      // shown and seen (a key was read since)
    TOPL_QUESTION = 3   // a question is being asked on the line
};

enum { WIN_CANCEL = 0x1 }; // bit of a window's flags

struct tty_display_record {
    uint8_t rows;
    uint8_t cols;
    uint8_t curx; // screen cursor, 0-based
    uint8_t cury;
    int32_t color;     // colour in effect for map output; 0 none
    int32_t attrs;     // attributes in effect
    int32_t toplin;    // message-line state
    int32_t rawprint;  // lines raw-printed since the last synchronisation
    int32_t inmore;    // the --More-- prompt of the message line runs
    int32_t inread;    // depth of nested key reads
    int32_t intr;      // interrupted reads
    int32_t lastwin;   // last window used; -1 at start
    char dismiss_more; // one more key that dismisses a --More--; 0 none
};

// One line of a menu window.
struct tty_menu_line {
    tty_menu_line *next;
    menu_ident identifier; // all zero: a line that cannot be selected
    int32_t count;         // -1 = the whole line
    char *str;
    int32_t attr;
    boolean selected;
    char selector;  // accelerator; 0 until assigned
    char gselector; // group accelerator; 0 none
};

struct tty_window_record {
    int32_t flags;
    int8_t type;
    boolean active;
    uint8_t offx; // screen column of the window's column 0
    uint8_t offy; // screen row of the window's row 0
    int16_t rows; // allocated lines
    int16_t cols;
    int16_t curx; // 0-based, inside the window
    int16_t cury;
    int16_t maxrow;  // lines in use; next history slot of the message window
    int16_t maxcol;  // widest line; browse position in the history
    int16_t *datlen; // allocation size of each line
    char **data;     // stored lines
    char *morestr;   // replaces "--More--"; null = default
    // menus only
    tty_menu_line *mlist;
    tty_menu_line **plist;
    int32_t plist_size;
    int32_t npages;
    int32_t nitems;
    int32_t how;
};

// ---- globals ---------------------------------------------------------------------------------

extern const window_procs tty_procs;
extern tty_display_record *ttyDisplay;
extern tty_window_record *wins[MAXWIN];
extern winid BASE_WINDOW;

extern boolean clipping;
extern int clipx, clipy, clipxmax, clipymax;

// ---- procedures ------------------------------------------------------------------------------

void win_tty_init(const char *name);

// Opening and closing the port, and the two start-up dialogs.
void tty_init_qzwindows(int *argcp, char **argv);
void tty_player_selection();
void tty_askname();
void tty_exit_qzwindows(const char *text);
void tty_suspend_qzwindows(const char *text);
void tty_resume_qzwindows();
// Removes the game's files, closes the port with `text` (or none) and ends with status 0.
[[noreturn]] void bail(const char *text);

winid tty_create_qzwindow(int type);
void tty_clear_qzwindow(winid window);
void tty_display_qzwindow(winid window, boolean blocking);
void tty_dismiss_qzwindow(winid window);
void tty_destroy_qzwindow(winid window);
void tty_curs(winid window, int x, int y);
void tty_putstr(winid window, int attr, const char *text);
void tty_display_file(const char *name, boolean complain);
void tty_mark_synch();
void tty_wait_synch();
void tty_cliparound(int x, int y);
void tty_print_glyph(winid window, int x, int y, int glyph);
void tty_raw_print(const char *text);
void tty_raw_print_bold(const char *text);
int tty_qzgetch();
int tty_qz_poskey(int *x, int *y, int *mod);
void tty_delay_output();
void tty_get_qz_event();
void tty_update_inventory();
void tty_number_pad(int state);
void tty_start_screen();
void tty_update_positionbar(char *text);

// Menus: filled line by line, then paged and picked from.
void tty_start_menu(winid window);
void tty_add_menu(winid window, int glyph, const menu_ident *id, char accel, char group_accel,
                  int attr, const char *text, boolean preselected);
void tty_end_menu(winid window, const char *prompt);
int tty_select_menu(winid window, int how, menu_pick **picks);
char tty_message_menu(char key, int how, const char *text);
void process_menu_window(winid window, tty_window_record *cw);

void tty_putsym(winid window, int x, int y, char ch);
void setclipped();
void docorner(int xmin, int ymax);
void end_glyphout();
void dmore(tty_window_record *cw, const char *keys);
void erase_menu_or_text(winid window, tty_window_record *cw, boolean clear);
void free_window_info(tty_window_record *cw, boolean free_data);
