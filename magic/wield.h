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
