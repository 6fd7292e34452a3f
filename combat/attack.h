// The four-byte attack record shared by species and artifact rows, and its two numberings.
#pragma once

#include <cstddef>
#include <cstdint>

// How a blow is delivered (the first byte of an attack record).
enum : std::uint8_t {
    ATTACK_NONE = 0, // no active attack; the entry may carry a passive defence
    ATTACK_CLAW = 1,
    ATTACK_BITE = 2,
    ATTACK_KICK = 3,
    ATTACK_BUTT = 4,
    ATTACK_TOUCH = 5,
    ATTACK_STING = 6,
    ATTACK_HUG = 7, // lands only after the two blows before it, or on a held target
    ATTACK_SPIT = 10,
    ATTACK_ENGULF = 11,
    ATTACK_BREATH = 12,
    ATTACK_EXPLODE = 13,       // explodes at its target and dies
    ATTACK_EXPLODE_DEATH = 14, // explodes when it is killed
    ATTACK_GAZE = 15,
    ATTACK_TENTACLE = 16,
    ATTACK_MULTIPLY = 17,
    ATTACK_WEAPON = 254,
    ATTACK_SPELLCASTING = 255
};

// What a blow does (the second byte of an attack record).
enum : std::uint8_t {
    DAMAGE_PHYSICAL = 0,
    DAMAGE_MAGIC_MISSILE = 1,
    DAMAGE_FIRE = 2,
    DAMAGE_COLD = 3,
    DAMAGE_SLEEP = 4,
    DAMAGE_DISINTEGRATION = 5,
    DAMAGE_SHOCK = 6,
    DAMAGE_STR_POISON = 7,
    DAMAGE_ACID = 8,
    DAMAGE_BLINDING = 11,
    DAMAGE_STUN = 12,
    DAMAGE_SLOW = 13,
    DAMAGE_PARALYSIS = 14,
    DAMAGE_LEVEL_DRAIN = 15,
    DAMAGE_ENERGY_DRAIN = 16,
    DAMAGE_LEG_WOUNDING = 17,
    DAMAGE_PETRIFICATION = 18,
    DAMAGE_STICKING = 19,
    DAMAGE_GOLD_THEFT = 20,
    DAMAGE_ITEM_THEFT = 21,
    DAMAGE_CHARM_THEFT = 22,
    DAMAGE_TELEPORT = 23,
    DAMAGE_RUST = 24,
    DAMAGE_CONFUSION = 25,
    DAMAGE_DIGESTION = 26,
    DAMAGE_HEALING = 27,
    DAMAGE_WRAP = 28,
    DAMAGE_LYCANTHROPY = 29,
    DAMAGE_DEX_POISON = 30,
    DAMAGE_CON_POISON = 31,
    DAMAGE_BRAIN_EATING = 32,
    DAMAGE_DISEASE = 33,
    DAMAGE_ROT = 34,
    DAMAGE_SEDUCTION = 35,
    DAMAGE_HALLUCINATION = 36,
    DAMAGE_DEATH = 37,
    DAMAGE_PESTILENCE = 38,
    DAMAGE_FAMINE = 39,
    DAMAGE_SLIMING = 40,
    DAMAGE_CALMING = 41,
    DAMAGE_DISENCHANT = 42,
    DAMAGE_POLYMORPH = 43,
    DAMAGE_CORROSION = 44,
    DAMAGE_TICKLING = 45,
    DAMAGE_CLERICAL = 240,      // casts clerical spells
    DAMAGE_MAGE = 241,          // casts mage spells
    DAMAGE_RANDOM_BREATH = 242, // a breath of a random elemental kind, drawn anew each time
    DAMAGE_AMULET_THEFT = 252,
    DAMAGE_CURSE = 253 // takes away an intrinsic
};

// One attack: kind, damage kind, and the dice of its damage (dice d sides).
struct attack_entry {
    std::uint8_t kind;
    std::uint8_t damage;
    std::uint8_t dice;
    std::uint8_t sides;
};
static_assert(sizeof(attack_entry) == 4, "attack records are four bytes on file and in tables");

// Six attack records per species row.
constexpr int ATTACKS_PER_SPECIES = 6;

// What a damage kind's part of a blow gives back when the blow goes on to its damage; any other
// value is what the blow as a whole gives back.
constexpr int BLOW_GOES_ON = -1;

// Every damage kind, so that a table keyed by kind can be checked for a row of each.
constexpr int damage_kinds[] = {
    DAMAGE_PHYSICAL,      DAMAGE_MAGIC_MISSILE,  DAMAGE_FIRE,          DAMAGE_COLD,
    DAMAGE_SLEEP,         DAMAGE_DISINTEGRATION, DAMAGE_SHOCK,         DAMAGE_STR_POISON,
    DAMAGE_ACID,          DAMAGE_BLINDING,       DAMAGE_STUN,          DAMAGE_SLOW,
    DAMAGE_PARALYSIS,     DAMAGE_LEVEL_DRAIN,    DAMAGE_ENERGY_DRAIN,  DAMAGE_LEG_WOUNDING,
    DAMAGE_PETRIFICATION, DAMAGE_STICKING,       DAMAGE_GOLD_THEFT,    DAMAGE_ITEM_THEFT,
    DAMAGE_CHARM_THEFT,   DAMAGE_TELEPORT,       DAMAGE_RUST,          DAMAGE_CONFUSION,
    DAMAGE_DIGESTION,     DAMAGE_HEALING,        DAMAGE_WRAP,          DAMAGE_LYCANTHROPY,
    DAMAGE_DEX_POISON,    DAMAGE_CON_POISON,     DAMAGE_BRAIN_EATING,  DAMAGE_DISEASE,
    DAMAGE_ROT,           DAMAGE_SEDUCTION,      DAMAGE_HALLUCINATION, DAMAGE_DEATH,
    DAMAGE_PESTILENCE,    DAMAGE_FAMINE,         DAMAGE_SLIMING,       DAMAGE_CALMING,
    DAMAGE_DISENCHANT,    DAMAGE_POLYMORPH,      DAMAGE_CORROSION,     DAMAGE_TICKLING,
    DAMAGE_CLERICAL,      DAMAGE_MAGE,           DAMAGE_RANDOM_BREATH, DAMAGE_AMULET_THEFT,
    DAMAGE_CURSE};
static_assert(sizeof damage_kinds / sizeof damage_kinds[0] == 49);

// One damage kind's part of a blow, for the table a kind of blow looks its kinds up in.
template <class Blow> struct damage_part {
    int kind;
    int (*part)(Blow &);
};

// Runs the part of the table's row for the damage kind, or `other` for a kind the table lacks.
template <class Blow, std::size_t N>
int run_damage_part(const damage_part<Blow> (&parts)[N], int kind, Blow &blow,
                    int (*other)(Blow &)) {
    for (const damage_part<Blow> &row : parts) {
        if (row.kind == kind) {
            return row.part(blow);
        }
    }
    return other(blow);
}

// The table has a row for the damage kind.
template <class Blow, std::size_t N>
constexpr bool has_damage_part(const damage_part<Blow> (&parts)[N], int kind) {
    for (const damage_part<Blow> &row : parts) {
        if (row.kind == kind) {
            return true;
        }
    }
    return false;
}

struct species;
// The attack to use at index indx (0..5) of the species, given the results of the attacks
// already made this round (above 0: it hit): the species' own entry, or a stun copy of it in
// alt_attk_buf where a repeated disease, pestilence or famine touch follows a hit.
const attack_entry *getmattk(const species *mptr, int indx, const int prev_result[],
                             attack_entry *alt_attk_buf);
