// Stand-ins for the terrain work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

#include "core/hero.h"
#include "terrain/trap.h"

// Stand-ins for the terrain work still to be built: engravings, water and lava, leashes.

void sense_engr_at(int x, int y, bool read_it);
void u_wipe_engr(int cnt);
bool is_lava(int x, int y);
bool is_pool(int x, int y);
void check_leash(int x, int y);

// Stand-ins for terrain, traps, tools and missiles: handlers the command table names.

struct object;

int dokick();
int doapply();
int doclose();
int doengrave();
int dofire();
int dojump();
int doopen();
int doforce();
int dorub();
int dothrow();
int dountrap();
void use_unicorn_horn(object *horn);
void reset_pick();
void reset_trapset();

// Stand-in for the leash work still to come that the pack needs.

struct object;

// Whether a leash is tied to a pet.
bool leash_attached(object *leash);

// Stand-ins for objects that fall or travel with the hero between levels.

struct object;

void impact_drop(object *missile, int x, int y, int dlev);
void obj_delivery();

// Stand-ins for the terrain work the level maker needs: the level's trap list, graves and
// engravings.

// Engraving kinds.
enum { ENGR_DUST = 1, ENGRAVE = 2, BURN = 3, MARK = 4, ENGR_BLOOD = 5, HEADSTONE = 6 };

// Records a trap of the kind at the square (changing the one there) and returns it.
trap *maketrap(int x, int y, int kind);
void deltrap(trap *t);
// Turns floor or a grave without a trap into a grave; headstones are not kept yet.
void make_grave(int x, int y, const char *text);
// Engravings are not kept yet.
void make_engr_at(int x, int y, const char *text, long time, int kind);
void random_engraving(char *buf);
void wipe_engr_at(int x, int y, int count);
void del_engr_at(int x, int y);

// Stand-ins for the traps, digging and water the hero's steps meet.

struct trap;
struct object;

// The hero's dig state, shared by digging with a tool and chewing.
struct dig_state {
    int effort;
    level_id level;
    int8_t x, y;
    bool down;
    bool chew;
    bool warned;
    bool quiet;
    long lastdigtime;
};
extern dig_state digging;

void dotrap(trap *t, unsigned flags);
bool lava_effects();
bool drown();
bool artifact_door(int x, int y);
bool is_db_wall(int x, int y);
int use_pick_axe2(object *obj);
void blow_up_landmine(trap *t);
void fill_pit(int x, int y);
void watch_dig(struct monster *mtmp, int x, int y, bool zap);
void b_trapped(const char *item, int bodypart);
void seetrap(trap *t);
void bury_objs(int x, int y);
void selftouch(const char *arg);
void water_friction();
bool may_dig(int x, int y);

// The word for the ground at (x, y), and for what is overhead.
const char *surface(int x, int y);
const char *ceiling(int x, int y);

// Stand-in for the volley counter of the throwing code, which object names read.

// The current volley: missiles in it, the one in flight (from 1), their kind, from a launcher.
struct volley_count {
    int count;
    int current;
    int kind;
    bool from_launcher;
};
extern volley_count m_shot;

// Stand-ins for terrain work still to come that objects need.

bool is_ice(int x, int y);

struct object;
extern object *thrownobj; // the object in flight, if any

// Stand-ins for the terrain work the timers and countdowns call: rotting, figurines coming
// alive, landing from levitation and the test for being out cold.

// Rotting is not built yet: the object stays.
void rot_organic(void *arg, long timeout);
void rot_corpse(void *arg, long timeout);
// A figurine stays a figurine.
void fig_transform(void *arg, long timeout);
// Takes the given bits off the levitation words; true when the hero no longer levitates.
bool float_down(long hmask, long emask);
// Helpless and asleep.
bool unconscious();
