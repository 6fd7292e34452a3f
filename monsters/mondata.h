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
    std::uint8_t mvflags; // VITALS_EXTINCT, VITALS_GENOCIDED, MV_KNOWS_EGG, BIRTH_NO_CORPSE
    std::uint8_t eaten;   // how many the hero has eaten, stops at 255
};
constexpr std::uint8_t VITALS_EXTINCT = 0x01;   // no more births
constexpr std::uint8_t VITALS_GENOCIDED = 0x02; // genocided
constexpr std::uint8_t VITALS_GONE = VITALS_EXTINCT | VITALS_GENOCIDED;
constexpr std::uint8_t MV_KNOWS_EGG = 0x08;
constexpr std::uint8_t MV_NOCORPSE = 0x10; // set with genocide; the same bit as BIRTH_NO_CORPSE
static_assert(sizeof(vitals_row) == 4, "four bytes a species on file");

extern vitals_row mvitals[NUM_SPECIES];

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
// Whether a vampire's bite finds blood in the species.
bool has_blood(const species *ptr);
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
// The species a name the player typed names, in Japanese or in English; NON_PM for none.
int typed_species(const char *typed);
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

// ---- what a species is, by its row (one test each; the table's flags spell them out)
inline bool is_flyer(const species *p) {
    return p->flags1 & BODY_FLIES;
}
inline bool is_floater(const species *p) {
    return p->mlet == S_EYE;
}
inline bool is_clinger(const species *p) {
    return p->flags1 & BODY_CLINGS;
}
inline bool is_swimmer(const species *p) {
    return p->flags1 & BODY_SWIMS;
}
inline bool passes_walls(const species *p) {
    return p->flags1 & BODY_PASSES_WALLS;
}
inline bool amorphous(const species *p) {
    return p->flags1 & BODY_AMORPHOUS;
}
inline bool tunnels(const species *p) {
    return p->flags1 & BODY_TUNNELS;
}
inline bool needspick(const species *p) {
    return p->flags1 & BODY_NEEDS_PICK;
}
inline bool hides_under(const species *p) {
    return p->flags1 & BODY_HIDES_UNDER_OBJECTS;
}
inline bool is_hider(const species *p) {
    return p->flags1 & BODY_HIDES;
}
inline bool amphibious(const species *p) {
    return p->flags1 & BODY_AMPHIBIOUS;
}
inline bool breathless(const species *p) {
    return p->flags1 & BODY_BREATHLESS;
}
inline bool nohands(const species *p) {
    return p->flags1 & BODY_NO_HANDS;
}
inline bool mindless(const species *p) {
    return p->flags1 & BODY_MINDLESS;
}
inline bool is_animal(const species *p) {
    return p->flags1 & BODY_ANIMAL;
}
inline bool regenerates(const species *p) {
    return p->flags1 & BODY_REGENERATES;
}
inline bool perceives(const species *p) {
    return p->flags1 & BODY_SEES_INVISIBLE;
}
inline bool can_teleport(const species *p) {
    return p->flags1 & BODY_TELEPORTS;
}
inline bool metallivorous(const species *p) {
    return p->flags1 & BODY_EATS_METAL;
}
inline bool is_undead(const species *p) {
    return p->flags2 & NATURE_UNDEAD;
}
inline bool is_mercenary(const species *p) {
    return p->flags2 & NATURE_MERCENARY;
}
inline bool is_human(const species *p) {
    return p->flags2 & NATURE_HUMAN;
}
inline bool is_elf(const species *p) {
    return p->flags2 & NATURE_ELF;
}
inline bool is_dwarf(const species *p) {
    return p->flags2 & NATURE_DWARF;
}
inline bool is_orc(const species *p) {
    return p->flags2 & NATURE_ORC;
}
inline bool is_lord(const species *p) {
    return p->flags2 & NATURE_LORD;
}
inline bool is_prince(const species *p) {
    return p->flags2 & NATURE_PRINCE;
}
inline bool is_minion_species(const species *p) {
    return p->flags2 & NATURE_MINION;
}
inline bool is_giant(const species *p) {
    return p->flags2 & NATURE_GIANT;
}
inline bool is_demon(const species *p) {
    return p->flags2 & NATURE_DEMON;
}
inline bool is_vampire(const species *p) {
    return p->flags2 & NATURE_VAMPIRE;
}
inline bool is_were(const species *p) {
    return p->flags2 & NATURE_LYCANTHROPE;
}
// Lycanthropes, vampires, demons, shades and the imps but the tengu: silver burns them.
inline bool hates_silver(const species *p) {
    return (p->flags2 & (NATURE_LYCANTHROPE | NATURE_VAMPIRE | NATURE_DEMON)) ||
           p == &mons[PM_SHADE] || (p->mlet == S_IMP && p != &mons[PM_TENGU]);
}
inline bool is_wanderer(const species *p) {
    return p->flags2 & NATURE_WANDERS;
}
inline bool throws_rocks(const species *p) {
    return p->flags2 & NATURE_THROWS_BOULDERS;
}
inline bool likes_gold(const species *p) {
    return p->flags2 & NATURE_LIKES_GOLD;
}
inline bool likes_gems(const species *p) {
    return p->flags2 & NATURE_LIKES_GEMS;
}
inline bool likes_objs(const species *p) {
    return p->flags2 & NATURE_COLLECTS;
}
inline bool likes_magic(const species *p) {
    return p->flags2 & NATURE_LIKES_MAGIC;
}
inline bool always_hostile(const species *p) {
    return p->flags2 & NATURE_HOSTILE;
}
inline bool always_peaceful(const species *p) {
    return p->flags2 & NATURE_PEACEFUL;
}
inline bool is_covetous(const species *p) {
    return p->flags3 & HABIT_COVETOUS;
}
inline bool verysmall(const species *p) {
    return p->msize < SIZE_SMALL;
}
// Hands and not tiny: a door handle is within its reach.
inline bool can_open_doors(const species *p) {
    return !nohands(p) && !verysmall(p);
}
inline bool is_rider(const species *p) {
    return p == &mons[PM_DEATH] || p == &mons[PM_FAMINE] || p == &mons[PM_PESTILENCE];
}
inline bool thick_skinned(const species *p) {
    return p->flags1 & BODY_THICK_HIDE;
}
inline bool has_head(const species *p) {
    return !(p->flags1 & BODY_NO_HEAD);
}
inline bool has_eyes(const species *p) {
    return !(p->flags1 & BODY_NO_EYES);
}
inline bool unsolid(const species *p) {
    return p->flags1 & BODY_UNSOLID;
}
// A species number that names a row of the table.
inline bool valid_species(int n) {
    return n >= 0 && n < NUM_SPECIES;
}
// One of the twenty role species the player-monsters are made of.
inline bool is_role_form(int n) {
    return n >= PM_ARCHEOLOGIST && n <= PM_WIZARD;
}
// The species whose touch turns flesh to stone: chickatrice, cockatrice, asphynx, basilisk.
inline bool touch_petrifies(const species *p) {
    return p == &mons[PM_CHICKATRICE] || p == &mons[PM_COCKATRICE] || p == &mons[PM_ASPHYNX] ||
           p == &mons[PM_BASILISK];
}
inline bool touch_petrifies(int n) {
    return valid_species(n) && touch_petrifies(&mons[n]);
}
// Extinct or genocided: no more of the species are born.
inline bool species_gone(int n) {
    return (mvitals[n].mvflags & VITALS_GONE) != 0;
}
// A monster resists stoning by its intrinsics word, into which its form's resistances pass.
inline bool resists_stoning(const monster *mon) {
    return (mon->intrinsics & RESIST_STONING) != 0;
}
inline bool resists_acid(const monster *mon) {
    return ((mon->form->mresists | mon->intrinsics) & RESIST_ACID) != 0;
}
// The form a creature has now; for the hero's own record, the hero's form.
const species *form_of(const monster *mon);
// Golems, the undead, vortices and manes: nothing in them lives.
inline bool nonliving(const species *p) {
    return p->mlet == S_GOLEM || is_undead(p) || p->mlet == S_VORTEX || p == &mons[PM_MANES];
}
// A statue of the species can neither be made of flesh nor crumble: it resists stoning or
// turns into a golem instead.
bool stone_proof_species(int n);
