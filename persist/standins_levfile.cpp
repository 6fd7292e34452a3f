// Stand-in until saving the game is built: level file 0 keeps only what start-up wrote.
#include "persist/standins_levfile.h"

void savestateinlock() {}
