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
// Amnesia: percent of the levels and of the object kinds are forgotten.
void forget_levels(int percent);
void forget_objects(int percent);

struct object;
// The effect of reading a scroll (or of a spell that works as one); a stand-in (magic/standins)
// of which only remove curse works yet.
int seffects(object *sobj);
// Whether no creature of the species may be made (revival: a corpse comes back); may change the
// species to the one that comes instead.
bool cant_create(int *mtype, bool revival);
// Amnesia: map, traps, levels and objects forgotten by how much.
void forget(int howmuch);
// Lights (on) or darkens the hero's surroundings; obj is the wand, scroll or spell.
void litroom(bool on, object *obj);
