// Potions: the status setters, drinking, vapours, dipping and mixing.
#pragma once

struct monster;
struct object;

// Each sets the timeout of its property (0 ends it).
void make_stunned(long xtime, bool talk);
void make_confused(long xtime, bool talk);
void make_blinded(long xtime, bool talk);
void make_hallucinated(long xtime, bool talk, long mask);
void make_vomiting(long xtime, bool talk);
// Sickness kinds (the two type bits).
constexpr int SICK_VOMITABLE = 1; // food poisoning
constexpr int SICK_NONVOMITABLE = 2;
constexpr int SICK_ALL = 3;
// xtime > 0 makes the hero sick of the type bits; xtime <= 0 cures them. cause may be null.
void make_sick(long xtime, const char *cause, bool talk, int type);
// The potion takes its effect on the hero; 1 when it was used.
int dopotion(object *obj);
int dodrink();
int dodip();
// Splits a gremlin-like creature in two; true when a copy was made.
bool split_mon(monster *mon, monster *attacker);
// A potion breaks on the monster (your_fault: the hero threw or swung it).
void potionhit(monster *mon, object *obj, bool your_fault);
