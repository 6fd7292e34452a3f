// Spells: the hero's spell list, studying books, memory, and casting.
#include "magic/spell.h"

#include "dungeon/objects.h"

spell_slot spl_book[MAXSPELL];

int spell_skilltype(int kind) {
    return objects[kind].skill;
}
