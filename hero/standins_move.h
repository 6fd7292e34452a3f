// Stand-ins for the ball and chain, riding, dropping, revival and placement that a step of
// the hero reaches; and place_monster, the one way into the monster grid.
#pragma once

#include "dungeon/level.h"

struct monster;
struct object;
struct species;

bool drag_ball(int x, int y, int *bc_control, int *ballx, int *bally, int *chainx, int *chainy,
               bool *cause_delay, bool allow_drag);
void move_bc(int before, int control, int ballx, int bally, int chainx, int chainy);
void dismount_steed(int reason);
extern bool in_steed_dismounting;
void exercise_steed();
bool flooreffects(object *obj, int x, int y, const char *verb);
bool boulder_hits_pool(object *obj, int rx, int ry, bool pushing);
bool revive_corpse(object *corpse, bool moldy);
void rloc_to(monster *mon, int x, int y);
int random_teleport_level();
bool goodpos(int x, int y, monster *mon, unsigned flags);
// Puts a monster on (x, y) of the monster grid.
void place_monster(monster *mon, int x, int y);
