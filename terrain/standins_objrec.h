// Stand-ins for terrain work still to come that objects need.
#pragma once

bool is_ice(int x, int y);

struct object;
extern object *thrownobj; // the object in flight, if any
