// Prayer, sacrifice and turning undead.
#pragma once

int dopray();
// The god of the altar at x, y is angered by the hero's sitting on it.
void altar_wrath(int x, int y);
// How many of the hero's troubles prayer could not fix (only the major ones: major true).
int unfixable_trouble_count(bool major);
int dosacrifice();
int doturn();
// The name of the god of the altar under the hero.
const char *a_gname();
// The displayed name of the role's god of an alignment (1 lawful, 0 neutral, -1 chaotic,
// -128 unaligned), and of the hero's own god.
const char *align_gname(int alignment);
const char *u_gname();
// Works out how a prayer would go; with praying false it only tells (1) whether a prayer now
// would be answered favourably.
int can_pray(bool praying);
struct monster;
// The god of a temple priest the hero struck answers.
void ghod_hitsu(monster *priest);
