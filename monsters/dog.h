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
