// Hunger and eating: the nutrition counter, the eat command and its occupation.
#pragma once

struct monster;
struct object;

// ---- hunger
// Nutrition 900, not hungry.
void init_uhunger();
void gethungry();
// The hunger counter drops by n.
void morehungry(int n);
// The hero vomits: helpless for 2 turns.
void vomit();
// The hero hears again (run on waking); 0.
int Hear_again();

// ---- eating
int doeat();
void reset_eat();
bool maybe_finished_meal(bool stopping);
// Scales a value by the part of a partly eaten object that is left.
int eaten_stat(int base, object *obj);
// Eats into a partly eaten object: a positive amount halves what is left that many times, a
// negative one takes that much away.
void consume_oeaten(object *obj, int amount);
// Hands food in use over to its new record.
void food_substitution(object *old_obj, object *new_obj);
// Whether the hero's current form can eat the object.
bool is_edible(object *obj);
// Whether the hero can take or eat objects from the floor here.
bool can_reach_floorobj();
// The hunger counter rises by n (the hero ate).
void lesshungry(int n);
// The hunger state follows the counter (incr: it rose).
void newuhs(bool incr);
// The hero, in a vampire form, bites the monster; true when that ended the attack.
bool bite_monster(monster *mon);
struct species;
// Whether the species' flesh is vegan or vegetarian food.
bool vegan(const species *ptr);
bool vegetarian(const species *ptr);
// A meal broke the vegetarian conduct.
void violated_vegetarian();
// Ends stoning.
void fix_petrification();
