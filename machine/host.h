// What game code may ask of the host beside the screen and keyboard: files, time, environment.
//
// File names are DOS names in the console code (drive letters and backslashes allowed). They are
// decoded two-byte aware before '\' becomes '/', and the host file gets the UTF-8 form, so a
// trail byte equal to '\' inside a Shift-JIS character never becomes a path separator.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

// The host path for a DOS file name.
std::string host_path(const char *dosname);

// Opening for writing (any of "w", "a", "+"; O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND)
// never writes through a symbolic link that leads out of the directory holding it: such a name
// fails with ELOOP. A link to a file beside it, or below it, is followed.
FILE *host_fopen(const char *dosname, const char *mode);
int host_open(const char *dosname, int flags, int mode = 0); // flags as open(2)
int host_creat(const char *dosname, int mode);
// A lock file, taken for this process: opened (made when missing, mode 0600) and locked by the
// host (flock) without waiting. The hold goes with the descriptor and ends with the process
// however it ends, so a lock file nobody holds was left by a process that is gone, and is taken
// by the next caller as it stands. A holder lets go by removing the file, then closing it.
// Returns the descriptor, and in *age_ms -1 when this call made the file, else how long ago it
// was last written; -1 with EWOULDBLOCK while another process holds it.
int host_lock_open(const char *dosname, long long *age_ms);
int host_unlink(const char *dosname);
// A file put under the name of a symbolic link takes the place of the file the link leads to,
// when that lies beside it or below; over a link that leads out it fails with ELOOP.
int host_rename(const char *from, const char *to);
// Whether host_rename could put a file in place under that name (false, ELOOP: a link out).
bool host_replaceable(const char *dosname);
// write(2) on a descriptor of a game file. With MORVANE_DISK_FREE=n (the test harness's full
// disk) the game's files may grow by n bytes in all, less what removals give back; a write past
// that takes what fits and then fails with ENOSPC.
long host_write(int fd, const void *buf, size_t n);
// The test harness's crash point: with MORVANE_CRASH_AT=n the n-th change to a file (an open
// for writing, a creation, a write, a rename or a removal) kills the process outright before it
// is made, as a power cut would. Every file-changing service above passes through it.
void host_crash_point();
// Waits until what was written to the descriptor is on the disk (fsync), so that a power cut
// after a rename leaves the whole file under its new name; false, with errno, when the disk
// refused it. A descriptor of something that keeps no bytes (a pipe) has nothing to wait for.
// With MORVANE_NO_SYNC set and not empty (the test harness's, for games it kills: a kill, unlike a
// power cut, keeps what the system holds) it waits for nothing and says true.
bool host_sync(int fd);
// The same for the directory that holds `dosname`, after a rename into it, so that the name
// too outlives a power cut. A file system that cannot sync a directory keeps its names as it
// keeps them: nothing is told.
void host_sync_directory(const char *dosname);
// Tests: a watcher told of each sync (the file's host path, or the directory's), each write
// (the file's host path) and each rename (from, to) of a game file, in the order they are
// made, whether or not the syncs wait; null stops the telling.
enum class host_file_change { sync, sync_directory, write, rename };
struct host_file_event {
    host_file_change kind;
    std::string path, to;
};
using host_file_watcher = void (*)(const host_file_event &);
void host_watch_files(host_file_watcher watcher);
// How many bytes the files beside `dosname` may still grow by (the disk's room for this user, or
// the harness's full disk when it is less); -1 when it cannot be told.
long long host_disk_room(const char *dosname);
int host_chdir(const char *dosname);
bool host_exists(const char *dosname);
// The time a file was last written (nanoseconds since the epoch) and its size; false when it
// does not exist.
bool host_file_times(const char *dosname, long long *mtime_ns, long long *size);
// Writes the working directory into buf as the host names it ('/' separators, ASCII or UTF-8,
// no drive letter); null when it does not fit. Handed back to these calls it names the same
// directory as long as it is ASCII.
char *host_getcwd(char *buf, size_t size);
// Writes the absolute form of a directory (links resolved, as the host names it) into buf;
// null when the directory does not exist or its name does not fit.
char *host_realdir(const char *dosname, char *buf, size_t size);

// The clock: MORVANE_CLOCK=<epoch seconds> fixes it (and so the game's random seed).
time_t host_time();
struct tm *host_localtime(const time_t *t);
void host_delay_ms(int ms);

// The value of an environment variable; null when it is unset or empty.
const char *host_getenv(const char *name);
// Text from outside the program (arguments, environment, files the user writes) is UTF-8: its
// form in console code `kcode` (0 EUC-JP, 1 Shift-JIS, 2 JIS). *whole is false when some
// character has no form there or the bytes are no UTF-8 (each such becomes '?').
std::string host_text_in(const char *utf8, int kcode, bool *whole);
// The same text as it may be told back to the player, each character the code has no form for
// spelt by its code point ("<U+FF80>"), so that a refusal shows what was given.
std::string host_text_told(const char *utf8, int kcode);
int host_getpid();
// The user the program runs as: the owner stored in save files and score entries.
int host_getuid();
// False only when no process of that id exists (one of another user counts as alive).
bool host_process_alive(int pid);
// The directory that holds the running binary (the game directory by default), with no
// trailing separator.
const char *host_exe_dir();
