// Sitting: on a throne over many rolls (an effect one time in three, the throne gone one time
// in three), on the floor, in the air, on a toilet, and the curse that empties the purse.
#include <string>

#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "core/rnd.h"
#include "dungeon/level.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "magic/sit.h"
#include "support/level_support.h"
#include "support/quiet_port.h"

namespace {

class SitTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        test_support::open_floor_level();
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.x = 10;
        u.y = 10;
        u.hp = u.hp_max = 500;
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = 12;
            u.attr_max[i] = 18;
        }
        init_uhunger();
        hero_lines().clear();
    }
    void TearDown() override {
        nomovemsg = nullptr;
        multi = 0;
        HeroTest::TearDown();
    }
};

TEST_F(SitTest, AThroneGivesAnEffectOneTimeInThreeAndVanishesOneTimeInThree) {
    constexpr int tries = 3000;
    int effects = 0, vanished = 0;
    for (int i = 0; i < tries; i++) {
        // the twisting effect teleports the hero: he sits down on the throne's square again
        u.x = 10;
        u.y = 10;
        level.cells[u.x][u.y].terrain = TER_THRONE;
        u.luck = 0;
        u.gold = 0;
        hero_lines().clear();
        EXPECT_EQ(dosit(), 1);
        ASSERT_TRUE(said("あなたは華やかな玉座に座った．"));
        effects += !said("なんとなく場違いの気がした．．．");
        bool gone = said("玉座はふっと消えた．");
        vanished += gone;
        EXPECT_EQ(gone, level.cells[10][10].terrain == TER_ROOM);
        for (int a = 0; a < NUM_ATTRS; a++) {
            u.attr_base[a] = 12; // the effects that take strength away would add up
        }
        u.hp = u.hp_max = 500;
        u.props[prop::confusion].intrinsic = 0;
        u.props[prop::blinded].intrinsic = 0;
        multi = 0;
    }
    // a third each, give or take four standard deviations of 3000 draws
    EXPECT_NEAR(effects, tries / 3, 110);
    EXPECT_NEAR(vanished, tries / 3, 110);
}

TEST_F(SitTest, WhatElseTheHeroSitsOn) {
    EXPECT_EQ(dosit(), 1);
    EXPECT_TRUE(said("に座って楽しいかい？"));
    hero_lines().clear();
    u.props[prop::levitation].intrinsic = 10;
    EXPECT_EQ(dosit(), 0) << "sitting in the air takes no time";
    EXPECT_TRUE(said("あなたはその場で宙返りした．"));
    u.props[prop::levitation].intrinsic = 0;
    hero_lines().clear();
    level.cells[u.x][u.y].terrain = TER_TOILET;
    EXPECT_EQ(dosit(), 1);
    EXPECT_TRUE(said("あなたはする必要がない．．．"));
    u.nutrition = 1800;
    u.hunger_state = SATIATED;
    hero_lines().clear();
    EXPECT_EQ(dosit(), 1);
    EXPECT_TRUE(said("あなたはうなった．"));
    EXPECT_LE(u.nutrition, 1600);
    EXPECT_GT(u.nutrition, 1200);
}

TEST_F(SitTest, TakeGoldEmptiesThePurseOrFeelsStrange) {
    u.gold = 250;
    take_gold();
    EXPECT_EQ(u.gold, 0);
    EXPECT_TRUE(said("あなたは金貨を持ってないことに気がついた！"));
    take_gold();
    EXPECT_TRUE(said("あなたは奇妙な感覚をおぼえた．"));
}

TEST_F(SitTest, AttrcurseTakesOnlyAPermanentIntrinsic) {
    u.props[prop::aggravate_monster].intrinsic = PROP_FROM_OUTSIDE | 30;
    for (int i = 0; i < 50 && (u.props[prop::aggravate_monster].intrinsic & PROP_PERMANENT); i++) {
        attrcurse();
    }
    // only the last row had anything to take; its timeout stays
    EXPECT_EQ(u.props[prop::aggravate_monster].intrinsic, 30u);
    EXPECT_TRUE(said("あなたは魅力が失せたような気がした．"));
}

} // namespace
