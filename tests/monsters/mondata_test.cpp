// Species predicates and lookups on sample rows and small monster records.
#include <gtest/gtest.h>

#include <cstring>

#include "combat/polyself.h"
#include "core/decl.h"
#include "core/role.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "support/seen.h"

namespace {

// A text and the answer expected for it, shared by many tables below. want is a species index in
// some, with -1 for no match, a plain 0 or 1 in others, and a number of horns in one.
struct name_case {
    const char *text;
    int want;
};

// The functions under test read the globals mvitals, youmonst and u. The fixture copies the last
// two whole before each test and puts them back afterwards, so a test may change them freely.
// Other globals, such as urace, are not covered, and a test that changes one has to restore it
// itself.
class MonData : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroed so that no species counts as genocided when a test begins. TearDown zeroes it
        // again and does not bring back the earlier contents.
        std::memset(&mvitals, 0, sizeof mvitals);
        saved_you = youmonst;
        saved_u = u;
    }
    void TearDown() override {
        std::memset(&mvitals, 0, sizeof mvitals);
        youmonst = saved_you;
        u = saved_u;
    }
    // A plain awake, seeing monster of the species.
    static monster make(int mndx) {
        // All other fields start at zero, intrinsics included: the resistances in the species row
        // are not copied into the record. A test that needs them calls set_mon_data as well.
        // can_see has to be set, or the blindness checks would take the monster for blind already.
        monster m{};
        m.form = &mons[mndx];
        m.can_see = 1;
        m.can_move = 1;
        return m;
    }
    monster saved_you;
    hero saved_u;
};

} // namespace

TEST_F(MonData, NameLookup) {
    // The longest name that fits must win: "soldier ants" also begins with "soldier", and "gnome
    // lords" with "gnome". The match has to end where a word ends, so "gnomewise" finds nothing,
    // while further words after a full name, as in "giant ant corpse", are ignored. A leading
    // article is skipped, and an article with nothing after it names no species.
    const name_case cases[] = {
        {"giant ant", PM_GIANT_ANT},
        {"a giant ant", PM_GIANT_ANT},
        {"an acid blob", PM_ACID_BLOB},
        {"GIANT ANT", PM_GIANT_ANT},
        {"giant ant corpse", PM_GIANT_ANT},
        {"giant lice", PM_GIANT_LOUSE},
        {"dwarves", PM_DWARF},
        {"wolves", PM_WOLF},
        {"kobold zombies", PM_KOBOLD_ZOMBIE},
        {"ghouls", PM_GHOUL},
        {"soldier ants", PM_SOLDIER_ANT},
        {"soldier", PM_SOLDIER},
        {"liches", PM_LICH},
        {"jackal's", PM_JACKAL},
        {"jackals' den", -1}, // "s'" is not a plural ending
        {"fire vortices", PM_FIRE_VORTEX},
        {"ENERGY VORTICES of doom", PM_ENERGY_VORTEX},
        {"ponies", PM_PONY},
        {"djinn", PM_DJINNI},
        {"grey dragons", PM_GRAY_DRAGON},
        {"master of thieves", PM_MASTER_OF_THIEVES},
        {"Master Of Thief", PM_MASTER_OF_THIEVES},
        {"gnome lords", PM_GNOME_LORD},
        {"gnomewise", -1},
        {"xyzzy", -1},
        {"", -1},
        {"a ", -1},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(name_to_mon(c.text), c.want);
    }
    // A null pointer is a permitted argument and counts as no match.
    EXPECT_EQ(name_to_mon(nullptr), -1);
}

// A name the player types is looked up in Japanese or in English, plurals and all.
TEST_F(MonData, ATypedNameIsJapaneseOrEnglish) {
    // A Japanese name must match as a whole: the jackal's name with more text behind it gives
    // NON_PM, unlike the English lookup, which accepts words after the name. English plurals still
    // work here.
    const struct typed_case {
        const char *text;
        int want;
    } cases[] = {
        {"ジャッカル", PM_JACKAL},  {"jackals", PM_JACKAL}, {"緑スライム", PM_GREEN_SLIME},
        {"ジャッカルの巣", NON_PM}, {"xyzzy", NON_PM},
    };
    for (const typed_case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typed_species(c.text), c.want);
    }
}

TEST_F(MonData, NameLookupTakesEveryRowByItsOwnName) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        int got = name_to_mon(mons[i].mname);
        // Stops the test before a -1 could be used as an index into mons on the next line.
        ASSERT_GE(got, 0);
        // Names are compared and not indexes, so a row that shares its name with another one
        // passes whichever of the two is found.
        EXPECT_STREQ(mons[got].mname, mons[i].mname);
    }
}

TEST_F(MonData, IndexOfARow) {
    EXPECT_EQ(monsndx(&mons[0]), 0);
    EXPECT_EQ(monsndx(&mons[PM_YEOMAN_WARDER]), NUM_SPECIES - 1);
    // upermonst is a species record outside the mons table, so it has no index and the lookup
    // gives -1.
    EXPECT_EQ(monsndx(&upermonst), -1);
}

TEST_F(MonData, AttackLookups) {
    const species *dragon = &mons[PM_GRAY_DRAGON];
    EXPECT_TRUE(attacktype(dragon, ATTACK_BREATH));
    EXPECT_FALSE(attacktype(dragon, ATTACK_GAZE));
    // The -1 stands for any damage type. The result points into the species' own attack table, at
    // the first entry that fits, and is null when none does.
    EXPECT_EQ(attacktype_fordmg(dragon, ATTACK_CLAW, -1), &dragon->mattk[2]);
    // Both conditions must hold for the same entry: the gray dragon has a breath attack, but not
    // one of fire.
    EXPECT_EQ(attacktype_fordmg(dragon, ATTACK_BREATH, DAMAGE_FIRE), nullptr);
    // Here the damage type comes first and the attack type second, the reverse of
    // attacktype_fordmg; -1 again stands for any.
    EXPECT_EQ(dmgtype_fromattack(dragon, DAMAGE_PHYSICAL, -1), &dragon->mattk[1]);
    EXPECT_EQ(dmgtype_fromattack(dragon, DAMAGE_MAGIC_MISSILE, ATTACK_BITE), nullptr);
    EXPECT_TRUE(dmgtype(dragon, DAMAGE_MAGIC_MISSILE));
    EXPECT_FALSE(dmgtype(&mons[PM_GIANT_ANT], DAMAGE_FIRE));
}

TEST_F(MonData, RangedAttackers) {
    // Breath, spit, gaze and spells count as ranged, and so does a weapon attack, which is what
    // makes the hobbit a 1. A burst on contact does not, so the freezing sphere is a 0.
    const name_case cases[] = {
        {"winter wolf cub", 1}, {"spitting beetle", 1}, {"pyrolisk", 1}, {"hobbit", 1},
        {"kobold shaman", 1},   {"giant ant", 0},       {"lichen", 0},   {"freezing sphere", 0},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ranged_attk(&mons[name_to_mon(c.text)]), c.want != 0);
    }
}

TEST_F(MonData, SetMonDataModes) {
    monster m = make(PM_GIANT_ANT);
    m.intrinsics = 0x300; // bits outside the species mask survive only an add
    // Mode 1 adds: the old bits stay and the new species' resistances are joined to them.
    set_mon_data(&m, &mons[PM_DEEP_DRAGON], 1);
    EXPECT_EQ(m.form, &mons[PM_DEEP_DRAGON]);
    EXPECT_EQ(m.intrinsics, 0x300u | (mons[PM_DEEP_DRAGON].mresists & RESIST_INTRINSIC_MASK));
    // Mode 0 replaces: the 0x300 and the deep dragon's bits both go, and just the fire ant's own
    // resistances are left.
    set_mon_data(&m, &mons[PM_FIRE_ANT], 0);
    EXPECT_EQ(m.intrinsics, mons[PM_FIRE_ANT].mresists & RESIST_INTRINSIC_MASK);
    m.intrinsics = 0x12345;
    // Mode -1 changes the form alone. The arbitrary pattern 0x12345 must come through bit for bit.
    set_mon_data(&m, &mons[PM_GRID_BUG], -1);
    EXPECT_EQ(m.form, &mons[PM_GRID_BUG]);
    EXPECT_EQ(m.intrinsics, 0x12345u);
}

TEST_F(MonData, PassiveDamage) {
    monster attacker = make(PM_GIANT_ANT);
    monster blob = make(PM_ACID_BLOB);
    // The first argument is the monster being hit, the second the one that hits it and suffers for
    // it. The result is the highest roll, not an average: one die of 8 gives 8.
    EXPECT_EQ(max_passive_dmg(&blob, &attacker), 1 * 8);
    // It is the attacker's resistance that counts, and it takes the damage down to 0 rather than
    // halving it.
    attacker.intrinsics = RESIST_ACID;
    EXPECT_EQ(max_passive_dmg(&blob, &attacker), 0);
    // No dice: the species level plus one stands for the count.
    monster jelly = make(PM_BLUE_JELLY);
    attacker.intrinsics = 0;
    EXPECT_EQ(max_passive_dmg(&jelly, &attacker), (mons[PM_BLUE_JELLY].mlevel + 1) * 6);
    attacker.intrinsics = RESIST_COLD;
    EXPECT_EQ(max_passive_dmg(&jelly, &attacker), 0);
    monster eye = make(PM_FLOATING_EYE);
    EXPECT_EQ(max_passive_dmg(&eye, &attacker), 0); // paralysis is not damage
    monster ant = make(PM_GIANT_ANT);
    EXPECT_EQ(max_passive_dmg(&ant, &attacker), 0);
    monster spore = make(PM_GAS_SPORE); // explodes when killed
    // Four dice of 6 give 24; the burst at death counts although it is not an answer to a single
    // blow.
    EXPECT_EQ(max_passive_dmg(&spore, &attacker), 4 * 6);
}

TEST_F(MonData, StoningTurnsGolemsToStone) {
    EXPECT_TRUE(poly_when_stoned(&mons[PM_STRAW_GOLEM]));
    EXPECT_FALSE(poly_when_stoned(&mons[PM_STONE_GOLEM]));
    EXPECT_FALSE(poly_when_stoned(&mons[PM_GIANT_ANT]));
    // The straw golem has nothing to turn into once stone golems are genocided, so the answer for
    // it changes from true to false. The flag is cleared again in TearDown.
    mvitals[PM_STONE_GOLEM].mvflags |= VITALS_GENOCIDED;
    EXPECT_FALSE(poly_when_stoned(&mons[PM_STRAW_GOLEM]));
}

TEST_F(MonData, DrainResistance) {
    // The deep dragon is a 0 here because make leaves its intrinsics at zero. Its resistance is
    // kept in those bits and not derived from the species, unlike that of the other rows marked 1.
    const name_case cases[] = {
        {"kobold zombie", 1}, {"vrock", 1},       {"Death", 1}, {"clay golem", 1},
        {"giant ant", 0},     {"deep dragon", 0}, {"human", 0},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        monster m = make(name_to_mon(c.text));
        EXPECT_EQ(resists_drli(&m), c.want != 0);
    }
    monster were = make(PM_WEREWOLF);
    EXPECT_TRUE(resists_drli(&were));
    monster dragon = make(PM_DEEP_DRAGON);
    // Loading the species' resistances into the record turns the 0 of the table above into a yes.
    set_mon_data(&dragon, &mons[PM_DEEP_DRAGON], 0);
    EXPECT_TRUE(resists_drli(&dragon));
}

TEST_F(MonData, MagicMissileResistance) {
    // These monsters carry nothing and have no intrinsics set, so the answer comes from the
    // species alone. The baby gray dragon counts like the adult, while the red dragon shows that
    // being a dragon is not enough.
    const name_case cases[] = {
        {"gray dragon", 1},
        {"baby gray dragon", 1},
        {"Chromatic Dragon", 1},
        {"Wizard of Yendor", 0},
        {"Angel", 1},
        {"giant ant", 0},
        {"red dragon", 0},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        monster m = make(name_to_mon(c.text));
        EXPECT_EQ(resists_magm(&m), c.want != 0);
    }
}

TEST_F(MonData, BlindingResistance) {
    monster ant = make(PM_GIANT_ANT);
    EXPECT_FALSE(resists_blnd(&ant));
    // A monster that cannot see at the moment counts as resistant, whatever the cause: sight
    // switched off, a running blind_timer or sleep. The ant is made anew between the cases so that
    // each cause is tested by itself.
    ant.can_see = 0;
    EXPECT_TRUE(resists_blnd(&ant));
    ant = make(PM_GIANT_ANT);
    ant.blind_timer = 3;
    EXPECT_TRUE(resists_blnd(&ant));
    ant = make(PM_GIANT_ANT);
    ant.asleep = 1;
    EXPECT_TRUE(resists_blnd(&ant));
    monster light = make(PM_YELLOW_LIGHT); // eyeless, and its own burst blinds
    EXPECT_TRUE(resists_blnd(&light));
    monster eye = make(PM_GLOWING_EYE); // gazes to blind
    EXPECT_TRUE(resists_blnd(&eye));
}

TEST_F(MonData, TheHeroAsTarget) {
    youmonst = make(PM_HUMAN);
    EXPECT_FALSE(resists_blnd(&youmonst));
    // The hero's blindness is kept in u.props. can_see in youmonst stays 1 throughout, so the
    // property alone changes the answer.
    u.props[prop::blinded].intrinsic = 1;
    EXPECT_TRUE(resists_blnd(&youmonst));
    u.props[prop::blinded].intrinsic = 0;
    monster raven = make(PM_RAVEN);
    monster ant = make(PM_GIANT_ANT);
    EXPECT_TRUE(can_blnd(&raven, &youmonst, ATTACK_CLAW, nullptr));
    // The hero's own claw from inside an engulfer reaches no eyes.
    u.status_bits |= hero_state::engulfed;
    EXPECT_FALSE(can_blnd(&youmonst, &ant, ATTACK_CLAW, nullptr));
    u.status_bits &= ~hero_state::engulfed;
    EXPECT_TRUE(can_blnd(&youmonst, &ant, ATTACK_CLAW, nullptr));
    // The raven's claw blinded the clean face above; here the attack is an engulfing one, and the
    // cream keeps it from the eyes.
    u.creamed = 5; // a creamed face cannot be engulfed blind again
    EXPECT_FALSE(can_blnd(&raven, &youmonst, ATTACK_ENGULF, nullptr));
}

TEST_F(MonData, CanBlind) {
    monster ant = make(PM_GIANT_ANT);
    monster light = make(PM_YELLOW_LIGHT);
    monster raven = make(PM_RAVEN);
    EXPECT_TRUE(can_blnd(&light, &ant, ATTACK_EXPLODE, nullptr));
    // Cancelling the light takes away its blinding burst. The flag is cleared again before the
    // next check, so that there the ant's lost sight is the sole reason for the refusal.
    light.cancelled = 1;
    EXPECT_FALSE(can_blnd(&light, &ant, ATTACK_EXPLODE, nullptr));
    ant.can_see = 0; // already blind
    light.cancelled = 0;
    EXPECT_FALSE(can_blnd(&light, &ant, ATTACK_EXPLODE, nullptr));
    ant = make(PM_GIANT_ANT);
    EXPECT_TRUE(can_blnd(&raven, &ant, ATTACK_CLAW, nullptr));
    EXPECT_FALSE(can_blnd(&raven, &light, ATTACK_CLAW, nullptr)) << "no eyes to blind";
    // The null last argument is the object used. A weapon attack blinds through that object, so
    // without one it cannot.
    EXPECT_FALSE(can_blnd(&raven, &ant, ATTACK_WEAPON, nullptr)) << "no object thrown";
    EXPECT_TRUE(can_blnd(&raven, &ant, ATTACK_ENGULF, nullptr));
    // Sleep protects the ant from being blinded by engulfing, but not by a touch, so the answer
    // depends on the kind of attack as well as on the target's state.
    ant.asleep = 1;
    EXPECT_FALSE(can_blnd(&raven, &ant, ATTACK_ENGULF, nullptr));
    EXPECT_TRUE(can_blnd(&raven, &ant, ATTACK_TOUCH, nullptr));
    raven.cancelled = 1;
    EXPECT_FALSE(can_blnd(&raven, &ant, ATTACK_STING, nullptr));
}

TEST_F(MonData, Bodies) {
    struct body_case {
        const char *name;
        bool bars, slip, burst, stick;
    };
    // The four answers are independent of a simple size order. The ghost and the xorn both get
    // through bars, yet the ghost slips out of armour and the xorn breaks it. The garter snake and
    // the python part ways by size. The human does neither to armour, and no row here does both.
    const body_case cases[] = {
        {"giant ant", true, true, false, false}, // tiny
        {"fog cloud", true, true, false, false}, // vortex
        {"air elemental", true, true, false, false},
        {"xorn", true, false, true, false}, // walks through walls, not humanoid
        {"garter snake", true, true, false, false},
        {"python", false, false, true, true}, // huge; hugs
        {"human", false, false, false, false},
        {"ghost", true, true, false, false},
        {"marilith", true, false, true, false}, // slithers, medium
        {"winged gargoyle", false, false, true, false},
        {"lichen", false, true, false, true},
        {"giant eel", false, false, true, true}, // wraps
        {"gray dragon", false, false, true, false},
    };
    for (const body_case &c : cases) {
        SCOPED_TRACE(c.name);
        const species *p = &mons[name_to_mon(c.name)];
        EXPECT_EQ(passes_bars(p), c.bars);
        EXPECT_EQ(sliparm(p), c.slip);
        EXPECT_EQ(breakarm(p), c.burst);
        EXPECT_EQ(sticks(p), c.stick);
    }
}

// Two horns for the sheep and cattle, the minotaur and the horned demons, one for the unicorns
// and the ki-rin; their look-alikes (horses, the Nightmare, the other devils and demon lords, the
// great beasts) have none, and no species beyond the horned ones named here has any.
TEST_F(MonData, Horns) {
    const name_case cases[] = {
        {"lamb", 2},         {"sheep", 2},         {"goat", 2},         {"cow", 2},
        {"bull", 2},         {"minotaur", 2},      {"horned devil", 2}, {"balrog", 2},
        {"Asmodeus", 2},     {"white unicorn", 1}, {"gray unicorn", 1}, {"black unicorn", 1},
        {"ki-rin", 1},       {"pony", 0},          {"warhorse", 0},     {"Nightmare", 0},
        {"rothe", 0},        {"titanothere", 0},   {"mumak", 0},        {"spined devil", 0},
        {"barbed devil", 0}, {"pit fiend", 0},     {"Juiblex", 0},      {"Demogorgon", 0},
    };
    int named_with_horns = 0;
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        const int mndx = name_to_mon(c.text);
        // The lookup has to succeed before its result is used as an index: a misspelt name would
        // give -1.
        ASSERT_GE(mndx, 0);
        EXPECT_EQ(num_horns(&mons[mndx]), c.want);
        // The comparison adds 1 for a horned row and 0 for another, so this counts species and not
        // horns: 13 for this table.
        named_with_horns += c.want > 0;
    }
    int with_horns = 0;
    for (int i = 0; i < NUM_SPECIES; ++i) {
        with_horns += num_horns(&mons[i]) > 0;
    }
    // Equal totals mean that no species outside the table has horns. This works as long as the
    // table lists each horned species once, so a new horned species needs a row above.
    EXPECT_EQ(with_horns, named_with_horns);
}

TEST_F(MonData, Tracking) {
    EXPECT_TRUE(can_track(&mons[PM_GIANT_ANT]));
    EXPECT_FALSE(can_track(&mons[PM_ACID_BLOB]));
}

TEST_F(MonData, GenderAndPronouns) {
    // The hero senses every monster near him (telepathy from a worn amulet) until the last case.
    u.x = 1;
    // The records made here have coordinates (0, 0), so the hero at (1, 1) is one diagonal step
    // from each of them.
    u.y = 1;
    u.props[prop::telepathy].extrinsic = WORN_AMULET;
    monster nymph = make(PM_WOOD_NYMPH);
    nymph.female = 1;
    // 0 is male, 1 female and 2 neuter. gender goes by the monster itself, while pronoun_gender
    // also asks whether the hero perceives it and whether it is an animal.
    EXPECT_EQ(gender(&nymph), 1);
    EXPECT_EQ(pronoun_gender(&nymph), 1);
    monster blob = make(PM_ACID_BLOB);
    blob.female = 1;
    // The species overrules the record: the blob is neuter although its female flag is set.
    EXPECT_EQ(gender(&blob), 2);
    EXPECT_EQ(pronoun_gender(&blob), 2);
    monster ant = make(PM_GIANT_ANT); // an animal: "it" whatever its sex
    ant.female = 1;
    EXPECT_EQ(gender(&ant), 1);
    EXPECT_EQ(pronoun_gender(&ant), 2);
    monster kop = make(PM_KEYSTONE_KOP);
    EXPECT_EQ(pronoun_gender(&kop), 0);
    monster cerberus = make(PM_CERBERUS); // unique: gendered though an animal
    EXPECT_EQ(pronoun_gender(&cerberus), 0);
    monster queen = make(PM_QUEEN_BEE); // every beehive has one: an animal like any other
    queen.female = 1;
    EXPECT_EQ(pronoun_gender(&queen), 2);
    // The same nymph gave 1 above. Nothing about her has changed, just the hero's sense of her.
    u.props[prop::telepathy].extrinsic = 0;
    EXPECT_EQ(pronoun_gender(&nymph), 2) << "a nymph the hero cannot perceive is \"it\"";
}

TEST_F(MonData, Followers) {
    monster ant = make(PM_GIANT_ANT);
    EXPECT_FALSE(levl_follower(&ant));
    // Tameness is enough to follow, even for a species that does not stalk.
    ant.tameness = 5;
    EXPECT_TRUE(levl_follower(&ant));
    monster troll = make(PM_TROLL); // stalks
    EXPECT_TRUE(levl_follower(&troll));
    // Flight keeps a stalker from following.
    troll.fleeing = 1;
    EXPECT_FALSE(levl_follower(&troll));
    // The troll is still fleeing here, so carrying the Amulet outweighs its flight.
    u.carried_specials |= UC_AMULET;
    EXPECT_TRUE(levl_follower(&troll));
    monster boss = make(PM_WIZARD_OF_YENDOR);
    boss.is_arch_enemy = 1;
    EXPECT_TRUE(levl_follower(&boss));
}

TEST_F(MonData, GrowingUp) {
    // The table has one row more than NUM_GROWNUPS, an end mark with -1 as its little form.
    ASSERT_EQ(grownups[NUM_GROWNUPS].little, -1);
    for (int i = 0; i < NUM_GROWNUPS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(grownups[i].little, 0);
        EXPECT_NE(grownups[i].little, grownups[i].big);
    }
    // Each call goes one step: the little dog becomes a dog, not a large dog. A species at the end
    // of its line, such as the large dog, or one that does not grow, such as the giant ant, comes
    // back unchanged.
    const name_case up[] = {
        {"little dog", PM_DOG},
        {"dog", PM_LARGE_DOG},
        {"large dog", PM_LARGE_DOG},
        {"hill orc", PM_ORC_CAPTAIN},
        {"baby yellow dragon", PM_YELLOW_DRAGON},
        {"giant flea", PM_GIANT_LOUSE},
        {"giant ant", PM_GIANT_ANT},
    };
    for (const name_case &c : up) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(little_to_big(name_to_mon(c.text)), c.want);
    }
    // Many grow into one: the first pair that names the big form gives the little one.
    EXPECT_EQ(big_to_little(PM_ORC_CAPTAIN), PM_ORC);
    // The elf, Woodland-elf, Green-elf and Grey-elf all grow into the elf-lord. The elf's pair
    // stands first in the table, so it is the answer.
    EXPECT_EQ(big_to_little(PM_ELF_LORD), PM_ELF);
    EXPECT_EQ(big_to_little(PM_DOG), PM_LITTLE_DOG);
    // No pair has the little dog as its big form, so it is returned as it is.
    EXPECT_EQ(big_to_little(PM_LITTLE_DOG), PM_LITTLE_DOG);
}

TEST_F(MonData, RaceOfTheHero) {
    youmonst.form = &mons[PM_GIANT_ANT];
    // Equal natural and current species mean a hero who is not polymorphed. His race then comes
    // from urace, and the giant ant in youmonst.form must not show through.
    u.species_natural = u.species_now = PM_GIANT_ANT;
    // urace is not saved by the fixture, so this test keeps the old value and puts it back at the
    // end.
    int saved_race = urace.malenum;
    urace.malenum = PM_GNOME;
    EXPECT_EQ(raceptr(&youmonst), &mons[PM_GNOME]);
    u.species_now = PM_FOG_CLOUD; // polymorphed: the current form stands for the race
    youmonst.form = &mons[PM_FOG_CLOUD];
    EXPECT_EQ(raceptr(&youmonst), &mons[PM_FOG_CLOUD]);
    monster ant = make(PM_GIANT_ANT);
    EXPECT_EQ(raceptr(&ant), &mons[PM_GIANT_ANT]);
    urace.malenum = saved_race;
}

TEST_F(MonData, MovementWords) {
    // def is the caller's own wording. The three functions replace it with a word for the species'
    // way of moving, or hand it back when there is nothing special, as in the human row, where all
    // the words are the same.
    struct word_case {
        int mndx;
        const char *def, *move, *stag, *jump;
    };
    const word_case cases[] = {
        {PM_FLOATING_EYE, "歩いて", "浮いて", "ぐらつき", "浮き出た"},
        {PM_KILLER_BEE, "歩き", "飛び", "ふらつき", "飛び出た"},
        {PM_GRAY_DRAGON, "歩いた", "飛び", "よろめいた", "飛び出た"},
        {PM_SNAKE, "歩いて", "滑って", "のたうち", "滑り出た"},
        {PM_GRAY_OOZE, "歩いて", "這って", "震え", "にじみ出た"},
        {PM_BROWN_MOLD, "歩き", "くねり", "のたうち", "はいずり出た"},
        {PM_HUMAN, "歩いて", "歩いて", "歩いて", "歩いて"},
    };
    for (const word_case &c : cases) {
        SCOPED_TRACE(mons[c.mndx].mname);
        EXPECT_STREQ(locomotion(&mons[c.mndx], c.def), c.move);
        EXPECT_STREQ(stagger(&mons[c.mndx], c.def), c.stag);
        EXPECT_STREQ(jumpedthrough(&mons[c.mndx], c.def), c.jump);
    }
}

TEST_F(MonData, Burning) {
    const attack_entry hug{ATTACK_HUG, DAMAGE_PHYSICAL, 1, 1};
    const attack_entry claw{ATTACK_CLAW, DAMAGE_FIRE, 1, 1};
    // The species is looked at first: something already burning, steam, stone and glass each have
    // their own words, whatever the attack.
    EXPECT_TEXT_EQ(on_fire(&mons[PM_FIRE_ELEMENTAL], &claw), "すでに炎につつまれている");
    EXPECT_TEXT_EQ(on_fire(&mons[PM_STEAM_VORTEX], &claw), "沸騰した");
    EXPECT_TEXT_EQ(on_fire(&mons[PM_STONE_GOLEM], &claw), "熱くなった");
    EXPECT_TEXT_EQ(on_fire(&mons[PM_GLASS_GOLEM], &claw), "溶けた");
    // For an ordinary creature the attack decides: the same ant is described in one way when
    // hugged and in another when clawed.
    EXPECT_TEXT_EQ(on_fire(&mons[PM_GIANT_ANT], &hug), "丸焼けになった");
    EXPECT_TEXT_EQ(on_fire(&mons[PM_GIANT_ANT], &claw), "火だるまになった");
}

// The other spellings a player types are found for the species they mean: one case for each
// kind of variant, in any letter case and with more words after them.
TEST_F(MonData, OtherSpellingsNameTheirSpecies) {
    const name_case cases[] = {
        {"grey dragon", PM_GRAY_DRAGON},           // British spelling of a colour
        {"gray-elf", PM_GREY_ELF},                 // the other way round, with a hyphen
        {"uruk hai", PM_URUK_HAI},                 // a space for the hyphen
        {"mindflayer", PM_MIND_FLAYER},            // run together
        {"master of thief", PM_MASTER_OF_THIEVES}, // a singular inside the name
        {"succubi", PM_SUCCUBUS},                  // Latin plurals
        {"baluchitheria", PM_BALUCHITHERIUM},
        {"cavewomen", PM_CAVEWOMAN}, // irregular English plurals
        {"giant lice", PM_GIANT_LOUSE},
        {"lurkers above", PM_LURKER_ABOVE}, // the plural inside the name
        {"djinn", PM_DJINNI},               // foreign plurals
        {"mumakil", PM_MUMAK},
        {"Grey Unicorn", PM_GRAY_UNICORN}, // letter case does not matter
        {"BABY GREY DRAGON", PM_BABY_GRAY_DRAGON},
        {"grey ooze corpse", PM_GRAY_OOZE}, // words after the name are left for later
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(name_to_mon(c.text), c.want);
    }
    // the table's own names still come first where nothing else is meant
    EXPECT_EQ(name_to_mon("gray dragon"), PM_GRAY_DRAGON);
    // The table itself spells one name with "gray" and the other with "grey", so changing every
    // "grey" to "gray" would lose the elf. The variants have to be handled name by name.
    EXPECT_EQ(name_to_mon("grey-elf"), PM_GREY_ELF);
}

TEST_F(MonData, GrowthPairsInOrder) {
    // The order is part of what is checked, since big_to_little answers with the first pair that
    // has the big form. With "hill orc" ahead of "orc", an orc-captain would go back to a hill
    // orc. Longer lines are written as single steps, such as kitten to housecat and housecat to
    // large cat.
    const char *const pairs[][2] = {
        {"little dog", "dog"},
        {"dog", "large dog"},
        {"hell hound pup", "hell hound"},
        {"kitten", "housecat"},
        {"housecat", "large cat"},
        {"kobold", "large kobold"},
        {"large kobold", "kobold lord"},
        {"gnome", "gnome lord"},
        {"gnome lord", "gnome warrior"},
        {"dwarf", "dwarf lord"},
        {"dwarf lord", "dwarf king"},
        {"mind flayer", "master mind flayer"},
        {"orc", "orc-captain"},
        {"hill orc", "orc-captain"},
        {"Mordor orc", "orc-captain"},
        {"Uruk-hai", "orc-captain"},
        {"sewer rat", "giant rat"},
        {"cave spider", "giant spider"},
        {"ogre", "ogre lord"},
        {"ogre lord", "ogre king"},
        {"elf", "elf-lord"},
        {"Woodland-elf", "elf-lord"},
        {"Green-elf", "elf-lord"},
        {"Grey-elf", "elf-lord"},
        {"elf-lord", "Elvenking"},
        {"lich", "demilich"},
        {"demilich", "master lich"},
        {"master lich", "arch-lich"},
        {"vampire", "vampire lord"},
        {"vampire lord", "vampire mage"},
        {"bat", "giant bat"},
        {"chickatrice", "cockatrice"},
        {"baby gray dragon", "gray dragon"},
        {"baby red dragon", "red dragon"},
        {"baby silver dragon", "silver dragon"},
        {"baby deep dragon", "deep dragon"},
        {"baby shimmering dragon", "shimmering dragon"},
        {"baby white dragon", "white dragon"},
        {"baby orange dragon", "orange dragon"},
        {"baby black dragon", "black dragon"},
        {"baby blue dragon", "blue dragon"},
        {"baby green dragon", "green dragon"},
        {"baby yellow dragon", "yellow dragon"},
        {"red naga hatchling", "red naga"},
        {"black naga hatchling", "black naga"},
        {"golden naga hatchling", "golden naga"},
        {"guardian naga hatchling", "guardian naga"},
        {"small mimic", "large mimic"},
        {"large mimic", "giant mimic"},
        {"baby long worm", "long worm"},
        {"baby purple worm", "purple worm"},
        {"baby crocodile", "crocodile"},
        {"soldier", "sergeant"},
        {"sergeant", "lieutenant"},
        {"lieutenant", "captain"},
        {"watchman", "watch captain"},
        {"aligned priest", "high priest"},
        {"student", "archeologist"},
        {"attendant", "healer"},
        {"page", "knight"},
        {"acolyte", "priest"},
        {"apprentice", "wizard"},
        {"manes", "lemure"},
        {"Keystone Kop", "Kop Sergeant"},
        {"Kop Sergeant", "Kop Lieutenant"},
        {"Kop Lieutenant", "Kop Kaptain"},
        {"pile of killer coins", "large pile of killer coins"},
        {"large pile of killer coins", "huge pile of killer coins"},
        {"dingo puppy", "dingo"},
        {"dingo", "large dingo"},
        {"pony", "horse"},
        {"horse", "warhorse"},
        {"larva", "maggot"},
        {"maggot", "dung worm"},
        {"winter wolf cub", "winter wolf"},
        {"giant tick", "giant flea"},
        {"giant flea", "giant louse"},
        {"deep one", "deeper one"},
        {"deeper one", "deepest one"},
        {"lamb", "sheep"},
        {"shoggoth", "giant shoggoth"},
        {"gnoll", "gnoll warrior"},
        {"gnoll warrior", "gnoll chieftain"},
        {"migo drone", "migo warrior"},
    };
    // Ties the two lists together at compile time: a pair added to the growth table needs its row
    // here, and the loop below cannot run past the end of pairs.
    static_assert(sizeof(pairs) / sizeof(pairs[0]) == NUM_GROWNUPS);
    for (int i = 0; i < NUM_GROWNUPS; ++i) {
        SCOPED_TRACE(pairs[i][0]);
        // Going through the names also catches an index that is valid but points at the wrong
        // species row.
        EXPECT_STREQ(mons[grownups[i].little].mname, pairs[i][0]);
        EXPECT_STREQ(mons[grownups[i].big].mname, pairs[i][1]);
    }
}
