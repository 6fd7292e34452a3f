// Stand-ins for the terrain work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// ---- the apply command's handlers still to come: each says so and uses no turn ----------------

namespace {

// The tool's own use is not built yet: said on the message line, and the turn is not spent.
void tool_not_built() {
    (void)cmd_not_built();
    flags.turn_used = 0;
}

} // namespace

void use_whistle(object *obj) {
    (void)obj;
    tool_not_built();
}

void use_magic_whistle(object *obj) {
    (void)obj;
    tool_not_built();
}

int use_mirror(object *obj) {
    (void)obj;
    return cmd_not_built();
}

void use_bell(object **bell) {
    (void)bell;
    tool_not_built();
}

int use_whip(object *obj) {
    (void)obj;
    return cmd_not_built();
}

int use_grapple(object *obj) {
    (void)obj;
    return cmd_not_built();
}

int use_cream_pie(object *obj) {
    (void)obj;
    return cmd_not_built();
}

int use_pole(object *obj) {
    (void)obj;
    return cmd_not_built();
}

void use_leash(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_figurine(object **figurine) {
    (void)figurine;
    tool_not_built();
}

// Stand-ins for the terrain work still to be built: no engravings yet.

void check_leash(int x, int y) {
    (void)x;
    (void)y;
}

// ---- commands of terrain, traps, tools and missiles not built yet -------------------------

// Stand-in for the leash work still to come: no leash can be tied yet.

bool leash_attached(object *leash) {
    (void)leash;
    return false;
}

bool next_to_u() {
    return true;
}

void m_unleash(monster *mon, bool feedback) {
    (void)feedback;
    mon->leashed = 0;
}

void unleash_all() {
    for (monster *m = level.monster_list; m; m = m->next) {
        m->leashed = 0;
    }
}

// Stand-ins for the falling and travelling objects still to come.

// Stand-ins for the terrain work the level maker needs. Traps are recorded, because level
// making asks where they are; graves change the terrain; engravings are not kept yet.

// Stand-ins for traps, digging and water: until their code exists they do nothing, so a step
// onto a trap or into water is a plain step.

// Walls marked non-diggable refuse; everything else may be dug.
bool may_dig(int x, int y) {
    const map_cell &c = level.cells[x][y];
    return !((IS_STWALL(c.terrain) || IS_TREE(c.terrain)) && (c.info & W_NONDIGGABLE));
}

// Stand-ins for the terrain work the timers and countdowns call.

void fig_transform(void *arg, long timeout) {}

// Stand-in until living statues are built: the statue stays a statue, as it does when
// nothing stands on the trap.
// Stand-ins until drawbridges are built: no level has one yet, so none is ever found.
// ---- what monsters meet on the ground

object *get_mleash(monster *mon) {
    (void)mon;
    return nullptr;
}
// Stand-ins for leashes that the traps and water call: no leash is ever tied.

int number_leashed() {
    return 0;
}

// ---- digging beams, holes, locking magic, broken wands and breaking: still to come

// No leash holds a monster yet.
void o_unleash(object *leash) {
    leash->species = 0;
}
