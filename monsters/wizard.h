// The arch-enemy who guards the special amulet, and the monsters that covet it.
#pragma once

struct monster;

// The special amulet's effects on its bearer, once a turn.
void amulet();
// The arch-enemy's interventions once he is dead and risen again.
void intervene();
void resurrect();
void aggravate();
bool mon_has_amulet(monster *mon);
// A covetous monster's tactics toward what it wants; its result is not used by the turn.
int tactics(monster *mon);
// The arch-enemy and the like curse the hero.
void cuss(monster *mon);
// The arch-enemy has died.
void wizdead();
