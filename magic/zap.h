// Wands and magic on objects and monsters: zapping, beams and rays, where things are.
#pragma once

struct monster;
struct object;

int dozap();
// Where an object is on the map: locflags 1 look inside containers, 2 count buried objects.
bool get_obj_location(const object *obj, int *x, int *y, int locflags);
bool get_mon_location(monster *mon, int *x, int *y, int locflags);
// Brings a corpse back to life; the creature, or null.
monster *revive(object *corpse);
// Turns a boulder or statue into rocks where it lies.
void fracture_rock(object *obj);
// Whether the monster resists a magic of the object class (damage and tell as zapping does).
bool resist(monster *mon, char oclass, int damage, int tell);
// Takes enchantment from the object; true when it lost some.
bool drain_item(object *obj);
// Fire, cold or electricity reaches the hero's items of the class.
void destroy_item(int osym, int dmgtyp);
// Fire, cold or electricity reaches the monster's items of the class; the damage it takes.
int destroy_mitem(monster *mon, int osym, int dmgtyp);
// True when the object withstands destruction (chances in percent, ordinary and artifact).
bool obj_resists(object *obj, int ochance, int achance);

// Scrolls and books burning on a square; the count burnt.
int burn_floor_paper(int x, int y, bool give_feedback, bool u_caused);
// The ice at (x, y) melts.
void melt_ice(int x, int y);
struct map_pos;
// The creature remembered in a corpse or statue, made again at the position; null when none.
monster *montraits(object *obj, map_pos *cc);
// ---- hit and miss messages of missiles and beams
void hit(const char *str, monster *mon, const char *force);
void miss(const char *str, monster *mon);
// The punctuation of a hit of that force.
const char *exclam(int force);
// A ray of the kind (negative: a monster's) from (sx, sy) along (dx, dy).
void buzz(int type, int nd, int sx, int sy, int dx, int dy);
// What a ray of the kind does to the floor objects and terrain of (x, y); 1 when seen.
int zap_over_floor(int x, int y, int type, bool *shopdamage);
