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
// True when the object withstands destruction (chances in percent, ordinary and artifact).
bool obj_resists(object *obj, int ochance, int achance);

// One step of rusting or corrosion of an object, with its messages.
void erode_obj(object *target, bool acid, bool fade_scrolls);
// Fire or lightning destroys carried objects of a class: the hero's, and a monster's (the count).
void destroy_item(int oclass, int dmgtyp);
int destroy_mitem(monster *mon, int oclass, int dmgtyp);
// Scrolls and books burning on a square; the count burnt.
int burn_floor_paper(int x, int y, bool give_feedback, bool u_caused);
// The ice at (x, y) melts.
void melt_ice(int x, int y);
// One point of enchantment or charge drains away; true when it did.
bool drain_item(object *obj);
struct map_pos;
// The creature remembered in a corpse or statue, made again at the position; null when none.
monster *montraits(object *obj, map_pos *cc);
