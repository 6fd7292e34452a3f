// What the shop files share among themselves and nobody else: the keeper of the hero's shop, the
// customer's name, and money kept within 32 bits.
#pragma once

#include <cstdint>

struct bill_entry;
struct monster;
struct object;
struct shop_extension;

namespace shk_parts {

constexpr int MESSAGE_SIZE = 512; // one message or question

// Money is counted in 32 bits: sums that would pass the limits stop there.
int32_t clamp32(long long v);
// The name of the keeper's kind of shop, as its greeting says it.
const char *shop_kind_name(const shop_extension *e);
// The current level is the keeper's shop level.
bool shk_level_here(const shop_extension *e);
// The keeper of the hero's current shop.
monster *current_keeper();
// The keeper's shop is among the hero's shop rooms.
bool hero_in_shop_of(const shop_extension *e);
bool awake_and_able(const monster *shk);
bool partly_eaten(const object *o);
bool hero_carrying_digger();
// The player's name, without regard to case.
bool player_is(const char *name);
// The keeper's customer is the player (the name exactly).
bool same_customer(const shop_extension *e);
// The player becomes the keeper's customer.
void record_customer(shop_extension *e);
// Removes bill line i, the last line taking its place.
void drop_line(shop_extension *e, bill_entry *bp);
bool is_container_with_contents(const object *o);

} // namespace shk_parts
