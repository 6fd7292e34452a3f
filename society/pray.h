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
struct monster;
// The god of a temple priest the hero struck answers.
void ghod_hitsu(monster *priest);
