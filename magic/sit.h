// The sit command and thrones.
#pragma once

int dosit();
// Curses random items of the pack (and perhaps the steed's saddle).
void rndcurse();
// A curse takes away one of the hero's intrinsics.
void attrcurse();
// The hero's gold vanishes.
void take_gold();
