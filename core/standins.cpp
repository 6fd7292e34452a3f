// Stand-ins for the core work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdint>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/mail.h"
#include "core/options.h"
#include "core/timeout.h"
#include "display/light.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"

// Start-up and the turn loop run end to end on these.

void decl_init() {}

// Stand-ins for the timer queue and burning lights that the map display needs.

// Stand-ins for the timer callbacks of burning lights, eggs, fuses and temporary polymorphs.

// ---- lights that burn and forms that change for a while

// ---- temporary forms and burning lights the fight asks about -----------------------------------
