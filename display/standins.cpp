// Stand-ins for the display work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "core/cmd.h"
#include "display/detect.h"
#include "display/objnam.h"
#include "display/pager.h"
#include "dungeon/mkobj.h"
#include "display/pline.h"

// ---- clairvoyance and searching: nothing is sensed yet ------------------------------------

void do_vicinity_map() {}

// ---- the wish parser: until wishes are understood every description makes nothing ----------

object *readobjnam(char *text, object *no_wish, bool from_user) {
    (void)text;
    (void)no_wish;
    (void)from_user;
    return const_cast<object *>(&zeroobj);
}

// The hero's probing report is still to come.
void ustatusline() {
    pline("あなた自身を探査したが，探査の術はまだこの世界にない．");
}
