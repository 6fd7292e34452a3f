// Stand-ins for the terrain work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// Stand-ins for the terrain work still to be built: no engravings yet.

void sense_engr_at(int x, int y, bool read_it) {
    (void)x;
    (void)y;
    (void)read_it;
}

void u_wipe_engr(int cnt) { (void)cnt; }

void check_leash(int x, int y) {
    (void)x;
    (void)y;
}

// ---- commands of terrain, traps, tools and missiles not built yet -------------------------

int dokick() {
    return cmd_not_built();
}

int doapply() {
    return cmd_not_built();
}

int doengrave() {
    return cmd_not_built();
}

int dofire() {
    return cmd_not_built();
}

int dojump() {
    return cmd_not_built();
}

int doforce() {
    return cmd_not_built();
}

int dorub() {
    return cmd_not_built();
}

int dothrow() {
    return cmd_not_built();
}

int dountrap() {
    return cmd_not_built();
}

void use_unicorn_horn(object *horn) {
    (void)horn;
}

void reset_pick() {}

void reset_trapset() {}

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

// Stand-ins for the falling and travelling objects still to come.

void impact_drop(object *missile, int x, int y, int dlev) {
    (void)missile;
    (void)x;
    (void)y;
    (void)dlev;
}

void obj_delivery() {}

// Stand-ins for the terrain work the level maker needs. Traps are recorded, because level
// making asks where they are; graves change the terrain; engravings are not kept yet.

trap *maketrap(int x, int y, int kind) {
    if (kind <= NO_TRAP || kind >= TRAPNUM) {
        return nullptr;
    }
    trap *t = t_at(x, y);
    if (!t) {
        t = new trap{};
        t->next = ftrap;
        ftrap = t;
    }
    t->tx = static_cast<int8_t>(x);
    t->ty = static_cast<int8_t>(y);
    t->kind = static_cast<uint8_t>(kind);
    t->seen = 0;
    t->once = 0;
    t->made_by_hero = 0;
    t->dst = level_id{};
    return t;
}

void deltrap(trap *t) {
    for (trap **pp = &ftrap; *pp; pp = &(*pp)->next) {
        if (*pp == t) {
            *pp = t->next;
            delete t;
            return;
        }
    }
}

void make_grave(int x, int y, const char *text) {
    (void)text;
    int8_t &ter = level.cells[x][y].terrain;
    if ((ter == TER_ROOM || ter == TER_GRAVE) && !t_at(x, y)) {
        ter = TER_GRAVE;
    }
}

void make_engr_at(int x, int y, const char *text, long time, int kind) {
    (void)x;
    (void)y;
    (void)text;
    (void)time;
    (void)kind;
}

void random_engraving(char *buf) {
    buf[0] = '\0';
}

void wipe_engr_at(int x, int y, int count) {
    (void)x;
    (void)y;
    (void)count;
}

void del_engr_at(int x, int y) {
    (void)x;
    (void)y;
}

// Stand-ins for traps, digging and water: until their code exists they do nothing, so a step
// onto a trap or into water is a plain step.

void dotrap(trap *t, unsigned trflags) {
    (void)t;
    (void)trflags;
}

int mintrap(monster *mon) {
    (void)mon;
    return 0;
}

bool lava_effects() {
    return false;
}

bool drown() {
    return false;
}

bool artifact_door(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

int use_pick_axe2(object *obj) {
    (void)obj;
    return 0;
}

void blow_up_landmine(trap *t) {
    // the mine leaves a pit
    t->kind = PIT;
}

void fill_pit(int x, int y) {
    (void)x;
    (void)y;
}

void watch_dig(monster *mtmp, int x, int y, bool zap) {
    (void)mtmp;
    (void)x;
    (void)y;
    (void)zap;
}

void b_trapped(const char *item, int bodypart) {
    (void)item;
    (void)bodypart;
}

void seetrap(trap *t) {
    t->seen = 1;
}

void bury_objs(int x, int y) {
    (void)x;
    (void)y;
}

void selftouch(const char *arg) {
    (void)arg;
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

bool float_down(long hmask, long emask) {
    hero_property &lev = u.props[prop::levitation];
    lev.intrinsic &= ~static_cast<uint32_t>(hmask);
    lev.extrinsic &= ~static_cast<uint32_t>(emask);
    return !u_has(prop::levitation);
}

// Until traps hold the hero fast, floating up only lifts the hero and says so.
int float_up() {
    flags.status_dirty = 1;
    You("ふわりと宙に浮かびあがった．");
    return 1;
}

// Until grease wears off, it only keeps the harm away, and says so for the hero's things.
void grease_protect(object *otmp, const char *ostr, monster *victim) {
    (void)ostr;
    if (victim == &youmonst) {
        pline("%sは油で守られた．", xname(otmp));
    }
}

bool unconscious() {
    return multi < 0 && u.asleep_turn != 0;
}

// Stand-in until living statues are built: the statue stays a statue, as it does when
// nothing stands on the trap.
bool activate_statue_trap(trap *t, int x, int y, bool shatter) {
    (void)t;
    (void)x;
    (void)y;
    (void)shatter;
    return false;
}

// Stand-ins until drawbridges are built: no level has one yet, so none is ever found.
bool find_drawbridge(int *x, int *y) {
    (void)x;
    (void)y;
    return false;
}

void open_drawbridge(int x, int y) {
    (void)x;
    (void)y;
}

// ---- what monsters meet on the ground

bool picking_lock(int *x, int *y) {
    *x = *y = 0;
    return false;
}
bool is_digging() {
    return false;
}
bool mdig_tunnel(monster *mon) {
    (void)mon;
    return false;
}
// No engraving is kept yet, so none can be read.
bool sengr_at(const char *text, int x, int y) {
    (void)text;
    (void)x;
    (void)y;
    return false;
}
object *get_mleash(monster *mon) {
    (void)mon;
    return nullptr;
}
bool um_dist(int x, int y, int n) {
    return std::abs(u.x - x) > n || std::abs(u.y - y) > n;
}
// Stand-ins for the traps, water and fire that objects meet, until their Parts are built:
// nothing is spoiled, burnt or shipped, no box trap fires, and stoning kills as it always must.

void instapetrify(const char *cause) {
    if (hero_resists_stoning()) {
        return;
    }
    pline("石になった．．．");
    killer_format = KILLED_BY;
    killer = cause;
    done(STONING);
}

bool chest_trap(object *box, int part, bool disarm) {
    (void)box;
    (void)part;
    (void)disarm;
    return false;
}

int delfloortrap(trap *t) {
    if (!t || t->kind == MAGIC_PORTAL || t->kind == LEVEL_TELEP || t->kind == TELEP_TRAP) {
        return 0;
    }
    if (u.trap_time && t->tx == u.x && t->ty == u.y) {
        u.trap_time = 0;
    }
    deltrap(t);
    return 1;
}

void water_damage(object *chain, bool force, bool here) {
    (void)chain;
    (void)force;
    (void)here;
}

int fire_damage(object *chain, bool force, bool here, int x, int y) {
    (void)chain;
    (void)force;
    (void)here;
    (void)x;
    (void)y;
    return 0;
}

// ---- erosion, stoning and knock-backs the fight asks about -------------------------------------

// Nothing erodes yet.
bool rust_dmg(object *otmp, const char *ostr, int type, bool print, monster *victim) {
    (void)otmp;
    (void)ostr;
    (void)type;
    (void)print;
    (void)victim;
    return false;
}

// No armour burns yet.
bool burnarmor(monster *victim) {
    (void)victim;
    return false;
}

// A monster's stoning is the statue's end at once, without the monsters' cures yet.
void minstapetrify(monster *mon, bool by_hero) {
    if ((mon->form->mresists & MR_STONE) || (mon->intrinsics & MR_STONE)) {
        return;
    }
    if (poly_when_stoned(mon->form)) {
        mon_to_stone(mon);
        return;
    }
    if (pos_in_sight(mon->x, mon->y)) {
        pline("%sは石になった．", Monnam(mon));
    }
    if (by_hero) {
        stoned = true;
        xkilled(mon, 0);
    } else {
        monstone(mon);
    }
}

// No monster wields what can stone it yet.
void mselftouch(monster *mon, const char *arg, bool byplayer) {
    (void)mon;
    (void)arg;
    (void)byplayer;
}

void mon_drain_en(monster *mon, int n) {
    mon->energy = mon->energy > n ? mon->energy - n : 0;
}

// No monster is thrown back yet: it only staggers where it stands.
void mhurtle(monster *mon, int dx, int dy, int range) {
    (void)mon;
    (void)dx;
    (void)dy;
    (void)range;
}

// Glass and the things that shatter like it break.
bool breaktest(object *obj) {
    if (obj_resists(obj, 1, 99)) {
        return false;
    }
    if (objects_material(obj->kind) == MAT_GLASS && obj->class_code != GEM_CLASS) {
        return true;
    }
    switch (obj->kind) {
    case EXPENSIVE_CAMERA:
    case EGG:
    case CREAM_PIE:
    case MIRROR:
        return true;
    default:
        return obj->class_code == POTION_CLASS;
    }
}

bool snuff_lit(object *obj) {
    if (!obj->lit) {
        return false;
    }
    end_burn(obj, true);
    return true;
}

bool tinnable(object *corpse) {
    return !corpse->eaten && !corpse->locked && corpse->species >= 0 && corpse->species < NUMMONS &&
           mons[corpse->species].cnutrit;
}

bool ship_object(object *obj, int x, int y, bool shop_floor_obj) {
    (void)obj;
    (void)x;
    (void)y;
    (void)shop_floor_obj;
    return false;
}

void hitfloor(object *obj) {
    if (level.cells[u.x][u.y].terrain == TER_ALTAR) {
        doaltarobj(obj);
    }
    dropy(obj);
}
