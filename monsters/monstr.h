// The difficulty of each species, used to choose monsters fit for a level.
#pragma once

#include <cstdint>

#include "monsters/monst.h"

extern const std::int32_t monstr[NUM_SPECIES];

// Start-up hook of the difficulty table; the table is fixed data.
void monstr_init();
