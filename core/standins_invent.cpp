// Stand-in for the hero-knowledge work still to come: egg types are not remembered yet.
#include "core/standins_invent.h"

void learn_egg_type(int species) {
    (void)species;
}
