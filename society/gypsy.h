// The fortune-teller and her card games.
#pragma once

struct monster;

// Readies a fortune-teller (peaceful, awake, her counters cleared).
void gypsy_init(monster *gypsy);
