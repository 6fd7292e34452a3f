// The fortune-teller and her card games.
#pragma once

struct monster;

// Readies a fortune-teller (peaceful, awake, her counters cleared).
void gypsy_init(monster *gypsy);
// The hero deals with a fortune-teller: nonzero when time passed.
int gypsy_chat(monster *gypsy);
