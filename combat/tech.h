// Techniques: the hero's list of learnt techniques, their clocks and their use.
#pragma once

#include <cstdint>

struct monster;
struct object;

constexpr int MAXTECH = 42;
// Only the first 41 slots are ever walked: one for each possible technique.
constexpr int USED_TECH_SLOTS = 41;

// Technique numbers.
enum {
    T_NONE = 0,
    T_BERSERK = 1,
    T_KIII = 2,
    T_RESEARCH = 3,
    T_SURGERY = 4,
    T_REINFORCE = 5, // reinforce memory
    T_FLURRY = 6,    // missile flurry
    T_PRACTICE = 7,  // weapon practice
    T_EVISCERATE = 8,
    T_HEAL_HANDS = 9,
    T_CALM_STEED = 10,
    T_TURN_UNDEAD = 11,
    T_VANISH = 12,
    T_CUTTHROAT = 13,
    T_BLESSING = 14,
    T_E_FIST = 15, // elemental fist
    T_PRIMAL_ROAR = 16,
    T_LIQUID_LEAP = 17,
    T_CRITICAL_STRIKE = 18,
    T_SIGIL_CONTROL = 19,   // steers the hero's rays and storms
    T_SIGIL_TEMPEST = 20,   // attack spells burst as a storm of explosions
    T_SIGIL_DISCHARGE = 21, // attack spells fly as blasts
    T_RAISE_ZOMBIES = 22,
    T_REVIVE = 23,
    T_WARD_FIRE = 24,
    T_WARD_COLD = 25,
    T_WARD_ELEC = 26,
    T_TINKER = 27,
    T_RAGE = 28, // rage eruption
    T_BLINK = 29,
    T_CHI_STRIKE = 30,
    T_DRAW_ENERGY = 31,
    T_CHI_HEALING = 32,
    T_DISARM = 33,
    T_DAZZLE = 34,
    T_BLITZ = 35, // chained blitz
    T_PUMMEL = 36,
    T_G_SLAM = 37, // ground slam
    T_DASH = 38,   // air dash
    T_POWER_SURGE = 39,
    T_SPIRIT_BOMB = 40,
    T_DRAW_BLOOD = 41,
    MAX_TECH_ID = 41
};

// Where a technique came from (a slot's source bits); the low 24 bits keep the level base the
// outside grant asked for.
constexpr int32_t TECH_FROM_ROLE = 0x1000000;
constexpr int32_t TECH_FROM_RACE = 0x2000000;
constexpr int32_t TECH_FROM_OUTSIDE = 0x4000000;
constexpr int32_t TECH_OUTSIDE_BASE = 0xFFFFFF;
constexpr int32_t TECH_ALL_SOURCES = TECH_FROM_ROLE | TECH_FROM_RACE | TECH_FROM_OUTSIDE;

struct tech_slot {
    int32_t id;      // 0: the slot is free
    int8_t lev_base; // the technique's level is the hero's level minus this
    int32_t timeout; // turns until it may be used again
    int32_t in_use;  // turns its lasting effect still runs
    int32_t source;  // TECH_FROM_* bits
};
extern tech_slot tech_list[MAXTECH];

// One row of a grant table: at hero level `level` the technique is learnt at `tech_level`.
struct tech_grant {
    int16_t level;
    int16_t id;
    int32_t tech_level;
};

// The English names, index 0 "no technique"; shown through the translation table.
extern const char *const tech_names[MAX_TECH_ID + 1];

bool tech_known(int tech);
// The index of the first slot holding the technique (0: a free slot), or -1.
int get_tech_no(int tech);
// The turns the technique's lasting effect still runs; 0 when unknown or idle.
int tech_inuse(int tech);
// The technique's level now: the hero's level minus its base; 0 when it is unknown.
int techlev_of(int tech);
// The grant table of the hero's role and race (ending with a row of id 0), or null.
const tech_grant *role_tech();
const tech_grant *race_tech();
// The grant table a role or race of that monster number has, or null.
const tech_grant *tech_table_of(int species);
// Learns (level > 0) or forgets (level < 0) a technique from one source.
void learntech(int tech, int32_t source, int level);
// Learns and forgets the table techniques of the levels between.
void adjtech(int oldlevel, int newlevel);
// Ends a known technique's lasting effect at once.
void aborttech(int tech);
// Every technique the hero has in use ends.
void docalm();
// The technique clocks, once a turn.
void tech_timeout();
// Whether a restored technique list holds only what play can make: ids in range, each once,
// counters not negative, sources known.
bool tech_list_sound(const tech_slot *techs);
// The same rule for slot i of the list, one home for the reader and the writer: free, or a
// technique of the table in a slot that is walked, not known in an earlier slot, its counters
// not negative, learnt from somewhere and holding no source bits the list does not name.
bool tech_slot_sound(const tech_slot *techs, int i);

// #technique: 1 when time passed.
int dotech();

// ---- the monk's blows, in the hero's direction; 1 when the blow was made
int blitz_e_fist();
int blitz_chi_strike();
int blitz_pummel();
int blitz_g_slam();
int blitz_dash();
int blitz_power_surge();
int blitz_spirit_bomb();

// ---- what techniques share with the rest of the game
// An item of that kind from the hero's medical kit, or null (report: say why).
object *use_medical_kit(int kind, bool report, const char *verb);
// The hero's technique hurts the monster; it dies by the hero at 0 hit points.
void hurtmon(monster *mon, int damage);
// The occupations of tinkering and drawing energy.
int tinker();
int draw_energy();
