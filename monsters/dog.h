// Pets: making the starting pet, taming, and the monsters that follow the hero between levels.
#pragma once

#include <cstdint>

struct monster;
struct object;
struct map_pos;

// What a pet remembers of its training and its meals, right after the fixed part of its
// record; written to level and save files as these 40 bytes.
struct pet_extension {
    int32_t drop_time;      // turn it last dropped something near the hero
    uint32_t drop_distance; // squared distance from the hero of that drop
    int32_t apport;         // training to bring things back
    int32_t whistle_time;   // turn of the hero's last whistle
    int32_t hungry_time;    // monster turn at which it becomes hungry
    int8_t old_goal_x;      // goal of its previous move
    int8_t old_goal_y;
    uint8_t padding[2];
    int32_t abuse;           // times the hero mistreated it
    int32_t revivals;        // times it came back from death
    int32_t hp_max_penalty;  // maximum hit points lost to starving, given back when fed
    uint32_t killed_by_hero; // bit 0: the hero killed (or tried to kill) it
};
static_assert(sizeof(pet_extension) == 40);

// The pet record of a tame non-minion monster that has one, else null.
pet_extension *edog(monster *mon);
// The extension's fields hold values a pet could have come by (checked on reading a file).
bool pet_extension_ok(const uint8_t *bytes);

// Food grades of dogfood, most wanted first.
enum : int {
    DOGFOOD = 0,
    CADAVER = 1,
    ACCFOOD = 2,
    MANFOOD = 3,
    APPORT = 4,
    POISON = 5,
    UNDEF = 6,
    TABU = 7
};

extern monster *migrating_mons; // monsters travelling between levels
extern monster *mydogs;         // monsters following the hero to the next level
extern int petname_used;        // starting pets made this game: only the first is named

// Makes the monster a pet and fills its pet record.
void initedog(monster *mon);
// The species of the starting pet.
int pet_type();
monster *makedog();
// A familiar from a figurine (its species) or a spell (null: the pet kind or a random one).
monster *make_familiar(object *figurine, int x, int y, bool quietly);
// A summoned pet of the species at (x, y), or null.
monster *make_helper(int mndx, int x, int y);
// A minion of the god of the alignment comes as a pet; 1 when one came.
int make_pet_minion(int mndx, int alignment);
// What the monster thinks of the object as food or a thing to fetch.
int dogfood(monster *mon, object *obj);
// The monsters next to the hero that come along to the next level.
void keepdogs(bool pets_only);
// The followers arrive on the new level.
void losedogs();
// Places an arriving monster (with the hero, or on its own).
void mon_arrive(monster *mon, bool with_hero);
void update_mlstmv();
// A monster's timed states run down by the turns it spent off the current level.
void mon_catchup_elapsed_time(monster *mon, long turns);
void abuse_dog(monster *mon);

// Arrival codes of a monster or an object migrating to another level.
enum {
    ARRIVE_NOWHERE = -1, // it cannot go (no object leaves by such a square)
    ARRIVE_AT_RANDOM = 0,
    ARRIVE_NEAR_SQUARE = 1,
    ARRIVE_AT_SQUARE = 2,
    ARRIVE_UP_STAIRS = 3,
    ARRIVE_DOWN_STAIRS = 4,
    ARRIVE_UP_LADDER = 5,
    ARRIVE_DOWN_LADDER = 6,
    ARRIVE_BRANCH_STAIRS = 7,
    ARRIVE_PORTAL = 8,
    ARRIVE_NEAR_HERO = 9
};
// Sends the monster off the level to the ledger's level, to arrive there by the code.
void migrate_to_level(monster *mon, int ledger, int arrival, map_pos *cc);
// Tries to tame the monster (with food, or null); the monster, possibly a new record.
monster *tamedog(monster *mon, object *food);
// A pet that came back from death or revival trusts the hero less.
void wary_dog(monster *mon, bool was_dead);
// A tame monster fed by its blow: its next hunger comes the turns later.
void dog_hungry_later(monster *mon, int turns);
