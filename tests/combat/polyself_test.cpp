// The hero's polymorph: the controlled question with English and Japanese answers, genocided
// and unknown species, the system shock, the abilities a new form tells of, the way back, a
// petrifying steed under a rider who changed, armour being put on as it breaks, and hiding in
// water.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "core/rnd.h"
#include "display/light.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "support/level_support.h"
#include "support/quiet_port.h"
#include "terrain/trap.h"

namespace {

std::deque<std::string> answers;
std::vector<std::string> prompts;

void scripted_getlin(const char *prompt, char *out) {
    prompts.emplace_back(prompt);
    std::string a = answers.empty() ? "\033" : answers.front();
    if (!answers.empty()) {
        answers.pop_front();
    }
    std::snprintf(out, 256, "%s", a.c_str());
}

class PolyselfTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        windowprocs.win_getlin = scripted_getlin;
        test_support::fill_quiet_port(windowprocs);
        test_support::open_floor_level();
        u.species_now = u.species_natural = PM_VALKYRIE;
        u.were_species = NON_PM;
        u.poly_hp = u.poly_hp_max = u.poly_turns = 0;
        u.x = u.y = 10;
        u.hp = u.hp_max = 40;
        u.exp_level = u.exp_level_max = 5;
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = 14;
            u.attr_max[i] = 18;
        }
        init_uasmon();
        init_uhunger();
        answers.clear();
        prompts.clear();
        hero_lines().clear();
    }
    void TearDown() override {
        mvitals[PM_NEWT].mvflags = 0;
        u.species_now = u.species_natural;
        nomovemsg = nullptr;
        multi = 0;
        HeroTest::TearDown();
    }
    // Polymorphs under control until the roll gives the form asked for (one time in five the
    // hero is given a new body of his own kind instead), from a fresh state each time.
    bool controlled_into(const std::string &answer, int pm) {
        for (unsigned seed = 1; seed < 30; seed++) {
            TearDown();
            SetUp();
            srandom(seed);
            answers = {answer};
            polyself(1);
            if (u.species_now == pm) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PolyselfTest, TheControlledQuestionTakesAnEnglishOrAJapaneseName) {
    EXPECT_TRUE(controlled_into("newt", PM_NEWT));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), "どの種の怪物になる？[怪物名を入れてね]");
    EXPECT_TRUE(said("あなたはイモリになった！"));
    EXPECT_TRUE(upolyd());
    EXPECT_GT(u.poly_turns, 0);
    EXPECT_GT(u.poly_hp, 0);
    EXPECT_TRUE(controlled_into("イモリ", PM_NEWT));
    EXPECT_TRUE(controlled_into("  red   dragon ", PM_RED_DRAGON));
}

// A form lost to harm costs its level off the hero's own hit points and their maximum, and the
// maximum never falls below 1 however high the form's level.
TEST_F(PolyselfTest, ALostFormCostsItsLevelOffTheHerosOwnHitPoints) {
    struct loss_case {
        const char *what;
        int form;
        int hp, hp_max;
        int want_hp, want_max;
    } cases[] = {
        {"a newt, level 0", PM_NEWT, 40, 40, 40, 40},
        {"a red dragon, level 19", PM_RED_DRAGON, 40, 50, 21, 31},
        {"a red dragon on a hero of 10", PM_RED_DRAGON, 10, 10, -9, 1},
    };
    for (const loss_case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(polymon(c.form));
        u.hp = c.hp;
        u.hp_max = c.hp_max;
        lose_form_level();
        EXPECT_EQ(u.hp, c.want_hp);
        EXPECT_EQ(u.hp_max, c.want_max);
        EXPECT_EQ(u.species_now, c.form) << "the form itself goes by its own step";
        u.hp = u.hp_max = 40;
        rehumanize();
    }
}

TEST_F(PolyselfTest, AGenocidedSpeciesOnlyFeelsLikeIt) {
    mvitals[PM_NEWT].mvflags |= VITALS_GENOCIDED;
    answers = {"newt"};
    polyself(1);
    EXPECT_TRUE(said("あなたはイモリっぽくなったような気がした．"));
    EXPECT_FALSE(upolyd());
    EXPECT_EQ(u.species_now, PM_VALKYRIE);
}

TEST_F(PolyselfTest, FiveBadAnswersAreEnough) {
    answers = {"xyzzy", "plugh", "ヌヌヌ", "", "foo"};
    polyself(1);
    EXPECT_EQ(prompts.size(), 5u);
    int unknown = 0;
    for (const std::string &l : hero_lines()) {
        unknown += l == "そんな怪物は聞いたことがない．";
    }
    EXPECT_EQ(unknown, 5);
    EXPECT_TRUE(said("いい加減にしろ！"));
    EXPECT_EQ(prompts.size(), 5u) << "no sixth question; a random change follows";
}

TEST_F(PolyselfTest, WithoutControlALowConstitutionShocksTheSystem) {
    int shocked = 0;
    for (unsigned seed = 1; seed <= 40; seed++) {
        TearDown();
        SetUp();
        u.attr_base[A_CON] = 3;
        srandom(seed);
        polyself(0);
        if (said("あなたは一瞬震えた．")) {
            shocked++;
            EXPECT_FALSE(upolyd()) << "the shock is all that happens";
            EXPECT_LT(u.hp, 40);
        }
    }
    // rn2(12) above 3: eight times in twelve
    EXPECT_GT(shocked, 15);
    EXPECT_LT(shocked, 38);
    for (unsigned seed = 1; seed <= 40; seed++) {
        TearDown();
        SetUp();
        u.attr_base[A_CON] = 12;
        srandom(seed);
        polyself(0);
        EXPECT_FALSE(said("震えた")) << "a Constitution of 12 never shocks";
    }
}

TEST_F(PolyselfTest, ABreathingFormTellsOfItsBreathWithVerboseOn) {
    flags.verbose = 1;
    ASSERT_TRUE(polymon(PM_RED_DRAGON));
    EXPECT_TRUE(said("#monsterコマンドでブレスを吐くことができる．"));
    EXPECT_EQ(youmonst.form, &mons[PM_RED_DRAGON]);
}

TEST_F(PolyselfTest, AFormWhoseBreathNoRayCarriesHasNoBreathToUse) {
    flags.verbose = 1;
    for (int pm : {PM_SHIMMERING_DRAGON, PM_DEEP_DRAGON}) {
        SCOPED_TRACE(mons[pm].mname);
        hero_lines().clear();
        ASSERT_TRUE(polymon(pm));
        EXPECT_FALSE(said("ブレスを吐く"));
        u.energy = u.energy_max = 50;
        hero_lines().clear();
        EXPECT_EQ(domonability(), 0);
        EXPECT_TRUE(said("あなたの持っている特殊能力はどれも受動的だ．"));
        EXPECT_EQ(u.energy, 50);
        rehumanize();
    }
}

// The light the hero gives as the light sources hold it (0 none); more than one is a fault.
int hero_light() {
    int range = 0, count = 0;
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (ls->type == LS_MONSTER && ls->owner == &youmonst) {
            range = ls->range;
            count++;
        }
    }
    return count > 1 ? -count : range;
}

// The light the forms of these cases give (a radius of 1 shines as 2).
int light_of_form() {
    if (!upolyd()) {
        return 0;
    }
    switch (u.species_now) {
    case PM_FIRE_VAMPIRE:
    case PM_WAX_GOLEM:
        return 2;
    case PM_YELLOW_LIGHT:
        return 3;
    default:
        return 0;
    }
}

// Every word told with the form and its light apart: a save made at one (a hang-up) would keep
// a form without its light, or a light without its form.
std::vector<std::string> told_out_of_light;

void note_light_of_line(const char *text) {
    capture_hero_line(text);
    if (hero_light() != light_of_form()) {
        told_out_of_light.emplace_back(text);
    }
}

// The hero's light is his form's at every word of every change: taken with a form that gives
// light, and given up with it whichever way it goes (another form, the way back, a new body, a
// stoning golem's change to stone).
TEST_F(PolyselfTest, TheHerosLightIsHisFormsAtEveryWordOfEveryChange) {
    struct change_case {
        const char *what;
        int from; // the form the hero has first; NON_PM his own
        std::function<void()> change;
    };
    const change_case cases[] = {
        {"taking a form that gives light", NON_PM, [] { (void)polymon(PM_FIRE_VAMPIRE); }},
        {"from one light to a brighter one", PM_FIRE_VAMPIRE,
         [] { (void)polymon(PM_YELLOW_LIGHT); }},
        {"a wax golem turned to stone", PM_WAX_GOLEM, [] { (void)polymon(PM_STONE_GOLEM); }},
        {"the way back when the form's hit points run out", PM_FIRE_VAMPIRE,
         [] {
             u.poly_hp = 0;
             rehumanize();
         }},
        {"a new body of the hero's own kind", PM_FIRE_VAMPIRE, [] { newman(); }},
    };
    for (const change_case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        while (hero_light() > 0) {
            del_light_source(LS_MONSTER, &youmonst);
        }
        windowprocs.win_raw_print = note_light_of_line;
        told_out_of_light.clear();
        if (c.from != NON_PM) {
            ASSERT_TRUE(polymon(c.from));
        }
        c.change();
        EXPECT_EQ(hero_light(), light_of_form());
        EXPECT_TRUE(told_out_of_light.empty()) << test_support::listing(told_out_of_light);
        EXPECT_FALSE(said("del_light_source")) << test_support::listing(hero_lines());
        windowprocs.win_raw_print = capture_hero_line;
        while (hero_light() > 0) {
            del_light_source(LS_MONSTER, &youmonst);
        }
    }
}

TEST_F(PolyselfTest, WhenTheFormsHitPointsRunOutTheHeroReturns) {
    ASSERT_TRUE(polymon(PM_NEWT));
    u.poly_hp = 0;
    rehumanize();
    EXPECT_FALSE(upolyd());
    EXPECT_TRUE(said("に戻った！"));
    EXPECT_EQ(u.hp, 21); // a forced return halves the hit points, and one more
    EXPECT_EQ(u.poly_turns, 0);
    EXPECT_EQ(youmonst.form, &upermonst);
}

TEST_F(PolyselfTest, TheFormsAbilitiesAnswerTheMonsterCommand) {
    EXPECT_EQ(polyatwill(), 0);
    EXPECT_TRUE(said("あなたは変化できない．"));
    ASSERT_TRUE(polymon(PM_WATER_NYMPH));
    EXPECT_EQ(doremove(), 0);
    EXPECT_TRUE(said("あなたは何もつながれていない！"));
    ASSERT_TRUE(polymon(PM_IRON_PIERCER));
    EXPECT_EQ(dohide(), 1);
    EXPECT_TRUE(u.status_bits & hero_state::hidden);
    EXPECT_EQ(dohide(), 0);
    EXPECT_TRUE(said("あなたはもう隠れている．"));
    u.status_bits &= ~hero_state::hidden;
    ASSERT_TRUE(polymon(PM_GIANT_SPIDER));
    EXPECT_EQ(dospinweb(), 1);
    trap *web = t_at(u.x, u.y);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->kind, WEB);
    EXPECT_TRUE(web->made_by_hero);
    EXPECT_EQ(dospinweb(), 1);
    EXPECT_TRUE(said("あなたはくもの巣をより厚くした．"));
    deltrap(web);
}

TEST_F(PolyselfTest, ARiderWhoNoLongerResistsStoneMayTouchHisPetrifyingSteed) {
    // no saddle stays on such a steed in play; the rider who changed form is what is tried
    struct row {
        int form;
        bool touched; // at least once in the tries
        bool rides;   // afterwards, when never touched
    };
    const row rows[] = {
        // a flesh golem turns to stone golem at the touch, and that body cannot ride
        {PM_FLESH_GOLEM, true, false},
        // a gargoyle's stone skin resists: he rides on
        {PM_GARGOYLE, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(mons[r.form].mname);
        bool touched = false;
        for (unsigned seed = 1; seed <= 12 && !touched; seed++) {
            TearDown();
            SetUp();
            srandom(seed);
            monster *steed = makemon(&mons[PM_COCKATRICE], u.x + 1, u.y,
                                     creation_flag::no_inventory | creation_flag::no_wait);
            ASSERT_NE(steed, nullptr);
            steed->tameness = 10;
            level.monster_grid[steed->x][steed->y] = nullptr;
            steed->x = u.x;
            steed->y = u.y;
            u.steed = steed;
            ASSERT_TRUE(polymon(r.form));
            touched = said("石化への耐性がないのにコカトリスに触れてしまった．");
            if (touched) {
                EXPECT_EQ(u.species_now, PM_STONE_GOLEM);
                EXPECT_EQ(u.steed, nullptr);
                EXPECT_TRUE(said("コカトリスに乗ってられない．"));
            } else {
                EXPECT_EQ(u.steed != nullptr, r.rides);
            }
            u.steed = nullptr;
            test_support::free_level_monsters();
        }
        EXPECT_EQ(touched, r.touched);
    }
}

TEST_F(PolyselfTest, ArmourBeingPutOnThatTheNewBodyBreaksStopsThePuttingOn) {
    object *mail = mksobj(PLATE_MAIL, false, false);
    mail->cursed = 0;
    addinv(mail);
    setworn(mail, WORN_BODY_ARMOR);
    // halfway through its five turns
    multi = -3;
    afternmv = Armor_on;
    nomovemsg = "あなたは鎧を着終えた．";
    ASSERT_TRUE(polymon(PM_TITAN));
    EXPECT_TRUE(said("あなたは鎧を壊した！"));
    EXPECT_EQ(uarm, nullptr);
    EXPECT_EQ(afternmv, nullptr);
    EXPECT_EQ(nomovemsg, nullptr);
    EXPECT_EQ(multi, 0);
}

TEST_F(PolyselfTest, ASeaMonsterHidesInTheWaterItBecomesInAndNowhereElse) {
    // a shark hides in the water alone (the giant and electric eels hide under things instead)
    level.cells[u.x][u.y].terrain = TER_POOL;
    ASSERT_TRUE(polymon(PM_SHARK));
    EXPECT_TRUE(u.status_bits & hero_state::hidden);
    level.cells[u.x][u.y].terrain = TER_ROOM;
    ASSERT_TRUE(polymon(PM_SHARK));
    EXPECT_FALSE(u.status_bits & hero_state::hidden);
}

} // namespace
