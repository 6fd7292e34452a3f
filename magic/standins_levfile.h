// Stand-ins for the amnesia that leaves a level forgotten, and for levitation.
#pragma once

#include <cstdint>

void forget_map(int howmuch);
void forget_traps();
// The levitating hero cannot reach what lies below.
void floating_above(const char *what);
// Removes those levitation sources; nonzero when the hero landed (never, until levitation ends
// are built).
int float_down(uint32_t intrinsic_mask, uint32_t extrinsic_mask);
