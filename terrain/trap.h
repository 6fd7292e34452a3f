// Traps: the trap record, its kinds and the level's trap list; what happens when the hero or a
// monster meets one; falling, floating, drowning and being out cold.
#pragma once

#include <cstdint>

#include "core/hero.h" // level_id

struct monster;
struct object;

// Trap kinds.
enum {
    NO_TRAP = 0,
    ARROW_TRAP = 1,
    DART_TRAP = 2,
    ROCKTRAP = 3,
    SQKY_BOARD = 4,
    BEAR_TRAP = 5,
    LANDMINE = 6,
    ROLLING_BOULDER_TRAP = 7,
    SLP_GAS_TRAP = 8,
    RUST_TRAP = 9,
    FIRE_TRAP = 10,
    PIT = 11,
    SPIKED_PIT = 12,
    HOLE = 13,
    TRAPDOOR = 14,
    TELEP_TRAP = 15,
    LEVEL_TELEP = 16,
    MAGIC_PORTAL = 17,
    WEB = 18,
    STATUE_TRAP = 19,
    MAGIC_TRAP = 20,
    ANTI_MAGIC = 21,
    POLY_TRAP = 22,
    TRAPNUM = 23
};

// One trap; on file a 16-byte record (the link is meaningless there).
struct trap {
    trap *next;
    int8_t tx, ty;
    level_id dst;              // a magic portal's destination; -1, -1 otherwise
    int8_t launch_x, launch_y; // where a rolling boulder starts; -1 when none
    uint8_t kind : 5;            // 1..22
    uint8_t seen : 1;            // the hero knows the trap
    uint8_t once : 1;            // it has gone off at least once
    uint8_t made_by_hero : 1;
    int8_t launch2_x, launch2_y; // a rolling boulder's far end
};

extern trap *ftrap; // the level's traps, newest first

// What holds the hero (u.trap_kind, while u.trap_time runs).
enum { UTRAP_BEAR_TRAP = 0, UTRAP_PIT = 1, UTRAP_WEB = 2, UTRAP_LAVA = 3, UTRAP_IN_FLOOR = 4 };

// The trap at a square, or null.
trap *t_at(int x, int y);
// Records a trap of the kind at the square (changing the one there) and returns it.
trap *maketrap(int x, int y, int kind);
void deltrap(trap *t);
// Marks a trap as seen.
void seetrap(trap *t);
void blow_up_landmine(trap *t);
void fill_pit(int x, int y);

// ---- meeting traps
// The hero meets the trap.
void dotrap(trap *t, unsigned trflags);
// A monster meets the trap of its square: 0 nothing happened, 1 trapped, 2 died, 3 moved away.
int mintrap(monster *mon);
int dountrap();
// The trap of a box or door goes off on the hero (item names what, bodypart the part hurt).
void b_trapped(const char *item, int bodypart);

// ---- stoning by touch, unconsciousness
void selftouch(const char *arg);
// Helpless and asleep.
bool unconscious();

// ---- water and lava, falling and floating
bool lava_effects();
bool drown();
// Takes the given bits off the levitation words; true when the hero no longer levitates.
bool float_down(long hmask, long emask);
// The hero starts to levitate (the caller has set the property); 1 when the hero floats.
int float_up();
// Grease on the object keeps off the harm (ostr: what the harm is; victim: who holds it).
void grease_protect(object *otmp, const char *ostr, monster *victim);
// A statue trap brings its statue to life; true when a monster came of it.
bool activate_statue_trap(trap *t, int x, int y, bool shatter);
// The hero is more than n squares from (x, y) along either axis.
bool um_dist(int x, int y, int n);
// Unless the hero resists, turns the hero to stone with the given cause.
void instapetrify(const char *cause);
// Turns a monster to stone unless it resists (by_hero: the hero gets the kill).
void minstapetrify(monster *mon, bool by_hero);
// A box's trap goes off (part: the body part hurt); true when the box was destroyed.
bool chest_trap(object *box, int part, bool disarm);
// Removes a trap lying on the floor, freeing whoever is caught in it; 1 when removed.
int delfloortrap(trap *t);
// Erosion kinds of rust_dmg.
enum { ERODE_BURN = 0, ERODE_RUST = 1, ERODE_ROT = 2, ERODE_CORRODE = 3 };
// Erodes the object (ostr names it) by the kind; see the callers for what print changes.
bool rust_dmg(object *otmp, const char *ostr, int type, bool print, monster *victim);
// Fire burns one piece of the victim's armour; false only for no victim.
bool burnarmor(monster *victim);
// The hero's energy is drained by n.
void drain_en(int n);
// A monster touches what it wields bare-handed (a petrifying corpse).
void mselftouch(monster *mon, const char *arg, bool byplayer);
// The monster's energy is drained by n.
void mon_drain_en(monster *mon, int n);
// Wets the objects of a chain; fire burns them (burnt count).
void water_damage(object *chain, bool force, bool here);
int fire_damage(object *chain, bool force, bool here, int x, int y);
