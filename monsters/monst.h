// The species table: one row per kind of creature, with the numbers that describe its rows.
#pragma once

#include <cstdint>

#include "combat/attack.h"

// ---- counts
constexpr int NUM_SPECIES = 612;        // species 0..611; row 612 is the all-zero end row
// The value equals PM_LONG_WORM_TAIL, so the last row random generation can reach is
// PM_HUGE_PILE_OF_KILLER_COINS (533), and the 78 rows 534 to 611 have to be asked for by number. A
// species inserted below this border moves it, and this count has to grow with it.
constexpr int NUM_RANDOM_SPECIES = 534; // random generation looks only below this index
// One more than the highest class, so an array of this size can be indexed by the class number
// itself, with slot 0 standing for no class.
constexpr int MAXMCLASSES_SPECIES = 63; // class numbers run 1..62

// ---- monster classes (the class byte of a row)
enum : std::uint8_t {
    // Only this first name has a value; each later one is its predecessor plus one, so a class
    // inserted in the middle renumbers everything after it. Starting at 1 keeps 0 free, which is
    // the class byte of the all-zero end row and lets a scan tell that row from a real species.
    S_ANT = 1,
    S_BLOB,
    S_COCKATRICE,
    S_DOG,
    S_EYE,
    S_FELINE,
    S_GREMLIN,
    S_HUMANOID,
    S_IMP,
    S_JELLY,
    S_KOBOLD,
    S_LEPRECHAUN,
    S_MIMIC,
    S_NYMPH,
    S_ORC,
    S_PIERCER,
    S_QUADRUPED,
    S_RODENT,
    S_SPIDER,
    S_TRAPPER,
    S_UNICORN,
    S_VORTEX,
    S_WORM,
    S_XAN,
    S_LIGHT,
    S_ZOUTHERN,
    S_ANGEL,
    S_BAT,
    S_CENTAUR,
    S_DRAGON,
    S_ELEMENTAL,
    S_FUNGUS,
    S_GNOME,
    S_GIANT,
    // Holds the number 35 open. Without it S_JABBERWOCK would drop from 36 to 35 and each later
    // class would move down by one, which the assertion below the list would catch.
    S_UNUSED_35,
    S_JABBERWOCK,
    S_KOP,
    S_LICH,
    S_MUMMY,
    S_NAGA,
    S_OGRE,
    S_PUDDING,
    S_QUANTMECH,
    S_RUSTMONST,
    S_SNAKE,
    S_TROLL,
    S_UMBER,
    S_VAMPIRE,
    S_WRAITH,
    S_XORN,
    S_YETI,
    S_ZOMBIE,
    S_HUMAN,
    S_GHOST,
    S_GOLEM,
    S_DEMON,
    S_EEL,
    S_LIZARD,
    S_FOOD,
    S_COINS,
    S_WORM_TAIL,
    // The highest class. A new class put after it changes the assertion, and MAXMCLASSES_SPECIES
    // has to stay one above the new maximum.
    S_MIMIC_DEF
};
// Stops the build when a class is added or removed without thought for the numbering. It looks at
// the last number only, so two classes that trade places still pass, although both then mean
// something else in stored data or tables.
static_assert(S_MIMIC_DEF == 62, "the class numbers run to 62");

// ---- sizes of a species
enum : std::uint8_t {
    // The sizes rise with the creature, so code can compare them with < and >. Zero is a real size
    // here, not a mark for "unset": the all-zero end row also reads as tiny.
    SIZE_TINY = 0,
    SIZE_SMALL = 1,
    SIZE_MEDIUM = 2,
    // A second name for 2, not a size of its own. A switch may carry a case for SIZE_MEDIUM or for
    // SIZE_HUMAN but not for both, as equal case labels do not compile.
    SIZE_HUMAN = SIZE_MEDIUM,
    SIZE_LARGE = 3,
    SIZE_HUGE = 4,
    // The values 5 and 6 have no name, so SIZE_HUGE + 1 is not the next size. A table indexed by
    // size needs 8 slots, not 6.
    SIZE_GIGANTIC = 7
};

// ---- sounds (what a species says; the talk code voices them)
enum : std::uint8_t {
    // Zero means no voice, so a row whose sound is left zero-initialized is silent.
    SOUND_SILENT = 0,
    SOUND_BARK = 1,
    SOUND_MEW = 2,
    SOUND_ROAR = 3,
    SOUND_GROWL = 4,
    SOUND_SQUEAK = 5,
    SOUND_SQUAWK = 6,
    SOUND_HISS = 7,
    SOUND_BUZZ = 8,
    SOUND_GRUNT = 9,
    SOUND_NEIGH = 10,
    SOUND_WAIL = 11,
    SOUND_GURGLE = 12,
    SOUND_BURBLE = 13,
    // The number 14 has no name; the list goes from 13 to 15. Code that walks the sounds or
    // indexes a table by them must allow for the empty slot, which is also why the values are
    // written out here and not left to count up.
    SOUND_SHRIEK = 15,
    SOUND_BONES = 16,
    SOUND_LAUGH = 17,
    SOUND_MUMBLE = 18,
    SOUND_IMITATE = 19,
    SOUND_HUMANOID = 20,
    SOUND_ARREST = 21,
    SOUND_SOLDIER = 22,
    SOUND_GUARD = 23,
    SOUND_PRISONER = 24,
    SOUND_NURSE = 25,
    SOUND_SEDUCE = 26,
    SOUND_VAMPIRE = 27,
    SOUND_BRIBE = 28,
    SOUND_CURSES = 29,
    SOUND_RIDER = 30,
    SOUND_LEADER = 31,
    SOUND_NEMESIS = 32,
    SOUND_GUARDIAN = 33,
    SOUND_SHOPKEEPER = 34,
    SOUND_ORACLE = 35,
    SOUND_PRIEST = 36,
    SOUND_TITAN = 37,
    SOUND_WERE = 38,
    SOUND_BOAST = 39,
    SOUND_GYPSY = 40,
    SOUND_SHEEP = 41,
    SOUND_CHICKEN = 42,
    SOUND_COW = 43,
    // The highest sound, so a table indexed by sound needs 45 entries, 0 to 44.
    SOUND_PARROT = 44
};

// ---- generation flags
constexpr std::uint16_t BIRTH_FREQUENCY = 0x0007;
// From here on the generation flags are single bits, while BIRTH_FREQUENCY below them masks a
// number from 0 to 7. A geno of 0x00a3, for example, splits into small groups (0x80), genocidable
// (0x20) and frequency 3; the frequency must be masked out before it is used as a number.
constexpr std::uint16_t BIRTH_NO_CORPSE = 0x0010;
constexpr std::uint16_t BIRTH_GENOCIDABLE = 0x0020;
constexpr std::uint16_t BIRTH_LARGE_GROUPS = 0x0040;
// The large and small group bits are neighbours, but the very large one stands apart at 0x2000. A
// test for any grouping needs all three, which together make 0x20c0.
constexpr std::uint16_t BIRTH_SMALL_GROUPS = 0x0080;
constexpr std::uint16_t BIRTH_NEVER_RANDOM = 0x0200;
constexpr std::uint16_t BIRTH_ONLY_IN_GEHENNOM = 0x0400;
// The counterpart of the bit before it. The two are independent, so a row with neither set is tied
// to neither side, and testing one bit tells nothing about the other.
constexpr std::uint16_t BIRTH_NEVER_IN_GEHENNOM = 0x0800;
constexpr std::uint16_t BIRTH_UNIQUE = 0x1000;
// The highest generation flag in use; 0x4000 and 0x8000 are still free in the 16 bits of geno, as
// are 0x0008 and 0x0100 lower down.
constexpr std::uint16_t BIRTH_VERY_LARGE_GROUPS = 0x2000;

// ---- resistances (and, bits 0-7, what a corpse may convey)
constexpr std::uint32_t RESIST_FIRE = 0x01;
constexpr std::uint32_t RESIST_COLD = 0x02;
constexpr std::uint32_t RESIST_SLEEP = 0x04;
constexpr std::uint32_t RESIST_DISINTEGRATION = 0x08;
constexpr std::uint32_t RESIST_SHOCK = 0x10;
constexpr std::uint32_t RESIST_POISON = 0x20;
constexpr std::uint32_t RESIST_ACID = 0x40;
// The last of the eight bits that a corpse may convey. Together they fill the low byte, 0xff,
// which is why the same constants serve both mresists and mconveys.
constexpr std::uint32_t RESIST_STONING = 0x80;
// The numbering jumps from bit 7 to bit 22. From here up the constants describe the monster only
// and belong in mresists; in mconveys, which uses bits 0 to 7, they have no place.
constexpr std::uint32_t RESIST_DEATH_RAY = 0x00400000;   // unharmed by the death ray
constexpr std::uint32_t RESIST_LEVEL_DRAIN = 0x00800000; // resists level drain
// Bits 24 to 27 stand for weapon bonuses 1 to 4, one bit for each. They share the word with the
// resistances, so a plain test of mresists against zero does not answer whether the creature
// resists anything.
constexpr std::uint32_t HARMED_BY_PLUS1 = 0x01000000;    // harmed only by +1 weapons or better
constexpr std::uint32_t HARMED_BY_PLUS2 = 0x02000000;
constexpr std::uint32_t HARMED_BY_PLUS3 = 0x04000000;
constexpr std::uint32_t HARMED_BY_PLUS4 = 0x08000000;
// Bits 28 to 31 repeat the same scale for the creature's own blows. Each lies four places above
// its HARMED_BY partner: 0x01000000 shifted left by 4 gives 0x10000000. Keep that spacing if
// either group is changed.
constexpr std::uint32_t HITS_AS_PLUS1 = 0x10000000; // a form whose blows count as +1 weapons
constexpr std::uint32_t HITS_AS_PLUS2 = 0x20000000;
constexpr std::uint32_t HITS_AS_PLUS3 = 0x40000000;
// This is the top bit of the word. In a signed 32-bit value it is the sign, so a test such as
// "greater than 0" would fail on it; keep these masks unsigned and compare with != 0.
constexpr std::uint32_t HITS_AS_PLUS4 = 0x80000000;
// The mask joins the low byte (bits 0 to 7) with bits 22 to 31, which is exactly the set of
// constants named above. A word of 0x00800121 leaves it as 0x00800021: level drain, poison and
// fire stay, and the unnamed bit 0x100 is dropped. A resistance given a bit between 8 and 21 would
// be lost here unless the mask is widened as well.
constexpr std::uint32_t RESIST_INTRINSIC_MASK =
    0xffc000ff; // what passes into a monster's intrinsics

// ---- flags1: body and movement
constexpr std::uint32_t BODY_FLIES = 0x00000001;
constexpr std::uint32_t BODY_SWIMS = 0x00000002;
constexpr std::uint32_t BODY_AMORPHOUS = 0x00000004;
constexpr std::uint32_t BODY_PASSES_WALLS = 0x00000008;
constexpr std::uint32_t BODY_CLINGS = 0x00000010;
constexpr std::uint32_t BODY_TUNNELS = 0x00000020;
// Kept apart from BODY_TUNNELS, so the table can describe diggers that need a tool and diggers
// that do not. Code asking whether a creature can dig has to look at both bits.
constexpr std::uint32_t BODY_NEEDS_PICK = 0x00000040;
constexpr std::uint32_t BODY_HIDES_UNDER_OBJECTS = 0x00000080;
// A different bit from the one before it: this one does not name objects as the cover. A test for
// any kind of hiding needs both, 0x180.
constexpr std::uint32_t BODY_HIDES = 0x00000100;
constexpr std::uint32_t BODY_AMPHIBIOUS = 0x00000200;
constexpr std::uint32_t BODY_BREATHLESS = 0x00000400;
constexpr std::uint32_t BODY_CANNOT_PICK_UP = 0x00000800;
constexpr std::uint32_t BODY_NO_EYES = 0x00001000;
constexpr std::uint32_t BODY_NO_HANDS = 0x00002000;
// This is bit 14 alone and does not include BODY_NO_HANDS (0x2000). A row without limbs has to
// carry both bits, 0x6000, if code that tests only for hands is to see it as handless.
constexpr std::uint32_t BODY_NO_LIMBS = 0x00004000;
constexpr std::uint32_t BODY_NO_HEAD = 0x00008000;
constexpr std::uint32_t BODY_MINDLESS = 0x00010000;
constexpr std::uint32_t BODY_HUMANOID = 0x00020000;
constexpr std::uint32_t BODY_ANIMAL = 0x00040000;
constexpr std::uint32_t BODY_SLITHERS = 0x00080000;
constexpr std::uint32_t BODY_UNSOLID = 0x00100000;
constexpr std::uint32_t BODY_THICK_HIDE = 0x00200000;
constexpr std::uint32_t BODY_LAYS_EGGS = 0x00400000;
constexpr std::uint32_t BODY_REGENERATES = 0x00800000;
constexpr std::uint32_t BODY_SEES_INVISIBLE = 0x01000000;
constexpr std::uint32_t BODY_TELEPORTS = 0x02000000;
constexpr std::uint32_t BODY_CONTROLS_TELEPORT = 0x04000000;
constexpr std::uint32_t BODY_ACIDIC = 0x08000000;
constexpr std::uint32_t BODY_POISONOUS = 0x10000000;
constexpr std::uint32_t BODY_EATS_MEAT = 0x20000000;
constexpr std::uint32_t BODY_EATS_PLANTS = 0x40000000;
// Two bits in one name, 0x60000000. Testing flags1 against it for non-zero is true for a creature
// that eats meat or plants; to ask for one that eats both, the masked result must be equal to the
// whole constant. A pure meat eater gives 0x20000000, which is non-zero but not equal.
constexpr std::uint32_t BODY_EATS_MEAT_AND_PLANTS = BODY_EATS_MEAT | BODY_EATS_PLANTS;
// All 32 bits of flags1 are now taken, so a further body flag needs room in another field.
constexpr std::uint32_t BODY_EATS_METAL = 0x80000000;

// ---- flags2: race, gender and behaviour
constexpr std::uint32_t NATURE_NO_POLYMORPH_TARGET = 0x00000001;
constexpr std::uint32_t NATURE_UNDEAD = 0x00000002;
constexpr std::uint32_t NATURE_MERCENARY = 0x00000004;
// The race bits from here to NATURE_HOBBIT are separate flags and not numbers, so they can be
// joined into one mask and a row may carry several of them.
constexpr std::uint32_t NATURE_HUMAN = 0x00000008;
constexpr std::uint32_t NATURE_ELF = 0x00000010;
constexpr std::uint32_t NATURE_DWARF = 0x00000020;
constexpr std::uint32_t NATURE_GNOME = 0x00000040;
constexpr std::uint32_t NATURE_ORC = 0x00000080;
constexpr std::uint32_t NATURE_HOBBIT = 0x00000100;
constexpr std::uint32_t NATURE_LYCANTHROPE = 0x00000200;
constexpr std::uint32_t NATURE_VAMPIRE = 0x00000400;
constexpr std::uint32_t NATURE_LORD = 0x00000800;
constexpr std::uint32_t NATURE_PRINCE = 0x00001000;
constexpr std::uint32_t NATURE_MINION = 0x00002000;
constexpr std::uint32_t NATURE_GIANT = 0x00004000;
constexpr std::uint32_t NATURE_DEMON = 0x00008000;
constexpr std::uint32_t NATURE_MALE = 0x00010000;
constexpr std::uint32_t NATURE_FEMALE = 0x00020000;
// Three separate bits describe gender. A row with none of them fixes no gender by itself, so the
// absence of NATURE_FEMALE must not be read as male.
constexpr std::uint32_t NATURE_NEUTER = 0x00040000;
constexpr std::uint32_t NATURE_PROPER_NAME = 0x00080000;
constexpr std::uint32_t NATURE_HOSTILE = 0x00100000;
// Hostile and peaceful are two bits, not one switch. With neither set the row leaves the matter
// open, so "not hostile" is no proof of "peaceful".
constexpr std::uint32_t NATURE_PEACEFUL = 0x00200000;
constexpr std::uint32_t NATURE_DOMESTIC = 0x00400000;
constexpr std::uint32_t NATURE_WANDERS = 0x00800000;
constexpr std::uint32_t NATURE_FOLLOWS = 0x01000000;
constexpr std::uint32_t NATURE_EXTRA_NASTY = 0x02000000;
constexpr std::uint32_t NATURE_STRONG = 0x04000000;
constexpr std::uint32_t NATURE_THROWS_BOULDERS = 0x08000000;
constexpr std::uint32_t NATURE_LIKES_GOLD = 0x10000000;
constexpr std::uint32_t NATURE_LIKES_GEMS = 0x20000000;
constexpr std::uint32_t NATURE_COLLECTS = 0x40000000;
// This takes the last of the 32 bits in flags2; a new flag of this kind has to go elsewhere, for
// instance into the unused bits of flags3.
constexpr std::uint32_t NATURE_LIKES_MAGIC = 0x80000000;

// ---- flags3: wants, waits, vision and taming
constexpr std::uint16_t HABIT_COVETS_AMULET = 0x0001;
constexpr std::uint16_t HABIT_COVETS_BELL = 0x0002;
constexpr std::uint16_t HABIT_COVETS_BOOK = 0x0004;
constexpr std::uint16_t HABIT_COVETS_CANDELABRUM = 0x0008;
constexpr std::uint16_t HABIT_COVETS_QUEST_ARTIFACT = 0x0010;
// The union of the five wants above: 1 + 2 + 4 + 8 + 16 = 31 = 0x1f. A non-zero result means the
// creature wants at least one of the things, and the bit that remains tells which. The value is a
// literal, so a sixth want would have to be added here by hand.
constexpr std::uint16_t HABIT_COVETOUS = 0x001f;
// The bit 0x0020 between the wants and this flag is unnamed and lies outside HABIT_COVETOUS.
constexpr std::uint16_t HABIT_WAITS_FOR_HERO = 0x0040;
constexpr std::uint16_t HABIT_STAYS_CLOSE = 0x0080;
constexpr std::uint16_t HABIT_INFRAVISION = 0x0100;
// The two infravision bits describe opposite sides: the one before is about how the creature sees,
// this one about how it is seen. Seeing by warmth therefore takes the first from the viewer and
// the second from the target.
constexpr std::uint16_t HABIT_INFRAVISIBLE = 0x0200;
constexpr std::uint16_t HABIT_MAY_BETRAY = 0x0400;
// The highest flag in use here; 0x1000 to 0x8000 are free in this 16-bit field.
constexpr std::uint16_t HABIT_NEVER_TAME = 0x0800;

// ---- one species row
struct species {
    // The struct has no constructor, so rows written as plain lists of values fill it in this
    // field order. Moving or inserting a field shifts the meaning of each later value, often
    // without a compile error, since most fields are small integers. In the all-zero end row this
    // pointer is null, so a loop that reads names must stop before it.
    const char *mname;  // English; translated for display
    std::uint8_t mlet;  // class 1..62
    // One byte with two readings: below 50 it is a level, from 50 on it marks fixed hit points.
    // Code that does arithmetic on levels has to separate the two first. Being signed, it can hold
    // no more than 127.
    std::int8_t mlevel; // 50 and above: fixed hit points
    // A row with 24 is twice as fast as normal and one with 6 half as fast. The signed byte ends
    // at 127.
    std::int8_t mmove;  // speed; 12 is normal
    // Signed because armour class goes below zero; the lower the number, the harder the creature
    // is to hit.
    std::int8_t ac;
    std::int8_t mr;        // magic resistance, percent
    // The lowest value of the type serves as the mark for "none". Check for it before using the
    // sign, or such a creature is taken for an extremely chaotic one. Its negation, 128, does not
    // fit back into this type.
    std::int8_t alignment; // -128: none
    std::uint16_t geno;    // generation flags BIRTH_*
    // The slots lie inside the row itself, so every species has the same number of them whatever
    // it uses, and the size of the whole table follows that constant.
    attack_entry mattk[ATTACKS_PER_SPECIES];
    std::uint16_t cwt;             // corpse weight
    std::uint16_t cnutrit;         // corpse nutrition
    std::int16_t extension_length; // role extension every monster of it carries
    std::uint8_t sound;            // SOUND_*
    std::uint8_t msize;            // SIZE_*
    // One word carries three kinds of facts: resistances, the weapon bonus needed to harm the
    // creature, and the bonus its blows count for. Use RESIST_INTRINSIC_MASK when copying it to a
    // monster.
    std::uint32_t mresists;        // RESIST_*, HARMED_BY_*, HITS_AS_*
    // Kept apart from mresists because the two may differ: a row can resist fire and cold (0x03)
    // and yet convey only fire (0x01).
    std::uint32_t mconveys;        // RESIST_* bits 0-7
    std::uint32_t flags1;          // BODY_*
    std::uint32_t flags2;          // NATURE_*
    std::uint16_t flags3;          // HABIT_*
    std::uint8_t mcolor;           // CLR_*
};

// The table; quest set-up rewrites a few fields of its quest's rows, so it is not const.
extern species mons[NUM_SPECIES + 1];

// ---- species numbers
constexpr int NON_PM = -1; // no species
// The number is the index of the row in mons, so it must match the order of the table. Zero is a
// real species: test for "no species" against NON_PM and not for zero, and do so before indexing,
// since -1 lies in front of the array.
constexpr int PM_GIANT_ANT = 0;
constexpr int PM_GIANT_TICK = 1;
constexpr int PM_KILLER_BEE = 2;
constexpr int PM_GIANT_FLEA = 3;
constexpr int PM_SOLDIER_ANT = 4;
constexpr int PM_FIRE_ANT = 5;
constexpr int PM_SNOW_ANT = 6;
constexpr int PM_GIANT_BEETLE = 7;
constexpr int PM_GIANT_LOUSE = 8;
constexpr int PM_TSETSE_FLY = 9;
constexpr int PM_MIGO_DRONE = 10;
constexpr int PM_QUEEN_BEE = 11;
constexpr int PM_YELLOW_JACKET = 12;
constexpr int PM_BLACK_WASP = 13;
constexpr int PM_MIGO_WARRIOR = 14;
constexpr int PM_GIANT_WASP = 15;
constexpr int PM_SPITTING_BEETLE = 16;
constexpr int PM_MIGO_QUEEN = 17;
constexpr int PM_ASSASSIN_BUG = 18;
constexpr int PM_KILLER_BEETLE = 19;
constexpr int PM_ACID_BLOB = 20;
constexpr int PM_QUIVERING_BLOB = 21;
constexpr int PM_GELATINOUS_CUBE = 22;
constexpr int PM_JIGGLING_BLOB = 23;
constexpr int PM_LAVA_BLOB = 24;
constexpr int PM_STATIC_BLOB = 25;
constexpr int PM_BURBLING_BLOB = 26;
constexpr int PM_CHICKEN = 27;
constexpr int PM_COCKATOO = 28;
constexpr int PM_CHICKATRICE = 29;
constexpr int PM_COCKATRICE = 30;
constexpr int PM_PYROLISK = 31;
constexpr int PM_PARROT = 32;
constexpr int PM_JACKAL = 33;
constexpr int PM_FOX = 34;
constexpr int PM_COYOTE = 35;
// The animal forms of the were creatures lie scattered among the beasts, while the human forms
// stand together at 434 to 440. No fixed distance joins them: the jackal goes from 36 to 435 (399
// apart), the rat from 174 to 434 (260 apart). Each pair has to be named.
constexpr int PM_WEREJACKAL_ANIMAL = 36;
constexpr int PM_LITTLE_DOG = 37;
constexpr int PM_DOG = 38;
constexpr int PM_LARGE_DOG = 39;
constexpr int PM_PIT_BULL = 40;
constexpr int PM_DINGO_PUPPY = 41;
constexpr int PM_DINGO = 42;
constexpr int PM_LARGE_DINGO = 43;
constexpr int PM_WOLF = 44;
constexpr int PM_DEATH_DOG = 45;
constexpr int PM_RABID_WOLF = 46;
constexpr int PM_WEREWOLF_ANIMAL = 47;
constexpr int PM_WARG = 48;
constexpr int PM_WINTER_WOLF_CUB = 49;
constexpr int PM_WINTER_WOLF = 50;
// Related rows are not always neighbours. The winter wolf cub is followed directly by the winter
// wolf, but from this pup (51) the hell hound is four rows on (55), so adding one would give a
// wolverine.
constexpr int PM_HELL_HOUND_PUP = 51;
constexpr int PM_WOLVERINE = 52;
constexpr int PM_SHADOW_WOLF = 53;
constexpr int PM_MIST_WOLF = 54;
constexpr int PM_HELL_HOUND = 55;
constexpr int PM_CERBERUS = 56;
constexpr int PM_GAS_SPORE = 57;
constexpr int PM_FLOATING_EYE = 58;
constexpr int PM_GLOWING_EYE = 59;
constexpr int PM_FREEZING_SPHERE = 60;
constexpr int PM_FLAMING_SPHERE = 61;
constexpr int PM_SHOCKING_SPHERE = 62;
constexpr int PM_BLOODSHOT_EYE = 63;
constexpr int PM_BLINKING_EYE = 64;
constexpr int PM_KITTEN = 65;
constexpr int PM_HOUSECAT = 66;
constexpr int PM_JAGUAR = 67;
constexpr int PM_LYNX = 68;
constexpr int PM_PANTHER = 69;
constexpr int PM_WEREPANTHER_ANIMAL = 70;
// The kitten and the housecat are 65 and 66, but the large cat is 71; 67 is the jaguar. Stepping
// through the cats by adding one goes wrong after the second.
constexpr int PM_LARGE_CAT = 71;
constexpr int PM_KAMADAN = 72;
constexpr int PM_DISPLACER_BEAST = 73;
constexpr int PM_CATERWAUL = 74;
constexpr int PM_TIGER = 75;
constexpr int PM_WERETIGER_ANIMAL = 76;
constexpr int PM_SABRE_TOOTHED_CAT = 77;
constexpr int PM_HELLCAT = 78;
constexpr int PM_GREMLIN = 79;
constexpr int PM_GARGOYLE = 80;
constexpr int PM_WINGED_GARGOYLE = 81;
constexpr int PM_STATUE_GARGOYLE = 82;
constexpr int PM_HOBBIT = 83;
constexpr int PM_DWARF = 84;
constexpr int PM_DWARF_THIEF = 85;
constexpr int PM_BUGBEAR = 86;
constexpr int PM_DWARF_LORD = 87;
constexpr int PM_DWARF_KING = 88;
constexpr int PM_DUERGAR = 89;
constexpr int PM_DEEP_ONE = 90;
constexpr int PM_MIND_FLAYER = 91;
constexpr int PM_MASTER_MIND_FLAYER = 92;
constexpr int PM_DEEPER_ONE = 93;
constexpr int PM_DEEPEST_ONE = 94;
constexpr int PM_MANES = 95;
constexpr int PM_HOMUNCULUS = 96;
constexpr int PM_DRETCH = 97;
constexpr int PM_IMP = 98;
constexpr int PM_LEMURE = 99;
constexpr int PM_QUASIT = 100;
constexpr int PM_RUTTERKIN = 101;
constexpr int PM_TENGU = 102;
constexpr int PM_NUPPERIBO = 103;
constexpr int PM_BLOOD_IMP = 104;
constexpr int PM_BLUE_JELLY = 105;
constexpr int PM_SPOTTED_JELLY = 106;
constexpr int PM_CLEAR_JELLY = 107;
constexpr int PM_OCHRE_JELLY = 108;
constexpr int PM_YELLOW_JELLY = 109;
constexpr int PM_ORANGE_JELLY = 110;
constexpr int PM_RANCID_JELLY = 111;
constexpr int PM_KOBOLD = 112;
constexpr int PM_LARGE_KOBOLD = 113;
constexpr int PM_KOBOLD_LORD = 114;
constexpr int PM_KOBOLD_SHAMAN = 115;
constexpr int PM_SWAMP_KOBOLD = 116;
constexpr int PM_ROCK_KOBOLD = 117;
constexpr int PM_KOBOLD_WARRIOR = 118;
constexpr int PM_KROO_THE_KOBOLD_KING = 119;
constexpr int PM_LEPRECHAUN = 120;
constexpr int PM_LEPRECHAUN_WIZARD = 121;
constexpr int PM_SMALL_MIMIC = 122;
constexpr int PM_LARGE_MIMIC = 123;
constexpr int PM_GIANT_MIMIC = 124;
constexpr int PM_WOOD_NYMPH = 125;
constexpr int PM_WATER_NYMPH = 126;
constexpr int PM_MOUNTAIN_NYMPH = 127;
constexpr int PM_PIXIE = 128;
constexpr int PM_BROWNIE = 129;
constexpr int PM_QUICKLING = 130;
constexpr int PM_APHRODITE = 131;
constexpr int PM_GOBLIN = 132;
constexpr int PM_HOBGOBLIN = 133;
constexpr int PM_ORC = 134;
constexpr int PM_HILL_ORC = 135;
constexpr int PM_MORDOR_ORC = 136;
constexpr int PM_URUK_HAI = 137;
constexpr int PM_ORC_SHAMAN = 138;
constexpr int PM_ORC_CAPTAIN = 139;
constexpr int PM_WAR_ORC = 140;
constexpr int PM_GREAT_ORC = 141;
constexpr int PM_GRUND_THE_ORC_KING = 142;
constexpr int PM_SNOW_ORC = 143;
constexpr int PM_DEMON_ORC = 144;
constexpr int PM_ROCK_PIERCER = 145;
constexpr int PM_IRON_PIERCER = 146;
constexpr int PM_GLASS_PIERCER = 147;
constexpr int PM_LAMB = 148;
constexpr int PM_ROTHE = 149;
constexpr int PM_GIANT_BADGER = 150;
constexpr int PM_SCRAMPER = 151;
constexpr int PM_SHEEP = 152;
constexpr int PM_GOAT = 153;
constexpr int PM_SQUEALER = 154;
constexpr int PM_MUMAK = 155;
constexpr int PM_LEOCROTTA = 156;
constexpr int PM_COW = 157;
constexpr int PM_MANGLER = 158;
constexpr int PM_WUMPUS = 159;
constexpr int PM_BULL = 160;
constexpr int PM_TITANOTHERE = 161;
constexpr int PM_BALUCHITHERIUM = 162;
constexpr int PM_MASTODON = 163;
constexpr int PM_JUMBO_THE_ELEPHANT = 164;
constexpr int PM_JUGGERNAUT = 165;
constexpr int PM_CATOBLEPAS = 166;
constexpr int PM_SEWER_RAT = 167;
constexpr int PM_RABBIT = 168;
constexpr int PM_BLACK_RAT = 169;
constexpr int PM_GIANT_RAT = 170;
constexpr int PM_RABID_RAT = 171;
constexpr int PM_RABID_RABBIT = 172;
constexpr int PM_PACK_RAT = 173;
constexpr int PM_WERERAT_ANIMAL = 174;
constexpr int PM_ROCK_MOLE = 175;
constexpr int PM_WOODCHUCK = 176;
constexpr int PM_HELLRAT = 177;
constexpr int PM_RAT_KING = 178;
constexpr int PM_CAVE_SPIDER = 179;
constexpr int PM_CENTIPEDE = 180;
constexpr int PM_RECLUSE_SPIDER = 181;
constexpr int PM_GIANT_SPIDER = 182;
constexpr int PM_BARKING_SPIDER = 183;
constexpr int PM_SCORPION = 184;
constexpr int PM_CARRION_CRAWLER = 185;
constexpr int PM_NICKELPEDE = 186;
constexpr int PM_GIANT_SCORPION = 187;
constexpr int PM_GIRTAB = 188;
constexpr int PM_SHELOB = 189;
constexpr int PM_PHASE_SPIDER = 190;
constexpr int PM_WERESPIDER_ANIMAL = 191;
constexpr int PM_LURKER_ABOVE = 192;
constexpr int PM_TRAPPER = 193;
constexpr int PM_WHITE_UNICORN = 194;
constexpr int PM_GRAY_UNICORN = 195;
constexpr int PM_BLACK_UNICORN = 196;
constexpr int PM_PONY = 197;
constexpr int PM_HORSE = 198;
constexpr int PM_WARHORSE = 199;
constexpr int PM_PEGASUS = 200;
constexpr int PM_FOG_CLOUD = 201;
constexpr int PM_DUST_VORTEX = 202;
constexpr int PM_ICE_VORTEX = 203;
constexpr int PM_ENERGY_VORTEX = 204;
constexpr int PM_STEAM_VORTEX = 205;
constexpr int PM_FIRE_VORTEX = 206;
constexpr int PM_LARVA = 207;
constexpr int PM_MAGGOT = 208;
constexpr int PM_DUNG_WORM = 209;
constexpr int PM_ACID_WORM = 210;
constexpr int PM_BLOODWORM = 211;
constexpr int PM_TUNNEL_WORM = 212;
// The baby and the grown worm of each kind are two rows apart, 213 to 215 and 214 to 216, because
// both babies come first.
constexpr int PM_BABY_LONG_WORM = 213;
constexpr int PM_BABY_PURPLE_WORM = 214;
constexpr int PM_LONG_WORM = 215;
constexpr int PM_PURPLE_WORM = 216;
constexpr int PM_ROT_WORM = 217;
constexpr int PM_GRID_BUG = 218;
constexpr int PM_SPARK_BUG = 219;
constexpr int PM_ARC_BUG = 220;
constexpr int PM_LIGHTNING_BUG = 221;
constexpr int PM_XAN = 222;
constexpr int PM_YELLOW_LIGHT = 223;
constexpr int PM_BLACK_LIGHT = 224;
constexpr int PM_ECHIDNA = 225;
constexpr int PM_PLATYPUS = 226;
constexpr int PM_KOALA = 227;
constexpr int PM_WOMBAT = 228;
constexpr int PM_TASMANIAN_DEVIL = 229;
constexpr int PM_WALLABY = 230;
constexpr int PM_WALLAROO = 231;
constexpr int PM_KANGAROO = 232;
constexpr int PM_COUATL = 233;
constexpr int PM_ALEAX = 234;
constexpr int PM_MOVANIC_DEVA = 235;
constexpr int PM_MONADIC_DEVA = 236;
constexpr int PM_ASTRAL_DEVA = 237;
constexpr int PM_ANGEL = 238;
constexpr int PM_KI_RIN = 239;
constexpr int PM_ARCHON = 240;
constexpr int PM_PLANETAR = 241;
constexpr int PM_SOLAR = 242;
constexpr int PM_BAT = 243;
constexpr int PM_GIANT_BAT = 244;
constexpr int PM_RHUMBAT = 245;
constexpr int PM_ATHOL = 246;
constexpr int PM_RAVEN = 247;
constexpr int PM_VAMPIRE_BAT = 248;
constexpr int PM_HELLBAT = 249;
constexpr int PM_MONGBAT = 250;
constexpr int PM_MOBAT = 251;
constexpr int PM_HARPY = 252;
constexpr int PM_BYAKHEE = 253;
constexpr int PM_NIGHTGAUNT = 254;
constexpr int PM_PLAINS_CENTAUR = 255;
constexpr int PM_FOREST_CENTAUR = 256;
constexpr int PM_MOUNTAIN_CENTAUR = 257;
// The eleven baby dragons (258 to 268) and the eleven grown ones (269 to 279) come in the same
// colour order, so baby plus 11 is the adult: red goes from 262 to 273. A colour added to one
// group alone breaks this.
constexpr int PM_BABY_GRAY_DRAGON = 258;
constexpr int PM_BABY_SILVER_DRAGON = 259;
constexpr int PM_BABY_SHIMMERING_DRAGON = 260;
constexpr int PM_BABY_DEEP_DRAGON = 261;
constexpr int PM_BABY_RED_DRAGON = 262;
constexpr int PM_BABY_WHITE_DRAGON = 263;
constexpr int PM_BABY_ORANGE_DRAGON = 264;
constexpr int PM_BABY_BLACK_DRAGON = 265;
constexpr int PM_BABY_BLUE_DRAGON = 266;
constexpr int PM_BABY_GREEN_DRAGON = 267;
constexpr int PM_BABY_YELLOW_DRAGON = 268;
constexpr int PM_GRAY_DRAGON = 269;
constexpr int PM_SILVER_DRAGON = 270;
constexpr int PM_SHIMMERING_DRAGON = 271;
constexpr int PM_DEEP_DRAGON = 272;
constexpr int PM_RED_DRAGON = 273;
constexpr int PM_WHITE_DRAGON = 274;
constexpr int PM_ORANGE_DRAGON = 275;
constexpr int PM_BLACK_DRAGON = 276;
constexpr int PM_BLUE_DRAGON = 277;
constexpr int PM_GREEN_DRAGON = 278;
constexpr int PM_YELLOW_DRAGON = 279;
constexpr int PM_WYVERN = 280;
constexpr int PM_HYDRA = 281;
constexpr int PM_STALKER = 282;
constexpr int PM_AIR_ELEMENTAL = 283;
constexpr int PM_FIRE_ELEMENTAL = 284;
constexpr int PM_EARTH_ELEMENTAL = 285;
constexpr int PM_WATER_ELEMENTAL = 286;
constexpr int PM_LICHEN = 287;
constexpr int PM_BROWN_MOLD = 288;
constexpr int PM_YELLOW_MOLD = 289;
constexpr int PM_GREEN_MOLD = 290;
constexpr int PM_RED_MOLD = 291;
constexpr int PM_SHRIEKER = 292;
constexpr int PM_VIOLET_FUNGUS = 293;
constexpr int PM_DISGUSTING_MOLD = 294;
constexpr int PM_BLACK_MOLD = 295;
constexpr int PM_GNOME = 296;
constexpr int PM_GNOME_THIEF = 297;
constexpr int PM_GNOME_LORD = 298;
constexpr int PM_GNOMISH_WIZARD = 299;
constexpr int PM_DEEP_GNOME = 300;
constexpr int PM_GNOME_WARRIOR = 301;
constexpr int PM_RUGGO_THE_GNOME_KING = 302;
constexpr int PM_GNOME_KING = 303;
constexpr int PM_GNOLL = 304;
constexpr int PM_GNOLL_WARRIOR = 305;
constexpr int PM_GNOLL_CHIEFTAIN = 306;
constexpr int PM_GNOLL_SHAMAN = 307;
constexpr int PM_GIANT = 308;
constexpr int PM_STONE_GIANT = 309;
constexpr int PM_HILL_GIANT = 310;
constexpr int PM_FIRE_GIANT = 311;
constexpr int PM_FROST_GIANT = 312;
constexpr int PM_ETTIN = 313;
constexpr int PM_TITAN = 314;
constexpr int PM_STORM_GIANT = 315;
constexpr int PM_MINOTAUR = 316;
constexpr int PM_LARGEST_GIANT = 317;
constexpr int PM_FATHER_DAGON = 318;
constexpr int PM_MOTHER_HYDRA = 319;
constexpr int PM_JABBERWOCK = 320;
constexpr int PM_VORPAL_JABBERWOCK = 321;
constexpr int PM_KEYSTONE_KOP = 322;
constexpr int PM_KOP_SERGEANT = 323;
constexpr int PM_KOP_LIEUTENANT = 324;
constexpr int PM_KOP_KAPTAIN = 325;
constexpr int PM_LICH = 326;
constexpr int PM_DEMILICH = 327;
constexpr int PM_MASTER_LICH = 328;
constexpr int PM_ARCH_LICH = 329;
constexpr int PM_KOBOLD_MUMMY = 330;
constexpr int PM_GNOME_MUMMY = 331;
constexpr int PM_ORC_MUMMY = 332;
constexpr int PM_DWARF_MUMMY = 333;
constexpr int PM_ELF_MUMMY = 334;
constexpr int PM_HUMAN_MUMMY = 335;
constexpr int PM_ETTIN_MUMMY = 336;
constexpr int PM_GIANT_MUMMY = 337;
constexpr int PM_TROLL_MUMMY = 338;
// The four hatchlings and the four grown nagas run in the same order, 4 rows apart: golden goes
// from 341 to 345.
constexpr int PM_RED_NAGA_HATCHLING = 339;
constexpr int PM_BLACK_NAGA_HATCHLING = 340;
constexpr int PM_GOLDEN_NAGA_HATCHLING = 341;
constexpr int PM_GUARDIAN_NAGA_HATCHLING = 342;
constexpr int PM_RED_NAGA = 343;
constexpr int PM_BLACK_NAGA = 344;
constexpr int PM_GOLDEN_NAGA = 345;
constexpr int PM_GUARDIAN_NAGA = 346;
constexpr int PM_OGRE = 347;
constexpr int PM_OGRE_LORD = 348;
constexpr int PM_OGRE_MAGE = 349;
constexpr int PM_OGRE_KING = 350;
constexpr int PM_SHADOW_OGRE = 351;
constexpr int PM_GRAY_OOZE = 352;
constexpr int PM_BROWN_PUDDING = 353;
constexpr int PM_MOLDY_PUDDING = 354;
constexpr int PM_BLACK_PUDDING = 355;
constexpr int PM_GREEN_SLIME = 356;
constexpr int PM_SHOGGOTH = 357;
constexpr int PM_GIANT_SHOGGOTH = 358;
constexpr int PM_QUANTUM_MECHANIC = 359;
constexpr int PM_GENETIC_ENGINEER = 360;
constexpr int PM_DOCTOR_FRANKENSTEIN = 361;
constexpr int PM_RUST_MONSTER = 362;
constexpr int PM_DISENCHANTER = 363;
constexpr int PM_GARTER_SNAKE = 364;
constexpr int PM_SNAKE = 365;
constexpr int PM_WATER_MOCCASIN = 366;
constexpr int PM_PIT_VIPER = 367;
constexpr int PM_PYTHON = 368;
constexpr int PM_COBRA = 369;
constexpr int PM_KING_COBRA = 370;
constexpr int PM_WERESNAKE_ANIMAL = 371;
constexpr int PM_ASPHYNX = 372;
constexpr int PM_TROLL = 373;
constexpr int PM_ICE_TROLL = 374;
constexpr int PM_ROCK_TROLL = 375;
constexpr int PM_TWO_HEADED_TROLL = 376;
constexpr int PM_WATER_TROLL = 377;
constexpr int PM_OLOG_HAI = 378;
constexpr int PM_BLACK_TROLL = 379;
constexpr int PM_UMBER_HULK = 380;
constexpr int PM_WATER_HULK = 381;
constexpr int PM_VAMPIRE = 382;
constexpr int PM_VAMPIRE_LORD = 383;
constexpr int PM_FIRE_VAMPIRE = 384;
constexpr int PM_STAR_VAMPIRE = 385;
constexpr int PM_VAMPIRE_MAGE = 386;
constexpr int PM_ZIRVAK_THE_IMPALER = 387;
constexpr int PM_BARROW_WIGHT = 388;
constexpr int PM_WIGHT = 389;
constexpr int PM_WRAITH = 390;
constexpr int PM_NAZGUL = 391;
constexpr int PM_XORN = 392;
constexpr int PM_MONKEY = 393;
constexpr int PM_APE = 394;
constexpr int PM_OWLBEAR = 395;
constexpr int PM_YETI = 396;
constexpr int PM_CARNIVOROUS_APE = 397;
constexpr int PM_SASQUATCH = 398;
constexpr int PM_ZRUTY = 399;
// The first six zombies follow the order of the mummies, 70 rows on: kobold 330 and 400, human 335
// and 405. After that the ghouls break the pattern, so ettin is 72 rows on and giant 73.
constexpr int PM_KOBOLD_ZOMBIE = 400;
constexpr int PM_GNOME_ZOMBIE = 401;
constexpr int PM_ORC_ZOMBIE = 402;
constexpr int PM_DWARF_ZOMBIE = 403;
constexpr int PM_ELF_ZOMBIE = 404;
constexpr int PM_HUMAN_ZOMBIE = 405;
constexpr int PM_GHOUL = 406;
constexpr int PM_GHOUL_MAGE = 407;
constexpr int PM_ETTIN_ZOMBIE = 408;
constexpr int PM_GHAST = 409;
constexpr int PM_GIANT_ZOMBIE = 410;
constexpr int PM_SKELETON = 411;
constexpr int PM_GHOUL_QUEEN = 412;
constexpr int PM_GUG = 413;
// The golems fill 414 to 432 without a gap, so a range test can cover them as long as new ones are
// put between these ends.
constexpr int PM_STRAW_GOLEM = 414;
constexpr int PM_PAPER_GOLEM = 415;
constexpr int PM_WAX_GOLEM = 416;
constexpr int PM_PLASTIC_GOLEM = 417;
constexpr int PM_ROPE_GOLEM = 418;
constexpr int PM_GOLD_GOLEM = 419;
constexpr int PM_LEATHER_GOLEM = 420;
constexpr int PM_WOOD_GOLEM = 421;
constexpr int PM_FLESH_GOLEM = 422;
constexpr int PM_CLAY_GOLEM = 423;
constexpr int PM_STONE_GOLEM = 424;
constexpr int PM_GLASS_GOLEM = 425;
constexpr int PM_IRON_GOLEM = 426;
constexpr int PM_FRANKENSTEINS_MONSTER = 427;
constexpr int PM_RUBY_GOLEM = 428;
constexpr int PM_DIAMOND_GOLEM = 429;
constexpr int PM_SAPPHIRE_GOLEM = 430;
constexpr int PM_STEEL_GOLEM = 431;
constexpr int PM_CRYSTAL_GOLEM = 432;
constexpr int PM_HUMAN = 433;
constexpr int PM_WERERAT = 434;
constexpr int PM_WEREJACKAL = 435;
constexpr int PM_WEREWOLF = 436;
constexpr int PM_WEREPANTHER = 437;
constexpr int PM_WERETIGER = 438;
constexpr int PM_WERESNAKE = 439;
constexpr int PM_WERESPIDER = 440;
constexpr int PM_GIBBERLING = 441;
constexpr int PM_GRIMLOCK = 442;
constexpr int PM_ELF = 443;
constexpr int PM_WOODLAND_ELF = 444;
constexpr int PM_GREEN_ELF = 445;
constexpr int PM_GREY_ELF = 446;
constexpr int PM_HIGH_ELF = 447;
constexpr int PM_ELF_LORD = 448;
constexpr int PM_DROW = 449;
constexpr int PM_ELVENKING = 450;
constexpr int PM_DOPPELGANGER = 451;
constexpr int PM_MUGGER = 452;
constexpr int PM_NURSE = 453;
constexpr int PM_GYPSY = 454;
constexpr int PM_SHOPKEEPER = 455;
constexpr int PM_BLACK_MARKETEER = 456;
constexpr int PM_GUARD = 457;
constexpr int PM_PRISONER = 458;
constexpr int PM_ORACLE = 459;
constexpr int PM_ALIGNED_PRIEST = 460;
constexpr int PM_HIGH_PRIEST = 461;
constexpr int PM_SOLDIER = 462;
constexpr int PM_SERGEANT = 463;
constexpr int PM_LIEUTENANT = 464;
constexpr int PM_CAPTAIN = 465;
constexpr int PM_WATCHMAN = 466;
constexpr int PM_WATCH_CAPTAIN = 467;
constexpr int PM_MEDUSA = 468;
constexpr int PM_WIZARD_OF_YENDOR = 469;
constexpr int PM_TALVORIS = 470;
constexpr int PM_SHADOW = 471;
constexpr int PM_GHOST = 472;
constexpr int PM_SHADE = 473;
constexpr int PM_WATER_DEMON = 474;
constexpr int PM_HORNED_DEVIL = 475;
constexpr int PM_SPINED_DEVIL = 476;
constexpr int PM_BEARDED_DEVIL = 477;
constexpr int PM_SUCCUBUS = 478;
constexpr int PM_INCUBUS = 479;
constexpr int PM_ERINYS = 480;
constexpr int PM_BARBED_DEVIL = 481;
constexpr int PM_MARILITH = 482;
constexpr int PM_BAR_LGURA = 483;
constexpr int PM_CHASME = 484;
constexpr int PM_VROCK = 485;
constexpr int PM_BABAU = 486;
constexpr int PM_HEZROU = 487;
constexpr int PM_BONE_DEVIL = 488;
constexpr int PM_ICE_DEVIL = 489;
constexpr int PM_NALFESHNEE = 490;
constexpr int PM_NABASSU = 491;
constexpr int PM_PIT_FIEND = 492;
constexpr int PM_BALROG = 493;
constexpr int PM_JUIBLEX = 494;
constexpr int PM_YEENOGHU = 495;
constexpr int PM_ORCUS = 496;
constexpr int PM_GERYON = 497;
constexpr int PM_DISPATER = 498;
constexpr int PM_BAALZEBUB = 499;
constexpr int PM_ASMODEUS = 500;
constexpr int PM_DEMOGORGON = 501;
constexpr int PM_CTHULHU = 502;
// Death, Pestilence and Famine hold three numbers in a row, 503 to 505; keep them together so that
// a range over them stays valid.
constexpr int PM_DEATH = 503;
constexpr int PM_PESTILENCE = 504;
constexpr int PM_FAMINE = 505;
constexpr int PM_MAIL_DAEMON = 506;
constexpr int PM_DJINNI = 507;
constexpr int PM_SANDESTIN = 508;
constexpr int PM_JELLYFISH = 509;
constexpr int PM_PIRANHA = 510;
constexpr int PM_GIANT_EEL = 511;
constexpr int PM_SHARK = 512;
constexpr int PM_GIANT_CRAB = 513;
constexpr int PM_ELECTRIC_EEL = 514;
constexpr int PM_KRAKEN = 515;
constexpr int PM_NEWT = 516;
constexpr int PM_GECKO = 517;
constexpr int PM_IGUANA = 518;
constexpr int PM_BABY_CROCODILE = 519;
constexpr int PM_LIZARD = 520;
constexpr int PM_GILA_MONSTER = 521;
constexpr int PM_CHAMELEON = 522;
constexpr int PM_CROCODILE = 523;
constexpr int PM_SALAMANDER = 524;
constexpr int PM_RHAUMBUSUN = 525;
constexpr int PM_BASILISK = 526;
constexpr int PM_KOMODO_DRAGON = 527;
constexpr int PM_BAD_EGG = 528;
constexpr int PM_KILLER_TRIPE_RATION = 529;
constexpr int PM_KILLER_FOOD_RATION = 530;
constexpr int PM_PILE_OF_KILLER_COINS = 531;
constexpr int PM_LARGE_PILE_OF_KILLER_COINS = 532;
constexpr int PM_HUGE_PILE_OF_KILLER_COINS = 533;
// The first row above the limit of random generation. The tail has a species number of its own,
// separate from PM_LONG_WORM (215), so a comparison with one does not match the other.
constexpr int PM_LONG_WORM_TAIL = 534;
constexpr int PM_NIGHTMARE = 535;
constexpr int PM_BEHOLDER = 536;
constexpr int PM_VECNA = 537;
constexpr int PM_ARCHEOLOGIST = 538;
constexpr int PM_BARBARIAN = 539;
constexpr int PM_CAVEMAN = 540;
// A second row beside PM_CAVEMAN, just as PM_PRIESTESS stands beside PM_PRIEST. Code that compares
// a species with one of the pair must also consider the other, and the distance between role rows
// is not a count of roles.
constexpr int PM_CAVEWOMAN = 541;
constexpr int PM_FLAME_MAGE = 542;
constexpr int PM_HEALER = 543;
constexpr int PM_ICE_MAGE = 544;
constexpr int PM_KNIGHT = 545;
constexpr int PM_MONK = 546;
constexpr int PM_NECROMANCER = 547;
constexpr int PM_PRIEST = 548;
constexpr int PM_PRIESTESS = 549;
constexpr int PM_RANGER = 550;
constexpr int PM_ROGUE = 551;
constexpr int PM_SAMURAI = 552;
constexpr int PM_TOURIST = 553;
constexpr int PM_UNDEAD_SLAYER = 554;
constexpr int PM_VALKYRIE = 555;
constexpr int PM_YEOMAN = 556;
constexpr int PM_WIZARD = 557;
constexpr int PM_LORD_DURNAVEL = 558;
constexpr int PM_PELIAS = 559;
constexpr int PM_SHAMAN_KARNOV = 560;
constexpr int PM_HIGH_FLAME_MAGE = 561;
constexpr int PM_KALIMEDES = 562;
constexpr int PM_HIGH_ICE_MAGE = 563;
constexpr int PM_KING_ARTHUR = 564;
constexpr int PM_GRAND_MASTER = 565;
constexpr int PM_DARK_LORD = 566;
constexpr int PM_ARCH_PRIEST = 567;
constexpr int PM_ORION = 568;
constexpr int PM_MASTER_OF_THIEVES = 569;
constexpr int PM_LORD_SATO = 570;
constexpr int PM_TWOFLOWER = 571;
constexpr int PM_VAN_HELSING = 572;
constexpr int PM_NORN = 573;
constexpr int PM_NEFERET_THE_GREEN = 574;
constexpr int PM_CHIEF_YEOMAN_WARDER = 575;
constexpr int PM_MINION_OF_HUHETOTL = 576;
constexpr int PM_THOTH_AMON = 577;
constexpr int PM_CHROMATIC_DRAGON = 578;
constexpr int PM_WATER_MAGE = 579;
constexpr int PM_CYCLOPS = 580;
constexpr int PM_EARTH_MAGE = 581;
constexpr int PM_IXOTH = 582;
constexpr int PM_MASTER_KAEN = 583;
constexpr int PM_MAUGNESHAAGAR = 584;
constexpr int PM_NALZOK = 585;
constexpr int PM_SCORPIUS = 586;
constexpr int PM_MASTER_ASSASSIN = 587;
constexpr int PM_TSUKIKAGE_RYOMARU = 588;
constexpr int PM_COUNT_DRACULA = 589;
constexpr int PM_LORD_SURTUR = 590;
constexpr int PM_DARK_ONE = 591;
constexpr int PM_COLONEL_VEXLEY = 592;
constexpr int PM_STUDENT = 593;
constexpr int PM_CHIEFTAIN = 594;
constexpr int PM_NEANDERTHAL = 595;
constexpr int PM_IGNITER = 596;
constexpr int PM_FROSTER = 597;
constexpr int PM_ATTENDANT = 598;
constexpr int PM_PAGE = 599;
constexpr int PM_ABBOT = 600;
constexpr int PM_EMBALMER = 601;
constexpr int PM_ACOLYTE = 602;
constexpr int PM_HUNTER = 603;
constexpr int PM_THUG = 604;
constexpr int PM_NINJA = 605;
constexpr int PM_ROSHI = 606;
constexpr int PM_GUIDE = 607;
constexpr int PM_EXTERMINATOR = 608;
constexpr int PM_WARRIOR = 609;
constexpr int PM_APPRENTICE = 610;
constexpr int PM_YEOMAN_WARDER = 611;
// Ties the last name to the size of the table: 612 - 1 = 611. Adding a row means raising
// NUM_SPECIES and renumbering what follows. Only the last number is compared, so a gap or a
// duplicate in the middle passes unseen.
static_assert(PM_YEOMAN_WARDER == NUM_SPECIES - 1, "the named species cover every row");

// Start-up hook of the species table; the table needs no preparation.
void monst_init();
