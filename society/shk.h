// Shops and shopkeepers: the bill, prices, entering and leaving, paying, damage and theft.
#pragma once

// The hero is on the level of the black market.
bool on_blackmarket();

#include <cstdint>

struct monster;
struct object;

// One line of a shopkeeper's bill, 16 bytes on file.
struct bill_entry {
    uint32_t object_id; // the billed object, or its copy on billobjs
    uint8_t used_up;    // the object no longer exists for the hero
    uint8_t padding[3];
    int32_t price;    // unit price when it was billed
    int32_t quantity; // units billed
};
static_assert(sizeof(bill_entry) == 16);

constexpr int BILLSZ = 200;              // a bill holds no more lines than this
constexpr int32_t BILL_AWAY = -1000;     // the bill marker of a keeper away from its shop
constexpr int32_t BILL_OWN = 1;          // the keeper's own bill is the one in use
constexpr uint32_t SHK_SERVICES = 0xE4B; // every service bit a keeper may offer

// What a shopkeeper keeps after its monster record: its dealings with the hero, its shop and
// posts, and the hero's bill. Written to level and save files as these 3312 bytes.
struct shop_extension {
    int32_t robbed; // goods and money stolen and not yet made good
    int32_t credit; // gold the keeper owes the hero
    int32_t debit;  // charges owed that are no bill lines
    int32_t loan;   // the part of debit that is shop gold picked up
    int32_t shop_kind;
    int8_t shop_room; // room number (index + 3)
    uint8_t unused;
    uint8_t following;     // left its shop to follow the hero
    uint8_t surcharge;     // bill prices carry the anger surcharge
    int8_t own_x, own_y;   // its post just inside the door
    int8_t door_x, door_y; // the shop door
    int8_t shop_dnum, shop_dlevel;
    uint8_t padding[2];
    int32_t bill_count;
    bill_entry bill[BILLSZ];
    int32_t bill_marker; // BILL_OWN, BILL_AWAY, or 0 for none
    int32_t visit_count;
    char customer[32];
    char keeper_name[32];
    uint32_t services;
};
static_assert(sizeof(shop_extension) == 3312);

extern object *billobjs; // used-up objects still on a shop bill

// One damaged square of a shop, kept on the level's list until its keeper mends it. On file
// as 16 bytes: a link (meaningless there), the turn, the cost, the square and its terrain.
struct shop_damage {
    shop_damage *next;
    int32_t when; // the monster turn the damage was first recorded
    int32_t cost; // what the keeper asks for it
    int8_t x, y;
    uint8_t terrain; // the terrain the square had before
};
constexpr int SHOP_DAMAGE_FILE_SIZE = 16;

// The shop record of a shopkeeper (null for any other monster).
shop_extension *eshk(monster *shk);
// A shop record read from a file holds values a shop could have come by.
bool shop_extension_ok(const uint8_t *bytes);

// ---- shopkeepers and the bill
// The shop room number of a square, 0 outside every shop.
int inside_shop(int x, int y);
// The resident of the room (null below the first room number), its mood and surcharge agreed.
monster *shop_keeper(int room);
// The room has a keeper standing in it.
bool tended_shop(int room_index);
// The next living shopkeeper on the level's list from mon (with a bill, when with_bill).
monster *next_shkp(monster *mon, bool with_bill);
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
// The keeper's bill line for the object, or null.
bill_entry *onbill(object *obj, monster *shkp, bool silent);
void addtobill(object *obj, bool in_inventory, bool dummy, bool silent);
void subfrombill(object *obj, monster *shkp);
void sub_one_frombill(object *obj, monster *shkp);
void splitbill(object *obj, object *copy);
// The sum of the bill's lines.
long addupbill(monster *shkp);
// Every unpaid mark goes, used-up goods are freed, and the keeper's accounts (when one is
// given) are closed.
void setpaid(monster *shkp);
// Every object along the list (and inside its containers) stops being unpaid.
void clear_unpaid(object *list);
// The object of a bill line, wherever it is.
object *bp_to_obj(bill_entry *bp);
// The keeper turns angry (bill prices rise) or calms down (they fall back).
void rile_shk(monster *shk);
void pacify_shk(monster *shk);
// Contents put down in a shop lose their price marks (selling: only what the keeper would
// not buy).
void dropped_container(object *obj, monster *shkp, bool selling);
// Gold inside a container, however deep.
long contained_gold(object *obj);
// Frees an object record, settling its bill entry.
void obfree(object *obj, object *merge_into);
// Frees everything inside a container (or statue).
void delete_contents(object *obj);

// ---- prices
// Whether two unpaid objects would cost the same.
bool same_price(object *a, object *b);
// Price the hero owes for an unpaid object.
long unpaid_cost(object *obj);
// One unit's worth (the keeper buying: what it pays before its cut).
long getprice(object *obj, bool shk_buying);
// The price one unit is sold at (shkp may be null: no anger surcharge).
long get_cost(object *obj, monster *shkp);
// What the keeper offers for the whole stack.
long set_cost(object *obj, monster *shkp);
// Price of the unpaid contents of a container.
long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only);

// ---- entering and leaving
void u_left_shop(char *left, bool noisy);
void u_entered_shop(char *entered);
bool block_door(int x, int y);
bool block_entry(int x, int y);

// ---- paying, theft and damage
int dopay();
// The hero pays amount (credit first); a negative amount is the keeper paying the hero.
void pay(long amount, monster *shkp);
// What is left to pay after the credit has been spent.
long check_credit(long amount, monster *shkp);
// Debit and bill together.
long shop_debt(shop_extension *e);
// The purchase or sale message (fmt takes the name, the amount, a plural word and extra);
// the keeper names what it deals in.
void shk_names_obj(monster *shk, object *obj, const char *fmt, long amount, const char *extra);
// The keeper wakes and can move again (told when verbosely).
void rouse_shk(monster *shk, bool verbosely);
// mode 0: how many used-up objects are on the bill; mode 1 lists them.
int doinvbill(int mode);
// The hero's credit and debt in the shops of the level.
void shopper_financial_report();
// Charges the hero for a shop object used up or taken away outside the shop.
// (destroyed: the object is gone, so what cannot be destroyed is not charged.)
long stolen_value(object *obj, int x, int y, bool peaceful, bool silent, bool destroyed = false);
// The value of a container's goods taken or destroyed (in_inventory: the hero carries it).
long stolen_container(object *box, monster *shk, bool in_inventory, bool destroyed);
// Records damage to a shop square.
void add_damage(int x, int y, long cost);
// The keeper asks to be paid for this turn's damage (dmgstr: the damage's verb).
void pay_for_damage(const char *dmgstr, bool cant_mollify);
// Mends one record: 0 not yet, 1 mended without a word, 2 mended (told by the caller), 3 a
// trap taken away. catch_up: the level is being read back, nothing is shown.
int repair_damage(monster *shk, shop_damage *dam, bool catch_up);
// The keeper mends the old damage of its shop (croaked: it died, the records go).
void remove_damage(monster *shk, bool croaked);
// Frees every record of the level's damage list.
void free_damage_list();
// At the end of the game (how: -1 escaped, 0 quit, 1 died) the keepers of the level claim
// what the hero owes; true when a shopkeeper took the hero's possessions.
bool paybill(int how);
// A hero dead in a shop whose keeper took everything: the pack goes to the keeper's spot.
void finish_paybill();
// The robbery of a hero who left owing: true when he robbed the shop.
bool rob_shop(monster *shk);
// The town's watch and Kops come for a thief (nearshop: he is still by the shop).
void call_kops(monster *shk, bool nearshop);
struct map_pos;
// Kops of every rank around the position.
void makekops(map_pos *where);
// Every Kop of the level goes (silent: without a word).
void kops_gone(bool silent);
// The keeper goes back to its post.
void home_shk(monster *shk, bool kill_kops);
// A customer who owes nothing is offered the keeper's other services.
void shk_other_services();
// Smooths a price by the hero's charisma (upper -1: no upper bound).
void shk_smooth_charge(long *price, long lower, long upper);
// Asks the hero to pay the price for a work; true when paid.
bool shk_offer_price(const char *address, long price, monster *shk);
// The armour works and the charging of the keeper's services.
void shk_armor_works(const char *address, monster *shk);
void shk_charge(const char *address, monster *shk);

// ---- talk and usage fees
// Charges for a use of an unpaid object.
void check_unpaid(object *obj);
// Bills the use of an unpaid object's charge (altusage: the use is not the object's own).
void check_unpaid_usage(object *obj, bool altusage);
// Writes the owner word for an object (a keeper's or a monster's name, or nothing) into buf.
char *shk_your(char *buf, object *obj);
char *Shk_Your(char *buf, object *obj);
// What a shopkeeper says to the hero who chats with it.
void shk_chat(monster *shk);
// The first priced object of the pile at (x, y) a keeper will quote, or null.
object *shop_object(int x, int y);
// The prices of the pile from first on.
void price_quote(object *first);

// ---- shopkeepers on the move
// The shopkeeper's own move: -2 gone, -1 nothing special, 0 stayed, 1 moved.
int shk_move(monster *shk);
// The turn of the last reminder to pay, for every keeper at once.
extern int followmsg;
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
