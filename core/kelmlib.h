// Small helpers every module uses: characters, strings, geometry, the calendar, scrambling.
#pragma once

#include <cstdint>
#include <ctime>

#include "core/xcrypt.h"

bool digit(char c);
bool letter(char c);
char highc(char c);
char lowc(char c);
char *lcase(char *s);
char *upstart(char *s);
char *mungspaces(char *s);
char *eos(char *s);
const char *eos(const char *s);
char *strkitten(char *s, char c);
char *s_suffix(const char *s);
bool onlyspace(const char *s);
char *tabexpand(char *s);
char *visctrl(char c);
const char *ordin(int n);
char *sitoa(int n);
int sgn(int n);
int rounddiv(long x, int y);
int strncmpi(const char *s1, const char *s2, int n);
// The same text but for the case of letters; a null second text matches nothing.
bool same_text(const char *a, const char *b);
// Blank, tab, newline, return, vertical tab or form feed.
bool is_space(char c);
char *strstri(const char *s, const char *sub);
bool fuzzymatch(const char *s1, const char *s2, const char *ignore_set, bool case_blind);
bool pmatch(const char *pattern, const char *s);

// The distances between squares, in the header: each monster measures them many times a turn.
inline int distmin(int x0, int y0, int x1, int y1) {
    int dx = x0 > x1 ? x0 - x1 : x1 - x0;
    int dy = y0 > y1 ? y0 - y1 : y1 - y0;
    return dx > dy ? dx : dy;
}

inline int dist2(int x0, int y0, int x1, int y1) {
    int dx = x0 - x1;
    int dy = y0 - y1;
    return dx * dx + dy * dy;
}

inline bool online2(int x0, int y0, int x1, int y1) {
    int dx = x0 - x1;
    int dy = y0 - y1;
    return !dx || !dy || dx == dy || dx == -dy;
}

void setrandom();
struct tm *getlt();
int getyear();
int getmonth();
long yyyymmdd(time_t t);
// The moon's phase, 0 (new) to 7; 4 is full.
int phase_of_the_moon();
constexpr int NEW_MOON = 0;
constexpr int FULL_MOON = 4;
bool friday_13th();
bool groundhog_day();
bool night();
bool midnight();

// An id kept in a pointer-sized field (the owner of a light, the argument of a timer), where
// the record it names may be on file rather than in memory.
inline void *id_as_pointer(uint32_t id) {
    return reinterpret_cast<void *>(static_cast<uintptr_t>(id));
}
