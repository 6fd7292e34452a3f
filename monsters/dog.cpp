// Pets: making the starting pet, taming, and the monsters that follow the hero between levels.
#include "monsters/dog.h"

monster *migrating_mons = nullptr;
monster *mydogs = nullptr;
