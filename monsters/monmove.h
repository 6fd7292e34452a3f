// A monster's move: where it goes, what scares it, doors and regeneration.
#pragma once

struct monster;

// True when something on (x, y) scares the monster away.
bool onscary(int x, int y, monster *mon);
