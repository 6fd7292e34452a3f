// Digging: the dig state, holes and pits, burial, graves and rotting.
#include "terrain/dig.h"

dig_state digging;
