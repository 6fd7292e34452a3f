// The monster record and creation: every creature other than the hero, how one is made and
// which species the level draws.
#pragma once

#include <cstdint>

struct species;
struct object;

// What a disguised monster appears as (appearance_kind); appearance then holds a map symbol, an
// object kind or a species.
enum {
    APPEARANCE_NONE = 0,
    APPEARANCE_FURNITURE = 1,
    APPEARANCE_OBJECT = 2,
    APPEARANCE_MONSTER = 3
};

// Fixed part of a monster; the extension (`extension_length` bytes) and then the name
// (`name_length` bytes, its zero included) follow it in the same allocation.
struct monster {
    monster *next;
    species *form;
    uint32_t id;
    int16_t species_number;
    int16_t movement;
    uint8_t experience_level;
    int8_t kill_align;
    int8_t x, y;
    int8_t believed_x, believed_y;
    int8_t track[4][2]; // newest first
    int32_t hp, hp_max;
    int32_t energy, energy_max;
    uint32_t appearance;
    uint8_t appearance_kind; // APPEARANCE_*
    int8_t tameness;
    uint32_t intrinsics;
    int32_t special_timer;
    int32_t birth_species;
    // status byte 1
    uint8_t female : 1;
    uint8_t invisible : 1;
    uint8_t invisible_blocked : 1;
    uint8_t perm_invisible : 1;
    uint8_t shapechanger : 3;
    uint8_t hidden : 1;
    // status byte 2
    uint8_t cancelled : 1;
    uint8_t buried : 1;
    uint8_t speed : 2; // 0 normal, 1 slow, 2 fast
    uint8_t perm_speed : 2;
    uint8_t revived : 1;
    uint8_t avenge : 1;
    // status byte 3
    uint8_t fleeing : 1;
    uint8_t flee_timer : 7;
    // status byte 4
    uint8_t can_see : 1;
    uint8_t blind_timer : 7;
    // status byte 5
    uint8_t can_move : 1;
    uint8_t frozen_timer : 7;
    // status byte 6
    uint8_t asleep : 1;
    uint8_t stunned : 1;
    uint8_t confused : 1;
    uint8_t peaceful : 1;
    uint8_t trapped : 1;
    uint8_t leashed : 1;
    uint8_t summoned : 1;
    uint8_t hero_kill_credit : 1;
    // role bits
    uint16_t traitor : 1;
    uint16_t is_shopkeeper : 1;
    uint16_t is_minion : 1;
    uint16_t is_guard : 1;
    uint16_t is_gypsy : 1;
    uint16_t is_priest : 1;
    uint16_t is_arch_enemy : 1;
    uint16_t worm_number : 5;
    int32_t strategy;
    uint32_t traps_seen;
    int32_t last_move;
    int32_t gold;
    object *inventory;
    object *wielded;
    uint32_t worn_mask;
    int8_t weapon_check;
    uint8_t name_length;
    int16_t extension_length;
    int32_t eating_timer;
};
// Not yet dead: a monster killed this move stays in the list until its end.
inline bool monster_alive(const monster *m) {
    return m->hp > 0;
}

// Extension lengths by kind.
constexpr int PET_EXTENSION_LEN = 40;
constexpr int MINION_EXTENSION_LEN = 1;
constexpr int PRIEST_EXTENSION_LEN = 6;
constexpr int SHOP_EXTENSION_LEN = 3312;
constexpr int GUARD_EXTENSION_LEN = 324;
constexpr int GYPSY_EXTENSION_LEN = 80;

// Strategy word bits.
constexpr int32_t STRAT_ARRIVE = 0x40000000;
constexpr int32_t STRAT_WAITFORU = 0x20000000;
constexpr int32_t STRAT_CLOSE = 0x10000000;
constexpr int32_t STRAT_HEAL = 0x08000000;
constexpr int32_t STRAT_GROUND = 0x04000000;
constexpr int32_t STRAT_MONSTR = 0x02000000;
constexpr int32_t STRAT_PLAYER = 0x01000000;

// Creation flags of makemon.
namespace creation_flag {
constexpr int no_inventory = 0x1;
constexpr int no_wait = 0x2;
constexpr int with_pet_extension = 0x4;
constexpr int with_minion_extension = 0x8;
constexpr int angry = 0x10;
constexpr int no_name = 0x20;
constexpr int no_tally = 0x40;
constexpr int ignore_water = 0x80;
constexpr int adjacent_ok = 0x100;
} // namespace creation_flag

// The bytes after the fixed part: the extension, then the name.
inline uint8_t *mon_extension(monster *m) {
    return reinterpret_cast<uint8_t *>(m + 1);
}
inline char *mon_name(monster *m) {
    return m->name_length ? reinterpret_cast<char *>(mon_extension(m) + m->extension_length)
                          : nullptr;
}

// The all-zero record every new monster starts from.
extern const monster zeromonst;

// Creates a monster of the species (null: a random one for the level) at (x, y) (0, 0: a
// random square); null when none can be made.
monster *makemon(species *ptr, int x, int y, int mmflags);
// Whether a new monster of the species is peaceful to the hero (may draw).
bool peace_minded(const species *ptr);
// A monster's disguise, and its alignment record as a kill.
void set_mimic_sym(monster *mon);
void set_malign(monster *mon);
// Counts a birth of the species; false when no more of it may be born.
bool propagate(int mndx, bool tally, bool ghostly);
// The fixed hit points of a golem species; 0 for any other.
int golemhp(int mndx);
// The light radius a monster of the species sheds; 0 for none.
int emits_light(const species *ptr);
// An elemental on its own elemental plane.
bool is_home_elemental(const species *ptr);
// Up to n companions of the monster's species around (x, y).
void m_initgrp(monster *mon, int x, int y, int n);
// Splits the monster in two (x 0: next to it); the copy, or null.
monster *clone_mon(monster *mon, int x, int y);
// The create-monster effect next to the hero; true when the hero noticed a new monster.
bool create_critters(int cnt, species *ptr);
// Applies a bag of tricks; the number of monsters it made.
int bagotricks(object *bag);

// ---- choosing a species
// A random species for the level by its difficulty window; null when none fits.
species *rndmonst();
// Forgets the cached weights of random monster generation (-1: all; a species: that one).
void reset_rndmonst(int mndx);
// The total weight of the cached choice (-1 while it is stale).
int rndmonst_total();
// The weight the level's alignment adds to a species in the random choice.
int align_shift(const species *ptr);
// Whether the species may not be chosen at random here and now.
bool uncommon(int mndx);
// A random species of the class for the level; pm_mkclass gives its index or -1.
species *mkclass(int mclass, int allowed);
int pm_mkclass(int mclass, int allowed);
// How many of the species may ever be born.
int mbirth_limit(int mndx);
// The level a new monster of the species gets here.
int adj_lev(const species *ptr);
// The monster gains hit points and maybe a level and a new form; its form, or null when it died.
species *grow_up(monster *mon, monster *victim);

// ---- starting goods
// Gives the monster a new object of the kind; the object's enchantment (0 for kind 0).
int mongets(monster *mon, int kind);
// A stack of rn2(n) + 3 missiles of the kind.
void m_initthrow(monster *mon, int kind, int n);
// The general weapon roll, and arming by class.
void m_initweap_normal(monster *mon);
void m_initweap(monster *mon);
// The class goods, item rolls and gold of a new monster.
void m_initinv(monster *mon);
