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
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"
#include "society/shk.h"

// ---- the apply command's handlers still to come: each says so and uses no turn ----------------

namespace {

// The tool's own use is not built yet: said on the message line, and the turn is not spent.
void tool_not_built() {
    (void)cmd_not_built();
    flags.turn_used = 0;
}

} // namespace

void light_cocktail(object *obj) {
    (void)obj;
    tool_not_built();
}

void use_lamp(object *obj) {
    (void)obj;
    tool_not_built();
}

void use_candle(object **candle) {
    (void)candle;
    tool_not_built();
}

void use_candelabrum(object *obj) {
    (void)obj;
    tool_not_built();
}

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

int do_break_wand(object *obj) {
    (void)obj;
    return cmd_not_built();
}

int use_pick_axe(object *obj) {
    (void)obj;
    return cmd_not_built();
}

void apply_lightsaber(object *obj) {
    (void)obj;
    tool_not_built();
}

int apply_torch(object *obj) {
    (void)obj;
    return cmd_not_built();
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

void apply_figurine(object **figurine) {
    (void)figurine;
    tool_not_built();
}

void apply_tin_opener(object *obj) {
    (void)obj;
    tool_not_built();
}

// Stand-ins for the terrain work still to be built: no engravings yet.

void check_leash(int x, int y) {
    (void)x;
    (void)y;
}

// ---- commands of terrain, traps, tools and missiles not built yet -------------------------

int doengrave() {
    return cmd_not_built();
}

int dorub() {
    return cmd_not_built();
}

// A monster's horn (none) cures nothing yet; the hero's says it cannot be used yet.
void use_unicorn_horn(object *horn) {
    if (horn) {
        tool_not_built();
    }
}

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

void make_grave(int x, int y, const char *text) {
    (void)text;
    int8_t &ter = level.cells[x][y].terrain;
    if ((ter == TER_ROOM || ter == TER_GRAVE) && !t_at(x, y)) {
        ter = TER_GRAVE;
    }
}

// Stand-ins for traps, digging and water: until their code exists they do nothing, so a step
// onto a trap or into water is a plain step.

int use_pick_axe2(object *obj) {
    (void)obj;
    return 0;
}

void watch_dig(monster *mtmp, int x, int y, bool zap) {
    (void)mtmp;
    (void)x;
    (void)y;
    (void)zap;
}

void bury_objs(int x, int y) {
    (void)x;
    (void)y;
}

// Walls marked non-diggable refuse; everything else may be dug.
bool may_dig(int x, int y) {
    const map_cell &c = level.cells[x][y];
    return !((IS_STWALL(c.terrain) || IS_TREE(c.terrain)) && (c.info & W_NONDIGGABLE));
}

// Stand-ins for the terrain work the timers and countdowns call.

void rot_organic(void *arg, long timeout) {}

void rot_corpse(void *arg, long timeout) {}

void fig_transform(void *arg, long timeout) {}

// Stand-in until living statues are built: the statue stays a statue, as it does when
// nothing stands on the trap.
// Stand-ins until drawbridges are built: no level has one yet, so none is ever found.
// ---- what monsters meet on the ground

bool is_digging() {
    return false;
}
bool mdig_tunnel(monster *mon) {
    (void)mon;
    return false;
}
object *get_mleash(monster *mon) {
    (void)mon;
    return nullptr;
}
// Stand-ins for lights and leashes that the traps and water call: no light is put out or lit
// by them yet, and no leash is ever tied.

bool snuff_lit(object *obj) {
    if (!obj->lit) {
        return false;
    }
    end_burn(obj, true);
    return true;
}
// A corpse whole enough to go into a tin, until tinning is built.
bool tinnable(object *corpse) {
    return !corpse->eaten && !corpse->locked && corpse->species >= 0 && corpse->species < NUMMONS &&
           mons[corpse->species].cnutrit;
}


bool catch_lit(object *obj) {
    (void)obj;
    return false;
}

int number_leashed() {
    return 0;
}

// Stand-in for burial: nothing is buried yet, so nothing comes back up.
void unearth_objs(int x, int y) {
    (void)x;
    (void)y;
}

object *bury_an_obj(object *obj) {
    object *next = obj->link.next_here;
    obj_extract_self(obj);
    add_to_buried(obj);
    return next;
}

// ---- digging beams, holes, locking magic, broken wands and breaking: still to come

bool dighole(bool pit_only) {
    (void)pit_only;
    pline("光線は床を一瞬照らしたが，この世界ではまだ床に穴は開かない．");
    return false;
}

bool dig_check(monster *madeby, bool verbose, int x, int y) {
    (void)madeby;
    (void)verbose;
    (void)x;
    (void)y;
    return false;
}

void digactualhole(int x, int y, monster *madeby, int ttyp) {
    (void)x;
    (void)y;
    (void)madeby;
    (void)ttyp;
}

// A wand that breaks only crumbles yet: its charges go nowhere.
void wand_explode(object *obj, bool hero_broke) {
    (void)hero_broke;
    pline("しかし，何も起きなかった．．．");
    if (obj->place == OBJ_INVENT) {
        useup(obj);
    } else {
        if (obj->place != OBJ_FREE) {
            obj_extract_self(obj);
        }
        obfree(obj, nullptr);
    }
}

// No leash holds a monster yet.
void o_unleash(object *leash) {
    leash->species = 0;
}
