// Stand-ins for the hero work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

#include "dungeon/level.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/track.h"
#include "platform/windows.h"

// Stand-ins for hero-movement work still to come: pickup and teleporting; the movement and
// track headers come along for the callers.

int pickup(int what);
void tele();
bool next_to_u();

// Stand-ins for hero movement and inventory: handlers the command table names.

int dotele();
int dodrop();
int doddrop();
int doloot();
int dowipe();
int donull();
int dopickup();
int dolook();
int doride();

// Stand-ins for the ball and chain of a punished hero.

struct object;

extern object *uball; // null when not punished
extern object *uchain;

// Stand-ins for inventory and burden work still to come that the new hero needs.

struct object;

// Gold inside carried containers.
int32_t hidden_gold();

// Stand-ins for the pickup work still to come that the inventory listings need: the object
// list menu and the class menu.

struct object;

// Flags of query_objlist.
constexpr int BY_NEXTHERE = 0x1;   // walk the list through the pile link
constexpr int INVORDER_SORT = 0x2; // class by class, in the pack order
constexpr int USE_INVLET = 0x4;    // the objects' own letters as accelerators
// Extra categories of query_category.
constexpr int UNPAID_TYPES = 0x2;
constexpr int BILLED_TYPES = 0x10;

typedef bool (*obj_filter)(object *obj);

bool allow_all(object *obj);
// A menu of the objects of `list` the filter allows; the number picked (picks allocated).
int query_objlist(const char *prompt, object *list, int qflags, menu_pick **picks, int how,
                  obj_filter allow);
// One class chosen from those present in the list: its class number, or 'u' or 'x'; 0 none.
int query_category(const char *prompt, object *list, int qflags);

// Drops an object at the hero's feet (dropy: already out of the pack; dropx: still in it).
void dropy(object *obj);
void dropx(object *obj);

// Class-list code of getobj: any object may be chosen.
constexpr char ANY_CLASS_CODE = 20;
// Asks for one pack object for the action; null when none was chosen. Until the chooser
// exists the whole pack is offered as a menu.
object *getobj(const char *class_list, const char *action_key);
// Rewrites each run of three or more consecutive letters as first letter, '-', last letter.
void compactify(char *letters);

// Stand-ins for the hero-movement work the level maker needs: which rooms hold a square, and
// free squares near a spot.

struct species;

// No free square is searched for yet: false.
bool enexto(map_pos *out, int x, int y, const species *ptr);

// Stand-ins for the ball and chain, riding, dropping, revival and placement that a step of
// the hero reaches; and place_monster, the one way into the monster grid.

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

// Stand-ins for hero work still to come that objects need: letting go of a held object,
// random object placement and objects in transit.

struct object;

void obj_no_longer_held(object *obj);
void rloco(object *obj);

extern object *migrating_objs; // objects in transit to another level

// Stand-ins for the hero work the timers and countdowns call: corpses that mould or revive,
// and healing legs.

// Corpses neither mould nor revive yet: the corpse stays.
void moldy_corpse(void *arg, long timeout);
void revive_mon(void *arg, long timeout);
// The wounded legs are whole again.
void heal_legs();
