// Bones levels: the level where a hero died, left for a later game to find.
#pragma once

struct level_id;
struct monster;
struct object;

constexpr int BONESID_SIZE = 16; // room for a bones identifier such as "D0.5" or "QVal.12"

// True when the level may never hold bones.
bool no_bones_level(level_id *lev);
// Whether the level the hero died on may become bones.
bool can_make_bones();
// Turns the current level into a bones file; corpse is the hero's named corpse or null.
void savebones(object *corpse);
// Loads a bones level for the level being entered; true when one was loaded.
bool getbones();
// Moves the hero's inventory and gold to the monster, into the container, or onto the floor.
void drop_upon_death(monster *mon, object *container);
// Adjusts an object chain for bones: on writing (restore false) or on reading.
void resetobjs(object *chain, bool restore);
// Marks a fruit as named by an object of the bones level.
void goodfruit(int id);
