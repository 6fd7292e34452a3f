// Minions and demons: the gods' servants, demon lords and princes, bribes and summons.
#pragma once

struct species;

// A random demon of the alignment; null while demons are not chosen.
species *ndemon(int alignment);

struct monster;
// A bribing demon talks to the hero; nonzero when it is gone.
int demon_talk(monster *mon);
// A demon calls demons of its kind to its side.
void msummon(monster *mon);
