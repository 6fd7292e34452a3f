// Techniques: the hero's list of learnt techniques, their clocks and their use.
#pragma once

#include <cstdint>

constexpr int MAXTECH = 42;
// Technique numbers the fight asks about.
enum {
    T_BERSERK = 1,
    T_KIII = 2,
    T_FLURRY = 6, // missile flurry
    T_EVISCERATE = 8,
    T_TURN_UNDEAD = 11,
    T_E_FIST = 15, // elemental fist
    T_PRIMAL_ROAR = 16,
    T_SIGIL_CONTROL = 19,   // steers the hero's rays and storms
    T_SIGIL_TEMPEST = 20,   // attack spells burst as a storm of explosions
    T_SIGIL_DISCHARGE = 21, // attack spells fly as blasts
    T_CHI_STRIKE = 30
};
struct tech_slot {
    int32_t id; // 0 empty
    int32_t level;
    int32_t timeout;
    int32_t in_use;
    int32_t spare;
};
extern tech_slot tech_list[MAXTECH];

// Whether the hero has learnt the technique.
bool tech_known(int tech);
// Whether the technique is in use now (nonzero: its remaining turns).
int tech_inuse(int tech);
// Learns and forgets the techniques of the levels between.
void adjtech(int oldlevel, int newlevel);
// Every technique the hero has in use ends (with its message).
void docalm();
// The technique clocks, once a turn.
void tech_timeout();
int dotech();
