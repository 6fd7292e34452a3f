// The starting hero: every role's kit, race and alignment substitutions, the refused random
// objects, the kinds known from the start and the fit of the kit to the hero's strength.
#include <cstdlib>
#include <set>

#include "combat/artifact.h"
#include "hero/kelm.h"
#include "magic/spell.h"
#include "tests/core/hero_fixture.h"

namespace {

// Builds starting heroes and inspects the globals that u_init fills: the inventory chain, the worn
// and wielded slots, skills, attributes and known kinds. A test usually picks role, race, gender
// and alignment with choose, then calls u_init; one feeds a small table to ini_inv directly. Loops
// call TearDown and then SetUp by hand, because the framework has already run SetUp once and will
// run TearDown at the end, so this order keeps the calls paired. Seeding comes after SetUp, so
// that random rows depend on the seed alone.
class Kit : public HeroTest {};

// The elven items must replace the ordinary ones in all three weapon slots, and must do so
// whatever the random quantities turn out to be.
TEST_F(Kit, ElvenRangerGetsElvenGearWieldedSwappedAndQuivered) {
    for (unsigned seed : {1u, 2u, 3u, 77u, 901u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        srandom(seed);
        choose(R_RANGER, RACE_ELF, GEND_MALE, ALIGN_NEUTRAL);
        u_init();

        ASSERT_NE(uwep, nullptr);
        EXPECT_EQ(uwep->kind, ELVEN_DAGGER);
        EXPECT_EQ(uwep->enchantment, 1);
        ASSERT_NE(uswapwep, nullptr);
        EXPECT_EQ(uswapwep->kind, ELVEN_BOW);
        EXPECT_EQ(uswapwep->enchantment, 1);
        ASSERT_NE(uquiver, nullptr);
        EXPECT_EQ(uquiver->kind, ELVEN_ARROW);
        EXPECT_EQ(uquiver->enchantment, 2);
        EXPECT_GE(uquiver->quantity, 50);
        EXPECT_LE(uquiver->quantity, 59);

        std::vector<object *> arrows = carried(ELVEN_ARROW);
        ASSERT_EQ(arrows.size(), 2u);
        // The two arrow stacks differ in enchantment and are kept apart. Their order in the
        // inventory is not relied on: whichever is not quivered must be the plain one.
        object *plain = arrows[0] == uquiver ? arrows[1] : arrows[0];
        EXPECT_EQ(plain->enchantment, 0);
        EXPECT_GE(plain->quantity, 30);
        EXPECT_LE(plain->quantity, 39);

        ASSERT_NE(uarmc, nullptr);
        EXPECT_EQ(uarmc->kind, ELVEN_CLOAK);
        EXPECT_EQ(uarmc->enchantment, 2);
        EXPECT_EQ(carried_count(LEMBAS_WAFER), 4);
        // No count can be negative, so a sum of zero proves that each of the ordinary counterparts
        // is absent.
        EXPECT_EQ(carried_count(DAGGER) + carried_count(BOW) + carried_count(ARROW) +
                      carried_count(CRAM_RATION) + carried_count(CLOAK_OF_DISPLACEMENT),
                  0);
    }
}

// What each human (or first allowed race) hero holds in hand and wears on the body.
TEST_F(Kit, EveryRoleStartsWithItsWeaponAndArmour) {
    // One row of expectations for a role. The list of kinds is a lower bound: the kit may hold
    // further objects, random ones among them, without failing the test.
    struct role_case {
        int role;
        int race;
        int align;
        std::set<int> weapons;  // the wielded kind, any of these; empty: nothing wielded
        int suit;               // body armour kind, 0 none
        std::vector<int> kinds; // kinds the kit always holds
    };
    // Weapons form a set because a kit can have variants; the Barbarian, for one, may hold either
    // a two-handed sword or a battle axe.
    const role_case cases[] = {
        {R_ARCHEOLOGIST,
         RACE_HUMAN,
         ALIGN_LAWFUL,
         {BULLWHIP},
         LEATHER_JACKET,
         {FEDORA, FOOD_RATION, PICK_AXE, TINNING_KIT, TOUCHSTONE, SACK}},
        {R_BARBARIAN,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {TWO_HANDED_SWORD, BATTLE_AXE},
         RING_MAIL,
         {FOOD_RATION}},
        {R_CAVEMAN, RACE_HUMAN, ALIGN_LAWFUL, {CLUB}, LEATHER_ARMOR, {SLING, FLINT, ROCK}},
        {R_FLAME_MAGE,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {QUARTERSTAFF},
         STUDDED_LEATHER_ARMOR,
         {WAN_FIRE, SPE_FLAME_SPHERE, SPE_FIREBALL}},
        {R_HEALER,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {SCALPEL},
         0,
         {LEATHER_GLOVES, STETHOSCOPE, MEDICAL_KIT, POT_HEALING, POT_EXTRA_HEALING, WAN_SLEEP,
          WAN_HEALING, SPE_HEALING, SPE_STONE_TO_FLESH, APPLE}},
        {R_ICE_MAGE,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {QUARTERSTAFF},
         STUDDED_LEATHER_ARMOR,
         {WAN_COLD, SPE_FREEZE_SPHERE, SPE_CONE_OF_COLD}},
        {R_KNIGHT,
         RACE_HUMAN,
         ALIGN_LAWFUL,
         {LONG_SWORD},
         PLATE_MAIL,
         {LANCE, HELMET, LARGE_SHIELD, LEATHER_GLOVES, APPLE, CARROT}},
        {R_MONK,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {},
         0,
         {ROBE, LEATHER_GLOVES, POT_HEALING, FOOD_RATION, APPLE, ORANGE, FORTUNE_COOKIE}},
        {R_NECROMANCER,
         RACE_HUMAN,
         ALIGN_CHAOTIC,
         {QUARTERSTAFF},
         0,
         {SPE_SUMMON_UNDEAD, SPE_COMMAND_UNDEAD, SPE_DRAIN_LIFE, WAN_DRAINING, PICK_AXE}},
        {R_PRIEST,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {MACE},
         0,
         {ROBE, SMALL_SHIELD, POT_WATER, CLOVE_OF_GARLIC, SPRIG_OF_WOLFSBANE, SPE_HEALING}},
        {R_RANGER,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {DAGGER},
         0,
         {BOW, ARROW, CLOAK_OF_DISPLACEMENT, CRAM_RATION}},
        {R_ROGUE,
         RACE_HUMAN,
         ALIGN_CHAOTIC,
         {SHORT_SWORD},
         LEATHER_ARMOR,
         {POT_SICKNESS, SCR_GOLD_DETECTION, SCR_TELEPORTATION, LOCK_PICK, OILSKIN_SACK}},
        {R_SAMURAI, RACE_HUMAN, ALIGN_LAWFUL, {KATANA}, SPLINT_MAIL, {SHORT_SWORD, YUMI, YA}},
        {R_TOURIST,
         RACE_HUMAN,
         ALIGN_NEUTRAL,
         {},
         0,
         {DART, POT_EXTRA_HEALING, SCR_MAGIC_MAPPING, HAWAIIAN_SHIRT, EXPENSIVE_CAMERA,
          CREDIT_CARD}},
        {R_UNDEAD_SLAYER,
         RACE_HUMAN,
         ALIGN_LAWFUL,
         {WOODEN_STAKE},
         0,
         {CLOVE_OF_GARLIC, SPRIG_OF_WOLFSBANE, HOLY_WAFER, POT_WATER}},
        {R_VALKYRIE, RACE_HUMAN, ALIGN_NEUTRAL, {SPEAR}, 0, {DAGGER, SMALL_SHIELD, FOOD_RATION}},
        {R_WIZARD, RACE_HUMAN, ALIGN_NEUTRAL, {QUARTERSTAFF}, 0, {CLOAK_OF_MAGIC_RESISTANCE}},
        {R_YEOMAN,
         RACE_HUMAN,
         ALIGN_LAWFUL,
         {SHORT_SWORD},
         LEATHER_ARMOR,
         {PARTISAN, HIGH_BOOTS, LEATHER_GLOVES, APPLE, CARROT, POT_WATER, FISHING_POLE}},
    };
    for (const role_case &c : cases) {
        SCOPED_TRACE(roles[c.role].name.m);
        TearDown();
        SetUp();
        choose(c.role, c.race, GEND_MALE, c.align);
        u_init();

        // An empty set is a real expectation, not a gap: the Monk and the Tourist must start with
        // nothing in hand.
        if (c.weapons.empty()) {
            EXPECT_EQ(uwep, nullptr);
        } else {
            ASSERT_NE(uwep, nullptr);
            EXPECT_TRUE(c.weapons.count(uwep->kind)) << uwep->kind;
        }
        // A suit of 0 leaves the body slot unchecked; it does not demand that the slot is empty.
        if (c.suit) {
            ASSERT_NE(uarm, nullptr);
            EXPECT_EQ(uarm->kind, c.suit);
        }
        for (int kind : c.kinds) {
            EXPECT_GT(carried_count(kind), 0) << obj_actual_name(kind);
        }
        // everything wearable went on while its slot was free
        for (object *o = invent; o; o = o->next) {
            if (o->class_code == ARMOR_CLASS) {
                EXPECT_NE(o->worn_mask & static_cast<int32_t>(WORN_ANY_ARMOR), 0)
                    << obj_actual_name(o->kind);
            }
        }
        // Holds for the random objects too, since the whole inventory is walked and not just the
        // kinds in the table.
        for (object *o = invent; o; o = o->next) {
            SCOPED_TRACE(obj_actual_name(o->kind));
            EXPECT_FALSE(o->cursed);
            EXPECT_TRUE(o->look_known && o->bless_known && o->proof_known);
            EXPECT_EQ(o->place, OBJ_INVENT);
            EXPECT_NE(o->kind, WAN_WISHING);
        }
        EXPECT_EQ(u.exp_level, 1);
        EXPECT_GE(u.hp, 1);
        EXPECT_EQ(u.hp, u.hp_max);
        EXPECT_EQ(u.energy, u.energy_max);
        // The male form is the right one to compare with because every case in this loop chooses
        // GEND_MALE.
        EXPECT_EQ(u.species_now, roles[c.role].malenum);
        EXPECT_TRUE(flags.novice);
    }
}

// The mode flag has to be set before u_init, which decides on the extra wand while it hands out
// the kit. No role is chosen, so the fixture's default hero is used.
TEST_F(Kit, ExploreModeAddsAChargedWandOfWishing) {
    flags.explore_mode = 1;
    u_init();
    std::vector<object *> wands = carried(WAN_WISHING);
    ASSERT_EQ(wands.size(), 1u);
    // For a wand this field holds the charges.
    EXPECT_EQ(wands[0]->enchantment, 3);
    EXPECT_FALSE(wands[0]->cursed);
}

TEST_F(Kit, NoWandOfWishingOutsideExploreMode) {
    u_init();
    EXPECT_TRUE(carried(WAN_WISHING).empty());
}

// Feeds a single row to ini_inv, so one substitution can be seen apart from any role's kit. Some
// depend on race and some on alignment: a human at -1 gets a lembas wafer for a holy wafer, while
// at 1 the holy wafer stays.
TEST_F(Kit, RaceAndAlignmentSubstitutionsApplyToFixedRows) {
    struct sub_case {
        int race;
        int align_value;
        int given;
        int expected;
    };
    const sub_case cases[] = {
        {RACE_LYCANTHROPE, 1, SILVER_SPEAR, SPEAR},
        {RACE_LYCANTHROPE, 1, SILVER_DAGGER, DAGGER},
        {RACE_LYCANTHROPE, 1, FOOD_RATION, TRIPE_RATION},
        {RACE_HUMAN, -1, HOLY_WAFER, LEMBAS_WAFER},
        {RACE_HUMAN, 1, HOLY_WAFER, HOLY_WAFER},
        {RACE_DWARF, 0, HELMET, DWARVISH_IRON_HELM},
        {RACE_GNOME, 0, ARROW, CROSSBOW_BOLT},
        {RACE_ORC, -1, RING_MAIL, ORCISH_RING_MAIL},
        {RACE_DROW, -1, SHORT_SWORD, DARK_ELVEN_SHORT_SWORD},
        {RACE_VAMPIRE, -1, FOOD_RATION, POT_VAMPIRE_BLOOD},
        {RACE_HUMAN, 0, DAGGER, DAGGER},
    };
    for (const sub_case &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.given));
        TearDown();
        SetUp();
        // Set directly because u_init, which would otherwise prepare the hero, is not run here.
        urace = races[c.race];
        u.align_type = static_cast<int8_t>(c.align_value);
        // The all-zero second row ends the table. The table cannot be const, since ini_inv counts
        // the quantity of a row down as it hands the objects out: 1 becomes 0.
        kit_item table[] = {{static_cast<int16_t>(c.given), 0, objects[c.given].class_code, 1, 0},
                            {0, 0, 0, 0, 0}};
        ini_inv(table);
        ASSERT_NE(invent, nullptr);
        EXPECT_EQ(invent->kind, c.expected);
        EXPECT_EQ(table[0].quantity, 0) << "rows are consumed";
    }
}

TEST_F(Kit, ChaoticHolyWafersBecomeLembasAfterTheRaceSubstitution) {
    choose(R_UNDEAD_SLAYER, RACE_HUMAN, GEND_MALE, ALIGN_CHAOTIC);
    // Whether this combination may be played is decided by the role tables, so the test steps
    // aside where they do not allow it.
    if (!validalign(R_UNDEAD_SLAYER, RACE_HUMAN, ALIGN_CHAOTIC)) {
        GTEST_SKIP() << "no chaotic human undead slayer";
    }
    u_init();
    EXPECT_EQ(carried_count(HOLY_WAFER), 0);
    // All four wafers of the row are exchanged, not just the first.
    EXPECT_EQ(carried_count(LEMBAS_WAFER), 4);
}

// The Wizard's kit has random rows, so a rule about refused kinds shows itself only over many
// draws; 40 seeds give 40 different kits to try.
TEST_F(Kit, WizardNeverGetsTwinRingsOrPolymorphWithItsControl) {
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        srandom(seed);
        choose(R_WIZARD, RACE_HUMAN, GEND_MALE, ALIGN_NEUTRAL);
        u_init();
        std::vector<int> rings;
        std::set<int> kinds;
        for (object *o = invent; o; o = o->next) {
            kinds.insert(o->kind);
            if (o->class_code == RING_CLASS) {
                rings.push_back(o->kind);
                // Applies to rings whose enchantment means something. A starting ring of that sort
                // must be above zero, so neither a useless nor a harmful one is handed out.
                if (objects_flag(o->kind, KF_CHARGEABLE)) {
                    EXPECT_GT(o->enchantment, 0) << obj_actual_name(o->kind);
                }
            }
            EXPECT_NE(o->kind, SPE_BLANK_PAPER);
            EXPECT_NE(o->kind, WAN_NOTHING);
            EXPECT_NE(o->kind, RIN_LEVITATION);
            if (o->class_code == SPBOOK_CLASS) {
                // Random books are limited by this value of their kind; anything above 3 has to be
                // drawn again.
                EXPECT_LE(objects[o->kind].bonus2, 3) << obj_actual_name(o->kind);
            }
        }
        ASSERT_EQ(rings.size(), 2u);
        EXPECT_NE(rings[0], rings[1]);
        // Either kind alone is allowed. It is the pair that is refused, so both have to be looked
        // up in the same finished kit.
        EXPECT_FALSE(kinds.count(RIN_POLYMORPH) && kinds.count(RIN_POLYMORPH_CONTROL));
        EXPECT_FALSE(kinds.count(SPE_POLYMORPH) && kinds.count(RIN_POLYMORPH_CONTROL));
        EXPECT_FALSE(kinds.count(POT_POLYMORPH) && kinds.count(RIN_POLYMORPH_CONTROL));
    }
}

TEST_F(Kit, SpellbooksAreLearntAtTheStart) {
    choose(R_HEALER, RACE_HUMAN, GEND_MALE, ALIGN_NEUTRAL);
    u_init();
    std::set<int> known;
    // The table has a fixed size and an id of 0 marks an unused slot. Comparing whole sets also
    // proves that no spell beyond the two books was learnt.
    for (const spell_slot &s : spl_book) {
        if (s.id) {
            known.insert(s.id);
        }
    }
    EXPECT_EQ(known, (std::set<int>{SPE_HEALING, SPE_STONE_TO_FLESH}));
}

TEST_F(Kit, KnightKnowsOnlyTheNonMagicalWeaponsAndArmour) {
    choose(R_KNIGHT, RACE_HUMAN, GEND_MALE, ALIGN_LAWFUL);
    u_init();
    // Goes over the whole object table and not just the kit, because the knowledge covers kinds
    // that the Knight does not carry. Index 0 is no real kind and is left out.
    for (int k = 1; k < NUM_OBJECTS; k++) {
        int cls = objects[k].class_code;
        if (cls != WEAPON_CLASS && cls != ARMOR_CLASS) {
            continue;
        }
        SCOPED_TRACE(obj_actual_name(k) ? obj_actual_name(k) : "?");
        if (!objects_flag(k, KF_MAGICAL)) {
            EXPECT_TRUE(objects_flag(k, KF_PRE_KNOWN));
        } else {
            // Some magical kinds may be known to everyone from the start, so the flag is compared
            // with the shipped table instead of being expected to be off.
            EXPECT_EQ(objects_flag(k, KF_PRE_KNOWN),
                      (shipped_objects[k].flags & KF_PRE_KNOWN) != 0);
        }
    }
    EXPECT_NE(u.props[prop::jumping].intrinsic & PROP_FROM_OUTSIDE, 0u);
}

// The raise lands on the book's school or, if that is already at Expert (4), on another skill that
// stood at 3. In either case exactly one entry of the list goes up by one.
TEST_F(Kit, PriestBookRaisesItsSchoolLimit) {
    skill_pair shipped[64];
    // The copy must be taken from an unaltered list, since u_init writes the raised limit into
    // Skill_P itself.
    reset_kits();
    int n = 0;
    // A skill of 0 ends the list, so n is the number of real entries and the end row is not
    // copied.
    for (; Skill_P[n].skill; n++) {
        shipped[n] = Skill_P[n];
    }
    for (unsigned seed : {3u, 5u, 8u, 13u, 21u, 34u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        srandom(seed);
        choose(R_PRIEST, RACE_HUMAN, GEND_MALE, ALIGN_NEUTRAL);
        u_init();
        // Read after u_init, because this row is random and holds its final kind only once the kit
        // has been handed out.
        int school = spell_skilltype(Priest[7].kind);
        int changed = 0;
        for (int i = 0; i < n; i++) {
            if (Skill_P[i].max_level == shipped[i].max_level) {
                continue;
            }
            changed++;
            EXPECT_EQ(Skill_P[i].max_level, shipped[i].max_level + 1);
            if (Skill_P[i].skill != school) {
                EXPECT_EQ(shipped[i].max_level, 3) << "an Expert school passes the raise on";
            }
        }
        // This also shows that each hero starts from a fresh list: raises left over from an
        // earlier seed would make the count 2 or more.
        EXPECT_EQ(changed, 1);
        // The hero's own limit must agree with the list after the raise. If the school were not
        // listed the lambda would give -1, the same value that marks a restricted skill.
        EXPECT_EQ(u.skills[school].maximum, [&] {
            for (int i = 0; i < n; i++) {
                if (Skill_P[i].skill == school) {
                    return static_cast<int>(Skill_P[i].max_level);
                }
            }
            return -1;
        }());
    }
}

TEST_F(Kit, SkillsOutsideTheListAreRestricted) {
    choose(R_VALKYRIE, RACE_HUMAN, GEND_FEMALE, ALIGN_NEUTRAL);
    u_init();
    // Both fields are -1 for a restricted skill, so a skill that can be trained is told apart by
    // its level as well as by its maximum.
    EXPECT_EQ(u.skills[32].level, -1); // lightsaber: nobody's
    EXPECT_EQ(u.skills[32].maximum, -1);
    EXPECT_EQ(u.skills[7].maximum, 4); // long sword: Expert
    EXPECT_NE(u.skills[7].level, -1);
}

// With the lowest and highest value both 3, no attribute has room to grow. A loop that went on
// until the kit fitted would not end here, so coming back from u_init is part of what is tested.
TEST_F(Kit, AKitTooHeavyRaisesStrengthThenConstitutionUntilNeitherCan) {
    choose(R_KNIGHT, RACE_HUMAN, GEND_MALE, ALIGN_LAWFUL);
    for (int i = 0; i < NUM_ATTRS; i++) {
        urace.attrmax[i] = 3;
        urace.attrmin[i] = 3;
    }
    u_init();
    // A positive result is the weight above what the hero can carry, which proves that the kit
    // really was too heavy and that raising was called for.
    EXPECT_GT(inv_weight(), 0) << "plate mail outweighs the weakest hero";
    EXPECT_EQ(u.attr_base[A_STR], 3);
    EXPECT_EQ(u.attr_base[A_CON], 3);
}

// Every object of every kit, on every role and race it may start as, fits its role's skill
// list: a first screen that tells a skill limit was raised means a kit and a list disagree.
TEST_F(Kit, NoKitRaisesASkillLimitOnTheFirstScreen) {
    for (int role = 0; role < NUM_ROLES; role++) {
        for (int race = 0; race < NUM_RACES; race++) {
            // Only pairs the game lets a player choose are built; the rest have no start to check.
            if (!validrace(role, race)) {
                continue;
            }
            // the random rows differ by seed: the Ice Mage's row 9 alone has two books
            for (unsigned seed = 1; seed <= 6; seed++) {
                SCOPED_TRACE(testing::Message() << roles[role].name.m << " / " << races[race].noun
                                                << " / seed " << seed);
                TearDown();
                SetUp();
                srandom(seed);
                // Odd seeds give a male hero and even seeds a female one, so both are covered
                // without another loop.
                choose(role, race, seed % 2 ? GEND_MALE : GEND_FEMALE, randalign(role, race));
                init_artifacts();
                u_init();
                // This second step runs after u_init because it works on a hero who already has a
                // kit and a skill list; the messages are read only when it is done.
                init_artifacts1();
                for (const std::string &line : hero_lines()) {
                    EXPECT_EQ(line.find("Warning"), std::string::npos) << line;
                    EXPECT_EQ(line.find("Fixing"), std::string::npos) << line;
                }
            }
        }
    }
}

// An overweight kit is acceptable in one case: when strength and constitution have been raised as
// far as they go. A kit that fits leaves the two ceilings unchecked.
TEST_F(Kit, TheKitFitsOrStrengthAndConstitutionAreAtTheirCeiling) {
    for (int role = 0; role < NUM_ROLES; role++) {
        SCOPED_TRACE(roles[role].name.m);
        TearDown();
        SetUp();
        int race = RACE_HUMAN;
        // Roles closed to humans are skipped. The fixture has been set up again by then, so
        // leaving the loop body early keeps the calls paired.
        if (!validrace(role, race)) {
            continue;
        }
        choose(role, race, GEND_MALE, randalign(role, race));
        u_init();
        if (inv_weight() > 0) {
            EXPECT_EQ(u.attr_max[A_STR], attr_ceiling(A_STR));
            EXPECT_EQ(u.attr_max[A_CON], attr_ceiling(A_CON));
        }
        // Raising for weight must stay within the same bounds as the ordinary draw, the race's
        // minimum below and the hero's own maximum above.
        for (int i = 0; i < NUM_ATTRS; i++) {
            EXPECT_GE(u.attr_base[i], urace.attrmin[i]);
            EXPECT_LE(u.attr_base[i], u.attr_max[i]);
        }
    }
}

} // namespace

namespace {

// A second suite on the same base, for kits in which the race matters as much as the role.
class RaceKit : public HeroTest {};

TEST_F(RaceKit, ALycanthropeSlayerCarriesNoSilverAndTurnsIntoAWolf) {
    if (!validrace(R_UNDEAD_SLAYER, RACE_LYCANTHROPE)) {
        GTEST_SKIP() << "no lycanthrope undead slayer";
    }
    // Counts the seeds that drew the variant with a spear. Without the check at the end, the
    // conditional test on daggers could pass by not running at all.
    int spear_games = 0;
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        srandom(seed);
        choose(R_UNDEAD_SLAYER, RACE_LYCANTHROPE, GEND_MALE,
               randalign(R_UNDEAD_SLAYER, RACE_LYCANTHROPE));
        u_init();
        EXPECT_EQ(u.were_species, PM_WEREWOLF_ANIMAL);
        // Both silver kinds are exchanged for the plain ones, a silver spear for a spear and a
        // silver dagger for a dagger, whichever variant was drawn.
        EXPECT_EQ(carried_count(SILVER_SPEAR), 0);
        EXPECT_EQ(carried_count(SILVER_DAGGER), 0);
        if (carried_count(SPEAR)) {
            spear_games++;
            EXPECT_EQ(carried_count(DAGGER), 5);
        }
    }
    EXPECT_GT(spear_games, 0) << "the spear variant came up";
}

TEST_F(RaceKit, ElvenWizardsBringOneInstrument) {
    if (!validrace(R_WIZARD, RACE_ELF)) {
        GTEST_SKIP() << "no elven wizard";
    }
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        srandom(seed);
        choose(R_WIZARD, RACE_ELF, GEND_FEMALE, randalign(R_WIZARD, RACE_ELF));
        u_init();
        long instruments = 0;
        // Adds up quantities over every kind in the instrument list, so the test does not care
        // which one was drawn but fails on two of them.
        for (int16_t kind : trotyp) {
            instruments += carried_count(kind);
        }
        EXPECT_EQ(instruments, 1);
        // Concerns knowledge, not possession: an elven hero recognises the cloak whether or not
        // one is in the kit.
        EXPECT_TRUE(objects_flag(ELVEN_CLOAK, KF_PRE_KNOWN));
    }
}

} // namespace
