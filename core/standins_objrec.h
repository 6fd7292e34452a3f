// Stand-ins for core work still to come that objects need: the timer queue and the timed
// changes of eggs and figurines.
#pragma once

struct object;

// Owner kinds of a timer.
enum { TIMER_LEVEL = 0, TIMER_GLOBAL = 1, TIMER_OBJECT = 2, TIMER_MONSTER = 3 };
// Callback numbers of the timers objects carry.
enum {
    TT_ROT_ORGANIC = 0,
    TT_ROT_CORPSE = 1,
    TT_MOLDY_CORPSE = 2,
    TT_REVIVE_MON = 3,
    TT_BURN_OBJECT = 4,
    TT_HATCH_EGG = 5,
    TT_FIG_TRANSFORM = 6,
    TT_UNPOLY_MON = 7,
    TT_BOMB_BLOW = 8,
    TT_UNPOLY_OBJ = 9,
    NUM_TIME_FUNCS = 10
};

// Queues a timer `when` turns from now; an object owner counts it.
bool start_timer(long when, short kind, short func, void *owner);
// Removes the first timer of that callback and owner; its due turn, 0 when none.
long stop_timer(short func, void *owner);
// Removes every timer of the object.
void obj_stop_timers(object *obj);
// Gives dest a copy of every timer of src.
void obj_split_timers(object *src, object *dest);
// Moves every timer of src to dest (a reallocated record).
void obj_move_timers(object *src, object *dest);
// Forgets every queued timer.
void clear_timers();

void attach_egg_hatch_timeout(object *egg);
void attach_fig_transform_timeout(object *figurine);
