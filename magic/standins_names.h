// Stand-in for the worn-item record that object names need.
#pragma once

struct object;

extern object *uskin; // the dragon scales merged into the hero's skin, if any
