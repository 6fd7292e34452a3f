// Stand-ins for hero-movement work still to come: pickup and teleporting; the movement and
// track headers come along for the callers.
#pragma once

#include "hero/kelm.h"
#include "hero/track.h"

int pickup(int what);
void tele();
bool next_to_u();
