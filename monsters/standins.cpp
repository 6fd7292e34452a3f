// Stand-ins for the monsters work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/decl.h"
#include "core/kelmlib.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mplayer.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"

// Stand-ins for the monster work still to be built: the level has no monsters yet.

int movemon() {
    return 0;
}

int mcalcmove(monster *mon) {
    (void)mon;
    return NORMAL_SPEED;
}

void mcalcdistress() {}

monster *makemon(species *ptr, int x, int y, int mmflags) {
    (void)ptr;
    (void)x;
    (void)y;
    (void)mmflags;
    return nullptr;
}

monster *makedog() {
    return nullptr;
}

void mnexto(monster *mon) { (void)mon; }

void amulet() {}
void intervene() {}
void you_were() {}

void aggravate() {}

void setmangry(monster *mon) {
    mon->peaceful = 0;
}

// Stand-ins for the long worm's tail and the lists of monsters off the level.

// No worm has segments until the long worm is built.
void see_wsegs(monster *worm) {
    (void)worm;
}

// Stand-ins for monster-generation work still to come: nothing is cached yet.

void reset_rndmonst(int mndx) {
    (void)mndx;
}

// Stand-ins for monster work still to come that a level change calls.

void keepdogs(bool pets_only) {
    (void)pets_only;
}

void losedogs() {}

void update_mlstmv() {}

void kill_genocided_monsters() {}

void resurrect() {}

void create_mplayers(int num, bool special) {
    (void)num;
    (void)special;
}

void mon_catchup_elapsed_time(monster *mon, long turns) {
    (void)mon;
    (void)turns;
}

void restore_cham(monster *mon) {
    (void)mon;
}

// Stand-ins for the monster work the level maker needs: no species is chosen yet, so callers
// fall back to a random monster.

species *mkclass(int mclass, int flags) {
    (void)mclass;
    (void)flags;
    return nullptr;
}

species *ndemon(int alignment) {
    (void)alignment;
    return nullptr;
}

void set_mimic_sym(monster *mon) {
    (void)mon;
}

void set_malign(monster *mon) {
    (void)mon;
}

// Stand-ins for monster code: no traps or water act on monsters yet.

bool minliquid(monster *mon) {
    (void)mon;
    return false;
}

void seemimic(monster *mon) {
    mon->appearance_kind = 0;
    mon->appearance = 0;
}

int curr_mon_load(monster *mon) {
    int load = 0;
    for (object *o = mon->inventory; o; o = o->next) {
        load += static_cast<int>(o->total_weight);
    }
    return load;
}

void abuse_dog(monster *mon) {
    (void)mon;
}

bool onscary(int x, int y, monster *mon) {
    (void)x;
    (void)y;
    (void)mon;
    return false;
}

// Stand-in for the long worm question that monster names need.

// No worm segments are tracked yet, so none is known to be in view.
bool worm_known(monster *worm) {
    (void)worm;
    return false;
}

// Stand-ins for monster work still to come that objects need. No level-based choice of
// species exists yet, so callers fall back on their own draw.

species *rndmonst() {
    return nullptr;
}

int undead_to_corpse(int mndx) {
    return mndx;
}

int can_be_hatched(int mndx) {
    (void)mndx;
    return -1;
}

bool dead_species(int mndx, bool egg) {
    (void)egg;
    if (mndx < 0 || mndx >= NUMMONS) {
        return false;
    }
    return (mvitals[mndx].mvflags & G_EXTINCT) != 0;
}

bool mon_has_amulet(monster *mon) {
    (void)mon;
    return false;
}
// Stand-in for waking the monsters near the hero after a loud noise.

void wake_nearby() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && dist2(u.x, u.y, m->x, m->y) < u.exp_level * 20) {
            m->asleep = 0;
        }
    }
}

// Stand-in for waking the monsters near a loud noise somewhere on the level.

void wake_nearto(int x, int y, int distance) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && dist2(x, y, m->x, m->y) < distance) {
            m->asleep = 0;
        }
    }
}

// Stand-ins for the monster life cycle that renaming a monster needs.

void replmon(monster *old_mon, monster *new_mon) {
    for (monster **link = &level.monster_list; *link; link = &(*link)->next) {
        if (*link == old_mon) {
            *link = new_mon;
            break;
        }
    }
    int x = old_mon->x;
    int y = old_mon->y;
    if (x >= 0 && x < COLNO && y >= 0 && y < ROWNO && level.monster_grid[x][y] == old_mon) {
        level.monster_grid[x][y] = new_mon;
    }
    if (u.steed == old_mon) {
        u.steed = new_mon;
    }
    for (object *o = new_mon->inventory; o; o = o->next) {
        o->link.carrier = new_mon;
    }
    std::free(old_mon);
}

// ---- monster inventories: no kits are given yet; what a monster picks up goes into its pack

object *mongets(monster *mon, int kind) {
    (void)mon;
    (void)kind;
    return nullptr;
}

int mpickobj(monster *mon, object *obj) {
    return add_to_minv(mon, obj);
}

// Stand-ins for the monster list upkeep the special levels need.

void dmonsfree() {}

// Takes the monster off the map and out of the level's list and frees it.
void mongone(monster *mon) {
    if (mon->x >= 0 && mon->x < COLNO && mon->y >= 0 && mon->y < ROWNO &&
        level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
    }
    for (monster **p = &level.monster_list; *p; p = &(*p)->next) {
        if (*p == mon) {
            *p = mon->next;
            break;
        }
    }
    discard_minvent(mon);
    std::free(mon);
}

int mnearto(monster *mon, int x, int y, bool move_other) {
    (void)move_other;
    if (level.monster_grid[x][y] && level.monster_grid[x][y] != mon) {
        return 0;
    }
    mon->x = static_cast<int8_t>(x);
    mon->y = static_cast<int8_t>(y);
    level.monster_grid[x][y] = mon;
    return 1;
}

// Player-monsters are made as plain monsters of their species until their kit is built.
monster *mk_mplayer(species *ptr, int x, int y, bool special) {
    (void)special;
    return makemon(ptr, x, y, 0);
}
