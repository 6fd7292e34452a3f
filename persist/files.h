// File names under the nine directory prefixes, the level files, level file 0 held open for the
// whole game, the save and bones file names, and the locks that guard the shared score files.
#pragma once

#include <cstdio>

#include "core/decl.h"

struct level_id;

// The prefix kinds (GAMEPREFIX .. TROUBLEPREFIX), fqn_prefix and lock are start-up's, in
// core/decl.h.

enum {
    FQN_NUMBUF = 4,              // full names that can be held at once
    FQN_MAX_FILENAME = 512,      // bytes of each of them
    BONES_NAME_SIZE = 12,        // the `bones` buffer
    SAVEF_SIZE = 80,             // the save file's base name
    LEVELFILE_ERRBUF_SIZE = 256, // callers of create/open_levelfile give at least this much
    LEVELFILE0_ID_SIZE = 8       // level file 0 no longer than this holds no checkpoint
};

extern char fqn_filename_buffer[FQN_NUMBUF][FQN_MAX_FILENAME];
extern char bones[BONES_NAME_SIZE];
extern char SAVEF[SAVEF_SIZE];

// The one descriptor of level file 0, kept open across the game's many "close" calls.
struct level_file_track {
    int initialized;
    int fd;               // -1 when none is held
    int oflag;            // the open mode fd was opened with
    unsigned char in_use; // false once the game "closed" it, although fd stays open
};
extern level_file_track lftrack;

// ---- telling a failure ----------------------------------------------------------------------

// Why a file could not be opened or written, in words for the player: a symbolic link that leads
// out of the game's directory (which the game never writes through), or the system's own text.
const char *file_error_cause(int err);
// The one message for a file the game could not write: its name and the cause, and that the
// file as it was is kept.
const char *write_failure_text(const char *name, int err);
// Writes the whole block (a write interrupted by a signal is written on); false, with errno,
// when the disk took less.
bool write_whole(int fd, const void *buf, size_t n);

// ---- committing a file ----------------------------------------------------------------------

// A file the game writes anew is written under a scratch name (".tmp") and renamed into place
// whole. The scratch file is made fresh: whatever lies under its name (a symbolic link, what a
// write cut short left) is removed first and never written through. -1 with errno on failure.
int create_scratch(const char *name, int mode);
// Removes whatever lies under a scratch name (a link itself, not what it leads to), so that a
// rename onto it replaces it instead of following it.
void clear_scratch_name(const char *name);

// ---- names ----------------------------------------------------------------------------------

const char *fqname(const char *basename, int kind, int buffer);
FILE *fopen_datafile(const char *name, const char *mode, int kind);
// Puts ".N" in place of everything from the last '.' of name (or at its end); name must have
// room for the suffix (the 46-byte `lock` always has: the name part is cut to make room).
void set_levelfile_name(char *name, int ledger);

// ---- level files ----------------------------------------------------------------------------

int create_levelfile(int ledger, char *errbuf);
int open_levelfile(int ledger, char *errbuf);
void delete_levelfile(int ledger);
void clearlocks();
int open_levelfile_exclusively(const char *name, int oflag);
void really_close();
// True while this game holds level file 0, its own lock.
bool levelfile0_held();
// The name of the file a descriptor of the game writes (a level file, the save file), for a
// message about it; null when the descriptor is not one of those.
const char *descriptor_name(int fd);
// The program's own close for every descriptor it closes. Named apart from the C library's
// close: for the held level-0 descriptor it gives nothing up (it reopens the file read-only and
// keeps the hold), and a level or save file written under a temporary name is put in place.
int game_close(int fd);
// The name of the file that did not take its place when the last game_close failed, when it was
// not the descriptor's own file (a level file that goes in place with a checkpoint); else null.
const char *unplaced_file();
// Closes a file being written under a temporary name without putting it in place: the file
// it was to replace stays as it was.
void abandon_file(int fd);
// A second descriptor, for reading, on what a file written under a temporary name holds so far;
// -1 when fd is not such a file.
int reopen_for_reading(int fd);
// Creates the new contents of level file 0 beside it; closed with game_close, the new file takes
// the old one's place and the game's hold with it. Failure: -1, with the level-file failure text.
int rewrite_levelfile0(char *errbuf);
// The level files written between the two calls take their places together with the next
// checkpoint that is written: a game killed in between is recovered as it was at one checkpoint
// or the other, never with files of both. Calls nest.
void begin_checkpoint_batch();
void end_checkpoint_batch();
// Drops the level file written for the next checkpoint of that ledger, when that checkpoint
// was not written: the level is in memory, and its file in place is the last checkpoint's.
void unstage_levelfile(int ledger);
// At start-up, before a left game is looked at: finishes a checkpoint that was put in place when
// its game was killed, or drops the level files of one that was not.
void settle_interrupted_checkpoint();
// Removes every level file of the player's name, level file 0 included, by name: the files a game
// that ended without its program left behind.
void clear_leftover_levelfiles();
// The full name of a level file, for a message about it.
const char *levelfile_name(int ledger);
// Opens a file and denies it to every other copy of the game while the descriptor stays open
// (the DOS deny-read-and-write sharing mode). A file another game holds gives -1 with errno
// EACCES, as a sharing violation would. Start-up's game lock opens level file 0 with it.
int sopen_denyrw(const char *dosname, int oflag, int mode);

// ---- save file ------------------------------------------------------------------------------

void set_savefile_name();
void save_savefile_name(int fd);
int create_savefile();
int open_savefile();
int delete_savefile();
int restore_saved_game();

// ---- bones files ----------------------------------------------------------------------------

char *set_bonesfile_name(char *file, const level_id *lev);
char *set_bonestemp_name();
int create_bonesfile(const level_id *lev, char **bonesid, char *errbuf);
void commit_bonesfile(const level_id *lev);
int open_bonesfile(const level_id *lev, char **bonesid);
int delete_bonesfile(const level_id *lev);
void compress_bonesfile();

// ---- score-file locks -----------------------------------------------------------------------

bool lock_file(const char *filename, int kind, int retries);
void unlock_file(const char *filename);
void check_recordfile();
