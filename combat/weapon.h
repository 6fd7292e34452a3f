// Weapons: damage and to-hit values, weapon skills and #enhance, monsters' choice of weapon.
#pragma once

#include <cstdint>

struct skill_pair {
    int8_t skill;
    int8_t max_level;
};

// Sets every skill from the role's list; skills missing from the list are restricted.
void skill_init(const skill_pair *list);
// Adds or removes weapon-skill slots on a level change.
void add_weapon_skill(int n);
void lose_weapon_skill(int n);
int enhance_weapon_skill();

struct monster;
struct object;
// The monster's best hand-to-hand weapon among what it carries, or null.
object *select_hwep(monster *mon);
// The monster's best ranged weapon, or null.
object *select_rwep(monster *mon);
// The monster wields what its weapon_check asks for; 1 when that used its move.
int mon_wield_item(monster *mon);
