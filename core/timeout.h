// Timed events: the timer queue with its callback table, and the hero's per-turn countdowns.
#pragma once

#include <cstdint>

struct object;
struct monster;
struct species;

// ---- the timer queue -----------------------------------------------------------------------

// Owner kinds of a timer.
enum { TIMER_LEVEL = 0, TIMER_GLOBAL = 1, TIMER_OBJECT = 2, TIMER_MONSTER = 3, NUM_TIMER_KINDS };

// Callback numbers: rows of timeout_funcs.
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

// Owner field bit: it holds an object or monster id still to be turned back into a pointer.
constexpr uint8_t TM_NEEDS_FIXUP = 0x01;

constexpr int TIMER_RECORD_SIZE = 24; // one timer on file

// One pending event, kept in the queue in order of its due turn.
struct timer_element {
    timer_element *next;
    int32_t timeout; // monstermoves at which it fires
    uint32_t tid;
    int16_t kind;
    int16_t func_index;
    void *arg; // owner object or monster; an id while TM_NEEDS_FIXUP is set
    uint8_t flags;
};

// A callback gets the owner and the turn it was due.
using timeout_proc = void (*)(void *arg, long timeout);

struct timeout_row {
    timeout_proc f;
    timeout_proc cleanup; // run when the timer is stopped early, or null
    const char *name;
};

extern const timeout_row timeout_funcs[NUM_TIME_FUNCS];
extern timer_element *timer_base; // the queue, soonest first
extern uint32_t timer_id;         // serial of the next timer

// Queues a timer `when` turns after monstermoves; an object owner counts it. Always true.
bool start_timer(long when, short kind, short func, void *owner);
// Removes the first timer of that callback and owner, running its cleanup; its due turn
// (absolute), 0 when there was none.
long stop_timer(short func, void *owner);
// Fires every timer whose turn has come.
void run_timers();
// Gives every object timer of src to dest (a reallocated record).
void obj_move_timers(object *src, object *dest);
// Gives dest a copy of every timer of src (a split stack).
void obj_split_timers(object *src, object *dest);
// Removes every timer of the object, running each cleanup.
void obj_stop_timers(object *obj);
// Removes every timer of the monster, running each cleanup.
void mon_stop_timers(monster *mon);
// Forgets every queued timer without running anything (a new game, test set-up).
void clear_timers();

// Whether an object or a monster stays with the current level rather than the whole game.
// 1 for an object on this level, 0 for one elsewhere (the pack, migrating, a monster away), -1
// for one in no place a file holds (free, between being taken out and being laid)
int obj_locality(const object *obj);
bool obj_is_local(object *obj);
bool mon_is_local(monster *mon);

// mode: COUNT_SAVE, WRITE_SAVE, FREE_SAVE bits; range: RANGE_LEVEL or RANGE_GLOBAL.
void save_timers(int fd, int mode, int range);
// Reads a timer block; false when it is damaged, and then nothing of it joins the queue.
// A ghostly (bones) block has `adjust` turns added to every due turn.
bool restore_timers(int fd, int range, bool ghostly, long adjust);
// Turns stored owner ids back into pointers after the objects and monsters are read.
void relink_timers(bool ghostly);
// The reader's rules, one home for the reader and the writer: a record (its owner an id, as on
// file) whose kind, callback and flags agree; a block of no more timers than a file holds.
bool timer_record_ok(const timer_element &rec);
bool timer_count_fits(int32_t n);
// Holds the timers of the range to those rules before they are written, and to the rule that
// each owner is among what is written with them (`owner_written` says it, of an owner's kind and
// id): a timer that breaks one is told as a program error, `where` naming the writer, and
// dropped without its cleanup.
void hold_timers_to_reader(int range, bool (*owner_written)(int kind, uint32_t id),
                           const char *where);

// Encodes one timer into its file layout and back (the owner as its id, as saving leaves it).
void timer_to_record(const timer_element &t, uint8_t out[TIMER_RECORD_SIZE]);
void timer_from_record(const uint8_t in[TIMER_RECORD_SIZE], timer_element &t);

int wiz_timeout_queue();
void timer_sanity_check();

// ---- the hero's countdowns -----------------------------------------------------------------

constexpr int STAGED_TEXTS = 5;
extern const char *const property_names[]; // by property number; 0 is unused
// The staged texts, from the first stage shown to the last.
extern const char *const stoned_texts[STAGED_TEXTS];
extern const char *const slime_texts[STAGED_TEXTS];
extern const char *const vomiting_texts[STAGED_TEXTS]; // shown by You
extern const char *const choke_texts[STAGED_TEXTS];
extern const char *const choke_texts2[STAGED_TEXTS]; // %s: the neck

// Once a game turn, after the turn counters advance.
void qz_timeout();
// Puts the hero to sleep for -how_long turns; wakeup_msg picks the waking text.
void fall_asleep(int how_long, bool wakeup_msg);
// Fire ends a sliming.
void burn_away_slime();

// ---- burning lights, eggs, figurines, fuses and temporary forms ------------------------------

// The candles: tallow, wax and magic.
bool is_candle(const object *obj);
// Lights a lamp, candle or torch and starts its burning (already_lit: restarts its timer).
void begin_burn(object *obj, bool already_lit);
// Puts a lit object out.
void end_burn(object *obj, bool timer_attached);
// A lit light burns adj turns sooner.
void burn_faster(object *obj, long adj);
// A lit light's burn stage has come.
void burn_object(void *arg, long timeout);
// A burn timer stopped early: the light goes out and keeps the fuel it did not use.
void cleanup_burn(void *arg, long timeout);
// The hero now knows which species lays such eggs.
void learn_egg_type(int species);
// The egg will never hatch now.
void kill_egg(object *egg);
// (Re)starts an egg's hatch timer, and (below) a figurine's transform timer.
void attach_egg_hatch_timeout(object *egg);
// The object was made from old by polymorph: it changes back in time, unless it is old's kind.
void set_obj_poly(object *obj, object *old);
void attach_fig_transform_timeout(object *figurine);
void hatch_egg(void *arg, long timeout);
void unpoly_mon(void *arg, long timeout);
// Changes a monster's form for a while (type null: a random form); nonzero when it changed.
int mon_spec_poly(monster *mon, species *type, long when, bool polyspot, bool transform_msg,
                  bool system_shape, bool your_fault);
// A random temporary change of form (change_fmt tells it); nonzero when it changed.
int mon_poly(monster *mon, bool your_fault, const char *change_fmt);
// A lit fuse has burnt down.
void bomb_blow(void *arg, long timeout);
void unpoly_obj(void *arg, long timeout);
void cleanup_unpoly(void *arg, long timeout);
// Switches a lit lightsaber off.
void lightsaber_deactivate(object *obj, bool timer_attached);
// Lights the explosive's fuse: it goes off after the turns.
void attach_bomb_blow_timeout(object *bomb, int fuse, bool yours);
// The object kinds whose age counts the fuel they have left (candles, lamps, the torch, oil).
bool age_is_fuel(int kind);
