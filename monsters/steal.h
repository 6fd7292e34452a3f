// Monster inventory and theft: picking up and dropping, and what nymphs and others steal.
#pragma once

struct monster;
struct object;

// The monster takes the object into its inventory; nonzero when it merged with a stack there.
int mpickobj(monster *mon, object *obj);
// Drops the monster's inventory where it stands.
void relobj(monster *mon, int show, bool is_pet);
// Drops the special objects (the Amulet, the invocation items, quest artifacts) it carries.
void mdrop_special_objs(monster *mon);
