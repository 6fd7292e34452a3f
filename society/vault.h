// The vault and its guard.
#pragma once

#include <cstdint>

// Once a turn while the hero is in a vault: the guard comes.
void invault();
// Gold inside carried containers.
int32_t hidden_gold();

struct monster;
// The vault guard's own move: -2 gone, -1 nothing special, 0 stayed, 1 moved.
int gd_move(monster *guard);
// At the end of the game the vault guard takes the hero's gold.
void paygd();
// A dying guard clears its fake corridor first; false when it must live on for now.
bool grddead(monster *guard);
