// Gazes at the hero on a level built by hand: what each kind of gaze does and tells, a gazer the
// hero cannot see, how rarely a death gaze meets the hero's eyes, and gazes thrown back by a
// reflecting hero at the gazer.
#include <gtest/gtest.h>

#include <functional>

#include "combat/attack.h"
#include "combat/mhitu.h"
#include "combat/uhitm.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "monsters/monster_fixture.h"

namespace {

using monster_test::hero_timeout;
using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

// The tests hand gazemu the attack they want instead of using the monster's own, so one floating
// eye serves for nearly every kind of gaze. Many gazes work only by chance, so most tests repeat a
// try until it shows, starting each one with fresh().
class GazeTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 20, 10, 14, 7);
        // The eye stands on the hero's row, three columns away. The check for null must come
        // before fresh(), which writes through the pointer; when it fails, SetUp ends there.
        gazer = put(PM_FLOATING_EYE, 17, 7);
        ASSERT_NE(gazer, nullptr);
        fresh();
    }

    // The hero and the gazer as they were before an earlier try.
    void fresh() {
        // Only these properties are cleared. A test that sets another, such as see_invisible or
        // stoning_resistance, has to clear it by hand before its next step.
        for (int p : {prop::stunned, prop::confusion, prop::blinded, prop::fast, prop::antimagic,
                      prop::fire_resistance, prop::sleep_resistance, prop::reflection,
                      prop::invisible, prop::displaced, prop::free_action}) {
            u.props[p] = {};
        }
        // The tests take 300 as the unhurt value: a hero below it has been wounded. Changing it
        // here means changing those checks too.
        u.hp = u.hp_max = 300;
        // A gaze of sleep or paralysis leaves multi below 0 and may leave a message for the
        // waking. Left over, they would make the next try look like a success.
        multi = 0;
        nomovemsg = nullptr;
        afternmv = nullptr;
        flags.sound = 1;
        youmonst.form = &mons[PM_HUMAN];
        // Stun and confusion leave a count here as well as on the hero, and their cases check it,
        // so an old count must not remain.
        gazer->special_timer = 0;
        gazer->cancelled = 0;
        gazer->can_see = 1;
        // A sleep gaze thrown back takes this away from the gazer. These lines restore its fields,
        // but they do not bring back a gazer that has died.
        gazer->can_move = 1;
        gazer->frozen_timer = 0;
        gazer->asleep = 0;
        gazer->invisible = 0;
        gazer->hp = gazer->hp_max = 30;
        told().clear();
    }

    monster *gazer = nullptr;
};

TEST_F(GazeTest, EachGazeDoesWhatItSays) {
    // setup runs after fresh(), so it can add a resistance or change the form; effect looks at the
    // state after the gaze, and damaged says whether hit points must have dropped. Limits follow
    // from the dice: a stun of 2d6 lasts at least 2, hence the check for 2 or more. Paralysis must
    // leave multi between -1 and -4.
    struct gaze_case {
        const char *name;
        attack_entry attack;
        std::function<void()> setup;
        const char *told_text;
        std::function<bool()> effect;
        bool damaged;
    } cases[] = {
        {"a gaze that wounds",
         {ATTACK_GAZE, DAMAGE_PHYSICAL, 0, 0},
         [] {},
         "あなたは激痛を伴う傷をつけられた！",
         [] { return true; },
         true},
        {"fire",
         {ATTACK_GAZE, DAMAGE_FIRE, 2, 6},
         [] {},
         "浮遊眼は炎のにらみ攻撃をしてきた！",
         [] { return true; },
         true},
        {"fire on the fire resistant",
         {ATTACK_GAZE, DAMAGE_FIRE, 2, 6},
         [] { u.props[prop::fire_resistance].extrinsic = 1; },
         "火はぜんぜん熱くない！",
         [] { return true; },
         false},
        {"sleep",
         {ATTACK_GAZE, DAMAGE_SLEEP, 0, 0},
         [] {},
         "浮遊眼によって突然眠り込んでしまった！",
         [] { return multi < 0 && nomovemsg != nullptr; },
         false},
        {"sleep on the sleep resistant",
         {ATTACK_GAZE, DAMAGE_SLEEP, 0, 0},
         [] { u.props[prop::sleep_resistance].extrinsic = 1; },
         "あなたはあくびした．",
         [] { return multi == 0; },
         false},
        {"blinding",
         {ATTACK_GAZE, DAMAGE_BLINDING, 1, 40},
         [] {},
         "浮遊眼の光で目が見えなくなった！",
         [] { return hero_timeout(prop::blinded) >= 1; },
         false},
        {"stun",
         {ATTACK_GAZE, DAMAGE_STUN, 2, 6},
         [] {},
         "浮遊眼は冷たいまなざしをあなたに向けた！",
         [this] { return hero_timeout(prop::stunned) >= 2 && gazer->special_timer >= 2; },
         false},
        {"slowing",
         {ATTACK_GAZE, DAMAGE_SLOW, 0, 0},
         [] { u.props[prop::fast].intrinsic = PROP_FROM_OUTSIDE; },
         "動きが遅くなった．",
         [] { return u.props[prop::fast].intrinsic == 0; },
         false},
        {"paralysis",
         {ATTACK_GAZE, DAMAGE_PARALYSIS, 0, 0},
         [] {},
         "浮遊眼によって硬直した！",
         [] { return multi <= -1 && multi >= -4; },
         false},
        {"paralysis against free action",
         {ATTACK_GAZE, DAMAGE_PARALYSIS, 0, 0},
         [] { u.props[prop::free_action].extrinsic = 1; },
         "一瞬硬直した．",
         [] { return multi == 0; },
         false},
        {"confusion",
         {ATTACK_GAZE, DAMAGE_CONFUSION, 0, 0},
         [] {},
         "浮遊眼のにらみであなたは混乱した！",
         [this] { return hero_timeout(prop::confusion) >= 3 && gazer->special_timer >= 3; },
         false},
        {"death on the magic resistant",
         {ATTACK_GAZE, DAMAGE_DEATH, 0, 0},
         [] { u.props[prop::antimagic].extrinsic = 1; },
         "一瞬震えた．．．",
         [] { return true; },
         false},
        {"death on an undead form",
         {ATTACK_GAZE, DAMAGE_DEATH, 0, 0},
         [] { youmonst.form = &mons[PM_HUMAN_ZOMBIE]; },
         "死の睨みってなんだい？",
         [] { return true; },
         false},
    };
    for (const gaze_case &c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        // A gaze may miss its chance, so 200 tries are allowed. Even the death gaze, which works 3
        // times in 16, would fail all of them with a chance of about 1 in 10 to the 18th.
        for (int tries = 0; tries < 200 && !shown; tries++) {
            fresh();
            c.setup();
            // Checked on every try, including those where nothing happens: 0 means the gazer is
            // still alive, while a gaze that kills its owner returns 2.
            EXPECT_EQ(gazemu(gazer, &c.attack), 0);
            // Damage, message and effect must all come from the same try, as fresh() wipes them
            // before the next one.
            shown = (u.hp < 300) == c.damaged && was_told(c.told_text) && c.effect();
        }
        EXPECT_TRUE(shown) << test_support::listing(told());
    }
    // The last case leaves the hero in a zombie's form. That is global state, which would outlast
    // this test.
    youmonst.form = &mons[PM_HUMAN];
}

TEST_F(GazeTest, AGazerTheHeroCannotSeeDoesNothing) {
    const attack_entry gazes[] = {
        {ATTACK_GAZE, DAMAGE_PHYSICAL, 0, 0},   {ATTACK_GAZE, DAMAGE_FIRE, 2, 6},
        {ATTACK_GAZE, DAMAGE_SLEEP, 0, 0},      {ATTACK_GAZE, DAMAGE_BLINDING, 1, 40},
        {ATTACK_GAZE, DAMAGE_STUN, 2, 6},       {ATTACK_GAZE, DAMAGE_PARALYSIS, 0, 0},
        {ATTACK_GAZE, DAMAGE_CONFUSION, 0, 0},  {ATTACK_GAZE, DAMAGE_DEATH, 0, 0},
        {ATTACK_GAZE, DAMAGE_STR_POISON, 0, 0}, {ATTACK_GAZE, DAMAGE_SLOW, 0, 0},
    };
    for (const attack_entry &g : gazes) {
        SCOPED_TRACE(g.damage);
        // Here silence is the expected result, so each try is checked in full instead of stopping
        // at a first success. A single try could be quiet by mere chance.
        for (int tries = 0; tries < 40; tries++) {
            fresh();
            // The hero needs speed to lose, or the slowing gaze would have nothing to take and the
            // last check would prove nothing. It is set after fresh(), which clears it.
            u.props[prop::fast].intrinsic = PROP_FROM_OUTSIDE;
            gazer->invisible = 1;
            EXPECT_EQ(gazemu(gazer, &g), 0);
            EXPECT_TRUE(told().empty()) << test_support::listing(told());
            EXPECT_EQ(u.hp, 300);
            EXPECT_EQ(multi, 0);
            EXPECT_NE(u.props[prop::fast].intrinsic, 0u);
        }
    }
}

TEST_F(GazeTest, ADeathGazeMeetsTheHerosEyesThreeTimesInSixteen) {
    const attack_entry death{ATTACK_GAZE, DAMAGE_DEATH, 0, 0};
    int met = 0;
    const int tries = 3200;
    for (int i = 0; i < tries; i++) {
        fresh();
        // Magic resistance keeps the hero alive and turns each gaze that meets his eyes into one
        // message, which can be counted.
        u.props[prop::antimagic].extrinsic = 1;
        (void)gazemu(gazer, &death);
        met += was_told("一瞬震えた．．．");
    }
    // 600 expected, with a spread of about 22
    EXPECT_GT(met, 500);
    EXPECT_LT(met, 700);
    // a displaced hero is met far more rarely: only one gaze in three passes the image
    int met_displaced = 0;
    for (int i = 0; i < tries; i++) {
        fresh();
        u.props[prop::antimagic].extrinsic = 1;
        u.props[prop::displaced].extrinsic = 1;
        (void)gazemu(gazer, &death);
        met_displaced += was_told("一瞬震えた．．．");
    }
    // One in three of 3 in 16 is 1 in 16, which makes 200 of the 3200 tries. The spread is about
    // 14, so these bounds are wide as well.
    EXPECT_LT(met_displaced, 300);
    EXPECT_GT(met_displaced, 100);
}

TEST_F(GazeTest, AReflectingHeroThrowsTheGazeBack) {
    const attack_entry sleep{ATTACK_GAZE, DAMAGE_SLEEP, 0, 0};
    bool slept = false;
    for (int tries = 0; tries < 200 && !slept; tries++) {
        fresh();
        u.props[prop::reflection].extrinsic = 1;
        (void)gazemu(gazer, &sleep);
        // The reflection must protect on every try, not only on the one where the gazer falls
        // asleep.
        EXPECT_EQ(multi, 0) << test_support::listing(told());
        slept = was_told("浮遊眼は突然眠りにおちた！");
    }
    EXPECT_TRUE(slept);
    EXPECT_FALSE(gazer->can_move);

    // an invisible hero the gazer cannot see gets no help from his reflection
    bool hero_slept = false;
    for (int tries = 0; tries < 200 && !hero_slept; tries++) {
        fresh();
        u.props[prop::reflection].extrinsic = 1;
        u.props[prop::invisible].extrinsic = 1;
        u.props[prop::see_invisible].extrinsic = 1; // he sees himself: every gaze goes his way
        (void)gazemu(gazer, &sleep);
        hero_slept = multi < 0;
    }
    // fresh() does not clear this property, so it would otherwise stay with the hero for the death
    // gaze below.
    u.props[prop::see_invisible] = {};
    EXPECT_TRUE(hero_slept) << test_support::listing(told());
    // The gaze that put the hero to sleep must not have hit the gazer as well.
    EXPECT_TRUE(gazer->can_move);

    const attack_entry death{ATTACK_GAZE, DAMAGE_DEATH, 0, 0};
    int result = 0;
    // The loop ends with the first result that is not 0, since a dead gazer cannot gaze again.
    // This step comes last because the eye is gone afterwards.
    for (int tries = 0; tries < 200 && result == 0; tries++) {
        fresh();
        u.props[prop::reflection].extrinsic = 1;
        result = gazemu(gazer, &death);
    }
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(was_told("浮遊眼は自らの死の睨みによって死んだ！"))
        << test_support::listing(told());
    // No magic resistance is set here, so the reflection alone has kept the hero alive.
    EXPECT_GT(u.hp, 0);
}

TEST_F(GazeTest, MedusasGaze) {
    // fresh() resets the hero and the floating eye but not Medusa, so each step sets and restores
    // her own fields. There are no repeated tries: her gaze must give its result at the first
    // call.
    monster *medusa = put(PM_MEDUSA, 16, 8);
    ASSERT_NE(medusa, nullptr);
    const attack_entry stone{ATTACK_GAZE, DAMAGE_PETRIFICATION, 0, 0};
    // cancelled, she learns she is not so ugly, and nothing more
    fresh();
    medusa->cancelled = 1;
    EXPECT_EQ(gazemu(medusa, &stone), 0);
    EXPECT_TRUE(was_told("メデューサはそれほど醜くないことに気がついた．"))
        << test_support::listing(told());
    EXPECT_EQ(told().size(), 1u);
    EXPECT_EQ(hero_timeout(prop::stoned), 0u);
    // blinded, she glares to no purpose
    fresh();
    medusa->cancelled = 0;
    medusa->can_see = 0;
    EXPECT_EQ(gazemu(medusa, &stone), 0);
    EXPECT_TRUE(was_told("メデューサは無意味ににらんだ．")) << test_support::listing(told());
    medusa->can_see = 1;
    // a stoning-resistant hero meets her gaze unharmed
    fresh();
    u.props[prop::stoning_resistance].extrinsic = 1;
    EXPECT_EQ(gazemu(medusa, &stone), 0);
    EXPECT_TRUE(told().empty()) << test_support::listing(told());
    u.props[prop::stoning_resistance] = {};
    // reflected, she turns to stone herself
    fresh();
    u.props[prop::reflection].extrinsic = 1;
    EXPECT_EQ(gazemu(medusa, &stone), 2);
    EXPECT_TRUE(was_told("メデューサは石になった！")) << test_support::listing(told());
    EXPECT_LE(medusa->hp, 0);
}

TEST_F(GazeTest, GazesOfNoEffectOnTheHeroAreQuiet) {
    // the bloodshot eye's and the nabassu's gazes work only on monsters
    for (int kind : {DAMAGE_HALLUCINATION, DAMAGE_LEVEL_DRAIN}) {
        SCOPED_TRACE(kind);
        fresh();
        // The cast is needed because braces do not allow an int variable to be narrowed to the
        // smaller field.
        const attack_entry g{ATTACK_GAZE, static_cast<uint8_t>(kind), 0, 0};
        EXPECT_EQ(gazemu(gazer, &g), 0);
        EXPECT_TRUE(told().empty()) << test_support::listing(told());
        EXPECT_EQ(u.hp, 300);
    }
}

// The hero's gaze, from his form's attacks or from the gaze command, takes hold of a monster
// that is awake, can see, and sees him; looking Medusa in the face ends the game.
TEST_F(GazeTest, TheHerosGazeTakesHoldOnlyOfAMonsterThatMeetsIt) {
    // told is the line that explains a failed gaze, or null when the gaze takes hold and nothing
    // follows the line about glaring.
    struct meeting_case {
        const char *what;
        int target;
        bool asleep, blinded, hero_invisible;
        bool meets;
        const char *told;
    } cases[] = {
        {"an awake jackal", PM_JACKAL, false, false, false, true, nullptr},
        {"a sleeping jackal", PM_JACKAL, true, false, false, false, "何も起こらなかった．"},
        {"a blinded jackal", PM_JACKAL, false, true, false, false, "何も起こらなかった．"},
        {"a jackal, the hero invisible", PM_JACKAL, false, false, true, false,
         "ジャッカルはあなたの睨みに気付いていないようだ．"},
        {"an imp, which sees the invisible hero", PM_IMP, false, false, true, true, nullptr},
    };
    for (const meeting_case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        monster *mon = put(c.target, 15, 7);
        ASSERT_NE(mon, nullptr);
        mon->asleep = c.asleep;
        mon->can_see = !c.blinded;
        u.props[prop::invisible].intrinsic = c.hero_invisible ? PROP_FROM_OUTSIDE : 0;
        EXPECT_EQ(gaze_meets(mon), c.meets);
        EXPECT_TRUE(was_told("を睨みつけた．．．"));
        if (c.told) {
            EXPECT_TRUE(was_told(c.told));
        }
        // The line about glaring is told in every case, so a failure gives exactly two lines and a
        // success one.
        EXPECT_EQ(told().size(), c.told ? 2u : 1u);
        // Each monster is removed and freed before the next round, which puts another on the same
        // square.
        mongone(mon);
        dmonsfree();
    }
    // The last case left the hero invisible, which would carry over into the checks with Medusa.
    u.props[prop::invisible].intrinsic = 0;
    monster *medusa = put(PM_MEDUSA, 15, 7);
    ASSERT_NE(medusa, nullptr);
    medusa->cancelled = 1;
    EXPECT_TRUE(gaze_meets(medusa)) << "a cancelled Medusa is a monster like another";
    medusa->cancelled = 0;
    // The game really ends here, so the call runs in a child process and the test program goes on.
    // The empty pattern accepts any error output; what counts is the exit with success.
    EXPECT_EXIT(gaze_meets(medusa), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
