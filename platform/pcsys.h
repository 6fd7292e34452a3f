// DOS glue: output outside the windows, the program exit, directory names and the shell escape.
#pragma once

#include <cstddef>

#include "platform/msdos.h"
#include "platform/pctty.h"
#include "platform/pcunix.h"

extern const char *const COMSPEC; // name of the variable that names the command interpreter

void msmsg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Bytes written to the standard output, the DOS console, at its cursor (outside the windows).
void console_write(const char *bytes, size_t n);
void getreturn(const char *text);
void flushout();
[[noreturn]] void zethrun_exit(int code);
// A closed terminal or a termination request is acted on by `fn` (which ends the program) at
// the next key read or the next check_hangup, whichever comes first.
void on_hangup(void (*fn)());
// Acts on a pending hangup now: for every loop that spends turns without reading a key.
void check_hangup();
// A hangup that came from the game's window (closed, taken away, or its display lost) leaves the
// terminal the game was started from: given the console back, it is told in one line what
// happened and whether a game there was to save was saved. Nothing is told after a signal.
void tell_window_hangup(bool worth_saving, bool saved);
void append_slash(char *path);
int dosh();
