// Stand-ins for the map-display services the terminal port calls: now the map display's own.
#pragma once

#include "display/display.h"
