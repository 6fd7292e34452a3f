// Stand-ins for the display work still to be built: clairvoyance and searching. The map
// display and line of sight are built; their headers come along for the callers.
#pragma once

#include "display/display.h"
#include "display/vision.h"

void do_vicinity_map();
int dosearch0(int aflag);
