// Stand-ins for the magic work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

// Stand-ins for the magic work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.

// Stand-ins for the magic work still to be built: worn items, armour class, hunger, spells.

void set_wear();
void find_ac();
void clear_bypasses();
void glibr();
void gethungry();
void age_spells();
void reset_eat();
bool maybe_finished_meal(bool stopping);

// Stand-ins for objects in use and magic: handlers the command table names.

struct monster;
struct object;

int doddoremarm();
int doeat();
int doputon();
int dodrink();
int dowieldquiver();
int doread();
int doremring();
int dowield();
int dowear();
int dotakeoff();
int doswapweapon();
int dozap();
int docast();
int dodip();
int dosit();
int dotwoweapon();
int dovspell();
// Splits a gremlin-like creature in two; true when a copy was made.
bool split_mon(monster *mon, monster *attacker);
void dryup(int x, int y);

// Stand-ins for the worn eyewear and the object and monster locators until worn items exist.

struct object;
struct monster;

extern object *ublindf; // the worn blindfold, towel or lenses

// Where an object is on the map: flags 1 look inside containers, 2 count buried objects.
bool get_obj_location(const object *obj, int *x, int *y, int flags);
bool get_mon_location(monster *mon, int *x, int *y, int flags);

// Stand-ins for worn-item, hunger and spell work still to come that the new hero needs.

struct object;
struct monster;

// Worn and wielded slot bits of an object's worn mask.
constexpr uint32_t W_ARM = 0x1;   // body armour
constexpr uint32_t W_ARMC = 0x2;  // cloak
constexpr uint32_t W_ARMH = 0x4;  // helmet
constexpr uint32_t W_ARMS = 0x8;  // shield
constexpr uint32_t W_ARMG = 0x10; // gloves
constexpr uint32_t W_ARMF = 0x20; // boots
constexpr uint32_t W_ARMU = 0x40; // shirt
constexpr uint32_t W_ARMOR = 0x7F;
constexpr uint32_t W_WEP = 0x100;
constexpr uint32_t W_QUIVER = 0x200;
constexpr uint32_t W_SWAPWEP = 0x400;
constexpr uint32_t W_AMUL = 0x10000;
constexpr uint32_t W_RINGL = 0x20000;
constexpr uint32_t W_RINGR = 0x40000;
constexpr uint32_t W_TOOL = 0x80000; // eye cover

// The worn-slot bit of an armour slot number (suit, shield, helmet, gloves, boots, cloak,
// shirt).
uint32_t armor_slot_mask(int slot);

extern object *uarm, *uarmc, *uarms, *uarmg, *uarmf, *uarmu; // body armour .. shirt
extern object *uquiver;
extern object *uamul, *uleft, *uright; // ublindf: magic/standins_display.h

// One slot of the spell list: id 0 is an empty slot.
struct spell_slot {
    int16_t id; // spellbook kind
    int16_t level;
    int32_t retention;
};
constexpr int MAXSPELL = 60;
constexpr int KEEN = 20000; // turns a freshly learnt spell is remembered
extern spell_slot spl_book[MAXSPELL];

// Puts the object into the slots of the mask (null empties them) and keeps the worn mask and
// the conferred property in step.
void setworn(object *obj, uint32_t mask);
void setuwep(object *obj);
void setuqwep(object *obj);
void setuswapwep(object *obj);
void initialspell(object *obj);
int spell_skilltype(int kind);
void init_uhunger();
int find_mac(monster *mon);

// Stand-in for the ball-and-chain work still to come that the pack needs.

// Takes the ball and chain off the hero.
void unpunish();

// Stand-ins for the amnesia that leaves a level forgotten, and for levitation.

void forget_map(int howmuch);
void forget_traps();
// The levitating hero cannot reach what lies below.
void floating_above(const char *what);
// Removes those levitation sources; nonzero when the hero landed (never, until levitation ends
// are built).

// Stand-ins for the magic work the level maker needs: reviving corpses and breaking boulders.

struct object;
struct monster;

monster *revive(object *corpse);
// Turns a boulder or statue into rocks where it lies.
void fracture_rock(object *obj);

// Stand-in for the worn-item record that object names need.

struct object;

extern object *uskin; // the dragon scales merged into the hero's skin, if any

// Stand-ins for worn-item and eating work still to come that objects need.

struct object;

extern object *uwep;     // the wielded weapon
extern object *uswapwep; // the alternate weapon
extern object *uarmh;    // the worn helmet

void reset_remarm();
void drop_uswapwep();
int eaten_stat(int base, object *obj);

// Stand-ins for the status setters, vomiting, hunger and hearing that the countdowns call.

// Each sets the timeout of its property (0 ends it); the messages come with the real ones.
void make_stunned(long xtime, bool talk);
void make_confused(long xtime, bool talk);
void make_blinded(long xtime, bool talk);
void make_hallucinated(long xtime, bool talk, long mask);
void make_vomiting(long xtime, bool talk);
// The hero vomits: helpless for 2 turns.
void vomit();
// The hunger counter drops by n.
void morehungry(int n);
// The hero hears again (run on waking); 0.
int Hear_again();

// Stand-ins for the object-use work that renaming an object reaches.

struct object;

// Ends two-weapon combat; nothing to end until it exists.
void untwoweapon();
// Hands food or a spellbook in use over to its new record; nothing is in use until eating and
// study exist.
void food_substitution(object *old_obj, object *new_obj);
void book_substitution(object *old_obj, object *new_obj);
