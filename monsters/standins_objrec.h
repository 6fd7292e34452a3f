// Stand-ins for monster work still to come that objects need: random species, corpse forms,
// hatching and extinction.
#pragma once

struct species;

species *rndmonst();
int undead_to_corpse(int mndx);
int can_be_hatched(int mndx);
bool dead_species(int mndx, bool egg);
