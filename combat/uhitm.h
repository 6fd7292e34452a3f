// The hero's attack on a monster.
#pragma once

struct monster;

// The hero's attack on a monster; true when the step is spent on it.
bool attack(monster *mon);
void stumble_onto_mimic(monster *mon);
