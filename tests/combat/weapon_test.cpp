// The numbers of a blow: the hero's bonuses from strength and dexterity, what an object adds to
// a roll to hit a monster, and the damage it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

namespace {

// Checks the to-hit and damage figures by running abon, dbon, hitval and dmgval against tables of
// expected results. The fixture sets up the globals they work from: the hero in u and youmonst,
// the objects table and a blank level. Tests build their inputs with obj() and target(), and the
// fixture owns that storage until the test ends. Damage is random, so damage_range() rolls many
// blows and the tests compare the ends of the range, while to-hit results are compared directly.
class WeaponNumbers : public testing::Test {
protected:
    // Only level is wiped whole; u keeps whatever an earlier test left, apart from the fields
    // assigned here and in set_attrs(). The species and form must be set back to human each time
    // because the polymorph test changes both.
    void SetUp() override {
        init_objects();
        std::memset(&level, 0, sizeof level);
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.exp_level = 5;
        set_attrs(16, 14);
        // every skill at Basic, which neither adds to a blow nor takes from it
        for (skill_record &r : u.skills) {
            r.level = r.maximum = 2;
        }
    }

    void TearDown() override {
        for (object *o : made) {
            dealloc_obj(o);
        }
    }

    // Bonuses and temporary changes are zeroed for every attribute so that the base value is the
    // one in effect. Base and maximum move together, and the other attributes keep their base.
    // Values must fit int8_t, which the highest strength used, 125, does.
    void set_attrs(int str, int dex) {
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_bonus[i] = u.attr_temp[i] = 0;
        }
        u.attr_base[A_STR] = u.attr_max[A_STR] = static_cast<int8_t>(str);
        u.attr_base[A_DEX] = u.attr_max[A_DEX] = static_cast<int8_t>(dex);
    }

    // Enchantment, blessing, curse and erosion are overwritten after creation, so a test starts
    // from a plain object and sets just what its row needs. TearDown frees the object; a test must
    // not free it itself.
    object *obj(int kind, int enchantment = 0) {
        object *o = mksobj(kind, false, false);
        o->enchantment = static_cast<int8_t>(enchantment);
        o->blessed = o->cursed = 0;
        o->erosion = o->erosion2 = 0;
        made.push_back(o);
        return o;
    }

    // A monster record of the species, on the map at (10, 5), not on any list.
    monster *target(int mndx) {
        // A deque keeps references to its elements valid when it grows at the end, so pointers
        // handed out earlier survive later calls. A vector could move the records and leave them
        // dangling.
        targets.push_back(monster{});
        monster &m = targets.back();
        m.form = &mons[mndx];
        m.species_number = static_cast<int16_t>(mndx);
        m.x = 10;
        m.y = 5;
        m.hp = m.hp_max = 50;
        m.intrinsics = mons[mndx].mresists;
        return &m;
    }

    // The smallest and largest damage of many blows.
    std::pair<int, int> damage_range(object *o, monster *m) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 3000; i++) {
            int d = dmgval(o, m);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return {lo, hi};
    }

    std::vector<object *> made;
    std::deque<monster> targets;
};

TEST_F(WeaponNumbers, StrengthAndDexterityBonuses) {
    // Strength above 18 is stored in steps: 18/xx as 18 + xx, so 18/99 is 117 and 18/100 is 118,
    // then 19 and up as 100 + the value, so 25 is 125.
    struct {
        int str, dex, level, to_hit, damage;
    } cases[] = {
        {16, 14, 1, 1, 1},    // the low-level help alone
        {16, 14, 3, 0, 1},    // none past level 2
        {117, 14, 5, 1, 3},   // 18/99
        {118, 14, 5, 2, 4},   // 18/100
        {119, 15, 5, 3, 5},   // 19
        {125, 25, 5, 10, 11}, // the top of both
        {5, 4, 5, -4, -1},    // weak and clumsy
        {6, 6, 5, -2, 0},     {18, 18, 5, 3, 2}, {121, 24, 5, 7, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("Str " + std::to_string(c.str) + " Dex " + std::to_string(c.dex) + " level " +
                     std::to_string(c.level));
        set_attrs(c.str, c.dex);
        u.exp_level = c.level;
        EXPECT_EQ(abon(), c.to_hit);
        EXPECT_EQ(dbon(), c.damage);
    }
}

TEST_F(WeaponNumbers, APolymorphedHeroHitsByTheFormsLevelAndHasNoStrengthBonus) {
    // As a human these attributes give +10 to hit and +11 damage, the top row of the table above,
    // so a result that still used them would stand out.
    set_attrs(125, 25);
    // The current species now differs from the natural one, and youmonst.form is changed with it
    // so that the two agree.
    u.species_now = PM_GIANT_BEETLE;
    youmonst.form = &mons[PM_GIANT_BEETLE];
    EXPECT_EQ(dbon(), 0);
    EXPECT_EQ(abon(), adj_lev(&mons[PM_GIANT_BEETLE]) - 3);
}

TEST_F(WeaponNumbers, WhatAnObjectAddsToTheRollToHit) {
    // The expected column holds just what enchantment and circumstances add. The kind's own bonus1
    // is added at the comparison, so the rows stay right if the objects table changes.
    struct {
        const char *what;
        int kind, enchantment;
        bool blessed, invisible;
        int species;
        bool in_water;
        int expected;
    } cases[] = {
        {"+2 long sword", LONG_SWORD, 2, false, false, PM_JACKAL, false, 2},
        {"-3 long sword", LONG_SWORD, -3, false, false, PM_JACKAL, false, -3},
        {"blessed long sword on a zombie", LONG_SWORD, 0, true, false, PM_HUMAN_ZOMBIE, false, 2},
        {"blessed long sword on a jackal", LONG_SWORD, 0, true, false, PM_JACKAL, false, 0},
        {"spear on a dragon", SPEAR, 0, false, false, PM_RED_DRAGON, false, 2},
        {"spear on a jackal", SPEAR, 0, false, false, PM_JACKAL, false, 0},
        {"fly swatter on an ant", FLY_SWATTER, 0, false, false, PM_GIANT_ANT, false, 2},
        {"trident on an eel on land", TRIDENT, 0, false, false, PM_GIANT_EEL, false, 2},
        {"pick-axe on a xorn", PICK_AXE, 0, false, false, PM_XORN, false, 2},
        {"invisible dagger", DAGGER, 0, false, true, PM_JACKAL, false, 3},
        {"invisible dagger, seen anyway", DAGGER, 0, false, true, PM_STALKER, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        object *o = obj(c.kind, c.enchantment);
        o->blessed = c.blessed;
        o->invisible = c.invisible;
        monster *m = target(c.species);
        // The terrain under the target is set before the roll, since the eel row is about a target
        // on land.
        level.cells[m->x][m->y].terrain = c.in_water ? TER_POOL : TER_ROOM;
        EXPECT_EQ(hitval(o, m), c.expected + objects[c.kind].bonus1);
    }
}

TEST_F(WeaponNumbers, DamageByKindSizeEnchantmentAndTarget) {
    const int sword_s = objects[LONG_SWORD].small_damage;
    const int sword_l = objects[LONG_SWORD].large_damage;
    const int axe_s = objects[BATTLE_AXE].small_damage;
    const int axe_l = objects[BATTLE_AXE].large_damage;
    const int saber = objects[SILVER_SABER].small_damage;
    const int saber_l = objects[SILVER_SABER].large_damage;
    // Ranges show the order of the steps. A blessed -8 sword on a zombie gives 1 to 4: the sword
    // part is clamped to 0 first and the blessing's die is added after, as clamping the whole sum
    // would let 0 through. Erosion leaves at least 1, so a dagger roll of 4 less 3 is 1. A shade
    // takes 0 from iron even at +5, so the enchantment does not rescue a blow the target ignores.
    struct {
        const char *what;
        int kind, enchantment, erosion;
        bool blessed;
        int species;
        int lo, hi;
    } cases[] = {
        {"long sword, small", LONG_SWORD, 0, 0, false, PM_JACKAL, 1, sword_s},
        {"long sword, large", LONG_SWORD, 0, 0, false, PM_RED_DRAGON, 1, sword_l},
        {"+3 long sword", LONG_SWORD, 3, 0, false, PM_JACKAL, 4, sword_s + 3},
        {"-8 long sword is clamped to nothing", LONG_SWORD, -8, 0, false, PM_JACKAL, 0, 0},
        {"blessed -8 long sword on a zombie", LONG_SWORD, -8, 0, true, PM_HUMAN_ZOMBIE, 1, 4},
        {"battle-axe, small", BATTLE_AXE, 0, 0, false, PM_JACKAL, 2, axe_s + 4},
        {"battle-axe, large", BATTLE_AXE, 0, 0, false, PM_RED_DRAGON, 3, axe_l + 8},
        {"a dagger eroded thrice still does 1", DAGGER, 0, 3, false, PM_JACKAL, 1,
         std::max(1, objects[DAGGER].small_damage - 3)},
        {"iron on a shade", LONG_SWORD, 5, 0, false, PM_SHADE, 0, 0},
        {"silver on a shade", SILVER_SABER, 0, 0, false, PM_SHADE, 2, saber + 20},
        {"silver on a werewolf", SILVER_SABER, 0, 0, false, PM_WEREWOLF, 2, saber + 20},
        {"silver on a dragon", SILVER_SABER, 0, 0, false, PM_RED_DRAGON, 1, saber_l},
        {"leather on thick hide", BULLWHIP, 5, 0, false, PM_GRAY_DRAGON, 0, 0},
        {"green lightsaber", GREEN_LIGHTSABER, 0, 0, false, PM_JACKAL, 10,
         objects[GREEN_LIGHTSABER].small_damage + 9},
        {"cream pie", CREAM_PIE, 0, 0, false, PM_JACKAL, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        object *o = obj(c.kind, c.enchantment);
        o->erosion = static_cast<uint8_t>(c.erosion);
        o->blessed = c.blessed;
        auto [lo, hi] = damage_range(o, target(c.species));
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST_F(WeaponNumbers, TheKitchenKnifeArtifactCutsThroughEverything) {
    object *o = obj(KNIFE);
    // The artifact number is set by hand on an ordinary knife. One blow is enough to check,
    // because the result is a fixed 9999 whatever the die shows.
    o->artifact = ART_HOUCHOU;
    EXPECT_EQ(dmgval(o, target(PM_JACKAL)), 9999);
}

TEST_F(WeaponNumbers, AHeavierIronBallHitsHarderUpToTwentyFive) {
    object *ball = obj(HEAVY_IRON_BALL);
    // The extra damage depends on the weight above the kind's normal weight, here 640 more.
    ball->total_weight = objects[HEAVY_IRON_BALL].weight + 4 * 160;
    auto [lo, hi] = damage_range(ball, target(PM_JACKAL));
    // The smallest total is bounded, not matched, because the extra adds at least 1 to a roll of
    // at least 1. The top must be exactly 25, where the sum is capped.
    EXPECT_GE(lo, 2);
    EXPECT_EQ(hi, 25);
    // Back at normal weight the same ball loses the extra, and the range is that of its plain die
    // from 1 up.
    ball->total_weight = objects[HEAVY_IRON_BALL].weight;
    auto [plain_lo, plain_hi] = damage_range(ball, target(PM_JACKAL));
    EXPECT_EQ(plain_lo, 1);
    EXPECT_EQ(plain_hi, objects[HEAVY_IRON_BALL].small_damage);
}

} // namespace
