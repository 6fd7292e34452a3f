// Monster missiles: volleys, flights, and what they hit.
#include "monsters/mthrowu.h"

#include <cstdio>
#include <cstring>

#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "persist/end.h"

volley_count m_shot = {0, 0, 0, false};

object *m_carrying(monster *mon, int kind) {
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->kind == kind) {
            return o;
        }
    }
    return nullptr;
}

namespace {

// The end of a hit message by how hard it hit.
const char *exclam(int force) {
    return force < 0 ? "？" : force <= 4 ? "．" : "！";
}

// A form that silver burns: a lycanthrope, vampire or demon, the shade, or an imp but the tengu.
bool hates_silver(const species *ptr) {
    return (ptr->flags2 & (M2_WERE | M2_VAMPIRE | M2_DEMON)) || ptr == &mons[PM_SHADE] ||
           (ptr->mlet == S_IMP && ptr != &mons[PM_TENGU]);
}

} // namespace

int thitu(int tlev, int dam, object *obj, const char *name) {
    static char death[2][OBJ_NAME_BUFSZ + 32];
    static int slot = 0;
    char shown[OBJ_NAME_BUFSZ];
    int form = KILLED_BY;
    if (!name && !obj) {
        panic("thitu: name & obj both null?");
    }
    char *kbuf = death[slot];
    slot ^= 1;
    if (name) {
        std::snprintf(shown, sizeof shown, "%s", name);
        std::snprintf(kbuf, sizeof death[0], "%sに当たって", name);
        form = KILLED_BY_AN;
    } else {
        std::snprintf(shown, sizeof shown, "%s",
                      obj->quantity > 1 ? doname(obj) : mshot_xname(obj));
        std::snprintf(kbuf, sizeof death[0], "%sに当たって", killer_xname(obj));
    }
    const bool plain = hero_blind() || !flags.verbose;
    if (u.ac + tlev <= rnd(20)) {
        if (plain) {
            pline("何かがあなたをかすめた．");
        } else {
            pline("もう少しで%sが命中するところだった！", shown);
        }
        return 0;
    }
    if (plain) {
        pline("何かがあなたに命中した！");
    } else {
        pline("%sがあなたに命中した%s", shown, exclam(dam));
    }
    if (obj && objects_material(obj->kind) == MAT_SILVER && hates_silver(youmonst.form)) {
        dam += rnd(20);
        pline("銀があなたの肉体を焦がした！");
        exercise(A_CON, false);
    }
    if (obj && obj->kind == ACID_VENOM) {
        if (u_has(prop::acid_resistance) || (youmonst.form->mresists & MR_ACID)) {
            pline("あなたは傷つかないようだ．");
            return 1;
        }
        pline("酸で焼かれた！");
    }
    if (u_has(prop::half_physical_damage)) {
        dam = (dam + 1) / 2;
    }
    losehp(dam, kbuf, form);
    exercise(A_STR, false);
    return 1;
}
