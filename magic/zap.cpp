// Zapping, beams and rays, and the small shared rules of magic against creatures: here the hit
// and miss messages of missiles and beams.
#include "magic/zap.h"

#include "core/decl.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "hero/kelm.h"

namespace {

// The hero sees where the beam is, or sees or senses the monster there.
bool hit_noticed(monster *mon) {
    return pos_in_sight(bhitpos.x, bhitpos.y) || canspotmon(mon);
}

} // namespace

const char *exclam(int force) {
    return force < 0 ? "？" : force <= 4 ? "．" : "！";
}

void hit(const char *str, monster *mon, const char *force) {
    if ((hit_noticed(mon) || (u_swallowed() && mon == u.holder)) && flags.verbose) {
        pline("%sは%sに命中した%s", The(str), mon_nam(mon), force);
    } else {
        pline("%sは何かに命中した．", The(str));
    }
}

void miss(const char *str, monster *mon) {
    pline("%sは%sからはずれた．", The(str),
          hit_noticed(mon) && flags.verbose ? mon_nam(mon) : "何者か");
}
