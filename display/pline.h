// The message functions: every line of the message area, error reports and raw prints.
#pragma once

void pline(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Norep(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Your(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void verbalize(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void raw_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void impossible(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The alignment word of a signed alignment type.
const char *align_str(int alignment);
