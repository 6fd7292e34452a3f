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

void ckmailstatus() {}

void decl_init() {}

// Stand-ins for the timer queue and burning lights that the map display needs.


// Stand-ins for the timer callbacks of burning lights, eggs, fuses and temporary polymorphs.


void unpoly_mon(void *arg, long timeout) {}

void unpoly_obj(void *arg, long timeout) {}

void cleanup_unpoly(void *arg, long timeout) {}

// ---- lights that burn and forms that change for a while


int mon_spec_poly(monster *mon, species *type, long when, bool polyspot, bool transform_msg,
                  bool system_shape, bool your_fault) {
    (void)mon;
    (void)type;
    (void)when;
    (void)polyspot;
    (void)transform_msg;
    (void)system_shape;
    (void)your_fault;
    return 0;
}


// ---- temporary forms and burning lights the fight asks about -----------------------------------

// No monster changes form for a while yet.
int mon_poly(monster *mon, bool your_fault, const char *change_fmt) {
    (void)mon;
    (void)your_fault;
    (void)change_fmt;
    return 0;
}


// Stand-in until the mail daemon delivers: no letter has a text yet.
void readmail(object *scroll) {
    (void)scroll;
    pline("しかし，手紙の文字はまだこの世界に届かない．");
}
