// The message functions: every line of the message area, error reports and raw prints.
#pragma once

#include <cstdarg>

// Formats (when the format holds '%') and hands the line to the message window, or to the raw
// print before the window port has started.
void vpline(const char *fmt, va_list ap);
void pline(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// As pline, but a line equal to the one on the message line is dropped.
void Norep(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Your(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You_feel(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You_cant(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void pline_The(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void There(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You_hear(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Speech: nothing at all when the hero cannot hear.
void verbalize(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void raw_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Reports an internal inconsistency to the panic log and the player; the game goes on.
void impossible(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Frees the buffer the prefixing variants share (the game's dynamic data is being released).
void free_youbuf();
struct monster;
// The probing report of a monster's state.
void mstatusline(monster *mon);
// The alignment word of a signed alignment type.
const char *align_str(int alignment);
// The message when the hero turns invisible.
void self_invis_message();

struct monster;
// Probing: one line of the monster's state (name, alignment, level, hit points, energy, armour
// class and its conditions), and the hero's.
void mstatusline(monster *mon);
void ustatusline();
