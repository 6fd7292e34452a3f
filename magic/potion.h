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
// Heals nhp (raising the maximum by nxtra past it) and cures what is asked.
void healup(int nhp, int nxtra, bool curesick, bool cureblind);

int dodrink();
// The effect of the potion's kind on the hero: -1 as usual (the caller identifies and uses it
// up), 1 when a detection found nothing and ended the use itself, 0 for no potion at all.
int peffects(object *otmp);
// The object gets wet (holy or unholy water only in the cases the potions say); true when
// something happened to it.
bool get_wet(object *obj, bool amnesia);
// A weapon that can carry poison (or filth) on it.
bool is_poisonable(const object *obj);
// The kind two things dipped together make; 0 when they make nothing in particular.
int mixtype(object *o1, object *o2);
// The hero breathes the vapours of a potion that broke or exploded near him.
void potionbreathe(object *obj);
// A djinni comes out of the bottle (or magic lamp).
void djinni_from_bottle(object *obj);
int dodip();
// Splits a gremlin-like creature in two; true when a copy was made.
bool split_mon(monster *mon, monster *attacker);
// A potion breaks on the monster (your_fault: the hero threw or swung it).
void potionhit(monster *mon, object *obj, bool your_fault);
