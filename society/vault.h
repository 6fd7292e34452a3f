// The vault and its guard: the guard who comes for a hero in a closed vault, asks a name and
// leads the hero out along a corridor it digs and closes behind them.
#pragma once

#include <cstdint>

#include "core/hero.h"

struct monster;

// The squares a guard's corridor may hold.
constexpr int FCSIZ = 101;

// One square of the fake corridor and what stood there before.
struct fake_corridor_square {
    int8_t x, y;
    uint8_t saved_terrain;
};

// The vault guard's part of its monster record, kept on file as these 324 bytes.
struct guard_extension {
    int32_t fcbeg;   // the oldest corridor square still in place
    int32_t fcend;   // the first free corridor slot
    int32_t vroom;   // the guarded vault's index in rooms
    int8_t gdx, gdy; // the real corridor the guard leads to
    int8_t ogx, ogy; // the guard's last square
    level_id gdlevel;
    int8_t warncnt;
    uint8_t flags; // GD_DONE, GD_ASKING
    fake_corridor_square fakecorr[FCSIZ];
    uint8_t padding;
};
static_assert(sizeof(guard_extension) == 324);
// The guard has let the hero go and only waits for its corridor to close.
constexpr uint8_t GD_DONE = 0x01;
// The guard has come and waits for the hero's name: a game saved at that question (a hangup)
// has the guard ask it again once the game goes on.
constexpr uint8_t GD_ASKING = 0x02;

// The guard part of a guard's record; null for any other monster.
guard_extension *egd(monster *guard);
// Whether the bytes of a guard part read from a file hold a sound corridor and goal.
bool guard_extension_ok(const uint8_t *bytes);

// Once a turn while the hero is in a vault: the guard comes.
void invault();
// Gold inside carried containers.
int32_t hidden_gold();
// The vault guard's own move: -2 gone, -1 nothing special, 0 stayed, 1 moved.
int gd_move(monster *guard);
// At the end of the game the vault guard takes the hero's gold.
void paygd();
// A dying guard clears its fake corridor first; false when it must live on for now.
bool grddead(monster *guard);
// True when the hero is in no vault and no guard of this level is about.
bool gd_sound();
// The living guard of this level, or null.
monster *findgd();
// The first room number of the string that is a vault's, else 0.
int vault_occupied(const int8_t *room_numbers);
bool in_fcorridor(monster *guard, int x, int y);
// Gives the corridor's squares back from the oldest on; false while one must stay.
bool clear_fcorr(monster *guard, bool forceshow);
void wallify_vault(monster *guard);
