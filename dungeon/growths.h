// The level changing by itself: herbs that multiply and spread, kelp, trees that take root and
// drop their fruit, objects that drift on water, and the storms of the Plane of Air.
#pragma once

// A position of -1 becomes a random one; any other is brought onto the map.
void rndmappos(int *x, int *y);
// The land (or water) herbs lying on the square, first object of each herb kind.
int count_herbs_at(int x, int y, bool watery);
bool herb_can_grow_at(int x, int y, bool watery);
// One attempt each; true when something grew, fell or moved.
bool grow_water_herbs(int kind, int x, int y);
bool grow_herbs(int kind, int x, int y, bool show_message, bool update);
bool water_current(int x, int y, int direction, int force, bool show_message, bool update);
bool drop_ripe_treefruit(int x, int y, bool show_message, bool update);
bool seed_tree(int x, int y);
