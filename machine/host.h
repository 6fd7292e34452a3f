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

FILE *host_fopen(const char *dosname, const char *mode);
int host_open(const char *dosname, int flags, int mode = 0); // flags as open(2)
int host_creat(const char *dosname, int mode);
int host_unlink(const char *dosname);
int host_rename(const char *from, const char *to);
// write(2) on a descriptor of a game file. With MORVANE_DISK_FREE=n (the test harness's full
// disk) the game's files may grow by n bytes in all, less what removals give back; a write past
// that takes what fits and then fails with ENOSPC.
long host_write(int fd, const void *buf, size_t n);
// The test harness's crash point: with MORVANE_CRASH_AT=n the n-th change to a file (an open
// for writing, a creation, a write, a rename or a removal) kills the process outright before it
// is made, as a power cut would. Every file-changing service above passes through it.
void host_crash_point();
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
