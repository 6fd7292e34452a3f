// Putting on and taking off armour, rings, amulets and eyewear; the hero's armour class.
#pragma once

#include <cstdint>

struct object;

void set_wear();
// Recomputes the hero's armour class; marks the status lines when it changed.
void find_ac();
void glibr();
void reset_remarm();
int doddoremarm();
int doputon();
int doremring();
int dowear();
int dotakeoff();
// What putting on each kind of worn item does, and a ring's going when it is destroyed.
void Armor_on();
void Cloak_on();
void Boots_on();
void Gloves_on();
void Helmet_on();
void Amulet_on();
void Ring_on(object *obj);
void Ring_gone(object *obj);
void Blindf_on(object *obj);
// Whether the hero can put on the armour now, writing its slot mask; noisy tells why not.
bool canwearobj(object *obj, uint32_t *mask, bool noisy);
struct monster;
// Acid or rust on a piece of the victim's armour (youmonst: the hero).
void erode_armor(monster *victim, bool acid_dmg);

// ---- what each slot does as it goes off
void Boots_off();
void Cloak_off();
void Helmet_off();
void Gloves_off();
void Shield_off();
// The body armour is destroyed or taken rather than removed.
void Armor_gone();
void Ring_off(object *obj);
// A worn item's enchantment changed by delta: its attribute bonus follows.
void adj_abon(object *obj, int8_t delta);
// Destroys one worn piece (obj: only that one); 1 when something went.
int destroy_arm(object *obj);
