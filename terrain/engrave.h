// Engravings: writing on the floor, reading and wiping what is written, and the words for the
// ground and what is overhead.
#pragma once

// Engraving kinds.
enum { ENGR_DUST = 1, ENGRAVE = 2, BURN = 3, MARK = 4, ENGR_BLOOD = 5, HEADSTONE = 6 };

int doengrave();
// The hero senses (and with read_it reads) the engraving at (x, y).
void sense_engr_at(int x, int y, bool read_it);
void u_wipe_engr(int cnt);
void make_engr_at(int x, int y, const char *text, long time, int kind);
// A random engraving text into buf.
void random_engraving(char *buf);
void wipe_engr_at(int x, int y, int count);
void del_engr_at(int x, int y);
// The word for the ground at (x, y), and for what is overhead.
const char *surface(int x, int y);
const char *ceiling(int x, int y);
// A readable engraving at (x, y), not a headstone, holds the text (case ignored).
bool sengr_at(const char *text, int x, int y);

// The hero can touch the floor of the own square; has a hand free for using things.
bool can_reach_floor();
bool freehand();
