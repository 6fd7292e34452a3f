// Each kind of blow looks the damage kind up in its own table: a kind without a row there would
// pass without a word, so every kind must have one in each.
#include <gtest/gtest.h>

#include "combat/attack.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/uhitm.h"

TEST(DamageTables, EveryDamageKindHasItsRowInEachTable) {
    for (int kind : damage_kinds) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(hero_blow_has_part(kind));
        EXPECT_TRUE(monster_blow_on_hero_has_part(kind));
        EXPECT_TRUE(monster_blow_on_monster_has_part(kind));
    }
    // and a number that names no kind has none
    EXPECT_FALSE(hero_blow_has_part(9));
}
