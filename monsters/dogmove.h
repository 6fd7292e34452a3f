// Pet behaviour: how a pet moves, eats and fetches.
#pragma once

struct monster;
struct object;

// A pet's move; the move results of m_move (0 stayed, 1 moved, 2 died).
int dog_move(monster *mon, int after);
// The pet eats the object at (x, y); 2 when it died of it, else 1.
int dog_eat(monster *mon, object *obj, int x, int y, bool devour);
// The nutrition the object gives the pet; sets how long it eats.
int dog_nutrition(monster *mon, object *obj);
// The pet turns on the hero; true when it did.
bool betrayed(monster *mon);
// The first thing the monster carries and is willing to drop, or null.
object *droppables(monster *mon);
