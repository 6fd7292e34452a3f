// Shops and shopkeepers: the bill, prices, entering and leaving, paying, damage and theft.
#pragma once

#include <cstdint>

struct monster;
struct object;

extern object *billobjs; // used-up objects still on a shop bill

// ---- shopkeepers and the bill
// The shop room number of a square, 0 outside every shop.
int inside_shop(int x, int y);
monster *shop_keeper(int room);
// Whether the shopkeeper stands in its own shop.
bool inhishop(monster *shk);
// A shopkeeper following the hero.
bool is_fshk(monster *mon);
// True when the square is a shop square whose goods cost money.
bool costly_spot(int x, int y);
// The shopkeeper's own name.
const char *shkname(monster *shkp);
// The object with that id anywhere in the game (the pack, the floor, buried, migrating, and
// inside containers and monster inventories), or null.
object *find_oid(uint32_t id);
void addtobill(object *obj, bool in_inventory, bool dummy, bool silent);
void subfrombill(object *obj, monster *shkp);
void splitbill(object *obj, object *copy);
// Frees an object record, settling its bill entry.
void obfree(object *obj, object *merge_into);
// Frees everything inside a container (or statue).
void delete_contents(object *obj);

// ---- prices
// Whether two unpaid objects would cost the same.
bool same_price(object *a, object *b);
// Price the hero owes for an unpaid object.
long unpaid_cost(object *obj);
// Price of the unpaid contents of a container.
long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only);

// ---- entering and leaving
void u_left_shop(char *left, bool noisy);
void u_entered_shop(char *entered);
bool block_door(int x, int y);
bool block_entry(int x, int y);

// ---- paying, theft and damage
int dopay();
// mode 0: how many used-up objects are on the bill; mode 1 lists them.
int doinvbill(int mode);
// The hero's credit and debt in the shops of the level.
void shopper_financial_report();
// Charges the hero for a shop object used up or taken away outside the shop.
long stolen_value(object *obj, int x, int y, bool peaceful, bool silent);
void add_damage(int x, int y, long cost);
void pay_for_damage(const char *dmgstr, bool cant_mollify);
// At the end of the game (how: -1 escaped, 0 quit, 1 died) the keepers of the level claim
// what the hero owes; true when a shopkeeper took the hero's possessions.
bool paybill(int how);
// A hero dead in a shop whose keeper took everything: the pack goes to the keeper's spot.
void finish_paybill();

// ---- talk and usage fees
// Charges for a use of an unpaid object.
void check_unpaid(object *obj);
// Bills the use of an unpaid object's charge (altusage: the use is not the object's own).
void check_unpaid_usage(object *obj, bool altusage);
// Writes the possessive word for an object ("あなたの" for the hero's own) into buf.
char *shk_your(char *buf, object *obj);

// ---- shopkeepers on the move
// The shopkeeper's own move: -2 gone, -1 nothing special, 0 stayed, 1 moved.
int shk_move(monster *shk);
// A shopkeeper back in its shop takes its bill up again.
void after_shk_move(monster *shk);
// The shopkeeper turns on the hero after a theft from (x, y).
void make_angry_shk(monster *shk, int x, int y);
// A shopkeeper leaves for good.
void shkgone(monster *shk);
// The shop's records follow a shopkeeper whose record was replaced.
void replshk(monster *old_shk, monster *new_shk);
// The black market's keeper calls its guards.
void blkmar_guards(monster *shk);
// After a level is read: the shopkeeper's bill is linked again (from bones: its shop moves to
// this level), and its residency of its shop is given up or taken.
void restshk(monster *shk, bool ghostly);
void set_residency(monster *shk, bool leaving);
// ---- selling
// An object put down or put into a container in a shop is offered to the shopkeeper.
void sellobj(object *obj, int x, int y);
// The selling mode of the drops that follow (0 normal, 1 the hero means to sell).
void sellobj_state(int mode);
// Gold taken from a shop floor: off the credit first, the rest is debt.
void costly_gold(int x, int y, long amount);
// Shop goods taken from outside the shop.
void remote_burglary(int x, int y);

// The shopkeeper reacts to a hole dug or fallen through in the shop.
void shopdig(int fall);
// The shopkeeper follows the hero out.
void hot_pursuit(monster *shkp);
// The contents of a container picked up in a shop lose their free-of-charge marks.
void picked_container(object *obj);
// Pacifies the shopkeeper and clears the hero's debts (silently: without a word).
void make_happy_shk(monster *shk, bool silently);
// A shopkeeper catches a thrown pick or an object leaving his shop: him, or null.
monster *shkcatch(object *obj, int x, int y);
