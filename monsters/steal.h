// Monster inventory and theft: picking up and dropping, and what nymphs and others steal.
#pragma once

struct monster;
struct object;

// The monster takes the object into its inventory; nonzero when it merged with a stack there.
int mpickobj(monster *mon, object *obj);
