// Riding: saddling, mounting and dismounting, the steed's exercise, and the one way into the
// monster grid.
#pragma once

struct monster;

extern bool in_steed_dismounting; // while the hero is being set down from the steed

int doride();
void dismount_steed(int reason);
void exercise_steed();
// Puts a monster on (x, y) of the monster grid.
void place_monster(monster *mon, int x, int y);
// The refusal of a rider whose skill is too low to reach the floor.
void rider_cant_reach();
