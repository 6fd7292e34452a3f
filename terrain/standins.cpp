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

void use_tinning_kit(object *obj) {
    (void)obj;
    tool_not_built();
}

void use_grease(object *obj) {
    (void)obj;
    tool_not_built();
}

void use_stone(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_leaf(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_horn_of_plenty(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_spoon(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_fire_mode(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_grenade(object *obj) {
    (void)obj;
    tool_not_built();
}

int apply_camera(object *obj) {
    (void)obj;
    return cmd_not_built();
}

int apply_towel(object *obj) {
    (void)obj;
    return cmd_not_built();
}

void apply_eye_cover(object *obj) {
    (void)obj;
    tool_not_built();
}

void apply_medical_kit(object *obj) {
    (void)obj;
    tool_not_built();
}

int apply_stethoscope(object *obj) {
    (void)obj;
    return cmd_not_built();
}

void apply_tin_opener(object *obj) {
    (void)obj;
    tool_not_built();
}

// Stand-ins for the terrain work still to be built: no engravings yet.

// ---- commands of terrain, traps, tools and missiles not built yet -------------------------

int dorub() {
    return cmd_not_built();
}

// A monster's horn (none) cures nothing yet; the hero's says it cannot be used yet.
void use_unicorn_horn(object *horn) {
    if (horn) {
        tool_not_built();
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

// Stand-in until living statues are built: the statue stays a statue, as it does when
// nothing stands on the trap.
// Stand-ins until drawbridges are built: no level has one yet, so none is ever found.
// ---- what monsters meet on the ground

// A corpse whole enough to go into a tin, until tinning is built.
bool tinnable(object *corpse) {
    return !corpse->eaten && !corpse->locked && corpse->species >= 0 && corpse->species < NUMMONS &&
           mons[corpse->species].cnutrit;
}

// ---- digging beams, holes, locking magic, broken wands and breaking: still to come

