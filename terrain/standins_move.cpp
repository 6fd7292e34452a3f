// Stand-ins for traps, digging and water: until their code exists they do nothing, so a step
// onto a trap or into water is a plain step.
#include "terrain/standins_move.h"
#include "core/hero.h"
#include "dungeon/level.h"
#include "terrain/trap.h"

dig_state digging;

void dotrap(trap *t, unsigned flags) {
    (void)t;
    (void)flags;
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

bool is_db_wall(int x, int y) {
    return level.cells[x][y].terrain == TER_DRAWBRIDGE_WALL;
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

void water_friction() {}

// Walls marked non-diggable refuse; everything else may be dug.
bool may_dig(int x, int y) {
    const map_cell &c = level.cells[x][y];
    return !((IS_STWALL(c.terrain) || IS_TREE(c.terrain)) && (c.info & W_NONDIGGABLE));
}

// Only plain ground is told apart until the terrain words exist.
const char *surface(int x, int y) {
    (void)x;
    (void)y;
    return "地面";
}

const char *ceiling(int x, int y) {
    (void)x;
    (void)y;
    return "天井";
}
