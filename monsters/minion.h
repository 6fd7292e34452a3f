// Minions and demons: the gods' servants, demon lords and princes, bribes and summons.
#pragma once

struct species;
struct monster;

// A plain demon of the alignment's sign (-128: any); null when none was found.
species *ndemon(int alignment);

// A god's lawful servant: a minion form of lawful alignment (an Angel by its own alignment).
bool is_lawful_minion(monster *mon);
// Minion species for a difficulty level, by the god's alignment; -1 for none.
int lawful_minion(int difficulty);
int neutral_minion(int difficulty);
int chaotic_minion(int difficulty);
// A demon lord of the alignment's sign (-128: any), else a plain demon; -1 for none.
int dlord(int alignment);
// A demon prince of the alignment's sign, else a demon lord or a plain demon; -1 for none.
int dprince(int alignment);
// An angelic being that is not a lord; -1 for none.
int lminion();
// The Archon while there are any, else an angelic being that is not a lord; -1 for none.
int llord();

// Asks the hero how much gold to hand the monster, and hands it over; the amount given.
long bribe(monster *mon);
// An angry god's minion comes to the hero, with the god's voice when talk is set.
void summon_minion(int alignment, bool talk);

// A bribing demon talks to the hero; nonzero when it is gone.
int demon_talk(monster *mon);
// A demon or minion calls help of its kind beside the hero (null: the arch-enemy's call).
void msummon(monster *summoner);
