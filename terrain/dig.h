// Digging: the dig state, holes and pits, burial, graves and rotting.
#pragma once

#include <cstdint>

#include "core/hero.h" // level_id

struct monster;
struct object;

// The hero's dig state, shared by digging with a tool and chewing.
struct dig_state {
    int effort;
    level_id level;
    int8_t x, y;
    bool down;
    bool chew;
    bool warned;
    bool quiet;
    long lastdigtime;
};
extern dig_state digging;

// Applies a pick-axe or mattock: asks a direction and starts digging; 1 when time passed.
int use_pick_axe(object *obj);
// Digs in the hero's chosen direction (u.dx, u.dy, u.dz) with the wielded tool.
int use_pick_axe2(object *obj);
// The digging occupation: one turn's effort; nonzero to go on.
int dig();
// What obj can dig at (x, y): 0 nothing, 1 rock, 2 statue, 3 boulder, 4 door, 5 tree.
int dig_typ(object *obj, int x, int y);
// Turns before the hero's dig down in a shop goes through; -1 when not digging in one.
int holetime();
// A wall dug through: room floor on a maze level, corridor in a cave outside a town, else a
// doorway with no door.
void open_dug_wall(int x, int y);
// Digging tools: picks (pick-axe, mattock) and axes.
bool is_pick(const object *obj);
bool is_axe(const object *obj);
void watch_dig(monster *mtmp, int x, int y, bool zap);
// Whether the square may be dug (undiggable stone and walls refuse).
bool may_dig(int x, int y);

// ---- burial, graves and rotting
void bury_objs(int x, int y);
// Buries one floor object; the object that followed it in its pile.
object *bury_an_obj(object *obj);
// Turns floor or a grave without a trap into a grave (with its headstone text).
void make_grave(int x, int y, const char *text);
void rot_organic(void *arg, long timeout);
void rot_corpse(void *arg, long timeout);
// True while the hero is digging.
bool is_digging();
// A tunnelling monster digs through its square; true when it died of it.
bool mdig_tunnel(monster *mon);

// Buried objects at (x, y) come back to the floor.
void unearth_objs(int x, int y);
// The digging beam of a wand or spell in the hero's direction.
void zap_dig();
// A rock from the ceiling strikes the hero's head (a metal helmet softens it) and lands there.
void rock_hits_hero();
// Digs down at the hero's square (pit_only: never a hole); false when refused.
bool dighole(bool pit_only);
// Whether a hole may be dug down at (x, y).
bool dig_check(monster *madeby, bool verbose, int x, int y);
// A pit or hole at (x, y) with its effects on whoever stands there.
void digactualhole(int x, int y, monster *madeby, int ttyp);
// What flows into a hole dug at (x, y): room floor (nothing), pool, moat or lava.
int fillholetyp(int x, int y);
// The ceiling falls around the hero (rockit) or the cave grows.
void mkcavearea(bool rockit);
// The grave at the hero's square is dug up.
void dig_up_grave();
// The hero stands on the Plane of Earth.
bool on_earth_level();
