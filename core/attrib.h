// The hero's attributes, luck, exercise, level-gated abilities, hit points per level and
// alignment record.
#pragma once

#include <cstdint>

// ---- level-gated abilities
struct ability_row {
    int8_t level;    // experience level that grants it; 0 with property 0 ends a table
    int8_t property; // hero property whose intrinsic word receives the grant
    const char *gain_text;
    const char *lose_text;
};

// The table of a role or a race (by its male species), or null when it has none.
const ability_row *role_abilities(int species);
const ability_row *race_abilities(int species);

// Turn of the next exercise check.
extern int next_check;

// ---- current values
int acurr(int x);
int acurrstr();
// The attribute ceiling: the race maximum, or 18/100 for strength in a strong form.
int attr_ceiling(int x);

// ---- permanent changes
bool adjattrib(int ndx, int incr, int msgflg);
struct object;
void gainstr(object *obj, int incr);
void losestr(int num);
void restore_attrib();

// ---- luck and health
void change_luck(int n);
int stone_luck(bool count_uncursed);
void set_moreluck();
void recalc_health();

// ---- exercise
void exercise(int i, bool inc_or_dec);
void exerchk();
void reset_attribute_clock();

// ---- rolling and re-rolling
void init_attr(int np);
void redist_attr();

// ---- levels and alignment
void adjabil(int oldlevel, int newlevel);
int newhp();
void adjalign(int n);
