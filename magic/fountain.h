// Fountains: quaffing and dipping, and their drying up.
#pragma once

struct object;

// The levitating hero cannot reach what lies below.
void floating_above(const char *what);
// The fountain at x, y may dry up (isyou: the hero's doing, which the town watch resents).
void dryup(int x, int y, bool isyou = false);
// Drinking from and dipping into the fountain the hero stands on.
void drinkfountain();
void dipfountain(object *obj);
// Starting to sharpen the object on a whetstone while standing on a fountain.
void whetstone_fountain_effects(object *obj);
// What may come out of a fountain's water, at the hero.
void dowatersnakes();
void dowaterdemon();
void dowaternymph();
void dofindgem();
// Water gushes out around the hero (drinking: the text when no pool is made).
void dogushforth(bool drinking);
// Drinking from the sink or toilet the hero stands on.
void drinksink();
void drinktoilet();
// Dipping into the toilet the hero stands on.
void diptoilet(object *obj);
// Starting to sharpen the object on a whetstone while standing on a sink.
void whetstone_sink_effects(object *obj);
// Starting to sharpen the object on a whetstone while standing on a toilet.
void whetstone_toilet_effects(object *obj);
// The sink or toilet at x, y breaks into a fountain.
void breaksink(int x, int y);
void breaktoilet(int x, int y);
