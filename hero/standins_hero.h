// Stand-ins for inventory and burden work still to come that the new hero needs.
#pragma once

#include <cstdint>

struct object;

// Links the object into `invent` with the next free letter and returns it (nothing merges).
object *addinv(object *obj);
// Total inventory weight minus the carrying capacity.
int inv_weight();
int weight_cap();
int near_capacity();
// Gold inside carried containers.
int32_t hidden_gold();
