// Stand-ins for the ball and chain, riding, dropping and placement: nobody is chained or
// ridden yet, nothing falls into pools, and corpses stay dead.
#include "hero/standins_move.h"

#include "core/decl.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"

// Gives the hero's step neutral answers about ball, floor and corpses, and keeps the monster grid.
// rloc_to empties a monster's old cell and passes it to place_monster, which writes the new cell
// and the monster's own coordinates together; goodpos reads the same grid.
bool in_steed_dismounting = false;

bool drag_ball(int x, int y, int *bc_control, int *ballx, int *bally, int *chainx, int *chainy,
               bool *cause_delay, bool allow_drag) {
    (void)x;
    (void)y;
    (void)ballx;
    (void)bally;
    (void)chainx;
    (void)chainy;
    (void)allow_drag;
    *bc_control = 0;
    *cause_delay = false;
    // The ball and chain positions are not written, so they hold whatever the caller put there.
    return true;
}

void move_bc(int before, int control, int ballx, int bally, int chainx, int chainy) {
    (void)before;
    (void)control;
    (void)ballx;
    (void)bally;
    (void)chainx;
    (void)chainy;
}

void dismount_steed(int reason) {
    (void)reason;
    u.steed = nullptr;
}

void exercise_steed() {}

bool flooreffects(object *obj, int x, int y, const char *verb) {
    (void)obj;
    (void)x;
    (void)y;
    (void)verb;
    return false;
}

bool boulder_hits_pool(object *obj, int rx, int ry, bool pushing) {
    (void)obj;
    (void)rx;
    (void)ry;
    (void)pushing;
    return false;
}

bool revive_corpse(object *corpse, bool moldy) {
    (void)corpse;
    (void)moldy;
    return false;
}

void rloc_to(monster *mon, int x, int y) {
    // Clears the cell only if it still points at this monster, so another occupant is not wiped
    // out.
    if (level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
    }
    place_monster(mon, x, y);
}

// No level teleport is built: the boulder's draw is the current depth.
int random_teleport_level() {
    return depth(&u.level_now);
}

bool goodpos(int x, int y, monster *mon, unsigned flags) {
    (void)flags;
    // Indexes the grid unchecked; x and y must lie on the map.
    monster *there = level.monster_grid[x][y];
    // A monster's own square counts as free for it, but the hero's square never does.
    return ACCESSIBLE(level.cells[x][y].terrain) && (!there || there == mon) &&
           !(x == u.x && y == u.y);
}

void place_monster(monster *mon, int x, int y) {
    if (mon == u.steed) {
        impossible("placing %s onto map?", "steed");
        return;
    }
    // A guard without hit points is still accepted at (0, 0).
    if (mon->hp <= 0 && !(mon->is_guard && x == 0 && y == 0)) {
        impossible("placing %s onto map?", "defunct monster");
        return;
    }
    mon->x = static_cast<int8_t>(x);
    mon->y = static_cast<int8_t>(y);
    level.monster_grid[x][y] = mon;
}
