// Stand-ins for skill, technique and hero-form work still to come that the new hero needs.
#pragma once

#include <cstdint>

struct skill_pair {
    int8_t skill;
    int8_t max_level;
};

constexpr int MAXTECH = 42;
struct tech_slot {
    int32_t id; // 0 empty
    int32_t level;
    int32_t timeout;
    int32_t in_use;
    int32_t spare;
};
extern tech_slot tech_list[MAXTECH];

// Sets every skill from the role's list; skills missing from the list are restricted.
void skill_init(const skill_pair *list);
void add_weapon_skill(int n);
void lose_weapon_skill(int n);
void adjtech(int oldlevel, int newlevel);
void init_uasmon();
