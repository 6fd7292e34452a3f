// Stand-ins for the timer callbacks of burning lights, eggs, fuses and temporary polymorphs,
// until those are built.
#pragma once

// A lit light's burn stage has come: the light keeps burning until its own code exists.
void burn_object(void *arg, long timeout);
// A burn timer stopped early: the light goes out and keeps the fuel it did not use.
void cleanup_burn(void *arg, long timeout);
// Eggs do not hatch yet: the egg stays an egg.
void hatch_egg(void *arg, long timeout);
// A monster in a temporary form stays in it.
void unpoly_mon(void *arg, long timeout);
// A lit fuse goes out without exploding.
void bomb_blow(void *arg, long timeout);
// An object in a temporary form stays in it.
void unpoly_obj(void *arg, long timeout);
void cleanup_unpoly(void *arg, long timeout);
