// Stand-ins for configuration work still to come that the new hero needs.
#pragma once

// read_wizkit is the configuration reader's own now.
#include "core/options.h"
