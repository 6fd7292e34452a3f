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
// The monster steals from the hero: -1 it died, 0 nothing taken, else the item's name is in
// objnambuf.
int steal(monster *mon, char *objnambuf);
// The monster takes gold from the hero and teleports away.
void stealgold(monster *mon);
// The monster takes the special amulet or another quest item and teleports away.
void stealamulet(monster *mon);

// Takes off or unwields what the hero wears or wields.
void remove_worn_item(object *obj, bool unchain);
