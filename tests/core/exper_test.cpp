// Experience: what a kill is worth, the level thresholds, gaining and losing levels.
#include "combat/attack.h"
#include "core/exper.h"
#include "monsters/makemon.h"
#include "tests/core/hero_fixture.h"

namespace {

// Checks the worth of a kill, the level thresholds and the gain and loss of levels against the
// global hero and role. Every test starts from a level 1 Valkyrie with round, known numbers, so
// growth or loss shows as a difference from 15 hit points or 3 energy. Monster values are taken
// from a species row and a monster held in the fixture, so nothing has to be placed on a level.
// Tests that depend on a role replace it themselves.
class Exper : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        choose(R_VALKYRIE, RACE_HUMAN, GEND_FEMALE, ALIGN_NEUTRAL);
        // Needs both earlier steps: the base set-up zeroes the hero, and choose fills the role
        // from which the species is read.
        u.species_now = u.species_natural = urole.malenum;
        youmonst.form = &mons[u.species_now];
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 12;
        }
        u.exp_level = u.exp_level_max = 1;
        u.hp = u.hp_max = 15;
        u.energy = u.energy_max = 3;
    }

    // A monster of a made-up species: level, armour class, speed and attacks as given.
    int worth(int level, int ac, int speed, std::initializer_list<attack_entry> attacks,
              uint32_t flags2 = 0, int mlet = S_DOG) {
        // Starts from a real species so that fields not named here hold sensible values. The row
        // is rebuilt on every call, so nothing carries over from the call before.
        row = mons[PM_JACKAL];
        row.mlevel = static_cast<int8_t>(level);
        row.ac = static_cast<int8_t>(ac);
        row.mmove = static_cast<int8_t>(speed);
        row.flags2 = flags2;
        row.mlet = static_cast<uint8_t>(mlet);
        // Removes the jackal's own attacks; otherwise they would count in the slots the caller
        // leaves unused.
        for (attack_entry &a : row.mattk) {
            a = {0, 0, 0, 0};
        }
        int i = 0;
        for (const attack_entry &a : attacks) {
            row.mattk[i++] = a;
        }
        mon = {};
        // The monster points at the fixture's row and holds no copy, so the next call changes the
        // species under it.
        mon.form = &row;
        mon.species_number = PM_JACKAL;
        mon.experience_level = static_cast<uint8_t>(level);
        return experience(&mon);
    }

    species row{};
    monster mon{};
};

TEST_F(Exper, AKillIsWorthWhatItsLevelArmourSpeedAndAttacksSay) {
    struct worth_case {
        const char *what;
        int level, ac, speed;
        std::vector<attack_entry> attacks;
        uint32_t flags2;
        int expected;
    };
    // The plain sum is 1 + L * L + 6 * L, which gives 8 at level 1 and 113 at level 8. Armour
    // class 2 adds 7 - 2 = 5, and -1 adds 7 + 1 = 8 doubled to 16. The fire bite puts 2 * L in
    // place of one of the six level shares, and the level drain puts 50 there. A hit of 4d6 can
    // reach 24 and adds the level once more.
    const worth_case cases[] = {
        {"level 0, nothing special", 0, 10, 12, {}, 0, 1},
        {"level 1, one physical claw", 1, 10, 12, {{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 4}}, 0, 8},
        {"armour class 2", 1, 2, 12, {}, 0, 8 + 5},
        {"armour class -1 doubles", 1, -1, 12, {}, 0, 8 + 16},
        {"speed 15", 1, 10, 15, {}, 0, 8 + 3},
        {"speed 19", 1, 10, 19, {}, 0, 8 + 5},
        {"a weapon attack", 1, 10, 12, {{ATTACK_WEAPON, DAMAGE_PHYSICAL, 1, 6}}, 0, 8 + 5},
        {"a spell attack", 1, 10, 12, {{ATTACK_SPELLCASTING, DAMAGE_MAGE, 0, 0}}, 0, 8 + 10},
        {"a touch", 1, 10, 12, {{ATTACK_TOUCH, DAMAGE_PHYSICAL, 1, 2}}, 0, 8 + 3},
        {"a fire bite", 2, 10, 12, {{ATTACK_BITE, DAMAGE_FIRE, 1, 4}}, 0, 1 + 4 + 4 + 5 * 2},
        {"a level drain", 1, 10, 12, {{ATTACK_BITE, DAMAGE_LEVEL_DRAIN, 1, 4}}, 0, 8 - 1 + 50},
        {"a big hit", 1, 10, 12, {{ATTACK_CLAW, DAMAGE_PHYSICAL, 4, 6}}, 0, 8 + 1},
        {"extra nasty", 2, 10, 12, {}, NATURE_EXTRA_NASTY, 1 + 4 + 6 * 2 + 14},
        {"level 8", 8, 10, 12, {}, 0, 1 + 64 + 48},
        {"level 9", 9, 10, 12, {}, 0, 1 + 81 + 54 + 50},
    };
    for (const worth_case &c : cases) {
        SCOPED_TRACE(c.what);
        row = mons[PM_JACKAL];
        int got = 0;
        // An initializer list cannot be built from a vector at run time, so the cases are split by
        // size. Only the first attack is passed on, so a row can carry no more than one.
        switch (c.attacks.size()) {
        case 0:
            got = worth(c.level, c.ac, c.speed, {}, c.flags2);
            break;
        default:
            got = worth(c.level, c.ac, c.speed, {c.attacks[0]}, c.flags2);
            break;
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(Exper, DrowningByAnEelIsWorthAThousandToTheAirBreather) {
    attack_entry wrap{ATTACK_TOUCH, DAMAGE_WRAP, 1, 2};
    int base = worth(1, 10, 12, {wrap}, 0, S_DOG);
    int eel = worth(1, 10, 12, {wrap}, 0, S_EEL);
    // The two monsters differ in their class letter alone, so everything else cancels out and
    // exactly the drowning bonus remains.
    EXPECT_EQ(eel - base, 1000);
    u.props[prop::magical_breathing].extrinsic = WORN_AMULET;
    EXPECT_EQ(worth(1, 10, 12, {wrap}, 0, S_EEL), base);
}

TEST_F(Exper, TheMailDaemonIsWorthOne) {
    // Filled by hand because worth() sets the jackal's species number. At level 20 the level
    // square alone would give 400, so a result of 1 shows that the species decides.
    mon = {};
    mon.species_number = PM_MAIL_DAEMON;
    mon.form = &mons[PM_MAIL_DAEMON];
    mon.experience_level = 20;
    EXPECT_EQ(experience(&mon), 1);
}

// The value for level n is the total at which the hero leaves it. It doubles from 40 at level 1 to
// 40 * 128 = 5120 at level 8. From 10000 at level 9 it reaches 80000 at level 12, and the
// remaining rows check the steps above that.
TEST_F(Exper, Thresholds) {
    const long cases[][2] = {{1, 40},     {2, 80},      {8, 5120},    {9, 10000},
                             {12, 80000}, {13, 150000}, {14, 250000}, {29, 1000000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(newuexp(static_cast<int>(c[0])), c[1]);
    }
}

TEST_F(Exper, EnergyScalesByRole) {
    struct en_case {
        int role, in, out;
    };
    // The fraction is dropped: the Valkyrie's 5 * 3 / 4 = 3.75 gives 3, and the Knight's 5 * 3 / 2
    // = 7.5 gives 7. Negative amounts scale as well, so the Priest's -3 becomes -6.
    const en_case cases[] = {{R_VALKYRIE, 5, 3}, {R_BARBARIAN, 4, 3}, {R_KNIGHT, 5, 7},
                             {R_HEALER, 3, 4},   {R_WIZARD, 5, 10},   {R_PRIEST, -3, -6},
                             {R_SAMURAI, 5, 5},  {R_TOURIST, -2, -2}};
    for (const en_case &c : cases) {
        SCOPED_TRACE(roles[c.role].name.m);
        urole = roles[c.role];
        EXPECT_EQ(enermod(c.in), c.out);
    }
}

TEST_F(Exper, ReachingTheThresholdWelcomesTheNextLevel) {
    u.experience = 39;
    newexplevel();
    EXPECT_EQ(u.exp_level, 1);
    u.experience = 40;
    newexplevel();
    EXPECT_EQ(u.exp_level, 2);
    EXPECT_EQ(u.exp_level_max, 2);
    EXPECT_TRUE(said("レベル2にようこそ．"));
    // The gain is not pinned to an exact number, so the check asks only for growth.
    EXPECT_GT(u.hp_max, 15);
    EXPECT_TRUE(flags.status_dirty);
}

TEST_F(Exper, AHugeTotalAdvancesOneLevelOnly) {
    u.experience = 5000000;
    pluslvl(true);
    EXPECT_EQ(u.exp_level, 2);
    // The total is cut to one below the next threshold, 80 - 1 = 79, so that a single call cannot
    // carry the hero through several levels.
    EXPECT_EQ(u.experience, newuexp(2) - 1);
}

TEST_F(Exper, AMagicalGainSetsTheNewLevelsFloor) {
    u.experience = 12;
    pluslvl(false);
    EXPECT_TRUE(said("より経験をつんだような気がした．"));
    EXPECT_EQ(u.exp_level, 2);
    // The old total of 12 is raised to 40, the lowest that belongs to level 2.
    EXPECT_EQ(u.experience, newuexp(1));
}

TEST_F(Exper, AtTheTopOnlyHitPointsAndEnergyGrow) {
    u.exp_level = u.exp_level_max = MAXULEV;
    u.experience = 2000000;
    // This path leaves even the hit points alone at the top level, whereas the direct gain below
    // still raises them.
    newexplevel();
    EXPECT_EQ(u.exp_level, MAXULEV);
    EXPECT_EQ(u.hp_max, 15);
    pluslvl(false);
    EXPECT_EQ(u.exp_level, MAXULEV);
    EXPECT_GT(u.hp_max, 15);
    EXPECT_FALSE(said("ようこそ"));
}

TEST_F(Exper, ADrainAtLevelOneWithoutACauseOnlyCosts) {
    // The cast gives both list elements the same type; a bare nullptr beside a string literal
    // would not compile.
    for (const char *drainer : {static_cast<const char *>(nullptr), "#levelchange"}) {
        SCOPED_TRACE(drainer ? drainer : "none");
        u.exp_level = 1;
        u.experience = 30;
        // So little is left that an ordinary loss could go below the floor. The maximum must stop
        // at 1 and energy at 0.
        u.hp = u.hp_max = 2;
        u.energy = u.energy_max = 0;
        losexp(drainer, true);
        EXPECT_EQ(u.exp_level, 1);
        EXPECT_EQ(u.experience, 0);
        EXPECT_GE(u.hp_max, 1);
        EXPECT_GE(u.hp, 1);
        EXPECT_LE(u.hp, u.hp_max);
        EXPECT_GE(u.energy, 0);
        EXPECT_GE(u.energy_max, 0);
    }
}

TEST_F(Exper, ADrainLowersTheLevelAndItsAbilities) {
    choose(R_BARBARIAN, RACE_HUMAN, GEND_MALE, ALIGN_NEUTRAL);
    u.exp_level = 7;
    // Marks the speed as coming from the role's levels, so that falling from 7 to 6 takes it away
    // and tells the player so.
    u.props[prop::fast].intrinsic = PROP_FROM_ROLE_LEVELS;
    u.experience = newuexp(7) - 5;
    u.hp = u.hp_max = 60;
    losexp("drain", true);
    EXPECT_EQ(u.exp_level, 6);
    EXPECT_TRUE(said("さようならレベル7．"));
    EXPECT_TRUE(said("遅くなった"));
    // One point short of the threshold for returning to level 7, so the next point gained is
    // enough.
    EXPECT_EQ(u.experience, newuexp(6) - 1);
    EXPECT_LT(u.hp_max, 60);
}

TEST_F(Exper, DrainResistanceHoldsUnlessForced) {
    u.exp_level = 5;
    u.props[prop::drain_resistance].intrinsic = PROP_FROM_OUTSIDE;
    // The unforced drain has to run first: level 5 must still stand for the forced one to be seen
    // lowering it to 4.
    losexp(nullptr, false);
    EXPECT_EQ(u.exp_level, 5);
    losexp(nullptr, true);
    EXPECT_EQ(u.exp_level, 4);
}

TEST_F(Exper, ScoreExperienceEndsTheBeginnerStage) {
    struct novice_case {
        int role;
        int exp;
        bool novice;
    };
    const novice_case cases[] = {{R_WIZARD, 250, false},
                                 {R_WIZARD, 249, true},
                                 {R_VALKYRIE, 499, true},
                                 {R_VALKYRIE, 500, false}};
    for (const novice_case &c : cases) {
        SCOPED_TRACE(c.exp);
        urole = roles[c.role];
        // Set anew for each row, because an earlier row may have ended the beginner stage.
        flags.novice = 1;
        u.experience = u.score_experience = 0;
        more_experienced(c.exp, 0);
        EXPECT_EQ(u.experience, c.exp);
        // The score grows four times as fast: a Wizard's 250 points make 1000 and end the stage,
        // while 249 make 996 and do not. The Valkyrie needs 500, which makes 2000.
        EXPECT_EQ(u.score_experience, 4 * c.exp);
        EXPECT_EQ(flags.novice != 0, c.novice);
    }
}

TEST_F(Exper, ARandomTotalStaysInsideTheLevel) {
    for (int lev : {1, 2, 9, 14, 29}) {
        for (unsigned seed = 1; seed <= 5; seed++) {
            SCOPED_TRACE(lev);
            srandom(seed);
            u.exp_level = lev;
            long e = rndexp(false);
            // The range includes the level's own floor and excludes the next threshold: at level 2
            // that is 40 to 79. Level 1 has no threshold below it, so its floor is 0.
            EXPECT_GE(e, lev == 1 ? 0 : newuexp(lev - 1));
            EXPECT_LT(e, newuexp(lev));
        }
    }
    // The top level has no next threshold to bound the draw, so only the lower limit is checked: a
    // total already at 3000000 must not shrink.
    u.exp_level = MAXULEV;
    u.experience = 3000000;
    EXPECT_GE(rndexp(true), 3000000);
}

} // namespace
