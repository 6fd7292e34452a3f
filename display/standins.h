// Stand-ins for the display work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/vision.h"

// Stand-ins for the display work still to be built: clairvoyance and searching. The map
// display and line of sight are built; their headers come along for the callers.

void do_vicinity_map();
int dosearch0(int aflag);

// Stand-ins for searching, looking, naming and help: handlers the command table names.

int dosearch();
int dohelp();
int dohistory();
int dowhatis();
int dowhatdoes();
int doquickwhatis();
int doidtrap();
// The explanation of a command key, written into buf; null when the key has none.
const char *dowhatdoes_core(char key, char *buf);

// Stand-ins for the wish parser still to come, which the debug kit reads its lines with.

struct object;

// Until wishes are understood every description gives the empty result (nothing is made).
object *readobjnam(char *text, object *no_wish, bool from_user);
