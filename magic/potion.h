// Potions: the status setters, drinking, vapours, dipping and mixing.
#pragma once

struct monster;

// Each sets the timeout of its property (0 ends it).
void make_stunned(long xtime, bool talk);
void make_confused(long xtime, bool talk);
void make_blinded(long xtime, bool talk);
void make_hallucinated(long xtime, bool talk, long mask);
void make_vomiting(long xtime, bool talk);
int dodrink();
int dodip();
// Splits a gremlin-like creature in two; true when a copy was made.
bool split_mon(monster *mon, monster *attacker);
// A potion breaks on the monster (your_fault: the hero threw or swung it).
void potionhit(monster *mon, object *obj, bool your_fault);
