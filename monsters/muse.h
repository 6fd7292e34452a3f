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
// True while a monster is using an item on others: kills are then the monster's, not the hero's.
extern bool m_using;
// Whether the monster goes after the object to use it.
bool searches_for_item(monster *mon, object *obj);
// 0 nothing used, 1 the monster died of it, 2 it used an item (its move is spent).
int use_offensive(monster *mon);
// Whether the monster reflects; fmt, when given, tells it with the monster and the reflector.
bool mon_reflects(monster *mon, const char *fmt);
// Whether the hero reflects; fmt tells it with the name and the word for what reflected.
bool ureflects(const char *fmt, const char *name);
// A monster turning to stone eats or drinks a cure; true when it was cured.
bool munstone(monster *mon, bool by_you);
