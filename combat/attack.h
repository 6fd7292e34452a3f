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

// What a blow does (the second byte of an attack record): every damage kind with its number,
// written once. The enumeration and the list of kinds below are both made from it, so that no
// kind can be missing from the list that tables keyed by kind are checked against.
#define DAMAGE_KIND_LIST(X)                                                                        \
    X(DAMAGE_PHYSICAL, 0)                                                                          \
    X(DAMAGE_MAGIC_MISSILE, 1)                                                                     \
    X(DAMAGE_FIRE, 2)                                                                              \
    X(DAMAGE_COLD, 3)                                                                              \
    X(DAMAGE_SLEEP, 4)                                                                             \
    X(DAMAGE_DISINTEGRATION, 5)                                                                    \
    X(DAMAGE_SHOCK, 6)                                                                             \
    X(DAMAGE_STR_POISON, 7)                                                                        \
    X(DAMAGE_ACID, 8)                                                                              \
    X(DAMAGE_BLINDING, 11)                                                                         \
    X(DAMAGE_STUN, 12)                                                                             \
    X(DAMAGE_SLOW, 13)                                                                             \
    X(DAMAGE_PARALYSIS, 14)                                                                        \
    X(DAMAGE_LEVEL_DRAIN, 15)                                                                      \
    X(DAMAGE_ENERGY_DRAIN, 16)                                                                     \
    X(DAMAGE_LEG_WOUNDING, 17)                                                                     \
    X(DAMAGE_PETRIFICATION, 18)                                                                    \
    X(DAMAGE_STICKING, 19)                                                                         \
    X(DAMAGE_GOLD_THEFT, 20)                                                                       \
    X(DAMAGE_ITEM_THEFT, 21)                                                                       \
    X(DAMAGE_CHARM_THEFT, 22)                                                                      \
    X(DAMAGE_TELEPORT, 23)                                                                         \
    X(DAMAGE_RUST, 24)                                                                             \
    X(DAMAGE_CONFUSION, 25)                                                                        \
    X(DAMAGE_DIGESTION, 26)                                                                        \
    X(DAMAGE_HEALING, 27)                                                                          \
    X(DAMAGE_WRAP, 28)                                                                             \
    X(DAMAGE_LYCANTHROPY, 29)                                                                      \
    X(DAMAGE_DEX_POISON, 30)                                                                       \
    X(DAMAGE_CON_POISON, 31)                                                                       \
    X(DAMAGE_BRAIN_EATING, 32)                                                                     \
    X(DAMAGE_DISEASE, 33)                                                                          \
    X(DAMAGE_ROT, 34)                                                                              \
    X(DAMAGE_SEDUCTION, 35)                                                                        \
    X(DAMAGE_HALLUCINATION, 36)                                                                    \
    X(DAMAGE_DEATH, 37)                                                                            \
    X(DAMAGE_PESTILENCE, 38)                                                                       \
    X(DAMAGE_FAMINE, 39)                                                                           \
    X(DAMAGE_SLIMING, 40)                                                                          \
    X(DAMAGE_CALMING, 41)                                                                          \
    X(DAMAGE_DISENCHANT, 42)                                                                       \
    X(DAMAGE_POLYMORPH, 43)                                                                        \
    X(DAMAGE_CORROSION, 44)                                                                        \
    X(DAMAGE_TICKLING, 45)                                                                         \
    X(DAMAGE_CLERICAL, 240)      /* casts clerical spells */                                       \
    X(DAMAGE_MAGE, 241)          /* casts mage spells */                                           \
    X(DAMAGE_RANDOM_BREATH, 242) /* a breath of a random elemental kind, drawn anew each time */   \
    X(DAMAGE_AMULET_THEFT, 252)                                                                    \
    X(DAMAGE_CURSE, 253) /* takes away an intrinsic */

#define DAMAGE_KIND_ENUMERATOR(name, number) name = number,
enum : std::uint8_t { DAMAGE_KIND_LIST(DAMAGE_KIND_ENUMERATOR) };
#undef DAMAGE_KIND_ENUMERATOR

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

// Where a blow goes after its damage kind's part: on to the blow's damage, or it stops there.
enum class blow_next { goes_on, stops };

// What a damage kind's part of a blow answers: where the blow goes, and what the blow as a whole
// gives back when it stops there.
struct blow_part_end {
    blow_next next;
    int result = 0;
};

constexpr blow_part_end blow_goes_on{blow_next::goes_on};

constexpr blow_part_end blow_ends(int result) {
    return {blow_next::stops, result};
}

// Every damage kind, so that a table keyed by kind can be checked for a row of each.
#define DAMAGE_KIND_LISTED(name, number) name,
constexpr int damage_kinds[] = {DAMAGE_KIND_LIST(DAMAGE_KIND_LISTED)};
#undef DAMAGE_KIND_LISTED
static_assert(sizeof damage_kinds / sizeof damage_kinds[0] == 49);

// One damage kind's part of a blow, for the table a kind of blow looks its kinds up in.
template <class Blow> struct damage_part {
    int kind;
    blow_part_end (*part)(Blow &);
};

// Runs the part of the table's row for the damage kind, or `other` for a kind the table lacks.
template <class Blow, std::size_t N>
blow_part_end run_damage_part(const damage_part<Blow> (&parts)[N], int kind, Blow &blow,
                              blow_part_end (*other)(Blow &)) {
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
