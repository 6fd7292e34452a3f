// Options: the option tables, option text parsing, fruit names, menu colours and the
// configuration file read at start-up.
#pragma once

#include <cstdio>

#include "core/flag.h"

// ---- table records ---------------------------------------------------------------------------

// Settability classes of an option.
enum { opt_file_only = 0, opt_by_program = 1, opt_shown_in_game = 2, opt_set_in_game = 3 };

struct bool_option {
    const char *name;
    boolean *addr; // null: accepted and ignored in this build
    boolean initvalue;
    int optflags; // settability class
};

struct compound_option {
    const char *name;
    const char *descr; // one-line description for the help and the options menu
    int size;          // longest value the options menu accepts
    int optflags;
};

struct wc_option {
    const char *name;
    unsigned long wcbit;
};

struct menu_cmd_info {
    const char *name;
    char cmd;
};

struct color_name {
    const char *name;
    int color;
};

struct fruit_entry {
    char fname[32];
    int fid;
    fruit_entry *nextf;
};

struct menu_color_rule {
    char *match; // allocated copy of the pattern
    int color;
    int attr;
    menu_color_rule *next;
};

constexpr int NUM_BOOLOPT = 72; // rows of boolopt before its end row
constexpr int NUM_COMPOPT = 71; // rows of compopt before its end row
constexpr int NUM_WC_OPTIONS = 31;
constexpr int NUM_WC2_OPTIONS = 3;
constexpr int NUM_MENU_CMDS = 11;
constexpr int MAX_MENU_MAPPED_CMDS = 32;
constexpr int PL_FSIZ = 32;      // fruit names, terminator included
constexpr int PL_PSIZ = 63;      // pet names as copied (at most 62 characters)
constexpr int MAX_OPT_LEN = 128; // longest option text parseoptions takes

// The flag bits of a tile set.
constexpr int TILESET_TRANSPARENT = 1;
constexpr int TILESET_PSEUDO3D = 2;
constexpr int MAXNOTILESETS = 20;
constexpr int TILESET_NAME_SIZE = 63;  // at most 62 characters
constexpr int TILESET_FILE_SIZE = 256; // at most 255 characters
constexpr int WIZKIT_SIZE = 128;       // at most 127 characters
constexpr int CONFIG_LINE_SIZE = 1024; // a configuration line, at most 1,023 characters

struct tileset_entry {
    char name[TILESET_NAME_SIZE];
    char file[TILESET_FILE_SIZE];
    int flags;
};

// Window indexes of iflags.fonts and iflags.font_sizes.
enum { FONT_MAP = 0, FONT_MESSAGE = 1, FONT_TEXT = 2, FONT_MENU = 3, FONT_STATUS = 4 };
// Window pairs of iflags.window_colors: foreground at 2*w, background at 2*w + 1.
enum { WC_MENU = 0, WC_MESSAGE = 1, WC_STATUS = 2, WC_TEXT = 3 };

// ---- tables ----------------------------------------------------------------------------------

extern bool_option boolopt[NUM_BOOLOPT + 1];
extern compound_option compopt[NUM_COMPOPT + 1];
extern const wc_option wc_options[NUM_WC_OPTIONS + 1];
extern const wc_option wc2_options[NUM_WC2_OPTIONS + 1];
extern const menu_cmd_info default_menu_cmd_info[NUM_MENU_CMDS];
extern const color_name colornames[15];
extern const color_name attrnames[6];
extern const char def_inv_order[18];
extern const char *const runmodes[4];
extern const char *const burdentype[6];
extern const char *const menutype[4];

// ---- option state ----------------------------------------------------------------------------

extern char pl_fruit[PL_FSIZ];
extern fruit_entry *ffruit;
extern int current_fruit;
extern menu_color_rule *menu_colorings;
extern char mapped_menu_cmds[MAX_MENU_MAPPED_CMDS + 1];
extern char mapped_menu_op[MAX_MENU_MAPPED_CMDS + 1];
extern int n_menu_mapped;
extern char dogname[64];
extern char catname[64];
extern char wolfname[64];
extern char ghoulname[64];
extern char horsename[64];
extern char preferred_pet; // 'c' cat, 'd' dog, 'n' none, 0 random
extern char pl_character[32];
extern char pl_race;
extern char tileset[64];
extern boolean need_redraw;

// ---- configuration state ---------------------------------------------------------------------

extern char configfile[256];
extern const char backward_compat_configfile[];
extern char wizkit[WIZKIT_SIZE];
extern tileset_entry tilesets[MAXNOTILESETS];
extern int no_tilesets;
extern const tileset_entry def_tilesets[2];

// ---- options ---------------------------------------------------------------------------------

void initoptions();

// ---- the options command -----------------------------------------------------------------------

// The 'O' command: every option in a menu; picked ones are changed. Uses no time.
int doset();
// The current value of a compound option (or a directory prefix) as the menu shows it.
void get_compopt_value(const char *optname, char *buf);
// One compound option line of the menu; pickable (indexoffset + row + 1) unless indexoffset is 0.
void doset_add_menu(int window, const char *optname, int indexoffset);
// The option help window.
void option_help();
// The '@' command: autopickup on or off. Uses no time.
int dotogglepickup();
// A menu of class symbols (category 0 monsters, 1 objects); the number picked, their symbols
// in `selected`; 0 empties it, -1 (escaped) leaves it.
int choose_classes_menu(const char *prompt, int category, bool several, const char *class_list,
                        char *selected);
void parseoptions(char *opts, boolean initial, boolean from_file);
bool match_optname(const char *user, const char *optname, int minlen, bool val_allowed);
char *string_for_opt(char *opts, bool val_optional);
char *string_for_env_opt(const char *optname, char *opts, bool val_optional);
void badoption(const char *opts);
void rejectoption(const char *optname);
void bad_negation(const char *optname, bool with_value);
void escapes(const char *in, char *out);
void nmcpy(char *dest, const char *src, int maxlen);
// The environment value, or null when absent or longer than 128 characters.
const char *qz_getenv(const char *name);
bool add_menu_coloring(char *text);
void add_menu_cmd_alias(char from, char to);
char map_menu_cmd(char key);
void free_menu_coloring();
int fruitadd(char *name);
char *oc_to_str(const char *classes, char *out);
void assign_warnings(const unsigned char *symbols);
void graphics_opts(char *opts, const char *optype, int maxlen, int offset);
void set_duplicate_opt_detection(bool on);
bool duplicate_opt_detection(const char *opts, bool compound);
bool is_wc_option(const char *name);
bool wc_supported(const char *name);
bool is_wc2_option(const char *name);
bool wc2_supported(const char *name);
void set_option_mod_status(const char *optname, int status);
void set_wc_option_mod_status(unsigned long mask, int status);
void set_wc2_option_mod_status(unsigned long mask, int status);
bool_option *qz_option_get_boolopt();

// ---- configuration file ----------------------------------------------------------------------

// The keyword that sets the name which unlocks debug mode (least 5 characters): DEBUGNAME.
void read_config_file(const char *name);
bool parse_config_line(FILE *fp, char *buf);
// buf holds CONFIG_LINE_SIZE bytes: a continued list reads its next line into it.
int get_uchars(FILE *fp, char *buf, char *bufp, unsigned char *list, bool partial, int maxlen,
               const char *name);
void adjust_prefix(char *bufp, int prefix);
// the directory copies the configuration made go; a prefix that named one is left empty
void free_prefix_copies();
void parsetileset(char *value);
void parsetilesetopt(char *item);
void read_wizkit();
