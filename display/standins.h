// Stand-ins for the display work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include "display/display.h"
#include "display/do_name.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/vision.h"

// Stand-ins for the display work still to be built: clairvoyance and searching. The map
// display and line of sight are built; their headers come along for the callers.

void do_vicinity_map();
int dosearch0(int aflag);

// Stand-ins for searching, looking, naming and help: handlers the command table names.

int dosearch();
int do_mname();
int ddocall();
int dohelp();
int dohistory();
int dowhatis();
int dowhatdoes();
int doquickwhatis();
int doidtrap();
// The explanation of a command key, written into buf; null when the key has none.
const char *dowhatdoes_core(char key, char *buf);
// Lets the player pick a map square starting at (*x, *y); negative when cancelled.
int getpos(int *x, int *y, bool force, const char *goal);

// Stand-ins for display work still to come that objects need: renaming object records.

struct object;
struct monster;

// A new record with the given extra data and name (either may be null to keep the old one);
// the old record is freed.
object *realloc_obj(object *obj, int extra_length, const void *extra, int name_length,
                    const char *name);
object *oname(object *obj, const char *name);

// Stand-ins for the wish parser still to come, which the debug kit reads its lines with.

struct object;

// Until wishes are understood every description gives the empty result (nothing is made).
object *readobjnam(char *text, object *no_wish, bool from_user);
