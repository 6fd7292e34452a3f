// Traps: the trap record, its kinds and the level's trap list; what happens when the hero or a
// monster meets one; fire, water and erosion; falling, floating, drowning and burning; living
// statues and rolling boulders; stoning by touch, drained energy and being out cold; disarming
// traps and the traps of boxes and doors.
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

// What holds the hero (u.trap_kind while u.trap_time is nonzero).
enum { TT_BEARTRAP = 0, TT_PIT = 1, TT_WEB = 2, TT_LAVA = 3, TT_INFLOOR = 4 };

// One trap; on file a 16-byte record (the link is meaningless there).
struct trap {
    trap *next;
    int8_t tx, ty;
    level_id dst;              // a magic portal's destination; -1, -1 otherwise
    int8_t launch_x, launch_y; // where a rolling boulder starts; -1 when none
    uint8_t kind : 5;          // 1..22
    uint8_t seen : 1;          // the hero knows the trap
    uint8_t once : 1;          // it has gone off at least once
    uint8_t made_by_hero : 1;
    int8_t launch2_x, launch2_y; // a rolling boulder's far end
};

extern trap *ftrap; // the level's traps, newest first

// What holds the hero (u.trap_kind, while u.trap_time runs).
enum { UTRAP_BEAR_TRAP = 0, UTRAP_PIT = 1, UTRAP_WEB = 2, UTRAP_LAVA = 3, UTRAP_IN_FLOOR = 4 };

// The prefixes that name a trap the hero made, by its made-by-hero bit (entry 0 is empty).
extern const char *const set_you[2];
extern const char *const web_you[2];
extern const char *const dig_you[2];

struct species;
// A species that spins webs (and walks on them).
bool webmaker(const species *ptr);

// The English name of a trap kind (as the map symbols name it), and that name as shown.
const char *trap_name(int kind);
const char *trap_jname(int kind);

// ---- traps on the level
// The trap at a square, or null.
trap *t_at(int x, int y);
// Records a trap of the kind at the square (retyping the one there) and returns it; null
// where a magic portal stands.
trap *maketrap(int x, int y, int kind);
void deltrap(trap *t);
// Removes a trap that lies on the floor, freeing whoever it held; 1 when removed, 0 for other
// kinds or none.
int delfloortrap(trap *t);
// Marks a trap as seen and redraws its square.
void seetrap(trap *t);
// The trap becomes count objects of the kind on its square and is gone.
void cnv_trap_obj(int otyp, int count, trap *t);
void fill_pit(int x, int y);
// Walks dist steps from *pos by (dx, dy); true (and *pos the end) when nothing stops the way.
bool isclearpath(int *x, int *y, int dist, int dx, int dy);
// The land mine goes off on the terrain and becomes a pit.
void blow_up_landmine(trap *t);

// ---- meeting traps
// dotrap flags.
constexpr unsigned NOWEBMSG = 0x1;      // the web says nothing of itself
constexpr unsigned FORCETRAP = 0x2;     // a bungled disarm: no escape
constexpr unsigned RECURSIVETRAP = 0x4; // the land mine's own pit
// The hero meets the trap.
void dotrap(trap *t, unsigned trflags);
// The steed shares the hero's trap: 0 untouched, 1 hurt and alive, 2 killed.
int steedintrap(trap *t, object *missile);
bool keep_saddle_with_steedcorpse(uint32_t steed_id, object *chain, object *saddle);
// A monster meets the trap of its square: one of these answers.
constexpr int TRAP_FREE = 0;
constexpr int TRAP_HELD = 1;
constexpr int TRAP_DIED = 2;
constexpr int TRAP_LEFT_LEVEL = 3;
int mintrap(monster *mon);
// A trap hits a monster; true when it died.
bool thitm(int tlev, monster *mon, object *obj, int d_override, bool nocorpse);

// ---- fire, water and erosion
// Erosion kinds.
enum { ERODE_BURN = 0, ERODE_RUST = 1, ERODE_ROT = 2, ERODE_CORRODE = 3 };
void grease_protect(object *otmp, const char *ostr, monster *victim);
// One step of erosion of an object worn or carried by the victim (youmonst: the hero).
bool rust_dmg(object *otmp, const char *ostr, int type, bool print, monster *victim);
// Fire on one piece of the victim's armour; true when the roll chose the cloak and suit slot.
bool burnarmor(monster *victim);
// Fire on a chain of objects at (x, y) (here: the pile of a square); the count destroyed.
int fire_damage(object *chain, bool force, bool here, int x, int y);
// Water on a chain of objects (here: the pile of a square); the count of the chain's own objects
// destroyed (what a container lets in is not counted: the container stays), so that a caller
// handing it one object learns that the object is gone.
int water_damage(object *chain, bool force, bool here);
// A tower of flame hits the hero, from the floor (box null) or from a trapped box.
void dofiretrap(object *box);

// ---- the magic trap
void domagictrap(trap *t);

// ---- falling and floating
void fall_through(bool td);
int float_up();
// Takes the given bits off the levitation words; 0 while the hero still levitates, else 1.
int float_down(long hmask, long emask);

// ---- rolling boulders and living statues
// Launch styles.
constexpr int ROLL = 0x01;
constexpr int LAUNCH_UNSEEN = 0x40;
constexpr int LAUNCH_KNOWN = 0x80;
// 0 nothing launched, 1 it lies somewhere, 2 it was used up.
int launch_obj(int otyp, int x1, int y1, int x2, int y2, int style);
// Animation causes and failure reasons of animate_statue.
enum { ANIMATE_NORMAL = 0, ANIMATE_SHATTER = 1, ANIMATE_SPELL = 2 };
enum { AS_OK = 0, AS_NO_MON = 1, AS_MON_IS_UNIQUE = 2 };
monster *animate_statue(object *statue, int x, int y, int cause, int *fail_reason);
monster *activate_statue_trap(trap *t, int x, int y, bool shatter);

// ---- stoning by touch, energy drain and unconsciousness
void instapetrify(const char *str);
void minstapetrify(monster *mon, bool byplayer);
void selftouch(const char *arg);
void mselftouch(monster *mon, const char *arg, bool byplayer);
bool uunstone();
void drain_en(int n);
void mon_drain_en(monster *mon, int n);
// Helpless and out cold.
bool unconscious();

// ---- disarming traps; box and door traps
int dountrap();
int untrap(bool force);
// Nonzero when the attempt on the trap fails.
int untrap_prob(trap *t);
// 0 no attempt, 1 tried and failed, 2 done.
int try_disarm(trap *t, bool force_failure);
// True when the box exploded.
bool chest_trap(object *box, int bodypart, bool disarm);
// The trap of a door or a tin goes off on the hero (item names what, bodypart the part hurt).
void b_trapped(const char *item, int bodypart);

// ---- water and lava
// The hero has entered water: true when he is out of it afterwards.
bool drown();
// The hero has entered lava: true when he died and, living on, was moved away.
bool lava_effects();

// The hero is more than n squares from (x, y) along either axis.
bool um_dist(int x, int y, int n);
// The hero is held in a pit.
bool hero_in_pit();
