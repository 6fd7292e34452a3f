// Engravings: writing on the floor, reading and wiping what is written, and the words for the
// ground and what is overhead.
#pragma once

#include <cstdint>

#include "dungeon/level.h" // COLNO, ROWNO
#include "dungeon/square_set.h"

// Engraving kinds.
enum { ENGR_DUST = 1, ENGRAVE = 2, BURN = 3, MARK = 4, ENGR_BLOOD = 5, HEADSTONE = 6 };

// The longest text an engraving holds, its zero included.
constexpr int ENGR_MAX_LTH = 256;
// Bytes of the fixed part of an engraving on file.
constexpr int ENGR_FILE_HEAD = 24;

// One engraving; its text follows the record in the same allocation.
struct engraving {
    engraving *next;
    char *engr_txt; // where the text now starts (wearing skips leading blanks)
    int8_t engr_x, engr_y;
    int32_t engr_lth;  // the text's byte length + 1 when it was made; never changed
    int32_t engr_time; // readable from this turn on
    int8_t engr_type;
};

extern engraving *head_engr; // the level's engravings, newest first

int doengrave();

// ---- the level's engravings
engraving *engr_at(int x, int y);
// A readable engraving at (x, y), not a headstone, holds the text (case ignored).
bool sengr_at(const char *text, int x, int y);
// The hero senses (and with read_it reads) the engraving at (x, y); true when its text was read.
bool sense_engr_at(int x, int y, bool read_it);
// Replaces any engraving at (x, y) by one of the text (kind 0: a random kind but headstone).
void make_engr_at(int x, int y, const char *text, long time, int kind);
void del_engr(engraving *ep);
void del_engr_at(int x, int y);
// Wears the engraving at (x, y) by about count characters.
void wipe_engr_at(int x, int y, int count);
// Wears the engraving under the hero, when the hero can reach the floor.
void u_wipe_engr(int cnt);
// Wears cnt characters of the text in place (seed 0: at random; else a repeatable wear).
void wipeout_text(char *engr, int cnt, unsigned seed);
// A random engraving text into buf (ENGR_MAX_LTH bytes), somewhat worn.
char *random_engraving(char *buf);
// Moves an engraving to a random free square.
void rloc_engr(engraving *ep);

// ---- level files
// Writes the level's engravings (mode bits: write 1 or 2, free 4) ended by an int32 0.
void save_engravings(int fd, int mode);
// One engraving from its record on file: null, with the reason, when the record is refused.
engraving *engr_from_file(const uint8_t head[ENGR_FILE_HEAD], const char *text, int32_t lth,
                          const char **why);
// Frees a chain of engravings that never became the level's.
void free_engravings(engraving *chain);
// What the level reader refuses in one engraving's record and text, or null: a length out of
// range, a square off the map, a kind the game does not have, a text that does not end.
const char *engraving_fault(const engraving &e, const char *text);
// The squares of a list's engravings, taken in list order: the rule of one engraving a square,
// for the level reader and writer alike.
struct engraved_squares {
    square_set taken;
};
// Whether an engraving stood on e's square before it (e stands on the map); the square is e's
// when it was free.
bool take_engraved_square(engraved_squares &squares, const engraving &e);
// Holds the engravings the level writer writes to those rules: one the reader would refuse, or
// a second on a square, is told as a program error naming its square and let go, and a list
// that comes round to itself again is cut there.
void hold_engravings_to_reader();

// ---- words and reach
// The word for the ground at (x, y), and for what is overhead.
const char *surface(int x, int y);
const char *ceiling(int x, int y);
// The hero can touch the floor of the own square; has a hand free for using things.
bool can_reach_floor();
bool freehand();
// The form has hands and one of them is free; says why not when it is not.
bool hands_ready();
