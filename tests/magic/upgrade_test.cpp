// A gain-level dip's upgrade: every kind that has a better (or other) self becomes only what it
// may become, charged tools get their new charges, worn things stay worn where they still fit,
// and a bag of holding that now holds what it cannot blows up.
#include <set>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "core/hero_fixture.h"
#include "display/getpos.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "support/quiet_port.h"

namespace {

// Gives the tests a hero in human form and windowprocs hooks that record raw messages. The objects
// are changed in place by upgrade_obj, whose result the tests read as 1 for changed, 0 for left
// alone and -1 for destroyed.
class UpgradeTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        // The capture hook goes in after fill_quiet_port, because filling the table later could
        // replace it and said() would then find no messages.
        windowprocs.win_raw_print = capture_hero_line;
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.x = 10;
        u.y = 10;
        // Sixty hit points outlast the bag's explosion, which the test below bounds at 36, so the
        // hero is left with at least 24.
        u.hp = u.hp_max = 60;
    }
    void TearDown() override {
        // Loose objects are released before the base fixture takes down the state they belong to.
        free_loose();
        HeroTest::TearDown();
    }

    // Every kind the object of `from` became over many tries.
    std::set<int> outcomes(int from) {
        std::set<int> seen;
        object *o = make(from);
        // With even odds, sixty tries miss one of four possible kinds about once in eight million
        // runs (4 * 0.75^60), so a full set is expected here.
        for (int i = 0; i < 60; i++) {
            // The last try left the object as another kind. Without this reset the loop would
            // follow a chain, such as dagger to elven dagger to great dagger, and collect kinds
            // that `from` itself cannot become.
            o->kind = static_cast<int16_t>(from);
            o->class_code = objects[from].class_code;
            EXPECT_EQ(upgrade_obj(o), 1);
            seen.insert(o->kind);
        }
        return seen;
    }
};

// One row of the table. The set is compared for equality, so a kind that turns up unlisted fails
// the row, and so does a listed kind that never turns up.
struct upgrade_case {
    int from;
    std::set<int> to;
};

// The table has a direction: an orcish dagger becomes a dagger, but a dagger never goes back to an
// orcish one. A pair that works both ways therefore needs two rows.
TEST_F(UpgradeTest, EachKindBecomesOnlyWhatItMayBecome) {
    const upgrade_case cases[] = {
        {ORCISH_DAGGER, {DAGGER}},
        {DAGGER, {ELVEN_DAGGER, DARK_ELVEN_DAGGER}},
        {GREAT_DAGGER, {ELVEN_DAGGER, DARK_ELVEN_DAGGER}},
        {ELVEN_DAGGER, {GREAT_DAGGER}},
        {DARK_ELVEN_DAGGER, {GREAT_DAGGER}},
        {KNIFE, {STILETTO}},
        {STILETTO, {KNIFE}},
        {AXE, {BATTLE_AXE}},
        {BATTLE_AXE, {AXE}},
        {DWARVISH_MATTOCK, {PICK_AXE}},
        {PICK_AXE, {DWARVISH_MATTOCK}},
        {ORCISH_SHORT_SWORD, {SHORT_SWORD}},
        {SHORT_SWORD, {DWARVISH_SHORT_SWORD}},
        {ELVEN_SHORT_SWORD, {DWARVISH_SHORT_SWORD}},
        {DARK_ELVEN_SHORT_SWORD, {DWARVISH_SHORT_SWORD}},
        {DWARVISH_SHORT_SWORD, {ELVEN_SHORT_SWORD, DARK_ELVEN_SHORT_SWORD}},
        {BROADSWORD, {ELVEN_BROADSWORD}},
        {ELVEN_BROADSWORD, {BROADSWORD}},
        {CLUB, {AKLYS}},
        {AKLYS, {CLUB}},
        {WAR_HAMMER, {HEAVY_HAMMER}},
        {HEAVY_HAMMER, {WAR_HAMMER}},
        {BOW, {ELVEN_BOW, DARK_ELVEN_BOW, YUMI}},
        {ORCISH_BOW, {BOW}},
        {ELVEN_BOW, {BOW}},
        {DARK_ELVEN_BOW, {BOW}},
        {YUMI, {BOW}},
        {ARROW, {ELVEN_ARROW, DARK_ELVEN_ARROW, YA}},
        {ORCISH_ARROW, {ARROW}},
        {ELVEN_ARROW, {ARROW}},
        {DARK_ELVEN_ARROW, {ARROW}},
        {YA, {ARROW}},
        {DARK_ELVEN_MITHRIL_COAT, {ELVEN_MITHRIL_COAT}},
        {ELVEN_MITHRIL_COAT, {DARK_ELVEN_MITHRIL_COAT}},
        {CHAIN_MAIL, {ORCISH_CHAIN_MAIL}},
        {ORCISH_CHAIN_MAIL, {CHAIN_MAIL}},
        {LEATHER_ARMOR, {STUDDED_LEATHER_ARMOR}},
        {STUDDED_LEATHER_ARMOR, {LEATHER_ARMOR}},
        {LEATHER_JACKET, {LEATHER_ARMOR}},
        {ROBE, {ROBE_OF_PROTECTION, ROBE_OF_POWER}},
        {ROBE_OF_PROTECTION, {ROBE}},
        {ROBE_OF_POWER, {ROBE}},
        {ORCISH_CLOAK, {OILSKIN_CLOAK, ELVEN_CLOAK}},
        {DWARVISH_CLOAK, {OILSKIN_CLOAK, ELVEN_CLOAK}},
        {CLOAK_OF_PROTECTION, {OILSKIN_CLOAK, ELVEN_CLOAK}},
        {CLOAK_OF_INVISIBILITY, {OILSKIN_CLOAK, ELVEN_CLOAK}},
        {CLOAK_OF_MAGIC_RESISTANCE, {OILSKIN_CLOAK, ELVEN_CLOAK}},
        {CLOAK_OF_DISPLACEMENT, {OILSKIN_CLOAK, ELVEN_CLOAK}},
        {OILSKIN_CLOAK,
         {CLOAK_OF_PROTECTION, CLOAK_OF_INVISIBILITY, CLOAK_OF_MAGIC_RESISTANCE,
          CLOAK_OF_DISPLACEMENT}},
        {ELVEN_CLOAK,
         {CLOAK_OF_PROTECTION, CLOAK_OF_INVISIBILITY, CLOAK_OF_MAGIC_RESISTANCE,
          CLOAK_OF_DISPLACEMENT}},
        {ELVEN_LEATHER_HELM, {FEDORA}},
        {FEDORA, {ELVEN_LEATHER_HELM}},
        {ORCISH_HELM, {DWARVISH_IRON_HELM}},
        {HELM_OF_BRILLIANCE, {DWARVISH_IRON_HELM}},
        {HELM_OF_TELEPATHY, {DWARVISH_IRON_HELM}},
        {DWARVISH_IRON_HELM, {HELM_OF_BRILLIANCE, HELM_OF_TELEPATHY}},
        {DENTED_POT, {ORCISH_HELM}},
        {CORNUTHAUM, {DUNCE_CAP}},
        {DUNCE_CAP, {CORNUTHAUM}},
        {LEATHER_GLOVES, {GAUNTLETS_OF_SWIMMING, GAUNTLETS_OF_DEXTERITY}},
        {GAUNTLETS_OF_SWIMMING, {LEATHER_GLOVES}},
        {GAUNTLETS_OF_DEXTERITY, {LEATHER_GLOVES}},
        {ELVEN_SHIELD, {URUK_HAI_SHIELD, ORCISH_SHIELD}},
        {URUK_HAI_SHIELD, {ELVEN_SHIELD}},
        {ORCISH_SHIELD, {ELVEN_SHIELD}},
        {LARGE_SHIELD, {DWARVISH_ROUNDSHIELD}},
        {DWARVISH_ROUNDSHIELD, {LARGE_SHIELD}},
        {LOW_BOOTS, {HIGH_BOOTS}},
        {HIGH_BOOTS, {LOW_BOOTS}},
        {LARGE_BOX, {CHEST}},
        {ICE_BOX, {CHEST}},
        {CHEST, {ICE_BOX}},
        {SACK, {BAG_OF_HOLDING, OILSKIN_SACK}},
        {OILSKIN_SACK, {BAG_OF_HOLDING}},
        {BAG_OF_HOLDING, {OILSKIN_SACK}},
        {SKELETON_KEY, {LOCK_PICK}},
        {LOCK_PICK, {SKELETON_KEY}},
        {CREDIT_CARD, {SKELETON_KEY}},
        {TALLOW_CANDLE, {WAX_CANDLE}},
        {WAX_CANDLE, {TALLOW_CANDLE}},
        {OIL_LAMP, {BRASS_LANTERN}},
        {BRASS_LANTERN, {OIL_LAMP}},
        {TIN_WHISTLE, {MAGIC_WHISTLE}},
        {MAGIC_WHISTLE, {TIN_WHISTLE}},
        {WOODEN_FLUTE, {MAGIC_FLUTE}},
        {MAGIC_FLUTE, {WOODEN_FLUTE}},
        {TOOLED_HORN, {FROST_HORN, FIRE_HORN, HORN_OF_PLENTY}},
        {FROST_HORN, {TOOLED_HORN}},
        {FIRE_HORN, {TOOLED_HORN}},
        {HORN_OF_PLENTY, {TOOLED_HORN}},
        {WOODEN_HARP, {MAGIC_HARP}},
        {MAGIC_HARP, {WOODEN_HARP}},
        {CRYSTAL_BALL, {MAGIC_MARKER}},
        {MAGIC_MARKER, {CRYSTAL_BALL}},
        {TINNING_KIT, {TIN_OPENER}},
        {TIN_OPENER, {TINNING_KIT}},
        {BLINDFOLD, {TOWEL}},
        {TOWEL, {BLINDFOLD}},
        {SADDLE, {LEASH}},
        {LEASH, {SADDLE}},
        {LOADSTONE, {FLINT}},
        {FLINT, {LUCKSTONE, HEALTHSTONE}},
        {FOOD_RATION, {LEMBAS_WAFER}},
        {CRAM_RATION, {LEMBAS_WAFER}},
        {LEMBAS_WAFER, {CRAM_RATION, FOOD_RATION}},
        {K_RATION, {CRAM_RATION, FOOD_RATION}},
        {C_RATION, {CRAM_RATION, FOOD_RATION}},
    };
    for (const upgrade_case &c : cases) {
        // The trace adds the starting kind's number to a failure, since the two sets alone do not
        // tell which row they came from.
        SCOPED_TRACE(c.from);
        EXPECT_EQ(outcomes(c.from), c.to);
    }
}

TEST_F(UpgradeTest, KindsWithoutAnotherSelfAndArtifactsStayAsTheyAre) {
    for (int kind : {LONG_SWORD, APPLE, SCR_IDENTIFY, WAN_STRIKING}) {
        SCOPED_TRACE(kind);
        object *o = make(kind);
        EXPECT_EQ(upgrade_obj(o), 0);
        EXPECT_EQ(o->kind, kind);
    }
    object *dagger = make(DAGGER);
    // A plain dagger does upgrade in the table above, so the refusal here comes from the artifact
    // mark alone.
    dagger->artifact = 1;
    EXPECT_EQ(upgrade_obj(dagger), 0);
    EXPECT_EQ(dagger->kind, DAGGER);
}

TEST_F(UpgradeTest, ChargedToolsGetTheirChargesAndHideTheCount) {
    object *horn = make(TOOLED_HORN);
    // Set beforehand, so that finding it false afterwards shows that the upgrade cleared it.
    horn->detail_known = 1;
    ASSERT_EQ(upgrade_obj(horn), 1);
    // The horn may turn into any of three kinds, and the range of 10 to 14 charges has to hold
    // whichever one was picked.
    EXPECT_GE(horn->enchantment, 10);
    EXPECT_LE(horn->enchantment, 14);
    EXPECT_FALSE(horn->detail_known);
    object *opener = make(TIN_OPENER);
    ASSERT_EQ(upgrade_obj(opener), 1);
    EXPECT_EQ(opener->kind, TINNING_KIT);
    EXPECT_GE(opener->enchantment, 70);
    EXPECT_LE(opener->enchantment, 99);
    // This goes the other way, from many charges to few: 90 is far above the limit of 12, so the
    // old count cannot pass through unchanged.
    object *marker = make(MAGIC_MARKER, 90);
    ASSERT_EQ(upgrade_obj(marker), 1);
    EXPECT_EQ(marker->kind, CRYSTAL_BALL);
    EXPECT_LE(marker->enchantment, 12) << "the charges are cut down";
    object *ration = make(FOOD_RATION);
    // Cleared first, so the upgrade itself has to set it again.
    ration->detail_known = 0;
    ASSERT_EQ(upgrade_obj(ration), 1);
    EXPECT_TRUE(ration->detail_known) << "a kind with nothing to learn is known at once";
    // The weight is stored in the object, so it must be worked out again for the new kind or the
    // carried load would go wrong.
    EXPECT_EQ(ration->total_weight, static_cast<uint32_t>(weight(ration)));
}

TEST_F(UpgradeTest, AWornCloakStaysWornAndAWieldedDaggerStaysWielded) {
    object *cloak = addinv(mksobj(ELVEN_CLOAK, false, false));
    cloak->cursed = 0;
    setworn(cloak, WORN_CLOAK);
    object *dagger = addinv(mksobj(DAGGER, false, false));
    setworn(dagger, WORN_WEAPON);
    ASSERT_EQ(upgrade_obj(cloak), 1);
    // The new cloak is one of four picked at random, so the test asks just that the kind has
    // changed.
    EXPECT_NE(cloak->kind, ELVEN_CLOAK);
    // Being worn is recorded twice, in the slot pointer and in the object's own mask, and the two
    // must still agree after the change.
    EXPECT_EQ(uarmc, cloak);
    EXPECT_EQ(static_cast<uint32_t>(cloak->worn_mask) & WORN_CLOAK, WORN_CLOAK);
    ASSERT_EQ(upgrade_obj(dagger), 1);
    EXPECT_EQ(uwep, dagger);
    // The slots are emptied while both objects still exist, so uarmc and uwep are not left
    // pointing at them after the test.
    setworn(nullptr, WORN_CLOAK);
    setworn(nullptr, WORN_WEAPON);
}

TEST_F(UpgradeTest, ABagOfHoldingThatNowHoldsACancellationWandBlowsUp) {
    // An oilskin sack has a bag of holding as its one outcome, so a single try is enough.
    object *sack = addinv(mksobj(OILSKIN_SACK, false, false));
    object *wand = mksobj(WAN_CANCELLATION, false, false);
    wand->enchantment = 3;
    (void)add_to_container(sack, wand);
    const int hp = u.hp;
    // After -1 the sack no longer exists and its pointer must not be read, so the next checks
    // count carried kinds instead. Both the old and the new kind are counted, since either one
    // left behind would be wrong.
    EXPECT_EQ(upgrade_obj(sack), -1);
    EXPECT_TRUE(said("鞄をアップグレードしたとたん，魔法の爆発を浴びた！"));
    EXPECT_EQ(carried_count(OILSKIN_SACK) + carried_count(BAG_OF_HOLDING), 0);
    EXPECT_LT(u.hp, hp);
    EXPECT_GE(u.hp, hp - 36);
}

TEST_F(UpgradeTest, ABagOfHoldingWithHarmlessContentsKeepsThem) {
    object *sack = addinv(mksobj(OILSKIN_SACK, false, false));
    (void)add_to_container(sack, mksobj(APPLE, false, false));
    // The same change as in the explosion test, with an apple in place of the wand, so the
    // contents decide between 1 and -1.
    EXPECT_EQ(upgrade_obj(sack), 1);
    EXPECT_EQ(sack->kind, BAG_OF_HOLDING);
    ASSERT_NE(sack->contents, nullptr);
    EXPECT_EQ(sack->contents->kind, APPLE);
}

TEST_F(UpgradeTest, AnArtifactNameIsSpoiledOneLetterOff) {
    // An elven broadsword becomes a plain one, whose artifact name must not come with it.
    const std::string name = "Dragonbane";
    // The artifact table is set up before the naming, which is where a name is matched to an
    // artifact.
    init_artifacts();
    object *o = addinv(mksobj(ELVEN_BROADSWORD, false, false));
    // The pointer is taken again from oname, whose result is the object to go on with.
    o = oname(o, name.c_str());
    // The name belongs to a plain broadsword, so on an elven one it is just a name. That matters
    // for the next step, because a real artifact would refuse the upgrade.
    ASSERT_FALSE(o->artifact);
    ASSERT_EQ(upgrade_obj(o), 1);
    EXPECT_EQ(o->kind, BROADSWORD);
    EXPECT_FALSE(o->artifact);
    ASSERT_NE(o->name_length, 0);
    const std::string now = obj_name(o);
    // Equal lengths are asserted before the loop, which indexes both strings by the same position.
    ASSERT_EQ(now.size(), name.size());
    int differ = 0;
    for (size_t i = 0; i < now.size(); i++) {
        // The comparison adds 1 for a changed letter: "Dragonbane" against "Dragonbame" would give
        // 1 in total.
        differ += now[i] != name[i];
        // The replaced letter keeps its case, so a capital stays a capital.
        EXPECT_EQ(now[i] >= 'A' && now[i] <= 'Z', name[i] >= 'A' && name[i] <= 'Z');
    }
    EXPECT_EQ(differ, 1);
}

} // namespace
