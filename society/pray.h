// Prayer, sacrifice and turning undead.
#pragma once

int dopray();
int dosacrifice();
int doturn();
// The name of the god of the altar under the hero.
const char *a_gname();
struct monster;
// The god of a temple priest the hero struck answers.
void ghod_hitsu(monster *priest);
