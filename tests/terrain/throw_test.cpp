// Thrown things on a level built by hand: the to-hit adjustment for the target's state, potions
// breaking on monsters and on the hero, gold that greedy monsters catch, gold against a door, and
// a potion thrown down onto water.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/timeout.h"
#include "display/objnam.h"
#include "dungeon/mkobj.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monster_fixture.h"
#include "support/key_queue.h"
#include "support/level_support.h"
#include "support/worn_slots.h"
#include "terrain/dothrow.h"

namespace {

using monster_test::MonsterTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

class ThrowTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        flags.sound = 1;
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        room_at(10, 5, 18, 8);
        hero_at(12, 6);
        see_all();
    }
    void TearDown() override {
        windowprocs = saved_;
        MonsterTest::TearDown();
    }
    monster *monster_at(int species, int x, int y) {
        monster *m = makemon(&mons[species], x, y, creation_flag::no_inventory);
        return m;
    }
    object *potion(int kind, int buc = 0) {
        object *p = mksobj(kind, false, false);
        p->blessed = buc > 0;
        p->cursed = buc < 0;
        return p;
    }
    window_procs saved_{};
};

TEST_F(ThrowTest, TheTargetsStateAndTheMissileAdjustTheHit) {
    monster *m = monster_at(PM_HILL_ORC, 14, 6);
    const int size = m->form->msize - 2;
    object *rock = mksobj(BOULDER, false, false);
    struct row {
        const char *what;
        bool asleep, frozen;
        int extra;
    };
    const row rows[] = {
        {"awake", false, false, 6},
        {"asleep", true, false, 8},
        {"frozen", false, true, 10},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        m->asleep = r.asleep;
        m->can_move = !r.frozen;
        EXPECT_EQ(omon_adj(m, rock, false), size + r.extra);
        EXPECT_EQ(m->asleep, r.asleep) << "unnoticed, it sleeps on";
    }
    m->asleep = 1;
    m->can_move = 1;
    (void)omon_adj(m, rock, true);
    EXPECT_FALSE(m->asleep) << "a sleeping target that notices wakes";
    EXPECT_EQ(omon_adj(m, rock, true), size + 6) << "the next missile finds it awake";
    dealloc_obj(rock);
}

// How many of a quivered stack one shot from the wielded launcher spends; the hero stands
// before the east wall, so each missile flies one square and stops.
int shots_fired(int launcher_kind, int fire_mode, int ammo_kind, int skill_level) {
    object *gun = addinv(mksobj(launcher_kind, false, false));
    gun->alt_mode = static_cast<int8_t>(fire_mode);
    setuwep(gun);
    object *ammo = mksobj(ammo_kind, false, false);
    ammo->quantity = 40;
    ammo->total_weight = static_cast<uint32_t>(weight(ammo));
    ammo = addinv(ammo);
    setuqwep(ammo);
    u.skills[objects[launcher_kind].skill].level = static_cast<int8_t>(skill_level);
    queued_keys.push_back('l');
    (void)throw_obj(ammo, 0, 1);
    const int left = uquiver ? uquiver->quantity : 0;
    setuqwep(nullptr);
    setuwep(nullptr);
    return 40 - left;
}

// A stack of boomerangs in a weapon slot: one thrown and caught again joins the stack back, and
// the slot keeps the stack.
TEST_F(ThrowTest, ABoomerangCaughtAgainRejoinsItsStackInTheSlotItFlewFrom) {
    struct slot_case {
        const char *label;
        void (*ready)(object *);
        object **slot;
    };
    const slot_case cases[] = {
        {"wielded", [](object *o) { setuwep(o); }, &uwep},
        {"alternate", [](object *o) { setuswapwep(o); }, &uswapwep},
        {"quivered", [](object *o) { setuqwep(o); }, &uquiver},
    };
    test_support::free_level_contents();
    room_at(10, 3, 40, 14);
    hero_at(25, 8);
    see_all();
    u.attr_base[A_DEX] = u.attr_max[A_DEX] = 25; // the catch never slips
    for (const slot_case &c : cases) {
        SCOPED_TRACE(c.label);
        int caught = 0;
        for (unsigned seed = 1; seed <= 20; seed++) {
            object *stack = mksobj(BOOMERANG, false, false);
            stack->quantity = 3;
            stack->cursed = 0;
            stack->total_weight = static_cast<uint32_t>(weight(stack));
            stack = addinv(stack);
            c.ready(stack);
            srandom(seed);
            told().clear();
            queued_keys.push_back('l');
            (void)throw_obj(stack, 1, 1);
            ASSERT_TRUE(test_support::slots_in_step());
            if (was_told("上手にブーメランを掴まえた．")) {
                caught++;
                EXPECT_EQ(*c.slot, stack);
                EXPECT_EQ(stack->quantity, 3);
            }
            setnotworn(stack);
            while (invent) {
                object *o = invent;
                freeinv(o);
                dealloc_obj(o);
            }
            test_support::free_level_contents();
        }
        EXPECT_GT(caught, 3);
    }
}

TEST_F(ThrowTest, TheLaunchersRateAndFireModeShapeTheVolley) {
    hero_at(18, 6);
    struct row {
        const char *what;
        int launcher, mode, ammo, skill;
        int fewest, most;
    };
    const row rows[] = {
        // rate 3 adds two shots to the one a basic shooter rolls
        {"automatic submachine gun", SUBMACHINE_GUN, 0, BULLET, skill::basic, 3, 3},
        {"burst submachine gun", SUBMACHINE_GUN, 1, BULLET, skill::basic, 1, 1},
        {"single-shot submachine gun", SUBMACHINE_GUN, 2, BULLET, skill::basic, 1, 1},
        // an expert rolls 1 to 3, and 3 to 5 shots in bursts make one
        {"expert burst submachine gun", SUBMACHINE_GUN, 1, BULLET, skill::expert, 1, 1},
        {"expert automatic submachine gun", SUBMACHINE_GUN, 0, BULLET, skill::expert, 3, 5},
        // rate -1 takes two away, never below one
        {"expert crossbow", CROSSBOW, 0, CROSSBOW_BOLT, skill::expert, 1, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        for (unsigned seed = 1; seed <= 12; seed++) {
            srandom(seed);
            const int n = shots_fired(r.launcher, r.mode, r.ammo, r.skill);
            EXPECT_GE(n, r.fewest);
            EXPECT_LE(n, r.most);
            while (invent) {
                object *o = invent;
                freeinv(o);
                dealloc_obj(o);
            }
            while (object *o = level.object_grid[18][6]) { // the bolts that landed
                obj_extract_self(o);
                dealloc_obj(o);
            }
        }
    }
}

TEST_F(ThrowTest, HealingPotionsHealAMonsterPastItsMaximum) {
    monster *m = monster_at(PM_HILL_ORC, 13, 6);
    m->hp = m->hp_max = 10;
    potionhit(m, potion(POT_HEALING), true);
    EXPECT_EQ(m->hp_max, 11) << "uncursed healing raises the maximum by one";
    EXPECT_EQ(m->hp, 11);
    EXPECT_TRUE(was_told("は気分がよさそうだ．"));
    EXPECT_TRUE(was_told("の頭の上で壊れ破片となった．"));
}

TEST_F(ThrowTest, HealingSickensPestilenceInstead) {
    monster *m = monster_at(PM_PESTILENCE, 13, 6);
    for (int kind : {POT_HEALING, POT_EXTRA_HEALING, POT_FULL_HEALING}) {
        SCOPED_TRACE(kind);
        m->hp = m->hp_max = 80;
        potionhit(m, potion(kind), true);
        EXPECT_LE(m->hp, 80);
        EXPECT_LE(m->hp_max, 80);
        EXPECT_FALSE(was_told("気分がよさそうだ．"));
    }
}

TEST_F(ThrowTest, APotionBreakingOnTheHerosHeadHurtsALittle) {
    u.hp = u.hp_max = 20;
    potionhit(&youmonst, potion(POT_WATER), false);
    EXPECT_TRUE(was_told("があなたの頭の上で壊れ破片となった．"));
    EXPECT_GE(u.hp, 18);
    EXPECT_LT(u.hp, 20);
}

TEST_F(ThrowTest, GoldIsCaughtOnlyByThoseWhoCareForIt) {
    monster *soldier = monster_at(PM_SOLDIER, 14, 6);
    soldier->peaceful = 0;
    soldier->gold = 0;
    object *gold = mksobj(GOLD_PIECE, false, false);
    gold->quantity = 100;
    EXPECT_TRUE(ghitm(soldier, gold));
    EXPECT_EQ(soldier->gold, 100);
    EXPECT_TRUE(was_told("は金貨をキャッチした．"));
    EXPECT_FALSE(soldier->peaceful) << "a hundred never buys a soldier off";

    monster *orc = monster_at(PM_JACKAL, 15, 7);
    object *more = mksobj(GOLD_PIECE, false, false);
    more->quantity = 5;
    EXPECT_FALSE(ghitm(orc, more)) << "the gold misses and lands";
    EXPECT_EQ(orc->gold, 0);
    dealloc_obj(more);
}

TEST_F(ThrowTest, GoldThrownAtAClosedDoorLandsAtTheHerosFeet) {
    hero_at(18, 6);
    door_at(19, 6, D_CLOSED);
    u.gold = 40;
    object *gold = mkgoldobj(40);
    queued_keys.push_back('l');
    EXPECT_EQ(throw_obj(gold, 0, 1), 1);
    object *there = level.object_grid[18][6];
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->class_code, COIN_CLASS);
    EXPECT_EQ(there->quantity, 40);
}

TEST_F(ThrowTest, APotionThrownDownOntoWaterSimplyLands) {
    level.cells[12][6].terrain = TER_POOL;
    object *p = potion(POT_SLEEPING);
    hitfloor(p);
    EXPECT_EQ(level.object_grid[12][6], p) << "no breaking on a soft square";
    EXPECT_FALSE(was_told("になった！"));
}

TEST_F(ThrowTest, APotionThrownDownOntoTheFloorBreaks) {
    hitfloor(potion(POT_WATER));
    EXPECT_EQ(level.object_grid[12][6], nullptr);
    EXPECT_TRUE(was_told("に命中した．"));
    EXPECT_TRUE(was_told("こなごなになった！"));
}

// Whatever can break tells how it broke: in view the pieces or the splash, out of view the sound
// (a cream pie nothing); no kind of all the table is an odd object to the message.
TEST_F(ThrowTest, EveryKindThatBreaksHasItsBreakingMessage) {
    std::set<int> breakable;
    for (int kind = 1; kind < NUM_OBJECTS; kind++) {
        object *o = mksobj(kind, false, false);
        if (!o) {
            continue;
        }
        bool breaks = false;
        for (int i = 0; i < 20 && !breaks; i++) {
            breaks = breaktest(o); // one time in a hundred it holds
        }
        if (breaks) {
            SCOPED_TRACE(obj_actual_name(kind));
            breakable.insert(kind);
            for (bool in_view : {true, false}) {
                told().clear();
                breakmsg(o, in_view);
                EXPECT_FALSE(was_told("odd object")) << in_view;
                if (kind != CREAM_PIE || in_view) {
                    EXPECT_FALSE(told().empty()) << in_view;
                }
            }
        }
        obj_stop_timers(o);
        test_support::free_tree(o);
    }
    // a ring is of the stuff its look is made of: one of them is glass in every game
    int glass_ring = 0;
    for (int kind = 1; kind < NUM_OBJECTS && !glass_ring; kind++) {
        if (objects[kind].class_code == RING_CLASS && objects_material(kind) == MAT_GLASS) {
            glass_ring = kind;
        }
    }
    ASSERT_NE(glass_ring, 0);
    for (int kind : {int(POT_WATER), int(MIRROR), int(EGG), glass_ring, int(PHIAL)}) {
        EXPECT_TRUE(breakable.count(kind)) << obj_actual_name(kind);
    }
    EXPECT_FALSE(breakable.count(WORTHLESS_WHITE_GLASS)) << "glass gems do not break";
    object *ring = mksobj(glass_ring, false, false);
    told().clear();
    breakmsg(ring, true);
    EXPECT_TRUE(was_told("くだけてばらばらになった！"));
    dealloc_obj(ring);
}

// The chained ball thrown inside an engulfer is not taken in: it stays off the map with the
// chain, and when the hero is let out both are laid under him.
TEST_F(ThrowTest, TheChainedBallThrownInsideAnEngulferIsLaidWithTheChainWhenLetOut) {
    punish(nullptr);
    ASSERT_NE(uball, nullptr);
    obj_extract_self(uball);
    (void)addinv(uball);
    monster *engulfer = monster_at(PM_FOG_CLOUD, 13, 6);
    engulfer->hp = engulfer->hp_max = 500;
    unplacebc();
    u.holder = engulfer;
    u.status_bits |= hero_state::engulfed;
    queued_keys.push_back('l');
    EXPECT_EQ(throw_obj(uball, 0, 1), 1);
    ASSERT_TRUE(u_swallowed()) << "the engulfer lives on";
    EXPECT_EQ(uball->place, OBJ_FREE) << "neither on the floor nor in the engulfer";
    EXPECT_EQ(uchain->place, OBJ_FREE);
    EXPECT_EQ(engulfer->inventory, nullptr);
    unstuck(engulfer);
    EXPECT_EQ(uball->place, OBJ_FLOOR);
    EXPECT_EQ(uchain->place, OBJ_FLOOR);
    EXPECT_EQ(uball->x, u.x);
    EXPECT_EQ(uball->y, u.y);
    EXPECT_EQ(uchain->x, u.x);
    EXPECT_EQ(uchain->y, u.y);
    unpunish();
}

} // namespace
