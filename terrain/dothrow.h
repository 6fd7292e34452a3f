// Throwing and firing, the flight of a thrown object, what it meets and breaks, and the hero or
// a monster hurtled along a line.
#pragma once

struct monster;
struct object;

extern object *thrownobj; // the object in flight, if any

// ---- missiles and launchers (what is ammunition, a missile or a launcher: combat/weapon.h)
// The ammunition fits the launcher (null: no launcher).
bool ammo_and_launcher(const object *ammo, const object *launcher);
// A weapon made to be thrown by hand.
bool throwing_weapon(const object *obj);

// ---- throwing and firing
int dothrow();
int dofire();
// Throws the stack: at most shotlimit of it (0 no limit); launcher_slot 1 the wielded weapon
// shoots it, 2 the alternate one. 1 when time passed.
int throw_obj(object *obj, int shotlimit, int launcher_slot);
// The flight of one object already out of the pack; wep_mask and twoweap are restored when it
// comes back into the hand.
void throwit(object *obj, long wep_mask, bool twoweap, int launcher_slot);
// The shop's bookkeeping for an object the hero threw that ends at (x, y).
void check_shop_obj(object *obj, int x, int y, bool broken);
// The object flies back from the missile's square to the hero.
void sho_obj_return_to_u(object *obj);

// ---- a thrown object meets a monster
// kind: 0 thrown by hand, 1 fired from the wielded launcher, 2 from the alternate, 3 kicked.
// 1 when the object is gone or taken care of; 0 when the caller lets it land.
int thitmonst(monster *mon, object *obj, int kind);
// The miss message; the monster may wake.
void tmiss(object *obj, monster *mon);
// The to-hit adjustment of a thrown object against the monster (its size, state, the object).
int omon_adj(monster *mon, object *obj, bool mon_notices);
// Gold flies into a monster: true when it caught the gold (the object is freed).
bool ghitm(monster *mon, object *gold);

// ---- breaking
// Whether the object breaks when it hits something hard.
bool breaktest(object *obj);
void breakmsg(object *obj, bool in_view);
// The effects of an object breaking at (x, y), and its removal.
void breakobj(object *obj, int x, int y, bool hero_caused, bool from_invent);
// Breaks a breakable object at (x, y); true when it broke. hero_breaks blames the hero.
bool breaks(object *obj, int x, int y);
bool hero_breaks(object *obj, int x, int y, bool from_invent);
// An object the hero throws down or lets fall from above lands on the hero's square.
void hitfloor(object *obj);
// Fragile contents of a box or bag lying at its own square break.
void container_impact_dmg(object *obj);

// ---- hurtling
// Walks the line from start to end square by square; a step test answering false stops it,
// and end becomes the last square reached. True when the whole line was walked.
using walk_test = bool (*)(void *arg, int x, int y);
bool walk_path(int sx, int sy, int *ex, int *ey, walk_test check, void *arg);
// The hero's step onto (x, y), arg the remaining range (an int).
bool hurtle_step(void *arg, int x, int y);
// The hero is thrown range squares along (dx, dy).
void hurtle(int dx, int dy, int range, bool verbose);
// The monster is thrown range squares along (dx, dy).
void mhurtle(monster *mon, int dx, int dy, int range);
