// Wielded, alternate and quivered weapons, and two-weapon combat.
#pragma once

struct object;

void setuwep(object *obj);
void setuqwep(object *obj);
void setuswapwep(object *obj);
int dowield();
int doswapweapon();
int dowieldquiver();
int dotwoweapon();
// Ends two-weapon combat.
void untwoweapon();
void drop_uswapwep();
// The wielded object is welded to the hero's hand (and its curse becomes known).
bool welded(object *obj);
void weldmsg(object *obj);
// The next blow prints the hero's way of fighting (what is wielded is no weapon, or changed).
extern bool unweapon;
// Whether two-weapon combat is still possible.
bool can_twoweapon();
// The wielded weapon is gone.
void uwepgone();
// One step of erosion of a weapon (acid: corrosion, else rust); fade: the erosion may be
// rubbed out instead.
void erode_obj(object *target, bool acid_dmg, bool fade_scrolls);
// Enchants the wielded weapon by amount (otmp: the scroll, or null); 0 when nothing could be.
int chwepon(object *otmp, int amount);
