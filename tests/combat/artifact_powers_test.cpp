// Artifact powers: who may hold an artifact and what holding a wrong one costs, the bonuses an
// artifact's blow gets against a target, and the properties an artifact gives while carried.
#include <gtest/gtest.h>

#include <string>

#include "combat/artifact.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/role.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "support/seen.h"
#include "tests/hero/invent_fixture.h"

namespace {

using cmdtest::messages;

// Calls the artifact rules directly on freshly made objects: touching, hit and damage bonuses,
// carried powers, naming and making by kind. Each test starts from SetUp's neutral Valkyrie with a
// freshly initialised registry, and the expected results rest on that role and alignment. Tests
// make their artifacts through one helper or mark plain objects themselves, then free them at the
// end, since nothing in the fixture does it for them.
class ArtifactPowers : public invtest::PackTest {
protected:
    void SetUp() override {
        invtest::PackTest::SetUp();
        urole = roles[R_VALKYRIE];
        u.species_now = u.species_natural = urole.malenum;
        youmonst.form = &mons[u.species_now];
        flags.init_align = ALIGN_NEUTRAL;
        u.align_type = 0;
        u.align_record = 10;
        // The artifact table is fitted to the role in urole at this call, so the role has to be in
        // place first.
        init_artifacts();
        u.hp = u.hp_max = 1000;
    }

    // The artifact number stays 0 when the name matches no table entry, as the lower-case "sting"
    // in NamingRules shows, so the check catches a misspelt row. The caller frees the object.
    static object *artifact(int kind, const char *name) {
        object *o = make(kind);
        artifact_exists(o, name, true);
        EXPECT_NE(o->artifact, 0) << name;
        return o;
    }
};

TEST_F(ArtifactPowers, TouchingAWrongArtifactBlastsAndASelfWilledOneOfAnotherRoleSlipsAway) {
    struct row {
        int kind;
        const char *name;
        bool held;
        bool blast;
    };
    const row rows[] = {
        // another role's self-willed, restricted and chaotic key: both wrongs at once
        {SKELETON_KEY, "The Master Key of Thievery", false, true},
        // Excalibur has no role for a non-knight; lawful and self-willed, it blasts a neutral
        // hero but stays in her hand
        {LONG_SWORD, "Excalibur", true, true},
        // Sting only warns of orcs: a human Valkyrie holds it freely
        {ELVEN_DAGGER, "Sting", true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Messages and hit points are reset for each row; otherwise the loss from Excalibur's
        // blast would still show when Sting, which must not blast, is checked.
        messages.clear();
        u.hp = 1000;
        object *o = artifact(r.kind, r.name);
        EXPECT_EQ(touch_artifact(o, &youmonst), r.held);
        EXPECT_EQ(test_support::told_part(messages, "の力を浴びた！"), r.blast);
        EXPECT_EQ(u.hp < 1000, r.blast);
        EXPECT_EQ(test_support::told_part(messages, "は握ろうとするとするりと抜けた！"), !r.held);
        dealloc_obj(o);
    }
}

TEST_F(ArtifactPowers, TheBlowsBonusesApplyOnlyWhereTheRowSays) {
    struct row {
        int kind;
        const char *name;
        int target;
        // The damage bonus is added to the base, not a new total: Frost Brand's 4 on a base of 4
        // makes 8, the doubled blow.
        int abon, dbon; // against a base damage of 4
        bool applies;
    };
    const row rows[] = {
        {LONG_SWORD, "Frost Brand", PM_JACKAL, 5, 4, true},       // cold doubles the damage
        {LONG_SWORD, "Frost Brand", PM_WINTER_WOLF, 0, 0, false}, // a cold-resistant wolf
        {ELVEN_DAGGER, "Sting", PM_HILL_ORC, 5, 4, true},         // orcs
        {ELVEN_DAGGER, "Sting", PM_JACKAL, 0, 0, false},
        {AXE, "Giantkiller", PM_HILL_GIANT, 5, 4, true},
        {BOW, "The Longbow of Diana", PM_JACKAL, 5, 0, true}, // the bow itself deals no more
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.name) + " " + mons[r.target].mname);
        object *o = artifact(r.kind, r.name);
        monster *m = makemon(&mons[r.target], 5, 5, creation_flag::no_wait);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(spec_abon(o, m), r.abon);
        EXPECT_EQ(spec_dbon(o, m, 4), r.dbon);
        // This global is set by spec_dbon, so it is read after that call and before the next
        // row's. It tells whether the artifact applies to the target, not whether damage was
        // added: the Longbow of Diana gives 0 and still sets it.
        EXPECT_EQ(spec_dbon_applies, r.applies);
        // Every row puts its monster on the same square, so it has to go before the next is made.
        mongone(m);
        dealloc_obj(o);
    }
}

TEST_F(ArtifactPowers, ACarriedArtifactGivesItsPowersUntilItLeaves) {
    object *key = artifact(SKELETON_KEY, "The Master Key of Thievery");
    set_artifact_intrinsic(key, true, FROM_CARRIED_ARTIFACT);
    // Only the carried-artifact bit is tested, as extrinsic is a mask that can hold other sources
    // as well.
    EXPECT_TRUE(u.props[prop::teleport_control].extrinsic & FROM_CARRIED_ARTIFACT);
    EXPECT_TRUE(u.props[prop::half_physical_damage].extrinsic & FROM_CARRIED_ARTIFACT);
    set_artifact_intrinsic(key, false, FROM_CARRIED_ARTIFACT);
    EXPECT_FALSE(u.props[prop::teleport_control].extrinsic & FROM_CARRIED_ARTIFACT);
    EXPECT_FALSE(u.props[prop::half_physical_damage].extrinsic & FROM_CARRIED_ARTIFACT);
    dealloc_obj(key);
}

TEST_F(ArtifactPowers, NamingRules) {
    object *pair = make(ELVEN_DAGGER, 2);
    object *axe = make(AXE);
    object *dagger = make(ELVEN_DAGGER);
    // True means the name is refused. A pair of elven daggers may not be called Sting, while the
    // single dagger below may.
    EXPECT_TRUE(restrict_name(pair, "Sting"));
    EXPECT_TRUE(restrict_name(axe, "Giantkiller"));
    EXPECT_TRUE(restrict_name(axe, "the Giantkiller")) << "a leading article is skipped";
    EXPECT_FALSE(restrict_name(dagger, "Sting"));
    EXPECT_FALSE(restrict_name(dagger, "sting")) << "names compare with their case";
    EXPECT_FALSE(restrict_name(dagger, ""));
    // The wrong case leaves the dagger an ordinary one, so the same object can still become Sting
    // two lines on.
    artifact_exists(dagger, "sting", true);
    EXPECT_EQ(dagger->artifact, 0);
    artifact_exists(dagger, "Sting", true);
    EXPECT_EQ(dagger->artifact, ART_STING);
    EXPECT_EQ(exist_artifact(ELVEN_DAGGER, "Sting"), 1);
    EXPECT_EQ(arti_cost(dagger), 800);
    dealloc_obj(pair);
    dealloc_obj(axe);
    dealloc_obj(dagger);
}

TEST_F(ArtifactPowers, MakingByKindGivesAnArtifactOfThatKindOnlyOnce) {
    object *sword = make(ELVEN_BROADSWORD);
    sword = mk_artifact(sword, A_NONE);
    EXPECT_EQ(sword->artifact, ART_ORCRIST);
    object *second = make(ELVEN_BROADSWORD);
    // With Orcrist already made, the second sword comes back as the same object and unmarked, so
    // the caller still owns it.
    EXPECT_EQ(mk_artifact(second, A_NONE), second);
    EXPECT_EQ(second->artifact, 0);
    dealloc_obj(sword);
    dealloc_obj(second);
}

} // namespace
