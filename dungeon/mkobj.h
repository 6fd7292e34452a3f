// Object records and their lists, and the making of new objects.
#pragma once

#include <cstdint>

struct monster;

// Where an object is; exactly one list holds it.
enum object_place : int8_t {
    OBJ_FREE = 0,      // on no list
    OBJ_FLOOR = 1,     // the level's object list and the pile of its square
    OBJ_CONTAINED = 2, // a container's contents
    OBJ_INVENT = 3,    // the hero's inventory
    OBJ_MINVENT = 4,   // a monster's inventory
    OBJ_MIGRATING = 5, // in transit to another level
    OBJ_BURIED = 6,    // the level's buried list
    OBJ_ONBILL = 7,    // used up, still on a shop bill
    NOBJ_STATES = 8
};

// What the extra data holds (`attachment`).
enum { OATTACHED_NOTHING = 0, OATTACHED_MONST = 1, OATTACHED_M_ID = 2 };

struct object;

// Second pointer of an object; which member is meaningful follows from `place`.
union object_link {
    object *next_here; // OBJ_FLOOR: the next object on the same square
    object *container; // OBJ_CONTAINED: the container holding it
    monster *carrier;  // OBJ_MINVENT: the monster carrying it
};

// Fixed part of an object. The extra data (`extra_length` bytes) and then the individual
// name (`name_length` bytes, its zero included) follow it in the same allocation.
struct object {
    object *next;       // next object on the list it is on
    object_link link;   // see object_link
    object *contents;   // first object inside (containers, statues)
    uint32_t id;        // unique within the game, never 0
    int8_t x, y;        // floor and buried position; kept when the object moves elsewhere
    int16_t kind;       // row of objects[]
    int16_t prior_kind; // kind a temporarily polymorphed object reverts to; 0 none
    uint32_t total_weight;
    int32_t quantity;
    int8_t enchantment; // enchantment, charges or a per-kind value
    int8_t class_code;
    char letter; // inventory letter
    int8_t artifact;
    int8_t alt_mode;
    int8_t place; // object_place
    int8_t timer_count;
    // status byte 1
    uint8_t cursed : 1;
    uint8_t blessed : 1;
    uint8_t unpaid : 1;
    uint8_t free_of_charge : 1;
    uint8_t detail_known : 1;
    uint8_t look_known : 1;
    uint8_t bless_known : 1;
    uint8_t proof_known : 1;
    // status byte 2
    uint8_t erosion : 2;
    uint8_t erosion2 : 2; // corpses: the no-revive mark
    uint8_t proofed : 1;
    uint8_t locked : 1; // food: rotten
    uint8_t lock_broken : 1;
    uint8_t trapped : 1; // weapons: poisoned; rolling-boulder trap boulders: set off
    // status byte 3
    uint8_t recharge_count : 3; // corpses: on ice (0 or 1)
    uint8_t lit : 1;
    uint8_t invisible : 1;
    uint8_t greased : 1;
    uint8_t attachment : 2;
    // status byte 4
    uint8_t in_use : 1;
    uint8_t bypass : 1;
    uint8_t lit_by_hero : 1;
    uint8_t thrown_by_hero : 1;
    uint8_t status4_unused : 4;
    int32_t species; // corpses, statues, figurines, eggs, tins; -1 none
    uint32_t eaten;  // nutrition left of partly eaten food; 0 whole
    int32_t age;
    uint8_t name_length;
    int16_t extra_length;
    int32_t worn_mask;
};

// The bytes after the fixed part: the extra data, then the name.
inline uint8_t *obj_extra(object *obj) {
    return reinterpret_cast<uint8_t *>(obj + 1);
}
inline char *obj_name(object *obj) {
    return obj->name_length ? reinterpret_cast<char *>(obj_extra(obj) + obj->extra_length)
                            : nullptr;
}
// Bytes of one whole allocation.
inline int obj_alloc_size(const object *obj) {
    return static_cast<int>(sizeof(object)) + obj->extra_length + obj->name_length;
}

// Rows of the class probability tables.
struct class_prob {
    int32_t probability; // per cent
    int8_t class_code;
};

// ---- globals ---------------------------------------------------------------------------------

extern const object zeroobj;            // all zero: the creation template and a dummy object
extern const class_prob mkobjprobs[10]; // random classes outside Gehennom
extern const class_prob hellprobs[10];  // random classes in Gehennom
extern const class_prob boxiprobs[9];   // random contents of boxes and bags
extern const int32_t treefruits[5];
extern object *migrating_objs; // objects in transit to another level

// ---- list operations -------------------------------------------------------------------------

// Unlink from a list through `next` / a square's pile through `link`; fatal when not there.
void extract_nobj(object *obj, object **list_head);
void extract_nexthere(object *obj, object **square_head);
// A free object onto the floor; boulders stay on top of their pile.
void place_object(object *obj, int x, int y);
void remove_object(object *obj);
// Takes the object from wherever it is; it is free afterwards.
void obj_extract_self(object *obj);
// The object that now holds obj (it may have merged); the container's weight is left to
// container_weight.
object *add_to_container(object *container, object *obj);
// 1 when obj merged into something the monster carries (and is gone); *held, when asked, is
// what the monster now carries of it: the stack it joined, or obj.
int add_to_minv(monster *mon, object *obj, object **held = nullptr);
void add_to_migration(object *obj);
void add_to_buried(object *obj);
// new_obj takes old_obj's slot on its list (and square); old_obj is left free.
void replace_object(object *old_obj, object *new_obj);
// Re-weighs a container and every container it sits in.
void container_weight(object *container);
// The first indestructible object inside (depth first), taken out; null when none.
object *container_extract_indestructable(object *container);
// Frees a monster's inventory; indestructible objects go to the floor under it.
void discard_minvent(monster *mon);
// Whatever holds the object lets go of it, as it goes for good: the hero's slots, the object in
// flight, the wand being zapped, a meal, a tin or a book on the way. Freeing a record and laying
// it on a shop bill as used up both come here first.
void let_go_of(object *obj);
// Frees an object record that is on no list.
void dealloc_obj(object *obj);

// ---- record operations -----------------------------------------------------------------------

// Splits n items off a stack; the copy follows it on the same list and square.
object *splitobj(object *obj, int32_t n);
// Leaves a copy of a used-up shop object on the bill.
void bill_dummy_object(object *obj);
int weight(object *obj);
int bcsign(const object *obj);
void curse(object *obj);
void uncurse(object *obj);
void bless(object *obj);
void unbless(object *obj);
// One in `chance`: cursed or blessed at even odds; an object already either stays so.
void blessorcurse(object *obj, int chance);
bool is_flammable(const object *obj);
bool is_metallic(const object *obj);
// A large box or a chest: the containers that stand on the floor.
bool is_box(const object *obj);
// A corpse of a species whose touch turns flesh to stone.
bool petrifying_corpse(const object *obj);
// The boulder on top of the square's pile, if any.
object *boulder_at(int x, int y);
bool is_rottable(const object *obj);
bool obj_resists_destruction(const object *obj); // the indestructible objects
// Records a monster id in the extra data; returns the (possibly new) record.
object *obj_attach_mid(object *obj, uint32_t monster_id);
// The monster record kept in the extra data (or a fresh copy of it); null when none.
monster *get_mtraits(object *obj, bool make_copy);
int32_t peek_at_iced_corpse_age(const object *obj);
// Puts the corpses at (x, y) onto or off the slower clock of ice after the ice changed.
void obj_ice_effects(int x, int y, bool do_buried);
const char *where_name(int place);
// Reports every object whose place or links disagree with the list it is on.
void obj_sanity_check();

// ---- creation --------------------------------------------------------------------------------

uint32_t next_ident(); // a new identity number from flags.next_ident, never 0
// A new free object of that kind; init rolls its state, artif allows an artifact. Null for a
// kind outside the table or of no real class.
object *mksobj(int kind, bool init, bool artif);
// A random kind of the class (0: a random class for the level).
object *mkobj(int oclass, bool artif);
object *mksobj_at(int kind, int x, int y, bool init, bool artif);
object *mkobj_at(int oclass, int x, int y, bool artif);
// A corpse or statue, of the monster (kept in the extra data) or species (-1: none given);
// x = y = 0 puts it at a random place.
object *mkcorpstat(int kind, monster *mon, int species, int x, int y, bool init);
object *mk_named_object(int kind, int species, int x, int y, const char *name);
object *mk_tt_object(int kind, int x, int y);
// Adds gold to the pile at (x, y) (amount <= 0: a random amount for the level).
object *mkgold(int32_t amount, int x, int y);
object *rnd_treefruit_at(int x, int y);
// A random species for corpses, statues, figurines, eggs and tins.
int rndmonnum();
// Starts the rot, mould or revival timer of a corpse.
void start_corpse_timeout(object *corpse);
// A kind between two kind numbers, by their odds (evenly when they have none).
int rnd_class(int first, int last);
