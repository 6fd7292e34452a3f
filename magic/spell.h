// Spells: the hero's spell list, studying books, memory, and casting.
#pragma once

#include <cstdint>

struct object;

// One slot of the spell list: id 0 is an empty slot.
struct spell_slot {
    int16_t id; // spellbook kind
    int16_t level;
    int32_t retention;
};
constexpr int MAXSPELL = 60;
constexpr int KEEN = 20000; // turns a freshly learnt spell is remembered
extern spell_slot spl_book[MAXSPELL];

// Adds the book's spell to the list, fully remembered.
void initialspell(object *obj);
void age_spells();
// Hands a spellbook being studied over to its new record.
void book_substitution(object *old_obj, object *new_obj);
int docast();
int dovspell();
// The spell school of a spellbook kind.
int spell_skilltype(int kind);
// Casts the spell of the list's slot (at the hero's self when asked); nonzero when it was cast.
int spelleffects(int spell, bool atme);
// Starts or resumes studying the book; 1 when time was used.
int study_book(object *spellbook);
// Amnesia: the last spells of the list are forgotten.
void losespells();
