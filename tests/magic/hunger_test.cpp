// The hunger counter and its states: the boundaries, the faint, starving at the figure that
// Constitution sets, the counter's saturation, the full-belly warning of a meal, a tin given up
// and partly eaten food that claims more than a whole one; food freed under the meal or the tin.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/decl.h"
#include "core/hero.h"
#include "core/hero_fixture.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "support/death_lines.h"
#include "support/quiet_port.h"
#include "support/temp_root.h"

namespace {

using test_support::hex_to_stderr;

class HungerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.hp = u.hp_max = 16;
        u.attr_base[A_CON] = u.attr_max[A_CON] = 18;
        u.attr_base[A_STR] = u.attr_max[A_STR] = 16;
        init_uhunger();
        victual = meal_record{};
        tin = tin_record{};
        force_save_hs = false;
        occupation = nullptr;
        nomovemsg = nullptr;
        afternmv = nullptr;
        killer = nullptr;
        flags.sound = 1;
        hero_lines().clear();
    }
    void TearDown() override {
        victual = meal_record{};
        tin = tin_record{};
        nomovemsg = nullptr;
        afternmv = nullptr;
        multi = 0;
        HeroTest::TearDown();
    }
    static int said_count(const std::string &text) {
        int n = 0;
        for (const std::string &l : hero_lines()) {
            n += l.find(text) != std::string::npos;
        }
        return n;
    }
};

TEST_F(HungerTest, TheCounterMapsOntoTheStatesAtTheirBoundaries) {
    struct row {
        int32_t counter;
        uint32_t state;
    };
    const row rows[] = {{1001, SATIATED}, {1000, NOT_HUNGRY}, {151, NOT_HUNGRY}, {150, HUNGRY},
                        {51, HUNGRY},     {50, WEAK},         {1, WEAK}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.counter);
        u.nutrition = r.counter;
        newuhs(false);
        EXPECT_EQ(u.hunger_state, r.state);
    }
}

TEST_F(HungerTest, WeakToFaintingFaintsAtOnce) {
    u.nutrition = 1;
    newuhs(true);
    ASSERT_EQ(u.hunger_state, static_cast<uint32_t>(WEAK));
    u.nutrition = -30;
    newuhs(true);
    EXPECT_TRUE(said("腹が減って倒れた．"));
    EXPECT_EQ(u.hunger_state, static_cast<uint32_t>(FAINTED));
    EXPECT_EQ(multi, -13); // ten turns and a tenth of the deficit
    EXPECT_STREQ(nomovemsg, "あなたは正気づいた．");
    EXPECT_FALSE(flags.sound);
    // helpless, the fainted hero stays fainted; coming round leaves him fainting
    hero_lines().clear();
    newuhs(true);
    EXPECT_EQ(u.hunger_state, static_cast<uint32_t>(FAINTED));
    EXPECT_EQ(said_count("倒れた"), 0);
    EXPECT_EQ(unfaint(), 0);
    EXPECT_EQ(u.hunger_state, static_cast<uint32_t>(FAINTING));
    EXPECT_TRUE(flags.sound);
}

TEST_F(HungerTest, WeaknessCostsAPointOfStrengthAndEatingGivesItBack) {
    struct row {
        int role, race;
        int32_t counter;
        const char *text;
    };
    const row rows[] = {
        {R_VALKYRIE, RACE_HUMAN, 50, "ワルキューレには至急食料が必要だ！"},
        {R_SAMURAI, RACE_ELF, 50, "エルフには至急食料が必要だ！"},
        {R_SAMURAI, RACE_HUMAN, 50, "あなたは弱くなってきたように感じた．"},
        {R_SAMURAI, RACE_HUMAN, 44, "あなたは衰弱してきた．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        choose(r.role, r.race, GEND_FEMALE, ALIGN_NEUTRAL);
        init_uhunger();
        u.attr_base[A_STR] = 16;
        hero_lines().clear();
        u.nutrition = r.counter;
        newuhs(true);
        EXPECT_EQ(u.attr_base[A_STR], 15);
        EXPECT_TRUE(said(r.text));
        u.nutrition = 400;
        newuhs(false);
        EXPECT_EQ(u.attr_base[A_STR], 16);
    }
}

TEST_F(HungerTest, AHeroOfConstitution18StarvesOnlyBelowMinus560) {
    // helpless all along, so no turn faints him again and every other turn checks
    u.hunger_state = FAINTING;
    multi = -1000;
    u.nutrition = -560;
    for (int i = 0; i < 400; i++) {
        newuhs(true);
    }
    EXPECT_NE(u.hunger_state, static_cast<uint32_t>(STARVED));
    EXPECT_EQ(said_count("餓死"), 0);
    u.nutrition = -561;
    std::string starved = test_support::hex_line("あなたは餓死した．");
    EXPECT_EXIT(
        {
            windowprocs.win_raw_print = hex_to_stderr;
            for (int i = 0; i < 400; i++) {
                newuhs(true);
            }
            std::exit(7); // only a hero who lived on gets here
        },
        testing::ExitedWithCode(EXIT_SUCCESS), starved); // a finished game, as every death is
}

TEST_F(HungerTest, TheCounterSaturatesInsteadOfWrapping) {
    u.nutrition = INT32_MAX - 5;
    lesshungry(1000); // not satiated before: no choking
    EXPECT_EQ(u.nutrition, INT32_MAX);
    EXPECT_EQ(u.hunger_state, static_cast<uint32_t>(SATIATED));
}

TEST_F(HungerTest, TheFullBellyWarningComesOncePerMealAndOffersToStop) {
    object *food = mksobj(FOOD_RATION, false, false);
    food->cursed = 0;
    victual.food = food;
    victual.in_progress = true;
    victual.turns_needed = 5;
    u.nutrition = 1400;
    force_save_hs = true;
    lesshungry(160);
    lesshungry(160);
    force_save_hs = false;
    EXPECT_EQ(said_count("全てを飲みこむには時間がかかる．"), 1);
    EXPECT_TRUE(victual.warned_full);
    // the hero was not satiated at the start, so nobody asked to stop and nothing choked
    EXPECT_FALSE(victual.stop_pending);
    victual = meal_record{};
    dealloc_obj(food);
    // outside a meal the warning costs two helpless turns
    u.nutrition = 1400;
    u.hunger_state = NOT_HUNGRY;
    multi = 0;
    lesshungry(200);
    EXPECT_EQ(multi, -2);
}

TEST_F(HungerTest, ATinThatWillNotOpenIsGivenUpAfterFiftyTurns) {
    object *t = addinv(mksobj(TIN, false, false));
    t->species = PM_NEWT;
    t->cursed = t->trapped = 0;
    tin.tin = t;
    tin.turns_needed = 70;
    int busy = 0;
    while (opentin() && busy < 100) {
        busy++;
    }
    EXPECT_EQ(busy, 50);
    EXPECT_TRUE(said("缶を開けるのをあきらめた．"));
    EXPECT_EQ(tin.tin, nullptr);
    EXPECT_EQ(carried_count(TIN), 1); // the tin stays as it was
}

TEST_F(HungerTest, FoodThatIsFreedIsNoLongerTheMealOrTheTinBeingOpened) {
    object *ration = addinv(mksobj(FOOD_RATION, false, false));
    object *t = addinv(mksobj(TIN, false, false));
    victual.food = ration;
    victual.turns_used = 2;
    tin.tin = t;
    useup(t);
    EXPECT_EQ(tin.tin, nullptr);
    EXPECT_EQ(victual.food, ration) << "the meal is another object's";
    useup(ration);
    EXPECT_EQ(victual.food, nullptr);
    EXPECT_EQ(victual.turns_used, 0);
}

TEST_F(HungerTest, PartlyEatenFoodNeverCountsForMoreThanWhole) {
    object *c = mksobj(CORPSE, false, false);
    c->species = PM_JACKAL;
    c->eaten = 0xFFFFFFF0u; // as a damaged file may hold it
    EXPECT_EQ(eaten_stat(100, c), 100);
    EXPECT_TRUE(said("more nutritious than untouched food"));
    c->eaten = mons[PM_JACKAL].cnutrit / 2;
    EXPECT_EQ(eaten_stat(100, c), 50);
    // eating away more than is left leaves the smallest piece, never an untouched one
    consume_oeaten(c, -100000);
    EXPECT_EQ(c->eaten, 1u);
    consume_oeaten(c, 40);
    EXPECT_EQ(c->eaten, 1u);
    dealloc_obj(c);
}

// The meal as the save writes it: saved, restored and saved again, the two records agree, and
// the meal goes on after the restore where its food is the restore's to find (the pack, the
// hero's square). A meal whose food the hero left lying elsewhere was written, then dropped by the
// restore, so the game saved again differed from the first.
TEST_F(HungerTest, AMealSavedRestoredAndSavedAgainIsWrittenTheSame) {
    auto saved = [](object **food_read) {
        const std::string name = test_support::temp_file_name("meal");
        int fd = open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        note_meal_for_save();
        bufon();
        save_meal(fd, SAVE_WRITE);
        bflush(fd);
        bufoff();
        // (as written, coded)
        std::string bytes(2 * MEAL_FILE_SIZE, '\0');
        lseek(fd, 0, SEEK_SET);
        bytes.resize(size_t(std::max<ssize_t>(0, read(fd, bytes.data(), bytes.size()))));
        lseek(fd, 0, SEEK_SET);
        minit();
        EXPECT_TRUE(restore_meal(fd));
        close(fd);
        unlink(name.c_str());
        relink_meal();
        *food_read = victual.food;
        return bytes;
    };
    u.x = 10;
    u.y = 10;
    struct where_case {
        const char *where;
        int x, y; // 0: in the pack
        bool goes_on;
    } cases[] = {{"in the pack", 0, 0, true},
                 {"under the hero", 10, 10, true},
                 {"left lying two squares off", 12, 10, false}};
    for (const where_case &c : cases) {
        SCOPED_TRACE(c.where);
        object *ration = c.x ? mksobj_at(FOOD_RATION, c.x, c.y, false, false)
                             : addinv(mksobj(FOOD_RATION, false, false));
        victual = meal_record{};
        victual.food = ration;
        victual.turns_used = 2;
        victual.turns_needed = 5;
        victual.per_turn = 160;
        object *first_read = nullptr, *second_read = nullptr;
        const std::string first = saved(&first_read);
        const std::string second = saved(&second_read);
        EXPECT_EQ(first, second);
        EXPECT_EQ(first_read, c.goes_on ? ration : nullptr);
        EXPECT_EQ(victual.turns_used, c.goes_on ? 2 : 0);
        victual = meal_record{};
        if (c.x) {
            obj_extract_self(ration);
        } else {
            freeinv(ration);
        }
        dealloc_obj(ration);
    }
}

} // namespace

namespace {

// An eaten ring of invisibility or see invisible tells of the change only to a hero for whom it is
// one: invisible means not blocked by a worn item, and seeing invisible counts the form.
TEST_F(HungerTest, AnEatenRingOfInvisibilityOrSeeInvisibleTellsOnlyOfAChange) {
    ASSERT_TRUE(mons[PM_TENGU].flags1 & BODY_SEES_INVISIBLE);
    const struct {
        const char *why;
        int ring;
        uint32_t invisible, blocked;
        int form;
        const char *told; // nullptr: nothing told
    } cases[] = {
        {"invisibility to a plain hero", RIN_INVISIBILITY, 0, 0, PM_HUMAN,
         "身体は奇妙な透過性をもった．．．"},
        {"invisibility to a tengu, who sees invisible", RIN_INVISIBILITY, 0, 0, PM_TENGU, nullptr},
        {"see invisible to an invisible hero", RIN_SEE_INVISIBLE, PROP_FROM_OUTSIDE, 0, PM_HUMAN,
         "突然自分自身が見えるようになった．"},
        {"see invisible under a mummy wrapping", RIN_SEE_INVISIBLE, PROP_FROM_OUTSIDE, WORN_CLOAK,
         PM_HUMAN, nullptr},
        {"see invisible to an invisible tengu", RIN_SEE_INVISIBLE, PROP_FROM_OUTSIDE, 0, PM_TENGU,
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        u.props[prop::invisible] = {0, c.blocked, c.invisible};
        u.props[prop::see_invisible] = {};
        u.species_now = c.form;
        youmonst.form = &mons[c.form];
        const int given = c.ring == RIN_INVISIBILITY ? prop::invisible : prop::see_invisible;
        // a ring takes effect one meal in three: eat until it does
        for (int meal = 0; meal < 200 && !(u.props[given].intrinsic & PROP_FROM_OUTSIDE); meal++) {
            object *ring = addinv(mksobj(c.ring, false, false));
            victual = meal_record{};
            victual.food = ring;
            hero_lines().clear();
            eatspecial();
        }
        ASSERT_TRUE(u.props[given].intrinsic & PROP_FROM_OUTSIDE);
        EXPECT_EQ(said_count("透過性をもった") + said_count("自分自身が見えるようになった"),
                  c.told ? 1 : 0);
        if (c.told) {
            EXPECT_TRUE(said(c.told));
        }
    }
    u.props[prop::invisible] = {};
    u.props[prop::see_invisible] = {};
    u.species_now = PM_HUMAN;
    youmonst.form = &mons[PM_HUMAN];
}

TEST_F(HungerTest, AnEatenAmuletOfChangeMayTurnTheHerosSexAndSaysWhichWay) {
    flags.female = 0;
    u.species_now = u.species_natural = PM_VALKYRIE;
    int changes = 0;
    for (int i = 0; i < 60; i++) {
        const bool was_female = flags.female != 0;
        object *amulet = addinv(mksobj(AMULET_OF_CHANGE, false, false));
        victual = meal_record{};
        victual.food = amulet;
        hero_lines().clear();
        eatspecial();
        if (flags.female != was_female) {
            changes++;
            EXPECT_TRUE(said("あなたが魔除けを消化すると，その魔力が体にしみこんだ．"));
            EXPECT_TRUE(said(flags.female ? "あなたは突然女っぽくなった！"
                                          : "あなたは突然男っぽくなった！"));
            EXPECT_TRUE(kind_known(AMULET_OF_CHANGE));
        } else {
            EXPECT_FALSE(said("っぽくなった！"));
        }
    }
    // one amulet in five works inside the hero
    EXPECT_GE(changes, 4);
    EXPECT_LE(changes, 24);
    flags.female = 0;
}

} // namespace
