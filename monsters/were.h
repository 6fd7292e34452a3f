// Lycanthropes: were-creatures changing form, and the hero's own lycanthropy.
#pragma once

// The hero's lycanthropy takes hold of him.
void you_were();
// The hero returns from the beast's form; purify also cures (or punishes) the lycanthropy.
void you_unwere(bool purify);

struct monster;
// A lycanthrope may change form, once a turn.
void were_change(monster *mon);
// A lycanthrope changes between its human and its animal form.
void new_were(monster *mon);
struct species;
// The other form of a lycanthrope species; 0 for a species that is none.
int counter_were(int pm);
// Animals of the lycanthrope's kind come to it: how many came; how many the hero saw and
// their kind's English name come back through the pointers.
int were_summon(species *ptr, bool yours, int *visible, char *genbuf);
