// Worn-item slots: the hero's slot globals, the worn masks of objects kept in step with them,
// and monster armour.
#pragma once

#include <cstdint>

struct object;
struct monster;

// Worn and wielded slot bits of an object's worn mask.
constexpr uint32_t WORN_BODY_ARMOR = 0x1; // body armour
constexpr uint32_t WORN_CLOAK = 0x2;      // cloak
constexpr uint32_t WORN_HELMET = 0x4;     // helmet
constexpr uint32_t WORN_SHIELD = 0x8;     // shield
constexpr uint32_t WORN_GLOVES = 0x10;    // gloves
constexpr uint32_t WORN_BOOTS = 0x20;     // boots
constexpr uint32_t WORN_SHIRT = 0x40;     // shirt
constexpr uint32_t WORN_ANY_ARMOR = 0x7F;
constexpr uint32_t WORN_WEAPON = 0x100;
constexpr uint32_t WORN_QUIVER = 0x200;
constexpr uint32_t WORN_ALTERNATE_WEAPON = 0x400;
constexpr uint32_t WORN_AMULET = 0x10000;
constexpr uint32_t WORN_LEFT_RING = 0x20000;
constexpr uint32_t WORN_RIGHT_RING = 0x40000;
constexpr uint32_t WORN_EYE_COVER = 0x80000; // eye cover
constexpr uint32_t WORN_SADDLE = 0x100000;
constexpr uint32_t WORN_BALL = 0x200000;
constexpr uint32_t WORN_CHAIN = 0x400000;
constexpr uint32_t WORN_AS_SKIN =
    0x10000000; // with WORN_BODY_ARMOR: dragon scales merged into the skin
// Every bit under which an object is worn, wielded or readied.
constexpr uint32_t WORN_ANY = WORN_ANY_ARMOR | WORN_WEAPON | WORN_QUIVER | WORN_ALTERNATE_WEAPON |
                              WORN_AMULET | WORN_LEFT_RING | WORN_RIGHT_RING | WORN_EYE_COVER |
                              WORN_SADDLE;
// Property sources beside the slots: a carried artifact, an invoked one.
constexpr long FROM_CARRIED_ARTIFACT = 0x1000;
constexpr long FROM_INVOKED_ARTIFACT = 0x2000;
// The sides of wounded legs, in the extrinsic word of that property.
constexpr uint32_t LEFT_SIDE = WORN_LEFT_RING;
constexpr uint32_t RIGHT_SIDE = WORN_RIGHT_RING;
constexpr uint32_t WORN_ACCESSORIES =
    WORN_AMULET | WORN_LEFT_RING | WORN_RIGHT_RING | WORN_EYE_COVER;
constexpr uint32_t WORN_WEAPONS = WORN_WEAPON | WORN_ALTERNATE_WEAPON | WORN_QUIVER;

// One row of the slot table: the slot bit and the hero's slot global.
struct worn_slot {
    uint32_t w_mask;
    object **w_obj;
};
constexpr int NUM_WORN_SLOTS = 17;
// The seventeen slots in the order every walk visits them, then an all-zero row.
extern const worn_slot worn_slots[NUM_WORN_SLOTS + 1];

// ---- the hero's slots
// body armour, cloak, helmet, shield, gloves, boots, shirt
extern object *uarm, *uarmc, *uarmh, *uarms, *uarmg, *uarmf, *uarmu;
extern object *uwep;     // the wielded weapon
extern object *uswapwep; // the alternate weapon
extern object *uquiver;  // readied missiles
extern object *uamul, *uleft, *uright;
extern object *ublindf; // the worn blindfold, towel or lenses
extern object *uball;   // null when not punished
extern object *uchain;
extern object *uskin;   // the dragon scales merged into the hero's skin, if any
extern object *usaddle; // the saddle of the ridden steed

// The worn-slot bit of an armour slot number (suit, shield, helmet, gloves, boots, cloak,
// shirt).
uint32_t armor_slot_mask(int slot);
// Puts the object into the slots of the mask (null empties them) and keeps the worn mask, the
// conferred and blocked properties and the artifact's powers in step.
void setworn(object *obj, uint32_t mask);
// The object leaves whatever slots hold it.
void setnotworn(object *obj);
// The object goes for good (used up, destroyed, freed): every slot of the hero that holds it
// lets go of it first. The ball or the chain going ends the punishment.
void slots_let_go(object *obj);
// The slots forget a record written to a file and freed with it, taking nothing off: its mask
// and what it confers are in the record.
void slots_forget(const object *obj);
// Armour class a worn piece gives: base and enchantment, less its worse erosion (never more
// than the base).
int arm_bonus(const object *obj);
// Leather or softer, or the rubber hose: it gives way where harder things would not.
bool flimsy(const object *obj);

// ---- monster armour
// The first item the monster wears in one of the slots of the mask, or null.
object *which_armor(monster *mon, uint32_t slot);
// A monster's armour class with its worn armour.
int find_mac(monster *mon);
// The object is passed over by the object-list walk under way; and every mark cleared.
void bypass_obj(object *obj);
void clear_bypasses();
// The monster puts on the best armour it carries (creation: at once, without delay).
void m_dowear(monster *mon, bool creation);
// One slot of it; with the race exception only elven suits fit a hobbit.
void m_dowear_type(monster *mon, uint32_t flag, bool creation, bool racialexception);
// The monster stops wearing the object, which drops at its square.
void m_lose_armor(monster *mon, object *obj);
// After a change of form: what bursts, slips off or falls (polyspot: dropped items bypassed).
void mon_break_armor(monster *mon, bool polyspot);
// The monster becomes permanently invisible.
void mon_set_minvis(monster *mon);
// A hobbit wearing elven armour.
bool racial_exception(monster *mon, object *obj);
// Changes a monster's speed (adjust 2: permanently fast, -3: turning to stone); obj, when
// given, caused it; quiet says nothing.
void mon_adjust_speed(monster *mon, int adjust, object *obj, bool quiet = false);
// A monster puts on or takes off a worn object: its granted intrinsic follows.
void update_mon_intrinsics(monster *mon, object *obj, bool on, bool silently);
