// The apply command and the tools used in place: leashes, jumping, the unicorn horn, setting
// traps, rubbing, figurines coming to life.
#pragma once

struct monster;
struct object;

int doapply();
int dojump();
// The jump action: magic 0 by the hero's own ability, else the jumping spell's skill level; 1
// when time passed.
int jump(int magic);
int dorub();
void use_unicorn_horn(object *horn);
void reset_trapset();

// ---- leashes
// Whether a leash is tied to a pet.
bool leash_attached(object *leash);
// The leashed pets follow the hero's step to (x, y).
void check_leash(int x, int y);
// True when the hero is next to every leashed pet.
bool next_to_u();
void m_unleash(monster *mon, bool feedback);
// Puts the object's light out; true when it did.
bool snuff_lit(object *obj);
// How many leashes the hero carries tied to a monster; every one let go.
int number_leashed();
// Every leash on the level comes off.
void unleash_all();

// ---- figurines
void fig_transform(void *arg, long timeout);
// The leash in the hero's pack tied to the monster, or null.
object *get_mleash(monster *mon);

// ---- lights and tins
// Puts a lit lamp, candle or torch out; true when a light went out.
bool snuff_lit(object *obj);
// A corpse whole enough to go into a tin.
bool tinnable(object *corpse);
// Fire lights a lamp, candle or torch; true when it did.
bool catch_lit(object *obj);
// A wand releases its charges where it is (hero_broke: the hero broke it).
void wand_explode(object *obj, bool hero_broke);
// The leash lets go of the monster it holds.
void o_unleash(object *leash);
// The leashes the hero holds that are tied to a monster; every leash let go.
int number_leashed();
void unleash_all();
// A wand releases its charges where it is (hero_broke: the hero broke it).
void wand_explode(object *obj, bool hero_broke);
