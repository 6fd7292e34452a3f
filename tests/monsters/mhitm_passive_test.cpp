// What a monster's defender answers back when struck by another monster: a disenchanter's touch
// on the weapon that hit it, a floating eye's gaze turned back by reflection, and the golems that
// an elemental answer they resist slows or heals, and the answer to an engulfer that cannot
// swallow.
#include "combat/attack.h"
#include "combat/mhitm.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/steal.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

class MonPassiveTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
    }
    // Attacker at (20, 5) and defender beside it, both too tough to die of the test.
    void pair(int attacker, int defender) {
        a = put(attacker, 20, 5);
        d = put(defender, 21, 5);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(d, nullptr);
        a->hp = a->hp_max = 1000;
        d->hp = d->hp_max = 1000;
    }
    object *wield(monster *mon, int kind, int enchantment) {
        object *o = mksobj(kind, false, false);
        o->enchantment = static_cast<int8_t>(enchantment);
        o->blessed = o->cursed = 0;
        o->erosion = o->erosion2 = 0;
        o->proofed = o->greased = 0;
        (void)mpickobj(mon, o);
        mon->wielded = o;
        o->worn_mask = WORN_WEAPON;
        mon->weapon_check = 0; // it keeps to this weapon
        return o;
    }
    monster *a = nullptr;
    monster *d = nullptr;
};

TEST_F(MonPassiveTest, ADisenchanterDrainsTheWeaponThatHitsItUnlessCancelled) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "not cancelled");
        pair(PM_SOLDIER, PM_DISENCHANTER);
        a->experience_level = 30; // it hits the disenchanter's armour class nearly always
        d->cancelled = cancelled;
        object *sword = wield(a, LONG_SWORD, 5);
        for (int i = 0; i < 30; i++) {
            a->can_move = 1;
            (void)mattackm(a, d);
        }
        if (cancelled) {
            EXPECT_EQ(sword->enchantment, 5);
        } else {
            EXPECT_LT(sword->enchantment, 5);
        }
        mongone(a);
        mongone(d);
        dmonsfree();
    }
}

TEST_F(MonPassiveTest, AFloatingEyesGazeTurnedBackByReflectionFreezesNobody) {
    struct gaze_case {
        const char *what;
        int attacker;
        bool reflects;
    } cases[] = {
        {"a silver dragon's scales", PM_SILVER_DRAGON, true},
        {"a jackal", PM_JACKAL, false},
    };
    for (const gaze_case &c : cases) {
        SCOPED_TRACE(c.what);
        pair(c.attacker, PM_FLOATING_EYE);
        told().clear();
        for (int i = 0; i < 30 && a->can_move; i++) {
            (void)mattackm(a, d);
        }
        EXPECT_EQ(a->can_move, c.reflects ? 1 : 0);
        EXPECT_EQ(was_told("浮遊眼のにらみは銀色ドラゴンによって鱗．"), c.reflects);
        mongone(a);
        mongone(d);
        dmonsfree();
    }
}

TEST_F(MonPassiveTest, AGolemThatResistsAnElementalAnswerIsSlowedOrHealedByIt) {
    struct golem_case {
        const char *what;
        int golem, defender;
        bool slowed; // else healed
    } cases[] = {
        {"flesh golem, cold", PM_FLESH_GOLEM, PM_BROWN_MOLD, true},
        {"flesh golem, fire", PM_FLESH_GOLEM, PM_RED_MOLD, true},
        {"flesh golem, shock", PM_FLESH_GOLEM, PM_STATIC_BLOB, false},
        {"iron golem, fire", PM_IRON_GOLEM, PM_RED_MOLD, false},
        {"iron golem, shock", PM_IRON_GOLEM, PM_STATIC_BLOB, true},
    };
    for (const golem_case &c : cases) {
        SCOPED_TRACE(c.what);
        pair(c.golem, c.defender);
        a->experience_level = 30; // its blows land, and the answers with them
        a->hp = 500;
        told().clear();
        for (int i = 0; i < 30; i++) {
            a->can_move = 1;
            (void)mattackm(a, d);
        }
        if (c.slowed) {
            EXPECT_EQ(a->perm_speed, 1u) << "slow";
            EXPECT_EQ(a->hp, 500) << "the resisted answer does no harm";
        } else {
            EXPECT_NE(a->perm_speed, 1u) << "slow";
            EXPECT_GT(a->hp, 500);
            EXPECT_TRUE(was_told("は元気になったように見える．"));
        }
        mongone(a);
        mongone(d);
        dmonsfree();
    }
}

TEST_F(MonPassiveTest, AnEngulferHoldingTheHeroStillFeelsTheDefendersAnswer) {
    pair(PM_FOG_CLOUD, PM_RED_MOLD);
    u.holder = a;
    u.status_bits |= hero_state::engulfed;
    for (int i = 0; i < 30 && a->hp == 1000; i++) {
        (void)mattackm(a, d);
    }
    u.status_bits &= ~hero_state::engulfed;
    u.holder = nullptr;
    EXPECT_LT(a->hp, 1000) << "the red mold's fire burns it";
    EXPECT_EQ(level.monster_grid[21][5], d) << "the mold was never swallowed";
}

} // namespace
} // namespace monster_test
