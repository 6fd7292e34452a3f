// Stand-ins for the game-core work still to be built. Each does the neutral thing its
// callers expect, so start-up and the turn loop run end to end.
#include "core/standins.h"

#include <cstring>

#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/role.h"
#include "display/drawing.h"
#include "combat/standins.h"
#include "display/jlib.h"
#include "machine/host.h"
#include "platform/standins_core.h"
#include "platform/windows.h"

void ckmailstatus() {}

void add_debug_extended_commands() {}

void sanity_check() {}

void decl_init() {}
