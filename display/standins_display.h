// Stand-in the line-of-sight code needs until the object lists exist; the light sources it
// asks for are the light module's.
#pragma once

#include "display/light.h"

bool sobj_at(int otyp, int x, int y);
