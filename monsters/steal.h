// Monster inventory and theft: picking up and dropping, and what nymphs and others steal.
#pragma once

struct monster;
struct object;

// Object id of the armour the hero is taking off for a thief, and that thief's id (0: none).
extern unsigned stealoid, stealmid;

// The monster takes the object into its inventory; nonzero when it merged with a stack there
// (and is gone). *held, when asked, is what it now carries of it: the stack it joined, or obj
// (none for gold, which goes to its purse).
int mpickobj(monster *mon, object *obj, object **held = nullptr);
// What the monster wears or wields of the object comes off it, as it drops or loses the object.
void mon_lets_go(monster *mon, object *obj);
// The monster lets go of the object, still in its pack or already out of it, where it stands
// (telling so when verbosely, before it leaves the pack).
void mdrop_obj(monster *mon, object *obj, bool verbosely);
// Drops the monster's inventory where it stands (a pet keeps what it wears and its tools).
void relobj(monster *mon, int show, bool is_pet);
// Drops the special objects (the Amulet, the invocation items, quest artifacts) it carries.
void mdrop_special_objs(monster *mon);
// A thief next to the hero takes one thing: 1 it may flee, 0 it stays, -1 it died of it.
int steal(monster *mon, char *objnambuf);
// The armour the hero was taking off for a thief goes to it (after the helplessness).
void stealarm();
// A leprechaun's work: gold from the hero's purse or from under the hero's feet.
void stealgold(monster *mon);
// How much of the hero's gold a thief takes.
long somegold();
// A covetous monster snatches the Amulet or another of the special items.
void stealamulet(monster *mon);
// Takes the worn or wielded object off the hero before it changes hands.
void remove_worn_item(object *obj, bool unchain_ball);
// The slot word of a worn piece of armour in theft messages.
const char *equipname(object *obj);
