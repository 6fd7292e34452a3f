// Attributes: current values under worn items, permanent changes and their limits, strength
// gain and loss, exercise and its checks, luck, abilities by level, hit points and alignment.
#include "support/seen.h"
#include "tests/core/hero_fixture.h"

namespace {

// Fixture that gives the hero known attributes on top of HeroTest: each test changes the few
// values it needs, calls one rule function and reads back u, the flags or the messages shown. The
// tests share the global hero state, so worn and carried items are detached again before a test
// ends or frees them.
class Attrib : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Base and maximum both start at 10, so a raise has to move the two together, while a loss
        // leaves a gap that shows the old maximum.
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 10;
        }
        // Current and natural species must agree, since a hero whose species differ counts as
        // polymorphed and then exercises Wisdom alone.
        u.species_now = u.species_natural = urole.malenum;
        youmonst.form = &mons[u.species_now];
    }
};

TEST_F(Attrib, StrengthUnderGauntletsOfPowerAndRobeOfWeakness) {
    struct str_case {
        const char *what;
        // Strength is stored on one scale: 3 to 18 are plain values, 19 to 118 stand for 18/01 to
        // 18/100, and 119 to 125 for 19 to 25.
        int base, bonus, temp;
        bool gauntlets, robe;
        int enchant;
        int expected;
    };
    const str_case cases[] = {
        {"plain", 16, 0, 0, false, false, 0, 16},
        {"plain clamps high", 120, 10, 0, false, false, 0, 125},
        {"plain clamps low", 3, -2, 0, false, false, 0, 3},
        {"gauntlets +0", 10, 0, 0, true, false, 0, 118},
        {"gauntlets +0 with bonus and temp", 10, 2, 1, true, false, 0, 121},
        {"gauntlets on a base of 19", 119, 0, 0, true, false, 2, 121},
        {"gauntlets +8", 10, 0, 0, true, false, 8, 125},
        {"robe", 16, 1, 0, false, true, 0, 4},
        {"robe and gauntlets cancel", 16, 0, 0, true, true, 3, 16},
    };
    // Gauntlets put 118 in place of a lower base and then add bonus, temporary change and
    // enchantment, so 118 + 2 + 1 gives 121. A base of 119 is kept because it is higher, and 119 +
    // 2 is 121 as well. With +8 the sum of 126 is held at 125. The robe puts 3 in place of the
    // base, so a bonus of 1 gives 4. Worn together the two cancel, enchantment included, and 16
    // stays 16.
    for (const str_case &c : cases) {
        SCOPED_TRACE(c.what);
        u.attr_base[A_STR] = static_cast<int8_t>(c.base);
        u.attr_bonus[A_STR] = static_cast<int8_t>(c.bonus);
        u.attr_temp[A_STR] = static_cast<int8_t>(c.temp);
        uarmg = c.gauntlets ? make(GAUNTLETS_OF_POWER, c.enchant) : nullptr;
        uarm = c.robe ? make(ROBE_OF_WEAKNESS) : nullptr;
        EXPECT_EQ(acurr(A_STR), c.expected);
    }
    uarmg = uarm = nullptr;
}

// The tables want a range of 3 to 25, so the long 18/xx stretch is folded: 19 to 49 read as 19, 50
// to 99 as 20, 100 to 121 as 21, and above that 100 is subtracted, which turns 122 into 22.
TEST_F(Attrib, StrengthFoldsForTables) {
    const int cases[][2] = {{3, 3},   {18, 18},  {19, 19},  {49, 19},  {50, 20},
                            {99, 20}, {100, 21}, {121, 21}, {122, 22}, {125, 25}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        u.attr_base[A_STR] = static_cast<int8_t>(c[0]);
        EXPECT_EQ(acurrstr(), c[1]);
    }
}

TEST_F(Attrib, DunceCapPinsIntelligenceAndWisdomAndBlocksChanges) {
    u.attr_base[A_INT] = 17;
    u.attr_base[A_WIS] = 4;
    uarmh = make(DUNCE_CAP);
    // The cap replaces the value and does not merely limit it: 17 falls to 6 and 4 rises to 6.
    EXPECT_EQ(acurr(A_INT), 6);
    EXPECT_EQ(acurr(A_WIS), 6);
    // A refused change returns false. With a message flag of 0 the cap is felt to tighten, and
    // with 1 the refusal is silent.
    EXPECT_FALSE(adjattrib(A_INT, 1, 0));
    EXPECT_TRUE(said("帽子がしばらくの間キュっと締めつけ，そしてゆるんだ．"));
    hero_lines().clear();
    EXPECT_FALSE(adjattrib(A_WIS, -1, 1));
    EXPECT_TRUE(hero_lines().empty());
    // The stored bases are untouched, so both values come back once the cap is off.
    EXPECT_EQ(u.attr_base[A_INT], 17);
    EXPECT_EQ(u.attr_base[A_WIS], 4);
    uarmh = nullptr;
}

TEST_F(Attrib, CharismaOfAFedoraAndOfANymphForm) {
    u.attr_base[A_CHA] = 12;
    uarmh = make(FEDORA);
    // A fedora adds one point to Charisma, here 12 + 1.
    EXPECT_EQ(acurr(A_CHA), 13);
    uarmh = nullptr;
    youmonst.form = &mons[PM_SUCCUBUS];
    // The form sets a floor of 18 under Charisma, which lifts the base of 12.
    EXPECT_EQ(acurr(A_CHA), 18);
}

TEST_F(Attrib, RaisingAtTheRacialMaximumSaysSoOnlyWhenAskedAndFails) {
    struct limit_case {
        int msgflg;
        bool verbose;
        bool message;
    };
    // The message needs both a flag of 0 and verbose mode. A flag of -1 or 1 silences it even when
    // verbose is on, and the change fails in all four rows.
    const limit_case cases[] = {
        {0, true, true}, {0, false, false}, {-1, true, false}, {1, true, false}};
    for (const limit_case &c : cases) {
        SCOPED_TRACE(c.msgflg);
        hero_lines().clear();
        flags.verbose = c.verbose;
        // Base and maximum both have to sit at the racial limit, otherwise there would still be
        // room to raise one of them.
        u.attr_base[A_DEX] = u.attr_max[A_DEX] = urace.attrmax[A_DEX];
        EXPECT_FALSE(adjattrib(A_DEX, 1, c.msgflg));
        EXPECT_TEXT_EQ(said("もう十分に機敏だ．"), c.message);
        EXPECT_EQ(u.attr_base[A_DEX], urace.attrmax[A_DEX]);
    }
}

TEST_F(Attrib, LoweringAtTheRacialMinimumFails) {
    // Only the base is put at the racial minimum. The maximum stays at 10, which shows that a loss
    // is judged by the base.
    u.attr_base[A_CON] = urace.attrmin[A_CON];
    EXPECT_FALSE(adjattrib(A_CON, -2, 0));
    EXPECT_TRUE(said("もう十分ひ弱だ．"));
}

TEST_F(Attrib, ChangesMoveBaseAndMaximumAndSayHowMuch) {
    u.attr_base[A_WIS] = 12;
    u.attr_max[A_WIS] = 12;
    EXPECT_TRUE(adjattrib(A_WIS, 3, 0));
    EXPECT_EQ(u.attr_base[A_WIS], 12 + 3);
    EXPECT_EQ(u.attr_max[A_WIS], 12 + 3);
    // The word for "very" appears when the change is larger than one point, so +3 has it and the
    // later -1 does not.
    EXPECT_TRUE(said("とても "));
    EXPECT_TRUE(flags.status_dirty);
    hero_lines().clear();
    EXPECT_TRUE(adjattrib(A_WIS, -1, 0));
    EXPECT_EQ(u.attr_base[A_WIS], 14);
    EXPECT_EQ(u.attr_max[A_WIS], 15) << "a loss keeps the maximum for restore ability";
    EXPECT_FALSE(said("とても "));
    EXPECT_TRUE(said("なったような気がした！"));
}

TEST_F(Attrib, AnUnspecifiedStrengthGainDependsOnTheBase) {
    // The racial limit is lifted to the top of the scale so that it can't clip a gain and hide the
    // size of the roll.
    urace.attrmax[A_STR] = 125;
    u.attr_max[A_STR] = 125;
    struct gain_case {
        int base;
        int lo, hi;
    };
    // An amount of 0 lets gainstr choose. A base below 18 gains 1 to 6, 18 to 102 gains 1 to 10,
    // and from 103 on the gain is a single point. The rows at 102 and 103 pin the switch.
    const gain_case cases[] = {{10, 1, 6}, {18, 1, 10}, {102, 1, 10}, {103, 1, 1}, {110, 1, 1}};
    for (const gain_case &c : cases) {
        for (unsigned seed = 1; seed <= 30; seed++) {
            SCOPED_TRACE(c.base);
            // Each seed gives a different roll, and the base is written again every time so that
            // gains don't add up across the loop.
            srandom(seed);
            u.attr_base[A_STR] = static_cast<int8_t>(c.base);
            gainstr(nullptr, 0);
            int gain = u.attr_base[A_STR] - c.base;
            EXPECT_GE(gain, c.lo);
            EXPECT_LE(gain, c.hi);
        }
    }
    object *cursed = make(POT_GAIN_ABILITY);
    cursed->cursed = 1;
    u.attr_base[A_STR] = 15;
    // A cursed potion turns the sign of the given amount, so 15 becomes 13.
    gainstr(cursed, 2);
    EXPECT_EQ(u.attr_base[A_STR], 13);
}

TEST_F(Attrib, LosingStrengthBelowThreeCostsHitPoints) {
    u.attr_base[A_STR] = 5;
    u.hp = u.hp_max = 40;
    // Strength stops at 3, and each point that would go below it costs 6 hit points and 6 of the
    // maximum. Here 5 - 5 = 0 is three points short, so 18 are lost.
    losestr(5);
    EXPECT_EQ(u.attr_base[A_STR], 3);
    EXPECT_EQ(u.hp, 40 - 18);
    EXPECT_EQ(u.hp_max, 40 - 18);
}

TEST_F(Attrib, TemporaryChangesWearOffOneStepAtATime) {
    // Constitution sets the pace of recovery: the timer restarts at 100 divided by Constitution,
    // here 5 turns. A timer of 1 runs out in the next call.
    u.attr_base[A_CON] = 20;
    u.attr_temp[A_DEX] = 2;
    u.attr_timer[A_DEX] = 1;
    restore_attrib();
    EXPECT_EQ(u.attr_temp[A_DEX], 1);
    EXPECT_EQ(u.attr_timer[A_DEX], 100 / 20);
    u.attr_timer[A_DEX] = 1;
    restore_attrib();
    EXPECT_EQ(u.attr_temp[A_DEX], 0);
    // A negative change also moves toward zero, so a temporary loss heals in the same way a gain
    // fades.
    u.attr_temp[A_STR] = -1;
    u.attr_timer[A_STR] = 1;
    restore_attrib();
    EXPECT_EQ(u.attr_temp[A_STR], 0);
}

TEST_F(Attrib, LuckIsClampedToTen) {
    // The clamp applies to the sum: 9 + 5 = 14 is held at 10, -10 + 30 = 20 as well, and 10 - 20 =
    // -10 just reaches the lower limit.
    const int cases[][3] = {{0, 3, 3}, {9, 5, 10}, {-9, -5, -10}, {10, -20, -10}, {-10, 30, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0] * 100 + c[1]);
        u.luck = static_cast<int8_t>(c[0]);
        change_luck(c[1]);
        EXPECT_EQ(u.luck, c[2]);
    }
}

TEST_F(Attrib, CarriedLuckstonesSetTheLuckBonus) {
    struct luck_case {
        bool blessed, cursed;
        int stone, bonus;
    };
    const luck_case cases[] = {{true, false, 1, 3}, {false, true, -1, -3}, {false, false, 1, 3}};
    for (const luck_case &c : cases) {
        SCOPED_TRACE(c.bonus);
        object *stone = mksobj(LUCKSTONE, false, false);
        stone->blessed = c.blessed;
        stone->cursed = c.cursed;
        stone->quantity = 1;
        invent = stone;
        EXPECT_EQ(stone_luck(true), c.stone);
        // The argument decides whether an uncursed, unblessed stone counts. With true it is worth
        // 1, with false 0, while blessed and cursed stones give 1 and -1 either way.
        EXPECT_EQ(stone_luck(false), c.blessed ? 1 : c.cursed ? -1 : 0);
        set_moreluck();
        // The bonus is 3 in the direction of stone_luck(true), so a plain stone is as good as a
        // blessed one.
        EXPECT_EQ(u.luck_bonus, c.bonus);
        // The stone is unlinked before it is freed, because the inventory must not point at a
        // released object.
        invent = nullptr;
        dealloc_obj(stone);
    }
    // With no stone carried the bonus has to drop to 0, not keep the value from the last row.
    set_moreluck();
    EXPECT_EQ(u.luck_bonus, 0);
}

TEST_F(Attrib, HealthstonesCountByBlessing) {
    object *a = mksobj(HEALTHSTONE, false, false);
    object *b = mksobj(HEALTHSTONE, false, false);
    a->blessed = 1;
    a->cursed = 0;
    a->quantity = 2;
    b->blessed = 0;
    b->cursed = 1;
    b->quantity = 1;
    // Two separate stacks are chained by hand, so the sum has to walk the list and weigh each
    // stack by its quantity.
    a->next = b;
    invent = a;
    recalc_health();
    // A blessed stone counts +2 and a cursed one -2: two blessed and one cursed give 4 - 2 = 2.
    EXPECT_EQ(u.health_bonus, 2 * 2 - 2);
    invent = nullptr;
    dealloc_obj(a);
    dealloc_obj(b);
}

TEST_F(Attrib, ExerciseSkipsIntelligenceCharismaAndTheFull) {
    for (unsigned seed = 1; seed <= 20; seed++) {
        srandom(seed);
        exercise(A_INT, true);
        exercise(A_CHA, false);
    }
    EXPECT_EQ(u.attr_exercise[A_INT], 0);
    EXPECT_EQ(u.attr_exercise[A_CHA], 0);
    // 50 and -50 are the ends of the range, and exercise in the same direction must not push past
    // them.
    u.attr_exercise[A_WIS] = 50;
    u.attr_exercise[A_DEX] = -50;
    for (int i = 0; i < 20; i++) {
        exercise(A_WIS, true);
        exercise(A_DEX, false);
    }
    EXPECT_EQ(u.attr_exercise[A_WIS], 50);
    EXPECT_EQ(u.attr_exercise[A_DEX], -50);
    u.attr_base[A_STR] = 3; // rn2(19) > 3 most of the time
    // Each try can fail at random, so forty tries make at least one success all but certain.
    for (int i = 0; i < 40; i++) {
        exercise(A_STR, true);
    }
    EXPECT_GT(u.attr_exercise[A_STR], 0);
}

TEST_F(Attrib, WhilePolymorphedOnlyWisdomIsExercised) {
    // A current species that differs from the natural one is what marks the hero as polymorphed.
    u.species_now = PM_GNOME;
    youmonst.form = &mons[PM_GNOME];
    u.attr_base[A_WIS] = 3;
    for (int i = 0; i < 40; i++) {
        exercise(A_STR, true);
        exercise(A_WIS, true);
    }
    EXPECT_EQ(u.attr_exercise[A_STR], 0);
    EXPECT_GT(u.attr_exercise[A_WIS], 0);
}

TEST_F(Attrib, TheExerciseCheckSparesIntCharismaAndHighBasesAndHalvesAll) {
    for (unsigned seed = 1; seed <= 10; seed++) {
        SCOPED_TRACE(seed);
        srandom(seed);
        const int8_t base[NUM_ATTRS] = {18, 10, 10, 10, 10, 10};
        // The values cover large exercise in both directions, a small one that barely counts, and
        // large ones on attributes the check must not change.
        const int8_t ex[NUM_ATTRS] = {40, 40, 45, -45, 3, -40};
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = base[i];
            u.attr_max[i] = 18;
            u.attr_exercise[i] = ex[i];
        }
        moves = 1000; // not a multiple of 10 or 5 keeps the hunger and status steps out
        moves = 1001;
        // The check is due once moves reaches next_check, and a multi of 0 means the hero is free
        // to have it run.
        next_check = 1001;
        multi = 0;
        exerchk();
        // Strength is already 18 and the other two are exempt, yet their exercise is halved like
        // the rest: 40 to 20 and -40 to -20.
        EXPECT_EQ(u.attr_base[A_STR], 18);
        EXPECT_EQ(u.attr_base[A_INT], 10);
        EXPECT_EQ(u.attr_base[A_CHA], 10);
        EXPECT_EQ(u.attr_exercise[A_STR], 20);
        EXPECT_EQ(u.attr_exercise[A_INT], 20);
        EXPECT_EQ(u.attr_exercise[A_CHA], -20);
        for (int i : {A_WIS, A_DEX, A_CON}) {
            SCOPED_TRACE(i);
            // A change depends on a roll, so both outcomes are accepted. An attribute that moved
            // goes by one step in the direction of its exercise and starts again from 0. One that
            // did not keeps half, for example -45 becomes -22 and 3 becomes 1.
            int moved = u.attr_base[i] - base[i];
            if (moved) {
                EXPECT_EQ(moved, ex[i] > 0 ? 1 : -1);
                EXPECT_EQ(u.attr_exercise[i], 0);
            } else {
                EXPECT_EQ(u.attr_exercise[i], ex[i] / 2) << "halved toward zero";
            }
        }
        // The next check falls 2000 to 3999 turns after this one.
        EXPECT_GE(next_check, 1001 + 2000);
        EXPECT_LT(next_check, 1001 + 4000);
    }
}

TEST_F(Attrib, TheExerciseCheckWaitsWhileTheHeroIsBusy) {
    u.attr_exercise[A_STR] = 40;
    moves = 1001;
    next_check = 1001;
    // A negative multi means the hero is helpless or busy. The check then leaves next_check alone,
    // so it is still due on a later turn.
    multi = -3;
    exerchk();
    EXPECT_EQ(u.attr_exercise[A_STR], 40);
    EXPECT_EQ(next_check, 1001);
}

TEST_F(Attrib, ARestoreReseedsTheExerciseClockOnlyInOlderGames) {
    for (unsigned seed = 1; seed <= 10; seed++) {
        srandom(seed);
        moves = 5000;
        next_check = 123;
        reset_attribute_clock();
        // The new time is the current turn plus 800 and a roll of 0 to 49, which gives 5800 to
        // 5849 at turn 5000.
        EXPECT_GE(next_check, 5800);
        EXPECT_LE(next_check, 5849);
    }
    // At turn 600 the game is too young for the reset, and the stored time survives.
    moves = 600;
    next_check = 4321;
    reset_attribute_clock();
    EXPECT_EQ(next_check, 4321);
}

TEST_F(Attrib, StartingAttributesSpendThePointsWithinTheRaceLimits) {
    for (unsigned seed = 1; seed <= 10; seed++) {
        SCOPED_TRACE(seed);
        srandom(seed);
        init_attr(75);
        int sum = 0;
        for (int i = 0; i < NUM_ATTRS; i++) {
            EXPECT_GE(u.attr_base[i], urace.attrmin[i]);
            EXPECT_LE(u.attr_base[i], attr_ceiling(i));
            // Maximum and base start equal, so there is nothing to restore at the beginning.
            EXPECT_EQ(u.attr_base[i], u.attr_max[i]);
            sum += u.attr_base[i];
        }
        // Every point is spent, no more and no less, even though the race limits can refuse some
        // of the random picks.
        EXPECT_EQ(sum, 75);
    }
}

TEST_F(Attrib, AbilitiesComeAndGoWithLevels) {
    choose(R_BARBARIAN, RACE_HUMAN, GEND_MALE, ALIGN_NEUTRAL);
    // Clearing all properties means that any bit seen later was set by adjabil.
    std::memset(u.props, 0, sizeof u.props);
    adjabil(0, 1);
    // An ability gained at level 1 carries the outside bit as well as the level bit. That second
    // bit is why it survives the drop to level 0 at the end of the test.
    EXPECT_EQ(u.props[prop::poison_resistance].intrinsic,
              PROP_FROM_ROLE_LEVELS | PROP_FROM_OUTSIDE);
    EXPECT_EQ(u.props[prop::fast].intrinsic, 0u);

    hero_lines().clear();
    adjabil(6, 7);
    EXPECT_EQ(u.props[prop::fast].intrinsic, PROP_FROM_ROLE_LEVELS);
    EXPECT_TRUE(said("素早くなったような気がした！"));

    hero_lines().clear();
    adjabil(7, 6);
    EXPECT_EQ(u.props[prop::fast].intrinsic, 0u);
    EXPECT_TRUE(said("遅くなったような気がした！"));

    adjabil(1, 0);
    EXPECT_NE(u.props[prop::poison_resistance].intrinsic, 0u) << "level-1 abilities stay";
}

TEST_F(Attrib, SpeedHeldFromOutsideIsLostSilently) {
    choose(R_BARBARIAN, RACE_HUMAN, GEND_MALE, ALIGN_NEUTRAL);
    std::memset(u.props, 0, sizeof u.props);
    // The speed is held from another source before the level is reached. Gaining or losing the
    // level bit then changes nothing the hero could notice, so both messages are held back and the
    // outside bit remains.
    u.props[prop::fast].intrinsic = PROP_FROM_OUTSIDE;
    adjabil(6, 7);
    EXPECT_FALSE(said("素早くなった")) << "already fast";
    adjabil(7, 6);
    EXPECT_FALSE(said("遅くなった"));
    EXPECT_EQ(u.props[prop::fast].intrinsic, PROP_FROM_OUTSIDE);
}

TEST_F(Attrib, RaceAbilitiesUseTheirOwnBit) {
    choose(R_WIZARD, RACE_ELF, GEND_MALE, ALIGN_CHAOTIC);
    std::memset(u.props, 0, sizeof u.props);
    adjabil(3, 4);
    // Race and role levels have separate bits, so losing one source can't take away what the other
    // gave.
    EXPECT_EQ(u.props[prop::sleep_resistance].intrinsic, PROP_FROM_RACE_LEVELS);
    EXPECT_TRUE(said("目が覚めたような気がした！"));
}

TEST_F(Attrib, UndeadWarningCarriesOverToTheWarnedKinds) {
    choose(R_NECROMANCER, RACE_HUMAN, GEND_MALE, ALIGN_CHAOTIC);
    std::memset(u.props, 0, sizeof u.props);
    adjabil(2, 3);
    EXPECT_NE(u.props[prop::warn_of_monsters].intrinsic, 0u);
    // The property alone does not say what is warned of. Bit 2 of warn_of_species holds the
    // undead, and it has to be set and cleared together with the property.
    EXPECT_EQ(flags.warn_of_species & 2, 2);
    adjabil(3, 2);
    EXPECT_EQ(u.props[prop::warn_of_monsters].intrinsic, 0u);
    EXPECT_EQ(flags.warn_of_species & 2, 0);
}

TEST_F(Attrib, LevelHitPointsNeverFallBelowOne) {
    // With all fixed and random parts at zero, only the Constitution penalty is left. The sum
    // would be negative, and the floor of 1 keeps a new level from costing hit points.
    urole.hpadv.lofix = urole.hpadv.hifix = 0;
    urole.hpadv.lornd = urole.hpadv.hirnd = 0;
    urace.hpadv.lofix = urace.hpadv.hifix = 0;
    urace.hpadv.lornd = urace.hpadv.hirnd = 0;
    u.attr_base[A_CON] = 3;
    for (int lev : {1, 5, 29}) {
        SCOPED_TRACE(lev);
        u.exp_level = lev;
        EXPECT_EQ(newhp(), 1);
    }
}

TEST_F(Attrib, ConstitutionAddsToLevelHitPoints) {
    urole.hpadv.lofix = 5;
    urole.hpadv.lornd = 0;
    urace.hpadv.lofix = 0;
    urace.hpadv.lornd = 0;
    // Level 2 lies below xlev, so the low pair of advance fields is used and the high pair needs
    // no value.
    urole.xlev = 10;
    u.exp_level = 2;
    // With a fixed part of 5 the second number shows the Constitution bonus directly: -2 at 3, -1
    // at 6, 0 at 14, then +1 to +4 for 16 to 19.
    const int cases[][2] = {{3, 3}, {6, 4}, {14, 5}, {16, 6}, {17, 7}, {18, 8}, {19, 9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        u.attr_base[A_CON] = static_cast<int8_t>(c[0]);
        EXPECT_EQ(newhp(), c[1]);
    }
}

TEST_F(Attrib, StartingHitPointsAlsoSetTheAlignment) {
    choose(R_SAMURAI, RACE_HUMAN, GEND_MALE, ALIGN_LAWFUL);
    // Level 0 selects the starting values instead of a level gain, and the same call also sets the
    // alignment.
    u.exp_level = 0;
    int hp = newhp();
    int fixed = urole.hpadv.infix + urace.hpadv.infix;
    // A die with sides adds at least 1 and a die of 0 adds nothing, hence the comparisons with
    // zero in the lower bound.
    EXPECT_GE(hp, fixed + (urole.hpadv.inrnd > 0) + (urace.hpadv.inrnd > 0));
    EXPECT_LE(hp, fixed + urole.hpadv.inrnd + urace.hpadv.inrnd);
    EXPECT_EQ(u.align_type, aligns[ALIGN_LAWFUL].value);
    EXPECT_EQ(u.align_record, urole.initrecord);
}

TEST_F(Attrib, TheAlignmentRecordRisesOnlyToItsTurnLimit) {
    struct align_case {
        int moves, start, n, expected;
    };
    // The limit grows with the turn count: 10 at turn 1 and 60 at turn 10000, as 10 + moves / 200
    // gives. A loss has no such bound, so 10 - 100 is -90, and a record of 12 above the limit
    // falls to 11 without being cut to 10.
    const align_case cases[] = {
        {1, 0, 50, 10}, {10000, 0, 100, 60}, {10000, 10, -100, -90}, {1, 5, 3, 8}, {1, 12, -1, 11},
    };
    for (const align_case &c : cases) {
        SCOPED_TRACE(c.n);
        moves = c.moves;
        u.align_record = c.start;
        adjalign(c.n);
        EXPECT_EQ(u.align_record, c.expected);
    }
}

} // namespace
