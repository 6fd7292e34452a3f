// Throwing and firing, and the flight of a thrown object.
#pragma once

struct object;

extern object *thrownobj; // the object in flight, if any

int dothrow();
int dofire();
// An object the hero lets fall from above lands on the hero's square.
void hitfloor(object *obj);
