// Pets: making the starting pet, taming, and the monsters that follow the hero between levels.
#pragma once

struct monster;

extern monster *migrating_mons; // monsters travelling between levels
extern monster *mydogs;         // monsters following the hero to the next level

monster *makedog();
// The monsters next to the hero that come along to the next level.
void keepdogs(bool pets_only);
// The followers arrive on the new level.
void losedogs();
void update_mlstmv();
// A monster's timed states run down by the turns it spent off the current level.
void mon_catchup_elapsed_time(monster *mon, long turns);
void abuse_dog(monster *mon);

// Arrival codes of a monster or an object migrating to another level.
enum {
    MIGR_NOWHERE = -1, // it cannot go (no object leaves by such a square)
    MIGR_RANDOM = 0,
    MIGR_STAIRS_UP = 3,
    MIGR_LADDER_UP = 5,
    MIGR_SSTAIRS = 7,
    MIGR_PORTAL = 8,
    MIGR_NEAR_PLAYER = 9
};
struct map_pos;
struct object;
// Sends the monster off the level to the ledger's level, to arrive there by the code.
void migrate_to_level(monster *mon, int ledger, int arrival, map_pos *cc);
// Tries to tame the monster (with food, or null); the monster, possibly a new record.
monster *tamedog(monster *mon, object *food);
// A pet that came back from death or revival trusts the hero less.
void wary_dog(monster *mon, bool was_dead);
// A tame monster fed by its blow: its next hunger comes the turns later.
void dog_hungry_later(monster *mon, int turns);
// Makes the monster a fresh pet: tame by its kind, peaceful, its pet record new.
void initedog(monster *mon);
// A pet made at (x, y): of the figurine's kind, or at random without one; null when none came.
monster *make_familiar(object *figurine, int x, int y, bool quietly);
// A tame monster of the species made at (x, y), awake; null when none could be made.
monster *make_helper(int species_no, int x, int y);
