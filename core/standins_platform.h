// Stand-ins for the status-line and option services the terminal port calls.
#pragma once

#include "core/options.h" // pl_character

#include "core/botl.h"      // shorten_bot2
