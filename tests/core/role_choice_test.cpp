// Random and forced choices of role, race, gender and alignment, and the selection texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/decl.h"
#include "core/flag.h"
#include "core/role.h"
#include "support/seen.h"

namespace {

// Exercises the pickers for role, race, gender and alignment against the valid* predicates, then
// checks the wording of the selection prompts. SetUp clears the choices in flags to ROLE_NONE;
// rigid_role_checks reads and fills those same flags, so a test that settles several heroes calls
// SetUp again between them. Random results are drawn repeatedly and judged by the predicates,
// while fixed answers sit in tables. The prompt tests pass their choices as arguments, and the
// last one also reads the globals post_attribs and pa.
class RoleChoice : public ::testing::Test {
protected:
    void SetUp() override {
        flags.init_role = ROLE_NONE;
        flags.init_race = ROLE_NONE;
        flags.init_gender = ROLE_NONE;
        flags.init_align = ROLE_NONE;
        flags.pantheon_role = ROLE_NONE;
        flags.female = 0;
    }
};

constexpr int DRAWS = 200;

TEST_F(RoleChoice, RandomChoicesAreAlwaysValid) {
    for (int role = 0; role < NUM_ROLES; ++role) {
        SCOPED_TRACE(roles[role].name.m);
        for (int i = 0; i < DRAWS / 10; ++i) {
            // The race comes first because gender and alignment are judged for the role and race
            // together. The ASSERT stops the test on a bad race, as the two checks after it would
            // then mean nothing.
            int race = randrace(role);
            ASSERT_TRUE(validrace(role, race)) << race;
            EXPECT_TRUE(validgend(role, race, randgend(role, race)));
            EXPECT_TRUE(validalign(role, race, randalign(role, race)));
        }
    }
    for (int i = 0; i < DRAWS; ++i) {
        EXPECT_TRUE(validrole(randrole()));
        // These combinations leave a single candidate, so even a random draw has to return it
        // every time.
        EXPECT_EQ(randrace(R_SAMURAI), RACE_HUMAN);
        EXPECT_EQ(randgend(R_VALKYRIE, RACE_DWARF), GEND_FEMALE);
        EXPECT_EQ(randalign(R_ARCHEOLOGIST, RACE_DWARF), ALIGN_LAWFUL);
    }
}

TEST_F(RoleChoice, RandomChoiceWithNothingValidStaysInRange) {
    // An impossible role/race pair still yields an index of the table.
    for (int i = 0; i < DRAWS; ++i) {
        int g = randgend(R_KNIGHT, RACE_ELF);
        int a = randalign(R_KNIGHT, RACE_ELF);
        // ROLE_NONE is not a role, so validrace accepts no race for it and the draw has nothing
        // valid to choose from.
        int r = randrace(ROLE_NONE);
        EXPECT_TRUE(g >= 0 && g < ROLE_GENDERS);
        EXPECT_TRUE(a >= 0 && a < ROLE_ALIGNS);
        EXPECT_TRUE(r >= 0 && r < NUM_RACES);
    }
}

TEST_F(RoleChoice, PicksHonourTheOtherChoicesAndRigidity) {
    for (int i = 0; i < DRAWS; ++i) {
        // ROLE_NONE leaves the gender open; the race and the alignment are the constraints the
        // drawn role must meet.
        int role = pick_role(RACE_DWARF, ROLE_NONE, ALIGN_LAWFUL, PICK_RANDOM);
        ASSERT_TRUE(validrole(role));
        EXPECT_TRUE(validrace(role, RACE_DWARF));
        EXPECT_TRUE(validalign(role, RACE_DWARF, ALIGN_LAWFUL));
        int race = pick_race(R_WIZARD, GEND_FEMALE, ALIGN_CHAOTIC, PICK_RANDOM);
        ASSERT_TRUE(validrace(R_WIZARD, race));
        EXPECT_TRUE(validalign(R_WIZARD, race, ALIGN_CHAOTIC));
    }
    struct pick_case {
        const char *what;
        int got;
        int want;
    };
    // PICK_RIGID answers only when one candidate is left: a knight gives RACE_HUMAN, an
    // archeologist with several races gives -1. PICK_RANDOM also gives -1 when no candidate is
    // left, as for the chaotic knight.
    const pick_case cases[] = {
        {"knight's only race", pick_race(R_KNIGHT, -1, -1, PICK_RIGID), RACE_HUMAN},
        {"archeologist has several races", pick_race(R_ARCHEOLOGIST, -1, -1, PICK_RIGID), -1},
        {"no race for a chaotic knight", pick_race(R_KNIGHT, -1, ALIGN_CHAOTIC, PICK_RANDOM), -1},
        {"valkyrie is female", pick_gend(R_VALKYRIE, -1, -1, PICK_RIGID), GEND_FEMALE},
        {"yeoman is male", pick_gend(R_YEOMAN, RACE_ELF, -1, PICK_RIGID), GEND_MALE},
        {"healer is neutral", pick_align(R_HEALER, -1, -1, PICK_RIGID), ALIGN_NEUTRAL},
        {"priest's alignment is open", pick_align(R_PRIEST, -1, -1, PICK_RIGID), -1},
        {"many lawful human roles", pick_role(RACE_HUMAN, GEND_MALE, ALIGN_LAWFUL, PICK_RIGID), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST_F(RoleChoice, RigidChecksFillOnlyForcedChoices) {
    flags.init_role = R_KNIGHT;
    rigid_role_checks();
    EXPECT_EQ(flags.init_race, RACE_HUMAN);
    EXPECT_EQ(flags.init_align, ALIGN_LAWFUL);
    EXPECT_EQ(flags.init_gender, ROLE_NONE); // knights may be either

    // Without this the knight's human race and lawful alignment would still be set, and the checks
    // for ROLE_NONE below would fail.
    SetUp();
    flags.init_role = R_VALKYRIE;
    rigid_role_checks();
    EXPECT_EQ(flags.init_race, ROLE_NONE);
    EXPECT_EQ(flags.init_align, ROLE_NONE);
    EXPECT_EQ(flags.init_gender, GEND_FEMALE);

    SetUp();
    rigid_role_checks(); // no role: nothing is forced
    EXPECT_EQ(flags.init_race, ROLE_NONE);
    EXPECT_EQ(flags.init_gender, ROLE_NONE);

    for (int i = 0; i < DRAWS / 4; ++i) {
        SetUp();
        // A random role is settled as well, and the race already chosen limits the draw: a role
        // that refuses orcs, such as the knight, must not come out.
        flags.init_role = ROLE_RANDOM;
        flags.init_race = RACE_ORC;
        rigid_role_checks();
        ASSERT_TRUE(validrole(flags.init_role));
        EXPECT_TRUE(validrace(flags.init_role, RACE_ORC));
    }
}

// The size passed on may be smaller than buf, which lets a test force the short-buffer path, but
// must not exceed 256. The result becomes a std::string before buf goes out of scope, as it may
// point into it.
std::string prompt(int role, int race, int gend, int align, int size = 256) {
    char buf[256];
    return build_plselection_prompt(buf, size, role, race, gend, align);
}

TEST_F(RoleChoice, SelectionQuestionNamesWhatIsStillOpen) {
    struct prompt_case {
        int role, race, gend, align;
        const char *want;
    };
    // Settled choices are named first and open ones are listed after them. A choice with one
    // possible value is not listed: the dwarf row asks for role and gender but not alignment. A
    // race the role refuses is asked again, as for the elven knight, and a role of -2 is named
    // like an open one but not listed.
    const prompt_case cases[] = {
        {R_ARCHEOLOGIST, -1, -1, -1,
         "考古学者の種族，性別，属性を適当に選んでよろしいですか？[ynq] "},
        {-1, -1, -1, -1,
         "キャラクターの種族，職業，性別，属性を適当に選んでよろしいですか？[ynq] "},
        {R_PRIEST, -1, -1, -1, "僧侶/尼僧の種族，性別，属性を適当に選んでよろしいですか？[ynq] "},
        {R_PRIEST, RACE_HUMAN, GEND_FEMALE, ALIGN_CHAOTIC,
         "混沌の人間の尼僧のを適当に選んでよろしいですか？[ynq] "},
        {R_ARCHEOLOGIST, RACE_HUMAN, GEND_MALE, ALIGN_LAWFUL,
         "秩序の男性の人間の考古学者のを適当に選んでよろしいですか？[ynq] "},
        {-1, RACE_DWARF, -1, -1, "ドワーフの職業，性別を適当に選んでよろしいですか？[ynq] "},
        {R_KNIGHT, RACE_ELF, -1, -1, "騎士の種族，性別を適当に選んでよろしいですか？[ynq] "},
        {-2, -1, GEND_FEMALE, ALIGN_NEUTRAL,
         "中立の女性のキャラクターの種族を適当に選んでよろしいですか？[ynq] "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(prompt(c.role, c.race, c.gend, c.align), c.want);
    }
}

TEST_F(RoleChoice, SelectionTextsFallBackWhenTheBufferIsShort) {
    // The same choices give the full question at the default size of 256, so here the size alone
    // brings the fixed text.
    EXPECT_EQ(prompt(R_ARCHEOLOGIST, -1, -1, -1, 127),
              "適当にキャラクターを選んでよいですか？[ynq] ");
    EXPECT_TEXT_EQ(root_plselection_prompt(nullptr, 100, R_KNIGHT, -1, -1, -1), "キャラクターの");
    char small[8];
    EXPECT_STREQ(root_plselection_prompt(small, sizeof small, R_ARCHEOLOGIST, RACE_HUMAN, GEND_MALE,
                                         ALIGN_LAWFUL),
                 "キャラクターの");
    char fits[32];
    EXPECT_TEXT_EQ(root_plselection_prompt(fits, sizeof fits, R_KNIGHT, -1, -1, -1), "騎士の");
    // Both globals describe the call just made, so they are read before another prompt is built.
    // Race, gender and alignment were passed as -1, which makes 3; the role was given and stays
    // unmarked.
    EXPECT_EQ(post_attribs, 3);
    EXPECT_TRUE(pa.race && pa.gend && pa.align && !pa.role);
}

} // namespace
