// Shared state of the whole game: start-up globals, turn counters, the hero and its form.
#pragma once

#include <cstdint>

#include "core/flag.h"
#include "core/hero.h"
#include "monsters/makemon.h"

// ---- start-up ------------------------------------------------------------------------------

constexpr int PL_NSIZ = 32;  // player name, terminator included
constexpr int DIR_BUF = 64;  // orgdir, kelmdir
constexpr int LOCK_BUF = 46; // base of the lock and level file names

enum {
    GAMEPREFIX,
    LEVELPREFIX,
    SAVEPREFIX,
    BONESPREFIX,
    DATAPREFIX,
    SCOREPREFIX,
    LOCKPREFIX,
    CONFIGPREFIX,
    TROUBLEPREFIX,
    PREFIX_COUNT
};

extern const char *hname;              // program name for the usage texts, in the game's code
extern char orgdir[DIR_BUF];           // working directory at start, in the game's code
extern char exepathbuf[256];           // argv[0] cut at its last '/'
extern char kelmdir[DIR_BUF];          // the game directory, in the game's code
extern char *fqn_prefix[PREFIX_COUNT]; // in the game's code; fqname builds the console's
extern char lock[LOCK_BUF];            // initially "1lock"
extern int kelmpid;                    // game instance number in level file 0; always 1
extern char plname[PL_NSIZ];
extern int x_maze_max, y_maze_max;
// The name that unlocks debug mode (a setting; configuration may change it).
extern char debug_name[PL_NSIZ];

// ---- the turn loop -------------------------------------------------------------------------

extern int moves;           // game turn counter, starts at 1
extern int monstermoves;    // monster turn counter, starts at 1
extern int multi;           // >0 repeat count, <0 helpless turns
extern char *save_cm;       // remaining keys of a repeated counted command
extern int (*occupation)(); // current multi-turn occupation, or null
extern const char *occtxt;  // its verb phrase for the stop message
extern int occtime;         // occupation steps taken
extern monster youmonst;    // the hero as a creature; movement holds its points

constexpr int NORMAL_SPEED = 12; // points one action costs

// The buffers of the game's texts: a line of text, and a question put to the player (both
// with their terminator).
constexpr int LINE_SIZE = 256;
constexpr int QUESTION_SIZE = 128;

// ---- the saved form of the flags -------------------------------------------------------------

constexpr int FLAGS_RECORD_SIZE = 176;

// Writes `flags` into its 176-byte little-endian file layout, padding zero.
void save_flags(uint8_t out[FLAGS_RECORD_SIZE]);
void rest_flags(const uint8_t in[FLAGS_RECORD_SIZE]);

// Sets the shared state up before start-up reads anything.
void decl_init();
