// Potions: the hero's status timeouts and their setters, drinking, vapours, dipping and mixing.
#pragma once

#include <cstdint>

struct monster;
struct object;

// ---- timeouts of the intrinsic word (low 24 bits; the permanent flags above stay)
// A value clamped to a timeout: 0 .. 0xFFFFFF.
long itimeout(long val);
// The timeout of old (its permanent bits ignored) plus incr, clamped.
long itimeout_incr(long old, long incr);
// Replaces the timeout of the word, keeping its top eight bits.
void set_itimeout(uint32_t *which, long val);
void incr_itimeout(uint32_t *which, long incr);

// ---- the status setters: each sets (never adds to) its timeout, 0 ends it; talk false
// prints nothing
void make_stunned(long xtime, bool talk);
void make_confused(long xtime, bool talk);
void make_blinded(long xtime, bool talk);
// With mask nonzero, the resistance's extrinsic bits of mask are edited instead of the
// timeout. 1 when the hero's hallucination changed.
int make_hallucinated(long xtime, bool talk, long mask);
void make_vomiting(long xtime, bool talk);
// Sickness kinds (the two type bits).
constexpr int SICK_VOMITABLE = 1; // food poisoning
constexpr int SICK_NONVOMITABLE = 2;
constexpr int SICK_ALL = 3;
// xtime > 0 makes the hero sick of the type bits; xtime <= 0 cures them. cause may be null.
void make_sick(long xtime, const char *cause, bool talk, int type);
// Heals nhp (raising the maximum by nxtra past it) and cures what is asked.
void healup(int nhp, int nxtra, bool curesick, bool cureblind);
// Ends an object's use that showed nothing; obj (used up) and txt may be null.
void strange_feeling(object *obj, const char *txt);
// Enlightenment, of a potion, a spell or a wand: the hero's report on himself between a feeling
// that comes and goes, and wisdom exercised.
void feel_self_knowledgeable();
// The potion takes its effect on the hero; 1 when it was used.
int dopotion(object *obj);
// A diluted potion: its first erosion field is set.
bool is_diluted(const object *obj);
// A potion that ran from a sink's tap: its species field carries the mark.
bool potion_from_sink(const object *obj);

int dodrink();
// The effect of the potion's kind (or of a spell that works as one) on the hero: -1 as usual
// (the caller identifies and uses it up), 1 when a detection found nothing and ended the use
// itself, 0 for a kind without an effect.
int peffects(object *otmp);
// The object gets wet, with amnesia when asked; true when something happened to it (the
// caller then uses up the water that wet it).
bool get_wet(object *obj, bool amnesia);
// A weapon that can carry poison (or filth) on it.
bool is_poisonable(const object *obj);
// The kind two things dipped together make; 0 when they make nothing in particular.
int mixtype(object *o1, object *o2);
// A word for a potion's bottle, one of seven at random.
const char *bottlename();
// A djinni comes out of the bottle (or magic lamp).
void djinni_from_bottle(object *obj);
int dodip();
// A gain-level dip turns the object into a related kind: 0 when nothing happened, 1 when it
// changed, -1 when it became a bag of holding that blew up (the object is gone).
int upgrade_obj(object *obj);
// Splits a gremlin-like creature (or the hero in such a form) in two; the copy, or null.
monster *split_mon(monster *mon, monster *attacker);
// The hero breathes the vapours of a potion that broke or blew up near him; the potion is not
// used up here.
void potionbreathe(object *obj);
// A potion breaks on the monster (&youmonst: the hero; your_fault: the hero threw or swung it)
// and takes its effect; the potion is freed.
void potionhit(monster *mon, object *obj, bool your_fault);
// Heals the monster by nhp; past its maximum the maximum grows by nxtra.
void healup_mon(monster *mon, int nhp, int nxtra);
