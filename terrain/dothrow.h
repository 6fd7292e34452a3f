// Throwing and firing, and the flight of a thrown object.
#pragma once

struct object;

extern object *thrownobj; // the object in flight, if any

int dothrow();
int dofire();
// An object the hero lets fall from above lands on the hero's square.
void hitfloor(object *obj);
struct monster;
// The monster is thrown range squares along (dx, dy).
void mhurtle(monster *mon, int dx, int dy, int range);
// Whether the object breaks when it hits something hard.
bool breaktest(object *obj);
// The to-hit adjustment of a thrown object against the monster (its size, state, the object).
int omon_adj(monster *mon, object *obj, bool mon_notices);
// Breaks a breakable object at (x, y); true when it broke. hero_breaks blames the hero.
bool breaks(object *obj, int x, int y);
bool hero_breaks(object *obj, int x, int y, bool from_invent);
