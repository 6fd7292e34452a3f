// Stand-ins for monster work still to come: turns, pets, the amulet, the arch-enemy.
#pragma once

#include "monsters/makemon.h"

int movemon();
int mcalcmove(monster *mon);
void mcalcdistress();
monster *makedog();
void mnexto(monster *mon);
void amulet();
void intervene();
void you_were();
