// Monster death and corpses: what a kill is worth and costs, the messages of deaths seen and
// unseen, and what is left behind.
#include <gtest/gtest.h>

#include <string>

#include "monsters/monster_fixture.h"

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/exper.h"
#include "core/role.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/objnam.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "society/quest.h"

namespace {

using monster_test::told;
using monster_test::was_told;

// Fixture for kills made by the hero and deaths from other causes. Tests put a monster on a
// square, kill it or ask for its corpse, then read the messages, the hero's counters and the
// floor. A dead or removed monster stays readable until dmonsfree, so checks on it come before
// that call.
class DeathTest : public monster_test::MonsterTest {
protected:
    // The base setup runs first and the hero's values are laid over it. Alignment starts at 10 and
    // luck and experience at 0, and the sums in the tests count from these.
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 30, 12, 12, 7);
        urole = roles[R_VALKYRIE];
        u.align_type = 0;
        u.align_record = 10;
        u.luck = 0;
        u.experience = 0;
        u.exp_level = 1;
    }

    // Adds up quantities and not piles, so a single stack of 50 rocks counts as 50. An empty
    // square gives 0.
    int objects_at(int x, int y, int kind) {
        int n = 0;
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            n += o->kind == kind ? static_cast<int>(o->quantity) : 0;
        }
        return n;
    }

    void clear_floor(int x, int y) {
        // The head of the pile is read anew on each pass. Each object is unlinked before it is
        // freed, or the grid would still point at freed memory.
        while (object *o = level.object_grid[x][y]) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }
};

TEST_F(DeathTest, ALevelOneClawerIsWorthEight) {
    // level 1, armour class 10, speed 12, one physical claw
    species row{};
    row.mname = "test clawer";
    row.mlet = S_DOG;
    row.mlevel = 1;
    row.mmove = 12;
    row.ac = 10;
    row.mattk[0] = {ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 4};
    // Built by hand and never put on the level. Its form points at the local row, so level, speed,
    // armour class and attacks come from there and not from the jackal's entry in the species
    // table.
    monster m{};
    m.form = &row;
    m.species_number = PM_JACKAL;
    m.experience_level = 1;
    EXPECT_EQ(experience(&m), 8);
}

TEST_F(DeathTest, AKillTellsOfItAndAddsTheMonstersWorth) {
    monster *m = put(PM_COYOTE, 14, 7);
    m->experience_level = 1;
    // Worked out before the kill, while the monster is still whole. The hero starts with 0
    // experience, so the total afterwards must equal this one figure.
    const int worth = experience(m);
    xkilled(m, 1);
    EXPECT_LE(m->hp, 0);
    EXPECT_TRUE(test_support::told(told(), "あなたはコヨーテを倒した！"));
    EXPECT_EQ(u.experience, worth);
    EXPECT_EQ(u.conduct.kills, 1);
    EXPECT_EQ(mvitals[PM_COYOTE].died, 1);
    EXPECT_EQ(level.monster_grid[14][7], nullptr);
}

TEST_F(DeathTest, AnUnseenKillIsAnUnknownOne) {
    monster *m = put(PM_COYOTE, 14, 7);
    // The square and species are those of the test above, so this flag alone turns the coyote's
    // name into an unknown something.
    m->invisible = 1;
    xkilled(m, 1);
    EXPECT_TRUE(test_support::told(told(), "あなたは何者かを倒した！"));
}

TEST_F(DeathTest, KillingAPeacefulCostsAlignmentAndSometimesLuck) {
    int luck_lost = 0;
    for (int i = 0; i < 200; i++) {
        monster *m = put(PM_COYOTE, 14, 7);
        m->peaceful = 1;
        // Called after peaceful is set, because the alignment a kill brings is worked out from the
        // monster's attitude. The result is then copied before the kill.
        set_malign(m);
        const int kill_align = m->kill_align;
        // Both are put back each round, since the penalties would otherwise add up over the 200
        // kills.
        u.align_record = 10;
        u.luck = 0;
        told().clear();
        xkilled(m, 2);
        // Two changes add up here: a flat 5 lost for a peaceful, and the monster's own kill_align.
        // With a kill_align of -3, for example, the record would go from 10 to 2.
        EXPECT_EQ(u.align_record, 10 - 5 + kill_align);
        EXPECT_TRUE(was_told("神は恐らくこれをよしとしないだろう．．．"));
        // Counts the kills that cost luck and not how much each cost: the comparison adds 1 or 0.
        luck_lost += u.luck < 0;
        dmonsfree();
    }
    // An even chance gives about 100 in 200, with a spread of about 7, so 60 and 140 are far
    // outside ordinary luck.
    EXPECT_GT(luck_lost, 60) << "half the time";
    EXPECT_LT(luck_lost, 140);
}

TEST_F(DeathTest, KillingAPetBringsThunder) {
    monster *pet = put(PM_KITTEN, 14, 7);
    pet->tameness = 10;
    pet->peaceful = 1;
    u.align_record = 10;
    xkilled(pet, 0);
    EXPECT_TRUE(test_support::told(told(), "あなたは遠くで雷鳴を聞いた．．．"));
    EXPECT_EQ(u.luck, -1);
    // A pet costs 15 where another peaceful costs 5. The pet has not been freed yet, so its
    // kill_align can still be read.
    EXPECT_EQ(u.align_record, 10 - 15 + pet->kill_align);
}

TEST_F(DeathTest, AHallucinatingHeroHearsTheCrowdInstead) {
    // Any time left on the property is enough; the cheering then takes the place of the thunder,
    // which must not be told as well.
    u.props[prop::hallucination].intrinsic = 20;
    monster *pet = put(PM_KITTEN, 14, 7);
    pet->tameness = 10;
    xkilled(pet, 2);
    EXPECT_TRUE(test_support::told(told(), "聴衆の喝采を浴びた！"));
    EXPECT_FALSE(was_told("雷鳴"));
}

TEST_F(DeathTest, MurderByANonChaoticHero) {
    // Telepathy is given first so that its loss can be seen: after the murder no permanent bit of
    // it may remain.
    u.props[prop::telepathy].intrinsic = PROP_FROM_RACE_LEVELS;
    monster *m = put(PM_WATCHMAN, 14, 7);
    m->peaceful = 1;
    set_malign(m);
    ASSERT_LE(m->kill_align, 0);
    xkilled(m, 2);
    EXPECT_TRUE(was_told("殺人鬼だ！"));
    EXPECT_EQ(u.props[prop::telepathy].intrinsic & PROP_PERMANENT, 0u);
    // An upper bound and not an exact value, because killing a peaceful also costs luck about half
    // the time, on top of what the murder takes.
    EXPECT_LE(u.luck, -2);
}

TEST_F(DeathTest, AChaoticHeroIsNoMurderer) {
    // This is the one difference in setup from the murder test, where the hero keeps the alignment
    // type 0 of SetUp.
    u.align_type = -1;
    monster *m = put(PM_WATCHMAN, 14, 7);
    m->peaceful = 1;
    set_malign(m);
    xkilled(m, 2);
    EXPECT_FALSE(was_told("殺人鬼"));
}

TEST_F(DeathTest, DeathsSeenFromOutside) {
    // An empty cause drops the "by" part of the message, and a golem is told of as destroyed where
    // a living creature is killed.
    struct {
        const char *what;
        int species;
        const char *cause;
        const char *text;
    } cases[] = {
        {"a living one with a cause", PM_COYOTE, "矢", "コヨーテは矢によって殺された！"},
        {"a golem with no cause named", PM_PAPER_GOLEM, "", "紙のゴーレムは倒された！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = put(c.species, 14, 7);
        told().clear();
        monkilled(m, c.cause, DAMAGE_PHYSICAL);
        EXPECT_LE(m->hp, 0);
        EXPECT_TRUE(test_support::told(told(), c.text));
        // The coyote or golem may leave things behind, and the next case uses the same square.
        clear_floor(14, 7);
        dmonsfree();
    }
}

TEST_F(DeathTest, APetDyingOutOfSightSaddensTheHero) {
    monster *pet = put(PM_KITTEN, 14, 7);
    pet->tameness = 10;
    u.props[prop::blinded].intrinsic = 50; // nothing is in sight
    see_all();
    monkilled(pet, "", DAMAGE_PHYSICAL);
    EXPECT_TRUE(test_support::told(told(), "あなたは悲しい気持におそわれたが，すぐに過ぎさった．"));
}

TEST_F(DeathTest, DeathCountsStopAt255AndCountTheNaturalForm) {
    // The first death brings the count to 255 and the next two must leave it there: 254 and three
    // deaths end at 255, neither 257 nor a count wrapped round to 1.
    mvitals[PM_COYOTE].died = 254;
    for (int i = 0; i < 3; i++) {
        mondead(put(PM_COYOTE, 14, 7));
        dmonsfree();
    }
    EXPECT_EQ(mvitals[PM_COYOTE].died, 255);
    // A were creature killed in animal form is counted under its human form, and the animal form's
    // own count stays at 0.
    monster *were = put(PM_WEREWOLF_ANIMAL, 14, 7);
    mondead(were);
    EXPECT_EQ(mvitals[PM_WEREWOLF].died, 1);
    EXPECT_EQ(mvitals[PM_WEREWOLF_ANIMAL].died, 0);
}

TEST_F(DeathTest, TheMailDaemonLeavesItsMailAndComesNoMore) {
    monster *m = put(PM_MAIL_DAEMON, 14, 7);
    xkilled(m, 0);
    // The scroll is left even though xkilled was given 0, the value that asks for no message of
    // the kill.
    EXPECT_EQ(objects_at(14, 7, SCR_MAIL), 1);
    EXPECT_TRUE(mvitals[PM_MAIL_DAEMON].mvflags & VITALS_GENOCIDED);
}

TEST_F(DeathTest, NothingIsLeftWhenTheKillLeavesNothingOrABoulderBuriesIt) {
    for (int i = 0; i < 30; i++) {
        monster *m = put(PM_RED_DRAGON, 14, 7);
        // The 2 asks for no remains at all. A red dragon otherwise leaves a corpse every time, so
        // an empty square after 30 kills is not luck.
        xkilled(m, 2);
        dmonsfree();
    }
    EXPECT_EQ(level.object_grid[14][7], nullptr);
    for (int i = 0; i < 30; i++) {
        // the boulder buries the body and then fills the pit, so each kill gets a fresh pair
        maketrap(16, 7, PIT);
        mksobj_at(BOULDER, 16, 7, false, false);
        monster *m = put(PM_RED_DRAGON, 16, 7);
        // Set by hand, because the dragon was put on the square and did not fall into the pit by
        // moving.
        m->trapped = 1;
        xkilled(m, 0);
        dmonsfree();
        // Stops at once if the pit was not filled, since the next round makes a new one on the
        // same square.
        ASSERT_EQ(t_at(16, 7), nullptr);
    }
    EXPECT_EQ(objects_at(16, 7, CORPSE), 0);
    EXPECT_EQ(objects_at(16, 7, BOULDER), 0);
}

TEST_F(DeathTest, WhoLeavesACorpse) {
    // Where lo equals hi the outcome is certain. The others are chances of 1 in 2, 3 and 4, so 400
    // deaths should give about 200, 133 and 100 corpses, and each range reaches about four or more
    // standard deviations to both sides.
    struct {
        const char *what;
        int species;
        int lo, hi; // corpses out of 400 deaths
    } cases[] = {
        {"a big species always", PM_RED_DRAGON, 400, 400},
        {"the lizard always", PM_LIZARD, 400, 400},
        {"a role's own kind always", PM_VALKYRIE, 400, 400},
        {"a lich never", PM_LICH, 0, 0},
        {"a common small one half the time", PM_FLOATING_EYE, 150, 250},
        {"a rare small one a third of the time", PM_COYOTE, 95, 175},
        {"a rare tiny one a quarter of the time", PM_SEWER_RAT, 60, 140},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int corpses = 0;
        for (int i = 0; i < 400; i++) {
            monster *m = put(c.species, 14, 7);
            // corpse_chance only decides, adding 1 or 0 here; the monster stays on its square.
            // mongone then takes it away without remains, and dmonsfree frees it before the next
            // one is put there.
            corpses += corpse_chance(m, nullptr, false);
            mongone(m);
            dmonsfree();
        }
        EXPECT_GE(corpses, c.lo);
        EXPECT_LE(corpses, c.hi);
    }
}

TEST_F(DeathTest, ALichCrumblesToDustInSight) {
    monster *lich = put(PM_LICH, 14, 7);
    EXPECT_FALSE(corpse_chance(lich, nullptr, false));
    EXPECT_TRUE(was_told("の体は粉々になった．"));
    // Put on the next square because the lich still stands on 14, 7. Vecna must pass where a
    // common lich fails, or his hand could never be left.
    monster *vecna = put(PM_VECNA, 15, 7);
    EXPECT_TRUE(corpse_chance(vecna, nullptr, false));
}

TEST_F(DeathTest, AGenocidedKindLeavesNoCorpseButAGolemStillLeavesItsStuff) {
    // A red dragon otherwise always leaves a corpse, so the null result comes from this flag. The
    // golem gets the same flag and still yields its chains.
    mvitals[PM_RED_DRAGON].mvflags |= MV_NOCORPSE;
    EXPECT_EQ(make_corpse(put(PM_RED_DRAGON, 14, 7)), nullptr);
    EXPECT_EQ(objects_at(14, 7, CORPSE), 0);
    mvitals[PM_IRON_GOLEM].mvflags |= MV_NOCORPSE;
    EXPECT_NE(make_corpse(put(PM_IRON_GOLEM, 16, 7)), nullptr);
    EXPECT_GE(objects_at(16, 7, IRON_CHAIN), 2);
}

TEST_F(DeathTest, WhatEachKindLeaves) {
    // lo and hi are both allowed values. Clay golem rocks, for instance, may number from 50 to 69,
    // and equal bounds mean a fixed amount.
    struct {
        const char *what;
        int species;
        int kind;
        int lo, hi;
    } cases[] = {
        {"a leather golem's armour", PM_LEATHER_GOLEM, LEATHER_ARMOR, 2, 8},
        {"a wood golem's staves", PM_WOOD_GOLEM, QUARTERSTAFF, 2, 8},
        {"a clay golem's rocks", PM_CLAY_GOLEM, ROCK, 50, 69},
        {"a paper golem's blank scrolls", PM_PAPER_GOLEM, SCR_BLANK_PAPER, 1, 4},
        {"a plastic golem's credit cards", PM_PLASTIC_GOLEM, CREDIT_CARD, 2, 4},
        {"a killer food ration's ration", PM_KILLER_FOOD_RATION, FOOD_RATION, 1, 1},
        {"a killer tripe ration's tripe", PM_KILLER_TRIPE_RATION, TRIPE_RATION, 1, 1},
        {"an ordinary species' corpse", PM_COYOTE, CORPSE, 1, 1},
        {"a stone golem's statue", PM_STONE_GOLEM, STATUE, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same square, so what the last one left would be counted in this one.
        clear_floor(14, 7);
        monster *m = put(c.species, 14, 7);
        (void)make_corpse(m);
        int n = objects_at(14, 7, c.kind);
        EXPECT_GE(n, c.lo);
        EXPECT_LE(n, c.hi);
        // Checks both ways: a corpse must lie here when one is expected, and a golem or killer
        // ration must leave none beside its goods.
        EXPECT_EQ(objects_at(14, 7, CORPSE) > 0, c.kind == CORPSE);
        // make_corpse lays the remains but does not remove the monster, so the test does that
        // itself.
        mongone(m);
        dmonsfree();
    }
}

TEST_F(DeathTest, AnUndeadLeavesAnOldCorpseOfTheLivingKind) {
    // Zombies, mummies and vampires go back to the living kind. The ghoul has none and stays a
    // ghoul, yet its corpse is aged all the same.
    struct {
        int undead, living;
    } cases[] = {
        {PM_KOBOLD_ZOMBIE, PM_KOBOLD}, {PM_HUMAN_MUMMY, PM_HUMAN}, {PM_VAMPIRE_LORD, PM_HUMAN},
        {PM_ETTIN_ZOMBIE, PM_ETTIN},   {PM_TROLL_MUMMY, PM_TROLL}, {PM_GHOUL, PM_GHOUL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(mons[c.undead].mname);
        clear_floor(14, 7);
        monster *m = put(c.undead, 14, 7);
        object *corpse = make_corpse(m);
        ASSERT_NE(corpse, nullptr);
        EXPECT_EQ(corpse->species, c.living);
        // The age field holds a turn number and not a length of time: a corpse made on turn 300 is
        // stamped 200.
        EXPECT_EQ(corpse->age, monstermoves - 100) << "made 100 turns old";
        mongone(m);
        dmonsfree();
    }
}

TEST_F(DeathTest, NamesPassToCorpsesAndStatuesButNotToGolemStuff) {
    struct {
        int species;
        int kind;
        bool named;
    } cases[] = {
        {PM_COYOTE, CORPSE, true},
        {PM_STONE_GOLEM, STATUE, true},
        {PM_WOOD_GOLEM, QUARTERSTAFF, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(mons[c.species].mname);
        clear_floor(14, 7);
        // The test goes on with the pointer christen_monst returns, because giving a name can
        // replace the monster's record.
        monster *m = christen_monst(put(c.species, 14, 7), "Fido");
        object *left = make_corpse(m);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->kind, c.kind);
        // Both sides are reduced to a bool, so the check is whether a name was kept and not how it
        // reads.
        EXPECT_EQ(obj_name(left) != nullptr, c.named);
        mongone(m);
        dmonsfree();
    }
}

TEST_F(DeathTest, AUniqueOrAPetKeepsItselfInItsCorpse) {
    monster *pet = put(PM_KITTEN, 14, 7);
    // Tameness alone is set here; it is enough for the whole monster to be attached to the corpse.
    // The wild coyote further on is the contrast, with nothing attached.
    pet->tameness = 10;
    object *corpse = make_corpse(pet);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->attachment, OATTACHED_MONST);
    object *plain = make_corpse(put(PM_COYOTE, 16, 7));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->attachment, OATTACHED_NOTHING);
}

TEST_F(DeathTest, ThreeUniquesLeaveTheirArtifacts) {
    struct {
        int species;
        int kind;
        int artifact;
        const char *text;
    } cases[] = {
        {PM_NIGHTMARE, UNICORN_HORN, ART_NIGHTHORN, "あとには彼女の角だけが残った．．．"},
        {PM_BEHOLDER, EYEBALL, ART_EYE_OF_THE_BEHOLDER, "あとには一つの目玉だけが残った．．．"},
        {PM_VECNA, SEVERED_HAND, ART_HAND_OF_VECNA, "あとには一本の腕だけが残った．．．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(mons[c.species].mname);
        clear_floor(14, 7);
        // Emptied so that the text found below belongs to this case's monster.
        told().clear();
        monster *m = put(c.species, 14, 7);
        object *left = make_corpse(m);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->kind, c.kind);
        EXPECT_TRUE(left->cursed);
        EXPECT_TRUE(test_support::told(told(), c.text));
        mongone(m);
        dmonsfree();
    }
}

TEST_F(DeathTest, AMonsterSavedByItsAmuletOutOfSightMaybeDidNotDie) {
    monster *m = put(PM_HILL_ORC, 14, 7);
    object *amulet = mksobj(AMULET_OF_LIFE_SAVING, false, false);
    (void)add_to_minv(m, amulet);
    // Wearing is recorded twice, on the object and in the monster's own mask, and both are set so
    // that the two agree.
    amulet->worn_mask = WORN_AMULET;
    m->worn_mask |= WORN_AMULET;
    // The hero must not see the rescue: the doubt told below is what he gets when a monster he
    // thought killed lives on out of sight.
    u.props[prop::blinded].intrinsic = 50;
    see_all();
    const int record = u.align_record;
    xkilled(m, 0);
    EXPECT_GT(m->hp, 0);
    EXPECT_TRUE(test_support::told(told(), "いや，違うかも．．．"));
    // A kill that did not happen pays nothing and costs nothing, so experience and alignment stay
    // as they were.
    EXPECT_EQ(u.experience, 0);
    EXPECT_EQ(u.align_record, record);
}

TEST_F(DeathTest, TheQuestLeadersDeathIsRecorded) {
    monster *m = put(PM_HILL_ORC, 14, 7);
    // The leader is known by the monster's id and not its species, so an ordinary hill orc will
    // do.
    quest_status.leader_id = m->id;
    mondead(m);
    EXPECT_TRUE(quest_status.bits[2] & 0x10);
}

// The second argument of genus picks between two answers for a page: the role it belongs to with
// 1, its race with 0. A kind without a base, such as the jackal, comes back unchanged from both
// functions.
TEST_F(DeathTest, BasesOfTheKinds) {
    EXPECT_EQ(genus(PM_PAGE, 1), PM_KNIGHT);
    EXPECT_EQ(genus(PM_PAGE, 0), PM_HUMAN);
    EXPECT_EQ(genus(PM_HILL_ORC, 0), PM_ORC);
    EXPECT_EQ(genus(PM_DWARF_LORD, 0), PM_DWARF);
    EXPECT_EQ(genus(PM_JACKAL, 0), PM_JACKAL);
    EXPECT_EQ(undead_to_corpse(PM_GIANT_MUMMY), PM_GIANT);
    EXPECT_EQ(undead_to_corpse(PM_JACKAL), PM_JACKAL);
}

} // namespace
