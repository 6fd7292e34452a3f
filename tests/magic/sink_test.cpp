// Sinks and toilets over many draughts: the ring comes once a sink, the pipes break into a
// fountain, a toilet mostly makes the hero sick, a dog's form drinks there happily, and
// dipping into it soils weapons and food.
#include <map>
#include <string>

#include "combat/polyself.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "core/rnd.h"
#include "dungeon/level.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "support/level_support.h"
#include "support/quiet_port.h"

namespace {

// Runs the drinking, dipping and whetting routines for sinks, toilets and fountains on the one
// square where the hero stands. Random outcomes are judged by repeating a draught hundreds of
// times and comparing how many message lines of each kind pile up in hero_lines() with loose
// bounds. A draught can alter both the square and the hero, so the loops put the terrain back and
// reset hero state before the next one. Lines from an earlier phase would be counted too, so a
// test clears them before it starts judging something new.
class SinkTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        test_support::open_floor_level();
        u.x = u.y = 10;
        u.species_now = u.species_natural = PM_VALKYRIE;
        init_uasmon();
        u.hp = u.hp_max = 1000;
        u.attr_base[A_CON] = u.attr_max[A_CON] = 18;
        u.props[prop::unchanging].intrinsic = PROP_FROM_OUTSIDE; // the waste water changes no one
        init_uhunger();
        // Cleared last, so that nothing told during the set-up enters a test's counts.
        hero_lines().clear();
    }
    // nomovemsg and multi are globals a draught may leave set; they are reset here so the next
    // test does not inherit them.
    void TearDown() override {
        test_support::free_level_contents();
        nomovemsg = nullptr;
        multi = 0;
        HeroTest::TearDown();
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int count(const std::string &text) {
        int n = 0;
        for (const std::string &l : hero_lines()) {
            n += l.find(text) != std::string::npos;
        }
        return n;
    }
};

TEST_F(SinkTest, TheDrainGivesItsRingOnceAndThePipesMayBreak) {
    int broke = 0;
    for (int i = 0; i < 600; i++) {
        map_cell &c = level.cells[u.x][u.y];
        if (c.terrain != TER_SINK) {
            // a new sink in the old one's place, whose ring has gone the same way
            broke++;
            c.terrain = TER_SINK;
            // The ring's line stays in hero_lines() for the whole loop, so once it has been told
            // every replacement sink is marked as already emptied. Without this a later sink could
            // yield a second ring and the count of exactly 1 would fail.
            c.info |= count("指輪をみつけた") ? SINK_RING_FOUND : 0;
        }
        init_uhunger();
        u.hp = 1000;
        multi = 0;
        drinksink();
    }
    EXPECT_EQ(count("あなたは流し台に指輪をみつけた！"), 1);
    EXPECT_GT(count("汚ない水が排水口から逆流してきた．"), 10);
    EXPECT_GT(count("配管が壊れ水が噴出した！"), 10);
    // A break is noticed only at the start of the next pass, so one on the 600th draught is told
    // but not added to broke.
    EXPECT_NEAR(broke, count("配管が壊れ水が噴出した！"), 1) << "the last one may break at the end";
    EXPECT_GT(count("水を一口飲んだ．"), 150) << "the plain draughts are the most";
    EXPECT_GT(count("あなたは配管のカチンという音を聞いた．．．"), 10);
}

TEST_F(SinkTest, AToiletMostlyMakesTheHeroVomitButADogDrinksHappily) {
    level.cells[u.x][u.y].terrain = TER_TOILET;
    for (int i = 0; i < 300; i++) {
        level.cells[u.x][u.y].terrain = TER_TOILET;
        init_uhunger();
        multi = 0;
        drinktoilet();
    }
    int vomits = count("あなたは吐き戻した．");
    // Integer arithmetic gives 1200 / 9 = 133, so 93 to 173 vomits pass.
    EXPECT_NEAR(vomits, 300 * 4 / 9, 40);
    hero_lines().clear();
    u.props[prop::unchanging].intrinsic = 0;
    ASSERT_TRUE(polymon(PM_LITTLE_DOG));
    int32_t before = u.nutrition;
    int happy = 0;
    for (int i = 0; i < 200; i++) {
        level.cells[u.x][u.y].terrain = TER_TOILET;
        hero_lines().clear();
        // Hunger is not reset in this loop, so the gain of 10 has to be measured from the value
        // just before this draught.
        before = u.nutrition;
        multi = 0;
        drinktoilet();
        if (said("トイレの水はあなたをさっぱりさせた！")) {
            happy++;
            EXPECT_EQ(u.nutrition, before + 10);
        }
    }
    EXPECT_NEAR(happy, 160, 25);
}

TEST_F(SinkTest, DippingIntoAToiletSoilsWeaponsAndFood) {
    level.cells[u.x][u.y].terrain = TER_TOILET;
    flags.verbose = 1;
    object *dagger = make(DAGGER);
    diptoilet(dagger);
    // On a weapon the trapped bit stands for poison; on food, as below, erosion stands for rot.
    EXPECT_TRUE(dagger->trapped) << "poisoned";
    EXPECT_TRUE(said("あなたはそれに汚物をつけた．"));
    object *apple = make(APPLE);
    diptoilet(apple);
    EXPECT_EQ(apple->erosion, 1) << "rotten";
    EXPECT_TRUE(said("ゲーッ！"));
}

TEST_F(SinkTest, ALevitatingHeroIsToldInJapaneseWhatHeFloatsHighAbove) {
    struct floating_case {
        const char *what;
        int terrain;
        // Dipping and whetting routines fit this signature directly; the drinking ones take no
        // object, so captureless lambdas wrap them and ignore it.
        void (*act)(object *);
        const char *told;
    };
    const floating_case cases[] = {
        {"drinking at a sink", TER_SINK, [](object *) { drinksink(); }, "流し台"},
        {"whetting at a sink", TER_SINK, whetstone_sink_effects, "流し台"},
        {"drinking at a toilet", TER_TOILET, [](object *) { drinktoilet(); }, "トイレ"},
        {"dipping into a toilet", TER_TOILET, diptoilet, "トイレ"},
        {"whetting at a toilet", TER_TOILET, whetstone_toilet_effects, "トイレ"},
        {"drinking at a fountain", TER_FOUNTAIN, [](object *) { drinkfountain(); }, "泉"},
        {"dipping into a fountain", TER_FOUNTAIN, dipfountain, "泉"},
        {"whetting at a fountain", TER_FOUNTAIN, whetstone_fountain_effects, "泉"},
    };
    u.props[prop::levitation].intrinsic = PROP_FROM_OUTSIDE;
    for (const floating_case &c : cases) {
        SCOPED_TRACE(c.what);
        level.cells[u.x][u.y].terrain = static_cast<uint8_t>(c.terrain);
        object *dagger = make(DAGGER);
        hero_lines().clear();
        c.act(dagger);
        // Exactly one line means the routine stopped at the refusal; the assertion also guards the
        // index below.
        ASSERT_EQ(hero_lines().size(), 1u);
        EXPECT_EQ(hero_lines()[0], std::string("あなたは") + c.told + "の遥か上方に浮いている．");
        EXPECT_FALSE(dagger->trapped) << "nothing below reached the blade";
    }
    u.props[prop::levitation].intrinsic = 0;
}

TEST_F(SinkTest, AFountainsDraughtsComeInTheirProportionsAndItMayDryUp) {
    constexpr int tries = 1500;
    int dried = 0;
    for (int i = 0; i < tries; i++) {
        map_cell &c = level.cells[u.x][u.y];
        if (c.terrain != TER_FOUNTAIN) {
            // Only a fountain that became plain floor counts as dried up; a square changed to
            // anything else is just restored.
            dried += c.terrain == TER_ROOM;
            c.terrain = TER_FOUNTAIN;
        }
        // Wipes the square's flags, so each draught meets a fresh fountain.
        c.info = 0;
        init_uhunger();
        u.hp = 1000;
        multi = 0;
        // Monsters a draught brings are removed before the next, so they cannot pile up over 1500
        // passes.
        test_support::free_level_monsters();
        drinkfountain();
    }
    // fates 1-9 and 10-18 are nine in thirty each; the other twelve fates one each
    EXPECT_NEAR(count("冷たい一杯でさっぱりした．"), tries * 9 / 30, 80);
    EXPECT_NEAR(count("このなまぬるい水は味がない．"), tries * 9 / 30, 80);
    EXPECT_GT(count("水は汚染されている！"), 20);
    EXPECT_GT(count("この水はとてもまずい！"), 20);
    EXPECT_GT(count("水を飲んだら息が臭くなった！"), 20);
    // the warned flag is never set outside a town, so a third of the draughts that reach it
    EXPECT_GT(dried, tries / 6);
}

} // namespace
