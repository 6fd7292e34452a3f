// Teleporting and placement: fit squares for creatures, the hero's teleports within and between
// levels, and relocating monsters and objects.
#pragma once

struct map_pos;
struct monster;
struct object;
struct species;

// ---- fit squares
// Whether (x, y) is fit for the monster (the hero: youmonst; null for an object).
bool goodpos(int x, int y, monster *mon, unsigned flags);
// A fit square near (x, y) for a creature of the species, into out; false when none.
bool enexto(map_pos *out, int x, int y, const species *ptr);

// ---- the hero
void tele();
int dotele();
// The level a random level teleport draws.
int random_teleport_level();

// ---- monsters and objects
// Puts a monster on (x, y) of the current level.
void rloc_to(monster *mon, int x, int y);
// Moves the monster to a random free square of the level.
void rloc(monster *mon, bool suppress_impossible);
// Moves an object to a random square of the level.
void rloco(object *obj);
