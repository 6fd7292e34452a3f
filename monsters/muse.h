// Monster item use: defensive, offensive and other items, and what monsters look for.
#pragma once

struct monster;
struct object;

// A find step only records the choice; its use step answers 0 nothing done, 1 the monster
// died, 2 its action is spent.
bool find_defensive(monster *mon);
int use_defensive(monster *mon);
bool find_offensive(monster *mon);
bool find_misc(monster *mon);
int use_misc(monster *mon);
// A kind of object a new monster may be given; 0 for none.
int rnd_offensive_item(monster *mon);
int rnd_defensive_item(monster *mon);
int rnd_misc_item(monster *mon);
// Whether the monster goes after the object to use it.
bool searches_for_item(monster *mon, object *obj);
