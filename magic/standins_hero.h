// Stand-ins for worn-item, hunger and spell work still to come that the new hero needs.
#pragma once

#include <cstdint>

struct object;
struct monster;

#include "magic/standins_display.h" // ublindf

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
