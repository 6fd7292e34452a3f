// The console given to the game and back: line-editing keys, raw mode, the fatal error exit.
#pragma once

extern char erase_char;
extern char kill_char;

void gettty();
// The console takes the code the kcode option chose, from the moment it is chosen.
void follow_kcode();
void settty(const char *text);
// Gives the terminal back for good: what is printed after it appears as ordinary lines on the
// console the game was started from.
void release_console();
void setftty();
[[noreturn]] void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
