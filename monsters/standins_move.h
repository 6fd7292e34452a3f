// Stand-ins for the monster code a step of the hero reaches: swapped pets and their traps.
#pragma once

struct monster;

// True when the monster died in the water or lava of its square.
bool minliquid(monster *mon);
// 0 nothing happened, 1 trapped, 2 died, 3 moved away.
int mintrap(monster *mon);
void m_unleash(monster *mon, bool feedback);
void seemimic(monster *mon);
int curr_mon_load(monster *mon);
void abuse_dog(monster *mon);
bool onscary(int x, int y, monster *mon);
