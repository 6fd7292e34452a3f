// Stand-in for the delayed cause of death that the end of a game keeps.
#include "persist/standins_timers.h"

const char *delayed_killer = nullptr;
