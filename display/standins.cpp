// Stand-ins for the display work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "core/cmd.h"
#include "display/detect.h"
#include "display/pager.h"
#include "display/do_name.h"
#include "dungeon/mkobj.h"
#include "display/pline.h"

// ---- clairvoyance and searching: nothing is sensed yet ------------------------------------

void do_vicinity_map() {}

// ---- probe reports: the monster's name until its state can be read out ----------------------

void mstatusline(monster *mon) {
    pline("%sを探査したが，状態を読み取る術はまだこの世界にない．", mon_nam(mon));
}

// The hero's probing report is still to come.
void ustatusline() {
    pline("あなた自身を探査したが，探査の術はまだこの世界にない．");
}
