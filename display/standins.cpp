// Stand-ins for the display work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "core/cmd.h"
#include "display/detect.h"
#include "display/pager.h"
#include "display/do_name.h"
#include "dungeon/mkobj.h"
#include "display/pline.h"
#include "hero/invent.h"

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

// Detection is not built yet: nothing shows, the hero feels it and the detector is spent.
namespace {
int detect_nothing(object *obj) {
    You("奇妙な感じがした．");
    if (!obj) {
        return 1; // no detector to spend: a fountain's or a spell's sense
    }
    if (obj->place == OBJ_INVENT) {
        useup(obj);
    } else if (obj->place == OBJ_FLOOR) {
        useupf(obj, 1);
    }
    return 1;
}
} // namespace

int monster_detect(object *otmp, int mclass) {
    (void)mclass;
    return detect_nothing(otmp);
}

int object_detect(object *detector, int class_code) {
    (void)class_code;
    return detect_nothing(detector);
}

// Magic mapping is not built yet: the image fades before the map is drawn.
void do_mapping() {
    pline("しかしそのイメージはすぐに薄れてしまった．");
}
