// Shop types, shopkeepers' names and stocking a shop.
#pragma once

#include <cstdint>

struct room;

struct shop_type {
    const char *name; // as the greeting says it
    int8_t oclass;    // object class the shop is known for; 0 any
    int32_t chance;   // percent among random shops
};

constexpr int NUM_SHOP_TYPES = 14;
extern const shop_type shtypes[NUM_SHOP_TYPES + 1]; // an all-zero row ends the table

// Marks the level as having a shop; shopkeepers and stock are not made yet.
void stock_room(int shop_index, room *sroom);
// A draw from the shop kind's stock table: minus an object kind, or an object class (0 any).
int get_shop_item(int shop_kind);
