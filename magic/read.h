// Reading scrolls and books: scroll effects, charging, amnesia, genocide and punishment.
#pragma once

struct object;

int doread();
// Amnesia: the map and the traps of the level are forgotten.
void forget_map(int howmuch);
void forget_traps();
// Takes the ball and chain off the hero.
void unpunish();

struct monster;
// Debug mode: asks for a particular monster and makes it; null when none was made.
monster *create_particular();
// Wands, spellbooks, and the rings and tools that hold charges.
bool is_chargeable(object *obj);
