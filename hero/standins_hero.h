// Stand-ins for inventory and burden work still to come that the new hero needs.
#pragma once

#include <cstdint>

#include "hero/kelm.h"

#include "hero/invent.h" // addinv

struct object;

// Gold inside carried containers.
int32_t hidden_gold();
