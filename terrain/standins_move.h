// Stand-ins for the traps, digging and water the hero's steps meet.
#pragma once

#include <cstdint>

#include "core/hero.h"

struct trap;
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

void dotrap(trap *t, unsigned flags);
bool lava_effects();
bool drown();
bool artifact_door(int x, int y);
bool is_db_wall(int x, int y);
int use_pick_axe2(object *obj);
void blow_up_landmine(trap *t);
void fill_pit(int x, int y);
void watch_dig(struct monster *mtmp, int x, int y, bool zap);
void b_trapped(const char *item, int bodypart);
void seetrap(trap *t);
void bury_objs(int x, int y);
void selftouch(const char *arg);
void water_friction();
bool may_dig(int x, int y);

// The word for the ground at (x, y), and for what is overhead.
const char *surface(int x, int y);
const char *ceiling(int x, int y);
