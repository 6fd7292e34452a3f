// Spells: the hero's spell list, studying books, memory, and casting.
#pragma once

#include <cstdint>

struct object;

// ---- the spell list
// One slot of the spell list: id 0 is an empty slot and ends the list.
struct spell_slot {
    int16_t id; // spellbook kind
    int16_t level;
    int32_t retention; // turns of memory left
};
constexpr int MAXSPELL = 60;         // rows kept; the last is never used
constexpr int KEEN = 10000;          // turns of memory one study gives
constexpr int MAX_RETENTION = 70000; // memory never grows past this
extern spell_slot spl_book[MAXSPELL];
// The level of the spell a spellbook of that kind teaches.
int spell_level_of(int kind);
// The reader's rule for a row of the spell list, one home for the reader and the writer: empty,
// or a spellbook's spell of a level a book can have; remembered for no less than nothing and no
// longer than the most.
bool spell_row_ok(const spell_slot &s);

// ---- studying
// Starts (or resumes) studying the spellbook; 1 when time was used.
int study_book(object *spellbook);
// The study occupation: 1 while it goes on.
int learn();
// The bad outcome of a cursed or too hard book; 1 when the book is destroyed by it.
int cursed_book(object *spellbook);
// Reading while confused; 1 when the book was torn and used up.
int confused_book(object *spellbook);
// The object leaves the game: it can no longer be the book being studied.
void book_disappears(object *obj);
// Hands a spellbook being studied over to its new record.
void book_substitution(object *old_obj, object *new_obj);
// The book being studied, or null (for the tests and the level code).
object *book_being_studied();

// ---- memory
// Once a turn: every remembered spell fades by one turn.
void age_spells();
// Amnesia: the spells at the end of the list are forgotten.
void losespells();
// Adds the book's spell to the list, remembered as after one study.
void initialspell(object *obj);
// Refreshes a chosen spell by concentration; 1 when time was used.
int studyspell();

// ---- casting
int docast();
int dovspell();
// Asks for one of the known spells; 1 with its index in *spell.
int getspell(int *spell);
// The spell menu: action -2 casting, -1 viewing, or the index of a spell being swapped.
int dospellmenu(const char *prompt, int action, int *spell);
// The spell school of a spellbook kind.
int spell_skilltype(int kind);
// The chance in percent that the hero, as now dressed, casts the spell of the index.
int percent_success(int spell);
// Casts the spell of the list's index (at the hero's self when asked); 1 when time was used.
int spelleffects(int spell, bool atme);
