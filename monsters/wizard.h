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
