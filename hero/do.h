// Level change (the stairs commands, the move from one level to another, changes put off to a
// safe point of the turn, the checkpoint of the current level), dropping, waiting and wiping,
// wounded legs, and corpses that revive.
#pragma once

#include <cstdint>

#include "core/hero.h" // level_id

struct object;

// Bits of u.goto_kind, the level change put off to a safe point (0: none pending).
constexpr uint8_t GOTO_AT_STAIRS = 0x01;
constexpr uint8_t GOTO_FALLING = 0x02;
constexpr uint8_t GOTO_PORTAL = 0x04;
constexpr uint8_t GOTO_PENDING = 0x40;
constexpr uint8_t GOTO_ONE_USE_PORTAL = 0x80; // the trap under the hero goes after arriving

extern bool at_ladder;      // only around the stairs commands' next_level / prev_level
extern level_id new_dlevel; // the destination of the change in progress
extern char *dfr_pre_msg;   // shown just before a pending change, or null
extern char *dfr_post_msg;  // shown just after it, or null

int dodown();
int doup();
void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal);
void schedule_goto(const level_id *dest, bool at_stairs, bool falling, int portal_flag,
                   const char *pre_msg, const char *post_msg);
void deferred_goto();
int currentlevel_rewrite();
void save_currentstate();

// ---- dropping --------------------------------------------------------------------------------

int dodrop();
int doddrop();
// Drops one object the hero chose; 1 when dropped.
int drop(object *obj);
// Whether the hero can let go of the object (verb "" stays silent).
bool canletgo(object *obj, const char *verb);
void doaltarobj(object *obj);
// Asks the player to name the kind when it is neither known nor called.
void trycall(object *obj);
// Drops an object at the hero's feet (dropy: already out of the pack; dropx: still in it).
// Both give what lies there for it (the floor stack it joined), or null when it went
// elsewhere (into water or lava, down a hole or the stairs, into an engulfer), where it may be
// gone.
object *dropy(object *obj);
object *dropx(object *obj);
// What happens to a free object landing on (x, y); true when the square used it up (a boulder
// filling a pit or pool, a potion of acid bursting in water, what lava burns), and then nothing
// may read it again; false leaves it for the caller to lay there.
bool flooreffects(object *obj, int x, int y, const char *verb);
bool boulder_hits_pool(object *obj, int rx, int ry, bool pushing);
void obj_no_longer_held(object *obj);

// ---- waiting, wiping, wounded legs and the pickup command ------------------------------------

int donull();
int dowipe();
int dopickup();
// Wounds the legs (side: the side bits) for that many turns, and heals them.
void set_wounded_legs(uint32_t side, int turns);
void heal_legs();

// ---- corpses that revive or mould ------------------------------------------------------------

bool revive_corpse(object *corpse, bool moldy);
void revive_mon(void *arg, long timeout);
void moldy_corpse(void *arg, long timeout);
