// Questions about species and monsters: attacks, resistances, bodies, gender, names, growth.
#pragma once

#include <cstdint>

#include "combat/attack.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

// ---- per-species vitals (saved with the game)
struct vitals_row {
    std::uint8_t born;    // stops at 255
    std::uint8_t died;    // stops at 255
    std::uint8_t mvflags; // G_EXTINCT, G_GENOD, MV_KNOWS_EGG, G_NOCORPSE
    std::uint8_t eaten;   // how many the hero has eaten, stops at 255
};
constexpr std::uint8_t G_EXTINCT = 0x01; // no more births
constexpr std::uint8_t G_GENOD = 0x02;   // genocided
constexpr std::uint8_t G_GONE = G_EXTINCT | G_GENOD;
constexpr std::uint8_t MV_KNOWS_EGG = 0x08;
constexpr std::uint8_t MV_NOCORPSE = 0x10; // set with genocide; the same bit as G_NOCORPSE
static_assert(sizeof(vitals_row) == 4, "four bytes a species on file");

extern vitals_row mvitals[NUMMONS];

// Counts that saturate at 255 rather than wrap.
void vitals_count_birth(int mndx);
void vitals_count_death(int mndx);

// ---- growing up: (little, big) pairs, ended by a negative entry
struct growth_pair {
    std::int16_t little, big;
};
constexpr int NUM_GROWNUPS = 84;
extern const growth_pair grownups[NUM_GROWNUPS + 1];

// ---- attacks
void set_mon_data(monster *mon, species *ptr, int flag);
const attack_entry *attacktype_fordmg(const species *ptr, int atyp, int dtyp);
bool attacktype(const species *ptr, int atyp);
const attack_entry *dmgtype_fromattack(const species *ptr, int dtyp, int atyp);
bool dmgtype(const species *ptr, int dtyp);
bool ranged_attk(const species *ptr);
bool sticks(const species *ptr);
int max_passive_dmg(monster *mdef, monster *magr);

// ---- resistances and senses
bool poly_when_stoned(const species *ptr);
bool resists_drli(monster *mon);
bool resists_magm(monster *mon);
bool resists_blnd(monster *mon);
bool can_blnd(monster *magr, monster *mdef, int aatyp, const object *obj);
bool can_track(const species *ptr);

// ---- bodies
bool passes_bars(const species *ptr);
bool sliparm(const species *ptr);
bool breakarm(const species *ptr);
int num_horns(const species *ptr);

// ---- identity
int monsndx(const species *ptr);
int name_to_mon(const char *text);
int gender(monster *mon);
int pronoun_gender(monster *mon);
bool levl_follower(monster *mon);
int little_to_big(int mndx);
int big_to_little(int mndx);
const species *raceptr(monster *mon);

// ---- Japanese words for how a creature moves (EUC-JP)
const char *locomotion(const species *ptr, const char *def);
const char *stagger(const species *ptr, const char *def);
const char *jumpedthrough(const species *ptr, const char *def);
const char *on_fire(const species *ptr, const attack_entry *mattk);
