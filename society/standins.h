// Stand-ins for the society work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

#include "core/hero.h"
#include "dungeon/level.h"

// Stand-ins for the quest, sounds and vault work still to be built.

void load_qtlist();
void com_pager(int msgnum);
void dosounds();
void invault();

// Stand-ins for religion, quests and shops: handlers the command table names.

int dopay();
int dotalk();
int dosacrifice();
int dopray();
int doturn();

// Stand-in for finding an object by its id.

struct object;

// The object with that id on the level (floor, buried, inside containers, carried by its
// monsters), or null.
object *find_oid(uint32_t id);

// Stand-ins for quest and shop work still to come that the pack needs.

struct object;
struct monster;

bool is_quest_artifact(object *obj);
// The hero takes the quest artifact in hand.
void artitouch();
// Frees everything inside a container (or statue).
void delete_contents(object *obj);
// Whether two unpaid objects would cost the same.
bool same_price(object *a, object *b);
// The shop room number of a square, 0 outside every shop.
int inside_shop(int x, int y);
// Whether the shopkeeper stands in its own shop.
bool inhishop(monster *shk);
// Charges for a use of an unpaid object.
void check_unpaid(object *obj);
// mode 0: how many used-up objects are on the bill; mode 1 lists them.
int doinvbill(int mode);
// The hero's credit and debt in the shops of the level.
void shopper_financial_report();
// Charges the hero for a shop object used up or taken away outside the shop.
long stolen_value(object *obj, int x, int y, bool peaceful, bool silent);

// Stand-ins for the quest and the roaming minions a level change reaches.

struct monster;
struct species;

// Nothing bars the quest's home level while the quest is not built.
bool ok_to_quest();
void onquest();
bool quest_leader_alive();
void reset_hostility(monster *mon);
// No minion is made yet: null.
monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful);
// Gives the astral level's angel its blessed weapon and reflection.
void arm_angel(monster *mon);

// Stand-ins for the shop and temple work the level maker needs: the shop types and their
// chances, stocking a shop, and the temple priest.

struct shop_type {
    const char *name; // as the greeting says it
    int8_t oclass;    // object class the shop is known for; 0 any
    int32_t chance;   // percent among random shops
};

constexpr int NUM_SHOP_TYPES = 14;
extern const shop_type shtypes[NUM_SHOP_TYPES + 1]; // an all-zero row ends the table

// Marks the level as having a shop; shopkeepers and stock are not made yet.
void stock_room(int shop_index, room *sroom);
// Priests are not made yet.
void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest);

// Stand-ins for shops and temples the hero's steps enter and leave.

void u_left_shop(char *left, bool noisy);
void u_entered_shop(char *entered);
void intemple(int roomno);
bool block_door(int x, int y);
bool block_entry(int x, int y);
void add_damage(int x, int y, long cost);
void pay_for_damage(const char *dmgstr, bool cant_mollify);
void pet_distress(struct monster *mon, int how);

// Stand-ins for the shop and temple services that object and monster names need.

struct object;
struct monster;

// Writes the possessive word for an object ("あなたの" for the hero's own) into buf.
char *shk_your(char *buf, object *obj);
// Price the hero owes for an unpaid object.
long unpaid_cost(object *obj);
// Price of the unpaid contents of a container.
long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only);
// True when the square is a shop square whose goods cost money.
bool costly_spot(int x, int y);
// The name of a temple priest or minion, written into buf.
char *priestname(monster *mon, char *buf);
// The shopkeeper's own name.
const char *shkname(monster *shkp);

// Stand-ins for shop work still to come that objects need: bills and freeing.

struct object;
struct monster;

void obfree(object *obj, object *merge_into);
void splitbill(object *obj, object *copy);
void addtobill(object *obj, bool in_inventory, bool dummy, bool silent);
void subfrombill(object *obj, monster *shkp);
monster *shop_keeper(int room);

extern object *billobjs; // used-up objects still on a shop bill
