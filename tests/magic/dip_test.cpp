// Dipping into oil and acid: burning oil spoils what burns, cursed oil slicks the fingers, oil
// takes rust off a weapon and fills a lamp, and acid strips a weapon's or armour's proofing.
#include <string>

#include "core/timeout.h"
#include "dungeon/level.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "magic/magic_fixture.h"
#include "magic/potion.h"

namespace {

// Drives the dip command as a player would. A test puts things into the pack with carry, dip
// queues their two inventory letters and runs dodip, and the test then reads the messages, the
// pack and the fields of the dipped object. Most tests walk a table of cases. Pack, hero and
// discovered kinds are global, so a test that runs several scenes calls TearDown and SetUp by hand
// between them, and pointers from before that point must not be used after it.
class DipTest : public MagicTest {
protected:
    void SetUp() override {
        MagicTest::SetUp();
        // Tests of explosions take 60 as the full figure and expect less after the blast.
        u.hp = u.hp_max = 60;
    }
    // Only the sign of buc counts: above zero blessed, below cursed, zero neither. Erosion and
    // proofing are cleared so that a case starts from known values, and the pointer to go on with
    // is the one addinv returns.
    object *carry(int kind, int buc = 0) {
        object *o = mksobj(kind, false, false);
        o->blessed = buc > 0;
        o->cursed = buc < 0;
        o->erosion = o->erosion2 = 0;
        o->proofed = 0;
        return addinv(o);
    }
    // Dips the object into the potion; the result of the command.
    int dip(object *obj, object *potion) {
        // The thing to dip is asked for first, then the potion. The letters are read once both are
        // in the pack, so a call like dip(carry(A), carry(B)) works in whichever order its
        // arguments are evaluated.
        test_support::queued_keys = {obj->letter, potion->letter};
        hero_lines().clear();
        return dodip();
    }
    // Compares addresses and never reads through obj, so it can be asked about a thing the dip has
    // destroyed.
    static bool carries(const object *obj) {
        for (object *o = invent; o; o = o->next) {
            if (o == obj) {
                return true;
            }
        }
        return false;
    }
};

struct oil_case {
    const char *what;
    int kind;
    // The cases use erosion for rust and burning and erosion2 for corrosion.
    int erosion, erosion2;
    bool lit, cursed;
    const char *told;
    bool kept;         // the dipped thing is still carried
    int erosion_after; // of the kept thing
    int erosion2_after;
    bool oil_used;
};

TEST_F(DipTest, OilBurnsSlicksOrCleansByWhatItIsAndWhatIsDipped) {
    // Plain oil takes one step off each kind of damage: a sword at 2 and 1 ends at 1 and 0.
    // Burning oil adds a step to a club, 0 to 1, and destroys one already at 3. Rusty arrows keep
    // their rust and get the message of a clean weapon, though the oil is spent.
    const oil_case cases[] = {
        {"a scroll into burning oil", SCR_IDENTIFY, 0, 0, true, false,
         "燃えている油によって破壊された．", false, 0, 0, true},
        {"a club into burning oil", CLUB, 0, 0, true, false, "燃えている油によって傷つけられた．",
         true, 1, 0, true},
        {"a burnt-out club into burning oil", CLUB, 3, 0, true, false,
         "燃えている油によって破壊された．", false, 0, 0, true},
        {"a sword into burning oil", LONG_SWORD, 0, 0, true, false,
         "一瞬燃え上がったように見えた．", true, 0, 0, true},
        {"an apple into burning oil", APPLE, 0, 0, true, false, "一瞬燃え上がったように見えた．",
         true, 0, 0, true},
        {"an apple into cursed oil", APPLE, 0, 0, false, true, "薬は飛び散りあなたの", true, 0, 0,
         true},
        {"a rusty, corroded sword", LONG_SWORD, 2, 1, false, false, "の腐食と錆が取れた．", true, 1,
         0, true},
        {"a rusty sword", LONG_SWORD, 1, 0, false, false, "の錆が取れた．", true, 0, 0, true},
        {"a corroded sword", LONG_SWORD, 0, 2, false, false, "の腐食が取れた．", true, 0, 1, true},
        {"a clean sword", LONG_SWORD, 0, 0, false, false, "は油の光沢できらりと光った．", true, 0,
         0, true},
        {"rusty iron arrows", ARROW, 1, 0, false, false, "は油の光沢できらりと光った．", true, 1, 0,
         true},
        {"an apple", APPLE, 0, 0, false, false, "面白い．．．", true, 0, 0, false},
    };
    for (const oil_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *obj = carry(c.kind);
        obj->erosion = static_cast<uint8_t>(c.erosion);
        obj->erosion2 = static_cast<uint8_t>(c.erosion2);
        object *oil = carry(POT_OIL, c.cursed ? -1 : 0);
        if (c.lit) {
            begin_burn(oil, false);
            ASSERT_TRUE(oil->lit);
        }
        // The command returns 1 in every case, even the last, where the oil is not used up.
        EXPECT_EQ(dip(obj, oil), 1);
        EXPECT_TRUE(said(c.told));
        EXPECT_EQ(carries(obj), c.kept);
        // A destroyed thing must not be read, so its erosion is looked at only if it was meant to
        // survive and did.
        if (c.kept && carries(obj)) {
            EXPECT_EQ(obj->erosion, c.erosion_after);
            EXPECT_EQ(obj->erosion2, c.erosion2_after);
        }
        EXPECT_EQ(carried_count(POT_OIL), c.oil_used ? 0 : 1);
        if (!c.oil_used) {
            EXPECT_FALSE(carried(POT_OIL)[0]->in_use) << "the oil left is no longer in use";
        }
        // Oil becomes a known kind just when it is used up. This holds case by case only because
        // the fixture is rebuilt below; otherwise the plain apple would find oil already known
        // from the cases before it.
        EXPECT_EQ(objects_flag(POT_OIL, KF_KIND_KNOWN) != 0, c.oil_used);
        TearDown();
        SetUp();
    }
}

TEST_F(DipTest, CursedOilMakesTheFingersSlipperyForTwoToTwentyTurns) {
    for (int i = 0; i < 30; i++) {
        // Starts each round from zero, so that the turns of one dip are not added to those of the
        // last.
        u.props[prop::glib].intrinsic = 0;
        (void)dip(carry(APPLE), carry(POT_OIL, -1));
        // The field holds other bits beside the count of turns; the mask leaves the count alone.
        const uint32_t turns = u.props[prop::glib].intrinsic & PROP_TIMEOUT;
        EXPECT_GE(turns, 2u);
        EXPECT_LE(turns, 20u);
    }
}

struct acid_case {
    const char *what;
    int kind;
    bool proofed;
    // This is the state of the acid; the dipped thing is neither blessed nor cursed.
    int buc;
    const char *told;
    bool proofed_after;
};

TEST_F(DipTest, AcidStripsTheProofingUnlessBlessedAndElseOnlyDulls) {
    discover_object(POT_ACID, true, false); // no naming prompt for the dull case
    const acid_case cases[] = {
        {"a proofed sword", LONG_SWORD, true, 0, "は金色の輝きを失った．", false},
        {"a proofed sword, cursed acid", LONG_SWORD, true, -1, "は金色の輝きを失った．", false},
        {"a proofed sword, blessed acid", LONG_SWORD, true, 1, "の色が少し鈍ったように見える．",
         true},
        {"a plain helmet", ORCISH_HELM, false, 0, "の色が少し鈍ったように見える．", false},
        {"a proofed pick-axe", PICK_AXE, true, 0, "は金色の輝きを失った．", false},
    };
    for (const acid_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *obj = carry(c.kind);
        obj->proofed = c.proofed;
        object *acid = carry(POT_ACID, c.buc);
        EXPECT_EQ(dip(obj, acid), 1);
        EXPECT_TRUE(said(c.told));
        EXPECT_EQ(obj->proofed != 0, c.proofed_after);
        EXPECT_EQ(carried_count(POT_ACID), 0) << "the acid is used";
        TearDown();
        SetUp();
        // The rebuilt fixture has forgotten acid, so it is made known again for the next case and
        // for the apple after the loop.
        discover_object(POT_ACID, true, false);
    }
    // acid does nothing to what is neither weapon nor armour
    object *apple = carry(APPLE);
    EXPECT_EQ(dip(apple, carry(POT_ACID)), 1);
    EXPECT_TRUE(said("面白い．．．"));
    EXPECT_EQ(carried_count(POT_ACID), 1);
}

struct lamp_case {
    const char *what;
    int kind;
    int charge;
    // The lamp's fuel and the potion's oil, both kept in the age field of their objects.
    int fuel, oil;
    const char *told;
    int fuel_after;
    int kind_after;
    bool oil_used;
};

TEST_F(DipTest, OilFillsALampUpToItsMostAndAFullOneTakesNone) {
    // Each unit of oil gives two of fuel: 100 + 2 * 400 = 900. The second lamp would reach 900 +
    // 800 = 1700 and is held at 1500. At 1200 the lamp counts as full and refuses the oil. The
    // magic lamp gets 2 * 300 = 600 and becomes an ordinary oil lamp.
    const lamp_case cases[] = {
        {"an oil lamp", OIL_LAMP, 0, 100, 400, "に油を入れた．", 900, OIL_LAMP, true},
        {"an oil lamp filled to the brim", OIL_LAMP, 0, 900, 400, "に油を入れた．", 1500, OIL_LAMP,
         true},
        {"a full oil lamp", OIL_LAMP, 0, 1200, 400, "にはたっぷり入っている．", 1200, OIL_LAMP,
         false},
        {"a magic lamp without its djinni's light", MAGIC_LAMP, 0, 0, 300, "に油を入れた．", 600,
         OIL_LAMP, true},
    };
    for (const lamp_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *lamp = carry(c.kind);
        lamp->enchantment = static_cast<int8_t>(c.charge);
        lamp->age = c.fuel;
        object *oil = carry(POT_OIL);
        oil->age = c.oil;
        EXPECT_EQ(dip(lamp, oil), 1);
        EXPECT_TRUE(said(c.told));
        EXPECT_EQ(lamp->kind, c.kind_after);
        EXPECT_EQ(lamp->age, c.fuel_after);
        // Every case starts at charge 0 and ends at 1, the full lamp that took no oil included.
        EXPECT_EQ(lamp->enchantment, 1);
        EXPECT_EQ(carried_count(POT_OIL), c.oil_used ? 0 : 1);
        if (!c.oil_used) {
            EXPECT_FALSE(carried(POT_OIL)[0]->in_use);
        }
        // Unlike the apple in plain oil, a lamp makes the oil known even when it is too full to
        // take it.
        EXPECT_TRUE(objects_flag(POT_OIL, KF_KIND_KNOWN));
        TearDown();
        SetUp();
    }
}

TEST_F(DipTest, ALitLampDippedIntoOilBlowsUpInTheHerosFace) {
    // Lays room floor on the hero's square and the eight around it, so that the blast is judged on
    // open ground.
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            level.cells[x][y].terrain = TER_ROOM;
        }
    }
    object *lamp = carry(OIL_LAMP);
    // Fuel is set before lighting; the assertion below makes sure the lamp really burns, since an
    // unlit one would just be filled.
    lamp->age = 500;
    begin_burn(lamp, false);
    ASSERT_TRUE(lamp->lit);
    object *oil = carry(POT_OIL);
    EXPECT_EQ(dip(lamp, oil), 1);
    EXPECT_EQ(carried_count(POT_OIL), 0);
    EXPECT_LT(u.hp, 60) << "the fire of the oil reached the hero";
    EXPECT_TRUE(said("爆発")) << "the blast is told";
}

TEST_F(DipTest, AmnesiaBlanksWhatItWetsAndAStackDippedIntoItselfLosesOne) {
    object *scroll = carry(SCR_IDENTIFY);
    EXPECT_EQ(dip(scroll, carry(POT_AMNESIA)), 1);
    EXPECT_EQ(scroll->kind, SCR_BLANK_PAPER);
    EXPECT_EQ(carried_count(POT_AMNESIA), 0);
    TearDown();
    SetUp();
    object *two = carry(POT_AMNESIA);
    two->quantity = 2;
    // The same letter answers both questions, so the stack is at once the thing dipped and the
    // potion.
    EXPECT_EQ(dip(two, two), 1);
    EXPECT_EQ(carried_count(POT_AMNESIA), 0);
    EXPECT_EQ(carried_count(POT_WATER), 1) << "one went flat, the other was used on it";
}

TEST_F(DipTest, PolymorphChangesTheThingOrLeavesWhatItCannotTouch) {
    object *dagger = carry(DAGGER);
    EXPECT_EQ(dip(dagger, carry(POT_POLYMORPH)), 1);
    // Counted by kind, not through the dagger pointer, as the change may put another object in its
    // place.
    EXPECT_EQ(carried_count(DAGGER), 0) << "it came out as another weapon";
    EXPECT_EQ(carried_count(POT_POLYMORPH), 0);
    EXPECT_EQ(u.conduct.objects_polymorphed, 1);
    TearDown();
    SetUp();
    // the potion of polymorph dipped into another changes that one and is itself used
    object *booze = carry(POT_BOOZE);
    EXPECT_EQ(dip(carry(POT_POLYMORPH), booze), 1);
    EXPECT_EQ(carried_count(POT_POLYMORPH), 0);
    // What the booze turned into is left to chance, so the whole pack is checked instead of one
    // kind.
    for (object *o = invent; o; o = o->next) {
        EXPECT_FALSE(o->in_use) << "nothing is left in use";
    }
    TearDown();
    SetUp();
    object *wand = carry(WAN_POLYMORPH);
    EXPECT_EQ(dip(wand, carry(POT_POLYMORPH)), 1);
    EXPECT_TRUE(said("何も起きなかった．"));
    EXPECT_EQ(wand->kind, WAN_POLYMORPH);
    ASSERT_EQ(carried_count(POT_POLYMORPH), 1);
    EXPECT_FALSE(carried(POT_POLYMORPH)[0]->in_use);
}

TEST_F(DipTest, RestoreAbilityFixesAThingInItsChangedForm) {
    object *dagger = carry(DAGGER);
    // Set by hand, as if a long sword had been turned into this dagger. The dip clears it to 0,
    // which leaves no earlier kind on record.
    dagger->prior_kind = LONG_SWORD;
    EXPECT_EQ(dip(dagger, carry(POT_RESTORE_ABILITY)), 1);
    EXPECT_TRUE(said("のぼんやりした感じがなくなった．"));
    EXPECT_EQ(dagger->prior_kind, 0);
    EXPECT_EQ(carried_count(POT_RESTORE_ABILITY), 0);
}

TEST_F(DipTest, AHornOrAGemChangesOnePotionOfTheStackAndHandsItBack) {
    object *booze = carry(POT_BOOZE);
    // With five in the stack, one must be split off: four stay booze and one becomes fruit juice.
    booze->quantity = 5;
    EXPECT_EQ(dip(carry(AMETHYST), booze), 1);
    EXPECT_EQ(carried_count(POT_BOOZE), 4);
    EXPECT_EQ(carried_count(POT_FRUIT_JUICE), 1);
    EXPECT_EQ(carried_count(AMETHYST), 1) << "the gem stays whole";
    TearDown();
    SetUp();
    EXPECT_EQ(dip(carry(UNICORN_HORN), carry(POT_SICKNESS)), 1);
    EXPECT_EQ(carried_count(POT_SICKNESS), 0);
    EXPECT_EQ(carried_count(POT_FRUIT_JUICE), 1);
    TearDown();
    SetUp();
    // glass is no gem to acid: the acid stays, no longer in use
    EXPECT_EQ(dip(carry(WORTHLESS_RED_GLASS), carry(POT_ACID)), 1);
    EXPECT_TRUE(said("面白い．．．"));
    ASSERT_EQ(carried_count(POT_ACID), 1);
    EXPECT_FALSE(carried(POT_ACID)[0]->in_use);
}

TEST_F(DipTest, AGemDissolvesInAcidIntoThePotionOfItsColourOrBlowsUp) {
    int dissolved = 0;
    for (int i = 0; i < 20; i++) {
        u.hp = u.hp_max = 60;
        (void)dip(carry(RUBY), carry(POT_ACID));
        // Chance decides between a blast and a dissolved gem, so the message told picks which set
        // of results is checked.
        if (said("爆発した！")) {
            EXPECT_EQ(carried_count(RUBY) + carried_count(POT_ACID), 0) << "both are gone";
            EXPECT_LT(u.hp, 60);
        } else {
            EXPECT_TRUE(said("に溶けた．"));
            EXPECT_EQ(carried_count(RUBY), 0);
            ASSERT_EQ(carried_count(POT_ACID), 0);
            dissolved++;
        }
        for (object *o = invent; o; o = o->next) {
            if (o->class_code == POTION_CLASS) {
                // The potion is checked by its look, not by its kind, because the kind that looks
                // ruby is not fixed.
                EXPECT_STREQ(obj_appearance(o->kind), "ruby");
            }
        }
        TearDown();
        SetUp();
    }
    // A loose bound on a random outcome: more than half of the twenty rubies must dissolve.
    EXPECT_GT(dissolved, 10);
    // a dilithium crystal always blows up, and a diamond does not mix at all
    (void)dip(carry(DILITHIUM_CRYSTAL), carry(POT_ACID));
    EXPECT_TRUE(said("ボーンッ！"));
    EXPECT_EQ(dip(carry(DIAMOND), carry(POT_ACID)), 1);
    EXPECT_TRUE(said("面白い．．．"));
}

} // namespace
