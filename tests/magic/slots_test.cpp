// An object of the hero's that goes for good leaves its slot first, whichever way the game frees
// it: the slot no longer names it, what it conferred goes with it, two weapons become one, and
// the ball or the chain going ends the punishment.
#include <gtest/gtest.h>

#include <string>

#include "monsters/monster_fixture.h"

#include "core/hero.h"
#include "display/display.h"
#include "dungeon/mkobj.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/steal.h"
#include "society/shk.h"
#include "support/worn_slots.h"

namespace {

using monster_test::told;
using monster_test::was_told;

class SlotTest : public monster_test::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 30, 12, 12, 7);
    }
    void TearDown() override {
        if (uball) {
            unpunish();
        }
        MonsterTest::TearDown();
    }
    static object *carried(int kind) {
        object *o = mksobj(kind, false, false);
        o->cursed = o->blessed = 0;
        return addinv(o);
    }
};

// The ways the game frees an object: used up as the pack's own code does, deleted from where it
// lies, and the shapes that take it off a list first and free the record after (some only from
// the pack).
struct way {
    const char *name;
    bool pack_only;
    void (*free_it)(object *);
};
const way ways[] = {
    {"used up", true, [](object *o) { useupall(o); }},
    {"deleted where it lies", false, [](object *o) { delobj(o); }},
    {"taken from its list, then freed", false,
     [](object *o) {
         obj_extract_self(o);
         obfree(o, nullptr);
     }},
    {"out of the pack, then freed", true,
     [](object *o) {
         freeinv(o);
         obfree(o, nullptr);
     }},
    {"out of the pack, then its record freed", true,
     [](object *o) {
         freeinv(o);
         dealloc_obj(o);
     }},
};

TEST_F(SlotTest, EverySlotLetsGoOfAnObjectFreedAnyWay) {
    struct slot_case {
        const char *name;
        int kind;
        uint32_t mask;
        object **slot;
        int property; // what it confers there, or 0
    } slots[] = {
        {"wielded", DAGGER, WORN_WEAPON, &uwep, 0},
        {"the alternate weapon", DAGGER, WORN_ALTERNATE_WEAPON, &uswapwep, 0},
        {"quivered", ARROW, WORN_QUIVER, &uquiver, 0},
        {"body armour", LEATHER_ARMOR, WORN_BODY_ARMOR, &uarm, 0},
        {"a left ring", RIN_LEVITATION, WORN_LEFT_RING, &uleft, prop::levitation},
        {"the amulet", AMULET_OF_ESP, WORN_AMULET, &uamul, prop::telepathy},
        {"eyewear", BLINDFOLD, WORN_EYE_COVER, &ublindf, 0},
    };
    for (const way &w : ways) {
        for (const slot_case &c : slots) {
            SCOPED_TRACE(std::string(c.name) + ", " + w.name);
            object *obj = carried(c.kind);
            setworn(obj, c.mask);
            ASSERT_EQ(*c.slot, obj);
            if (c.property) {
                ASSERT_TRUE(u.props[c.property].extrinsic & c.mask);
            }
            w.free_it(obj);
            EXPECT_EQ(*c.slot, nullptr);
            if (c.property) {
                EXPECT_FALSE(u.props[c.property].extrinsic & c.mask) << "it confers no more";
            }
            EXPECT_EQ(invent, nullptr);
            // what reads the slots afterwards finds them empty
            EXPECT_FALSE(welded(uwep));
            EXPECT_EQ(uwep, nullptr);
        }
    }
}

TEST_F(SlotTest, TwoWeaponsBecomeOneWhenEitherGoes) {
    for (const way &w : ways) {
        for (bool primary : {true, false}) {
            SCOPED_TRACE(std::string(primary ? "the wielded one, " : "the other one, ") + w.name);
            object *a = carried(DAGGER);
            object *b = carried(KNIFE);
            setuwep(a);
            setuswapwep(b);
            u.two_weapon = 1;
            w.free_it(primary ? a : b);
            EXPECT_EQ(u.two_weapon, 0);
            EXPECT_EQ(primary ? uwep : uswapwep, nullptr);
            EXPECT_EQ(primary ? uswapwep : uwep, primary ? b : a);
            useupall(primary ? b : a);
        }
    }
}

TEST_F(SlotTest, TheBallOrTheChainGoingEndsThePunishment) {
    for (const way &w : ways) {
        for (bool ball : {true, false}) {
            if (w.pack_only) {
                continue; // the two lie on the floor here; the carried ball is below
            }
            SCOPED_TRACE(std::string(ball ? "the ball, " : "the chain, ") + w.name);
            punish(nullptr);
            ASSERT_NE(uball, nullptr);
            object *b = uball, *c = uchain;
            w.free_it(ball ? b : c);
            EXPECT_EQ(uball, nullptr);
            EXPECT_EQ(uchain, nullptr);
            // the chain never stays behind; a ball outliving its chain is an ordinary ball
            for (object *o = level.object_list; o; o = o->next) {
                EXPECT_NE(o->kind, IRON_CHAIN);
                EXPECT_EQ(o->worn_mask, 0);
            }
            if (!ball) {
                EXPECT_EQ(b->enchantment, 0);
                delobj(b);
            }
        }
    }
    for (const way &w : ways) {
        SCOPED_TRACE(std::string("the carried ball, ") + w.name);
        punish(nullptr);
        object *b = uball;
        obj_extract_self(b);
        (void)addinv(b);
        ASSERT_EQ(b->place, OBJ_INVENT);
        w.free_it(b);
        EXPECT_EQ(uball, nullptr);
        EXPECT_EQ(uchain, nullptr);
        EXPECT_EQ(level.object_list, nullptr) << "the chain went with it";
    }
}

// Put on as the commands put things on: the slot first, then what the slot's item gives.
object *put_on(int kind, uint32_t mask, int enchantment = 0) {
    object *o = mksobj(kind, false, false);
    o->cursed = o->blessed = 0;
    o->enchantment = static_cast<int8_t>(enchantment);
    o = addinv(o);
    setworn(o, mask);
    if (mask & (WORN_LEFT_RING | WORN_RIGHT_RING)) {
        Ring_on(o);
    } else if (mask == WORN_AMULET) {
        Amulet_on();
    } else if (mask == WORN_GLOVES) {
        Gloves_on();
    } else if (mask == WORN_EYE_COVER) {
        setnotworn(o);
        Blindf_on(o);
    }
    return o;
}

// What a worn item gave the hero, read back after it has gone.
struct gift {
    int strength_bonus, dexterity_bonus;
    uint32_t strangling;
    bool levitating, blind;
};
gift gifts() {
    return {u.attr_bonus[A_STR], u.attr_bonus[A_DEX],
            u.props[prop::strangled].intrinsic & PROP_TIMEOUT, hero_levitating(), hero_blind()};
}

// The ways a thief takes what the hero wears or holds (the theft's own first step), each of the
// slots: the item comes off through its slot's routine, taking along what it gave.
TEST_F(SlotTest, AThiefTakesAWornItemOffThroughItsSlotsRoutine) {
    struct theft_case {
        const char *what;
        int kind;
        uint32_t mask;
        int enchantment;
    };
    const theft_case cases[] = {
        {"a ring of gain strength", RIN_GAIN_STRENGTH, WORN_LEFT_RING, 3},
        {"a ring of levitation", RIN_LEVITATION, WORN_RIGHT_RING, 0},
        {"an amulet of strangulation", AMULET_OF_STRANGULATION, WORN_AMULET, 0},
        {"gauntlets of dexterity", GAUNTLETS_OF_DEXTERITY, WORN_GLOVES, 2},
        {"a blindfold", BLINDFOLD, WORN_EYE_COVER, 0},
        {"a wielded dagger", DAGGER, WORN_WEAPON, 0},
        {"the alternate weapon", DAGGER, WORN_ALTERNATE_WEAPON, 0},
        {"quivered arrows", ARROW, WORN_QUIVER, 0},
    };
    const gift before = gifts();
    for (const theft_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *o = put_on(c.kind, c.mask, c.enchantment);
        ASSERT_TRUE(test_support::slots_in_step());
        told().clear();
        remove_worn_item(o, true);
        EXPECT_EQ(o->worn_mask, 0);
        EXPECT_TRUE(test_support::slots_in_step());
        const gift after = gifts();
        EXPECT_EQ(after.strength_bonus, before.strength_bonus);
        EXPECT_EQ(after.dexterity_bonus, before.dexterity_bonus);
        EXPECT_EQ(after.strangling, before.strangling);
        EXPECT_EQ(after.levitating, before.levitating);
        EXPECT_EQ(after.blind, before.blind);
        EXPECT_FALSE(was_told("プログラムに障害発生"));
        useupall(o);
    }
}

// Lightning melts a ring wherever the hero holds it: one on a finger takes what it gave with it,
// one only wielded, readied as the alternate weapon or quivered gave nothing to take.
TEST_F(SlotTest, ARingMeltedByLightningLeavesItsSlotWithWhatItGaveAndNoMore) {
    struct melt_case {
        const char *where;
        uint32_t mask;
    };
    const melt_case cases[] = {
        {"on a finger", WORN_LEFT_RING},
        {"wielded", WORN_WEAPON},
        {"the alternate weapon", WORN_ALTERNATE_WEAPON},
        {"quivered", WORN_QUIVER},
    };
    for (const melt_case &c : cases) {
        SCOPED_TRACE(c.where);
        bool melted = false;
        for (unsigned seed = 1; seed <= 40 && !melted; seed++) {
            object *ring = put_on(RIN_GAIN_STRENGTH, c.mask, 3);
            const int bonus = u.attr_bonus[A_STR];
            EXPECT_EQ(bonus, c.mask == WORN_LEFT_RING ? 3 : 0);
            srandom(seed);
            told().clear();
            destroy_item(RING_CLASS, DAMAGE_SHOCK);
            melted = was_told("塵になって消えた");
            EXPECT_FALSE(was_told("Strange")) << "no program error";
            EXPECT_TRUE(test_support::slots_in_step());
            if (!melted) {
                if (ring->worn_mask & (WORN_LEFT_RING | WORN_RIGHT_RING)) {
                    Ring_gone(ring);
                }
                useupall(ring);
            }
            EXPECT_EQ(u.attr_bonus[A_STR], 0);
            EXPECT_EQ(invent, nullptr);
        }
        EXPECT_TRUE(melted);
    }
}

// A hero floating over a sink by a ring or boots crashes onto it: they come off through their
// own routines, told as taking them off tells.
TEST_F(SlotTest, AHeroCrashingOntoASinkTakesOffWhatFloatedHim) {
    struct float_case {
        const char *what;
        int kind;
        uint32_t mask;
    };
    const float_case cases[] = {
        {"a ring", RIN_LEVITATION, WORN_LEFT_RING},
        {"boots", LEVITATION_BOOTS, WORN_BOOTS},
    };
    flags.verbose = 1;
    u.hp = u.hp_max = 500;
    for (const float_case &c : cases) {
        SCOPED_TRACE(c.what);
        level.cells[u.x][u.y].terrain = TER_ROOM;
        object *o = put_on(c.kind, c.mask);
        if (c.mask == WORN_BOOTS) {
            Boots_on();
        }
        ASSERT_TRUE(hero_levitating());
        level.cells[u.x][u.y].terrain = TER_SINK;
        told().clear();
        spoteffects(false);
        EXPECT_TRUE(was_told("床に叩きつけられた！")) << (told().empty() ? "" : told().front());
        EXPECT_EQ(o->worn_mask, 0);
        EXPECT_TRUE(was_told("はずした") || was_told("脱いだ")) << "taken off as ever";
        EXPECT_FALSE(hero_levitating());
        EXPECT_TRUE(test_support::slots_in_step());
        useupall(o);
    }
}

// A worn item that polymorphs comes off through its slot's routine and its new self goes on
// through the new kind's: what the old kind gave goes, what the new one gives comes.
TEST_F(SlotTest, AWornItemThatPolymorphsGivesWhatItsNewKindGivesAndNoMore) {
    struct poly_case {
        const char *what;
        int kind, into;
        uint32_t mask;
    };
    const poly_case cases[] = {
        {"a ring on a finger", RIN_GAIN_STRENGTH, RIN_PROTECTION, WORN_LEFT_RING},
        {"gauntlets", GAUNTLETS_OF_DEXTERITY, LEATHER_GLOVES, WORN_GLOVES},
        {"an amulet", AMULET_OF_STRANGULATION, AMULET_OF_ESP, WORN_AMULET},
    };
    for (const poly_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *o = put_on(c.kind, c.mask, 3);
        ASSERT_TRUE(test_support::slots_in_step());
        object *now = poly_obj(o, c.into);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->kind, c.into);
        EXPECT_EQ(static_cast<uint32_t>(now->worn_mask), c.mask) << "worn where it was";
        EXPECT_TRUE(test_support::slots_in_step());
        EXPECT_EQ(u.attr_bonus[A_STR], 0);
        EXPECT_EQ(u.attr_bonus[A_DEX], 0);
        EXPECT_EQ(u.props[prop::strangled].intrinsic & PROP_TIMEOUT, 0u);
        remove_worn_item(now, true);
        useupall(now);
    }
}

// A worn ring eaten by a hero of a form that eats metal comes off the finger through its slot's
// routine: what it gave there goes with it, whatever its magic then does inside the hero.
TEST_F(SlotTest, AWornRingEatenTakesWhatItGaveOnTheFingerAlong) {
    object *ring = put_on(RIN_GAIN_STRENGTH, WORN_RIGHT_RING, 3);
    ASSERT_EQ(u.attr_bonus[A_STR], 3);
    victual = {};
    victual.food = ring;
    eatspecial();
    EXPECT_EQ(uright, nullptr);
    EXPECT_EQ(u.attr_bonus[A_STR], 0);
    EXPECT_TRUE(test_support::slots_in_step());
    EXPECT_EQ(invent, nullptr) << "eaten";
}

// Taking a worn or carried ball off the hero's slots keeps it chained unless the punishment is
// to end: a ball thrown or let go of in water still holds him (its slot is the punishment), one
// that changes hands ends it with its chain.
TEST_F(SlotTest, ABallTakenOffStaysChainedUnlessThePunishmentEnds) {
    for (bool unchain : {false, true}) {
        SCOPED_TRACE(unchain ? "the punishment ends" : "kept chained");
        punish(nullptr);
        object *b = uball, *c = uchain;
        obj_extract_self(b);
        (void)addinv(b);
        setuwep(b); // wielded as well: that slot goes either way
        ASSERT_EQ(b->worn_mask, int32_t(WORN_BALL | WORN_WEAPON));
        remove_worn_item(b, unchain);
        EXPECT_EQ(uwep, nullptr);
        if (unchain) {
            EXPECT_EQ(uball, nullptr);
            EXPECT_EQ(uchain, nullptr);
            EXPECT_EQ(b->worn_mask, 0);
            freeinv(b);
            obfree(b, nullptr);
        } else {
            EXPECT_EQ(uball, b);
            EXPECT_EQ(uchain, c);
            EXPECT_EQ(b->worn_mask, int32_t(WORN_BALL));
            unpunish();
            freeinv(b);
            obfree(b, nullptr);
        }
    }
}

// Bare hands close on a petrifying corpse the hero wields when the gloves come off: he is told
// so and lets go of it, and a hero who resists stoning, by an item or by his form, lives.
TEST_F(SlotTest, GlovesOffLeaveBareHandsOnAWieldedCockatriceCorpse) {
    ASSERT_TRUE(mons[PM_COCKATRICE].mresists & RESIST_STONING);
    const struct {
        const char *why;
        uint32_t worn; // the stoning-resistance word an item sets
        int form;
    } cases[] = {
        {"an amulet versus stone", WORN_AMULET, NON_PM},
        {"a cockatrice's form", 0, PM_COCKATRICE},
    };
    species *own = youmonst.form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        u.props[prop::stoning_resistance].extrinsic = c.worn;
        take_form(c.form, own);
        object *gloves = carried(LEATHER_GLOVES);
        setworn(gloves, WORN_GLOVES);
        object *corpse = carried(CORPSE);
        corpse->species = PM_COCKATRICE;
        setuwep(corpse);
        told().clear();
        Gloves_off();
        EXPECT_TRUE(was_told("を素"));
        EXPECT_EQ(uwep, nullptr) << "the corpse is let go of";
        EXPECT_FALSE(was_told("石になった"));
        EXPECT_EQ(u.props[prop::stoned].intrinsic, 0u);
        useupall(corpse);
        useupall(gloves);
    }
    u.props[prop::stoning_resistance].extrinsic = 0;
    take_form(NON_PM, own);
}

} // namespace
