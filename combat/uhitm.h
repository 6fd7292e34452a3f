// The hero's attack on a monster.
#pragma once

struct monster;
struct object;

// The hero's attack on a monster; true when the step is spent on it.
bool attack(monster *mon);
void stumble_onto_mimic(monster *mon);
// The hero hits a monster with an object (how 3: the dragged ball); false when it died.
bool hmon(monster *mon, object *obj, int how);
