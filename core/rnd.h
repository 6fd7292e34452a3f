// The random numbers of the game: uniform, dice, luck-adjusted and skewed draws.
#pragma once

// Every x must be positive; callers guarantee it.
int rn2(int x);      // 0 .. x-1
int rnd(int x);      // 1 .. x
int d(int n, int x); // n dice of x sides; 0 when n is 0
int rnl(int x);      // 0 .. x-1 pulled toward 0 by good luck, toward x-1 by bad
int rne(int x);      // 1 .. cap, geometric with ratio 1/x
int rnz(int i);      // i scaled by a random factor around 1
// A raw non-negative 31-bit value of the generator (for file offsets and the like).
long rnd_raw();
