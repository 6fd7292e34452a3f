// The hero of a new game: first values, the starting kit of the role, the object kinds known
// from the start and the role's skill limits.
#pragma once

#include <cstdint>

#include "combat/weapon.h"

// One row of a kit table; a row whose class is 0 ends the table.
struct kit_item {
    int16_t kind;       // object kind; 0 a random object of the class
    int8_t enchantment; // UNDEF_SPE keeps what object creation gave
    int8_t oclass;
    uint8_t quantity : 6;
    uint8_t blessing : 2; // 0 uncursed, 1 blessed, UNDEF_BLESS as created
};

constexpr int8_t UNDEF_SPE = 127;
constexpr uint8_t UNDEF_BLESS = 2;

// ---- the kit tables (rows are consumed as a game starts)
extern kit_item Archeologist[], Barbarian[], Cave_man[], Flame_Mage[], Healer[], Ice_Mage[];
extern kit_item Knight[], Monk[], Necromancer[], Priest[], Ranger[], Rogue[], Samurai[];
extern kit_item Tourist[], UndeadSlayer[], Valkyrie[], Wizard[], Yeoman[];
extern kit_item Tinopener[], Lamp[], Magicmarker[], Torch[], Leash[], Towel[], Blindfold[];
extern kit_item Instrument[], Xtra_food[], Wishing[];

// ---- substitutions
struct inv_sub {
    int16_t who; // race species, or alignment value
    int16_t kind;
    int16_t replacement;
};
extern const inv_sub inv_subs[];  // ends with who -1
extern const inv_sub inv_asubs[]; // ends with who -128
extern const int16_t trotyp[6];

// Kinds a random kit row may no longer produce (0 none).
extern int16_t nocreate, nocreate2, nocreate3, nocreate4;

// ---- skill limits of the roles
extern const skill_pair Skill_A[], Skill_B[], Skill_C[], Skill_F[], Skill_H[], Skill_I[];
extern const skill_pair Skill_K[], Skill_Mon[], Skill_N[], Skill_R[], Skill_Ran[], Skill_S[];
extern const skill_pair Skill_T[], Skill_U[], Skill_V[], Skill_W[], Skill_Y[];
extern skill_pair Skill_P[]; // the Priest's list changes with the starting spellbook
// The list of the role with that male species.
const skill_pair *role_skills(int species);

void u_init();
void ini_inv(kit_item *table);
void knows_object(int kind);
void knows_class(int oclass);
// Puts every kit table, the Priest's list and the refused kinds back as shipped, for another
// game in the same process.
void reset_kits();
