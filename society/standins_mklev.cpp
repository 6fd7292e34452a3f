// Stand-ins for the shop and temple work the level maker needs.
#include "society/standins_mklev.h"

#include "dungeon/objects.h"

const shop_type shtypes[NUM_SHOP_TYPES + 1] = {
    {"雑貨屋", 0, 24},                    // general store
    {"中古鎧商会", ARMOR_CLASS, 20},      // used armour
    {"古書店", SCROLL_CLASS, 4},          // second-hand books
    {"お酒の百貨店", POTION_CLASS, 4},    // liquor
    {"武器専門小売店", WEAPON_CLASS, 20}, // weapons
    {"食品店", FOOD_CLASS, 4},            // delicatessen
    {"宝石店", RING_CLASS, 4},            // jewellery
    {"おシャレな洋品店", WAND_CLASS, 4},  // wands and fine clothes
    {"道具屋", TOOL_CLASS, 4},            // tools
    {"ペット専門店", FOOD_CLASS, 4},      // pets
    {"冷凍食品店", FOOD_CLASS, 4},        // frozen food
    {"貴重本専門店", SPBOOK_CLASS, 4},    // rare books
    {"照明店", TOOL_CLASS, 0},            // lighting
    {"闇市", 0, 0},                       // black market
    {nullptr, 0, 0},                      // end
};

void stock_room(int shop_index, room *sroom) {
    (void)shop_index;
    (void)sroom;
    level.flags.has_shop = 1;
}

void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest) {
    (void)lev;
    (void)sroom;
    (void)x;
    (void)y;
    (void)high_priest;
}
