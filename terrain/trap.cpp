// The traps of the current level.
#include "terrain/trap.h"

#include "core/attrib.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/pline.h"

trap *ftrap;

trap *t_at(int x, int y) {
    for (trap *t = ftrap; t; t = t->next) {
        if (t->tx == x && t->ty == y) {
            return t;
        }
    }
    return nullptr;
}

bool uunstone() {
    hero_property &stoned = u.props[prop::stoned];
    if (!(stoned.intrinsic & PROP_TIMEOUT)) {
        return false;
    }
    stoned.intrinsic &= ~PROP_TIMEOUT;
    if (hero_hallucinating()) {
        pline("なんてことだ！%s芸術作品になれたかもしれないのに！",
              acurr(A_CHA) > 15 ? "貴重な" : "");
    } else {
        You("体が軟らかくなったような気がした！");
    }
    return true;
}
