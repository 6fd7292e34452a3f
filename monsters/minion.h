// Minions and demons: the gods' servants, demon lords and princes, bribes and summons.
#pragma once

struct species;

// A random demon of the alignment; null while demons are not chosen.
species *ndemon(int alignment);
