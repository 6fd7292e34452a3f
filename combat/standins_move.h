// Stand-ins for the fight code a step of the hero reaches: attacking and bumping into mimics.
#pragma once

struct monster;

// The hero's attack on a monster; true when the step is spent on it.
bool attack(monster *mon);
void stumble_onto_mimic(monster *mon);
// A monster's damage to the hero.
void mdamageu(monster *mon, int n);
// True when the species has no active attack.
bool noattacks(const struct species *ptr);
