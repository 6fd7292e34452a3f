// Drinking every kind of potion, blessed, uncursed and cursed, and what the hero notices of
// it; which drinks make the kind known; and drinking when strangled.
#include <string>

#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "dungeon/o_init.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "support/quiet_port.h"

namespace {

// Checks potions by acting on a hero with known numbers on an empty level, then comparing what was
// said and what changed. The fixture rebuilds that hero before each test, and drink takes a new
// potion from mksobj through addinv into dopotion, so that pack, messages and hero can be checked
// afterwards. Mixing, vapours and wetting call mixtype, potionbreathe and get_wet directly on
// objects from make. Messages pile up in hero_lines and said looks for a part of a line, so older
// lines still count until the list is cleared.
class PotionTest : public HeroTest {
protected:
    // Two tests also call this inside their loops, so it has to bring back a hero whom an earlier
    // row has already changed.
    void SetUp() override {
        HeroTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        // Wiping the whole level leaves its monster list empty, and the monster detection checks
        // rely on there being nobody to find.
        std::memset(&level, 0, sizeof level);
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.x = 10;
        u.y = 10;
        u.hp = u.hp_max = 60;
        u.energy = u.energy_max = 10;
        u.exp_level = u.exp_level_max = 1;
        u.align_type = 0;
        // A base of 12 under a maximum of 18 leaves room to rise, so a full restore (18) can be
        // told from a single step (13).
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = 12;
            u.attr_max[i] = 18;
        }
        init_uhunger();
        nomovemsg = nullptr;
        afternmv = nullptr;
        hero_lines().clear();
    }
    void TearDown() override {
        // A drink that makes the hero helpless can leave a negative multi and a pending message or
        // action, which must not reach the next hero.
        nomovemsg = nullptr;
        afternmv = nullptr;
        multi = 0;
        HeroTest::TearDown();
    }
    // A potion of the kind in the pack, its look seen, drunk at once.
    void drink(int kind, int buc) {
        // Blessing, curse and look are set before addinv, since they decide whether the pack may
        // merge the potion into a stack. From then on only the pointer that addinv returns is
        // used.
        object *p = mksobj(kind, false, false);
        p->blessed = buc > 0;
        p->cursed = buc < 0;
        p->look_known = 1;
        p = addinv(p);
        (void)dopotion(p);
    }
};

TEST_F(PotionTest, EveryKindDoesWhatItSaysBlessedUncursedAndCursed) {
    struct row {
        int kind;
        int buc; // 1 blessed, 0 uncursed, -1 cursed
        const char *told;
    };
    const row rows[] = {
        {POT_BOOZE, 1, "これは燃料オイルのような味がする！"},
        {POT_BOOZE, 0, "これは燃料オイルのような味がする！"},
        {POT_BOOZE, -1, "あなたは気絶した．"},
        {POT_FRUIT_JUICE, 1, "の味がする．"},
        {POT_FRUIT_JUICE, 0, "の味がする．"},
        {POT_FRUIT_JUICE, -1, "オェー！これは腐った味がする．"},
        {POT_SEE_INVISIBLE, 1, "の味がする．"},
        {POT_SEE_INVISIBLE, -1, "オェー！これは腐った味がする．"},
        {POT_SICKNESS, 1, "(だが実のところ，それは少し古くなった"},
        {POT_SICKNESS, 0, "ウェー！この薬は毒のような味がする．"},
        {POT_SICKNESS, -1, "ウェー！この薬は毒のような味がする．"},
        {POT_SLEEPING, 0, "突然眠ってしまった！"},
        {POT_CLAIRVOYANCE, -1, "あなたは独特な気分におそわれたが，すぐに消え去った．"},
        {POT_CONFUSION, 0, "ほえ？私は誰？"},
        {POT_HEALING, -1, "あなたは気分がよくなった．"},
        {POT_EXTRA_HEALING, 1, "あなたは気分がとてもよくなった．"},
        {POT_RESTORE_ABILITY, 1, "ワーオ！気分がよりよくなった！"},
        {POT_RESTORE_ABILITY, 0, "ワーオ！気分がよくなった！"},
        {POT_RESTORE_ABILITY, -1, "うげ！ 自分が凡庸になってしまったような気がする！"},
        {POT_ESP, 1, "精神的な鋭敏さが完全になったような気がした．"},
        {POT_ESP, 0, "精神的な鋭敏さが強まったような気がした．"},
        {POT_GAIN_ENERGY, 1, "魔法のエネルギーがあなたの体に満ちた．"},
        {POT_GAIN_ENERGY, -1, "あなたは意気消沈した．"},
        {POT_INVISIBILITY, -1, "なぜか，存在が知られているような気がした．"},
        {POT_MONSTER_DETECTION, 1, "あなたは心細くなった．"},
        {POT_ENLIGHTENMENT, 0, "あなたは自分自身が判るような気がした．．．"},
        {POT_ENLIGHTENMENT, -1, "あなたは不安な気持になった．．．"},
        {POT_FULL_HEALING, 0, "あなたは完全に回復した．"},
        {POT_POLYMORPH, 0, "あなたは少し奇妙な感じがした．"},
        {POT_SPEED, 0, "あなたは突然とても速く移動できるようになった．"},
        {POT_ACID, 1, "喉が少し灼かれた！"},
        {POT_ACID, 0, "喉が酸に灼かれた！"},
        {POT_ACID, -1, "喉が灼け爛れた！"},
        {POT_OIL, 0, "口あたりがよい！"},
        {POT_OIL, -1, "ひまし油のような味がする．"},
        {POT_GAIN_ABILITY, -1, "ウェ！悪臭がする！"},
        {POT_INVULNERABILITY, 0, "無敵になった気がした！"},
        {POT_PARALYSIS, 0, "あなたは動けなくなった！"},
        {POT_WATER, 1, "あなたは畏怖の念に満たされた．"},
        {POT_WATER, 0, "水のような味がする．"},
        {POT_WATER, -1, "あなたは恐怖の虜になった．"},
        {POT_BLOOD, 0, "ウゲェー，こりゃ酷い．"},
        {POT_AMNESIA, 0, "あなたが飲むと液体はシュッという音を立てて泡立った．"},
    };
    // The rows call TearDown and SetUp themselves. The framework's own SetUp comes before the
    // first row and its TearDown after the last SetUp here, so the calls stay paired.
    for (const row &r : rows) {
        SCOPED_TRACE(obj_actual_name(r.kind) + std::string(r.buc > 0   ? " blessed"
                                                           : r.buc < 0 ? " cursed"
                                                                       : ""));
        drink(r.kind, r.buc);
        EXPECT_TRUE(said(r.told));
        EXPECT_EQ(carried_count(r.kind), 0) << "the potion is used up";
        // a fresh hero for the next row
        TearDown();
        SetUp();
    }
}

// One hero takes all these drinks in turn, so each step sets or saves the value it compares.
// Paralysis comes last because it leaves multi negative.
TEST_F(PotionTest, WhatEachPotionChangesInTheHero) {
    drink(POT_SEE_INVISIBLE, 1);
    EXPECT_TRUE(u.props[prop::see_invisible].intrinsic & PROP_FROM_OUTSIDE);
    drink(POT_ESP, -1);
    EXPECT_EQ(u.props[prop::telepathy].intrinsic, 0u) << "the permanent bits go too";
    // Telepathy now has a permanent bit and a timeout of 5 together; the cursed drink has to clear
    // both for the field to read 0.
    u.props[prop::telepathy].intrinsic = PROP_FROM_OUTSIDE | 5;
    drink(POT_ESP, -1);
    EXPECT_EQ(u.props[prop::telepathy].intrinsic, 0u);
    EXPECT_TRUE(said("精神的な鋭敏さが消えてしまったような気がした．"));
    // blessed restore ability raises every attribute below its maximum
    drink(POT_RESTORE_ABILITY, 1);
    for (int i = 0; i < NUM_ATTRS; i++) {
        EXPECT_EQ(u.attr_base[i], 18) << i;
    }
    int32_t before = u.nutrition;
    drink(POT_FRUIT_JUICE, 0);
    EXPECT_EQ(u.nutrition, before + 20);
    u.energy = u.energy_max = 10;
    // The loss comes off the maximum of 10, and the current energy may fall with it but not below
    // zero.
    drink(POT_GAIN_ENERGY, -1);
    EXPECT_LT(u.energy_max, 10);
    EXPECT_GE(u.energy, 0);
    drink(POT_PARALYSIS, 1);
    // A negative multi counts helpless turns, so a blessed draught holds the hero for 13 to 22 of
    // them.
    EXPECT_LE(multi, -13);
    EXPECT_GE(multi, -22);
}

TEST_F(PotionTest, PlainWaterMakesItsKindKnownAndAnEmptyLevelKeepsDetectionUnknown) {
    // The flag is cleared first, so that finding it set afterwards can only be the work of this
    // drink.
    objects[POT_WATER].flags &= ~KF_KIND_KNOWN;
    drink(POT_WATER, 0);
    EXPECT_TRUE(objects_flag(POT_WATER, KF_KIND_KNOWN));
    objects[POT_MONSTER_DETECTION].flags &= ~KF_KIND_KNOWN;
    drink(POT_MONSTER_DETECTION, 1);
    EXPECT_TRUE(said("心細くなった．"));
    EXPECT_FALSE(objects_flag(POT_MONSTER_DETECTION, KF_KIND_KNOWN));
}

// The pack does hold a potion, so the refusal comes from the strangling and not from having
// nothing to drink. A return of 0 means that no turn was used.
TEST_F(PotionTest, AStrangledHeroCannotDrinkAndNoTimePasses) {
    u.props[prop::strangled].intrinsic = 5;
    (void)addinv(mksobj(POT_WATER, false, false));
    EXPECT_EQ(dodrink(), 0);
    EXPECT_TRUE(said("息もできないのに，どうやって液体を飲むんだい？"));
    EXPECT_EQ(carried_count(POT_WATER), 1);
}

TEST_F(PotionTest, PotionsMixByTheRecipeWhicheverIsDippedIntoWhich) {
    struct row {
        int a, b, made;
    };
    // The third number is the kind that mixtype returns, with 0 for a pair that has no recipe,
    // such as water and oil.
    const row rows[] = {
        {POT_HEALING, POT_SPEED, POT_EXTRA_HEALING},
        {POT_GAIN_ENERGY, POT_EXTRA_HEALING, POT_FULL_HEALING},
        {POT_FULL_HEALING, POT_GAIN_LEVEL, POT_GAIN_ABILITY},
        {POT_BOOZE, POT_GAIN_LEVEL, POT_HALLUCINATION},
        {POT_FRUIT_JUICE, POT_SPEED, POT_BOOZE},
        {POT_ENLIGHTENMENT, POT_BOOZE, POT_CONFUSION},
        {UNICORN_HORN, POT_SICKNESS, POT_FRUIT_JUICE},
        {UNICORN_HORN, POT_BLINDNESS, POT_WATER},
        {AMETHYST, POT_BOOZE, POT_FRUIT_JUICE},
        {POT_WATER, POT_OIL, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(obj_actual_name(r.a) + std::string(" + ") + obj_actual_name(r.b));
        object *a = make(r.a);
        object *b = make(r.b);
        EXPECT_EQ(mixtype(a, b), r.made);
        // Only potions are tried in the other order; the horn and the amethyst are always the
        // thing dipped, never the liquid.
        if (a->class_code == POTION_CLASS) {
            EXPECT_EQ(mixtype(b, a), r.made) << "either way round";
        }
    }
}

TEST_F(PotionTest, VapoursAreWeakShortDraughts) {
    struct row {
        int kind, buc;
        const char *told; // null: nothing said
    };
    const row rows[] = {
        {POT_HALLUCINATION, 0, "あなたは一瞬幻影につつまれた．"},
        {POT_CONFUSION, 0, "あなたはめまいを感じた．"},
        {POT_SLEEPING, 0, "あなたはすこし疲れた．"},
        {POT_SPEED, 0, "膝はよりすばやく動くようになった．"},
        {POT_RESTORE_ABILITY, -1, "ウゲェ！薬はものすごい臭いがする！"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(obj_actual_name(r.kind));
        object *p = make(r.kind);
        p->cursed = r.buc < 0;
        potionbreathe(p);
        EXPECT_TRUE(said(r.told));
        TearDown();
        SetUp();
    }
    // sickness takes five hit points but leaves one
    for (int hp : {3, 8}) {
        // The loss stops at 1: from 8 the hero goes to 8 - 5 = 3, while from 3 it would be -2 and
        // 1 is kept.
        u.hp = hp;
        potionbreathe(make(POT_SICKNESS));
        EXPECT_EQ(u.hp, hp == 3 ? 1 : 3);
    }
    // blessed restore ability raises each lowered attribute by one, not to its maximum
    potionbreathe([this] {
        object *p = make(POT_RESTORE_ABILITY);
        p->blessed = 1;
        return p;
    }());
    // The last SetUp of the loop above put each attribute back to 12, so one step up gives 13.
    for (int i = 0; i < NUM_ATTRS; i++) {
        EXPECT_EQ(u.attr_base[i], 13) << i;
    }
}

// The result tells whether the object itself was changed, not whether it got wet: the apple gets a
// message and still gives false.
TEST_F(PotionTest, WaterWetsEachKindOfThingInItsOwnWay) {
    object *scroll = make(SCR_IDENTIFY);
    EXPECT_TRUE(get_wet(scroll, false));
    EXPECT_EQ(scroll->kind, SCR_BLANK_PAPER);
    EXPECT_TRUE(said("巻物の文字は薄れた．"));
    object *potion = make(POT_BOOZE);
    EXPECT_TRUE(get_wet(potion, false));
    EXPECT_NE(potion->erosion, 0) << "diluted";
    EXPECT_TRUE(get_wet(potion, false));
    EXPECT_EQ(potion->kind, POT_WATER) << "diluted twice is water";
    object *water = make(POT_WATER);
    // The second argument matters here: plain water stays as it is with false and becomes a potion
    // of amnesia with true.
    EXPECT_FALSE(get_wet(water, false));
    EXPECT_TRUE(get_wet(water, true));
    EXPECT_EQ(water->kind, POT_AMNESIA);
    object *apple = make(APPLE);
    hero_lines().clear();
    EXPECT_FALSE(get_wet(apple, false));
    EXPECT_TRUE(said("は濡れた．"));
    object *stone = make(LUCKSTONE);
    EXPECT_TRUE(get_wet(stone, true));
    EXPECT_EQ(stone->kind, FLINT);
}

} // namespace
