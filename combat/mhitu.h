// Monster attacks on the hero, their hits by damage kind, and the damage they do.
#pragma once

struct monster;

// A monster's damage to the hero.
void mdamageu(monster *mon, int n);
