// Minions and demons: the gods' servants, demon lords and princes, bribes and summons.
#pragma once

struct species;
struct monster;

// A random demon of the alignment; null while demons are not chosen.
species *ndemon(int alignment);

// Minion species for a difficulty level, by the god's alignment; -1 for none.
int lawful_minion(int difficulty);
int neutral_minion(int difficulty);
int chaotic_minion(int difficulty);
// A demon lord of the alignment's sign (-128: any), else a plain demon; -1 for none.
int dlord(int alignment);
// An angelic being that is not a lord; -1 for none.
int lminion();

// Asks the hero how much gold to hand the monster, and hands it over; the amount given.
long bribe(monster *mon);
// An angry god's minion comes to the hero, with the god's voice when talk is set.
void summon_minion(int alignment, bool talk);

// A bribing demon talks to the hero; nonzero when it is gone.
int demon_talk(monster *mon);
// A demon calls demons of its kind to its side.
void msummon(monster *mon);
