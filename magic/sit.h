// The sit command and thrones.
#pragma once

int dosit();
// A curse takes away one of the hero's intrinsics.
void attrcurse();
// Curses random items of the hero's pack.
void rndcurse();
// The hero loses all the gold carried.
void take_gold();
