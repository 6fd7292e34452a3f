// Stand-ins for the terrain work the timers and countdowns call: rotting, figurines coming
// alive, landing from levitation and the test for being out cold.
#pragma once

// Rotting is not built yet: the object stays.
void rot_organic(void *arg, long timeout);
void rot_corpse(void *arg, long timeout);
// A figurine stays a figurine.
void fig_transform(void *arg, long timeout);
// Takes the given bits off the levitation words; true when the hero no longer levitates.
bool float_down(long hmask, long emask);
// Helpless and asleep.
bool unconscious();
