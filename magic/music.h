// Musical instruments: improvising, the drawbridge tune, and monsters roused by noise.
#pragma once

struct object;

// Applying an instrument: 0 when no time passed, else 1 or 2.
int do_play_instrument(object *instr);
// Playing without a tune: each kind's own effect. Always 2.
int do_improvisation(object *instr);
// Every monster within the squared distance wakes; the nearest third may flee.
void awaken_monsters(int distance);
// Every soldier of the level makes ready to fight.
void awaken_soldiers();
// The clues a played tune gives against the level's secret one: letters in their place
// (gears) and right letters in the wrong place (tumblers), of the first five letters.
void score_tune(const char *played, int *gears, int *tumblers);
