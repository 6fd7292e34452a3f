// Shop types, shopkeepers' names and stocking a shop.
#pragma once

#include <cstdint>

struct monster;
struct object;
struct room;

// One line of a shop's stock: a chance in per cent, and a positive object class or a negated
// object kind (0: any class).
struct shop_stock {
    int32_t chance;
    int32_t code;
};

struct shop_type {
    const char *name; // as the greeting says it
    int8_t oclass;    // object class the shop is known for; 0 any
    int32_t chance;   // percent among random shops
    int8_t placement; // always 1
    shop_stock stock[8];
    const char *const *names; // the keepers' names, null-terminated; '_' first: a woman
};

constexpr int NUM_SHOP_TYPES = 14;
extern const shop_type shtypes[NUM_SHOP_TYPES + 1]; // an all-zero row ends the table

// Rows of the table other code names.
enum { SHOP_GENERAL = 0, SHOP_FROZEN_FOOD = 10, SHOP_LIGHTING = 12, SHOP_BLACK_MARKET = 13 };

// Makes the shop's keeper, mends its door and lays its goods; marks the level as having a
// shop. Nothing more when no keeper can be placed.
void stock_room(int shop_index, room *sroom);
// A draw from the shop kind's stock table: minus an object kind, or an object class (0 any).
int get_shop_item(int shop_kind);
// Whether the shopkeeper deals in the object.
bool saleable(monster *shkp, object *obj);
