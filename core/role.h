// The hero's role, race, gender and alignment: their tables, names, combinations and choices.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- allow masks (one bit group each for alignments, races and genders)
constexpr std::int16_t ROLE_ALIGNMASK = 0x0007;
constexpr std::int16_t ROLE_LAWFUL = 0x0004;
constexpr std::int16_t ROLE_NEUTRAL = 0x0002;
constexpr std::int16_t ROLE_CHAOTIC = 0x0001;
constexpr std::int16_t ROLE_RACEMASK = 0x0ff8;
constexpr std::int16_t ROLE_GENDMASK = static_cast<std::int16_t>(0xf000);
constexpr std::int16_t ROLE_MALE = 0x1000;
constexpr std::int16_t ROLE_FEMALE = 0x2000;
constexpr std::int16_t ROLE_NEUTER = 0x4000;

// ---- alignment values (of a species row, an artifact, a god)
constexpr std::int8_t A_NONE = -128; // no alignment
constexpr std::int8_t A_CHAOTIC = -1;
constexpr std::int8_t A_NEUTRAL = 0;
constexpr std::int8_t A_LAWFUL = 1;

// An index passed for a choice: nothing chosen yet, or "choose at random".
constexpr int ROLE_NONE = -1;
constexpr int ROLE_RANDOM = -2;

constexpr int NUM_ROLES = 18;
constexpr int NUM_RACES = 10;
constexpr int NUM_GENDERS = 3; // only the first two can be chosen
constexpr int NUM_ALIGNS = 4;  // only the first three can be chosen
constexpr int ROLE_GENDERS = 2;
constexpr int ROLE_ALIGNS = 3;
constexpr int NUM_RANKS = 9;
constexpr int A_MAX = 6; // strength, intelligence, wisdom, dexterity, constitution, charisma

// Role indexes in table order.
enum {
    R_ARCHEOLOGIST,
    R_BARBARIAN,
    R_CAVEMAN,
    R_FLAME_MAGE,
    R_HEALER,
    R_ICE_MAGE,
    R_KNIGHT,
    R_MONK,
    R_NECROMANCER,
    R_PRIEST,
    R_ROGUE,
    R_RANGER,
    R_SAMURAI,
    R_TOURIST,
    R_UNDEAD_SLAYER,
    R_VALKYRIE,
    R_WIZARD,
    R_YEOMAN
};
// Race indexes in table order.
enum {
    RACE_DOPPELGANGER,
    RACE_DROW,
    RACE_DWARF,
    RACE_ELF,
    RACE_GNOME,
    RACE_HOBBIT,
    RACE_HUMAN,
    RACE_LYCANTHROPE,
    RACE_ORC,
    RACE_VAMPIRE
};
enum { GEND_MALE, GEND_FEMALE, GEND_NEUTER };
enum { ALIGN_LAWFUL, ALIGN_NEUTRAL, ALIGN_CHAOTIC, ALIGN_UNALIGNED };

// A name with a male and a female form; the female form is null when both are the same.
struct role_name {
    const char *m;
    const char *f;
};

// Fixed and random hit point or energy gains: at the start, per level below the cutoff
// level, and per level from the cutoff on.
struct role_advance {
    std::int8_t infix, inrnd;
    std::int8_t lofix, lornd;
    std::int8_t hifix, hirnd;
};

struct role_record {
    role_name name;                 // English
    role_name jname;                // Japanese
    role_name rank[NUM_RANKS];      // Japanese rank titles
    const char *lgod, *ngod, *cgod; // null for a role that borrows another role's gods
    const char *filecode;
    const char *homebase; // Japanese: the quest home
    const char *intermed; // Japanese: the quest goal place
    std::int16_t malenum, femalenum, petnum, ldrnum, guardnum, neminum;
    std::int16_t enemy1num, enemy2num;
    std::int8_t enemy1sym, enemy2sym; // monster class numbers
    std::int16_t questarti;           // artifact number
    std::int16_t allow;
    std::int8_t attrbase[A_MAX];
    std::int8_t attrdist[A_MAX];
    role_advance hpadv;
    role_advance enadv;
    std::int8_t xlev;       // cutoff level
    std::int8_t initrecord; // initial alignment record
    std::int32_t spelbase, spelheal, spelshld, spelarmr, spelstat, spelspec, spelsbon;
};

struct race_record {
    const char *noun;  // English
    const char *jnoun; // Japanese
    const char *adj;
    const char *coll;
    const char *filecode;
    role_name individual; // Japanese, null when none
    std::int16_t malenum, femalenum, mummynum, zombienum;
    std::int16_t allow;
    std::int16_t selfmask, lovemask, hatemask;
    std::int8_t attrmin[A_MAX];
    std::int8_t attrmax[A_MAX];
    role_advance hpadv;
    role_advance enadv;
};

struct gender_record {
    const char *adj;            // English
    const char *jname;          // Japanese noun
    const char *he, *him, *his; // Japanese pronouns
    const char *filecode;
    std::int16_t allow;
};

struct align_record {
    const char *noun;  // English
    const char *jnoun; // Japanese
    const char *adj;
    const char *filecode;
    std::int16_t allow;
    std::int8_t value;
};

// ---- the tables (each followed by an all-zero end row where it has one)
extern const role_record roles[NUM_ROLES + 1];
extern const race_record races[NUM_RACES + 1];
extern const gender_record genders[NUM_GENDERS];
extern const align_record aligns[NUM_ALIGNS];

// ---- the hero's copies, placeholders until role_init
extern role_record urole;
// The hero's role is the one whose species number (male form) is `species`.
inline bool role_is(int species) {
    return urole.malenum == species;
}
extern race_record urace;

// ---- selection prompt state: attributes still open, in the order alignment, gender,
// race, role
extern std::int8_t post_attribs;
struct pa_flags {
    bool align, gend, race, role;
};
extern pa_flags pa;

// ---- names
int str2role(const char *text);
int str2race(const char *text);
int str2gend(const char *text);
int str2align(const char *text);

// ---- combinations
bool validrole(int role);
bool validrace(int role, int race);
bool validgend(int role, int race, int gend);
bool validalign(int role, int race, int align);
// The race a species is of (its own race, else its kind's, else one whose mask it carries), or
// ROLE_NONE.
int mrace2race(int species);
bool ok_role(int role, int race, int gend, int align);
bool ok_race(int role, int race, int gend, int align);
bool ok_gend(int role, int race, int gend, int align);
bool ok_align(int role, int race, int gend, int align);

// ---- random choices
int randrole();
int randrace(int role);
int randgend(int role, int race);
int randalign(int role, int race);
constexpr int PICK_RANDOM = 0;
constexpr int PICK_RIGID = 1;
int pick_role(int race, int gend, int align, int pickhow);
int pick_race(int role, int gend, int align, int pickhow);
int pick_gend(int role, int race, int align, int pickhow);
int pick_align(int role, int race, int gend, int pickhow);
void rigid_role_checks();

// ---- the selection dialog's texts
char *root_plselection_prompt(char *buf, int buflen, int role, int race, int gend, int align);
char *build_plselection_prompt(char *buf, int buflen, int role, int race, int gend, int align);

// ---- settling a game's choices
void plnamesuffix();
void role_init();
const char *Hello(int with_name);
const char *Goodbye(int with_name);
