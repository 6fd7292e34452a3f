// Stand-ins for the society work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "society/gypsy.h"
#include "society/pray.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "society/sounds.h"
#include "society/vault.h"

// Stand-ins for the quest, sounds and vault work still to be built.

void dosounds() {}
void invault() {}

// ---- the special movers and the quest's monsters

int gd_move(monster *guard) {
    (void)guard;
    return -1;
}

// ---- the end of a game: no vault guard exists yet to settle with ------------------------------

void paygd() {}

// ---- what the fight asks of the vault, the quest and the gods ----------------------------------

// No vault guard leaves a fake corridor yet: it may die at once.
bool grddead(monster *guard) {
    (void)guard;
    return true;
}

