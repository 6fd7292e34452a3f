// Teleporting and placement: fit squares for creatures, the hero's teleports within and between
// levels, and relocating monsters and objects.
#pragma once

struct map_pos;
struct monster;
struct object;
struct species;

// ---- fit squares
// 0 fit; 1 unfit for now or for this creature; -1 unfit as ground. (x, y) must be on the map.
int badpos(int x, int y, monster *mon, unsigned flags);
// Whether (x, y) is fit for the monster (the hero: youmonst; null for an object).
bool goodpos(int x, int y, monster *mon, unsigned flags);
// A fit square near (x, y) for a creature of the species (null: the hero's own), into out;
// false when none (out untouched).
bool enexto_core(map_pos *out, int x, int y, const species *ptr, unsigned flags);
bool enexto(map_pos *out, int x, int y, const species *ptr);
// Up to n fit squares reachable on foot from (x, y), nearest first; how many it wrote.
int epathto(map_pos *positions, int n, int x, int y, const species *ptr);
// Visits the squares reachable from (x, y) ring by ring up to radius; visit answers true for a
// square the spread does not pass.
void xpathto(int radius, int x, int y, bool (*visit)(void *, int, int), void *data);

// ---- the hero
struct trap;
// Puts the hero on (x, y) of this level with all that goes with it, then the square's effects.
void teleds(int nux, int nuy, bool allow_drag);
// teleds to a random acceptable square; false when none was found (the hero stays).
bool safe_teleds(bool allow_drag);
// Teleports the hero within the level (controlled or random).
void tele();
// Into the level's vault, else as tele.
void vault_tele();
// The ^T command.
int dotele();
// The hero on a teleportation trap, a level teleporter or a magic portal.
void tele_trap(trap *t);
void level_tele_trap(trap *t);
void domagicportal(trap *t);
// Teleports the hero to another level (asked for under teleport control).
void level_tele();
// The depth a random level teleport draws.
int random_teleport_level();

// ---- monsters and objects
// Puts a monster on (x, y) of the current level.
void rloc_to(monster *mon, int x, int y);
// Moves the monster to a random acceptable square; false when none was found.
bool rloc(monster *mon, bool quiet);
// True when the level forbids teleporting (said when the hero sees the monster).
bool tele_restrict(monster *mon);
// Whether a leash lets the monster be teleported away.
bool teleport_pet(monster *mon, bool force);
void mtele_trap(monster *mon, trap *t, bool in_sight);
// 3 when the monster left the level by the trap, 0 when it stays.
int mlevel_tele_trap(monster *mon, trap *t, bool force, bool in_sight);
// Moves an object to a random square of the level.
void rloco(object *obj);
// The hero teleports a monster; false only when it resisted.
bool u_teleport_mon(monster *mon, bool feedback);
