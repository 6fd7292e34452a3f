// Putting on and taking off armour, rings, amulets and eyewear; the hero's armour class.
#pragma once

#include <cstdint>

struct object;
struct monster;

void set_wear();
// Recomputes the hero's armour class; marks the status lines when it changed.
void find_ac();
// Slippery fingers: rings and weapons may fall.
void glibr();
void reset_remarm();
// Some armour is worn, in any slot.
bool wearing_armor();
int doddoremarm();
int doputon();
int doremring();
int dowear();
int dotakeoff();
// Whether the hero can put on the armour now, writing its slot mask; noisy tells why not.
bool canwearobj(object *obj, uint32_t *mask, bool noisy);
// Marks the item for the take-off occupation when it may come off (says why not); always 0.
int select_off(object *obj);
// The take-off occupation.
int take_off();
// Takes off one armour piece with its delay; 1 when started.
int armoroff(object *obj);
// The item (or the welded weapon) is cursed: says so and its curse becomes known.
bool cursed(object *obj);
// The item is being put on or taken off right now.
bool donning(object *obj);
// Something interrupted the dressing.
void cancel_don();
void on_msg(object *obj);
void off_msg(object *obj);

// ---- what each slot does as it comes on and goes off
void Boots_on();
void Boots_off();
void Cloak_on();
void Cloak_off();
void Helmet_on();
void Helmet_off();
void Gloves_on();
void Gloves_off();
void Shield_on();
void Shield_off();
void Shirt_on();
void Shirt_off();
void Armor_on();
void Armor_off();
// The body armour is destroyed or taken rather than removed.
void Armor_gone();
void Amulet_on();
void Amulet_off();
void Ring_on(object *obj);
void Ring_off(object *obj);
void Ring_gone(object *obj);
void Blindf_on(object *obj);
void Blindf_off(object *obj);
// A worn item's enchantment changed by delta: its attribute bonus follows.
void adj_abon(object *obj, int8_t delta);

// ---- damage to what is worn
// A worn armour piece of the hero or of a monster, or null.
object *some_armor(monster *victim);
// Corrodes (acid) or rusts one armour piece of the victim.
void erode_armor(monster *victim, bool acid);
// Destroys one worn piece (obj: only that one); 1 when something went.
int destroy_arm(object *obj);
// What keeps a worn ring of that kind on, or null.
object *stuck_ring(object *ring, int kind);
// The worn amulet of unchanging, or null.
object *unchanger();
