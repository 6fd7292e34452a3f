// Command input: key table, counts, prefixes, key queues, directions, extended commands, menus.
#pragma once

#include <cstddef>

// ---- the command table -----------------------------------------------------------------------

// One row of the key table; the table ends with a row whose key is 0.
struct command_row {
    unsigned char key; // printable, control (1-31) or meta (bit 7 set)
    bool buried_ok;    // may be used while the hero is buried
    int (*handler)();  // nonzero when the action used game time
    const char *text;  // occupation text when a count repeats it, or null
};

constexpr int CMDLIST_ROWS = 108; // rows before the terminator
extern const command_row cmdlist[CMDLIST_ROWS + 1];

// One extended command, typed after '#'.
struct extcmd_row {
    const char *name;        // the command word (null in free rows)
    const char *description; // shown in lists and menus
    int (*handler)();        // nonzero when time was used
    int buried_ok;           // allowed while buried (kept, not consulted)
};

constexpr int EXTCMDLIST_SIZE = 41; // shipped rows, free rows and the terminator
constexpr int EXTCMD_SHIPPED = 29;  // the words and "?"
extern extcmd_row extcmdlist[EXTCMDLIST_SIZE];

// ---- directions and answer sets ----------------------------------------------------------------

extern const char sdir[]; // "hykulnjb><"
extern const char ndir[]; // "47896321><"
extern const signed char xdir[10];
extern const signed char ydir[10];
extern const signed char zdir[10];

extern const char ynchars[];
extern const char ynqchars[];
extern const char ynaqchars[];
extern const char ynNaqchars[];
extern const char quitchars[];
extern const char wiz_only_list[];

// ---- key state -------------------------------------------------------------------------------

constexpr int KEYQ_SIZE = 20;
constexpr int IN_LINE_SIZE = 80;
constexpr unsigned char CMD_TRAVEL = 0x90;

extern char pushq[KEYQ_SIZE];
extern int phead, ptail;
extern char saveq[KEYQ_SIZE];
extern int shead, stail;
extern int in_doagain;
extern int last_multi;
extern char in_line[IN_LINE_SIZE];
extern const char *readchar_queue;
extern int (*timed_occ_fn)();
extern int repeat_hit;
extern char repeat_char;

// ---- command reading and dispatch ------------------------------------------------------------

// Reads a new command (null) or repeats the stored one (in_line), then dispatches it.
void rkelm(const char *cmd);
int readchar();
int pgetchar();
void pushch(int ch);
void savech(char ch);
// True when a key is waiting: one pushed back, or one at the keyboard.
bool key_waiting();

void set_occupation(int (*fn)(), const char *text, int count);
int timed_occupation();
void reset_occupations();

// Sets u.dx, u.dy, u.dz from a direction key; 1 for a horizontal direction.
int movecmd(char key);
void confdir();
// The index 0-7 of a direction, -1 when none; and back.
int xytod(int dx, int dy);
struct coord_xy {
    int x, y;
};
void dtoxy(coord_xy *pos, int index);
// Asks for a direction into u.dx, u.dy, u.dz; 0 when none was given.
int getdir(const char *prompt);
int get_adjacent_loc(const char *prompt, const char *emsg, int x, int y, coord_xy *result);
// Asks through the port; a question too long for the line is cut and logged.
char yn_function(const char *question, const char *choices, char def);
// The letters of n choices lettered a-z, A-Z, then 0-9, as a prompt shows them: "a", "a-e",
// "a-z A", "a-z A-Z 0-3"; into buf of size bytes.
void letter_range(char *buf, size_t size, int n);
// Shows the direction keys (and what a control key does); 1 when the window was shown.
int help_dir(char key, const char *msg);
// The keys a click on map square (x, y) with button mod stands for.
const char *click_to_cmd(int x, int y, int mod);

int dotravel();
int doprev_message();

// ---- extended commands and command menus ---------------------------------------------------

int doextcmd();
int doextlist();
int extcmd_via_menu();
int domenusystem();
int domonability();
int playersteal();
int enter_explore_mode();
// The chance in percent that playersteal succeeds for the hero as now dressed.
int steal_chance();

// ---- debug mode and self-report ------------------------------------------------------------

// Merges the debug extended commands into the extended-command table, in name order.
void add_debug_extended_commands();
// The consistency check the turn loop runs every turn with the sanity_check option: objects,
// timers and the monster grid, each fault one line on the message window.
void sanity_check();
int wiz_gain_ac();
int wiz_detect();
int wiz_map();
int wiz_genesis();
int wiz_identify();
int wiz_gain_level();
int wiz_toggle_invulnerability();
int wiz_where();
int wiz_level_tele();
int wiz_wish();
int wiz_show_display();
int wiz_show_stats();
int wiz_show_seenv();
int wiz_show_vision();
int wiz_show_wmodes();
int wiz_level_change();
int wiz_polyself();
int wiz_mon_polycontrol();
int wiz_panic();
int doattributes();
int doconduct();
// The attributes window (final: 0 during play, 1 a game that ends alive, 2 a dead hero).
void enlightenment(int final);
// The voluntary-conduct window, in the past tense when final is not 0.
void show_conduct(int final);
// One sentence of the report being written: start, middle and end, and the full stop.
void enlght_line(const char *start, const char *middle, const char *end);
// The phrase of a to-hit or damage bonus into buffer (ENLGHT_BUFSZ bytes), returned.
constexpr int ENLGHT_BUFSZ = 256;
char *enlght_combatinc(const char *kind, int amount, int final, char *buffer);
