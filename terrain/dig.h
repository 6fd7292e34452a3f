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
int use_pick_axe2(object *obj);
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
