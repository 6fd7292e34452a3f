// Stand-ins for core work still to come that objects need. The timer queue here only keeps
// the timers in due order and never fires them; stopping and splitting work as they will.
#include "core/standins_objrec.h"

#include <cstdlib>

#include "core/alloc.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "persist/end.h"

namespace {

struct timer_entry {
    timer_entry *next;
    long due;
    short kind;
    short func;
    void *owner;
};

timer_entry *timer_base = nullptr;

void insert_timer(timer_entry *t) {
    timer_entry **p = &timer_base;
    while (*p && (*p)->due < t->due) {
        p = &(*p)->next;
    }
    t->next = *p;
    *p = t;
}

void count_timer(const timer_entry *t, int delta) {
    if (t->kind == TIMER_OBJECT) {
        static_cast<object *>(t->owner)->timer_count =
            static_cast<int8_t>(static_cast<object *>(t->owner)->timer_count + delta);
    }
}

} // namespace

bool start_timer(long when, short kind, short func, void *owner) {
    if (func < 0 || func >= NUM_TIME_FUNCS) {
        panic("start_timer");
    }
    auto *t = static_cast<timer_entry *>(alloc(sizeof(timer_entry)));
    t->due = monstermoves + when;
    t->kind = kind;
    t->func = func;
    t->owner = owner;
    insert_timer(t);
    count_timer(t, 1);
    return true;
}

long stop_timer(short func, void *owner) {
    for (timer_entry **p = &timer_base; *p; p = &(*p)->next) {
        timer_entry *t = *p;
        if (t->func == func && t->owner == owner) {
            *p = t->next;
            count_timer(t, -1);
            long due = t->due;
            std::free(t);
            return due;
        }
    }
    return 0;
}

void obj_stop_timers(object *obj) {
    for (timer_entry **p = &timer_base; *p;) {
        timer_entry *t = *p;
        if (t->kind == TIMER_OBJECT && t->owner == obj) {
            *p = t->next;
            std::free(t);
        } else {
            p = &t->next;
        }
    }
    obj->timer_count = 0;
}

void obj_split_timers(object *src, object *dest) {
    for (timer_entry *t = timer_base; t; t = t->next) {
        if (t->kind == TIMER_OBJECT && t->owner == src) {
            start_timer(t->due - monstermoves, TIMER_OBJECT, t->func, dest);
        }
    }
}

void obj_move_timers(object *src, object *dest) {
    for (timer_entry *t = timer_base; t; t = t->next) {
        if (t->kind == TIMER_OBJECT && t->owner == src) {
            t->owner = dest;
            dest->timer_count++;
        }
    }
    src->timer_count = 0;
}

void clear_timers() {
    while (timer_base) {
        timer_entry *t = timer_base;
        timer_base = t->next;
        std::free(t);
    }
}

void attach_egg_hatch_timeout(object *egg) {
    stop_timer(TT_HATCH_EGG, egg);
    for (int i = 151; i <= 200; i++) {
        if (rnd(i) > 150) {
            start_timer(i, TIMER_OBJECT, TT_HATCH_EGG, egg);
            return;
        }
    }
}

void attach_fig_transform_timeout(object *figurine) {
    stop_timer(TT_FIG_TRANSFORM, figurine);
    start_timer(200 + rnd(9000), TIMER_OBJECT, TT_FIG_TRANSFORM, figurine);
}
